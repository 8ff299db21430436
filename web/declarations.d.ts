// What TypeScript cannot see for itself: JavaScript Promise Integration, which
// lets gcd.wasm wait on a promise where the browser has it, and what
// console/wasi.js calls of gcd.wasm and gcd-asyncify.wasm.
declare namespace WebAssembly {
  class Suspending {
    constructor(run: (...args: number[]) => Promise<number>);
  }
  function promising(run: Function): (...args: unknown[]) => Promise<unknown>;
}

type GcdInstance = {
  exports: {
    memory: WebAssembly.Memory;
    _start: () => void;
    // Asyncify's, in gcd-asyncify.wasm only.
    asyncify_start_unwind: (stack: number) => void;
    asyncify_stop_unwind: () => void;
    asyncify_start_rewind: (stack: number) => void;
    asyncify_stop_rewind: () => void;
  };
};
