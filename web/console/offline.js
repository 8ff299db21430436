// Keeps the page working offline by registering its service worker
// (service_worker.js, made by the build) for this page's folder. On a later
// visit it asks the server whether a new release has come, and the worker keeps
// that in the background for the next visit.
//
// Rule: call keepOffline() once gcd has shown its first prompt, so that the
// worker's downloads do not compete with the first prompt's. Later calls do
// nothing. It never throws, and it does nothing where there is no service
// worker, as in a file opened from disk, an old browser or a private window.
let asked = false;

export function keepOffline() {
  if (asked) return;
  asked = true;
  try {
    navigator.serviceWorker
      ?.register('service_worker.js', {scope: './'})
      .then((registration) => registration.active && registration.update())
      .catch(() => {});
  } catch {
    // A sandboxed frame refuses even the question.
  }
}
