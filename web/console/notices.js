// What the page says when it cannot run as it should: a file of its own that
// did not load, a browser without WebAssembly. Loaded only then, it puts in the
// words of these notices in the page's language, from messages/notices-TAG.js
// (made by the build from the language's messages), and shows the notice.
//
// Rule: neither call throws. Where the words do not load either, a failure is
// told by its file and the server's answer alone.

// Resolves once the notices' words are in, or cannot be.
const words = (document) =>
  new Promise((done) => {
    const src = `messages/notices-${document.documentElement.lang}.js`;
    document.head.append(Object.assign(document.createElement('script'), {src, onload: done, onerror: done}));
  });

// Fills `element` with its words for a failure of `kind` (its data-KIND),
// their {$name}s from `values`.
export async function tell(document, element, kind, values) {
  await words(document);
  const said = element.dataset[kind];
  element.textContent =
    said === undefined
      ? `⚠ ${Object.values(values).filter(Boolean).join(' ')}`
      : said.replace(/\{\$(\w+)\}/g, (_, name) => values[name]);
}

// Shows the notice `id` once its words are in.
export async function show(document, id) {
  await words(document);
  document.getElementById(id).hidden = false;
}
