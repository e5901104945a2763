// A site served live by `zvhost serve` for a browser test: a copy of the site in a folder of the
// test's own, the server running on a free port until the test ends, records made with zvrecord
// from changed recipes and written as zvhost writes them, and the time from a record's write to
// the first frame of the open page that shows its new caption.
import { spawn, spawnSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, renameSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { requiredEnvironment } from './BrowserSession.mjs';

export class LiveSite {
  // Serves the site file `siteFile` of `folder`, which the test owns and changes.
  static async serve(folder, siteFile = 'site.json') {
    const server = spawn(requiredEnvironment('ZVHOST'), ['serve', path.join(folder, siteFile), '--port', '0'], {
      stdio: ['ignore', 'pipe', 'pipe'],
    });
    const live = new LiveSite(folder, server);
    live.origin = await live.#address();
    return live;
  }

  // A copy of the demo in a new folder of its own.
  static copyOfTheDemo() {
    const folder = mkdtempSync(path.join(tmpdir(), 'zv-live-'));
    cpSync(requiredEnvironment('ZV_DEMO_SOURCE'), folder, { recursive: true });
    return folder;
  }

  constructor(folder, server) {
    this.folder = folder;
    this.server = server;
    this.errors = '';
    server.stderr.on('data', (chunk) => (this.errors += chunk));
  }

  #address() {
    return new Promise((resolve, reject) => {
      let output = '';
      this.server.stdout.on('data', (chunk) => {
        output += chunk;
        const found = /at (http:\/\/127\.0\.0\.1:\d+)\//.exec(output);
        if (found) resolve(found[1]);
      });
      this.server.on('exit', (code) => reject(new Error(`zvhost serve ended (${code}): ${this.errors}`)));
    });
  }

  // The record that the recipe (a path in the site's folder, or absolute) makes with its first
  // item's caption changed, as bytes.
  recordWithFirstCaption(recipeFile, caption) {
    const recipe = JSON.parse(readFileSync(path.resolve(this.folder, recipeFile), 'utf8'));
    recipe.items[0].text = caption;
    const scratch = mkdtempSync(path.join(tmpdir(), 'zv-recipe-'));
    try {
      writeFileSync(path.join(scratch, 'recipe.json'), JSON.stringify(recipe));
      const made = spawnSync(requiredEnvironment('ZVRECORD'), [path.join(scratch, 'recipe.json'), path.join(scratch, 'out.rec')]);
      if (made.status !== 0) throw new Error(`zvrecord failed: ${made.stderr}`);
      return readFileSync(path.join(scratch, 'out.rec'));
    } finally {
      rmSync(scratch, { recursive: true, force: true });
    }
  }

  // Writes the file of the site as zvhost writes records: through a file renamed over it.
  write(file, bytes) {
    const target = path.join(this.folder, file);
    writeFileSync(`${target}.new`, bytes);
    renameSync(`${target}.new`, target);
  }

  async stop() {
    if (this.server.exitCode === null) {
      const ended = new Promise((resolve) => this.server.on('exit', (code, signal) => resolve({ code, signal })));
      this.server.kill('SIGINT');
      this.ended = await ended;
    }
    rmSync(this.folder, { recursive: true, force: true });
  }
}

// Run in every document of a page: from the first frame that shows the awaited text, it keeps
// the moment in the tab's session storage, which the reloads keep.
export function watchForAwaitedText() {
  const awaited = sessionStorage.getItem('zvAwaited');
  if (!awaited || sessionStorage.getItem('zvSeenAt')) return;
  const look = () => {
    if (document.body?.textContent.includes(awaited)) {
      sessionStorage.setItem('zvSeenAt', String(Date.now()));
      return;
    }
    requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
}

// The value the page answers, tried again while a reload has the page between documents.
export async function evaluateAcrossReloads(page, probe, timeout = 10000) {
  const deadline = Date.now() + timeout;
  for (;;) {
    try {
      const value = await page.evaluate(probe);
      if (value) return value;
    } catch {
      // The document went while the probe ran: the next one answers.
    }
    if (Date.now() > deadline) throw new Error('the page never answered');
    await new Promise((resolve) => setTimeout(resolve, 5));
  }
}

// Milliseconds from the write of the bytes to the first frame of the page (which must run
// watchForAwaitedText in every document) that shows the caption.
export async function millisecondsUntilShown(page, live, file, bytes, caption) {
  await page.evaluate((text) => {
    sessionStorage.setItem('zvAwaited', text);
    sessionStorage.removeItem('zvSeenAt');
  }, caption);
  live.write(file, bytes);
  const written = Date.now();
  const seenAt = await evaluateAcrossReloads(page, () => sessionStorage.getItem('zvSeenAt'));
  return Number(seenAt) - written;
}

export function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}
