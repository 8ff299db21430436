// The panel's elements made from text: each view builds its own afresh from
// an answer's working, never from markup.
//
// Rule: strings become text, never markup.
import {dot} from '../working/notation.js';

// An element of `name` with `className` and, as its children, `parts`:
// elements as they are, strings as text.
export function element(document, name, className, ...parts) {
  const made = document.createElement(name);
  if (className) made.className = className;
  made.append(...parts);
  return made;
}

// A text field whose keyboard is `inputMode`, with none of a phone's
// corrections, which would change what the learner typed.
export function typedField(document, inputMode, properties = {}) {
  const input = Object.assign(document.createElement('input'), {
    type: 'text',
    inputMode,
    autocomplete: 'off',
    spellcheck: false,
    ...properties,
  });
  input.setAttribute('autocorrect', 'off');
  input.setAttribute('autocapitalize', 'none');
  return input;
}

// Paragraphs for strings, elements as they are.
export const paragraphs = (document, parts) =>
  parts.map((part) => (typeof part === 'string' ? element(document, 'p', '', part) : part));

// A line of the panel's arithmetic as text that wraps only between its terms
// and after a product's sign, never inside a number: a <wbr> after each sign.
export const breakable = (document, text) => {
  const sign = dot();
  return text
    .split(sign)
    .flatMap((part, i) => (i === 0 ? [part] : [sign, document.createElement('wbr'), part]))
    .filter((part) => part !== '');
};

// A heading that names gcd's answer "GCD(a,b)" as text that may break after
// the pair's comma, never inside a number: a <wbr> there.
export const pairBreakable = (document, text) => {
  const named = text.indexOf('GCD(');
  const at = named < 0 ? -1 : text.indexOf(',', named);
  if (at < 0) return [text];
  return [text.slice(0, at + 1), document.createElement('wbr'), text.slice(at + 1)];
};
