// The web build as a phone app, in headless Chromium:
// - offline: the first visit shows the main screen before the music is fetched, then keeps the
//   site; with the site off the network a reload still starts the game, every file from that copy;
// - two tabs: the second waits with a notice, "Play here" moves the save to it (the first tab is
//   told, and its older copy never reaches the save again);
// - a new build: the next start finds it and offers to restart into it, which brings it up;
// - a phone: held sideways it asks to be turned, upright the game fills it, drawn at 2x at most.
// Usage: node phone_app.mjs [SITE_DIR] (default build/web/site).
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { fileURLToPath } from 'node:url';
import { dirname, join } from 'node:path';
import {
  findButton,
  openBrowser,
  openGame,
  playLevelOne,
  press,
  reachMainScreen,
  serveSite,
  shownWidgets,
  waitFor,
  waitForLine,
} from './browser_session.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const site = process.argv[2] || join(here, '..', '..', 'build', 'web', 'site');

const levelShown = async (page) => (await shownWidgets(page)).find((w) => w.name === 'MainLevelTxt')?.text;
const noticeTexts = (page) => page.$$eval('#notices li p', (items) => items.map((item) => item.textContent));
const buildMark = (page) => page.evaluate(() => document.querySelector('meta[name="voltrane-build"]')?.content ?? null);
const musicRequests = (server) => server.sent.log.filter((entry) => entry.path.startsWith('/music/'));

async function scenario(name, run, root = site) {
  const server = await serveSite(root);
  const { browser, close } = await openBrowser();
  try {
    await run(browser, server);
    console.log(`phone app: ${name}: ok`);
  } finally {
    await close();
    server.stop();
  }
}

// Prints the tail of a page's log when a check fails.
async function showing(log, check) {
  try {
    await check();
  } catch (error) {
    console.error(log.lines.slice(-40).join('\n'));
    throw error;
  }
}

