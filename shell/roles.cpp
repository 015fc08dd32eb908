#include "shell/roles.h"

#include "shell/app.h"

namespace quillo::shell {

bool list_open(const App& app) { return app.engine.exists<PickList>(); }

void close_all_lists(App& app) {
    app.engine.for_each<PickList>([](PickList& list) { list.close_list(); });
}

void report_waiting_lists(App& app) {
    app.engine.for_each<PickList>([](PickList& list) { list.report_waiting(); });
}

void leave_page(App& app) {
    const double x = app.engine.view.x;
    app.engine.for_each<LeavablePage>([x](LeavablePage& page) {
        if (page.stands_at(x)) page.leaving();
    });
}

}  // namespace quillo::shell
