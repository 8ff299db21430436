// The panel beside the console that shows how an answer comes about: what gcd
// read, when that was not one clean pair, then Euclid's divisions and the rest
// of the working, for the latest answer or for one chosen in the transcript.
//
// Rule: the panel is read, not announced, and never takes the focus, so that
// typing goes on undisturbed. Only what gcd read is heard with the answer, as a
// learner may not expect it: in short, the rest of the note shown, with the
// notes of the answers that came with it.
import {typeLine} from './gcd_line.js';
import {quote} from '../reading/notes.js';
import {LATEST, heading, movedTo, placeOf} from './choosing.js';
import {largerFirst, parseAnswer, workingInWords} from '../working/euclid.js';
import {LargeType} from './large_type.js';
import {pairBreakable} from './elements.js';
import {keepAtEnd} from './console_end.js';
import {Modes} from '../modes/modes.js';
import {Sections} from './sections.js';
import {workOut} from '../working/work_out.js';
import {say, together} from '../words/words.js';
import {keptViews, working} from '../views/rest_of_working.js';

// The most notes on answers before the latest that are shown at once: a long
// paste does not fill the panel note after note.
const HEARD_MOST = 5;

/**
 * What the panel takes of the panel loader's first part: what gcd read, in words.
 * @typedef {object} PanelBase
 * @property {(ending: number | Error) => string[]} told the sentences that end the latest run: why it ended, then its status, where `ending` is gcd's exit status or the error that kept it from running
 * @property {(answer: Element, pair: {first: number, second: number}) => string | null} readingOf
 * @property {(from: number, to: number) => import('../reading/runs.js').AnswerNote[]} notesOf
 * @property {(answer: Element) => bigint[]} numbersOf
 * @property {(answer: Element, pair: {first: number, second: number}) => string | null} briefOf what is heard of
 *   an answer's note as it comes
 * @property {(answer: Element) => string | null} meantOf the line the learner probably meant
 */

export class Steps {
  #pair;
  #reading;
  #divisions;
  #sentences;
  #sections;
  #kept = null; // made with the first answer shown, as are the modes
  #console;
  #readingOf;
  #modes = null;
  #panel;
  #notesOf;
  #numbersOf;
  #briefOf;
  #meantOf;
  #told; // what a screen reader hears of the note, in short
  #meant; // the offer to type the line probably meant, and its button
  #heard = 0; // the answers counted when the panel last showed the latest
  #shown = null; // the answer element whose steps are shown
  #worked = new WeakMap(); // each answer element's working, once worked out
  #seen = null; // the latest answer when the panel last showed one
  #named = null; // the heading's answer and place: [parsed, which]

  // `readingOf(answer, {first, second})` says what gcd read for an answer
  // element of the console, which shows that pair, when it was not one clean
  // pair, else null. `notesOf(from, to)` gives the notes on the answers from
  // index `from` up to `to`, as [{index, first, second, note}].
  // `numbersOf(answer)` gives the numbers gcd read on an answer's line,
  // `briefOf(answer, {first, second})` what is heard of its note, and
  // `meantOf(answer)` the line the learner probably meant, or null.
  /** @param {HTMLElement} panel @param {import('../console/console.js').Console} console @param {Partial<PanelBase>} [base] */
  constructor(
    panel,
    console,
    {readingOf = () => null, notesOf = () => [], numbersOf = () => [], briefOf = () => null, meantOf = () => null} = {},
  ) {
    this.#pair = panel.querySelector('#steps-pair');
    this.#reading = panel.querySelector('#steps-reading');
    this.#divisions = panel.querySelector('#steps-divisions');
    this.#sentences = panel.querySelector('#steps-sentences');
    this.#sections = new Sections(document, panel.querySelector('#working'));
    this.#console = console;
    this.#readingOf = readingOf;
    this.#panel = panel;
    this.#notesOf = notesOf;
    this.#briefOf = briefOf;
    this.#meantOf = meantOf;
    this.#told = Object.assign(document.createElement('p'), {className: 'unseen'});
    this.#told.setAttribute('role', 'status');
    const button = Object.assign(document.createElement('button'), {type: 'button'});
    const said = document.createElement('span');
    this.#meant = {element: Object.assign(document.createElement('p'), {className: 'meant'}), said, button};
    this.#meant.element.append(said, ' ', button);
    this.#meant.element.hidden = true;
    // Typed as the learner would type it, who goes on at the line.
    button.addEventListener('click', () => {
      typeLine(document, button.dataset.line);
      document.getElementById('line').focus();
    });
    this.#reading.after(this.#told, this.#meant.element);
    this.#numbersOf = numbersOf;
  }

