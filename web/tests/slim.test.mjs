// The site's scripts lose only line ends that cannot end a statement: a
// joined line must mean what the two lines meant.
import assert from 'node:assert/strict';
import {createHash} from 'node:crypto';
import {test} from 'node:test';
import {cssJoined, htmlSlimmed, joined, SCRIPT_HASHES, withoutTypes} from '../build/slim.mjs';

test('a line runs on only where its end cannot end a statement', () => {
  const cases = [
    ['f(a,\nb);\ng();', 'f(a,b);g();'],
    ['if (x) {\ny();\n}\nz();', 'if (x) {y();}\nz();'],
    ['const a = b ||\nc;', 'const a = b ||c;'],
    ['const s = t +\nu;', 'const s = t +u;'],
    // A statement that ends without a semicolon keeps its line end.
    ['let i = 0\ni++\nf()', 'let i = 0\ni++\nf()'],
    ['i--\n[1].map(g)', 'i--\n[1].map(g)'],
    // A regular expression's last slash, and a comment left after code.
    ['const re = /a-/\nf()', 'const re = /a-/\nf()'],
    ["x = 'http://a', // b,\ny;", "x = 'http://a', // b,\ny;"],
    ['return a\n}', 'return a}'],
    // Where Prettier breaks a line: after an arrow, before a conditional's
    // parts and before a property's dot.
    ['const f = (a) =>\na + 1;', 'const f = (a) =>a + 1;'],
    ['x = y\n? 1\n: 2;', 'x = y? 1: 2;'],
    ['p\n.then(f)\n.catch(g);', 'p.then(f).catch(g);'],
    // A number that starts a statement is no property.
    ['f()\n.5', 'f()\n.5'],
  ];
  for (const [text, slim] of cases) assert.equal(joined(text), slim, JSON.stringify(text));
});

test('a script loses its JSDoc types and nothing of its code', () => {
  const cases = [
    ['/** @param {number} a */\nfunction f(a) {}\n', 'function f(a) {}\n'],
    ['  /**\n   * @typedef {object} R\n   * @property {string[]} lines\n   */\nf();\n', 'f();\n'],
    ['const i = /** @type {{exports: E}} */ (await g());\n', 'const i = (await g());\n'],
    ['return /** @satisfies {B} */ ({a});\n', 'return ({a});\n'],
    // A comment that code follows is no block of its own lines: the code stays.
    ['/** @type {X} */ x = 1;\n/** y */\n', 'x = 1;\n'],
    ['/** @returns {R} */ f = () => 1;\n/** y */\n', '/** @returns {R} */ f = () => 1;\n'],
    ["const s = '/** @type {not} */';\n", "const s = '/** @type {not} */';\n"],
    ["x = 'a/**/b';\n", "x = 'a/**/b';\n"],
  ];
  for (const [text, slim] of cases) assert.equal(withoutTypes(text), slim, JSON.stringify(text));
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
  assert.deepEqual(served, ['\nconst a = 1;\nf(a);\n', 'g();']);
  const hashes = served.map((script) => `'sha256-${createHash('sha256').update(script).digest('base64')}'`);
  assert.ok(slim.includes(`content="script-src ${hashes.join(' ')}"`), slim);
  assert.throws(() => htmlSlimmed('<script>g();</script>', 'index.html'), /index\.html: inline scripts/);
});
