#include "platform/common/dialog_overlay.h"
#include "platform/decimal_text.h"
#include "platform/focus_ring.h"
#include "platform/utf8.h"

#include <algorithm>
#include <cmath>

namespace quillo::platform::common {
namespace {

using platform::DialogKind;

constexpr double kPad = 32, kGap = 16, kEntryH = 64, kButtonH = 72, kRadius = 14;
constexpr platform::Color kPanel{27, 34, 48}, kEdge{86, 101, 125}, kField{14, 20, 32}, kAccent{95, 211, 255},
    kConfirm{40, 132, 196}, kButton{46, 56, 74}, kInvalid{230, 90, 90}, kText{236, 241, 248};

void rounded(platform::Canvas& c, const DialogOverlay::Box& b, double r, double ox, double oy, platform::Color col) {
    const double l = b.l + ox, t = b.t + oy, rr = b.r + ox, bb = b.b + oy;
    // The radius is held to half the shorter side, or the corner circles would stick out: a box 20
    // high asked for 14 gets 10.
    r = std::min({r, (rr - l) / 2, (bb - t) / 2});
    // Two crossing bars leave the four corners open for the circles. The shapes overlap, which
    // stays invisible only because they are drawn opaque.
    c.rect(l + r, t, rr - r, bb, col);
    c.rect(l, t + r, rr, bb - r, col);
    for (double cx : {l + r, rr - r})
        for (double cy : {t + r, bb - r}) c.circle(cx, cy, r, col);
}

DialogOverlay::Box grow(const DialogOverlay::Box& b, double d) { return {b.l - d, b.t - d, b.r + d, b.b + d}; }

// Drops the last UTF-8 code point.
void pop_code_point(std::string& s) {
    while (!s.empty()) {
        // Continuation bytes go first and the lead byte ends the loop, so a three-byte character
        // takes three turns.
        const char c = s.back();
        s.pop_back();
        if (!is_utf8_continuation(c)) break;
    }
}

// Adds a laid-out line to out, split at code points where it is one word wider than `width`.
void add_fitting(const platform::TextMetrics& m, std::string_view line, double width, std::vector<std::string>& out) {
    if (m.line_width(platform::Font::normal, line) <= width) {
        out.emplace_back(line);
        return;
    }
    std::size_t start = 0;
    while (start < line.size()) {
        std::size_t fit = start;
        while (fit < line.size()) {
            std::size_t next = fit + 1;
            while (next < line.size() && is_utf8_continuation(line[next])) ++next;
            // The first code point of a piece is taken without measuring. Even a width too small
            // for one character therefore moves `start` forward, and the loop ends.
            if (fit > start && m.line_width(platform::Font::normal, line.substr(start, next - start)) > width) break;
            fit = next;
        }
        out.emplace_back(line.substr(start, fit - start));
        start = fit;
    }
}

double box_width(double view_w) { return std::min(560.0, view_w - 2 * kGap); }

}  // namespace

// The comma is replaced first, so "1,5" reads as 1.5 and "1,234" as 1.234, not as thousands. The
// character list keeps out words and spaces, and the length check refuses text the reader did not
// use up. `out` is written only on success.
bool parse_entry_number(std::string_view text, double& out) {
    std::string s(text);
    std::replace(s.begin(), s.end(), ',', '.');
    if (s.empty() || s.find_first_not_of("0123456789.-+eE") != std::string::npos) return false;
    const platform::DecimalRead read = platform::read_decimal(s);
    if (read.length != s.size() || read.out_of_range) return false;
    out = read.value;
    return true;
}

DialogOverlay::DialogOverlay(const platform::TextMetrics& metrics, double view_w, double view_h)
    : metrics_(metrics), view_w_(view_w), view_h_(view_h) {}

void DialogOverlay::set_view_size(double w, double h) {
    // Wrapping depends on the width alone, so a new height needs no new lines; layout() reads the
    // height on each call. Waiting dialogs are wrapped again too, as they were laid out when
    // opened.
    const bool wider_or_narrower = w != view_w_;
    view_w_ = w;
    view_h_ = h;
    if (wider_or_narrower)
        for (Dialog& d : queue_) lay_out(d);
}

// Leaves first_line as it was, though the number of lines may have shrunk; layout() limits it when
// it is read.
void DialogOverlay::lay_out(Dialog& d) const {
    const double inner = box_width(view_w_) - 2 * kPad;
    d.lines.clear();
    for (const std::string& line : platform::layout_lines(metrics_, platform::Font::normal, d.text, inner))
        add_fitting(metrics_, line, inner, d.lines);
}

void DialogOverlay::open(platform::Handle handle, DialogKind kind, std::string text, std::string initial) {
    if (text.size() > kMaxTextBytes) text = std::string(platform::utf8_prefix(text, kMaxTextBytes)) + "...";
    Dialog d{handle, kind, std::move(text),
             kind == DialogKind::text || kind == DialogKind::number ? std::move(initial) : "", {}, 0};
    lay_out(d);
    queue_.push_back(std::move(d));
    if (queue_.size() == 1) start_focus();
}

void DialogOverlay::start_focus() {
    focus_shown_ = false;
    focused_button_ = active() && !wants_text() ? layout().confirm_button : -1;
}

void DialogOverlay::focus_button(int button, bool ring) {
    if (!active()) return;
    const int count = static_cast<int>(layout().buttons.size());
    if (button < (wants_text() ? -1 : 0) || button >= count) return;
    focused_button_ = button;
    focus_shown_ = ring;
}

bool DialogOverlay::wants_text() const {
    return active() && (queue_.front().kind == DialogKind::text || queue_.front().kind == DialogKind::number);
}

const std::string& DialogOverlay::entry() const {
    // A lasting empty string gives the returned reference something to point to when no dialog is
    // open. With one open, the reference is good only until that dialog is answered.
    static const std::string none;
    return active() ? queue_.front().entry : none;
}

const std::string& DialogOverlay::text() const {
    static const std::string none;
    return active() ? queue_.front().text : none;
}

bool DialogOverlay::entry_valid() const {
    double v;
    // Only a number entry can be invalid. An empty one is, so it cannot be confirmed, while an
    // empty text entry can.
    return !active() || queue_.front().kind != DialogKind::number || parse_entry_number(queue_.front().entry, v);
}

DialogOverlay::Layout DialogOverlay::layout() const {
    Layout lay;
    if (!active()) return lay;
    const Dialog& d = queue_.front();
    const double w = box_width(view_w_);
    const double inner = w - 2 * kPad;
    const bool has_entry = d.kind == DialogKind::text || d.kind == DialogKind::number;
    // Everything but the text lines: 168 for a message or question, 248 with an entry field.
    const double fixed = kPad + (has_entry ? kGap + kEntryH : 0) + kPad + kButtonH + kPad;
    // As many lines as fit between the screen's edges with the rest of the box; the others scroll.
    lay.line_h = metrics_.line_height(platform::Font::normal);
    // With a view 600 high and lines of 30, a message has 600 - 32 - 168 = 400 left, which holds
    // 13 lines. At least one line is granted even when nothing fits.
    const auto fitting = static_cast<std::size_t>(std::max(1.0, std::floor((view_h_ - 2 * kGap - fixed) / lay.line_h)));
    lay.total_lines = d.lines.size();
    lay.shown_lines = std::min(lay.total_lines, fitting);
    // The stored position may be too far down after the view has changed. With 20 lines and 13
    // shown, the last allowed first line is 7.
    lay.first_line = std::min(d.first_line, lay.total_lines - lay.shown_lines);
    const double text_h = static_cast<double>(lay.shown_lines) * lay.line_h;
    const double h = fixed + text_h;
    // Centred in the view, but a box too tall for it keeps its top edge kGap below the view's top.
    const double l = (view_w_ - w) / 2, t = std::max(kGap, (view_h_ - h) / 2);
    lay.panel = {l, t, l + w, t + h};
    lay.text_y = t + kPad;
    lay.text = {l + kPad, t + kPad, l + w - kPad, t + kPad + text_h};
    if (has_entry) lay.entry = {l + kPad, t + kPad + text_h + kGap, l + w - kPad, t + kPad + text_h + kGap + kEntryH};
    switch (d.kind) {
        case DialogKind::message: lay.labels = {"OK"}; lay.confirm_button = 0; break;
        case DialogKind::question: lay.labels = {"No", "Yes"}; lay.confirm_button = 1; break;
        case DialogKind::text:
        case DialogKind::number: lay.labels = {"Cancel", "OK"}; lay.confirm_button = 1; break;
    }
    const double n = static_cast<double>(lay.labels.size());
    // The buttons share the inner width after the gaps: at 496 wide, one gets all of it and two
    // get (496 - 16) / 2 = 240 each.
    const double bw = (inner - kGap * (n - 1)) / n, bt = lay.panel.b - kPad - kButtonH;
    for (std::size_t i = 0; i < lay.labels.size(); ++i) {
        const double bl = l + kPad + static_cast<double>(i) * (bw + kGap);
        lay.buttons.push_back({bl, bt, bl + bw, bt + kButtonH});
    }
    return lay;
}

void DialogOverlay::press(double x, double y) {
    pressed_button_ = -1;
    dragging_ = false;
    const Layout lay = layout();
    for (std::size_t i = 0; i < lay.buttons.size(); ++i)
        if (lay.buttons[i].contains(x, y)) pressed_button_ = static_cast<int>(i);
    // Dragging starts only on text that scrolls. The line and height at the press are kept as the
    // anchor for move().
    if (lay.shown_lines < lay.total_lines && lay.text.contains(x, y)) {
        dragging_ = true;
        drag_y_ = y;
        drag_first_line_ = lay.first_line;
    }
}

void DialogOverlay::move(double, double y) {
    if (!dragging_ || !active()) return;
    // Measured from the press and not from the last move, so rounding to whole lines does not add
    // up. A finger 60 higher with lines of 30 shows the text two lines further on.
    scroll_to(static_cast<double>(drag_first_line_) + (drag_y_ - y) / layout().line_h);
}

void DialogOverlay::scroll(int lines) {
    if (active()) scroll_to(static_cast<double>(layout().first_line) + lines);
}

void DialogOverlay::scroll_to(double first_line) {
    // Needs an open dialog, which both callers check. Rounding and clamping happen before the
    // cast, so a negative position never reaches the unsigned type.
    const Layout lay = layout();
    const double last = static_cast<double>(lay.total_lines - lay.shown_lines);
    queue_.front().first_line = static_cast<std::size_t>(std::clamp(std::round(first_line), 0.0, last));
}

void DialogOverlay::release(double x, double y) {
    const int pressed = pressed_button_;
    pressed_button_ = -1;
    dragging_ = false;
    const Layout lay = layout();
    if (pressed < 0 || pressed >= static_cast<int>(lay.buttons.size()) || !lay.buttons[pressed].contains(x, y))
        return;
    press_button(pressed);
}

void DialogOverlay::press_button(int button) {
    const int confirm = layout().confirm_button;
    if (button == confirm && !entry_valid()) return;
    answer(button == confirm);
}

void DialogOverlay::key(Key k) {
    if (!active()) return;
    switch (k) {
        case Key::enter:
            if (focused_button_ >= 0) press_button(focused_button_);
            else if (entry_valid()) answer(true);
            break;
        case Key::press:
            if (focused_button_ >= 0) press_button(focused_button_);
            break;
        case Key::next:
        case Key::previous: {
            // Round the entry (-1, when there is one) and the buttons, never out of the dialog.
            const int first = wants_text() ? -1 : 0, count = static_cast<int>(layout().buttons.size());
            const int stops = count - first, at = focused_button_ - first;
            focus_button(first + (at + (k == Key::next ? 1 : stops - 1)) % stops);
            break;
        }
        case Key::escape:
        case Key::back: answer(false); break;
        case Key::backspace:
            if (wants_text()) pop_code_point(queue_.front().entry);
            break;
    }
}

void DialogOverlay::type(std::string_view utf8) {
    if (!wants_text()) return;
    Dialog& d = queue_.front();
    // Filtering by byte is enough, since no byte of a multi-byte UTF-8 character equals an ASCII
    // one. For numbers only the characters are checked here, so "1.2.3" can be typed and is
    // refused by entry_valid().
    for (char c : utf8) {
        if (c == '\n' || c == '\r' || c == '\t') continue;
        if (d.kind == DialogKind::number && std::string_view("0123456789.,-+eE").find(c) == std::string_view::npos)
            continue;
        d.entry.push_back(c);
    }
}

void DialogOverlay::answer(bool ok) {
    Dialog d = std::move(queue_.front());
    queue_.pop_front();
    pressed_button_ = -1;
    dragging_ = false;
    platform::DialogAnswer r;
    r.ok = ok;
    if (ok && (d.kind == DialogKind::text || d.kind == DialogKind::number)) r.text = d.entry;
    if (ok && d.kind == DialogKind::number) parse_entry_number(d.entry, r.number);
    answers_.push_back(platform::Answer{d.handle, std::move(r)});
    start_focus();
}

void DialogOverlay::close(platform::Handle handle) {
    const auto it = std::find_if(queue_.begin(), queue_.end(), [handle](const Dialog& d) { return d.handle == handle; });
    if (it == queue_.end()) return;
    if (it == queue_.begin()) {
        answer(false);
        return;
    }
    queue_.erase(it);
    answers_.push_back(platform::Answer{handle, platform::DialogAnswer{}});
}

void DialogOverlay::take_answers(std::vector<platform::Answer>& out) {
    for (auto& a : answers_) out.push_back(std::move(a));
    answers_.clear();
}

void DialogOverlay::draw(platform::Canvas& c, double ox, double oy, std::int64_t frame) const {
    if (!active()) return;
    const Dialog& d = queue_.front();
    const Layout lay = layout();
    c.rect(ox, oy, ox + view_w_, oy + view_h_, platform::colors::black, 0.6);
    rounded(c, grow(lay.panel, 2), kRadius + 2, ox, oy, kEdge);
    rounded(c, lay.panel, kRadius, ox, oy, kPanel);

    platform::TextStyle body;
    body.font = platform::Font::normal;
    body.halign = platform::HAlign::center;
    body.color = kText;
    const double mid = ox + (lay.panel.l + lay.panel.r) / 2;
    for (std::size_t i = 0; i < lay.shown_lines; ++i)
        c.text(mid, oy + lay.text.t + static_cast<double>(i) * lay.line_h, d.lines[lay.first_line + i], body);
    if (lay.shown_lines < lay.total_lines) {
        // Where the shown lines stand in the whole text.
        const double track = lay.text.b - lay.text.t, x = ox + lay.panel.r - kPad / 2;
        const double total = static_cast<double>(lay.total_lines);
        const double top = lay.text.t + track * static_cast<double>(lay.first_line) / total;
        const double bottom = top + std::max(12.0, track * static_cast<double>(lay.shown_lines) / total);
        c.rect(x - 2, oy + lay.text.t, x + 2, oy + lay.text.b, kButton);
        c.rect(x - 3, oy + top, x + 3, oy + std::min(bottom, lay.text.b), kAccent);
    }

    if (!lay.entry.empty()) {
        rounded(c, grow(lay.entry, 2), 10, ox, oy, entry_valid() ? kAccent : kInvalid);
        rounded(c, lay.entry, 8, ox, oy, kField);
        // Long entries show their end, where the caret is.
        const double room = lay.entry.r - lay.entry.l - 32;
        std::string shown = d.entry;
        while (!shown.empty() && metrics_.line_width(platform::Font::normal, shown) > room) {
            std::size_t cut = 1;
            while (cut < shown.size() && is_utf8_continuation(shown[cut])) ++cut;
            shown.erase(0, cut);
        }
        const bool caret_on = (frame / 30) % 2 == 0;
        platform::TextStyle field = body;
        field.halign = platform::HAlign::left;
        field.valign = platform::VAlign::middle;
        field.wrap_width = -1;
        c.text(ox + lay.entry.l + 14, oy + (lay.entry.t + lay.entry.b) / 2, shown + (caret_on ? "|" : ""), field);
    }

    if (focus_shown_) {
        const Box& f = focused_button_ >= 0 ? lay.buttons[static_cast<std::size_t>(focused_button_)] : lay.entry;
        platform::draw_focus_ring(c, ox + f.l, oy + f.t, ox + f.r, oy + f.b);
    }
    for (std::size_t i = 0; i < lay.buttons.size(); ++i) {
        const bool confirm = static_cast<int>(i) == lay.confirm_button;
        platform::Color fill = confirm ? kConfirm : kButton;
        if (static_cast<int>(i) == pressed_button_) fill = platform::Color{static_cast<std::uint8_t>(fill.r * 3 / 4), static_cast<std::uint8_t>(fill.g * 3 / 4), static_cast<std::uint8_t>(fill.b * 3 / 4)};
        rounded(c, lay.buttons[i], 10, ox, oy, fill);
        platform::TextStyle label = body;
        label.valign = platform::VAlign::middle;
        label.wrap_width = -1;
        label.alpha = confirm && !entry_valid() ? 0.4 : 1;
        const auto& b = lay.buttons[i];
        c.text(ox + (b.l + b.r) / 2, oy + (b.t + b.b) / 2, lay.labels[i], label);
    }
}

}  // namespace quillo::platform::common
