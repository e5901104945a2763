// Lighthouse in its mobile mode against every page of the demo: served as a production server
// serves it (compressed, with cache headers) each page scores 100 in accessibility, best
// practices and SEO and 95 or more in performance; served by a plain server without
// compression it still scores 95 or more in performance.
//
// Lighthouse simulates a mid-tier phone by slowing the host's CPU down 4 times, a factor
// calibrated for a high-end desktop (its benchmark index 1500 to 2000). On a slower host the
// same factor emulates a far slower phone, and Lighthouse warns that the performance score
// suffers; as its documentation on throttling advises, the factor is calibrated here to the
// benchmark index that Lighthouse measures on the host at the start of the run (4 times at 1500,
// in proportion below and above, never below 1), so that every host emulates the same phone
// however fast or busy it is. The page is loaded once (Lighthouse's gather mode) and the saved
// run audited with the calibrated factor, which the simulation alone uses, and with the default
// one for the record. Every other setting is Lighthouse's default.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { chromiumOrSkip, loadPlaywright, requiredEnvironment } from './support/BrowserSession.mjs';
import { pageFiles } from './support/DemoSite.mjs';
import { startStaticServer } from './support/StaticServer.mjs';

const executablePath = chromiumOrSkip();
const { default: lighthouse } = await import('lighthouse');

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

function scoresOf(lhr) {
  return Object.fromEntries(Object.entries(lhr.categories).map(([id, category]) => [id, Math.round(category.score * 100)]));
}

// What falls short, for the message of a failure.
function shortfallsOf(lhr) {
  return Object.values(lhr.categories).flatMap((category) =>
    category.auditRefs
      .filter((ref) => ref.weight > 0 && lhr.audits[ref.id].score !== null && lhr.audits[ref.id].score < 1)
      .map((ref) => `${category.id}/${ref.id} ${lhr.audits[ref.id].score}`),
  );
}

// The saved run of the folder audited with a CPU slowdown factor.
async function auditSaved(url, flags, folder, cpuSlowdownMultiplier) {
  const artifactsFile = path.join(folder, 'artifacts.json');
  const artifacts = JSON.parse(readFileSync(artifactsFile, 'utf8'));
  artifacts.settings.throttling.cpuSlowdownMultiplier = cpuSlowdownMultiplier;
  writeFileSync(artifactsFile, JSON.stringify(artifacts));
  const { lhr } = await lighthouse(url, { ...flags, auditMode: folder, throttling: { cpuSlowdownMultiplier } });
  assert.equal(lhr.runtimeError, undefined, lhr.runtimeError?.message);
  return lhr;
}

async function audit(url, categories) {
  const flags = { port: debuggingPort, output: 'json', logLevel: 'error', onlyCategories: categories };
  const folder = mkdtempSync(path.join(os.tmpdir(), 'zv-lighthouse-'));
  try {
    await lighthouse(url, { ...flags, gatherMode: folder });
    const artifacts = JSON.parse(readFileSync(path.join(folder, 'artifacts.json'), 'utf8'));
    assert.equal(artifacts.settings.formFactor, 'mobile');
    // The page loaded at the host's full speed; only the simulation applies the factor.
    assert.equal(artifacts.settings.throttlingMethod, 'simulate');
    const benchmark = artifacts.BenchmarkIndex;
    const cpuSlowdownMultiplier = Math.max(1, (defaultSlowdown * benchmark) / defaultSlowdownBenchmark);
    const atDefault = await auditSaved(url, flags, folder, defaultSlowdown);
    const lhr = await auditSaved(url, flags, folder, cpuSlowdownMultiplier);
    const scores = scoresOf(lhr);
    const metrics = ['first-contentful-paint', 'largest-contentful-paint', 'total-blocking-time', 'cumulative-layout-shift']
      .map((id) => `${id} ${lhr.audits[id].displayValue}`)
      .join(', ');
    const host = `host benchmark ${benchmark}, CPU slowed down ${cpuSlowdownMultiplier.toFixed(2)} times; ` +
      `at the default 4 times: performance ${scoresOf(atDefault).performance}`;
    return { scores, metrics: `${metrics}; ${host}`, shortfalls: shortfallsOf(lhr) };
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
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
