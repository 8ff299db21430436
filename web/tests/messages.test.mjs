// The page's messages: a file for each language of the list and a line of the
// list for each file; every message of English in every language, none more,
// and none the page's code does not use; each with English's placeables and a
// variant for each plural form its language has; the English of index.html
// and of the manifest the same as en.ftl's.
import assert from 'node:assert/strict';
import {existsSync, readFileSync, readdirSync} from 'node:fs';
import {test} from 'node:test';
import {FluentResource} from '@fluent/bundle';
import {LANGUAGES, SOURCE} from '../messages/languages.js';
import {copied, VENDOR} from '../build/site.mjs';
import {elementOf, pageIds} from '../build/first_words.mjs';
import {pieces, variables} from '../words/words.js';
import {ALL, bundleOf, messagesOf} from './words.mjs';

const WEB = new URL('../', import.meta.url);
const read = (path) => readFileSync(new URL(path, WEB), 'utf8');

// {id: {value, attributes}} of a language's file, read by Fluent's own parser.
const messages = (text) =>
  Object.fromEntries(
    new FluentResource(text).body.filter(({id}) => !id.startsWith('-')).map((message) => [message.id, message]),
  );
const english = messages(messagesOf(SOURCE));

test('each language of the list has its messages file, and each file its line of the list', () => {
  const files = readdirSync(new URL('messages/', WEB)).filter((file) => file.endsWith('.ftl'));
  for (const {tag} of LANGUAGES)
    assert.ok(existsSync(new URL(`messages/${tag}.ftl`, WEB)), `messages/${tag}.ftl is missing`);
  assert.deepEqual(files.map((file) => file.slice(0, -'.ftl'.length)).sort(), LANGUAGES.map(({tag}) => tag).sort());
  assert.equal(new Set(LANGUAGES.map(({tag}) => tag)).size, LANGUAGES.length, 'a language listed twice');
  assert.equal(LANGUAGES[0].tag, SOURCE, 'English first: the page falls back to it');
  for (const {tag, name, dir} of LANGUAGES) {
    assert.equal(Intl.getCanonicalLocales(tag)[0], tag, `${tag} is a BCP 47 tag as written`);
    assert.ok(name.length > 0 && ['ltr', 'rtl'].includes(dir), `${tag}'s name and direction`);
  }
});

// The README's sentence that names the page's languages, each by its own
// name, in the list's order.
test('the README names every language of the list, in its order, and no other', () => {
  const readme = readFileSync(new URL('../README.md', WEB), 'utf8').replace(/\s+/g, ' ');
  const named = /The page speaks (.*?), each as its schools write/.exec(readme)?.[1].split(/, | and /);
  assert.deepEqual(
    named,
    LANGUAGES.map(({name}) => name),
  );
});

// The variants of `pattern`'s selects, each select on its own: {variable,
// ordinal, keys}, the variable it selects on, whether English selects on it as
// an ordinal, NUMBER($variable, type: "ordinal"), and the keys that are words
// rather than numbers.
const CATEGORIES = ['zero', 'one', 'two', 'few', 'many', 'other'];
function selects(pattern, found = []) {
  if (typeof pattern !== 'object' || pattern === null) return found;
  for (const part of pattern) {
    if (part?.type !== 'select') continue;
    const {selector} = part;
    const [variable, ...named] = selector.type === 'func' ? selector.args : [selector];
    found.push({
      variable: variable?.name,
      ordinal: named.some(({name, value}) => name === 'type' && value.value === 'ordinal'),
      keys: part.variants.map(({key}) => (key.type === 'str' ? key.value : null)).filter((key) => key !== null),
    });
    for (const variant of part.variants) selects(variant.value, found);
  }
  return found;
}

for (const language of ALL) {
  test(`${language.tag}: every message of English and none more, each with English's placeables and plural forms`, () => {
    const own = messages(language.text);
    assert.deepEqual(Object.keys(own).sort(), Object.keys(english).sort(), 'the same messages as English');
    const categories = {
      cardinal: new Intl.PluralRules(language.tag).resolvedOptions().pluralCategories,
      ordinal: new Intl.PluralRules(language.tag, {type: 'ordinal'}).resolvedOptions().pluralCategories,
    };
    const bundle = bundleOf(language);
    for (const [id, message] of Object.entries(english)) {
      const theirs = own[id];
      assert.equal(theirs.value === null, message.value === null, `${id}: a value as English has, or none`);
      assert.deepEqual(
        Object.keys(theirs.attributes).sort(),
        Object.keys(message.attributes).sort(),
        `${id}'s attributes`,
      );
      const patterns = [['', message.value], ...Object.entries(message.attributes)].filter(
        ([, pattern]) => pattern !== null,
      );
      for (const [name, pattern] of patterns) {
        const other = name === '' ? theirs.value : theirs.attributes[name];
        const where = `${id}${name === '' ? '' : `.${name}`}`;
        assert.deepEqual(
          [...variables(other)].sort(),
          [...variables(pattern)].sort(),
          `${where}: English's placeables`,
        );
        // A variable that English's selects take as an ordinal is one in every language.
        const ordinals = new Set(selects(pattern).flatMap(({variable, ordinal}) => (ordinal ? [variable] : [])));
        for (const {variable, keys} of selects(other).filter(({keys}) =>
          keys.some((key) => key !== 'other' && CATEGORIES.includes(key)),
        )) {
          const kind = ordinals.has(variable) ? 'ordinal' : 'cardinal';
          assert.deepEqual(
            categories[kind].filter((category) => !keys.includes(category)),
            [],
            `${where}: a variant for each of ${language.tag}'s ${kind} plural forms`,
          );
        }
        // Formatted with a value for each placeable, it says something, without an error.
        const values = Object.fromEntries([...variables(pattern)].map((variable) => [variable, 7]));
        const errors = [];
        assert.ok(bundle.formatPattern(other, values, errors).trim().length > 0, `${where} says something`);
        assert.deepEqual(errors, [], `${where} formats`);
      }
    }
  });
}

