// What a learner chose in the panel (the sections open, the way Bézout's
// identity is worked out), kept for their next visit in the browser's storage.
//
// Rule: recall() and remember() never throw. Where storage is refused, as in a
// private window, by a policy or in a sandboxed frame, the page works on and
// forgets.
const PREFIX = 'gcd.';

// The value kept for `key`, else `fallback`.
export function recall(key, fallback) {
  try {
    return localStorage.getItem(PREFIX + key) ?? fallback;
  } catch {
    return fallback;
  }
}

export function remember(key, value) {
  try {
    localStorage.setItem(PREFIX + key, value);
  } catch {
    // Refused: the choice holds for this visit only.
  }
}
