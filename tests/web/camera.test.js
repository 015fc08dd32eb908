// The camera's path in the page: the photo picker (a file input with `capture`, which opens
// the camera on a phone) keeps the photo taken under the app's path and answers with its size;
// a picker asked for without a tap just before (which would never open) answers with a failure.
// The app's load of the photo is answered later, the photo decoded off the page's thread: one
// past the photo limit is refused with a message and never decoded, a large one is decoded at
// the size the visual scale can use.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const { png, open, phone, waitFor, waitForText, tapView } = require('./browser.js');
const { press } = require('./accessibility.js');

const CORPUS = path.join(__dirname, '..', '..', 'fuzz', 'corpus', 'picture_decoder');

let env;
test.before(async () => { env = await open(); });
test.after(async () => { if (env) await env.close(); });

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
  const loaded = await page.evaluate(() => new Promise((resolve) => {
    const real = Module._quillo_web_photo_done;
    Module._quillo_web_photo_done = (id, picture, w, h, tooLarge) => {
      Module._quillo_web_photo_done = real;
      real(id, picture, w, h, tooLarge);
      const p = Module.QW.pictures.get(picture);
      resolve([id, w, h, tooLarge, p.w, p.h]);
    };
    Module.QW.photoLoad(903, '/quillo/CameraQL/photo.jpg');
  }));
  assert.deepStrictEqual(loaded, [903, 48, 32, 0, 48, 32]);
  assert.deepStrictEqual(page.errors, []);
  await page.context().close();
});

const TOO_LARGE = /^The photo is too large sorry/;

test('a photo past the limit is refused with a message, never decoded; a large one is kept at the size the screen can use', { timeout: 90000 }, async () => {
  const page = await phone(env, {
    profile: '[User]\nfirstrunhelp=shown\ndisableads=1\nscaletype=Visual\ncalibrated_visual=600\n',
    query: '?os=android',
    init: () => {
      // Every picture handed to the decoder: its bytes (or a picture decoded already) and the
      // size asked for.
      window.__decoded = [];
      const decode = window.createImageBitmap;
      window.createImageBitmap = function (...args) {
        window.__decoded.push([args[0] instanceof Blob ? args[0].size : 'decoded', args[1] ? [args[1].resizeWidth, args[1].resizeHeight] : null]);
        return decode.apply(this, args);
      };
    }
  });
  await waitForText(page, 'START');
  await tapView(page, 180, 835);
  await waitForText(page, 'Press Start');

  // The first photo through the picker: 52 megapixels of GIF in 36 KB.
  const gif = fs.readFileSync(path.join(CORPUS, 'hostile_gif_7200_square.gif'));
  const chooser = page.waitForEvent('filechooser');
  await tapView(page, 395, 1070);
  await (await chooser).setFiles({ name: 'photo.gif', mimeType: 'image/gif', buffer: gif });
  await waitFor(page, () => Module.QW.photos.size === 1);
  await press(page, 'button', 'Yes');
  await waitForText(page, TOO_LARGE);
  await press(page, 'button', 'OK');
  await waitFor(page, (re) => !Module.QW.drawnTexts.some((l) => new RegExp(re).test(l)), TOO_LARGE.source);

  // Rotate tries the load again while no photo is loaded: the same photo file, now holding a
  // progressive JPEG of 52 megapixels in 100 scans, then a 12-megapixel one.
  const photoPath = await page.evaluate(() => [...Module.QW.photos.keys()][0]);
  const put = (bytes) => page.evaluate(([p, b]) => Module.QW.photos.set(p, new Uint8Array(b)), [photoPath, [...bytes]]);
  await put(fs.readFileSync(path.join(CORPUS, 'hostile_jpeg_7200_square_100_scans.jpg')));
  await tapView(page, 560, 355);
  await waitForText(page, TOO_LARGE);
  await press(page, 'button', 'OK');
  assert.deepStrictEqual(await page.evaluate(() => window.__decoded), [], 'neither was handed to the decoder');

  const large = png(4032, 3024);
  await put(large);
  await tapView(page, 560, 355);
  await waitFor(page, () => Module.QW.photos.size === 0);  // loaded: its file goes
  // Its bytes are decoded once, at half its size, and that half shrunk to the size kept.
  assert.deepStrictEqual(await page.evaluate(() => window.__decoded), [[large.length, [2016, 1512]], ['decoded', [1600, 1200]]]);
  const held = await page.evaluate(() => [...Module.QW.pictures.values()].map((p) => `${p.w}x${p.h}`).sort());
  assert.deepStrictEqual(held, ['1200x1600', '1200x1600', '1600x1200']);
  assert.deepStrictEqual(page.errors, []);
  await page.context().close();
});
