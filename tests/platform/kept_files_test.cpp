// The settings file on a disk the user shares: what is not a plain file the app may replace is
// read without blocking, refused, never written, and the run keeps its settings in memory.
#include "platform/native/kept_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/native/disk_files.h"
#include "support/finishes.h"
#include "support/temp_folder.h"

namespace quillo::platform::native {
namespace {

namespace fs = std::filesystem;
using Standing = KeptFile::Standing;

// A listening socket at `path` (what a link may point at); the descriptor is left to the test's end.
void make_socket(const fs::path& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // The socket address has a short fixed array for the path; snprintf never writes past it and
    // always ends it with a null.
    std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", path.c_str());
    // Binding is what puts the socket's file on disk. A failed assertion leaves only this helper,
    // and the calling test goes on.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0) << path;
}

class KeptFileTest : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return folder_.file(name); }
    testing_support::TempFolder folder_;
    const fs::path& dir_ = folder_.path();
};

TEST_F(KeptFileTest, StandsAsWhatItIsOnDisk) {
    folder_.write("plain.ini", "[User]\nunits=Ounce\n");
    folder_.write("readonly.ini", "[User]\nunits=Pounds\n");
    fs::permissions(dir_ / "readonly.ini", fs::perms(0444));
    folder_.write("unreadable.ini", "[User]\n");
    fs::permissions(dir_ / "unreadable.ini", fs::perms(0200));
    folder_.write("large.ini", std::string(2001, 'x'));
    ASSERT_EQ(::mkfifo(path("pipe.ini").c_str(), 0600), 0);
    make_socket(dir_ / "sock");
    fs::create_symlink("sock", dir_ / "to_socket.ini");
    fs::create_symlink("plain.ini", dir_ / "to_plain.ini");
    fs::create_symlink("nothing", dir_ / "dangling.ini");
    fs::create_directories(dir_ / "folder.ini");
    const bool root = ::geteuid() == 0;  // root reads any file

    const struct {
        const char* name;
        Standing standing;
        std::string text;
    } cases[] = {
        {"missing.ini", Standing::missing, ""},
        {"dangling.ini", Standing::missing, ""},
        {"plain.ini", Standing::usable, "[User]\nunits=Ounce\n"},
        {"to_plain.ini", Standing::usable, "[User]\nunits=Ounce\n"},
        {"readonly.ini", Standing::refused, "[User]\nunits=Pounds\n"},
        {"unreadable.ini", root ? Standing::usable : Standing::refused, root ? "[User]\n" : ""},
        {"large.ini", Standing::refused, ""},
        {"pipe.ini", Standing::refused, ""},
        {"to_socket.ini", Standing::refused, ""},
        {"folder.ini", Standing::refused, ""},
    };
    for (const auto& c : cases) {
        KeptFile got;
        // A named pipe once blocked the open for ever.
        ASSERT_TRUE(testing_support::finishes([&] { return read_kept_file(path(c.name), 2000).standing == c.standing; }))
            << c.name;
        got = read_kept_file(path(c.name), 2000);
        EXPECT_EQ(got.standing, c.standing) << c.name;
        EXPECT_EQ(got.text, c.text) << c.name;
    }
    EXPECT_TRUE(testing_support::finishes([&] { return !read_whole_file(path("pipe.ini")); }))
        << "a plain read of a named pipe blocks no more either";
}

TEST_F(KeptFileTest, AWriteNeverReplacesWhatIsNotARegularFile) {
    make_socket(dir_ / "sock");
    fs::create_symlink("sock", dir_ / "Profile.ini");
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
    EXPECT_EQ(write_file_atomically(path("Profile.ini"), "[User]\n"), platform::StoreOutcome::failed);
    EXPECT_EQ(write_file_atomically(path("pipe"), "[User]\n"), platform::StoreOutcome::failed);
    EXPECT_TRUE(fs::is_socket(dir_ / "sock"));
    EXPECT_TRUE(fs::is_fifo(dir_ / "pipe"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 3) << "no temporary file stays";
}

TEST_F(KeptFileTest, ARefusedFileIsNeverWrittenAndTheRunKeepsItsWritesInMemory) {
    const std::string kept = "[User]\nunits=Pounds\n";
    folder_.write("readonly.ini", kept);
    fs::permissions(dir_ / "readonly.ini", fs::perms(0444));
    ASSERT_EQ(::mkfifo(path("pipe.ini").c_str(), 0600), 0);
    KeptFiles files;
    bool first = false;
    for (const char* name : {"readonly.ini", "pipe.ini"}) {
        files.read(path(name), 1000, &first);
        EXPECT_TRUE(first) << name;
        EXPECT_EQ(files.write(path(name), "[User]\nunits=Grams\n"), platform::StoreOutcome::stored) << name;
        const platform::KeptText again = files.read(path(name), 1000, &first);
        EXPECT_FALSE(first) << name << " is refused only once";
        EXPECT_EQ(again.standing, platform::KeptText::Standing::refused) << name;
        EXPECT_EQ(again.text, "[User]\nunits=Grams\n") << name;
    }
    EXPECT_EQ(folder_.read("readonly.ini"), kept);
    EXPECT_TRUE(fs::is_fifo(dir_ / "pipe.ini"));
}

TEST_F(KeptFileTest, StaleTemporariesBesideALinksTargetGoAtStart) {
    const pid_t ended = ::fork();
    if (ended == 0) ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    const std::string dead = std::to_string(ended);
    // Writing a file here makes the data folder exist, which the link below needs.
    folder_.write("data/.keep", "");
    folder_.write("elsewhere/Profile.ini", "[User]\n");
    fs::create_symlink(dir_ / "elsewhere" / "Profile.ini", dir_ / "data" / "Profile.ini");
    folder_.write("elsewhere/Profile.ini.tmp-" + dead + "-k3x9q0", "[User]\ncalf");
    // Beside the target, only that target's own temporaries are ours to remove.
    folder_.write("elsewhere/other.ini.tmp-" + dead + "-k3x9q0", "x");
    // Only the data folder is named. The stale file lies in the folder that the link in it leads
    // to, so the sweep has to follow the link to find it.
    remove_stale_temporaries((dir_ / "data").string());
    EXPECT_FALSE(fs::exists(dir_ / "elsewhere" / ("Profile.ini.tmp-" + dead + "-k3x9q0")));
    EXPECT_TRUE(fs::exists(dir_ / "elsewhere" / ("other.ini.tmp-" + dead + "-k3x9q0")));
    EXPECT_TRUE(fs::exists(dir_ / "elsewhere" / "Profile.ini"));
}

}  // namespace
}  // namespace quillo::platform::native
