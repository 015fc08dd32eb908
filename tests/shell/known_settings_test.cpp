// The settings store on a storage that stops taking the file (here its data folder is removed
// under the run, as the headless storage makes no folders): the run reads what it could not
// store, says so once in a message, tries again at every store, and the first store that
// succeeds keeps everything; a failure after it is told again.
#include "shell/known_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "shell/profile.h"
#include "support/app_stage.h"

namespace quillo::shell {
namespace {

namespace fs = std::filesystem;

class SettingsStoreOnAFailingStorage : public ::testing::Test {
protected:
    testing_support::AppStage stage;
    SettingsStore& settings = stage.app.settings;
    const fs::path& folder = stage.store.folder.path();

    // The messages open now that say settings cannot be saved.
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const auto& d : stage.store.platform.open_dialogs())
            if (d.text.rfind("Settings cannot be saved", 0) == 0) out.push_back(d.text);
        return out;
    }
    void answer_messages() {
        while (!stage.store.platform.open_dialogs().empty())
            stage.store.platform.close_dialog(stage.store.platform.open_dialogs().front().id);
    }
};

TEST_F(SettingsStoreOnAFailingStorage, TheRunKeepsWhatItCouldNotStoreAndSaysSoOnce) {
    {
        Profile ini = settings.open();
        ini.write(settings::firstrunhelp, "shown");
        ini.write(settings::calfactor, 250);
    }
    fs::remove_all(folder);
    EXPECT_EQ(settings.read(settings::calfactor), 250) << "a file gone from under the run reads as it last was";
    EXPECT_TRUE(messages().empty()) << "reading alone says nothing";

    settings.write(settings::calfactor, 500);
    EXPECT_EQ(messages(), std::vector<std::string>{settings_not_saved_message(platform::StoreOutcome::folder_missing)});
    EXPECT_EQ(settings.read(settings::calfactor), 500) << "the run reads what it could not store";
    EXPECT_EQ(settings.read(settings::firstrunhelp), "shown");
    answer_messages();
    settings.write(settings::units, "Ounce");
    EXPECT_TRUE(messages().empty()) << "said once while stores keep failing";
    EXPECT_FALSE(fs::exists(folder)) << "a failed store makes nothing";

    // The storage takes writes again: the next store keeps all the run did.
    fs::create_directories(folder);
    settings.write(settings::decimals, "3");
    const std::string stored = stage.store.folder.read(kProfileFile);
    for (const char* line : {"firstrunhelp=shown\n", "calfactor=500\n", "units=Ounce\n", "decimals=3\n"})
        EXPECT_NE(stored.find(line), std::string::npos) << line << " in " << stored;
    EXPECT_TRUE(messages().empty());

    // A failure after a store that succeeded is news again.
    fs::remove_all(folder);
    settings.write(settings::decimals, "4");
    EXPECT_EQ(messages().size(), 1u);
}

}  // namespace
}  // namespace quillo::shell
