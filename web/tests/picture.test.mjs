// Euclid's picture as the panel gets it, built with a stand-in for the
// browser's document: what a screen reader is told, what the page's policy
// allows, and the colours the page's style sheets give it.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {test} from 'node:test';
import './words.mjs';
import {euclid} from '../working/euclid.js';
import {picture} from '../views/picture.js';
import {STYLES} from '../panel/loader.js';
import {cut, schematic} from '../working/squares.js';

const SVG = 'http://www.w3.org/2000/svg';

// Just what picture() may use of a document, and no more.
class Element {
  constructor(namespace, name) {
    assert.equal(namespace, SVG, `<${name}> in the SVG namespace`);
    Object.assign(this, {name, attributes: new Map(), children: []});
  }

  setAttribute(key, value) {
    assert.equal(typeof value, 'string', key);
    this.attributes.set(key, value);
  }

  append(...children) {
    this.children.push(...children);
  }

  *all() {
    yield this;
    for (const child of this.children) if (child instanceof Element) yield* child.all();
  }

  get text() {
    return this.children.map((child) => (child instanceof Element ? child.text : child)).join('');
  }
}

const document = {createElementNS: (namespace, name) => new Element(namespace, name)};
// The picture as the panel draws it, from the pair's working.
const pictureOf = (first, second) => {
  const steps = euclid(first, second);
  return picture(document, steps, cut(steps));
};

