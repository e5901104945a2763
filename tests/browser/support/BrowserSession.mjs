// One headless Chromium for a test file, pages served from the published site on loopback.
// Every page is watched: console errors, uncaught exceptions, answers that are not a success
// and any request that would leave the loopback interface (it is aborted) are collected, and
// `assertClean` fails on them.
import assert from 'node:assert/strict';
import { accessSync, constants, mkdirSync } from 'node:fs';
import path from 'node:path';
import { loopbackHost, startStaticServer } from './StaticServer.mjs';

// CTest's SKIP_RETURN_CODE for these tests.
const skipExitCode = 77;

function findOnPath(name) {
  for (const folder of (process.env.PATH ?? '').split(path.delimiter)) {
    const candidate = path.join(folder || '.', name);
    try {
      accessSync(candidate, constants.X_OK);
      return candidate;
    } catch {
      // not in this folder
    }
  }
  return null;
}

// The only reason to skip: there is no Chromium to drive. Anything else missing is a failure.
export function chromiumOrSkip() {
  const chromium = findOnPath('chromium');
  if (!chromium) {
    console.log('SKIPPED: no chromium on PATH (Debian package chromium; scripts/setup.sh installs it)');
    process.exit(skipExitCode);
  }
  return chromium;
}

export function requiredEnvironment(name) {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set; run these tests through CTest`);
  return value;
}

export async function loadPlaywright() {
  try {
    return await import('playwright-core');
  } catch (error) {
    throw new Error(`playwright-core cannot be loaded (run scripts/setup.sh, which runs npm ci): ${error.message}`);
  }
}

export class BrowserSession {
  // `serving` is how the site is served (StaticServer's options), `site` the variable that
  // names the published folder.
  static async start(serving = {}, site = 'ZV_DEMO_SITE') {
    const executablePath = chromiumOrSkip();
    const siteFolder = requiredEnvironment(site);
    const screenshotFolder = requiredEnvironment('ZV_SCREENSHOTS');
    mkdirSync(screenshotFolder, { recursive: true });
    const { chromium } = await loadPlaywright();
    const server = await startStaticServer(siteFolder, serving);
    const browser = await chromium.launch({ executablePath, headless: true });
    return new BrowserSession(browser, server, screenshotFolder);
  }

  constructor(browser, server, screenshotFolder) {
    this.browser = browser;
    this.server = server;
    this.screenshotFolder = screenshotFolder;
    this.problemsByPage = new Map();
  }

  // A fresh page (own context: no state carried over) showing one published file; `device`
  // adds to the context what a phone has (isMobile, hasTouch, deviceScaleFactor), and `watch`
  // sees the context before the page loads.
  async open(file, viewport = { width: 1280, height: 800 }, device = {}, watch = () => {}) {
    const problems = [];
    const context = await this.browser.newContext({ viewport, ...device });
    watch(context);
    await context.route('**/*', (route) => {
      const url = new URL(route.request().url());
      if (url.hostname === loopbackHost) return route.continue();
      problems.push(`request left loopback: ${url.href}`);
      return route.abort('blockedbyclient');
    });
    const page = await context.newPage();
    page.setDefaultTimeout(5000);
    page.on('console', (message) => {
      if (message.type() === 'error') problems.push(`console error on ${file}: ${message.text()}`);
    });
    page.on('pageerror', (error) => problems.push(`uncaught exception on ${file}: ${error.message}`));
    page.on('response', (response) => {
      if (response.status() >= 400) problems.push(`${response.status()} for ${response.url()} on ${file}`);
    });
    this.problemsByPage.set(page, problems);
    await page.goto(`${this.server.origin}/${file}`, { waitUntil: 'load' });
    await page.evaluate(() => document.fonts.ready);
    return page;
  }

  async screenshot(page, name) {
    await page.screenshot({ path: path.join(this.screenshotFolder, `${name}.png`) });
  }

  problemsOf(page) {
    return this.problemsByPage.get(page) ?? [];
  }

  // Leaves a page out of `assertClean`, for a test that provokes a problem on purpose.
  forget(page) {
    this.problemsByPage.delete(page);
  }

  assertClean() {
    const problems = [...this.problemsByPage.values()].flat();
    assert.deepEqual(problems, [], 'the pages must log no errors and stay on loopback');
  }

  async close() {
    await this.browser?.close();
    await this.server?.close();
  }
}
