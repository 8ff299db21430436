#!/usr/bin/env node
// The web page at scale, in Debian's Chromium, headless: a column of pairs
// pasted into the line as a spreadsheet's column is, then one more answer
// typed, on a page that holds the whole transcript. For each size it prints
// the time until the last answer is painted; the floor, the time the browser
// takes to lay out and paint the same transcript's text in one plain element
// of the same page; their ratio; the longest task while the paste is
// answered; one more typed answer, from Enter to its painted answer and the
// script, style and layout it costs, on a fresh page and after the paste; and
// the heap and DOM nodes per transcript line.
//
// Rule: a benchmark, not a test: its times depend on the machine and its
// load. --check measures only 10,000 pairs and fails only on what does not
// depend on them: an answer missing, or more DOM nodes per transcript line
// than NODES_PER_LINE. Its times are printed, never held to a bound, as a
// busy machine slows the page and its floor unequally.
//
// usage: node bench/page/run.mjs SITE [--sizes 1000,10000,100000] [--route jspi|asyncify] [--check]
//   (needs the page's npm packages: npm ci --prefix web)
import {createRequire} from 'node:module';
import {pathToFileURL} from 'node:url';
import {parseArgs} from 'node:util';
import {BROWSERS} from '../../web/tests/browsers.mjs';
import {generator} from '../../web/tests/random.mjs';
import {serve} from '../../web/tests/static_server.mjs';

const require = createRequire(new URL('../../web/package.json', import.meta.url));
const {default: puppeteer} = await import(pathToFileURL(require.resolve('puppeteer-core')));

const NODES_PER_LINE = 1.5; // 1.4.0 had 2 to 3 elements, and their text, per line
const TYPED = 5; // answers typed one at a time, for their median; one for --check
const PATIENCE = 600000; // ms for a paste to be answered, 1.4.0's 100,000 pairs included

const {
  values: options,
  positionals: [site],
} = parseArgs({
  allowPositionals: true,
  options: {
    sizes: {type: 'string', default: '1000,10000,100000'},
    route: {type: 'string', default: 'jspi'},
    check: {type: 'boolean', default: false},
  },
});
if (!site) {
  console.error('usage: node bench/page/run.mjs SITE [--sizes 1000,10000,100000] [--route jspi|asyncify] [--check]');
  process.exit(2);
}
const sizes = options.check ? [10000] : options.sizes.split(',').map(Number);
const typed = options.check ? 1 : TYPED;

// `count` pairs as a spreadsheet's column holds them, the same each run: one to
// seven digits, a sign now and then, CR LF line ends; 0,0 ends the run.
function column(count) {
  const random = generator(12345);
  const next = (limit) => random() % limit;
  const number = () => {
    const magnitude = next(10 ** (1 + next(7)));
    return `${magnitude !== 0 && next(8) === 0 ? '-' : ''}${magnitude}`;
  };
  const pair = () => {
    const [first, second] = [number(), number()];
    return first === '0' && second === '0' ? '0,1' : `${first},${second}`;
  };
  const lines = Array.from({length: count}, pair);
  return `${lines.join('\r\n')}\r\n0,0\r\n`;
}

// In the page, from its start: every long task (rendering included), and
// benchPainted(), which resolves once the next frame has been painted.
function observe() {
  window.benchPainted = () => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0)));
  window.benchTasks = [];
  new PerformanceObserver((list) => window.benchTasks.push(...list.getEntries())).observe({
    type: 'longtask',
    buffered: true,
  });
}

// The most processor time that one task of the page's main thread took, in
// ms, from a trace: on a busy machine a task's length is mostly waiting.
function longestCpu({traceEvents: events}) {
  const mains = new Set(
    events.filter((e) => e.name === 'thread_name' && e.args.name === 'CrRendererMain').map((e) => `${e.pid}:${e.tid}`),
  );
  const tasks = new Map();
  for (const e of events) {
    if (e.ph !== 'X' || !mains.has(`${e.pid}:${e.tid}`) || e.tdur === undefined) continue;
    const key = `${e.pid}:${e.tid}`;
    tasks.set(key, [...(tasks.get(key) ?? []), e.tdur]);
  }
  // The page's thread is the one that worked the most.
  const [busiest = []] = [...tasks.values()].sort(
    (a, b) => b.reduce((x, y) => x + y, 0) - a.reduce((x, y) => x + y, 0),
  );
  return Math.max(0, ...busiest) / 1000;
}

