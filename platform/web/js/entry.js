// The field the phone's keyboard types into while a dialog's text or number entry is open: the
// dialog in the canvas shows what is typed, and the page puts the field in the dialog's element,
// named by its question (a11y.js); out of a dialog it is out of the Tab order and of the tree.
/* global Module, QW, _free */

Object.assign(QW, {
  entry: null,
  textInput: false,

  // What the keyboard types goes to the dialog's entry as the field's whole text.
  setUpEntry: function () {
    QW.entry.addEventListener('focus', function () {
      if (QW.textInput) QW.a11yDialogFocus(QW.a11y.elements.indexOf(QW.entry), QW.entry);
    });
    QW.entry.addEventListener('input', function () {
      var p = QW.newString(QW.entry.value);
      Module._quillo_web_entry(p);
      _free(p);
    });
  },

  setTextInput: function (on, numeric, text) {
    QW.textInput = !!on;
    QW.entry.value = text;
    QW.entry.inputMode = numeric ? 'decimal' : 'text';
    if (on) {
      QW.entry.focus();
      // The default is selected, as a phone's own fields select it: typing replaces it.
      QW.entry.select();
    } else {
      QW.entry.blur();
    }
  }
});
