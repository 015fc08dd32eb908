// The one way the app reaches Profile.ini: every screen that reads or writes a setting goes
// through the store on its App, which opens the file for one short use each time (see Profile).
// While the platform cannot store the file, the store keeps what it could not store for the run
// and says so once; a file gone from under the run reads as the run last saw it (KnownSettings).
//
//     { Profile ini = app.settings.open(); ini.write(settings::fake1, st.fake1); ... }
//     app.settings.write(settings::ratedme, "yes");
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/engine.h"
#include "platform/platform.h"
#include "shell/known_settings.h"
#include "shell/profile.h"
#include "shell/settings.h"

namespace quillo::shell {

class SettingsStore {
public:
    // `notices`: where the user is told that settings cannot be saved (none: not told).
    explicit SettingsStore(platform::Platform& platform, engine::Engine* notices = nullptr,
                           std::string path = kProfileFile)
        : platform_(&platform), path_(std::move(path)), known_(notices) {}
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The file, open until the returned Profile closes (several reads and writes, one store).
    Profile open() { return Profile(*platform_, path_, &known_); }

    std::string read(const TextSetting& s) { return open().read(s); }
    double read(const RealSetting& s) { return open().read(s); }
    void write(const TextSetting& s, std::string_view value) { open().write(s, value); }
    void write(const RealSetting& s, double value) { open().write(s, value); }

private:
    platform::Platform* platform_;
    std::string path_;
    KnownSettings known_;
};

}  // namespace quillo::shell
