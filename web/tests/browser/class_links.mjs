#!/usr/bin/env node
// What a class shares by link: the teacher's pairs as a QR code at a
// projector, and a student's result at the end of them, shown as a QR code
// and opened on the teacher's page as a table. Each code is read back from
// the page's pixels by jsQR, a decoder of its own, and must give the link.
//
// Rule: run alone as node web/tests/browser/class_links.mjs SITE
// [SCREENSHOTS], with GCD_BROWSERS, GCD_CASES and GCD_FAIL_FAST as for
// web/tests/browser.mjs; each case has pages of its own.
import {renameSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';
import jsQR from 'jsqr';
import {axeViolations, closePage, once, openPage, runAlone, shot, start, suite, waitUntil} from './helpers.mjs';

const ROOM = {width: 1366, height: 768};
const PROJECTOR = {width: 683, height: 384, deviceScaleFactor: 2};
const PHONE = {width: 393, height: 851, isMobile: true, hasTouch: true};
const QR_PACKAGE = 'vendor/qr/index.js';

// axe-core's rules broken, each put in `problems` as found `when`.
const axe = async (page, problems, when) => {
  for (const violation of await axeViolations(page)) problems.push(`axe-core, ${when}: ${violation}`);
};

// Opens `url` once New pair works, the practice loader there.
async function opened(page, url) {
  await start(page, url);
  await waitUntil(
    page,
    () => !document.getElementById('new-pair').disabled,
    null,
    () => 'New pair stays disabled',
  );
}

// Waits for the QR code's dialog, and gives what it shows: its title, the
// square the code is drawn in (the SVG keeps its aspect), the window, and
// where the focus is.
async function shownCode(page, what) {
  await waitUntil(
    page,
    () => document.querySelector('dialog.qr-dialog')?.open === true,
    null,
    async () => `${what}: no QR code is shown; the page says ${await page.evaluate(() => document.body.innerText)}`,
  );
  return page.evaluate(() => {
    const dialog = document.querySelector('dialog.qr-dialog');
    const box = dialog.querySelector('svg').getBoundingClientRect();
    const side = Math.min(box.width, box.height);
    return {
      title: dialog.querySelector('h2').textContent,
      // In the window, and in the page for a screenshot.
      square: {x: box.x + (box.width - side) / 2, y: box.y + (box.height - side) / 2, width: side, height: side},
      scroll: {x: scrollX, y: scrollY},
      window: {width: innerWidth, height: innerHeight},
      sideways: document.documentElement.scrollWidth > innerWidth,
      focus: document.activeElement.textContent,
    };
  });
}

// The text of the QR code in `square`, read from a screenshot of the page by
// jsQR; null when it reads none.
async function decoded(page, square, scroll, file) {
  const clip = {...square, x: square.x + scroll.x, y: square.y + scroll.y};
  const png = await page.screenshot({encoding: 'base64', clip});
  writeFileSync(file, Buffer.from(png, 'base64'));
  // The browser's own decoder turns the PNG into pixels, as no Node.js one is at hand.
  const {width, height, pixels} = await page.evaluate(async (png) => {
    const bytes = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], {type: 'image/png'}));
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const {data} = context.getImageData(0, 0, bitmap.width, bitmap.height);
    let binary = '';
    for (let i = 0; i < data.length; i += 0x8000) binary += String.fromCharCode(...data.subarray(i, i + 0x8000));
    return {width: bitmap.width, height: bitmap.height, pixels: btoa(binary)};
  }, png);
  const code = jsQR(new Uint8ClampedArray(Buffer.from(pixels, 'base64')), width, height);
  return code === null ? null : code.data;
}

