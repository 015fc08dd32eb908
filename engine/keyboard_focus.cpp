#include "engine/keyboard_focus.h"

#include "engine/engine.h"

namespace quillo::engine {
namespace {
using platform::FocusKey;
using platform::InputEvent;
using platform::Role;
using platform::SemanticNode;

// The ring: bright enough to see on the dark and on the light theme.
constexpr platform::Color kRingColour{255, 204, 0};
}  // namespace

void KeyboardFocus::take_input(platform::Platform& platform, const platform::Semantics& shown,
                               std::vector<InputEvent>& input) {
    if (release_owed_) {
        release_owed_ = false;
        input.insert(input.begin(), InputEvent{InputEvent::Kind::release, release_x_, release_y_});
    }
    keys_.clear();
    platform.events().take_focus_input(keys_);
    const int count = static_cast<int>(shown.nodes.size());
    if (index_ >= count) index_ = -1;
    for (const platform::FocusInput& k : keys_) {
        const SemanticNode* node = index_ >= 0 ? &shown.nodes[static_cast<std::size_t>(index_)] : nullptr;
        switch (k.key) {
            case FocusKey::next: step(shown, 1); break;
            case FocusKey::previous: step(shown, -1); break;
            case FocusKey::focus_node:
                if (k.node >= 0 && k.node < count && shown.nodes[static_cast<std::size_t>(k.node)].focusable())
                    move_to(shown, k.node);
                break;
            case FocusKey::activate:
                if (node && !node->disabled && !release_owed_) tap(*node, node->centre_x(), node->centre_y(), input);
                break;
            case FocusKey::up:
            case FocusKey::down:
            case FocusKey::left:
            case FocusKey::right: {
                if (!node) break;
                const int dir = (k.key == FocusKey::down || k.key == FocusKey::left) ? -1 : 1;
                if (node->role == Role::list_item && (k.key == FocusKey::up || k.key == FocusKey::down))
                    step_list(shown, -dir);  // down is the next row
                else if (node->role == Role::slider && !node->disabled && !release_owed_) {
                    const int to = node->level + dir;
                    if (to >= 0 && to < node->levels)
                        tap(*node, node->centre_x() + dir * node->step, node->centre_y(), input);
                }
                break;
            }
        }
    }
}

void KeyboardFocus::tap(const SemanticNode&, double x, double y, std::vector<InputEvent>& input) {
    input.push_back(InputEvent{InputEvent::Kind::press, x, y});
    release_owed_ = true;
    release_x_ = x, release_y_ = y;
}

void KeyboardFocus::move_to(const platform::Semantics& shown, int index) {
    index_ = index;
    const SemanticNode& n = shown.nodes[static_cast<std::size_t>(index)];
    role_ = n.role;
    name_ = n.name;
}

// Round again at either end: on a screen there is nothing else to go to, and nothing is a trap.
void KeyboardFocus::step(const platform::Semantics& shown, int direction) {
    const int count = static_cast<int>(shown.nodes.size());
    int i = index_;
    for (int tries = 0; tries < count; ++tries) {
        i = i < 0 ? (direction > 0 ? 0 : count - 1) : (i + direction + count) % count;
        if (shown.nodes[static_cast<std::size_t>(i)].focusable()) {
            move_to(shown, i);
            return;
        }
    }
}

void KeyboardFocus::step_list(const platform::Semantics& shown, int direction) {
    const int i = index_ + direction;
    if (i < 0 || i >= static_cast<int>(shown.nodes.size())) return;
    if (shown.nodes[static_cast<std::size_t>(i)].role == Role::list_item) move_to(shown, i);
}

void KeyboardFocus::follow(platform::Semantics& next) {
    next.focused = -1;
    if (index_ < 0) return;
    const auto same = [this](const SemanticNode& n) { return n.role == role_ && n.name == name_; };
    const int count = static_cast<int>(next.nodes.size());
    if (index_ < count && same(next.nodes[static_cast<std::size_t>(index_)])) {
        next.focused = index_;
        return;
    }
    for (int i = 0; i < count; ++i)
        if (same(next.nodes[static_cast<std::size_t>(i)])) {
            index_ = next.focused = i;
            return;
        }
    index_ = -1;
    // The control that opened a list or a pop-up is gone with it behind: the focus goes on to
    // the first thing the list or pop-up holds, so the keyboard goes on from there.
    bool held = false;
    for (int i = 0; i < count; ++i) {
        const SemanticNode& n = next.nodes[static_cast<std::size_t>(i)];
        if (n.role == Role::list || n.role == Role::dialog) held = true;
        else if (held && n.focusable()) {
            move_to(next, i);
            next.focused = i;
            return;
        }
    }
}

void KeyboardFocus::draw(platform::Canvas& canvas, const platform::Semantics& semantics, const View& view) const {
    if (semantics.focused < 0) return;
    const SemanticNode& n = semantics.nodes[static_cast<std::size_t>(semantics.focused)];
    const double g = kRingGap;
    for (int w = 0; w < 3; ++w)  // three pixels wide
        canvas.rect(view.x + n.left - g - w, view.y + n.top - g - w, view.x + n.right + g + w,
                    view.y + n.bottom + g + w, kRingColour, 1, true);
}

}  // namespace quillo::engine
