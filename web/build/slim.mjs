// Copies the page's files into the site as small as they can be served: its
// scripts minified (terser: blanks, comments and JSDoc types gone, local
// names shortened, exports and properties kept), and its page and style
// sheets without comments, indentation and the line ends that nothing reads.
// The first visit's scripts come to a third of their size as written.
//
// Rule: a script that opens with 'use strict' is a classic script, its
// top-level names the page's; any other is a module, whose own names are its
// own. A page with inline scripts names them in its Content-Security-Policy by
// SCRIPT_HASHES, which slimming replaces with their hashes as the site serves
// them, once it has put the list of languages, [tag, direction] each, in place
// of @LANGUAGES@; slimming a page that has no one place for them fails, saying
// why. Each file that the page loads, as build/site.mjs walks it from
// index.html, lands at its own path under web/ in SITE.
//
// usage: node build/slim.mjs SITE [--pseudo]
//   SITE loses every file of an earlier build but gcd.wasm and gcd-asyncify.wasm.
import {createHash} from 'node:crypto';
import {copyFileSync, existsSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync} from 'node:fs';
import {dirname, extname, join} from 'node:path';
import {fileURLToPath, pathToFileURL} from 'node:url';
import {VENDOR, copied, origin} from './site.mjs';
import {LANGUAGES} from '../messages/languages.js';
import {minify_sync as minify} from 'terser';
import {PSEUDO} from './pseudo.mjs';

const lines = (text) =>
  text
    .split('\n')
    .map((line) => line.trim())
    .filter((line) => line !== '')
    .join('\n') + '\n';

// A classic script's first code, after its opening comment.
const CLASSIC = /^(?:[ \t]*(?:\/\/.*)?\n)*'use strict';/;

// A script minified, a classic one (`module` false) with its top-level names
// and its 'use strict' kept. Its error, such as a syntax error, names `file`.
export const minified = (code, file, module = !CLASSIC.test(code)) => {
  try {
    return `${minify(code, {module}).code}\n`;
  } catch (error) {
    throw new Error(`${file}:${error.line ?? ''}: ${error.message}`);
  }
};

export const cssJoined = (text) =>
  text
    .replace(/^(-?-?[a-z][-a-z]*): /gm, '$1:')
    .replace(/ \{$/gm, '{')
    .replace(/([{};,])\n/g, '$1');

export const SCRIPT_HASHES = "'sha256-@SCRIPT_HASHES@'";

// The page without its comments and indentation, its inline scripts minified
// and their hashes in the policy: they are of the scripts as served.
const INLINE = /<script>([\s\S]*?)<\/script>/g;
export const htmlSlimmed = (text, file, languages = LANGUAGES) => {
  const listed = JSON.stringify(languages.map(({tag, dir}) => [tag, dir]));
  const slim = lines(text.replace(/<!--[\s\S]*?-->/g, ''))
    .replace('@LANGUAGES@', listed)
    .replace(INLINE, (_, script) => `<script>${minified(script, file, false).trimEnd()}</script>`);
  const hashes = [...slim.matchAll(INLINE)].map(
    ([, script]) => `'sha256-${createHash('sha256').update(script).digest('base64')}'`,
  );
  if (hashes.length > 0 && slim.split(SCRIPT_HASHES).length !== 2) {
    throw new Error(`${file}: inline scripts, and no one ${SCRIPT_HASHES} in the policy to hold their hashes`);
  }
  return slim.replace(SCRIPT_HASHES, hashes.join(' '));
};

const SLIMMERS = {
  '.js': (text, file) => minified(text, file),
  // A line that ends a declaration, a block or a selector of a list runs on
  // into the next: CSS needs no line end there, nor the blank after a
  // property's colon or before a block's brace.
  '.css': (text) => cssJoined(lines(text.replace(/\/\*[\s\S]*?\*\//g, ''))),
  '.html': (text, file) => htmlSlimmed(text, file, languages),
};

// Run as a command, not imported by the tests.
const [site, option] = import.meta.url === pathToFileURL(process.argv[1] ?? '').href ? process.argv.slice(2) : [];
// The suites' site speaks the pseudo-languages too.
const languages = option === '--pseudo' ? [...LANGUAGES, ...PSEUDO] : LANGUAGES;
// A file of an earlier build that the page no longer loads would stay, and
// the worker would list it: of what was there, only gcd's programs stay.
for (const name of site !== undefined && existsSync(site) ? readdirSync(site) : []) {
  if (!['gcd.wasm', 'gcd-asyncify.wasm'].includes(name)) rmSync(join(site, name), {recursive: true});
}
for (const path of site === undefined ? [] : copied()) {
  const file = fileURLToPath(new URL(`../${origin(path)}`, import.meta.url));
  // A package's files ship as npm gives them, their licence notices kept.
  const slim = path.startsWith(VENDOR) ? undefined : SLIMMERS[extname(file)];
  if (path.startsWith(VENDOR) && !existsSync(file)) throw new Error(`${file}: missing; run npm ci --prefix web first`);
  const target = join(site, path);
  mkdirSync(dirname(target), {recursive: true});
  if (slim === undefined) {
    copyFileSync(file, target);
  } else {
    writeFileSync(target, slim(readFileSync(file, 'utf8'), file));
  }
  // The suites' site lists its pseudo-languages in the chooser too.
  if (option === '--pseudo' && path === 'messages/languages.js') {
    const listed = PSEUDO.map(({tag, name, dir}) => ({tag, name, dir}));
    writeFileSync(target, `${readFileSync(target, 'utf8')}LANGUAGES.push(...${JSON.stringify(listed)});\n`);
  }
}
