/*
 * Rewrites SVG text in two passes over its tags. The first changes each tag on its own: gradient
 * coordinates become percentages, and dashed circles become paths of arcs. The second needs the
 * whole text, because a shape's paint opacity has to move into a copy of a gradient defined
 * elsewhere. What no rule matches is copied through unchanged, including comments and end tags.
 */
#include "platform/sdl/render/svg_rewrite.h"

#include <cmath>
#include <numbers>
#include <cstdlib>
#include <map>
#include <sstream>
#include <vector>

#include "platform/sdl/render/svg_attributes.h"

namespace quillo::platform::sdl {
namespace {


// Seven significant digits hide binary rounding: 0.07 * 100 is written as 7.
std::string number_text(double v) {
    std::ostringstream s;
    s.precision(7);
    s << v;
    return s.str();
}

// A value that is a bare number (no unit, no percent sign).
bool plain_number(const std::string& v, double& out) {
    // Trailing blanks are accepted but any other leftover is not, so "50%" fails and values that
    // are already percentages stay untouched.
    if (v.empty()) return false;
    char* end = nullptr;
    out = std::strtod(v.c_str(), &end);
    while (end && (*end == ' ' || *end == '\t')) ++end;
    return end != v.c_str() && end && *end == '\0';
}

std::string tag_name(const std::string& tag) {
    std::size_t end = 1;
    while (end < tag.size() && tag[end] != ' ' && tag[end] != '\n' && tag[end] != '\t' && tag[end] != '>' &&
           tag[end] != '/')
        ++end;
    return tag.substr(1, end - 1);
}

bool is_gradient(const std::string& name) { return name == "linearGradient" || name == "radialGradient"; }

// Calls edit(tag) for every start or empty-element tag (comments and end tags pass unchanged)
// and returns the text with each tag replaced by what edit gave.
template <typename Edit>
std::string each_tag(const std::string& svg, Edit edit) {
    std::string out;
    out.reserve(svg.size() + svg.size() / 8);
    std::size_t at = 0;
    while (at < svg.size()) {
        const std::size_t open = svg.find('<', at);
        if (open == std::string::npos) break;
        out.append(svg, at, open - at);
        // A comment is copied whole, so tags inside it are not edited. One that is not closed runs
        // to the end of the text.
        if (svg.compare(open, 4, "<!--") == 0) {
            const std::size_t close = svg.find("-->", open);
            const std::size_t next = close == std::string::npos ? svg.size() : close + 3;
            out.append(svg, open, next - open);
            at = next;
            continue;
        }
        const std::size_t close = svg.find('>', open);
        // The text before this '<' is already in `out`; setting `at` here lets the final append
        // copy the unfinished rest exactly once.
        if (close == std::string::npos) {
            at = open;
            break;
        }
        // The tag ends at the first '>', which relies on attribute values not containing that
        // character.
        const std::string tag = svg.substr(open, close + 1 - open);
        out += (tag.size() > 1 && (tag[1] == '/' || tag[1] == '?' || tag[1] == '!')) ? tag : edit(tag);
        at = close + 1;
    }
    out.append(svg, at, std::string::npos);
    return out;
}

// Bounding-box gradients: bare numbers are fractions of the box.
std::string box_fractions_as_percentages(const std::string& tag) {
    if (!is_gradient(tag_name(tag)) || svg_attribute(tag, "gradientUnits") == "userSpaceOnUse") return tag;
    std::string out = tag;
    for (const char* name : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) {
        double v = 0;
        // A missing attribute reads as empty, fails plain_number and is not added. A value of 0.25
        // becomes "25%".
        if (plain_number(svg_attribute(out, name), v)) out = with_svg_attribute(out, name, number_text(v * 100) + "%");
    }
    return out;
}

// The whole element of each gradient (start tag to end tag), by id.
std::map<std::string, std::string> gradient_elements(const std::string& svg) {
    std::map<std::string, std::string> out;
    for (const char* name : {"linearGradient", "radialGradient"}) {
        const std::string open = std::string("<") + name, close = std::string("</") + name + ">";
        for (std::size_t at = svg.find(open); at != std::string::npos; at = svg.find(open, at + 1)) {
            const std::size_t tag_end = svg.find('>', at);
            if (tag_end == std::string::npos) break;
            std::size_t end = tag_end + 1;
            // A gradient closed by `/>` has no end tag, so searching for one would run on into a
            // later gradient.
            if (svg[tag_end - 1] != '/') {
                const std::size_t c = svg.find(close, at);
                if (c == std::string::npos) break;
                end = c + close.size();
            }
            const std::string id = svg_attribute(svg.substr(at, tag_end + 1 - at), "id");
            // When an id occurs twice among gradients of one kind, emplace keeps the first.
            if (!id.empty()) out.emplace(id, svg.substr(at, end - at));
        }
    }
    return out;
}

// "url(#a)" has 7 characters and gives "a". Plain colours, "none" and an empty id give an empty
// string, which the caller takes as no gradient.
std::string gradient_id(const std::string& paint) {
    if (paint.size() > 6 && paint.compare(0, 5, "url(#") == 0 && paint.back() == ')')
        return paint.substr(5, paint.size() - 6);
    return {};
}

// A gradient's element with another id and `opacity` taken into every stop.
std::string faded_copy(const std::string& element, const std::string& id, double opacity) {
    // The first tag is the gradient itself and takes the new id. Later stops are multiplied: a
    // stop-opacity of 0.8 under an opacity of 0.5 becomes 0.4, and a stop without one counts as 1.
    bool first = true;
    return each_tag(element, [&](const std::string& tag) {
        if (first) {
            first = false;
            return with_svg_attribute(tag, "id", id);
        }
        if (tag_name(tag) != "stop") return tag;
        const double stop = svg_number_or(svg_attribute(tag, "stop-opacity"), 1);
        return with_svg_attribute(tag, "stop-opacity", number_text(stop * opacity));
    });
}

// Gradient paints with an opacity get faded copies of their gradients, placed after the originals.
std::string gradient_opacities_in_stops(const std::string& svg) {
    const auto gradients = gradient_elements(svg);
    std::map<std::string, std::string> copies;  // original id -> the copies' elements
    std::map<std::string, std::string> made;    // original id + opacity -> copy id
    std::string out = each_tag(svg, [&](const std::string& tag) {
        std::string t = tag;
        for (const char* paint : {"fill", "stroke"}) {
            const std::string opacity_name = std::string(paint) + "-opacity";
            const std::string id = gradient_id(svg_attribute(t, paint));
            const std::string opacity_text = svg_attribute(t, opacity_name);
            double opacity = 1;
            // Opacity 1 or more needs no copy, and an opacity that is not a bare number leaves the
            // paint as it is.
            if (id.empty() || !plain_number(opacity_text, opacity) || opacity >= 1) continue;
            auto g = gradients.find(id);
            if (g == gradients.end()) continue;
            // The key is the id plus the opacity as written, so shapes with the same pair share
            // one copy. The first copy of gradient g gets the id g-faded-0, since the count is
            // taken before the insertion.
            auto [it, fresh] = made.try_emplace(id + "@" + opacity_text, id + "-faded-" + std::to_string(made.size()));
            if (fresh) copies[id].append("\n").append(faded_copy(g->second, it->second, std::max(0.0, opacity)));
            std::string url = "url(#";
            url.append(it->second).push_back(')');
            // The opacity attribute is removed because the stops now carry it; a reader that
            // honours both would fade the shape twice.
            t = without_svg_attribute(with_svg_attribute(t, paint, url), opacity_name);
        }
        return t;
    });
    // Each original is looked up again by its exact text, because earlier insertions shift
    // positions. All copies of one gradient go in together, right behind it.
    for (const auto& [id, extra] : copies) {
        const std::string& element = gradients.at(id);
        const std::size_t at = out.find(element);
        if (at != std::string::npos) out.insert(at + element.size(), extra);
    }
    return out;
}

// The arcs of a dashed circle's dashes, as path data.
std::string dash_arcs(double cx, double cy, double r, std::vector<double> pattern, double offset) {
    // An odd pattern is doubled so that even indexes are dashes and odd ones gaps: 5 3 2 becomes 5
    // 3 2 5 3 2.
    if (pattern.size() % 2 == 1) pattern.insert(pattern.end(), pattern.begin(), pattern.end());
    double total = 0;
    for (double d : pattern) total += d;
    const double length = 2 * std::numbers::pi * r;
    std::ostringstream d;
    d.precision(7);
    auto point = [&](double s) {
        // Distance along the circle over the radius is the angle. SVG's y grows downwards, so
        // growing angles run clockwise.
        const double a = s / r;
        d << cx + r * std::cos(a) << ' ' << cy + r * std::sin(a);
    };
    auto arc = [&](double from, double to) {
        d << 'M';
        point(from);
        // A dash over half the circle or more goes as two arcs, so no arc is ambiguous.
        const double mid = (from + to) / 2;
        for (double end : {mid, to}) {
            d << "A" << r << ' ' << r << " 0 0 1 ";
            point(end);
        }
    };
    // Starts at or before zero so the first dashes are not missed. With pattern 10 5, offset 3
    // starts at -3 and leaves a dash from 0 to 7; offset -3 gives 3, moved back to -12, so the
    // first visible dash runs from 3 to 13.
    double pos = -std::fmod(offset, total);
    if (pos > 0) pos -= total;
    // The pattern's total must be above zero, or `pos` would not advance and the loop would not
    // end; dashed_circle_as_arcs checks this first.
    for (std::size_t i = 0; pos < length; i = (i + 1) % pattern.size()) {
        // Dashes are clipped to one turn, so none is drawn past the point where the circle began.
        const double a = std::max(pos, 0.0), b = std::min(pos + pattern[i], length);
        if (i % 2 == 0 && b > a) arc(a, b);
        pos += pattern[i];
    }
    return d.str();
}

std::vector<double> dash_pattern(const std::string& text) {
    std::vector<double> out;
    const char* p = text.c_str();
    while (*p) {
        char* end = nullptr;
        const double v = std::strtod(p, &end);
        // Anything that is not a number is skipped as a separator, so "4,2" and "4 2" read alike.
        // A negative or infinite entry empties the pattern, and the circle is then left alone.
        if (end == p) {
            ++p;
            continue;
        }
        if (!(v >= 0) || !std::isfinite(v)) return {};
        out.push_back(v);
        p = end;
    }
    return out;
}

std::string dashed_circle_as_arcs(const std::string& tag) {
    if (tag_name(tag) != "circle") return tag;
    const std::vector<double> pattern = dash_pattern(svg_attribute(tag, "stroke-dasharray"));
    double total = 0;
    for (double v : pattern) total += v;
    double cx = 0, cy = 0, r = 0;
    const std::string stroke = svg_attribute(tag, "stroke");
    if (pattern.empty() || stroke.empty() || stroke == "none" || !plain_number(svg_attribute(tag, "r"), r) || r <= 0)
        return tag;
    // Too fine a pattern for its circle stays as it was rather than grow into thousands of arcs.
    if (total <= 0 || 2 * std::numbers::pi * r / total > 2000) return tag;
    cx = svg_number_or(svg_attribute(tag, "cx"), 0);
    cy = svg_number_or(svg_attribute(tag, "cy"), 0);
    const double offset = svg_number_or(svg_attribute(tag, "stroke-dashoffset"), 0);
    std::string out;
    const bool closes = tag.size() >= 2 && tag[tag.size() - 2] == '/';
    // The fill becomes a separate circle without a stroke, put before the path so the dashes lie
    // on top. An absent fill attribute counts as filled.
    if (svg_attribute(tag, "fill") != "none") {
        std::string filled = tag;
        for (const char* name : {"stroke-dasharray", "stroke-dashoffset"}) filled = without_svg_attribute(filled, name);
        out = with_svg_attribute(filled, "stroke", "none");
        if (!closes) out += "</circle>";
    }
    // The path inherits the circle's remaining attributes, such as its stroke and stroke-width;
    // those that describe the circle's shape, fill or dashes are taken off.
    std::string path = "<path" + tag.substr(1 + std::string("circle").size());
    for (const char* name : {"cx", "cy", "r", "fill", "fill-opacity", "stroke-dasharray", "stroke-dashoffset"})
        path = without_svg_attribute(path, name);
    // The arcs are open curves, so without fill "none" the area between each arc and its chord
    // would be painted.
    path = with_svg_attribute(with_svg_attribute(path, "fill", "none"), "d", dash_arcs(cx, cy, r, pattern, offset));
    if (!closes) path = path.substr(0, path.size() - 1) + "/>";
    return out + path;
}

}  // namespace

std::string rewrite_svg_for_rasteriser(const std::string& svg) {
    // This pass must come first: the faded copies are then made from gradients already in
    // percentages, and a dashed circle's gradient stroke is seen on its new path.
    std::string out = each_tag(svg, [](const std::string& tag) { return dashed_circle_as_arcs(box_fractions_as_percentages(tag)); });
    return gradient_opacities_in_stops(out);
}

}  // namespace quillo::platform::sdl
