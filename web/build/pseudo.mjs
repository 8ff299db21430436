// Two pseudo-languages for the browser suites, derived from the English
// messages and never shipped: English accented and some 40% longer (en-XA),
// and a right-to-left one written in Arabic letters (ar-XB). In either, any
// letter of the Latin alphabet left on the page is a word the messages miss.
//
// Rule: only a message's own text changes; its ids, placeables, markup tags,
// variant keys and the names that stay in every language (KEPT) are left as
// they are. A message's text is on lines of its own, as en.ftl writes it.

// The names that every language writes as English does.
export const KEPT = ['gcd', 'GCD', 'lcm', 'Ctrl-D', 'Ctrl-C', 'Ctrl-U', 'Alt-Up', 'Alt-Down', 'Alt-L', 'Python'];

const LATIN = 'abcdefghijklmnopqrstuvwxyz';
const ACCENTED = 'áƀçđéƒĝĥíĵķĺɱñóþǫŕšţúṽŵẋýž';
const ARABIC = 'ابتثجحخدذرزسشصضطظعغفقكلمنه';

// The text outside placeables, markup tags, addresses and KEPT names, changed letter by letter.
const KEEP = new RegExp(
  `(\\{[^}]*\\}|\\{[^}]*->|<\\/?[a-z]+>|https?://[^\\s<]+|${KEPT.map((name) => `\\b${name}\\b`).join('|')})`,
);
const changed = (text, letter) =>
  text
    .split(KEEP)
    .map((part, index) => (index % 2 === 1 ? part : part.replace(/[A-Za-z]/g, letter)))
    .join('');

const accented = (char) => {
  const at = LATIN.indexOf(char.toLowerCase());
  const made = char === char.toLowerCase() ? ACCENTED[at] : ACCENTED[at].toUpperCase();
  return 'aeiou'.includes(char.toLowerCase()) ? made + made : made;
};
const arabic = (char) => ARABIC[LATIN.indexOf(char.toLowerCase())];

// Every line of `ftl` with its message text changed, and, for `categories`,
// a variant for each plural category a select lacks, a copy of its default.
function pseudo(ftl, letter, categories = []) {
  const out = [];
  let variants = [];
  for (const line of ftl.split('\n')) {
    const variant = /^(\s*\*?\[[\w-]+\]\s*)(.*)$/.exec(line);
    const start = /^((?:-?[\w-]+|\s+\.[\w-]+) = ?)(.*)$/.exec(line);
    if (line.trim() === '' || line.startsWith('#')) {
      out.push(line);
    } else if (variant !== null) {
      variants.push(variant);
      out.push(variant[1] + changed(variant[2], letter));
    } else if (/^\s*\}/.test(line)) {
      const keys = variants.map(([, key]) => /\[([\w-]+)\]/.exec(key)[1]);
      const fallback = variants.find(([, key]) => key.includes('*'));
      if (fallback && keys.includes('other')) {
        for (const category of categories.filter((name) => !keys.includes(name))) {
          out.push(fallback[1].replace(/\*?\[[\w-]+\]/, ` [${category}]`) + changed(fallback[2], letter));
        }
      }
      variants = [];
      out.push(line);
    } else if (start !== null) {
      out.push(start[1] + changed(start[2], letter));
    } else {
      out.push(changed(line, letter));
    }
  }
  return out.join('\n');
}

export const PSEUDO = [
  {tag: 'en-XA', name: 'Ëñĝĺíšĥ (þšéúđó)', dir: 'ltr', made: (ftl) => pseudo(ftl, accented)},
  {
    tag: 'ar-XB',
    name: 'عربي (زائف)',
    dir: 'rtl',
    made: (ftl) => pseudo(ftl, arabic, new Intl.PluralRules('ar').resolvedOptions().pluralCategories),
  },
];
