// HTTP for the app: a GET through fetch with the desktop's size and time limits, no cookies; the
// body, or a picture the browser decoded from it, goes back into the app.
/* global Module, QW, _free */

Object.assign(QW, {
  // The body of a GET, read as it streams in and given up (the download stopped) past maxBytes
  // or after timeoutMs; abort stops it sooner.
  readLimited: function (url, abort, maxBytes, timeoutMs) {
    var timer = setTimeout(function () { abort.abort(); }, timeoutMs);
    return fetch(url, { signal: abort.signal, credentials: 'omit' }).then(function (res) {
      if (!res.ok || !res.body) throw new Error('status ' + res.status);
      var reader = res.body.getReader(), parts = [], total = 0;
      var pump = function () {
        return reader.read().then(function (step) {
          if (step.done) return;
          total += step.value.length;
          if (total > maxBytes) { abort.abort(); throw new Error('too large'); }
          parts.push(step.value);
          return pump();
        });
      };
      return pump().then(function () {
        var body = new Uint8Array(total), at = 0;
        parts.forEach(function (p) { body.set(p, at); at += p.length; });
        return body;
      });
    }).finally(function () { clearTimeout(timer); });
  },

  httpGet: function (id, url, image, maxBytes, timeoutMs) {
    var fail = function () {
      if (image) Module._quillo_web_image_done(id, 0, 0, 0);
      else Module._quillo_web_http_done(id, 0, 0, 0);
    };
    QW.readLimited(url, new AbortController(), maxBytes, timeoutMs).then(function (body) {
      if (image) {
        // The window's own limits, before the browser's decoder sees a byte.
        var plan = QW.picturePlan(body, false);
        if (plan.verdict !== 'decode') { fail(); return; }
        return QW.decodePlanned(plan).then(function (bmp) {
          Module._quillo_web_image_done(id, QW.addPicture(bmp, bmp.width, bmp.height), bmp.width, bmp.height);
        }, fail);
      }
      var p = QW.newBytes(body);
      Module._quillo_web_http_done(id, 1, p, body.length);
      _free(p);
    }).catch(fail);
  }
});