// Shows the code by clicking `button`, named `name`, and checks it: as large
// as `least` of the window's shorter side, inside the window, read back as
// `link`; then closed with Escape, the focus back on the button.
async function expectCode(page, [button, name], {link, title, least}, problems, what) {
  await page.click(button);
  const shown = await shownCode(page, what);
  if (shown.title !== title) throw new Error(`${what}: the code's title is ${JSON.stringify(shown.title)}`);
  const {square, window} = shown;
  if (square.width < least * Math.min(window.width, window.height))
    throw new Error(`${what}: the code is ${square.width} px a side in a window of ${JSON.stringify(window)}`);
  if (
    square.x < 0 ||
    square.y < 0 ||
    square.x + square.width > window.width ||
    square.y + square.height > window.height
  )
    throw new Error(`${what}: the code runs out of the window: ${JSON.stringify(shown)}`);
  if (shown.sideways) throw new Error(`${what}: the page scrolls sideways`);
  if (shown.focus !== 'Close') throw new Error(`${what}: the focus is on ${JSON.stringify(shown.focus)}, not Close`);
  const read = await decoded(page, square, shown.scroll, shot(`${what.replace(/\W+/g, '-')}.png`));
  if (read !== link) throw new Error(`${what}: the code reads ${JSON.stringify(read)}, not ${link}`);
  await axe(page, problems, what);
  await page.screenshot({path: shot(`${what.replace(/\W+/g, '-')}-shown.png`)});
  await page.keyboard.press('Escape');
  await waitUntil(
    page,
    (name) => document.querySelector('dialog.qr-dialog') === null && document.activeElement.textContent === name,
    name,
    async () => `${what}: after Escape, the focus is on ${await page.evaluate(() => document.activeElement.outerHTML)}`,
  );
}

// In the page: the teacher's table of a result, as shown: its sentences,
// head and rows, where the focus is, and whether the page scrolls sideways.
const WATCH_TABLE = () => {
  window.tableNow = () => {
    const section = document.querySelector('.class-result-table');
    if (section === null || !section.checkVisibility()) return null;
    const texts = (selector) => [...section.querySelectorAll(selector)].map((e) => e.textContent);
    return {
      said: texts('.result-body > p'),
      head: texts('thead th'),
      rows: [...section.querySelectorAll('tbody tr')].map((row) => [...row.cells].map((cell) => cell.textContent)),
      focus: document.activeElement.textContent,
      sideways: document.documentElement.scrollWidth > innerWidth,
    };
  };
};

async function expectTable(page, expected, what) {
  await page.evaluate(WATCH_TABLE);
  await waitUntil(
    page,
    (expected) => JSON.stringify(window.tableNow()) === expected,
    JSON.stringify(expected),
    async () =>
      `${what}: the page shows ${JSON.stringify(await page.evaluate(() => window.tableNow()))}, not ${JSON.stringify(expected)}`,
  );
}

const HONESTY =
  'The link checks itself only against being cut short or mistyped. It is no proof: ' +
  'anyone can edit a result on purpose and work its check out again.';
const DAMAGED = 'This result link is cut short or mistyped, so it shows no results. Ask for it again.';

