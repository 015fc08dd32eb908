// The desktop camera stand-in: a photo is the chosen picture copied whole to the asked path
// (its folder made), and nothing is taken without a picture or with the permission refused.
#include "platform/sdl/camera_standin.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/temp_folder.h"

namespace quillo::platform::sdl {
namespace {

std::string content(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(CameraStandIn, CopiesThePictureToThePhotoPath) {
    testing_support::TempFolder folder;
    const auto picture = folder.path() / "balance.jpg";
    std::ofstream(picture, std::ios::binary) << "jpeg bytes";
    const auto photo = folder.path() / "storage" / "CameraQL" / "quillophoto.jpg";
    const CameraStandIn camera({picture.string(), true});
    EXPECT_TRUE(camera.permission());
    ASSERT_TRUE(camera.take_photo(photo.string()));
    EXPECT_EQ(content(photo), "jpeg bytes");
    std::ofstream(picture, std::ios::binary) << "second photo";
    ASSERT_TRUE(camera.take_photo(photo.string()));
    EXPECT_EQ(content(photo), "second photo");
}

TEST(CameraStandIn, TakesNothingWithoutAPictureOrPermission) {
    testing_support::TempFolder folder;
    const auto picture = folder.path() / "balance.jpg";
    std::ofstream(picture, std::ios::binary) << "jpeg bytes";
    const auto photo = folder.path() / "quillophoto.jpg";
    EXPECT_FALSE(CameraStandIn({"", true}).take_photo(photo.string()));
    EXPECT_FALSE(CameraStandIn({(folder.path() / "missing.jpg").string(), true}).take_photo(photo.string()));
    const CameraStandIn refused({picture.string(), false});
    EXPECT_FALSE(refused.permission());
    EXPECT_FALSE(refused.take_photo(photo.string()));
    EXPECT_FALSE(std::filesystem::exists(photo));
}

}  // namespace
}  // namespace quillo::platform::sdl
