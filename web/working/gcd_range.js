// gcd's range: the signed 32-bit integers it reads, and the magnitude of the
// least of them, 2³¹, which one answer reaches (GCD(-2147483648,0)).
//
// Rule: these are Numbers; a module that works in BigInt converts them.
export const INT32_MIN = -2147483648;
export const INT32_MAX = 2147483647;
export const LARGEST = -INT32_MIN; // the largest magnitude gcd reads
