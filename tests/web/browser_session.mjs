// Serves the web build's site on 127.0.0.1 and opens it in headless Chromium, for the browser test
// and the browser benchmark. The game is driven as a player would: mouse presses on the canvas at
// the places the game's own UI dump gives.
import { createServer } from 'node:http';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { gzipSync } from 'node:zlib';
import puppeteer from 'puppeteer-core';

// The browser's network profiles (Fast 3G, Fast 4G), for the benchmark beside these tests.
export { PredefinedNetworkConditions } from 'puppeteer-core';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json',
  '.ogg': 'audio/ogg',
  '.png': 'image/png',
};

// A static server for `root` as scripts/web/serve.py serves it: the brotli or gzip copy the build
// made beside each file when the browser accepts it (gzip made here for a site without them),
// `Cache-Control: no-cache` with an ETag and Last-Modified, so a revalidated file costs a 304 and
// no body.
// Counts what it sent, with when, so the page's download can be measured; `stop()` takes the
// site off the network (connections refused), as a phone without signal sees it.
export async function serveSite(root) {
  const base = resolve(root);
  const sent = { bytes: 0, files: {}, log: [] };
  const made = new Map();
  const encoded = (file, coding) => {
    const copy = file + (coding === 'br' ? '.br' : '.gz');
    if (existsSync(copy)) return readFileSync(copy);
    if (coding !== 'gzip' || /\.(ogg|png)$/.test(file)) return null;
    if (!made.has(file)) made.set(file, gzipSync(readFileSync(file), { level: 9 }));
    return made.get(file);
  };
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = normalize(join(base, path.endsWith('/') ? path + 'index.html' : path));
    if (!file.startsWith(base + sep) || !existsSync(file) || !statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    const stat = statSync(file, { bigint: true });
    const modified = new Date(Math.floor(Number(stat.mtimeMs) / 1000) * 1000);
    const headers = { 'Cache-Control': 'no-cache', Vary: 'Accept-Encoding', 'Last-Modified': modified.toUTCString() };
    const accepts = request.headers['accept-encoding'] || '';
    let body = null;
    for (const coding of ['br', 'gzip']) {
      if (!new RegExp(`\\b${coding}\\b`).test(accepts)) continue;
      body = encoded(file, coding);
      if (body) {
        headers['Content-Encoding'] = coding;
        break;
      }
    }
    body = body || readFileSync(file);
    const coding = headers['Content-Encoding'] || 'identity';
    headers.ETag = `"${body.length.toString(16)}-${stat.mtimeNs.toString(16)}-${coding}"`;
    const match = request.headers['if-none-match'];
    const since = Date.parse(request.headers['if-modified-since'] || '');
    const unchanged = match !== undefined
      ? match.split(',').some((tag) => ['*', headers.ETag].includes(tag.trim().replace(/^W\//, '')))
      : !Number.isNaN(since) && modified.getTime() <= since;
    if (unchanged) {
      sent.log.push({ path, bytes: 0, at: performance.now() });
      response.writeHead(304, headers).end();
      return;
    }
    headers['Content-Type'] = TYPES[extname(file)] || 'application/octet-stream';
    sent.bytes += body.length;
    sent.files[path] = body.length;
    sent.log.push({ path, bytes: body.length, coding, at: performance.now() });
    response.writeHead(200, headers).end(body);
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  const stop = () => {
    server.close();
    server.closeAllConnections();
  };
  return { url: `http://127.0.0.1:${server.address().port}/`, sent, close: stop, stop };
}

// Debian's chromium, or the one CHROMIUM names.
export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch {
      // try the next name
    }
  }
  throw new Error('no chromium on PATH (install Debian\'s chromium or set CHROMIUM)');
}

// Headless Chromium on a fresh profile. SwiftShader gives WebGL without a GPU; the network flags
// keep it from calling out of this closed machine.
export async function openBrowser({ width = 540, height = 960, args: extra = [] } = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'voltrane-chromium-'));
  const args = [
    '--use-angle=swiftshader',
    '--enable-unsafe-swiftshader',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--disable-quic',
    '--no-first-run',
    '--autoplay-policy=no-user-gesture-required',
    ...extra,
  ];
  // Chromium will not start as root with its sandbox; players are never root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: findChromium(),
    headless: true,
    userDataDir: profile,
    args,
    defaultViewport: { width, height },
  });
  const close = async () => {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
  };
  return { browser, close };
}

