// The frame loop: the app's ticks on animation frames while the screen moves; while it stands
// still, on one timer set for the frame in which the app's next change is due (the app says how
// long it may wait), unless input, an answer or the tab shown again wakes it first; never while
// the tab is hidden; and the screen left when the app ends.
/* global Module, QW */

Object.assign(QW, {
  loopRunning: false,
  startLoop: function () {
    if (QW.loopRunning) return;
    QW.loopRunning = true;
    document.addEventListener('visibilitychange', function () { if (!document.hidden) QW.wakeLoop(); });
    window.addEventListener('resize', function () { QW.wakeLoop(); });
    QW.loopFrame = requestAnimationFrame(QW.loopStep);
  },

  loopFrame: 0,
  loopTimer: 0,
  loopTurns: 0,
  loopStep: function (t) {
    QW.loopFrame = 0;
    QW.loopTimer = 0;
    if (!QW.loopRunning || document.hidden) return;  // a hidden tab draws nothing; showing it wakes the loop
    QW.loopTurns++;
    var wait = Module._quillo_web_tick(t);
    if (!QW.loopRunning || QW.loopFrame || QW.loopTimer) return;
    if (wait > 0) QW.loopTimer = setTimeout(function () { QW.loopStep(performance.now()); }, wait);
    else QW.loopFrame = requestAnimationFrame(QW.loopStep);
  },

  // Input, an answer, or the tab shown again: the next tick comes with the next animation frame.
  wakeLoop: function () {
    if (!QW.loopRunning || QW.loopFrame) return;
    if (QW.loopTimer) clearTimeout(QW.loopTimer);
    QW.loopTimer = 0;
    QW.loopFrame = requestAnimationFrame(QW.loopStep);
  },

  stopLoop: function (message) {
    QW.loopRunning = false;
    QW.hidePatch();
    QW.bands.forEach(function (band) {
      var c = band.ctx;
      c.setTransform(1, 0, 0, 1, 0, 0);
      c.fillStyle = QW.backdropColour || '#0e1a2a';
      c.fillRect(0, 0, band.canvas.width, band.h);
    });
    QW.showStatus(message);
  }
});
