// Every page of the demo checked by axe-core against WCAG 2 A and AA and its best practices,
// served as a production server serves it, with every menu closed and then each one open:
// no violation in any state.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { after, test } from 'node:test';
import { BrowserSession } from './support/BrowserSession.mjs';
import { pageFiles } from './support/DemoSite.mjs';
import { settle } from './support/PageProbes.mjs';

const session = await BrowserSession.start({ compress: true });
after(() => session.close());

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const rules = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'];

// The violations as "rule: element, element", so that a failure says what to mend and where.
async function violations(page) {
  const result = await page.evaluate((tags) => window.axe.run(document, { runOnly: { type: 'tag', values: tags } }), rules);
  return result.violations.map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target.join(' ')).join(', ')}`);
}

// The selectors of the menus' triggers: each menu is checked open after a click on its own.
async function triggersOf(page) {
  return page.evaluate(() =>
    [...document.querySelectorAll('label[for$="-button"], nav [class$="-button"]')].map((element) =>
      element.localName === 'label' ? `#${element.id}` : `.${element.className}`,
    ),
  );
}

for (const file of pageFiles()) {
  test(`${file} has no violation, its menus closed or open`, async () => {
    const page = await session.open(file);
    await page.addScriptTag({ content: axeSource });
    const found = { closed: await violations(page) };
    for (const trigger of await triggersOf(page)) {
      await page.click(trigger);
      await settle(page);
      found[`${trigger} open`] = await violations(page);
    }
    console.log(`${file}: ${Object.keys(found).join(', ')}`);
    assert.ok(Object.keys(found).length > 1, 'the page has menus to open');
    assert.deepEqual(found, Object.fromEntries(Object.keys(found).map((state) => [state, []])));
  });
}

test('the pages logged no errors and requested nothing beyond loopback', () => session.assertClean());
