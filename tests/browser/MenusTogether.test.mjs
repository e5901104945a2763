// The demo's home page carries both round-button menus and the sliding one: each answers only
// its own controls and none moves another; every page of the site loads cleanly.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { BrowserSession } from './support/BrowserSession.mjs';
import { pageFiles } from './support/DemoSite.mjs';
import { settle } from './support/PageProbes.mjs';

const session = await BrowserSession.start();
after(() => session.close());

describe('three menus on index.html', () => {
  let page, state, places;

  // Which menus are open, and where every menu's box is.
  const snapshot = () =>
    page.evaluate(() => ({
      open: {
        svgMenu: document.querySelector('nav.svgMenu').classList.contains('show'),
        mainMenu: document.querySelector('nav.mainMenu').classList.contains('show'),
        sideMenu: document.querySelector('#sideMenu-button').checked,
      },
      places: ['svgMenu', 'mainMenu', 'sideMenu-label'].map((id) => {
        const box = document.getElementById(id).getBoundingClientRect();
        return `${id} ${box.left},${box.top}`;
      }),
    }));

  before(async () => {
    page = await session.open('index.html');
    ({ places } = await snapshot());
  });

  const step = async (action, expectedOpen) => {
    await action();
    await settle(page);
    state = await snapshot();
    assert.deepEqual(state.open, expectedOpen);
    assert.deepEqual(state.places, places, 'no menu moves another');
  };

  test("each control opens only its own menu; a round menu folds at a click outside it", async () => {
    await step(() => page.click('#sideMenu-label'), { svgMenu: false, mainMenu: false, sideMenu: true });
    await step(() => page.click('.mainMenu-button'), { svgMenu: false, mainMenu: true, sideMenu: true });
    await step(() => page.click('.svgMenu-button'), { svgMenu: true, mainMenu: false, sideMenu: true });
    await session.screenshot(page, 'all-menus-open');
    await step(() => page.click('.svgMenu-button'), { svgMenu: false, mainMenu: false, sideMenu: true });
    await step(() => page.click('#sideMenu-label'), { svgMenu: false, mainMenu: false, sideMenu: false });
  });
});

test('the page loads one jQuery, the newest its menus ask for, after the document, and every menu runs with it', async () => {
  const scripts = [];
  const page = await session.open('index.html', undefined, {}, (context) =>
    context.on('request', (request) => {
      if (request.resourceType() === 'script') scripts.push(new URL(request.url()).pathname);
    }),
  );
  assert.deepEqual(scripts.filter((script) => script.includes('jquery')), ['/jquery-1.12.4.min.js']);
  assert.equal(await page.evaluate(() => window.jQuery.fn.jquery), '1.12.4');
  const blocking = await page.evaluate(() =>
    [...document.querySelectorAll('head script[src]')].filter((script) => !script.defer && !script.async).length,
  );
  assert.equal(blocking, 0, 'no script holds up the first painting');
  // Each menu's start-up script: the round one toggles, the sliding one closes at a link.
  await page.click('.mainMenu-button');
  assert.equal(await page.locator('nav.mainMenu').getAttribute('class'), 'mainMenu show');
  await page.click('#sideMenu-label');
  await page.evaluate(() => document.addEventListener('click', (event) => event.preventDefault()));
  await page.locator('#sideMenu a[href="services.html"]').click();
  assert.equal(await page.locator('#sideMenu-button').isChecked(), false);
});

test('every page of the site loads with its menus', async () => {
  for (const file of pageFiles()) {
    const page = await session.open(file);
    assert.ok((await page.locator('#sideMenu-label').count()) === 1, file);
    assert.ok((await page.locator('nav[class$="Menu"]').count()) >= 1, file);
  }
});

test('a request that would leave loopback is stopped and reported', async () => {
  const page = await session.open('index.html');
  const reached = await page.evaluate(() =>
    fetch('http://192.0.2.1/').then(
      () => true,
      () => false,
    ),
  );
  assert.equal(reached, false);
  assert.ok(session.problemsOf(page).includes('request left loopback: http://192.0.2.1/'));
  session.forget(page);
});

test('the pages logged no errors and requested nothing beyond loopback', () => session.assertClean());
