// Text and bytes across the boundary with the app's memory: always with their length, so a NUL
// inside is just a character; bytes that are not UTF-8 read as U+FFFD and a lone surrogate is
// sent as U+FFFD, each without taking its neighbours along.
/* global QW, _malloc, HEAPU8, HEAP32 */

Object.assign(QW, {
  decoder: new TextDecoder('utf-8'),
  encoder: new TextEncoder(),
  str: function (ptr, len) { return len ? QW.decoder.decode(HEAPU8.subarray(ptr, ptr + len)) : ''; },
  // A malloc'd copy of the text's UTF-8, NUL-terminated; its byte length goes to *lenPtr if given.
  newString: function (s, lenPtr) {
    if (s === null || s === undefined) return 0;
    var u8 = QW.encoder.encode(s);
    var p = _malloc(u8.length + 1);
    HEAPU8.set(u8, p);
    HEAPU8[p + u8.length] = 0;
    if (lenPtr) HEAP32[lenPtr >> 2] = u8.length;
    return p;
  },
  newBytes: function (u8) {
    var p = _malloc(Math.max(1, u8.length));
    HEAPU8.set(u8, p);
    return p;
  }
});
