#include "platform/native/disk_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace quillo::platform::native {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class DiskFiles : public testing::Test {
protected:
    std::string path(const std::string& name) const { return folder_.file(name); }
    std::vector<std::string> listing() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder_.path())) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    testing_support::TempFolder folder_;
    const fs::path& dir_ = folder_.path();
};

TEST_F(DiskFiles, WritesReadBackExactlyAndLeaveNoTemporaryFile) {
    const std::string content = "[User]\nname=\"a\\\"b\"\n\0\xFF binary"s;
    ASSERT_TRUE(write_file_atomically(path("Profile.ini"), content));
    ASSERT_TRUE(write_file_atomically(path("Profile.ini"), content + " again"));
    EXPECT_EQ(read_whole_file(path("Profile.ini")), content + " again");
    EXPECT_EQ(listing(), std::vector<std::string>{"Profile.ini"});
}

TEST_F(DiskFiles, EmptyContentIsAnEmptyFileNotAMissingOne) {
    ASSERT_TRUE(write_file_atomically(path("empty"), ""));
    EXPECT_EQ(read_whole_file(path("empty")), std::string());
    EXPECT_TRUE(file_exists(path("empty")));
}

TEST_F(DiskFiles, WriteIntoAMissingFolderFails) {
    EXPECT_FALSE(write_file_atomically(path("no-such-folder/Profile.ini"), "x"));
    EXPECT_EQ(listing(), std::vector<std::string>{});
}

TEST_F(DiskFiles, FailedWriteLeavesTheOldFileIntact) {
    ASSERT_TRUE(write_file_atomically(path("Profile.ini"), "old"));
    // Its folder is a file: the temporary file cannot be created.
    EXPECT_FALSE(write_file_atomically(path("Profile.ini/inner"), "new"));
    // The target is a folder that holds something: the final rename fails.
    fs::create_directories(dir_ / "taken" / "child");
    EXPECT_FALSE(write_file_atomically(path("taken"), "new"));

    EXPECT_EQ(read_whole_file(path("Profile.ini")), "old");
    EXPECT_EQ(listing(), (std::vector<std::string>{"Profile.ini", "taken"}));
    EXPECT_TRUE(fs::exists(dir_ / "taken" / "child"));
}

TEST_F(DiskFiles, MissingFilesAndFoldersAreNotFiles) {
    fs::create_directories(dir_ / "folder");
    EXPECT_EQ(read_whole_file(path("missing")), std::nullopt);
    EXPECT_EQ(read_whole_file(path("folder")), std::nullopt);
    EXPECT_FALSE(file_exists(path("missing")));
    EXPECT_FALSE(file_exists(path("folder")));
    EXPECT_FALSE(delete_file(path("missing")));
    EXPECT_FALSE(delete_file(path("folder")));
    EXPECT_TRUE(fs::exists(dir_ / "folder"));
}

TEST_F(DiskFiles, DeleteRemovesAFile) {
    folder_.write("quillophoto.jpg", "jpeg");
    EXPECT_TRUE(file_exists(path("quillophoto.jpg")));
    EXPECT_TRUE(delete_file(path("quillophoto.jpg")));
    EXPECT_FALSE(file_exists(path("quillophoto.jpg")));
}

}  // namespace
}  // namespace quillo::platform::native
