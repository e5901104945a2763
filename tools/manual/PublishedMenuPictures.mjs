// node PublishedMenuPictures.mjs: the pictures of the menus on a page of the published demo,
// closed and open, that the manuals show (![...](published:NAME)). Taken in Chromium at build
// time, as the gallery's pictures of the dialogs are, from the site in ZV_DEMO_SITE into the
// folder ZV_SCREENSHOTS: orbalis-closed.png, orbalis-open.png, varneth-closed.png and
// varneth-open.png. The menus are found as a visitor's screen reader finds them, by their
// landmark and their button, named after the menu.
import { BrowserSession } from '../../tests/browser/support/BrowserSession.mjs';
import { settle } from '../../tests/browser/support/PageProbes.mjs';

const pictures = [
  { name: 'orbalis', file: 'about.html', menu: 'Main menu' },
  { name: 'varneth', file: 'about.html', menu: 'Side menu' },
];
// Room around the menu, so that it shows on its page.
const margin = 24;

// The part of the page the menu draws on, its shadow and the room around it included.
async function areaOf(page, menu) {
  const box = await page.getByRole('navigation', { name: menu }).evaluate((navigation, room) => {
    let [left, top, right, bottom] = [Infinity, Infinity, -Infinity, -Infinity];
    for (const element of [navigation, ...navigation.querySelectorAll('*')]) {
      const style = getComputedStyle(element);
      if (style.visibility === 'hidden' || style.display === 'none' || Number(style.opacity) === 0) continue;
      const rect = element.getBoundingClientRect();
      if (rect.width === 0 || rect.height === 0) continue;
      [left, top] = [Math.min(left, rect.left), Math.min(top, rect.top)];
      [right, bottom] = [Math.max(right, rect.right), Math.max(bottom, rect.bottom)];
    }
    left = Math.max(0, left - room);
    top = Math.max(0, top - room);
    right = Math.min(innerWidth, right + room);
    bottom = Math.min(innerHeight, bottom + room);
    // The page's own text is shown whole or not at all: the picture ends below a line it reaches.
    for (const text of document.querySelectorAll('main h1, main h2, main h3, main p, main li')) {
      const rect = text.getBoundingClientRect();
      if (rect.right > left && rect.left < right && rect.top < bottom && rect.bottom > bottom) {
        bottom = Math.min(innerHeight, rect.bottom + room / 2);
      }
    }
    return { x: left, y: top, width: right - left, height: bottom - top };
  }, margin);
  if (!(box.width > 0 && box.height > 0)) throw new Error(`${menu} draws nothing on the page`);
  return box;
}

async function take(session, page, name, clip) {
  await page.screenshot({ path: `${session.screenshotFolder}/${name}.png`, clip });
  console.log(`${session.screenshotFolder}/${name}.png`);
}

const session = await BrowserSession.start();
try {
  for (const picture of pictures) {
    const page = await session.open(picture.file);
    await settle(page);
    // Both pictures frame the open menu's area, so that they show the same part of the page.
    const button = page.getByRole('button', { name: picture.menu });
    await button.click();
    await settle(page);
    const link = page.getByRole('navigation', { name: picture.menu }).getByRole('link').first();
    // A caption shows under the pointer, as a visitor sees it.
    await link.hover();
    await settle(page);
    const open = await areaOf(page, picture.menu);
    await take(session, page, `${picture.name}-open`, open);
    await page.mouse.move(0, 0);
    await button.click();
    await settle(page);
    await take(session, page, `${picture.name}-closed`, open);
  }
  session.assertClean();
} finally {
  await session.close();
}
