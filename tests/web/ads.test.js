// The interstitial's web-view ad on a phone: an <iframe> over the canvas, pointed at the maker's
// ad page, shown once the page's title carries the ad marker, placed inside the app's view; its
// pages leave the back key to the app, cannot reach the app's page, and what the app downloads
// for the interstitial (its picture, within the window's own limits, and the ad page's title
// copy) is bounded.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const http = require('http');
const path = require('path');
const { png, open, phone, until, waitFor, waitForText, tapView, motion, profile, iniValue, HANG_MS, PROFILE_KEY, shotPath } = require('./browser.js');
const { tabTo } = require('./accessibility.js');

let env;
test.before(async () => { env = await open(); });
test.after(async () => { if (env) await env.close(); });

const ADS_PROFILE = '[User]\nfirstrunhelp=shown\ncalfactor=500\n';
const LINK_SERVICE = 'https://api.quillo-scales.example/php/getlink.php**';
const CONTINUE = [320, 850], CONTINUE_TALL = [320, 950], START = [180, 835];

test('the ad frame is an iframe over the canvas, shown for a marked page', { timeout: 60000 }, async () => {
  const page = await phone(env, {
    profile: '[User]\nfirstrunhelp=shown\n',
    routes: [[LINK_SERVICE, (r) => r.fulfill({
      status: 200, contentType: 'text/html', headers: { 'Access-Control-Allow-Origin': '*' },
      body: '<!doctype html><title>[VMN132] Our apps</title><body style="background:#fff">An ad</body>'
    })]]
  });
  await page.waitForSelector('iframe.webview', { state: 'attached', timeout: HANG_MS });
  const src = await page.getAttribute('iframe.webview', 'src');
  assert.match(src, /^https:\/\/api\.quillo-scales\.example\/php\/getlink\.php\?API=33&ind=\d+&pr=apsa_ql&rid=\d+$/);
  await page.waitForSelector('iframe.webview', { state: 'visible', timeout: HANG_MS });
  const [frame, canvas] = await page.evaluate(() => {
    const f = document.querySelector('iframe.webview').getBoundingClientRect();
    const b = Module.QW.box, dpr = window.devicePixelRatio;
    return [{ l: f.left, t: f.top, r: f.right, b: f.bottom }, { l: b.x / dpr, t: b.y / dpr, r: (b.x + b.w) / dpr, b: (b.y + b.h) / dpr }];
  });
  assert.ok(frame.r - frame.l > 100 && frame.b - frame.t > 50, JSON.stringify(frame));
  assert.ok(frame.l >= canvas.l && frame.r <= canvas.r + 0.5 && frame.t >= canvas.t && frame.b <= canvas.b + 0.5,
            JSON.stringify({ frame, canvas }));
  // The sandbox keeps the app's page its own.
  assert.ok(!(await page.getAttribute('iframe.webview', 'sandbox')).includes('allow-top-navigation'));
  await page.screenshot({ path: shotPath('web-interstitial-ad.png') });
  assert.deepStrictEqual(page.errors, []);
  await page.context().close();
});

// A tall ad page is cut to end above the continue control (its frame would take the control's
// touches) and scrolls inside its frame; Continue answers a tap and the keyboard.
test('a tall ad page keeps its frame above Continue, scrolling inside it', { timeout: 90000 }, async () => {
  const page = await phone(env, {
    profile: ADS_PROFILE,
    routes: [[LINK_SERVICE, (r) => r.fulfill({
      status: 200, contentType: 'text/html', headers: { 'Access-Control-Allow-Origin': '*' },
      body: '<!doctype html><title>[VMN132BIG] Our apps</title><body><div style="height:4000px">A tall ad</div></body>'
    })]]
  });
  const boxes = () => page.evaluate(() => {
    const rect = (e) => { const r = e.getBoundingClientRect(); return { l: r.left, t: r.top, r: r.right, b: r.bottom }; };
    const qw = Module.QW, f = document.querySelector('iframe.webview');
    const i = qw.a11y.nodes.findIndex((n) => n.name === 'Continue');
    return { frame: f && rect(f), shown: !!f && !f.hidden, scrolling: f && f.getAttribute('scrolling'),
             control: i < 0 ? null : rect(qw.a11y.elements[i]) };
  });
  // The tall design once the page is confirmed: shown, taller than wide.
  const tall = async () => {
    const b = await boxes();
    return b.shown && b.control && b.frame.b - b.frame.t > b.frame.r - b.frame.l;
  };
  await until(page, tall, 'the tall frame shown');
  await motion(page, 0.25);  // a phone with a sensor
  await waitForContinue(page);
  const { frame, scrolling, control } = await boxes();
  assert.ok(frame.b <= control.t, `the frame ${JSON.stringify(frame)} reaches over Continue ${JSON.stringify(control)}`);
  assert.strictEqual(scrolling, 'auto', 'the cut page scrolls inside its frame');
  // (No screenshot before the tap: one taken while the frame shows leaves Chromium sending touches
  // at the frame scaled by the pixel ratio, over Continue, until the frame is laid out again.)
  await tapView(page, ...CONTINUE_TALL);
  await waitForText(page, 'v16. Calibrated!');
  // On the way to a scale the same page comes back in its cut frame, and the keyboard continues.
  await tapView(page, ...START);
  await waitForText(page, 'Please Wait...');
  await until(page, tall, 'the tall frame shown again');
  await waitForContinue(page);
  const again = await boxes();
  assert.ok(again.frame.b <= again.control.t, JSON.stringify(again));
  await page.screenshot({ path: shotPath('web-interstitial-tall-ad.png') });
  await tabTo(page, 'Continue');
  await page.keyboard.press('Enter');
  await waitForText(page, 'Units: Grams - Sensitivity: 1200 (MG shift)');
  assert.deepStrictEqual(page.errors, []);
  await page.context().close();
});

