#!/usr/bin/env node
// The page in other languages, on the suites' own site with the
// pseudo-languages (SITE-pseudo, built by the target web-pseudo): English
// accented and longer, and a right-to-left one. In each, no Latin letter of the
// page's words is left outside gcd's transcript, nothing overflows at 320 px
// and axe-core finds nothing; the numbers of the working are English's; Try
// it and practice worked through, every sentence met; the chooser, the choice
// kept, a link's language, and right to left.
//
// Rule: run alone as node web/tests/browser/languages.mjs SITE [SCREENSHOTS],
// with GCD_BROWSERS, GCD_CASES and GCD_FAIL_FAST as for web/tests/browser.mjs.
import {execFileSync} from 'node:child_process';
import {KEPT, PSEUDO} from '../../build/pseudo.mjs';
import {LANGUAGES as LISTED} from '../../messages/languages.js';
import {settled} from '../browsers.mjs';
import {
  axeViolations,
  closePage,
  line,
  once,
  openPage,
  runAlone,
  shot,
  start,
  suite,
  waitUntil,
  withPseudo,
} from './helpers.mjs';
import {resultLink} from '../../working/result_link.js';

const LANGUAGES = PSEUDO.map(({tag, dir}) => ({tag, dir}));

// The lines typed in each language: a clean pair, a relatively prime one,
// signs, a pair gcd finishes with the next line, which ends the run.
const LINES = ['1071,462', '7,9', '-12,+18', '5,', '0,0'];
const ANSWERS = 4;

// Lines that gcd does not read as typed, none with a Latin letter, since a
// note quotes them: no comma, a sign alone, a third number, a digit that only
// looks like one, a number past gcd's range, then a pair that gcd waits to
// finish; and how many answers gcd gives them.
const MISTYPED = ['1071 462', '+7,-', '12,18,9', '\uff11,2', '2147483648,3', '-,5', '5,'];
const ANSWERED = 13;

// Opens the page in `tag` by its link and types LINES; resolves once the run
// has ended and the panel has drawn the latest answer.
async function typed(page, origin, tag) {
  await start(page, `${origin}/?lang=${tag}`);
  for (const text of LINES) await line(page, text);
  await waitUntil(
    page,
    (count) =>
      document.body.dataset.state === 'ended' &&
      document.querySelectorAll('#transcript .answer').length === count &&
      document.getElementById('working').children.length > 0,
    ANSWERS,
    () => `the answers to ${LINES.join(', ')} did not come in ${tag}`,
  );
}

// Chooses the transcript's answer at `index` in the page in `tag`; resolves
// once its steps are shown.
async function choose(page, tag, index) {
  await page.$$eval('#transcript .answer', (answers, index) => answers[index].click(), index);
  await waitUntil(
    page,
    (index) => document.querySelectorAll('#transcript .answer')[index].classList.contains('chosen'),
    index,
    () => `${tag}: answer ${index + 1} was not chosen`,
  );
}

// The page's words outside gcd's transcript and the typed line, the names
// of its controls too, in the parts that `scope` selects. What is marked as
// in another language, such as the chooser's names of languages, is left out.
const WORDS = (scope) => {
  const texts = [];
  const skipped = (element) =>
    element.closest('#transcript, script, style, noscript, code, [hidden]') !== null ||
    element.closest('[lang]').lang !== document.documentElement.lang;
  for (const part of document.querySelectorAll(scope)) {
    const walker = document.createTreeWalker(part, NodeFilter.SHOW_TEXT | NodeFilter.SHOW_ELEMENT);
    for (let node = walker.currentNode; node !== null; node = walker.nextNode()) {
      if (node.nodeType === Node.ELEMENT_NODE) {
        if (skipped(node)) continue;
        for (const name of ['aria-label', 'title', 'placeholder', 'alt']) {
          if (node.hasAttribute(name)) texts.push(node.getAttribute(name));
        }
      } else if (!skipped(node.parentElement)) {
        texts.push(node.textContent);
      }
    }
  }
  return [document.title, ...texts];
};

// What of `texts` is a Latin word: English the messages missed. The names
// every language keeps, and the names of the languages in the chooser, are
// no miss.
const english = (texts) => [
  ...new Set(
    texts
      .join(' ')
      .replace(new RegExp(`(?:${KEPT.map((name) => `\\b${name}\\b`).join('|')})`, 'g'), ' ')
      .match(/[A-Za-z]{2,}/g) ?? [],
  ),
];

// The parts of the page whose words are in the messages, so far: the panel's
// own sentences join as their modules' words move into the messages.
const SCOPE = [
  'header',
  '.controls',
  '#steps-heading',
  '#steps-pair',
  '#steps-sentences',
  '#working summary',
  '#part-why',
  '#part-bezout',
  '#part-inverses',
  '#part-picture',
  '#part-lcm',
  '#part-primes',
  '#working legend',
  '#working .way',
  '.type-choice',
  '.share',
  'footer',
  '#transcript .note',
].join(', ');

// In the page: `value` typed into the field `id` of the panel, whose part
// works it out as it is typed or once it is sent.
const TYPE_INTO = ([id, value, send]) => {
  const field = document.getElementById(id);
  field.closest('details').open = true;
  field.value = value;
  field.dispatchEvent(new Event('input', {bubbles: true}));
  if (send) field.form.requestSubmit();
};

