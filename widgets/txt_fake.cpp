#include "widgets/txt_fake.h"

#include <algorithm>


namespace quillo::widgets {
namespace {

const char* const kNames[] = {"txt_fake1", "txt_fake2", "txt_fake3", "txt_fake4"};
const char* const kFakePrompts[] = {
    "Enter fake reading value 1 (top left)", "Enter fake reading value 2 (top right)",
    "Enter fake reading value 3 (bottom left)", "Enter fake reading value 4 (bottom right)"};
const char* const kShowcasePrompts[] = {"Edit Stored Value 1", "Edit Stored Value 2", "Edit Stored Value 3",
                                        "Edit Stored Value 4"};
const char* const kFakeLabels[] = {"FAKE 1:", "FAKE 2:", "FAKE 3:", "FAKE 4:"};
const char* const kShowcaseLabels[] = {"WEIGHT 1:", "WEIGHT 2:", "WEIGHT 3:", "WEIGHT 4:"};

std::string& stored_value(shell::AppState& st, int n) {
    switch (n) {
        case 1: return st.fake1;
        case 2: return st.fake2;
        case 3: return st.fake3;
        default: return st.fake4;
    }
}

// Keeps the table indexes in range: 0 becomes 1 and 9 becomes 4, so n_ - 1 stays within 0 to 3.
int slot(int n) { return std::clamp(n, 1, 4); }

}  // namespace

txt_fake::txt_fake(shell::App& app, int n)
    : txt_parent(app, kNames[slot(n) - 1], stored_value(app.state, slot(n))), n_(slot(n)) {
    image_index = 2;
}

std::string txt_fake::prompt() const {
    return app.showcase_fake() ? kShowcasePrompts[n_ - 1] : kFakePrompts[n_ - 1];
}

txt_parent::Label txt_fake::label() const {
    return app.showcase_fake() ? Label{kShowcaseLabels[n_ - 1], 13} : Label{kFakeLabels[n_ - 1], 20};
}

}  // namespace quillo::widgets
