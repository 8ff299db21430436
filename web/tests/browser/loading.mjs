#!/usr/bin/env node
// How the page loads and fails: the panel only once a line is typed, with
// nothing moving; the route a browser takes by itself; no JSPI, WebAssembly
// or JavaScript; a file that fails to load; and a first visit's bytes.
//
// Rule: run alone as node web/tests/browser/loading.mjs SITE [SCREENSHOTS],
// with GCD_BROWSERS, GCD_CASES and GCD_FAIL_FAST as for web/tests/browser.mjs.
import {renameSync} from 'node:fs';
import {join} from 'node:path';
import {STEPS, STYLES} from '../../panel/loader.js';
import {LANGUAGES, SOURCE} from '../../messages/languages.js';
import {PSEUDO} from '../../build/pseudo.mjs';
import {
  ENDED_0,
  HEARD,
  P,
  PATIENCE,
  answer,
  closePage,
  coprime,
  expectScreen,
  line,
  once,
  openPage,
  paste,
  runAlone,
  screen,
  start,
  suite,
  waitUntil,
  withPseudo,
} from './helpers.mjs';

const FIRST_VISIT_BYTES = 38000; // on the wire, headers included, until the first prompt

// The page (or frame) says what it `needs`, and shows nothing of the console
// or the panel, which cannot work.
async function expectNotice(page, needs, what) {
  const shown = await page.$eval('body', (body) => ({
    text: body.innerText,
    parts: ['#loading', '#console', '.controls', '#steps'].filter((part) =>
      document.querySelector(part).checkVisibility(),
    ),
  }));
  if (!shown.text.includes(needs) || shown.parts.length > 0) {
    throw new Error(`${what} the page shows ${shown.parts.join(', ') || `no word that it ${needs}`}:\n${shown.text}`);
  }
}

// A first visit in the language `tag`, with nothing cached: the bytes on the
// wire until the first prompt shows in it, held to FIRST_VISIT_BYTES.
async function firstVisit(browser, origin, problems, tag) {
  const context = await browser.createBrowserContext(); // nothing cached
  try {
    const page = await openPage(context, origin, problems);
    const cdp = await page.createCDPSession();
    await cdp.send('Network.enable');
    await cdp.send('Network.setCacheDisabled', {cacheDisabled: true});
    // 1.6 Mbit/s down, 750 kbit/s up, 150 ms round trips.
    await cdp.send('Network.emulateNetworkConditions', {
      offline: false,
      latency: 150,
      downloadThroughput: 200000,
      uploadThroughput: 93750,
    });
    // Requests sent before the first prompt showed, in the page's language,
    // count towards it; those after, for the panel, come once it is there.
    await page.evaluateOnNewDocument(() => {
      new MutationObserver((_, observer) => {
        const translating = document.documentElement.classList.contains('translating');
        if (document.getElementById('transcript')?.textContent && !translating) {
          window.promptShown = Date.now();
          observer.disconnect();
        }
      }).observe(document, {subtree: true, childList: true, characterData: true, attributes: true});
    });
    const sent = new Map(); // request id: wall time in ms
    let bytes = 0;
    const finished = [];
    const icons = new Set();
    cdp.on('Network.requestWillBeSent', (event) => {
      sent.set(event.requestId, event.wallTime * 1000);
      if (event.request.url.endsWith('/icons/favicon.svg')) icons.add(event.requestId);
    });
    const paths = new Map(); // request id: the path asked for
    cdp.on('Network.responseReceived', (event) => paths.set(event.requestId, event.response.url.slice(origin.length)));
    cdp.on('Network.loadingFinished', (event) => {
      bytes += event.encodedDataLength;
      finished.push(event);
    });
    const started = Date.now();
    await start(page, `${origin}/${tag === SOURCE ? '' : `?lang=${tag}`}`);
    await waitUntil(
      page,
      () => window.promptShown !== undefined,
      null,
      () => `the page never showed in ${tag}`,
    );
    const elapsed = Date.now() - started;
    await line(page, '12,18');
    await page.waitForSelector('#working svg');
    const shown = await page.evaluate(() => window.promptShown);
    // The icon is not the prompt's: the browser asks for it when it likes,
    // before the prompt on one visit and after it on the next.
    const before = finished.filter((event) => sent.get(event.requestId) < shown && !icons.has(event.requestId));
    const first = before.reduce((sum, event) => sum + event.encodedDataLength, 0);
    console.log(
      `    first visit in ${tag}: ${first} bytes on the wire to the first prompt, after ${elapsed} ms ` +
        `at 1.6 Mbit/s and 150 ms round trips; ${bytes} once the first answer's working shows`,
    );
    if (first > FIRST_VISIT_BYTES) {
      // Where they went, so that the file to shrink is plain.
      const each = before.map((event) => `${paths.get(event.requestId)}: ${event.encodedDataLength}`);
      problems.push(`a first visit in ${tag} takes ${first} bytes, over ${FIRST_VISIT_BYTES}:\n${each.join('\n')}`);
    }
  } finally {
    await context.close();
  }
}

