// The web build in headless Chromium on WebGL (SwiftShader), as a phone player gets it: a
// 390x844 screen at 3x with touch, the processor slowed 4x, on the browser's Fast 4G and Fast 3G
// profiles side by side. For each: the bytes sent before the first main-screen frame (as served:
// brotli or gzip), the time to that frame and how it compares with the time those bytes alone
// need on that network, then the second visit with the site off the network (the service
// worker's copy), as a reload and as a new page (a launch from the home screen); then, on a phone
// of its own, the page's frames (see page_frames.mjs): the main screen idle, level 1 played and a
// stretch of shots in level 8.
// Several sites (a before and an after) are measured in one run, taking turns visit by visit so
// a change in the machine's load falls on each alike; each figure is the median of the runs,
// with their range.
// Usage: node bench/web/bench_browser.mjs [--runs N] [--frames-only] [SITE_DIR...] (default
// build/web/site, 3 runs; an older site is measured as far as it goes; --frames-only measures the
// frames alone).
import { existsSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { dirname, join } from 'node:path';
import { describeFrames, percentile, recordFrames } from './page_frames.mjs';
import {
  PredefinedNetworkConditions,
  openBrowser,
  openGame,
  playLevelOne,
  reachMainScreen,
  serveSite,
  tap,
  waitFor,
  waitForLine,
} from '../../tests/web/browser_session.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const options = process.argv.slice(2);
let runCount = 3;
let framesOnly = false;
const sites = [];
for (let i = 0; i < options.length; i++) {
  if (options[i] === '--runs') runCount = Number(options[++i]);
  else if (options[i] === '--frames-only') framesOnly = true;
  else sites.push(options[i]);
}
if (!Number.isInteger(runCount) || runCount < 1) throw new Error('--runs takes a whole number of at least 1');
if (!sites.length) sites.push(join(here, '..', '..', 'build', 'web', 'site'));
for (const site of sites) if (!existsSync(join(site, 'index.html'))) throw new Error(`${site}: no index.html (not a built site)`);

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

// One fresh phone on `network`: first visit, then the second with the site off the network. An
// older build (to compare with) has no service worker and packs its music: its second visit is
// not measured.
async function visit(site, network) {
  const keptOffline = existsSync(join(site, 'service-worker.js'));
  const server = await serveSite(site);
  const { browser, close } = await openBrowser({ width: PHONE.width, height: PHONE.height });
  try {
    let { page, log } = await openGame(browser, server.url, { setup: phone(network) });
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
    let launchMs = NaN;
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
      // A launch from the home screen is a new page, not a reload: the page before it has let go
      // of the save, and the program compiled for it is no longer at hand in memory.
      await page.close();
      ({ page, log } = await openGame(browser, server.url, { setup: phone(null) }));
      launchMs = await firstFrame(page);
      await reachMainScreen(page);
    }

    const renderer = log.lines.find((line) => /window: .*renderer/.test(line)) || '(not logged)';
    return { network, keptOffline, firstFrameMs, bytes, codings, bytesMs, canvas, musicMs, offlineMs, launchMs, renderer, errors: log.errors };
  } finally {
    await close();
    server.stop();
  }
}

// Shoots from low in the pitch every 1.3 s (as playLevelOne does) for `seconds`.
async function shootFor(page, seconds) {
  const until = Date.now() + seconds * 1000;
  while (Date.now() < until) {
    const { width, height } = await (await page.$('#canvas')).boundingBox();
    await tap(page, width * 0.5, height * 0.885);
    await new Promise((done) => setTimeout(done, 1300));
  }
}

const IDLE_SECONDS = 6;
const MATCH_SECONDS = 15;
const HARD_LEVEL = 8;

// The frames on a phone of their own (the network plays no part in them): the main screen left
// alone, level 1 played to its pass, then a stretch of shots in a harder level.
async function framesVisit(site) {
  const server = await serveSite(site);
  const { browser, close } = await openBrowser({ width: PHONE.width, height: PHONE.height });
  try {
    let { page, log } = await openGame(browser, server.url, { setup: phone(null) });
    await reachMainScreen(page);
    let stop = await recordFrames(page);
    await new Promise((done) => setTimeout(done, IDLE_SECONDS * 1000));
    const idle = await stop();
    stop = await recordFrames(page);
    await playLevelOne(page, log);
    const levelOne = await stop();
    await page.close();
    ({ page, log } = await openGame(browser, `${server.url}?level=${HARD_LEVEL}`, { setup: phone(null) }));
    await waitForLine(log, new RegExp(`关卡开始${HARD_LEVEL}`), `level ${HARD_LEVEL} to start`, 0, 60000);
    stop = await recordFrames(page);
    await shootFor(page, MATCH_SECONDS);
    const match = await stop();
    return { idle, levelOne, match, errors: log.errors };
  } finally {
    await close();
    server.stop();
  }
}

// Run by run, each network, each site in turn, then each site's frames.
const results = sites.map(() => NETWORKS.map(() => []));
const frameRuns = sites.map(() => []);
for (let run = 0; run < runCount; run++) {
  if (!framesOnly) {
    for (const [n, network] of NETWORKS.entries()) {
      for (const [i, site] of sites.entries()) {
        const result = await visit(site, network);
        results[i][n].push(result);
        console.error(`run ${run + 1}/${runCount}, ${network}, ${site}: first frame ${(result.firstFrameMs / 1000).toFixed(2)} s`);
      }
    }
  }
  for (const [i, site] of sites.entries()) {
    const frames = await framesVisit(site);
    frameRuns[i].push(frames);
    console.error(`run ${run + 1}/${runCount}, frames, ${site}: level 1 p95 ${frames.levelOne.spacing.p95.toFixed(1)} ms`);
  }
}