let failed = false;
try {
  await scenario('first frame before the music, then offline', async (browser, server) => {
    const { page, log } = await openGame(browser, server.url);
    await showing(log, async () => {
      await reachMainScreen(page);
      const frameAt = await page.evaluate(() => performance.timeOrigin + Module.voltraneFirstFrameMs);
      await waitForLine(log, /Sounds: the music is in/, 'the music to arrive');
      const music = musicRequests(server);
      assert.deepEqual([...new Set(music.map((entry) => entry.path))].sort(), ['/music/NormalBGM.ogg', '/music/SuperBGM.ogg']);
      assert.ok(music.every((entry) => performance.timeOrigin + entry.at > frameAt), 'the music is asked for after the first frame');
      await waitFor(() => page.evaluate(() => navigator.serviceWorker.ready.then((r) => Boolean(r.active))), 'the service worker');
      assert.ok(await page.$('link[rel="manifest"]'), 'the page names its manifest');

      server.stop();
      const from = log.lines.length;
      await page.reload({ waitUntil: 'load' });
      await reachMainScreen(page);
      assert.equal(await levelShown(page), 'Level 1', 'the offline start shows the main screen');
      await waitForLine(log, /Sounds: the music is in/, 'the music from the kept copy', from);
      assert.deepEqual(log.errors, [], 'every file came from the kept copy: no failed request, no error');
      assert.deepEqual(log.chatter, [], 'the console shows only warnings and errors');
    });
  });

  await scenario('a second tab', async (browser, server) => {
    const first = await openGame(browser, server.url);
    await reachMainScreen(first.page);
    const second = await openGame(browser, server.url);
    await showing(second.log, async () => {
      await waitFor(async () => (await noticeTexts(second.page)).some((text) => /open in another tab/.test(text)), 'the other-tab notice');
      assert.equal(await second.page.evaluate(() => Boolean(window.Module && Module.voltraneRunning)), false,
                   'the second tab does not start the game on the save');
      const button = await second.page.$('#notices button[name="play-here"]');
      const box = await button.boundingBox();
      assert.ok(box.width >= 44 && box.height >= 44, `"Play here" is a finger's size (${box.width}x${box.height})`);

      await button.click();
      await waitFor(async () => (await noticeTexts(first.page)).some((text) => /played in another tab now/.test(text)),
                    'the first tab to be told');
      await reachMainScreen(second.page);
      await playLevelOne(second.page, second.log);
      await new Promise((done) => setTimeout(done, 2500));

      // The first tab still holds level 1 in memory: starting it there writes that older copy,
      // which must stay out of the save.
      await first.page.bringToFront();
      await press(first.page, await findButton(first.page, 'GameStart'));
      await waitForLine(first.log, /关卡开始1/, 'the first tab to start its level');
      await first.page.evaluate(() => Module._voltrane_save_now());
      await new Promise((done) => setTimeout(done, 1500));
      await first.page.close();

      await second.page.bringToFront();
      await second.page.reload({ waitUntil: 'load' });
      await reachMainScreen(second.page);
      assert.equal(await waitFor(() => levelShown(second.page), 'the level label'), 'Level 2',
                   'the pass made in the second tab is kept');
      assert.deepEqual(second.log.errors, [], 'the second tab logged no error');
    });
  });

  // A copy of the site, so the test can publish a new build of it.
  const copy = mkdtempSync(join(tmpdir(), 'voltrane-site-'));
  cpSync(site, copy, { recursive: true });
  try {
    await scenario('a new build', async (browser, server) => {
      const { page, log } = await openGame(browser, server.url);
      await showing(log, async () => {
        await reachMainScreen(page);
        await waitFor(() => page.evaluate(() => navigator.serviceWorker.ready.then((r) => Boolean(r.active))), 'the service worker');

        // The new build is told apart by a mark in its page, not by the page's title: the game
        // names its window once it starts, and in a page that name becomes the title.
        const index = join(copy, 'index.html');
        const before = readFileSync(index, 'utf8');
        const marked = before.replace('<title>Voltrane</title>', '<title>Voltrane</title><meta name="voltrane-build" content="built again">');
        assert.notEqual(marked, before, 'the new build is marked');
        writeFileSync(index, marked);
        rmSync(index + '.br');
        rmSync(index + '.gz');
        execFileSync(join(here, '..', '..', 'scripts', 'web', 'stamp-service-worker.sh'), [copy, join(here, '..', '..', 'web', 'service-worker.js')]);
        rmSync(join(copy, 'service-worker.js.br'));
        rmSync(join(copy, 'service-worker.js.gz'));

        await page.reload({ waitUntil: 'load' });
        assert.equal(await buildMark(page), null, 'the kept version starts while the new one downloads');
        const restart = await waitFor(() => page.$('#notices button[name="restart"]'), 'the new version to be offered', { timeoutMs: 60000 });
        assert.match((await noticeTexts(page)).join(' '), /new version of Voltrane is ready/);
        await restart.click();
        await waitFor(() => buildMark(page).then((mark) => mark === 'built again').catch(() => false), 'the new version');
        await reachMainScreen(page);
      });
    }, copy);
  } finally {
    rmSync(copy, { recursive: true, force: true });
  }

  await scenario('a phone held sideways, then upright', async (browser, server) => {
    const page = await browser.newPage();
    const { log } = await openGame(browser, server.url, {
      page,
      setup: (p) => p.setViewport({ width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true }),
    });
    await showing(log, async () => {
      await waitFor(() => page.evaluate(() => window.Module && Module.voltraneRunning), 'the game to start');
      const prompt = await page.$eval('#rotate', (element) => ({ shown: !element.hidden, text: element.textContent }));
      assert.ok(prompt.shown, 'sideways, the page asks for the phone upright');
      assert.match(prompt.text, /Turn your phone upright/);

      await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
      await waitFor(() => page.$eval('#rotate', (element) => element.hidden), 'the prompt to go');
      await reachMainScreen(page);
      const canvas = await waitFor(async () => {
        const size = await page.evaluate(() => [Module.canvas.width, Module.canvas.height, Module.canvas.clientWidth]);
        return size[2] === 390 ? size : null;
      }, 'the canvas to fill the phone');
      assert.deepEqual(canvas.slice(0, 2), [780, 1688], 'a 3x phone is drawn at 2x');
    });
  });
} catch (error) {
  failed = true;
  console.error('phone app: ' + (error.stack || error));
}
process.exit(failed ? 1 : 0);