// Every message id the page's code names, as a string of its own, in its
// scripts that the site holds.
const scripts = copied().filter((path) => path.endsWith('.js') && !path.startsWith(VENDOR));
const named = new Set(scripts.flatMap((path) => [...read(path).matchAll(/'([a-z][\w-]*)'/g)].map(([, id]) => id)));
// words.js itself hands on the name it is given.
// A name may be chosen between two by a condition: COND ? 'one' : 'other'.
const CALL = /(?<![#.\w])(?:say|sayAttribute|nodes)\(\s*(?:document,\s*)?(?:[^'(),?]+\? ('[^']*') : )?([^,)\s]+)/g;
const calls = scripts
  .filter((path) => path !== 'words/words.js')
  .flatMap((path) =>
    [...read(path).matchAll(CALL)].flatMap(([, other, id]) => [
      ...(other === undefined ? [] : [[path, other]]),
      [path, id],
    ]),
  );

test('every message is used by the page, and each that its code asks for is there', () => {
  const html = pageIds(read('index.html'));
  const unused = Object.keys(english).filter((id) => id !== 'app' && !html.includes(id) && !named.has(id));
  assert.deepEqual(unused, [], 'messages in en.ftl that no code or element of the page uses');
  for (const [path, id] of calls) {
    assert.match(id, /^'[a-z][\w-]*'$/, `${path}: a message asked for by a name of its own, not one made from pieces`);
    assert.ok(id.slice(1, -1) in english, `${path} asks for ${id}, which en.ftl lacks`);
  }
});

test("index.html's English and the manifest's are en.ftl's, and no text of index.html is without its message", () => {
  const html = read('index.html').replace(/<!--[\s\S]*?-->/g, '');
  const bundle = bundleOf(ALL[0]);
  const left = (pattern) =>
    bundle.formatPattern(pattern, Object.fromEntries([...variables(pattern)].map((name) => [name, `{$${name}}`])));
  const blanks = (text) => text.replace(/\s+/g, ' ').trim();
  // What index.html holds of a message is its English; what it lacks comes
  // from messages/first-en.js, or later.
  for (const id of pageIds(html).filter((id) => id in english)) {
    const {value, attributes} = english[id];
    const element = elementOf(html, id);
    if (element.text !== '') assert.equal(element.text, blanks(left(value)), `#${id}'s text`);
    for (const [name, pattern] of Object.entries(attributes)) {
      if (name in element.attributes) assert.equal(element.attributes[name], left(pattern), `#${id}'s ${name}`);
    }
  }
  // What is left of the body once each message's element is taken out: the
  // heading's name, and what shows only where no script runs, and so no
  // language is chosen.
  let body = html.slice(html.indexOf('<body>')).replace(/<noscript>[\s\S]*?<\/noscript>/, '');
  for (const id of pageIds(html).filter((id) => id in english && english[id].value !== null)) {
    body = body.replace(new RegExp(`<([a-z0-9]+)\\b[^>]*\\bid="${id}"[^>]*>[\\s\\S]*?</\\1>`), '');
  }
  assert.equal(blanks(body.replace(/<[^>]+>/g, ' ')), 'gcd', 'text of index.html without a message');
  const manifest = JSON.parse(read('manifest.webmanifest'));
  for (const field of ['name', 'description']) {
    assert.equal(manifest[field], bundle.formatPattern(english.app.attributes[field]), `the manifest's ${field}`);
  }
});

test('a message with markup is its pieces, and a tag it does not know stays text', () => {
  assert.deepEqual(pieces('press <kbd>Enter</kbd>, then <code>0,0</code>.'), [
    'press ',
    ['kbd', 'Enter'],
    ', then ',
    ['code', '0,0'],
    '.',
  ]);
  assert.deepEqual(pieces('<b>bold</b> <img src=x>'), ['<b>bold</b> <img src=x>']);
});
