// Opened as a file, the page cannot load gcd's program: Chromium runs no module
// script from disk and Firefox fetches no .wasm there. So, from disk, this
// shows the notice that says how to serve the folder, with the command for
// this very folder, and hides the console.
//
// Rule: a classic script, not a module, so that it runs from disk too; loaded
// with `defer`, before main.js.
if (location.protocol === 'file:') {
  const notice = document.getElementById('from-disk');
  // The folder on this machine: /C:/... is a Windows drive.
  const folder = decodeURIComponent(location.pathname.replace(/\/[^/]*$/, ''))
      .replace(/^\/([A-Za-z]:)/, '$1');
  const quoted = /^[\w./:\\-]+$/.test(folder) ? folder : `"${folder}"`;
  document.getElementById('serve-command').textContent =
      `python3 -m http.server --bind 127.0.0.1 -d ${quoted}`;
  for (const part of notice.parentElement.children) {
    if (part !== notice) part.style.display = 'none';
  }
  notice.hidden = false;
}
