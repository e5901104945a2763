// The page around the menus: content beside and under a closed menu takes the visitor's clicks
// (a menu takes them only where it draws itself), and on a phone the page is laid out at the
// phone's width, where the menus' narrow breakpoint applies and both kinds of menu open at a tap.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { BrowserSession } from './support/BrowserSession.mjs';
import { objectOn } from './support/DemoSite.mjs';
import { computed, settle } from './support/PageProbes.mjs';

const session = await BrowserSession.start();
after(() => session.close());

const file = 'index.html';

describe(`content under the closed menus of ${file}`, () => {
  let page;

  // A layer of page content under everything the page positions, which counts the clicks that
  // reach it.
  before(async () => {
    page = await session.open(file);
    await page.evaluate(() => {
      const content = document.createElement('button');
      content.id = 'content-under';
      content.style.cssText = 'position:absolute;left:0;top:0;width:100%;height:1000px;opacity:0;';
      window.contentClicks = 0;
      content.addEventListener('click', () => ++window.contentClicks);
      document.body.prepend(content);
    });
  });

  const clickReachesContent = async (x, y) => {
    const before = await page.evaluate(() => window.contentClicks);
    await page.mouse.click(x, y);
    await settle(page);
    return (await page.evaluate(() => window.contentClicks)) === before + 1;
  };

  for (const id of ['svgMenu', 'mainMenu']) {
    test(`${id}: its box passes clicks through everywhere but on the round button`, async () => {
      const { left, top, width, height } = objectOn(file, id).rect;
      const diameter = Math.min(width, height);
      const points = {
        'left of the button': [left + 4, top + 4],
        'under the button, where the list unfolds': [left + width / 2, top + diameter + 40],
        'at the foot of the box': [left + width / 2, top + height - 4],
      };
      for (const [where, [x, y]] of Object.entries(points)) {
        assert.equal(await clickReachesContent(x, y), true, where);
        assert.equal(await page.locator(`nav.${id}`).getAttribute('class'), id, `${where}: the menu stays closed`);
      }
      assert.equal(await clickReachesContent(left + width - diameter / 2, top + diameter / 2), false,
        'the button itself takes its click');
      assert.equal(await page.locator(`nav.${id}`).getAttribute('class'), `${id} show`);
      await page.mouse.click(600, 600);
    });
  }

  test('sideMenu: the hidden row beside the trigger passes clicks through', async () => {
    const { left, top, width, height } = objectOn(file, 'sideMenu').rect;
    const side = Math.min(width, height);
    for (const x of [left + side + 4, left + 3 * side, left + 5 * side - 4]) {
      assert.equal(await clickReachesContent(x, top + side / 2), true, `at ${x}`);
    }
    assert.equal(await page.locator('#sideMenu-button').isChecked(), false);
    assert.equal(await clickReachesContent(left + side / 2, top + side / 2), false, 'the trigger takes its click');
    assert.equal(await page.locator('#sideMenu-button').isChecked(), true);
  });
});

describe(`${file} on a phone`, () => {
  const phone = { width: 412, height: 823 };
  let page;

  before(async () => {
    page = await session.open(file, phone, { isMobile: true, hasTouch: true, deviceScaleFactor: 2.625 });
  });

  test('the page is laid out at the width of the phone, not at a desktop width shrunk to fit', async () => {
    assert.equal(await page.evaluate(() => document.documentElement.clientWidth), phone.width);
    assert.equal(await page.evaluate(() => window.visualViewport.scale), 1);
    assert.equal(await page.evaluate(() => window.matchMedia('(max-width: 640px)').matches), true);
  });

  test("the menus' narrow breakpoint applies and the text stays legible", async () => {
    // 9 points of breakpoint 1 instead of the 10 of the wide page.
    assert.equal(await computed(page.locator('#sideMenu span').first(), 'fontSize'), '12px');
    for (const selector of ['main p', '.mainMenu ul a', '#sideMenu span']) {
      const size = parseFloat(await computed(page.locator(selector).first(), 'fontSize'));
      assert.ok(size >= 12, `${selector}: ${size}px`);
    }
  });

  test('a tap opens the sliding menu and one of its links', async () => {
    await page.locator('#sideMenu-label').tap();
    await settle(page);
    assert.equal(await page.locator('#sideMenu-button').isChecked(), true);
    const link = page.locator('#sideMenu a[href="services.html"]');
    assert.equal(await link.isVisible(), true);
    await Promise.all([page.waitForURL(/services\.html$/), link.tap()]);
  });

  // On services.html the round menu stands within a phone's width.
  test('a tap opens the round menu and one of its links', async () => {
    await page.goto(`${session.server.origin}/services.html`);
    await page.locator('.svgMenu-button').tap();
    await settle(page);
    assert.equal(await page.locator('nav.svgMenu').getAttribute('class'), 'svgMenu show');
    const link = page.locator('nav.svgMenu a[href="index.html"]');
    const box = await link.locator('span').boundingBox();
    assert.ok(box.x + box.width <= phone.width, 'the caption stands within the screen');
    await session.screenshot(page, 'phone-round-menu-open');
    await Promise.all([page.waitForURL(/index\.html$/), link.tap()]);
  });
});

test('the pages logged no errors and requested nothing beyond loopback', () => session.assertClean());
