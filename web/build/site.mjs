// The site's files: what the page itself loads, found by walking it from
// index.html, which is what the build copies. A test holds the walk to the
// page's sources in web/ both ways, so that no module is left out unseen.
//
// Rule: a path is the file's place under web/, which is its place in the
// site. In a script, an import's specifier is relative to the script; any
// other string that names a file, such as what is fetched or put in a
// link, is relative to the page.
import {existsSync, readFileSync, readdirSync, statSync} from 'node:fs';
import {extname} from 'node:path';
import {LANGUAGES, SOURCE} from '../messages/languages.js';

const WEB = new URL('../', import.meta.url);

// A file of an npm package that the page loads is at vendor/PACKAGE/FILE in
// the site, copied from node_modules/PACKAGE/FILE, where npm ci put it as the
// lockfile pins it. Only package.json's dependencies are shipped so.
export const VENDOR = 'vendor/';
// A package whose npm copy lacks its licence's text ships the text kept for it
// in build/licences/PACKAGE/.
const KEPT_LICENCES = 'build/licences/';
export const origin = (path) => {
  if (!path.startsWith(VENDOR)) return path;
  const kept = `${KEPT_LICENCES}${path.slice(VENDOR.length)}`;
  return existsSync(new URL(kept, WEB)) ? kept : `node_modules/${path.slice(VENDOR.length)}`;
};
// The package of a vendored path, scoped or not: vendor/qr/index.js is qr's.
export const packageOf = (path) =>
  path
    .slice(VENDOR.length)
    .split('/')
    .slice(0, path.startsWith(`${VENDOR}@`) ? 2 : 1)
    .join('/');

const read = (path) => readFileSync(new URL(origin(path), WEB), 'utf8');
// A path in the site, from `specifier` relative to the file at `from`.
export const resolved = (specifier, from) => new URL(specifier, new URL(from, WEB)).href.slice(WEB.href.length);

// The messages of each language, which the page fetches by the language's
// tag; and what the build derives from each but the source's, see
// build/first_words.mjs.
export const MESSAGES = (languages = LANGUAGES) => languages.map(({tag}) => `messages/${tag}.ftl`);
export const DERIVED = (languages = LANGUAGES) =>
  languages.flatMap(({tag}) => [
    `messages/notices-${tag}.js`,
    ...(tag === SOURCE ? [] : [`messages/first-${tag}.js`, `manifest-${tag}.webmanifest`]),
  ]);

// The build makes these beside the copied files: gcd's two programs, each
// language's first words and manifest, and the offline worker, which lists
// all the others.
export const BUILT = ['gcd.wasm', 'gcd-asyncify.wasm', 'service_worker.js', ...DERIVED()];

// The modules that `path`, a script, imports: those that load with it, or
// (`dynamic`) those it imports later by import().
// A package's own modules may quote their specifiers with double quotes.
const IMPORT = {static: /(?:\bfrom|^import)\s*['"]([^'"]+)['"]/gm, dynamic: /\bimport\s*\(\s*['"]([^'"]+)['"]/g};
export const imports = (path, kind = 'static') =>
  [...read(path).matchAll(IMPORT[kind])].map(([, specifier]) => resolved(specifier, path));

// The files that `path` names for the page to load, relative to the page.
const FILE = /^[\w-]+(?:\/[\w-]+)*\.(?:js|css|svg|png|wasm|webmanifest)$/;
const named = (path) => {
  const text = read(path);
  if (extname(path) === '.html') {
    const markup = text.replace(/<!--[\s\S]*?-->/g, '');
    const attributes = [...markup.matchAll(/\b(?:href|src)="([^"]+)"/g)].map(([, value]) => value);
    const scripts = [...markup.matchAll(/<script>([\s\S]*?)<\/script>/g)].flatMap(([, script]) => strings(script));
    return [...attributes, ...scripts].filter((value) => FILE.test(value));
  }
  if (extname(path) === '.webmanifest') return Object.values(JSON.parse(text).icons ?? []).map(({src}) => src);
  if (extname(path) === '.js') {
    const code = text
      .split('\n')
      .filter((line) => !line.trim().startsWith('//'))
      .join('\n')
      .replace(IMPORT.static, '')
      .replace(IMPORT.dynamic, '');
    return strings(code).filter((value) => FILE.test(value));
  }
  return [];
};
const strings = (code) => [...code.matchAll(/'([^'\n]*)'/g)].map(([, value]) => value);

// Every file that the page loads or names, found from index.html through the
// markup, the manifest and the scripts, with each module's imports; the
// built files among them.
export function referenced() {
  const found = new Set();
  const visit = (path) => {
    if (found.has(path)) return;
    found.add(path);
    if (!existsSync(new URL(origin(path), WEB))) return;
    // A package's own code is followed by its imports alone: its strings are
    // not the page's names of files.
    const vendored = path.startsWith(VENDOR);
    const more =
      extname(path) === '.js'
        ? [...imports(path), ...imports(path, 'dynamic'), ...(vendored ? [] : named(path))]
        : named(path);
    for (const next of more) visit(next);
  };
  visit('index.html');
  for (const path of MESSAGES()) visit(path);
  return found;
}

// The licence files of the packages that `paths` vendor, which ship beside them.
const LICENCE = /^(?:LICEN[CS]E|COPYING)(?:[-.][\w.-]+)?$/i;
const licences = (paths) =>
  [...new Set(paths.filter((path) => path.startsWith(VENDOR)).map(packageOf))]
    .filter((name) => existsSync(new URL(`node_modules/${name}/`, WEB)))
    .flatMap((name) => {
      const files = (folder) =>
        existsSync(new URL(folder, WEB)) ? readdirSync(new URL(folder, WEB)).filter((file) => LICENCE.test(file)) : [];
      const npm = files(`node_modules/${name}/`);
      return (npm.length > 0 ? npm : files(`${KEPT_LICENCES}${name}/`)).map((file) => `${VENDOR}${name}/${file}`);
    });

// The files that the build copies into the site: all that the page loads but
// the built ones, and the licences of the packages among them, sorted.
export const copied = () => {
  const loaded = [...referenced()].filter((path) => !BUILT.includes(path));
  return [...loaded, ...licences(loaded)].sort();
};

// The page's sources in web/: the root's page, its module and its manifest,
// and every file in a folder other than the build's, the tests' and npm's.
const NOT_PAGE = ['build', 'tests', 'node_modules'];
export const sources = () => [
  'index.html',
  'main.js',
  'manifest.webmanifest',
  ...readdirSync(WEB, {withFileTypes: true})
    .filter((entry) => entry.isDirectory() && !NOT_PAGE.includes(entry.name))
    .flatMap(({name}) => readdirSync(new URL(`${name}/`, WEB), {recursive: true}).map((file) => `${name}/${file}`))
    .filter((path) => statSync(new URL(path, WEB)).isFile()),
];

// The modules that `roots` import, they included, as the browser loads them
// with the roots.
export function importClosure(roots) {
  const found = new Set();
  const visit = (path) => {
    if (found.has(path)) return;
    found.add(path);
    for (const next of imports(path)) visit(next);
  };
  for (const root of roots) visit(root);
  return found;
}
