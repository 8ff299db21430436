// Escape in the steps panel returns to the line being typed, wherever the
// keyboard had gone in the panel.
//
// Rule: only an Escape that reaches the panel counts: a part of the panel
// that uses Escape itself stops it there.

// Wires the panel element `panel` to take the focus back to `line`.
export function backToLine(panel, line) {
  panel.addEventListener('keydown', (event) => {
    if (event.key !== 'Escape' || event.defaultPrevented) return;
    event.preventDefault();
    line.focus();
  });
}
