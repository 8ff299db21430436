// Runs gcd.wasm, a WASI (preview 1) program, with its standard streams on the
// page's terminal: the few WASI calls it imports, and the two ways of pausing
// WebAssembly while the user types.
//
// Rule: run() settles only when the program has ended. Reading suspends it with
// JSPI where the browser has it, else through the Asyncify build
// (gcd-asyncify.wasm), which unwinds the program's stack and rewinds it. Stop a
// run only through a read that ends it, since a read never settled keeps the
// program, its memory and its suspended stack alive.

const SUCCESS = 0;
const BADF = 8;
const SPIPE = 70;
const CHARACTER_DEVICE = 2;
const RIGHT_READ = 1n << 1n;
const RIGHT_WRITE = 1n << 6n;

// proc_exit's way out of the program.
class Exit {
  constructor(status) {
    this.status = status;
  }
}

// Runs `module`, a compiled WebAssembly.Module, to its end and resolves to the
// exit status. `terminal` has write(bytes) for the output of descriptors 1 and
// 2, and read(size) for input. read resolves to a Uint8Array of at most `size`
// bytes, to an empty one at the end of the input, or to a number, which ends
// the program at once with that exit status as a signal does.
// `terminal.reading` holds the imports through which the page's gcd reports its
// reading (src/page_main-wasi.cpp).
/** @param {WebAssembly.Module} module @param {'jspi' | 'asyncify'} route */
export async function run(module, route, terminal) {
  let memory = null;
  const view = () => new DataView(memory.buffer);
  const bytes = (address, length) => new Uint8Array(memory.buffer, address, length);
  // Each iovec: a 32-bit address and a 32-bit length.
  const pieces = (iovs, count) =>
    Array.from({length: count}, (_, i) =>
      bytes(view().getUint32(iovs + 8 * i, true), view().getUint32(iovs + 8 * i + 4, true)),
    );

  // Copies `input` into the iovecs; returns the count.
  const deliver = (iovs, count, input) => {
    let done = 0;
    for (const piece of pieces(iovs, count)) {
      const part = input.subarray(done, done + piece.length);
      piece.set(part);
      done += part.length;
      if (done === input.length) break;
    }
    return done;
  };
  const capacity = (iovs, count) => pieces(iovs, count).reduce((sum, p) => sum + p.length, 0);

  const wasi = {
    fd_write(fd, iovs, count, written) {
      if (fd !== 1 && fd !== 2) return BADF;
      let total = 0;
      for (const piece of pieces(iovs, count)) {
        terminal.write(piece.slice());
        total += piece.length;
      }
      view().setUint32(written, total, true);
      return SUCCESS;
    },
    // Every standard stream is a terminal: a character device that cannot seek.
    fd_fdstat_get(fd, status) {
      if (fd > 2) return BADF;
      const v = view();
      v.setUint8(status, CHARACTER_DEVICE);
      v.setUint16(status + 2, 0, true);
      v.setBigUint64(status + 8, fd === 0 ? RIGHT_READ : RIGHT_WRITE, true);
      v.setBigUint64(status + 16, 0n, true);
      return SUCCESS;
    },
    fd_seek: (fd) => (fd > 2 ? BADF : SPIPE),
    fd_close: (fd) => (fd > 2 ? BADF : SUCCESS),
    proc_exit(status) {
      throw new Exit(status);
    },
  };

  const finish = (error) => {
    if (error instanceof Exit) return error.status;
    throw error;
  };

  if (route === 'jspi') {
    wasi.fd_read = new WebAssembly.Suspending(async (fd, iovs, count, read) => {
      if (fd !== 0) return BADF;
      const input = await terminal.read(capacity(iovs, count));
      if (typeof input === 'number') throw new Exit(input);
      view().setUint32(read, deliver(iovs, count, input), true);
      return SUCCESS;
    });
    const instance = /** @type {GcdInstance} */ (
      await WebAssembly.instantiate(module, {wasi_snapshot_preview1: wasi, gcd_page: terminal.reading})
    );
    memory = instance.exports.memory;
    try {
      await WebAssembly.promising(instance.exports._start)();
      return 0;
    } catch (error) {
      return finish(error);
    }
  }

  // Under Asyncify, fd_read starts an unwind and returns. Once the input is
  // there, _start is called again and rewinds to the same call, which then
  // delivers.
  let pending = null; // the read being waited for
  let input = null; // what it brought
  let exports = null;
  let stack = 0; // where Asyncify keeps the unwound stack
  wasi.fd_read = (fd, iovs, count, read) => {
    if (fd !== 0) return BADF;
    if (input === null) {
      pending = terminal.read(capacity(iovs, count));
      exports.asyncify_start_unwind(stack);
      return SUCCESS; // not seen: the program unwinds
    }
    exports.asyncify_stop_rewind();
    view().setUint32(read, deliver(iovs, count, input), true);
    input = null;
    return SUCCESS;
  };
  const instance = /** @type {GcdInstance} */ (
    await WebAssembly.instantiate(module, {wasi_snapshot_preview1: wasi, gcd_page: terminal.reading})
  );
  ({exports} = instance);
  memory = exports.memory;
  // A page of its own past the program's memory: memory that the program
  // grows later comes after it.
  const page = 65536;
  stack = memory.grow(1) * page;
  view().setUint32(stack, stack + 8, true); // the stack's start
  view().setUint32(stack + 4, stack + page, true); // and its end
  try {
    for (;;) {
      exports._start();
      if (pending === null) return 0;
      exports.asyncify_stop_unwind();
      input = await pending;
      pending = null;
      if (typeof input === 'number') return input;
      exports.asyncify_start_rewind(stack);
    }
  } catch (error) {
    return finish(error);
  }
}