test('an SVG image named by its caption, each band in its classes, the gcd marked, no style attribute', () => {
  const cases = [
    // [first, second, squares drawn, toScale]
    [270, 192, 11, true],
    [-12, 18, 3, true],
    [2147483647, 1, 3, false],
    [1, 1000000, 3, false],
    [-2147483648, 2147483647, 4, false],
    [1000, 7, 3 + 1 + 3, false], // 142 of 7, 1 of 6, 6 of 1,
  ];
  for (const [first, second, count, toScale] of cases) {
    const label = `${first},${second}`;
    const drawn = pictureOf(first, second);
    const svg = drawn.element;
    assert.equal(drawn.toScale, toScale, label);
    assert.equal(svg.name, 'svg', label);
    assert.equal(svg.attributes.get('role'), 'img', label);
    assert.deepEqual([svg.children[0].name, svg.children[0].text], ['title', drawn.caption], label);
    const elements = [...svg.all()];
    assert.ok(
      elements.every((element) => !element.attributes.has('style')),
      `${label}: a style attribute`,
    );
    const rects = elements.filter((element) => element.name === 'rect');
    assert.equal(rects.length, count, `${label}: squares`);
    // Every band a group of its own, coloured in turn.
    const bands = svg.children.filter((child) => child.name === 'g');
    const {bands: expected} = cut(euclid(first, second));
    assert.deepEqual(
      bands.map((band) => band.attributes.get('class')),
      expected.map((_, i) => `band tone-${i % 4}`),
      label,
    );
    // Each band is its division's part of the picture, by that division's index.
    assert.deepEqual(
      bands.map((band) => band.attributes.get('data-step')),
      expected.map((_, i) => String(i)),
      label,
    );
    // The one square marked as the gcd is the last, and as large as the gcd to scale.
    const marked = rects.filter((rect) => rect.attributes.get('class') === 'gcd');
    assert.deepEqual(marked, [rects.at(-1)], `${label}: the gcd's square`);
    if (toScale) assert.equal(Number(marked[0].attributes.get('width')), euclid(first, second).result, label);
    // Its mark, a wide edge, is clipped to the square itself: none of it
    // falls outside the rectangle.
    const clip = /^url\(#([\w-]+)\)$/.exec(marked[0].attributes.get('clip-path') ?? '')?.[1];
    const clipPath = elements.find((element) => element.name === 'clipPath' && element.attributes.get('id') === clip);
    assert.ok(clipPath, `${label}: the gcd's mark is not clipped`);
    assert.equal(clipPath.attributes.get('clipPathUnits'), 'objectBoundingBox', label);
    assert.deepEqual(
      clipPath.children.map((shape) => shape.attributes.get('d')),
      ['M0 0H1V1H0Z'],
      label,
    );
    // Everything inside the viewBox.
    const [x, y, width, height] = svg.attributes.get('viewBox').split(' ').map(Number);
    for (const rect of rects) {
      const [rx, ry, rw, rh] = ['x', 'y', 'width', 'height'].map((key) => Number(rect.attributes.get(key)));
      assert.ok(rx > x && ry > y && rx + rw < x + width && ry + rh < y + height, `${label}: a square outside`);
    }
  }
});

test('the schematic picture names each band, and elides the squares of the long ones', () => {
  const svg = pictureOf(-2147483648, 2147483647).element;
  const texts = [...svg.all()].filter((element) => element.name === 'text').map((element) => element.text);
  assert.deepEqual(texts, ['1 square of 2147483647', '\u2026', '2147483647 squares of 1']);
  assert.equal(schematic(cut(euclid(-2147483648, 2147483647)).bands).rows.length, 2);
});

test('a pair with a zero: no picture, the caption says why', () => {
  assert.deepEqual(pictureOf(0, -5), {
    element: null,
    caption: 'Nothing to draw: a rectangle of 5 by 0 has no area.',
    toScale: false,
  });
});

// WCAG's relative luminance of '#rrggbb' and the contrast of two colours.
function luminance(hex) {
  const [r, g, b] = [1, 3, 5]
    .map((i) => parseInt(hex.slice(i, i + 2), 16) / 255)
    .map((c) => (c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4));
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}
const contrast = (a, b) => {
  const [light, dark] = [luminance(a), luminance(b)].sort((p, q) => q - p);
  return (light + 0.05) / (dark + 0.05);
};

// Each rule of the style sheets as [selector, {property: value}], and the dark
// scheme's as well, for which the light ones hold unless it says otherwise.
function schemes(css) {
  const rules = (text) =>
    [...text.matchAll(/([^{}]+)\{([^{}]*)\}/g)].map(([, selector, body]) => [
      selector.trim(),
      Object.fromEntries([...body.matchAll(/([\w-]+): ([^;]+);/g)].map(([, k, v]) => [k, v])),
    ]);
  const plain = css.replace(/\/\*[\s\S]*?\*\//g, '');
  const dark = [...plain.matchAll(/@media \(prefers-color-scheme: dark\) \{((?:[^{}]*\{[^{}]*\})*)\s*\}/g)];
  const top = plain.replace(/@media[^{]*\{(?:[^{}]*\{[^{}]*\})*\s*\}/g, '');
  const light = rules(top);
  return {light, dark: [...light, ...dark.flatMap(([, body]) => rules(body))]};
}

test("the style sheets: labels at 4.5:1 or more on every band's tint, edges at 3:1, light and dark", () => {
  const css = ['console/style.css', ...STYLES]
    .map((file) => readFileSync(new URL(`../${file}`, import.meta.url), 'utf8'))
    .join('\n');
  for (const [scheme, rules] of Object.entries(schemes(css))) {
    // The last rule that sets `property` for `selector`.
    const value = (selector, property) =>
      rules.findLast(([s, body]) => s === selector && property in body)?.[1][property];
    const colour = (name) => value(':root', `--${name}`);
    // The colours the contrasts below are about.
    assert.deepEqual(
      [
        value('.euclid-picture rect', 'fill'),
        value('.euclid-picture rect', 'stroke'),
        value('.euclid-picture text', 'fill'),
        value('.euclid-picture .gcd', 'stroke'),
      ],
      ['var(--tint)', 'var(--border)', 'var(--text)', 'var(--accent)'],
      scheme,
    );
    for (let tone = 0; tone < 4; tone += 1) {
      const tint = value(`.tone-${tone}`, '--tint');
      assert.match(tint ?? '', /^#[0-9a-f]{6}$/, `${scheme}: .tone-${tone}'s tint`);
      assert.ok(contrast(colour('text'), tint) >= 4.5, `${scheme}: labels on tone ${tone}`);
      assert.ok(contrast(colour('border'), tint) >= 3, `${scheme}: edges on tone ${tone}`);
      assert.ok(contrast(colour('accent'), tint) >= 3, `${scheme}: the gcd's edge on tone ${tone}`);
    }
  }
});
