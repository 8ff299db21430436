#!/usr/bin/env node
// The web page offline, installed and opened from disk, in Debian's Chromium
// and Firefox ESR, headless: a page visited once runs again with its server
// stopped, from the root of a site and from a subfolder; two copies in two
// folders of one origin keep their own offline copies; a new release replaces
// the old in full, never mixed with it; Chromium finds the page installable;
// and opened as a file, the page says how to serve it.
//
// usage: node web/tests/offline.mjs SITE
//   SITE is the assembled page (build-wasi/site, or an unpacked release);
//   GCD_BROWSERS, GCD_CASES and GCD_FAIL_FAST choose browsers and cases and
//   stop at the first failure, as for browser.mjs.
import {createHash} from 'node:crypto';
import {cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, utimesSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join, resolve} from 'node:path';
import {pathToFileURL} from 'node:url';
import puppeteer from 'puppeteer-core';
import {BROWSERS, FAIL_FAST, PATIENCE, chosen, settled, waitUntil, wanted} from './browsers.mjs';
import {serve} from './static_server.mjs';

// How the test reads and types into the page's console.
const transcript = (page) => page.evaluate(() => document.getElementById('transcript')?.textContent ?? '');
const typeLine = async (page, text) => {
  await page.focus('#line');
  await page.keyboard.type(text);
  await page.keyboard.press('Enter');
};

const [site] = process.argv.slice(2).map((folder) => resolve(folder));
if (!site) {
  console.error('usage: node web/tests/offline.mjs SITE');
  process.exit(2);
}
const PROMPT = 'Input two integers or zeros to terminate (separated by a comma)';
const VERSION = /^project\(gcd VERSION ([0-9.]+)/m.exec(
  readFileSync(new URL('../../CMakeLists.txt', import.meta.url), 'utf8'),
)[1];
const worker = (folder) => readFileSync(join(folder, 'service_worker.js'), 'utf8');
const releaseOf = (folder) => /^const RELEASE = '([^']*)';$/m.exec(worker(folder))[1];

// Waits for the first prompt: the page's modules have run.
const prompted = (page, what) =>
  waitUntil(
    page,
    (prompt) => document.getElementById('transcript')?.textContent.startsWith(prompt),
    PROMPT,
    async () => `${what}: no prompt, the page shows\n${await transcript(page)}`,
  );

// Waits for the first prompt, types 12,18 and waits for its answer.
async function answers(page, what) {
  await page.bringToFront(); // a tab behind others may not draw
  await prompted(page, what);
  await typeLine(page, '12,18');
  await waitUntil(
    page,
    () => document.getElementById('transcript').textContent.includes('GCD(12,18) = 6'),
    null,
    async () => `${what}: no answer to 12,18, the page shows\n${await transcript(page)}`,
  );
}

// The page's worker, once it has kept the release and taken over its folder.
const workerActive = (page, what) =>
  waitUntil(
    page,
    async () => (await navigator.serviceWorker.getRegistration())?.active?.state === 'activated',
    null,
    () => `${what}: the service worker did not become active`,
    100,
  );

// This origin's caches of the page.
const cacheNames = (page) => page.evaluate(async () => (await caches.keys()).sort());
const expectCaches = async (page, expected, what) => {
  const names = await cacheNames(page);
  if (JSON.stringify(names) !== JSON.stringify([...expected].sort())) {
    throw new Error(`${what}: the caches are ${JSON.stringify(names)}, ` + `not ${JSON.stringify(expected)}`);
  }
};
const cacheName = (url, release) => `gcd ${url} ${release}`;

// Which release a page runs, by two of its files: the title in index.html and
// the mark a module of the first prompt (wasi.js) leaves. A mix of the two releases fails.
async function runs(page) {
  // The page's modules have run once gcd has prompted.
  await prompted(page, 'which release runs');
  const {title, mark} = await page.evaluate(() => ({
    title: document.title,
    mark: document.documentElement.dataset.release,
  }));
  const html = title.startsWith('new release') ? 'new' : 'old';
  const module = mark === 'new' ? 'new' : 'old';
  if (html !== module) throw new Error(`the page mixes releases: ${html} index.html, ${module} wasi.js`);
  return html;
}

// Chromium's verdict on installing the page, and on its manifest.
async function expectInstallable(page) {
  const cdp = await page.createCDPSession();
  const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
  if (installabilityErrors.length > 0) {
    throw new Error(`not installable: ${JSON.stringify(installabilityErrors)}`);
  }
  const {errors} = await cdp.send('Page.getAppManifest');
  if (errors.length > 0) throw new Error(`the manifest: ${JSON.stringify(errors)}`);
  await cdp.detach();
}

