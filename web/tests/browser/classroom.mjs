#!/usr/bin/env node
// The panel for a class: Step by step with the extended table chosen and on
// the way back, at a projector's size; the page on paper; numbers that wrap
// only between terms; the names screen readers say; and the larger type for
// a projector, by its button and its key.
//
// Rule: run alone as node web/tests/browser/classroom.mjs SITE [SCREENSHOTS],
// with GCD_BROWSERS, GCD_CASES and GCD_FAIL_FAST as for web/tests/browser.mjs;
// each case has a browser context of its own, as what one opens and chooses
// is kept.
import {
  P,
  axeViolations,
  expectWalk,
  line,
  once,
  openPage,
  runAlone,
  shot,
  suite,
  waitUntil,
  walkOf,
} from './helpers.mjs';
import {settled} from '../browsers.mjs';

const PROJECTOR = {width: 683, height: 384, deviceScaleFactor: 2};
const PHONE = {width: 393, height: 851, isMobile: true, hasTouch: true};
const ROOM = {width: 1366, height: 768};
// The narrowest phone a visitor has met, in the larger type.
const SMALL_PHONE = {width: 360, height: 740, isMobile: true, hasTouch: true};

// A page at `url` showing the steps of `pair`, whose answer is `result`.
async function answered(page, url, pair, result) {
  await page.goto(url);
  await waitUntil(
    page,
    (P) => document.getElementById('transcript').textContent.trimEnd() === P,
    P,
    () => 'no first prompt',
  );
  await page.focus('#line');
  await line(page, pair);
  const heading = `The steps of GCD(${pair}) = ${result}, the latest answer:`;
  await waitUntil(
    page,
    (heading) =>
      document.getElementById('steps-pair').textContent === heading && document.querySelector('.modes button') !== null,
    heading,
    async () => `the panel shows ${await page.$eval('#steps-pair', (p) => p.textContent)}`,
  );
}

// Shows the steps of 1836311903,1134903170, the longest walk in range, and
// walks them by → to step 60, on the way back; returns the walk there.
async function longestAt60(page, what) {
  await page.focus('#line');
  await line(page, '1836311903,1134903170');
  await waitUntil(
    page,
    () => document.getElementById('steps-pair').textContent.includes('GCD(1836311903,'),
    null,
    () => `${what}: no steps of 1836311903,1134903170`,
  );
  await page.click('.modes button');
  for (let i = 1; i < 60; i++) await page.keyboard.press('ArrowRight');
  return expectWalk(page, 'Step 60 of 88', null, `${what}, 1836311903,1134903170`);
}

// Whether the views `wanted` ([view, data-step]) are among `current`, each in sight.
const inSight = (current, wanted) =>
  wanted.every(([view, step]) => current.some(([v, s, sight]) => v === view && s === step && sight));

async function axe(page, problems, what) {
  for (const violation of await axeViolations(page)) problems.push(`axe-core, ${what}: ${violation}`);
}

// Opens the section `part` of the panel, should it be closed: opened
// sections are kept for the next visit.
async function openPart(page, part, tap) {
  if (!(await page.$eval(`#part-${part}`, (details) => details.open))) await tap(`#part-${part} summary`);
  await waitUntil(
    page,
    (part) => document.getElementById(`part-${part}`).open,
    part,
    () => `${part} did not open`,
  );
}

// Chooses the table or working back, `way`, in the Bézout section, opened.
async function chooseWay(page, way, tap) {
  await openPart(page, 'bezout', tap);
  await tap(`#bezout-${way}`);
  await waitUntil(
    page,
    (way) => document.getElementById(`bezout-${way}`).checked,
    way,
    () => `${way} not chosen`,
  );
}

