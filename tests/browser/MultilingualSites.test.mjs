// Menus of both plug-ins published on sites the demo is not: in English, Arabic and Japanese,
// with emoji in captions, captions longer than a phone's screen, a Varneth row that wraps, a
// menu button and positioned content where a row opens, and a page named "Q&A". What a visitor
// meets there: every caption read as written, every link of an open row within reach, a
// resting mouse that changes nothing, no page wider than a phone, each caption in its own
// direction.
import assert from 'node:assert/strict';
import { after, describe, test } from 'node:test';
import { BrowserSession } from './support/BrowserSession.mjs';
import { pageOf, pages, triggerOf } from './support/MultilingualSites.mjs';
import { computed, menuIsOpen, settle } from './support/PageProbes.mjs';
import { publishedItems } from './support/PublishedItems.mjs';

const session = await BrowserSession.start({}, 'ZV_SITES');
after(() => session.close());

const desktop = { width: 1280, height: 800 };
const narrow = { width: 360, height: 740 };
const phone = { isMobile: true, hasTouch: true, deviceScaleFactor: 2 };

// The links of a menu: every level of a Varneth row, the list of an Orbalis menu.
const linkSelector = (object) => (object.plugin === 'varneth' ? `#${object.id} a` : `nav.${object.id} ul a`);
const linksOf = (page, object) => page.locator(linkSelector(object));

const isOpen = (page, object) => menuIsOpen(page, object.id);

// A click on the trigger opens a closed menu and closes an open one.
async function toggle(page, object, wanted) {
  await page.click(triggerOf(object));
  await settle(page);
  assert.equal(await isOpen(page, object), wanted, `${object.id} ${wanted ? 'opens' : 'closes'}`);
}

// The names Chromium gives the links, as a screen reader reads them.
async function accessibleNames(page, selector) {
  const cdp = await page.context().newCDPSession(page);
  const { root } = await cdp.send('DOM.getDocument');
  const { nodeIds } = await cdp.send('DOM.querySelectorAll', { nodeId: root.nodeId, selector });
  const names = [];
  for (const nodeId of nodeIds) {
    const { nodes } = await cdp.send('Accessibility.getPartialAXTree', { nodeId, fetchRelatives: false });
    names.push(nodes[0].name?.value ?? '');
  }
  await cdp.detach();
  return names;
}

// A name as the caption it reads: the icon glyphs (private use characters) left out, the
// unbreakable spaces of Varneth's captions read as spaces.
const readAs = (name) =>
  name
    .replace(/[\uE000-\uF8FF]/g, '')
    .replaceAll('\u00a0', ' ')
    .replace(/\s+/g, ' ')
    .trim();

// The boxes of the first and the last character of an element's text, as laid out.
const endCharacters = (locator) =>
  locator.evaluate((element) => {
    const text = element.firstChild;
    const characters = [...text.data];
    const box = (from, length) => {
      const range = document.createRange();
      range.setStart(text, from);
      range.setEnd(text, from + length);
      const rect = range.getBoundingClientRect();
      return { left: rect.left, right: rect.right };
    };
    const lastLength = characters.at(-1).length;
    return { first: box(0, characters[0].length), last: box(text.data.length - lastLength, lastLength) };
  });

