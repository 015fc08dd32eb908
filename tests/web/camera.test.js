// The camera's path in the page: the photo picker (a file input with `capture`, which opens
// the camera on a phone) keeps the photo taken under the app's path and answers with its size;
// a picker asked for without a tap just before (which would never open) answers with a failure.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const zlib = require('zlib');
const { open, phone, waitFor, waitForText, tapView } = require('./browser.js');

let env;
test.before(async () => { env = await open(); });
test.after(async () => { if (env) await env.close(); });

// A w x h grey PNG.
function png(w, h) {
  const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  const crc = (b) => { let c = 0xffffffff; for (const x of b) c = crcTable[(c ^ x) & 0xff] ^ (c >>> 8); return (c ^ 0xffffffff) >>> 0; };
  const chunk = (t, d) => {
    const body = Buffer.concat([Buffer.from(t), d]), out = Buffer.alloc(body.length + 8);
    out.writeUInt32BE(d.length, 0); body.copy(out, 4); out.writeUInt32BE(crc(body), body.length + 4);
    return out;
  };
  const head = Buffer.alloc(13);
  head.writeUInt32BE(w, 0); head.writeUInt32BE(h, 4); head[8] = 8; head[9] = 0;
  const raw = Buffer.alloc((w + 1) * h, 128);
  for (let y = 0; y < h; y++) raw[y * (w + 1)] = 0;
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', head),
                        chunk('IDAT', zlib.deflateSync(raw)), chunk('IEND', Buffer.alloc(0))]);
}

test('a photo from the picker is kept under the app\'s path; no tap, no picker', { timeout: 60000 }, async () => {
  const page = await phone(env, { profile: '[User]\nfirstrunhelp=shown\ndisableads=1\n' });
  await waitForText(page, 'Please calibrate first!');
  await page.evaluate(() => {
    window.__answers = [];
    // The answers to the app are recorded on their way (the runtime swaps its own entry in on the
    // first call, so the recorder puts itself back).
    const real = Module._quillo_web_camera_done;
    const record = (id, ok, w, h) => {
      window.__answers.push([id, ok, w, h]);
      real(id, ok, w, h);
      Module._quillo_web_camera_done = record;
    };
    Module._quillo_web_camera_done = record;
  });

  // Without a tap just before, the picker cannot open: a failure at once.
  await page.evaluate(() => Module.QW.cameraStart(901, '/quillo/CameraQL/photo.jpg'));
  assert.deepStrictEqual(await page.evaluate(() => window.__answers), [[901, 0, 0, 0]]);

  await tapView(page, 320, 300);  // a tap on the screen, then the app asks for a photo
  const chooser = page.waitForEvent('filechooser');
  await page.evaluate(() => Module.QW.cameraStart(902, '/quillo/CameraQL/photo.jpg'));
  const picker = await chooser;
  assert.strictEqual(await picker.element().getAttribute('capture'), 'environment');
  await picker.setFiles({ name: 'photo.png', mimeType: 'image/png', buffer: png(48, 32) });
  await waitFor(page, () => window.__answers.length === 2);
  assert.deepStrictEqual(await page.evaluate(() => window.__answers[1]), [902, 1, 48, 32]);
  const size = await page.evaluate(() => {
    const id = Module.QW.photoPicture('/quillo/CameraQL/photo.jpg');
    const p = Module.QW.pictures.get(id);
    return [p.w, p.h];
  });
  assert.deepStrictEqual(size, [48, 32]);
  assert.deepStrictEqual(page.errors, []);
  await page.context().close();
});
