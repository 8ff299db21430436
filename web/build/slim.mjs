// Copies the page's files into the site without what only their readers need:
// comments, indentation and the line ends of style sheets and of scripts
// where a statement cannot end, about a third of the bytes that a first visit
// downloads. The code itself is left exactly as written, so the site runs
// what the tests under Node.js import.
//
// Rule: a script may not hold a template literal that spans lines, whose
// indentation would be part of its text; and a page with inline scripts names
// them in its Content-Security-Policy by SCRIPT_HASHES, which slimming replaces
// with their hashes as the site serves them, once it has put the list of
// languages, [tag, direction] each, in place of @LANGUAGES@. Slimming a file that breaks either
// rule fails, saying why. Each file that the page
// loads, as build/site.mjs walks it from index.html, lands at its own path
// under web/ in SITE.
//
// usage: node build/slim.mjs SITE [--pseudo]
import {createHash} from 'node:crypto';
import {copyFileSync, existsSync, mkdirSync, readFileSync, writeFileSync} from 'node:fs';
import {dirname, extname, join} from 'node:path';
import {fileURLToPath, pathToFileURL} from 'node:url';
import {VENDOR, copied, origin} from './site.mjs';
import {LANGUAGES} from '../messages/languages.js';
import {PSEUDO} from './pseudo.mjs';

const lines = (text, keep) =>
  text
    .split('\n')
    .map((line) => line.trim())
    .filter((line) => line !== '' && keep(line))
    .join('\n') + '\n';

// A line without the comment after its code: only where a blank sets the
// comment off and the code before it holds no slash and no open quote, so
// that nothing in a string or a regular expression is taken for one.
const withoutTrailingComment = (line) => {
  const at = line.indexOf(' // ');
  if (at <= 0 || line.trim().startsWith('//')) return line;
  const code = line.slice(0, at);
  const closed = [...'\'"`'].every((quote) => code.split(quote).length % 2 === 1);
  return closed && !code.includes('/') ? code.trimEnd() : line;
};

// A script's line runs on into the next where the line end cannot end a
// statement: after an opening bracket, a comma, a semicolon, an arrow or an
// operator that needs what follows (not ++, --, or a slash, which may end a
// regular expression); and before a closing bracket, the ? or : of a
// conditional, or a property's dot, as Prettier breaks lines. Never after a
// line that holds two slashes, which may begin a comment that would swallow
// the next line.
const RUNS_ON = /(?:[;{([,?:=&|>]|[^+]\+|[^-]-)$/;
const GOES_ON = /^(?:[}\])?:]|\.[A-Za-z_$#])/;
export const joined = (text) =>
  text.split('\n').reduce((slim, line, index, all) => {
    if (index === 0) return line;
    const before = all[index - 1];
    const runsOn = !before.includes('//') && (RUNS_ON.test(before) || GOES_ON.test(line));
    return slim + (runsOn ? '' : '\n') + line;
  }, '');

export const cssJoined = (text) =>
  text
    .replace(/^(-?-?[a-z][-a-z]*): /gm, '$1:')
    .replace(/ \{$/gm, '{')
    .replace(/([{};,])\n/g, '$1');

export const SCRIPT_HASHES = "'sha256-@SCRIPT_HASHES@'";

// The page without its comments and indentation, its inline scripts' hashes
// in the policy: they are of the scripts as slimmed, which is how they are served.
export const htmlSlimmed = (text, file, languages = LANGUAGES) => {
  const listed = JSON.stringify(languages.map(({tag, dir}) => [tag, dir]));
  const slim = lines(text.replace(/<!--[\s\S]*?-->/g, ''), () => true).replace('@LANGUAGES@', listed);
  const hashes = [...slim.matchAll(/<script>([\s\S]*?)<\/script>/g)].map(
    ([, script]) => `'sha256-${createHash('sha256').update(script).digest('base64')}'`,
  );
  if (hashes.length > 0 && slim.split(SCRIPT_HASHES).length !== 2) {
    throw new Error(`${file}: inline scripts, and no one ${SCRIPT_HASHES} in the policy to hold their hashes`);
  }
  return slim.replace(SCRIPT_HASHES, hashes.join(' '));
};

// Without the JSDoc types that TypeScript checks (tsconfig.json), which the
// browser never reads: a /** comment on lines of its own, and a one-line
// /** @type */ or /** @satisfies */ before a value. Neither may hold */ but
// at its end.
const JSDOC = /^[ \t]*\/\*\*(?:[^*]|\*(?!\/))*\*\/[ \t]*\n/gm;
const CAST = /\/\*\* @(?:type|satisfies) \{(?:[^*]|\*(?!\/))*\} \*\/ /g;
export const withoutTypes = (text) => text.replace(JSDOC, '').replace(CAST, '');

const SLIMMERS = {
  '.js': (text, file) => {
    text.split('\n').forEach((line, index) => {
      if ((line.match(/`/g) ?? []).length % 2 !== 0) {
        throw new Error(`${file}:${index + 1}: a template literal over several lines`);
      }
    });
    const code = withoutTypes(text).split('\n').map(withoutTrailingComment).join('\n');
    return joined(lines(code, (line) => !line.startsWith('//')));
  },
  // A line that ends a declaration, a block or a selector of a list runs on
  // into the next: CSS needs no line end there, nor the blank after a
  // property's colon or before a block's brace.
  '.css': (text) => cssJoined(lines(text.replace(/\/\*[\s\S]*?\*\//g, ''), () => true)),
  '.html': (text, file) => htmlSlimmed(text, file, languages),
};

// Run as a command, not imported by the tests.
const [site, option] = import.meta.url === pathToFileURL(process.argv[1] ?? '').href ? process.argv.slice(2) : [];
// The suites' site speaks the pseudo-languages too.
const languages = option === '--pseudo' ? [...LANGUAGES, ...PSEUDO] : LANGUAGES;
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