// 1071,462's walk with the table chosen: each division, its row of the
// table in sight, and no word of working back; then the answer, marked.
async function walkTable(page, name, go, problems, browser) {
  for (let step = 1; step <= 3; step++) {
    const state = await expectWalk(page, `Step ${step} of 4`, null, `${name}, the table`);
    const row = String(step - 1);
    if (
      !inSight(state.current, [['table', row]]) ||
      !state.current.some(([v, s]) => v === 'division' && s === row) ||
      !state.said.startsWith(`Division ${step} of 3`) ||
      !state.said.includes('in the table, s = ') ||
      /Back|turned round/.test(state.said)
    ) {
      throw new Error(`${name}, the table, step ${step}: ${JSON.stringify(state)}`);
    }
    if (step === 2) {
      await page.screenshot({path: shot(`walk-table-${name}-${browser.name}.png`)});
      await axe(page, problems, `${name}, a walk with the table`);
    }
    await go();
  }
  const state = await expectWalk(page, 'Step 4 of 4', null, `${name}, the table's answer`);
  if (
    !state.said.startsWith('So the answer is 21') ||
    !inSight(state.current, [['identity', null]]) ||
    !state.current.some(([v, s]) => v === 'table' && s === '1')
  ) {
    throw new Error(`${name}, the table's last step: ${JSON.stringify(state)}`);
  }
}

// 1071,462's way back: each row of it and the division it uses in sight.
async function walkBack(page, name, go, browser) {
  for (let i = 0; i < 3; i++) await go();
  for (const [count, row] of [
    ['Step 4 of 6', '1'],
    ['Step 5 of 6', '0'],
  ]) {
    const state = await expectWalk(page, count, null, `${name}, the way back`);
    if (
      !inSight(state.current, [
        ['back', row],
        ['division', row],
      ])
    ) {
      throw new Error(`${name}, the way back, ${count}: ${JSON.stringify(state)}`);
    }
    if (row === '0') await page.screenshot({path: shot(`walk-back-${name}-${browser.name}.png`)});
    await go();
  }
  const state = await expectWalk(page, 'Step 6 of 6', null, `${name}, the answer`);
  if (!state.said.startsWith('So the answer is 21') || !inSight(state.current, [['identity', null]])) {
    throw new Error(`${name}, the last step marks ${JSON.stringify(state)}`);
  }
}

// Every place in the text of `selector`'s elements where a line wraps, as
// the two characters either side ("4|(" ...), where that is inside a number:
// between two digits, or a sign or bracket and its digit.
const BROKEN_NUMBERS = (selector) => {
  const broken = [];
  for (const element of document.querySelectorAll(selector)) {
    if (!element.checkVisibility()) continue;
    const walker = document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
    const chars = [];
    for (let node = walker.nextNode(); node !== null; node = walker.nextNode()) {
      for (let i = 0; i < node.data.length; i++) chars.push([node, i]);
    }
    let before = null;
    chars.forEach(([node, i], at) => {
      const range = document.createRange();
      range.setStart(node, i);
      range.setEnd(node, i + 1);
      const [box] = range.getClientRects();
      if (box === undefined || box.width === 0) return;
      if (before !== null && box.top > before.top + box.height / 2) {
        const [left, right] = [chars[at - 1], chars[at]].map(([n, j]) => n.data[j]);
        if (/[0-9(\u2212-]/.test(left) && /[0-9)]/.test(right))
          broken.push(`${left}|${right} in ${element.textContent.slice(0, 60)}`);
      }
      before = box;
    });
  }
  return broken;
};

// The computed accessible names of the panel's section headings and of the
// +/− button, as Chromium's accessibility tree has them.
async function names(page) {
  const tree = await page.accessibility.snapshot({interestingOnly: false});
  const all = [];
  const walk = (node) => {
    all.push(node);
    for (const child of node.children ?? []) walk(child);
  };
  walk(tree);
  return all;
}

// A case in a browser context of its own, given (context, origin, problems),
// the context named for its browser.
const own = (name, run) =>
  once(name, async ({browser, origin, problems, setup}) => {
    const context = await browser.createBrowserContext();
    context.name = setup.name;
    try {
      await run(context, origin, problems);
    } finally {
      await context.close();
    }
  });

// In the page: the walk's bar and the step's own row, of the way back where
// the step has one there, else of the divisions, each as {top, bottom},
// beside the window's height, to see that the bar fits and leaves the row in
// sight below it.
const BAR_AND_ROW = () => {
  const box = (element) => {
    const {top, bottom} = element.getBoundingClientRect();
    return {top, bottom};
  };
  const row =
    document.querySelector('[data-walk="back"] .current') ?? document.querySelector('#steps-divisions .current');
  return {
    height: innerHeight,
    bar: box(document.querySelector('.walk-bar')),
    row: row === null ? null : box(row),
  };
};

