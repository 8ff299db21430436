// The messages of the page's language, fetched and handed to words.js. The
// language is the page's own, <html lang dir>, which index.html chose before
// the page was first shown.
//
// Rule: loadWords() settles before any of the panel's modules asks a word; it
// fails, as any file of the panel may, when the messages do not load. It puts
// in the words of index.html's elements that come later (later.js).
// @ts-expect-error: the site's vendor/ is the npm package's, copied by the build.
import {FluentBundle, FluentNumber, FluentResource} from '../vendor/@fluent/bundle/esm/index.js';
import {makeBundle, put, useWords} from './words.js';
import {LATER} from './later.js';

export async function loadWords(document, fetched) {
  const {lang: tag, dir} = document.documentElement;
  const text = await (await fetched(`messages/${tag}.ftl`)).text();
  useWords(makeBundle({FluentBundle, FluentNumber, FluentResource}, {tag, dir}, text));
  for (const key of LATER) put(document, key);
}
