// Keeps gcd's console at its end while the panel beside it changes its size:
// a walk and the larger type widen the panel, and so narrow the console and
// make its lines wrap longer.
//
// Rule: call it once, with the console's scrolling box; a box scrolled back
// by the learner stays where it was.
export function keepAtEnd(box) {
  const measured = () => `${box.clientWidth}x${box.clientHeight}`;
  const ended = () => box.scrollTop + box.clientHeight >= box.scrollHeight - 2;
  let atEnd = ended(); // whether the box was last scrolled to its end
  let size = measured(); // its size when that was known
  // A scroll that comes of the new size itself (Firefox keeps the lines in
  // view where they were) does not count.
  box.addEventListener(
    'scroll',
    () => {
      if (measured() === size) atEnd = ended();
    },
    {passive: true},
  );
  // Only a change of size: not the first call, which comes as it starts.
  new ResizeObserver(() => {
    if (measured() === size) return;
    size = measured();
    if (atEnd) box.scrollTop = box.scrollHeight;
  }).observe(box);
}
