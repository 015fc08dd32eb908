// HTTP GET off the frame thread: one worker thread drives libcurl's multi interface; the frame
// loop hands requests in and takes finished replies out without ever blocking on the network.
// TLS certificates are verified, and a request over TLS is never redirected to plain http. A reply larger than max_bytes or a request slower than
// timeout_ms fails. Call ensure_curl_global_init() (the constructor does) before other threads
// that use curl start.
#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/platform.h"

namespace quillo::platform::sdl {

void ensure_curl_global_init();

// The protocols a request's redirects may use: an https request follows https only (a redirect
// to plain http fails the request), a plain one either.
const char* redirect_protocols(std::string_view url);

class HttpWorker {
public:
    struct Limits {
        std::size_t max_bytes = 1 << 20;  // 1 MiB
        long timeout_ms = 30'000;
        std::string ca_file;  // empty: the system's certificate store
    };
    explicit HttpWorker(Limits limits);
    HttpWorker() : HttpWorker(Limits{}) {}
    // Stops the worker; requests still running are dropped unanswered.
    ~HttpWorker();
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    struct Reply {
        platform::Handle id = platform::kNoHandle;
        bool image = false;
        bool ok = false;      // transfer complete with a 2xx status, within the limits
        long status = 0;      // the HTTP status, 0 when none came
        std::string body;     // the reply (kept only when ok)
        std::string error;    // why it failed, for diagnostics
    };

    // Starts a GET; its reply comes out of take_replies() later, tagged with `id`.
    void get(platform::Handle id, const std::string& url, bool image);
    // The replies finished since the last call (never blocks).
    void take_replies(std::vector<Reply>& out);
    // Requests handed in and not yet taken out.
    std::size_t in_flight() const;

private:
    struct Request {
        platform::Handle id;
        std::string url;
        bool image;
    };
    void run();

    const Limits limits_;
    mutable std::mutex mutex_;
    std::deque<Request> incoming_;
    std::vector<Reply> done_;
    std::size_t in_flight_ = 0;
    bool stop_ = false;
    void* multi_ = nullptr;  // CURLM*, touched only by the worker after construction
    std::thread thread_;
};

}  // namespace quillo::platform::sdl
