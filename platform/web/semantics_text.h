// The screen's description as the page reads it: a JSON text of the app's nodes, or, while a
// system dialog is open, of the dialog alone (it holds the screen): its panel as a modal dialog
// named by its text, then its entry (a text or number entry: "entry": true, where the page puts
// its own text field) and its buttons. Nodes of the dialog are marked ("sys": true): the page
// presses them with the finger's path, and the engine's focus knows nothing of them. "arrows"
// says whether a node takes the arrow keys.
#pragma once

#include <string>

#include "platform/semantics.h"
#include "platform/common/dialog_overlay.h"

namespace quillo::platform::web {

std::string semantics_text(const platform::Semantics& app, const platform::common::DialogOverlay& dialogs);

}  // namespace quillo::platform::web
