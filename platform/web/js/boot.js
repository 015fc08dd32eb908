// The page's runtime, QW, and its start-up. The page's half of the browser backend is a set of
// scripts, each adding one concern to QW, placed before the compiled app by --pre-js in the
// order cmake/web.cmake lists them, so the page loads the app and its runtime as one script
// (quillo.js); this one comes first, as it makes QW. The functions the C++ side calls are thin
// wrappers in library_quillo.js.
/* global Module, addRunDependency, removeRunDependency, abort */

var QW = {
  started: 0,
  noted: new Set(),

  // --- start-up: the art first, then the app; the fonts come on their own. A first visit over a
  // slow network draws its first frames sooner with the phone's own face standing in, and
  // measures and paints everything again once the app's faces have come.
  boot: function () {
    QW.started = performance.now();
    addRunDependency('quillo-assets');
    QW.loadFaces();
    QW.early('art.json').then(function (r) {
      if (!r.ok) throw new Error('art.json: ' + r.status);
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
  // request's answer, taken once; any other file (or a page without it) is asked for now.
  early: function (name) {
    var asked = window.QUILLO_EARLY;
    var got = asked && asked[name];
    if (!got) return fetch(QW.file(name), { credentials: 'same-origin' });
    delete asked[name];
    return got;
  },

  // The app's code, compiled from the page's one download of it: as it streams where the server
  // names it WebAssembly, else (a plain host's application/octet-stream) from the bytes that
  // came, never fetched a second time.
  instantiate: function (imports, receive) {
    QW.early('quillo.wasm').then(function (res) {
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

  // The page's elements taken, and its events listened to.
  setUp: function () {
    QW.screen = document.getElementById('screen');
    QW.measure = document.createElement('canvas').getContext('2d');
    QW.entry = document.getElementById('entry');
    QW.setUpInput();
    QW.setUpEntry();
    QW.setUpMotion();
    QW.setUpClipboard();
    QW.resize();
    QW.followPageSize();
  },

  // The app has drawn its first frame: the loading line goes, and what was kept off the network
  // until now may come.
  shown: function () {
    var p = document.getElementById('status');
    if (p) p.hidden = true;
    QW.registerWorker();
  },

  // Installable and offline after the first visit (a secure page only: localhost or HTTPS). Asked
  // once the app runs: the worker then keeps the files the page has just loaded, not fetched again.
  registerWorker: function () {
    if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(function () {});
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
Module['locateFile'] = function (name, prefix) { return prefix + QW.file(name); };
Module['instantiateWasm'] = QW.instantiate;
// The compiled app failed to arrive or to start (its file refused, cut short, or not code).
Module['onAbort'] = function (what) {
  if (QW.firstFrameMs) return;
  var file = /wasm/.test(String(what)) ? 'quillo.wasm' : 'quillo.js';
  QW.fail('The app could not load its code (' + file + ').');
};
Module['QW'] = QW;
