// node EvaluateInPage.mjs FOLDER PAGE EXPRESSION: opens PAGE of the site published in FOLDER in
// Chromium, as the browser tests do (served on loopback, every request beyond it refused),
// evaluates the JavaScript EXPRESSION in it once the page and its fonts are loaded, and prints
// its value as JSON. Fails when the page logs an error; exits 77 when there is no chromium.
const [folder, file, expression] = process.argv.slice(2);
if (!expression) {
  console.error('usage: node EvaluateInPage.mjs FOLDER PAGE EXPRESSION');
  process.exit(2);
}
process.env.ZV_DEMO_SITE = folder;
process.env.ZV_SCREENSHOTS ??= folder;
const { BrowserSession } = await import('../browser/support/BrowserSession.mjs');

const session = await BrowserSession.start();
try {
  const page = await session.open(file);
  const value = await page.evaluate(expression);
  session.assertClean();
  console.log(JSON.stringify(value));
} finally {
  await session.close();
}
