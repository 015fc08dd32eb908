// Prints the browser build's figures: what a first visit downloads (as served, and gzip- and
// brotli-compressed), the bytes Chromium actually receives for the page's own requests on a
// first visit (the pre-compressed copies, through tests/web/serve.js), the time from navigation
// to the first drawn frame in headless Chromium,
// and the cost of the main screen's frames in the page against the native renderer's
// BM_MainScreenFrame640 (from build-release/bench/quillo_bench, else build/bench/quillo_bench,
// when it is there), in the same run; then, for this build and each other web build named
// (today's main, say), the main thread's busy time, the processor time of all the browser's
// processes, the page's turns and the frames painted each second on a still main screen and on
// a tilting digital scale, at pixel ratio 3, with and without Chromium's 4x CPU slow-down; and what a photo costs the page
// while the visual scale loads it (the 7200 x 7200 GIF and progressive JPEG of the decoder's
// corpus, a PNG at the photo limit, a 12-megapixel one and one of noise, whose file is a camera
// photo's size): the check of a download's bytes for the scan-bomb JPEG, the browser's peak
// memory, the longest gap between frames, the photo kept or the message, and the app's memory
// (the WebAssembly heap, which never shrinks) after it. (The noise photo's renderer figures
// also hold this script's own hand-over of its file to the picker.)
// Not a test: numbers for the notes.
// Usage: node tests/web/figures.js [--photos|--still] [OTHER_WEB_DIR ...]   (after the web build;
// Debian's chromium on PATH; --photos: the photos' figures alone; --still: the still and tilting
// screens' costs and the whole frame against the native one, alone)
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { execFileSync } = require('child_process');
const { png, open, phone, waitForText, WEB_DIR } = require('./browser.js');

const NATIVE_BENCH = ['build-release', 'build'].map((b) => path.join(__dirname, '..', '..', b, 'bench', 'quillo_bench'))
  .find((f) => fs.existsSync(f)) || '';

const FIRST_VISIT = ['index.html', 'quillo.js', 'quillo.wasm', 'art-boot.json', 'art.json', 'fonts/DejaVuSans-latin.woff2',
                     'fonts/DejaVuSans-Bold-latin.woff2', 'manifest.webmanifest', 'sw.js', 'icon-192.png', 'icon-512.png'];
const kb = (n) => (n / 1024).toFixed(1).padStart(8) + ' KiB';

// The name a file has in the site: the page lists the release's hashed names (QUILLO_FILES).
function siteName(f) {
  const m = /var QUILLO_FILES = (\{[^<]*\});/.exec(fs.readFileSync(path.join(WEB_DIR, 'index.html'), 'utf8'));
  return (m && JSON.parse(m[1])[f]) || f;
}

function sizes() {
  let raw = 0, gz = 0, br = 0;
  console.log('file                          served      gzip -9     brotli');
  for (const f of FIRST_VISIT) {
    const body = fs.readFileSync(path.join(WEB_DIR, siteName(f)));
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
  if (!NATIVE_BENCH) return null;
  const out = execFileSync(NATIVE_BENCH, ['--benchmark_filter=BM_MainScreenFrame640$', '--benchmark_format=json'],
                           { stdio: ['ignore', 'pipe', 'ignore'] });
  const b = JSON.parse(out).benchmarks[0];
  return b.time_unit === 'ms' ? b.real_time : b.real_time / (b.time_unit === 'us' ? 1000 : 1e6);
}

// The whole main-screen frame of `dir` at 640 wide, measured by timing(), against the native one.
function againstNative(dir, native) {
  if (native === null) return;
  const web = drawCosts[`${dir} view 640x1137 @1`];
  console.log(`${dir}: native BM_MainScreenFrame640 ${native.toFixed(3)} ms; browser / native at 640 wide: ${(web / native).toFixed(2)}`);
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
                  `a frame painted (most in part, rasterised at once) ${cost.draw.toFixed(3)} ms`);
      // The same screen painted whole, as a first frame is, where the page can paint it so.
      const whole = await page.evaluate(() => {
        if (!Module._quillo_web_paint_whole) return null;
        Module.QW.rasteriseEachFrame = true;
        const t0 = performance.now();
        for (let i = 0; i < 60; ++i) Module._quillo_web_paint_whole();
        return (performance.now() - t0) / 60;
      });
      if (whole !== null) console.log(`${label}: the main screen painted whole (rasterised at once): ${whole.toFixed(3)} ms`);
      // The same, one a frame as the page shows them, with what the browser then spends on the
      // main thread to hand the canvas over (its Commit): a frame as a person sees it.
      const shown = await wholeFramesShown(page);
      if (shown !== null) {
        console.log(`${label}: the main screen painted whole and handed over, a frame: ${shown.total.toFixed(3)} ms ` +
                    `of the main thread (painting ${shown.paint.toFixed(3)}, the browser's commit and the rest ${shown.commit.toFixed(3)})`);
      }
      drawCosts[label] = shown !== null ? shown.total : whole !== null ? whole : cost.draw;
    }
    await page.context().close();
  }
  runs.sort((a, b) => a - b);
  console.log(`${label}: navigation to first drawn frame: median ${runs[2].toFixed(0)} ms (of ${runs.map((r) => r.toFixed(0)).join(', ')})`);
}