const SUITE = suite('class links', [
  once(
    "a teacher's pairs as a QR code at a projector, the size of the window, loaded only then, read back as the link",
    async ({browser, origin, problems}) => {
      for (const viewport of [ROOM, PROJECTOR]) {
        const what = `at ${viewport.width}x${viewport.height}`;
        const page = await openPage(browser, origin, problems, {viewport});
        const requested = [];
        page.on('request', (request) => requested.push(new URL(request.url()).pathname));
        await opened(page, `${origin}/`);
        await page.click('#new-pair');
        await page.waitForSelector('.practice-teacher summary');
        await page.click('.practice-teacher summary');
        // Opened, it holds the pair given so far, to type over.
        await waitUntil(
          page,
          () => document.getElementById('practice-pairs').value !== '',
          null,
          () => `${what}: the teacher's field stays empty`,
          'raf',
        );
        await page.$eval('#practice-pairs', (field) => {
          field.value = '';
        });
        await page.type('#practice-pairs', '12,18; 270,192\n0,\u22127');
        if (requested.some((path) => path.endsWith(`/${QR_PACKAGE}`)))
          throw new Error(`${what}: the QR package loaded before a code was asked for`);
        await expectCode(
          page,
          ['.practice-teacher ::-p-text(Show as QR code)', 'Show as QR code'],
          {
            link: `${origin}/?lang=en#practice=12,18;270,192;0,-7`,
            title: 'Scan to practise these 3 pairs, in order',
            least: 0.75,
          },
          problems,
          what,
        );
        await closePage(page);
      }
    },
  ),

  once(
    "a student's result for a link, as a link and a QR code on a phone, opened as a table on the teacher's page",
    async ({browser, origin, problems}) => {
      let student = await openPage(browser, origin, problems, {viewport: PHONE});
      await opened(student, `${origin}/#practice=0,12;-9,0;4,0;0,-5`);
      const ask = async (i) =>
        waitUntil(
          student,
          (i) =>
            document.querySelector('.practice-source')?.textContent === `Pair ${i + 1} of the 4 of the link:` &&
            document.activeElement.getAttribute('aria-label') === 'greatest common divisor',
          i,
          async () => `pair ${i + 1} is not asked: ${await student.evaluate(() => document.body.innerText)}`,
          'raf',
        );
      // The first worked alone, the second shown, the third passed by, the last worked alone.
      await ask(0);
      await student.keyboard.type('12');
      await student.keyboard.press('Enter');
      await student.click('.practice ::-p-text(Next pair)');
      await ask(1);
      await student.click('.practice ::-p-text(Show the answer)');
      await student.click('.practice ::-p-text(Next pair)');
      await ask(2);
      if (await student.$eval('.link-result', (section) => section.checkVisibility()))
        throw new Error('the result shows before the link has ended');
      await student.click('.practice ::-p-text(Next pair)');
      await ask(3);
      await student.keyboard.type('5');
      await student.keyboard.press('Enter');
      await waitUntil(
        student,
        () => document.querySelector('.link-result')?.checkVisibility() === true,
        null,
        async () => `no result at the link's end: ${await student.evaluate(() => document.body.innerText)}`,
      );
      const result = await student.$eval('.link-result', (section) => ({
        summary: section.querySelector('.result-summary').textContent,
        link: section.querySelector('.result-link a').href,
        shown: section.querySelector('.result-link a').textContent,
        sideways: document.documentElement.scrollWidth > innerWidth,
      }));
      const expected = `${origin}/#result=0,12w;-9,0h;4,0n;0,-5w&check=`;
      if (!result.link.startsWith(expected) || !/&check=[0-9A-F]{4}$/.test(result.link) || result.shown !== result.link)
        throw new Error(`the result link is ${JSON.stringify(result)}`);
      if (result.summary !== 'Of 4 pairs: 2 worked without help, 1 with help, 1 not finished.')
        throw new Error(`the result says ${JSON.stringify(result.summary)}`);
      if (result.sideways) throw new Error('the result scrolls sideways on a phone');
      await axe(student, problems, "the result at the link's end");
      await expectCode(
        student,
        ['.link-result ::-p-text(Show result as QR code)', 'Show result as QR code'],
        {link: result.link, title: 'Your result: scan it to see it as a table', least: 0.85},
        problems,
        'the result as a QR code on a phone',
      );
      // Another link whose last pair is passed by: its result comes then.
      await closePage(student);
      student = await openPage(browser, origin, problems, {viewport: PHONE});
      await opened(student, `${origin}/#practice=0,3;5,0`);
      await waitUntil(
        student,
        () => document.activeElement.getAttribute('aria-label') === 'greatest common divisor',
        null,
        () => "the two pairs' link asks nothing",
        'raf',
      );
      await student.keyboard.type('3');
      await student.keyboard.press('Enter');
      await student.click('.practice ::-p-text(Next pair)');
      await student.click('.practice ::-p-text(Next pair)');
      await waitUntil(
        student,
        () =>
          document.querySelector('.link-result')?.checkVisibility() === true &&
          document.querySelector('.link-result .result-summary').textContent ===
            'Of 2 pairs: 1 worked without help, 0 with help, 1 not finished.' &&
          document.querySelector('.link-result a').hash.startsWith('#result=0,3w;5,0n&check=') &&
          // The focus on the result, not on the pair after the link's.
          document.activeElement.textContent === 'Your result for the link',
        null,
        async () => `the last pair passed by: ${await student.$eval('.practice', (practice) => practice.innerText)}`,
      );
      await closePage(student);
      // A pair whose divisions are all done is worked out, though the student goes on without Finish.
      student = await openPage(browser, origin, problems, {viewport: PHONE});
      await opened(student, `${origin}/#practice=12,18`);
      for (const [q, r, asked] of [
        ['1', '6', 'Division 2'],
        ['2', '0', 'The divisions are done'],
      ]) {
        await waitUntil(
          student,
          () => document.activeElement.getAttribute('aria-label')?.startsWith('quotient'),
          null,
          () => 'the division asks nothing',
          'raf',
        );
        await student.keyboard.type(q);
        await student.type('.try-fields input[aria-label^="remainder"]', r);
        await student.keyboard.press('Enter');
        await waitUntil(
          student,
          (asked) => document.querySelector('.practice .try .try-ask')?.textContent.startsWith(asked),
          asked,
          async () => `after ${q} and ${r}: ${await student.$eval('.practice', (practice) => practice.innerText)}`,
        );
      }
      await student.click('.practice ::-p-text(Next pair)');
      await waitUntil(
        student,
        () =>
          document.querySelector('.link-result')?.checkVisibility() === true &&
          document.querySelector('.link-result .result-summary').textContent ===
            'Of 1 pair: 1 worked without help, 0 with help, 0 not finished.' &&
          document.querySelector('.link-result a').hash.startsWith('#result=12,18w&check='),
        null,
        async () => `the divisions done, then Next pair: ${await student.$eval('.practice', (p) => p.innerText)}`,
      );
      await closePage(student);

      // The teacher, on a phone as from a scan, and at a desktop.
      for (const viewport of [PHONE, ROOM]) {
        const teacher = await openPage(browser, origin, problems, {viewport});
        await opened(teacher, result.link);
        await expectTable(
          teacher,
          {
            said: ['Of 4 pairs: 2 worked without help, 1 with help, 1 not finished.', HONESTY],
            head: ['Pair', 'Result'],
            rows: [
              ['GCD(0, 12)', 'Without help'],
              ['GCD(\u22129, 0)', 'With help'],
              ['GCD(4, 0)', 'Not finished'],
              ['GCD(0, \u22125)', 'Without help'],
            ],
            focus: "A student's result",
            sideways: false,
          },
          `the teacher's table at ${viewport.width}x${viewport.height}`,
        );
        await axe(teacher, problems, `the teacher's table at ${viewport.width}x${viewport.height}`);
        await teacher.screenshot({path: shot(`class-result-${viewport.width}.png`)});
        // Closed by the keyboard, the table hands the focus to gcd's line, not to the page.
        await teacher.focus('.class-result-table button');
        await teacher.keyboard.press('Enter');
        await waitUntil(
          teacher,
          () =>
            !document.querySelector('.class-result-table').checkVisibility() && document.activeElement.id === 'line',
          null,
          async () =>
            `the teacher's table closed at ${viewport.width}x${viewport.height}: the focus is on ` +
            `${await teacher.evaluate(() => document.activeElement.outerHTML.slice(0, 80))}`,
        );
        await closePage(teacher);
      }

      // Cut short, or with one result changed by hand, it shows no table.
      const teacher = await openPage(browser, origin, problems, {viewport: PHONE});
      for (const [damaged, how] of [
        [result.link.slice(0, -1), 'cut short by a character'],
        [result.link.replace('-9,0h', '-9,0w'), 'a result changed'],
        [result.link.replace('0,12w', '0,13w'), 'a number mistyped'],
      ]) {
        await opened(teacher, damaged);
        await expectTable(
          teacher,
          {said: [DAMAGED], head: [], rows: [], focus: "A student's result", sideways: false},
          `a result link ${how}`,
        );
      }
      await closePage(teacher);
    },
  ),

  once(
    'a QR package that fails to load is told, and loaded when asked again',
    async ({browser, origin, problems, folder}) => {
      const path = join(folder, QR_PACKAGE);
      renameSync(path, `${path}.away`);
      // A browser of its own, whose cache has not seen the package.
      const context = await browser.createBrowserContext();
      const page = await openPage(context, origin, problems, {viewport: ROOM, expected: /404|vendor\/qr/});
      const told = () => document.querySelector('.practice-link')?.textContent;
      try {
        await opened(page, `${origin}/`);
        await page.click('#new-pair');
        await page.waitForSelector('.practice-teacher summary');
        await page.click('.practice-teacher summary');
        await page.click('.practice-teacher ::-p-text(Show as QR code)');
        await waitUntil(
          page,
          () => (document.querySelector('.practice-link')?.textContent ?? '') !== '',
          null,
          async () => `with the package missing the page says ${await page.evaluate(told)}`,
        );
      } finally {
        renameSync(`${path}.away`, path);
      }
      const said = await page.evaluate(told);
      if (said !== 'The QR code could not be loaded. Check the connection and try again.')
        throw new Error(`with the package missing the page says ${JSON.stringify(said)}`);
      if (await page.$('dialog.qr-dialog')) throw new Error('a QR dialog shows with no code');
      const link = await page.evaluate(() => {
        const pairs = document.getElementById('practice-pairs').value.replace(/\s/g, '');
        const url = new URL(location.href);
        url.searchParams.set('lang', document.documentElement.lang);
        url.hash = `practice=${pairs}`;
        return url.href;
      });
      await expectCode(
        page,
        ['.practice-teacher ::-p-text(Show as QR code)', 'Show as QR code'],
        {link, title: 'Scan to practise this pair', least: 0.75},
        problems,
        'the package back',
      );
      await closePage(page);
      await context.close();
    },
    {scratch: true},
  ),
]);

export default SUITE;
await runAlone(import.meta.url, SUITE);
