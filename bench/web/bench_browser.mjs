// The web build in headless Chromium on WebGL (SwiftShader), as a phone player gets it: a
// 390x844 screen at 3x with touch, the processor slowed 4x, on the browser's Fast 4G and Fast 3G
// profiles side by side. For each: the bytes sent before the first main-screen frame (as served:
// brotli or gzip), the time to that frame and how it compares with the time those bytes alone
// need on that network, then the second visit with the site off the network (the service
// worker's copy), and on the first profile the frames of level 1 being played at that screen.
// Usage: node bench/web/bench_browser.mjs [SITE_DIR] (default build/web/site; an older site, for a
// before and after, is measured as far as it goes).
import { existsSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { dirname, join } from 'node:path';
import {
  PredefinedNetworkConditions,
  openBrowser,
  openGame,
  playLevelOne,
  reachMainScreen,
  serveSite,
  waitFor,
} from '../../tests/web/browser_session.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const site = process.argv[2] || join(here, '..', '..', 'build', 'web', 'site');
// An older build (to compare with) has no service worker and packs its music: its second visit
// is not measured, and its level is played online.
const keptOffline = existsSync(join(site, 'service-worker.js'));

const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const CPU_SLOWDOWN = 4;
const NETWORKS = ['Fast 4G', 'Fast 3G'];
const GOALS = {
  'Fast 4G': { firstFrameMs: 3500 },
  'Fast 3G': { firstFrameMs: 15000 },
  bytesBeforeFirstFrame: 3 * 1024 * 1024,
  timeOverBytes: 1.2,
  offlineStartMs: 1500,
  p95FrameMs: 16.7,
};

function percentile(values, p) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length ? sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))] : NaN;
}

function phone(network) {
  return async (page) => {
    await page.setViewport(PHONE);
    await page.emulateCPUThrottling(CPU_SLOWDOWN);
    if (network) await page.emulateNetworkConditions(PredefinedNetworkConditions[network]);
  };
}

async function firstFrame(page) {
  return waitFor(() => page.evaluate(() => window.Module && Module.voltraneFirstFrameMs), 'the first frame', {
    timeoutMs: 120000,
  });
}

