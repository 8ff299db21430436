// Practice: a new pair, of the level the learner chose or the next of a
// teacher's link, shown without its answer and worked out in Try it (or, for a
// pair with a zero, its one question). At the end the page types the pair into
// gcd's line, as the learner would, so that gcd answers it in the transcript
// beside the learner's working. A tally of the pairs worked out without help is
// kept on the device.
//
// Rule: only the pair, written out from its two numbers, ever reaches gcd's
// line, once a pair and through the line's own form. The learner's entries stay
// in Try it.
import {parseAnswer} from '../working/euclid.js';
import {typeLine} from '../panel/gcd_line.js';
import {integer} from '../working/notation.js';
import {recall, remember} from '../panel/remembered.js';
import {Try} from './try_row.js';
import {workOut} from '../working/work_out.js';
import {Tally} from '../panel/tally.js';
import {practiceView} from '../views/practice_view.js';
import {pairsFrom, pairsOfLink, practiceLink} from '../working/practice_link.js';
import {pageAddress} from '../panel/share.js';
import {freshPair, levelNamed, pairKey} from '../working/practice_pairs.js';
import {checkZero, zeroHint, zeroQuestion, zeroShown} from '../working/zero_pair.js';
import {QrDialog} from '../views/qr_dialog.js';
import {LinkResult} from './link_result.js';
import {ResultTable} from '../views/result_table.js';
import {nodes, say, sayAttribute, together} from '../words/words.js';

// What Try it shows that practice watches for (trying.js): a hint given or a
// step shown is help; its end shown is the pair done.
const HELP = '.try-hint, .try-done .shown';
const END = '.try-end:not([hidden])';
// The divisions all done, where Try it offers to work back or finish.
const DIVISIONS_DONE = '.try-choice:not([hidden])';

// The page's unsigned 32-bit random numbers.
const pageRandom = () => crypto.getRandomValues(new Uint32Array(1))[0];

const shownPair = ([first, second]) => say('pair-asked', {first: integer(first), second: integer(second)});

export class Practice {
  #document;
  #panel;
  #view;
  #try;
  #tally = new Tally();
  #random;
  #link = null; // a teacher's link being worked: {pairs, at, results}
  #pair = null; // the pair at hand, [first, second]
  #helped = false;
  #typed = false; // whether the pair at hand has been typed into gcd's line
  #zero = null; // the question of a pair with a zero: {question, tries}
  #given = []; // the pairs given this visit, for a teacher's link
  #seen = new Set(); // and their pairKey()s, so that none comes twice
  #qr;
  #result; // the student's result at the end of a link
  #table = null; // a student's result opened by the teacher

