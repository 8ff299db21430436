// What the page loads, walked from index.html, against the page's sources in
// web/, both ways, and the panel loader's lists against what each part of the
// panel imports: a module left out of either fails here, not only in a
// browser. The walk is the site's list of files (build/slim.mjs copies it).
import assert from 'node:assert/strict';
import {existsSync, readFileSync} from 'node:fs';
import {test} from 'node:test';
import './words.mjs';
import {BASE, PRACTICE, STEPS} from '../panel/loader.js';
import {VENDOR, copied, importClosure, imports, origin, packageOf, sources} from '../build/site.mjs';

const without = (some, others) => [...some].filter((path) => !others.has(path)).sort();

const json = (path) => JSON.parse(readFileSync(new URL(`../${path}`, import.meta.url), 'utf8'));

test('the page loads every file of its sources in web/, and no other', () => {
  const loaded = new Set(copied().filter((path) => !path.startsWith(VENDOR)));
  const page = new Set(sources());
  assert.deepEqual(
    [...copied()].filter((path) => !existsSync(new URL(`../${origin(path)}`, import.meta.url))),
    [],
    'loaded by the page, but not in web/ or in the npm packages installed',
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

// What a visitor's browser is sent from npm is only what package.json ships,
// each package under a licence that lets the site carry it, with its
// licence's text beside it.
const SHIPPABLE = /^\(?(?:MIT|ISC|BSD-[23]-Clause|Apache-2\.0)(?: OR (?:MIT|ISC|BSD-[23]-Clause|Apache-2\.0))*\)?$/;

test("the page loads from npm's packages exactly package.json's dependencies, pinned, licensed and their licences shipped", () => {
  const vendored = copied().filter((path) => path.startsWith(VENDOR));
  const shipped = Object.keys(json('package.json').dependencies ?? {});
  assert.deepEqual([...new Set(vendored.map(packageOf))].sort(), shipped.sort());
  const lock = json('package-lock.json').packages;
  for (const name of shipped) {
    const {version, license} = json(`node_modules/${name}/package.json`);
    assert.equal(json('package.json').dependencies[name], version, `${name} is pinned to the version installed`);
    assert.equal(lock[`node_modules/${name}`].version, version, `${name} in the lockfile`);
    assert.equal(lock[`node_modules/${name}`].dev ?? false, false, `${name} is no devDependency in the lockfile`);
    assert.match(license, SHIPPABLE, `${name}'s licence`);
    assert.ok(
      vendored.some((path) => /\/LICEN[CS]E/i.test(path) && packageOf(path) === name),
      `${name}'s licence is shipped beside it`,
    );
  }
});
