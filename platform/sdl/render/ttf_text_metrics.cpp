/*
 * Locates the DejaVu files, opens them at the sizes asked for and measures text with them. The
 * first call for the shared metrics runs the folder search and opens the fonts; if either fails,
 * shared_text_metrics() hands out fixed metrics and shared_ttf_metrics() returns null. Faces are
 * opened in face() alone, whose map sized_ owns them, while fonts_ borrows pointers from it for
 * the fonts' own sizes.
 */
#include "platform/sdl/render/ttf_text_metrics.h"

#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace quillo::platform::sdl {
namespace {


// The error_code overload turns a missing or forbidden path into false instead of an exception.
bool readable(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

std::string fc_match_dir() {
    // The format has no newline, so the output is the bare path and needs no trimming.
    FILE* p = popen("fc-match -f '%{file}' DejaVuSans 2>/dev/null", "r");
    if (!p) return {};
    std::string out;
    char buf[512];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    pclose(p);
    // Empty output, as when fc-match is not installed, fails here and yields an empty folder.
    if (!readable(out)) return {};
    return std::filesystem::path(out).parent_path().string();
}

std::size_t font_index(platform::Font f) { return static_cast<std::size_t>(f); }

}  // namespace

std::string find_font_dir() {
    const char* env = std::getenv("QUILLO_FONT_DIR");
    // A folder from the environment that lacks the regular file is passed over, and the search
    // goes on to the system folder.
    for (std::string dir : {std::string(env ? env : ""), std::string("/usr/share/fonts/truetype/dejavu")})
        if (!dir.empty() && readable(dir + "/DejaVuSans.ttf")) return dir;
    return fc_match_dir();
}

TtfTextMetrics::TtfTextMetrics(const std::string& regular_file, const std::string& bold_file)
    : regular_file_(regular_file), bold_file_(bold_file) {
    // If the library cannot start, loaded_ stays false and both measuring methods answer 0.
    if (!TTF_WasInit() && TTF_Init() != 0) return;
    loaded_ = true;
    // Each index is cast to a Font, so kFonts has to match the enumeration. One face that fails to
    // open is enough to clear loaded_.
    for (std::size_t i = 0; i < fonts_.size(); ++i) {
        auto f = static_cast<platform::Font>(i);
        fonts_[i] = font_at(f, platform::font_size(f));
        if (!fonts_[i]) loaded_ = false;
    }
}

TtfTextMetrics::~TtfTextMetrics() {
    // fonts_ points at these same faces, so they are closed through sized_ only.
    for (auto& [key, f] : sized_) TTF_CloseFont(f);
}

TTF_Font* TtfTextMetrics::font(platform::Font f) const { return fonts_[font_index(f)]; }

TTF_Font* TtfTextMetrics::font_at(platform::Font f, int point_size) const {
    return face(platform::font_bold(f), point_size);
}

TTF_Font* TtfTextMetrics::face(bool bold, int point_size) const {
    auto key = std::make_pair(bold, point_size);
    // A hit may be null: a failed open is remembered and not repeated. Fonts of equal weight and
    // size share one face.
    if (auto it = sized_.find(key); it != sized_.end()) return it->second;
    TTF_Font* opened = TTF_OpenFont((bold ? bold_file_ : regular_file_).c_str(), point_size);
    if (opened) TTF_SetFontHinting(opened, TTF_HINTING_LIGHT);
    sized_[key] = opened;
    return opened;
}

double TtfTextMetrics::line_width(platform::Font f, std::string_view line) const {
    if (line.empty() || !loaded_) return 0;
    return widths_.get(f, line, [this](platform::Font font_of, std::string_view text) {
        const std::string z(text);  // the font library reads a NUL-terminated line
        int w = 0, h = 0;
        // Text the library cannot measure counts as 0 wide.
        return TTF_SizeUTF8(font(font_of), z.c_str(), &w, &h) == 0 ? w : 0;
    });
}

double TtfTextMetrics::line_height(platform::Font f) const {
    // Without loaded_ the face may be null, so it is not passed to the library.
    return loaded_ ? TTF_FontLineSkip(font(f)) : 0;
}

namespace {

// A null ttf means the fonts are unusable and fixed serves instead.
struct SharedMetrics {
    std::unique_ptr<TtfTextMetrics> ttf;
    platform::FixedTextMetrics fixed;
    SharedMetrics() {
        std::string dir = find_font_dir();
        if (dir.empty()) return;
        auto m = std::make_unique<TtfTextMetrics>(dir + "/DejaVuSans.ttf", dir + "/DejaVuSans-Bold.ttf");
        if (m->loaded()) ttf = std::move(m);
    }
};

// Lives to the end of the process: fonts stay open for whoever measures during shutdown.
SharedMetrics& shared() {
    static SharedMetrics* s = new SharedMetrics;
    return *s;
}

}  // namespace

// The choice is made once, at the first use, so callers never see a mix of the two kinds of
// measurement within a run.
const platform::TextMetrics& shared_text_metrics() {
    SharedMetrics& s = shared();
    if (s.ttf) return *s.ttf;
    return s.fixed;
}

const TtfTextMetrics* shared_ttf_metrics() { return shared().ttf.get(); }

}  // namespace quillo::platform::sdl
