#!/usr/bin/env node
// Practice as a student and a teacher use it: a new pair shown without its
// answer, worked out in Try it by keyboard and by touch on a phone and a
// projector, gcd's own answer to it in the transcript, the tally kept, reset
// and, where storage is refused, silently forgotten; and a teacher's link
// that gives every student the same pairs, in order.
//
// Rule: run alone as node web/tests/browser/practice.mjs SITE [SCREENSHOTS],
// with GCD_BROWSERS, GCD_CASES and GCD_FAIL_FAST as for web/tests/browser.mjs.
import {PRACTICE} from '../../panel/loader.js';
import {workOut} from '../../working/work_out.js';
import {
  P,
  axeViolations,
  closePage,
  expectScreen,
  once,
  openPage,
  press,
  runAlone,
  shot,
  start,
  suite,
  waitUntil,
  answerLine,
} from './helpers.mjs';

const PHONE = {width: 393, height: 851, isMobile: true, hasTouch: true};
const PROJECTOR = {width: 683, height: 384, deviceScaleFactor: 2};

// Opens `url` with practice watched, once New pair works; unless `kept`,
// with nothing kept from the cases before.
async function startPractice(page, url, kept = false) {
  await start(page, url);
  await page.evaluate(WATCH);
  // New pair works once the panel's loader, which comes after the first prompt, is there.
  await waitUntil(
    page,
    () => !document.getElementById('new-pair').disabled,
    null,
    () => 'New pair stays disabled',
  );
  if (!kept) await page.evaluate(() => localStorage.clear());
}

// axe-core's rules broken, each put in `problems` as found `when`.
const axe = async (page, problems, when) => {
  for (const violation of await axeViolations(page)) problems.push(`axe-core, ${when}: ${violation}`);
};

// In the page: practice as the learner sees it: where the pair comes from,
// the pair, the question at hand, what checking said, the learner's working,
// gcd's answer beside it, the tally, whether the levels and Copy link and
// Print show, and the focus; and whether the answer to the pair is anywhere
// in view.
const WATCH = () => {
  window.practisingNow = () => {
    const section = document.querySelector('.practice');
    const seen = (selector) =>
      [...section.querySelectorAll(selector)].filter((e) => e.checkVisibility()).map((e) => e.textContent);
    const pair = section.querySelector('.practice-pair').textContent;
    const numbers = /GCD\((\S+), (\S+)\)/
      .exec(pair)
      ?.slice(1)
      .map((n) => Number(n.replace('\u2212', '-')));
    const active = document.activeElement;
    return {
      shown: section.checkVisibility(),
      source: section.querySelector('.practice-source').textContent,
      pair: numbers ?? null,
      ask: seen('.try-ask')[0] ?? null,
      said: seen('.try-said p'),
      working: seen('.try-done li'),
      end: seen('.try-end p, .practice-end'),
      tally: section.querySelector('.practice-tally span').textContent,
      levels: section.querySelector('.practice-levels').checkVisibility(),
      // Copy link and Print, which practice leaves in sight.
      share: ['#copy-link', '#print'].filter((selector) => document.querySelector(selector).checkVisibility()).length,
      focus: active.getAttribute('aria-label') ?? active.textContent,
      // The panel's own working, and any answer to the pair, in view.
      steps: ['#steps-pair', '#steps-divisions', '#steps-sentences', '#working'].filter((selector) =>
        document.querySelector(selector).checkVisibility(),
      ),
      answered: numbers !== undefined && document.body.innerText.includes(`GCD(${numbers.join(',')}) =`),
    };
  };
};
const practising = (page) => page.evaluate(() => window.practisingNow());

// Waits until practice shows a state whose parts match `expected` (each
// given part equal, as JSON).
async function expectPractice(page, expected, what) {
  await waitUntil(
    page,
    (expected) => {
      if (document.querySelector('.practice') === null) return false;
      const state = window.practisingNow();
      return Object.entries(expected).every(([key, value]) => JSON.stringify(state[key]) === JSON.stringify(value));
    },
    expected,
    async () =>
      `${what}: practice shows ${JSON.stringify(
        (await page.$('.practice')) === null ? null : await practising(page),
      )}, not ${JSON.stringify(expected)}`,
  );
  return practising(page);
}

