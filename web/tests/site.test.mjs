// What the page loads, walked from index.html, against the page's sources in
// web/, both ways, and the panel loader's lists against what each part of the
// panel imports: a module left out of either fails here, not only in a
// browser. The walk is the site's list of files (build/slim.mjs copies it).
import assert from 'node:assert/strict';
import {existsSync} from 'node:fs';
import {test} from 'node:test';
import {BASE, PRACTICE, STEPS} from '../panel/loader.js';
import {copied, importClosure, imports, sources} from '../build/site.mjs';

const without = (some, others) => [...some].filter((path) => !others.has(path)).sort();

test('the page loads every file of its sources in web/, and no other', () => {
  const loaded = new Set(copied());
  const page = new Set(sources());
  assert.deepEqual(
    [...loaded].filter((path) => !existsSync(new URL(`../${path}`, import.meta.url))),
    [],
    'loaded by the page, but not in web/',
  );
  assert.deepEqual(without(loaded, page), [], 'loaded by the page, but kept in build/, tests/ or node_modules/');
  assert.deepEqual(without(page, loaded), [], 'in web/, but nothing the page loads reaches it');
});

test('the panel loader fetches every module each part of the panel imports, before importing it', () => {
  // What the loader imports: panel/panel.js second, after the first part is
  // in, and practice third; Copy link's share.js apart, since it may fail
  // alone, but what it imports with the first part.
  const roots = imports('panel/loader.js', 'dynamic').filter((path) => path !== 'panel/share.js');
  assert.ok(roots.includes('panel/panel.js') && roots.includes('modes/practice.js'));
  const base = importClosure([
    ...roots.filter((path) => path !== 'panel/panel.js' && path !== 'modes/practice.js'),
    ...imports('panel/share.js'),
  ]);
  assert.deepEqual([...BASE].sort(), [...base].sort());
  assert.deepEqual([...STEPS].sort(), without(importClosure(['panel/panel.js']), base));
  const before = new Set([...base, ...STEPS]);
  assert.deepEqual([...PRACTICE].sort(), without(importClosure(['modes/practice.js']), before));
});
