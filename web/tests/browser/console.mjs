#!/usr/bin/env node
// The console that runs gcd, typed into: its answers, the line's editing
// keys, pastes long and short, Ctrl-C and Ctrl-D, copying, phones' keyboards,
// and runs started again and again.
//
// Rule: run alone as node web/tests/browser/console.mjs SITE [SCREENSHOTS],
// with GCD_BROWSERS, GCD_CASES and GCD_FAIL_FAST as for web/tests/browser.mjs.
import {KnownDevices} from 'puppeteer-core';
import {generator} from '../random.mjs';
import {
  AGAIN,
  ENDED_0,
  ENDED_2,
  P,
  PATIENCE,
  answer,
  closePage,
  coprime,
  ctrl,
  everyRoute,
  expectInView,
  expectPanel,
  expectScreen,
  expectState,
  inSteps,
  line,
  once,
  openPage,
  paste,
  press,
  runAlone,
  screen,
  shot,
  start,
  suite,
  RELATIVELY_PRIME,
  answerLine,
} from './helpers.mjs';

// The line being typed.
const value = (page) => page.$eval('#line', (input) => input.value);

// The focus outline of the focused element: drawn, 2 px or more, and at a
// contrast of 3:1 or more with the page behind it.
const focusOutline = (page) =>
  page.evaluate(() => {
    const luminance = (colour) => {
      const [r, g, b] = colour
        .match(/[\d.]+/g)
        .slice(0, 3)
        .map((c) => {
          const s = Number(c) / 255;
          return s <= 0.04045 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
        });
      return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const style = getComputedStyle(document.activeElement);
    const [a, b] = [luminance(style.outlineColor), luminance(getComputedStyle(document.body).backgroundColor)];
    return {
      id: document.activeElement.id,
      style: style.outlineStyle,
      width: parseFloat(style.outlineWidth),
      contrast: (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05),
    };
  });

// `count` pairs as a spreadsheet's column holds them (CR LF line ends, signs,
// one to ten digits), the same each run, and gcd's answer to each.
function column(count) {
  const random = generator(2024);
  const next = (limit) => random() % limit;
  const number = () => {
    const magnitude = next(Math.min(10 ** (1 + next(10)), 2147483647));
    return magnitude !== 0 && next(4) === 0 ? -magnitude : magnitude;
  };
  const pairs = [];
  const answers = [];
  while (pairs.length < count) {
    const [first, second] = [number(), number()];
    if (first === 0 && second === 0) continue;
    let [a, b] = [Math.abs(first), Math.abs(second)];
    while (b !== 0) [a, b] = [b, a % b];
    pairs.push(`${first},${second}`);
    answers.push(answerLine(first, second, a));
  }
  return {pairs, answers, text: pairs.map((pair) => `${pair}\r\n`).join('')};
}

// The transcript's answers and its other lines but prompts and the page's notes.
const sorted = (text) => {
  const lines = text
    .split('\n')
    .filter((line) => line !== '' && line !== P && line !== '^C' && !line.startsWith('gcd ') && line !== AGAIN);
  return {
    answers: lines.filter((line) => line.startsWith('GCD(')),
    echoed: lines.filter((line) => !line.startsWith('GCD(')),
  };
};
const LONG_PATIENCE = 120000; // ms for a long paste to be answered on a busy machine

// Types `text` as a phone's keyboard does through Chromium's input method:
// for each character a key down that names no key, the text, and a key up.
async function typeAsPhone(cdp, text) {
  for (const char of text) {
    await cdp.send('Input.dispatchKeyEvent', {type: 'rawKeyDown', key: 'Unidentified', windowsVirtualKeyCode: 229});
    await cdp.send('Input.insertText', {text: char});
    await cdp.send('Input.dispatchKeyEvent', {type: 'keyUp', key: 'Unidentified', windowsVirtualKeyCode: 229});
  }
}
// A word composed, as a keyboard with suggestions builds it, then committed.
async function composeAsPhone(cdp, word) {
  for (let end = 1; end <= word.length; end++) {
    await cdp.send('Input.dispatchKeyEvent', {type: 'rawKeyDown', key: 'Unidentified', windowsVirtualKeyCode: 229});
    await cdp.send('Input.imeSetComposition', {text: word.slice(0, end), selectionStart: end, selectionEnd: end});
    await cdp.send('Input.dispatchKeyEvent', {type: 'keyUp', key: 'Unidentified', windowsVirtualKeyCode: 229});
  }
  await cdp.send('Input.insertText', {text: word});
}
async function enterAsPhone(cdp) {
  for (const type of ['rawKeyDown', 'char', 'keyUp']) {
    await cdp.send('Input.dispatchKeyEvent', {
      type,
      key: 'Enter',
      code: 'Enter',
      windowsVirtualKeyCode: 13,
      ...(type === 'char' ? {text: '\r'} : {}),
    });
  }
}

// Records how far the page's layout moves, as Chromium scores it (layout
// shift), from its first frame, and when the visitor first pressed or tapped.
const watchShifts = (page) =>
  page.evaluateOnNewDocument(() => {
    window.shifts = [];
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) window.shifts.push([entry.startTime, entry.value]);
    }).observe({type: 'layout-shift', buffered: true});
    for (const type of ['pointerdown', 'keydown']) {
      addEventListener(
        type,
        () => {
          window.firstInput ??= performance.now();
        },
        {capture: true},
      );
    }
  });
