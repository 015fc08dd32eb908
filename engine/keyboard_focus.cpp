#include "engine/keyboard_focus.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/semantics.h"
#include "platform/focus_ring.h"

namespace quillo::engine {
namespace {
using platform::FocusKey;
using platform::InputEvent;
using platform::Role;
using platform::SemanticNode;
}  // namespace

void KeyboardFocus::take_input(Engine& engine, const platform::Semantics& shown, const std::vector<NodeSource>& sources,
                               std::vector<InputEvent>& input) {
    if (release_owed_) {
        release_owed_ = false;
        input.insert(input.begin(), InputEvent{InputEvent::Kind::release, release_x_, release_y_});
    }
    keys_.clear();
    engine.platform().events().take_focus_input(keys_);
    const int count = static_cast<int>(shown.nodes.size());
    if (index_ >= count) index_ = -1;
    for (const platform::FocusInput& k : keys_) {
        const SemanticNode* node = index_ >= 0 ? &shown.nodes[static_cast<std::size_t>(index_)] : nullptr;
        switch (k.key) {
            case FocusKey::next: step(shown, sources, 1); break;
            case FocusKey::previous: step(shown, sources, -1); break;
            case FocusKey::focus_node:
                if (k.node >= 0 && k.node < count && shown.nodes[static_cast<std::size_t>(k.node)].focusable())
                    move_to(shown, sources, k.node);
                break;
            case FocusKey::activate:
            case FocusKey::up:
            case FocusKey::down:
            case FocusKey::left:
            case FocusKey::right: {
                if (!node || node->disabled) break;
                const NodeSource& from = sources[static_cast<std::size_t>(index_)];
                Instance* owner = engine.find_serial(from.owner);
                if (owner && owner->active() && owner->on_focus_key(k, from.node)) break;
                if (release_owed_) break;
                if (k.key == FocusKey::activate) {
                    tap(node->centre_x(), node->centre_y(), input);
                    break;
                }
                const int dir = (k.key == FocusKey::down || k.key == FocusKey::left) ? -1 : 1;
                if (node->role == Role::list_item && (k.key == FocusKey::up || k.key == FocusKey::down))
                    step_list(shown, sources, -dir);  // down is the next row
                else if (node->role == Role::slider) {
                    const int to = node->level + dir;
                    if (to >= 0 && to < node->levels) tap(node->centre_x() + dir * node->step, node->centre_y(), input);
                }
                break;
            }
        }
    }
}

void KeyboardFocus::tap(double x, double y, std::vector<InputEvent>& input) {
    input.push_back(InputEvent{InputEvent::Kind::press, x, y});
    release_owed_ = true;
    release_x_ = x, release_y_ = y;
}

void KeyboardFocus::move_to(const platform::Semantics& shown, const std::vector<NodeSource>& sources, int index) {
    index_ = index;
    seeking_ = false;
    const SemanticNode& n = shown.nodes[static_cast<std::size_t>(index)];
    const NodeSource& from = sources[static_cast<std::size_t>(index)];
    place_.owner = from.owner;
    place_.node = from.node;
    place_.role = n.role;
    place_.name = n.name;
}

// Round again at either end: on a screen there is nothing else to go to, and nothing is a trap.
void KeyboardFocus::step(const platform::Semantics& shown, const std::vector<NodeSource>& sources, int direction) {
    const int count = static_cast<int>(shown.nodes.size());
    int i = index_;
    for (int tries = 0; tries < count; ++tries) {
        i = i < 0 ? (direction > 0 ? 0 : count - 1) : (i + direction + count) % count;
        if (shown.nodes[static_cast<std::size_t>(i)].focusable()) {
            move_to(shown, sources, i);
            return;
        }
    }
}

void KeyboardFocus::step_list(const platform::Semantics& shown, const std::vector<NodeSource>& sources, int direction) {
    const int i = index_ + direction;
    if (i < 0 || i >= static_cast<int>(shown.nodes.size())) return;
    if (shown.nodes[static_cast<std::size_t>(i)].role == Role::list_item) move_to(shown, sources, i);
}

int KeyboardFocus::find(const Place& place, const Engine& engine, const platform::Semantics& next,
                        const std::vector<NodeSource>& sources, bool same_screen) {
    const int count = static_cast<int>(next.nodes.size());
    const auto at = [&](int i) -> const SemanticNode& { return next.nodes[static_cast<std::size_t>(i)]; };
    const auto from = [&](int i) -> const NodeSource& { return sources[static_cast<std::size_t>(i)]; };
    for (int i = 0; i < count; ++i)
        if (from(i).owner == place.owner && at(i).role == place.role && at(i).name == place.name) return i;
    for (int i = 0; i < count; ++i)
        if (from(i).owner == place.owner && from(i).node == place.node && at(i).role == place.role) return i;
    // An instance that is gone may have been made again in its place, but not on another screen.
    if (!same_screen || engine.find_serial(place.owner)) return -1;
    for (int i = 0; i < count; ++i)
        if (at(i).role == place.role && at(i).name == place.name) return i;
    return -1;
}

void KeyboardFocus::follow(const Engine& engine, platform::Semantics& next, const std::vector<NodeSource>& sources) {
    next.focused = -1;
    if (engine.view.x == view_x_ && engine.view.y == view_y_) ++still_frames_;
    else still_frames_ = 0;
    view_x_ = engine.view.x, view_y_ = engine.view.y;
    const bool settled = still_frames_ >= kSettleFrames;
    const bool same_screen = engine.screens_opened() == screen_;
    const auto land = [&](int i) {
        move_to(next, sources, i);
        next.focused = i;
        screen_ = engine.screens_opened();
    };
    if (index_ >= 0) {
        if (const int i = find(place_, engine, next, sources, same_screen); i >= 0) {
            index_ = next.focused = i;
            screen_ = engine.screens_opened();
            return;
        }
        index_ = -1;
        if (!same_screen) returns_.clear();
        // A list or a pop-up that went gives the focus back to the node that had it before.
        for (std::size_t r = returns_.size(); r-- > 0;) {
            if (const int i = find(returns_[r], engine, next, sources, same_screen); i >= 0) {
                returns_.resize(r);
                land(i);
                return;
            }
        }
        // The node is gone with a list or a pop-up before it: the focus goes on to the first
        // thing the list or pop-up holds, so the keyboard goes on from there.
        bool held = false;
        for (int i = 0; i < static_cast<int>(next.nodes.size()); ++i) {
            const SemanticNode& n = next.nodes[static_cast<std::size_t>(i)];
            if (n.role == Role::list || n.role == Role::dialog) held = true;
            else if (held && n.focusable()) {
                returns_.push_back(place_);
                land(i);
                return;
            }
        }
        returns_.clear();
        seeking_ = !same_screen || !settled;
    }
    if (!seeking_ || !settled) return;
    for (int i = 0; i < static_cast<int>(next.nodes.size()); ++i)
        if (next.nodes[static_cast<std::size_t>(i)].focusable()) {
            land(i);
            return;
        }
}

void KeyboardFocus::draw(platform::Canvas& canvas, const platform::Semantics& semantics, const View& view) const {
    if (semantics.focused < 0) return;
    const SemanticNode& n = semantics.nodes[static_cast<std::size_t>(semantics.focused)];
    // Within the view all round: a box as wide as the screen (a list's row) has its ring inside.
    const double in = platform::kFocusRingGap + 3;
    platform::draw_focus_ring(canvas, view.x + std::max(n.left, in), view.y + std::max(n.top, in),
                              view.x + std::min(n.right, view.w - in), view.y + std::min(n.bottom, view.h - in));
}

}  // namespace quillo::engine
