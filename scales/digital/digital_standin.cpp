// Stand-ins until the digital scale arrives.
#include "shell/app.h"
#include "shell/screens.h"

namespace quillo::digital {

void build_scalesroom(shell::App&) {}
void create_room0_buttons(shell::App&) {}

}  // namespace quillo::digital
