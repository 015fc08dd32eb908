/*
 * Pulls the title out of an HTML page by searching the text, without parsing the document. The
 * text between the opening and closing title tags has its entities decoded, its blanks squeezed
 * and its length cut, in that order. A page lacking either tag gives an empty string.
 */
#include "platform/sdl/html_title.h"

#include <algorithm>
#include <cctype>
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

// Goes through the text once and does not look again at what it wrote, so "&amp;lt;" becomes
// "&lt;" and not "<". Entities outside the table are copied as they stand.
std::string decode_entities(std::string_view s) {
    static const std::pair<std::string_view, char> kEntities[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}, {"&#x27;", '\''}};
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        bool replaced = false;
        if (s[i] == '&')
            for (const auto& [name, ch] : kEntities)
                if (s.substr(i, name.size()) == name) {
                    out += ch;
                    i += name.size();
                    replaced = true;
                    break;
                }
        if (!replaced) out += s[i++];
    }
    return out;
}

std::string squeeze_blanks(std::string_view s) {
    std::string out;
    for (char c : s) {
        const bool blank = std::isspace(static_cast<unsigned char>(c)) != 0;
        // Treating an empty result like one ending in a blank drops leading blanks too: "  A \n B
        // " becomes "A B" once the last blank is removed below.
        if (blank && (out.empty() || out.back() == ' ')) continue;
        out += blank ? ' ' : c;
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

}  // namespace

std::string html_title(std::string_view page) { return html_title(page, platform::kMaxPageTitleBytes); }

std::string html_title(std::string_view page, std::size_t max_bytes) {
    const std::size_t open = find_nocase(page, "<title");
    if (open == std::string_view::npos) return {};
    const std::size_t start = page.find('>', open);
    if (start == std::string_view::npos) return {};
    const std::size_t end = find_nocase(page, "</title", start);
    if (end == std::string_view::npos) return {};
    // A page's title is kept to a bound (a huge one would cost every frame), and the cut may not
    // leave a blank at its end.
    const std::string_view raw = page.substr(start + 1, end - start - 1);
    // Decoding comes before squeezing so that decoded text is what gets measured, and the cut
    // comes last so that max_bytes applies to the final text.
    std::string title(platform::utf8_prefix(squeeze_blanks(decode_entities(raw)), max_bytes));
    // One removal is enough, as squeezing left no two blanks in a row: "A B" cut to 2 bytes is "A
    // ", then "A".
    if (!title.empty() && title.back() == ' ') title.pop_back();
    return title;
}

}  // namespace quillo::platform::sdl
