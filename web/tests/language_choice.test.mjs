// The page's choice of its language, made by index.html's own inline script
// as the build slims it: a link's ?lang=, else the one kept on the device,
// else the first of the browser's languages that the page speaks, by its
// whole tag and then by its language alone, else English. Another language's
// words are asked for before the page shows.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {test} from 'node:test';
import {runInNewContext} from 'node:vm';
import {htmlSlimmed} from '../build/slim.mjs';
import './words.mjs';
import {recall, remember} from '../panel/remembered.js';

const LISTED = [
  {tag: 'en', dir: 'ltr'},
  {tag: 'de', dir: 'ltr'},
  {tag: 'pt-BR', dir: 'ltr'},
  {tag: 'zh-CN', dir: 'ltr'},
  {tag: 'ar', dir: 'rtl'},
];
const html = htmlSlimmed(readFileSync(new URL('../index.html', import.meta.url), 'utf8'), 'index.html', LISTED);
const [, script] = /<script>([\s\S]*?)<\/script>/.exec(html);

// A store like the browser's, holding `kept` as the page keeps it; or, for
// null, one whose every use throws, as a sandboxed frame's does.
function storage(kept) {
  const store = new Map();
  const made = {getItem: (key) => store.get(key) ?? null, setItem: (key, value) => store.set(key, String(value))};
  if (kept === undefined) return made;
  if (kept === null) {
    return {
      getItem() {
        throw new Error('SecurityError');
      },
    };
  }
  // Kept as the chooser keeps it, through remembered.js.
  const before = globalThis.localStorage;
  globalThis.localStorage = made;
  remember('language', kept);
  assert.equal(recall('language', null), kept);
  globalThis.localStorage = before;
  return made;
}

// What the page is once its inline script has run: {lang, dir, hidden, words}.
function chosen({search = '', kept, languages = ['en-US']}) {
  const classes = new Set(['without-script']);
  const appended = [];
  const documentElement = {
    classList: {add: (name) => classes.add(name), remove: (name) => classes.delete(name)},
    dataset: {},
  };
  const document = {documentElement, createElement: () => ({}), head: {append: (element) => appended.push(element)}};
  runInNewContext(script, {
    document,
    location: {search},
    navigator: {languages},
    localStorage: storage(kept),
    URLSearchParams,
    WebAssembly: undefined,
  });
  const words = appended.find(({src}) => src?.startsWith('messages/'));
  return {
    lang: documentElement.lang,
    dir: documentElement.dir,
    hidden: classes.has('translating'),
    words: words?.src ?? null,
  };
}

test('the language: a link, then the device, then the browser, then English', () => {
  const cases = [
    [{languages: ['en-US', 'de']}, 'en'],
    [{languages: ['de-AT', 'en']}, 'de'],
    [{languages: ['fr-FR', 'de-CH']}, 'de'],
    [{languages: ['pt-PT']}, 'pt-BR'],
    [{languages: ['pt-br']}, 'pt-BR'],
    [{languages: ['zh-TW', 'en']}, 'zh-CN'],
    [{languages: ['fr', 'it']}, 'en'],
    [{languages: []}, 'en'],
    [{languages: ['ar-EG']}, 'ar'],
    [{kept: 'ar', languages: ['de']}, 'ar'],
    [{kept: 'nl', languages: ['de']}, 'de'],
    [{kept: null, languages: ['de']}, 'de'],
    [{search: '?lang=de', kept: 'ar', languages: ['en']}, 'de'],
    [{search: '?route=asyncify&lang=pt-BR', languages: ['de']}, 'pt-BR'],
    [{search: '?lang=xx', kept: 'ar', languages: ['de']}, 'ar'],
    [{search: '?lang=', languages: ['de']}, 'de'],
  ];
  for (const [visit, lang] of cases) {
    const made = chosen(visit);
    const dir = LISTED.find(({tag}) => tag === lang).dir;
    assert.deepEqual(
      made,
      {lang, dir, hidden: lang !== 'en', words: lang === 'en' ? null : `messages/first-${lang}.js`},
      JSON.stringify(visit),
    );
  }
});
