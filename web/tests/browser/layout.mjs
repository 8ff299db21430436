#!/usr/bin/env node
// The page's layout at every size: short and narrow windows, a phone, a
// projector at 200%, a desktop, and on paper, with long lines and numbers.
//
// Rule: run alone as node web/tests/browser/layout.mjs SITE [SCREENSHOTS],
// with GCD_BROWSERS, GCD_CASES and GCD_FAIL_FAST as for web/tests/browser.mjs.
import {execFileSync} from 'node:child_process';
import {KnownDevices} from 'puppeteer-core';
import {
  PATIENCE,
  closePage,
  expectInView,
  line,
  once,
  openPage,
  panel,
  paste,
  runAlone,
  screen,
  shot,
  start,
  suite,
  waitUntil,
} from './helpers.mjs';

// In the page: where the first element of each of `selectors` is against the
// window ('in' when wholly inside it, else 'above', 'below' or 'none'), joined
// by commas; given `expected`, whether that is what they are.
const PLACES = ({selectors, expected}) => {
  const places = selectors
    .map((selector) => {
      const element = document.querySelector(selector);
      if (element === null || !element.checkVisibility()) return 'none';
      const box = element.getBoundingClientRect();
      if (box.bottom > innerHeight) return 'below';
      return box.top < 0 ? 'above' : 'in';
    })
    .join();
  return expected === undefined ? places : places === expected;
};
const placesOf = (page, ...selectors) => page.evaluate(PLACES, {selectors});
// Waits, a frame at a time (scrolling changes no element), until `selectors`
// are where `expected` says.
const expectPlaces = (page, selectors, expected, what) =>
  waitUntil(
    page,
    PLACES,
    {selectors, expected},
    async () => `${what}: ${selectors.join(', ')} are ${await placesOf(page, ...selectors)}`,
    'raf',
  );

