#include "platform/semantics.h"

namespace quillo::platform {

std::string_view role_name(Role role) {
    switch (role) {
        case Role::button: return "button";
        case Role::check_box: return "check box";
        case Role::text_field: return "text field";
        case Role::list: return "list";
        case Role::list_item: return "list item";
        case Role::slider: return "slider";
        case Role::dialog: return "dialog";
        case Role::readout: return "readout";
        case Role::heading: return "heading";
        case Role::text: return "text";
        case Role::status: return "status";
        case Role::combo_box: return "combo box";
    }
    return "button";
}

}  // namespace quillo::platform

namespace quillo::platform {
namespace {
bool blank(char c) { return c == ' ' || c == '\t'; }
bool closes_sentence(char c) { return c == '.' || c == '!' || c == '?' || c == ':' || c == ';' || c == ','; }
}  // namespace

void spoken_text(std::string_view drawn, std::string& out) {
    out.clear();
    std::size_t start = 0;
    while (start <= drawn.size()) {
        std::size_t end = drawn.find('#', start);
        if (end == std::string_view::npos) end = drawn.size();
        std::string_view line = drawn.substr(start, end - start);
        while (!line.empty() && blank(line.front())) line.remove_prefix(1);
        while (!line.empty() && blank(line.back())) line.remove_suffix(1);
        if (!line.empty()) {
            if (!out.empty()) out += closes_sentence(out.back()) ? " " : ". ";
            out += line;
        }
        start = end + 1;
    }
}

std::string spoken_text(std::string_view drawn) {
    std::string out;
    spoken_text(drawn, out);
    return out;
}

}  // namespace quillo::platform
