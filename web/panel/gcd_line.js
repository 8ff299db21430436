// gcd's line as the page's own controls type into it: a line handed over
// through the line's form, as Enter hands it, so that the history and the runs
// see it as typed, and gcd's next answer read back from the transcript.
//
// Rule: what the learner had half typed in the line is left as it was.
// Hands `text` to gcd as a typed line. After gcd has ended, it starts the next
// run with it, as Enter does.
export function typeLine(document, text) {
  const input = document.getElementById('line');
  const draft = input.value;
  input.value = text;
  document.getElementById('entry').requestSubmit();
  input.value = draft;
}

// Types `first,second` and gives the text of gcd's next answer line once the
// transcript shows it, which is to another pair when gcd had part of a pair
// already. It gives null should the run end first, as a note then says.
export function typeAndRead(document, [first, second]) {
  const transcript = document.getElementById('transcript');
  const answers = transcript.getElementsByClassName('answer');
  const notes = transcript.getElementsByClassName('note');
  const [from, before] = [answers.length, notes.length];
  const answered = new Promise((resolve) => {
    const watch = new MutationObserver(() => {
      if (answers.length > from) {
        resolve(answers[from].textContent.trimEnd());
      } else if (notes.length > before) {
        resolve(null);
      } else {
        return;
      }
      watch.disconnect();
    });
    watch.observe(transcript, {childList: true, subtree: true, characterData: true});
  });
  typeLine(document, `${first},${second}`);
  return answered;
}
