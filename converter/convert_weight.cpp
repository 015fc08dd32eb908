#include "converter/convert_weight.h"

#include <cmath>

#include "converter/conversion.h"
#include "converter/fields.h"
#include "converter/number_format.h"
#include "converter/value_text.h"
#include "shell/app.h"
#include "shell/setting_numbers.h"

namespace quillo::converter {

Conversion convert_texts(std::string_view value, std::string_view from, std::string_view to, int decimals) {
    const std::optional<double> v = read_value(value);
    if (!v) return {{}, kNotANumberMessage};
    const double r = convert(*v, from, to);
    // A finite value can still overflow in the conversion: 1e308 Kilograms times 1000 is infinite.
    if (!std::isfinite(r)) return {{}, kTooLargeMessage};
    return {parse_number(r, decimals), {}};
}

void convert_weight(shell::App& app) {
    const PageFields fields = find_page_fields(app.engine);
    if (!fields.complete()) return;
    // The decimals setting is read as the scales' readouts read it.
    const Conversion c = convert_texts(fields.value->value(), fields.from->value(), fields.to->value(),
                                       shell::setting_decimals(app.state.decimals));
    app.state.converted_value = c.result;
    if (!c.error.empty()) app.engine.show_notice(c.error);
}

}  // namespace quillo::converter
