// The panel beside the console that shows how an answer comes about: Euclid's
// divisions for the latest answer, or for one chosen in the transcript.
//
// Rule: the panel is read, not announced: it never speaks on its own and never
// takes the focus, so typing goes on undisturbed.
import {euclid, explain, parseAnswer} from './euclid.js';

export class Steps {
  #pair;
  #divisions;
  #sentences;
  #console;
  #shown = null;  // the answer element whose steps are shown

  constructor(panel, console) {
    this.#pair = panel.querySelector('#steps-pair');
    this.#divisions = panel.querySelector('#steps-divisions');
    this.#sentences = panel.querySelector('#steps-sentences');
    this.#console = console;
  }

  // Shows the latest answer once it appears, whatever was chosen before.
  showLatest() {
    const latest = this.#console.latestAnswer;
    if (latest !== null && latest !== this.#shown) this.#render(latest, 'the latest answer');
  }

  // Shows the steps of `answer`, an answer line of the transcript.
  show(answer) {
    this.#render(answer, this.#place(answer));
  }

  // Shows the answer `step` places before (-1) or after (+1) the one shown.
  move(step) {
    const answers = this.#console.answers;
    if (answers.length === 0) return;
    const at = this.#shown === null ? answers.length : answers.indexOf(this.#shown);
    const next = answers[Math.min(Math.max(at + step, 0), answers.length - 1)];
    this.#render(next, this.#place(next));
  }

  // Where `answer` stands among the transcript's answers, in words. Only a
  // choice asks: counting them for each new answer would slow a long paste.
  #place(answer) {
    const answers = this.#console.answers;
    const index = answers.indexOf(answer) + 1;
    return index === answers.length ? 'the latest answer' : `answer ${index} of ${answers.length}`;
  }

  #render(answer, which) {
    const parsed = parseAnswer(answer.textContent);
    if (parsed === null) return;
    this.#shown?.classList.remove('chosen');
    this.#shown = answer;
    answer.classList.add('chosen');
    const line = `GCD(${parsed.first},${parsed.second}) = ${parsed.result}`;
    this.#pair.textContent = `The steps of ${line}, ${which}:`;
    const {columns, sentences} = explain(euclid(parsed.first, parsed.second));
    this.#divisions.replaceChildren(...columns.map(([dividend, quotient, divisor, remainder]) => {
      const item = document.createElement('li');
      for (const [text, kind] of [[dividend, 'number'], ['=', ''], [quotient, 'number'],
                                  ['\u00d7', ''], [divisor, 'number'], ['+', ''],
                                  [remainder, 'number']]) {
        const cell = document.createElement('span');
        if (kind) cell.className = kind;
        cell.textContent = text;
        item.append(cell, ' ');
      }
      return item;
    }));
    this.#sentences.replaceChildren(...sentences.map((sentence) => {
      const paragraph = document.createElement('p');
      paragraph.textContent = sentence;
      return paragraph;
    }));
  }
}