async function metrics(cdp) {
  const {metrics: list} = await cdp.send('Performance.getMetrics');
  return Object.fromEntries(list.map(({name, value}) => [name, value]));
}

// The heap after a full collection (JavaScript's and the DOM's), and the DOM's nodes.
async function memory(cdp) {
  await cdp.send('HeapProfiler.collectGarbage');
  await cdp.send('HeapProfiler.collectGarbage');
  const heap = await cdp.send('Runtime.getHeapUsage');
  const {nodes} = await cdp.send('Memory.getDOMCounters');
  return {heap: heap.usedSize + heap.embedderHeapUsedSize, nodes};
}

// Types `typed` answers one at a time; the median time from Enter to the
// painted answer, and the script, style and layout time per answer.
async function typeAnswers(page, cdp) {
  const times = [];
  const before = await metrics(cdp);
  for (let i = 0; i < typed; i++) {
    const pair = `${24 + i},36`;
    await page.keyboard.type(pair);
    const answered = page.evaluate(
      (pair) =>
        new Promise((done) => {
          const transcript = document.getElementById('transcript');
          let start = 0;
          document.addEventListener(
            'keydown',
            (event) => {
              if (event.key === 'Enter') start = performance.now();
            },
            {capture: true, once: true},
          );
          const watch = new MutationObserver((records) => {
            const added = records.some(
              (record) =>
                [...record.addedNodes].some((node) => node.textContent.includes(`GCD(${pair})`)) ||
                (record.type === 'characterData' && record.target.data.includes(`GCD(${pair})`)),
            );
            if (!added) return;
            watch.disconnect();
            window.benchPainted().then(() => done(performance.now() - start));
          });
          watch.observe(transcript, {
            childList: true,
            subtree: true,
            characterData: true,
          });
          window.benchArmed = true;
        }),
      pair,
    );
    await page.waitForFunction(() => window.benchArmed === true);
    await page.evaluate(() => delete window.benchArmed);
    await page.keyboard.press('Enter');
    times.push(await answered);
  }
  const after = await metrics(cdp);
  const per = (name) => ((after[name] - before[name]) * 1000) / typed;
  times.sort((a, b) => a - b);
  return {
    median: times[Math.floor(typed / 2)],
    script: per('ScriptDuration'),
    layout: per('LayoutDuration') + per('RecalcStyleDuration'),
  };
}

