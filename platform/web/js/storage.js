// The app's files: the settings file and the others it writes, kept in the page's local
// storage, one key a path ('quillo:/quillo/Profile.ini'), written at once; and the photos taken
// this visit (camera.js), which are files too.
/* global QW */

Object.assign(QW, {
  STORE_PREFIX: 'quillo:',

  // What a store answers (web_bridge.h): stored, or why the old file stays.
  STORED: 1, STORE_FAILED: 0, STORE_FULL: -1, STORE_DENIED: -2,

  // A file's text; null when there is none, or the page may not read its storage.
  stored: function (path) {
    try { return localStorage.getItem(QW.STORE_PREFIX + path); } catch (e) { return null; }
  },

  storeFile: function (path, text) {
    try {
      localStorage.setItem(QW.STORE_PREFIX + path, text);
      return QW.STORED;
    } catch (e) {
      // The old file stays as it was: the store is at its quota, or the page may not use it.
      if (e && (e.name === 'QuotaExceededError' || e.name === 'NS_ERROR_DOM_QUOTA_REACHED')) return QW.STORE_FULL;
      if (e && e.name === 'SecurityError') return QW.STORE_DENIED;
      return QW.STORE_FAILED;
    }
  },

  fileExists: function (path) { return QW.photos.has(path) || QW.stored(path) !== null ? 1 : 0; },

  deleteFile: function (path) {
    if (QW.photos.delete(path)) return 1;
    if (QW.stored(path) === null) return 0;
    try {
      localStorage.removeItem(QW.STORE_PREFIX + path);
      return 1;
    } catch (e) { return 0; }
  }
});
