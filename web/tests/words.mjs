// The page's words under Node.js: each language's messages made into the
// bundle that words.js speaks from, as the panel's loader makes it.
import {readFileSync} from 'node:fs';
import {FluentBundle, FluentNumber, FluentResource} from '@fluent/bundle';
import {LANGUAGES, SOURCE} from '../messages/languages.js';
import {PSEUDO} from '../build/pseudo.mjs';
import {makeBundle, useWords} from '../words/words.js';

export const messagesOf = (tag) => readFileSync(new URL(`../messages/${tag}.ftl`, import.meta.url), 'utf8');

// Every language the page speaks, and the pseudo-languages, as {tag, dir, text}.
export const ALL = [
  ...LANGUAGES.map((language) => ({...language, text: messagesOf(language.tag)})),
  ...PSEUDO.map((language) => ({...language, text: language.made(messagesOf(SOURCE))})),
];

export const wordsOf = (language) => makeBundle({FluentBundle, FluentNumber, FluentResource}, language, language.text);
export const bundleOf = (language) => wordsOf(language).bundle;

// Makes `tag`'s messages the page's words, English unless another is named.
export function speak(tag = SOURCE) {
  useWords(wordsOf(ALL.find((language) => language.tag === tag)));
}

// The tests that quote the page's words quote its English.
speak();
