// A link shown as a QR code, as large as the window allows, so that a class
// can scan it from the back of the room at a projector, or a teacher from a
// student's phone. The code is made by the npm package qr, which loads only
// the first time a code is shown.
//
// Rule: the link is data, put only into the code, never into markup. The
// package is fetched before its import: Firefox keeps a module that failed to
// load failed for as long as the page is open, and a failed load is told and
// tried again at the next use.
import {element} from '../panel/elements.js';
import {say} from '../words/words.js';

const SVG = 'http://www.w3.org/2000/svg';
// The quiet zone around the code, in modules, that scanners need.
const QUIET = 4;
// Error correction: medium, which a projector's glare and blur leave
// readable, else low where a long link would not fit.
const LEVELS = ['medium', 'low'];

// The package's encoder, loaded once it has been fetched.
async function loadEncoder() {
  const response = await fetch('vendor/qr/index.js');
  if (!response.ok) throw new Error(`vendor/qr/index.js: ${response.status}`);
  // @ts-expect-error: the site's vendor/ is the npm package's, copied by the build.
  const {encodeQR} = await import('../vendor/qr/index.js');
  return encodeQR;
}

// `text`'s modules, each row an array of booleans (true for dark), with the
// quiet zone around them; null when it is too long for any code.
function modulesOf(encodeQR, text) {
  for (const ecc of LEVELS) {
    try {
      return encodeQR(text, 'raw', {ecc, border: QUIET});
    } catch {
      // Too long at this level: try the next.
    }
  }
  return null;
}

// An SVG drawing of `modules`: white, with one path for the dark modules, a
// rectangle per run of them in a row.
function drawn(document, modules, label) {
  const size = modules.length;
  const svg = document.createElementNS(SVG, 'svg');
  svg.setAttribute('viewBox', `0 0 ${size} ${size}`);
  svg.setAttribute('shape-rendering', 'crispEdges');
  svg.setAttribute('role', 'img');
  svg.setAttribute('aria-label', label);
  const light = document.createElementNS(SVG, 'rect');
  for (const [name, value] of [
    ['width', size],
    ['height', size],
    ['class', 'qr-light'],
  ])
    light.setAttribute(name, value);
  let path = '';
  modules.forEach((row, y) => {
    for (let x = 0; x < size; x++) {
      if (!row[x]) continue;
      const from = x;
      while (x + 1 < size && row[x + 1]) x += 1;
      const run = x - from + 1;
      path += `M${from} ${y}h${run}v1h-${run}z`;
    }
  });
  const dark = document.createElementNS(SVG, 'path');
  dark.setAttribute('d', path);
  dark.setAttribute('class', 'qr-dark');
  svg.append(light, dark);
  return svg;
}

export class QrDialog {
  #document;
  #dialog = null;
  #encoder = null; // a promise of the package's encoder, once asked for

  constructor(document) {
    this.#document = document;
  }

  // Shows `link` as a QR code under `title`, a sentence, with `label` for
  // screen readers. `told(sentence)` hears of a code that could not be shown.
  // Closed, the code gives the focus back to where it was, as a dialog does.
  async show(link, {title, label, told}) {
    this.#encoder ??= loadEncoder();
    let encodeQR;
    try {
      encodeQR = await this.#encoder;
    } catch {
      this.#encoder = null;
      told(say('qr-failed'));
      return;
    }
    const modules = modulesOf(encodeQR, link);
    if (modules === null) {
      told(say('qr-too-long'));
      return;
    }
    const document = this.#document;
    this.#dialog?.remove();
    const heading = element(document, 'h2', '', title);
    heading.id = 'qr-title';
    const close = Object.assign(document.createElement('button'), {type: 'button', textContent: say('qr-close')});
    const dialog = element(document, 'dialog', 'qr-dialog', heading, drawn(document, modules, label), close);
    dialog.setAttribute('aria-labelledby', heading.id);
    close.addEventListener('click', () => dialog.close());
    dialog.addEventListener('close', () => {
      dialog.remove();
      if (this.#dialog === dialog) this.#dialog = null;
    });
    this.#dialog = dialog;
    document.body.append(dialog);
    dialog.showModal();
    close.focus();
  }
}
