// Try it in the panel: the part to try, the question at hand as a row to fill
// in, Check and Show this step, what checking said in a live region, the
// learner's working so far, and at the end that working beside the answer
// gcd printed. modes/try_checks.js says what is asked and checks it.
//
// Rule: the learner's entries stay in this module's fields and its Trial, and
// nothing of them goes to gcd's line or its runs. While a try is on, the answer
// is hidden (veil), and it is shown again at its end.
import {Trial, closing, doneSentence, partsOf, workingTitle, written} from './try_checks.js';
import {element, typedField} from '../panel/elements.js';
import {signTurned} from '../working/whole.js';
import {nodes, say, sayAttribute} from '../words/words.js';

const button = (document, text, type = 'button') =>
  Object.assign(document.createElement('button'), {type, textContent: text});

export class Try {
  #document;
  #panel;
  #area;
  #parts;
  #ask;
  #form;
  #fields;
  #said;
  #choice;
  #title;
  #done;
  #end;
  #again;
  #veil;
  #none;
  #optionsFor;
  #trial = null;
  #printed = '';

  // Builds the try's area, hidden, into `area`, an element of `panel`. Its
  // Leave calls `leave()`, and `veil(hidden)` is called as the answer is hidden
  // for the try and shown at its end. `optionsFor(part)` gives the options of a
  // part chosen among the parts, as the panel holds them (the c of its section).
  /** @param {(hidden: boolean) => void} [veil] @param {(part: string) => object} [optionsFor] */
  constructor(document, panel, area, leave, veil = () => {}, optionsFor = () => ({})) {
    this.#document = document;
    this.#panel = panel;
    this.#area = area;
    this.#veil = veil;
    this.#optionsFor = optionsFor;
    area.setAttribute('role', 'group');
    area.setAttribute('aria-label', sayAttribute('try-area', 'aria-label'));
    // Which part of the answer to try: choosing one starts it afresh.
    // Its legend is shown as a heading, and is one for screen readers too.
    this.#parts = element(
      document,
      'fieldset',
      'ways try-parts',
      element(document, 'legend', '', element(document, 'h3', '', say('try-legend'))),
    );
    this.#ask = element(document, 'p', 'try-ask');
    this.#fields = element(document, 'div', 'try-fields');
    const show = button(document, say('try-show'));
    // For a question that may have no solution: the learner's word that it has none.
    this.#none = button(document, say('try-none'));
    this.#form = element(
      document,
      'form',
      'try-form',
      this.#fields,
      element(document, 'div', 'try-buttons', button(document, say('try-check'), 'submit'), show, this.#none),
    );
    // What checking said, heard once, as it comes.
    this.#said = element(document, 'div', 'try-said');
    this.#said.setAttribute('aria-live', 'polite');
    const goOn = button(document, say('try-go-on'));
    const finish = button(document, say('try-finish'));
    this.#choice = element(document, 'div', 'try-choice', goOn, finish);
    this.#done = element(document, 'ol', 'try-done');
    this.#end = element(document, 'div', 'try-end');
    const again = button(document, say('try-again'));
    this.#again = again;
    const out = button(document, say('try-leave'));
    out.setAttribute('aria-label', sayAttribute('try-leave', 'aria-label'));
    // The learner's working, and at the end gcd's answer beside it.
    this.#title = element(document, 'h3', '');
    const mine = element(document, 'div', 'try-mine', this.#title, this.#done);
    // The parts in a form of their own: the radios of practice's Try it and
    // the panel's, of one name, are then two groups, not one.
    area.append(
      element(document, 'form', '', this.#parts),
      this.#ask,
      this.#form,
      this.#said,
      this.#choice,
      element(document, 'div', 'try-compare', mine, this.#end),
      element(document, 'div', 'try-buttons', again, out),
    );
    area.hidden = true;
    this.#form.addEventListener('submit', (event) => {
      event.preventDefault();
      this.#check();
    });
    show.addEventListener('click', () => this.#after(this.#trial.show()));
    this.#none.addEventListener('click', () => {
      const {right, sentence, hint} = this.#trial.claimNone();
      if (right) this.#after(sentence);
      else this.#say(sentence, hint);
    });
    goOn.addEventListener('click', () => {
      this.#trial.goOn();
      this.#said.replaceChildren();
      this.#draw();
    });
    finish.addEventListener('click', () => {
      this.#trial.finish();
      this.#said.replaceChildren();
      this.#draw();
    });
    again.addEventListener('click', () =>
      this.start(this.#trial.worked, this.#printed, this.#trial.part, this.#trial.options),
    );
    out.addEventListener('click', leave);
  }

  get on() {
    return this.#trial !== null;
  }

  // Starts a try at `part` (one of modes/try_checks.js's PARTS) of `worked`
  // (workOut()'s), whose answer gcd printed as the number `printed`. `options`
  // are as modes/try_checks.js's questions() takes them. `focus` false leaves
  // the focus where it is, as on the part's own choice.
  /** @param {import('../working/work_out.js').Working} worked */
  start(worked, printed, part = 'divisions', options = {}, focus = true) {
    this.#trial = new Trial(worked, part, options);
    this.#printed = printed;
    this.#panel.classList.add('trying');
    this.#area.hidden = false;
    this.#said.replaceChildren();
    this.#done.replaceChildren();
    this.#drawParts();
    this.#veil(true);
    this.#draw(focus);
  }

