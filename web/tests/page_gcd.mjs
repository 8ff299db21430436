// The page's own gcd (the site's gcd-asyncify.wasm, with its reports of its
// reading) run under Node.js through the page's wasi.js, its reports kept as
// session.js keeps them: the run records that reading/notes.js words.
//
// Rule: GCD_SITE names the assembled site; the default is build-wasi/site
// beside web/. Each read gets the next of the pieces given, as the page's
// line discipline hands a line, and in cuts when longer than the read; a run
// left waiting is stopped once looked at.
import assert from 'node:assert/strict';
import {existsSync, readFileSync} from 'node:fs';
import {join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {newRun, reportsInto} from '../console/session.js';
import {run} from '../console/wasi.js';
import './words.mjs';
import {CONVERSIONS, ENDINGS, PASS, STAGES} from '../reading/notes.js';
import {ran} from './gcd_wasm.mjs';

let program = null;

function compiled() {
  const site = process.env.GCD_SITE ?? fileURLToPath(new URL('../../build-wasi/site', import.meta.url));
  const wasm = join(site, 'gcd-asyncify.wasm');
  assert.ok(existsSync(wasm), `no ${wasm}: build the site (cmake --build --preset wasi --target web) or set GCD_SITE`);
  program ??= WebAssembly.compile(readFileSync(wasm));
  return program;
}

// The imports of `record`, each report checked to be one that the page has
// words for: a new kind fails every test that meets it, not only the one on
// the codes.
function checkedReports(record) {
  const into = reportsInto(record);
  const known = (list, code, what) =>
    assert.ok(list[code] !== undefined, `gcd reported ${what} ${code}, which the page has no words for`);
  return {
    pass: (...pass) => {
      known(CONVERSIONS, pass[PASS.indexOf('firstConversion')], 'the conversion');
      if (pass[PASS.indexOf('commaAt')] >= 0)
        known(CONVERSIONS, pass[PASS.indexOf('secondConversion')], 'the conversion');
      into.pass(...pass);
    },
    waiting: (...wait) => {
      known(STAGES, wait[0], 'the stage');
      into.waiting(...wait);
    },
    ended: (...ending) => {
      known(ENDINGS, ending[0], 'the run end');
      into.ended(...ending);
    },
  };
}

// A run of the page's gcd on `pieces`, one a read, then the end of the input
// (`end`), or else a wait: {output, status (null for a run left waiting
// that gcd did not end), record, left: the pieces never read, transcript:
// the output with each piece where gcd read it, as the page's console shows
// them}. `look(record)` is called while gcd waits, before the run is stopped.
// A report the page has no words for fails the run, unless `unworded`.
export async function runPage(pieces, {end = true, look = () => {}, unworded = false} = {}) {
  const record = newRun(0);
  const left = [...pieces];
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();
  let output = '';
  let transcript = '';
  const terminal = {
    reading: unworded ? reportsInto(record) : checkedReports(record),
    write: (bytes) => {
      const text = decoder.decode(bytes, {stream: true});
      output += text;
      transcript += text;
    },
    read: async (size) => {
      if (left.length > 0) {
        let text = left.shift();
        // A piece longer than the read is handed in cuts, as the page's line discipline hands a long line.
        let cut = text.length;
        while (encoder.encode(text.slice(0, cut)).length > size) cut = Math.floor(cut / 2);
        if (/[\ud800-\udbff]/.test(text[cut - 1] ?? '')) cut--;
        if (cut < text.length) left.unshift(text.slice(cut));
        text = text.slice(0, cut);
        const bytes = encoder.encode(text);
        record.handed.push(text);
        transcript += text;
        return bytes;
      }
      if (end) {
        record.ended = true;
        return new Uint8Array(0);
      }
      record.waiting = record.wait;
      look(record);
      return 130; // stopped, as Ctrl-C does
    },
  };
  const status = await run(await compiled(), 'asyncify', terminal);
  ran();
  return {output, status: end || record.ending !== null ? status : null, record, left, transcript};
}

// One run of the page's gcd that waits for each line, as the page's own
// controls type into its line: typeLine(text) hands it `text` and gives what
// gcd wrote before it next waited (its answers to the line and the prompt);
// end() ends its input and gives the run's {status, record}.
export function liveRun() {
  const record = newRun(0);
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();
  let output = '';
  let handOver = null; // gives gcd's waiting read its next text, or null for the end
  let waiting = null; // resolves once gcd waits for a line
  let entered = new Promise((resolve) => (waiting = resolve));
  let answered = null; // {resolve, from}: the line handed that gcd answers
  const terminal = {
    reading: reportsInto(record),
    write: (bytes) => {
      output += decoder.decode(bytes, {stream: true});
    },
    read: (size) =>
      new Promise((give) => {
        if (answered !== null) answered.resolve(output.slice(answered.from));
        answered = null;
        handOver = (text) => {
          handOver = null;
          if (text === null) {
            record.ended = true;
            give(new Uint8Array(0));
            return;
          }
          const bytes = encoder.encode(text);
          assert.ok(bytes.length <= size, `a line of ${bytes.length} bytes for a read of ${size}`);
          record.handed.push(text);
          give(bytes);
        };
        waiting();
      }),
  };
  const status = compiled().then((program) => run(program, 'asyncify', terminal));
  const turn = async () => {
    await entered;
    entered = new Promise((resolve) => (waiting = resolve));
  };
  return {
    async typeLine(text) {
      await turn();
      return new Promise((resolve) => {
        answered = {resolve, from: output.length};
        handOver(`${text}\n`);
      });
    },
    async end() {
      await turn();
      handOver(null);
      const ended = await status;
      ran();
      return {status: ended, record};
    },
  };
}
