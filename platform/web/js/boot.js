// The page's runtime, QW, and its start-up. The page's half of the browser backend is a set of
// scripts, each adding one concern to QW, placed before the compiled app by --pre-js in the
// order cmake/web.cmake lists them, so the page loads the app and its runtime as one script
// (quillo.js); this one comes first, as it makes QW. The functions the C++ side calls are thin
// wrappers in library_quillo.js.
/* global Module, addRunDependency, removeRunDependency, abort */

var QW = {
  started: 0,
  noted: new Set(),
  kept: new Map(),            // file -> a copy of the page's download of it, for the worker

  // --- start-up: the boot screen's art, then the app. What the first frame does not need (the
  // other screens' art, the faces) is asked for once it is drawn: a first visit over a slow
  // network draws it sooner, with the phone's own face standing in for the app's until the
  // faces have come, when everything is measured and painted again.
  boot: function () {
    QW.started = performance.now();
    addRunDependency('quillo-assets');
    QW.get('art-boot.json').then(function (r) {
      if (!r.ok) throw new Error('art-boot.json: ' + r.status);
      return r.json();
    }).then(function (art) {
      QW.art = art;
      QW.setUp();
      removeRunDependency('quillo-assets');
    }, function (err) {
      QW.fail('The app could not load its pictures (' + err.message + ').');
    });
  },

  // The name a file of the page has in this release (the build names them after their content).
  file: function (name) {
    var files = window.QUILLO_FILES;
    return (files && files[name]) || name;
  },

  // A file the page's markup asked for as it loaded (QUILLO_EARLY, stamp_release.js): that
  // request's answer, taken once; any other file (or a page without it) is asked for now. A copy
  // of what came is kept for the worker (QW.handOver).
  get: function (name) {
    var asked = window.QUILLO_EARLY;
    var got = asked && asked[name];
    if (got) delete asked[name];
    else got = fetch(QW.file(name), { credentials: 'same-origin' });
    return got.then(function (res) {
      if (res.ok) QW.kept.set(name, res.clone());
      return res;
    });
  },

  // The app's code, compiled from the page's one download of it: as it streams where the server
  // names it WebAssembly, else (a plain host's application/octet-stream) from the bytes that
  // came, never fetched a second time.
  instantiate: function (imports, receive) {
    QW.get('quillo.wasm').then(function (res) {
      if (!res.ok) throw new Error('quillo.wasm: ' + res.status);
      var typed = /^application\/wasm(;|$)/i.test(res.headers.get('Content-Type') || '');
      if (typed && WebAssembly.instantiateStreaming) return WebAssembly.instantiateStreaming(res, imports);
      return res.arrayBuffer().then(function (bytes) { return WebAssembly.instantiate(bytes, imports); });
    }).then(function (made) {
      receive(made.instance, made.module);
    }, function (err) {
      abort('quillo.wasm could not be compiled: ' + err);
    });
    return {};
  },

  // While the app's code still downloads: the page's elements taken, the screen made at its
  // size in the page's colour and a first text measured (a slow phone takes a while over its
  // first look-up of a face), all off the first frame's path.
  prepare: function () {
    QW.screen = document.getElementById('screen');
    QW.measure = document.createElement('canvas').getContext('2d');
    QW.entry = document.getElementById('entry');
    QW.resize();
    QW.bands.forEach(function (band) {
      band.ctx.fillStyle = '#0e1a2a';
      band.ctx.fillRect(0, 0, band.canvas.width, band.h);
    });
    QW.textWidth(false, 16, 'Loading');
  },

  // The page's events listened to.
  setUp: function () {
    if (!QW.screen) QW.prepare();
    QW.setUpInput();
    QW.setUpEntry();
    QW.setUpMotion();
    QW.setUpClipboard();
    QW.resize();
    QW.followPageSize();
  },

  // The app has drawn its first frame: the loading line goes, and what it did not need comes:
  // the other screens' art and the faces, then the worker, which keeps the release from what
  // the page has downloaded.
  shown: function () {
    var p = document.getElementById('status');
    if (p) p.hidden = true;
    // (Neither fails: what does not come is said, and shown without.)
    Promise.all([QW.loadArt(), QW.loadFaces()]).then(QW.registerWorker);
  },

  // Where the page leaves its downloads for the worker's install (sw.js reads the same name).
  HANDOVER: 'quillo.handover',

  // The page's downloads of the release's files, into the cache the worker's install reads
  // before it asks the network: no engine then downloads a file twice, whatever its HTTP cache
  // keeps or hands a worker. A page the worker answered has nothing to hand over.
  handOver: function () {
    var early = window.QUILLO_EARLY;
    var script = early && early['quillo.js'] ? QW.get('quillo.js') : Promise.resolve();
    var give = window.caches && !navigator.serviceWorker.controller;
    return script.then(function () {
      if (!give) return;
      return caches.open(QW.HANDOVER).then(function (cache) {
        return Promise.all(Array.from(QW.kept, function (kept) { return cache.put(QW.file(kept[0]), kept[1]); }));
      });
    }).catch(function () {}).then(function () { QW.kept.clear(); });
  },

  // Installable and offline after the first visit (a secure page only: localhost or HTTPS). The
  // install takes what the page handed over and clears it; with no install (this release's
  // worker is there already) the page clears it.
  registerWorker: function () {
    if (!('serviceWorker' in navigator)) {
      QW.kept.clear();
      return;
    }
    QW.handOver().then(function () { return navigator.serviceWorker.register('sw.js'); }).then(function (reg) {
      if (!reg.installing && window.caches) return caches.delete(QW.HANDOVER);
    }).catch(function () {});
  },

  // The line over the screen that says why the app is not there (before it draws, or after it ends).
  showStatus: function (text) {
    var p = document.getElementById('status');
    if (p) { p.textContent = text; p.hidden = false; }
  },

  fail: function (text) {
    QW.showStatus(text);
    console.error('quillo: ' + text);
  },

  // Said in the console once, however often it happens.
  note: function (text) {
    if (QW.noted.has(text)) return;
    QW.noted.add(text);
    console.info(text);
  }
};

Module['preRun'] = (Module['preRun'] || []).concat([QW.boot]);
Promise.resolve().then(function () { if (!QW.screen) QW.prepare(); });
Module['locateFile'] = function (name, prefix) { return prefix + QW.file(name); };
Module['instantiateWasm'] = QW.instantiate;
// The compiled app failed to arrive or to start (its file refused, cut short, or not code).
Module['onAbort'] = function (what) {
  if (QW.firstFrameMs) return;
  var file = /wasm/.test(String(what)) ? 'quillo.wasm' : 'quillo.js';
  QW.fail('The app could not load its code (' + file + ').');
};
Module['QW'] = QW;
