// Layout measures the same words again and again, and measuring is the costly part (a call into
// the font library, or across to the page): a bounded cache of line widths, one table per font,
// looked up without copying the line. Both text-measuring backends keep one. It is bounded in
// bytes as well as in lines, so a text from outside (a page title, a server's reply) measured
// whole costs its measuring and nothing kept.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/canvas.h"

namespace quillo::platform {

class LineWidths {
public:
    explicit LineWidths(std::size_t limit) : limit_(limit) {}

    // A line longer than this is measured each time it is asked and never kept: no text of the
    // app's own comes near it.
    static constexpr std::size_t kMaxKeptLineBytes = 4096;
    // The most bytes of lines kept in all; past it the cache starts again, as past its limit.
    static constexpr std::size_t kMaxKeptBytes = std::size_t{2} << 20;

    // The width of `line` in font `f`, measured by `measure(f, line)` the first time it is asked.
    template <class Measure>
    double get(Font f, std::string_view line, Measure&& measure) {
        Table& table = tables_[static_cast<std::size_t>(f) % kFonts];
        if (auto it = table.find(line); it != table.end()) return it->second;
        const double w = measure(f, line);
        if (line.size() > kMaxKeptLineBytes) return w;
        if (count_ >= limit_ || bytes_ + line.size() > kMaxKeptBytes) clear();
        table.emplace(std::string(line), w);
        ++count_;
        bytes_ += line.size();
        return w;
    }

    // Everything measured so far goes (a face changed under it).
    void clear() {
        for (Table& t : tables_) t.clear();
        count_ = 0;
        bytes_ = 0;
    }

private:
    static constexpr std::size_t kFonts = 7;  // the app's type faces (platform::Font)
    struct LineHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Table = std::unordered_map<std::string, double, LineHash, std::equal_to<>>;
    std::array<Table, kFonts> tables_;
    std::size_t count_ = 0, bytes_ = 0;
    std::size_t limit_;
};

}  // namespace quillo::platform
