// A picture file walked whole before decoding: every image sized, a JPEG's scans counted, a
// structure that does not hold together refused, and a GIF handed on with its first image only.
#include <gtest/gtest.h>

#include "support/picture_bytes.h"

#include <string>

#include "platform/hostile_pictures.h"
#include "platform/common/picture_survey.h"

namespace quillo::platform::common {
namespace {

using testing::le16;

using test::corpus_picture;

std::string image(unsigned w, unsigned h, char code_size = 2) {
    return "\x2C" + le16(0) + le16(0) + le16(w) + le16(h) + std::string{'\0', code_size} + std::string("\x02\x4C\x01\0", 4);
}
// With a two-colour table for the whole file, unless `colours` is false.
std::string gif_of_images(const std::string& images, bool colours = true) {
    const std::string table = colours ? std::string("\x80\0\0\xFF\xFF\xFF\0\0\0", 9) : std::string(3, '\0');
    return "GIF89a" + le16(16) + le16(16) + table + images + ";";
}

TEST(PictureSurveyTest, SizesEveryImageAndRefusesWhatDoesNotHoldTogether) {
    const struct {
        const char* what;
        std::string bytes;
        bool accepted;
        long w, h;
        int scans;
    } cases[] = {
        {"a plain PNG", corpus_picture("plain.png"), true, 32, 8, 0},
        {"a PNG without its end chunk", corpus_picture("plain.png").substr(0, 313 - 12), false, 0, 0, 0},
        {"a PNG whose text chunk runs past the end", corpus_picture("hostile_png_text_past_end.png"), false, 0, 0, 0},
        {"a progressive JPEG", corpus_picture("progressive.jpg"), true, 40, 24, 2},
        {"a JPEG of 26695 scans", corpus_picture("hostile_jpeg_many_scans.jpg"), true, 2048, 2048, 26695},
        {"a JPEG without scans", corpus_picture("baseline.jpg").substr(0, 2 + 67 + 13), false, 0, 0, 0},
        {"a GIF of two images", gif_of_images(image(16, 16) + image(300, 20)), true, 300, 20, 0},
        {"a GIF whose broken first image hides a huge second one", corpus_picture("hostile_gif_second_image_huge.gif"),
         false, 0, 0, 0},
        {"a GIF whose second image is huge", gif_of_images(image(16, 16) + image(65535, 65535)), true, 65535, 65535, 0},
        {"a GIF image of code size 1", gif_of_images(image(4, 4, 1)), false, 0, 0, 0},
        {"a GIF image of code size 9", gif_of_images(image(4, 4, 9)), false, 0, 0, 0},
        {"a GIF image of no width", gif_of_images(image(0, 4)), false, 0, 0, 0},
        {"a GIF image without any colour table", gif_of_images(image(4, 4), false), false, 0, 0, 0},
        {"a BMP", corpus_picture("plain.bmp"), true, 5, 3, 0},
    };
    for (const auto& c : cases) {
        const auto got = survey_picture(c.bytes);
        ASSERT_EQ(got.has_value(), c.accepted) << c.what;
        if (!got) continue;
        EXPECT_EQ(got->header.width, c.w) << c.what;
        EXPECT_EQ(got->header.height, c.h) << c.what;
        EXPECT_EQ(got->scans, c.scans) << c.what;
    }
}

TEST(PictureSurveyTest, AGifIsHandedOnWithItsFirstImageOnly) {
    const std::string first = image(16, 16);
    const auto got = survey_picture(gif_of_images(first + image(300, 20)));
    ASSERT_TRUE(got);
    const std::string gif = gif_of_images(first + image(300, 20));
    EXPECT_EQ(got->decodable(gif), gif_of_images(first));
    const std::string png = corpus_picture("plain.png");
    const auto plain = survey_picture(png);
    EXPECT_EQ(plain->decodable(png), png) << "other formats go on whole";
    EXPECT_EQ(plain->decodable(png).data(), png.data()) << "and are not copied";
}

}  // namespace
}  // namespace quillo::platform::common
