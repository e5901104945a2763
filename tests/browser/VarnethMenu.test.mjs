// The sliding menu of the published demo in Chromium: the check box and its label, the row of
// Font Awesome icons, captions that widen on hover, nested lists, closing on a link click.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { BrowserSession } from './support/BrowserSession.mjs';
import { fontAwesomeCodes, objectOn } from './support/DemoSite.mjs';
import { computed, fontDrawsGlyph, fontFaceStatuses, settle } from './support/PageProbes.mjs';

const session = await BrowserSession.start();
after(() => session.close());

const file = 'about.html';
const object = objectOn(file, 'sideMenu');
const { left, top, width, height } = object.rect;
const side = Math.min(width, height);
const itemWidth = `${object.recipe.settings.itemWidth}px`;

// Every item of the recipe's tree in document order, with its depth.
function flatItems(items, depth = 0) {
  return items.flatMap((item) => [{ ...item, depth }, ...flatItems(item.items ?? [], depth + 1)]);
}
const allItems = flatItems(object.recipe.items);

describe(`Varneth sideMenu on ${file}`, () => {
  let page, checkBox, label, row;

  before(async () => {
    page = await session.open(file);
    checkBox = page.locator('#sideMenu-button');
    label = page.locator('#sideMenu-label');
    row = page.locator('#sideMenu');
  });

  test('the closed menu is the square label at its place, the row hidden behind it', async () => {
    assert.deepEqual(await label.boundingBox(), { x: left, y: top, width: side, height: side });
    assert.equal(await checkBox.isChecked(), false);
    assert.equal(await checkBox.isVisible(), false);
    assert.equal(await computed(row, 'opacity'), '0');
    assert.equal((await row.boundingBox()).x, left, 'the row waits behind the label');
    await session.screenshot(page, 'varneth-closed');
  });

  test('the closed row takes no click and no focus where it lies hidden', async () => {
    assert.equal(await computed(row, 'visibility'), 'hidden');
    const box = await row.boundingBox();
    // Beside the label, where the row's later squares lie.
    const hit = await page.evaluate(({ x, y }) => document.elementFromPoint(x, y)?.closest('#sideMenu') !== null, {
      x: left + side + side / 2,
      y: box.y + side / 2,
    });
    assert.equal(hit, false, 'the point beside the label belongs to the page, not to the hidden row');
    const focusable = await row.locator('a').evaluateAll((links) =>
      links.filter((link) => {
        link.focus();
        return document.activeElement === link;
      }).length,
    );
    assert.equal(focusable, 0, 'no link of the hidden row takes focus');
  });

  test('a click on the label checks the hidden box; the row fades in and slides out to the right', async () => {
    await label.click();
    assert.equal(await checkBox.isChecked(), true);
    await settle(page);
    assert.equal(await computed(row, 'opacity'), '1');
    assert.equal((await row.boundingBox()).x, left + side, 'the row starts where the label ends');
  });

  test('the items are nested lists with one link, icon and caption each, as the menu tree', async () => {
    const links = row.locator('a');
    assert.equal(await links.count(), allItems.length);
    for (const [index, item] of allItems.entries()) {
      const link = links.nth(index);
      const depth = await link.evaluate((anchor) => {
        let count = 0;
        for (let node = anchor.closest('ul.multilevel-submenu'); node; node = node.parentElement.closest('ul.multilevel-submenu')) ++count;
        return count;
      });
      assert.equal(depth, item.depth, item.text);
      assert.equal(await link.locator('span').textContent(), item.text.replaceAll(' ', '\u00a0'));
      assert.equal(await link.locator('i').getAttribute('class'), `fa fa-${item.icon} panel-icon`);
      assert.equal(await link.isVisible(), true, item.text);
    }
  });

  test('every item icon is its Font Awesome glyph, drawn by the loaded font', async () => {
    assert.deepEqual(await fontFaceStatuses(page, 'FontAwesome'), ['loaded']);
    const icons = row.locator('i');
    for (const [index, item] of allItems.entries()) {
      const icon = icons.nth(index);
      const glyph = String.fromCodePoint(fontAwesomeCodes[item.icon]);
      assert.equal(await computed(icon, 'fontFamily'), 'FontAwesome', item.icon);
      assert.equal(await computed(icon, 'content', '::before'), `"${glyph}"`, item.icon);
      assert.ok(await fontDrawsGlyph(page, 'FontAwesome', glyph), `${item.icon} is drawn`);
    }
  });

  test('hovering an item widens its caption from nothing to the item width', async () => {
    const item = row.locator('a').filter({ hasText: 'Services' });
    const caption = item.locator('span');
    assert.equal(await computed(caption, 'width'), '0px');
    await item.locator('i').hover();
    await settle(page);
    assert.equal(await computed(caption, 'width'), itemWidth);
    assert.ok((await caption.boundingBox()).width > parseFloat(itemWidth), 'the caption has its padding too');
    await session.screenshot(page, 'varneth-open');
    await page.mouse.move(600, 700);
    await settle(page);
    assert.equal(await computed(caption, 'width'), '0px');
  });

  test('a link click closes the menu: the box is unchecked', async () => {
    assert.equal(object.recipe.settings.closeOnLinkClick, true, 'the demo menu closes on a link click');
    const bookmark = allItems.find((item) => item.url.includes('#'));
    const link = row.locator('a').filter({ hasText: bookmark.text.replaceAll(' ', '\u00a0') });
    await page.evaluate(() => (window.notReloaded = true));
    await link.click();
    await page.waitForURL(/#/);
    assert.equal(await page.evaluate(() => window.notReloaded), true, 'a bookmark on the same page does not reload it');
    assert.equal(await checkBox.isChecked(), false);
    await settle(page);
    assert.equal(await computed(row, 'opacity'), '0');
  });

  test('a click on the label of the open menu closes it', async () => {
    if (await checkBox.isChecked()) await label.click();
    await label.click();
    assert.equal(await checkBox.isChecked(), true);
    await label.click();
    assert.equal(await checkBox.isChecked(), false);
  });
});

test('the caption size follows the breakpoint of the page width', async () => {
  const sizes = {};
  for (const viewportWidth of [1280, 600]) {
    const narrowOrWide = await session.open(file, { width: viewportWidth, height: 800 });
    sizes[viewportWidth] = await computed(narrowOrWide.locator('#sideMenu span').first(), 'fontSize');
  }
  // 10 points on a wide page, the 9 points of breakpoint 1 below 640 pixels.
  assert.deepEqual(sizes, { 1280: '13px', 600: '12px' });
});

test('the pages logged no errors and requested nothing beyond loopback', () => session.assertClean());
