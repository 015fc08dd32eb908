#include "platform/decimal_text.h"

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace quillo::platform {
namespace {

// Switches this thread to the classic locale while it lives; the process's own locale, which a
// host or a library may have set, stays as it is for everything else.
class ClassicLocale {
public:
    ClassicLocale() : old_(classic() ? uselocale(classic()) : nullptr) {}
    ~ClassicLocale() {
        if (old_) uselocale(old_);
    }
    ClassicLocale(const ClassicLocale&) = delete;
    ClassicLocale& operator=(const ClassicLocale&) = delete;

private:
    static locale_t classic() {
        static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        return c;
    }
    locale_t old_;
};

}  // namespace

DecimalRead read_decimal(std::string_view text) {
    const std::string copy(text);  // strtod needs the terminating NUL
    const ClassicLocale classic;
    DecimalRead r;
    char* end = nullptr;
    errno = 0;
    r.value = std::strtod(copy.c_str(), &end);
    r.out_of_range = errno == ERANGE;
    r.length = static_cast<std::size_t>(end - copy.c_str());
    return r;
}

std::string write_decimal(const char* format, double value) {
    const ClassicLocale classic;
    char small[64];
    const int n = std::snprintf(small, sizeof small, format, value);
    if (n < 0) return {};
    if (static_cast<std::size_t>(n) < sizeof small) return std::string(small, static_cast<std::size_t>(n));
    std::string out(static_cast<std::size_t>(n), '\0');
    std::snprintf(out.data(), out.size() + 1, format, value);
    return out;
}

std::string write_fixed(double value, int decimals) {
    const ClassicLocale classic;
    const int n = std::snprintf(nullptr, 0, "%.*f", decimals, value);
    std::string out(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
    std::snprintf(out.data(), out.size() + 1, "%.*f", decimals, value);
    return out;
}

}  // namespace quillo::platform
