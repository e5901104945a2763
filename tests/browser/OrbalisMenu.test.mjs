// The round-button menus of the published demo in Chromium: one with Font Awesome glyphs, one
// with inline SVG icons, each on a page of its own.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { BrowserSession } from './support/BrowserSession.mjs';
import { fontAwesomeCodes, objectOn } from './support/DemoSite.mjs';
import { computed, cssImageHasInk, fontDrawsGlyph, fontFaceStatuses, settle } from './support/PageProbes.mjs';

const session = await BrowserSession.start();
after(() => session.close());

const menus = [
  { file: 'about.html', id: 'mainMenu', icons: 'font', screenshot: 'orbalis-icons' },
  { file: 'services.html', id: 'svgMenu', icons: 'svg', screenshot: 'orbalis-svg' },
];

for (const menu of menus) {
  describe(`Orbalis ${menu.id} (${menu.icons} icons) on ${menu.file}`, () => {
    const object = objectOn(menu.file, menu.id);
    const items = object.recipe.items;
    let page, nav, button, links;

    const isUnfolded = async () => (await nav.getAttribute('class')) === `${menu.id} show`;
    const unfold = async () => {
      if (!(await isUnfolded())) await button.click();
      await settle(page);
    };

    before(async () => {
      page = await session.open(menu.file);
      nav = page.locator(`nav.${menu.id}`);
      button = page.locator(`.${menu.id}-button`);
      links = nav.locator('ul a');
    });

    test('the closed menu is a round button at the top right of its box, its links hidden', async () => {
      const { left, top, width, height } = object.rect;
      const diameter = Math.min(width, height);
      const box = await button.boundingBox();
      assert.deepEqual(box, { x: left + width - diameter, y: top, width: diameter, height: diameter });
      assert.equal(await computed(button, 'borderRadius'), '50%');
      assert.equal(await nav.getAttribute('class'), menu.id);
      assert.equal(await links.count(), items.length);
      for (const link of await links.all()) assert.equal(await link.isVisible(), false);
      await session.screenshot(page, `${menu.screenshot}-closed`);
    });

    test('a click on the button adds "show" and the animation ends unfolded, every link visible and clickable', async () => {
      await button.click();
      assert.equal(await nav.getAttribute('class'), `${menu.id} show`);
      await settle(page);
      await session.screenshot(page, `${menu.screenshot}-open`);
      const background = await nav.locator('.content').boundingBox();
      const navBox = await nav.boundingBox();
      assert.equal(background.height, navBox.height, 'the round background reaches the foot of the list');
      assert.ok(background.height > background.width, 'the background has grown into a column');
      for (const link of await links.all()) {
        const caption = link.locator('span');
        assert.equal(await computed(caption, 'opacity'), '1');
        assert.equal(await computed(caption, 'transform'), 'matrix(1, 0, 0, 1, 0, 0)');
        assert.match(await computed(link, 'transform', '::after'), /^matrix\(1, 0, 0, 1, 0, -?[\d.]+\)$/);
      }
      // Last, since the check moves the mouse over each link in turn.
      for (const link of await links.all()) {
        assert.equal(await link.isVisible(), true);
        await link.click({ trial: true });
      }
    });

    test('every link leads to a file the site serves', async () => {
      for (const [index, link] of (await links.all()).entries()) {
        assert.equal(await link.textContent(), items[index].text);
        const href = await link.evaluate((anchor) => anchor.href);
        if (href.startsWith('mailto:')) continue;
        const status = await page.evaluate(async (address) => (await fetch(address)).status, href);
        assert.equal(status, 200, `${items[index].text}: ${href}`);
      }
    });

    test('a click elsewhere on the page folds the menu', async () => {
      await page.mouse.click(400, 700);
      assert.equal(await nav.getAttribute('class'), menu.id);
      await settle(page);
      for (const link of await links.all()) assert.equal(await link.isVisible(), false);
      assert.equal((await nav.locator('.content').boundingBox()).height, (await button.boundingBox()).height);
    });

    if (menu.icons === 'font') {
      test("each link's icon is its Font Awesome glyph, drawn by the loaded font", async () => {
        await unfold();
        assert.deepEqual(await fontFaceStatuses(page, 'FontAwesome'), ['loaded']);
        for (const [index, link] of (await links.all()).entries()) {
          const glyph = String.fromCodePoint(fontAwesomeCodes[items[index].icon]);
          assert.equal(await computed(link, 'content', '::after'), `"${glyph}"`, items[index].icon);
          assert.equal(await computed(link, 'fontFamily', '::after'), 'FontAwesome');
          assert.ok(await fontDrawsGlyph(page, 'FontAwesome', glyph), `${items[index].icon} is drawn`);
        }
      });
    } else {
      test("each link's icon is an inline SVG image with something drawn in it", async () => {
        for (const link of await links.all()) {
          assert.equal(await computed(link, 'content', '::after'), '""');
          const image = await computed(link, 'backgroundImage', '::after');
          assert.match(image, /^url\("data:image\/svg\+xml;/);
          assert.ok(await cssImageHasInk(page, image), await link.textContent());
        }
      });
    }

    test('a link opens its page', async () => {
      const index = items.findIndex((item) => item.url.endsWith('.html') && !item.url.includes('#'));
      await unfold();
      await Promise.all([page.waitForURL(/\.html$/), links.nth(index).click()]);
      assert.equal(new URL(page.url()).pathname, `/${await links.nth(index).getAttribute('href')}`);
    });
  });
}

test('the pages logged no errors and requested nothing beyond loopback', () => session.assertClean());
