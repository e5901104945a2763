// Every menu of the demo's home page used from the keyboard alone, as a screen reader meets it:
// each trigger is a named button that says whether its menu is open; Tab reaches it and then
// the links of the open menu, and never a link of a closed one; Enter and Space toggle it;
// Escape closes it and gives the focus back to the trigger.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { BrowserSession } from './support/BrowserSession.mjs';
import { objectOn } from './support/DemoSite.mjs';
import { menuIsOpen, settle } from './support/PageProbes.mjs';
import { publishedItems } from './support/PublishedItems.mjs';

const session = await BrowserSession.start();
after(() => session.close());

const file = 'index.html';

// The menus of the page in document order, with what the keyboard must meet in each.
const menus = ['sideMenu', 'svgMenu', 'mainMenu'].map((id) => {
  const object = objectOn(file, id);
  return { id, name: object.name, captions: publishedItems(object).map((item) => item.text) };
});

describe(`the menus of ${file} from the keyboard`, () => {
  let page;

  // What has the focus: the role and the name a screen reader announces, and whether it is
  // open when it is a trigger.
  const focused = () =>
    page.locator(':focus').evaluate((element) => ({
      role: element.getAttribute('role') ?? element.localName,
      name: (element.getAttribute('aria-label') ?? element.textContent).replaceAll('\u00a0', ' ').trim(),
      expanded: element.getAttribute('aria-expanded'),
    }));

  const isOpen = (id) => menuIsOpen(page, id);

  // Tab starts no motion; the other keys open or close a menu.
  const press = async (key) => {
    await page.keyboard.press(key);
    if (key !== 'Tab') await settle(page);
  };

  before(async () => {
    page = await session.open(file);
  });

  test('the triggers are named buttons, each saying its menu is closed, in the order of the page', async () => {
    for (const menu of menus) {
      const trigger = page.getByRole('button', { name: menu.name, exact: true });
      assert.equal(await trigger.count(), 1, menu.name);
      assert.equal(await trigger.getAttribute('aria-expanded'), 'false', menu.name);
    }
    for (const menu of menus) {
      await press('Tab');
      assert.deepEqual(await focused(), { role: 'button', name: menu.name, expanded: 'false' },
        'Tab passes over the links of closed menus');
    }
  });

  for (const menu of menus) {
    for (const openingKey of ['Enter', 'Space']) {
      test(`${menu.name}: ${openingKey} opens it, Tab walks its links in order, Escape closes it`, async () => {
        await page.getByRole('button', { name: menu.name, exact: true }).focus();

        await press(openingKey);
        assert.equal(await isOpen(menu.id), true);
        assert.deepEqual(await focused(), { role: 'button', name: menu.name, expanded: 'true' });
        if (openingKey === 'Enter') await session.screenshot(page, `keyboard-${menu.id}-open`);

        for (const [position, caption] of menu.captions.entries()) {
          await press('Tab');
          assert.deepEqual(await focused(), { role: 'a', name: caption, expanded: null });
          if (position === 1 && openingKey === 'Enter') await session.screenshot(page, `keyboard-${menu.id}-link`);
        }

        await press('Escape');
        assert.equal(await isOpen(menu.id), false);
        assert.deepEqual(await focused(), { role: 'button', name: menu.name, expanded: 'false' },
          'the focus is back on the trigger');
      });
    }

    test(`${menu.name}: the key that opened it closes it again`, async () => {
      await page.getByRole('button', { name: menu.name, exact: true }).focus();
      for (const key of ['Space', 'Space', 'Enter', 'Enter']) await press(key);
      assert.equal(await isOpen(menu.id), false);
      assert.equal((await focused()).expanded, 'false');
      await press('Space');
      assert.equal(await isOpen(menu.id), true);
      await press('Escape');
    });
  }

  test('Escape with the focus outside every menu closes the open ones and focuses a trigger', async () => {
    await page.click('.mainMenu-button');
    await page.evaluate(() => document.activeElement.blur());
    await press('Escape');
    assert.equal(await isOpen('mainMenu'), false);
    assert.deepEqual(await focused(), { role: 'button', name: 'Main menu', expanded: 'false' });
  });

  test('a trigger reports the state that a click or a link of the menu gave it', async () => {
    const side = page.getByRole('button', { name: 'Side menu', exact: true });
    await page.click('#sideMenu-label');
    assert.equal(await side.getAttribute('aria-expanded'), 'true');
    // The menu closes itself when one of its links is followed; the page stays, to be asked.
    await page.evaluate(() => document.addEventListener('click', (event) => event.preventDefault()));
    await page.locator('#sideMenu a[href$="#team"]').click();
    assert.equal(await isOpen('sideMenu'), false);
    assert.equal(await side.getAttribute('aria-expanded'), 'false');

    const round = page.getByRole('button', { name: 'Quick menu', exact: true });
    await page.click('.svgMenu-button');
    assert.equal(await round.getAttribute('aria-expanded'), 'true');
    await page.mouse.click(400, 700);
    assert.equal(await round.getAttribute('aria-expanded'), 'false');
  });
});

test('the pages logged no errors and requested nothing beyond loopback', () => session.assertClean());
