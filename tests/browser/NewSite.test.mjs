// A new user's first site: zvhost init into an empty folder, zvhost publish --strict, and the
// page in Chromium: its style sheet and picture from assets/ load, the menu opens and each of
// its links reaches a page of the site, and no request fails.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { BrowserSession, chromiumOrSkip, requiredEnvironment } from './support/BrowserSession.mjs';
import { settle } from './support/PageProbes.mjs';

chromiumOrSkip();
const zvhost = requiredEnvironment('ZVHOST');
const scratch = mkdtempSync(path.join(tmpdir(), 'zv-new-site-'));
after(() => rmSync(scratch, { recursive: true, force: true }));

function run(...args) {
  const result = spawnSync(zvhost, args, { encoding: 'utf8' });
  assert.equal(result.status, 0, `zvhost ${args.join(' ')}: ${result.stderr}`);
  return result;
}

const siteFolder = path.join(scratch, 'my-site');
const output = path.join(scratch, 'published');

describe('a site made with zvhost init', () => {
  let session;

  before(async () => {
    const made = run('init', siteFolder);
    assert.match(made.stdout, /my-site\/site\.json\n/);
    run('publish', '--strict', '--quiet', path.join(siteFolder, 'site.json'), output);
    process.env.ZV_NEW_SITE = output;
    session = await BrowserSession.start({}, 'ZV_NEW_SITE');
  });
  after(() => session?.close());

  for (const [name, viewport, device] of [
    ['desktop', { width: 1280, height: 800 }, {}],
    ['phone', { width: 390, height: 844 }, { isMobile: true, hasTouch: true, deviceScaleFactor: 3 }],
  ]) {
    test(`${name}: the page takes its style sheet and picture from assets/`, async () => {
      const page = await session.open('index.html', viewport, device);
      const styleSheets = await page.evaluate(() => [...document.styleSheets].map((sheet) => sheet.href ?? ''));
      assert.ok(styleSheets.some((href) => href.endsWith('/assets/style.css')), styleSheets.join(', '));
      // The style sheet's own rules apply: the width of the text and the colour of the heading.
      assert.equal(await page.evaluate(() => getComputedStyle(document.querySelector('main')).maxWidth), '640px');
      assert.equal(await page.evaluate(() => getComputedStyle(document.querySelector('h1')).color), 'rgb(13, 71, 161)');
      const picture = await page.evaluate(() => {
        const image = document.querySelector('main img');
        return { src: image.getAttribute('src'), complete: image.complete, width: image.naturalWidth };
      });
      assert.deepEqual(picture, { src: 'assets/picture.svg', complete: true, width: 160 });
      assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), viewport.width);
      await session.screenshot(page, `new-site-${name}`);
    });
  }

  test("every link of the menu reaches a page of the site", async () => {
    const page = await session.open('index.html');
    const links = await page.locator('nav.menu ul a').evaluateAll((anchors) =>
      anchors.map((anchor) => ({ caption: anchor.textContent, href: anchor.getAttribute('href') })));
    assert.deepEqual(links, [
      { caption: 'Home', href: 'index.html' },
      { caption: 'Next steps', href: 'index.html#next-steps' },
    ]);
    for (const { caption, href } of links) {
      await page.goto(`${session.server.origin}/index.html`);
      await page.locator('.menu-button').click();
      await settle(page);
      await session.screenshot(page, 'new-site-menu-open');
      const [response] = await Promise.all([
        page.waitForNavigation({ waitUntil: 'load' }).catch(() => null),
        page.locator('nav.menu ul a', { hasText: caption }).click(),
      ]);
      assert.equal(new URL(page.url()).pathname, '/index.html', caption);
      if (response) assert.equal(response.status(), 200, caption);
      const fragment = new URL(href, page.url()).hash.slice(1);
      if (fragment) assert.equal(await page.locator(`#${fragment}`).count(), 1, `${caption}: the part it names`);
    }
  });

  test('no request failed and none left loopback', () => session.assertClean());
});
