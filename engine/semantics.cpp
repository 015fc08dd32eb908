#include "engine/semantics.h"

#include <algorithm>
#include <cstddef>

#include "engine/engine.h"
#include "engine/keyboard_focus.h"

namespace quillo::engine {
namespace {
// Rows of reading order: tops this close together read as one row.
constexpr double kRowHeight = 24;

bool holds_others(platform::Role r) { return r == platform::Role::dialog || r == platform::Role::list; }
}  // namespace

void SemanticList::begin(const Instance* owner) {
    owner_ = owner;
    owned_ = 0;
}

platform::SemanticNode& SemanticList::add(platform::Role role, std::string_view name, const Box& box) {
    if (used_ == nodes_.size()) {
        nodes_.emplace_back();
        owners_.push_back(nullptr);
        owns_.push_back(0);
    }
    platform::SemanticNode& n = nodes_[used_];
    owners_[used_] = owner_;
    owns_[used_] = owned_++;
    ++used_;
    // Field by field, so the texts keep their memory from the frame before.
    n.role = role;
    if (n.name != name) n.name.assign(name);
    n.value.clear();
    n.checked = -1;
    n.disabled = n.modal = n.arrows = false;
    n.level = n.levels = 0;
    n.expanded = -1;
    n.selected = n.countdown = false;
    n.step = 0;
    n.left = box.left, n.top = box.top, n.right = box.right, n.bottom = box.bottom;
    return n;
}

platform::SemanticNode& SemanticList::add_spoken(platform::Role role, std::string_view drawn, const Box& box) {
    platform::SemanticNode& n = add(role, {}, box);
    platform::spoken_text(drawn, n.name);
    return n;
}

bool SemanticsHandOver::gather(const Engine& engine) {
    list_.used_ = 0;
    list_.modal_owner_ = nullptr;
    const View& v = engine.view;
    const Box seen{v.x, v.y, v.x + v.w, v.y + v.h};
    for (const auto& p : engine.instances()) {
        if (p->destroyed() || !p->active() || !p->visible) continue;
        // What an object describes stands on its picture or beside it: one whose picture is
        // wholly out of sight (on another page) is not asked. One without a picture always is.
        if (p->sprite) {
            const Box b = p->bbox();
            if (b.right > b.left && b.bottom > b.top && !b.overlaps(seen)) continue;
        }
        const std::size_t before = list_.used_;
        list_.begin(p.get());
        p->describe_semantics(list_);
        for (std::size_t i = before; i < list_.used_; ++i)
            if (list_.nodes_[i].modal) list_.modal_owner_ = p.get();  // the newest pop-up is on top
    }
    list_.begin(nullptr);

    // The reading order follows from each node's place alone: while no node moved, came or
    // went, the order of the frame before holds and is not worked out again.
    bool placed_as_before = placings_.size() == list_.used_;
    placings_.resize(list_.used_);
    for (std::size_t i = 0; i < list_.used_; ++i) {
        platform::SemanticNode& n = list_.nodes_[i];
        n.left -= v.x, n.right -= v.x, n.top -= v.y, n.bottom -= v.y;
        const bool in_sight = !(n.right <= 0 || n.left >= v.w || n.bottom <= 0 || n.top >= v.h);
        const bool kept = in_sight && (!list_.modal_owner_ || list_.owners_[i] == list_.modal_owner_);
        const Placing p{n.top, n.left, kept, holds_others(n.role)};
        if (placings_[i] != p) {
            placings_[i] = p;
            placed_as_before = false;
        }
    }
    if (!placed_as_before) put_in_reading_order();

    // Written over the shown description node by node: one unchanged costs a compare, not a copy.
    const auto& nodes = list_.nodes_;
    bool changed = shown_.nodes.size() != order_.size();
    shown_.nodes.resize(order_.size());
    shown_sources_.resize(order_.size());
    for (std::size_t i = 0; i < order_.size(); ++i) {
        const platform::SemanticNode& n = nodes[order_[i]];
        platform::SemanticNode& s = shown_.nodes[i];
        if (s != n) {
            s = n;
            changed = true;
        }
        // The keyboard reads this frame's sources even when the platform has nothing new to show.
        shown_sources_[i] = NodeSource{list_.owners_[order_[i]]->serial(), list_.owns_[order_[i]]};
    }
    return changed;
}

void SemanticsHandOver::put_in_reading_order() {
    order_.clear();
    for (std::size_t i = 0; i < placings_.size(); ++i)
        if (placings_[i].kept) order_.push_back(i);
    // Rows: from the top, a node whose top is within a row's height of the row's first top
    // joins it; within a row, a container comes before what it holds, then left to right.
    // (std::sort with the gathering order as the last word: stable, and no buffer to allocate.)
    const auto& at = placings_;
    std::sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
        return at[a].top != at[b].top ? at[a].top < at[b].top : a < b;
    });
    for (std::size_t row = 0; row < order_.size();) {
        std::size_t end = row + 1;
        while (end < order_.size() && at[order_[end]].top - at[order_[row]].top < kRowHeight) ++end;
        std::sort(order_.begin() + static_cast<std::ptrdiff_t>(row), order_.begin() + static_cast<std::ptrdiff_t>(end),
                  [&](std::size_t a, std::size_t b) {
                      const Placing &x = at[a], &y = at[b];
                      if (x.holds_others != y.holds_others) return x.holds_others;
                      return x.left != y.left ? x.left < y.left : a < b;
                  });
        row = end;
    }
}

void SemanticsHandOver::after_draw(Engine& engine, KeyboardFocus& focus, platform::Canvas& canvas) {
    const int focused = shown_.focused;
    const std::uint32_t announcements = shown_.announcements;
    const bool changed = gather(engine);
    focus.follow(engine, shown_, shown_sources_);
    focus.draw(canvas, shown_, engine.view);
    announcer_.hear(shown_, static_cast<double>(engine.frame_count()) * 1000.0 / kFrameRate);
    // An announcement is new exactly when its count is.
    if (!changed && shown_.focused == focused && shown_.announcements == announcements) return;
    ++hand_overs_;
    engine.platform().screen().show_semantics(shown_);
}

}  // namespace quillo::engine
