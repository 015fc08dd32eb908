#include "platform/web/semantics_text.h"

#include <cmath>
#include <cstdio>

namespace quillo::platform::web {
namespace {

void quoted(std::string& out, std::string_view text) {
    out += '"';
    for (const char ch : text) {
        // Where char is signed, UTF-8 bytes are negative and would pass the c < 0x20 test below
        // without this cast.
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += ch;
        }
    }
    out += '"';
}

void number(std::string& out, double v) {
    char buf[32];
    // JSON has no NaN or infinity, so either is written as 0.0.
    std::snprintf(buf, sizeof buf, "%.1f", std::isfinite(v) ? v : 0.0);
    out += buf;
}

void node(std::string& out, const SemanticNode& n, bool system, bool entry = false) {
    out += "{\"role\":";
    quoted(out, role_name(n.role));
    out += ",\"name\":";
    quoted(out, n.name);
    out += ",\"value\":";
    quoted(out, n.value);
    out += ",\"checked\":" + std::to_string(n.checked);
    out += n.disabled ? ",\"disabled\":true" : ",\"disabled\":false";
    out += n.modal ? ",\"modal\":true" : ",\"modal\":false";
    out += system ? ",\"sys\":true" : ",\"sys\":false";
    out += n.takes_arrows() ? ",\"arrows\":true" : ",\"arrows\":false";
    if (entry) out += ",\"entry\":true";
    out += ",\"level\":" + std::to_string(n.level) + ",\"levels\":" + std::to_string(n.levels);
    out += ",\"expanded\":" + std::to_string(n.expanded);
    out += n.selected ? ",\"selected\":true" : ",\"selected\":false";
    out += ",\"box\":[";
    number(out, n.left);
    out += ',';
    number(out, n.top);
    out += ',';
    number(out, n.right);
    out += ',';
    number(out, n.bottom);
    out += "]}";
}

}  // namespace

std::string semantics_text(const platform::Semantics& app, const platform::common::DialogOverlay& dialogs) {
    // The announcement goes along whatever stands in front: the page keeps its one live region.
    std::string out = "{\"announcements\":" + std::to_string(app.announcements) + ",\"announcement\":";
    quoted(out, app.announcement);
    out += ",\"focused\":";
    if (!dialogs.active()) {
        out += std::to_string(app.focused) + ",\"nodes\":[";
        for (std::size_t i = 0; i < app.nodes.size(); ++i) {
            if (i) out += ',';
            node(out, app.nodes[i], false);
        }
        return out + "]}";
    }
    const common::DialogOverlay::Layout l = dialogs.layout();
    out += "-1,\"nodes\":[";
    SemanticNode panel;
    panel.role = Role::dialog;
    panel.name = dialogs.text();
    panel.modal = true;
    panel.left = l.panel.l, panel.top = l.panel.t, panel.right = l.panel.r, panel.bottom = l.panel.b;
    node(out, panel, true);
    if (dialogs.wants_text()) {
        // The page's own text field stands here, named by the dialog's question.
        SemanticNode field;
        field.role = Role::text_field;
        field.name = dialogs.text();
        field.left = l.entry.l, field.top = l.entry.t, field.right = l.entry.r, field.bottom = l.entry.b;
        out += ',';
        node(out, field, true, true);
    }
    for (std::size_t i = 0; i < l.buttons.size() && i < l.labels.size(); ++i) {
        SemanticNode b;
        b.name = l.labels[i];
        b.left = l.buttons[i].l, b.top = l.buttons[i].t, b.right = l.buttons[i].r, b.bottom = l.buttons[i].b;
        out += ',';
        node(out, b, true);
    }
    return out + "]}";
}

}  // namespace quillo::platform::web