async function measure(browser, origin, count) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({width: 1000, height: 900});
  await page.evaluateOnNewDocument(observe);
  const cdp = await page.createCDPSession();
  await cdp.send('Performance.enable');
  await page.goto(`${origin}/?route=${options.route}`);
  await page.waitForFunction(
    () =>
      document.body.dataset.state === 'running' && document.getElementById('transcript').textContent.includes('Input'),
  );
  await page.focus('#line');
  const fresh = await typeAnswers(page, cdp);
  const empty = await memory(cdp);
  const lineCount = () => page.evaluate(() => document.getElementById('transcript').textContent.split('\n').length - 1);
  const linesBefore = await lineCount();

  // The paste, as the browser hands the clipboard's text to the line, until
  // 0,0 has ended the run and the frame after it is painted. The clipboard is
  // filled first, in a task of its own.
  await page.evaluate((text) => {
    const data = new DataTransfer();
    data.setData('text/plain', text);
    window.benchPaste = new ClipboardEvent('paste', {
      bubbles: true,
      cancelable: true,
    });
    Object.defineProperty(window.benchPaste, 'clipboardData', {value: data});
  }, column(count));
  await page.evaluate(() => window.benchPainted());
  await page.tracing.start({categories: ['toplevel']});
  const answered = await page
    .evaluate(async () => {
      const ended = new Promise((done) => {
        const watch = new MutationObserver(() => {
          if (document.body.dataset.state !== 'ended') return;
          watch.disconnect();
          done();
        });
        watch.observe(document.body, {
          attributes: true,
          attributeFilter: ['data-state'],
        });
      });
      const start = performance.now();
      document.getElementById('line').dispatchEvent(window.benchPaste);
      await ended;
      await window.benchPainted();
      const end = performance.now();
      const within = (entries) =>
        Math.max(
          0,
          ...entries.filter((e) => e.startTime + e.duration > start && e.startTime < end).map((e) => e.duration),
        );
      return {time: end - start, task: within(window.benchTasks)};
    })
    .catch((error) => ({error}));
  const cpu = longestCpu(JSON.parse(new TextDecoder().decode(await page.tracing.stop())));
  if (answered.error) throw answered.error;
  const answers = (await page.evaluate(() => document.querySelectorAll('#transcript .answer').length)) - typed;

  // The floor: the same text in one plain element beside the transcript, laid
  // out and painted.
  const floor = await page.evaluate(async () => {
    const transcript = document.getElementById('transcript');
    const plain = document.createElement('div');
    plain.className = 'bench-plain';
    plain.style.setProperty('white-space', 'pre-wrap');
    plain.style.setProperty('overflow-wrap', 'break-word');
    const text = transcript.textContent;
    await window.benchPainted();
    const start = performance.now();
    plain.textContent = text;
    transcript.after(plain);
    plain.getBoundingClientRect();
    await window.benchPainted();
    const time = performance.now() - start;
    plain.remove();
    return time;
  });

  const lines = await lineCount();
  const full = await memory(cdp);
  // A new run, in which one more answer is typed into the long transcript.
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.body.dataset.state === 'running');
  const after = await typeAnswers(page, cdp);
  await context.close();
  return {
    count,
    answers,
    time: answered.time,
    floor,
    task: answered.task,
    cpu,
    fresh,
    after,
    lines,
    perLine: (full.heap - empty.heap) / (lines - linesBefore),
    nodesPerLine: (full.nodes - empty.nodes) / (lines - linesBefore),
    heap: full.heap,
    nodes: full.nodes,
  };
}

const ms = (value) => `${Math.round(value)} ms`;
const server = await serve(site);
const setup = BROWSERS.find(({name}) => name === 'chromium');
const browser = await puppeteer.launch({
  ...setup,
  headless: true,
  protocolTimeout: PATIENCE,
});
let failed = false;
try {
  console.log(`${await browser.version()}, route ${options.route}`);
  console.log(
    '| pairs pasted | until all answered | floor | ratio | longest task (its processor time) | ' +
      'one more answer: fresh / after (script, style and layout) | heap per line | nodes per line |',
  );
  console.log('|---|---|---|---|---|---|---|---|');
  for (const count of sizes) {
    const r = await measure(browser, server.origin, count);
    const shown = ({median, script, layout}) => `${ms(median)} (${script.toFixed(1)}, ${layout.toFixed(1)} ms)`;
    console.log(
      `| ${count.toLocaleString('en')} | ${ms(r.time)} | ${ms(r.floor)} | ${(r.time / r.floor).toFixed(2)} | ` +
        `${ms(r.task)} (${ms(r.cpu)}) | ${shown(r.fresh)} / ${shown(r.after)} | ` +
        `${Math.round(r.perLine)} B | ${r.nodesPerLine.toFixed(2)} |`,
    );
    console.log(
      `    ${r.lines.toLocaleString('en')} transcript lines, heap ${(r.heap / 1e6).toFixed(1)} MB, ` +
        `${r.nodes.toLocaleString('en')} DOM nodes`,
    );
    if (r.answers !== count) {
      console.log(`    ${r.answers} answers for ${count} pairs`);
      failed = true;
    }
    if (options.check && r.nodesPerLine > NODES_PER_LINE) {
      console.log(`    past the bound of ${NODES_PER_LINE} DOM nodes per line`);
      failed = true;
    }
  }
} finally {
  await browser.close();
  await server.stop();
}
process.exitCode = failed ? 1 : 0;
