// The web build in headless Chromium on WebGL (SwiftShader): what the page downloads (gzipped, as
// served), the time from navigation to the first main-screen frame, and the frames of level 1
// being played: the game's work per frame and the spacing of presented frames.
// Usage: node bench/web/bench_browser.mjs [SITE_DIR] (default build/web/site).
import { fileURLToPath } from 'node:url';
import { dirname, join } from 'node:path';
import { openBrowser, openGame, playLevelOne, reachMainScreen, serveSite, waitFor } from '../../tests/web/browser_session.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const site = process.argv[2] || join(here, '..', '..', 'build', 'web', 'site');

function percentile(values, p) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length ? sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))] : NaN;
}

const server = await serveSite(site);
const { browser, close } = await openBrowser();
try {
  const { page, log } = await openGame(browser, server.url);
  const firstFrameMs = await waitFor(() => page.evaluate(() => window.Module && Module.voltraneFirstFrameMs), 'the first frame');
  const runtimeMs = await page.evaluate(() => Module.voltraneStartedMs);
  await reachMainScreen(page);
  const downloaded = server.sent.bytes;
  const renderer = log.lines.find((line) => /window: .*renderer/.test(line)) || '(not logged)';

  // The game's work per animation frame, and the time between frames, while level 1 is played.
  await page.evaluate(() => {
    const frames = (window.voltraneFrames = { work: [], spacing: [], last: 0, began: 0 });
    Module.preMainLoop = () => {
      const now = performance.now();
      if (frames.last) frames.spacing.push(now - frames.last);
      frames.last = now;
      frames.began = now;
    };
    Module.postMainLoop = () => frames.work.push(performance.now() - frames.began);
  });
  await playLevelOne(page, log);
  const frames = await page.evaluate(() => window.voltraneFrames);

  const mib = (bytes) => (bytes / (1024 * 1024)).toFixed(2);
  console.log(`renderer:              ${renderer}`);
  console.log(`download (gzipped):    ${mib(downloaded)} MiB  ${JSON.stringify(server.sent.files)}`);
  console.log(`first frame:           ${firstFrameMs.toFixed(0)} ms after navigation (${runtimeMs.toFixed(0)} ms to a running program, then the game's start)`);
  console.log(`match frames:          ${frames.work.length}`);
  console.log(`frame work:            median ${percentile(frames.work, 50).toFixed(2)} ms, p99 ${percentile(frames.work, 99).toFixed(2)} ms`);
  console.log(`frame spacing:         median ${percentile(frames.spacing, 50).toFixed(2)} ms, p99 ${percentile(frames.spacing, 99).toFixed(2)} ms`);
  console.log(`frames a second:       ${(1000 / percentile(frames.spacing, 50)).toFixed(1)}`);
  // A frame shown later than one and a half display periods after the last missed its slot.
  const missed = frames.spacing.filter((ms) => ms > 1.5 * percentile(frames.spacing, 50)).length;
  console.log(`missed display slots:  ${missed} of ${frames.spacing.length}`);
  if (log.errors.length) console.log(`page errors:           ${log.errors.join(' | ')}`);
} finally {
  await close();
  server.close();
}
