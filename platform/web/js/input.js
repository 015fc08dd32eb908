// The player's input: the first finger (or the mouse's main button) on the screen, the keys the
// app knows (Escape, Enter in an entry, the arrows' tilt), and the browser's back as the back key.
/* global Module, QW */

Object.assign(QW, {
  pointer: null,              // the one pointer that counts (the first finger)
  OFF_VIEW: -100000,          // a view coordinate far from every object

  // A pointer event's place in view coordinates.
  toView: function (e) {
    var rect = QW.screenRect();
    var k = QW.width / Math.max(1, rect.width);
    var px = (e.clientX - rect.left) * k, py = (e.clientY - rect.top) * k;
    return [(px - QW.box.x) / QW.box.scale, (py - QW.box.y) / QW.box.scale];
  },

  // Things a browser allows only in a user's gesture: motion permission (iOS), sound.
  userGesture: function () {
    QW.askMotion();
    QW.resumeSound();
  },

  setUpInput: function () {
    var c = QW.screen;
    c.addEventListener('pointerdown', function (e) {
      QW.userGesture();
      if (QW.pointer !== null || (e.pointerType === 'mouse' && e.button !== 0)) return;
      QW.pointer = e.pointerId;
      try { c.setPointerCapture(e.pointerId); } catch (err) { /* a finished pointer */ }
      var v = QW.toView(e);
      Module._quillo_web_pointer(0, v[0], v[1]);
      e.preventDefault();
    });
    c.addEventListener('pointermove', function (e) {
      if (e.pointerId !== QW.pointer) return;
      var v = QW.toView(e);
      Module._quillo_web_pointer(1, v[0], v[1]);
    });
    var up = function (e) {
      if (e.pointerId !== QW.pointer) return;
      QW.pointer = null;
      var v = QW.toView(e);
      Module._quillo_web_pointer(2, v[0], v[1]);
      // The phone shows its keyboard only for a focus given in a user's gesture.
      if (QW.textInput) QW.entry.focus();
    };
    c.addEventListener('pointerup', up);
    // The browser took the touch (a pinch to zoom): the finger leaves for a point off the view
    // and is lifted there, so what it pressed is left, not tapped.
    c.addEventListener('pointercancel', function (e) {
      if (e.pointerId !== QW.pointer) return;
      QW.pointer = null;
      Module._quillo_web_pointer(1, QW.OFF_VIEW, QW.OFF_VIEW);
      Module._quillo_web_pointer(2, QW.OFF_VIEW, QW.OFF_VIEW);
    });
    c.addEventListener('contextmenu', function (e) { e.preventDefault(); });

    window.addEventListener('keydown', function (e) {
      var k = -1;
      if (e.key === 'Escape') k = 1;
      else if (e.key === 'Enter' && QW.textInput) k = 2;
      else if (e.key === 'ArrowUp' || e.key === 'ArrowDown') {
        QW.keyTilt(e.key === 'ArrowUp', e.shiftKey);
        e.preventDefault();
        return;
      }
      if (k >= 0) {
        Module._quillo_web_key(k);
        e.preventDefault();
      }
    });

    // The back key: one extra history entry, and its popstate is the back key.
    history.replaceState({ quillo: 'base' }, '');
    history.pushState({ quillo: 'app' }, '');
    window.addEventListener('popstate', function () {
      history.pushState({ quillo: 'app' }, '');
      Module._quillo_web_key(0);
    });
  }
});
