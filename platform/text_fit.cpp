#include "platform/text_fit.h"

#include <algorithm>
#include <cmath>

#include "platform/utf8.h"

namespace quillo::platform {

std::size_t fitting_start(const TextMetrics& m, Font font, std::string_view line, double width, std::string_view mark,
                          double scale) {
    auto fits = [&](std::string_view start) {
        return m.line_width(font, std::string(start) + std::string(mark)) * scale <= width;
    };
    if (fits(line)) return line.size();
    // Where each code point begins: a cut never splits one.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < line.size(); ++i)
        if (!is_utf8_continuation(line[i])) starts.push_back(i);
    if (starts.empty()) return 0;
    // The most code points, fewer than all, that fit.
    std::size_t lo = 0, hi = starts.size() - 1;
    while (lo < hi) {
        const std::size_t mid = (lo + hi + 1) / 2;
        if (fits(line.substr(0, starts[mid]))) lo = mid;
        else hi = mid - 1;
    }
    return lo == 0 ? 0 : starts[lo];
}

std::string cut_line_to_width(const TextMetrics& m, Font font, std::string_view line, double width, double scale) {
    if (m.line_width(font, line) * scale <= width) return std::string(line);
    return std::string(line.substr(0, fitting_start(m, font, line, width, kCutMark, scale))) + std::string(kCutMark);
}

std::vector<std::string> lines_in_box(const TextMetrics& m, Font font, std::string_view text, double width,
                                      double height) {
    const double step = m.line_height(font);
    const std::size_t room = step > 0 ? static_cast<std::size_t>(std::max(1.0, std::floor(height / step))) : 1;
    std::vector<std::string> shown;
    bool goes_on = false;
    for (const std::string& line : layout_lines(m, font, text, width)) {
        std::string_view rest = line;
        do {
            if (shown.size() == room) {
                goes_on = true;
                break;
            }
            std::size_t n = fitting_start(m, font, rest, width);
            if (n == 0 && !rest.empty()) {  // not even one character fits: it stands alone
                n = 1;
                while (n < rest.size() && is_utf8_continuation(rest[n])) ++n;
            }
            shown.emplace_back(rest.substr(0, n));
            rest.remove_prefix(n);
        } while (!rest.empty());
        if (goes_on) break;
    }
    if (goes_on) {
        std::string& last = shown.back();
        last = last.substr(0, fitting_start(m, font, last, width, kCutMark)) + std::string(kCutMark);
    }
    return shown;
}

}  // namespace quillo::platform
