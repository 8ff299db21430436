// The page's words: each message of the chosen language's file
// (messages/<tag>.ftl), by its id, with the values that the code hands it.
// Numbers of the working are handed as strings, gcd's own digits; a count
// that chooses a plural form is handed as a number.
//
// Rule: the panel's loader hands the language's bundle to useWords() before
// any module asks for a word. A message that is missing, or a value it names
// and is not handed, is logged as an error, which fails the tests that meet it.
let bundle = null;
let number = (value) => value;

// A number handed to a message as an ordinal, the 46th: its variants are
// chosen by the language's rules for ordinals.
export const ordinal = (value) => ({ordinal: value});

// The words of `language` ({tag, dir}) from `text`, its messages, made with
// Fluent's `FluentBundle`, `FluentResource` and `FluentNumber`: {bundle,
// number}. A count is written as gcd writes numbers, digits 0 to 9 with no
// grouping, in every language; a right-to-left language's values are
// isolated from the words around them.
export function makeBundle({FluentBundle, FluentResource, FluentNumber}, {tag, dir}, text) {
  const made = new FluentBundle(`${tag}-u-nu-latn`, {useIsolating: dir === 'rtl'});
  const errors = made.addResource(new FluentResource(text));
  if (errors.length > 0) throw new Error(`messages/${tag}.ftl: ${errors[0].message}`);
  return {
    bundle: made,
    number: (value) =>
      typeof value === 'number'
        ? new FluentNumber(value, {useGrouping: false})
        : new FluentNumber(value.ordinal, {useGrouping: false, type: 'ordinal'}),
  };
}

// The names of the variables that a message's `pattern` uses, its variants' too.
export function variables(pattern, found = new Set()) {
  if (typeof pattern === 'string' || pattern === null) return found;
  const visit = (part) => {
    if (part === null || typeof part !== 'object') return;
    if (part.type === 'var') found.add(part.name);
    if (part.type === 'select') {
      visit(part.selector);
      for (const variant of part.variants) variables(variant.value, found);
    }
    for (const arg of part.args ?? []) visit(arg.type === 'narg' ? arg.value : arg);
  };
  for (const part of pattern) visit(part);
  return found;
}

// `made`: the language's words, as makeBundle() makes them.
export function useWords(made) {
  ({bundle, number} = made);
}

const pattern = (id, attribute) => {
  const message = bundle?.getMessage(id);
  const found = attribute === undefined ? message?.value : message?.attributes[attribute];
  if (found === undefined || found === null)
    console.error(`the page has no message ${id}${attribute ? `.${attribute}` : ''}`);
  return found;
};

const formatted = (id, attribute, values) => {
  const found = pattern(id, attribute);
  if (found === undefined || found === null) return id;
  const errors = [];
  const counted = Object.fromEntries(
    Object.entries(values).map(([name, value]) => [
      name,
      typeof value === 'number' || value?.ordinal !== undefined ? number(value) : value,
    ]),
  );
  const text = bundle.formatPattern(found, counted, errors);
  for (const error of errors) console.error(`message ${id}: ${error.message}`);
  return text;
};

// The text of message `id`, with `values` in its placeables.
export const say = (id, values = {}) => formatted(id, undefined, values);

// The text of `attribute` of message `id` (an element's label, say).
export const sayAttribute = (id, attribute, values = {}) => formatted(id, attribute, values);

// `items`, strings, as one list in the page's language: "a, b and c", its
// commas and its "and" the language's messages.
export function list(items) {
  if (items.length < 2) return items.join('');
  let listed = say('list-two', {first: items.at(-2), second: items.at(-1)});
  for (const item of items.slice(0, -2).reverse()) listed = say('list-more', {first: item, rest: listed});
  return listed;
}

// `items`, sentences, one after another as the page's language writes them.
export const together = (items) => items.reduceRight((rest, first) => say('list-sentences', {first, rest}));

// Markup a message may hold, each drawn as an element of its own; any other
// text of a message is text, never markup.
const MARKUP = /<(kbd|code|a)>([^<]*)<\/\1>/g;

// A message's text as pieces: strings, and [tag, text] for its markup.
export function pieces(text) {
  const made = [];
  let at = 0;
  for (const found of text.matchAll(MARKUP)) {
    if (found.index > at) made.push(text.slice(at, found.index));
    made.push([found[1], found[2]]);
    at = found.index + found[0].length;
  }
  if (at < text.length) made.push(text.slice(at));
  return made;
}

// Message `id` as nodes of `document`: its markup as elements, made from
// their text; an `a` takes the address of `link`.
export const nodes = (document, id, values = {}, link = '') =>
  pieces(say(id, values)).map((piece) =>
    typeof piece === 'string'
      ? document.createTextNode(piece)
      : Object.assign(document.createElement(piece[0]), {textContent: piece[1]}, piece[0] === 'a' ? {href: link} : {}),
  );

// Puts the words of `key` in index.html's element: "ID" its text, as nodes,
// "ID.ATTRIBUTE" that attribute.
export function put(document, key) {
  const [id, attribute] = key.split('.');
  const element = document.getElementById(id);
  if (attribute === undefined) element.replaceChildren(...nodes(document, id));
  else element.setAttribute(attribute, sayAttribute(id, attribute));
}
