// What the accessibility tests share: the page's accessibility tree as Chromium builds it
// (DevTools' Accessibility.getFullAXTree), axe-core's verdict, and a keyboard-only way to
// reach a control: Tab until the tree's focused node is the one named.
'use strict';
const fs = require('fs');

const AXE = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
const { pause, until, waitFor, within } = require('./browser.js');
// The tree's role for each role of the app's description.
const AX_ROLE = {
  'button': 'button', 'check box': 'checkbox', 'text field': 'textbox', 'list': 'listbox',
  'list item': 'option', 'slider': 'slider', 'dialog': 'dialog', 'readout': 'status',
  'heading': 'heading', 'text': 'paragraph', 'status': 'status', 'combo box': 'combobox'
};

async function axTree(page) {
  const cdp = await page.context().newCDPSession(page);
  try {
    const { nodes } = await within(cdp.send('Accessibility.getFullAXTree'), 'the page\'s accessibility tree');
    return nodes.filter((n) => !n.ignored).map((n) => {
      const prop = (name) => ((n.properties || []).find((p) => p.name === name) || {}).value;
      return {
        role: n.role && n.role.value, name: (n.name && n.name.value) || '', value: (n.value && n.value.value) || '',
        focused: !!(prop('focused') && prop('focused').value), disabled: !!(prop('disabled') && prop('disabled').value),
        checked: prop('checked') ? prop('checked').value : null
      };
    });
  } finally {
    await cdp.detach();
  }
}

// Waits until the tree holds a node of that role and name (and, if asked, not disabled).
async function waitForNode(page, role, name, { enabled = false } = {}) {
  let tree = [];
  return until(page, async () => {
    tree = await axTree(page);
    const hit = tree.find((n) => n.role === role && (name instanceof RegExp ? name.test(n.name) : n.name === name));
    return hit && (!enabled || !hit.disabled) ? hit : null;
  }, () => `no ${role} "${name}" in ${JSON.stringify(tree.map((n) => n.role + ':' + n.name))}`,
  // On the page's own clock a longer step: what is waited for stays once it comes.
  { step: 300 });
}

// Presses Tab (Shift+Tab with back) until the focused node is the named one (a text, or a RegExp).
async function tabTo(page, name, { back = false, most = 30 } = {}) {
  for (let i = 0; i < most; ++i) {
    await within(page.keyboard.press(back ? 'Shift+Tab' : 'Tab'), `the page to take ${back ? 'Shift+Tab' : 'Tab'}`);
    await pause(page, 60);
    const focused = (await axTree(page)).filter((n) => n.focused && n.role !== 'RootWebArea').pop();
    if (focused && (name instanceof RegExp ? name.test(focused.name) : focused.name === name)) return;
  }
  throw new Error(`Tab never reached "${name}"`);
}

// The app's description as the page mirrored it, and what the tree lacks of it.
async function missingFromTree(page) {
  const nodes = await page.evaluate(() => Module.QW.a11y.nodes.map((n) => ({ role: n.role, name: n.name })));
  const tree = await axTree(page);
  const plain = (text) => text.replace(/\s+/g, ' ').trim();  // the tree folds white space
  // A paragraph has no name of its own: its words are the tree's text beneath it.
  const found = (n, t) => (t.role === AX_ROLE[n.role] || (n.role === 'text' && t.role === 'StaticText')) &&
    t.name && plain(t.name) === plain(n.name);
  const missing = nodes.filter((n) => !tree.some((t) => found(n, t)));
  return { nodes, missing };
}

// The rules of WCAG 2.2 at levels A and AA, and axe-core's best practices.
const AXE_TAGS = ['wcag2a', 'wcag2aa', 'wcag21aa', 'wcag22aa', 'best-practice'];

// axe-core's violations on the page as it stands, of every rule or of those `tags` name, each
// with its first few elements. Its run goes on in the page's timers, which on the page's own
// clock move only as the wait for its verdict moves them.
// `rules` turns single rules on or off (axe-core's own option).
async function axeViolations(page, { tags = null, rules = null } = {}) {
  if (!(await page.evaluate(() => typeof window.axe !== 'undefined'))) await page.addScriptTag({ content: AXE });
  await page.evaluate(([tags, rules]) => {
    window.__axe = null;
    const options = { resultTypes: ['violations'], ...(tags ? { runOnly: { type: 'tag', values: tags } } : {}), ...(rules ? { rules } : {}) };
    window.axe.run(document, options).then((r) => { window.__axe = { violations: r.violations }; },
                                           (e) => { window.__axe = { error: String(e) }; });
  }, [tags, rules]);
  const result = await waitFor(page, () => window.__axe, undefined, "axe-core's verdict");
  if (result.error) throw new Error(`axe-core: ${result.error}`);
  return result.violations.map((v) => ({ id: v.id, impact: v.impact, nodes: v.nodes.map((n) => n.target.join(' ')).slice(0, 5) }));
}

// axe-core's serious and critical violations, of every rule.
async function seriousViolations(page) {
  return (await axeViolations(page)).filter((v) => v.impact === 'serious' || v.impact === 'critical');
}

// The app's description as the page mirrored it: roles, names and boxes.
const described = (page) => page.evaluate(() => JSON.stringify(Module.QW.a11y.nodes.map((n) => [n.role, n.name, n.box])));

// Waits until a slide or an opening has settled: the same description half a second apart.
async function settle(page) {
  let last = null;
  await until(page, async () => {
    const now = await described(page);
    const same = now === last;
    last = now;
    return same;
  }, () => `the description never stood still: ${last}`, { step: 500 });
}

// Settings of a user past the first run, with the scales calibrated and no ads.
const READY = '[User]\nfirstrunhelp=shown\ndisableads=1\ncalfactor=500\ncalibrated_visual=1\n';

// The sensor reports `y` g from now on, about 60 times a second.
function holdTilt(page, y) {
  return page.evaluate((y) => {
    window.__tiltY = y;
    if (window.__tiltTimer) return;
    window.__tiltTimer = setInterval(() => window.dispatchEvent(new DeviceMotionEvent('devicemotion', {
      accelerationIncludingGravity: { x: 0, y: window.__tiltY * 9.80665, z: 9.0 }, interval: 16
    })), 16);
  }, y);
}

// A control pressed the way a screen reader presses it: its element's activation.
async function press(page, role, name) {
  await waitForNode(page, role, name, { enabled: true });
  await page.evaluate(([name]) => {
    const i = Module.QW.a11y.nodes.findIndex((n) => n.name === name);
    Module.QW.a11yActivate(i);
  }, [name]);
}

module.exports = { axTree, waitForNode, tabTo, missingFromTree, AXE_TAGS, axeViolations, seriousViolations, described, settle, READY, holdTilt, press };