function waitForContinue(page) {
  return waitFor(page, () => {
    const lines = Module.QW.drawnTexts;
    return lines.includes('Quillo Digital Scales') && !lines.some((l) => l.startsWith('Please Wait'));
  }, undefined, 'the interstitial ready to continue');
}

test('one back press leaves a scale reached through the interstitial', { timeout: 90000 }, async () => {
  const page = await phone(env, {
    profile: ADS_PROFILE,
    routes: [[LINK_SERVICE, (r) => r.fulfill({
      status: 200, contentType: 'text/html', headers: { 'Access-Control-Allow-Origin': '*' },
      body: '<!doctype html><title>[VMN132] Our apps</title><body>An ad</body>'
    })]]
  });
  await page.waitForSelector('iframe.webview', { state: 'visible', timeout: HANG_MS });
  await motion(page, 0.25);  // a phone with a sensor
  await waitForContinue(page);
  await tapView(page, ...CONTINUE);
  await waitForText(page, 'v16. Calibrated!');
  await tapView(page, ...START);
  await waitForText(page, 'Please Wait...');
  await waitForContinue(page);
  await tapView(page, ...CONTINUE);
  await waitForText(page, 'Units: Grams - Sensitivity: 1200 (MG shift)');
  // The ad frame's pages left no entries of their own in the tab's history.
  await page.evaluate(() => history.back());
  await waitForText(page, 'v16. Calibrated!');
  assert.deepStrictEqual(page.errors, []);
  await page.context().close();
});

test("the ad page cannot reach the app's page or storage, even from the app's own origin", { timeout: 60000 }, async () => {
  const adPage = `${env.url}house-ad.html`;
  env.server.pages.set('/house-ad.html', {
    type: 'text/html', headers: { 'Access-Control-Allow-Origin': '*' },
    body: `<!doctype html><title>[VMN132] Our apps</title><script>
      const evil = '[User]\\nfirstrunhelp=shown\\ndisableads=0\\nhacked=1\\n', reached = [];
      try { parent.localStorage.setItem('${PROFILE_KEY}', evil); reached.push('parent storage'); } catch (e) {}
      try { localStorage.setItem('${PROFILE_KEY}', evil); reached.push('storage'); } catch (e) {}
      try { parent.document.title = 'hacked'; reached.push('parent page'); } catch (e) {}
      parent.postMessage({ reached }, '*');
    </script>`
  });
  const page = await phone(env, {
    profile: ADS_PROFILE,
    // The ad page's report is taken from the start, however soon it comes.
    init: () => {
      if (window !== window.top) return;
      window.addEventListener('message', (e) => { if (e.data && e.data.reached) window.__reached = e.data.reached; });
    },
    routes: [[LINK_SERVICE, (r) => r.fulfill({ status: 302, headers: { Location: adPage, 'Access-Control-Allow-Origin': '*' } })]]
  });
  await page.waitForSelector('iframe.webview', { state: 'visible', timeout: HANG_MS });
  assert.deepStrictEqual(await waitFor(page, () => window.__reached, undefined, "the ad page's report"), []);
  assert.strictEqual(iniValue(await profile(page), 'hacked'), null);
  assert.ok(!(await page.getAttribute('iframe.webview', 'sandbox')).includes('allow-same-origin'));
  assert.deepStrictEqual(page.errors, []);
  await page.context().close();
});


const CORPUS = path.join(__dirname, '..', '..', 'fuzz', 'corpus', 'picture_decoder');

