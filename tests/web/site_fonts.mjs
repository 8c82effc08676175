// The fonts packed into the site are cut to the characters the game can draw: every character of
// the tables, the scene and the sources that the whole font has must still be in the cut one (a
// lost glyph shows as an empty box, on the web only). Usage: node site_fonts.mjs [SITE_DIR]
// (default build/web/site; the whole fonts are read from VT_WEB_FONTS, default Debian's DejaVu).
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { dirname, join } from 'node:path';

const here = dirname(fileURLToPath(import.meta.url));
const root = join(here, '..', '..');
const site = process.argv[2] || join(root, 'build', 'web', 'site');
const wholeFonts = process.env.VT_WEB_FONTS || '/usr/share/fonts/truetype/dejavu';
const FONTS = ['DejaVuSans.ttf', 'DejaVuSans-Bold.ttf'];

// The characters a TrueType font maps to a glyph, from its Windows Unicode cmap (format 12, else 4).
function mappedCharacters(font) {
  const tables = font.readUInt16BE(4);
  let cmap = -1;
  for (let i = 0; i < tables; i++) {
    if (font.toString('latin1', 12 + 16 * i, 16 + 16 * i) === 'cmap') cmap = font.readUInt32BE(20 + 16 * i);
  }
  assert.ok(cmap >= 0, 'the font has a cmap');
  const subtables = new Map();
  for (let i = 0; i < font.readUInt16BE(cmap + 2); i++) {
    const at = cmap + 4 + 8 * i;
    subtables.set(`${font.readUInt16BE(at)},${font.readUInt16BE(at + 2)}`, cmap + font.readUInt32BE(at + 4));
  }
  const mapped = new Set();
  if (subtables.has('3,10')) {
    const at = subtables.get('3,10');
    for (let g = 0; g < font.readUInt32BE(at + 12); g++) {
      const group = at + 16 + 12 * g;
      for (let c = font.readUInt32BE(group); c <= font.readUInt32BE(group + 4); c++) mapped.add(c);
    }
    return mapped;
  }
  const at = subtables.get('3,1');
  assert.ok(at !== undefined, 'the font has a Unicode cmap');
  const segments = font.readUInt16BE(at + 6) / 2;
  const ends = at + 14;
  const starts = ends + 2 * segments + 2;
  const deltas = starts + 2 * segments;
  const rangeOffsets = deltas + 2 * segments;
  for (let s = 0; s < segments; s++) {
    const rangeOffset = font.readUInt16BE(rangeOffsets + 2 * s);
    for (let c = font.readUInt16BE(starts + 2 * s); c <= font.readUInt16BE(ends + 2 * s) && c !== 0xffff; c++) {
      let glyph = c;
      if (rangeOffset) {
        const slot = rangeOffsets + 2 * s + rangeOffset + 2 * (c - font.readUInt16BE(starts + 2 * s));
        glyph = font.readUInt16BE(slot);
      }
      if (glyph && (glyph + font.readInt16BE(deltas + 2 * s)) % 65536) mapped.add(c);
    }
  }
  return mapped;
}

// The packed files, by their path in the page's file system, as the loader script lists them.
function packedFiles() {
  const loader = readFileSync(join(site, 'voltrane.js'), 'utf8');
  const listing = /loadPackage\((\{"files":.*?"package_uuid":"[^"]*"\})\)/.exec(loader);
  assert.ok(listing, 'the loader script lists the packed files');
  const data = readFileSync(join(site, 'voltrane.data'));
  const files = new Map();
  for (const { filename, start, end } of JSON.parse(listing[1]).files) files.set(filename, data.subarray(start, end));
  return files;
}

function filesUnder(dir, pattern) {
  return readdirSync(dir, { recursive: true, withFileTypes: true })
    .filter((entry) => entry.isFile() && pattern.test(entry.name))
    .map((entry) => join(entry.parentPath ?? entry.path, entry.name));
}

let failed = false;
try {
  const texts = [
    ...filesUnder(join(root, 'assets', 'tables'), /./),
    join(root, 'assets', 'scene.toml'),
    ...filesUnder(join(root, 'src'), /\.(cpp|hpp)$/),
  ];
  const used = new Set();
  for (const file of texts) for (const character of readFileSync(file, 'utf8')) used.add(character.codePointAt(0));
  const packed = packedFiles();
  for (const name of FONTS) {
    const cut = packed.get(`/share/voltrane/fonts/${name}`);
    assert.ok(cut, `${name} is packed`);
    const whole = mappedCharacters(readFileSync(join(wholeFonts, name)));
    const kept = mappedCharacters(cut);
    const lost = [...used].filter((c) => whole.has(c) && !kept.has(c) && c >= 0x20);
    assert.deepEqual(lost.map((c) => String.fromCodePoint(c)), [], `${name}: characters the game uses that the cut font lost`);
    assert.ok(kept.size < whole.size, `${name} is cut (${kept.size} of ${whole.size} characters)`);
  }
  console.log(`site fonts: every character of ${texts.length} texts that the whole fonts draw is kept`);
} catch (error) {
  failed = true;
  console.error('site fonts: ' + (error.stack || error));
}
process.exit(failed ? 1 : 0);
