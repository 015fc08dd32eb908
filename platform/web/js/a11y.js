// The page's mirror of the screen's description (the last of the runtime's scripts): one
// invisible element per node, laid over the canvas at the node's box, so a screen reader finds
// every control by its role and name and the page's Tab order is the screen's reading order.
// A focus on an element moves the app's focus ring there; an activation (a click, a screen
// reader's double tap, Enter or Space) is a finger's tap at the node's centre, through the same
// pointer path as a real finger; arrows go to the nodes that take them (lists, the scale
// selector, the visual scale's marks). Texts and headings carry their words; readouts and
// statuses show their value but stay quiet: what is said unasked is the app's announcement, put
// into the page's one polite live region (#announcements). The elements never take a real
// finger: touches go to the canvas beneath. A system dialog's entry is the page's own text
// field, put inside the dialog's element and named by its question; while a dialog or a list
// holds the screen, Tab goes round its controls alone.
/* global Module, QW */

QW.a11y = {
  layer: null,     // the container over the canvas
  elements: [],    // one per node, in reading order
  nodes: [],
  focused: -1,
  placedAt: '',    // the canvas's box and the nodes' boxes the elements were last placed at
  announced: 0,    // the count of the announcement the live region holds
  focusInApp: false,  // the page's focus was last given to the app's controls (or the dialog's field)
  FOCUS: { next: 0, previous: 1, activate: 2, up: 3, down: 4, left: 5, right: 6, node: 7 }
};

// ARIA's word for each of the app's roles.
QW.a11yRole = function (role) {
  return {
    'button': 'button', 'check box': 'checkbox', 'text field': 'textbox', 'list': 'listbox',
    'list item': 'option', 'slider': 'slider', 'dialog': 'dialog', 'readout': 'status',
    'heading': 'heading', 'text': 'paragraph', 'status': 'status', 'combo box': 'combobox'
  }[role] || 'button';
};

QW.a11yLayer = function () {
  var a = QW.a11y;
  if (a.layer) return a.layer;
  a.layer = document.getElementById('controls');
  if (!a.layer) {
    a.layer = document.createElement('div');
    a.layer.id = 'controls';
    document.body.appendChild(a.layer);
  }
  document.addEventListener('keydown', QW.a11yTrap, true);
  document.addEventListener('focusin', function (e) {
    a.focusInApp = a.layer.contains(e.target) || e.target === QW.entry;
  });
  return a.layer;
};

// While a node holds the screen (a dialog, an open list), Tab and Shift+Tab go round the
// controls it shows, in reading order, and never to the page behind, the skip link or the
// browser's own bar.
QW.a11yTrap = function (e) {
  var a = QW.a11y;
  if (e.key !== 'Tab' || e.altKey || e.ctrlKey || e.metaKey || !a.nodes.some(function (n) { return n.modal; })) return;
  var stops = a.elements.filter(function (el, i) { return QW.a11yFocusable(a.nodes[i]); });
  if (!stops.length) return;
  var at = stops.indexOf(document.activeElement);
  var to = at < 0 ? (e.shiftKey ? stops.length - 1 : 0) : (at + (e.shiftKey ? stops.length - 1 : 1)) % stops.length;
  stops[to].focus();
  e.preventDefault();
  e.stopPropagation();
};

// Whether a node takes the focus: containers and readouts only hold or show.
QW.a11yFocusable = function (n) {
  if (!n) return false;
  if (n.entry) return true;
  // Containers hold, readouts and statuses show, headings and texts are read: none is a stop.
  return ['dialog', 'list', 'readout', 'status', 'heading', 'text'].indexOf(n.role) < 0;
};

// The element that stands for node i: the page's text field for a dialog's entry, else one of
// the layer's own.
QW.a11yElementFor = function (i, n) {
  var a = QW.a11y, el = a.elements[i];
  if (n.entry ? el === QW.entry : el && el !== QW.entry) return;
  if (el) QW.a11yPark(el);
  a.elements[i] = n.entry ? QW.entry : QW.a11yElement(i);
};

// An element no node stands for any more: the text field goes back out of the layer, out of
// the Tab order and out of the tree; any other is dropped.
QW.a11yPark = function (el) {
  if (el !== QW.entry) {
    if (el.parentNode) el.parentNode.removeChild(el);
    return;
  }
  var home = document.getElementById('app') || document.body;
  if (el.parentNode !== home) home.appendChild(el);
  el.tabIndex = -1;
  el.setAttribute('aria-hidden', 'true');
  el.removeAttribute('aria-label');
  ['left', 'top', 'width', 'height'].forEach(function (k) { el.style[k] = ''; });
};

// The index among the open dialog's buttons of its node i (-1 for its entry).
QW.a11yDialogButton = function (i) {
  var n = 0;
  if (i < 0) return -1;
  for (var k = 0; k < i; ++k) if (QW.a11y.nodes[k].sys && QW.a11y.nodes[k].role === 'button') ++n;
  return QW.a11y.nodes[i].entry ? -1 : n;
};