// The chain's status once `numbers` are sent in `tag`: it resolves once the
// status says something other than `before`, and, with `steps`, once the
// chain's steps are drawn.
async function chainSaid(page, tag, numbers, before, steps) {
  await page.evaluate(TYPE_INTO, ['chain-numbers', numbers, true]);
  await waitUntil(
    page,
    ([before, steps]) => {
      const said = document.querySelector('.chain-said').textContent;
      return said !== '' && said !== before && (!steps || document.querySelectorAll('.chain-steps li').length > 0);
    },
    [before, steps],
    () => `${tag}: the chain of ${numbers} said nothing new`,
  );
  return page.$eval('.chain-said', (said) => said.textContent);
}

// Types `numbers`, three, into gcd's line in the page in `tag`, and the chain
// that the note offers for them; resolves once it is drawn, with the offer's
// and the chain's words before it was.
async function chainOffered(page, origin, tag, numbers) {
  await start(page, `${origin}/?lang=${tag}`);
  await line(page, numbers);
  await waitUntil(
    page,
    () => document.querySelector('.chain-offer')?.checkVisibility(),
    null,
    () => `${tag}: ${numbers} offers no chain`,
  );
  const said = await page.evaluate(WORDS, '.chain-offer, #part-chain');
  await page.click('.chain-offer button');
  await waitUntil(
    page,
    () => document.querySelectorAll('.chain-steps li').length === 4,
    null,
    () => `${tag}: the chain of ${numbers} was not drawn`,
  );
  return said;
}

// The equations of the working, each of which reads left to right in every
// language: Bézout's identity and its rows, the lcm's line, the prime
// factors, a·x + b·y = c and its solutions, and the chain.
const EQUATIONS = [
  '#part-bezout .identity',
  '#part-bezout .formula',
  '#part-lcm .identity',
  '#part-primes .formula',
  '#part-equation .identity',
  '#part-equation .formula',
  '#part-inverses .identity',
  '#part-chain .identity',
];

// Opens the page in `tag`, types `pair` and presses the mode's button
// `which`: 1 Step by step, 2 Try it; resolves once the button is there.
async function inMode(page, origin, tag, pair, which) {
  await start(page, `${origin}/?lang=${tag}`);
  await line(page, pair);
  const button = `.modes:not([hidden]) button:nth-child(${which})`;
  await waitUntil(
    page,
    (button) => document.querySelector(button) !== null,
    button,
    () => `${tag}: no mode ${which} for ${pair}`,
  );
  await page.click(button);
}

// In the page: what Try it shows, as tryStep() waits for it to change.
const TRY_SHOWN = () =>
  [...document.querySelectorAll('.try-ask, .try-said, .try-done')].map((part) => part.textContent).join('|');

// Does `act()` in Try it, and resolves once Try it shows something new: its
// question, what checking said or its working.
async function tryStep(page, what, act) {
  const before = await page.evaluate(TRY_SHOWN);
  await act();
  await waitUntil(
    page,
    (before) =>
      [...document.querySelectorAll('.try-ask, .try-said, .try-done')].map((part) => part.textContent).join('|') !==
      before,
    before,
    what,
  );
}

// Works through the part of Try it at hand to its end, as a learner who
// needs every sentence: each question left empty, then wrong until both
// hints have come, then its step shown; at the divisions' end, on to the
// working back. Adds the English met in `scope` at each state to `left`.
async function workedThrough(page, tag, scope, left) {
  const look = async () => {
    for (const word of english(await page.evaluate(WORDS, scope))) left.add(word);
  };
  const click = (selector) =>
    tryStep(
      page,
      () => `${tag}: ${selector} changed nothing in Try it`,
      () => page.click(selector),
    );
  for (;;) {
    await look();
    const stage = await page.evaluate(() => {
      if (!document.querySelector('.try-choice').hidden) return 'choose';
      return document.querySelector('.try-end').hidden ? 'ask' : 'done';
    });
    if (stage === 'done') return;
    if (stage === 'choose') {
      await click('.try-choice button');
      continue;
    }
    // Each entry in every field, an empty one clearing it.
    for (const entry of ['', '999983', '999979', '999961']) {
      await tryStep(
        page,
        () => `${tag}: Try it said nothing new on ${JSON.stringify(entry)}`,
        async () => {
          for (const field of await page.$$('.try-fields input')) {
            await field.focus();
            await field.evaluate((input) => input.select());
            await (entry === '' ? page.keyboard.press('Delete') : page.keyboard.type(entry));
          }
          await page.keyboard.press('Enter');
        },
      );
      await look();
    }
    if (await page.$eval('.try-form .try-buttons button:nth-child(3)', (none) => !none.hidden)) {
      await click('.try-form .try-buttons button:nth-child(3)');
      await look();
    }
    await click('.try-form .try-buttons button:nth-child(2)');
  }
}

