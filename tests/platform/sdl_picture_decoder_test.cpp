// Downloaded pictures and photo files are decoded on the decoder's own thread, and one whose
// header gives a side over the limit is refused without being decoded, said to be too large; hostile files cost neither unbounded memory
// nor unbounded time, and the decoder's end never waits for a decode under way.
#include <gtest/gtest.h>

#include <SDL.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/sdl/picture_decoder.h"
#include "platform/hostile_pictures.h"
#include "platform/png_bytes.h"
#include "support/finishes.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"

namespace quillo::platform::sdl {
namespace {

using test::claiming;
using platform::test::corpus_picture;
using test::encoded_png;

// The pixel bound is n squared, widened before multiplying so that it is worked out in 64 bits. No
// picture within the side limit can break it, so the side decides. Tests that care about time,
// scans or the fitted size set those fields themselves.
PictureLimits side(long n) { return {n, static_cast<std::int64_t>(n) * n, 100, 5000, {}}; }

TEST(PictureDecoderTest, DecodesWithinTheLimitAndRefusesBeyondIt) {
    struct Case {
        const char* what;
        std::string bytes;
        long max_side;  // and max_side squared pixels
        int w, h;  // 0: refused
    } cases[] = {
        {"a banner", encoded_png(320, 50), common::download_limits().max_side, 320, 50},
        {"exactly the limit", encoded_png(8, 3), 8, 8, 3},
        {"one pixel over the limit", encoded_png(9, 3), 8, 0, 0},
        {"16000 x 16000 in its header", claiming(encoded_png(4, 4), 16000, 16000), common::download_limits().max_side, 0, 0},
        {"a header rewritten within the limit still decodes", claiming(encoded_png(4, 4), 4, 4), 8, 4, 4},
        {"no picture", "hello there", common::download_limits().max_side, 0, 0},
        {"a PNG header and nothing after", encoded_png(4, 4).substr(0, 40), common::download_limits().max_side, 0, 0},
    };
    for (const Case& c : cases) {
        SDL_Surface* s = decode_bounded(c.bytes, side(c.max_side));
        if (c.w == 0) {
            EXPECT_EQ(s, nullptr) << c.what;
        } else {
            ASSERT_NE(s, nullptr) << c.what;
            EXPECT_EQ(s->w, c.w) << c.what;
            EXPECT_EQ(s->h, c.h) << c.what;
            EXPECT_EQ(s->format->format, SDL_PIXELFORMAT_ARGB8888) << c.what;
        }
        SDL_FreeSurface(s);
    }
}

TEST(PictureDecoderTest, ResultsComeBackLaterTaggedWithTheirHandles) {
    PictureDecoder decoder;
    decoder.decode(5, encoded_png(3, 2));
    decoder.decode(6, claiming(encoded_png(3, 2), 16000, 16000));
    EXPECT_EQ(decoder.in_flight(), 2u);
    std::vector<PictureDecoder::Decoded> got;
    testing_support::wait_until([&] { return got.size() >= 2; }, [&] { decoder.take(got); });
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(decoder.in_flight(), 0u);
    EXPECT_EQ(got[0].id, 5);
    ASSERT_NE(got[0].surface, nullptr);
    EXPECT_EQ(got[0].surface->w, 3);
    EXPECT_FALSE(got[0].too_large);
    EXPECT_EQ(got[1].id, 6);
    EXPECT_EQ(got[1].surface, nullptr);
    EXPECT_TRUE(got[1].too_large) << "refused for its size";
    SDL_FreeSurface(got[0].surface);
    // A file is read on the decoder's thread; one that is not there is no picture.
    testing_support::TempFolder folder;
    folder.write("photo.png", encoded_png(5, 4));
    decoder.decode_file(8, folder.file("photo.png"));
    decoder.decode_file(9, folder.file("none.png"));
    got.clear();
    testing_support::wait_until([&] { return got.size() >= 2; }, [&] { decoder.take(got); });
    ASSERT_EQ(got.size(), 2u);
    ASSERT_NE(got[0].surface, nullptr);
    EXPECT_EQ(got[0].surface->w, 5);
    EXPECT_EQ(got[1].surface, nullptr);
    EXPECT_FALSE(got[1].too_large);
    SDL_FreeSurface(got[0].surface);
    // Pictures never taken go with the decoder.
    decoder.decode(7, encoded_png(3, 2));
}

// The hostile pictures are refused; what the decoder's fuzz target found (in its corpus too)
// either is refused or decodes within the limits. Each one once hung, crashed, took seconds or
// gigabytes.
TEST(PictureDecoderTest, HostileFilesAreRefusedQuicklyAsDownloadsAndAsPhotos) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(QUILLO_SOURCE_DIR "/fuzz/corpus/picture_decoder")) {
        const std::string name = e.path().filename().string();
        if (name.rfind("hostile_", 0) == 0 || name.rfind("find_", 0) == 0) names.push_back(name);
    }
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names)
        for (const PictureLimits& limits : {common::download_limits(), common::photo_limits()}) {
            const std::string bytes = corpus_picture(name);
            const bool hostile = name.rfind("hostile_", 0) == 0;
            EXPECT_TRUE(testing_support::finishes([&] {
                SDL_Surface* s = decode_bounded(bytes, limits);
                const bool sound = s == nullptr || (!hostile && s->w <= limits.max_side && s->h <= limits.max_side);
                SDL_FreeSurface(s);
                return sound;
            })) << name << " with a limit of " << limits.max_side;
        }
}

