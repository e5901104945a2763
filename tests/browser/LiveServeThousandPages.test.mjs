// A generated site of 1,000 pages served live by `zvhost serve`: a caption changed in a record
// that one page uses shows in its open tab; the time from the write to the first frame that
// shows it, over 20 changes, is printed.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, test } from 'node:test';
import { chromiumOrSkip, loadPlaywright, requiredEnvironment } from './support/BrowserSession.mjs';
import { evaluateAcrossReloads, LiveSite, median, millisecondsUntilShown, watchForAwaitedText } from './support/LiveSite.mjs';

const executablePath = chromiumOrSkip();
const { chromium } = await loadPlaywright();
const folder = mkdtempSync(path.join(tmpdir(), 'zv-live-1000-'));
const generated = spawnSync(requiredEnvironment('ZVSITEGEN'), ['1000', folder]);
if (generated.status !== 0) throw new Error(`zvsitegen failed: ${generated.stderr}`);
const browser = await chromium.launch({ executablePath, headless: true });
const live = await LiveSite.serve(folder);
after(async () => {
  await browser.close();
  await live.stop();
});

test('a caption changed in the record of one page of 1,000 shows in its open tab', async () => {
  const context = await browser.newContext();
  await context.addInitScript(watchForAwaitedText);
  const page = await context.newPage();
  await page.goto(`${live.origin}/page-00500.html`, { waitUntil: 'load' });
  const captions = Array.from({ length: 20 }, (_, i) => `Caption ${String(i + 1).padStart(2, '0')}`);
  // The generated site keeps no recipes: the demo's Orbalis menu takes the place of the page's.
  const recipe = path.join(requiredEnvironment('ZV_DEMO_SOURCE'), 'recipes', 'orbalis-icons.json');
  const records = captions.map((caption) => live.recordWithFirstCaption(recipe, caption));
  const times = [];
  for (let i = 0; i < captions.length; ++i) {
    times.push(await millisecondsUntilShown(page, live, 'records/00500-icons.rec', records[i], captions[i]));
  }
  const shown = await evaluateAcrossReloads(page, () => document.querySelector('nav.mainMenu li span')?.textContent);
  assert.equal(shown, captions.at(-1));
  assert.match(live.errors, /published page-00500\.html in/);
  console.log(
    `1,000 pages, a record of 1 page: write to caption shown, median ${median(times)} ms, ` +
      `maximum ${Math.max(...times)} ms over ${times.length} changes`,
  );
  await context.close();
});
