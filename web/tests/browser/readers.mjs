#!/usr/bin/env node
// What screen readers hear: each answer announced alone, the transcript a
// log, axe-core's rules in light and dark, and the chosen answer and Euclid's
// picture in forced colours.
//
// Rule: run alone as node web/tests/browser/readers.mjs SITE [SCREENSHOTS],
// with GCD_BROWSERS, GCD_CASES and GCD_FAIL_FAST as for web/tests/browser.mjs.
import puppeteer from 'puppeteer-core';
import {
  ENDED_0,
  HEARD,
  axeViolations,
  closePage,
  ctrl,
  expectPanel,
  expectState,
  line,
  once,
  openPage,
  panel,
  runAlone,
  shot,
  start,
  suite,
  waitUntil,
  answerLine,
} from './helpers.mjs';

// A run that ends, then what a screen reader hears as it comes (text in a
// live region whose nearest aria-live is not "off"), and axe-core's rules.
async function checkReaders(page, origin, problems, scheme) {
  await start(page, `${origin}/`);
  await line(page, '12,18');
  await line(page, '7,9');
  await page.keyboard.type('0,0');
  await ctrl(page, 'd');
  await ctrl(page, 'd');
  await expectState(page, 'ended', 'the run');
  // The word under the line, should a frame have shown it between the two
  // Ctrl-Ds, is cleared in the frame after the end.
  await waitUntil(
    page,
    () => document.getElementById('waiting')?.hidden !== false,
    null,
    async () =>
      `after the end the word under the line still says: ${await page.$eval('#waiting', (word) => word.textContent)}`,
    'raf',
  );
  const announced = await page.evaluate(HEARD);
  const expected = ['GCD(12,18) = 6', answerLine(7, 9, 1), ...ENDED_0];
  if (JSON.stringify(announced) !== JSON.stringify(expected)) {
    throw new Error(`screen readers would hear ${JSON.stringify(announced)}`);
  }
  // A log: each new line is heard alone, not the whole transcript again.
  const log = await page.$eval('#transcript', (transcript) =>
    [transcript.getAttribute('role'), transcript.getAttribute('aria-atomic') ?? 'false'].join(),
  );
  if (log !== 'log,false') throw new Error(`the transcript's role and aria-atomic are ${log}`);
  for (const violation of await axeViolations(page)) problems.push(`axe-core, ${scheme}: ${violation}`);
}

