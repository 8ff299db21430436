#!/usr/bin/env node
// The panel beside the console: Euclid's steps of the latest answer and of
// one chosen, what gcd read in words, heard as screen readers hear it, and
// the edges of the input: letters, half a pair, Ctrl-D, Ctrl-C and Escape.
//
// Rule: run alone as node web/tests/browser/panel.mjs SITE [SCREENSHOTS],
// with GCD_BROWSERS, GCD_CASES and GCD_FAIL_FAST as for web/tests/browser.mjs.
import {
  ENDED_2,
  HEARD,
  P,
  alt,
  closePage,
  ctrl,
  everyRoute,
  expectPanel,
  expectScreen,
  expectState,
  inSteps,
  line,
  once,
  openPage,
  panel,
  paste,
  runAlone,
  shot,
  start,
  suite,
  waitUntil,
} from './helpers.mjs';

// Gives the page heardForTest(), HEARD as the test's own script: the page's
// policy forbids the page itself to make code from text.
const watchHeard = (page) => page.evaluate(`window.heardForTest = ${HEARD}`);
// Waits until a screen reader hears, of what is shown, each of `words`.
const expectHeard = (page, words, what) =>
  waitUntil(
    page,
    (words) => {
      const all = window.heardForTest().join(' ');
      return words.every((word) => all.includes(word));
    },
    words,
    async () => `${what}: screen readers hear ${JSON.stringify(await page.evaluate(HEARD))}`,
  );
// Waits until the word under the line, of what gcd waits for, is `expected`.
const expectWord = (page, expected, what) =>
  waitUntil(
    page,
    (expected) => document.getElementById('waiting')?.textContent === expected,
    expected,
    async () =>
      `${what}: the word under the line is "${await page
        .$eval('#waiting', (element) => element.textContent)
        .catch(() => 'no #waiting')}", not "${expected}"`,
  );

