// A student's result at the end of a teacher's link of pairs: how each pair
// was worked, without help, with help or not finished, to show the teacher as
// a QR code or to copy as a link (working/result_link.js), which the
// teacher's page opens as a table. Practice tells it the results.
//
// Rule: the result holds the link's pairs and their results, nothing else:
// no name and no entry of the student's.
import {element} from '../panel/elements.js';
import {resultLink, summary} from '../working/result_link.js';
import {say, sayAttribute} from '../words/words.js';

export class LinkResult {
  #document;
  #qr;
  #section;
  #summary;
  #link;
  #status;
  #heading;
  #url = null;

  // Builds the result, hidden, after `place` in practice; `qr` is the
  // QrDialog that shows it as a code.
  constructor(document, place, qr) {
    this.#document = document;
    this.#qr = qr;
    const part = (name, className, ...parts) => element(document, name, className, ...parts);
    const button = (text) => Object.assign(document.createElement('button'), {type: 'button', textContent: text});
    const show = button(say('link-result-show'));
    const copy = button(say('link-result-copy'));
    this.#summary = part('p', 'result-summary');
    this.#link = part('a', '');
    this.#status = part('p', 'result-status');
    this.#status.setAttribute('role', 'status');
    this.#heading = part('h4', '', say('link-result-heading'));
    this.#heading.tabIndex = -1;
    this.#section = part(
      'section',
      'link-result',
      this.#heading,
      this.#summary,
      part('p', '', say('link-result-send')),
      part('div', 'try-buttons', show, copy),
      part('p', 'result-link', this.#link),
      this.#status,
    );
    this.#section.setAttribute('aria-label', say('link-result-heading'));
    this.#section.hidden = true;
    place.after(this.#section);
    show.addEventListener('click', () =>
      this.#qr.show(this.#url, {
        title: say('link-result-qr'),
        label: sayAttribute('link-result-qr', 'aria-label'),
        told: (sentence) => {
          this.#status.textContent = sentence;
        },
      }),
    );
    copy.addEventListener('click', () => this.#copy());
  }

  // Shows the result of `pairs`, the link's, where `results[i]` is 'alone'
  // or 'helped' for each pair worked out, and nothing for one not finished.
  show(pairs, results) {
    const made = pairs.map((pair, i) => ({pair, result: results[i] ?? 'unfinished'}));
    this.#url = resultLink(this.#document.location.href, made);
    this.#summary.textContent = summary(made);
    Object.assign(this.#link, {href: this.#url, textContent: this.#url});
    this.#status.textContent = '';
    this.#section.hidden = false;
  }

  hide() {
    this.#section.hidden = true;
  }

  // Takes the focus to the result's heading, scrolled into view.
  focus() {
    this.#heading.focus();
  }

  async #copy() {
    let copied = true;
    try {
      await navigator.clipboard.writeText(this.#url);
    } catch {
      copied = false;
    }
    this.#status.textContent = copied ? say('link-result-copied') : say('link-result-not-copied');
  }
}
