// gcd.wasm run once under Node.js's WASI, for the tests that check the page's
// own arithmetic against the answers gcd itself prints.
//
// Rule: GCD_WASM names gcd.wasm; the default is build-wasi/gcd.wasm beside
// web/, which must be built first.
import assert from 'node:assert/strict';
import {closeSync, existsSync, mkdtempSync, openSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {fileURLToPath} from 'node:url';

// gcd.wasm's result lines for `pairs`, from one run with all of them as input.
export async function gcdLines(pairs) {
  const wasm = process.env.GCD_WASM ?? fileURLToPath(new URL('../../build-wasi/gcd.wasm', import.meta.url));
  assert.ok(existsSync(wasm), `no ${wasm}: build it (cmake --build --preset wasi --target gcd) or set GCD_WASM`);
  process.removeAllListeners('warning');  // node:wasi's "experimental" notice
  const {WASI} = await import('node:wasi');
  const folder = mkdtempSync(join(tmpdir(), 'gcd-wasm-'));
  try {
    const input = join(folder, 'input');
    const output = join(folder, 'output');
    writeFileSync(input, pairs.map(([a, b]) => `${a},${b}\n`).join('') + '0,0\n');
    const stdin = openSync(input, 'r');
    const stdout = openSync(output, 'w');
    let status;
    try {
      const wasi = new WASI({version: 'preview1', args: ['gcd'], env: {}, stdin, stdout, returnOnExit: true});
      const instance = await WebAssembly.instantiate(await WebAssembly.compile(readFileSync(wasm)), wasi.getImportObject());
      status = wasi.start(instance);
    } finally {
      closeSync(stdin);
      closeSync(stdout);
    }
    assert.equal(status, 0, 'gcd.wasm exit status');
    return readFileSync(output, 'utf8').split('\n').filter((line) => line.startsWith('GCD('));
  } finally {
    rmSync(folder, {recursive: true, force: true});
  }
}
