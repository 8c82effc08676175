// scripts/web/serve.py as a browser meets it: the compressed copy it accepts (brotli before gzip,
// none for a coding it refuses with q=0 or for files kept as they are), the file's own type,
// the caching headers a new build relies on, a 304 for an unchanged file, and nothing outside the
// site. Usage: node serve_site.mjs [SITE_DIR] (default build/web/site).
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { request } from 'node:http';
import { fileURLToPath } from 'node:url';
import { dirname, join } from 'node:path';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';

const here = dirname(fileURLToPath(import.meta.url));
const root = join(here, '..', '..');
const site = process.argv[2] || join(root, 'build', 'web', 'site');

const server = spawn('python3', [join(root, 'scripts', 'web', 'serve.py'), site, '--port', '0'], { stdio: ['ignore', 'pipe', 'pipe'] });
const requests = [];
server.stderr.on('data', (chunk) => requests.push(String(chunk)));
const base = await new Promise((done, fail) => {
  server.stdout.on('data', (chunk) => {
    const found = /http:\/\/\S+\//.exec(String(chunk));
    if (found) done(found[0]);
  });
  server.on('exit', (code) => fail(new Error(`serve.py stopped (${code})`)));
});

function get(path, headers = {}) {
  return new Promise((done, fail) => {
    request(new URL(path, base), { headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => done({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    })
      .on('error', fail)
      .end();
  });
}

const decode = { br: brotliDecompressSync, gzip: gunzipSync, identity: (body) => body };
let failed = false;
try {
  const cases = [
    { path: '/voltrane.wasm', accept: 'gzip, deflate, br', coding: 'br', type: 'application/wasm' },
    { path: '/voltrane.data', accept: 'gzip', coding: 'gzip', type: 'application/octet-stream' },
    { path: '/page.js', accept: 'br;q=0, gzip', coding: 'gzip', type: 'text/javascript; charset=utf-8' },
    { path: '/page.js', accept: 'gzip;q=0', coding: 'identity', type: 'text/javascript; charset=utf-8' },
    { path: '/', accept: '', coding: 'identity', type: 'text/html; charset=utf-8', file: 'index.html' },
    { path: '/manifest.webmanifest', accept: 'br', coding: 'br', type: 'application/manifest+json' },
    { path: '/music/NormalBGM.ogg', accept: 'gzip, br', coding: 'identity', type: 'audio/ogg' },
  ];
  for (const c of cases) {
    const what = `${c.path} with Accept-Encoding "${c.accept}"`;
    const got = await get(c.path, { 'Accept-Encoding': c.accept });
    assert.equal(got.status, 200, what);
    assert.equal(got.headers['content-encoding'] || 'identity', c.coding, what);
    assert.equal(got.headers['content-type'], c.type, what);
    assert.equal(got.headers['cache-control'], 'no-cache', what);
    assert.equal(got.headers.vary, 'Accept-Encoding', what);
    const plain = readFileSync(join(site, c.file || c.path.slice(1)));
    assert.ok(decode[c.coding](got.body).equals(plain), `${what}: the body is the file`);
  }

  const first = await get('/voltrane.js', { 'Accept-Encoding': 'br' });
  const again = await get('/voltrane.js', { 'Accept-Encoding': 'br', 'If-Modified-Since': first.headers['last-modified'] });
  assert.equal(again.status, 304, 'an unchanged file is not sent again');
  assert.equal(again.body.length, 0);

  for (const path of ['/../README.md', '/%2e%2e/README.md', '/music/', '/missing.js']) {
    assert.equal((await get(path)).status, 404, `${path} is not served`);
  }
  console.log('serve.py: the accepted compressed copies, types, caching headers, 304s; nothing outside the site');
} catch (error) {
  failed = true;
  console.error(requests.join(''));
  console.error('serve.py: ' + (error.stack || error));
} finally {
  server.kill();
}
process.exit(failed ? 1 : 0);
