#!/usr/bin/env node
// More ways in for a class: the two boxes for a pair and Try it on prime
// factors and the lcm, by keyboard on a desktop and by touch on a phone, and
// the chain of more than two numbers. Each pair goes into gcd's line as typed,
// so that gcd answers it in the transcript.
//
// Rule: run alone as node web/tests/browser/numbers.mjs SITE [SCREENSHOTS],
// with GCD_BROWSERS, GCD_CASES and GCD_FAIL_FAST as for web/tests/browser.mjs.
import {
  P,
  answer,
  axeViolations,
  closePage,
  coprime,
  expectScreen,
  expectTry,
  line,
  once,
  openPage,
  runAlone,
  shot,
  start,
  suite,
  waitUntil,
} from './helpers.mjs';

const PHONE = {width: 393, height: 851, isMobile: true, hasTouch: true};
const DESKTOP = {width: 1000, height: 900};
const PROJECTOR = {width: 683, height: 384, deviceScaleFactor: 2};

// Waits until the Two boxes button works, which it does once the panel's
// first part has loaded after the first prompt.
const boxesReady = (page) =>
  waitUntil(
    page,
    () => !document.getElementById('two-boxes').disabled,
    null,
    () => 'Two boxes stays disabled',
  );

// In the page: the two boxes as the learner sees them.
const BOXES = () => {
  const form = document.getElementById('pair-boxes');
  const box = (id) => document.getElementById(id);
  return {
    shown: form?.checkVisibility() ?? false,
    expanded: document.getElementById('two-boxes').getAttribute('aria-expanded'),
    focus: document.activeElement?.id ?? null,
    said: form?.querySelector('.pair-said').textContent ?? null,
    line: document.getElementById('line').value,
    values: [box('box-first')?.value, box('box-second')?.value],
    sideways: document.documentElement.scrollWidth > innerWidth,
    // The +/− buttons' widths, the same for the two.
    signs: [...(form?.querySelectorAll('.sign') ?? [])].map((sign) => Math.round(sign.getBoundingClientRect().width)),
    inWindow: [...(form?.querySelectorAll('input, button') ?? [])].every((e) => {
      const r = e.getBoundingClientRect();
      return r.left >= 0 && r.right <= innerWidth;
    }),
  };
};
const boxes = (page) => page.evaluate(BOXES);
// In the page: the boxes' fields and buttons that something else covers at
// their centre, once each is scrolled into view.
const COVERED = () =>
  [...document.querySelectorAll('#pair-boxes input, #pair-boxes button')]
    .filter((part) => {
      part.scrollIntoView({block: 'nearest'});
      const box = part.getBoundingClientRect();
      return !part.contains(document.elementFromPoint(box.x + box.width / 2, box.y + box.height / 2));
    })
    .map((part) => part.id || part.textContent);

// Taps or clicks `selector`, as the device does.
const tap = (page, selector, touch) => (touch ? page.tap(selector) : page.click(selector));

// The test's own arithmetic, on BigInts: the gcd and lcm of a list.
const abs = (n) => (n < 0n ? -n : n);
const gcd2 = (a, b) => (b === 0n ? abs(a) : gcd2(b, a % b));
const lcm2 = (a, b) => (a === 0n || b === 0n ? 0n : abs(a * b) / gcd2(a, b));
const MINUS = '\u2212';
const said = (numbers) => {
  const list = numbers.map((n) => String(n).replace('-', MINUS)).join(', ');
  return `gcd(${list}) = ${numbers.reduce(gcd2)} and lcm(${list}) = ${numbers.map(abs).reduce(lcm2)}.`;
};

