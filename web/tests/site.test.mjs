// The site's one list of files against what the page loads, both ways, and
// the panel loader's lists against what each part of the panel imports: a
// module left out of either fails here, not only in a browser.
import assert from 'node:assert/strict';
import {existsSync} from 'node:fs';
import {test} from 'node:test';
import {BASE, PRACTICE, STEPS} from '../panel/loader.js';
import {BUILT, importClosure, imports, listed, referenced} from '../build/site.mjs';

const without = (some, others) => [...some].filter((path) => !others.has(path)).sort();

test('the site lists every file the page loads, and no other', () => {
  const list = new Set(listed());
  const loaded = referenced();
  for (const path of BUILT) loaded.delete(path);
  assert.deepEqual(without(loaded, list), [], 'loaded by the page, missing from build/site_files.txt');
  assert.deepEqual(without(list, loaded), [], 'in build/site_files.txt, never loaded by the page');
  assert.deepEqual(
    [...list].filter((path) => !existsSync(new URL(`../${path}`, import.meta.url))),
    [],
    'listed, but not in web/',
  );
});

test('the panel loader fetches every module each part of the panel imports, before importing it', () => {
  // What the loader imports: panel/panel.js second, after the first part is
  // in, and practice third; Copy link's share.js apart, since it may fail alone.
  const roots = imports('panel/loader.js', 'dynamic').filter((path) => path !== 'panel/share.js');
  assert.ok(roots.includes('panel/panel.js') && roots.includes('modes/practice.js'));
  const base = importClosure(roots.filter((path) => path !== 'panel/panel.js' && path !== 'modes/practice.js'));
  assert.deepEqual([...BASE].sort(), [...base].sort());
  assert.deepEqual([...STEPS].sort(), without(importClosure(['panel/panel.js']), base));
  const before = new Set([...base, ...STEPS]);
  assert.deepEqual([...PRACTICE].sort(), without(importClosure(['modes/practice.js']), before));
});
