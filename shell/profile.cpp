#include "shell/profile.h"

#include <utility>

#include "platform/decimal_text.h"
#include "shell/display_units.h"
#include "shell/helpers.h"

namespace quillo::shell {

namespace {

// The last text parsed and what it gave. Every screen opens the file for each access, and the
// text rarely changes between them: it is parsed again only when it did. A memo of a pure
// function, so it holds no state of its own.
struct ParsedText {
    std::string text;
    std::shared_ptr<const IniDocument> doc;
};

ParsedText& last_parsed() {
    thread_local ParsedText memo{std::string(), std::make_shared<const IniDocument>()};
    return memo;
}

std::shared_ptr<const IniDocument> parsed(std::string text) {
    ParsedText& memo = last_parsed();
    if (memo.text != text) {
        auto doc = std::make_shared<const IniDocument>(parse_ini(text));
        memo = {std::move(text), std::move(doc)};
    }
    return memo.doc;
}

}  // namespace

Profile::Profile(platform::Platform& platform, std::string path, KnownSettings* known)
    : platform_(platform), path_(std::move(path)), known_(known) {
    if (known_ && known_->unsaved()) {
        read_ = known_->doc();
        return;
    }
    platform::KeptText got = platform_.storage().read_kept_file(path_, kMaxProfileBytes);
    // A file gone from under the run (its folder removed) reads as the run last saw it.
    if (got.standing == platform::KeptText::Standing::missing && known_ && known_->doc()) {
        read_ = known_->doc();
        return;
    }
    read_ = parsed(std::move(got.text));
    if (known_) known_->read(read_);
}

Profile::~Profile() { close(); }

bool Profile::section_exists(std::string_view section) const { return doc().has_section(section); }

std::string Profile::read_string(std::string_view section, std::string_view key, std::string_view def) const {
    const std::string* value = doc().find(section, key);
    return value ? *value : std::string(def);
}

double Profile::read_real(std::string_view section, std::string_view key, double def) const {
    const std::string* value = doc().find(section, key);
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
    if (!edited_) edited_ = *read_;
    edited_->set(section, key, std::string(value));
    dirty_ = true;
}

void Profile::write_real(std::string_view section, std::string_view key, double value) {
    write_string(section, key, real_to_text(value));
}

void Profile::close() {
    if (!open_) return;
    open_ = false;
    // A failed store leaves the old file whole; the app goes on with the values in memory.
    if (dirty_) {
        std::string text = serialize_ini(*edited_);
        const platform::StoreOutcome outcome = platform_.storage().write_kept_file(path_, text);
        if (known_) known_->stored(outcome, parsed(std::move(text)));
    }
    dirty_ = false;
    edited_.reset();
}

std::string real_to_text(double value) {
    for (const char* fmt : {"%.15g", "%.16g"}) {
        std::string text = platform::write_decimal(fmt, value);
        if (number_from_text(text) == value) return text;
    }
    return platform::write_decimal("%.17g", value);
}

}  // namespace quillo::shell
