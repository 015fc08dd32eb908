// Layout measures the same words again and again, and measuring is the costly part (a call into
// the font library, or across to the page): a bounded cache of line widths, one table per font,
// looked up without copying the line. Both text-measuring backends keep one.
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

    // The width of `line` in font `f`, measured by `measure(f, line)` the first time it is asked.
    template <class Measure>
    double get(Font f, std::string_view line, Measure&& measure) {
        Table& table = tables_[static_cast<std::size_t>(f) % kFonts];
        if (auto it = table.find(line); it != table.end()) return it->second;
        const double w = measure(f, line);
        if (count_ >= limit_) clear();
        table.emplace(std::string(line), w);
        ++count_;
        return w;
    }

    // Everything measured so far goes (a face changed under it).
    void clear() {
        for (Table& t : tables_) t.clear();
        count_ = 0;
    }

private:
    static constexpr std::size_t kFonts = 7;  // the app's type faces (platform::Font)
    struct LineHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Table = std::unordered_map<std::string, double, LineHash, std::equal_to<>>;
    std::array<Table, kFonts> tables_;
    std::size_t count_ = 0;
    std::size_t limit_;
};

}  // namespace quillo::platform
