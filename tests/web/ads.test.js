// The interstitial's web-view ad on a phone: an <iframe> over the canvas, pointed at the maker's
// ad page, shown once the page's title carries the ad marker, placed inside the app's view.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { open, phone, shotPath } = require('./browser.js');

let env;
test.before(async () => { env = await open(); });
test.after(async () => { if (env) await env.close(); });

test('the ad frame is an iframe over the canvas, shown for a marked page', { timeout: 60000 }, async () => {
  const page = await phone(env, { profile: '[User]\nfirstrunhelp=shown\n' });
  await page.route('https://api.quillo-scales.example/php/getlink.php**', (r) => r.fulfill({
    status: 200, contentType: 'text/html', headers: { 'Access-Control-Allow-Origin': '*' },
    body: '<!doctype html><title>[VMN132] Our apps</title><body style="background:#fff">An ad</body>'
  }));
  await page.waitForSelector('iframe.webview', { state: 'attached', timeout: 15000 });
  const src = await page.getAttribute('iframe.webview', 'src');
  assert.match(src, /^https:\/\/api\.quillo-scales\.example\/php\/getlink\.php\?API=33&ind=\d+&pr=apsa_ql&rid=\d+$/);
  await page.waitForSelector('iframe.webview', { state: 'visible', timeout: 20000 });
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
