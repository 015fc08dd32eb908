// The walk (tests/web/walk.js) in Firefox ESR, headless: a window smaller than its screen, and one larger.
'use strict';
const test = require('node:test');
const { serveWalk, walk, SMALL, LARGE } = require('./walk.js');

let server;
test.before(async () => { server = await serveWalk(); });
test.after(() => { server.closeAllConnections(); server.close(); });

test('firefox: the walk in a window smaller than its screen', { timeout: 180000 }, () => walk('firefox', server, SMALL));
test('firefox: the interstitial in a window larger than its screen', { timeout: 120000 }, () => walk('firefox', server, LARGE, { short: true }));
