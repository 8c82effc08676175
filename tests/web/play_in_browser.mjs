// The web build in headless Chromium: the main screen comes up, a hidden page pauses and saves,
// Play starts level 1, taps pass it, and after a reload the save in the browser's storage says
// level 2 is next. Nothing on the page may log an error, nor anything but warnings to the console. Usage: node play_in_browser.mjs [SITE_DIR] (default build/web/site).
import assert from 'node:assert/strict';
import { fileURLToPath } from 'node:url';
import { dirname, join } from 'node:path';
import { openBrowser, openGame, playLevelOne, reachMainScreen, serveSite, shownWidgets, waitFor, waitForLine } from './browser_session.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const site = process.argv[2] || join(here, '..', '..', 'build', 'web', 'site');

async function levelShown(page) {
  const label = (await shownWidgets(page)).find((w) => w.name === 'MainLevelTxt');
  return label && label.text;
}

const server = await serveSite(site);
const { browser, close } = await openBrowser();
let failed = false;
try {
  const { page, log } = await openGame(browser, server.url);
  try {
    await reachMainScreen(page);
    assert.equal(await levelShown(page), 'Level 1', 'a fresh save starts at level 1');

    // Another tab in front hides the page: the game pauses and saves, and plays on when it is back.
    const hiddenFrom = log.lines.length;
    const other = await browser.newPage();
    await other.bringToFront();
    await waitForLine(log, /page: hidden; saving/, 'the hidden page to save', hiddenFrom);
    await waitForLine(log, /OnApplicationPause True/, 'the game to pause', hiddenFrom);
    await page.bringToFront();
    await waitForLine(log, /OnApplicationPause False/, 'the game to go on', hiddenFrom);
    await other.close();

    await playLevelOne(page, log);
    // The pass is saved within the store's flush delay, then copied to IndexedDB.
    await new Promise((done) => setTimeout(done, 2500));

    await page.reload({ waitUntil: 'load' });
    await reachMainScreen(page);
    const level = await waitFor(() => levelShown(page), 'the level label');
    assert.equal(level, 'Level 2', 'the save kept in the browser says level 2 is next');
    assert.deepEqual(log.errors, [], 'the page logged no error');
    // The game's own lines (level names, window names) are for testers, not the player's console.
    assert.deepEqual(log.chatter, [], 'the console shows only warnings and errors');
    assert.ok(log.lines.some((line) => /关卡胜利1/.test(line)), "the game's lines still reach a tester's hook");
    console.log('browser test: paused and saved while hidden, passed level 1, reloaded, level 2 is next; no errors, a quiet console');
  } catch (error) {
    console.error(log.lines.slice(-40).join('\n'));
    throw error;
  }
} catch (error) {
  failed = true;
  console.error('browser test: ' + (error.stack || error));
} finally {
  await close();
  server.close();
}
process.exit(failed ? 1 : 0);
