// Sounds: the same two short tones as the desktop, made with Web Audio, which a browser lets
// play only once a user's gesture has resumed it.
/* global QW */

Object.assign(QW, {
  audio: null,

  playSound: function (name) {
    var tone = name === 'click' ? { hz: 1900, ms: 18, vol: 0.35 } : name === 'beep' ? { hz: 880, ms: 140, vol: 0.3 } : null;
    if (!tone) return;
    var Ctx = window.AudioContext || window.webkitAudioContext;
    if (!Ctx) { QW.note('quillo: sound in this browser: no Web Audio; the app is silent'); return; }
    if (!QW.audio) QW.audio = new Ctx();
    var a = QW.audio, t = a.currentTime;
    var osc = a.createOscillator(), gain = a.createGain();
    osc.frequency.value = tone.hz;
    gain.gain.setValueAtTime(0, t);
    gain.gain.linearRampToValueAtTime(tone.vol, t + 0.002);
    gain.gain.exponentialRampToValueAtTime(0.001, t + tone.ms / 1000);
    osc.connect(gain).connect(a.destination);
    osc.start(t);
    osc.stop(t + tone.ms / 1000 + 0.01);
  },

  resumeSound: function () {
    if (QW.audio && QW.audio.state === 'suspended') QW.audio.resume();
  }
});
