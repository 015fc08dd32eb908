// The photo holder's turned copies, pixel by pixel on a small picture that no turn or mirror
// maps onto itself, and the photo-load step's answers to a photo file that is missing, one that
// is no picture, and one that loads.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "art/art_table.h"
#include "scales/visual/photo_backdrop.h"
#include "scales/visual/photo_capture.h"
#include "support/app_stage.h"

namespace quillo::visual {
namespace {

using platform::Pixels;

class PhotoHolder : public ::testing::Test {
protected:
    testing_support::AppStage stage;
    platform::headless::HeadlessPlatform& platform = stage.store.platform;
    PhotoBackdrop* holder = nullptr;

    PhotoHolder() {
        stage.engine.register_room("holder", [this](engine::Engine& e) { holder = &e.create<PhotoBackdrop>(0, 0, stage.app); });
        stage.engine.start("holder");
        stage.state.camera_filepath = "/CameraQL";
    }
    std::string photo_path() const { return stage.state.camera_filepath + "/" + stage.state.camera_filename; }
    void save_file(const std::string& content) {
        std::filesystem::create_directories(platform.resolve(stage.state.camera_filepath));
        ASSERT_TRUE(platform.storage().write_file(photo_path(), content));
    }
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const auto& d : platform.open_dialogs()) out.push_back(d.text);
        return out;
    }
};

// 3 x 2, every pixel its own: 10 x row + column + 1.
Pixels small_photo() {
    // The sides differ, so a copy that keeps the old width and height is noticed, and with six
    // different values every misplaced pixel shows.
    Pixels p;
    p.w = 3, p.h = 2;
    p.argb = {1, 2, 3, 11, 12, 13};
    return p;
}

TEST_F(PhotoHolder, TurnedCopiesSwapTheSidesAndPlaceEveryCorner) {
    holder->hold(platform.make_picture(small_photo()));
    const Pixels* left = platform.picture_pixels(holder->slots[PhotoBackdrop::kTurnedLeft]);
    const Pixels* right = platform.picture_pixels(holder->slots[PhotoBackdrop::kTurnedRight]);
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->w, 2);
    EXPECT_EQ(left->h, 3);
    EXPECT_EQ(right->w, 2);
    EXPECT_EQ(right->h, 3);
    // A quarter turn counter-clockwise: the top row becomes the left column, read upward.
    EXPECT_EQ(left->argb, (std::vector<std::uint32_t>{3, 13, 2, 12, 1, 11}));
    // Clockwise: the top row becomes the right column, read downward.
    EXPECT_EQ(right->argb, (std::vector<std::uint32_t>{11, 1, 12, 2, 13, 3}));
    EXPECT_EQ(platform.surface_count(), 0) << "the surface lives only while the copies are made";
    EXPECT_EQ(platform.picture_count(), 3);
}

TEST_F(PhotoHolder, AnotherPhotoReleasesThePreviousThreeAndTheScreenEndReleasesAll) {
    holder->hold(platform.make_picture(small_photo()));
    // Without a release the second call would leave six pictures. Leaving the room must then free
    // the last three, since nothing else refers to them.
    holder->hold(platform.make_picture(small_photo()));
    EXPECT_EQ(platform.picture_count(), 3);
    stage.engine.register_room("elsewhere", [](engine::Engine&) {});
    stage.engine.goto_room("elsewhere");
    stage.frame();
    EXPECT_EQ(platform.picture_count(), 0);
}

TEST_F(PhotoHolder, PhotoLoadTakesTheFileAndDeletesIt) {
    holder->hold(platform.make_picture(platform.photo_pixels(40, 30)));
    save_file("QUILLO-PHOTO 40 30\n");
    photo_load(stage.app, *holder);
    EXPECT_LE(platform.peak_pixels_held(), 4u * 40 * 30) << "one photo's three pictures and the surface at most";
    EXPECT_EQ(platform.pixels_held(), 3u * 40 * 30);
    EXPECT_TRUE(messages().empty());
    int w = 0, h = 0;
    ASSERT_TRUE(platform.pictures().picture_size(holder->slots[PhotoBackdrop::kPhoto], w, h));
    EXPECT_EQ(w, 40);
    EXPECT_EQ(h, 30);
    EXPECT_FALSE(platform.storage().file_exists(photo_path()));
    // Without a new file: said, and the photo stays.
    const int shown = holder->slots[PhotoBackdrop::kPhoto];
    photo_load(stage.app, *holder);
    EXPECT_EQ(messages(), std::vector<std::string>{"Unable to find the photo sorry.."});
    EXPECT_EQ(holder->slots[PhotoBackdrop::kPhoto], shown);
}

// The file exists but cannot be decoded, and the user gets the same message as for a missing one.
// The new picture must be known to be good before the old three are released, or the holder would
// be left empty.
TEST_F(PhotoHolder, AFileThatIsNoPictureKeepsThePhotoShown) {
    holder->hold(platform.make_picture(small_photo()));
    const auto before = holder->slots;
    save_file("not a picture");
    photo_load(stage.app, *holder);
    EXPECT_EQ(messages(), std::vector<std::string>{"Unable to find the photo sorry.."});
    EXPECT_EQ(holder->slots, before);
    EXPECT_EQ(platform.picture_count(), 3);
}

TEST_F(PhotoHolder, TabletsAndWindowsPhoneNeverLoadNorSayAnything) {
    save_file("QUILLO-PHOTO 40 30\n");
    stage.state.istablet = true;
    photo_load(stage.app, *holder);
    stage.state.istablet = false;
    platform.setup.os = platform::Os::winphone;
    photo_load(stage.app, *holder);
    EXPECT_TRUE(messages().empty());
    EXPECT_FALSE(holder->has_photo());
    EXPECT_TRUE(platform.storage().file_exists(photo_path()));
}

TEST_F(PhotoHolder, WindowsShowsItsStandInAndLeavesTheFile) {
    platform.setup.os = platform::Os::windows;
    save_file("QUILLO-PHOTO 40 30\n");
    photo_load(stage.app, *holder);
    int w = 0, h = 0;
    ASSERT_TRUE(platform.pictures().picture_size(holder->slots[PhotoBackdrop::kPhoto], w, h));
    const art::Sprite* standin = art::find("spr_photo_standin");
    ASSERT_TRUE(standin);
    EXPECT_EQ(w, standin->width);
    EXPECT_EQ(h, standin->height);
    EXPECT_TRUE(platform.storage().file_exists(photo_path()));
    ASSERT_TRUE(platform.pictures().picture_size(holder->slots[PhotoBackdrop::kTurnedLeft], w, h));
    EXPECT_EQ(w, standin->height);
}

}  // namespace
}  // namespace quillo::visual
