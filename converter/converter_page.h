// The converter page of the help screen: its fields, buttons and panels, placed on the page
// whose left edge is at x. The help screen's builder calls this.
#pragma once

namespace quillo::shell { struct App; }

namespace quillo::converter {

void create_converter_page(shell::App& app, double x);

}  // namespace quillo::converter