TEST(PictureDecoderTest, PlainFilesOfEachFormatDecode) {
    const struct {
        const char* name;
        int w, h;
    } files[] = {{"plain.png", 32, 8}, {"plain.gif", 1, 1}, {"plain.bmp", 5, 3}, {"baseline.jpg", 40, 24},
                 {"progressive.jpg", 40, 24}};
    for (const auto& f : files) {
        SDL_Surface* s = decode_bounded(corpus_picture(f.name), common::download_limits());
        ASSERT_NE(s, nullptr) << f.name;
        EXPECT_EQ(s->w, f.w) << f.name;
        EXPECT_EQ(s->h, f.h) << f.name;
        SDL_FreeSurface(s);
    }
}

TEST(PictureDecoderTest, ADecodeOutOfTimeOrCalledOffGivesNothing) {
    const std::string bytes = encoded_png(64, 64);
    PictureLimits no_time = side(64);
    // With no time at all the decode must give up even on a small picture that fits the limits.
    no_time.max_ms = 0;
    EXPECT_EQ(decode_bounded(bytes, no_time), nullptr) << "out of time";
    // The flag is set before the decode begins and passed by pointer, so it must be honoured from
    // the start.
    const std::atomic<bool> called_off{true};
    EXPECT_EQ(decode_bounded(bytes, side(64), &called_off), nullptr) << "called off";
}

TEST(PictureDecoderTest, ALargeDownloadIsShrunkToTheViewItIsDrawnIn) {
    PictureLimits limits = side(1000);
    limits.fit = {64, 10};
    SDL_Surface* s = decode_bounded(encoded_png(320, 50), limits);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 64);
    EXPECT_EQ(s->h, 10);
    EXPECT_EQ(s->format->format, SDL_PIXELFORMAT_ARGB8888);
    SDL_FreeSurface(s);
    EXPECT_GT(common::download_limits().fit.w, 0);
    EXPECT_GT(common::download_limits().fit.h, 0);
}

TEST(PictureDecoderTest, ItsEndCallsOffADecodeUnderWayAndDoesNotWaitForIt) {
    // A decode that goes on, whatever it is told, until the test lets it go.
    struct Hold {
        std::mutex mutex;
        std::condition_variable changed;
        bool started = false, let_go = false, ended = false, called_off = false;
    };
    EXPECT_TRUE(testing_support::finishes([] {
        auto hold = std::make_shared<Hold>();
        auto held = [hold](std::string_view, const PictureLimits&, const std::atomic<bool>* off, bool*) -> SDL_Surface* {
            std::unique_lock lock(hold->mutex);
            hold->started = true;
            hold->changed.notify_all();
            hold->changed.wait(lock, [&] { return hold->let_go; });
            hold->called_off = off && off->load();
            hold->ended = true;
            hold->changed.notify_all();
            return nullptr;
        };
        {
            PictureDecoder decoder(common::download_limits(), held);
            decoder.decode(1, encoded_png(3, 2));
            std::unique_lock lock(hold->mutex);
            hold->changed.wait(lock, [&] { return hold->started; });
        }  // a decoder whose end waited for the decode would never get past here
        std::unique_lock lock(hold->mutex);
        hold->let_go = true;
        hold->changed.notify_all();
        hold->changed.wait(lock, [&] { return hold->ended; });
        return hold->called_off;
    })) << "the end waited for the decode, or did not call it off";
}

}  // namespace
}  // namespace quillo::platform::sdl
