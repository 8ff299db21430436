// What the build derives from each language's messages: the words of
// index.html's elements, as small scripts that put them in. For each language
// but English, which index.html holds, messages/first-TAG.js, which index.html
// asks for before the page is first shown, and the web app's manifest in that
// language (manifest-TAG.webmanifest); for every language,
// messages/notices-TAG.js, the words of what the page says when it cannot
// run, asked for only then (words/later.js says which).
//
// Rule: a message is index.html's when its id is the id of one of the page's
// elements; its value becomes the element's text, its attributes the
// element's. Its markup is handed on as pieces, never as markup.
//
// usage: node build/first_words.mjs SITE [--pseudo]
import {mkdirSync, readFileSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';
import {pathToFileURL} from 'node:url';
import {FluentBundle, FluentNumber, FluentResource} from '@fluent/bundle';
import {LANGUAGES, SOURCE} from '../messages/languages.js';
import {makeBundle, pieces, variables} from '../words/words.js';
import {PSEUDO} from './pseudo.mjs';
import {minified} from './slim.mjs';
import {LATER, NOTICES} from '../words/later.js';

const WEB = new URL('../', import.meta.url);
const read = (path) => readFileSync(new URL(path, WEB), 'utf8');

// The ids of index.html's elements.
export const pageIds = (html) =>
  [...html.replace(/<!--[\s\S]*?-->/g, '').matchAll(/\bid="([\w-]+)"/g)].map(([, id]) => id);

// The text of index.html's element `id`, blanks as one and its markup's tags
// bare ('' where it holds no words), and its attributes; or null.
const blanks = (text) => text.replace(/\s+/g, ' ').trim();
export function elementOf(html, id) {
  const start = new RegExp(`<([a-z0-9]+)\\b[^>]*\\bid="${id}"([^>]*)>`).exec(html);
  if (start === null) return null;
  const [open, tag] = start;
  const attributes = Object.fromEntries(
    [...open.matchAll(/\s([\w-]+)="([^"]*)"/g)].map(([, name, value]) => [name, value]),
  );
  const end = html.indexOf(`</${tag}>`, start.index + open.length);
  const inner = end < 0 ? '' : html.slice(start.index + open.length, end);
  const text = blanks(inner.replace(/<(kbd|code|a)\b[^>]*>/g, '<$1>').replace(/&amp;/g, '&'));
  // An element whose markup holds no words yet is empty.
  return {attributes, text: blanks(text.replace(/<[^>]+>/g, '')) === '' ? '' : text};
}

// {key: text or pieces} for the elements of `ids`: "ID" is an element's
// content, "ID.ATTRIBUTE" one of its attributes. Those that come from the
// first paint, or (`notices`) those of the notices (words/later.js).
export function firstWords(bundle, ids, notices = false) {
  const words = {};
  const notice = (key) => NOTICES.includes(key) || /\.data-/.test(key);
  for (const id of ids) {
    const message = bundle.getMessage(id);
    if (message === undefined) continue;
    // A value is left for the page to fill in as it writes the text: { $file } stays {$file}.
    const format = (pattern) =>
      bundle.formatPattern(pattern, Object.fromEntries([...variables(pattern)].map((name) => [name, `{$${name}}`])));
    const found = [
      ...(message.value === null ? [] : [[id, pieces(format(message.value))]]),
      ...Object.entries(message.attributes).map(([attribute, pattern]) => [`${id}.${attribute}`, format(pattern)]),
    ];
    for (const [key, said] of found) if (notice(key) === notices && !LATER.includes(key)) words[key] = said;
  }
  return words;
}

// The script that puts `words` in, as the site's file `file`: minified as the
// site's scripts are, since a language's first visit downloads it before its
// first prompt. An element's link keeps its href, read before it is replaced.
const script = (file, words) =>
  minified(
    `'use strict';
    ((words) => {
      const put = () => {
        for (const [key, said] of Object.entries(words)) {
          const [id, attribute] = key.split('.');
          const element = document.getElementById(id);
          const href = element?.querySelector('a')?.getAttribute('href');
          const node = (piece) =>
            typeof piece === 'string'
              ? piece
              : Object.assign(document.createElement(piece[0]), {textContent: piece[1]}, piece[0] === 'a' ? {href} : {});
          if (attribute) element?.setAttribute(attribute, said);
          else element?.replaceChildren(...said.map(node));
        }
        document.documentElement.classList.remove('translating');
      };
      if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', put);
      else put();
    })(${JSON.stringify(words)});`,
    file,
  );

// The manifest in the language `tag`, from the source's.
export function manifest(bundle, {tag, dir}) {
  const app = bundle.getMessage('app');
  const made = JSON.parse(read('manifest.webmanifest'));
  for (const field of ['name', 'description']) made[field] = bundle.formatPattern(app.attributes[field]);
  return `${JSON.stringify({...made, lang: tag, dir}, null, 2)}\n`;
}

// Run as a command, not imported by the tests.
const [site, option] = import.meta.url === pathToFileURL(process.argv[1] ?? '').href ? process.argv.slice(2) : [];
if (site !== undefined) {
  const ids = pageIds(read('index.html'));
  const source = read(`messages/${SOURCE}.ftl`);
  const languages = [
    ...LANGUAGES.map((language) => ({...language, text: read(`messages/${language.tag}.ftl`)})),
    ...(option === '--pseudo' ? PSEUDO.map((language) => ({...language, text: language.made(source)})) : []),
  ];
  mkdirSync(join(site, 'messages'), {recursive: true});
  const write = (file, words) => writeFileSync(join(site, file), script(file, words));
  for (const language of languages) {
    const {bundle} = makeBundle({FluentBundle, FluentNumber, FluentResource}, language, language.text);
    const {tag} = language;
    const notices = firstWords(bundle, ids, true);
    write(`messages/notices-${tag}.js`, notices);
    if (tag === SOURCE) continue;
    const words = {...firstWords(bundle, ids), 'manifest.href': `manifest-${tag}.webmanifest`};
    write(`messages/first-${tag}.js`, words);
    writeFileSync(join(site, `manifest-${tag}.webmanifest`), manifest(bundle, language));
    if (option === '--pseudo' && !LANGUAGES.some((known) => known.tag === tag)) {
      writeFileSync(join(site, `messages/${tag}.ftl`), language.text);
    }
  }
}
