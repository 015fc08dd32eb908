#include "shell/profile.h"

#include <cstdio>
#include <utility>

#include "shell/display_units.h"
#include "shell/helpers.h"

namespace quillo::shell {

Profile::Profile(platform::Platform& platform, std::string path)
    : platform_(platform), path_(std::move(path)) {
    if (auto text = platform_.read_file(path_)) doc_ = parse_ini(*text);
}

Profile::~Profile() { close(); }

bool Profile::section_exists(std::string_view section) const { return doc_.has_section(section); }

std::string Profile::read_string(std::string_view section, std::string_view key, std::string_view def) const {
    const std::string* value = doc_.find(section, key);
    return value ? *value : std::string(def);
}

double Profile::read_real(std::string_view section, std::string_view key, double def) const {
    const std::string* value = doc_.find(section, key);
    if (!value) return def;
    return number_from_text(*value).value_or(def);
}

double Profile::read_flag(const RealSetting& s) const {
    const double value = read(s);
    return value == 0 || value == 1 ? value : s.fallback;
}

std::string Profile::read_units() const { return std::string(display_unit(read(settings::units))); }

void Profile::write_string(std::string_view section, std::string_view key, std::string_view value) {
    if (!open_) return;
    doc_.set(section, key, std::string(value));
    dirty_ = true;
}

void Profile::write_real(std::string_view section, std::string_view key, double value) {
    write_string(section, key, real_to_text(value));
}

void Profile::close() {
    if (!open_) return;
    open_ = false;
    // A failed store leaves the old file whole; the app goes on with the values in memory.
    if (dirty_) platform_.write_file(path_, serialize_ini(doc_));
    dirty_ = false;
}

std::string real_to_text(double value) {
    char buf[40];
    for (const char* fmt : {"%.15g", "%.16g"}) {
        std::snprintf(buf, sizeof buf, fmt, value);
        if (number_from_text(buf) == value) return buf;
    }
    std::snprintf(buf, sizeof buf, "%.17g", value);
    return buf;
}

}  // namespace quillo::shell