// A pair just given: shown, with nothing of its answer in view.
async function expectNewPair(page, source, what) {
  const state = await expectPractice(
    page,
    {shown: true, source, said: [], working: [], end: [], steps: [], share: 2},
    what,
  );
  if (state.pair === null || state.answered)
    throw new Error(`${what}: the pair shows with its answer: ${JSON.stringify(state)}`);
  return state;
}

// The divisions of `pair` as Try it asks them: [[quotient, remainder]...].
const divisionsOf = ([first, second]) =>
  workOut(first, second).steps.divisions.map(({quotient, remainder}) => [String(quotient), String(remainder)]);

// The transcript once gcd has answered `pairs`, typed by the page, one a line.
const answered = (pairs) => [
  P,
  ...pairs.flatMap(([first, second]) => {
    const g = workOut(first, second).steps.result;
    return [`${first},${second}`, answerLine(first, second, g), '', P];
  }),
];

// Works out `pair` in Try it by keyboard, each division right, shown where
// `show` says ([index...]), then Finish; or, with a zero, its one answer.
async function workByKeys(page, pair, show = []) {
  if (pair.includes(0)) {
    await page.keyboard.type(String(Math.abs(pair[0] + pair[1])));
    await page.keyboard.press('Enter');
    return;
  }
  const divisions = divisionsOf(pair);
  for (const [i, [quotient, remainder]] of divisions.entries()) {
    await waitUntil(
      page,
      (i) =>
        document.querySelectorAll('.practice .try-done li').length === i &&
        document.activeElement.getAttribute('aria-label') === `quotient of division ${i + 1}`,
      i,
      async () => `division ${i + 1}: ${JSON.stringify(await practising(page))}`,
      'raf',
    );
    if (show.includes(i)) {
      await press(page, 'Tab', 'Tab', 'Tab', 'Enter'); // past the remainder and Check, to Show this step
      continue;
    }
    await page.keyboard.type(quotient);
    await page.keyboard.press('Tab');
    await page.keyboard.type(remainder);
    await page.keyboard.press('Enter');
  }
  // The divisions done: Finish, beside Work back, which has the focus.
  await waitUntil(
    page,
    () => document.activeElement.textContent.startsWith('Work back'),
    null,
    async () => `the divisions done: ${JSON.stringify(await practising(page))}`,
    'raf',
  );
  await press(page, 'Tab', 'Enter');
}

// From the console's line, Tab to New pair and press it.
async function newPairByKeys(page) {
  await page.focus('#line');
  for (let i = 0; i < 6 && (await page.evaluate(() => document.activeElement.id)) !== 'new-pair'; i++) {
    await page.keyboard.press('Tab');
  }
  await page.keyboard.press('Enter');
}