// The edges case's steps, in order, in one page and one run after another.
const EDGES = [
  [
    'letters at the first prompt',
    async (page) => {
      // What was typed, no number, 0 and 0, the end.
      await page.evaluate(() => import('./panel/panel.js')); // the panel is there, as after a first answer
      await line(page, 'abc');
      const told =
        'You typed \u201cabc\u201d. \u201ca\u201d is not a number, so gcd found no number and kept 0 and 0 ' +
        '(no earlier pair, so 0). So gcd had 0 and 0, and ended, as 0,0 ends it.';
      await expectScreen(
        page,
        [P, 'abc', told, 'It never read \u201cbc\u201d.', ...ENDED_2],
        'letters at the first prompt',
      );
      await expectHeard(page, [told, ENDED_2[0]], 'letters at the first prompt');
    },
  ],

  [
    'half a pair, an empty line, then End input',
    async (page) => {
      // End input completes the pair.
      await page.keyboard.press('Enter');
      await expectState(page, 'running', 'Enter after the end');
      await line(page, '5,');
      const comma = 'gcd has 5 and the comma, and waits for the second number.';
      await expectWord(page, comma, 'after 5,');
      await expectHeard(page, [comma], 'after 5,');
      await page.keyboard.press('Enter');
      await page.click('#end-input');
      await expectPanel(page, 'The steps of GCD(5,0) = 5, the latest answer:', 'End input after 5,');
      const ended = 'The input ended after the comma, so gcd read 5 as the first number and kept 0';
      await expectHeard(page, ['GCD(5,0) = 5', ended], 'End input after 5,');
      await expectWord(page, '', 'once the input ended');
    },
  ],

  [
    'an empty line, then Ctrl-D',
    async (page) => {
      // A line sent with Ctrl-D, run on by the next; Ctrl-D twice after a
      // number, whose pass only the end of the input completes.
      await page.click('#start-again');
      await page.keyboard.press('Enter');
      await expectWord(
        page,
        'gcd passes over empty lines without a new prompt: it still waits for two numbers, such as 12,18.',
        'an empty line',
      );
      await page.keyboard.type('12,1');
      await ctrl(page, 'd');
      await expectWord(
        page,
        'gcd has 12 and the comma, then 1 so far. Ctrl-D sent the line without ending it, so gcd waits ' +
          'to see whether more digits follow: press Enter to end the line.',
        'Ctrl-D after 12,1',
      );
      await line(page, '8');
      await expectPanel(page, 'The steps of GCD(12,18) = 6, the latest answer:', '12,1 then Ctrl-D, then 8');
      await expectHeard(
        page,
        [
          'The line before was sent with Ctrl-D, which does not end a line, so gcd read straight on ' +
            'into the next: \u201c18\u201d is one number to it, 18.',
        ],
        '12,1 then Ctrl-D, then 8',
      );
      await expectWord(page, '', 'after the pair');
      await page.keyboard.type('30');
      await ctrl(page, 'd');
      await ctrl(page, 'd');
      await expectPanel(page, 'The steps of GCD(30,18) = 6, the latest answer:', 'Ctrl-D twice after 30');
      await expectHeard(
        page,
        ['The input ended after \u201c30\u201d with no comma, so gcd read 30 as the first number and kept 18'],
        'Ctrl-D twice after 30',
      );
    },
  ],

  [
    'several answers from one line',
    async (page) => {
      // A screen reader hears each one's note.
      await page.keyboard.press('Enter');
      await line(page, '12,18');
      await line(page, 'abc');
      await expectPanel(page, 'The steps of GCD(12,18) = 6, the latest answer:', 'abc after 12,18');
      // Heard: the latest note in short, and how many more there are; shown: every note.
      await expectHeard(
        page,
        ['This answer comes from \u201cc\u201d', '2 answers before this one have notes too; the panel shows them.'],
        'abc after 12,18',
      );
      // The text in sight: each piece of the note that has a box of its own to show in.
      const shown = await page.$eval('#steps-reading', (note) =>
        [...note.childNodes]
          .filter((node) => {
            const range = document.createRange();
            range.selectNodeContents(node);
            // An element's own box, which a visually hidden one keeps to 1 px; a text's, its lines'.
            const box =
              node.nodeType === Node.ELEMENT_NODE ? node.getBoundingClientRect() : range.getBoundingClientRect();
            return box.width > 1 && box.height > 1;
          })
          .map((node) => node.textContent)
          .join(' '),
      );
      for (const words of [
        'You typed \u201cabc\u201d.',
        'This answer comes from \u201cb\u201d',
        'This answer comes from \u201cc\u201d',
      ]) {
        if (!shown.includes(words)) throw new Error(`after abc, the panel shows "${shown}", without "${words}"`);
      }
    },
  ],

  [
    'a line without its comma, explained in sight, and the line meant typed',
    async (page) => {
      await line(page, '17,5');
      await line(page, '1071 462');
      await expectPanel(page, 'The steps of GCD(462,5) = 1, the latest answer:', '1071 462 after 17,5');
      const shown = await page.evaluate(() => ({
        note: document.getElementById('steps-reading').innerText,
        offer: [...document.querySelectorAll('#steps .meant')]
          .filter((p) => p.checkVisibility())
          .map((p) => p.innerText),
      }));
      const explained = 'Right after \u201c1071\u201d, gcd found the blank, not a comma';
      const offer =
        'gcd reads a pair as two numbers with a comma between them, so perhaps you meant \u201c1071,462\u201d. ' +
        "Type 1071,462 into gcd's line";
      if (!shown.note.includes(explained) || shown.offer.join() !== offer)
        throw new Error(`after 1071 462 the panel shows ${JSON.stringify(shown)}`);
      await page.click('#steps .meant button');
      await expectPanel(page, 'The steps of GCD(1071,462) = 21, the latest answer:', 'the line meant, typed');
      const typed = await page.$eval('#line', (input) => [input.value, document.activeElement === input]);
      if (typed.join() !== ',true') throw new Error(`after the line meant, gcd's line (value, focus) is ${typed}`);
      const offered = await page.$$eval('#steps .meant', (all) => all.filter((p) => p.checkVisibility()).length);
      if (offered !== 0) throw new Error('a clean pair is offered a line meant');
    },
  ],

  [
    'full-width digits after a pair: one short status, every note shown',
    async (page) => {
      await line(page, '17,5');
      await paste(page, '\uff11\uff12,\uff11\uff18\n');
      await waitUntil(
        page,
        () => document.getElementById('steps-reading').textContent.includes('the rest of the line'),
        null,
        async () => `after \uff11\uff12,\uff11\uff18 the panel shows ${JSON.stringify(await panel(page))}`,
      );
      const heard = await page.evaluate(() => {
        const status = [...document.querySelectorAll('#steps [role="status"]')].map((e) => e.textContent);
        return status.join(' ').trim();
      });
      const sentences = heard.split(/(?<=\.) /).length;
      if (sentences > 3 || heard.length > 400 || !heard.includes('have notes too'))
        throw new Error(`after \uff11\uff12,\uff11\uff18 a screen reader hears ${sentences} sentences: ${heard}`);
      const shown = await page.$eval('#steps-reading', (note) => note.innerText);
      if (!shown.includes('7 more answers before these have notes') || !shown.includes('3 bytes, not one character'))
        throw new Error(`after \uff11\uff12,\uff11\uff18 the panel shows ${shown}`);
    },
  ],

  [
    'the working back of one division and of two',
    async (page) => {
      // The numbers in the identity's order.
      for (const [pair, shown, rows] of [
        ['4,12', 'GCD(4,12) = 4', ['4 = 1·4 + 0·12']],
        ['4,6', 'GCD(4,6) = 2', ['2 = 6 \u2212 1·4 = \u22121·4 + 1·6']],
      ]) {
        await line(page, pair);
        await expectPanel(page, `The steps of ${shown}, the latest answer:`, pair);
        const working = await page.$$eval('#working .rows li', (items) => items.map((item) => item.textContent));
        if (!rows.every((row) => working.includes(row))) throw new Error(`the working of ${pair} shows ${working}`);
      }
    },
  ],

  [
    'Ctrl-C while gcd waits',
    async (page) => {
      // The word goes with the run.
      await line(page, '7,');
      await expectWord(page, 'gcd has 7 and the comma, and waits for the second number.', 'after 7,');
      // The word takes room from the console, whose end, the line, stays in view.
      await waitUntil(
        page,
        () => {
          const [line, box] = ['line', 'console'].map((id) => document.getElementById(id).getBoundingClientRect());
          return line.bottom <= box.bottom && line.bottom <= innerHeight;
        },
        null,
        async () =>
          `with the word under it, the line is out of view: ${await page.evaluate(() =>
            JSON.stringify(
              ['line', 'console', 'waiting'].map((id) => document.getElementById(id).getBoundingClientRect()),
            ),
          )}`,
        'raf',
      );
      await ctrl(page, 'c');
      await expectState(page, 'ended', 'Ctrl-C after 7,');
      await expectWord(page, '', 'after Ctrl-C');
    },
  ],

  [
    'Escape in the panel',
    async (page) => {
      // It goes back to the line.
      await page.focus('#steps');
      await page.keyboard.press('Escape');
      const focused = await page.evaluate(() => document.activeElement.id);
      if (focused !== 'line') throw new Error(`Escape in the panel left the focus on "${focused}"`);
    },
  ],
];

