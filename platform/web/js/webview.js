// The app's embedded web view (its ads): an <iframe> over the canvas at the frame the app asks
// for, sandboxed away from the page, and the title of its page read from a copy.
/* global QW */

Object.assign(QW, {
  webview: null,  // { frame, place, title, maxBytes, timeoutMs, serial, titleAbort }

  webviewCreate: function (url, maxBytes, timeoutMs) {
    QW.webviewDestroy();
    QW.webview = { frame: null, place: null, title: '', maxBytes: maxBytes, timeoutMs: timeoutMs, serial: 0, titleAbort: null };
    QW.webviewNavigate(url, 0);
  },

  // Each address gets a frame of its own: a frame's first page replaces its blank start, while a
  // new address in the same frame would add an entry to the tab's history and swallow a back press.
  webviewFrame: function (url, was) {
    var f = document.createElement('iframe');
    // Its page may run scripts and open windows, but never reach the app's own page or storage:
    // without same-origin it runs as an origin of its own even when it is served from the app's.
    f.setAttribute('sandbox', 'allow-scripts allow-popups allow-popups-to-escape-sandbox allow-forms');
    f.setAttribute('scrolling', was ? was.getAttribute('scrolling') : 'no');
    f.setAttribute('allowtransparency', 'true');
    f.className = 'webview';
    f.title = 'Advertisement';
    f.hidden = was ? was.hidden : true;
    if (was) f.style.cssText = was.style.cssText;
    f.src = url;
    if (was) was.replaceWith(f);
    else (document.getElementById('app') || document.body).appendChild(f);
    return f;
  },

  webviewNavigate: function (url, reload) {
    var v = QW.webview;
    if (!v) return;
    v.frame = QW.webviewFrame(url, v.frame);
    // The title of a page from elsewhere is hidden from the app: it is read from a copy, at most
    // maxBytes of it (a larger page has no title the app may use).
    var serial = ++v.serial;
    v.title = '';
    if (v.titleAbort) v.titleAbort.abort();
    v.titleAbort = new AbortController();
    QW.readLimited(url, v.titleAbort, v.maxBytes, v.timeoutMs).then(function (body) {
      if (serial !== v.serial || QW.webview !== v) return;
      var t = new DOMParser().parseFromString(QW.decoder.decode(body), 'text/html').querySelector('title');
      v.title = t ? t.textContent.trim() : '';
    }).catch(function () {});
  },

  // The app places the frame in display pixels, the display being the view's area on the page
  // when it did (QW.displaySize): the page's size may have changed since, so the frame is scaled
  // to the view's area of now, and never reaches past it.
  webviewPlace: function (place) {
    var v = QW.webview;
    if (!v) return;
    if (place) v.place = place;
    var p = v.place;
    if (!p || p.dw <= 0 || p.dh <= 0) return;
    var box = QW.box, kx = box.w / p.dw, ky = box.h / p.dh;
    var l = Math.max(box.x, box.x + p.x * kx), r = Math.min(box.x + box.w, box.x + (p.x + p.w) * kx);
    var t = Math.max(box.y, box.y + p.y * ky), b = Math.min(box.y + box.h, box.y + (p.y + p.h) * ky);
    var s = v.frame.style, dpr = QW.dpr;
    s.left = l / dpr + 'px';
    s.top = t / dpr + 'px';
    s.width = Math.max(0, r - l) / dpr + 'px';
    s.height = Math.max(0, b - t) / dpr + 'px';
    v.frame.hidden = !p.visible;
  },

  webviewDestroy: function () {
    if (!QW.webview) return;
    if (QW.webview.titleAbort) QW.webview.titleAbort.abort();
    QW.webview.frame.remove();
    QW.webview = null;
  }
});
