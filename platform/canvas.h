// The drawing and text-measuring surface every object draws on. A frame's drawing is
// recorded as a list of plain operations; a backend plays the list back (the window, the
// PNG of a screenshot) and the scenario runner reads its texts. Coordinates are room pixels.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/picture_catalogue.h"

namespace quillo::platform {

struct Color {
    std::uint8_t r = 255, g = 255, b = 255;
    friend bool operator==(const Color&, const Color&) = default;
};

namespace colors {
inline constexpr Color white{255, 255, 255};
inline constexpr Color black{0, 0, 0};
inline constexpr Color silver{192, 192, 192};
inline constexpr Color navy{0, 0, 128};
inline constexpr Color red{255, 0, 0};
inline constexpr Color yellow{255, 255, 0};
inline constexpr Color gray{128, 128, 128};
}  // namespace colors

// The app's type faces. Point sizes live in font_size(); both backends load the same files.
enum class Font : std::uint8_t { small, normal, large, huge, readout, readout_small, fullscreen };
int font_size(Font f);
bool font_bold(Font f);

enum class HAlign : std::uint8_t { left, center, right };
enum class VAlign : std::uint8_t { top, middle, bottom };

struct TextStyle {
    Font font = Font::normal;
    HAlign halign = HAlign::left;
    VAlign valign = VAlign::top;
    Color color = colors::white;
    double alpha = 1;
    double wrap_width = -1;  // < 0: no wrapping
    double line_sep = -1;    // < 0: the font's own line height
    double xscale = 1, yscale = 1;
    double angle = 0;        // degrees, counter-clockwise
};

// The style most labels use: the font and colour, centred on its x, from its y downwards.
inline TextStyle centred_style(Font font, Color color = colors::white) {
    TextStyle s;
    s.font = font;
    s.halign = HAlign::center;
    s.color = color;
    return s;
}

// Measures text exactly as the renderer will draw it. "#" is a line break.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Width of one line (no wrapping, "#" not interpreted) in unscaled pixels.
    virtual double line_width(Font font, std::string_view line) const = 0;
    virtual double line_height(Font font) const = 0;
};

// Splits a drawn text into the lines the renderer shows: "#" breaks, and words wrap at
// wrap_width when it is positive. One rule shared by measuring and drawing.
std::vector<std::string> layout_lines(const TextMetrics& m, Font font, std::string_view text,
                                      double wrap_width);

struct DrawOp {
    enum class Kind : std::uint8_t { sprite, picture, rect, line, circle, text };
    DrawOp() = default;
    explicit DrawOp(Kind k) : kind(k) {}
    Kind kind = Kind::rect;
    // sprite / picture
    const Sprite* sprite = nullptr;
    int picture = 0;  // a platform picture id (downloads, photos)
    int frame = 0;
    double x = 0, y = 0, x2 = 0, y2 = 0;  // rect/line: corners; circle: x2 is the radius
    double xscale = 1, yscale = 1, angle = 0, alpha = 1;
    Color color = colors::white;  // tint for pictures
    bool outline = false;
    double width = 1;  // line width
    std::string text;
    TextStyle style;
};

// The recording surface. Objects draw through it; it never changes app state.
class Canvas {
public:
    explicit Canvas(const TextMetrics& metrics) : metrics_(metrics) {}

    void clear() { ops_.clear(); }
    const std::vector<DrawOp>& ops() const { return ops_; }

    void sprite(const Sprite* s, int frame, double x, double y, double xscale = 1,
                double yscale = 1, double angle = 0, Color tint = colors::white, double alpha = 1);
    void picture(int picture_id, double x, double y, double xscale = 1, double yscale = 1,
                 double angle = 0, double alpha = 1);
    void rect(double l, double t, double r, double b, Color c, double alpha = 1, bool outline = false);
    void line(double x1, double y1, double x2, double y2, Color c, double width = 1, double alpha = 1);
    void circle(double x, double y, double radius, Color c, double alpha = 1, bool outline = false);
    void text(double x, double y, std::string_view text, const TextStyle& style);

    // Width of a text as text() would draw it (scale 1).
    double text_width(Font font, std::string_view text, double wrap_width = -1) const;
    double text_height(Font font, std::string_view text, double wrap_width = -1, double line_sep = -1) const;
    const TextMetrics& metrics() const { return metrics_; }

private:
    const TextMetrics& metrics_;
    std::vector<DrawOp> ops_;
};

// Deterministic metrics for builds without a font library: a fixed advance per character.
class FixedTextMetrics final : public TextMetrics {
public:
    double line_width(Font font, std::string_view line) const override;
    double line_height(Font font) const override;
};

}  // namespace quillo::platform
