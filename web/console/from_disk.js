// Opened from disk, where Chromium runs no module and Firefox fetches no .wasm,
// the page shows the command that serves this very folder. boot.js starts it
// for a page whose address is a file: URL.
//
// Rule: a classic script, run once, on the page's own notice elements.
'use strict';

(() => {
  // The command that serves the folder of the page at the file: URL `location`.
  // The folder is spelt as its system spells it, a Windows drive or share too.
  // It is quoted for its shell where it holds anything but letters, digits and
  // . / : \ -.
  const serveCommand = ({host, pathname}) => {
    const path = decodeURIComponent(pathname.replace(/\/[^/]*$/, ''));
    const windows = host !== '' || /^\/[A-Za-z]:/.test(path);
    const folder =
      host !== '' ? `//${host}${path}` : windows ? `${path.slice(1)}${path.length === 3 ? '/' : ''}` : path || '/';
    const plain = /^[\w./:\\-]+$/.test(folder);
    // Within a POSIX shell's double quotes, a backslash, a double quote, a
    // dollar and a backquote still mean something.
    const quoted = plain ? folder : windows ? `"${folder}"` : `"${folder.replace(/[\\"$\u0060]/g, '\\$&')}"`;
    return `python3 -m http.server --bind 127.0.0.1 -d ${quoted}`;
  };

  // The notice's words, in the page's language, are in messages/notices-TAG.js.
  const shown = () => {
    document.getElementById('serve-command').textContent = serveCommand(location);
    document.getElementById('from-disk').hidden = false;
    document.body.classList.add('from-disk');
  };
  const src = `messages/notices-${document.documentElement.lang}.js`;
  document.head.append(Object.assign(document.createElement('script'), {src, onload: shown, onerror: shown}));
})();
