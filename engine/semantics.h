// The screen's description for screen readers and the keyboard, gathered each frame from the
// instances' describe_semantics() and handed to the platform only when it changed.
//
// The announcements (what is said unasked when a reading or a status changes) come from the
// gathered description through the Announcer, on the frame clock.
//
// Gathering: every live, active, visible instance adds its nodes in room coordinates (one whose
// picture is wholly outside the view is not asked: its nodes stand on or beside it); they are
// moved into view coordinates, those wholly outside the view are left out, and the rest are
// put in reading order (rows from the top, then left to right; a container before what it
// holds). While an instance describes a modal node, only that instance's nodes are kept: what
// stands behind a pop-up can be neither read nor reached.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/announcer.h"
#include "engine/instance.h"
#include "platform/semantics.h"

namespace quillo::engine {

class Engine;
class KeyboardFocus;

// Which instance described a node (its serial) and which of its own nodes it is, counted from 0
// in the order it added them: where a keyboard action on the node goes (Instance::on_focus_key).
struct NodeSource {
    std::uint64_t owner = 0;
    int node = 0;
    bool operator==(const NodeSource&) const = default;
};

// Where an instance writes its nodes. Each add() gives a node of that role, name and box (room
// coordinates) whose other fields the caller may set on the returned reference.
class SemanticList {
public:
    platform::SemanticNode& add(platform::Role role, std::string_view name, const Box& box);
    // A node named by a text as drawn ("#" breaks its lines), read as platform::spoken_text reads it.
    platform::SemanticNode& add_spoken(platform::Role role, std::string_view drawn, const Box& box);

private:
    friend class SemanticsHandOver;
    void begin(const Instance* owner);
    std::vector<platform::SemanticNode> nodes_;  // kept between frames so their texts reuse memory
    std::vector<const Instance*> owners_;
    std::vector<int> owns_;  // each node's place among its owner's nodes
    std::size_t used_ = 0;
    const Instance* owner_ = nullptr;
    int owned_ = 0;
    const Instance* modal_owner_ = nullptr;
};

class SemanticsHandOver {
public:
    // Gathers this frame's description, lets `focus` find its node in it and draw its ring, and
    // hands the description to the platform when it is not the one handed over last.
    void after_draw(Engine& engine, KeyboardFocus& focus, platform::Canvas& canvas);
    // What was handed over last (the keyboard's moves are read against it).
    const platform::Semantics& shown() const { return shown_; }
    // Where each node of shown() came from, node by node.
    const std::vector<NodeSource>& shown_sources() const { return shown_sources_; }
    std::int64_t hand_overs() const { return hand_overs_; }

private:
    // What a node's place in reading order depends on (view coordinates).
    struct Placing {
        double top = 0, left = 0;
        bool kept = false;  // in sight, and not behind a pop-up
        bool holds_others = false;
        bool operator==(const Placing&) const = default;
    };
    // Gathers this frame's nodes into shown_ and their sources into shown_sources_, and says
    // whether any node differs from the one shown before.
    bool gather(const Engine& engine);
    void put_in_reading_order();

    SemanticList list_;
    Announcer announcer_;
    platform::Semantics shown_;
    std::vector<NodeSource> shown_sources_;
    std::vector<Placing> placings_;  // each gathered node's, in gathering order
    std::vector<std::size_t> order_;  // the gathered nodes kept, in reading order
    std::int64_t hand_overs_ = 0;
};

}  // namespace quillo::engine
