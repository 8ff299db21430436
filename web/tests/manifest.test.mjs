// The manifest of a page installed from any folder of a site: the installed
// app opens in that folder and stays in it, so two copies of the page in two
// folders install as two apps.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {test} from 'node:test';

const MANIFEST = JSON.parse(readFileSync(new URL('../manifest.webmanifest', import.meta.url), 'utf8'));

test("the start, the scope, the id and the icons stay inside the page's folder", () => {
  for (const folder of ['https://example.test/', 'https://example.test/gcd/', 'https://example.test/a/b%20c/']) {
    const resolved = (url) => new URL(url, new URL('manifest.webmanifest', folder)).href;
    const scope = resolved(MANIFEST.scope);
    assert.equal(scope, folder, `the scope, in ${folder}`);
    assert.equal(resolved(MANIFEST.start_url), folder, `the start, in ${folder}`);
    assert.equal(resolved(MANIFEST.id), folder, `the id, in ${folder}`);
    for (const {src} of MANIFEST.icons) {
      assert.ok(resolved(src).startsWith(folder) && !src.includes('..'), `${src}, in ${folder}`);
    }
  }
});
