#include "push/pushob.h"

#include <algorithm>
#include <vector>

#include "push/link_payload.h"
#include "push/push.h"
#include "shell/helpers.h"
#include "shell/profile.h"

namespace quillo::push {

using platform::AsyncResult;

void create_pushob(shell::App& app) {
    if (!app.engine.exists<pushob>()) app.engine.create<pushob>(0, 0, app);
}

void pushob::on_create() {
    persistent = true;
    visible = false;
}

void pushob::on_async(const AsyncResult& result) {
    if (result.kind == AsyncResult::Kind::push) take_report(result);
    else if (result.kind == AsyncResult::Kind::dialog) take_answer(result);
}

void pushob::take_report(const AsyncResult& report) {
    if (!report.ok) {
        // One box at a time: a failure while one is on show waits its turn, and a text already
        // on show or waiting is not shown again (a service that keeps failing the same way).
        const std::string text = "error=" + report.text2;
        if (text == failure_text || std::find(waiting_failures.begin(), waiting_failures.end(), text) != waiting_failures.end())
            return;
        if (failure == platform::kNoHandle) show_failure(text);
        else waiting_failures.push_back(text);
        return;
    }
    if (report.text == "register") {
        st().fcm_id = report.text2;
        shell::Profile ini(platform());
        ini.write(shell::settings::fcm_id, st().fcm_id);
        return;
    }
    const std::string payload = report.payload_is_text ? report.text2 : std::string();
    const LinkPayload link = read_link_payload(payload);
    if (link.kind == LinkPayload::Kind::none) return;
    shell::button_feedback(app);
    if (link.kind == LinkPayload::Kind::bare) {
        open(link.address);
        return;
    }
    // A newer question replaces the pending one: an answer to the older is ignored.
    question = platform().show_question(link_question(link.caption));
    address = link.address;
}

void pushob::take_answer(const AsyncResult& answer) {
    if (failure != platform::kNoHandle && answer.handle == failure) {
        failure = platform::kNoHandle;
        failure_text.clear();
        if (!waiting_failures.empty()) {
            show_failure(waiting_failures.front());
            waiting_failures.pop_front();
        }
        return;
    }
    if (question == platform::kNoHandle || answer.handle != question) return;
    question = platform::kNoHandle;
    const std::string link = std::move(address);
    address.clear();
    if (answer.ok) open(link);
}

void pushob::show_failure(const std::string& text) {
    failure = platform().show_message(text);
    failure_text = text;
}

// The caption is the sender's to choose; what opens is not: only a plain web address.
void pushob::open(const std::string& link) {
    if (is_web_address(link)) platform().open_url(link, true);
}

void pushob::describe(engine::FieldSink& fields) const {
    if (question == platform::kNoHandle) fields.null("question");
    else fields.set("question", question);
    if (failure == platform::kNoHandle) fields.null("failure");
    else fields.set("failure", failure);
    fields.set("address", address);
    fields.set("waiting_failures", std::vector<std::string>(waiting_failures.begin(), waiting_failures.end()));
}

}  // namespace quillo::push