const SUITE = suite('screen readers, axe-core and forced colours', [
  once('screen readers: answers announced alone, and axe-core', async ({browser, origin, problems, setup}) => {
    // Firefox takes the colour scheme from a preference, for a browser of its own.
    const dark =
      setup.browser === 'firefox'
        ? await puppeteer.launch({
            ...setup,
            headless: true,
            extraPrefsFirefox: {'layout.css.prefers-color-scheme.content-override': 0},
          })
        : null;
    try {
      for (const scheme of ['light', 'dark']) {
        const page = await openPage(scheme === 'dark' ? (dark ?? browser) : browser, origin, problems);
        if (dark === null) await page.emulateMediaFeatures([{name: 'prefers-color-scheme', value: scheme}]);
        await checkReaders(page, origin, problems, scheme);
        await page.screenshot({path: shot(`${scheme}-${setup.name}.png`)});
        await closePage(page);
      }
    } finally {
      await dark?.close();
    }
  }),

  once(
    'names: each division row heard as one sentence, Try it headed and its fields named with their row',
    async ({browser, origin, problems, setup}) => {
      const page = await openPage(browser, origin, problems);
      await start(page, `${origin}/`);
      await line(page, '270,192');
      await expectPanel(page, 'The steps of GCD(270,192) = 6, the latest answer:', 'the answer');
      // What a screen reader reads of each row: its text outside what is hidden
      // from it, one sentence, the row as shown.
      const rows = await page.$$eval('#steps-divisions li', (items) =>
        items.map((item) => {
          const heard = [];
          const walker = document.createTreeWalker(item, NodeFilter.SHOW_TEXT);
          for (let node = walker.nextNode(); node !== null; node = walker.nextNode()) {
            if (node.data.trim() !== '' && node.parentElement.closest('[aria-hidden="true"]') === null)
              heard.push(node.data);
          }
          const shown = [...item.children]
            .filter((cell) => cell.checkVisibility({opacityProperty: true}) && cell.getBoundingClientRect().width > 1)
            .map((cell) => cell.textContent)
            .join(' ');
          return {heard, shown};
        }),
      );
      const wanted = [
        '270 = 1 \u00d7 192 + 78',
        '192 = 2 \u00d7 78 + 36',
        '78 = 2 \u00d7 36 + 6',
        '36 = 6 \u00d7 6 + 0',
      ];
      if (JSON.stringify(rows) !== JSON.stringify(wanted.map((row) => ({heard: [row], shown: row})))) {
        problems.push(`the division rows are heard and shown as ${JSON.stringify(rows)}`);
      }
      if (setup.name === 'chromium') {
        const tree = await page.accessibility.snapshot({
          interestingOnly: false,
          root: await page.$('#steps-divisions'),
        });
        // Each row's texts, as the tree has them.
        const texts = (node) =>
          node.role === 'StaticText' ? [node.name] : (node.children ?? []).flatMap((child) => texts(child));
        const items = (tree.children ?? []).filter(({role}) => role === 'listitem');
        const said = items.map((item) => texts(item).join('|'));
        if (JSON.stringify(said) !== JSON.stringify(wanted)) {
          problems.push(`Chromium's tree has the division rows as ${JSON.stringify(said)}`);
        }
      }
      // Try it: "Try" a heading, and each field named with its row.
      await page.click('.modes button:nth-child(2)');
      await waitUntil(
        page,
        () => document.querySelector('.try-fields input') !== null,
        null,
        () => 'Try it did not start',
      );
      const named = await page.evaluate(() => ({
        headings: [...document.querySelectorAll('.try h1, .try h2, .try h3, .try [role="heading"]')]
          .filter((heading) => heading.checkVisibility())
          .map((heading) => heading.textContent),
        fields: [...document.querySelectorAll('.try-fields input')].map((input) => input.getAttribute('aria-label')),
      }));
      const expected = {headings: ['Try'], fields: ['quotient of division 1', 'remainder of division 1']};
      if (JSON.stringify(named) !== JSON.stringify(expected)) problems.push(`Try it: ${JSON.stringify(named)}`);
      await closePage(page);
    },
  ),

  once(
    'the chosen answer in forced colours',
    async ({browser, origin, problems}) => {
      const page = await openPage(browser, origin, problems);
      const cdp = await page.createCDPSession();
      await cdp.send('Emulation.setEmulatedMedia', {features: [{name: 'forced-colors', value: 'active'}]});
      await start(page, `${origin}/`);
      await line(page, '12,18');
      await line(page, '7,9');
      await page.click('#transcript .answer');
      await expectPanel(page, 'The steps of GCD(12,18) = 6, answer 1 of 2:', 'a click on the first answer');
      // Forced colours paint every background the system's one colour: the
      // chosen answer needs a line or a weight of its own.
      const marks = await page.$$eval('#transcript .answer', (answers) =>
        answers.map((answer) => {
          const style = getComputedStyle(answer);
          return [
            parseFloat(style.outlineWidth) > 0 ? style.outlineStyle : 'none',
            style.borderStyle,
            style.textDecorationLine,
            style.fontWeight,
          ].join();
        }),
      );
      if (marks[0] === marks[1]) throw new Error(`in forced colours both answers are drawn alike: ${marks[0]}`);
      // Euclid's picture: squares of the page's colour edged in its text's, the
      // gcd's in the system's highlight, labels in the text's colour.
      await line(page, '270,192');
      await waitUntil(
        page,
        () => document.getElementById('steps-pair').textContent.includes('GCD(270,192)'),
        null,
        async () => `after 270,192 the panel shows ${JSON.stringify(await panel(page))}`,
      );
      const drawn = await page.evaluate(() => {
        const {backgroundColor, color} = getComputedStyle(document.body);
        const paint = (element) => getComputedStyle(element).fill;
        const edge = (element) => getComputedStyle(element).stroke;
        const squares = [...document.querySelectorAll('#working svg rect')];
        const gcd = document.querySelector('#working svg .gcd');
        return {
          squares: squares.every(
            (square) => paint(square) === backgroundColor && (square === gcd || edge(square) === color),
          ),
          gcd: ![color, backgroundColor].includes(edge(gcd)),
          labels: [...document.querySelectorAll('#working svg text')].every((label) => paint(label) === color),
          seen: `${paint(squares[0])} edged ${edge(squares[0])}, the gcd's ${edge(gcd)}, on ${backgroundColor} in ${color}`,
        };
      });
      if (!drawn.squares || !drawn.gcd || !drawn.labels)
        throw new Error(`in forced colours the picture is ${drawn.seen}`);
      await page.screenshot({path: shot('forced-colours-chromium.png')});
      await closePage(page);
    },
    {only: 'chromium'},
  ),
]);

export default SUITE;
await runAlone(import.meta.url, SUITE);
