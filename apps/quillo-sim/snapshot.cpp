// The snapshot that `dump` prints and `expect` reads: what the app shows and what it has done.
#include "apps/quillo-sim/simulation.h"

#include "apps/quillo-sim/json_fields.h"
#include "apps/quillo-sim/state_json.h"

#include "shell/ini_file.h"
#include "shell/profile.h"

namespace quillo::sim {

using nlohmann::json;

json Simulation::instance_json(const engine::Instance& inst) const {
    const engine::Box b = inst.bbox();
    json fields = json::object();
    JsonFields sink(fields);
    inst.describe(sink);
    return json{{"name", inst.name()},
                {"x", inst.x},
                {"y", inst.y},
                {"bbox", {b.left, b.top, b.right, b.bottom}},
                {"visible", inst.visible},
                {"active", inst.active()},
                {"depth", inst.depth},
                {"image_index", inst.image_index},
                {"image_speed", inst.image_speed},
                {"alpha", inst.alpha},
                {"timers", inst.timers()},
                {"fields", std::move(fields)}};
}

namespace {

const char* dialog_kind(platform::DialogKind k) {
    switch (k) {
        case platform::DialogKind::message: return "message";
        case platform::DialogKind::question: return "question";
        case platform::DialogKind::text: return "text";
        case platform::DialogKind::number: return "number";
    }
    // Reached only by a value outside the enumeration; the switch has no default, so a compiler
    // can warn when a new kind is not handled.
    return "message";
}

json ini_json(const platform::Platform& p) {
    json out = json::object();
    auto text = p.storage().read_file(shell::kProfileFile);
    if (!text) return out;
    for (const auto& section : shell::parse_ini(*text).sections()) {
        json& keys = out[section.name];
        keys = json::object();
        for (const auto& [k, v] : section.keys) keys[k] = v;
    }
    return out;
}

// What a screen reader and the keyboard see: the nodes, the focused one by index and by name,
// "role: name" for each node (for `contains`), the first node of each name (`named`), how often a description was handed over,
// and every announcement so far.
json semantics_json(const engine::Engine& engine, const platform::headless::HeadlessPlatform& p) {
    const platform::Semantics& sem = engine.semantics();
    json nodes = json::array();
    json names = json::array();
    json by_name = json::object();
    for (const auto& n : sem.nodes) {
        json node = {{"role", platform::role_name(n.role)}, {"name", n.name}, {"value", n.value},
                     {"disabled", n.disabled}, {"modal", n.modal},
                     {"box", {{"left", n.left}, {"top", n.top}, {"right", n.right}, {"bottom", n.bottom}}}};
        node["checked"] = n.checked < 0 ? json() : json(n.checked != 0);
        if (n.role == platform::Role::slider) node["level"] = n.level, node["levels"] = n.levels;
        if (n.role == platform::Role::heading) node["level"] = n.level;
        if (n.role == platform::Role::combo_box) node["expanded"] = n.expanded != 0;
        if (n.role == platform::Role::list_item) node["selected"] = n.selected;
        if (n.countdown) node["countdown"] = true;
        if (n.arrows) node["arrows"] = true;
        if (!by_name.contains(n.name)) by_name[n.name] = node;
        nodes.push_back(std::move(node));
        names.push_back(std::string(platform::role_name(n.role)) + ": " + n.name);
    }
    json said = json::array();
    for (const auto& a : p.announcements()) said.push_back({{"text", a.text}, {"frame", a.frame}, {"ms", a.ms}});
    const bool focused = sem.focused >= 0 && sem.focused < static_cast<int>(sem.nodes.size());
    return {{"nodes", std::move(nodes)}, {"names", std::move(names)}, {"named", std::move(by_name)}, {"focused", sem.focused},
            {"focus", focused ? json(sem.nodes[static_cast<std::size_t>(sem.focused)].name) : json()},
            {"hand_overs", engine.semantics_hand_overs()}, {"announcements", std::move(said)}};
}

}  // namespace

json Simulation::snapshot() const {
    const auto& p = *platform_;
    json snap;
    snap["frame"] = engine_ ? engine_->frame_count() : 0;
    snap["ms"] = p.clock().now_ms();
    snap["fps"] = engine::kFrameRate;
    snap["os"] = platform::os_name(p.device().os());
    snap["room"] = engine_ ? json(engine_->room()) : json();
    snap["view"] = engine_ ? json{{"x", engine_->view.x}, {"y", engine_->view.y}, {"w", engine_->view.w}, {"h", engine_->view.h}}
                           : json{{"x", 0}, {"y", 0}, {"w", engine::kRoomWidth}, {"h", engine::kViewHeight}};
    snap["ended"] = engine_ ? engine_->ended() : false;
    snap["state"] = host_ ? state_json(host_->state()) : json();

    json instances = json::array();
    json texts = json::array();
    if (engine_) {
        for (const auto& inst : engine_->instances())
            if (!inst->destroyed()) instances.push_back(instance_json(*inst));
        for (const auto& op : engine_->canvas().ops())
            if (op.kind == platform::DrawOp::Kind::text) texts.push_back({{"text", op.text}, {"x", op.x}, {"y", op.y}});
    }
    snap["instances"] = std::move(instances);
    snap["texts"] = std::move(texts);
    snap["backdrop"] = engine_ ? engine_->backdrop : std::string();

    json dialogs = json::array();
    for (const auto& d : p.open_dialogs()) {
        json def = d.initial;
        if (d.kind == platform::DialogKind::number) def = std::strtod(d.initial.c_str(), nullptr);
        dialogs.push_back({{"id", d.id}, {"kind", dialog_kind(d.kind)}, {"text", d.text}, {"default", def}});
    }
    snap["dialogs"] = std::move(dialogs);
    json http = json::array();
    for (const auto& r : p.pending()) http.push_back({{"id", r.id}, {"kind", r.image ? "image" : "text"}, {"url", r.url}});
    snap["http"] = std::move(http);
    snap["requested"] = p.requested();
    json opened = json::array();
    for (const auto& o : p.opened()) opened.push_back({{"url", o.url}, {"new_window", o.new_window}});
    snap["opened"] = std::move(opened);
    const auto& wv = p.web_view().state();
    snap["webview"] = {{"exists", wv.exists}, {"visible", wv.visible}, {"url", wv.url}, {"x", wv.x}, {"y", wv.y},
                       {"w", wv.w}, {"h", wv.h}, {"zoom", wv.zoom}, {"cookies", wv.cookies}, {"reloads", wv.reloads},
                       {"transparent", wv.transparent}, {"scrolling", wv.scrolling},
                       {"initialised", p.webview_initialised()}, {"title", p.web_view().title()}};
    snap["vibrations"] = p.vibrations();
    snap["sounds"] = p.sounds();
    snap["clipboard"] = p.system().clipboard();
    snap["camera"] = {{"started", p.camera_started()}, {"permission_requests", p.permission_requests()}};
    snap["system_ad_banner"] = {{"on", p.system_ad_banner_on()}, {"gap", p.system_ad_banner_gap()}};
    snap["pictures"] = p.picture_count();
    snap["exit_calls"] = p.exit_calls();
    snap["tilt"] = p.tilt().tilt_y();
    snap["semantics"] = engine_ ? semantics_json(*engine_, p) : json();
    snap["ini"] = ini_json(p);
    return snap;
}

}  // namespace quillo::sim
