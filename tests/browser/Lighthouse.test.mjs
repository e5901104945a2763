// Lighthouse in its mobile mode against every page of the demo: served as a production server
// serves it (compressed, with cache headers) each page scores 100 in accessibility, best
// practices and SEO and 95 or more in performance; served by a plain server without
// compression it still scores 95 or more in performance.
//
// Lighthouse simulates a mid-tier phone by slowing the host's CPU down 4 times, a factor
// calibrated for a high-end desktop (its benchmark index 1500 to 2000). On a slower host the
// same factor emulates a far slower phone, and Lighthouse warns that the performance score
// suffers; as its documentation on throttling advises, the factor is calibrated here to the
// host's benchmark index, measured with Lighthouse's own benchmark just before each run (4
// times at 1500, in proportion below and above, never below 1), so that every host emulates the
// same phone however fast or busy it is. Every other setting is Lighthouse's default.
import assert from 'node:assert/strict';
import { createServer } from 'node:net';
import { after, before, test } from 'node:test';
import { chromiumOrSkip, loadPlaywright, requiredEnvironment } from './support/BrowserSession.mjs';
import { pageFiles } from './support/DemoSite.mjs';
import { startStaticServer } from './support/StaticServer.mjs';

const executablePath = chromiumOrSkip();
const { default: lighthouse } = await import('lighthouse');
const { pageFunctions } = await import('lighthouse/core/lib/page-functions.js');

const targetPerformance = 95;
const defaultSlowdown = 4;
const defaultSlowdownBenchmark = 1500;

let browser, debuggingPort, compressed, plain;

function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// Lighthouse's own benchmark of the host, the median of three.
async function benchmarkIndex() {
  const page = await browser.newPage();
  const indexes = [];
  for (let run = 0; run < 3; ++run) indexes.push(await page.evaluate(pageFunctions.computeBenchmarkIndex));
  await page.close();
  return indexes.sort((a, b) => a - b)[1];
}

before(async () => {
  const { chromium } = await loadPlaywright();
  debuggingPort = await freePort();
  browser = await chromium.launch({ executablePath, headless: true, args: [`--remote-debugging-port=${debuggingPort}`] });
  const site = requiredEnvironment('ZV_DEMO_SITE');
  compressed = await startStaticServer(site, { compress: true });
  plain = await startStaticServer(site);
});

after(async () => {
  await browser?.close();
  await compressed?.close();
  await plain?.close();
});

async function audit(url, categories) {
  const index = await benchmarkIndex();
  const cpuSlowdownMultiplier = Math.max(1, (defaultSlowdown * index) / defaultSlowdownBenchmark);
  const { lhr } = await lighthouse(url, {
    port: debuggingPort,
    output: 'json',
    logLevel: 'error',
    onlyCategories: categories,
    throttling: { cpuSlowdownMultiplier },
  });
  assert.equal(lhr.configSettings.formFactor, 'mobile');
  assert.equal(lhr.configSettings.throttlingMethod, 'simulate');
  assert.equal(lhr.runtimeError, undefined, lhr.runtimeError?.message);
  const scores = Object.fromEntries(Object.entries(lhr.categories).map(([id, category]) => [id, Math.round(category.score * 100)]));
  const metrics = ['first-contentful-paint', 'largest-contentful-paint', 'total-blocking-time', 'cumulative-layout-shift']
    .map((id) => `${id} ${lhr.audits[id].displayValue}`)
    .join(', ');
  // What falls short, for the message of a failure.
  const shortfalls = Object.values(lhr.categories).flatMap((category) =>
    category.auditRefs
      .filter((ref) => ref.weight > 0 && lhr.audits[ref.id].score !== null && lhr.audits[ref.id].score < 1)
      .map((ref) => `${category.id}/${ref.id} ${lhr.audits[ref.id].score}`),
  );
  const host = `host benchmark ${index} (Lighthouse's ${lhr.environment.benchmarkIndex}), CPU slowed down ${cpuSlowdownMultiplier.toFixed(2)} times`;
  return { scores, metrics: `${metrics}; ${host}`, shortfalls };
}

// Simulated runs vary with the host's load: a performance score under the target is measured
// twice more and the median of the three counts.
async function auditWithMedianPerformance(url, categories) {
  const first = await audit(url, categories);
  if (first.scores.performance >= targetPerformance) return first;
  const runs = [first, await audit(url, categories), await audit(url, categories)];
  runs.sort((a, b) => a.scores.performance - b.scores.performance);
  console.log(`${url}: performance ${runs.map((run) => run.scores.performance).join(', ')}; the median counts`);
  return runs[1];
}

for (const file of pageFiles()) {
  test(`${file}, compressed: 100 in accessibility, best practices and SEO, ${targetPerformance}+ in performance`, async () => {
    const result = await auditWithMedianPerformance(`${compressed.origin}/${file}`, [
      'performance', 'accessibility', 'best-practices', 'seo',
    ]);
    console.log(`${file} compressed: ${JSON.stringify(result.scores)} (${result.metrics})`);
    const { performance, ...others } = result.scores;
    assert.deepEqual(others, { accessibility: 100, 'best-practices': 100, seo: 100 }, result.shortfalls.join('; '));
    assert.ok(performance >= targetPerformance, `performance ${performance}: ${result.shortfalls.join('; ')}`);
  });

  test(`${file}, not compressed: ${targetPerformance}+ in performance`, async () => {
    const result = await auditWithMedianPerformance(`${plain.origin}/${file}`, ['performance']);
    console.log(`${file} not compressed: ${JSON.stringify(result.scores)} (${result.metrics})`);
    assert.ok(result.scores.performance >= targetPerformance, `performance ${result.scores.performance}: ${result.shortfalls.join('; ')}`);
  });
}
