// The tally of pairs practised: kept for the next visit where storage works,
// counted for this visit alone, silently, where it is refused.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import './words.mjs';
import {Tally} from '../panel/tally.js';
import {speak} from './words.mjs';

speak();

// A store like the browser's, or one whose every use throws.
const storage = () => {
  const kept = new Map();
  return {getItem: (key) => kept.get(key) ?? null, setItem: (key, value) => kept.set(key, String(value)), kept};
};
const refusing = {
  getItem() {
    throw new Error('SecurityError');
  },
  setItem() {
    throw new Error('QuotaExceededError');
  },
};

// Runs `use` with globalThis.localStorage as `store`, or as a getter that
// throws, as a sandboxed frame's does.
function withStorage(store, use) {
  const before = Object.getOwnPropertyDescriptor(globalThis, 'localStorage');
  Object.defineProperty(
    globalThis,
    'localStorage',
    store === null
      ? {
          configurable: true,
          get() {
            throw new Error('SecurityError: access denied');
          },
        }
      : {configurable: true, value: store},
  );
  try {
    use();
  } finally {
    if (before === undefined) delete globalThis.localStorage;
    else Object.defineProperty(globalThis, 'localStorage', before);
  }
}

test('the tally counts pairs worked, and those without help, and is there on the next visit until reset', () => {
  const store = storage();
  withStorage(store, () => {
    const tally = new Tally();
    assert.equal(tally.said, 'No pairs worked out yet on this device.');
    tally.add(false);
    assert.equal(tally.said, 'Worked out without help on this device: 1 of 1 pair.');
    tally.add(true);
    tally.add(false);
    assert.deepEqual([tally.alone, tally.worked], [2, 3]);
    const next = new Tally();
    assert.equal(next.said, 'Worked out without help on this device: 2 of 3 pairs.');
    next.reset();
    assert.deepEqual([new Tally().alone, new Tally().worked], [0, 0]);
  });
});

test('where storage is refused, the tally counts for the visit, and never throws', () => {
  for (const store of [null, refusing]) {
    withStorage(store, () => {
      const tally = new Tally();
      assert.equal(tally.worked, 0);
      tally.add(false);
      tally.add(true);
      assert.equal(tally.said, 'Worked out without help on this device: 1 of 2 pairs.');
      tally.reset();
      assert.equal(tally.worked, 0);
      assert.equal(new Tally().worked, 0);
    });
  }
});

test('what is no count in storage is read as none; never more without help than worked', () => {
  for (const [worked, alone, expected] of [
    ['x', '3', [0, 0]],
    ['-1', '0', [0, 0]],
    ['5', '9', [5, 5]],
    ['1e3', '2', [0, 0]],
    ['7', '', [7, 0]],
  ]) {
    const store = storage();
    store.setItem('gcd.practice.worked', worked);
    store.setItem('gcd.practice.alone', alone);
    withStorage(store, () => {
      const tally = new Tally();
      assert.deepEqual([tally.worked, tally.alone], expected, `${worked}, ${alone}`);
    });
  }
});

test('a tally of two digits or more reads back the same on the next visit', () => {
  for (const [worked, alone] of [
    [10, 10],
    [12, 9],
    [100, 42],
    [1000, 999],
  ]) {
    withStorage(storage(), () => {
      const tally = new Tally();
      for (let i = 0; i < worked; i++) tally.add(i >= alone);
      assert.equal(new Tally().said, `Worked out without help on this device: ${alone} of ${worked} pairs.`);
    });
  }
});
