// Prints the browser build's figures: what a first visit downloads (as served, and gzip- and
// brotli-compressed), the bytes Chromium actually receives for the page's own requests on a
// first visit (the pre-compressed copies, through tests/web/serve.js), the time from navigation
// to the first drawn frame in headless Chromium,
// and the cost of the main screen's frames in the page against the native renderer's
// BM_MainScreenFrame640 (from build/bench/quillo_bench when it is there), in the same run.
// Not a test: numbers for the notes.
// Usage: node tests/web/figures.js   (after the web build; Debian's chromium on PATH)
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { execFileSync } = require('child_process');
const { open, phone, waitForText, WEB_DIR } = require('./browser.js');

const NATIVE_BENCH = path.join(__dirname, '..', '..', 'build', 'bench', 'quillo_bench');

const FIRST_VISIT = ['index.html', 'quillo.js', 'quillo.wasm', 'art.json', 'fonts/DejaVuSans-latin.woff2',
                     'fonts/DejaVuSans-Bold-latin.woff2', 'manifest.webmanifest', 'sw.js', 'icon-192.png', 'icon-512.png'];
const kb = (n) => (n / 1024).toFixed(1).padStart(8) + ' KiB';

function sizes() {
  let raw = 0, gz = 0, br = 0;
  console.log('file                          served      gzip -9     brotli');
  for (const f of FIRST_VISIT) {
    const body = fs.readFileSync(path.join(WEB_DIR, f));
    const g = zlib.gzipSync(body, { level: 9 }).length;
    const b = zlib.brotliCompressSync(body, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
    raw += body.length; gz += g; br += b;
    console.log(f.padEnd(26), kb(body.length), kb(g), kb(b));
  }
  console.log('first visit'.padEnd(26), kb(raw), kb(gz), kb(br));
}

const drawCosts = {};

// The native window's software rendering of the same main screen, 640 pixels wide.
function nativeFrameMs() {
  if (!fs.existsSync(NATIVE_BENCH)) return null;
  const out = execFileSync(NATIVE_BENCH, ['--benchmark_filter=BM_MainScreenFrame640$', '--benchmark_format=json'],
                           { stdio: ['ignore', 'pipe', 'ignore'] });
  const b = JSON.parse(out).benchmarks[0];
  return b.time_unit === 'ms' ? b.real_time : b.real_time / (b.time_unit === 'us' ? 1000 : 1e6);
}

async function timing(env, viewport, scale, label) {
  const runs = [];
  for (let i = 0; i < 5; ++i) {
    const page = await phone(env, { profile: '[User]\nfirstrunhelp=shown\ndisableads=1\ncalfactor=500\n', viewport, scale });
    await page.waitForFunction(() => Module.QW.firstFrameMs > 0, null, { timeout: 30000 });
    runs.push(await page.evaluate(() => Module.QW.firstFrameMs));
    if (i === 4) {
      await waitForText(page, 'v16. Calibrated!');
      await page.waitForTimeout(1000);
      // The main screen's frames, each drawn to the canvas's pixels at once.
      const cost = await page.evaluate(() => new Promise((resolve) => {
        Module.QW.rasteriseEachFrame = true;
        Module._quillo_web_reset_costs();
        const f0 = Module._quillo_web_frames_run();
        setTimeout(() => resolve({ frames: Module._quillo_web_frames_run() - f0, update: Module._quillo_web_update_cost_ms(),
                                   draw: Module._quillo_web_draw_cost_ms() }), 3000);
      }));
      console.log(`${label}: ${cost.frames} frames in 3 s; a frame's update ${cost.update.toFixed(3)} ms, ` +
                  `its drawing (rasterised at once) ${cost.draw.toFixed(3)} ms`);
      drawCosts[label] = cost.draw;
    }
    await page.context().close();
  }
  runs.sort((a, b) => a - b);
  console.log(`${label}: navigation to first drawn frame: median ${runs[2].toFixed(0)} ms (of ${runs.map((r) => r.toFixed(0)).join(', ')})`);
}

// What the page's own requests bring over the wire on a first visit (a fresh browser context),
// until its first frame has been drawn and a second has passed.
async function sent(env) {
  const page = await env.browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3 })
    .then((c) => c.newPage());
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Network.enable');
  const urls = new Map();
  let total = 0;
  cdp.on('Network.responseReceived', (e) => urls.set(e.requestId, e.response.url));
  cdp.on('Network.loadingFinished', (e) => {
    total += e.encodedDataLength;
    const u = urls.get(e.requestId);
    if (u && /^https?:/.test(u)) console.log('  ' + new URL(u).pathname.padEnd(40), kb(e.encodedDataLength));
  });
  await page.route('https://api.quillo-scales.example/**', (r) => r.fulfill({ status: 200, body: '', headers: { 'Access-Control-Allow-Origin': '*' } }));
  await page.goto(env.url);
  await page.waitForFunction(() => window.Module && Module.QW && Module.QW.firstFrameMs > 0, null, { timeout: 30000 });
  await page.waitForTimeout(1000);
  console.log('first visit, the page\'s requests as received'.padEnd(42), kb(total));
  await page.context().close();
}

(async () => {
  sizes();
  const env = await open();
  try {
    await sent(env);
    await timing(env, { width: 390, height: 844 }, 3, 'phone 390x844 @3');
    await timing(env, { width: 640, height: 1137 }, 1, 'view 640x1137 @1');
  } finally {
    await env.close();
  }
  const native = nativeFrameMs();
  if (native !== null) {
    const web = drawCosts['view 640x1137 @1'];
    console.log(`native BM_MainScreenFrame640: ${native.toFixed(3)} ms; browser / native at 640 wide: ${(web / native).toFixed(2)}`);
  }
})();