const SUITE = suite('the page in other languages', [
  once(
    'in every language of the list at 320x568, with Step by step open: its lang and dir, nothing overflows, axe-core finds nothing',
    async ({browser, origin, problems}) => {
      for (const {tag, dir} of LISTED) {
        const page = await openPage(browser, origin, problems, {viewport: {width: 320, height: 568}});
        await typed(page, origin, tag);
        await page.click('.modes button');
        await waitUntil(
          page,
          () => document.querySelector('.walk-bar')?.checkVisibility(),
          null,
          () => `${tag}: Step by step did not open`,
        );
        const shown = await page.evaluate(() => ({
          lang: document.documentElement.lang,
          dir: document.documentElement.dir,
          wide: document.documentElement.scrollWidth - document.documentElement.clientWidth,
        }));
        if (shown.lang !== tag || shown.dir !== dir)
          problems.push(`${tag}: the page is <html lang=${shown.lang} dir=${shown.dir}>`);
        if (shown.wide > 0) problems.push(`${tag}: the page is ${shown.wide} px wider than its 320 px window`);
        for (const violation of await axeViolations(page)) problems.push(`${tag}, axe-core: ${violation}`);
        await page.screenshot({path: shot(`language-${tag}-320.png`), fullPage: true});
        await closePage(page);
      }
    },
  ),
  once(
    'in each pseudo-language at 320x568: no English outside the transcript, nothing overflows, axe-core finds nothing',
    async ({browser, problems}) =>
      withPseudo(async (origin) => {
        for (const {tag, dir} of LANGUAGES) {
          const page = await openPage(browser, origin, problems, {viewport: {width: 320, height: 568}});
          await typed(page, origin, tag);
          const shown = await page.evaluate(() => ({
            lang: document.documentElement.lang,
            dir: document.documentElement.dir,
          }));
          if (shown.lang !== tag || shown.dir !== dir)
            problems.push(`${tag}: the page is <html lang=${shown.lang} dir=${shown.dir}>`);
          const left = english(await page.evaluate(WORDS, SCOPE));
          if (left.length > 0) problems.push(`${tag}: English on the page: ${left.join(' ')}`);
          // The title from the first paint, the description once the messages are in.
          const head = english(
            await page.evaluate(() => [document.title, document.querySelector('meta[name="description"]').content]),
          );
          if (head.length > 0) problems.push(`${tag}: English in the title or description: ${head.join(' ')}`);
          const wide = await page.evaluate(
            () => document.documentElement.scrollWidth - document.documentElement.clientWidth,
          );
          if (wide > 0) problems.push(`${tag}: the page is ${wide} px wider than its 320 px window`);
          // A key's name on one line: Alt-↓ is no "Alt-" at a line's end.
          const keys = await page.$$eval('kbd', (keys) =>
            keys.filter((key) => key.getClientRects().length > 1).map((key) => key.textContent),
          );
          if (keys.length > 0) problems.push(`${tag}: keys broken over lines: ${keys.join(', ')}`);
          for (const violation of await axeViolations(page)) problems.push(`${tag}, axe-core: ${violation}`);
          await page.screenshot({path: shot(`language-${tag}.png`), fullPage: true});
          await closePage(page);
        }
      }),
  ),
  once(
    "in each pseudo-language, the panel's own words: its heading, the line meant, Two boxes, Copy link, Larger type",
    async ({browser, problems}) =>
      withPseudo(async (origin) => {
        for (const {tag} of LANGUAGES) {
          const page = await openPage(browser, origin, problems);
          await start(page, `${origin}/?lang=${tag}`);
          for (const text of ['17,5', '1071 462']) await line(page, text);
          // The latest answer's note offers the line meant.
          await waitUntil(
            page,
            () => document.querySelector('#steps .meant')?.hidden === false && document.querySelector('.type-choice'),
            null,
            () => `${tag}: the note on 1071 462 offers no line meant`,
          );
          const meant = await page.evaluate(() =>
            [document.getElementById('steps-pair'), document.querySelector('#steps .meant')].map(
              (element) => element.textContent,
            ),
          );
          // The first answer, whose heading names its place.
          await page.$$eval('#transcript .answer', (answers) => answers[0].click());
          await waitUntil(
            page,
            () => document.querySelector('#transcript .answer').classList.contains('chosen'),
            null,
            () => `${tag}: the first answer was not chosen`,
          );
          await page.click('#two-boxes');
          await page.click('#pair-boxes button[type=submit]');
          await page.click('#copy-link');
          await waitUntil(
            page,
            () =>
              document.querySelector('#pair-boxes .pair-said').textContent !== '' &&
              document.getElementById('share-status').textContent !== '',
            null,
            () => `${tag}: Ask gcd with empty boxes, or Copy link, said nothing`,
          );
          const texts = await page.evaluate(() => {
            const button = document.querySelector('.type-choice');
            const boxes = document.getElementById('pair-boxes');
            return [
              document.getElementById('steps-pair').textContent,
              button.textContent,
              button.title,
              ...[...boxes.querySelectorAll('label, button')].map((element) => element.textContent),
              ...[...boxes.querySelectorAll('[aria-label]')].map((element) => element.getAttribute('aria-label')),
              boxes.querySelector('.pair-said').textContent,
              // Copy link's word, without the link's address.
              document.getElementById('share-status').firstChild.textContent,
            ];
          });
          // gcd's answer line in the heading stays as gcd wrote it.
          const left = english([...meant, ...texts].map((text) => text.replace(/GCD\([^)]*\)/g, ' ')));
          if (left.length > 0) problems.push(`${tag}: English in the panel's words: ${left.join(' ')}`);
          await closePage(page);
        }
      }),
  ),
  once('the notes on mistyped lines and the word while gcd waits: no English in them', async ({browser, problems}) =>
    withPseudo(async (origin) => {
      for (const tag of ['en', ...LANGUAGES.map(({tag}) => tag)]) {
        const page = await openPage(browser, origin, problems);
        await start(page, `${origin}/?lang=${tag}`);
        for (const text of MISTYPED) await line(page, text);
        await waitUntil(
          page,
          (count) =>
            (document.getElementById('waiting')?.textContent ?? '') !== '' &&
            document.querySelectorAll('#transcript .answer').length === count,
          ANSWERED,
          () => `${tag}: the answers to ${MISTYPED.join(', ')} or the word while gcd waits did not come`,
        );
        const said = [await page.$eval('#waiting', (word) => word.textContent)];
        for (let index = 0; index < ANSWERED; index++) {
          await choose(page, tag, index);
          said.push(await page.$eval('#steps-reading', (reading) => reading.textContent));
        }
        if (tag === 'en') {
          if (english(said).length === 0) problems.push(`en: the notes are not English: ${said.join(' ')}`);
        } else {
          const left = english(said);
          if (left.length > 0) problems.push(`${tag}: English in the notes: ${left.join(' ')}`);
        }
        await closePage(page);
      }
    }),
  ),
  once('the numbers of the working are the same in every language, for a table of pairs', async ({browser, problems}) =>
    withPseudo(async (origin) => {
      const digits = () => document.getElementById('steps').innerText.match(/\d+/g);
      const seen = {};
      for (const tag of ['en', ...LANGUAGES.map(({tag}) => tag)]) {
        const page = await openPage(browser, origin, problems);
        await typed(page, origin, tag);
        seen[tag] = [];
        for (let index = 0; index < ANSWERS; index++) {
          await choose(page, tag, index);
          seen[tag].push((await page.evaluate(digits)).join(' '));
        }
        await closePage(page);
      }
      for (const {tag} of LANGUAGES) {
        if (JSON.stringify(seen[tag]) !== JSON.stringify(seen.en)) {
          problems.push(`${tag}'s numbers: ${JSON.stringify(seen[tag])}, English's ${JSON.stringify(seen.en)}`);
        }
      }
    }),
  ),
  once(
    'the chooser: each language by its own name, the choice kept, the lines typed again, a link in its language',
    async ({browser, problems}) =>
      withPseudo(async (origin) => {
        const page = await openPage(browser, origin, problems);
        await start(page, `${origin}/`);
        await line(page, '12,18');
        await waitUntil(
          page,
          () => document.getElementById('language') !== null && document.getElementById('working').children.length > 0,
          null,
          () => 'no chooser of the language, or no working of 12,18',
        );
        await settled(page);
        const options = await page.$$eval('#language option', (options) =>
          options.map(({value, lang, textContent}) => [value, lang, textContent]),
        );
        // The site's languages, then the suites' own.
        const expected = [...LISTED, ...PSEUDO].map(({tag, name}) => [tag, tag, name]);
        if (JSON.stringify(options) !== JSON.stringify(expected)) {
          problems.push(`the chooser lists ${JSON.stringify(options)}`);
        }
        await Promise.all([page.waitForNavigation(), page.select('#language', 'ar-XB')]);
        await waitUntil(
          page,
          () =>
            document.querySelectorAll('#transcript .answer').length === 1 &&
            document.documentElement.lang === 'ar-XB' &&
            document.getElementById('working').children.length > 0,
          null,
          () => 'the page chosen in ar-XB did not type 12,18 again',
        );
        await closePage(page);
        // Kept on the device: a page opened afresh is in it, unless its link says another.
        const again = await openPage(browser, origin, problems);
        await start(again, `${origin}/`);
        const kept = await again.evaluate(() => [document.documentElement.lang, document.documentElement.dir].join());
        if (kept !== 'ar-XB,rtl') problems.push(`a new visit after choosing ar-XB is ${kept}`);
        await closePage(again);
        const linked = await openPage(browser, origin, problems);
        await start(linked, `${origin}/?lang=en-XA`);
        const shown = await linked.evaluate(() => document.documentElement.lang);
        if (shown !== 'en-XA') problems.push(`a link with lang=en-XA opened in ${shown}`);
        await closePage(linked);
      }),
  ),
  once(
    "in each pseudo-language, Step by step: no English in its buttons or any step's sentence",
    async ({browser, problems}) =>
      withPseudo(async (origin) => {
        // The modes' own parts; their row also holds the panel's large type.
        const WALK = '.modes button:not(.type-choice), .walk-keys, .walk-said';
        for (const {tag} of LANGUAGES) {
          const page = await openPage(browser, origin, problems);
          await inMode(page, origin, tag, '270,192', 1);
          const left = new Set();
          for (let at = 1; ; at++) {
            // Each step's count holds its own number, in gcd's digits.
            await waitUntil(
              page,
              (at) =>
                !document.querySelector('.walk-said').hidden &&
                document.querySelector('.walk-count').textContent.match(/\d+/)?.[0] === String(at),
              at,
              () => `${tag}: the walk did not come to step ${at}`,
            );
            const label = await page.$eval('.walk-bar', (bar) => bar.getAttribute('aria-label'));
            for (const word of english([label, ...(await page.evaluate(WORDS, WALK))])) left.add(word);
            const [next] = await page.$$('.walk-keys button:nth-child(2)');
            if ((await next.evaluate((button) => button.getAttribute('aria-disabled'))) === 'true') break;
            await next.click();
          }
          if (left.size > 0) problems.push(`${tag}: English in Step by step: ${[...left].join(' ')}`);
          await closePage(page);
        }
      }),
  ),
  once(
    "right to left: Euclid's picture's labels inside it, c = …, the +/− buttons and typed numbers left to right",
    async ({browser, problems}) =>
      withPseudo(async (origin) => {
        const page = await openPage(browser, origin, problems, {viewport: {width: 1000, height: 900}});
        await start(page, `${origin}/?lang=ar-XB`);
        // One picture to scale and one schematic, whose labels stand beside its squares.
        for (const pair of ['1071,462', '-2147483648,2147483647']) {
          await page.focus('#line');
          await line(page, pair);
          await waitUntil(
            page,
            (pair) =>
              document
                .getElementById('steps-pair')
                .textContent.replace(/[\u2066-\u2069]/g, '')
                .includes(`GCD(${pair})`) && document.querySelector('#part-picture svg') !== null,
            pair,
            () => `ar-XB: no picture for ${pair}`,
          );
          for (const part of ['picture', 'equation', 'primes']) {
            if (!(await page.$eval(`#part-${part}`, (details) => details.open)))
              await page.click(`#part-${part} summary`);
          }
          if (await page.$eval('#pair-boxes', (boxes) => boxes.hidden)) await page.click('#two-boxes');
          const seen = await page.evaluate(() => {
            const svg = document.querySelector('#part-picture svg').getBoundingClientRect();
            const outside = [...document.querySelectorAll('#part-picture svg text')]
              .filter((label) => {
                const box = label.getBoundingClientRect();
                return box.left < svg.left - 0.5 || box.right > svg.right + 0.5;
              })
              .map((label) => label.textContent);
            // c's label, its field and its button, in that order from the left.
            const [label, field, sign] = ['label[for="equation-c"]', '#equation-c', '#equation-sign'].map((selector) =>
              document.querySelector(selector).getBoundingClientRect(),
            );
            const signs = [...document.querySelectorAll('.sign')].map((button) => getComputedStyle(button).direction);
            // Numbers typed left to right, so that a minus stands before its number.
            const fields = [...document.querySelectorAll('#chain-numbers, .pair-box input')].map(
              (input) => getComputedStyle(input).direction,
            );
            // A prime factor's sentence in the page's type, not the formulas' fixed width.
            const words = [...document.querySelectorAll('#part-primes .rows li:not(.formula)')].map((row) =>
              getComputedStyle(row).fontFamily.includes('monospace'),
            );
            return {
              outside,
              entry: label.right <= field.left && field.right <= sign.left,
              signs: [...new Set(signs)],
              fields: [...new Set(fields)],
              words: [...new Set(words)],
            };
          });
          const expected = {
            outside: [],
            entry: true,
            signs: ['ltr'],
            fields: ['ltr'],
            words: pair.startsWith('-') ? [false] : [],
          };
          if (JSON.stringify(seen) !== JSON.stringify(expected))
            problems.push(`ar-XB, ${pair}: ${JSON.stringify(seen)}`);
        }
        await closePage(page);
      }),
  ),
  once(
    'in en-XA, a·x + b·y = c: its field, refusals, no solution and every solution, in no English',
    async ({browser, problems}) =>
      withPseudo(async (origin) => {
        const page = await openPage(browser, origin, problems);
        await start(page, `${origin}/?lang=en-XA`);
        await line(page, '12,18');
        await page.waitForSelector('#equation-c');
        const said = [];
        // Digits apart, a decimal point, letters, too many digits, no solution, solutions.
        for (const c of ['4 2', '2.5', 'x', '1234567890123456789', '5', '30']) {
          await page.evaluate(TYPE_INTO, ['equation-c', c, false]);
          said.push(...(await page.evaluate(WORDS, '#part-equation')));
        }
        const left = english(said);
        if (left.length > 0) problems.push(`en-XA: English in a·x + b·y = c: ${left.join(' ')}`);
        await closePage(page);
      }),
  ),
  once("in en-XA, the inverses: each inverse's check, in no English", async ({browser, problems}) =>
    withPseudo(async (origin) => {
      const page = await openPage(browser, origin, problems);
      await start(page, `${origin}/?lang=en-XA`);
      await line(page, '7,-26');
      await page.waitForSelector('#part-inverses .check');
      const left = english(await page.evaluate(WORDS, '#part-inverses'));
      if (left.length > 0) problems.push(`en-XA: English in the inverses: ${left.join(' ')}`);
      await closePage(page);
    }),
  ),
  once(
    'in en-XA, more than two numbers: the offer, the field, each link of the chain, its refusals, in no English',
    async ({browser, problems}) =>
      withPseudo(async (origin) => {
        const page = await openPage(browser, origin, problems);
        const said = await chainOffered(page, origin, 'en-XA', '12,18,24');
        said.push(...(await page.evaluate(WORDS, '#part-chain')));
        // Refused; with a 0; past gcd's 32 bits; 2³¹ typed as −2³¹; asked again.
        let before = await page.$eval('.chain-said', (status) => status.textContent);
        for (const [numbers, steps] of [
          ['', false],
          ['1, 2.5', false],
          ['1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21', false],
          ['0, 0, 0', false],
          ['5, 2147483648', false],
          ['0, 0, 6', true],
          ['2147483647, 2147483646, -6', true],
          ['-2147483648, -2147483648, 0, 6', true],
          ['6, 4, 6, 4', true],
        ]) {
          before = await chainSaid(page, 'en-XA', numbers, before, steps);
          said.push(...(await page.evaluate(WORDS, '#part-chain')));
        }
        // gcd's own lines, quoted, stay as gcd printed them.
        const left = english(said.map((text) => text.replace(/GCD\([^)]*\) = \d+( +\(relatively prime\))?/g, ' ')));
        if (left.length > 0) problems.push(`en-XA: English in the chain: ${left.join(' ')}`);
        await closePage(page);
      }),
  ),
  once(
    "in en-XA, a student's result on the teacher's page, read or refused, in no English",
    async ({browser, problems}) =>
      withPseudo(async (origin) => {
        const results = [
          {pair: [12, 18], result: 'alone'},
          {pair: [270, -192], result: 'helped'},
          {pair: [0, 5], result: 'unfinished'},
        ];
        const read = resultLink(`${origin}/?lang=en-XA`, results);
        const said = [];
        for (const link of [
          read,
          resultLink(`${origin}/?lang=en-XA`, results.slice(0, 1)),
          `${read.slice(0, -4)}0000`,
        ]) {
          const page = await openPage(browser, origin, problems);
          await start(page, link);
          await waitUntil(
            page,
            () => document.querySelector('.class-result-table')?.checkVisibility(),
            null,
            () => `en-XA: ${link} shows no result`,
          );
          said.push(...(await page.evaluate(WORDS, '.class-result-table')));
          await closePage(page);
        }
        const left = english(said.map((text) => text.replace(/GCD\([^)]*\)/g, ' ')));
        if (left.length > 0) problems.push(`en-XA: English in a student's result: ${left.join(' ')}`);
      }),
  ),
  once("in en-XA, a link's QR code: its dialog, in no English", async ({browser, problems}) =>
    withPseudo(async (origin) => {
      const page = await openPage(browser, origin, problems);
      await start(page, `${origin}/?lang=en-XA`);
      await waitUntil(
        page,
        () => !document.getElementById('new-pair').disabled,
        null,
        () => 'en-XA: New pair stays disabled',
      );
      await page.click('#new-pair');
      await page.waitForSelector('.practice-teacher summary');
      await page.click('.practice-teacher summary');
      await page.click('.practice-teacher .try-buttons button:last-child');
      await waitUntil(
        page,
        () => document.querySelector('dialog.qr-dialog')?.open === true,
        null,
        () => 'en-XA: no QR code is shown',
      );
      const left = english(await page.evaluate(WORDS, 'dialog.qr-dialog'));
      if (left.length > 0) problems.push(`en-XA: English in the QR code's dialog: ${left.join(' ')}`);
      await closePage(page);
    }),
  ),
  once(
    'in ar-XB, the equations of the working, a·x + b·y = c and the chain read left to right',
    async ({browser, problems}) =>
      withPseudo(async (origin) => {
        const page = await openPage(browser, origin, problems);
        await chainOffered(page, origin, 'ar-XB', '-12,18,25');
        await page.evaluate(TYPE_INTO, ['equation-c', '30', false]);
        // The panel shows the chain's last answer, 36,25, relatively prime, with its inverses.
        await waitUntil(
          page,
          (selectors) => selectors.every((selector) => document.querySelector(selector) !== null),
          EQUATIONS,
          () => "ar-XB: the working of the chain's last answer lacks an equation",
        );
        const seen = await page.evaluate(
          (selectors) =>
            selectors.map((selector) => [
              selector,
              [...document.querySelectorAll(selector)].map((element) => getComputedStyle(element).direction),
            ]),
          EQUATIONS,
        );
        for (const [selector, directions] of seen) {
          if (directions.length === 0 || directions.some((direction) => direction !== 'ltr'))
            problems.push(`ar-XB: ${selector} is ${JSON.stringify(directions)}, not left to right`);
        }
        await closePage(page);
      }),
  ),
  once(
    'right to left: the page mirrored, the transcript, the typed line and the divisions left to right',
    async ({browser, problems}) =>
      withPseudo(async (origin) => {
        const page = await openPage(browser, origin, problems, {viewport: {width: 1000, height: 900}});
        await typed(page, origin, 'ar-XB');
        const seen = await page.evaluate(() => {
          const direction = (selector) => getComputedStyle(document.querySelector(selector)).direction;
          // The first of the buttons under the console starts at its right.
          const controls = document.querySelector('.controls').getBoundingClientRect();
          const first = document.querySelector('.controls > *').getBoundingClientRect();
          return {
            page: direction('body'),
            transcript: direction('#transcript'),
            line: direction('#line'),
            divisions: direction('#steps-divisions'),
            mirrored: Math.abs(controls.right - first.right) < 1 && first.left - controls.left > 1,
          };
        });
        const expected = {page: 'rtl', transcript: 'ltr', line: 'ltr', divisions: 'ltr', mirrored: true};
        if (JSON.stringify(seen) !== JSON.stringify(expected)) problems.push(`right to left: ${JSON.stringify(seen)}`);
        await closePage(page);
      }),
  ),
  once(
    'right to left on paper: mirrored and as whole as English, the transcript and the divisions left to right',
    async ({browser, problems}) =>
      withPseudo(async (origin) => {
        const printed = {};
        for (const tag of ['en', 'ar-XB']) {
          const page = await openPage(browser, origin, problems, {viewport: {width: 1000, height: 900}});
          await typed(page, origin, tag);
          await page.emulateMediaType('print');
          printed[tag] = await page.evaluate(() => {
            const direction = (selector) => getComputedStyle(document.querySelector(selector)).direction;
            // A heading's words start at its right, nearer it than its left.
            const heading = document.getElementById('steps-heading');
            const box = heading.getBoundingClientRect();
            const range = document.createRange();
            range.selectNodeContents(heading);
            const words = range.getBoundingClientRect();
            return {
              page: direction('body'),
              transcript: direction('#transcript'),
              divisions: direction('#steps-divisions'),
              mirrored: box.right - words.right < words.left - box.left,
              sections: [...document.querySelectorAll('#working .part-body')]
                .filter((body) => body.checkVisibility())
                .map((body) => body.closest('details').id),
              sideways: document.documentElement.scrollWidth > document.documentElement.clientWidth,
            };
          });
          // The PDF, as poppler reads it, holds every line gcd printed and the
          // latest answer's divisions. Poppler guesses the order of the
          // brackets in a right-to-left page, so the words and numbers count.
          const file = shot(`language-${tag}-print.pdf`);
          await page.pdf({path: file, format: 'A4'});
          const plain = (text) => (text.match(/[A-Za-z0-9]+/g) ?? []).join(' ');
          const paper = plain(execFileSync('pdftotext', ['-layout', file, '-'], {encoding: 'utf8'}));
          const lines = await page.$$eval('#transcript .answer', (answers) =>
            answers.map((answer) => answer.textContent),
          );
          const divisions = await page.$$eval('#steps-divisions li', (rows) =>
            rows.map((row) => row.textContent.match(/\d+/g).join(' ')),
          );
          const digits = paper.match(/\d+/g).join(' ');
          for (const text of lines) if (!paper.includes(plain(text))) problems.push(`${tag} on paper: no "${text}"`);
          for (const row of divisions) if (!digits.includes(row)) problems.push(`${tag} on paper: no division ${row}`);
          await closePage(page);
        }
        const expected = {...printed.en, page: 'rtl', mirrored: true};
        if (JSON.stringify(printed['ar-XB']) !== JSON.stringify(expected)) {
          problems.push(`ar-XB on paper: ${JSON.stringify(printed['ar-XB'])}, English: ${JSON.stringify(printed.en)}`);
        }
      }),
    {only: 'chromium'},
  ),
  once(
    "in en-XA, Try it: no English in any part's questions, fields, sentences, hints or ends",
    async ({browser, problems}) =>
      withPseudo(async (origin) => {
        const tag = 'en-XA';
        const page = await openPage(browser, origin, problems);
        // Relatively prime, so that every part has something to try.
        await inMode(page, origin, tag, '17,5', 2);
        const left = new Set();
        for (const part of ['divisions', 'table', 'inverse', 'equation', 'primes']) {
          await page.click(`.try-parts input[value="${part}"]`);
          await waitUntil(
            page,
            (part) =>
              document.querySelector('.try-parts input:checked')?.value === part &&
              document.querySelectorAll('.try-done li').length === 0 &&
              document.querySelector('.try-fields input') !== null,
            part,
            () => `${tag}: Try it did not start ${part}`,
          );
          await workedThrough(page, tag, '.try', left);
        }
        if (left.size > 0) problems.push(`${tag}: English in Try it: ${[...left].join(' ')}`);
        for (const violation of await axeViolations(page))
          problems.push(`${tag}, Try it's end, axe-core: ${violation}`);
        await closePage(page);
      }),
  ),
  once(
    "in en-XA, practice: no English in its levels, buttons, a pair with a 0, a teacher's link or its refusals",
    async ({browser, problems}) =>
      withPseudo(async (origin) => {
        const tag = 'en-XA';
        const left = new Set();
        // A link's address, such as the student's result's, is no word of the page.
        const look = async (page, scope = '.practice') => {
          const texts = await page.evaluate(WORDS, scope);
          for (const word of english(texts.map((text) => text.replace(/https?:\/\/\S+/g, ' ')))) left.add(word);
        };
        const practising = async (page, what) => {
          await start(page, `${origin}/?lang=${tag}${what}`);
          await waitUntil(
            page,
            () => document.querySelector('.practice:not([hidden]) .practice-source')?.textContent,
            null,
            () => `${tag}: no practice for ${what}`,
          );
        };
        // Said of the pairs a teacher types, before any link is made.
        const teacher = await openPage(browser, origin, problems);
        await start(teacher, `${origin}/?lang=${tag}`);
        await waitUntil(
          teacher,
          () => !document.getElementById('new-pair').disabled,
          null,
          () => 'New pair',
        );
        await teacher.click('#new-pair');
        await teacher.waitForSelector('.practice-teacher summary');
        await look(teacher);
        await teacher.click('.practice-teacher summary');
        for (const pairs of ['5', '0,0', '1,2147483648', '', '12,18; 0,7']) {
          await teacher.focus('#practice-pairs');
          await teacher.evaluate(() => document.getElementById('practice-pairs').select());
          await (pairs === '' ? teacher.keyboard.press('Delete') : teacher.keyboard.type(pairs));
          const before = await teacher.$eval('.practice-link', (status) => status.textContent);
          await teacher.click('.practice-teacher .try-buttons button');
          await waitUntil(
            teacher,
            (before) => !['', before].includes(document.querySelector('.practice-link').textContent),
            before,
            () => `${tag}: Copy practice link said nothing of "${pairs}"`,
          );
          // What is said of it, without the link's own address.
          const said = await teacher.$eval('.practice-link', (status) => status.firstChild.textContent);
          for (const word of english([said])) left.add(word);
        }
        await closePage(teacher);
        // A student's link: a pair with a 0, a pair, and two parts that are no pair.
        const student = await openPage(browser, origin, problems);
        await practising(student, '#practice=0,7;12,18;x;y');
        const zeroSaid = () => document.querySelector('.practice-zero .try-said').textContent;
        for (const entry of ['', '3', '-1', '1.5', '2']) {
          const before = await student.evaluate(zeroSaid);
          await student.focus('.practice-zero input');
          await student.evaluate(() => document.querySelector('.practice-zero input').select());
          await (entry === '' ? student.keyboard.press('Delete') : student.keyboard.type(entry));
          await student.keyboard.press('Enter');
          await waitUntil(
            student,
            (before) => document.querySelector('.practice-zero .try-said').textContent !== before,
            before,
            () => `${tag}: the pair with a 0 said nothing new of "${entry}"`,
          );
          await look(student);
        }
        await student.click('.practice-zero .try-buttons button:nth-child(2)');
        await waitUntil(
          student,
          () => document.querySelector('.practice.answered') !== null,
          null,
          () => `${tag}: gcd did not answer the pair with a 0`,
        );
        await look(student);
        // On to the link's last pair, then past it to one of the level chosen.
        for (const index of [1, 2]) {
          const before = await student.$eval('.practice-source', (source) => source.textContent);
          await student.click('.practice > .try-buttons button');
          await waitUntil(
            student,
            (before) => document.querySelector('.practice-source').textContent !== before,
            before,
            () => `${tag}: Next pair did not come to pair ${index + 1}`,
          );
          await look(student);
        }
        for (const violation of await axeViolations(student)) problems.push(`${tag}, practice, axe-core: ${violation}`);
        await closePage(student);
        // A link that gives no pair at all.
        const refused = await openPage(browser, origin, problems);
        await practising(refused, '#practice=x');
        await look(refused);
        await closePage(refused);
        if (left.size > 0) problems.push(`${tag}: English in practice: ${[...left].join(' ')}`);
      }),
  ),
  once("right to left: Try it's rows to fill in and its working run left to right", async ({browser, problems}) =>
    withPseudo(async (origin) => {
      const page = await openPage(browser, origin, problems, {viewport: {width: 1000, height: 900}});
      await inMode(page, origin, 'ar-XB', '1071,462', 2);
      await page.waitForSelector('.try-fields input');
      // The first division entered right, then the second shown: a step alone and one with a sentence.
      await page.focus('.try-fields input');
      await page.keyboard.type('2');
      await page.keyboard.press('Tab');
      await page.keyboard.type('147');
      await page.keyboard.press('Enter');
      await waitUntil(
        page,
        () => document.querySelectorAll('.try-done li').length === 1,
        null,
        () => 'ar-XB: 2 and 147',
      );
      await page.click('.try-form .try-buttons button:nth-child(2)');
      await waitUntil(
        page,
        () => document.querySelectorAll('.try-done li').length === 2,
        null,
        () => 'ar-XB: shown',
      );
      const seen = await page.evaluate(() => {
        const row = document.querySelector('.try-fields');
        const [dividend, quotient] = [row.querySelector('span'), row.querySelector('input')].map((element) =>
          element.getBoundingClientRect(),
        );
        // Each step of the working, as the eye reads it from the left: a step
        // alone is isolated left to right, one in a sentence by the message's own isolation.
        const steps = [...document.querySelectorAll('.try-done li')].map((item) => {
          const alone = item.querySelector('bdi');
          if (alone !== null) return getComputedStyle(alone).direction;
          return /\u2068[^\u2069]*=[^\u2069]*\u2069/.test(item.textContent) ? 'isolated' : item.textContent;
        });
        return {
          row: getComputedStyle(row).direction,
          dividendFirst: dividend.right <= quotient.left,
          steps,
        };
      });
      const expected = {row: 'ltr', dividendFirst: true, steps: ['ltr', 'isolated']};
      if (JSON.stringify(seen) !== JSON.stringify(expected)) problems.push(`ar-XB, Try it: ${JSON.stringify(seen)}`);
      await closePage(page);
    }),
  ),
]);

export default SUITE;
await runAlone(import.meta.url, SUITE);
