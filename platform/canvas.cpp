/*
 * Records drawing calls as a list of operations and measures text; nothing is painted here. Each
 * drawing method fills one DrawOp and appends it to ops_, so the list keeps the order of the
 * calls. Width and height both rely on the line breaks of layout_lines(), which asks a TextMetrics
 * for widths, so the two measurements agree when given the same font, text and wrap width.
 * FixedTextMetrics answers from the nominal font sizes alone, which gives the same layout without
 * any font loaded.
 */
#include "platform/canvas.h"
#include "platform/utf8.h"

#include <algorithm>

namespace quillo::platform {

int font_size(Font f) {
    switch (f) {
        case Font::small: return 18;
        case Font::normal: return 24;
        case Font::large: return 34;
        case Font::huge: return 48;
        case Font::readout: return 72;
        case Font::readout_small: return 52;
        case Font::fullscreen: return 40;
    }
    // Reached only by a value that is none of the cases above; it is treated like the normal font.
    return 24;
}

bool font_bold(Font f) {
    return f == Font::large || f == Font::huge || f == Font::readout || f == Font::readout_small ||
           f == Font::fullscreen;
}

// Splits at each '#', a forced break, then wraps each piece that is too wide. There is always at
// least one line: an empty text gives one empty line and "a##b" gives three, the middle one empty.
// A wrap width of zero or less turns wrapping off.
std::vector<std::string> layout_lines(const TextMetrics& m, Font font, std::string_view text,
                                      double wrap_width) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t hash = text.find('#', start);
        std::string_view para = text.substr(start, hash == std::string_view::npos ? text.npos : hash - start);
        if (wrap_width <= 0 || m.line_width(font, para) <= wrap_width) {
            lines.emplace_back(para);
        } else {
            // Greedy word wrap; a single word wider than the limit stands on its own line.
            std::string current;
            std::size_t pos = 0;
            // The bound includes the end, so a blank at the very end still yields a last empty
            // word and stays on the line.
            while (pos <= para.size()) {
                std::size_t blank = para.find(' ', pos);
                std::string_view word = para.substr(pos, blank == para.npos ? para.npos : blank - pos);
                std::string candidate = current.empty() ? std::string(word) : current + " " + std::string(word);
                // With 10 units a character and a limit of 50, "aa bb cc" becomes "aa bb" (exactly
                // 50 still fits) and "cc". The test for an empty line keeps an overlong first word
                // from leaving an empty line before it.
                if (!current.empty() && m.line_width(font, candidate) > wrap_width) {
                    lines.push_back(current);
                    current = std::string(word);
                } else {
                    current = std::move(candidate);
                }
                if (blank == para.npos) break;
                pos = blank + 1;
            }
            // The loop stores a line only when the next word overflows it, so the last one is
            // still pending here.
            lines.push_back(current);
        }
        if (hash == std::string_view::npos) break;
        start = hash + 1;
    }
    return lines;
}

void Canvas::sprite(const Sprite* s, int frame, double x, double y, double xscale,
                    double yscale, double angle, Color tint, double alpha) {
    // A null sprite records nothing, so a caller may pass one without testing it first.
    if (!s) return;
    DrawOp op{DrawOp::Kind::sprite};
    op.sprite = s;
    op.frame = frame;
    op.x = x;
    op.y = y;
    op.xscale = xscale;
    op.yscale = yscale;
    op.angle = angle;
    op.color = tint;
    op.alpha = alpha;
    ops_.push_back(std::move(op));
}

void Canvas::picture(int picture_id, double x, double y, double xscale, double yscale, double angle,
                     double alpha) {
    // The id is recorded as given, with no check here that such a picture exists.
    DrawOp op{DrawOp::Kind::picture};
    op.picture = picture_id;
    op.x = x;
    op.y = y;
    op.xscale = xscale;
    op.yscale = yscale;
    op.angle = angle;
    op.alpha = alpha;
    ops_.push_back(std::move(op));
}

// Takes two corners, not a corner and a size, and keeps them in the order given.
void Canvas::rect(double l, double t, double r, double b, Color c, double alpha, bool outline) {
    DrawOp op{DrawOp::Kind::rect};
    op.x = l;
    op.y = t;
    op.x2 = r;
    op.y2 = b;
    op.color = c;
    op.alpha = alpha;
    op.outline = outline;
    ops_.push_back(std::move(op));
}

void Canvas::line(double x1, double y1, double x2, double y2, Color c, double width, double alpha) {
    DrawOp op{DrawOp::Kind::line};
    op.x = x1;
    op.y = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.color = c;
    op.width = width;
    op.alpha = alpha;
    ops_.push_back(std::move(op));
}

void Canvas::circle(double x, double y, double radius, Color c, double alpha, bool outline) {
    DrawOp op{DrawOp::Kind::circle};
    op.x = x;
    op.y = y;
    // A circle has no second point, so x2 carries its radius; whoever reads the operation must go
    // by its kind.
    op.x2 = radius;
    op.color = c;
    op.alpha = alpha;
    op.outline = outline;
    ops_.push_back(std::move(op));
}

void Canvas::text(double x, double y, std::string_view text, const TextStyle& style) {
    DrawOp op{DrawOp::Kind::text};
    op.x = x;
    op.y = y;
    // The text is copied, so the caller's view may end after the call. It is stored whole, with
    // any '#' still in it, and not yet broken into lines.
    op.text = std::string(text);
    op.style = style;
    ops_.push_back(std::move(op));
}

double Canvas::text_width(Font font, std::string_view text, double wrap_width) const {
    // Most texts are one unwrapped line, measured every frame: no need to lay them out.
    if (wrap_width <= 0 && text.find('#') == std::string_view::npos) return std::max(0.0, metrics_.line_width(font, text));
    // Starting from zero keeps the width from being negative, as the shortcut above does too.
    double w = 0;
    for (const auto& line : layout_lines(metrics_, font, text, wrap_width))
        w = std::max(w, metrics_.line_width(font, line));
    return w;
}

// The height is the line count times the step, where a positive line_sep replaces the font's own
// line height. An empty text is still one line high.
double Canvas::text_height(Font font, std::string_view text, double wrap_width, double line_sep) const {
    auto n = static_cast<double>(layout_lines(metrics_, font, text, wrap_width).size());
    double step = line_sep > 0 ? line_sep : metrics_.line_height(font);
    return n * step;
}

// Every code point is equally wide: five letters in the normal font measure 5 * 24 * 0.6 = 72, and
// an accented letter stored in two bytes counts once.
double FixedTextMetrics::line_width(Font font, std::string_view line) const {
    std::size_t glyphs = 0;
    for (char c : line)
        if (!is_utf8_continuation(c)) ++glyphs;  // count code points, not bytes
    return static_cast<double>(glyphs) * font_size(font) * 0.6;
}

double FixedTextMetrics::line_height(Font font) const { return font_size(font) * 1.2; }

}  // namespace quillo::platform
