// The tilt the scales read: the phone's motion sensor (devicemotion), asked for permission where
// the browser wants it (iOS), and the arrow keys where there is no sensor; and whether the page
// knows there is nothing at all to tilt the scale with, which the app then says once.
/* global QW */

Object.assign(QW, {
  G: 9.80665,
  tilt: 0,
  sensorSeen: false,          // a motion reading came
  keysTilted: false,          // an arrow key tilted the scale
  motionAsked: false,
  tiltRead: false,            // the app read the tilt since the loop last woke for it

  setUpMotion: function () {
    window.addEventListener('devicemotion', QW.motion);
    QW.watchSensor();
  },

  // The tilt the scales read, in g, from -1 to 1. A change wakes a sleeping loop where the app
  // reads the tilt; a screen that does not read it sleeps on.
  setTilt: function (t) {
    var tilt = Math.max(-1, Math.min(1, t));
    if (tilt === QW.tilt) return;
    QW.tilt = tilt;
    if (QW.tiltRead) { QW.tiltRead = false; QW.wakeLoop(); }
  },
  readTilt: function () { QW.tiltRead = true; return QW.tilt; },

  // What the app says about the sensor changes: a sleeping loop wakes to say it.
  setSensorState: function (state) {
    if (state === QW.sensorState) return;
    QW.sensorState = state;
    QW.wakeLoop();
  },

  // Tilt: the y axis of the device's acceleration, in g. iOS reports it the other way round.
  motion: function (e) {
    var a = e.accelerationIncludingGravity;
    if (!a || a.y === null || a.y === undefined || !isFinite(a.y)) return;
    QW.sensorSeen = true;
    QW.setSensorState(0);
    var sign = QW.isIos() ? -1 : 1;
    QW.setTilt(sign * a.y / QW.G);
  },

  // Without a motion sensor the arrows tilt, as on the desktop: by 0.01, or 0.1 with Shift.
  keyTilt: function (up, shift) {
    if (QW.sensorSeen) return;
    QW.keysTilted = true;
    var step = (shift ? 0.1 : 0.01) * (up ? 1 : -1);
    QW.setTilt(Math.round((QW.tilt + step) * 100) / 100);
    QW.wakeLoop();  // a key is input, whatever it tilted
  },

  // Whether the page knows the scale has no usable sensor: 0 a sensor reports (or it is not known
  // yet), 1 none (no motion events in this browser, or none with a reading), 2 access refused.
  sensorState: 0,

  // The same for every way to tilt the scale, which the app asks: a sensor's reading, an arrow
  // key that tilted it, or a computer's keyboard (a fine pointer that hovers goes with one) all
  // count as a tilt source, whatever the sensor's state.
  keyboardQuery: null,
  tiltState: function () {
    if (QW.sensorSeen || QW.keysTilted) return 0;
    if (QW.keyboardQuery === null) QW.keyboardQuery = window.matchMedia ? window.matchMedia('(hover: hover) and (pointer: fine)') : false;
    return QW.keyboardQuery && QW.keyboardQuery.matches ? 0 : QW.sensorState;
  },
  SENSOR_WAIT_MS: 1500,
  watchSensor: function () {
    if (typeof DeviceMotionEvent === 'undefined') { QW.setSensorState(1); return; }
    // Where the browser asks for permission first, no reading comes before it is granted.
    if (QW.motionNeedsPermission()) return;
    QW.waitForReading();
  },
  waitForReading: function () {
    setTimeout(function () {
      if (!QW.sensorSeen && QW.sensorState === 0) QW.setSensorState(1);
    }, QW.SENSOR_WAIT_MS);
  },

  // Whether motion events come only once the user has allowed them (iOS).
  motionNeedsPermission: function () {
    return typeof DeviceMotionEvent !== 'undefined' && typeof DeviceMotionEvent.requestPermission === 'function';
  },

  // Asked in a user's gesture (a browser asks for the permission only then), until it is given.
  askMotion: function () {
    if (QW.motionAsked || !QW.motionNeedsPermission()) return;
    QW.motionAsked = true;
    DeviceMotionEvent.requestPermission().then(function (state) {
      if (state === 'granted') {
        if (QW.sensorState === 2) QW.setSensorState(0);
        QW.waitForReading();
        return;
      }
      // Asked again on the next tap: a browser that allows it asks the user once more.
      QW.setSensorState(2);
      QW.motionAsked = false;
    }, function () { QW.motionAsked = false; });
  },

  // Asked at every motion event: worked out once.
  isIos: function () {
    if (QW.ios === undefined) {
      QW.ios = /iPhone|iPad|iPod/.test(navigator.userAgent) ||
        (navigator.platform === 'MacIntel' && navigator.maxTouchPoints > 1);
    }
    return QW.ios;
  }
});
