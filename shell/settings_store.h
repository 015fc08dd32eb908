// The one way the app reaches Profile.ini: every screen that reads or writes a setting goes
// through the store on its App, which opens the file for one short use each time (see Profile).
//
//     { Profile ini = app.settings.open(); ini.write(settings::fake1, st.fake1); ... }
//     app.settings.write(settings::ratedme, "yes");
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/platform.h"
#include "shell/profile.h"
#include "shell/settings.h"

namespace quillo::shell {

class SettingsStore {
public:
    explicit SettingsStore(platform::Platform& platform, std::string path = kProfileFile)
        : platform_(&platform), path_(std::move(path)) {}

    // The file, open until the returned Profile closes (several reads and writes, one store).
    Profile open() const { return Profile(*platform_, path_); }

    std::string read(const TextSetting& s) const { return open().read(s); }
    double read(const RealSetting& s) const { return open().read(s); }
    void write(const TextSetting& s, std::string_view value) const { open().write(s, value); }
    void write(const RealSetting& s, double value) const { open().write(s, value); }

private:
    platform::Platform* platform_;
    std::string path_;
};

}  // namespace quillo::shell
