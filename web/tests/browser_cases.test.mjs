// web/README.md's table of the browser cases against the suites' own cases,
// both ways: a case added, renamed, moved or dropped in a suite, or a row of
// the table that no suite has, fails here.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {test} from 'node:test';
import {casesTable, suites} from './suites.mjs';

// The table's lines under the heading "In the browsers".
const readmeTable = () => {
  const readme = readFileSync(new URL('../README.md', import.meta.url), 'utf8').split('\n');
  const after = readme.slice(readme.indexOf('### In the browsers'));
  const first = after.findIndex((line) => line.startsWith('|'));
  const end = after.findIndex((line, index) => index > first && !line.startsWith('|'));
  return after.slice(first, end);
};

test("the README's table of browser cases is every suite's cases, and no other", async () => {
  const table = readmeTable();
  const cases = casesTable(await suites());
  const without = (some, others) => some.filter((line) => !others.includes(line));
  assert.deepEqual(without(cases, table), [], 'cases the table lacks (node web/tests/suites.mjs prints the table)');
  assert.deepEqual(without(table, cases), [], 'rows of the table that no suite has');
  assert.deepEqual(table, cases, "the table's rows, in the suites' order");
});