// The page's focus on a part of a system dialog is the dialog's own focus too: Enter presses
// what has it, and its ring shows where a keyboard put it.
QW.a11yDialogFocus = function (i, el) {
  var visible = false;
  try { visible = el.matches(':focus-visible'); } catch (err) { /* an older engine */ }
  Module._quillo_web_dialog_focus(QW.a11yDialogButton(i), visible ? 1 : 0);
};

// A node's box (view pixels) as page pixels over the letterboxed screen.
QW.a11yRect = function (box) {
  var rect = QW.screenRect();
  var k = rect.width / Math.max(1, QW.width);
  var s = QW.box.scale * k;
  return {
    left: rect.left + QW.box.x * k + box[0] * s, top: rect.top + QW.box.y * k + box[1] * s,
    width: Math.max(1, (box[2] - box[0]) * s), height: Math.max(1, (box[3] - box[1]) * s)
  };
};

QW.a11yPlace = function () {
  var a = QW.a11y;
  a.elements.forEach(function (el, i) {
    var r = QW.a11yRect(a.nodes[i].box);
    el.style.left = r.left + 'px';
    el.style.top = r.top + 'px';
    el.style.width = r.width + 'px';
    el.style.height = r.height + 'px';
  });
};

// A finger's tap at the node's centre: down now, up a few frames later, as a finger would.
QW.a11yTap = function (node) {
  var x = (node.box[0] + node.box[2]) / 2, y = (node.box[1] + node.box[3]) / 2;
  QW.userGesture();
  Module._quillo_web_pointer(0, x, y);
  setTimeout(function () { Module._quillo_web_pointer(2, x, y); }, 50);
};

QW.a11yActivate = function (i) {
  var node = QW.a11y.nodes[i];
  if (!node || node.disabled) return;
  if (node.sys) { QW.a11yTap(node); return; }
  // Through the app's focus: the same tap at the centre, and the ring already on it.
  Module._quillo_web_focus(QW.a11y.FOCUS.node, i);
  Module._quillo_web_focus(QW.a11y.FOCUS.activate, -1);
};

QW.a11yElement = function (i) {
  var el = document.createElement('div');
  el.className = 'control';
  el.addEventListener('focus', function () {
    var node = QW.a11y.nodes[i];
    if (node && !node.sys) Module._quillo_web_focus(QW.a11y.FOCUS.node, i);
    else if (node) QW.a11yDialogFocus(i, el);
  });
  el.addEventListener('click', function (e) {
    if (e.target !== el) return;
    e.preventDefault();
    QW.a11yActivate(i);
  });
  el.addEventListener('keydown', function (e) {
    var node = QW.a11y.nodes[i], F = QW.a11y.FOCUS;
    // A key for what the element holds (a dialog's buttons and field) is theirs.
    if (!node || e.target !== el) return;
    var arrows = { ArrowUp: F.up, ArrowDown: F.down, ArrowLeft: F.left, ArrowRight: F.right };
    if (e.key === 'Enter' || e.key === ' ') {
      QW.a11yActivate(i);
    } else if (arrows[e.key] !== undefined && node.arrows) {
      Module._quillo_web_focus(arrows[e.key], -1, e.shiftKey ? 1 : 0);
    } else {
      return;  // Tab, Escape and the rest keep their meaning
    }
    e.preventDefault();
    e.stopPropagation();
  });
  return el;
};

// A new announcement into the live region; the same words again are still new words to it.
QW.a11yAnnounce = function (desc) {
  var a = QW.a11y;
  if (!desc.announcements || desc.announcements === a.announced) return;
  a.announced = desc.announcements;
  var region = document.getElementById('announcements');
  if (!region) return;
  var text = desc.announcement || '';
  region.textContent = region.textContent === text ? text + '\u00a0' : text;
};

