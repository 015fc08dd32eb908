// The walk (tests/web/walk.js) in WebKitGTK, under Xvfb: a window smaller than its screen, and one larger.
'use strict';
require('./walk.js').walkTests('webkit');
