// Starts the page's modules, and says which file did not load when one does
// not; opened as a file, says how to serve the page instead. A classic script,
// so that it runs where a module cannot: from disk, and where a module fails
// to load.
//
// Rule: the modules to check are the page's modulepreload links, in order.
'use strict';

(() => {
  const loading = document.getElementById('loading');
  const startAgain = document.getElementById('start-again');

  // The first of the page's modules that cannot be fetched now, or null.
  const missing = async () => {
    for (const link of document.querySelectorAll('link[rel="modulepreload"]')) {
      const name = link.getAttribute('href');
      try {
        const response = await fetch(link.href, {cache: 'no-store'});
        if (!response.ok) return `${name} did not load (${response.status} ${response.statusText})`;
      } catch {
        return `${name} did not load (the connection failed)`;
      }
    }
    return null;
  };

  // The command that serves the folder of the page at `location`, a file: URL:
  // the folder as its system spells it (a Windows drive or share too), quoted
  // for its shell where it holds anything but letters, digits and . / : \ -.
  const serveCommand = ({host, pathname}) => {
    const path = decodeURIComponent(pathname.replace(/\/[^/]*$/, ''));
    const windows = host !== '' || /^\/[A-Za-z]:/.test(path);
    const folder = host !== '' ? `//${host}${path}` :
        windows ? `${path.slice(1)}${path.length === 3 ? '/' : ''}` : path || '/';
    const plain = /^[\w./:\\-]+$/.test(folder);
    // Within a POSIX shell's double quotes, a backslash, a double quote, a
    // dollar and a backquote still mean something.
    const quoted = plain ? folder : windows ? `"${folder}"` :
        `"${folder.replace(/[\\"$\u0060]/g, '\\$&')}"`;
    return `python3 -m http.server --bind 127.0.0.1 -d ${quoted}`;
  };

  // From disk, Chromium runs no module and Firefox fetches no .wasm: the
  // notice gives the command that serves this very folder.
  if (location.protocol === 'file:') {
    document.getElementById('serve-command').textContent = serveCommand(location);
    document.getElementById('from-disk').hidden = false;
    document.body.classList.add('from-disk');
    return;
  }

  import('./main.js').catch(async () => {
    const failure = await missing() ?? 'one of its files did not load';
    loading.textContent = `gcd could not start: ${failure}. Press Start again to try again.`;
    startAgain.disabled = false;
    // A module that failed stays failed for this document: a new one tries again.
    startAgain.addEventListener('click', () => location.reload());
  });
})();