// Brings the elements up to a new description.
QW.mirror = function (desc) {
  var a = QW.a11y, layer = QW.a11yLayer();
  QW.a11yAnnounce(desc);
  var nodes = desc.nodes || [];
  // An element that held the page's focus and went (a dialog's field on closing) leaves it on
  // the body: it is still the app's to place, on the control the app names.
  var lost = !document.activeElement || document.activeElement === document.body;
  var hadFocus = layer.contains(document.activeElement) || (lost && a.focusInApp);
  var active = a.elements.indexOf(document.activeElement);
  var activeWas = active >= 0 ? a.nodes[active] : null;
  while (a.elements.length > nodes.length) QW.a11yPark(a.elements.pop());
  while (a.elements.length < nodes.length) a.elements.push(null);
  nodes.forEach(function (n, i) { QW.a11yElementFor(i, n); });
  // Placing asks the page for the canvas's box, which lays the page out: only when a box moved,
  // not when only a reading's words changed.
  var where = [QW.box.x, QW.box.y, QW.box.scale].join(',') + ';' +
    nodes.map(function (n) { return n.box.join(','); }).join(';');
  var moved = where !== a.placedAt;
  a.placedAt = where;
  a.nodes = nodes;
  // A list holds its rows and a dialog its parts: what follows a container inside its box.
  var container = -1, last = new Map();
  nodes.forEach(function (n, i) {
    var el = a.elements[i];
    var holds = n.role === 'dialog' || n.role === 'list';
    var c = container >= 0 ? nodes[container].box : null;
    var inside = c && n.box[0] >= c[0] - 1 && n.box[1] >= c[1] - 1 && n.box[2] <= c[2] + 1 && n.box[3] <= c[3] + 1;
    if (!inside) container = -1;
    var parent = container >= 0 ? a.elements[container] : layer;
    var prev = last.has(parent) ? last.get(parent) : null;
    // Moved only when out of place: moving an element would take its focus away.
    if (el.parentNode !== parent || el.previousElementSibling !== prev) {
      parent.insertBefore(el, prev ? prev.nextElementSibling : parent.firstElementChild);
    }
    last.set(parent, el);
    if (holds) container = i;
    QW.a11yDescribe(el, n, i === desc.focused);
  });
  // Elements of a container that no longer follow it are gone from it by now; trim the rest.
  a.elements.forEach(function (el) {
    while (last.get(el) && last.get(el).nextElementSibling) QW.a11yPark(last.get(el).nextElementSibling);
    if (!last.has(el)) while (el.firstElementChild) QW.a11yPark(el.firstElementChild);
  });
  if (moved) QW.a11yPlace();
  a.focused = desc.focused;
  // The focused element now stands for another control (a new screen): the way starts again
  // from the top, as on a new page.
  var now = active >= 0 ? nodes[active] : null;
  if (activeWas && (!now || now.name !== activeWas.name || now.role !== activeWas.role)) layer.focus();
  // The app's focus moved by arrows (a list's next row) carries the page's focus along; a
  // dialog of the system takes it.
  var target = desc.focused >= 0 ? a.elements[desc.focused] : null;
  if (!target && nodes.length && nodes[0].sys && nodes.length > 1) target = a.elements[1];
  // (Not while the dialog's field types: the focus stays in it.)
  var typing = QW.textInput && nodes.some(function (n) { return n.entry; });
  if (target && document.activeElement !== target && (hadFocus || nodes[0].sys) && !typing) target.focus();
};

// One element's role, name and state from its node, touching only what changed.
QW.a11yDescribe = function (el, n, focused) {
  if (n.entry) {
    // The page's own field: its role, its value and its state are its own.
    if (el.getAttribute('aria-label') !== n.name) el.setAttribute('aria-label', n.name);
    el.removeAttribute('aria-hidden');
    el.tabIndex = 0;
    return;
  }
  var role = QW.a11yRole(n.role);
  var live = n.role === 'readout' || n.role === 'status';
  var words = n.role === 'heading' || n.role === 'text';  // named by their own text
  var focusable = QW.a11yFocusable(n);
  var set = function (name, value) {
    if (value === null) { if (el.hasAttribute(name)) el.removeAttribute(name); }
    else if (el.getAttribute(name) !== String(value)) el.setAttribute(name, String(value));
  };
  set('role', role);
  set('tabindex', focusable ? 0 : null);
  set('aria-label', words ? null : (n.name || n.role));
  set('aria-level', n.role === 'heading' ? Math.max(1, n.level) : null);
  set('aria-disabled', focusable && n.disabled ? 'true' : null);
  set('aria-checked', n.role === 'check box' ? (n.checked > 0 ? 'true' : 'false') : null);
  set('aria-selected', n.role === 'list item' ? (n.selected ? 'true' : 'false') : null);
  set('aria-expanded', n.role === 'combo box' ? (n.expanded > 0 ? 'true' : 'false') : null);
  // An open combo box controls the list on screen (there is never more than one).
  set('id', n.role === 'list' ? 'a11y-list' : null);
  set('aria-controls', n.role === 'combo box' && n.expanded > 0 ? 'a11y-list' : null);
  set('aria-modal', n.modal && n.role === 'dialog' ? 'true' : null);
  set('aria-readonly', n.role === 'text field' || n.role === 'combo box' ? 'true' : null);
  set('aria-valuemin', n.role === 'slider' ? 0 : null);
  set('aria-valuemax', n.role === 'slider' ? Math.max(0, n.levels - 1) : null);
  set('aria-valuenow', n.role === 'slider' ? n.level : null);
  set('aria-valuetext', n.role === 'slider' ? n.value : null);
  // A status is polite by nature; the announcements speak for it.
  set('aria-live', live ? 'off' : null);
  // What is read: a field's value, a readout's text and a text's words stand in the element
  // itself (a container's own text would be its children's).
  var shown = words ? n.name : (live || n.role === 'text field' || n.role === 'combo box') ? n.value : null;
  if (shown !== null) {
    if (el.textContent !== shown) el.textContent = shown;
  } else {
    // The element may have stood for a readout before: no text of its own is left in it.
    [].slice.call(el.childNodes).forEach(function (c) { if (c.nodeType === 3) el.removeChild(c); });
  }
};
