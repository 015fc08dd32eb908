// Profile.ini, the settings file, opened for one short use: read keys with the reader's
// default, write keys, close. The file is stored (atomically) when it is closed, so every
// write is on disk before the writer goes on. No screen keeps it open across frames. A file the
// platform refuses (not a plain file, unreadable, read-only, too large) is never written: the
// run keeps its settings in memory, starting from the defaults. A store that fails leaves the
// file as it was; opened through the app's settings store, the run then reads what it could not
// store in the file's place, and a file gone from under the run as it last saw it (KnownSettings).
//
//     { Profile ini = app.settings.open(); ini.write(settings::scaletype, st.scaletype); }
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "shell/ini_file.h"
#include "shell/known_settings.h"
#include "shell/settings.h"

namespace quillo::shell {

inline constexpr const char* kProfileFile = "Profile.ini";
// A settings file larger than this (or a stored text, in the browser) is refused like an
// unreadable one: no settings file of this app comes near it, and each reading of the file holds
// it whole.
inline constexpr std::size_t kMaxProfileBytes = std::size_t{4} << 20;

class Profile {
public:
    // Without `known`, the file as the platform holds it, and a failed store is dropped.
    explicit Profile(platform::Platform& platform, std::string path = kProfileFile, KnownSettings* known = nullptr);
    ~Profile();  // closes
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;

    bool section_exists(std::string_view section) const;
    std::string read_string(std::string_view section, std::string_view key, std::string_view def) const;
    double read_real(std::string_view section, std::string_view key, double def) const;
    void write_string(std::string_view section, std::string_view key, std::string_view value);
    void write_real(std::string_view section, std::string_view key, double value);
    void close();  // stores the file when something was written, and tells `known` how it went

    // The same through the table of settings, with each key's one default.
    std::string read(const TextSetting& s) const { return read_string(s.section, s.key, s.fallback); }
    double read(const RealSetting& s) const { return read_real(s.section, s.key, s.fallback); }
    // A setting that is either 0 or 1 (a ticked box, an answered survey): any other value reads
    // as its default, so every reader of the field sees the same choice.
    double read_flag(const RealSetting& s) const;
    // The display unit: a text other than one of the four reads as the default unit.
    std::string read_units() const;
    void write(const TextSetting& s, std::string_view value) { write_string(s.section, s.key, value); }
    void write(const RealSetting& s, double value) { write_real(s.section, s.key, value); }

private:
    platform::Platform& platform_;
    std::string path_;
    KnownSettings* known_;
    const IniDocument& doc() const { return edited_ ? *edited_ : *read_; }
    std::shared_ptr<const IniDocument> read_;  // as parsed, shared with later opens of the same text
    std::optional<IniDocument> edited_;        // a copy made by the first write
    bool dirty_ = false;
    bool open_ = true;
};

// How a real is written to the file: the shortest text that reads back as the same double.
std::string real_to_text(double value);

}  // namespace quillo::shell