// A copy of the site as the next release: another version in its worker, and
// its title and wasi.js marked; the worker's digests follow the files. Its
// files are dated a day later, as a server tells a browser's cache that a file
// has changed.
function nextRelease(folder) {
  cpSync(site, folder, {recursive: true});
  let text = worker(folder).replace(/^const RELEASE = '/m, "const RELEASE = '9.9.9-");
  const sha256 = (file) =>
    createHash('sha256')
      .update(readFileSync(join(folder, file)))
      .digest('hex');
  const change = (file, edit) => {
    const before = sha256(file);
    writeFileSync(join(folder, file), edit(readFileSync(join(folder, file), 'utf8')));
    text = text.replace(`'${before}'`, `'${sha256(file)}'`);
  };
  change('index.html', (html) => html.replace(/<title[^>]*>/, '$&new release: '));
  change('console/wasi.js', (js) => `${js}document.documentElement.dataset.release = 'new';\n`);
  writeFileSync(join(folder, 'service_worker.js'), text);
  const later = Date.now() / 1000 + 86400;
  for (const file of readdirSync(folder, {recursive: true})) utimesSync(join(folder, file), later, later);
}

// A page whose script errors are recorded in `problems`.
async function openPage(browser, problems) {
  const page = await browser.newPage();
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
  });
  return page;
}

const scratch = mkdtempSync(join(tmpdir(), 'gcd-offline-'));
const folders = {
  root: site,
  old: join(scratch, 'old'),
  next: join(scratch, 'next'),
  half: join(scratch, 'half'),
  both: join(scratch, 'both'),
  disk: join(scratch, "Euclid's method, résumé", 'greatestcommondivisorcalculatorinthebrowser'),
};
cpSync(site, join(folders.old, 'gcd'), {recursive: true});
nextRelease(join(folders.next, 'gcd'));
cpSync(join(folders.next, 'gcd'), join(folders.half, 'gcd'), {recursive: true, preserveTimestamps: true});
cpSync(join(site, 'index.html'), join(folders.half, 'gcd', 'index.html'));
cpSync(site, join(folders.both, 'a'), {recursive: true});
cpSync(site, folders.disk, {recursive: true});
cpSync(join(folders.next, 'gcd'), join(folders.both, 'b'), {recursive: true});
const RELEASE = releaseOf(site);
const NEXT = releaseOf(join(folders.next, 'gcd'));

// A page visited once runs again with its server stopped: reloaded, and
// opened anew as from the home screen. Chromium can install it.
async function offlineAfterOneVisit(browser, problems) {
  const server = await serve(folders.root);
  const url = `${server.origin}/`;
  try {
    const page = await openPage(browser, problems);
    await page.goto(url);
    await answers(page, 'online');
    await workerActive(page, 'online');
    await expectCaches(page, [cacheName(url, RELEASE)], 'once visited');
    if ((await browser.version()).startsWith('Chrome')) await expectInstallable(page);
    await settled(page);
    await server.stop();
    await page.reload();
    await answers(page, 'reloaded offline');
    // Both ways of pausing gcd, so both of its programs, come from the cache.
    const again = await openPage(browser, problems);
    await again.goto(`${url}?route=asyncify`);
    await answers(again, 'visited again offline, without JSPI');
    await settled(page);
    await settled(again);
    await page.close();
    await again.close();
  } finally {
    await server.stop();
  }
}

// What the site's messages in `tag` call Bézout's section, which shows only
// once the panel's words have loaded.
const bezoutIn = (tag) =>
  /^section-bezout = (.+)$/m.exec(readFileSync(join(site, 'messages', `${tag}.ftl`), 'utf8'))[1].trim();

// Waits until `page` is in the language {tag, dir}, its panel in its words.
const speaks = (page, {tag, dir}, what) =>
  waitUntil(
    page,
    ([tag, dir, heading]) =>
      document.documentElement.lang === tag &&
      document.documentElement.dir === dir &&
      document.querySelector('#part-bezout summary')?.textContent.includes(heading),
    [tag, dir, bezoutIn(tag)],
    async () =>
      `${what}: the page is not in ${tag}: ` +
      JSON.stringify(
        await page.evaluate(() => [
          document.documentElement.lang,
          document.documentElement.dir,
          document.querySelector('#part-bezout summary')?.textContent,
        ]),
      ),
  );

