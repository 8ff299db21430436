#!/usr/bin/env node
// Copy link: a link that types the same lines in a new page with the same
// answer chosen, one cut at the limit, one past 0,0, and one refused.
//
// Rule: run alone as node web/tests/browser/links.mjs SITE [SCREENSHOTS],
// with GCD_BROWSERS, GCD_CASES and GCD_FAIL_FAST as for web/tests/browser.mjs.
import {
  ENDED_0,
  P,
  PATIENCE,
  answer,
  closePage,
  coprime,
  expectPanel,
  expectScreen,
  line,
  once,
  openPage,
  panel,
  paste,
  runAlone,
  screen,
  start,
  suite,
  waitUntil,
} from './helpers.mjs';

// Clicks Copy link, and waits for its word, which must match `said`, by the
// button and in the window; the link.
async function copyLink(page, said) {
  // As a visitor scrolls: just far enough to see the button.
  await page.$eval('#copy-link', (button) => button.scrollIntoView({block: 'end'}));
  await page.click('#copy-link');
  await waitUntil(
    page,
    () => document.querySelector('#share-status a') !== null,
    null,
    async () => `Copy link says ${await page.$eval('#share-status', (status) => status.textContent)}`,
  );
  const words = await page.$eval('#share-status', (status) => status.firstChild.textContent);
  if (!said.test(words)) throw new Error(`Copy link says "${words}"`);
  // In the window, to the pixel that scrolling it into view may leave.
  await waitUntil(
    page,
    () => {
      const {top, bottom} = document.getElementById('share-status').getBoundingClientRect();
      return top >= 0 && bottom <= innerHeight + 1;
    },
    null,
    async () =>
      `Copy link's word is at ${await page.$eval('#share-status', (status) =>
        JSON.stringify(status.getBoundingClientRect()),
      )} in a window ${await page.evaluate(() => innerHeight)} high`,
    'raf',
  );
  return page.$eval('#share-status a', (a) => a.href);
}

