// Where a long answer line of the transcript may wrap: after its pair's comma
// rather than inside a number, as "GCD(1836311903,1134903170)" would beside a
// walk at a projector. It is loaded with the panel's first part, after the
// first prompt, whose bytes it leaves alone.
//
// Rule: wrapAt() adds an element to the answer, never text, so that the
// answer's text stays what gcd wrote for copying, screen readers and the panel.

// An answer's "GCD(a,b)" of up to this many characters fits the narrowest
// console, a phone's at 200%. Only a longer one gets a place to wrap, as an
// element for every answer would add a third to a long paste's elements.
const SHORT = 20;

// Gives `answer`, an answer element whose text is one node, a <wbr> after its
// pair's comma when its pair is long. An answer given one already keeps it
// alone.
export function wrapAt(answer) {
  const text = answer.firstChild;
  if (text.data.indexOf(')') <= SHORT) return;
  text.splitText(text.data.indexOf(',') + 1).before(answer.ownerDocument.createElement('wbr'));
}
