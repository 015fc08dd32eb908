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

// A message, question, text or number dialog: ok is OK or yes (false: closed, no, cancel).
struct DialogAnswer {
    bool ok = false;
    std::string text;   // the typed text
    double number = 0;  // the typed number
};

// A text request to a server: ok with the reply's body, or failed.
struct HttpReply {
    bool ok = false;
    std::string text;
};

// A picture download: ok with the picture, which is then the asker's to keep or free.
struct PictureReply {
    bool ok = false;
    int picture = 0;
    int width = 0, height = 0;
};

// The camera saved its photo (ok) or failed.
struct CameraReport {
    bool ok = false;
};

// The video-ad service: the video ran to its end, or the ad was hidden.
struct VideoAdReport {
    enum class Kind { completed, hidden, other };
    Kind kind = Kind::other;
};

// The push service: a registration (its id), a failure (its error text) or a payload.
struct PushReport {
    enum class Kind { registered, failed, payload };
    Kind kind = Kind::payload;
    std::string detail;
    bool is_text = true;  // payload: false when the service's payload is not text at all
};

}  // namespace quillo::engine
