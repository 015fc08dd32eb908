// The walk (tests/web/walk.js) in WebKitGTK, under Xvfb: a window smaller than its screen, and one larger.
'use strict';
const test = require('node:test');
const { serveWalk, walk, SMALL, LARGE } = require('./walk.js');

let server;
test.before(async () => { server = await serveWalk(); });
test.after(() => { server.closeAllConnections(); server.close(); });

test('webkit: the walk in a window smaller than its screen', { timeout: 180000 }, () => walk('webkit', server, SMALL));
test('webkit: the interstitial in a window larger than its screen', { timeout: 120000 }, () => walk('webkit', server, LARGE, { short: true }));
