// gcd's console on the page: the transcript of everything gcd wrote and every
// line handed to it, as text in a log, followed by the line being typed in a
// text input. It shows what a terminal in canonical mode shows, wrapped as the
// browser wraps text.
//
// Rule: screen readers hear only what is news: answers and the page's own
// notes. The prompt, which the input's label carries, and echoed lines are
// written quietly, so each answer is announced once and alone.

const PROMPT = 'Input two integers or zeros to terminate (separated by a comma)';

export class Console {
  #box;  // the scrolling box that holds the transcript and the input
  #transcript;
  #line = null;  // the transcript's last line while it has no line end yet
  #latestAnswer = null;
  #scrolling = false;  // whether a scroll to the end waits for the next frame

  constructor(box, transcript) {
    this.#box = box;
    this.#transcript = transcript;
  }

  // What gcd wrote: each answer line becomes an element of class "answer".
  write(text) {
    this.#append(text, (part) => {
      if (part === PROMPT || part === '') return 'quiet';
      return part.startsWith('GCD(') ? 'answer' : '';
    });
  }

  // A line handed over, as typed; `text` ends with '\n' unless Ctrl-D handed
  // it over, and then gcd's output follows it on the same line.
  echo(text) {
    this.#append(text, () => 'quiet');
  }

  // The page's own message, on lines of its own.
  note(text) {
    if (this.#line !== null) this.#append('\n', () => 'quiet');
    this.#append(`${text}\n`, () => 'note');
  }

  // The transcript's last answer line, or null.
  get latestAnswer() {
    return this.#latestAnswer;
  }

  // The transcript's answer lines, earliest first.
  get answers() {
    return [...this.#transcript.querySelectorAll('.answer')];
  }

  // Appends `text`, line by line; `kind(part)` names each part's class.
  #append(text, kind) {
    const parts = text.split('\n');
    parts.forEach((part, index) => {
      const ended = index < parts.length - 1;
      if (part === '' && !ended) return;
      if (this.#line === null) {
        this.#line = document.createElement('span');
        this.#line.className = 'line';
        this.#transcript.append(this.#line);
      }
      const piece = document.createElement('span');
      const name = kind(part);
      if (name === 'quiet') {
        piece.setAttribute('aria-live', 'off');
      } else if (name !== '') {
        piece.className = name;
        if (name === 'answer') this.#latestAnswer = piece;
      }
      piece.textContent = ended ? `${part}\n` : part;
      this.#line.append(piece);
      if (ended) this.#line = null;
    });
    this.#scrollToEnd();
  }

  // Once a frame, however many lines came: each scroll lays the page out.
  #scrollToEnd() {
    if (this.#scrolling) return;
    this.#scrolling = true;
    requestAnimationFrame(() => {
      this.#scrolling = false;
      this.#box.scrollTop = this.#box.scrollHeight;
    });
  }
}
