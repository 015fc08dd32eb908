#include "platform/native/disk_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/headless_store.h"
#include "support/temp_folder.h"

namespace quillo::platform::native {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using platform::StoreOutcome;

class DiskFiles : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return folder_.file(name); }
    // Directory iteration has no fixed order, so the names are sorted by byte value, which puts
    // capitals first: "Profile.ini" comes before "link1". Expected lists must be written in that
    // order.
    std::vector<std::string> listing() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder_.path())) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    testing_support::TempFolder folder_;
    // Initialised from folder_, so it has to stay declared after it.
    const fs::path& dir_ = folder_.path();
};

TEST_F(DiskFiles, WritesReadBackExactlyAndLeaveNoTemporaryFile) {
    const std::string content = "[User]\nname=\"a\\\"b\"\n\0\xFF binary"s;
    ASSERT_EQ(write_file_atomically(path("Profile.ini"), content), StoreOutcome::stored);
    ASSERT_EQ(write_file_atomically(path("Profile.ini"), content + " again"), StoreOutcome::stored);
    EXPECT_EQ(read_whole_file(path("Profile.ini")), content + " again");
    EXPECT_EQ(listing(), std::vector<std::string>{"Profile.ini"});
}

TEST_F(DiskFiles, EmptyContentIsAnEmptyFileNotAMissingOne) {
    ASSERT_EQ(write_file_atomically(path("empty"), ""), StoreOutcome::stored);
    EXPECT_EQ(read_whole_file(path("empty")), std::string());
    EXPECT_TRUE(file_exists(path("empty")));
}

TEST_F(DiskFiles, WriteIntoAMissingFolderFails) {
    EXPECT_EQ(write_file_atomically(path("no-such-folder/Profile.ini"), "x"), StoreOutcome::folder_missing);
    EXPECT_EQ(listing(), std::vector<std::string>{});
}

TEST_F(DiskFiles, FailedWriteLeavesTheOldFileIntact) {
    ASSERT_EQ(write_file_atomically(path("Profile.ini"), "old"), StoreOutcome::stored);
    // Its folder is a file: the temporary file cannot be created.
    EXPECT_EQ(write_file_atomically(path("Profile.ini/inner"), "new"), StoreOutcome::folder_missing);
    // The target is a folder that holds something: the final rename fails.
    fs::create_directories(dir_ / "taken" / "child");
    EXPECT_EQ(write_file_atomically(path("taken"), "new"), StoreOutcome::failed);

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
    // The folder is empty, so a general remove call would delete it; delete_file must refuse it
    // all the same.
    EXPECT_FALSE(delete_file(path("folder")));
    EXPECT_TRUE(fs::exists(dir_ / "folder"));
}

TEST_F(DiskFiles, AWriteKeepsTheFilesPermissionsAndANewFileGetsTheUsualOnes) {
    const mode_t old_umask = ::umask(022);
    ASSERT_EQ(write_file_atomically(path("new.ini"), "x"), StoreOutcome::stored);
    EXPECT_EQ(fs::status(dir_ / "new.ini").permissions(), fs::perms(0644));
    for (const auto mode : {fs::perms(0644), fs::perms(0664), fs::perms(0600), fs::perms(0444)}) {
        folder_.write("Profile.ini", "old");
        fs::permissions(dir_ / "Profile.ini", mode);
        ASSERT_EQ(write_file_atomically(path("Profile.ini"), "new"), StoreOutcome::stored);
        EXPECT_EQ(fs::status(dir_ / "Profile.ini").permissions(), mode) << "mode " << static_cast<int>(mode);
    }
    ::umask(old_umask);
}

TEST_F(DiskFiles, AWriteThroughASymbolicLinkReplacesItsTargetAndKeepsTheLink) {
    folder_.write("real/Profile.ini", "old");
    fs::create_symlink("real/Profile.ini", dir_ / "link1");          // relative to the link's folder
    fs::create_symlink(dir_ / "link1", dir_ / "Profile.ini");        // a chain, absolute
    ASSERT_EQ(write_file_atomically(path("Profile.ini"), "new"), StoreOutcome::stored);
    EXPECT_TRUE(fs::is_symlink(dir_ / "Profile.ini"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "link1"));
    EXPECT_EQ(folder_.read("real/Profile.ini"), "new");
    EXPECT_EQ(listing(), (std::vector<std::string>{"Profile.ini", "link1", "real"}));
    EXPECT_EQ(fs::directory_iterator(dir_ / "real")->path().filename(), "Profile.ini");

    fs::create_symlink("missing/../created.ini", dir_ / "dangling");
    fs::create_directories(dir_ / "missing");
    EXPECT_EQ(write_file_atomically(path("dangling"), "made"), StoreOutcome::stored);
    EXPECT_EQ(folder_.read("created.ini"), "made");

    fs::create_symlink("loop2", dir_ / "loop1");
    fs::create_symlink("loop1", dir_ / "loop2");
    EXPECT_EQ(write_file_atomically(path("loop1"), "x"), StoreOutcome::failed);
}

// A process killed between creating its temporary file and the rename leaves the file behind.
TEST_F(DiskFiles, StaleTemporariesGoAtStartAndThoseOfRunningWritesStay) {
    // A child that has exited and been waited for gives a process number that no longer names a
    // running process. It leaves by _exit so that it runs none of the test program's exit
    // handlers.
    const pid_t ended = ::fork();
    if (ended == 0) ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    const std::string dead = std::to_string(ended), alive = std::to_string(::getppid());
    // The swept names have the form name, ".tmp-", process number, "-", six characters. The kept
    // ones each break one part of that: five characters in "short", no process number, or nothing
    // before ".tmp-".
    const std::vector<std::string> stale = {"Profile.ini.tmp-" + dead + "-k3x9q0", "EN.nat.tmp-" + dead + "-000000"};
    // Still being written, not a name of ours, or one that names no process (it may be another
    // program's).
    const std::vector<std::string> kept = {"Profile.ini", "Profile.ini.tmp-" + alive + "-k3x9q0",
                                           "Profile.ini.tmp-" + dead + "-short", "Profile.ini.tmp-AbC123",
                                           "notes.tmp-later", ".tmp-" + dead + "-k3x9q0"};
    for (const auto& name : stale) folder_.write(name, "[User]\ncalf");
    for (const auto& name : kept) folder_.write(name, "x");
    // This name matches the pattern with an ended process, but it belongs to a folder, and only
    // files are swept.
    fs::create_directories(dir_ / ("folder.tmp-" + dead + "-k3x9q0"));

    testing_support::FlatMetrics metrics;
    // Constructing the platform is all it takes to run the sweep; the listing is checked straight
    // after.
    platform::headless::HeadlessPlatform started(dir_.string(), metrics);

    std::vector<std::string> want = kept;
    want.push_back("folder.tmp-" + dead + "-k3x9q0");
    std::sort(want.begin(), want.end());
    EXPECT_EQ(listing(), want);
}

TEST_F(DiskFiles, DeleteRemovesAFile) {
    folder_.write("quillophoto.jpg", "jpeg");
    EXPECT_TRUE(file_exists(path("quillophoto.jpg")));
    EXPECT_TRUE(delete_file(path("quillophoto.jpg")));
    EXPECT_FALSE(file_exists(path("quillophoto.jpg")));
}

}  // namespace
}  // namespace quillo::platform::native