// Text with its runs of white space made one blank, and none at its ends.
const plain = (text) => text.replace(/\s+/g, ' ').trim();
// Headings, and the line that heads the divisions, which no page may end on.
const HEADINGS =
  /^(gcd greatest common divisor|Euclid's steps|Euclid's picture|Bézout's identity|The least common multiple|By prime factors|The steps of GCD\(.*)$/;

// Checks the PDF `file`, as poppler reads it: the transcript's `lines` in
// order, over more than a page, then the working; no page that ends on a
// heading; and ink on its first page as dark as text on white is.
function checkPrinted(file, lines, scheme) {
  const pages = execFileSync('pdftotext', ['-layout', file, '-'], {encoding: 'utf8'})
    .split('\f')
    .slice(0, -1)
    .map((page) =>
      page
        .split('\n')
        .map(plain)
        .filter((text) => text !== ''),
    );
  const all = pages.flatMap((page, number) => page.map((text) => ({text, number})));
  let at = -1;
  for (const expected of lines) {
    at = all.findIndex(({text}, i) => i > at && text === expected);
    if (at < 0) throw new Error(`printed from ${scheme} mode, the transcript lacks "${expected}"`);
  }
  const working = all.findIndex(({text}, i) => i > at && text === "Bézout's identity");
  if (all[at].number === 0 || working < 0) {
    throw new Error(
      `printed from ${scheme} mode, the transcript ends on page ${all[at].number + 1} of ${pages.length}, ` +
        `${working < 0 ? 'with no working after it' : 'not past the first'}`,
    );
  }
  const ends = pages.map((page) => page.at(-1)).filter((last) => HEADINGS.test(last));
  if (ends.length > 0) throw new Error(`printed from ${scheme} mode, pages end on ${ends.join(', ')}`);
  // The first page in shades of grey, 0 black to 255 white (a PGM image).
  const image = execFileSync('pdftoppm', ['-gray', '-r', '100', '-f', '1', '-l', '1', file]);
  const header = /^P5\s+(\d+)\s+(\d+)\s+255\s/.exec(image.toString('latin1', 0, 40));
  const pixels = image.subarray(header[0].length);
  const ink = pixels.filter((grey) => grey < 128).length / pixels.length;
  if (ink < 0.005)
    throw new Error(`printed from ${scheme} mode, ${(ink * 100).toFixed(2)}% of the first page is dark ink`);
}

// In the page: what scrolls sideways, or runs past the window's right edge.
const SIDEWAYS = () => {
  const wide = [...document.querySelectorAll('body *')]
    .filter((element) => {
      const {overflowX} = getComputedStyle(element);
      const scrolls = (overflowX === 'auto' || overflowX === 'scroll') && element.scrollWidth > element.clientWidth + 1;
      return scrolls || (element.checkVisibility() && element.getBoundingClientRect().right > innerWidth + 1);
    })
    .map((element) => element.id || element.getAttribute('class') || element.nodeName);
  if (document.documentElement.scrollWidth > innerWidth) wide.push('the page');
  return wide;
};

// In the page: the rows of the working that wrap with their next lines no
// further in than their first; and how many wrap.
const UNINDENTED = () => {
  const wrapped = [...document.querySelectorAll('#working .identity, #working .rows li')]
    .map((row) => {
      const range = document.createRange();
      range.selectNodeContents(row);
      return {row, lines: [...range.getClientRects()]};
    })
    .filter(({lines}) => new Set(lines.map(({top}) => Math.round(top))).size > 1);
  return {
    wrapped: wrapped.length,
    unindented: wrapped
      .filter(({lines}) => lines.slice(1).some(({left}) => left < lines[0].left + 1))
      .map(({row}) => row.textContent.slice(0, 40)),
  };
};

// In the page: the division rows whose cells leave the first row's columns,
// or wrap.
const MISALIGNED = () => {
  const rows = [...document.querySelectorAll('#steps-divisions li')].map((row) =>
    [...row.querySelectorAll('[aria-hidden="true"]')].map((cell) => cell.getBoundingClientRect()),
  );
  return rows.flatMap((cells, i) =>
    cells.some(
      (cell, j) =>
        Math.abs(cell.right - rows[0][j].right) > 1 ||
        Math.abs(cell.top - cells[0].top) > 1 ||
        Math.abs(cell.height - rows[0][0].height) > 1,
    )
      ? [i]
      : [],
  );
};

const SUITE = suite('layout on a phone, a projector and paper', [
  once('short and narrow windows', async ({browser, origin, problems, setup}) => {
    for (const size of [
      {width: 393, height: 430},
      {width: 851, height: 393},
      {width: 320, height: 568},
      {width: 800, height: 600},
    ]) {
      const page = await openPage(browser, origin, problems, {viewport: size});
      await start(page, `${origin}/`);
      for (const pair of ['12,18', '7,9', '30,12', '8,12', '2147483647,-2147483648']) await line(page, pair);
      await waitUntil(
        page,
        () => document.getElementById('transcript').textContent.includes('GCD(2147483647,-2147483648) = 1'),
        null,
        () => 'no answer to the fifth pair',
      );
      await page.focus('#line');
      await expectInView(page, `at ${size.width}x${size.height}`);
      await page.screenshot({path: shot(`${size.width}x${size.height}-${setup.name}.png`)});
      await closePage(page);
    }
  }),

  once('the panel on a phone, on a projector at 200%, and on paper', async ({browser, origin, problems, setup}) => {
    // A phone's window: one answer leaves room for its steps below the console;
    // many fill it, and one tap on the control by the line brings the steps.
    const phone = await openPage(browser, origin, problems, {viewport: null});
    if (setup.browser === 'chrome') {
      await phone.emulate(KnownDevices['Pixel 5']);
    } else {
      await phone.setViewport({width: 393, height: 851});
    }
    await start(phone, `${origin}/`);
    await line(phone, '270,192');
    await expectPlaces(phone, ['#steps-divisions li'], 'in', 'on a phone after one answer');
    const tight = await phone.evaluate(() => {
      const box = document.getElementById('console');
      const inner = box.scrollHeight - box.clientHeight;
      const used = document.getElementById('transcript').offsetHeight + document.getElementById('entry').offsetHeight;
      return {inner, spare: box.clientHeight - used};
    });
    // Within the box's padding: no empty space beneath the line being typed.
    if (tight.inner > 0 || tight.spare > 24)
      throw new Error(`the console box is not as tall as its lines: ${JSON.stringify(tight)}`);
    if (setup.browser === 'chrome') {
      const help = await phone.evaluate(() =>
        ['keys', 'taps'].map((id) => document.getElementById(id).checkVisibility()),
      );
      if (help.join() !== 'false,true') throw new Error(`on a phone the help for keys and for taps shows as ${help}`);
    }
    for (const pair of ['12,18', '7,9', '30,12', '8,12', '5,5', '1071,462', '1,1', '2,4', '100,75'])
      await line(phone, pair);
    await phone.waitForFunction(() => document.getElementById('steps-pair').textContent.includes('GCD(100,75) = 25'), {
      timeout: PATIENCE,
    });
    await expectPlaces(phone, ['#line', '#steps-divisions li', '#to-steps'], 'in,below,in', 'after ten answers');
    await phone.screenshot({path: shot(`phone-answers-${setup.name}.png`)});
    await (setup.browser === 'chrome' ? phone.tap('#to-steps') : phone.click('#to-steps'));
    await expectPlaces(phone, ['#steps-divisions li'], 'in', 'after a tap on See the steps');
    await phone.screenshot({path: shot(`phone-steps-${setup.name}.png`)});
    await phone.close();

    // 1366x768 at 200%: the latest answer and its steps on screen together.
    const projector = await openPage(browser, origin, problems, {viewport: {width: 683, height: 384}});
    await start(projector, `${origin}/`);
    for (const pair of ['12,18', '7,9', '30,12', '8,12', '270,192']) await line(projector, pair);
    await projector.waitForFunction(() => document.getElementById('steps-pair').textContent.includes('GCD(270,192)'), {
      timeout: PATIENCE,
    });
    await expectPlaces(projector, ['#transcript .chosen', '#steps-divisions li', '#line'], 'in,in,in', 'at 683x384');
    await projector.screenshot({path: shot(`683x384-${setup.name}.png`)});

    // On paper: every line of the transcript, the chosen answer's working,
    // no controls and no line being typed. Firefox emulates no print media
    // for puppeteer.
    if (setup.browser !== 'chrome') return projector.close();
    for (let i = 0; i < 30; i++) await line(projector, `${i + 2},${2 * i + 6}`);
    await projector.waitForFunction(() => document.querySelectorAll('#transcript .answer').length === 35, {
      timeout: PATIENCE,
    });
    // Chosen by the element itself: a click by place could land on another
    // line while the console lays out the lines it had left out of view.
    await projector.$eval('#transcript .answer', (answer) => answer.click());
    await waitUntil(
      projector,
      () => document.getElementById('steps-pair').textContent.includes('GCD(12,18) = 6'),
      null,
      async () => `a click on the first answer shows ${JSON.stringify(await panel(projector))}`,
    );
    await projector.emulateMediaType('print');
    const paper = await projector.evaluate(() => {
      const box = document.getElementById('console');
      return {
        clipped: box.scrollHeight > box.clientHeight + 1,
        shown: ['#entry', '.controls', '#share', 'footer', '#steps-divisions'].filter((s) =>
          document.querySelector(s).checkVisibility(),
        ),
        pair: document.getElementById('steps-pair').textContent,
      };
    });
    if (paper.clipped || paper.shown.join() !== '#steps-divisions' || !paper.pair.includes('GCD(12,18) = 6')) {
      throw new Error(`printed, the page shows ${JSON.stringify(paper)}`);
    }
    for (const format of ['A4', 'Letter']) await projector.pdf({path: shot(`print-${format}.pdf`), format});
    // On paper as Chromium prints it, from light and from dark mode: the
    // transcript, over more than a page, then the working.
    const lines = (await screen(projector))
      .split('\n')
      .map(plain)
      .filter((text) => text !== '');
    for (const scheme of ['light', 'dark']) {
      await projector.emulateMediaFeatures([{name: 'prefers-color-scheme', value: scheme}]);
      const file = shot(`print-${scheme}.pdf`);
      await projector.pdf({path: file, format: 'A4'});
      checkPrinted(file, lines, scheme);
    }
    await projector.close();
  }),

  once(
    "long lines, numbers and notes, and the divisions' columns, on a phone, a projector and a desktop",
    async ({browser, origin, problems, setup}) => {
      for (const [name, viewport] of [
        ['phone', {width: 393, height: 851}],
        ['projector', {width: 683, height: 384, deviceScaleFactor: 2}],
        ['desktop', {width: 1280, height: 800}],
      ]) {
        const page = await openPage(browser, origin, problems, {viewport});
        await start(page, `${origin}/`);
        await paste(
          page,
          `${'1'.repeat(3000)},${'2'.repeat(3000)}\n${'9'.repeat(300)}\n12,${'7'.repeat(500)}x\n` +
            '1836311903,1134903170\n',
        );
        await waitUntil(
          page,
          () => document.getElementById('steps-pair').textContent.includes('GCD(1836311903,'),
          null,
          async () => `${name}: after the long lines the panel shows ${JSON.stringify(await panel(page))}`,
        );
        for (let index = 0; index < 4; index++) {
          await page.$$eval('#transcript .answer', (answers, index) => answers[index].click(), index);
          await waitUntil(
            page,
            (index) =>
              document
                .getElementById('steps-pair')
                .textContent.includes(index === 3 ? 'GCD(1836311903,1134903170)' : `answer ${index + 1} of 4`),
            index,
            async () => `${name}: a click on answer ${index + 1} shows ${JSON.stringify(await panel(page))}`,
          );
          const wide = await page.evaluate(SIDEWAYS);
          if (wide.length > 0)
            throw new Error(`${name}, answer ${index + 1}: wider than the window: ${wide.join(', ')}`);
        }
        const misaligned = await page.evaluate(MISALIGNED);
        if (misaligned.length > 0) throw new Error(`${name}: the division rows ${misaligned} leave their columns`);
        const {wrapped, unindented} = await page.evaluate(UNINDENTED);
        if (wrapped === 0 || unindented.length > 0) {
          throw new Error(
            `${name}: of ${wrapped} rows of the working that wrap, these go on unindented: ${unindented.join('; ')}`,
          );
        }
        await page.screenshot({path: shot(`long-${name}-${setup.name}.png`)});
        await closePage(page);
      }
    },
  ),
]);

export default SUITE;
await runAlone(import.meta.url, SUITE);
