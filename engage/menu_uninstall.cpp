/*
 * Sets up the list of reasons and writes the chosen text into the survey's reason, if a survey is
 * alive to take it.
 */
#include "engage/menu_uninstall.h"

#include "engage/uninstallob.h"

namespace quillo::engage {
namespace {

constexpr const char* kExit = "Exit";

widgets::ListSetup reasons() {
    widgets::ListSetup setup;
    setup.items = {"Scales did not work",     "Scales not accurate enough", "Badly Designed",
                   "Too many crashes/bugs",   "Not what I expected",        "Need to make more space",
                   "Was just having a look",  "Too many ads",               "Other reason",
                   kExit};
    setup.report = widgets::Report::set_reason;
    setup.modal = false;
    return setup;
}

}  // namespace

menu_uninstall::menu_uninstall(shell::App& app) : menuobj(app, "menu_uninstall", reasons()) {}

void menu_uninstall::take_text(const std::string& text) {
    if (uninstallob* survey = engine().find<uninstallob>()) survey->reason = text;
}

// The refused row is known by its text, not its position, so reasons can be added or moved. The
// row must be a valid index: nothing here checks it.
bool menu_uninstall::accepts(int row) const { return txt[static_cast<std::size_t>(row)] != kExit; }

}  // namespace quillo::engage
