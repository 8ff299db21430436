// Keeps the page working offline: registers its service worker
// (service_worker.js, made by the build) for this page's folder and, on a
// later visit, asks the server whether a new release has come, which the
// worker then keeps in the background for the next visit.
//
// Rule: call keepOffline() once gcd has shown its first prompt, so that the worker's
// downloads do not compete with the first prompt's; later calls do nothing.
// It never throws, and where there is no service worker (a file opened from
// disk, an old browser, a private window) it does nothing.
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
