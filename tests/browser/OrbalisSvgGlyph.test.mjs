// The inline SVG house icon of the published round-button menu is the house glyph of the icon
// font: Chromium draws the image and the font's glyph, and their shapes, cut to their ink and
// brought to one size, agree but for a thin seam of edge pixels, while the menu's other glyphs
// differ plainly.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { BrowserSession } from './support/BrowserSession.mjs';
import { fontAwesomeCodes, objectOn } from './support/DemoSite.mjs';
import { computed } from './support/PageProbes.mjs';

const session = await BrowserSession.start();
after(() => session.close());

const file = 'services.html';
const menu = objectOn(file, 'svgMenu');
const icons = menu.recipe.items.map((item) => item.icon);

// Shares of the pixels in which two shapes may differ: edges drawn from the same outline by two
// rasterisers, and shapes that are plainly different glyphs.
const sameGlyphTolerance = 0.04;
const otherGlyphDistance = 0.15;

let page;
let images;

before(async () => {
  page = await session.open(file);
  const links = await page.locator(`nav.${menu.id} ul a`).all();
  images = await Promise.all(links.map((link) => computed(link, 'backgroundImage', '::after')));
});

// The share of differing pixels between the image and the glyph of the code point, both drawn
// at 160 pixels, cut to the box of their ink and scaled into one 64-pixel square.
function distance(image, code) {
  return page.evaluate(
    async ({ image, code }) => {
      const size = 160;
      const side = 64;
      const canvasOf = (draw) => {
        const canvas = document.createElement('canvas');
        canvas.width = canvas.height = size;
        const context = canvas.getContext('2d');
        draw(context);
        return canvas;
      };
      // The ink of a drawing cut out and scaled, keeping its proportions, into the square.
      const shape = (canvas) => {
        const { data } = canvas.getContext('2d').getImageData(0, 0, size, size);
        let left = size, top = size, right = -1, bottom = -1;
        for (let y = 0; y < size; ++y) {
          for (let x = 0; x < size; ++x) {
            if (data[(y * size + x) * 4 + 3] < 128) continue;
            left = Math.min(left, x);
            top = Math.min(top, y);
            right = Math.max(right, x);
            bottom = Math.max(bottom, y);
          }
        }
        if (right < 0) return null;
        const extent = Math.max(right - left + 1, bottom - top + 1);
        const scaled = document.createElement('canvas');
        scaled.width = scaled.height = side;
        scaled.getContext('2d').drawImage(canvas, left, top, extent, extent, 0, 0, side, side);
        const pixels = scaled.getContext('2d').getImageData(0, 0, side, side).data;
        return Array.from({ length: side * side }, (_, index) => pixels[index * 4 + 3] >= 128);
      };

      const match = /^url\("(.*)"\)$/s.exec(image);
      if (!match) throw new Error(`not an image: ${image}`);
      const picture = new Image();
      picture.src = match[1];
      await picture.decode();
      const character = String.fromCodePoint(code);
      await document.fonts.load(`${size / 2}px FontAwesome`, character);
      const drawnImage = shape(canvasOf((context) => context.drawImage(picture, 0, 0, size, size)));
      const drawnGlyph = shape(
        canvasOf((context) => {
          context.font = `${size / 2}px FontAwesome`;
          context.textBaseline = 'middle';
          context.textAlign = 'center';
          context.fillText(character, size / 2, size / 2);
        }),
      );
      if (!drawnImage || !drawnGlyph) throw new Error('nothing was drawn');
      return drawnImage.filter((inked, index) => inked !== drawnGlyph[index]).length / drawnImage.length;
    },
    { image, code },
  );
}

test('the menu has the house icon and others to tell it from', () => {
  assert.ok(icons.includes('home'));
  assert.ok(icons.length >= 3);
  for (const icon of icons) assert.ok(icon in fontAwesomeCodes, icon);
});

test('the house icon is drawn as the house glyph of the font', async () => {
  const share = await distance(images[icons.indexOf('home')], fontAwesomeCodes.home);
  assert.ok(share < sameGlyphTolerance, `${(share * 100).toFixed(1)}% of the pixels differ`);
});

test('the house image is not the glyph of any other icon of the menu', async () => {
  const house = images[icons.indexOf('home')];
  for (const icon of icons.filter((name) => name !== 'home')) {
    const share = await distance(house, fontAwesomeCodes[icon]);
    assert.ok(share > otherGlyphDistance, `home against ${icon}: only ${(share * 100).toFixed(1)}% differ`);
  }
});

test('the page logged no errors and requested nothing beyond loopback', () => session.assertClean());