// 60 animation frames that each paint the screen whole, traced: the paint's own time (the
// animation-frame callback), and all the main thread's work (every task: the paint, and the
// browser's commit and raster of the canvas wherever they fall), each averaged over the frames.
// The app's own loop stands still meanwhile, so its turns are not counted as the frames' cost.
async function wholeFramesShown(page) {
  if (!(await page.evaluate(() => !!Module._quillo_web_paint_whole))) return null;
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Tracing.start', { categories: 'devtools.timeline,disabled-by-default-devtools.timeline,toplevel', transferMode: 'ReturnAsStream' });
  await page.evaluate(() => new Promise((resolve) => {
    let n = 0;
    Module.QW.loopRunning = false;
    const frame = () => {
      Module.QW.rasteriseEachFrame = false;
      Module._quillo_web_paint_whole();
      if (++n < 60) requestAnimationFrame(frame); else setTimeout(resolve, 100);
    };
    requestAnimationFrame(frame);
  }));
  await page.evaluate(() => { Module.QW.loopRunning = true; Module.QW.wakeLoop(); });
  const done = new Promise((resolve) => cdp.once('Tracing.tracingComplete', resolve));
  await cdp.send('Tracing.end');
  const { stream } = await done;
  let data = '';
  for (;;) {
    const chunk = await cdp.send('IO.read', { handle: stream });
    data += chunk.data;
    if (chunk.eof) break;
  }
  await cdp.detach();
  const events = JSON.parse(data);
  const list = Array.isArray(events) ? events : events.traceEvents;
  const main = new Set(list.filter((e) => e.name === 'thread_name' && e.args.name === 'CrRendererMain').map((e) => `${e.pid}:${e.tid}`));
  const sum = (name) => list.filter((e) => e.name === name && e.ph === 'X' && main.has(`${e.pid}:${e.tid}`))
    .reduce((t, e) => t + e.dur, 0) / 1000 / 60;
  const paint = sum('FireAnimationFrame'), all = sum('ThreadControllerImpl::RunTask');
  return { paint, commit: all - paint, total: all };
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

// A first visit on a mid-range phone over a slow mobile network: Chromium's 4x CPU slow-down and
// DevTools' slow-4G profile (1.6 Mbit/s down, 750 kbit/s up, 150 ms), a fresh browser context (a
// cold cache): the time from navigation to the first drawn frame, and the bytes received by then.
async function slowFirstVisit(env) {
  const runs = [];
  for (let i = 0; i < 5; ++i) {
    const context = await env.browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3 });
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 150,
      downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 });
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    let bytes = 0;
    cdp.on('Network.dataReceived', (e) => { bytes += e.encodedDataLength; });
    await page.route('https://api.quillo-scales.example/**', (r) => r.fulfill({ status: 200, body: '', headers: { 'Access-Control-Allow-Origin': '*' } }));
    await page.goto(env.url);
    await page.waitForFunction(() => window.Module && Module.QW && Module.QW.firstFrameMs > 0, null, { timeout: 60000, polling: 20 });
    const ms = await page.evaluate(() => Module.QW.firstFrameMs);
    runs.push({ ms, bytes });
    await context.close();
  }
  runs.sort((a, b) => a.ms - b.ms);
  console.log(`first visit, slow 4G and 4x CPU slow-down: navigation to first drawn frame: median ${runs[2].ms.toFixed(0)} ms ` +
              `(of ${runs.map((r) => r.ms.toFixed(0)).join(', ')}); about ${kb(runs[2].bytes).trim()} received by then`);
}