// Whether `placed` (BAR_AND_ROW's) has a bar of at most 40% of the window
// and the row whole in the window below it.
const fits = ({height, bar, row}) =>
  bar.bottom - bar.top <= 0.4 * height &&
  bar.bottom <= height &&
  row !== null &&
  row.top >= bar.bottom - 1 &&
  row.bottom <= height + 1;

// In the page: each part the walk's step marks, whether it is in sight:
// whole inside the window, inside every box about it that clips, and below
// the walk's bar; the bar's height; and whether gcd's line is in sight.
const MARKS_IN_SIGHT = () => {
  const bar = document.querySelector('.walk-bar').getBoundingClientRect();
  const seen = (element, below = -Infinity) => {
    const box = element.getBoundingClientRect();
    let [top, bottom, left, right] = [Math.max(0, below), innerHeight, 0, innerWidth];
    for (let up = element.parentElement; up !== null; up = up.parentElement) {
      const style = getComputedStyle(up);
      if (style.overflowX === 'visible' && style.overflowY === 'visible') continue;
      const clip = up.getBoundingClientRect();
      [top, bottom] = [Math.max(top, clip.top), Math.min(bottom, clip.bottom)];
      [left, right] = [Math.max(left, clip.left), Math.min(right, clip.right)];
    }
    return box.top >= top - 1 && box.bottom <= bottom + 1 && box.left >= left - 1 && box.right <= right + 1;
  };
  // A part as "LI 2 in steps-divisions".
  const named = (part) => `${part.nodeName} ${part.dataset.step ?? ''} in ${part.parentElement.closest('[id]').id}`;
  return {
    count: document.querySelector('.walk-count').textContent,
    bar: bar.height,
    hidden: [...document.querySelectorAll('#steps .current')].filter((part) => !seen(part, bar.bottom)).map(named),
    marked: document.querySelectorAll('#steps .current').length,
    line: seen(document.getElementById('line')),
  };
};

