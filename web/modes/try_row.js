// Try it in the panel: the question at hand as a row to fill in, Check and
// Show this step, what checking said in a live region, the learner's working
// so far, and at the end that working beside the answer gcd printed.
// modes/try_checks.js says what is asked and checks it.
//
// Rule: the learner's entries stay in this module's fields and its Trial;
// nothing of them goes to gcd's line or its runs.
import {Trial, closing, written} from './try_checks.js';

// An element of `name` with `className` and, as its children, `parts`.
function element(document, name, className, ...parts) {
  const made = document.createElement(name);
  if (className) made.className = className;
  made.append(...parts);
  return made;
}

const button = (document, text, type = 'button') =>
  Object.assign(document.createElement('button'), {type, textContent: text});

export class Try {
  #document;
  #panel;
  #area;
  #ask;
  #form;
  #fields;
  #said;
  #choice;
  #done;
  #end;
  #again;
  #trial = null;
  #printed = '';

  // Builds the try's area, hidden, into `area`, an element of `panel`;
  // `leave()` is called by its Leave.
  constructor(document, panel, area, leave) {
    this.#document = document;
    this.#panel = panel;
    this.#area = area;
    area.setAttribute('role', 'group');
    area.setAttribute('aria-label', 'Try it');
    this.#ask = element(document, 'p', 'try-ask');
    this.#fields = element(document, 'div', 'try-fields');
    const show = button(document, 'Show this step');
    this.#form = element(
      document,
      'form',
      'try-form',
      this.#fields,
      element(document, 'div', 'try-buttons', button(document, 'Check', 'submit'), show),
    );
    // What checking said, heard once, as it comes.
    this.#said = element(document, 'div', 'try-said');
    this.#said.setAttribute('aria-live', 'polite');
    const goOn = button(document, "Work back to Bézout's identity");
    const finish = button(document, 'Finish');
    this.#choice = element(document, 'div', 'try-choice', goOn, finish);
    this.#done = element(document, 'ol', 'try-done');
    this.#end = element(document, 'div', 'try-end');
    const again = button(document, 'Try again');
    this.#again = again;
    const out = button(document, 'Leave');
    out.setAttribute('aria-label', 'Leave Try it');
    // The learner's working, and at the end gcd's answer beside it.
    const mine = element(document, 'div', 'try-mine', element(document, 'h3', '', 'Your working'), this.#done);
    area.append(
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
    show.addEventListener('click', () => this.#after(this.#trial.show(), null));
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
    again.addEventListener('click', () => this.start(this.#trial.worked, this.#printed));
    out.addEventListener('click', leave);
  }

  get on() {
    return this.#trial !== null;
  }

  // Starts a try at `worked` (workOut()'s), whose answer gcd printed as
  // `printed`, a number.
  start(worked, printed) {
    this.#trial = new Trial(worked);
    this.#printed = printed;
    this.#panel.classList.add('trying');
    this.#area.hidden = false;
    this.#said.replaceChildren();
    this.#done.replaceChildren();
    this.#draw();
  }

  stop() {
    if (this.#trial === null) return;
    this.#trial = null;
    this.#panel.classList.remove('trying');
    this.#area.hidden = true;
    this.#said.replaceChildren();
  }

  #check() {
    const inputs = [...this.#fields.querySelectorAll('input')];
    // An empty field is not an entry yet: the learner is taken to it.
    const empty = inputs.find((input) => input.value.trim() === '');
    if (empty) {
      empty.focus();
      return;
    }
    const {right, sentence, hint} = this.#trial.enter(inputs.map((input) => input.value));
    if (right) {
      this.#after(sentence, null);
    } else {
      this.#say(sentence, hint);
      inputs[0].select();
    }
  }

  // After a step entered right or shown: its sentence said, the step added to
  // the learner's working, and the next question.
  #after(sentence, hint) {
    const [last] = this.#trial.done.slice(-1);
    this.#done.append(this.#line(last));
    this.#say(sentence, hint);
    this.#draw();
  }

  #line({question, values, shown, tries}) {
    const how = shown ? ' (shown)' : tries > 0 ? ` (after ${tries} wrong ${tries === 1 ? 'try' : 'tries'})` : '';
    return element(this.#document, 'li', shown ? 'shown' : '', written(question, values), how);
  }

  #say(sentence, hint) {
    const document = this.#document;
    this.#said.replaceChildren(
      element(document, 'p', '', sentence),
      ...(hint === null ? [] : [element(document, 'p', 'try-hint', hint)]),
    );
  }

  // The question at hand, or the choice to go on, or the end.
  #draw() {
    const trial = this.#trial;
    const {stage, question} = trial;
    this.#form.hidden = question === null;
    this.#choice.hidden = stage !== 'choose';
    this.#end.hidden = stage !== 'done';
    if (stage === 'choose') {
      this.#ask.textContent = "The divisions are done. Work back through them to Bézout's identity, or finish here.";
      this.#choice.querySelector('button').focus();
    } else if (stage === 'done') {
      this.#ask.textContent = 'Done: your working, beside the answer gcd printed.';
      const answer = `GCD(${trial.worked.steps.first},${trial.worked.steps.second}) = ${this.#printed}`;
      this.#end.replaceChildren(
        element(this.#document, 'p', '', 'gcd printed: ', element(this.#document, 'code', '', answer)),
        ...closing(trial, this.#printed).map((sentence) => element(this.#document, 'p', '', sentence)),
      );
      this.#again.focus();
    } else {
      this.#ask.textContent = question.ask;
      this.#fields.replaceChildren(...this.#row(question));
      this.#fields.querySelector('input').focus();
    }
  }

  // The question's row to fill in: "192 = [ ] × 78 + [ ]" or "6 = [ ]·78 + [ ]·36".
  #row(question) {
    const document = this.#document;
    const field = (name) => {
      const input = Object.assign(document.createElement('input'), {type: 'text', autocomplete: 'off'});
      // A phone's number pad, where no minus sign is needed.
      input.inputMode = question.kind === 'division' ? 'numeric' : 'text';
      input.enterKeyHint = 'done';
      input.spellcheck = false;
      input.setAttribute('aria-label', name);
      input.setAttribute('autocorrect', 'off');
      input.setAttribute('autocapitalize', 'none');
      return input;
    };
    const text = (words) => element(document, 'span', '', words);
    const [first, second] = question.names.map(field);
    if (question.kind === 'division') {
      return [text(`${question.dividend} =`), first, text(`\u00d7 ${question.divisor} +`), second];
    }
    const [a, b] = question.numbers;
    return [text(`${question.g} =`), first, text(`\u00b7${a} +`), second, text(`\u00b7${b}`)];
  }
}