const PROFILE = '[User]\nfirstrunhelp=shown\ndisableads=1\ncalfactor=500\n';

// The processor time (user and system) the browser's processes have had, in ms.
function processesCpuMs() {
  let ticks = 0;
  for (const pid of browserProcesses()) {
    try {
      const f = fs.readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
      ticks += Number(f[11]) + Number(f[12]);
    } catch (e) { /* gone */ }
  }
  return ticks * 1000 / CLOCK_TICKS;
}
const CLOCK_TICKS = Number(execFileSync('getconf', ['CLK_TCK']).toString().trim()) || 100;

// Over `seconds`: the share of the main thread busy (DevTools' TaskDuration), the processor time
// of all the browser's processes, the page's turns, the frames painted on the canvas and the
// app's frames run, a second each.
async function busy(page, seconds) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Performance.enable');
  const task = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  await page.evaluate(() => {
    if (window.__painted !== undefined) return;
    const qw = Module.QW, end = qw.endFrame;
    window.__painted = 0;
    qw.endFrame = function () { window.__painted++; end(); };
  });
  const counts = () => page.evaluate(() => [window.__painted, Module._quillo_web_frames_run(), Module.QW.loopTurns]);
  const t0 = await task(), p0 = await counts(), c0 = processesCpuMs();
  const w0 = Date.now();
  await page.waitForTimeout(seconds * 1000);
  const t1 = await task(), p1 = await counts(), c1 = processesCpuMs();
  const wall = (Date.now() - w0) / 1000;
  await cdp.detach();
  return { busy: (t1 - t0) / wall, all: (c1 - c0) / wall, painted: (p1[0] - p0[0]) / wall, run: (p1[1] - p0[1]) / wall,
           turns: (p1[2] - p0[2]) / wall };
}

// The phone tilts on and on, a little every frame, as a hand holding it does.
function keepTilting(page) {
  return page.evaluate(() => {
    let i = 0;
    setInterval(() => {
      const y = 0.25 + 0.03 * (i++ % 20);  // past the scale's sensitivity every step
      window.dispatchEvent(new DeviceMotionEvent('devicemotion', {
        accelerationIncludingGravity: { x: 0, y: y * 9.80665, z: 9.0 }, interval: 16 }));
    }, 16);
  });
}

async function mainThread(dir) {
  const env = await open(dir);
  try {
    for (const slow of [1, 4]) {
      const page = await phone(env, { profile: PROFILE, viewport: { width: 390, height: 844 }, scale: 3 });
      const cdp = await page.context().newCDPSession(page);
      await waitForText(page, 'v16. Calibrated!');
      await page.waitForTimeout(1000);
      if (slow > 1) await cdp.send('Emulation.setCPUThrottlingRate', { rate: slow });
      const still = await busy(page, 5);
      await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
      const x = await page.evaluate(() => { const qw = Module.QW; return [qw.box.x + 180 * qw.box.scale, qw.box.y + 835 * qw.box.scale]; });
      await page.mouse.click(x[0] / 3, x[1] / 3);
      await waitForText(page, /^Units: Grams/, 20000);
      await keepTilting(page);
      await page.waitForTimeout(500);
      if (slow > 1) await cdp.send('Emulation.setCPUThrottlingRate', { rate: slow });
      const tilt = await busy(page, 5);
      const f = (r) => `main thread ${(r.busy * 100).toFixed(1)} % busy (${(r.busy * 1000).toFixed(1)} ms a second), ` +
                       `all the browser's processes ${r.all.toFixed(1)} ms a second, ` +
                       `${r.turns.toFixed(0)} turns, ${r.painted.toFixed(0)} frames painted and ${r.run.toFixed(0)} run a second`;
      console.log(`${dir} @3, CPU slow-down ${slow}x: still main screen: ${f(still)}`);
      console.log(`${dir} @3, CPU slow-down ${slow}x: tilting digital scale: ${f(tilt)}`);
      await page.context().close();
    }
  } finally {
    await env.close();
  }
}

