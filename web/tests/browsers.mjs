// Debian's Chromium and Firefox ESR, as the browser tests launch them through
// puppeteer-core, which downloads no browser.
//
// Rule: pass a setup to puppeteer.launch() with `headless: true` added.
export const BROWSERS = [
  {name: 'chromium', browser: 'chrome', executablePath: '/usr/bin/chromium',
   // Running as root, and nothing of Google's services on a closed network.
   args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
          '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic']},
  {name: 'firefox', browser: 'firefox', executablePath: '/usr/bin/firefox-esr', args: []},
];
