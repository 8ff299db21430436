// The site's files as slimmed: a minified script must mean what it meant as
// written, and a page's policy must name its inline scripts as served.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {createHash} from 'node:crypto';
import {existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {test} from 'node:test';
import {fileURLToPath} from 'node:url';
import {runInNewContext} from 'node:vm';
import {cssJoined, htmlSlimmed, minified, SCRIPT_HASHES} from '../build/slim.mjs';

// The exports of the module `code`, a function's by its name alone.
const exported = async (code) =>
  Object.entries(await import(`data:text/javascript,${encodeURIComponent(code)}`)).map(([name, value]) => [
    name,
    typeof value === 'function' ? 'function' : value,
  ]);

test('a module minified gives the same exports, by their names, its own names shortened', async () => {
  // Each module, and its own names, which the minified module no longer holds.
  const cases = [
    [
      'const total = 40;\nconst add = (value) => value + total;\nexport const answer = add(2);\n',
      ['total', 'add', 'value'],
    ],
    // A property keeps its name: another module, or the page, reads it.
    [
      'const read = ({longName}) => longName;\nexport const seen = read(JSON.parse(\'{"longName": 7}\'));\nexport {read};\n',
      [],
    ],
    [
      'class Counter {\n  #count = 0;\n  step() {\n    return ++this.#count;\n  }\n}\nconst counter = new Counter();\ncounter.step();\nexport const counted = counter.step();\n',
      ['Counter', 'counter'],
    ],
    // A template literal over lines keeps its blanks and line ends.
    ['export const text = `two\n  lines ${1 + 1}`;\n', []],
    // JSDoc types and comments go.
    [
      '/** @param {number} a */\nconst twice = (a) => 2 * a; // doubled\nexport const four = /** @type {number} */ (twice(2));\n',
      ['twice', 'param', 'type', 'doubled'],
    ],
  ];
  for (const [code, own] of cases) {
    const made = minified(code, 'case.js');
    assert.deepEqual(await exported(made), await exported(code), made);
    assert.deepEqual(
      own.filter((name) => made.includes(name)),
      [],
      made,
    );
  }
});

test("a classic script keeps its 'use strict' and the names it gives the page", () => {
  const script =
    "// what it is\n\n'use strict';\nvar strict = (function () {\n  return this === undefined;\n})();\nfunction shared() {}\n";
  const context = {};
  runInNewContext(minified(script, 'classic.js'), context);
  assert.equal(context.strict, true);
  assert.equal(typeof context.shared, 'function');
  assert.throws(() => minified('export const = 1;', 'broken.js'), /^Error: broken\.js:1: /);
});

test('a style sheet loses only the blanks and line ends that CSS does not read', () => {
  const cases = [
    ['a {\ncolor: red;\n}', 'a{color:red;}'],
    [
      '@media (prefers-color-scheme: dark) {\na {\n--tint: #123;\n}\n}',
      '@media (prefers-color-scheme: dark){a{--tint:#123;}}',
    ],
    // A selector's colons, and a colon in a string, keep what follows them.
    ['a:hover,\nb::before {\ncontent: "x: y";\n}', 'a:hover,b::before{content:"x: y";}'],
    ['b {\nfont:\n1rem/1.4 sans-serif;\n}', 'b{font:\n1rem/1.4 sans-serif;}'],
  ];
  for (const [text, slim] of cases) assert.equal(cssJoined(text), slim, JSON.stringify(text));
});

test("a page's policy holds its inline scripts' hashes as the site serves them", () => {
  const page = [
    `<meta http-equiv="Content-Security-Policy" content="script-src ${SCRIPT_HASHES}">`,
    '<!-- a comment -->',
    '  <script>',
    '    const a = 1;',
    '',
    '    f(a);',
    '  </script>',
    '<p>text</p>',
    '<script>g();</script>',
  ].join('\n');
  const slim = htmlSlimmed(page, 'index.html');
  const served = [...slim.matchAll(/<script>([\s\S]*?)<\/script>/g)].map(([, script]) => script);
  assert.deepEqual(served, ['const a=1;f(1);', 'g();']);
  const hashes = served.map((script) => `'sha256-${createHash('sha256').update(script).digest('base64')}'`);
  assert.ok(slim.includes(`content="script-src ${hashes.join(' ')}"`), slim);
  assert.throws(() => htmlSlimmed('<script>g();</script>', 'index.html'), /index\.html: inline scripts/);
});

test("a site slimmed again keeps gcd's programs, and no file the page no longer loads", () => {
  const site = mkdtempSync(join(tmpdir(), 'gcd-slim-'));
  try {
    writeFileSync(join(site, 'gcd.wasm'), 'built before');
    mkdirSync(join(site, 'messages'));
    writeFileSync(join(site, 'messages', 'gone.ftl'), 'a language since taken away');
    execFileSync(process.execPath, [fileURLToPath(new URL('../build/slim.mjs', import.meta.url)), site]);
    assert.equal(readFileSync(join(site, 'gcd.wasm'), 'utf8'), 'built before');
    assert.ok(!existsSync(join(site, 'messages', 'gone.ftl')), 'the file of an earlier build is still there');
    assert.ok(existsSync(join(site, 'index.html')));
  } finally {
    rmSync(site, {recursive: true});
  }
});
