// Stand-ins until the boot and main screens arrive: empty screens.
#include "shell/app.h"
#include "shell/screens.h"

namespace quillo::shell {

void build_loadroom(App&) {}
void build_room0(App&) {}

}  // namespace quillo::shell
