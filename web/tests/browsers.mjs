// Debian's Chromium and Firefox ESR, as the browser tests launch them through
// puppeteer-core, which downloads no browser, and the two ways the tests wait
// on a page.
//
// Rule: pass a setup to puppeteer.launch() with `headless: true` added; run
// only the setups and cases that chosen() and wanted() let through. Wait for
// a state of the page with waitUntil(), never for a time.
import {STYLES} from '../panel/loader.js';

export const BROWSERS = [
  {
    name: 'chromium',
    browser: 'chrome',
    executablePath: '/usr/bin/chromium',
    // Running as root, and nothing of Google's services on a closed network.
    args: [
      '--no-sandbox',
      '--disable-gpu',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--no-first-run',
      '--disable-quic',
    ],
  },
  {name: 'firefox', browser: 'firefox', executablePath: '/usr/bin/firefox-esr', args: []},
];

// While working on the page: GCD_BROWSERS=firefox (or chromium, or both,
// comma-separated) runs those browsers only, and GCD_CASES=REGEX only the
// cases whose names match it.
export const chosen = ({name}) => !process.env.GCD_BROWSERS || process.env.GCD_BROWSERS.split(',').includes(name);
export const wanted = (name) => !process.env.GCD_CASES || new RegExp(process.env.GCD_CASES).test(name);

// GCD_FAIL_FAST=1 stops a suite at its first failure: enough to know whether
// it catches a fault.
export const FAIL_FAST = process.env.GCD_FAIL_FAST === '1';

// Every wait is for a state of the page; this is only how long a page that
// never gets there is given, generous for a machine whose cores are busy with
// other work.
export const PATIENCE = 30000;

// Waits until `state(arg)`, run in the page, is true: checked at each change
// of the page's elements, or with `polling: 'raf'` at each frame the page
// draws (for what is no element's change: scrolling, a typed value), or every
// so many ms (for what no element shows: a service worker's state, a
// download). When it does not come, fails with what `what()` says.
export async function waitUntil(page, state, arg, what, polling = 'mutation') {
  try {
    await page.waitForFunction(state, {polling, timeout: PATIENCE}, arg);
  } catch (error) {
    if (error.name !== 'TimeoutError') throw error;
    throw new Error(await what());
  }
}

// Resolves once `page` has what it loads by itself after the first prompt,
// Euclid's steps and their style sheets: closed or reloaded before, a download
// cut short would count as failed, and an answer of the offline worker cut
// short as its error.
export const settled = (page) =>
  page
    .evaluate(async (styles) => {
      await import('./panel/panel.js');
      // The panel is built, and adds its style sheets, a few promises later.
      await new Promise((next) => setTimeout(next));
      const loading = styles.map(async (href) => {
        const link = document.querySelector(`link[href="${href}"]`);
        const done = () => performance.getEntriesByName(new URL(href, location.href).href).length > 0;
        if (link === null || link.sheet !== null || done()) return;
        await new Promise((loaded) => {
          link.addEventListener('load', loaded, {once: true});
          link.addEventListener('error', loaded, {once: true});
        });
      });
      await Promise.all(loading);
    }, STYLES)
    .then(
      () => {},
      () => {},
    );
