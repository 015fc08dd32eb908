// The page's fonts: each DejaVu face cut to the characters the app draws, with the whole face
// behind it. Every text written in the tree is inside the cut; a page that draws only those
// never downloads a whole face; a character beyond the cut still shows, in the same face.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const { open, phone, waitFor, waitForText, waitForPainted, PROFILE_KEY } = require('./browser.js');

const ROOT = path.join(__dirname, '..', '..');
// Where the app's texts are written: its C++ (string literals) and its pictures' words.
const SOURCE_FOLDERS = ['shell', 'scales', 'converter', 'widgets', 'ads', 'engage', 'push', 'assembly', 'platform', 'apps'];

function cutRanges() {
  return fs.readFileSync(path.join(ROOT, 'platform', 'web', 'fonts', 'latin.unicodes'), 'utf8').split('\n')
    .filter((l) => /^U\+/.test(l))
    .map((l) => l.slice(2).split('-').map((h) => parseInt(h, 16)))
    .map(([a, b]) => [a, b === undefined ? a : b]);
}

const inCut = (ranges, code) => ranges.some(([a, b]) => code >= a && code <= b);

function files(dir, test) {
  if (!fs.existsSync(dir)) return [];
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((e) => {
    const p = path.join(dir, e.name);
    return e.isDirectory() ? files(p, test) : test(p) ? [p] : [];
  });
}

// Every literal text: [file, text].
function literalTexts() {
  const out = [];
  for (const folder of SOURCE_FOLDERS) {
    for (const f of files(path.join(ROOT, folder), (p) => /\.(cpp|h|inc)$/.test(p))) {
      const src = fs.readFileSync(f, 'utf8');
      for (const m of src.matchAll(/"((?:[^"\\\n]|\\.)*)"/g)) out.push([f, m[1]]);
    }
  }
  for (const f of files(path.join(ROOT, 'art', 'svg'), (p) => p.endsWith('.svg'))) {
    for (const m of fs.readFileSync(f, 'utf8').matchAll(/<text[^>]*>([^<]*)<\/text>/g)) out.push([f, m[1]]);
  }
  return out;
}

test('every text written in the tree is inside the fonts\' cut, with what a user types on a Latin keyboard', () => {
  const ranges = cutRanges();
  const outside = [];
  for (const [file, text] of literalTexts()) {
    for (const ch of text) {
      if (!inCut(ranges, ch.codePointAt(0))) outside.push(`${path.relative(ROOT, file)}: "${ch}" in "${text}"`);
    }
  }
  assert.deepStrictEqual(outside, []);
  // Typed values and names: Latin letters with their accents, and the usual signs.
  for (const ch of 'AZaz09.,-+ ÄÖÜßéèêçñøåÆŒœŠšŽžŁłĆćĘęŐőŰűčřť€£¥°µ±×÷–—‘’“”…') {
    assert.ok(inCut(ranges, ch.codePointAt(0)), `"${ch}" is not in the cut`);
  }
});

let env;
test.before(async () => { env = await open(); });
test.after(async () => { if (env) await env.close(); });

