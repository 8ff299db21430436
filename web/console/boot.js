// Starts the page's modules and says which file did not load when one does not.
// Opened as a file, the page has from_disk.js say how to serve it instead, so
// that served pages never download that script. This is a classic script so
// that it runs where a module cannot, from disk and where a module fails to
// load.
//
// Rule: the modules to check are the page's modulepreload links, in order.
'use strict';

(() => {
  const loading = document.getElementById('loading');
  const startAgain = document.getElementById('start-again');

  // The first of the page's modules that cannot be fetched now, as {file,
  // status} or {file} where no answer came, or null.
  const missing = async () => {
    for (const link of document.querySelectorAll('link[rel="modulepreload"]')) {
      const file = link.getAttribute('href');
      try {
        const response = await fetch(link.href, {cache: 'no-store'});
        if (!response.ok) return {file, status: `${response.status} ${response.statusText}`};
      } catch {
        return {file};
      }
    }
    return null;
  };

  // From disk, Chromium runs no module and Firefox fetches no .wasm. The notice
  // from from_disk.js says how to serve the page instead.
  if (location.protocol === 'file:') {
    document.head.append(Object.assign(document.createElement('script'), {src: 'console/from_disk.js'}));
    return;
  }

  import('../main.js').catch(async () => {
    // Its words come only now (notices.js).
    const failure = (await missing()) ?? {};
    const kind = failure.file === undefined ? 'unknown' : failure.status ? 'status' : 'connection';
    import('./notices.js').then(
      ({tell}) => tell(document, loading, kind, failure),
      () => (loading.textContent = `⚠ ${failure.file ?? ''}`),
    );
    startAgain.disabled = false;
    // A module that failed stays failed for this document: a new one tries again.
    startAgain.addEventListener('click', () => location.reload());
  });
})();
