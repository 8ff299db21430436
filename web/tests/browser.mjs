#!/usr/bin/env node
// The web page in Debian's Chromium and Firefox ESR, headless, used as people
// use it: every browser suite in web/tests/browser/, one feature each, run in
// one start of each browser. Serves the page with a plain static server, from
// the root and from a subfolder, and runs the cases that need it by both ways
// of pausing gcd (JSPI and Asyncify). Fails on any console error, failed
// request or request to another origin.
//
// usage: node web/tests/browser.mjs SITE [SCREENSHOTS]
//   SITE is the assembled page (build-wasi/site, or an unpacked release);
//   screenshots go to SCREENSHOTS (default: a temporary folder);
//   GCD_BROWSERS=firefox (or chromium) runs one browser only, GCD_CASES=REGEX
//   the cases whose names match, and GCD_FAIL_FAST=1 stops at the first case
//   that fails. One suite runs alone as node web/tests/browser/SUITE.mjs SITE.
//
// Rule: every file in web/tests/browser/ but helpers.mjs is a suite, whose
// default export is what suite() makes; this runs them all, by file name
// (suites.mjs).
import {run} from './browser/helpers.mjs';
import {suites} from './suites.mjs';

await run((await suites()).map(([, suite]) => suite));
