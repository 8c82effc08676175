// scripts/web/serve.py as a browser meets it: the compressed copy it accepts (brotli before gzip,
// none for a coding it refuses with q=0 or for files kept as they are), the file's own type,
// the caching headers a new build relies on, a 304 for an unchanged file (and a 200 for a file
// rewritten within the second it was served), and nothing outside the site. Usage: node serve_site.mjs [SITE_DIR] (default build/web/site).
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, utimesSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { request } from 'node:http';
import { fileURLToPath } from 'node:url';
import { dirname, join } from 'node:path';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';

const here = dirname(fileURLToPath(import.meta.url));
const root = join(here, '..', '..');
const site = process.argv[2] || join(root, 'build', 'web', 'site');

// serve.py on `dir` at a free port: its base URL, and what it wrote to stderr (its request log).
async function serve(dir) {
  const child = spawn('python3', [join(root, 'scripts', 'web', 'serve.py'), dir, '--port', '0'], { stdio: ['ignore', 'pipe', 'pipe'] });
  const log = [];
  child.stderr.on('data', (chunk) => log.push(String(chunk)));
  const url = await new Promise((done, fail) => {
    child.stdout.on('data', (chunk) => {
      const found = /http:\/\/\S+\//.exec(String(chunk));
      if (found) done(found[0]);
    });
    child.on('exit', (code) => fail(new Error(`serve.py stopped (${code})`)));
  });
  return { child, url, log };
}

const server = await serve(site);
const base = server.url;
const requests = server.log;
// A site of one file this test rewrites.
const scratch = mkdtempSync(join(tmpdir(), 'voltrane-serve-'));
let scratchServer = null;

function get(path, headers = {}, from = base) {
  return new Promise((done, fail) => {
    request(new URL(path, from), { headers }, (response) => {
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
  const asBrotli = await get('/voltrane.js', { 'Accept-Encoding': 'br', 'If-None-Match': first.headers.etag });
  assert.equal(asBrotli.status, 304, 'the ETag of the copy sent stands for it');
  const plain = await get('/voltrane.js', { 'Accept-Encoding': '', 'If-None-Match': first.headers.etag });
  assert.equal(plain.status, 200, 'the brotli copy\'s ETag does not stand for the plain file');
  assert.notEqual(plain.headers.etag, first.headers.etag);

  // A build that rewrites a file within the second it was served: the date cannot tell, the ETag must.
  const file = join(scratch, 'page.js');
  const second = Math.floor(Date.now() / 1000) - 60;
  writeFileSync(file, 'old();\n');
  utimesSync(file, second + 0.1, second + 0.1);
  scratchServer = await serve(scratch);
  const old = await get('/page.js', {}, scratchServer.url);
  writeFileSync(file, 'new();\n');
  utimesSync(file, second + 0.6, second + 0.6);
  const revalidate = { 'If-None-Match': old.headers.etag, 'If-Modified-Since': old.headers['last-modified'] };
  const rewritten = await get('/page.js', revalidate, scratchServer.url);
  assert.equal(rewritten.status, 200, 'a file rewritten within the same second is sent again');
  assert.equal(String(rewritten.body), 'new();\n');
  const current = await get('/page.js', { 'If-None-Match': `"x", ${rewritten.headers.etag}` }, scratchServer.url);
  assert.equal(current.status, 304, 'the new copy, once fetched, is current');

  for (const path of ['/../README.md', '/%2e%2e/README.md', '/music/', '/missing.js']) {
    assert.equal((await get(path)).status, 404, `${path} is not served`);
  }
  console.log('serve.py: the accepted compressed copies, types, caching headers, ETags and 304s; nothing outside the site');
} catch (error) {
  failed = true;
  console.error(requests.join(''));
  console.error('serve.py: ' + (error.stack || error));
} finally {
  server.child.kill();
  scratchServer?.child.kill();
  rmSync(scratch, { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);