  // Shows the latest answer once it appears, whatever was chosen before. A
  // choice made after it appeared, before this frame, holds.
  showLatest() {
    if (this.#modes?.busy) return;
    const latest = this.#console.latestAnswer;
    if (latest === null || latest === this.#seen) return;
    const count = this.#console.answerCount;
    const skipped = this.#notesOf(this.#heard, count - 1);
    this.#heard = count;
    this.#render(latest, LATEST);
    if (skipped.length === 0) return;
    // The notes on the answers that came since the panel last showed one, the
    // latest few of them, shown; heard only as how many there are.
    const untold = skipped.length - HEARD_MOST;
    const before = Object.assign(document.createElement('span'), {className: 'earlier'});
    before.textContent = together([
      ...(untold > 0 ? [say('panel-earlier-untold', {count: untold, 'count-digits': String(untold)})] : []),
      ...skipped
        .slice(-HEARD_MOST)
        .map(({index, first, second, note}) =>
          say('panel-earlier-note', {index: String(index + 1), first: String(first), second: String(second), note}),
        ),
      ...(this.#reading.textContent === '' ? [] : [say('panel-earlier-latest')]),
      // The gap before the latest answer's note, as the language leaves one between sentences.
      '',
    ]);
    this.#reading.prepend(before);
    const brief = this.#told.textContent;
    const more = say('panel-earlier-heard', {count: skipped.length, 'count-digits': String(skipped.length)});
    this.#told.textContent = brief === '' ? more : together([brief, more]);
  }

  // Reads what gcd read for the latest answer, without drawing it, so that a
  // long paste's reading comes a turn at a time, not all at its end.
  keepUp() {
    const latest = this.#console.latestAnswer;
    const parsed = latest === null ? null : parseAnswer(latest.textContent);
    if (parsed !== null) this.#readingOf(latest, parsed);
  }

  // Shows the steps of `answer`, an answer line of the transcript.
  show(answer) {
    this.#modes?.stop();
    this.#render(answer, this.#place(answer));
  }

  // Shows the answer `step` places before (-1) or after (+1) the one shown.
  move(step) {
    const answers = this.#console.answers;
    if (answers.length === 0) return;
    this.#modes?.stop();
    const next = answers[movedTo(this.#shown === null ? null : answers.indexOf(this.#shown), step, answers.length)];
    this.#render(next, this.#place(next));
  }

  // Where `answer` stands among the transcript's answers, in words. Only a
  // choice asks: counting them for each new answer would slow a long paste.
  #place(answer) {
    const answers = this.#console.answers;
    return placeOf(answers.indexOf(answer), answers.length);
  }

  // While the learner works the answer out, the heading leaves out the
  // answer, and the transcript's answer line is masked, unmarked and unheard,
  // keeping its place.
  #veil(hidden) {
    if (this.#named === null) return;
    this.#pair.replaceChildren(...pairBreakable(document, heading(...this.#named, !hidden)));
    this.#shown?.classList.toggle('chosen', !hidden);
    this.#shown?.classList.toggle('masked', hidden);
    if (hidden) this.#shown?.setAttribute('aria-hidden', 'true');
    else this.#shown?.removeAttribute('aria-hidden');
  }

  #render(answer, which) {
    const parsed = parseAnswer(answer.textContent);
    if (parsed === null) return;
    this.#shown?.classList.remove('chosen');
    this.#shown = answer;
    this.#seen = this.#console.latestAnswer;
    answer.classList.add('chosen');
    this.#named = [parsed, which];
    this.#pair.replaceChildren(...pairBreakable(document, heading(parsed, which)));
    this.#reading.textContent = this.#readingOf(answer, parsed) ?? '';
    this.#told.textContent = this.#briefOf(answer, parsed) ?? '';
    // A line of two numbers without their comma: the offer to type it with one.
    const meant = this.#reading.textContent === '' ? null : this.#meantOf(answer);
    this.#meant.element.hidden = meant === null;
    if (meant !== null) {
      this.#meant.said.textContent = say('panel-meant', {quoted: quote(meant)});
      this.#meant.button.textContent = say('panel-meant-type', {line: meant});
      this.#meant.button.dataset.line = meant;
    }
    // Made only now: the panel comes before any answer, while the page is
    // still busy starting gcd.
    this.#kept ??= keptViews(document);
    // A line of more than two numbers: the note offers their chain.
    const {chain} = this.#kept;
    if (!chain.offer.isConnected) this.#reading.after(chain.offer);
    chain.offerFor(this.#reading.textContent === '' ? [] : this.#numbersOf(answer));
    if (!this.#worked.has(answer)) this.#worked.set(answer, workOut(parsed.first, parsed.second));
    const worked = this.#worked.get(answer);
    const {steps} = worked;
    const {divisions, columns, sentences} = workingInWords(steps);
    const why = largerFirst(steps);
    if (why !== null) sentences.push(why);
    this.#divisions.replaceChildren(
      ...columns.map(([dividend, quotient, divisor, remainder], index) => {
        const item = document.createElement('li');
        item.dataset.step = String(index);
        // The last division, whose divisor is the answer, which a walk's last step marks.
        if (index === columns.length - 1) item.dataset.walk = 'answer';
        // Heard as one sentence; the cells, each a column, would be heard as seven pieces.
        const heard = Object.assign(document.createElement('span'), {className: 'unseen'});
        heard.textContent = divisions[index];
        item.append(heard);
        for (const [text, kind] of [
          [dividend, 'number'],
          ['=', ''],
          [quotient, 'number'],
          [say('panel-times'), ''],
          [divisor, 'number'],
          ['+', ''],
          [remainder, 'number'],
        ]) {
          const cell = document.createElement('span');
          if (kind) cell.className = kind;
          cell.textContent = text;
          cell.setAttribute('aria-hidden', 'true');
          item.append(cell, ' ');
        }
        return item;
      }),
    );
    this.#sentences.replaceChildren(
      ...sentences.map((sentence) => {
        const paragraph = document.createElement('p');
        paragraph.textContent = sentence;
        return paragraph;
      }),
    );
    // Step by step and Try it: while one is on, the panel holds its answer.
    if (this.#modes === null) {
      this.#modes = new Modes(
        document,
        this.#panel,
        this.#reading,
        () => this.showLatest(),
        (hidden) => this.#veil(hidden),
        // Try it's a·x + b·y = c takes the c typed in its section.
        (part) => (part === 'equation' ? {c: this.#kept.equation.c} : {}),
      );
      // The larger type's button, beside the modes'.
      new LargeType(document, this.#panel, this.#panel.querySelector('.modes'));
      // Both widen the panel: gcd's line must not be cut off below.
      keepAtEnd(document.getElementById('console'));
    }
    this.#sections.show(working(document, worked, this.#kept));
    this.#modes.show(worked, parsed.result);
  }
}
