// The browser suites, each file of web/tests/browser/ but helpers.mjs, and
// their cases as web/README.md lists them: which suite, the case's name, and
// where it runs. tests/browser_cases.test.mjs holds the README to this list.
//
// Rule: a suite's default export is what suite() makes. Run alone, this prints
// the README's table: node web/tests/suites.mjs
import {readdirSync} from 'node:fs';
import {pathToFileURL} from 'node:url';

const FOLDER = new URL('./browser/', import.meta.url);

// Every suite, by its file's name, as [file's name without .mjs, suite].
export const suites = () =>
  Promise.all(
    readdirSync(FOLDER)
      .filter((file) => file.endsWith('.mjs') && file !== 'helpers.mjs')
      .sort()
      .map(async (file) => [file.slice(0, -'.mjs'.length), (await import(new URL(file, FOLDER))).default]),
  );

// Where a case runs: in each browser or in the one named, and by both ways of
// pausing gcd or once.
const where = ({routed, only}) =>
  `${only === null || only === undefined ? 'both browsers' : `${only[0].toUpperCase()}${only.slice(1)} only`}` +
  `${routed ? ', by JSPI and by Asyncify' : ''}`;

// The table's lines, as Markdown, of every case of `all`, as suites() gives.
export const casesTable = (all) => [
  '| suite | case | runs in |',
  '|---|---|---|',
  ...all.flatMap(([file, {cases}]) => cases.map((test) => `| \`${file}\` | ${test.name} | ${where(test)} |`)),
];

if (import.meta.url === pathToFileURL(process.argv[1]).href) console.log(casesTable(await suites()).join('\n'));
