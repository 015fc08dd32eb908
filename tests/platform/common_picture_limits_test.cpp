// The rule every backend applies to a picture before decoding it: a picture within the limits of
// its use is decoded and kept at most the size of its box, a larger one is refused for its size,
// and anything else (no picture, a broken one, a JPEG of too many passes) is refused.
#include <gtest/gtest.h>

#include <string>

#include "platform/common/picture_limits.h"
#include "platform/hostile_pictures.h"
#include "platform/pictures.h"
#include "platform/png_bytes.h"

namespace quillo::platform::common {
namespace {

using Verdict = PicturePlan::Verdict;
using sdl::test::claiming;
using sdl::test::encoded_png;
using test::corpus_picture;

TEST(PictureLimits, AFittedSizeKeepsTheShapeWithinTheBox) {
    const struct {
        int w, h, bw, bh, fw, fh;
    } cases[] = {
        {320, 50, 640, 1137, 320, 50},   {4096, 4096, 640, 1137, 640, 640}, {4096, 640, 640, 100, 640, 100},
        {100, 4000, 640, 1137, 28, 1137}, {5000, 1, 640, 1137, 640, 1},
    };
    for (const auto& c : cases) {
        const PixelSize got = fitted_size(c.w, c.h, c.bw, c.bh);
        EXPECT_EQ(got.w, c.fw) << c.w << " x " << c.h;
        EXPECT_EQ(got.h, c.fh) << c.w << " x " << c.h;
    }
}

TEST(PictureLimits, APhoneCamerasUsualPhotoPassesAndOneItsDecoderCannotAffordDoesNot) {
    const struct {
        long w, h;
        bool fits;
    } cases[] = {{4032, 3024, true}, {3024, 4032, true}, {4096, 4096, true}, {4097, 4096, false},
                 {6000, 4000, false}, {8160, 6120, false}, {16385, 100, false}, {16384, 1024, true}};
    for (const auto& c : cases) {
        PictureSurvey survey{{PictureHeader::Format::png, c.w, c.h}, 0, {}};
        EXPECT_EQ(within_limits(survey, photo_limits()), c.fits) << c.w << " x " << c.h;
    }
    EXPECT_EQ(photo_limits().max_pixels, kMaxPhotoPixels);
    PictureSurvey scans{{PictureHeader::Format::jpeg, 100, 100}, 101, {}};
    EXPECT_FALSE(within_limits(scans, photo_limits())) << "a JPEG of more scans than the limit";
    scans.scans = 100;
    EXPECT_TRUE(within_limits(scans, photo_limits())) << "a JPEG of as many scans as the limit";
}

TEST(PictureLimits, APlanDecodesWhatKeepsWithinAndSaysWhyTheRestIsRefused) {
    const struct {
        const char* what;
        std::string bytes;
        PictureLimits limits;
        Verdict verdict;
        PixelSize kept;
    } cases[] = {
        {"a banner", encoded_png(320, 50), download_limits(), Verdict::decode, {320, 50}},
        {"a download larger than the view", claiming(encoded_png(4, 4), 4096, 640), download_limits(), Verdict::decode, {640, 100}},
        {"a phone's photo", claiming(encoded_png(4, 4), 4032, 3024), photo_limits(), Verdict::decode, {1600, 1200}},
        {"a photo of 16000 x 16000", claiming(encoded_png(4, 4), 16000, 16000), photo_limits(), Verdict::too_large, {}},
        {"a GIF of 52 megapixels in 36 KB", corpus_picture("hostile_gif_7200_square.gif"), photo_limits(), Verdict::too_large, {}},
        {"a JPEG of 52 megapixels in 100 scans", corpus_picture("hostile_jpeg_7200_square_100_scans.jpg"), photo_limits(),
         Verdict::too_large, {}},
        {"a JPEG of 26694 scans", corpus_picture("hostile_jpeg_many_scans.jpg"), download_limits(), Verdict::refused, {}},
        {"a GIF whose first image cannot be started", corpus_picture("hostile_gif_second_image_huge.gif"),
         download_limits(), Verdict::refused, {}},
        {"a PNG cut short", encoded_png(4, 4).substr(0, 40), download_limits(), Verdict::refused, {}},
        {"no picture", "hello there", photo_limits(), Verdict::refused, {}},
    };
    for (const auto& c : cases) {
        const PicturePlan plan = plan_picture(c.bytes, c.limits);
        EXPECT_EQ(plan.verdict, c.verdict) << c.what;
        if (c.verdict == Verdict::decode) {
            EXPECT_EQ(plan.kept, c.kept) << c.what;
        }
    }
}

}  // namespace
}  // namespace quillo::platform::common