  stop() {
    if (this.#trial === null) return;
    this.#trial = null;
    this.#panel.classList.remove('trying');
    this.#area.hidden = true;
    this.#said.replaceChildren();
    this.#veil(false);
  }

  // The parts there are to try for this answer, the one being tried chosen.
  #drawParts() {
    const document = this.#document;
    const {worked, part: tried, options} = this.#trial;
    const choices = partsOf(worked).map(([part, label]) => {
      const radio = Object.assign(document.createElement('input'), {
        type: 'radio',
        name: 'try-part',
        value: part,
        checked: part === tried,
      });
      radio.addEventListener('change', () => {
        this.start(worked, this.#printed, part, part === tried ? options : this.#optionsFor(part), false);
        this.#parts.querySelector('input:checked').focus();
      });
      return element(document, 'label', 'way', radio, ` ${label}`);
    });
    this.#parts.replaceChildren(this.#parts.querySelector('legend'), ...choices);
  }

  #check() {
    const inputs = [...this.#fields.querySelectorAll('input')];
    const {right, sentence, hint, wrong} = this.#trial.enter(inputs.map((input) => input.value));
    if (right) {
      this.#after(sentence, null);
      return;
    }
    inputs.forEach((input, i) => {
      if (wrong[i]) input.setAttribute('aria-invalid', 'true');
      else input.removeAttribute('aria-invalid');
    });
    this.#say(sentence, hint);
    // The first entry found wrong, selected, to be typed over.
    const first = inputs[Math.max(wrong.indexOf(true), 0)];
    first.focus();
    first.select();
  }

  // After a step entered right or shown, its sentence is said and the step
  // added to the learner's working before the next question.
  #after(sentence, hint = null) {
    const [last] = this.#trial.done.slice(-1);
    this.#done.append(this.#line(last));
    this.#say(sentence, hint);
    this.#draw();
  }

  #line({question, values, shown, tries}) {
    const step = written(question, values);
    // A step alone runs left to right in every language, as a message's values do.
    const alone = () => Object.assign(element(this.#document, 'bdi', '', step), {dir: 'ltr'});
    const text = shown ? say('try-done-shown', {step}) : tries > 0 ? say('try-done-after', {step, tries}) : alone();
    const item = element(this.#document, 'li', shown ? 'shown' : '', text);
    // Numbered as its question is, where that is not its place in the list.
    if (question.numbered !== undefined) item.value = question.numbered;
    return item;
  }

  #say(sentence, hint) {
    const document = this.#document;
    this.#said.replaceChildren(
      element(document, 'p', '', sentence),
      ...(hint === null ? [] : [element(document, 'p', 'try-hint', hint)]),
    );
  }

  // The question at hand, or the choice to go on, or the end.
  #draw(focus = true) {
    const trial = this.#trial;
    const {stage, question} = trial;
    const title = workingTitle(trial.done);
    this.#title.textContent = title;
    this.#title.hidden = title === '';
    this.#form.hidden = question === null;
    this.#choice.hidden = stage !== 'choose';
    this.#end.hidden = stage !== 'done';
    let next;
    if (stage === 'choose') {
      this.#ask.textContent = say('try-choose');
      next = this.#choice.querySelector('button');
    } else if (stage === 'done') {
      this.#ask.textContent = doneSentence(trial.done);
      const answer = `GCD(${trial.worked.steps.first},${trial.worked.steps.second}) = ${this.#printed}`;
      this.#end.replaceChildren(
        element(this.#document, 'p', '', ...nodes(this.#document, 'try-printed', {answer})),
        ...closing(trial, this.#printed).map((sentence) => element(this.#document, 'p', '', sentence)),
      );
      this.#veil(false);
      next = this.#again;
    } else {
      this.#ask.textContent = question.ask;
      this.#fields.replaceChildren(...this.#row(question));
      this.#none.hidden = question.none === undefined;
      next = this.#fields.querySelector('input');
    }
    if (focus) next.focus();
  }

  // The question's row to fill in, from its layout: "192 = [ ] × 78 + [ ]".
  // Each field is named with its row. A field that may need a minus has a
  // +/− button beside it, as the number pads of some phones have no minus key.
  #row(question) {
    const document = this.#document;
    const field = (index) => {
      const input = typedField(document, 'numeric', {enterKeyHint: 'done'});
      input.setAttribute('aria-label', question.labels[index]);
      if (question.signs[index] === null) return [input];
      const sign = button(document, say('try-sign'));
      sign.className = 'sign';
      // Out of the order of Tab, which goes field to field: a keyboard has its minus key.
      sign.tabIndex = -1;
      // Its name begins with what it shows, as speech input and screen readers expect.
      sign.setAttribute('aria-label', question.signs[index]);
      sign.addEventListener('click', () => {
        input.value = signTurned(input.value);
        input.focus();
      });
      return [input, sign];
    };
    return question.layout.flatMap((part) =>
      typeof part === 'number' ? field(part) : [element(document, 'span', '', part)],
    );
  }
}
