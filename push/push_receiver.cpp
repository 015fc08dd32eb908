#include "push/push_receiver.h"

#include <algorithm>
#include <vector>

#include "push/link_payload.h"
#include "push/push.h"
#include "shell/helpers.h"
#include "shell/profile.h"

namespace quillo::push {

void create_pushob(shell::App& app) {
    if (!app.engine.exists<PushReceiver>()) app.engine.create<PushReceiver>(0, 0, app);
}

void PushReceiver::on_create() {
    persistent = true;
    visible = false;
    engine().listen_push(*this, reports, [this](const engine::PushReport& report) { take_report(report); });
}

void PushReceiver::take_report(const engine::PushReport& report) {
    using Kind = engine::PushReport::Kind;
    if (report.kind == Kind::failed) {
        // One box at a time: a failure while one is on show waits its turn, and a text already
        // on show or waiting is not shown again (a service that keeps failing the same way).
        const std::string text = "error=" + report.detail;
        if (text == failure_text || std::find(waiting_failures.begin(), waiting_failures.end(), text) != waiting_failures.end())
            return;
        if (!failure.pending()) show_failure(text);
        else waiting_failures.push_back(text);
        return;
    }
    if (report.kind == Kind::registered) {
        st().fcm_id = report.detail;
        shell::Profile ini = app.settings.open();
        ini.write(shell::settings::fcm_id, st().fcm_id);
        return;
    }
    const std::string payload = report.is_text ? report.detail : std::string();
    const LinkPayload link = read_link_payload(payload);
    if (link.kind == LinkPayload::Kind::none) return;
    shell::button_feedback(app);
    if (link.kind == LinkPayload::Kind::bare) {
        open(link.address);
        return;
    }
    // A newer question replaces the pending one: an answer to the older reaches nobody.
    engine().ask_question(*this, question, link_question(link.caption), [this](const engine::DialogAnswer& answer) {
        const std::string link = std::move(address);
        address.clear();
        if (answer.ok) open(link);
    });
    address = link.address;
}

void PushReceiver::show_failure(const std::string& text) {
    failure_text = text;
    engine().show_message(*this, failure, text, [this](const engine::DialogAnswer&) {
        failure_text.clear();
        if (waiting_failures.empty()) return;
        const std::string next = waiting_failures.front();
        waiting_failures.pop_front();
        show_failure(next);
    });
}

// The caption is the sender's to choose; what opens is not: only a plain web address.
void PushReceiver::open(const std::string& link) {
    if (is_web_address(link)) platform().system().open_url(link, true);
}

void PushReceiver::describe(engine::FieldSink& fields) const {
    fields.request("question", question);
    fields.request("failure", failure);
    fields.set("address", address);
    fields.set("waiting_failures", std::vector<std::string>(waiting_failures.begin(), waiting_failures.end()));
}

}  // namespace quillo::push