const SUITE = suite('the panel and what gcd read', [
  everyRoute("Euclid's steps of the latest answer, and of one chosen", async (page, url) => {
    await start(page, url);
    await line(page, '270,192');
    await line(page, '-2147483648,6');
    await line(page, '7,-9');
    await expectPanel(page, 'The steps of GCD(7,-9) = 1, the latest answer:', 'the latest answer');
    const coprimeSteps = await panel(page);
    if (
      !coprimeSteps.sentences.includes('relatively prime') ||
      !coprimeSteps.sentences.includes('Signs do not change the answer')
    ) {
      throw new Error(`for 7,-9 the panel says: ${coprimeSteps.sentences}`);
    }
    // An earlier answer by a click, then by the keyboard: the typing goes on.
    const FIRST = 'The steps of GCD(270,192) = 6, answer 1 of 3:';
    const SECOND = 'The steps of GCD(-2147483648,6) = 2, answer 2 of 3:';
    await page.click('#transcript .answer');
    await expectPanel(page, FIRST, 'a click on the first answer');
    const first = await panel(page);
    const expected = ['270 = 1 × 192 + 78', '192 = 2 × 78 + 36', '78 = 2 × 36 + 6', '36 = 6 × 6 + 0'];
    if (JSON.stringify(first.divisions) !== JSON.stringify(expected)) {
      throw new Error(`a click on the first answer shows ${JSON.stringify(first)}`);
    }
    await page.keyboard.type('1');
    await alt(page, 'ArrowDown');
    await expectPanel(page, SECOND, 'Alt-Down from the first answer');
    const second = await panel(page);
    if (JSON.stringify(second.divisions) !== JSON.stringify(['2147483648 = 357913941 × 6 + 2', '6 = 3 × 2 + 0'])) {
      throw new Error(`Alt-Down shows ${JSON.stringify(second)}`);
    }
    // Alt-Up and Alt-Down stop at the first answer and at the latest.
    await alt(page, 'ArrowUp');
    await alt(page, 'ArrowUp');
    await expectPanel(page, FIRST, 'Alt-Up twice from the second answer');
    for (let i = 0; i < 3; i++) await alt(page, 'ArrowDown');
    await expectPanel(page, 'The steps of GCD(7,-9) = 1, the latest answer:', 'Alt-Down three times');
    const where = await page.evaluate(() => [document.activeElement.id, document.getElementById('line').value]);
    if (where.join() !== 'line,1') throw new Error(`choosing answers left the focus and line as ${where}`);

    // A click on an answer scrolled back to leaves the console where it is.
    await page.keyboard.press('Backspace');
    await paste(page, Array.from({length: 20}, (_, i) => `${i + 2},2\n`).join(''));
    await expectPanel(page, 'The steps of GCD(21,2) = 1, the latest answer:', 'twenty pairs pasted');
    await waitUntil(
      page,
      () => {
        const box = document.getElementById('console');
        return box.scrollTop > 0 && box.scrollTop + box.clientHeight >= box.scrollHeight - 1;
      },
      null,
      () => 'the console did not scroll to the latest answer',
      'raf',
    );
    await page.$eval('#console', (box) => {
      box.scrollTop = 0;
    });
    await page.click('#transcript .answer');
    await expectPanel(page, 'The steps of GCD(270,192) = 6, answer 1 of 23:', 'a click on the first of 23 answers');
    const scrolled = await page.evaluate(
      () =>
        new Promise((drawn) =>
          requestAnimationFrame(() => requestAnimationFrame(() => drawn(document.getElementById('console').scrollTop))),
        ),
    );
    if (scrolled !== 0) throw new Error(`a click on the first answer scrolled the console to ${scrolled}`);

    // A click as a new answer appears, before the frame that would show its
    // steps: the choice holds.
    const chosen = page.evaluate(
      () =>
        new Promise((resolve) => {
          const transcript = document.getElementById('transcript');
          const observer = new MutationObserver(() => {
            if (!transcript.textContent.includes('GCD(5,1)')) return;
            observer.disconnect();
            transcript.querySelector('.answer').click();
            requestAnimationFrame(() => resolve(document.getElementById('steps-pair').textContent));
          });
          observer.observe(transcript, {childList: true, subtree: true, characterData: true});
        }),
    );
    await line(page, '5,1');
    const held = await chosen;
    if (held !== 'The steps of GCD(270,192) = 6, answer 1 of 24:') {
      throw new Error(`a click on the first answer as 5,1 was answered: the panel shows ${held}`);
    }
  }),

  once('the panel: what gcd read, and the working of an answer', async ({browser, origin, problems}) => {
    const page = await openPage(browser, origin, problems);
    await start(page, `${origin}/`);
    // What the panel says of the latest answer: its note, also what screen
    // readers hear of it, and the working's text.
    const latest = async (pair) => {
      await waitUntil(
        page,
        (pair) => document.getElementById('steps-pair').textContent.includes(pair),
        pair,
        async () => `the panel shows ${JSON.stringify(await panel(page))} instead of ${pair}`,
      );
      return page.evaluate(() => {
        const note = document.getElementById('steps-reading');
        return {
          note: note.checkVisibility() ? note.textContent : '',
          // Heard as it comes: the panel's status, in short.
          heard: [...document.querySelectorAll('#steps [role="status"]')]
            .map((live) => live.textContent)
            .join(' ')
            .trim(),
          // The sections' text, open or not: the lesson's case opens them.
          working: document.getElementById('working').textContent,
        };
      });
    };
    // The first answer of all, not the latest of its line: its note is in
    // sight before the latest's, and heard of.
    const twelve = 'You typed \u201c12 18\u201d. Right after \u201c12\u201d, gcd found the blank, not a comma';
    await line(page, '12 18');
    const both = await latest('GCD(18,0) = 18');
    const earlier = await page.$eval('#steps-reading .earlier', (span) => {
      const box = span.getBoundingClientRect();
      return box.width > 1 && box.height > 1 ? span.textContent : '';
    });
    if (
      !earlier.startsWith(`Answer 1, GCD(12,0): ${twelve}`) ||
      !both.note.includes('The latest answer: This answer comes from \u201c18\u201d') ||
      !both.heard.includes('One answer before this one has a note too')
    ) {
      throw new Error(`after 12 18 the panel shows "${both.note}", "${earlier}" in sight, heard as "${both.heard}"`);
    }
    const cases = [
      [['17,5'], 'GCD(17,5) = 1', []],
      [['1071 462'], 'GCD(462,5) = 1', ['1071 462', 'not a comma', 'kept 5']],
      [['1,071,462'], 'GCD(462,71) = 1', ['1,071,462', 'kept 71']],
      [['12,18,24'], 'GCD(24,18) = 6', ['12,18,24', 'kept 18']],
      [
        ['99999999999,6'],
        'GCD(2147483647,6) = 1',
        ['99999999999', 'beyond \u22122147483648 to 2147483647', 'used 2147483647'],
      ],
      [['270,192'], 'GCD(270,192) = 6', []],
    ];
    for (const [typed, pair, words] of cases) {
      for (const text of typed) await line(page, text);
      const shown = await latest(pair);
      const missing = words.filter((word) => !shown.note.includes(word));
      const brief = shown.heard.split(/(?<=\.) /)[0];
      if (missing.length > 0 || (words.length === 0) !== (shown.note === '') || !shown.note.includes(brief)) {
        throw new Error(`after ${typed} the note on ${pair} is "${shown.note}", heard as "${shown.heard}"`);
      }
    }
    // The working of 270,192, exact, in the panel's own notation.
    const {working} = await latest('GCD(270,192) = 6');
    for (const expected of [
      '1 square of 192, 2 of 78, 2 of 36 and 6 of 6',
      '270·5 + 192·(\u22127) = 6',
      '= 5·(270 \u2212 1·192) \u2212 2·192 = 5·270 \u2212 7·192',
      'lcm(270,192) = |270 × 192| / 6 = 51840 / 6 = 8640',
      '270 = 2 × 3³ × 5',
      '192 = 2⁶ × 3',
    ]) {
      if (!working.includes(expected)) throw new Error(`the working of 270,192 lacks "${expected}":\n${working}`);
    }
    const squares = await page.$$eval('#working svg rect', (rects) => rects.length);
    if (squares !== 11) throw new Error(`Euclid's picture of 270,192 has ${squares} squares, not 11`);
    // Past the fourth band the four tints come round again: 89,55 has nine.
    await line(page, '89,55');
    await latest('GCD(89,55) = 1');
    const tints = await page.$$eval('#working svg g', (bands) =>
      bands.map((band) => getComputedStyle(band.querySelector('rect')).fill),
    );
    const light = (colour) => (colour.match(/\d+/g) ?? []).slice(0, 3).every((c) => Number(c) >= 180);
    if (
      tints.length !== 9 ||
      !tints.every(light) ||
      new Set(tints.slice(0, 4)).size !== 4 ||
      tints.some((tint, band) => tint !== tints[band % 4])
    ) {
      throw new Error(`the bands of 89,55 are tinted ${tints.join(', ')}`);
    }
    // An earlier answer chosen shows its own note, the first answer's too.
    await (await page.$$('#transcript .answer'))[3].click();
    const chosen = await latest('GCD(1071,5) = 1, answer 4 of');
    if (!chosen.note.includes('not a comma')) throw new Error(`the note on GCD(1071,5) is "${chosen.note}"`);
    await page.click('#transcript .answer');
    const first = await latest('GCD(12,0) = 12, answer 1 of');
    if (!first.heard.startsWith(twelve)) throw new Error(`the note on GCD(12,0) shows as "${first.heard}"`);
    await page.close();
  }),

  once(
    'the edges: letters at the first prompt, a word while gcd waits, the end of the input, Escape',
    async ({browser, origin, problems, setup}) => {
      const page = await openPage(browser, origin, problems);
      await start(page, `${origin}/`);
      await watchHeard(page);
      await inSteps(EDGES, page);
      await page.screenshot({path: shot(`edges-${setup.name}.png`)});
      await closePage(page);
    },
  ),
]);

export default SUITE;
await runAlone(import.meta.url, SUITE);
