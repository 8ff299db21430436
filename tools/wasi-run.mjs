#!/usr/bin/env node
// Runs a WebAssembly program for WASI (preview 1) under Node.js, with this
// process's standard streams and arguments, and ends with its exit status: what
// qemu and wine are to the other cross builds.
//
// usage: tools/wasi-run.mjs PROGRAM.wasm [ARGUMENT...]
// GCD_WASI_DIR=FOLDER lends the program FOLDER as its "/" (the unit tests' files).
import {readFile} from 'node:fs/promises';

// Node.js warns on stderr that WASI is experimental; the program's stderr is its own.
process.removeAllListeners('warning');
const {WASI} = await import('node:wasi');

const [program, ...args] = process.argv.slice(2);
const folder = process.env.GCD_WASI_DIR;
const wasi = new WASI({
  version: 'preview1',
  args: [program, ...args],
  env: {},
  preopens: folder ? {'/': folder} : {},
  returnOnExit: true,
});
const module = await WebAssembly.compile(await readFile(program));
const instance = await WebAssembly.instantiate(module, wasi.getImportObject());
process.exitCode = wasi.start(instance);
