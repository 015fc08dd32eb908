#include "platform/sdl/http_worker.h"

#include <curl/curl.h>

#include <algorithm>
#include <map>
#include <memory>

namespace quillo::platform::sdl {
namespace {

struct Transfer {
    platform::Handle id;
    bool image;
    CURL* easy;
    std::string body;
    std::size_t max_bytes;
    bool too_big = false;
};

// Room for the whole reply once its length is known, within the limit: a body grown by doubling
// holds its old and its new buffer at once, half again as much as the reply.
void reserve_for_reply(Transfer& t) {
    curl_off_t length = -1;
    if (curl_easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK || length <= 0) return;
    t.body.reserve(std::min(static_cast<std::size_t>(length), t.max_bytes));
}

std::size_t on_data(char* data, std::size_t size, std::size_t n, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t bytes = size * n;
    if (t->body.size() + bytes > t->max_bytes) {
        t->too_big = true;
        return 0;  // curl fails the transfer with a write error
    }
    if (t->body.empty()) reserve_for_reply(*t);
    t->body.append(data, bytes);
    return bytes;
}

}  // namespace

const char* redirect_protocols(std::string_view url) {
    const bool secure = url.size() >= 8 && std::equal(url.begin(), url.begin() + 8, "https://", [](char a, char b) {
                            return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b;
                        });
    return secure ? "https" : "http,https";
}

void ensure_curl_global_init() {
    // A function-local static is initialised once even when several threads arrive together, so
    // later calls cost nothing.
    static const bool done = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)done;
}

HttpWorker::HttpWorker(Limits limits) : limits_(std::move(limits)) {
    ensure_curl_global_init();
    multi_ = curl_multi_init();
    // Started last, because run() reads multi_ as soon as it begins.
    thread_ = std::thread([this] { run(); });
}

HttpWorker::~HttpWorker() {
    {
        // The lock must end before join(), since the worker takes the same mutex to see stop_.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
    thread_.join();
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void HttpWorker::get(platform::Handle id, const std::string& url, bool image) {
    std::lock_guard lock(mutex_);
    // Counted even when curl is unavailable: the failure goes through done_ like any other reply,
    // and take_replies() subtracts the size of done_.
    ++in_flight_;
    if (!multi_) {
        done_.push_back(Reply{id, image, false, 0, {}, "curl could not start"});
        return;
    }
    incoming_.push_back(Request{id, url, image});
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

// Appends to out and leaves what it already holds.
void HttpWorker::take_replies(std::vector<Reply>& out) {
    std::lock_guard lock(mutex_);
    in_flight_ -= done_.size();
    for (auto& r : done_) out.push_back(std::move(r));
    done_.clear();
}

std::size_t HttpWorker::in_flight() const {
    std::lock_guard lock(mutex_);
    return in_flight_;
}

void HttpWorker::run() {
    auto* multi = static_cast<CURLM*>(multi_);
    if (!multi) return;
    std::map<CURL*, std::unique_ptr<Transfer>> running;
    auto finish = [this](Reply r) {
        std::lock_guard lock(mutex_);
        done_.push_back(std::move(r));
    };
    while (true) {
        std::deque<Request> fresh;
        {
            std::lock_guard lock(mutex_);
            if (stop_) break;
            fresh.swap(incoming_);
        }
        for (auto& req : fresh) {
            CURL* easy = curl_easy_init();
            if (!easy) {
                finish(Reply{req.id, req.image, false, 0, {}, "curl could not start"});
                continue;
            }
            auto t = std::make_unique<Transfer>(Transfer{req.id, req.image, easy, {}, limits_.max_bytes});
            curl_easy_setopt(easy, CURLOPT_URL, req.url.c_str());
            curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
            curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
            // A request made over TLS never goes on in the clear, wherever its redirects point.
            curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, redirect_protocols(req.url));
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, limits_.timeout_ms);
            curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.max_bytes));
            curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
            curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
            if (!limits_.ca_file.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, limits_.ca_file.c_str());
            curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
            curl_easy_setopt(easy, CURLOPT_USERAGENT, "Quillo/" QUILLO_VERSION);
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, on_data);
            curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
            curl_multi_add_handle(multi, easy);
            running.emplace(easy, std::move(t));
        }

        int still = 0;
        curl_multi_perform(multi, &still);
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
            if (msg->msg != CURLMSG_DONE) continue;
            CURL* easy = msg->easy_handle;
            auto it = running.find(easy);
            Reply r;
            if (it != running.end()) {
                Transfer& t = *it->second;
                r.id = t.id;
                r.image = t.image;
                curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &r.status);
                const CURLcode code = msg->data.result;
                r.ok = code == CURLE_OK && r.status >= 200 && r.status < 300;
                if (r.ok) r.body = std::move(t.body);
                else if (t.too_big || code == CURLE_FILESIZE_EXCEEDED) r.error = "reply too large";
                else if (code != CURLE_OK) r.error = curl_easy_strerror(code);
                else r.error = "HTTP status " + std::to_string(r.status);
                running.erase(it);
            }
            curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
            if (r.id != platform::kNoHandle) finish(std::move(r));
        }
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    for (auto& [easy, t] : running) {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }
}

}  // namespace quillo::platform::sdl