describe('captions as written, emoji included', () => {
  test('an emoji is one character reference in the markup, and one character on the page', async () => {
    const page = await session.open('ja/index.html');
    const markup = await page.evaluate(async () => (await fetch(location.href)).text());
    assert.match(markup, /&#128512;/, 'the Varneth caption names the emoji by one reference');
    const halves = [...markup.matchAll(/&#(\d+);/g)]
      .map((match) => Number(match[1]))
      .filter((code) => code >= 0xd800 && code <= 0xdfff);
    assert.deepEqual(halves, [], 'no reference names half of a surrogate pair');
    const captions = await page.locator('#row span, nav.menu span').allTextContents();
    const emoji = captions.filter((caption) => caption.includes('\u{1F600}'));
    assert.equal(emoji.length, 2, 'both menus hold the emoji caption');
    for (const caption of captions) assert.doesNotMatch(caption, /\uFFFD/);
  });
});

describe('the open Varneth row over a crowded page', () => {
  const described = pageOf('en/index.html');
  const row = described.objects.find((object) => object.id === 'row');

  for (const viewport of [desktop, narrow]) {
    test(`at ${viewport.width} pixels its links take clicks over positioned content and another menu`, async () => {
      const page = await session.open(described.file, viewport);
      await toggle(page, row, true);
      await page.evaluate(() => {
        window.clickedLinks = [];
        document.addEventListener(
          'click',
          (event) => {
            const caption = event.target.closest('a')?.querySelector('span');
            window.clickedLinks.push(caption ? caption.textContent.replace(/\s+/g, ' ').trim() : null);
            event.preventDefault();
          },
          true,
        );
      });
      const covered = new Set();
      const captions = publishedItems(row).map((item) => item.text);
      for (const [index, link] of (await linksOf(page, row).all()).entries()) {
        const icon = await link.locator('i').boundingBox();
        const x = icon.x + icon.width / 2;
        const y = icon.y + icon.height / 2;
        const under = await page.evaluate(
          ({ x, y }) => document.elementsFromPoint(x, y).map((element) => element.id || element.className),
          { x, y },
        );
        for (const what of ['banner', 'neighbour-button']) if (under.includes(what)) covered.add(what);
        await page.mouse.click(x, y);
        const clicked = await page.evaluate(() => window.clickedLinks.at(-1));
        assert.equal(clicked, captions[index], `${captions[index]} takes its click`);
      }
      assert.deepEqual([...covered].sort(), ['banner', 'neighbour-button'], 'the row lies over what it is drawn above');

      // A caption shown under the mouse lies over the next items and lets their clicks through.
      const [first, second] = await Promise.all(
        (await linksOf(page, row).all()).slice(0, 2).map((link) => link.locator('i').boundingBox()),
      );
      await page.mouse.move(first.x + first.width / 2, first.y + first.height / 2);
      await settle(page);
      const shown = await linksOf(page, row).first().locator('span').boundingBox();
      const covers = shown.x <= second.x && shown.x + shown.width >= second.x + second.width;
      assert.ok(covers, 'the caption covers the next icon');
      await page.mouse.click(second.x + second.width / 2, second.y + second.height / 2);
      assert.equal(await page.evaluate(() => window.clickedLinks.at(-1)), captions[1]);
      if (viewport === narrow) {
        await settle(page);
        await session.screenshot(page, 'sites-en-narrow-row-open');
      }
    });
  }

  test('a link that has the keyboard focus shows its caption as the mouse does', async () => {
    const page = await session.open(described.file);
    await page.keyboard.press('Tab');
    await page.keyboard.press('Enter');
    await settle(page);
    assert.equal(await isOpen(page, row), true);
    await page.keyboard.press('Tab');
    const caption = linksOf(page, row).first().locator('span');
    assert.equal(await linksOf(page, row).first().evaluate((link) => link === document.activeElement), true);
    await settle(page);
    assert.equal(await computed(caption, 'width'), `${row.recipe.settings.itemWidth}px`);
    await session.screenshot(page, 'sites-en-row-keyboard-focus');
    await page.keyboard.press('Tab');
    await settle(page);
    assert.equal(await computed(caption, 'width'), '0px', 'the caption slides back when the focus moves on');
  });
});

describe('a resting mouse over a wrapping Varneth row', () => {
  // Each site's row: captions of pixels and of automatic width that slide out, and one of ems
  // that appears at once on a row fixed to the screen.
  for (const file of ['en/index.html', 'ar/index.html', 'ja/index.html']) {
    test(`${file}: over the last item of the first line nothing moves, frame after frame`, async () => {
      const row = pageOf(file).objects.find((object) => object.plugin === 'varneth');
      const side = Math.min(row.rect.width, row.rect.height);
      const page = await session.open(file, narrow);
      await toggle(page, row, true);
      const links = await linksOf(page, row).all();
      const boxes = await Promise.all(links.map((link) => link.locator('i').boundingBox()));
      const firstLine = boxes.filter((box) => box.y === boxes[0].y);
      const last = boxes.indexOf(firstLine.reduce((right, box) => (box.x > right.x ? box : right)));
      const rowBox = await page.locator(`#${row.id}`).boundingBox();
      assert.ok(rowBox.height > side, 'the row wraps at this width');

      await page.mouse.move(boxes[last].x + boxes[last].width / 2, boxes[last].y + boxes[last].height / 2);
      await settle(page);
      const frames = await page.evaluate(
        async ({ id, index }) => {
          const shape = () => {
            const items = [...document.querySelectorAll(`#${id} li`)].map((item) => {
              const box = item.getBoundingClientRect();
              return `${box.left},${box.top},${box.width}`;
            });
            const caption = document.querySelectorAll(`#${id} a`)[index].querySelector('span');
            const rowHeight = document.getElementById(id).getBoundingClientRect().height;
            return `${caption.getBoundingClientRect().width} ${rowHeight} ${items}`;
          };
          const seen = [];
          for (let frame = 0; frame < 30; ++frame) {
            await new Promise(requestAnimationFrame);
            seen.push(shape());
          }
          return seen;
        },
        { id: row.id, index: last },
      );
      const shapes = new Set(frames).size;
      assert.equal(shapes, 1, `the row keeps its shape under the mouse (${shapes} shapes in ${frames.length} frames)`);
      assert.ok(parseFloat(frames[0]) > 0, 'the caption under the mouse is shown');
      if (file === 'ar/index.html') await session.screenshot(page, 'sites-ar-narrow-row-hover');
    });
  }
});

// Each menu open on a phone, one after the other, as a visitor meets it: every caption read as
// written (emoji and right-to-left text included), and the page no wider than the screen.
describe('every menu open on a phone', () => {
  for (const described of pages) {
    test(`${described.file} at 360 pixels: links named by their captions, no page wider than the screen`, async () => {
      const page = await session.open(described.file, narrow, phone);
      const width = () =>
        page.evaluate(() => [document.documentElement.scrollWidth, document.documentElement.clientWidth]);
      assert.deepEqual(await width(), [narrow.width, narrow.width], 'every menu closed');
      for (const object of described.objects) {
        await page.tap(triggerOf(object));
        await settle(page);
        assert.equal(await isOpen(page, object), true, object.id);
        assert.deepEqual(await width(), [narrow.width, narrow.width], `${object.id} open`);
        const names = (await accessibleNames(page, linkSelector(object))).map(readAs);
        const captions = publishedItems(object).map((item) => item.text);
        assert.deepEqual(names, captions, `${object.id}: the names of its links`);
        if (object.plugin === 'orbalis') {
          // Its longest caption ends within the screen, cut short; the link's title keeps it whole.
          for (const link of await linksOf(page, object).all()) {
            const box = await link.locator('span').boundingBox();
            const caption = await link.getAttribute('title');
            assert.ok(box.x >= 0 && box.x + box.width <= narrow.width, `${caption} within the screen`);
          }
          if (object.id !== 'neighbour') {
            await session.screenshot(page, `sites-${described.file.replace(/\W+/g, '-')}-phone-${object.id}-open`);
          }
        }
        // Folding it takes nothing wider: the next menu opens while it does.
        await page.tap(triggerOf(object));
        assert.equal(await isOpen(page, object), false, `${object.id} closes`);
      }
    });
  }
});

describe('right to left', () => {
  test('a page in Arabic is written right to left, pages in English and Japanese left to right', async () => {
    for (const described of pages.filter((candidate) => candidate.file.endsWith('index.html'))) {
      const page = await session.open(described.file);
      const root = await page.evaluate(() => {
        const html = document.documentElement;
        return { lang: html.lang, dir: html.dir };
      });
      const expected = { lang: described.language, dir: described.language === 'ar' ? 'rtl' : '' };
      assert.deepEqual(root, expected, described.file);
    }
  });

  test('each caption reads in its own direction, and the menus keep their side of the page', async () => {
    const described = pageOf('ar/index.html');
    const [row, menu] = described.objects;
    const page = await session.open(described.file);
    const arabic = (text) => /[\u0600-\u06FF]/.test(text);
    const checkCaption = async (caption, text) => {
      const { first, last } = await endCharacters(caption);
      // Arabic starts at the right: its "!" ends up at the left end; "Hello!" keeps it at the right.
      if (arabic(text)) assert.ok(last.right <= first.left, `${text}: right to left`);
      else assert.ok(last.left >= first.right, `${text}: left to right`);
    };

    await toggle(page, menu, true);
    const { left, top, width } = menu.rect;
    const diameter = Math.min(menu.rect.width, menu.rect.height);
    const button = await page.locator(`.${menu.id}-button`).boundingBox();
    assert.deepEqual(button, { x: left + width - diameter, y: top, width: diameter, height: diameter }, 'top right');
    for (const item of menu.recipe.items) {
      await checkCaption(page.locator(`nav.${menu.id} a[title="${item.text}"] span`), item.text);
    }
    await session.screenshot(page, 'sites-ar-round-menu-open');
    await toggle(page, menu, false);

    await toggle(page, row, true);
    const side = Math.min(row.rect.width, row.rect.height);
    const label = await page.locator(`#${row.id}-label`).boundingBox();
    assert.deepEqual(label, { x: row.rect.left, y: row.rect.top, width: side, height: side }, 'the trigger in place');
    const rowBox = await page.locator(`#${row.id}`).boundingBox();
    assert.equal(rowBox.x, row.rect.left + side, 'the row slides out to the right');
    for (const [index, link] of (await linksOf(page, row).all()).entries()) {
      const text = row.recipe.items[index].text;
      // Away first: the caption shown last lies over the items after it.
      await page.mouse.move(600, 600);
      await link.locator('i').hover();
      await settle(page);
      await checkCaption(link.locator('span'), text);
    }
  });
});

describe('a page named "Q&A"', () => {
  test('is published, and the links of both menus lead to it', async () => {
    const described = pageOf('en/index.html');
    const page = await session.open(described.file);
    const qa = pageOf('en/q-and-a.html');
    assert.equal(qa.name, 'Q&A');
    // The row links to it by the address as the structure writes it, the round menu as it reads.
    const [row, right] = ['row', 'right'].map((id) => described.objects.find((object) => object.id === id));
    const linkToIt = (object) => linksOf(page, object).filter({ hasText: 'Q&A' });
    for (const object of [row, right]) {
      assert.equal(await linkToIt(object).getAttribute('href'), 'q-and-a.html', object.id);
    }
    await toggle(page, right, true);
    await Promise.all([page.waitForURL(/q-and-a\.html$/), linkToIt(right).click()]);
    assert.equal(await page.title(), qa.title);
  });
});

test('the pages logged no errors and requested nothing beyond loopback', () => session.assertClean());
