#include "engine/announcer.h"

#include <algorithm>
#include <string>

namespace quillo::engine {
namespace {
bool digit(char c) { return c >= '0' && c <= '9'; }

// Whether two texts differ in their numbers only: the same countdown, a tick apart.
bool same_but_numbers(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        const bool da = i < a.size() && digit(a[i]), db = j < b.size() && digit(b[j]);
        if (da || db) {
            if (da != db) return false;
            while (i < a.size() && digit(a[i])) ++i;
            while (j < b.size() && digit(b[j])) ++j;
            continue;
        }
        if (i == a.size() || j == b.size() || a[i] != b[j]) return false;
        ++i, ++j;
    }
    return true;
}
}  // namespace

Announcer::Live& Announcer::find(const platform::SemanticNode& node, double now_ms) {
    for (Live& l : live_)
        if (!l.seen && l.role == node.role && l.name == node.name) return l;
    Live& l = live_.emplace_back();
    l.role = node.role;
    l.name = node.name;
    l.value = l.said = node.value;  // read with the page, not told
    l.changed_ms = l.unsaid_ms = now_ms;
    return l;
}

bool Announcer::due(const Live& l, double now_ms) const {
    if (l.counting || l.value == l.said) return false;
    const bool settled = now_ms - l.changed_ms >= kSettleMs;
    if (l.ending) return settled;
    return (settled && now_ms - l.said_ms >= kGapMs) || now_ms - l.unsaid_ms >= kGapMs;
}

bool Announcer::as_before(const platform::Semantics& description) const {
    if (!quiet_) return false;
    std::size_t k = 0;
    for (const platform::SemanticNode& node : description.nodes) {
        if (!node.live()) continue;
        if (k == live_.size()) return false;
        const Live& l = live_[k++];
        if (l.role != node.role || l.counting != node.countdown || l.value != node.value || l.name != node.name)
            return false;
    }
    return k == live_.size();
}

void Announcer::hear(platform::Semantics& description, double now_ms) {
    if (!as_before(description)) listen(description, now_ms);
    // An announcement's words change only with its count.
    if (description.announcements == count_) return;
    description.announcement = announcement_;
    description.announcements = count_;
}

void Announcer::listen(const platform::Semantics& description, double now_ms) {
    for (Live& l : live_) l.seen = false;
    bool told = false;
    for (const platform::SemanticNode& node : description.nodes) {
        if (!node.live()) continue;
        Live& l = find(node, now_ms);
        l.seen = true;
        const bool starts = node.countdown && (!l.counting || !same_but_numbers(l.value, node.value));
        if (l.value != node.value) {
            if (l.value == l.said) l.unsaid_ms = now_ms;
            l.value = node.value;
            l.changed_ms = now_ms;
        }
        if (!node.countdown && l.counting) l.ending = true;
        l.counting = node.countdown;
        if (!starts && !due(l, now_ms)) continue;
        if (l.value.empty()) {
            l.said = l.value;
            continue;
        }
        // Together as sentences, the way a drawn text's lines are read.
        if (told) announcement_ += '#';
        else announcement_.clear();
        announcement_ += l.value;
        told = true;
        l.said = l.value;
        l.said_ms = now_ms;
        l.ending = false;
    }
    // A value out of sight is forgotten: when it comes back, it is new.
    std::erase_if(live_, [](const Live& l) { return !l.seen; });
    if (told) {
        if (announcement_.find('#') != std::string::npos) platform::spoken_text(std::string(announcement_), announcement_);
        ++count_;
    }
    quiet_ = std::all_of(live_.begin(), live_.end(), [](const Live& l) { return l.counting || l.value == l.said; });
}

}  // namespace quillo::engine
