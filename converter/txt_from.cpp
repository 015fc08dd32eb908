#include "converter/txt_from.h"

#include "converter/menu_from.h"
#include "converter/value_text.h"
#include "shell/helpers.h"

namespace quillo::converter {
namespace {
constexpr double kQuickValuesGap = 12;  // kept free before the quick-values end
}

txt_from::txt_from(shell::App& app) : page_field(app, "txt_from", kOpeningValue, 0) {}

void txt_from::open() {
    if (engine().touch_x() > x + kQuickValuesDx)
        engine().create<menu_from>(0, 0, app);
    else
        ask();
}

// The dialog leaves the banner up, yet its answer, whatever it is, puts the banner up again.
void txt_from::answered() { shell::ads_show(app); }

widgets::Verdict txt_from::check(std::string_view answer) const { return check_value_answer(answer); }

void txt_from::store(const std::string& text) {
    set_value(text);
    st().converted_value.clear();
}

std::string txt_from::shown() const { return shell::shortened_value(value()); }

double txt_from::text_limit_dx() const { return kQuickValuesDx - kQuickValuesGap; }

}  // namespace quillo::converter
