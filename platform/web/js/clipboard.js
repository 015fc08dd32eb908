// The clipboard. A browser reads it only asynchronously, so the app gets what was last copied or
// pasted on the page, or copied by the app, or read from the clipboard the time before.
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
  },

  copyText: function (t) {
    QW.clipboardText = t;
    if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(t).catch(function () {});
  },

  pastedText: function () {
    if (navigator.clipboard && navigator.clipboard.readText)
      navigator.clipboard.readText().then(function (t) { QW.clipboardText = t; }, function () {});
    return QW.clipboardText;
  }
});