const SUITE = suite('links', [
  once(
    'a copied link types the same lines in a new page, the answer chosen then chosen again',
    async ({browser, origin, problems}) => {
      const page = await openPage(browser, origin, problems);
      await start(page, `${origin}/?route=asyncify`);
      // A line at a time, each once gcd has answered it, as the link types them.
      for (const typed of ['12,18', '1071 462', '<b>x</b>', '270,192']) {
        const before = (await screen(page)).length;
        await line(page, typed);
        await waitUntil(
          page,
          ([before, typed, prompt]) => {
            const shown = document.getElementById('transcript').textContent.trimEnd();
            return shown.length > before + typed.length && shown.endsWith(prompt);
          },
          [before, typed, P],
          async () => `after ${typed} the transcript shows ${await screen(page)}`,
        );
      }
      await page.waitForFunction(() => document.getElementById('steps-pair').textContent.includes('GCD(270,192)'), {
        timeout: PATIENCE,
      });
      const transcript = await screen(page);
      // An earlier answer chosen: the link opens with it chosen.
      await page.$$eval('#transcript .answer', (answers) => answers[1].click());
      await waitUntil(
        page,
        () => / answer 2 of /.test(document.getElementById('steps-pair').textContent),
        null,
        async () => `a click on the second answer shows ${JSON.stringify(await panel(page))}`,
      );
      const chosen = await page.$eval('#steps-pair', (pair) => pair.textContent);
      const link = await copyLink(page, /^(Copied a link|A link) that types this run's 4 lines[:,]/);
      await page.close();
      // It carries the page's language, and the route it was opened with.
      if (!link.startsWith(`${origin}/?route=asyncify&lang=en#`) || !link.endsWith('&answer=2'))
        throw new Error(`Copy link gave ${link}`);
      const again = await openPage(browser, origin, problems);
      await again.goto(link);
      await expectScreen(again, transcript.split('\n'), 'the link, opened');
      await expectPanel(again, chosen, 'the link, opened');
      if ((await again.$('#transcript b')) !== null) throw new Error("the link's text became markup");
      await closePage(again);
    },
  ),

  once('a link cut at the limit, one whose lines go past 0,0, and one refused', async ({browser, origin, problems}) => {
    // 500 lines of 51 characters with their line ends: a link holds 80.
    const page = await openPage(browser, origin, problems);
    await start(page, `${origin}/`);
    await paste(page, `${'0'.repeat(40)}1234567,89\n`.repeat(500));
    await waitUntil(
      page,
      () => document.querySelectorAll('#transcript .answer').length === 500,
      null,
      async () => `after a paste of 500 lines the transcript shows ${(await screen(page)).slice(-300)}`,
    );
    // The third answer chosen: the link opens with it chosen once its 80
    // lines are answered, a line a frame, after the panel has loaded.
    await page.$$eval('#transcript .answer', (answers) => answers[2].click());
    await expectPanel(page, 'The steps of GCD(1234567,89) = 1, answer 3 of 500:', 'a click on the third answer');
    const link = await copyLink(
      page,
      /^(Copied a link|A link) that types the first 80 of this run's 500 lines, as many as a link holds[:,]/,
    );
    await closePage(page);
    const cut = await openPage(browser, origin, problems);
    await cut.goto(link);
    await waitUntil(
      cut,
      () => document.querySelectorAll('#transcript .answer').length === 80,
      null,
      async () => `the link cut at the limit, opened, shows ${(await screen(cut)).slice(-300)}`,
    );
    await expectPanel(cut, 'The steps of GCD(1234567,89) = 1, answer 3 of 80:', 'the link cut at the limit, opened');
    await closePage(cut);
    const past = await openPage(browser, origin, problems);
    await past.goto(`${origin}/#type=${encodeURIComponent('12,18\n0,0\n7,9\n5,')}`);
    // Told with the run's end, from what gcd reported of the line that ended it.
    await expectScreen(
      past,
      [
        P,
        '12,18',
        ...answer('GCD(12,18) = 6'),
        '0,0',
        'Lines 3 to 4 of the link, from \u201c7,9\u201d on, were not typed: gcd ended at line 2, ' +
          'which it read as 0,0.',
        ...ENDED_0,
      ],
      'a link whose lines go past 0,0',
    );
    await closePage(past);
    // Too long: nothing typed, and the line left empty for the visitor's own.
    const refused = await openPage(browser, origin, problems);
    await refused.goto(`${origin}/#type=${'1'.repeat(4097)}`);
    const words = "The link's lines were not typed: the link holds more than 4096 characters, so nothing was typed.";
    await expectScreen(refused, [words, P], 'a link too long');
    const box = await refused.evaluate(() => [document.activeElement.id, document.getElementById('line').value]);
    if (box.join() !== 'line,')
      throw new Error(`after a link too long, the focus and the line are ${JSON.stringify(box)}`);
    await line(refused, '12,18');
    await expectScreen(refused, [words, P, '12,18', ...answer('GCD(12,18) = 6')], 'a line typed after a link too long');
    await closePage(refused);
  }),
  once(
    "a link's answer that is not there, or no answer's number, is told, never typed",
    async ({browser, origin, problems}) => {
      const lines = ['12,18', ...answer('GCD(12,18) = 6'), '7,9', ...coprime('GCD(7,9) = 1')];
      for (const [answerText, shown] of [
        [
          '-1',
          [
            "The link names its answer as \u201c-1\u201d, which is no answer's number (they count from 1), so the " +
              'latest answer is shown.',
            P,
            ...lines,
          ],
        ],
        ['5', [P, ...lines, 'The link names answer 5, but its lines gave 2 answers, so the latest is shown.']],
      ]) {
        const page = await openPage(browser, origin, problems);
        await page.goto(`${origin}/#type=${encodeURIComponent('12,18\n7,9\n')}&answer=${answerText}`);
        await expectScreen(page, shown, `a link with &answer=${answerText}`);
        await expectPanel(page, 'The steps of GCD(7,9) = 1, the latest answer:', `a link with &answer=${answerText}`);
        const typed = await page.$eval('#line', (input) => input.value);
        if (typed !== '') throw new Error(`a link with &answer=${answerText} left "${typed}" in gcd's line`);
        await closePage(page);
      }
    },
  ),
]);

export default SUITE;
await runAlone(import.meta.url, SUITE);