// How far the page moved by itself, before the visitor did anything.
const shiftedByItself = (page) =>
  page.evaluate(() =>
    window.shifts.filter(([time]) => !(time >= window.firstInput)).reduce((sum, [, value]) => sum + value, 0),
  );
// What search engines and Lighthouse call a good page: it moves less than this.
const MOST_SHIFT = 0.1;

// The editing case's steps, in order, each given the page and the lines the
// transcript shows so far, to which it adds what it types and gcd answers.
const EDITING = [
  [
    'the editing keys',
    async (page, seen) => {
      await page.keyboard.type('12,19');
      await page.keyboard.press('Backspace');
      await line(page, '8');
      seen.push('12,18', ...answer('GCD(12,18) = 6'));
      await expectScreen(page, seen, 'Backspace');
      // The browser's own editing keys, and the keys typed after them.
      await page.keyboard.type('912,1x');
      await press(page, 'Home', 'Delete', 'End', 'Backspace');
      await line(page, '8');
      seen.push('12,18', ...answer('GCD(12,18) = 6'));
      await expectScreen(page, seen, 'Home, Delete, End and Backspace');
      await page.keyboard.type('99,99');
      await ctrl(page, 'u');
      await line(page, '7,9');
      seen.push('7,9', ...coprime('GCD(7,9) = 1'));
      await expectScreen(page, seen, 'Ctrl-U');
    },
  ],

  [
    'a pasted block, then the history',
    async (page, seen) => {
      await page.keyboard.type('1');
      await paste(page, '30,12\n8,12\n2');
      seen.push('130,12', '8,12', ...answer('GCD(130,12) = 2'), ...answer('GCD(8,12) = 4'));
      await expectScreen(page, seen, 'a pasted block');
      if ((await value(page)) !== '2') throw new Error("the paste's unfinished line is not left to edit");
      await page.keyboard.press('Backspace');

      // An empty line is not kept in the history.
      await page.keyboard.press('Enter');
      seen.push('');
      await press(page, 'ArrowUp', 'ArrowUp', 'ArrowUp', 'ArrowDown', 'Enter');
      seen.push('130,12', ...answer('GCD(130,12) = 2'));
      await expectScreen(page, seen, 'an empty line, then Up three times and Down once');
    },
  ],

  [
    'a paste over a selection',
    async (page, seen) => {
      // A paste replaces the selected part of the line; Windows' line ends and
      // old Macs' hand over a line each, as Unix's do.
      await page.keyboard.type('12,9977');
      await press(page, 'Home', 'ArrowRight', 'ArrowRight', 'ArrowRight');
      await page.keyboard.down('Shift');
      await press(page, 'ArrowRight', 'ArrowRight');
      await page.keyboard.up('Shift');
      await paste(page, '18\r\n30,12\r7,');
      seen.push('12,18', '30,12', ...answer('GCD(12,18) = 6'), ...answer('GCD(30,12) = 6'));
      await expectScreen(page, seen, 'a paste over "99" selected in 12,9977');
      if ((await value(page)) !== '7,77')
        throw new Error(`the paste left the line as "${await value(page)}", not "7,77"`);
      await page.keyboard.press('Enter');
      seen.push('7,77', ...answer('GCD(7,77) = 7'));
      await expectScreen(page, seen, 'the line the paste left');
    },
  ],

  [
    'Ctrl-D',
    async (page, seen) => {
      // Ctrl-D hands over the unfinished line; on an empty line it ends the input.
      await page.keyboard.type('12,18');
      await ctrl(page, 'd');
      await press(page, 'ArrowUp', 'ArrowUp'); // walked away from the history's end
      await page.keyboard.down('Control');
      await press(page, 'u', 'd');
      await page.keyboard.up('Control');
      seen.push('12,18GCD(12,18) = 6', '', P, ...ENDED_0);
      await expectScreen(page, seen, 'Ctrl-D after a pair, then at the start of a line');
    },
  ],

  [
    'Start again, then Ctrl-C',
    async (page, seen) => {
      // Start again: the history lives on, recalled from its end.
      await page.click('#start-again');
      await press(page, 'ArrowUp', 'Enter');
      seen.push(P, '12,18', ...answer('GCD(12,18) = 6'));
      await expectScreen(page, seen, 'the history after Start again');
      await page.keyboard.type('5');
      await ctrl(page, 'c');
      seen.push('5^C', 'gcd was stopped with Ctrl-C.', AGAIN);
      await expectScreen(page, seen, 'Ctrl-C');
    },
  ],

  [
    'End input, then Tab',
    async (page, seen) => {
      // End input hands over what is typed and ends the input, in one tap.
      await page.click('#start-again');
      await page.keyboard.type('8,12');
      await page.click('#end-input');
      seen.push(P, '8,12GCD(8,12) = 4', '', P, ...ENDED_0);
      await expectScreen(page, seen, 'the End input button');
      const after = await page.evaluate(() => [document.activeElement.id, document.getElementById('line').value]);
      if (after.join() !== 'line,') throw new Error(`End input left the focus and the line as ${after}`);
      // The keyboard's way to the steps, then to the buttons that are enabled,
      // and where it is seen.
      const tabbed = [];
      for (let i = 0; i < 2; i++) {
        await page.keyboard.press('Tab');
        const outline = await focusOutline(page);
        tabbed.push(outline.id);
        if (outline.style === 'none' || outline.width < 2 || outline.contrast < 3) {
          throw new Error(`the focused control's outline: ${JSON.stringify(outline)}`);
        }
      }
      if (tabbed.join() !== 'to-steps,start-again') throw new Error(`Tab moved the focus to ${tabbed}`);
    },
  ],
];

