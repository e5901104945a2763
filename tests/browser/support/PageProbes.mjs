// Questions put to a live page: has the motion stopped, is a menu open, which font faces
// loaded, does a font really draw a glyph, does an inline image have anything in it.

// Waits until every CSS transition and animation of the page has run to its end, however many
// a state change starts one after the other (staggered delays included).
export async function settle(page) {
  await page.evaluate(async () => {
    for (let round = 0; round < 10; ++round) {
      const running = document.getAnimations().filter((animation) => animation.playState !== 'finished');
      if (running.length === 0) return;
      await Promise.all(running.map((animation) => animation.finished.catch(() => undefined)));
    }
    throw new Error('the page keeps starting animations');
  });
}

// The load status of every font face of the family ("loaded" when the browser fetched and
// accepted the file, "error" when it could not).
export function fontFaceStatuses(page, family) {
  return page.evaluate((wanted) => {
    const unquoted = (name) => name.replace(/^["']|["']$/g, '');
    return [...document.fonts].filter((face) => unquoted(face.family) === wanted).map((face) => face.status);
  }, family);
}

// True when the family draws the text with ink of its own: the picture differs from the one the
// browser's fall-back font makes of it (an empty box or nothing), and it is not blank.
export function fontDrawsGlyph(page, family, text) {
  return page.evaluate(
    ({ family, text }) => {
      const picture = (font) => {
        const canvas = document.createElement('canvas');
        canvas.width = canvas.height = 64;
        const context = canvas.getContext('2d');
        context.font = font;
        context.textBaseline = 'top';
        context.fillText(text, 8, 8);
        return context.getImageData(0, 0, 64, 64).data;
      };
      const own = picture(`40px "${family}", monospace`);
      const fallBack = picture('40px monospace');
      const inked = own.some((value, index) => index % 4 === 3 && value > 0);
      const differs = own.some((value, index) => value !== fallBack[index]);
      return inked && differs;
    },
    { family, text },
  );
}

// Decodes a CSS image value of the form url("...") and tells whether its picture has ink.
export function cssImageHasInk(page, cssImage) {
  return page.evaluate(async (value) => {
    const match = /^url\("(.*)"\)$/s.exec(value);
    if (!match) return false;
    const image = new Image();
    image.src = match[1];
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = canvas.height = 48;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0, 48, 48);
    return context.getImageData(0, 0, 48, 48).data.some((value, index) => index % 4 === 3 && value > 0);
  }, cssImage);
}

// Whether the menu of that id is open: a Varneth row's box checked, an Orbalis list shown.
export function menuIsOpen(page, id) {
  return page.evaluate((menuId) => {
    const box = document.getElementById(`${menuId}-button`);
    return box ? box.checked : document.querySelector(`nav.${menuId}`).classList.contains('show');
  }, id);
}

// The computed value of one property of an element or of one of its pseudo-elements.
export function computed(locator, property, pseudo = null) {
  return locator.evaluate((element, { property, pseudo }) => getComputedStyle(element, pseudo)[property], {
    property,
    pseudo,
  });
}
