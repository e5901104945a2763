// The demo served live by `zvhost serve`: a caption changed in a record shows in the open tab
// without the test navigating (the time from the write to the first frame that shows it, over
// 20 changes, is printed), a malformed record is shown over the page while its last good menu
// stays, and many tabs of the site at once each reload when, and only when, their page changes.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { chromiumOrSkip, loadPlaywright, requiredEnvironment } from './support/BrowserSession.mjs';
import { evaluateAcrossReloads, LiveSite, median, millisecondsUntilShown, watchForAwaitedText } from './support/LiveSite.mjs';
import path from 'node:path';

const executablePath = chromiumOrSkip();
const { chromium } = await loadPlaywright();
const browser = await chromium.launch({ executablePath, headless: true });
const live = await LiveSite.serve(LiveSite.copyOfTheDemo());
after(async () => {
  await browser.close();
  await live.stop();
});

// Used by index.html and about.html; services.html has none of it.
const iconsRecord = 'records/orbalis-icons.rec';
const iconsRecipe = 'recipes/orbalis-icons.json';
// Used by index.html and services.html.
const svgRecord = 'records/orbalis-svg.rec';
const svgRecipe = 'recipes/orbalis-svg.json';

async function openTab(context, file) {
  const page = await context.newPage();
  page.problems = [];
  page.on('pageerror', (error) => page.problems.push(error.message));
  page.on('console', (message) => message.type() === 'error' && page.problems.push(message.text()));
  await page.goto(`${live.origin}/${file}`, { waitUntil: 'load' });
  return page;
}

const failureText = (page) =>
  page.evaluate(() => document.getElementById('zvhost-failure')?.shadowRoot.textContent ?? null);

describe('a caption changed in a record', () => {
  let context;
  let page;
  before(async () => {
    context = await browser.newContext();
    await context.addInitScript(watchForAwaitedText);
    page = await openTab(context, 'index.html');
  });
  after(() => context.close());

  test('shows in the open tab after each of 20 writes, the page reloading itself', async () => {
    const captions = Array.from({ length: 20 }, (_, i) => `Home ${String(i + 1).padStart(2, '0')}`);
    const records = captions.map((caption) => live.recordWithFirstCaption(iconsRecipe, caption));
    const times = [];
    for (let i = 0; i < captions.length; ++i) {
      times.push(await millisecondsUntilShown(page, live, iconsRecord, records[i], captions[i]));
      const shown = await evaluateAcrossReloads(page, () => document.querySelector('nav.mainMenu li span')?.textContent);
      assert.equal(shown, captions[i]);
    }
    assert.equal(page.url(), `${live.origin}/index.html`);
    assert.equal(await page.evaluate(() => performance.getEntriesByType('navigation')[0].type), 'reload');
    console.log(
      `demo, a record of 2 of 3 pages: write to caption shown, median ${median(times)} ms, ` +
        `maximum ${Math.max(...times)} ms over ${times.length} changes`,
    );
    assert.deepEqual(page.problems, []);
  });

  test('a malformed record shows zvhost\'s error over the last good page until it is mended', async () => {
    live.write(iconsRecord, 'not a record');
    await evaluateAcrossReloads(page, () => document.getElementById('zvhost-failure') !== null);
    const failure = await failureText(page);
    assert.match(failure, /zvhost: malformed record: .*orbalis-icons\.rec/);
    assert.equal(await page.locator('nav.mainMenu li span').first().textContent(), 'Home 20');
    await page.screenshot({ path: path.join(requiredEnvironment('ZV_SCREENSHOTS'), 'live-failure.png') });

    const mended = live.recordWithFirstCaption(iconsRecipe, 'Home mended');
    await millisecondsUntilShown(page, live, iconsRecord, mended, 'Home mended');
    assert.equal(await evaluateAcrossReloads(page, () => document.readyState === 'complete'), true);
    assert.equal(await failureText(page), null);
    assert.deepEqual(page.problems, []);
  });
});

describe('many tabs of the site at once', () => {
  let context;
  const tabs = [];
  before(async () => {
    context = await browser.newContext();
    await context.addInitScript(watchForAwaitedText);
    for (const file of ['index.html', 'about.html', 'services.html', 'index.html', 'about.html', 'services.html', 'index.html', 'about.html']) {
      const page = await openTab(context, file);
      await page.evaluate(() => (window.zvNotReloaded = true));
      tabs.push({ file, page });
    }
  });
  after(() => context.close());

  test('every tab of a page published again reloads, and no other', async () => {
    const caption = 'Home for every tab';
    for (const { page } of tabs) await page.evaluate((text) => sessionStorage.setItem('zvAwaited', text), caption);
    live.write(svgRecord, live.recordWithFirstCaption(svgRecipe, caption));
    const changed = tabs.filter(({ file }) => file !== 'about.html');
    for (const { page } of changed) await evaluateAcrossReloads(page, () => sessionStorage.getItem('zvSeenAt'));
    // The event reached every tab at once: the others have had the time to reload, and did not.
    await new Promise((resolve) => setTimeout(resolve, 300));
    for (const { file, page } of tabs) {
      const notReloaded = await page.evaluate(() => window.zvNotReloaded === true);
      assert.equal(notReloaded, file === 'about.html', file);
      assert.deepEqual(page.problems, [], file);
    }
  });
});
