// Attributes of one SVG start tag (`<rect x="1" .../>`), read and changed as text: the art's
// tags are simple enough that the window's small SVG readers need no XML library.
#pragma once

#include <string>

namespace quillo::platform::sdl {

// The value of attribute `name` in a start tag, or empty when it has none.
std::string svg_attribute(const std::string& tag, const std::string& name);
// The tag with attribute `name` set to `value` (added before the tag's end when missing).
std::string with_svg_attribute(const std::string& tag, const std::string& name, const std::string& value);
// The tag without attribute `name`.
std::string without_svg_attribute(const std::string& tag, const std::string& name);
// The number an attribute's value starts with ("16px" is 16), or `fallback` when it holds none.
double svg_number_or(const std::string& value, double fallback);

}  // namespace quillo::platform::sdl
