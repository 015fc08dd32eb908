// The push handler: it lives from the start of the run to its end, so the push service's
// reports are heard on every screen. It keeps the registration id in the state and the
// settings file, shows a failure, and opens the web link a notification carries, at once or
// after the user's yes to its caption; only the latest question counts.
#pragma once

#include <deque>
#include <string>

#include "shell/app.h"

namespace quillo::push {

class PushReceiver final : public shell::Obj {
public:
    explicit PushReceiver(shell::App& app) : Obj(app, "pushob") {}

    void on_create() override;
    void describe(engine::FieldSink& fields) const override;

    engine::Request question;                  // the pending link question, or none
    engine::Request failure;                   // the failure message on show, or none
    std::string address;                       // the link that question would open
    engine::Request reports;                   // listens to the push service for the whole run
    std::string failure_text;                  // the text of the failure on show
    std::deque<std::string> waiting_failures;  // later failures, shown in turn

private:
    void take_report(const engine::PushReport& report);
    void open(const std::string& link);
    void show_failure(const std::string& text);
};

}  // namespace quillo::push