// One page of the game, with everything it logs kept: `errors` are console errors and uncaught
// exceptions, `lines` every console message and every line the game logs (which the page keeps
// out of the console, handing them to the voltraneLogLine hook), `chatter` console messages that
// are neither warnings nor errors. `beforeLoad` runs in the page before any of its scripts;
// `setup(page)` before the navigation (a phone's screen, network and processor).
export async function openGame(browser, url, { beforeLoad, setup, page: given } = {}) {
  const page = given || (await browser.newPage());
  if (setup) await setup(page);
  if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad);
  const log = { lines: [], errors: [], chatter: [] };
  await page.exposeFunction('voltraneLogLine', (text) => log.lines.push(text));
  page.on('console', (message) => {
    log.lines.push(message.text());
    if (message.type() === 'error') log.errors.push(message.text());
    else if (message.type() !== 'warn' && message.type() !== 'warning') log.chatter.push(message.text());
  });
  page.on('pageerror', (error) => log.errors.push(String(error)));
  page.on('requestfailed', (request) => log.errors.push(`request failed: ${request.url()}`));
  await page.goto(url, { waitUntil: 'load' });
  return { page, log };
}

export async function waitFor(check, what, { timeoutMs = 30000, everyMs = 100 } = {}) {
  const until = Date.now() + timeoutMs;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > until) throw new Error(`timed out waiting for ${what}`);
    await new Promise((done) => setTimeout(done, everyMs));
  }
}

// Waits for a line the game logs that matches `pattern`, seen after `from` lines.
export function waitForLine(log, pattern, what, from = 0, timeoutMs = 30000) {
  return waitFor(() => log.lines.slice(from).find((line) => pattern.test(line)), what, { timeoutMs });
}

// The widgets on screen, from the game's own dump (the `ui` script command's format).
export async function shownWidgets(page) {
  return page.evaluate(() => {
    if (!window.Module || !Module.voltraneRunning || typeof Module.ccall !== 'function') return [];
    if (!Module.ccall('voltrane_ui', 'number', ['string'], ['/tmp/ui.jsonl'])) return [];
    return FS.readFile('/tmp/ui.jsonl', { encoding: 'utf8' })
      .split('\n')
      .filter((line) => line)
      .map((line) => JSON.parse(line));
  });
}

export async function findButton(page, name) {
  return (await shownWidgets(page)).find((w) => w.click === name && w.pressable);
}

// A press and release at the middle of the widget's rectangle, as a finger or mouse would.
export async function press(page, widget) {
  const [x, y, w, h] = widget.rect;
  await tap(page, x + w / 2, y + h / 2);
}

export async function tap(page, x, y) {
  const canvas = await page.$('#canvas');
  const box = await canvas.boundingBox();
  await page.mouse.click(box.x + x, box.y + y, { delay: 40 });
}

// The main screen is up (a fresh save shows the daily reward over it: it is collected first).
// A start button under the panel is covered, so not pressable until the panel has gone.
export async function reachMainScreen(page) {
  await waitFor(async () => (await shownWidgets(page)).find((w) => w.click === 'GameStart'), 'the main screen', {
    timeoutMs: 60000,
  });
  const daily = await findButton(page, 'on_get_reward');
  if (daily) {
    await press(page, daily);
    await waitFor(async () => !(await findButton(page, 'on_get_reward')), 'the daily reward to close');
  }
  return waitFor(() => findButton(page, 'GameStart'), 'the start button to be uncovered');
}

// Starts the level on the main screen and shoots until the game logs the pass.
export async function playLevelOne(page, log) {
  const from = log.lines.length;
  await press(page, await reachMainScreen(page));
  await waitForLine(log, /关卡开始1/, 'the level to start', from);
  const deadline = Date.now() + 60000;
  while (!log.lines.slice(from).some((line) => /关卡胜利1/.test(line))) {
    if (Date.now() > deadline) throw new Error('level 1 did not pass within a minute of shooting');
    // Low in the pitch, clear of every button: the shooting area, on any screen size.
    const { width, height } = await (await page.$('#canvas')).boundingBox();
    await tap(page, width * 0.5, height * 0.885);
    await new Promise((done) => setTimeout(done, 1300));
  }
}