const SUITE = suite('the panel for a class', [
  own(
    'step by step with the table chosen and on the way back, at 683x384 at 2x, by touch and by keyboard',
    async (browser, origin, problems) => {
      // At a projector at 200%, by click.
      let page = await openPage(browser, origin, problems, {viewport: PROJECTOR});
      await answered(page, `${origin}/`, '1071,462', '21');
      const click = (selector) => page.click(selector);
      await chooseWay(page, 'table', click);
      await click('.modes button');
      await walkTable(page, 'projector', () => click('[aria-label="Next step"]'), problems, browser);
      await click('[aria-label="Leave the walk"]');
      await chooseWay(page, 'back', click);
      await click('.modes button');
      await expectWalk(page, 'Step 1 of 6', null, 'projector, working back');
      await walkBack(page, 'projector', () => click('[aria-label="Next step"]'), browser);
      await click('[aria-label="Leave the walk"]');
      // The longest walk in range: at step 60, on the way back, its row in sight.
      let state = await longestAt60(page, 'projector');
      if (!inSight(state.current, [['back', '27']])) throw new Error(`at step 60 of 88: ${JSON.stringify(state)}`);
      for (let i = 60; i < 88; i++) await page.keyboard.press('ArrowRight');
      state = await expectWalk(page, 'Step 88 of 88', null, 'projector, 1836311903,1134903170');
      if (!inSight(state.current, [['identity', null]])) throw new Error(`at step 88 of 88: ${JSON.stringify(state)}`);
      await settled(page);
      await page.close();

      // On a phone, by touch.
      page = await openPage(browser, origin, problems, {
        viewport: browser.name === 'chromium' ? PHONE : {width: 393, height: 851},
      });
      await answered(page, `${origin}/`, '1071,462', '21');
      const tap = (selector) => (browser.name === 'chromium' ? page.tap(selector) : page.click(selector));
      await chooseWay(page, 'table', tap);
      await tap('.modes button');
      await walkTable(page, 'phone', () => tap('[aria-label="Next step"]'), problems, browser);
      await settled(page);
      await page.close();

      // By keyboard alone: the table chosen by the arrow keys, the walk by → and Space.
      page = await openPage(browser, origin, problems, {viewport: {width: 1000, height: 700}});
      await answered(page, `${origin}/`, '1071,462', '21');
      await page.focus('#part-bezout summary');
      await page.keyboard.press('Enter');
      await page.focus('#bezout-back');
      await page.keyboard.press('ArrowRight');
      await waitUntil(
        page,
        () => document.getElementById('bezout-table').checked,
        null,
        () => '→ chose no table',
      );
      await page.focus('.modes button');
      await page.keyboard.press('Enter');
      await walkTable(page, 'keyboard', () => page.keyboard.press('ArrowRight'), problems, browser);
      await settled(page);
      await page.close();
    },
  ),

  own(
    'on paper: no Step by step or Try it, and a·x + b·y = c only with a c typed',
    async (browser, origin, problems) => {
      if (browser.name !== 'chromium') return; // Firefox emulates no print media for puppeteer
      const page = await openPage(browser, origin, problems, {viewport: {width: 1000, height: 800}});
      await answered(page, `${origin}/`, '240,46', '2');
      const printed = async () => {
        await page.emulateMediaType('print');
        const shown = await page.evaluate(() =>
          ['.modes', '.modes button', '#part-equation', '#part-bezout'].filter((selector) =>
            document.querySelector(selector).checkVisibility(),
          ),
        );
        await page.emulateMediaType(null);
        return shown.join();
      };
      let shown = await printed();
      if (shown !== '#part-bezout') throw new Error(`printed with no c typed, the page shows ${shown}`);
      await openPart(page, 'equation', (selector) => page.click(selector));
      await page.click('#equation-c');
      await page.keyboard.type('12');
      await waitUntil(
        page,
        () => document.getElementById('part-equation').innerText.includes('240·(−'),
        null,
        () => 'no solution for c = 12',
      );
      shown = await printed();
      if (shown !== '#part-equation,#part-bezout') throw new Error(`printed with c = 12, the page shows ${shown}`);
      // Printing hides the field, and the focus leaves it.
      await page.focus('#equation-c');
      await page.keyboard.type('x');
      shown = await printed();
      if (shown !== '#part-bezout') {
        throw new Error(
          `printed with c = 12x, the page shows ${shown}: ${await page.evaluate(() => [
            document.activeElement.id,
            document.getElementById('equation-c').value,
          ])}`,
        );
      }
      // In a walk too.
      await page.focus('#equation-c');
      await page.keyboard.press('Backspace');
      await page.click('.modes button');
      await expectWalk(page, 'Step 1 of 10', null, 'a walk to print');
      shown = await printed();
      if (shown !== '#part-equation,#part-bezout') throw new Error(`printed in a walk, the page shows ${shown}`);
      await settled(page);
      await page.close();
    },
  ),

  own(
    'numbers wrap only between terms: a long solution on a phone, the transcript at a projector',
    async (browser, origin, problems) => {
      for (const [name, viewport] of [
        ['phone', browser.name === 'chromium' ? PHONE : {width: 393, height: 851}],
        ['projector', PROJECTOR],
      ]) {
        const page = await openPage(browser, origin, problems, {viewport});
        await answered(page, `${origin}/`, '1836311903,1134903170', '1');
        const tap = (selector) => (viewport.hasTouch ? page.tap(selector) : page.click(selector));
        for (const part of ['bezout', 'inverses', 'equation', 'lcm']) await openPart(page, part, tap);
        await tap('#equation-c');
        await page.keyboard.type('-161803398874989484');
        await waitUntil(
          page,
          () => document.getElementById('part-equation').innerText.includes('x = '),
          null,
          () => `${name}: no solution for the long c`,
        );
        // The panel's arithmetic for this pair and the next, then the
        // transcript, beside a walk where the console is narrowest.
        const rows = '#working .rows li, #working .identity, #working .check';
        let broken = await page.evaluate(BROKEN_NUMBERS, rows);
        await page.focus('#line');
        await line(page, '-2147483648,2147483647');
        await waitUntil(
          page,
          () => document.getElementById('steps-pair').textContent.includes('GCD(-2147483648,'),
          null,
          () => `${name}: no steps of -2147483648,2147483647`,
        );
        broken = [...broken, ...(await page.evaluate(BROKEN_NUMBERS, rows))];
        const wraps = await page.$$eval(
          rows,
          (all) =>
            all.filter(
              (row) =>
                row.getClientRects().length > 0 &&
                row.getBoundingClientRect().height > 1.5 * parseFloat(getComputedStyle(row).lineHeight),
            ).length,
        );
        await page.screenshot({path: shot(`numbers-${name}-${browser.name}.png`), fullPage: true});
        if (wraps === 0) problems.push(`${name}: no row of the working wraps: the case tries nothing`);
        if (name === 'projector') {
          await page.$$eval('#transcript .answer', (answers) => answers[0].click());
          await waitUntil(
            page,
            () => document.getElementById('steps-pair').textContent.includes('GCD(1836311903,'),
            null,
            () => 'no steps of the first answer',
          );
          await page.click('.modes button');
          await expectWalk(page, 'Step 1 of 88', null, 'a walk beside the transcript');
          broken = [...broken, ...(await page.evaluate(BROKEN_NUMBERS, '#transcript .answer'))];
          await page.screenshot({path: shot(`numbers-transcript-${browser.name}.png`)});
        }
        if (broken.length > 0) problems.push(`${name}: numbers broken across lines: ${broken.join('; ')}`);
        await settled(page);
        await page.close();
      }
    },
  ),

  own(
    "names: the +/− button's holds its label, and no section's holds its triangle",
    async (browser, origin, problems) => {
      const page = await openPage(browser, origin, problems, {viewport: {width: 1000, height: 800}});
      await answered(page, `${origin}/`, '270,192', '6');
      // Every button of the panel is named by what it shows, its arrows aside.
      const unnamed = await page.$$eval('#steps button', (buttons) =>
        buttons
          .map((button) => {
            const label = button.textContent.replace(/[\u2190\u2192]/g, '').trim();
            const name = button.getAttribute('aria-label') ?? button.textContent;
            return name.toLowerCase().includes(label.toLowerCase()) ? null : `"${name}" for "${button.textContent}"`;
          })
          .filter((named) => named !== null),
      );
      if (unnamed.length > 0) problems.push(`buttons named without their label: ${unnamed.join(', ')}`);
      if (browser.name !== 'chromium') return page.close(); // the tree is Chromium's
      await openPart(page, 'equation', (selector) => page.click(selector));
      const nodes = await names(page);
      const headings = nodes.filter(({name}) =>
        /Why it works|Euclid's picture|Bézout's identity|By prime factors/.test(name ?? ''),
      );
      const triangles = headings.filter(({name}) => /[\u25b8\u25be]/.test(name));
      if (headings.length === 0 || triangles.length > 0) {
        problems.push(`sections named ${JSON.stringify(headings.map(({role, name}) => `${role}: ${name}`))}`);
      }
      const sign = nodes.find(({name}) => (name ?? '').includes('sign of c'));
      if (!sign?.name.startsWith('+/\u2212')) problems.push(`the +/− button is named "${sign?.name}"`);
      await settled(page);
      await page.close();
    },
  ),

  own(
    'a larger type for a projector at 1366x768: its button and Alt-L, not Alt-Shift-L, remembered on and off, a walk in it, paper',
    async (browser, origin, problems) => {
      const context = browser;
      {
        const page = await openPage(context, origin, problems, {viewport: ROOM});
        await answered(page, `${origin}/`, '1836311903,1134903170', '1');
        const size = () =>
          page.evaluate(() => ({
            pressed: document.querySelector('.type-choice').getAttribute('aria-pressed'),
            smallest: Math.min(
              ...[...document.querySelectorAll('#steps-divisions li, #working .rows li, .walk-said, #steps-pair')]
                .filter((element) => element.checkVisibility())
                .map((element) => parseFloat(getComputedStyle(element).fontSize)),
            ),
            line: document.getElementById('line').value,
            // The console's type: the typed line's, gcd's latest answer's and the two boxes'.
            console: Math.min(
              ...['#line', '#transcript .answer', '#box-first', '#pair-boxes label'].map((selector) =>
                parseFloat(getComputedStyle(document.querySelector(selector)).fontSize),
              ),
            ),
          }));
        // The sizes of the division rows and of gcd's answers on paper
        // (Firefox emulates no print media for puppeteer).
        const printed = async () => {
          if (browser.name !== 'chromium') return null;
          await page.emulateMediaType('print');
          const px = await page.evaluate(() =>
            ['#steps-divisions li', '#transcript .answer']
              .map((selector) => getComputedStyle(document.querySelector(selector)).fontSize)
              .join(),
          );
          await page.emulateMediaType(null);
          return px;
        };
        const ordinary = await printed();
        let now = await size();
        if (now.pressed !== 'false' || now.smallest >= 24 || now.console >= 24)
          throw new Error(`before: ${JSON.stringify(now)}`);
        await page.click('.type-choice');
        await waitUntil(
          page,
          () => document.querySelector('.type-choice').getAttribute('aria-pressed') === 'true',
          null,
          () => 'the button did not set the larger type',
        );
        await openPart(page, 'bezout', (selector) => page.click(selector));
        // From the back of a room: 24-point type on a slide as tall, and nothing wider than the window.
        now = await size();
        if (now.smallest < 30 || now.console < 30) throw new Error(`in the larger type: ${JSON.stringify(now)}`);
        const onPaper = await printed();
        if (onPaper !== ordinary) throw new Error(`the larger type prints at ${onPaper}, not ${ordinary}`);
        const wide = await page.evaluate(
          () =>
            document.documentElement.scrollWidth > innerWidth ||
            document.getElementById('steps').scrollWidth > document.getElementById('steps').clientWidth + 1,
        );
        if (wide) problems.push('in the larger type the panel scrolls sideways');
        const misaligned = await page.$$eval(
          '#steps-divisions li',
          (rows) =>
            rows.filter(
              (row) =>
                row.lastElementChild.getBoundingClientRect().right !==
                rows[0].lastElementChild.getBoundingClientRect().right,
            ).length,
        );
        if (misaligned > 0) problems.push(`in the larger type ${misaligned} division rows leave their columns`);
        await axe(page, problems, 'in the larger type');
        await page.screenshot({path: shot(`large-type-${browser.name}.png`)});
        // A walk in it: each step's own row in sight.
        await page.click('.modes button');
        for (const [count, view, step] of [
          ['Step 1 of 88', 'division', '0'],
          ['Step 44 of 88', 'division', '43'],
          ['Step 60 of 88', 'back', '27'],
          ['Step 88 of 88', 'identity', null],
        ]) {
          const wanted = Number(/\d+/.exec(count)[0]);
          while (Number(/\d+/.exec((await walkOf(page)).count)[0]) < wanted) await page.keyboard.press('ArrowRight');
          const state = await expectWalk(page, count, null, 'a walk in the larger type');
          if (!inSight(state.current, [[view, step]]))
            throw new Error(`in the larger type, ${count}: ${JSON.stringify(state)}`);
          if (count === 'Step 60 of 88') await page.screenshot({path: shot(`large-type-walk-${browser.name}.png`)});
        }
        await page.keyboard.press('Escape');
        // Alt-L from gcd's line sets it back, and types nothing there.
        await page.focus('#line');
        await page.keyboard.down('Alt');
        await page.keyboard.press('KeyL');
        await page.keyboard.up('Alt');
        await waitUntil(
          page,
          () => document.querySelector('.type-choice').getAttribute('aria-pressed') === 'false',
          null,
          () => 'Alt-L did not set the type back',
        );
        now = await size();
        if (now.line !== '' || now.smallest >= 24 || now.console >= 24)
          throw new Error(`after Alt-L: ${JSON.stringify(now)}`);
        await page.keyboard.down('Alt');
        await page.keyboard.press('KeyL');
        await page.keyboard.up('Alt');
        const pressed = (state, what) =>
          waitUntil(
            page,
            (state) => document.querySelector('.type-choice').getAttribute('aria-pressed') === state,
            state,
            () => what,
          );
        await pressed('true', 'Alt-L did not set the larger type');
        // Alt-Shift-L is another key: the Alt-L after it is the one that sets the type back.
        await page.keyboard.down('Alt');
        await page.keyboard.down('Shift');
        await page.keyboard.press('KeyL');
        await page.keyboard.up('Shift');
        await page.keyboard.press('KeyL');
        await page.keyboard.up('Alt');
        await pressed('false', 'Alt-Shift-L then Alt-L left the larger type on');
        await page.click('.type-choice');
        await pressed('true', 'the button did not set the larger type again');
        await settled(page);
        await page.close();
        // Kept for the next visit, and once turned off, off on the one after.
        for (const [large, what] of [
          [true, 'the larger type was not kept for the next visit'],
          [false, 'the larger type turned off came back on the next visit'],
        ]) {
          const again = await openPage(context, origin, problems, {viewport: ROOM});
          await answered(again, `${origin}/`, '12,18', '6');
          await waitUntil(
            again,
            (large) =>
              document.getElementById('steps').classList.contains('large-type') === large &&
              document.querySelector('.type-choice')?.getAttribute('aria-pressed') === String(large),
            large,
            () => what,
          );
          if (large) {
            await again.click('.type-choice');
            await waitUntil(
              again,
              () => !document.getElementById('steps').classList.contains('large-type'),
              null,
              () => 'the button did not set the type back',
            );
          }
          await settled(again);
          await again.close();
        }
      }
    },
  ),

  own(
    "the walk's bar in the larger type, at 1366x768 and at 683x384 at 2x: it fits, the step's row in sight below it",
    async (browser, origin, problems) => {
      for (const [name, viewport] of [
        ['room', ROOM],
        ['projector', PROJECTOR],
      ]) {
        const page = await openPage(browser, origin, problems, {viewport});
        await answered(page, `${origin}/`, '1071,462', '21');
        // The choice is kept from the page before.
        const large = () => page.$eval('#steps', (steps) => steps.classList.contains('large-type'));
        if (!(await large())) await page.click('.type-choice');
        await waitUntil(
          page,
          () => document.getElementById('steps').classList.contains('large-type'),
          null,
          () => `${name}: no larger type`,
        );
        await page.click('.modes button');
        for (const step of [1, 2, 3]) {
          await expectWalk(page, `Step ${step} of 6`, null, `${name}, 1071,462 in the larger type`);
          const placed = await page.evaluate(BAR_AND_ROW);
          if (!fits(placed)) throw new Error(`${name}, 1071,462, step ${step}: ${JSON.stringify(placed)}`);
          if (step === 2) await page.screenshot({path: shot(`large-type-bar-${name}-${browser.name}.png`)});
          await page.keyboard.press('ArrowRight');
        }
        await page.keyboard.press('Escape');
        await longestAt60(page, `${name} in the larger type`);
        const placed = await page.evaluate(BAR_AND_ROW);
        if (!fits(placed)) throw new Error(`${name}, 1836311903,1134903170, step 60: ${JSON.stringify(placed)}`);
        await page.screenshot({path: shot(`large-type-bar-60-${name}-${browser.name}.png`)});
        await settled(page);
        await page.close();
      }
    },
  ),

  own(
    'the larger type on a phone at 360x740: no number broken across lines, and the page no wider than the window',
    async (browser, origin, problems) => {
      const viewport = browser.name === 'chromium' ? SMALL_PHONE : {width: 360, height: 740};
      const page = await openPage(browser, origin, problems, {viewport});
      await answered(page, `${origin}/`, '270,192', '6');
      await page.click('.type-choice');
      await waitUntil(
        page,
        () => document.getElementById('steps').classList.contains('large-type'),
        null,
        () => 'no larger type',
      );
      for (const pair of ['1836311903,1134903170', '-2147483648,2147483647', '2147483647,-1134903171']) {
        await page.focus('#line');
        await line(page, pair);
        await waitUntil(
          page,
          (pair) => document.getElementById('steps-pair').textContent.startsWith(`The steps of GCD(${pair}) = `),
          pair,
          () => `no steps of ${pair}`,
        );
        const broken = await page.evaluate(
          BROKEN_NUMBERS,
          '#steps-pair, #steps-divisions li, #working .rows li, #working .identity, #working .check',
        );
        if (broken.length > 0) problems.push(`${pair}: numbers broken across lines: ${broken.join('; ')}`);
        const width = await page.evaluate(() => [
          document.documentElement.scrollWidth,
          document.documentElement.clientWidth,
        ]);
        if (width[0] > width[1]) problems.push(`${pair}: the page is ${width[0]} px wide in a window of ${width[1]}`);
      }
      await page.screenshot({path: shot(`large-type-phone-${browser.name}.png`), fullPage: true});
      await settled(page);
      await page.close();
    },
  ),

  own(
    'at a projector every part a step marks is in sight, in both ways, under a bar of one height',
    async (browser, origin, problems) => {
      for (const [name, viewport, large] of [
        ['683x384 at 2x', PROJECTOR, false],
        ['1366x768 in the larger type', ROOM, true],
      ]) {
        const page = await openPage(browser, origin, problems, {viewport});
        await answered(page, `${origin}/`, '270,192', '6');
        await page.focus('#line');
        await line(page, '1071,462');
        await waitUntil(
          page,
          () => document.getElementById('steps-pair').textContent.includes('GCD(1071,462)'),
          null,
          () => `${name}: no steps of 1071,462`,
        );
        // The choice is kept from the page before.
        const isLarge = () => page.$eval('#steps', (steps) => steps.classList.contains('large-type'));
        if ((await isLarge()) !== large) await page.click('.type-choice');
        await waitUntil(
          page,
          (large) => document.getElementById('steps').classList.contains('large-type') === large,
          large,
          () => `${name}: the type not set`,
        );
        for (const [pair, answer] of [
          ['1071,462', 1],
          ['270,192', 0],
        ]) {
          await page.$$eval('#transcript .answer', (answers, answer) => answers[answer].click(), answer);
          await waitUntil(
            page,
            (pair) => document.getElementById('steps-pair').textContent.includes(`GCD(${pair})`),
            pair,
            () => `${name}: no steps of ${pair}`,
          );
          for (const way of ['table', 'back']) {
            await chooseWay(page, way, (selector) => page.click(selector));
            await page.click('.modes button');
            await waitUntil(
              page,
              () => document.querySelector('.walk-count')?.textContent.startsWith('Step 1 of'),
              null,
              () => `${name}, ${pair}, ${way}: no walk`,
            );
            const steps = Number((await page.$eval('.walk-count', (count) => count.textContent)).split(' of ')[1]);
            const heights = new Set();
            for (let step = 1; step <= steps; step++) {
              await expectWalk(page, `Step ${step} of ${steps}`, null, `${name}, ${pair}, ${way}`);
              const placed = await page.evaluate(MARKS_IN_SIGHT);
              const where = `${name}, ${pair}, ${way}, ${placed.count}`;
              if (placed.marked === 0 || placed.hidden.length > 0)
                problems.push(`${where}: ${placed.hidden.join(', ')} out of sight of ${placed.marked} marked`);
              if (placed.bar > viewport.height / 4)
                problems.push(`${where}: the bar, ${placed.bar} px, covers more than a quarter of the window`);
              if (!placed.line) problems.push(`${where}: gcd's line is cut off`);
              heights.add(Math.round(placed.bar));
              if (step === 2) {
                const file = `marks-${way}-${pair.replace(',', '-')}-${name.replace(/ /g, '-')}-${browser.name}.png`;
                await page.screenshot({path: shot(file)});
              }
              if (step < steps) await page.click('[aria-label="Next step"]');
            }
            if (heights.size > 1) problems.push(`${name}, ${pair}, ${way}: the bar changes height, ${[...heights]}`);
            await page.click('[aria-label="Leave the walk"]');
          }
        }
        await settled(page);
        await page.close();
      }
    },
  ),
]);

export default SUITE;
await runAlone(import.meta.url, SUITE);
