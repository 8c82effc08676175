// The web build where the browser holds something back: with storage refused the page says that
// progress will not be kept, until the player closes the notice, and the game plays on unsaved;
// without WebGL the page says so and the game draws in software.
// Usage: node degraded_browser.mjs [SITE_DIR] (default build/web/site).
import assert from 'node:assert/strict';
import { fileURLToPath } from 'node:url';
import { dirname, join } from 'node:path';
import { openBrowser, openGame, reachMainScreen, serveSite, waitFor, waitForLine } from './browser_session.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const site = process.argv[2] || join(here, '..', '..', 'build', 'web', 'site');

const notices = (page) => page.$$eval('#notices li p', (items) => items.map((item) => item.textContent));

async function scenario(name, { args = [], beforeLoad }, check) {
  const { browser, close } = await openBrowser({ args });
  try {
    const { page, log } = await openGame(browser, server.url, { beforeLoad });
    try {
      await reachMainScreen(page);
      await check(page, log);
      assert.deepEqual(log.errors, [], 'the page logged no error');
      console.log(`degraded browser: ${name}: ok`);
    } catch (error) {
      console.error(log.lines.slice(-30).join('\n'));
      throw error;
    }
  } finally {
    await close();
  }
}

const server = await serveSite(site);
let failed = false;
try {
  await scenario(
    'storage refused',
    // As a browser that blocks site data: IndexedDB throws on open.
    { beforeLoad: () => Object.defineProperty(window, 'indexedDB', { get: () => undefined }) },
    async (page, log) => {
      await waitForLine(log, /page: the browser refuses storage/, 'the page to note the refusal');
      const notKept = (list) => list.find((text) => /Progress will not be kept/.test(text));
      await waitFor(() => notices(page).then(notKept), 'the notice');
      // It used to go by itself after eight seconds: a player who looked away never knew.
      await new Promise((done) => setTimeout(done, 9000));
      assert.ok(notKept(await notices(page)), 'the notice stays until it is closed');
      const close = await page.$('#notices li button[name="dismiss"]');
      const box = await close.boundingBox();
      assert.ok(box.width >= 44 && box.height >= 44, `the close button is a finger's size (${box.width}x${box.height})`);
      await close.click();
      await waitFor(() => notices(page).then((list) => !notKept(list)), 'the notice to close');
    },
  );
  await scenario('no WebGL', { args: ['--disable-webgl', '--disable-3d-apis'] }, async (page, log) => {
    await waitForLine(log, /window: .*renderer software/, 'the software renderer');
    const shown = await waitFor(() => notices(page).then((list) => list.find((text) => /no WebGL/.test(text))), 'the notice');
    assert.match(shown, /draws in software/);
  });
} catch (error) {
  failed = true;
  console.error('degraded browser: ' + (error.stack || error));
} finally {
  server.close();
}
process.exit(failed ? 1 : 0);
