#include "converter/fields.h"

#include "converter/lists.h"
#include "converter/value_text.h"
#include "shell/helpers.h"

namespace quillo::converter {

namespace {
constexpr double kQuickValuesGap = 12;  // kept free before the quick-values end

constexpr double kChevronWidth = 70;  // the list sign at the field's right end
}  // namespace

ConverterField::ConverterField(shell::App& app, std::string_view name, std::string opening_value, int frame)
    : OwnValue{std::move(opening_value)}, TextField(app, name, own_value) {
    set_sprite("spr_convfield");
    image_index = frame;
}

void ConverterField::on_draw(platform::Canvas& canvas) {
    using platform::TextStyle, platform::Font, platform::HAlign, platform::VAlign;
    draw_self(canvas);
    const std::string text = shown();
    TextStyle style{Font::large, HAlign::left, VAlign::middle, platform::colors::black};
    // Narrowed rather than cut again, so a long value stays inside its field.
    const double room = text_limit_dx() - kTextDx;
    const double width = canvas.text_width(style.font, text);
    if (width > room) style.xscale = room / width;
    canvas.text(x + kTextDx, y, text, style);
}

ValueField::ValueField(shell::App& app) : ConverterField(app, "txt_from", kOpeningValue, 0) {}

void ValueField::open() {
    if (engine().touch_x() > x + kQuickValuesDx)
        engine().create<QuickValueList>(0, 0, app).opener = this;
    else
        ask();
}

// The dialog leaves the banner up, yet its answer, whatever it is, puts the banner up again.
void ValueField::answered() { shell::ads_show(app); }

widgets::Verdict ValueField::check(std::string_view answer) const { return check_value_answer(answer); }

void ValueField::store(const std::string& text) {
    set_value(text);
    st().converted_value.clear();
}

std::string ValueField::shown() const { return shell::shortened_value(value()); }

double ValueField::text_limit_dx() const { return kQuickValuesDx - kQuickValuesGap; }

UnitField::UnitField(shell::App& app, Role r)
    : ConverterField(app, r == Role::from ? "txt_fromunits" : "txt_tounits", r == Role::from ? "Milligrams" : "Grams",
                     r == Role::from ? 1 : 2),
      role(r) {}

void UnitField::open() { engine().create<UnitList>(0, 0, app, this).opener = this; }

double UnitField::text_limit_dx() const { return bbox().right - kChevronWidth - x; }

PageFields find_page_fields(const engine::Engine& engine) {
    PageFields fields;
    fields.value = engine.find<ValueField>();
    engine.for_each<UnitField>([&](UnitField& field) {
        UnitField*& slot = field.role == UnitField::Role::from ? fields.from : fields.to;
        if (!slot) slot = &field;
    });
    return fields;
}

}  // namespace quillo::converter