// In the page: the chain's part of the panel as the learner sees it.
const CHAIN = () => {
  const offer = document.querySelector('.chain-offer');
  const field = document.getElementById('chain-numbers');
  return {
    offer: offer?.checkVisibility() ? offer.textContent : null,
    open: document.getElementById('part-chain')?.open ?? null,
    said: document.querySelector('.chain-said')?.textContent ?? null,
    steps: [...document.querySelectorAll('.chain-steps li')].map((li) => li.textContent),
    // Lines of the working that say nothing, such as gcd(12, 18) = gcd(12, 18).
    empty: [...document.querySelectorAll('.chain-steps .identity')]
      .map((identity) => identity.textContent)
      .filter((text) => new Set(text.split(' = ')).size === 1),
    // The lcm rows whose working runs on, on the same line, into the sentence after it.
    runOn: [...document.querySelectorAll('.chain-steps li > .identity')].filter((identity) => {
      const after = document.createRange();
      after.selectNodeContents(identity.parentElement);
      after.setStartAfter(identity);
      const [line] = after.getClientRects();
      return line !== undefined && line.top < identity.getBoundingClientRect().bottom - 1;
    }).length,
    invalid: field?.getAttribute('aria-invalid') ?? null,
    line: document.getElementById('line').value,
    sideways: document.documentElement.scrollWidth > innerWidth,
  };
};
const chainOf = (page) => page.evaluate(CHAIN);

// Waits until the chain's status says `words`.
const chainSays = (page, words, what) =>
  waitUntil(
    page,
    (words) => document.querySelector('.chain-said')?.textContent === words,
    words,
    async () => `${what}: the chain shows ${JSON.stringify(await chainOf(page))}, not "${words}"`,
  );

// Gives the page `tryNow()`: Try it as the learner sees it: the heading, the
// answer lines marked chosen, the part, the question, what checking said, the
// fields with their flags (!) and keyboards, the working and what is past the
// window.
const watchTry = (page) =>
  page.evaluate(() => {
    window.tryNow = () => {
      const title = document.querySelector('.try-mine h3');
      return {
        heading: document.getElementById('steps-pair').textContent,
        chosen: document.querySelectorAll('#transcript .chosen').length,
        part: document.querySelector('.try-parts input:checked')?.value,
        ask: document.querySelector('.try-ask')?.textContent,
        said: [...document.querySelectorAll('.try-said p')].map((p) => p.textContent),
        fields: [...document.querySelectorAll('.try-fields input')].map(
          (input) =>
            `${input.getAttribute('aria-label')}${input.getAttribute('aria-invalid') === 'true' ? '!' : ''} ${input.inputMode}`,
        ),
        title: title?.checkVisibility() ? title.textContent : '',
        working: [...document.querySelectorAll('.try-done li, .try-end:not([hidden]) p')].map((p) => p.textContent),
        sideways: document.documentElement.scrollWidth > innerWidth,
      };
    };
  });

