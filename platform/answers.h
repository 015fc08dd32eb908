// What the asynchronous services give back. Each kind of answer is a type of its own, and an
// answer carries the handle of the call that asked for it; the runtime hands it, by kind and
// handle, to the one object that made that call (engine/requests.h), so an answer of one kind
// never reaches an asker of another. The video-ad and push services report unasked: their
// reports carry no handle and go to the one listener of their kind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace quillo::platform {

using Handle = std::int64_t;  // 0 is never a valid handle
inline constexpr Handle kNoHandle = 0;

// A message, question, text or number dialog: ok is OK or yes (false: closed, no, cancel).
struct DialogAnswer {
    bool ok = false;
    std::string text{};  // the typed text
    double number = 0;  // the typed number
};

// A text request to a server: ok with the reply's body, or failed.
struct HttpReply {
    bool ok = false;
    std::string text{};
};

// A picture download or a photo's load: ok with the picture, which is then the asker's to keep
// or free.
struct PictureReply {
    bool ok = false;
    int picture = 0;
    int width = 0, height = 0;
    bool too_large = false;  // refused for its size, before it was decoded
};

// The video-ad service: the video ran to its end, or the ad was hidden.
struct VideoAdReport {
    enum class Kind : std::uint8_t { completed, hidden, other };
    Kind kind = Kind::other;
};

// The push service: a registration (its id), a failure (its error text) or a payload.
struct PushReport {
    enum class Kind : std::uint8_t { registered, failed, payload };
    Kind kind = Kind::payload;
    std::string detail{};
    bool is_text = true;  // a payload: false when the service's payload is not text at all
};

using AnswerBody = std::variant<DialogAnswer, HttpReply, PictureReply, VideoAdReport, PushReport>;

// One answer as a service hands it over.
struct Answer {
    Handle handle = kNoHandle;  // the asking call's; none for an unasked report
    AnswerBody body;
};

// An answer type's kind: its place among AnswerBody's types.
template <class T>
constexpr std::size_t answer_kind() {
    return []<std::size_t... I>(std::index_sequence<I...>) {
        std::size_t found = sizeof...(I);
        ((std::is_same_v<T, std::variant_alternative_t<I, AnswerBody>> ? (found = I, 0) : 0), ...);
        return found;
    }(std::make_index_sequence<std::variant_size_v<AnswerBody>>{});
}

}  // namespace quillo::platform
