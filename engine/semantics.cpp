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
    n.name.assign(name);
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

void SemanticsHandOver::gather(const Engine& engine) {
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

    order_.clear();
    for (std::size_t i = 0; i < list_.used_; ++i) {
        platform::SemanticNode& n = list_.nodes_[i];
        if (list_.modal_owner_ && list_.owners_[i] != list_.modal_owner_) continue;
        n.left -= v.x, n.right -= v.x, n.top -= v.y, n.bottom -= v.y;
        if (n.right <= 0 || n.left >= v.w || n.bottom <= 0 || n.top >= v.h) continue;
        order_.push_back(i);
    }
    // Rows: from the top, a node whose top is within a row's height of the row's first top
    // joins it; within a row, a container comes before what it holds, then left to right.
    // (std::sort with the gathering order as the last word: stable, and no buffer to allocate.)
    const auto& nodes = list_.nodes_;
    std::sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
        return nodes[a].top != nodes[b].top ? nodes[a].top < nodes[b].top : a < b;
    });
    for (std::size_t row = 0; row < order_.size();) {
        std::size_t end = row + 1;
        while (end < order_.size() && nodes[order_[end]].top - nodes[order_[row]].top < kRowHeight) ++end;
        std::sort(order_.begin() + static_cast<std::ptrdiff_t>(row), order_.begin() + static_cast<std::ptrdiff_t>(end),
                  [&](std::size_t a, std::size_t b) {
                      const platform::SemanticNode &x = nodes[a], &y = nodes[b];
                      if (holds_others(x.role) != holds_others(y.role)) return holds_others(x.role);
                      return x.left != y.left ? x.left < y.left : a < b;
                  });
        row = end;
    }
    next_.nodes.resize(order_.size());
    next_sources_.resize(order_.size());
    for (std::size_t i = 0; i < order_.size(); ++i) {
        next_.nodes[i] = nodes[order_[i]];
        next_sources_[i] = NodeSource{list_.owners_[order_[i]]->serial(), list_.owns_[order_[i]]};
    }
    next_.focused = -1;
}

void SemanticsHandOver::after_draw(Engine& engine, KeyboardFocus& focus, platform::Canvas& canvas) {
    gather(engine);
    focus.follow(engine, next_, next_sources_);
    focus.draw(canvas, next_, engine.view);
    announcer_.hear(next_, static_cast<double>(engine.frame_count()) * 1000.0 / kFrameRate);
    // The keyboard reads this frame's sources even when the platform has nothing new to show.
    std::swap(next_sources_, shown_sources_);
    if (next_ == shown_) return;
    std::swap(next_, shown_);
    ++hand_overs_;
    engine.platform().screen().show_semantics(shown_);
}

}  // namespace quillo::engine