// One fresh phone on `network`: first visit, then the second with the site off the network.
async function visit(network, { playLevel }) {
  const server = await serveSite(site);
  const { browser, close } = await openBrowser({ width: PHONE.width, height: PHONE.height });
  try {
    const { page, log } = await openGame(browser, server.url, { setup: phone(network) });
    const firstFrameMs = await firstFrame(page);
    const frameAt = await page.evaluate(() => performance.timeOrigin + Module.voltraneFirstFrameMs);
    const before = server.sent.log.filter((entry) => performance.timeOrigin + entry.at <= frameAt);
    const bytes = before.reduce((sum, entry) => sum + entry.bytes, 0);
    const codings = [...new Set(before.filter((entry) => entry.bytes).map((entry) => entry.coding))].join('+');
    const bytesMs = (1000 * bytes) / PredefinedNetworkConditions[network].download;
    const canvas = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    await reachMainScreen(page);

    // The worker keeps the site once the music is in; the second visit needs no network at all.
    let musicMs = NaN;
    let offlineMs = NaN;
    if (keptOffline) {
      await waitFor(() => page.evaluate(() => navigator.serviceWorker.ready.then((r) => Boolean(r.active))), 'the service worker', {
        timeoutMs: 120000,
      });
      musicMs = await waitFor(
        () => page.evaluate(() => performance.getEntriesByType('resource').filter((e) => /music\//.test(e.name)).map((e) => e.responseEnd)),
        'the music',
      ).then((ends) => Math.max(...ends));
      server.stop();
      await page.reload({ waitUntil: 'load' });
      offlineMs = await firstFrame(page);
      await reachMainScreen(page);
    }

    let frames = null;
    if (playLevel) {
      // The game's work per animation frame, and the time between frames, while level 1 is played.
      await page.evaluate(() => {
        const kept = (window.voltraneFrames = { work: [], spacing: [], last: 0, began: 0 });
        Module.preMainLoop = () => {
          const now = performance.now();
          if (kept.last) kept.spacing.push(now - kept.last);
          kept.last = now;
          kept.began = now;
        };
        Module.postMainLoop = () => kept.work.push(performance.now() - kept.began);
      });
      await playLevelOne(page, log);
      frames = await page.evaluate(() => window.voltraneFrames);
    }
    const renderer = log.lines.find((line) => /window: .*renderer/.test(line)) || '(not logged)';
    return { network, firstFrameMs, bytes, codings, bytesMs, canvas, musicMs, offlineMs, frames, renderer, errors: log.errors };
  } finally {
    await close();
    server.stop();
  }
}

const runs = [];
for (const [i, network] of NETWORKS.entries()) runs.push(await visit(network, { playLevel: i === 0 }));

const mib = (bytes) => (bytes / (1024 * 1024)).toFixed(2) + ' MiB';
const s = (ms) => (ms / 1000).toFixed(2) + ' s';
const mark = (ok) => (ok ? 'ok' : 'MISSED');
const row = (name, cells, goal) => console.log(`${name.padEnd(28)}${cells.map((c) => String(c).padEnd(28)).join('')}${goal}`);

console.log(`phone: ${PHONE.width}x${PHONE.height} at ${PHONE.deviceScaleFactor}x, touch, CPU ${CPU_SLOWDOWN}x slower; ${runs[0].renderer}`);
row('', runs.map((r) => r.network), 'goal');
row('bytes before first frame', runs.map((r) => `${mib(r.bytes)} (${r.codings})`), `<= ${mib(GOALS.bytesBeforeFirstFrame)}`);
row('first main-screen frame', runs.map((r) => `${s(r.firstFrameMs)} ${mark(r.firstFrameMs <= GOALS[r.network].firstFrameMs)}`),
    NETWORKS.map((n) => `${n} <= ${s(GOALS[n].firstFrameMs)}`).join(', '));
row("those bytes' own time", runs.map((r) => s(r.bytesMs)), '');
row('first frame / bytes time', runs.map((r) => `${(r.firstFrameMs / r.bytesMs).toFixed(2)}x ${mark(r.firstFrameMs / r.bytesMs <= GOALS.timeOverBytes)}`),
    `<= ${GOALS.timeOverBytes}x`);
row('music in (background)', runs.map((r) => (keptOffline ? s(r.musicMs) : 'in the first download')), 'after the first frame');
row('second visit, offline', runs.map((r) => (keptOffline ? `${s(r.offlineMs)} ${mark(r.offlineMs <= GOALS.offlineStartMs)}` : 'no offline copy')),
    `<= ${s(GOALS.offlineStartMs)}`);
row('canvas drawn at', runs.map((r) => r.canvas.join('x')), 'at most 2x the CSS size');
const played = runs.find((r) => r.frames);
if (played) {
  const { work, spacing } = played.frames;
  const p95 = percentile(spacing, 95);
  console.log(`level 1 on ${played.network} (${keptOffline ? "offline, from the worker's copy" : 'online'}): ${spacing.length} frames`);
  console.log(`  frame spacing: median ${percentile(spacing, 50).toFixed(2)} ms, p95 ${p95.toFixed(2)} ms ${mark(p95 <= GOALS.p95FrameMs)} (goal <= ${GOALS.p95FrameMs} ms), p99 ${percentile(spacing, 99).toFixed(2)} ms`);
  console.log(`  frame work:    median ${percentile(work, 50).toFixed(2)} ms, p95 ${percentile(work, 95).toFixed(2)} ms`);
  console.log(`  frames a second: ${(1000 / percentile(spacing, 50)).toFixed(1)}`);
}
for (const r of runs) if (r.errors.length) console.log(`page errors on ${r.network}: ${r.errors.join(' | ')}`);
