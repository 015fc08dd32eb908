#include "shell/profile.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "shell/helpers.h"
#include "support/finishes.h"
#include "support/headless_store.h"

namespace quillo::shell {
namespace {

TEST(Profile, RealsReadBackAsTheSameDouble) {
    // Covers the ends of the range: DBL_MAX, the smallest normal double and 4.9e-324, the smallest
    // above zero. A text that failed to parse would give an empty optional, which equals no
    // number.
    const std::vector<double> values = {0.1 + 0.2, 1e-300, 500, 2.5, -0.0, 1.0 / 3, DBL_MAX,
                                        DBL_MIN, 4.9e-324, -123.456, 6000, 0.21};
    for (double v : values) {
        const std::string text = real_to_text(v);
        EXPECT_EQ(number_from_text(text), v) << "value written as \"" << text << "\"";
    }
}

TEST(Profile, RealsUseTheShortestText) {
    // 0.1 + 0.2 needs all 17 digits, because the shorter "0.3" reads back as a different double.
    const std::vector<std::pair<double, std::string>> cases = {
        {500, "500"}, {2.5, "2.5"}, {0, "0"}, {0.1, "0.1"}, {0.1 + 0.2, "0.30000000000000004"}, {-3, "-3"},
    };
    for (const auto& [v, want] : cases) EXPECT_EQ(real_to_text(v), want) << "value " << v;
}

// A settings file in a fresh storage area, reached as the app reaches it.
class ProfileFile : public testing::Test {
protected:
    // Reads the raw bytes without going through a Profile, so a check sees what was really stored.
    std::string on_disk() const { return store_.folder.read(kProfileFile); }
    bool exists() const { return std::filesystem::exists(store_.folder.path() / kProfileFile); }
    testing_support::HeadlessStore store_;
    platform::Platform& platform_ = store_.platform;
};

TEST_F(ProfileFile, MissingFileReadsDefaultsAndReadingAloneWritesNothing) {
    {
        Profile ini(platform_);
        EXPECT_FALSE(ini.section_exists("User"));
        EXPECT_EQ(ini.read_string("User", "calweight", "6000"), "6000");
        EXPECT_EQ(ini.read_real("User", "showuninstallreason", 1), 1);
    }
    // Checked after the scope, because the destructor is what could have written the file.
    EXPECT_FALSE(exists()) << "a profile that was only read must not create the file";
}

TEST_F(ProfileFile, ClosingStoresAndTheNextOpenReadsBack) {
    // Each text would be changed by a plain key=value line: blanks trimmed, a comment or header
    // seen, quotes dropped. The last one would add a calfactor line of its own if its line breaks
    // were written raw. "e" is a separate literal because the \x9F escape would otherwise take it
    // as a further hex digit.
    const std::vector<std::string> texts = {
        "  blanks at both ends  ", "a=b", "; x", "# x", "[x]", "say \"hi\"", "back\\slash",
        "Gr\xC3\xBC\xC3\x9F" "e", "x\n[User]\ncalfactor=9",
    };
    const std::vector<double> reals = {0.1 + 0.2, 1e-300, 500, -0.0, 2.5};
    {
        Profile ini(platform_);
        // Written first with 7, so a stray calfactor=9 from the last text would show up on
        // reading.
        ini.write_real("User", "calfactor", 7);
        for (std::size_t i = 0; i < texts.size(); ++i) ini.write_string("User", "s" + std::to_string(i), texts[i]);
        for (std::size_t i = 0; i < reals.size(); ++i) ini.write_real("User", "r" + std::to_string(i), reals[i]);
        ini.close();
        EXPECT_TRUE(exists()) << "close must store the file at once";
    }
    Profile ini(platform_);
    EXPECT_TRUE(ini.section_exists("User"));
    EXPECT_EQ(ini.read_real("User", "calfactor", 0), 7) << "a text value changed another key";
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(ini.read_string("User", "s" + std::to_string(i), "<default>"), texts[i]);
    // The default of 99 is not among the stored values, so a lost key cannot pass for a stored
    // one.
    for (std::size_t i = 0; i < reals.size(); ++i)
        EXPECT_EQ(ini.read_real("User", "r" + std::to_string(i), 99), reals[i]) << "real " << reals[i];
}

TEST_F(ProfileFile, AChoiceOutsideItsSettingsChoicesReadsAsTheDefault) {
    struct Case {
        const char* stored;
        double randomfake;      // a 0-or-1 setting with default 0
        double showuninstall;   // one with default 1
    };
    // The two opposite defaults tell a fallback from a clamp: a stored 2 gives 0 for randomfake,
    // where clamping would give 1, and -1 gives 1 for showuninstallreason, where clamping would
    // give 0.
    for (const Case& c : {Case{"0", 0, 0}, Case{"1", 1, 1}, Case{"2", 0, 1}, Case{"-1", 0, 1}, Case{"0.5", 0, 1},
                          Case{"yes", 0, 1}}) {
        {
            Profile ini(platform_);
            ini.write_string("User", "randomfake", c.stored);
            ini.write_string("User", "showuninstallreason", c.stored);
        }
        Profile ini(platform_);
        EXPECT_EQ(ini.read_flag(settings::randomfake), c.randomfake) << "stored " << c.stored;
        EXPECT_EQ(ini.read_flag(settings::showuninstallreason), c.showuninstall) << "stored " << c.stored;
    }
    // Inside the loop the writing Profile is a temporary that dies at its semicolon, so the value
    // is stored before the next line opens the file again.
    for (const auto& [stored, units] : std::vector<std::pair<std::string, std::string>>{
             {"Ounce", "Ounce"}, {"Pounds", "Pounds"}, {"Stone", "Grams"}, {"", "Grams"}, {"grams", "Grams"}}) {
        { Profile(platform_).write_string("User", "units", stored); }
        EXPECT_EQ(Profile(platform_).read_units(), units) << "stored \"" << stored << '"';
    }
}

TEST_F(ProfileFile, HandWrittenFileReadsItsPlainValues) {
    store_.folder.write(kProfileFile,
                        "[User]\r\ncalweight=250\r\nunits= Grams\ncalfactor= 512.5 \nvisual_angle=ninety\n"
                        "stabilize_on=1x\n[program]\nratedme=yes\n");
    Profile ini(platform_);
    EXPECT_EQ(ini.read_string("User", "calweight", "6000"), "250");
    // Text keeps the blank after the equals sign, while a real ignores blanks around it, as
    // calfactor shows.
    EXPECT_EQ(ini.read_string("User", "units", "Grams"), " Grams");
    EXPECT_EQ(ini.read_real("User", "calfactor", 0), 512.5);
    EXPECT_EQ(ini.read_real("User", "visual_angle", 180), 180) << "a real that is not a number reads as its default";
    // The whole text must be a number: "1x" gives the default 0, not 1.
    EXPECT_EQ(ini.read_real("User", "stabilize_on", 0), 0);
    EXPECT_EQ(ini.read_string("program", "ratedme", ""), "yes");
    EXPECT_EQ(ini.read_real("User", "calweight", 0), 250) << "a text key reads as a real too";
}

TEST_F(ProfileFile, WriteAfterDamageKeepsEveryReadableKeyInOrder) {
    using namespace std::string_literals;
    // The s suffix keeps the zero byte, at which a plain literal would end as a string. The file
    // also holds a key before any header, a junk line, a comment line of 3 MiB and units twice, so
    // the rest must be read past all of these.
    store_.folder.write(kProfileFile, "fcm_id=abc\n\x00\xFF\xFEjunk\n[User]\nunits=Ounce\n"s +
                                          std::string(3 * 1024 * 1024, '#') + "\ncalweight=250\nunits=Pounds\n");
    {
        Profile ini(platform_);
        ini.write_string("User", "scaletype", "Fake");
    }
    const IniDocument doc = parse_ini(on_disk());
    // Keys before the first header form a section of their own, here the one at index 0. The test
    // stops on another count because both sections are indexed below.
    ASSERT_EQ(doc.sections().size(), 2u) << on_disk().substr(0, 200);
    EXPECT_EQ(doc.sections()[0].keys, (std::vector<std::pair<std::string, std::string>>{{"fcm_id", "abc"}}));
    // A repeated key keeps its first place but takes its last value, so units stays ahead of
    // calweight and reads Pounds; the new key goes to the end.
    EXPECT_EQ(doc.sections()[1].keys, (std::vector<std::pair<std::string, std::string>>{
                                         {"units", "Pounds"}, {"calweight", "250"}, {"scaletype", "Fake"}}));
}

TEST_F(ProfileFile, FailedStoreLeavesNoFileAndDoesNotStopTheApp) {
    {
        // The folder in this path does not exist, so the store at the end of the scope fails; it
        // must neither throw nor create the folder.
        Profile ini(platform_, "no-such-folder/Profile.ini");
        ini.write_string("User", "units", "Grams");
    }
    EXPECT_FALSE(std::filesystem::exists(store_.folder.path() / "no-such-folder"));
}

TEST_F(ProfileFile, WritesAfterCloseAreIgnored) {
    Profile ini(platform_);
    ini.write_string("User", "units", "Ounce");
    ini.close();
    // The first close ends the Profile's storing: this write and the second close change nothing,
    // and Ounce stays in the file.
    ini.write_string("User", "units", "Pounds");
    ini.close();
    EXPECT_EQ(Profile(platform_).read_string("User", "units", ""), "Ounce");
}

// A settings file the app may not replace: its start does not block, the run keeps what it
// stores in memory (from the defaults, or from what a read-only file holds), and the node on disk
// stays as it was.
TEST(ProfileKept, AFileThatIsNotTheAppsToReplaceIsLeftAloneAndTheRunGoesOnInMemory) {
    namespace fs = std::filesystem;
    using Folder = testing_support::TempFolder;
    const std::string large = "[User]\nunits=Ounce\n" + std::string(kMaxProfileBytes, ';') + "\n";
    const struct {
        const char* what;
        std::function<void(const Folder&)> make;
        const char* units_read;  // before the write
    } cases[] = {
        {"a named pipe", [](const Folder& f) { ::mkfifo(f.file(kProfileFile).c_str(), 0600); }, "Grams"},
        {"a read-only file",
         [](const Folder& f) {
             f.write(kProfileFile, "[User]\nunits=Ounce\ncalweight=250\n");
             fs::permissions(f.path() / kProfileFile, fs::perms(0444));
         },
         "Ounce"},
        {"a file over the size bound", [&](const Folder& f) { f.write(kProfileFile, large); }, "Grams"},
    };
    for (const auto& c : cases) {
        testing_support::HeadlessStore run;
        c.make(run.folder);
        const fs::path file = run.folder.path() / kProfileFile;
        const auto before = fs::symlink_status(file).type();
        const std::string bytes = before == fs::file_type::regular ? run.folder.read(kProfileFile) : "";
        // A named pipe once blocked the start for ever.
        EXPECT_TRUE(testing_support::finishes([&] {
            return Profile(run.platform).read_string("User", "units", "Grams") == c.units_read;
        })) << c.what;
        {
            Profile ini(run.platform);
            EXPECT_EQ(ini.read_string("User", "units", "Grams"), c.units_read) << c.what;
            ini.write_string("User", "units", "Pounds");
        }
        EXPECT_EQ(Profile(run.platform).read_string("User", "units", "Grams"), "Pounds")
            << c.what << ": the run keeps what it stores";
        EXPECT_EQ(fs::symlink_status(file).type(), before) << c.what;
        if (before == fs::file_type::regular) {
            EXPECT_EQ(run.folder.read(kProfileFile), bytes) << c.what;
        }
    }
}

}  // namespace
}  // namespace quillo::shell