  // Builds practice, hidden, into the steps panel of `document`.
  constructor(document, random = pageRandom) {
    this.#document = document;
    this.#random = random;
    this.#panel = document.getElementById('steps');
    const view = practiceView(document, this.#panel);
    this.#view = view;
    this.#try = new Try(document, view.section, view.area, () => this.leave());
    this.#qr = new QrDialog(document);
    this.#result = new LinkResult(document, view.end, this.#qr);
    const chosen = levelNamed(recall('practice.level', 'few')).name;
    for (const radio of view.radios) {
      radio.checked = radio.value === chosen;
      // The focus stays on the level: the arrow keys go on through the levels.
      radio.addEventListener('change', () => {
        remember('practice.level', radio.value);
        this.newPair(false);
      });
    }
    new MutationObserver(() => this.#watchTry()).observe(view.area, {
      subtree: true,
      childList: true,
      attributes: true,
      attributeFilter: ['hidden'],
    });
    view.next.addEventListener('click', () => this.newPair());
    view.leave.addEventListener('click', () => this.leave());
    view.section.addEventListener('keydown', (event) => {
      if (event.key !== 'Escape' || event.altKey || event.ctrlKey || event.metaKey) return;
      event.preventDefault();
      event.stopPropagation();
      this.leave();
    });
    view.reset.addEventListener('click', () => {
      this.#tally.reset();
      view.tallied.textContent = this.#tally.said;
    });
    view.tallied.textContent = this.#tally.said;
    view.zeroForm.addEventListener('submit', (event) => {
      event.preventDefault();
      this.#checkZero();
    });
    view.zeroShow.addEventListener('click', () => this.#zeroDone(zeroShown(this.#zero.question), null, true));
    view.teacher.addEventListener('toggle', () => {
      if (view.teacher.open && view.pairs.value === '')
        view.pairs.value = this.#given.map((p) => p.join(',')).join('; ');
    });
    view.copy.addEventListener('click', () => this.#copyLink());
    view.showCode.addEventListener('click', () => this.#showLinkCode());
    // Once the pair is done, an answer chosen in the transcript shows its steps
    // and practice gives way. While the pair is worked, practice holds.
    document.getElementById('transcript').addEventListener('click', (event) => {
      if (this.#typed && !view.section.hidden && event.target.closest('.answer') !== null) this.leave(false);
    });
  }

  // The next pair: the next of the link being worked, else a new one of the
  // level chosen; its first field takes the focus unless `focus` is false.
  newPair(focus = true) {
    // Gone on from the divisions without Finish, the learner has still found the answer.
    if (this.#try.on && this.#view.area.querySelector(DIVISIONS_DONE) !== null) this.#finished();
    if (this.#link !== null && this.#link.at + 1 < this.#link.pairs.length) {
      this.#link.at += 1;
      this.#begin(this.#link.pairs[this.#link.at], this.#linkSource(), focus);
      return;
    }
    const ended = this.#link !== null;
    if (ended) this.#showResult();
    this.#link = null;
    const level = levelNamed(this.#view.radios.find((radio) => radio.checked)?.value);
    const said = {level: level.said};
    const source = ended ? say('practice-level-pair-after-link', said) : say('practice-level-pair', said);
    // At the link's end the focus goes to the result, to show the teacher, not to the pair after it.
    this.#begin(this.#fresh(level), source, focus && !ended);
    if (ended && focus) this.#result.focus();
  }

  // A new pair of `level`, neither given this visit nor answered in the
  // transcript, in either order, since its answer would then be in view
  // already.
  #fresh(level) {
    const transcript = this.#document.getElementById('transcript').textContent;
    const answered = ([a, b]) => transcript.includes(`GCD(${a},${b}) =`) || transcript.includes(`GCD(${b},${a}) =`);
    return freshPair(level, this.#random, (pair) => this.#seen.has(pairKey(pair)) || answered(pair));
  }

  // Works the pairs of a teacher's link, `hash`, from its first.
  openLink(hash) {
    const read = pairsOfLink(hash);
    if (read === null) return;
    if (read.refused !== undefined) {
      this.#show();
      this.#pair = null;
      this.#try.stop();
      this.#view.zero.hidden = true;
      this.#view.source.textContent = say('practice-refused', {refused: read.refused});
      this.#view.pair.textContent = '';
      return;
    }
    this.#link = {pairs: read.pairs, at: 0, results: []};
    this.#result.hide();
    const source = this.#linkSource();
    this.#begin(read.pairs[0], read.told === null ? source : together([read.told, source]));
  }

  // Shows the student's result that the fragment `hash` carries, opened by
  // the teacher.
  openResult(hash) {
    this.#table ??= new ResultTable(this.#document, this.#panel);
    this.#table.open(hash);
  }

  // Leaves practice, back to the panel's steps; the focus to New pair
  // unless `refocus` is false.
  leave(refocus = true) {
    this.#try.stop();
    this.#view.section.hidden = true;
    this.#panel.classList.remove('practising');
    if (refocus) this.#document.getElementById('new-pair').focus();
  }

  #linkSource() {
    const {pairs, at} = this.#link;
    return say('practice-link-pair', {index: String(at + 1), count: pairs.length});
  }

  #show() {
    this.#view.section.hidden = false;
    this.#panel.classList.add('practising');
  }

  #begin(pair, source, focus = true) {
    const view = this.#view;
    this.#show();
    this.#pair = pair;
    this.#given.push(pair);
    this.#seen.add(pairKey(pair));
    this.#helped = false;
    this.#typed = false;
    view.section.classList.remove('answered');
    view.levels.hidden = this.#link !== null;
    view.end.textContent = '';
    view.source.textContent = source;
    view.pair.textContent = say('practice-work-out', {pair: shownPair(pair)});
    const [first, second] = pair;
    if (first === 0 || second === 0) {
      this.#try.stop();
      this.#zero = {question: zeroQuestion(first, second), tries: 0};
      view.zero.hidden = false;
      view.zeroForm.hidden = false;
      view.zeroAsk.textContent = this.#zero.question.ask;
      view.zeroSaid.replaceChildren();
      view.zeroField.value = '';
      view.zeroField.removeAttribute('aria-invalid');
      if (focus) view.zeroField.focus();
      return;
    }
    this.#zero = null;
    view.zero.hidden = true;
    const worked = workOut(first, second);
    this.#try.start(worked, worked.steps.result, 'divisions', {}, focus);
  }

  // Help used, or the end reached, in Try it.
  #watchTry() {
    if (!this.#try.on || this.#pair === null) return;
    if (this.#view.area.querySelector(HELP) !== null) this.#helped = true;
    if (this.#view.area.querySelector(END) !== null) this.#finished();
  }

  #checkZero() {
    const zero = this.#zero;
    const field = this.#view.zeroField;
    const {right, sentence} = checkZero(zero.question, field.value);
    // An empty field is said to be so, and is no try.
    if (field.value.trim() === '') {
      field.setAttribute('aria-invalid', 'true');
      this.#sayZero(sentence, null);
      field.focus();
      return;
    }
    if (right) {
      this.#zeroDone(sentence, null, false);
      return;
    }
    zero.tries += 1;
    field.setAttribute('aria-invalid', 'true');
    const hint = zeroHint(zero.question, zero.tries);
    if (hint !== null) this.#helped = true;
    this.#sayZero(sentence, hint);
    field.select();
  }

  #zeroDone(sentence, hint, shown) {
    if (shown) this.#helped = true;
    this.#view.zeroForm.hidden = true;
    this.#view.zeroField.removeAttribute('aria-invalid');
    this.#sayZero(sentence, hint);
    this.#finished();
  }

  #sayZero(sentence, hint) {
    const paragraph = (className, text) =>
      Object.assign(this.#document.createElement('p'), {className, textContent: text});
    this.#view.zeroSaid.replaceChildren(
      paragraph('', sentence),
      ...(hint === null ? [] : [paragraph('try-hint', hint)]),
    );
  }

  // The pair worked out is counted and typed into gcd's line. gcd's answer,
  // once it comes, is shown beside the learner's working.
  #finished() {
    if (this.#typed) return;
    this.#typed = true;
    this.#tally.add(this.#helped);
    if (this.#link !== null) {
      this.#link.results[this.#link.at] = this.#helped ? 'helped' : 'alone';
      if (this.#link.at === this.#link.pairs.length - 1) this.#showResult();
    }
    this.#view.tallied.textContent = this.#tally.said;
    const pair = this.#pair;
    this.#whenAnswered(pair, (answer) => {
      if (this.#pair !== pair) return;
      const {section, end} = this.#view;
      section.classList.add('answered');
      if (answer === null) {
        end.textContent = say('practice-no-answer');
      } else if (this.#zero !== null) {
        end.replaceChildren(...nodes(this.#document, 'practice-printed', {answer}));
      }
    });
    // As the learner would type it, what they had typed there left as it was.
    typeLine(this.#document, `${pair[0]},${pair[1]}`);
    this.#view.next.focus();
  }

  // Calls `then(text)` with gcd's answer line to `pair` once the transcript
  // shows it, or `then(null)` should the run end first, with a note.
  #whenAnswered(pair, then) {
    const transcript = this.#document.getElementById('transcript');
    const answers = transcript.getElementsByClassName('answer');
    const notes = transcript.getElementsByClassName('note');
    const [from, before] = [answers.length, notes.length];
    const check = () => {
      for (let i = from; i < answers.length; i++) {
        const parsed = parseAnswer(answers[i].textContent);
        if (parsed?.first === pair[0] && parsed?.second === pair[1]) {
          then(answers[i].textContent.trimEnd());
          return true;
        }
      }
      if (notes.length > before) then(null);
      return notes.length > before;
    };
    const watch = new MutationObserver(() => {
      if (check()) watch.disconnect();
    });
    watch.observe(transcript, {childList: true, subtree: true});
  }

  // The result of the link worked so far: each pair not worked out counts
  // as not finished.
  #showResult() {
    this.#result.show(this.#link.pairs, this.#link.results);
  }

  // The teacher's pairs, as {pairs, url}; else null, with what is wrong told.
  #teachersLink() {
    const view = this.#view;
    const read = pairsFrom(view.pairs.value);
    if (read.wrong !== undefined) {
      view.pairs.setAttribute('aria-invalid', 'true');
      view.status.textContent = read.wrong;
      return null;
    }
    view.pairs.removeAttribute('aria-invalid');
    return {pairs: read.pairs, url: practiceLink(pageAddress(this.#document), read.pairs)};
  }

  // The teacher's link as a QR code, for a class to scan.
  #showLinkCode() {
    const link = this.#teachersLink();
    if (link === null) return;
    const view = this.#view;
    view.status.textContent = '';
    const {length} = link.pairs;
    this.#qr.show(link.url, {
      title: say('practice-qr', {count: length}),
      label: sayAttribute('practice-qr', 'aria-label'),
      told: (sentence) => {
        view.status.textContent = sentence;
      },
    });
  }

  async #copyLink() {
    const view = this.#view;
    const read = this.#teachersLink();
    if (read === null) return;
    const {url} = read;
    let copied = true;
    try {
      await navigator.clipboard.writeText(url);
    } catch {
      copied = false;
    }
    const count = {count: read.pairs.length};
    const link = Object.assign(this.#document.createElement('a'), {href: url, textContent: url});
    view.status.replaceChildren(copied ? say('practice-copied', count) : say('practice-to-copy', count), link);
  }
}
