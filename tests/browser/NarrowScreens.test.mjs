// The menus of every demo page on screens narrower than the page's boxes reach: on a phone of
// 360 or 390 pixels every menu stands inside the screen, none makes the page scroll sideways,
// each trigger takes its own taps and the menus keep their order from left to right; on a wide
// screen each box stands exactly where the site file places it.
import assert from 'node:assert/strict';
import { after, describe, test } from 'node:test';
import { BrowserSession } from './support/BrowserSession.mjs';
import { pageFiles, siteDescription } from './support/DemoSite.mjs';

const session = await BrowserSession.start();
after(() => session.close());

const phone = { isMobile: true, hasTouch: true, deviceScaleFactor: 3 };
const screens = [
  { name: 'phone-360', viewport: { width: 360, height: 740 }, device: phone },
  { name: 'phone-390', viewport: { width: 390, height: 844 }, device: phone },
  { name: 'desktop-1280', viewport: { width: 1280, height: 800 }, device: {} },
];

// Where each object of the page stands and its trigger: the box of an Orbalis menu, the
// trigger square of a Varneth menu.
async function menusOf(page, objects) {
  return page.evaluate((objects) => objects.map(({ id, plugin }) => {
    const box = document.getElementById(plugin === 'varneth' ? `${id}-label` : id);
    const trigger = plugin === 'varneth' ? box : box.querySelector(`.${id}-button`);
    const rect = box.getBoundingClientRect();
    const triggerRect = trigger.getBoundingClientRect();
    const centre = [triggerRect.left + triggerRect.width / 2, triggerRect.top + triggerRect.height / 2];
    const hit = document.elementFromPoint(...centre);
    return {
      id,
      left: rect.left + window.scrollX,
      top: rect.top + window.scrollY,
      right: rect.right + window.scrollX,
      triggerTakesTaps: trigger === hit || trigger.contains(hit) || (hit !== null && hit.htmlFor === `${id}-button`),
    };
  }), objects);
}

for (const file of pageFiles()) {
  const { objects } = siteDescription().pages.find((candidate) => candidate.file === file);

  describe(file, () => {
    for (const { name, viewport, device } of screens) {
      test(`${name}: every menu stands inside the screen and the page does not scroll sideways`, async () => {
        const page = await session.open(file, viewport, device);
        const width = await page.evaluate(() => document.documentElement.clientWidth);
        assert.equal(width, viewport.width, 'laid out at the width of the screen');
        assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), width, 'no sideways scrolling');
        const menus = await menusOf(page, objects);
        for (const menu of menus) {
          assert.ok(menu.left >= 0 && menu.right <= width, `${menu.id} from ${menu.left} to ${menu.right}`);
          assert.ok(menu.triggerTakesTaps, `${menu.id}: its trigger is not covered`);
        }
        const placed = objects.map((object) => object.rect);
        if (viewport.width >= Math.max(...placed.map((rect) => rect.left + rect.width))) {
          for (const [i, menu] of menus.entries()) {
            assert.deepEqual([menu.left, menu.top], [placed[i].left, placed[i].top], `${menu.id} as placed`);
          }
        }
        // Menus side by side as placed stay so, apart from each other.
        for (const [i, a] of menus.entries()) {
          for (const [j, b] of menus.entries()) {
            if (placed[i].left + placed[i].width <= placed[j].left) {
              assert.ok(a.right <= b.left, `${a.id} stays left of ${b.id}: ${a.right} > ${b.left}`);
            }
          }
        }
        await session.screenshot(page, `${file.replace('.html', '')}-${name}`);
      });
    }
  });
}

test('the pages logged no errors and requested nothing beyond loopback', () => session.assertClean());
