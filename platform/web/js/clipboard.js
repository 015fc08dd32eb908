// What was last copied or pasted on the page: a browser reads the clipboard only asynchronously,
// so the app's paste gets this (library_quillo.js).
/* global QW */

Object.assign(QW, {
  clipboardText: '',

  setUpClipboard: function () {
    document.addEventListener('copy', function () {
      var t = String(window.getSelection() || '');
      if (t) QW.clipboardText = t;
    });
    document.addEventListener('paste', function (e) {
      var t = e.clipboardData && e.clipboardData.getData('text');
      if (t) QW.clipboardText = t;
    });
  }
});