// The window's limits before the browser decodes a download: its size, its structure and its
// scans are checked first, and what breaks them never reaches the decoder; the bottom banner then
// goes on with its own pictures, as on the desktop.
test('a downloaded picture is decoded only within the window\'s limits', { timeout: 90000 }, async () => {
  const corpus = (name) => fs.readFileSync(path.join(CORPUS, name));
  const cases = [
    ['a banner', png(320, 50, 1), 'image/png', 'decode'],
    ['16000 x 16000 pixels (a gigabyte decoded)', png(16000, 16000, 1), 'image/png', 'too large'],
    ['a JPEG of 26694 scans (24 s of decoding)', corpus('hostile_jpeg_many_scans.jpg'), 'image/jpeg', 'refused'],
    ['a PNG whose text runs past its end', corpus('hostile_png_text_past_end.png'), 'image/png', 'refused'],
    ['a GIF whose first image cannot start', corpus('hostile_gif_second_image_huge.gif'), 'image/gif', 'refused']
  ];
  for (const [what, picture, type, verdict] of cases) {
    const page = await phone(env, {
      profile: ADS_PROFILE,
      init: () => {
        // Every picture handed to the decoder (by its size in bytes), and each check's verdict.
        window.__decoded = [];
        window.__plans = [];
        const decode = window.createImageBitmap;
        window.createImageBitmap = function (...args) {
          window.__decoded.push(args[0].size);
          return decode.apply(this, args);
        };
        const watch = setInterval(() => {
          if (!window.Module || !Module.QW || !Module.QW.picturePlan) return;
          clearInterval(watch);
          const plan = Module.QW.picturePlan;
          Module.QW.picturePlan = function (...args) {
            const p = plan.apply(this, args);
            window.__plans.push(p.verdict);
            return p;
          };
        }, 0);
      }
    });
    await page.route('https://api.quillo-scales.example/appads/ads/**', (r) =>
      r.fulfill({ status: 200, contentType: type, headers: { 'Access-Control-Allow-Origin': '*' }, body: picture }));
    await waitFor(page, () => window.__plans.length > 0);
    assert.deepStrictEqual(await page.evaluate(() => window.__plans), [verdict], what);
    assert.deepStrictEqual(await page.evaluate(() => window.__decoded), verdict === 'decode' ? [picture.length] : [], what);
    if (verdict === 'decode') await waitFor(page, () => Module.QW.pictures.size === 1);
    else assert.strictEqual(await page.evaluate(() => Module.QW.pictures.size), 0, what);
    assert.deepStrictEqual(page.errors, []);
    await page.context().close();
  }
});

test("the ad page's title copy is read no further than the app's limit", { timeout: 60000 }, async () => {
  // An ad page that never ends: its bytes sent to the title's copy (not to the frame) are counted.
  let sentToCopy = 0, copyClosed = false;
  const endless = http.createServer((req, res) => {
    res.writeHead(200, { 'Content-Type': 'text/html', 'Access-Control-Allow-Origin': '*' });
    if (req.headers['sec-fetch-dest'] === 'iframe') { res.end('<!doctype html><title>[VMN132] Ours</title>'); return; }
    // Sent as fast as the page takes it, never ahead of what it has read: what the sockets hold
    // on the way stays small beside the limit, however slow a loaded machine makes the page.
    const filler = Buffer.alloc(64 * 1024, 'x');
    const more = () => {
      if (res.destroyed) return;
      if (sentToCopy >= 64 * 1024 * 1024) { res.end(); return; }
      sentToCopy += filler.length;
      if (res.write(filler)) setTimeout(more, 2);
      else res.once('drain', more);
    };
    res.write('<!doctype html><title>[VMN132] Ours</title>');
    res.on('close', () => { copyClosed = true; });
    more();
  });
  await new Promise((resolve) => endless.listen(0, '127.0.0.1', resolve));
  const adPage = `http://127.0.0.1:${endless.address().port}/ad`;
  const page = await phone(env, {
    profile: ADS_PROFILE,
    routes: [[LINK_SERVICE, (r) => r.fulfill({ status: 302, headers: { Location: adPage, 'Access-Control-Allow-Origin': '*' } })]]
  });
  await page.waitForSelector('iframe.webview', { state: 'attached', timeout: HANG_MS });
  await until(page, () => copyClosed, 'the copy given up');
  // The browser's network layer reads ahead of the page by several MiB, more on a loaded
  // machine; a copy read to the end would take all 64 MiB.
  assert.ok(sentToCopy < 16 * 1024 * 1024, `${sentToCopy} bytes sent to the copy`);
  await page.context().close();
  await new Promise((resolve) => endless.close(resolve));
});