const SUITE = suite('practice', [
  once(
    'practice by keyboard: a pair with no answer in view, worked in Try it, answered by gcd, the tally kept and reset',
    async ({browser, origin, problems}) => {
      const page = await openPage(browser, origin, problems);
      // Every path the page asks for, to tell when practice loads.
      const requested = [];
      page.on('request', (request) => requested.push(new URL(request.url()).pathname));
      await startPractice(page, `${origin}/`);
      await page.keyboard.type('12,18');
      await page.keyboard.press('Enter');
      await expectScreen(page, [P, '12,18', 'GCD(12,18) = 6', '', P], 'a line typed');
      await page.waitForSelector('#steps-divisions li');
      const loaded = PRACTICE.filter((name) => requested.some((path) => path.endsWith(`/${name}`)));
      if (loaded.length > 0) throw new Error(`practice loaded before it was asked for: ${loaded}`);
      await newPairByKeys(page);
      let state = await expectNewPair(page, 'A pair with a few divisions:', 'New pair');
      const first = state.pair;
      if (state.focus !== 'quotient of division 1' || !state.ask.startsWith('Division 1: divide the larger number')) {
        throw new Error(`the first pair's try begins with ${JSON.stringify(state)}`);
      }
      await axe(page, problems, 'a new pair');
      // A line half typed into gcd's line before, kept as it was.
      await page.$eval('#line', (input) => {
        input.value = '7,';
      });
      await workByKeys(page, first);
      // gcd answers the pair typed by the page, and only the pair.
      await expectScreen(page, [P, '12,18', 'GCD(12,18) = 6', '', ...answered([first])], "gcd's answer");
      const draft = await page.$eval('#line', (input) => input.value);
      if (draft !== '7,') throw new Error(`gcd's line holds "${draft}" once the page typed the pair, not "7,"`);
      state = await expectPractice(
        page,
        {tally: 'Worked out without help on this device: 1 of 1 pair.', focus: 'Next pair'},
        'the first pair done',
      );
      const g = workOut(...first).steps.result;
      if (
        !state.end.some((text) => text.includes(`GCD(${first.join(',')}) = ${g}`)) ||
        state.working.length !== divisionsOf(first).length
      ) {
        throw new Error(`the pair's end: ${JSON.stringify(state)}`);
      }
      // The next, with a step shown: worked, but not without help.
      await page.keyboard.press('Enter');
      state = await expectNewPair(page, 'A pair with a few divisions:', 'Next pair');
      await workByKeys(page, state.pair, [0]);
      await expectPractice(page, {tally: 'Worked out without help on this device: 1 of 2 pairs.'}, 'a step shown');
      await axe(page, problems, 'a pair done');
      // Kept for the next visit; Reset clears it, and Escape leaves.
      const again = await openPage(browser, origin, problems);
      await startPractice(again, `${origin}/`, true);
      await newPairByKeys(again);
      await expectPractice(again, {tally: 'Worked out without help on this device: 1 of 2 pairs.'}, 'the next visit');
      await again.click('[aria-label="Reset the tally"]');
      await expectPractice(again, {tally: 'No pairs worked out yet on this device.'}, 'Reset');
      await again.focus('.practice .try .try-fields input');
      await again.keyboard.press('Escape');
      await waitUntil(
        again,
        () => document.activeElement.id === 'new-pair' && !document.querySelector('.practice').checkVisibility(),
        null,
        () => 'Escape did not leave practice for New pair',
        'raf',
      );
      await closePage(again);
      await closePage(page);
    },
  ),

  once(
    'the tally counts a hint, Show the answer and the hint of a pair with a zero as help; after Reset, a pair alone',
    async ({browser, origin, problems}) => {
      const page = await openPage(browser, origin, problems);
      await startPractice(page, `${origin}/`);
      const pairs = [
        [35, 14],
        [1071, 462],
        [0, 7],
        [-9, 0],
        [12, 18],
      ];
      await startPractice(page, `${origin}/#practice=${pairs.map((pair) => pair.join(',')).join(';')}`, true);
      const ONE_ALONE = 'Worked out without help on this device: 1 of 1 pair.';
      const ONE_HELPED = 'Worked out without help on this device: 0 of 1 pair.';
      const hinted = (what) =>
        waitUntil(
          page,
          () => [...document.querySelectorAll('.practice .try-hint')].some((hint) => hint.checkVisibility()),
          null,
          async () => `${what}: no hint after two wrong tries: ${JSON.stringify(await practising(page))}`,
        );
      // Each pair of the link in turn, worked as `how` works it: the tally it
      // leaves, then Reset, before the next.
      const ways = [
        ['worked alone', () => workByKeys(page, pairs[0]), ONE_ALONE],
        [
          'a hint in the first division',
          async () => {
            for (let tries = 1; tries <= 2; tries++) {
              await page.keyboard.type('1');
              await page.keyboard.press('Tab');
              await page.keyboard.type('147');
              await page.keyboard.press('Enter');
              await waitUntil(
                page,
                (tries) =>
                  document.activeElement.getAttribute('aria-label') === 'quotient of division 1' &&
                  document.querySelectorAll('.practice .try-said p').length >= tries,
                tries,
                async () => `wrong try ${tries}: ${JSON.stringify(await practising(page))}`,
              );
            }
            await hinted('1071,462');
            await workByKeys(page, pairs[1]);
          },
          ONE_HELPED,
        ],
        ['Show the answer', () => page.click('.practice ::-p-text(Show the answer)'), ONE_HELPED],
        [
          "a zero pair's hint",
          async () => {
            await page.keyboard.type('2');
            await page.keyboard.press('Enter');
            await expectPractice(page, {said: ['2 does not divide \u22129.']}, '2 for \u22129,0');
            await page.keyboard.type('4');
            await page.keyboard.press('Enter');
            await hinted('\u22129,0');
            await workByKeys(page, pairs[3]);
          },
          ONE_HELPED,
        ],
        ['worked alone after Reset', () => workByKeys(page, pairs[4]), ONE_ALONE],
      ];
      for (const [i, [how, work, tally]] of ways.entries()) {
        const state = await expectNewPair(page, `Pair ${i + 1} of the 5 of the link:`, `${how}: its pair`);
        if (JSON.stringify(state.pair) !== JSON.stringify(pairs[i]))
          throw new Error(`${how}: the pair is ${state.pair}`);
        await waitUntil(
          page,
          () =>
            ['quotient of division 1', 'greatest common divisor'].includes(
              document.activeElement.getAttribute('aria-label'),
            ),
          null,
          async () => `${how}: no field has the focus: ${JSON.stringify(await practising(page))}`,
          'raf',
        );
        await work();
        await expectScreen(page, answered(pairs.slice(0, i + 1)), `${how}: gcd's answer`);
        await expectPractice(page, {tally}, how);
        await page.click('[aria-label="Reset the tally"]');
        await expectPractice(page, {tally: 'No pairs worked out yet on this device.'}, `${how}: Reset`);
        await page.click('.practice ::-p-text(Next pair)');
      }
      await closePage(page);
    },
  ),

  once(
    "practice by touch on a phone, and at 683x384 at 2x: many divisions, gcd's answer beside the working",
    async ({browser, origin, problems, setup}) => {
      for (const [name, size] of [
        ['phone', PHONE],
        ['projector', PROJECTOR],
      ]) {
        const page = await openPage(browser, origin, problems, {viewport: size});
        const tap = async (selector) => {
          try {
            await (size.hasTouch ? page.tap(selector) : page.click(selector));
          } catch (error) {
            throw new Error(`${name}: ${selector}: ${error.message}`);
          }
        };
        await startPractice(page, `${origin}/`);
        await tap('#new-pair');
        await expectNewPair(page, 'A pair with a few divisions:', `${name}: New pair`);
        await tap('.practice-levels label:nth-of-type(3) input');
        let state = await expectNewPair(page, 'A pair with many divisions:', `${name}: many`);
        // A pair with a zero now and then: the next pair, for the divisions.
        while (state.pair.includes(0)) {
          await tap('.practice ::-p-text(Next pair)');
          state = await expectNewPair(page, 'A pair with many divisions:', `${name}: again`);
        }
        const divisions = divisionsOf(state.pair);
        // The first two by touch, as a phone's number pad types.
        for (const [i, entries] of divisions.slice(0, 2).entries()) {
          await waitUntil(
            page,
            (i) => document.querySelectorAll('.practice .try-done li').length === i,
            i,
            async () => `${name}: division ${i + 1}: ${JSON.stringify(await practising(page))}`,
          );
          for (const [j, entry] of entries.entries()) {
            const field = `.practice .try .try-fields input:nth-of-type(${j + 1})`;
            await tap(field);
            await page.keyboard.type(entry);
          }
          await tap('.practice .try .try-form button[type="submit"]');
        }
        await expectPractice(
          page,
          {
            working: divisions
              .slice(0, 2)
              .map(
                ([q, r], i) =>
                  `${workOut(...state.pair).steps.divisions[i].dividend} = ${q} \u00d7 ${
                    workOut(...state.pair).steps.divisions[i].divisor
                  } + ${r}`,
              ),
          },
          `${name}: two divisions`,
        );
        const placed = await page.evaluate(() => {
          const inside = (selector) => {
            const box = document.querySelector(selector).getBoundingClientRect();
            return box.top >= 0 && box.bottom <= innerHeight && box.left >= 0 && box.right <= innerWidth;
          };
          return [
            inside('.practice .try .try-fields input'),
            inside('.practice .try .try-form button'),
            document.documentElement.scrollWidth > innerWidth,
          ].join();
        });
        if (placed !== 'true,true,false')
          throw new Error(`${name}: the field, Check and sideways scrolling: ${placed}`);
        await page.screenshot({path: shot(`practice-${name}-${setup.name}.png`)});
        // The rest shown, a step at a time, then Finish.
        for (let i = 2; i < divisions.length; i++) {
          await waitUntil(
            page,
            (i) => document.querySelectorAll('.practice .try-done li').length === i,
            i,
            async () => `${name}: division ${i + 1}: ${JSON.stringify(await practising(page))}`,
          );
          await tap('.practice .try .try-form .try-buttons button:nth-child(2)');
        }
        await waitUntil(
          page,
          () => document.querySelector('.practice .try-choice')?.checkVisibility(),
          null,
          async () => `${name}: no choice after the divisions: ${JSON.stringify(await practising(page))}`,
        );
        await tap('.practice .try-choice button:nth-child(2)');
        await expectScreen(page, answered([state.pair]), `${name}: gcd's answer`);
        state = await expectPractice(
          page,
          {tally: 'Worked out without help on this device: 0 of 1 pair.'},
          `${name}: the pair done`,
        );
        const g = workOut(...state.pair).steps.result;
        if (!state.end.some((text) => text.includes(`= ${g}`)))
          throw new Error(`${name}: the end: ${JSON.stringify(state)}`);
        await page.evaluate(() => document.querySelector('.practice .try-end').scrollIntoView({block: 'nearest'}));
        await page.screenshot({path: shot(`practice-done-${name}-${setup.name}.png`)});
        // On the phone Leave practice, at the projector gcd's answer chosen in
        // the transcript: either way the panel's steps come back.
        if (size.hasTouch) await tap('.practice ::-p-text(Leave practice)');
        else await (await page.$$('#transcript .answer')).at(-1).click();
        await waitUntil(
          page,
          (pair) =>
            !document.querySelector('.practice').checkVisibility() &&
            document.getElementById('steps-divisions').checkVisibility() &&
            document.getElementById('steps-pair').textContent.startsWith(`The steps of GCD(${pair})`),
          state.pair.join(','),
          () => `${name}: leaving practice left the panel's steps hidden`,
        );
        await closePage(page);
      }
    },
  ),

  once(
    'a level chosen by the arrow keys keeps the focus on the levels, each arrow a level on',
    async ({browser, origin, problems}) => {
      const page = await openPage(browser, origin, problems);
      await startPractice(page, `${origin}/`);
      await newPairByKeys(page);
      await expectNewPair(page, 'A pair with a few divisions:', 'New pair');
      await page.focus('.practice-levels input[value="few"]');
      // A keyboard moves through radios by the arrows: each arrow a change.
      for (const [level, label] of [
        ['some', 'some'],
        ['many', 'many'],
      ]) {
        await page.keyboard.press('ArrowDown');
        await expectNewPair(page, `A pair with ${label} divisions:`, `ArrowDown to ${level}`);
        await waitUntil(
          page,
          (level) => document.activeElement.matches(`.practice-levels input[value="${level}"]`),
          level,
          async () =>
            `ArrowDown to ${level}: the focus is on ${await page.evaluate(() => document.activeElement.outerHTML)}`,
          'raf',
        );
      }
      await closePage(page);
    },
  ),

  once(
    "every section of the panel, the teacher's too, shows a triangle that turns as it opens",
    async ({browser, origin, problems}) => {
      const page = await openPage(browser, origin, problems);
      await startPractice(page, `${origin}/`);
      await page.keyboard.type('12,18');
      await page.keyboard.press('Enter');
      await page.waitForSelector('#steps-divisions li');
      // The sections, as the panel shows them, with the teacher's in practice.
      const sections = await page.evaluate(() => [...document.querySelectorAll('#steps details')].length);
      await newPairByKeys(page);
      await expectNewPair(page, 'A pair with a few divisions:', 'New pair');
      // Each summary's triangle, closed and open: the browser's own marker
      // where the summary is still a list item, else the one drawn before it.
      const triangles = () =>
        page.evaluate(() =>
          [...document.querySelectorAll('#steps details')].map((details) => {
            const summary = details.querySelector('summary');
            if (getComputedStyle(summary).display === 'list-item') return details.open ? 'open' : 'closed';
            const drawn = getComputedStyle(summary, '::before').content;
            return (
              {'"\u25b8" / ""': 'closed', '"\u25be" / ""': 'open', '"\u25b8"': 'closed', '"\u25be"': 'open'}[drawn] ??
              drawn
            );
          }),
        );
      const closed = await triangles();
      await page.$$eval('#steps details', (all) => all.forEach((details) => (details.open = true)));
      const open = await triangles();
      const wrong = closed.map((shape, i) => [shape, open[i]]).filter(([c, o]) => c !== 'closed' || o !== 'open');
      if (closed.length <= sections || wrong.length > 0) {
        throw new Error(`of ${closed.length} sections, triangles closed and open: ${JSON.stringify(wrong)}`);
      }
      await closePage(page);
    },
  ),

  once(
    'a visit meets no pair twice, in either order, at the level with the fewest pairs',
    async ({browser, origin, problems}) => {
      const page = await openPage(browser, origin, problems);
      await startPractice(page, `${origin}/`);
      await newPairByKeys(page);
      await expectNewPair(page, 'A pair with a few divisions:', 'New pair');
      // 1.7.0 gave 1,2 five times in 61 pairs.
      const seen = new Map();
      for (let draw = 1; draw <= 61; draw++) {
        const pair = await page.evaluate(() => window.practisingNow().pair);
        const key = pair
          .map(Math.abs)
          .sort((a, b) => a - b)
          .join(',');
        if (seen.has(key)) throw new Error(`pair ${draw}, ${pair}, came as pair ${seen.get(key)} too`);
        seen.set(key, draw);
        await page.evaluate(() => {
          document.querySelector('.practice-pair').textContent = '';
          [...document.querySelectorAll('.practice button')]
            .find((button) => button.textContent === 'Next pair')
            .click();
        });
        await waitUntil(
          page,
          () => document.querySelector('.practice-pair').textContent !== '',
          null,
          () => `Next pair after pair ${draw} gave none`,
        );
      }
      await closePage(page);
    },
  ),

  once('Try it paused by practice comes back with its part still chosen', async ({browser, origin, problems}) => {
    const page = await openPage(browser, origin, problems);
    await startPractice(page, `${origin}/`);
    await page.keyboard.type('1071,462');
    await page.keyboard.press('Enter');
    await page.waitForSelector('#steps-divisions li');
    await page.click('#steps .modes ::-p-text(Try it)');
    // Each Try it's choice of part, as checked: the panel's, then practice's.
    const chosen = () =>
      page.evaluate(() =>
        ['#steps > .try', '.practice .try'].map(
          (area) => document.querySelector(`${area} .try-parts input:checked`)?.value ?? null,
        ),
      );
    await page.click('#steps > .try .try-parts input[value="table"]');
    await page.click('#new-pair');
    await expectNewPair(page, 'A pair with a few divisions:', 'New pair');
    await page.click('.practice ::-p-text(Leave practice)');
    const parts = await chosen();
    if (JSON.stringify(parts) !== JSON.stringify(['table', 'divisions'])) {
      throw new Error(
        `back from practice, the parts chosen are ${JSON.stringify(parts)}, not the table and the divisions`,
      );
    }
    await closePage(page);
  }),

  once(
    "a teacher's link gives the same pairs in order, no levels shown, the box filled from them copied as a link; where storage is refused the tally is kept silently for the visit",
    async ({browser, origin, problems}) => {
      const teacher = await openPage(browser, origin, problems);
      await startPractice(teacher, `${origin}/?route=asyncify`);
      await teacher.click('#new-pair');
      await teacher.waitForSelector('.practice-teacher summary');
      await teacher.click('.practice-teacher summary');
      // Opened, it holds the pairs given so far, to keep or type over.
      await waitUntil(
        teacher,
        () => /^[0-9]+,[0-9]+$/.test(document.getElementById('practice-pairs').value),
        null,
        async () =>
          `the teacher's field holds ${JSON.stringify(
            await teacher.$eval('#practice-pairs', (field) => [field.value, field.closest('details').open]),
          )}, not the pair given`,
        'raf',
      );
      await teacher.$eval('#practice-pairs', (field) => {
        field.value = '';
      });
      await teacher.type('#practice-pairs', '12,18; 270');
      await teacher.click('.practice-teacher button');
      await waitUntil(
        teacher,
        () =>
          document.querySelector('.practice-link').textContent ===
            '\u201c270\u201d is not two whole numbers with a comma between, such as 12,18.' &&
          document.getElementById('practice-pairs').getAttribute('aria-invalid') === 'true' &&
          getComputedStyle(document.getElementById('practice-pairs')).borderTopStyle === 'dashed',
        null,
        () => "a wrong pair in the teacher's field is not told, nor its field dashed",
      );
      await teacher.type('#practice-pairs', ',192\n0,\u22127');
      await teacher.click('.practice-teacher button');
      await teacher.waitForSelector('.practice-link a');
      const link = await teacher.$eval('.practice-link a', (a) => a.href);
      // It carries the page's language.
      if (!link.endsWith('/?route=asyncify&lang=en#practice=12,18;270,192;0,-7'))
        throw new Error(`the teacher's link: ${link}`);
      await closePage(teacher);

      // A student's page where storage throws at every use.
      const student = await openPage(browser, origin, problems, {viewport: PHONE});
      await student.evaluateOnNewDocument(() => {
        Object.defineProperty(window, 'localStorage', {
          get() {
            throw new DOMException('The operation is insecure.', 'SecurityError');
          },
        });
      });
      await startPractice(student, link, true);
      const pairs = [
        [12, 18],
        [270, 192],
        [0, -7],
      ];
      for (const [i, pair] of pairs.entries()) {
        const state = await expectNewPair(student, `Pair ${i + 1} of the 3 of the link:`, `the link's pair ${i + 1}`);
        if (JSON.stringify(state.pair) !== JSON.stringify(pair)) throw new Error(`pair ${i + 1} is ${state.pair}`);
        // A link's pairs come in its order, not at a level.
        if (state.levels) throw new Error(`pair ${i + 1} of the link shows the levels to choose from`);
        if (pair.includes(0)) {
          await waitUntil(
            student,
            () => document.activeElement.getAttribute('aria-label') === 'greatest common divisor',
            null,
            () => 'the pair with a zero does not ask for its answer',
            'raf',
          );
          // Check on the empty field says what is missing, and is no try.
          await student.keyboard.press('Enter');
          await expectPractice(student, {said: ['Enter the greatest common divisor.']}, 'Check on an empty field');
          await student.keyboard.type('3');
          await student.keyboard.press('Enter');
          await expectPractice(student, {said: ['3 does not divide \u22127.']}, 'a wrong answer for 0,\u22127');
        }
        await workByKeys(student, pair);
        await expectScreen(student, answered(pairs.slice(0, i + 1)), `gcd's answer to pair ${i + 1}`);
        if (pair.includes(0)) {
          await expectPractice(
            student,
            {
              said: ['Right: every integer divides 0, so GCD(0, \u22127) = 7, the greatest ' + 'divisor of \u22127.'],
              end: ['gcd printed: GCD(0,-7) = 7'],
            },
            'the pair with a zero done',
          );
        }
        await expectPractice(
          student,
          {tally: `Worked out without help on this device: ${i + 1} of ${i + 1} pair${i ? 's' : ''}.`},
          `pair ${i + 1} done`,
        );
        await student.keyboard.press('Enter'); // Next pair
      }
      const past = await expectNewPair(
        student,
        "That was the link's last pair. A pair with a few divisions:",
        "past the link's end",
      );
      if (!past.levels) throw new Error("past the link's end the levels stay hidden");
      // The teacher's box, filled with the pairs given, makes the link of them.
      const given = [...pairs, past.pair].map((pair) => pair.join(','));
      await student.tap('.practice-teacher summary');
      await waitUntil(
        student,
        (given) => document.getElementById('practice-pairs').value === given.join('; '),
        given,
        async () => `the teacher's box holds "${await student.$eval('#practice-pairs', (box) => box.value)}"`,
        'raf', // a field's value is no change of the page's elements
      );
      await student.tap('.practice-teacher button');
      await waitUntil(
        student,
        (given) => document.querySelector('.practice-link a')?.href.endsWith(`#practice=${given.join(';')}`),
        given,
        async () =>
          `Copy practice link on the box says "${await student.$eval('.practice-link', (status) => status.textContent)}"`,
      );
      // Nothing said of the storage refused, and on the next visit nothing kept.
      const said = await student.evaluate(() => document.body.innerText);
      if (/storage|refused|saved|not kept/i.test(said)) throw new Error(`the page tells of storage: ${said}`);
      await startPractice(student, `${origin}/`, true);
      await student.tap('#new-pair');
      await expectPractice(
        student,
        {tally: 'No pairs worked out yet on this device.'},
        'the next visit, storage refused',
      );
      // A link with a part that is no pair keeps its pairs, and says what was left out.
      await startPractice(student, `${origin}/#practice=12,18;abc`, true);
      await expectPractice(
        student,
        {
          shown: true,
          pair: [12, 18],
          source:
            'One part of the link was left out: \u201cabc\u201d is not two whole numbers with a comma between, ' +
            'such as 12,18. Pair 1 of the 1 of the link:',
        },
        'a link with a part that is no pair',
      );
      // An empty one says so in a student's words.
      await startPractice(student, `${origin}/#practice=`, true);
      await expectPractice(
        student,
        {
          shown: true,
          pair: null,
          source: 'The link holds no pairs to practise on. Next pair gives one of the level chosen.',
        },
        'an empty link',
      );
      await closePage(student);
    },
  ),
]);

export default SUITE;
await runAlone(import.meta.url, SUITE);