// A page visited online in one of the site's languages runs offline in it,
// and changes offline to another, whose words the offline copy holds too.
async function languagesOffline(browser, problems) {
  const {LANGUAGES, SOURCE} = await import(pathToFileURL(join(site, 'messages', 'languages.js')));
  const others = LANGUAGES.filter(({tag}) => tag !== SOURCE);
  if (others.length < 2) throw new Error(`the site has ${others.length} languages besides ${SOURCE}, not two or more`);
  // A right-to-left language first, where the site has one.
  const [first, second] = [...others].sort((x, y) => (y.dir === 'rtl') - (x.dir === 'rtl'));
  const server = await serve(folders.root);
  const url = `${server.origin}/`;
  try {
    const page = await openPage(browser, problems);
    await page.goto(`${url}?lang=${first.tag}`);
    await answers(page, `online in ${first.tag}`);
    await speaks(page, first, `online in ${first.tag}`);
    await workerActive(page, `online in ${first.tag}`);
    await settled(page);
    await server.stop();
    await page.reload();
    await answers(page, `offline in ${first.tag}`);
    await speaks(page, first, `offline in ${first.tag}`);
    await settled(page);
    await Promise.all([page.waitForNavigation(), page.select('#language', second.tag)]);
    await speaks(page, second, `chosen offline, ${second.tag}`);
    await settled(page);
    // The choice is kept: a visit to the plain address is in it, and works.
    await page.goto(url);
    await answers(page, `visited again offline, in ${second.tag}`);
    await speaks(page, second, `visited again offline, in ${second.tag}`);
    await settled(page);
    await page.close();
  } finally {
    await server.stop();
  }
}

// Two copies of the page, of two releases, in two folders of one origin: each
// keeps its own cache, and each runs offline.
async function twoFolders(browser, problems) {
  const server = await serve(folders.both);
  const [a, b] = [`${server.origin}/a/`, `${server.origin}/b/`];
  try {
    const pages = [];
    for (const url of [a, b]) {
      const page = await openPage(browser, problems);
      await page.goto(url);
      await answers(page, url);
      await workerActive(page, url);
      pages.push(page);
    }
    await expectCaches(pages[0], [cacheName(a, RELEASE), cacheName(b, NEXT)], 'both visited');
    await server.stop();
    for (const page of pages) {
      await settled(page);
      await page.reload();
      await answers(page, `${page.url()} offline`);
      await settled(page);
      await page.close();
    }
  } finally {
    await server.stop();
  }
}

// Two releases served one after the other at one address: the new one
// installs in the background while the old one runs, takes over once no page
// of the old one is left, and leaves nothing of the old behind.
async function update(browser, problems) {
  let server = await serve(folders.old);
  const url = `${server.origin}/gcd/`;
  try {
    const first = await openPage(browser, problems);
    await first.goto(url);
    await answers(first, 'the old release');
    await workerActive(first, 'the old release');
    await settled(first);
    await first.close();

    // A server half-way through an update: the new worker, an old index.html.
    // The new worker must not install, and must leave no cache behind.
    await server.stop();
    server = await serve(folders.half, server.port);
    const half = await openPage(browser, problems);
    await half.goto(url);
    const state = await half.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      await registration.update();
      const worker = registration.installing ?? registration.waiting;
      while (!['installed', 'redundant'].includes(worker.state)) {
        await new Promise((changed) => worker.addEventListener('statechange', changed, {once: true}));
      }
      return worker.state;
    });
    if (state !== 'redundant') throw new Error(`with a file of another release, the worker was ${state}`);
    await expectCaches(half, [cacheName(url, RELEASE)], 'after a mixed copy');
    await prompted(half, 'the old release, with a mixed copy on the server');
    await settled(half);
    await half.close();

    await server.stop();
    server = await serve(folders.next, server.port);
    const during = await openPage(browser, problems);
    await during.evaluateOnNewDocument(() =>
      navigator.serviceWorker.addEventListener('controllerchange', () => {
        globalThis.takenOver = true;
      }),
    );
    await during.goto(url);
    const takenOver = () => during.evaluate(() => globalThis.takenOver === true);
    await waitUntil(
      during,
      async () => (await navigator.serviceWorker.getRegistration())?.waiting?.state === 'installed',
      null,
      async () =>
        (await takenOver())
          ? 'the new release took over a page of the old one'
          : "the new release's worker did not install",
      100,
    );
    if ((await runs(during)) !== 'old' || (await takenOver())) {
      throw new Error('the new release ran before the old one ended');
    }
    await answers(during, 'the old release with the new one waiting');
    await expectCaches(during, [cacheName(url, RELEASE), cacheName(url, NEXT)], 'both kept');
    await settled(during);
    await during.close();

    // A page outside the folder watches the new worker take over.
    const outside = await browser.newPage();
    await outside.goto(`${server.origin}/`);
    await waitUntil(
      outside,
      async (url) => {
        const registration = await navigator.serviceWorker.getRegistration(url);
        return registration?.waiting === null && registration?.active?.state === 'activated';
      },
      url,
      () => "the new release's worker did not take over",
      100,
    );
    await outside.close();

    const after = await openPage(browser, problems);
    await after.goto(url);
    if ((await runs(after)) !== 'new') throw new Error('the old release still ran after the update');
    await expectCaches(after, [cacheName(url, NEXT)], 'after the update');
    await settled(after);
    await server.stop();
    await after.reload();
    if ((await runs(after)) !== 'new') throw new Error('offline, the old release ran again');
    await answers(after, 'the new release offline');
    await settled(after);
    await after.close();
  } finally {
    await server.stop();
  }
}