const mib = (bytes) => (bytes / (1024 * 1024)).toFixed(2) + ' MiB';
const s = (ms) => (ms / 1000).toFixed(2) + ' s';
const times = (x) => x.toFixed(2) + 'x';
const mark = (ok) => (ok ? 'ok' : 'MISSED');
// The median of the runs and, over several, their range.
function figure(runs, of, format) {
  const values = runs.map(of);
  if (values.some((v) => Number.isNaN(v))) return null;
  const median = percentile(values, 50);
  const [low, high] = [format(Math.min(...values)), format(Math.max(...values))];
  const range = low !== high ? ` (${low}-${high})` : '';
  return { median, text: format(median) + range };
}
const WIDTH = 34;
const row = (name, cells, goal) => console.log(`${name.padEnd(32)}${cells.map((c) => String(c).padEnd(WIDTH)).join('')}${goal}`);
const columns = [];
for (const [i, site] of sites.entries()) for (const [n] of NETWORKS.entries()) columns.push({ site, runs: results[i][n] });
const each = (cell) => columns.map(({ runs }) => cell(runs));

if (!framesOnly) {
  console.log(`phone: ${PHONE.width}x${PHONE.height} at ${PHONE.deviceScaleFactor}x, touch, CPU ${CPU_SLOWDOWN}x slower; ${results[0][0][0].renderer}`);
  console.log(`medians of ${runCount} run(s), (lowest-highest)`);
  for (const [i, site] of sites.entries()) console.log(`site ${String.fromCharCode(65 + i)}: ${site}`);
  row('', columns.map(({ site, runs }) => `${String.fromCharCode(65 + sites.indexOf(site))}, ${runs[0].network}`), 'goal');
  row('bytes before first frame', each((runs) => `${figure(runs, (r) => r.bytes, mib).text} (${runs[0].codings})`), `<= ${mib(GOALS.bytesBeforeFirstFrame)}`);
  row('first main-screen frame', each((runs) => {
    const f = figure(runs, (r) => r.firstFrameMs, s);
    return `${f.text} ${mark(f.median <= GOALS[runs[0].network].firstFrameMs)}`;
  }), NETWORKS.map((n) => `${n} <= ${s(GOALS[n].firstFrameMs)}`).join(', '));
  row("those bytes' own time", each((runs) => figure(runs, (r) => r.bytesMs, s).text), '');
  row('first frame / bytes time', each((runs) => {
    const f = figure(runs, (r) => r.firstFrameMs / r.bytesMs, times);
    return `${f.text} ${mark(f.median <= GOALS.timeOverBytes)}`;
  }), `<= ${GOALS.timeOverBytes}x`);
  row('music in (background)', each((runs) => (runs[0].keptOffline ? figure(runs, (r) => r.musicMs, s).text : 'in the first download')), 'after the first frame');
  // An offline start: its median against the goal, and in how many runs the goal was met.
  const offlineStart = (of) => each((runs) => {
    if (!runs[0].keptOffline) return 'no offline copy';
    const f = figure(runs, of, s);
    const met = runs.filter((r) => of(r) <= GOALS.offlineStartMs).length;
    return `${f.text} ${mark(f.median <= GOALS.offlineStartMs)} ${met}/${runs.length}`;
  });
  row('second visit, offline (reload)', offlineStart((r) => r.offlineMs), `<= ${s(GOALS.offlineStartMs)}`);
  row('new launch, offline', offlineStart((r) => r.launchMs), `<= ${s(GOALS.offlineStartMs)}`);
  row('canvas drawn at', each((runs) => runs[0].canvas.join('x')), 'at most 2x the CSS size');
}
// Each stretch as its run with the median p95 spacing: one real run's figures, which hang together.
console.log(`frames: phone ${PHONE.width}x${PHONE.height} at ${PHONE.deviceScaleFactor}x, CPU ${CPU_SLOWDOWN}x slower, ${runCount} run(s) a site`);
for (const [i, site] of sites.entries()) {
  console.log(`site ${String.fromCharCode(65 + i)}: ${site}`);
  for (const [key, name] of [['idle', 'main screen, idle'], ['levelOne', 'level 1 played'], ['match', `level ${HARD_LEVEL}, ${MATCH_SECONDS} s of shots`]]) {
    const stretches = frameRuns[i].map((r) => r[key]).sort((a, b) => a.spacing.p95 - b.spacing.p95);
    const median = stretches[Math.floor(stretches.length / 2)];
    const range = stretches.length > 1 ? ` (p95 of the runs ${stretches.map((f) => f.spacing.p95.toFixed(1)).join(', ')} ms)` : '';
    for (const line of describeFrames(name + range, median, GOALS.p95FrameMs)) console.log(line);
  }
  for (const r of frameRuns[i]) if (r.errors.length) console.log(`page errors in the frames' run, ${site}: ${r.errors.join(' | ')}`);
}
for (const { site, runs } of columns) {
  for (const r of runs) if (r.errors.length) console.log(`page errors on ${r.network}, ${site}: ${r.errors.join(' | ')}`);
}
