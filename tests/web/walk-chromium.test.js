// The walk (tests/web/walk.js) in Debian's Chromium: a window smaller than its screen, and one larger.
'use strict';
const test = require('node:test');
const { serveWalk, walk, SMALL, LARGE } = require('./walk.js');

let server;
test.before(async () => { server = await serveWalk(); });
test.after(() => { server.closeAllConnections(); server.close(); });

test('chromium: the walk in a window smaller than its screen', { timeout: 180000 }, () => walk('chromium', server, SMALL));
test('chromium: the interstitial in a window larger than its screen', { timeout: 120000 }, () => walk('chromium', server, LARGE, { short: true }));
