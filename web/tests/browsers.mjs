// Debian's Chromium and Firefox ESR, as the browser tests launch them through
// puppeteer-core, which downloads no browser.
//
// Rule: pass a setup to puppeteer.launch() with `headless: true` added; run
// only the setups and cases that chosen() and wanted() let through.
export const BROWSERS = [
  {name: 'chromium', browser: 'chrome', executablePath: '/usr/bin/chromium',
   // Running as root, and nothing of Google's services on a closed network.
   args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
          '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic']},
  {name: 'firefox', browser: 'firefox', executablePath: '/usr/bin/firefox-esr', args: []},
];

// While working on the page: GCD_BROWSERS=firefox (or chromium, or both,
// comma-separated) runs those browsers only, and GCD_CASES=REGEX only the
// cases whose names match it.
export const chosen = ({name}) => !process.env.GCD_BROWSERS || process.env.GCD_BROWSERS.split(',').includes(name);
export const wanted = (name) => !process.env.GCD_CASES || new RegExp(process.env.GCD_CASES).test(name);