test('the page downloads only the cut faces, and a character beyond them shows in the whole face', async () => {
  const page = await phone(env, { profile: '[User]\nfirstrunhelp=shown\ndisableads=1\ncalfactor=500\n' });
  // The fonts the page has fetched (the page asks for its cut faces with its own markup, before
  // any script runs), by name without the content hash the build gives them.
  const fetched = () => page.evaluate(() => performance.getEntriesByType('resource').map((e) => new URL(e.name).pathname)
    .filter((p) => p.includes('/fonts/')).map((p) => p.split('/').pop().replace(/\.[0-9a-f]{16}\./, '.')));
  await waitForText(page, 'v16. Calibrated!');
  // Every word of the screen measured and painted with the faces the page took for them.
  await waitForPainted(page);
  const cutOnly = (await fetched()).sort();
  // Beyond the cut: Cyrillic, Greek, an arrow. They are measured as the desktop's font library
  // measures them once the whole face has come.
  const measure = () => page.evaluate(() => ['ЖЖЖ', 'ΩΩΩ', '→→→'].map((t) => [Module.QW.textWidth(0, 24, t), Module.QW.textWidth(1, 24, t)]));
  await measure();  // asks for the whole faces
  await waitFor(page, () => [...document.fonts].every((f) => f.status === 'loaded'), undefined, 'every face loaded, the whole ones too');
  const widths = await measure();
  const fonts = await fetched();
  assert.deepStrictEqual(cutOnly, ['DejaVuSans-Bold-latin.woff2', 'DejaVuSans-latin.woff2']);
  assert.ok(fonts.includes('DejaVuSans.ttf') && fonts.includes('DejaVuSans-Bold.ttf'), fonts.join(', '));
  // [regular, bold] widths at 24 px as FreeType gives them with the whole DejaVu faces.
  const expected = [[78, 88], [55, 61], [60, 60]];
  widths.forEach((w, i) => w.forEach((v, j) => assert.ok(Math.abs(v - expected[i][j]) <= 3, `${i}/${j}: ${v} against ${expected[i][j]}`)));
  assert.deepStrictEqual(page.errors, []);
  await page.context().close();
});

// A slow network: the first frames do not wait for the app's faces, and once they have come every
// word is measured and painted again with them, as a page that had them from the start paints it.
test('the first frame does not wait for the fonts, and their coming repaints the screen with them', { timeout: 60000 }, async () => {
  const context = await env.browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3 });
  await context.addInitScript(([k, text]) => localStorage.setItem(k, text),
                              [PROFILE_KEY, '[User]\nfirstrunhelp=shown\ndisableads=1\ncalfactor=500\n']);
  await context.route('https://api.quillo-scales.example/**', (r) =>
    r.fulfill({ status: 200, body: '', headers: { 'Access-Control-Allow-Origin': '*' } }));
  // The cut faces are held until the first frame has been drawn: a first frame that waited for
  // them would never come.
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  await context.route(/\/fonts\/DejaVuSans(-Bold)?-latin\.[0-9a-f]{16}\.woff2$/, async (r) => {
    await held;
    await r.continue();
  });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(env.url, { waitUntil: 'commit' });
  await waitFor(page, () => window.Module && Module.QW && Module.QW.firstFrameMs > 0, undefined, 'a first frame while the fonts are held');
  release();
  await waitFor(page, () => [...document.fonts].filter((f) => f.status === 'loaded').length >= 2);
  const [first, fontsCame] = await page.evaluate(() => [Module.QW.firstFrameMs, Math.min(...performance.getEntriesByType('resource')
    .filter((e) => /-latin\.[0-9a-f]{16}\.woff2$/.test(e.name)).map((e) => e.responseEnd))]);
  assert.ok(first > 0 && first < fontsCame, `the first frame (${first} ms) is drawn before the fonts come (${fontsCame} ms)`);
  await waitForText(page, 'v16. Calibrated!');
  await waitForPainted(page);  // the faces' coming painted
  const differ = await page.evaluate(() => {
    const qw = Module.QW, w = qw.width, h = qw.height;
    const before = qw.readPixels(0, 0, w, h).data;
    // Every word measured and painted afresh: the screen as a page with the fonts from the start paints it.
    qw.ascents.clear();
    qw.sprites.forEach((s) => { if (s) s.strips.clear(); });
    Module._quillo_web_fonts_loaded();
    Module._quillo_web_paint_whole();
    const after = qw.readPixels(0, 0, w, h).data;
    let n = 0;
    for (let i = 0; i < before.length; i += 4) if (before[i] !== after[i] || before[i + 1] !== after[i + 1] || before[i + 2] !== after[i + 2]) ++n;
    return n;
  });
  assert.strictEqual(differ, 0, `${differ} pixels differ from the screen painted afresh with the fonts`);
  assert.deepStrictEqual(errors, []);
  await context.close();
});
