// What an asynchronous call gives back, and the typed answer of each kind. An object asks
// through the engine (Engine::ask_question, http_get, ...), keeping the request in one of its
// own fields; the engine hands the answer to that object alone, once, while the field still
// holds that request, and clears the field just before. A newer request in the same field
// replaces the older, whose answer then reaches nobody; so does every answer of an object that
// is gone. An object never looks at another object's answers.
#pragma once

#include <string>

#include "platform/platform.h"

namespace quillo::engine {

// A request under way, or none. Its id is the platform's handle, for the scenario runner.
class Request {
public:
    Request() = default;
    bool pending() const { return id_ != platform::kNoHandle; }
    platform::Handle id() const { return id_; }
    // Its answer, when it comes, reaches nobody.
    void forget() { id_ = platform::kNoHandle; }

private:
    friend class Engine;
    explicit Request(platform::Handle id) : id_(id) {}
    platform::Handle id_ = platform::kNoHandle;
};

// The typed answers, as the services give them (platform/answers.h).
using platform::DialogAnswer;
using platform::HttpReply;
using platform::PictureReply;
using platform::PushReport;
using platform::VideoAdReport;

}  // namespace quillo::engine
