// Text measured with the DejaVu font files through SDL_ttf: the one set of measurements that
// the headless runner and the window share, so a layout rule decides the same way in both.
//
//   const platform::TextMetrics& shared_text_metrics();
//     The process's metrics: TTF measuring when the fonts open, else platform::FixedTextMetrics.
//     Needs no video subsystem (it calls TTF_Init itself). Deterministic; call from one thread.
//   const TtfTextMetrics* shared_ttf_metrics();
//     The same object when it measures with fonts (the renderer draws with its fonts), else nullptr.
//
// Fonts: DejaVuSans.ttf and DejaVuSans-Bold.ttf (platform::font_bold), at platform::font_size
// points, searched in $QUILLO_FONT_DIR, then /usr/share/fonts/truetype/dejavu/, then wherever
// `fc-match` says.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/canvas.h"
#include "platform/common/line_widths.h"

typedef struct _TTF_Font TTF_Font;

namespace quillo::platform::sdl {

class TtfTextMetrics final : public platform::TextMetrics {
public:
    // Opens the regular and bold files; loaded() tells whether both opened.
    TtfTextMetrics(const std::string& regular_file, const std::string& bold_file);
    ~TtfTextMetrics() override;
    TtfTextMetrics(const TtfTextMetrics&) = delete;
    TtfTextMetrics& operator=(const TtfTextMetrics&) = delete;

    bool loaded() const { return loaded_; }

    double line_width(platform::Font font, std::string_view line) const override;
    double line_height(platform::Font font) const override;

    // The face a font is measured with (its own point size).
    TTF_Font* font(platform::Font font) const;
    // The same face at another pixel size, for drawing sharp type on a scaled output.
    TTF_Font* font_at(platform::Font font, int point_size) const;
    // The regular or bold face at a size.
    TTF_Font* face(bool bold, int point_size) const;

private:
    std::string regular_file_, bold_file_;
    bool loaded_ = false;
    static constexpr std::size_t kFonts = 7;  // the app's type faces (platform::Font)
    std::array<TTF_Font*, kFonts> fonts_{};
    mutable std::map<std::pair<bool, int>, TTF_Font*> sized_;
    mutable platform::LineWidths widths_{8192};
};

const platform::TextMetrics& shared_text_metrics();
const TtfTextMetrics* shared_ttf_metrics();

// The folder holding DejaVuSans.ttf, or empty when none is found.
std::string find_font_dir();

}  // namespace quillo::platform::sdl