const SUITE = suite('loading and failure', [
  once(
    'before a line is typed, the panel loads only what the console needs, and nothing on the page moves',
    async ({browser, origin, problems}) => {
      const page = await openPage(browser, origin, problems, {viewport: {width: 412, height: 823}});
      // Where the parts below the line stand in the frame that first shows
      // the prompt, before any of the panel has loaded.
      const parts = ['.controls', '#steps', 'footer'];
      await page.evaluateOnNewDocument((parts) => {
        new MutationObserver((_, observer) => {
          if (!document.getElementById('transcript')?.textContent) return;
          observer.disconnect();
          requestAnimationFrame(() => {
            window.atPrompt = parts.map((part) => document.querySelector(part).getBoundingClientRect().top);
          });
        }).observe(document, {subtree: true, childList: true, characterData: true});
      }, parts);
      await start(page, `${origin}/`);
      await waitUntil(
        page,
        (styles) =>
          styles.every((href) => document.querySelector(`link[href="${href}"]`)?.sheet) &&
          !document.getElementById('copy-link').disabled,
        STYLES,
        () => "the panel's styles and Copy link did not come after the first prompt",
        // A style sheet's loading changes no element.
        'raf',
      );
      const moved = await page.evaluate(
        (parts) =>
          parts.filter(
            (part, index) => document.querySelector(part).getBoundingClientRect().top !== window.atPrompt[index],
          ),
        parts,
      );
      if (moved.length > 0) problems.push(`as the panel loaded, ${moved.join(', ')} moved`);
      const requested = () =>
        page.evaluate(() => performance.getEntriesByType('resource').map(({name}) => new URL(name).pathname.slice(1)));
      const early = (await requested()).filter((name) => STEPS.includes(name));
      if (early.length > 0) problems.push(`before a line was typed, the page asked for ${early.join(', ')}`);
      // The steps load as the first line is typed, ready for its answer.
      await page.keyboard.type('1');
      await waitUntil(
        page,
        () => performance.getEntriesByType('resource').some(({name}) => name.endsWith('/panel/panel.js')),
        null,
        () => 'typing a line did not load the steps',
        100,
      );
      await closePage(page);
    },
  ),

  once(
    'a file that fails to load, then Start again',
    async ({browser, origin, problems, folder}) => {
      // A module that fails leaves the page for a new one: Start again reloads it.
      for (const [file, words, reloads] of [
        ['gcd.wasm', 'gcd could not run: gcd.wasm did not load (404', false],
        ['console/console.js', 'gcd could not start: console/console.js did not load (404', true],
      ]) {
        const path = join(folder, file);
        renameSync(path, `${path}.away`);
        // A browser of its own, whose cache has not seen the file.
        const context = await browser.createBrowserContext();
        const page = await openPage(context, origin, problems, {expected: new RegExp(`404|${file}`)});
        try {
          await page.goto(`${origin}/?route=jspi`);
          await waitUntil(
            page,
            (words) => document.body.textContent.includes(words),
            words,
            async () => `with ${file} missing the page says: ${await page.$eval('main', (m) => m.innerText)}`,
          );
        } finally {
          renameSync(`${path}.away`, path);
        }
        const heard = await page.evaluate(HEARD);
        if (!heard.some((text) => text.startsWith(words))) {
          throw new Error(`with ${file} missing, screen readers hear ${JSON.stringify(heard)}`);
        }
        // Read only once the new page is there: the old one goes mid-read.
        await Promise.all([reloads ? page.waitForNavigation() : null, page.click('#start-again')]);
        await waitUntil(
          page,
          (prompt) => document.getElementById('transcript')?.textContent.trimEnd().endsWith(prompt),
          P,
          async () => `Start again after ${file} came back shows: ${await screen(page)}`,
        );
        await closePage(page);
        await context.close();
      }
    },
    {scratch: true},
  ),

  once(
    'the route a browser takes by itself; without JSPI, WebAssembly or JavaScript',
    async ({browser, origin, problems}) => {
      // With no route in the address: JSPI where the browser has it, else
      // Asyncify; each downloads its own program and no other.
      for (const [route, program, other] of [
        ['jspi', 'gcd.wasm', 'gcd-asyncify.wasm'],
        ['asyncify', 'gcd-asyncify.wasm', 'gcd.wasm'],
      ]) {
        const page = await openPage(browser, origin, problems);
        if (route === 'asyncify') {
          await page.evaluateOnNewDocument(() => {
            delete WebAssembly.Suspending;
          });
        }
        const fetched = new Set();
        page.on('request', (request) => fetched.add(new URL(request.url()).pathname.slice(1)));
        await start(page, `${origin}/`);
        await line(page, '12,18');
        await expectScreen(page, [P, '12,18', ...answer('GCD(12,18) = 6')], `the ${route} route`);
        const taken = await page.evaluate(() => document.documentElement.dataset.route);
        if (taken !== route || !fetched.has(program) || fetched.has(other)) {
          throw new Error(
            `where the ${route} route is right, the page took the ${taken} route and ` +
              `downloaded ${[...fetched].filter((file) => file.endsWith('.wasm'))}`,
          );
        }
        await closePage(page);
      }

      const noWasm = await openPage(browser, origin, problems);
      await noWasm.evaluateOnNewDocument(() => {
        delete globalThis.WebAssembly;
      });
      await noWasm.goto(`${origin}/`);
      await noWasm.waitForSelector('#needs:not([hidden])', {visible: true, timeout: PATIENCE});
      await expectNotice(noWasm, 'needs WebAssembly', 'without WebAssembly');
      await noWasm.close();

      // Without JavaScript: the page in a frame sandboxed from scripts, as both
      // browsers can do in the browser already running. (A second Firefox, with
      // JavaScript turned off by a preference, took half a minute to start on a
      // busy machine, and once lost its connection in its first navigation.)
      // Chromium starts fetching the modules before it knows it will not run
      // them, and says that it does not.
      const noScript = await openPage(browser, origin, problems, {expected: /\.js$|sandboxed/});
      await noScript.setContent(
        `<iframe sandbox="allow-same-origin" src="${origin}/" width="800" height="600"></iframe>`,
      );
      const frame = await (await noScript.waitForSelector('iframe')).contentFrame();
      await frame.waitForSelector('#line');
      await expectNotice(frame, 'needs JavaScript and WebAssembly', 'without JavaScript');
      await noScript.close();
    },
  ),

  once(
    "a file that fails to load: the steps panel's euclid.js named, then loaded with the next answer",
    async ({browser, origin, problems, folder}) => {
      const path = join(folder, 'working', 'euclid.js');
      const context = await browser.createBrowserContext();
      const page = await openPage(context, origin, problems, {expected: /404|euclid\.js/});
      const pair = () => page.$eval('#steps-pair', (element) => element.textContent);
      // A download of euclid.js held until the file is back, then answered as
      // the server answered when it was asked: an answer that comes while it is
      // held must not be left with its failure.
      let hold = null;
      await page.setRequestInterception(true);
      page.on('request', (request) => {
        if (hold !== null && !hold.request && request.url().endsWith('/working/euclid.js')) {
          hold.request = request;
          hold.arrived();
        } else {
          request.continue();
        }
      });
      renameSync(path, `${path}.away`);
      try {
        await start(page, `${origin}/`);
        await line(page, '12,18');
        const words =
          'The steps cannot be shown: working/euclid.js did not load (404 File not found). The next answer tries again.';
        await waitUntil(
          page,
          (words) => document.getElementById('steps-pair').textContent === words,
          words,
          async () => `with euclid.js missing the panel says: ${await pair()}`,
        );
        const arrived = new Promise((resolve) => (hold = {request: null, arrived: resolve}));
        await line(page, '1,1');
        let late;
        await Promise.race([
          arrived,
          new Promise(
            (resolve, reject) =>
              (late = setTimeout(
                () => reject(new Error('after 1,1 no new download of euclid.js was asked for')),
                PATIENCE,
              )),
          ),
        ]);
        clearTimeout(late);
        await line(page, '7,9');
        await expectScreen(
          page,
          [
            P,
            '12,18',
            ...answer('GCD(12,18) = 6'),
            '1,1',
            ...coprime('GCD(1,1) = 1'),
            '7,9',
            ...coprime('GCD(7,9) = 1'),
          ],
          'the answers with euclid.js missing',
        );
        // The panel asks for the steps of 7,9 in the frame after its answer.
        await page.evaluate(() => new Promise(requestAnimationFrame));
      } finally {
        renameSync(`${path}.away`, path);
      }
      await hold.request.respond({status: 404, contentType: 'text/plain', body: 'File not found'});
      await waitUntil(
        page,
        () => document.getElementById('steps-pair').textContent.startsWith('The steps of GCD(7,9) = 1'),
        null,
        async () => `the next answer after euclid.js came back shows: ${await pair()}`,
      );
      await context.close();
    },
    {scratch: true},
  ),

  once(
    'a run that ends before the panel has loaded: its end waits to say what gcd never read',
    async ({browser, origin, problems}) => {
      const context = await browser.createBrowserContext();
      const page = await openPage(context, origin, problems);
      // The panel's loader held, as on a slow connection, until gcd has ended.
      let held = null;
      let arrived;
      const asked = new Promise((resolve) => (arrived = resolve));
      await page.setRequestInterception(true);
      page.on('request', (request) => {
        if (held === null && request.url().endsWith('/panel/loader.js')) {
          held = request;
          arrived();
        } else {
          request.continue();
        }
      });
      await start(page, `${origin}/`);
      await paste(page, '1,2\n0,0\n5,6\n');
      // gcd has ended once its answer shows: it wrote it, and read no more.
      const seen = [P, '1,2', '0,0', '5,6', ...coprime('GCD(1,2) = 1')];
      await expectScreen(page, seen, 'a paste that ends gcd before the panel has loaded');
      let late;
      await Promise.race([
        asked,
        new Promise(
          (resolve, reject) =>
            (late = setTimeout(() => reject(new Error('panel/loader.js was never asked for')), PATIENCE)),
        ),
      ]);
      clearTimeout(late);
      await held.continue();
      await expectScreen(
        page,
        [...seen, 'It never read \u201c5,6\u201d.', ...ENDED_0],
        'the end, once the panel has loaded',
      );
      await closePage(page);
      await context.close();
    },
  ),

  once(
    'in a language whose words come late, nothing after the first prompt is asked for before they are in',
    async ({browser, problems}) =>
      withPseudo(async (origin) => {
        const [{tag}] = PSEUDO;
        const context = await browser.createBrowserContext(); // nothing cached
        const page = await openPage(context, origin, problems);
        // What the page's code fetches, in the order it asks: the panel's
        // loader is the first download after the first prompt.
        await page.evaluateOnNewDocument(() => {
          const fetched = window.fetch;
          window.asked = [];
          window.fetch = (resource, ...rest) => {
            window.asked.push(new URL(resource, location.href).pathname.slice(1));
            return fetched(resource, ...rest);
          };
        });
        let words = null;
        let arrived;
        const asked = new Promise((resolve) => (arrived = resolve));
        await page.setRequestInterception(true);
        page.on('request', (request) => {
          if (words === null && request.url().endsWith(`/messages/first-${tag}.js`)) {
            words = request;
            arrived();
          } else {
            request.continue();
          }
        });
        // The page's load waits for the words, held below.
        await page.goto(`${origin}/?lang=${tag}`, {waitUntil: 'domcontentloaded'});
        await asked;
        // The prompt is in, unseen, and the frame and the timer after it, in
        // which the page asks for the panel once the prompt shows, have passed.
        await waitUntil(
          page,
          (prompt) => document.getElementById('transcript').textContent.trimEnd().endsWith(prompt),
          P,
          () => `with its words held, the page in ${tag} never wrote its first prompt`,
        );
        const early = await page.evaluate(async () => {
          for (let frame = 0; frame < 2; frame++) {
            await new Promise(requestAnimationFrame);
            await new Promise((resolve) => setTimeout(resolve, 0));
          }
          return window.asked.filter((name) => !name.endsWith('.wasm'));
        });
        if (early.length > 0) problems.push(`before its words were in, the page in ${tag} asked for ${early}`);
        await words.continue();
        await waitUntil(
          page,
          () => !document.documentElement.classList.contains('translating') && window.asked.includes('panel/loader.js'),
          null,
          () => `once its words were in, the page in ${tag} did not ask for the panel`,
        );
        await closePage(page);
        await context.close();
      }),
  ),

  once(
    'a first visit in each language: bytes on the wire, and the first prompt on a slow connection',
    async ({browser, origin, problems}) => {
      for (const {tag} of LANGUAGES) await firstVisit(browser, origin, problems, tag);
      // The suites' own: a translation 40% longer than English, and one in Arabic letters.
      await withPseudo(async (pseudo) => {
        for (const {tag} of PSEUDO) await firstVisit(browser, pseudo, problems, tag);
      });
    },
    {only: 'chromium'},
  ),
]);

export default SUITE;
await runAlone(import.meta.url, SUITE);
