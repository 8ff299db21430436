// The page's lists of gcd's report codes (reading/notes.js) against the C++
// they copy: the enums of src/reading_report.h and the numbers page_pass()
// takes in src/page_main-wasi.cpp, by name and order, both ways.
//
// Rule: a JS name is the C++ one in plain words, kBetweenPairs as 'between
// pairs' and first_conversion as firstConversion; rename both or neither.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {test} from 'node:test';
import './words.mjs';
import {CONVERSIONS, ENDINGS, PASS, STAGES} from '../reading/notes.js';

const source = (name) => readFileSync(new URL(`../../src/${name}`, import.meta.url), 'utf8');
const withoutComments = (text) => text.replace(/\/\/.*$/gm, '');

// The enumerators of `enum class name` in `text`, in their order.
function enumerators(text, name) {
  const found = new RegExp(`enum class ${name}\\b[^{]*\\{([^}]*)\\}`).exec(text);
  assert.ok(found, `enum class ${name} not found`);
  return withoutComments(found[1])
    .split(',')
    .map((entry) => entry.trim())
    .filter((entry) => entry !== '');
}

// kBetweenPairs as 'between pairs'.
const words = (enumerator) =>
  enumerator
    .replace(/^k/, '')
    .replace(/(?<!^)([A-Z])/g, ' $1')
    .toLowerCase();

// The parameter names of the function `name` declared in `text`, camelCased.
function parameters(text, name) {
  const found = new RegExp(`\\b${name}\\(([^)]*)\\)`).exec(withoutComments(text));
  assert.ok(found, `${name}() not found`);
  return found[1]
    .split(',')
    .map((parameter) => parameter.trim().split(/\s+/).at(-1))
    .map((parameter) => parameter.replace(/_([a-z])/g, (_, letter) => letter.toUpperCase()));
}

// Every name missing from either side, then the order, so a failure says which.
function same(page, cpp, what) {
  assert.deepEqual(
    cpp.filter((name) => !page.includes(name)),
    [],
    `${what}: in the C++, missing from the page`,
  );
  assert.deepEqual(
    page.filter((name) => !cpp.includes(name)),
    [],
    `${what}: in the page, missing from the C++`,
  );
  assert.deepEqual(page, cpp, `${what}: the page's order is not the C++'s`);
}

test("the page's report codes are the C++ enums, by name and order", () => {
  const header = source('reading_report.h');
  for (const [page, name] of [
    [CONVERSIONS, 'Conversion'],
    [ENDINGS, 'RunEnd'],
    [STAGES, 'Stage'],
  ]) {
    same(page, enumerators(header, name).map(words), name);
  }
});

test("the page's numbers of a pass are page_pass()'s parameters, in order", () => {
  same(PASS, parameters(source('page_main-wasi.cpp'), 'page_pass'), 'page_pass');
});