const SUITE = suite('the console and its keys', [
  everyRoute('the answers, as the end-to-end tests type them', async (page, url) => {
    await start(page, url);
    const seen = [P];
    const step = async (typed, shown, what) => {
      for (const text of typed) await line(page, text);
      seen.push(...shown);
      await expectScreen(page, seen, what);
    };
    await step(['12,18'], ['12,18', ...answer('GCD(12,18) = 6')], 'a pair');
    await step(['7,9'], ['7,9', ...coprime('GCD(7,9) = 1')], 'the relatively-prime suffix');
    await step(['12, 18'], ['12, 18', ...answer('GCD(12,18) = 6')], 'a blank after the comma');
    await step(
      ['12,18 7,9'],
      ['12,18 7,9', ...answer('GCD(12,18) = 6'), ...coprime('GCD(7,9) = 1')],
      'two pairs on one line',
    );
    await step(
      ['12,', '18'],
      ['12,', '18', ...answer('GCD(12,18) = 6')],
      'a pair split over two lines, with no prompt between them',
    );
    await step(['', '5,5'], ['', '5,5', ...answer('GCD(5,5) = 5')], 'an empty line');
    // Each line once the answer before it is in, as a person types: a line
    // typed ahead is shown when gcd reads it, with the lines read with it.
    await step(['12,18'], ['12,18', ...answer('GCD(12,18) = 6')], 'a pair');
    await step(
      ['30 40'],
      ['30 40', ...answer('GCD(30,18) = 6'), ...answer('GCD(40,18) = 2')],
      'kept values after 30 40',
    );
    await step(['99999999999,6'], ['99999999999,6', ...coprime('GCD(2147483647,6) = 1')], 'a clamped number');
    await step(['0,0'], ['0,0', ...ENDED_2], '0,0 after input that did not fit');
    await page.keyboard.press('Enter'); // starts again
    seen.push(P);
    await step(
      ['12,18', '0,0'],
      ['12,18', ...answer('GCD(12,18) = 6'), '0,0', ...ENDED_0],
      'Enter starts again; 0,0 ends with status 0',
    );
  }),

  everyRoute('editing, Ctrl-D, pasting, history, Ctrl-C and starting again', async (page, url) => {
    await start(page, url);
    await inSteps(EDITING, page, [P]);
  }),

  everyRoute('a new run: no unread input carried over, the end on a line of its own', async (page, url) => {
    await start(page, url);
    const seen = [P];
    await paste(page, '1,2\n0,0\n5,6\n');
    seen.push('1,2', '0,0', '5,6', ...coprime('GCD(1,2) = 1'), 'It never read \u201c5,6\u201d.', ...ENDED_0);
    await expectScreen(page, seen, 'a paste with 0,0 in the middle');
    await page.keyboard.press('Enter');
    await expectState(page, 'running', 'Enter after the end');
    seen.push(P);
    await expectScreen(page, seen, 'the new run, which must not read 5,6');
    // 0,0 without a line end: gcd waits for the character after the pair
    // until the input ends.
    await page.keyboard.type('0,0');
    await ctrl(page, 'd');
    await ctrl(page, 'd');
    seen.push('0,0', ...ENDED_0);
    await expectScreen(page, seen, 'the end after a line with no line end');
  }),

  everyRoute('Enter after the end starts a new run and hands it the typed line', async (page, url) => {
    await start(page, url);
    await line(page, '0,0');
    await expectState(page, 'ended', '0,0');
    await line(page, '12,18');
    await expectScreen(
      page,
      [P, '0,0', ...ENDED_0, P, '12,18', ...answer('GCD(12,18) = 6')],
      "the line typed after the end, after the new run's prompt",
    );
  }),

  everyRoute('a paste of 10,000 pairs: every answer, once and in order', async (page, url) => {
    await start(page, url);
    const {pairs, answers, text} = column(10000);
    await paste(page, `${text}0,0\r\n`);
    await page.waitForFunction(() => document.body.dataset.state === 'ended', {timeout: LONG_PATIENCE, polling: 100});
    const shown = sorted(await screen(page));
    if (
      JSON.stringify(shown.answers) !== JSON.stringify(answers) ||
      JSON.stringify(shown.echoed) !== JSON.stringify([...pairs, '0,0'])
    ) {
      const at = shown.answers.findIndex((shownAnswer, i) => shownAnswer !== answers[i]);
      throw new Error(
        `${shown.answers.length} answers and ${shown.echoed.length} echoed lines for ` +
          `${pairs.length} pairs; answer ${at + 1} is ${shown.answers[at]}, not ${answers[at]}`,
      );
    }
    const status = await page.evaluate(() => document.body.dataset.status);
    if (status !== '0') throw new Error(`the paste ended with status ${status}`);
  }),

  everyRoute('Ctrl-C in the middle of a long paste stops gcd and drops the rest', async (page, url) => {
    await start(page, url);
    const {pairs, answers, text} = column(200000);
    await paste(page, text);
    await page.waitForSelector('#transcript .answer');
    await ctrl(page, 'c');
    await expectState(page, 'ended', 'Ctrl-C during the paste');
    const ended = await screen(page);
    const shown = sorted(ended);
    const count = shown.answers.length;
    if (count === pairs.length) throw new Error('the whole paste was answered before Ctrl-C reached gcd');
    if (
      JSON.stringify(shown.answers) !== JSON.stringify(answers.slice(0, count)) ||
      JSON.stringify(shown.echoed) !== JSON.stringify(pairs.slice(0, count))
    ) {
      throw new Error(`${count} answers and ${shown.echoed.length} echoed lines are not the paste's first ${count}`);
    }
    const end = ended.split('\n').slice(-4);
    const status = await page.evaluate(() => document.body.dataset.status);
    if (JSON.stringify(end) !== JSON.stringify([P, '^C', 'gcd was stopped with Ctrl-C.', AGAIN]) || status !== '130') {
      throw new Error(`the transcript ends ${JSON.stringify(end)}, with status ${status}`);
    }
    // The panel waits for the paste to be answered; Ctrl-C ends the wait too.
    await expectPanel(
      page,
      `The steps of ${shown.answers[count - 1].replace(RELATIVELY_PRIME, '')}, ` + 'the latest answer:',
      'Ctrl-C during the paste',
    );
    await page.keyboard.press('Enter');
    await line(page, '12,18');
    await expectScreen(
      page,
      [...ended.split('\n'), P, '12,18', ...answer('GCD(12,18) = 6')],
      'a new run, which must not read the rest of the paste',
    );
  }),

  once('copy with a selection, and Ctrl-C without one', async ({browser, origin, problems}) => {
    const page = await openPage(browser, origin, problems);
    await start(page, `${origin}/`);
    await line(page, '12,18');
    const box = await (await page.waitForSelector('#transcript .answer')).boundingBox();
    await page.evaluate(() => {
      document.addEventListener('copy', () => {
        document.body.dataset.copied = String(document.getSelection());
      });
    });
    await page.mouse.move(box.x + 1, box.y + box.height / 2);
    await page.mouse.down();
    await page.mouse.move(box.x + box.width - 1, box.y + box.height / 2, {steps: 5});
    await page.mouse.up();
    // What the drag left, to tell a page that lost the selection from a drag
    // that never made one.
    const dragged = await page.evaluate(
      ({x, y}) => {
        const at = document.elementFromPoint(x, y);
        return (
          `selected "${getSelection()}" from ${at?.nodeName}.${at?.className} at ${Math.round(x)},${Math.round(y)}, ` +
          `the answer at ${Math.round(document.querySelector('#transcript .answer').getBoundingClientRect().y)}, ` +
          `the focus on ${document.activeElement.id || document.activeElement.nodeName}`
        );
      },
      {x: box.x + 1, y: box.y + box.height / 2},
    );
    await ctrl(page, 'c');
    const copied = await page.evaluate(() => document.body.dataset.copied);
    if (!copied?.startsWith('GCD(12,18)'))
      throw new Error(`Ctrl-C on a selection copied "${copied}"; the drag ${dragged}`);
    // gcd goes on: it answers the next line.
    await page.click('#line');
    await line(page, '8,12');
    await expectScreen(
      page,
      [P, '12,18', ...answer('GCD(12,18) = 6'), '8,12', ...answer('GCD(8,12) = 4')],
      'a line after Ctrl-C on a selection',
    );
    // Text selected in the line being typed is copied too.
    await page.keyboard.type('7,9');
    await page.keyboard.down('Shift');
    await page.keyboard.press('Home');
    await page.keyboard.up('Shift');
    await ctrl(page, 'c');
    const inLine = await page.evaluate(() => [document.body.dataset.state, document.getElementById('line').value]);
    if (inLine.join() !== 'running,7,9') throw new Error(`Ctrl-C on the typed line's selection left ${inLine}`);
    await page.keyboard.press('End');
    await ctrl(page, 'c');
    await expectState(page, 'ended', 'Ctrl-C with nothing selected');
    await closePage(page);
  }),

  once('a long transcript copied whole, its lines out of view included', async ({browser, origin, problems}) => {
    const page = await openPage(browser, origin, problems);
    await start(page, `${origin}/`);
    const {text} = column(3000);
    await paste(page, `${text}0,0\r\n`);
    await page.waitForFunction(() => document.body.dataset.state === 'ended', {timeout: LONG_PATIENCE, polling: 100});
    await page.evaluate(() => {
      document.addEventListener('copy', (event) => {
        document.body.dataset.copied = event.clipboardData.getData('text/plain');
      });
      document.getSelection().selectAllChildren(document.getElementById('transcript'));
    });
    await ctrl(page, 'c');
    const [copied, shown] = await page.evaluate(() => [
      document.body.dataset.copied,
      document.getElementById('transcript').textContent,
    ]);
    if (copied !== shown) {
      throw new Error(
        `the copy holds ${copied?.split('\n').length} lines of the transcript's ${shown.split('\n').length}`,
      );
    }
    await page.close();
  }),

  once(
    "typed as phones' keyboards type, in Pixel 5 and iPhone 15",
    async ({browser, origin, problems}) => {
      for (const device of ['Pixel 5', 'iPhone 15']) {
        const page = await openPage(browser, origin, problems, {viewport: null});
        await page.emulate(KnownDevices[device]);
        await watchShifts(page);
        await start(page, `${origin}/`);
        await page.tap('#line');
        const cdp = await page.createCDPSession();
        await typeAsPhone(cdp, '12,18');
        await enterAsPhone(cdp);
        await composeAsPhone(cdp, '7,9');
        await enterAsPhone(cdp);
        await expectScreen(
          page,
          [P, '12,18', ...answer('GCD(12,18) = 6'), '7,9', ...coprime('GCD(7,9) = 1')],
          `${device}: digits, a comma, and a composed word`,
        );
        await expectInView(page, device);
        // The steps and the footer stay where they are while gcd starts.
        const shift = await shiftedByItself(page);
        if (!(shift < MOST_SHIFT)) throw new Error(`${device}: the page moved by itself by ${shift.toFixed(3)}`);
        await page.screenshot({path: shot(`${device.replace(' ', '-')}-chromium.png`)});
        await closePage(page);
      }
    },
    {only: 'chromium'},
  ),

  once(
    '200 runs stopped with Ctrl-C keep no memory of theirs',
    async ({browser, origin, problems}) => {
      for (const route of ['jspi', 'asyncify']) {
        const page = await openPage(browser, origin, problems);
        await start(page, `${origin}/?route=${route}`);
        for (let run = 0; run < 200; run++) {
          if (run > 0) {
            await page.keyboard.press('Enter');
            await page
              .waitForFunction(
                (prompt) =>
                  document.body.dataset.state === 'running' &&
                  document.getElementById('transcript').textContent.endsWith(`${prompt}\n`),
                {timeout: PATIENCE},
                P,
              )
              .catch(async () => {
                throw new Error(`${route}: run ${run + 1} shows no prompt: ${(await screen(page)).slice(-200)}`);
              });
          }
          await ctrl(page, 'c');
          await expectState(page, 'ended', `Ctrl-C on run ${run + 1}`);
        }
        const cdp = await page.createCDPSession();
        await cdp.send('HeapProfiler.collectGarbage');
        const memories = await page.queryObjects(await page.evaluateHandle(() => WebAssembly.Memory.prototype));
        const count = await memories.evaluate((list) => list.length);
        if (count > 1) throw new Error(`${route}: ${count} WebAssembly memories alive after 200 stopped runs`);
        await page.close();
      }
    },
    {only: 'chromium'},
  ),
]);

export default SUITE;
await runAlone(import.meta.url, SUITE);
