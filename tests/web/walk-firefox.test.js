// The walk (tests/web/walk.js) in Firefox ESR, headless: a window smaller than its screen, and one larger.
'use strict';
require('./walk.js').walkTests('firefox');
