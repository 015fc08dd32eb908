#include "platform/sdl/html_title.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

#include "platform/platform.h"

namespace quillo::platform::sdl {

namespace {

std::size_t find_nocase(std::string_view text, std::string_view what, std::size_t from = 0) {
    // Clamping from to the text's size keeps the starting iterator in range.
    auto it = std::search(text.begin() + static_cast<std::ptrdiff_t>(std::min(from, text.size())), text.end(),
                          what.begin(), what.end(), [](char a, char b) {
                              return std::tolower(static_cast<unsigned char>(a)) ==
                                     std::tolower(static_cast<unsigned char>(b));
                          });
    return it == text.end() ? std::string_view::npos : static_cast<std::size_t>(it - text.begin());
}

// Writes the title's text, entities decoded and blanks squeezed to single spaces, from `in` to
// `out` and gives its length; it stops once more than max_bytes are out. Each byte written takes
// at least one read, so `out` may be `in` itself: a title is compacted where it stands.
std::size_t write_title_text(const char* in, std::size_t n, char* out, std::size_t max_bytes) {
    static const std::pair<std::string_view, char> kEntities[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}, {"&#x27;", '\''}};
    const std::string_view raw(in, n);
    std::size_t w = 0;
    for (std::size_t i = 0; i < n && w <= max_bytes;) {
        char c = raw[i++];
        if (c == '&')
            for (const auto& [name, ch] : kEntities)
                if (raw.substr(i - 1, name.size()) == name) {
                    c = ch;
                    i += name.size() - 1;
                    break;
                }
        const bool blank = std::isspace(static_cast<unsigned char>(c)) != 0;
        if (blank && (w == 0 || out[w - 1] == ' ')) continue;
        out[w++] = blank ? ' ' : c;
    }
    return w;
}

// Where the first <title> element's text stands in a page: {begin, end}, or nothing.
std::optional<std::pair<std::size_t, std::size_t>> title_span(std::string_view page) {
    const std::size_t open = find_nocase(page, "<title");
    if (open == std::string_view::npos) return std::nullopt;
    const std::size_t start = page.find('>', open);
    if (start == std::string_view::npos) return std::nullopt;
    const std::size_t end = find_nocase(page, "</title", start);
    if (end == std::string_view::npos) return std::nullopt;
    return std::pair{start + 1, end};
}

// A title of `length` bytes written at the start of `text`, ended as a kept title ends: within
// max_bytes, never cutting a letter in two nor leaving a blank at its end.
void end_title(std::string& text, std::size_t length, std::size_t max_bytes) {
    text.resize(length);
    text.resize(platform::utf8_prefix(text, max_bytes).size());
    if (!text.empty() && text.back() == ' ') text.pop_back();
}

}  // namespace

std::string html_title(std::string_view page) { return html_title(page, platform::kMaxPageTitleBytes); }

std::string html_title(std::string_view page, std::size_t max_bytes) {
    const auto span = title_span(page);
    if (!span) return {};
    const std::size_t n = span->second - span->first;
    std::string title(std::min(n, max_bytes + 1), '\0');
    end_title(title, write_title_text(page.data() + span->first, n, title.data(), max_bytes), max_bytes);
    return title;
}

std::string html_title(std::string&& page, std::size_t max_bytes) {
    const auto span = title_span(page);
    if (!span) return {};
    std::string title = std::move(page);
    end_title(title, write_title_text(title.data() + span->first, span->second - span->first, title.data(), max_bytes),
              max_bytes);
    return title;
}

}  // namespace quillo::platform::sdl
