// ESLint's recommended rules for the page's modules, their tests, the tools
// and the benchmarks. Prettier has the say on layout; this file on mistakes.
//
// Rule: run from the repository's root with this file named (npm run lint
// does), so that tools/ and bench/ are inside the base path.
import js from '@eslint/js';
import globals from 'globals';

export default [
  {ignores: ['**/node_modules/', 'build*/']},
  js.configs.recommended,
  // The page's modules run in the browser. The build script, the tests and the
  // tools run under Node.js, and the browser tests hand functions to pages.
  {files: ['web/**/*.js'], languageOptions: {globals: globals.browser}},
  {files: ['**/*.mjs'], languageOptions: {globals: {...globals.node, ...globals.browser}}},
  // The browser tests' pages hold axe-core, which the tests load into them.
  {files: ['web/tests/browser.mjs', 'web/tests/browser/**/*.mjs'], languageOptions: {globals: {axe: 'readonly'}}},
  {files: ['tools/plant-faults', 'tools/notes'], languageOptions: {sourceType: 'commonjs', globals: globals.node}},
];
