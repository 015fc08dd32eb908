// The walk (tests/web/walk.js) in Debian's Chromium: a window smaller than its screen, and one larger.
'use strict';
require('./walk.js').walkTests('chromium');