// The browser's processes: this script's descendants.
function browserProcesses() {
  const parent = new Map();
  for (const pid of fs.readdirSync('/proc').filter((d) => /^\d+$/.test(d))) {
    try { parent.set(pid, fs.readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ')[1]); } catch (e) { /* gone */ }
  }
  const ours = (pid) => { for (let p = pid; p && p !== '1'; p = parent.get(p)) if (p === String(process.pid)) return true; return false; };
  return [...parent.keys()].filter((pid) => pid !== String(process.pid) && ours(pid));
}

// Each kind of the browser's processes (renderer, gpu, ...): its resident memory and its peak
// (VmHWM), in MiB, the most of each over the processes of that kind; with `reset`, each peak
// is counted again from now (Linux resets a process's high-water mark on "5").
function memoryMiB(pids, reset) {
  const out = {};
  for (const pid of pids) {
    try {
      const kind = (/--type=(\w+)/.exec(fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8')) || [0, 'browser'])[1];
      // (A control of the process, not a file.)
      const peakControl = `/proc/${pid}/clear_refs`;
      if (reset) fs.writeFileSync(peakControl, '5');
      const status = fs.readFileSync(`/proc/${pid}/status`, 'utf8');
      const mib = (name) => Number(new RegExp(name + ':\\s+(\\d+)').exec(status)[1]) / 1024;
      const o = out[kind] || { rss: 0, peak: 0 };
      out[kind] = { rss: Math.max(o.rss, mib('VmRSS')), peak: Math.max(o.peak, mib('VmHWM')) };
    } catch (e) { /* gone */ }
  }
  return out;
}

// A grey PNG of w x h pixels of noise, stored without compression: a file of a camera photo's
// size, where png() makes one of a few bytes.
function noisePng(w, h) {
  const chunk = (type, data) => {
    const len = Buffer.alloc(4); len.writeUInt32BE(data.length);
    const crc = Buffer.alloc(4); crc.writeUInt32BE(zlib.crc32(Buffer.concat([Buffer.from(type), data])));
    return Buffer.concat([len, Buffer.from(type), data, crc]);
  };
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(w, 0); ihdr.writeUInt32BE(h, 4); ihdr[8] = 8; ihdr[9] = 0;
  const rows = Buffer.alloc((w + 1) * h);
  for (let i = 0, seed = 1; i < rows.length; i++) { seed = (seed * 1103515245 + 12345) >>> 0; rows[i] = i % (w + 1) ? seed >>> 24 : 0; }
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk('IHDR', ihdr),
                        chunk('IDAT', zlib.deflateSync(rows, { level: 0 })), chunk('IEND', Buffer.alloc(0))]);
}

async function photos(dir) {
  const CORPUS = path.join(__dirname, '..', '..', 'fuzz', 'corpus', 'picture_decoder');
  const photos = [['7200 x 7200 GIF', fs.readFileSync(path.join(CORPUS, 'hostile_gif_7200_square.gif'))],
                  ['7200 x 7200 JPEG of 100 scans', fs.readFileSync(path.join(CORPUS, 'hostile_jpeg_7200_square_100_scans.jpg'))],
                  ['4096 x 4096 PNG (the photo limit)', png(4096, 4096)], ['4032 x 3024 PNG', png(4032, 3024)],
                  ['4032 x 3024 PNG of noise, a file of 12 MB as a camera\'s', noisePng(4032, 3024)]];
  const env = await open(dir);
  try {
    // The scan-bomb JPEG's check, as the page makes it of a download.
    const page0 = await phone(env, { profile: PROFILE });
    await waitForText(page0, 'v16. Calibrated!');
    const bomb = fs.readFileSync(path.join(CORPUS, 'hostile_jpeg_many_scans.jpg'));
    const check = await page0.evaluate((b) => {
      const bytes = new Uint8Array(b), t0 = performance.now();
      const plan = Module.QW.picturePlan(bytes, false);
      return [plan.verdict, performance.now() - t0];
    }, [...bomb]);
    console.log(`${dir}: a download of the ${(bomb.length / 1024).toFixed(0)} KiB JPEG of 26694 scans: ${check[0]} in ${check[1].toFixed(1)} ms, never decoded`);
    await page0.context().close();

    // Each photo on a page of its own: taken with the picker at the visual scale's Start, then
    // loaded at the question's Yes (pressed as a screen reader presses it).
    for (const [what, bytes] of photos) {
      const page = await phone(env, { profile: '[User]\nfirstrunhelp=shown\ndisableads=1\nscaletype=Visual\ncalibrated_visual=600\n', query: '?os=android' });
      await waitForText(page, 'START');
      const view = async (vx, vy) => {
        const [x, y] = await page.evaluate(([vx, vy]) => { const qw = Module.QW; return [qw.box.x + vx * qw.box.scale, qw.box.y + vy * qw.box.scale]; }, [vx, vy]);
        await page.mouse.click(x / 3, y / 3);
      };
      await view(180, 835);
      await waitForText(page, 'Press Start');
      const chooser = page.waitForEvent('filechooser');
      await view(395, 1070);
      await (await chooser).setFiles({ name: 'photo', mimeType: 'image/*', buffer: bytes });
      await page.waitForFunction(() => Module.QW.photos.size === 1, null, { timeout: 10000 });
      const pids = browserProcesses();
      const before = memoryMiB(pids, true);
      await page.evaluate(() => {
        window.__gaps = [];
        let last = 0;
        const f = (t) => { if (last) window.__gaps.push(t - last); last = t; requestAnimationFrame(f); };
        requestAnimationFrame(f);
        Module.QW.a11yActivate(Module.QW.a11y.nodes.findIndex((x) => x.name === 'Yes'));
      });
      await page.waitForFunction(() => Module.QW.photos.size === 0 || Module.QW.drawnTexts.some((l) => /too large|Unable/.test(l)),
                                 null, { timeout: 60000 });
      await page.waitForTimeout(200);
      const r = await page.evaluate(() => ({ gap: Math.max(...window.__gaps), frames: window.__gaps.length,
        said: Module.QW.drawnTexts.find((l) => /too large|Unable/.test(l)) || null,
        held: [...Module.QW.pictures.values()].map((p) => `${p.w}x${p.h}`), heap: Module.HEAPU8.length / 1048576 }));
      const after = memoryMiB(pids, false);
      console.log(`${dir}: photo ${what}: ${r.said ? 'said: "' + r.said + '"' : 'kept as ' + r.held.join(', ')}; ` +
                  `longest gap between frames ${r.gap.toFixed(0)} ms over ${r.frames}; peak memory ` +
                  ['renderer', 'gpu'].map((k) => `${k} ${after[k].peak.toFixed(0)} MiB (${before[k].rss.toFixed(0)} before)`).join(', ') +
                  `; the app's memory ${r.heap.toFixed(0)} MiB`);
      await page.context().close();
    }
  } finally {
    await env.close();
  }
}

(async () => {
  if (process.argv.includes('--photos')) {
    for (const dir of [WEB_DIR, ...process.argv.slice(2).filter((a) => a !== '--photos')]) await photos(dir);
    return;
  }
  if (process.argv.includes('--still')) {
    const dirs = [WEB_DIR, ...process.argv.slice(2).filter((a) => a !== '--still')];
    for (const dir of dirs) await mainThread(dir);
    const native = nativeFrameMs();
    for (const dir of dirs) {
      const env = await open(dir);
      try {
        await timing(env, { width: 640, height: 1137 }, 1, `${dir} view 640x1137 @1`);
      } finally {
        await env.close();
      }
      againstNative(dir, native);
    }
    return;
  }
  for (const dir of [WEB_DIR, ...process.argv.slice(2)]) await mainThread(dir);
  sizes();
  const native = nativeFrameMs();
  for (const dir of [WEB_DIR, ...process.argv.slice(2)]) {
    const env = await open(dir);
    try {
      await sent(env);
      await slowFirstVisit(env);
      await timing(env, { width: 390, height: 844 }, 3, `${dir} phone 390x844 @3`);
      await timing(env, { width: 640, height: 1137 }, 1, `${dir} view 640x1137 @1`);
    } finally {
      await env.close();
    }
    againstNative(dir, native);
  }
})();
