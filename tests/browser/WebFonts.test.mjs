// The fonts a visitor's browser fetches for each page of the demo: the caption font as a WOFF2
// cut down to the site's characters, which draws every caption alone, and the icon font's
// WOFF2; together at least five times fewer bytes than the whole TrueType files took before.
import assert from 'node:assert/strict';
import { statSync } from 'node:fs';
import path from 'node:path';
import { after, test } from 'node:test';
import { BrowserSession } from './support/BrowserSession.mjs';
import { pageFiles, siteDescription } from './support/DemoSite.mjs';
import { fontFaceStatuses, settle } from './support/PageProbes.mjs';

const session = await BrowserSession.start();
after(() => session.close());

const site = siteDescription();
const fontAwesomeTrueType = path.join(site.fontAwesomeFolder, 'fontawesome-webfont.ttf');
// What a page fetched when the whole font files were published: every caption font of the
// site and the icon font's TrueType file.
const wholeFontBytes =
  site.webFonts.reduce((sum, font) => sum + statSync(font.file).size, 0) + statSync(fontAwesomeTrueType).size;

// The families and the glyph counts that drew the text of an element, as Chromium reports them.
async function fontsDrawing(page, selector) {
  const client = await page.context().newCDPSession(page);
  await client.send('DOM.enable');
  await client.send('CSS.enable');
  const { root } = await client.send('DOM.getDocument');
  const { nodeIds } = await client.send('DOM.querySelectorAll', { nodeId: root.nodeId, selector });
  const fonts = [];
  for (const nodeId of nodeIds) {
    const { fonts: used } = await client.send('CSS.getPlatformFontsForNode', { nodeId });
    fonts.push(...used.map((font) => `${font.familyName}${font.isCustomFont ? ' (web font)' : ''}`));
  }
  await client.detach();
  return [...new Set(fonts)];
}

for (const file of pageFiles()) {
  test(`${file}: the fonts come as WOFF2 and weigh a fifth or less of the whole fonts`, async () => {
    const fetched = [];
    const page = await session.open(file, undefined, {}, (context) =>
      context.on('response', async (response) => {
        if (response.request().resourceType() !== 'font') return;
        fetched.push({ name: path.basename(new URL(response.url()).pathname), bytes: (await response.body()).length });
      }),
    );
    await page.click('#sideMenu-label');
    await settle(page);
    await page.evaluate(() => document.fonts.ready);
    assert.deepEqual(fetched.map((font) => font.name).sort(), ['DejaVuSans.woff2', 'fontawesome-webfont.woff2']);
    assert.deepEqual(await fontFaceStatuses(page, 'DejaVu Sans'), ['loaded']);
    assert.deepEqual(await fontFaceStatuses(page, 'FontAwesome'), ['loaded']);
    const fontBytes = fetched.reduce((sum, font) => sum + font.bytes, 0);
    console.log(`${file}: ${fontBytes} font bytes, ${(wholeFontBytes / fontBytes).toFixed(1)} times fewer than ${wholeFontBytes}`);
    assert.ok(fontBytes * 5 <= wholeFontBytes, `${fontBytes} bytes against ${wholeFontBytes}`);
    assert.deepEqual(await fontsDrawing(page, '#sideMenu span'), ['DejaVu Sans (web font)'],
      'the cut-down font has every character of the captions');
  });
}

test('the pages logged no errors and requested nothing beyond loopback', () => session.assertClean());
