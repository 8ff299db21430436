// gcd's console on the page: the transcript of everything gcd wrote and every
// line handed to it, as text in a log, followed by the line being typed in a
// text input. It shows what a terminal in canonical mode shows, wrapped as the
// browser wraps text.
//
// Rule: screen readers hear only what is news: answers and the page's own
// notes. The prompt, which the input's label carries, and echoed lines are
// written quietly, so each answer is announced once and alone. What is
// written is drawn once a frame, however much comes; reading latestAnswer or
// answers draws it at once.

const PROMPT = 'Input two integers or zeros to terminate (separated by a comma)';

// Lines in each block of the transcript. The browser lays out a block again
// only when it changes, so a new line costs the same in a long transcript as
// in a short one.
const BLOCK = 100;

export class Console {
  #box;  // the scrolling box that holds the transcript and the input
  #transcript;
  #waiting = [];  // what was written and is not drawn yet: [kind, text]
  #block = null;  // the block that new lines go into
  #room = 0;  // the line ends that #block takes before the next block
  #open = false;  // whether the transcript's last line has no line end yet
  #latestAnswer = null;
  #drawing = false;  // whether a drawing waits for the next frame

  constructor(box, transcript) {
    this.#box = box;
    this.#transcript = transcript;
  }

  // What gcd wrote: each answer line becomes an element of class "answer".
  write(text) {
    this.#queue('output', text);
  }

  // Lines handed over, as typed; the last one ends with '\n' unless Ctrl-D
  // handed it over, and then gcd's output follows it on the same line.
  echo(text) {
    this.#queue('quiet', text);
  }

  // The page's own message, on lines of its own.
  note(text) {
    this.#queue('note', `${text}\n`);
  }

  // The transcript's last answer line, or null.
  get latestAnswer() {
    this.#draw();
    return this.#latestAnswer;
  }

  // The transcript's answer lines, earliest first.
  get answers() {
    this.#draw();
    return [...this.#transcript.querySelectorAll('.answer')];
  }

  #queue(kind, text) {
    if (text === '') return;
    const last = this.#waiting.at(-1);
    // Runs of gcd's output are sorted into lines once, whatever its writes.
    if (last?.[0] === kind && kind !== 'note') last[1] += text;
    else this.#waiting.push([kind, text]);
    if (this.#drawing) return;
    this.#drawing = true;
    requestAnimationFrame(() => {
      this.#draw();
      // Once a frame, however many lines came: each scroll lays the page out.
      this.#box.scrollTop = this.#box.scrollHeight;
    });
  }

  // Draws what waits: gcd's lines sorted into answers, quiet lines and others.
  #draw() {
    this.#drawing = false;
    const waiting = this.#waiting;
    this.#waiting = [];
    for (const [kind, text] of waiting) {
      if (kind === 'output') {
        const parts = text.split('\n');
        parts.forEach((part, index) => {
          const ended = index < parts.length - 1;
          if (part === '' && !ended) return;
          const shown = ended ? `${part}\n` : part;
          if (part === PROMPT || part === '') this.#put('quiet', shown);
          else this.#put(part.startsWith('GCD(') ? 'answer' : '', shown);
        });
      } else {
        if (kind === 'note' && this.#open) this.#put('quiet', '\n');
        this.#put(kind, text);
      }
    }
  }

  // Appends `text` of one kind, starting new blocks between its lines where
  // the block in use is full.
  #put(kind, text) {
    let rest = text;
    while (rest !== '') {
      if (this.#room <= 0 && !this.#open) {
        this.#block = document.createElement('div');
        this.#transcript.append(this.#block);
        this.#room = BLOCK;
      }
      let cut = rest.length;
      let lines = 0;
      for (let end = rest.indexOf('\n'); end !== -1; end = rest.indexOf('\n', end + 1)) {
        if (++lines === this.#room) {
          cut = end + 1;
          break;
        }
      }
      const part = rest.slice(0, cut);
      rest = rest.slice(cut);
      this.#room -= lines;
      this.#open = !part.endsWith('\n');
      this.#append(kind, part);
    }
  }

  // Quiet text joins the quiet text before it; an answer or a note is an
  // element of its own, the one that screen readers announce.
  #append(kind, text) {
    const last = this.#block.lastChild;
    if (kind === 'quiet' && last?.nodeType === Node.ELEMENT_NODE && last.getAttribute('aria-live') === 'off') {
      last.firstChild.appendData(text);
      return;
    }
    if (kind === '') {
      this.#block.append(text);
      return;
    }
    const piece = document.createElement('span');
    if (kind === 'quiet') {
      piece.setAttribute('aria-live', 'off');
    } else {
      piece.className = kind;
      if (kind === 'answer') this.#latestAnswer = piece;
    }
    piece.textContent = text;
    this.#block.append(piece);
  }
}