// Opened as a file from a folder whose name the file: URL spells with %20 and
// %C3%A9, the page shows the notice, with the command for that folder, whole
// on a phone's 320 px however long a word of it, and nothing else of the
// console. Chromium runs no
// module from disk and logs that, so errors are not counted.
async function fromDisk(browser) {
  const page = await browser.newPage();
  await page.setViewport({width: 320, height: 568});
  await page.goto(pathToFileURL(join(folders.disk, 'index.html')).href);
  const notice = await page.waitForSelector('#from-disk', {visible: true, timeout: PATIENCE}).catch(() => null);
  if (notice === null) throw new Error('opened from disk, the page shows no notice');
  const text = await notice.evaluate((element) => element.innerText.replace(/\s+/g, ' '));
  for (const words of [`python3 -m http.server --bind 127.0.0.1 -d "${folders.disk}"`, 'http://localhost:8000/']) {
    if (!text.includes(words)) throw new Error(`the notice does not say ${words}:\n${text}`);
  }
  const shown = await page.$eval('main', (main) =>
    [...main.children]
      .filter((part) => part.id !== 'from-disk' && part.checkVisibility())
      .map((part) => part.id || part.className),
  );
  if (shown.length > 0) throw new Error(`beside the notice, the page shows ${shown.join(', ')}`);
  const fits = await page.$eval(
    '#serve-command',
    (command) =>
      command.getBoundingClientRect().right <= innerWidth && document.documentElement.scrollWidth <= innerWidth,
  );
  if (!fits) throw new Error("at 320 px the command runs past the window's edge");
  await page.close();
}

const CASES = [
  ['visited once, then with no server: a reload and a new visit; Chromium can install it', offlineAfterOneVisit],
  ['two copies in two folders of one origin, each kept and run offline', twoFolders],
  ["in one of the site's languages, offline, and changed offline to another", languagesOffline],
  ['a new release replaces the old in full, on the visit after the old one ends', update],
  ['opened from disk, the page says how to serve it', fromDisk],
];

// The width and height in a PNG file's header.
const pngSize = (file) => {
  const header = readFileSync(file).subarray(16, 24);
  return `${header.readUInt32BE(0)}x${header.readUInt32BE(4)}`;
};

// Before any browser: the cache's name tells one release from another by the
// version (a snapshot's has "+" and more after it), and the manifest names
// icons of the sizes an installed app needs, each as large as it says.
const problems = [];
if (!RELEASE.startsWith(`${VERSION}-`) && !RELEASE.startsWith(`${VERSION}+`)) {
  problems.push(`the worker's release ${RELEASE} is not named by the version ${VERSION}`);
}
const {icons} = JSON.parse(readFileSync(join(site, 'manifest.webmanifest'), 'utf8'));
for (const [sizes, purpose] of [
  ['192x192', 'any'],
  ['512x512', 'any'],
  ['512x512', 'maskable'],
]) {
  if (!icons.some((icon) => icon.sizes === sizes && icon.purpose === purpose)) {
    problems.push(`the manifest has no ${purpose} icon of ${sizes}`);
  }
}
for (const icon of icons) {
  const size = pngSize(join(site, icon.src));
  if (size !== icon.sizes) problems.push(`${icon.src} is ${size}, not ${icon.sizes}`);
}
for (const problem of problems) console.log(`FAILED ${problem}`);
let failures = problems.length;
const started = Date.now();
try {
  for (const setup of BROWSERS.filter(chosen)) {
    if (FAIL_FAST && failures > 0) break;
    const browser = await puppeteer.launch({...setup, headless: true});
    console.log(`${setup.name}: ${await browser.version()}`);
    for (const [name, run] of CASES.filter(([name]) => wanted(name))) {
      if (FAIL_FAST && failures > 0) break;
      const problems = [];
      const caseStart = Date.now();
      try {
        await run(browser, problems);
      } catch (error) {
        problems.push(error.message);
      }
      console.log(`  ${problems.length === 0 ? 'ok' : 'FAILED'} ${name} (${Date.now() - caseStart} ms)`);
      for (const problem of problems) console.log(`    ${problem.replace(/\n/g, '\n    ')}`);
      failures += problems.length === 0 ? 0 : 1;
    }
    await browser.close();
  }
} finally {
  rmSync(scratch, {recursive: true, force: true});
}
console.log(`offline tests: ${failures} failed, in ${((Date.now() - started) / 1000).toFixed(1)} s`);
process.exitCode = failures === 0 ? 0 : 1;
