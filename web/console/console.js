// gcd's console on the page: the transcript of everything gcd wrote and every
// line handed to it, as text in a log, followed by the line being typed in a
// text input. It shows what a terminal in canonical mode shows, wrapped as the
// browser wraps text.
//
// Rule: screen readers hear only what is news, the answers and the page's own
// notes. The prompt (the input's label carries it) and echoed lines are written
// quietly, so each answer is announced once and alone. Write much at once
// rather than a line at a time, since each call adds to the page's work.

const PROMPT = 'Input two integers or zeros to terminate (separated by a comma)';

// The transcript is made of groups of GROUP blocks of BLOCK lines each. The
// browser lays out only the blocks in view (style.css), and passes over
// groups out of view whole: a new line costs about the same in a long
// transcript as in a short one.
const BLOCK = 100;
const GROUP = 20;

export class Console {
  #box; // the scrolling box that holds the transcript and the input
  #transcript;
  #group = null; // the group that new blocks go into
  #blocks = 0; // the blocks made so far
  #block = null; // the block that new lines go into
  #room = 0; // the line ends that #block takes before the next block
  #open = false; // whether the transcript's last line has no line end yet
  #pending = document.createDocumentFragment(); // what is to be added to #block
  #quiet = null; // the quiet text that #pending ends in, if it does
  #latestAnswer = null;
  #answerCount = 0;
  #answered = null; // the last answer in #pending
  /** @type {((answer: HTMLElement) => void) | null} set by the panel once it has loaded */
  onAnswer = null;
  #scrolling = false; // whether a scroll to the end waits for the next frame

  constructor(box, transcript) {
    this.#box = box;
    this.#transcript = transcript;
    // A copy takes the selected lines from the page's text, not from what is
    // laid out: Firefox would leave out the blocks it has not laid out. It
    // comes to the element with the focus, the typed line as often as not.
    document.addEventListener('copy', (event) => {
      const {target} = event;
      if (target instanceof HTMLInputElement && target.selectionStart !== target.selectionEnd) return;
      const selection = document.getSelection();
      const ranges = Array.from({length: selection.rangeCount}, (_, i) => selection.getRangeAt(i));
      if (ranges.length === 0 || !ranges.every((range) => transcript.contains(range.commonAncestorContainer))) return;
      event.clipboardData.setData('text/plain', ranges.join(''));
      event.preventDefault();
    });
    // A group gone out of view gives up its blocks and keeps their lines,
    // because the browser checks each content-visibility block at every frame
    // and that cost would grow with the transcript. Seen again, the group is
    // laid out whole, once.
    transcript.addEventListener(
      'contentvisibilityautostatechange',
      ({target, skipped}) => {
        if (skipped && target.parentNode === transcript)
          for (const block of [...target.children]) block.replaceWith(...block.childNodes);
      },
      true,
    );
  }

  // What gcd wrote: each answer line becomes an element of class "answer".
  write(text) {
    const parts = text.split('\n');
    parts.forEach((part, index) => {
      const ended = index < parts.length - 1;
      if (part === '' && !ended) return;
      const shown = ended ? `${part}\n` : part;
      if (part === PROMPT || part === '') this.#put('quiet', shown);
      else this.#put(part.startsWith('GCD(') ? 'answer' : '', shown);
    });
    this.#draw();
  }

  // Lines handed over, as typed. The last one ends with '\n' unless Ctrl-D
  // handed it over, and then gcd's output follows it on the same line.
  echo(text) {
    this.#put('quiet', text);
    this.#draw();
  }

  // The page's own message, on lines of its own.
  note(text) {
    if (this.#open) this.#put('quiet', '\n');
    this.#put('note', `${text}\n`);
    this.#draw();
  }

  // The transcript's last answer line, or null.
  get latestAnswer() {
    return this.#latestAnswer;
  }

  // How many answer lines the transcript holds.
  get answerCount() {
    return this.#answerCount;
  }

  // The transcript's answer lines, earliest first.
  get answers() {
    return [...this.#transcript.querySelectorAll('.answer')];
  }

  // Adds `text` of one kind, in new blocks between its lines where the block
  // in use is full.
  #put(kind, text) {
    let rest = text;
    while (rest !== '') {
      if (this.#room <= 0 && !this.#open) {
        this.#draw();
        if (this.#blocks % GROUP === 0) {
          this.#group = document.createElement('div');
          this.#transcript.append(this.#group);
        }
        this.#block = document.createElement('div');
        this.#group.append(this.#block);
        this.#blocks++;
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
      // Quiet text joins the quiet text before it; an answer or a note is an
      // element of its own, the one that screen readers announce. Text, never
      // markup: what was typed is shown as typed.
      if (kind === 'quiet') {
        const last = this.#block.lastChild;
        if (
          this.#quiet === null &&
          !this.#pending.hasChildNodes() &&
          last?.nodeName === 'SPAN' &&
          last.getAttribute('aria-live') === 'off'
        ) {
          last.lastChild.appendData(part);
          continue;
        }
        if (this.#quiet === null) {
          const span = document.createElement('span');
          span.setAttribute('aria-live', 'off');
          this.#quiet = span.appendChild(document.createTextNode(''));
          this.#pending.append(span);
        }
        this.#quiet.appendData(part);
        continue;
      }
      this.#quiet = null;
      if (kind === '') {
        this.#pending.append(part);
      } else {
        const span = document.createElement('span');
        span.className = kind;
        span.textContent = part;
        this.#pending.append(span);
        if (kind === 'answer') {
          // The panel's, once it has loaded (panel/answer_wrap.js): where a
          // long answer may wrap. Not here: the first visit has no bytes to spare.
          this.onAnswer?.(span);
          this.#answered = span;
          this.#answerCount++;
        }
      }
    }
  }

  // Adds what #put() gathered to the block, in one piece.
  #draw() {
    if (!this.#pending.hasChildNodes()) return;
    this.#block.append(this.#pending);
    if (this.#answered !== null) this.#latestAnswer = this.#answered;
    this.#quiet = null;
    this.#answered = null;
    // Scrolled to the end once a frame, however many lines came: each scroll
    // lays the page out.
    if (this.#scrolling) return;
    this.#scrolling = true;
    requestAnimationFrame(() => {
      this.#scrolling = false;
      this.#box.scrollTop = this.#box.scrollHeight;
    });
  }
}
