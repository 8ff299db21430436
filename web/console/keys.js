// The keys and taps that drive gcd's console as a terminal's do, and the End
// input and Start again buttons. Enter hands over the line, Up and Down recall
// earlier lines, Ctrl-U clears the line, Ctrl-D ends the input and Ctrl-C stops
// gcd. A paste goes in as typed lines. Alt-Up, Alt-Down and a click on an
// answer choose whose steps to show.
//
// Rule: Ctrl-C copies where text is selected, as in any other page. It stops
// gcd only when nothing is selected.

// Wires the keys of the console `box`, whose line is `input`, to the runs of
// `runner`. `withSteps(use)` calls `use` with the steps panel once it has
// loaded.
export function wireKeys({document, box, input, lines, view, runner, withSteps}) {
  // Text selected in the page, as a mouse or a finger selects it.
  const selectedOnPage = () => String(document.getSelection()) !== '';
  const selected = () => input.selectionStart !== input.selectionEnd || selectedOnPage();

  document.getElementById('entry').addEventListener('submit', (event) => {
    event.preventDefault();
    const {session} = runner;
    if (session === null) {
      if (runner.ended) runner.start(input.value);
      return;
    }
    lines.hand(input.value, '\n');
    input.value = '';
    session.wake();
  });

  box.addEventListener('keydown', (event) => {
    if (event.isComposing) return;
    const key = event.key.length === 1 ? event.key.toLowerCase() : event.key;
    const control = event.ctrlKey && !event.altKey && !event.metaKey;
    const {session} = runner;
    if (event.target === input && !event.ctrlKey && !event.metaKey && (key === 'ArrowUp' || key === 'ArrowDown')) {
      event.preventDefault();
      const step = key === 'ArrowUp' ? -1 : 1;
      if (event.altKey) {
        withSteps((steps) => steps.move(step));
        return;
      }
      const recalled = lines.recall(step, input.value);
      if (recalled !== null) input.value = recalled;
    } else if (control && key === 'u') {
      event.preventDefault();
      input.value = '';
    } else if (control && key === 'd') {
      event.preventDefault();
      if (session === null) return;
      if (input.value === '') {
        runner.endOfInput();
      } else {
        lines.hand(input.value, '');
        input.value = '';
      }
      session.wake();
    } else if (control && key === 'c' && !selected()) {
      event.preventDefault();
      if (session === null) return;
      view.echo(`${input.value}^C\n`);
      input.value = '';
      session.interrupt();
    }
  });

  // Pasted lines go in as if typed: each line end hands over a line, and what
  // follows the last one is left to edit.
  input.addEventListener('paste', (event) => {
    const {session} = runner;
    if (session === null) return;
    const left = lines.pasteOver(
      input.value,
      input.selectionStart,
      input.selectionEnd,
      event.clipboardData?.getData('text/plain') ?? '',
    );
    if (left === null) return;
    event.preventDefault();
    input.value = left;
    session.wake();
  });

  // A click in the console that selects nothing goes to the line being typed,
  // as at a terminal. On an answer, it also shows that answer's steps.
  box.addEventListener('click', (event) => {
    if (selectedOnPage()) return;
    const answer = event.target.closest('.answer');
    if (answer !== null) withSteps((steps) => steps.show(answer));
    input.focus({preventScroll: answer !== null});
  });

  document.getElementById('end-input').addEventListener('click', () => {
    const {session} = runner;
    if (session !== null) {
      if (input.value !== '') lines.hand(input.value, '');
      input.value = '';
      runner.endOfInput();
      session.wake();
    }
    input.focus();
  });
  document.getElementById('start-again').addEventListener('click', () => {
    if (runner.session === null) runner.start();
    input.focus();
  });
}