const SUITE = suite('more numbers', [
  once(
    "two boxes: a pair typed into gcd's line as typed, by keyboard and by touch",
    async ({browser, origin, problems, setup}) => {
      for (const [name, viewport] of [
        ['desktop', DESKTOP],
        ['phone', PHONE],
        ['projector', PROJECTOR],
      ]) {
        const touch = viewport.hasTouch === true;
        const page = await openPage(browser, origin, problems, {viewport});
        const seen = [P];
        try {
          await start(page, `${origin}/`);
          await boxesReady(page);
          // A draft in gcd's line, which the boxes leave as it was.
          await page.focus('#line');
          await page.keyboard.type('5');
          await tap(page, '#two-boxes', touch);
          let shown = await boxes(page);
          if (!shown.shown || shown.expanded !== 'true' || shown.focus !== 'box-first') {
            throw new Error(`${name}: Two boxes shows ${JSON.stringify(shown)}`);
          }
          // An empty box is told, and nothing reaches gcd.
          await page.keyboard.type('12');
          await page.keyboard.press('Enter');
          await waitUntil(
            page,
            () => document.querySelector('.pair-said')?.textContent !== '',
            null,
            () => `${name}: an empty box was not told`,
          );
          shown = await boxes(page);
          if (shown.focus !== 'box-second' || !/each box/.test(shown.said)) {
            throw new Error(`${name}: with the second box empty, ${JSON.stringify(shown)}`);
          }
          // The sign by its button, then Ask gcd: gcd answers in the transcript.
          await page.keyboard.type('18');
          await tap(page, '#box-first ~ .sign', touch);
          await tap(page, '#pair-boxes button[type="submit"]', touch);
          seen.push('-12,18', ...answer('GCD(-12,18) = 6'));
          await expectScreen(page, seen, `${name}: the boxes' pair`);
          // As typed: a second number typed into the first box reaches gcd as it was typed.
          await page.$eval('#box-first', (input) => (input.value = '12,18'));
          await page.$eval('#box-second', (input) => (input.value = '24'));
          await page.focus('#box-second');
          await page.keyboard.press('Enter');
          seen.push('12,18,24', ...answer('GCD(12,18) = 6'), ...answer('GCD(24,18) = 6'));
          await expectScreen(page, seen, `${name}: three numbers in the boxes`);
          shown = await boxes(page);
          if (
            shown.line !== '5' ||
            shown.said !== '' ||
            shown.focus !== 'box-first' ||
            shown.sideways ||
            !shown.inWindow ||
            shown.signs[0] !== shown.signs[1]
          ) {
            throw new Error(`${name}: after Ask gcd, ${JSON.stringify(shown)}`);
          }
          const covered = await page.evaluate(COVERED);
          if (covered.length > 0) throw new Error(`${name}: the boxes open, ${covered.join(', ')} covered`);
          for (const violation of await axeViolations(page))
            problems.push(`axe-core, ${name}, the boxes open: ${violation}`);
          await page.screenshot({path: shot(`pair-boxes-${name}-${setup.name}.png`)});
          await tap(page, '#two-boxes', touch);
          shown = await boxes(page);
          if (shown.shown || shown.expanded !== 'false')
            throw new Error(`${name}: Two boxes again leaves ${JSON.stringify(shown)}`);
        } finally {
          await closePage(page);
        }
      }
    },
  ),
  once(
    "more than two numbers: the chain from the note on a line and from its field, each gcd typed into gcd's line",
    async ({browser, origin, problems, setup}) => {
      for (const [name, viewport] of [
        ['desktop', DESKTOP],
        ['phone', PHONE],
      ]) {
        const touch = viewport.hasTouch === true;
        const page = await openPage(browser, origin, problems, {viewport});
        const seen = [P];
        try {
          await start(page, `${origin}/`);
          await page.focus('#line');
          await line(page, '12,18,24');
          seen.push('12,18,24', ...answer('GCD(12,18) = 6'), ...answer('GCD(24,18) = 6'));
          await expectScreen(page, seen, `${name}: 12,18,24`);
          const offer = 'Work out gcd(12, 18, 24) and lcm(12, 18, 24) as a chain';
          await waitUntil(
            page,
            (offer) =>
              document.querySelector('.chain-offer')?.checkVisibility() &&
              document.querySelector('.chain-offer').textContent === offer,
            offer,
            async () => `${name}: after 12,18,24 the note offers ${JSON.stringify(await chainOf(page))}`,
          );
          // The offer: gcd answers each pair of the chain, the lcm's first from the gcd's.
          await page.keyboard.type('7');
          await tap(page, '.chain-offer button', touch);
          await chainSays(page, said([12n, 18n, 24n]), `${name}: the offer`);
          seen.push(
            '12,18',
            ...answer('GCD(12,18) = 6'),
            '6,24',
            ...answer('GCD(6,24) = 6'),
            '36,24',
            ...answer('GCD(36,24) = 12'),
          );
          await expectScreen(page, seen, `${name}: the chain of 12,18,24`);
          let shown = await chainOf(page);
          if (
            !shown.open ||
            shown.offer !== null ||
            shown.line !== '7' ||
            shown.steps.length !== 4 ||
            shown.sideways ||
            shown.runOn > 0
          ) {
            throw new Error(`${name}: after the chain of 12,18,24, ${JSON.stringify(shown)}`);
          }
          // The field: a refused entry reaches no one.
          await page.$eval('#chain-numbers', (input) => (input.value = ''));
          await page.focus('#chain-numbers');
          // Work it out with the field empty is told, not silent.
          await page.keyboard.press('Enter');
          await chainSays(page, 'Type two numbers or more, between commas.', `${name}: the field empty`);
          if ((await chainOf(page)).invalid !== 'true') throw new Error(`${name}: the empty field is not flagged`);
          await page.keyboard.type('12, 1.5, 3');
          await page.keyboard.press('Enter');
          await chainSays(
            page,
            '\u201c1.5\u201d has a decimal point: a whole number is written in digits alone.',
            `${name}: 1.5`,
          );
          if ((await chainOf(page)).invalid !== 'true') throw new Error(`${name}: 1.5 is not flagged`);
          // Signs, a zero and both ends of gcd's range; the lcm passes 32 bits.
          for (const [numbers, byPage, signed] of [
            [[12n, 18n], false, false],
            [[2n, 3n, 4n], false, false],
            [[2147483647n, 2147483646n, -6n], true, false],
            [[-2147483648n, -2147483648n, 0n, 6n], false, true],
          ]) {
            await page.$eval('#chain-numbers', (input) => (input.value = ''));
            await page.focus('#chain-numbers');
            await page.keyboard.type(numbers.join(', '));
            await page.keyboard.press('Enter');
            await chainSays(page, said(numbers), `${name}: ${numbers}`);
            // The page says where it worked a gcd out itself, past gcd's 32 bits, and where it typed 2³¹ as −2³¹.
            const {steps, runOn, empty} = await chainOf(page);
            const says = (words) => steps.some((step) => step.includes(words));
            if (
              says('worked this one out itself') !== byPage ||
              says('one more than gcd takes') !== signed ||
              runOn > 0 ||
              empty.length > 0
            ) {
              throw new Error(`${name}: the chain of ${numbers} says ${JSON.stringify(steps)}`);
            }
          }
          // Typed: each pair once, 2³¹ as −2³¹, and never 0,0.
          seen.push(
            '12,18',
            ...answer('GCD(12,18) = 6'),
            '2,3',
            ...coprime('GCD(2,3) = 1'),
            '1,4',
            ...coprime('GCD(1,4) = 1'),
            '6,4',
            ...answer('GCD(6,4) = 2'),
            '2147483647,2147483646',
            ...coprime('GCD(2147483647,2147483646) = 1'),
            '1,-6',
            ...coprime('GCD(1,-6) = 1'),
            '-2147483648,-2147483648',
            ...answer('GCD(-2147483648,-2147483648) = 2147483648'),
            '-2147483648,0',
            ...answer('GCD(-2147483648,0) = 2147483648'),
            '-2147483648,6',
            ...answer('GCD(-2147483648,6) = 2'),
          );
          await expectScreen(page, seen, `${name}: the chains typed from the field`);
          for (const violation of await axeViolations(page))
            problems.push(`axe-core, ${name}, the chain: ${violation}`);
          await page.screenshot({path: shot(`chain-${name}-${setup.name}.png`), fullPage: true});
        } finally {
          await closePage(page);
        }
      }
    },
  ),
  once(
    'Try it on prime factors and the lcm: two ladders, then the gcd and the lcm, by keyboard and by touch',
    async ({browser, origin, problems, setup}) => {
      for (const [name, viewport] of [
        ['desktop', DESKTOP],
        ['phone', PHONE],
        ['projector', {width: 683, height: 384, deviceScaleFactor: 2}],
      ]) {
        const touch = viewport.hasTouch === true;
        const page = await openPage(browser, origin, problems, {viewport});
        // Fills the fields in order, by keyboard or by touch, and checks them.
        const fill = async (...entries) => {
          for (const [i, entry] of entries.entries()) {
            const field = `.try-fields input:nth-of-type(${i + 1})`;
            if (touch) await page.tap(field);
            else await page.focus(field);
            await page.$eval(field, (input) => input.select());
            await page.keyboard.type(entry);
          }
          if (touch) await page.tap('.try-form button[type="submit"]');
          else await page.keyboard.press('Enter');
        };
        try {
          await start(page, `${origin}/`);
          await page.focus('#line');
          await line(page, '1071,462');
          const heading = 'The steps of GCD(1071,462) = 21, the latest answer:';
          await waitUntil(
            page,
            (heading) =>
              document.getElementById('steps-pair').textContent === heading &&
              document.querySelector('.modes button') !== null,
            heading,
            () => `${name}: no steps of 1071,462`,
          );
          await watchTry(page);
          await tap(page, '.modes button:nth-child(2)', touch);
          await tap(page, '.try-parts input[value="primes"]', touch);
          // The fields of a rung, named with their rung and ladder.
          const fields = (n, flags = ['', ''], rung = 'rung 1 of ladder 1') => [
            `prime factor of ${n}, ${rung}${flags[0]} numeric`,
            `other factor of ${n}, ${rung}${flags[1]} numeric`,
          ];
          await expectTry(
            page,
            {
              part: 'primes',
              chosen: 0,
              ask: 'The ladder of 1071: at each rung write what is left as a prime times another whole number, until 1 is left. Rung 1: 1071.',
              fields: fields(1071),
            },
            `${name}: the ladders`,
          );
          // Wrong rungs: told without the prime asked for, flagged, then a hint.
          await fill('21', '51');
          await expectTry(
            page,
            {
              said: ['21 divides 1071, but 21 is not a prime: it has a factor other than 1 and itself.'],
              fields: fields(1071, ['!', '']),
            },
            `${name}: a composite rung`,
          );
          await fill('7', '150');
          await expectTry(
            page,
            {
              said: [
                '7 \u00d7 150 = 1050, not 1071.',
                'Hint: try dividing 1071 by each prime in turn, from the smallest.',
              ],
              fields: fields(1071, ['', '!']),
            },
            `${name}: a wrong other factor, and the hint`,
          );
          for (const [p, q, n] of [
            ['17', '63', 1071],
            ['3', '21', 63],
            ['3', '7', 21],
          ]) {
            await fill(p, q);
            await expectTry(page, {said: [`Right: ${n} = ${p} \u00d7 ${q}.`]}, `${name}: ${n}`);
          }
          await fill('7', '1');
          await expectTry(
            page,
            {
              said: ['Right: 7 = 7 \u00d7 1, and 1 ends the ladder: 1071 = 3\u00b2 \u00d7 7 \u00d7 17.'],
              fields: fields(462, undefined, 'rung 1 of ladder 2'),
            },
            `${name}: the ladder's end`,
          );
          // The second ladder shown, rung by rung; then the gcd and the lcm.
          for (let rung = 0; rung < 4; rung++) await tap(page, '.try-buttons button:not([type="submit"])', touch);
          await expectTry(page, {fields: ['greatest common divisor of 1071 and 462 numeric']}, `${name}: the gcd`);
          await fill('42');
          await expectTry(
            page,
            {said: ['42 is not a factor of 1071: 1071 \u00f7 42 is not a whole number.']},
            `${name}: 42`,
          );
          await fill('21');
          await expectTry(page, {fields: ['least common multiple of 1071 and 462 numeric']}, `${name}: the lcm`);
          await fill('23562');
          const end = await expectTry(
            page,
            {ask: 'Done: your working, beside the answer gcd printed.', chosen: 1, heading},
            `${name}: the end`,
          );
          for (const expected of [
            'gcd printed: GCD(1071,462) = 21',
            'Your ladder of 1071: 1071 = 3\u00b2 \u00d7 7 \u00d7 17.',
            'The ladder of 462: 462 = 2 \u00d7 3 \u00d7 7 \u00d7 11.',
            "Your least common multiple, 23562; from gcd's answer, 1071 \u00d7 462 / 21 = 23562.",
          ]) {
            if (!end.working.includes(expected))
              throw new Error(`${name}: the end lacks "${expected}": ${JSON.stringify(end.working)}`);
          }
          if (end.sideways) throw new Error(`${name}: the page scrolls sideways at the end of the ladders`);
          for (const violation of await axeViolations(page))
            problems.push(`axe-core, ${name}, the ladders: ${violation}`);
          await page.screenshot({path: shot(`try-primes-${name}-${setup.name}.png`)});
        } finally {
          await closePage(page);
        }
      }
    },
  ),
]);

export default SUITE;
await runAlone(import.meta.url, SUITE);
