// The window's HTTP: replies reach the frame loop as asynchronous results with their handles,
// and the size and time limits fail a request. Runs against a small HTTP server on 127.0.0.1
// that the test starts and stops itself.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <thread>
#include <variant>

#include "platform/sdl/http_worker.h"
#include "platform/png_bytes.h"
#include "platform/sdl/sdl_platform.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"

namespace quillo::platform::sdl {
namespace {

// 1 << 20 is 1,048,576. The worker's size limit and the server's /exact and /big replies both use
// it, so those tests sit exactly on the boundary and one byte past it.
constexpr std::size_t kMiB = 1 << 20;

// Answers GET requests by path:
//   /hello        200 "hello there"
//   /missing      404
//   /exact        200, exactly 1 MiB
//   /big          200, 1 MiB + 1 byte with Content-Length
//   /big-stream   200, 1 MiB + 1 byte without Content-Length (the size shows only while reading)
//   /slow         headers, then nothing until the server stops
//   /picture.png  a 3 x 2 PNG
//   /huge.png     the same PNG with a header that claims 16000 x 16000
//   /wide.png     a real 4097 x 2 PNG, one pixel wider than any picture the window takes
class TinyServer {
public:
    // Port 0 lets the kernel pick a free port, and getsockname then reads back which one it was,
    // so the test never fights over a fixed number. If bind or listen fails, port_ stays 0, up()
    // returns false and no accept thread starts; each test asserts up() first.
    explicit TinyServer(std::string png) : png_(std::move(png)) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        int yes = 1;
        setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        if (bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(listener_, 16) != 0)
            return;
        socklen_t len = sizeof addr;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        accepter_ = std::thread([this] { accept_loop(); });
    }
    // The order matters. stop_ comes first because the accept loop, the request reading and /slow
    // all watch it. The accept thread is joined next, so nothing can add to handlers_ while it is
    // walked. Holding the mutex during the joins cannot deadlock, since serve() never takes it.
    // The listening socket closes last, when no thread polls it any more.
    ~TinyServer() {
        stop_ = true;
        if (accepter_.joinable()) accepter_.join();
        std::lock_guard lock(mutex_);
        for (auto& t : handlers_) t.join();
        close(listener_);
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    bool up() const { return port_ != 0; }

private:
    // A bare accept() could block for ever and keep the destructor waiting; polling for 20 ms at a
    // time means stop_ is seen soon after it is set. Each connection gets its own thread, so a
    // /slow request does not hold up the others.
    void accept_loop() {
        while (!stop_) {
            pollfd p{listener_, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0) continue;
            int fd = accept(listener_, nullptr, nullptr);
            if (fd < 0) continue;
            std::lock_guard lock(mutex_);
            handlers_.emplace_back([this, fd] { serve(fd); });
        }
    }
    // send may take just part of the data, so the loop goes on from where it stopped. A client may
    // hang up midway, as when a body passes its size limit; MSG_NOSIGNAL turns that into an error
    // return instead of a SIGPIPE that would end the test process.
    void send_all(int fd, const std::string& s) {
        std::size_t sent = 0;
        while (sent < s.size()) {
            ssize_t n = send(fd, s.data() + sent, s.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<std::size_t>(n);
        }
    }
    void serve(int fd) {
        std::string req;
        char buf[2048];
        // The request is read up to the blank line that ends its headers, which may arrive in
        // several pieces. A poll that times out leaves POLLIN unset, so the loop goes round and
        // looks at stop_ again.
        while (req.find("\r\n\r\n") == std::string::npos) {
            pollfd p{fd, POLLIN, 0};
            if (stop_ || poll(&p, 1, 20) < 0) break;
            if (!(p.revents & POLLIN)) continue;
            ssize_t n = recv(fd, buf, sizeof buf, 0);
            if (n <= 0) break;
            req.append(buf, static_cast<std::size_t>(n));
        }
        // For "GET /hello HTTP/1.1" the spaces are at 3 and 10, so the path is the 10 - 3 - 1 = 6
        // characters from 4 on. Without any space the path is empty and the answer is the 404.
        const std::size_t sp = req.find(' ');
        const std::string path = sp == std::string::npos ? "" : req.substr(sp + 1, req.find(' ', sp + 1) - sp - 1);
        // With length set to false no Content-Length is sent, and the body ends where the
        // connection closes; a client can then learn the size only by counting what it reads.
        auto reply = [&](const char* status, const std::string& body, bool length = true) {
            std::string head = std::string("HTTP/1.1 ") + status + "\r\nConnection: close\r\n";
            if (length) head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
            send_all(fd, head + "\r\n" + body);
        };
        if (path == "/hello") reply("200 OK", "hello there");
        else if (path == "/exact") reply("200 OK", std::string(kMiB, 'x'));
        else if (path == "/big") reply("200 OK", std::string(kMiB + 1, 'x'));
        else if (path == "/big-stream") reply("200 OK", std::string(kMiB + 1, 'x'), false);
        else if (path == "/picture.png") reply("200 OK", png_);
        else if (path == "/huge.png") reply("200 OK", test::claiming(png_, 16000, 16000));
        else if (path == "/wide.png") reply("200 OK", test::encoded_png(4097, 2));
        else if (path == "/slow") {
            // Five bytes are promised and none sent, so the client is left waiting in the middle
            // of a reply and its own time limit has to end the request. The sleep is short so that
            // the destructor can join this thread quickly.
            send_all(fd, "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n");
            while (!stop_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        } else reply("404 Not Found", "no");
        close(fd);
    }

    // Handler threads read this without a lock, which works because it is set before the accept
    // thread starts and never changed afterwards.
    std::string png_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread accepter_;
    // Guards handlers_, which the accept thread fills and the destructor empties of running
    // threads.
    std::mutex mutex_;
    std::vector<std::thread> handlers_;
};

std::string tiny_png() { return test::encoded_png(3, 2); }

// Takes what the worker has finished, waiting for `n` replies (the frame loop would poll every frame).
std::vector<HttpWorker::Reply> wait_for(HttpWorker& worker, std::size_t n) {
    std::vector<HttpWorker::Reply> got;
    testing_support::wait_until([&] { return got.size() >= n; }, [&] { worker.take_replies(got); });
    return got;
}

// A time limit no request to this machine comes near: only the test about the limit uses a short one.
constexpr long kPatientMs = 1000L * testing_support::kHangLimit.count();

class HttpWorkerTest : public ::testing::Test {
protected:
    // Runs once before the first test, so libcurl's global state is ready before any worker
    // starts.
    static void SetUpTestSuite() { ensure_curl_global_init(); }
    // Each test gets its own server. As a fixture member it outlives the workers, which are locals
    // of the test bodies.
    TinyServer server{tiny_png()};
};

TEST_F(HttpWorkerTest, RepliesComeBackTaggedWithTheirHandles) {
    ASSERT_TRUE(server.up());
    HttpWorker worker(HttpWorker::Limits{kMiB, kPatientMs, {}});
    worker.get(7, server.url("/hello"), false);
    worker.get(8, server.url("/missing"), false);
    worker.get(9, "http://127.0.0.1:1/refused", false);
    auto got = wait_for(worker, 3);
    ASSERT_EQ(got.size(), 3u) << "expected three replies";
    std::sort(got.begin(), got.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    EXPECT_TRUE(got[0].ok);
    EXPECT_EQ(got[0].body, "hello there");
    EXPECT_EQ(got[0].status, 200);
    EXPECT_FALSE(got[1].ok) << "a 404 is a failed request";
    EXPECT_EQ(got[1].status, 404);
    EXPECT_EQ(got[1].body, "");
    EXPECT_FALSE(got[2].ok) << "a refused connection is a failed request";
    EXPECT_EQ(worker.in_flight(), 0u);
}

TEST_F(HttpWorkerTest, RepliesOverOneMebibyteFail) {
    ASSERT_TRUE(server.up());
    HttpWorker worker(HttpWorker::Limits{kMiB, kPatientMs, {}});
    worker.get(1, server.url("/exact"), false);
    worker.get(2, server.url("/big"), false);
    worker.get(3, server.url("/big-stream"), false);
    auto got = wait_for(worker, 3);
    ASSERT_EQ(got.size(), 3u);
    std::sort(got.begin(), got.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    EXPECT_TRUE(got[0].ok) << "exactly 1 MiB is allowed: " << got[0].error;
    EXPECT_EQ(got[0].body.size(), kMiB);
    EXPECT_FALSE(got[1].ok) << "1 MiB + 1 announced by Content-Length";
    EXPECT_FALSE(got[2].ok) << "1 MiB + 1 found while reading";
    EXPECT_EQ(got[1].error, "reply too large");
    EXPECT_EQ(got[2].error, "reply too large");
}

TEST_F(HttpWorkerTest, ASlowReplyFailsAtTheTimeLimitWhileOthersGoOn) {
    ASSERT_TRUE(server.up());
    {
        HttpWorker worker(HttpWorker::Limits{kMiB, kPatientMs, {}});
        worker.get(1, server.url("/slow"), false);
        worker.get(2, server.url("/hello"), false);
        auto first = wait_for(worker, 1);
        ASSERT_EQ(first.size(), 1u);
        EXPECT_EQ(first[0].id, 2) << "the quick request must not wait for the slow one";
        EXPECT_EQ(worker.in_flight(), 1u) << "the slow one goes on meanwhile";
    }
    // The slow reply never ends by itself, so only the limit ends it.
    HttpWorker worker(HttpWorker::Limits{kMiB, 200, {}});
    worker.get(1, server.url("/slow"), false);
    auto got = wait_for(worker, 1);
    ASSERT_EQ(got.size(), 1u) << "the slow request should have failed at its time limit";
    EXPECT_EQ(got[0].id, 1);
    EXPECT_FALSE(got[0].ok);
}

TEST_F(HttpWorkerTest, PlatformHandsRepliesAndPicturesToTheFrameLoop) {
    ASSERT_TRUE(server.up());
    SdlSetup setup;
    setup.data_dir = std::filesystem::temp_directory_path().string();
    setup.use_sensor = false;
    SdlPlatform platform(setup, nullptr);
    const platform::Handle text = platform.network().http_get(server.url("/hello"));
    const platform::Handle picture = platform.network().download_picture(server.url("/picture.png"));
    const platform::Handle broken = platform.network().download_picture(server.url("/hello"));  // not a picture
    const platform::Handle huge = platform.network().download_picture(server.url("/huge.png"));
    const platform::Handle wide = platform.network().download_picture(server.url("/wide.png"));
    std::vector<platform::Answer> got;
    testing_support::wait_until([&] { return got.size() >= 5; }, [&] { platform.events().take_answers(got); });
    ASSERT_EQ(got.size(), 5u);
    for (const auto& a : got) {
        if (a.handle == text) {
            const auto* r = std::get_if<platform::HttpReply>(&a.body);
            ASSERT_NE(r, nullptr) << "a text request's answer is an HTTP reply";
            EXPECT_TRUE(r->ok);
            EXPECT_EQ(r->text, "hello there");
            continue;
        }
        const auto* p = std::get_if<platform::PictureReply>(&a.body);
        ASSERT_NE(p, nullptr) << "a download's answer is a picture reply";
        const platform::PictureReply& r = *p;
        if (a.handle == picture) {
            ASSERT_TRUE(r.ok);
            EXPECT_EQ(r.width, 3);
            EXPECT_EQ(r.height, 2);
            int w = 0, h = 0;
            EXPECT_TRUE(platform.pictures().picture_size(r.picture, w, h));
            EXPECT_NE(platform.picture_store().picture_surface(r.picture), nullptr);
        } else if (a.handle == huge || a.handle == wide) {
            EXPECT_FALSE(r.ok) << "a picture over 4096 x 4096 fails the download";
            EXPECT_EQ(r.picture, 0);
        } else {
            EXPECT_EQ(a.handle, broken);
            EXPECT_FALSE(r.ok) << "a reply that is no picture fails the download";
            EXPECT_EQ(r.picture, 0);
        }
    }
}

// A redirect from https to plain http is refused: what was asked over TLS never comes in the clear.
TEST_F(HttpWorkerTest, AnHttpsRequestIsNeverRedirectedToPlainHttp) {
    ASSERT_TRUE(server.up());
    testing_support::TempFolder folder;
    const std::string cert = folder.file("cert.pem"), key = folder.file("key.pem");
    const std::string make_cert = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
                                  "-addext subjectAltName=IP:127.0.0.1 -keyout " + key + " -out " + cert +
                                  " >/dev/null 2>&1";
    if (std::system(make_cert.c_str()) != 0) GTEST_SKIP() << "openssl is needed to make a certificate";
    const std::string serve = "python3 " QUILLO_SOURCE_DIR "/tests/platform/tls_redirect_server.py " + cert + " " + key +
                              " " + server.url("/hello") + " & echo $!";
    FILE* out = ::popen(serve.c_str(), "r");
    ASSERT_NE(out, nullptr);
    char line[64] = {};
    long pid = 0, port = 0;
    if (std::fgets(line, sizeof line, out)) pid = std::atol(line);
    if (std::fgets(line, sizeof line, out)) port = std::atol(line);
    ASSERT_GT(port, 0) << "the TLS server did not start";
    const std::string base = "https://127.0.0.1:" + std::to_string(port);

    HttpWorker worker(HttpWorker::Limits{kMiB, kPatientMs, cert});
    worker.get(1, base + "/secure", false);
    worker.get(2, base + "/to-plain", false);
    auto got = wait_for(worker, 2);
    ::kill(static_cast<pid_t>(pid), SIGTERM);
    ::pclose(out);
    ASSERT_EQ(got.size(), 2u);
    std::sort(got.begin(), got.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    EXPECT_TRUE(got[0].ok) << "TLS itself works: " << got[0].error;
    EXPECT_EQ(got[0].body, "secure");
    EXPECT_FALSE(got[1].ok) << "followed a redirect to plain http and got: " << got[1].body;
    EXPECT_EQ(got[1].body, "");

    EXPECT_STREQ(redirect_protocols("HTTPS://example.org/"), "https");
    EXPECT_STREQ(redirect_protocols("http://example.org/"), "http,https");
}

}  // namespace
}  // namespace quillo::platform::sdl
