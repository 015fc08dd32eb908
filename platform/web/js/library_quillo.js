// The functions the C++ backend calls (declared in platform/web/web_bridge.h), each a thin
// wrapper over the page's runtime (the QW object the other scripts here make, boot.js first).
/* global mergeInto, LibraryManager, QW, UTF8ToString, HEAP32, HEAPF64, _malloc */

mergeInto(LibraryManager.library, {
  qw_fit_frame: function (vw, vh, fit) {
    var whole = QW.fitFrame(vw, vh), b = QW.box, at = fit >> 3;
    HEAPF64[at] = b.x; HEAPF64[at + 1] = b.y; HEAPF64[at + 2] = b.w; HEAPF64[at + 3] = b.h; HEAPF64[at + 4] = b.scale;
    return whole ? 1 : 0;
  },
  qw_screen_bands: function (edges, max) {
    var n = QW.bands.length + 1;
    for (var i = 0; i < n && i < max; ++i) HEAP32[(edges >> 2) + i] = i < QW.bands.length ? QW.bands[i].top : QW.height;
    return n;
  },
  qw_begin_frame: function (vx, vy, vw, vh, r, g, b, backdrop, whole, painted) {
    QW.beginFrame(vx, vy, vw, vh, r, g, b, backdrop, whole, HEAP32.subarray(painted >> 2, (painted >> 2) + 4));
    return QW.framePatch ? 1 : 0;
  },
  qw_begin_band: function (band, whole, parts, n) { QW.beginBand(band, whole, HEAP32.subarray(parts >> 2, (parts >> 2) + 4 * n)); },
  qw_end_band: function () { QW.endBand(); },
  qw_frame_texts_anew: function () { QW.frameTexts = []; },
  qw_frame_text: function (text, len) { QW.frameTexts.push(QW.str(text, len)); },
  qw_end_frame: function () { QW.endFrame(); },
  qw_sprite_id: function (name, len, w, h, frames) { return QW.spriteId(QW.str(name, len), w, h, frames); },
  qw_art_waiting: function () { return QW.artWaiting ? 1 : 0; },
  qw_sprite_waiting: function (id) { return QW.sprites[id] && QW.sprites[id].waiting ? 1 : 0; },
  qw_draw_sprite: function (id, frame, x, y, ox, oy, xs, ys, angle, r, g, b, alpha) {
    QW.drawSprite(id, frame, x, y, ox, oy, xs, ys, angle, r, g, b, alpha);
  },
  qw_draw_picture: function (id, x, y, xs, ys, angle, r, g, b, alpha) { QW.drawPicture(id, x, y, xs, ys, angle, alpha); },
  qw_draw_rect: function (l, t, r, b, cr, cg, cb, alpha, outline) { QW.drawRect(l, t, r, b, cr, cg, cb, alpha, outline); },
  qw_draw_line: function (x1, y1, x2, y2, r, g, b, alpha, width) { QW.drawLine(x1, y1, x2, y2, r, g, b, alpha, width); },
  qw_draw_circle: function (x, y, radius, r, g, b, alpha, outline) { QW.drawCircle(x, y, radius, r, g, b, alpha, outline); },
  qw_draw_text_line: function (text, len, bold, size, x, y, left, top, xs, ys, angle, r, g, b, alpha) {
    QW.drawTextLine(QW.str(text, len), bold, size, x, y, left, top, xs, ys, angle, r, g, b, alpha);
  },

  qw_text_width: function (bold, size, text, len) { return QW.textWidth(bold, size, QW.str(text, len)); },
  qw_line_height: function (bold, size) { return QW.lineHeight(bold, size); },

  qw_semantics: function (json, len) { QW.mirror(JSON.parse(QW.str(json, len))); },
  qw_reduced_motion: function () {
    return window.matchMedia && window.matchMedia('(prefers-reduced-motion: reduce)').matches ? 1 : 0;
  },

  qw_now_ms: function () { return performance.now() - QW.started; },
  qw_wall_ms: function () { return Date.now(); },
  qw_tilt_y: function () { return QW.readTilt(); },
  qw_sensor_state: function () { return QW.tiltState(); },
  qw_display_width: function () { return QW.displaySize().w; },
  qw_display_height: function () { return QW.displaySize().h; },
  qw_online: function () { return navigator.onLine ? 1 : 0; },
  qw_device_name: function () {
    var ua = navigator.userAgent;
    var m = /\(([^;)]+;\s*)?([^;)]+)\)/.exec(ua);
    return QW.newString(/iPhone/.test(ua) ? 'iPhone' : /Android/.test(ua) && m ? m[2].trim() : 'Browser');
  },
  qw_os_name: function () {
    var asked = new URLSearchParams(location.search).get('os');
    return QW.newString(asked || (QW.isIos() ? 'ios' : 'android'));
  },
  qw_vibrate: function (ms) {
    if (navigator.vibrate) navigator.vibrate(ms);
    else QW.note('quillo: vibration in this browser: not available; the app stays still');
  },
  qw_play_sound: function (name, len) { QW.playSound(QW.str(name, len)); },
  qw_note: function (text, len) { QW.note(QW.str(text, len)); },

  qw_file_read: function (path, len, maxBytes, found, size) {
    var v = QW.stored(QW.str(path, len));
    HEAP32[size >> 2] = 0;
    // A text's UTF-8 takes one to three bytes for each of its UTF-16 units: most are sized without encoding.
    if (v !== null && (v.length > maxBytes || (v.length * 3 > maxBytes && QW.encoder.encode(v).length > maxBytes))) {
      HEAP32[found >> 2] = 2;
      return 0;
    }
    HEAP32[found >> 2] = v === null ? 0 : 1;
    return v === null ? 0 : QW.newString(v, size);
  },
  qw_file_write: function (path, plen, data, len) { return QW.storeFile(QW.str(path, plen), QW.str(data, len)); },
  qw_file_exists: function (path, len) { return QW.fileExists(QW.str(path, len)); },
  qw_file_delete: function (path, len) { return QW.deleteFile(QW.str(path, len)); },

  qw_photo_load: function (id, path, len) { QW.photoLoad(id, QW.str(path, len)); },
  qw_picture_size: function (id, w, h) {
    var p = QW.pictures.get(id);
    if (!p) return 0;
    HEAP32[w >> 2] = p.w;
    HEAP32[h >> 2] = p.h;
    return 1;
  },
  qw_picture_free: function (id) { QW.freePicture(id); },
  qw_sprite_picture: function (sprite) { return QW.spritePicture(sprite); },
  qw_surface_create: function (w, h) {
    var id = QW.nextSurface++;
    QW.surfaces.set(id, QW.canvasOf(w, h));
    return id;
  },
  qw_surface_draw: function (surface, picture, x, y, angle) {
    var c = QW.surfaces.get(surface), p = QW.pictures.get(picture);
    if (!c || !p) return;
    var g = c.getContext('2d');
    g.save();
    g.translate(x, y);
    g.rotate(QW.turn(angle));
    g.drawImage(p.image, 0, 0, p.w, p.h);
    g.restore();
  },
  qw_surface_to_picture: function (surface) {
    var c = QW.surfaces.get(surface);
    if (!c) return 0;
    return QW.copyAsPicture(c, c.width, c.height);
  },
  qw_surface_free: function (surface) {
    QW.release(QW.surfaces.get(surface));
    QW.surfaces.delete(surface);
  },

  qw_http_get: function (id, url, len, image, maxBytes, timeoutMs) { QW.httpGet(id, QW.str(url, len), image, maxBytes, timeoutMs); },

  // Always a new tab: leaving the page would end the app. (With noopener the answer is always
  // null, so a blocked pop-up cannot be told apart.)
  qw_open_url: function (url, len, newWindow) { window.open(QW.str(url, len), '_blank', 'noopener'); },
  qw_clipboard_set: function (text, len) { QW.copyText(QW.str(text, len)); },
  qw_clipboard_get: function () { return QW.newString(QW.pastedText()); },
  qw_text_input: function (on, numeric, text, len) { QW.setTextInput(on, numeric, QW.str(text, len)); },
  qw_entry_set: function (text, len) { QW.entry.value = QW.str(text, len); },

  qw_webview_create: function (url, len, maxBytes, timeoutMs) { QW.webviewCreate(QW.str(url, len), maxBytes, timeoutMs); },
  qw_webview_place: function (visible, x, y, w, h, dw, dh) { QW.webviewPlace({ visible: visible, x: x, y: y, w: w, h: h, dw: dw, dh: dh }); },
  qw_webview_navigate: function (url, len, reload) { QW.webviewNavigate(QW.str(url, len), reload); },
  qw_webview_scrolling: function (on) { if (QW.webview) QW.webview.frame.setAttribute('scrolling', on ? 'auto' : 'no'); },
  qw_webview_title: function () { return QW.newString(QW.webview ? QW.webview.title : ''); },
  qw_webview_destroy: function () { QW.webviewDestroy(); },

  qw_camera_start: function (id, path, len) { QW.cameraStart(id, QW.str(path, len)); },

  qw_start_loop: function () { QW.startLoop(); },
  qw_wake_loop: function () { QW.wakeLoop(); },
  qw_stop_loop: function (msg, len) { QW.stopLoop(QW.str(msg, len)); }
});
