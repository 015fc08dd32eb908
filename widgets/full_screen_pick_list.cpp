#include "widgets/full_screen_pick_list.h"

#include "engine/semantics.h"

#include <algorithm>
#include <cmath>

#include "shell/helpers.h"
#include "shell/rooms.h"
#include "widgets/text_field.h"

namespace quillo::widgets {

namespace {
ListSetup choices_of(const shell::SettingRow& setting) {
    ListSetup setup;
    // The texts the selection handler stores for each row, so the two cannot disagree.
    for (int i = 0; auto text = setting.field.choice(i); ++i) setup.items.emplace_back(*text);
    setup.report = setting.field.reports_late ? Report::dispatch_late : Report::dispatch_now;
    setup.setting = &setting;
    return setup;
}
}  // namespace

FullScreenPickList::FullScreenPickList(shell::App& app, std::string_view name, ListSetup setup) : Obj(app, name), setup_(std::move(setup)) {}

FullScreenPickList::FullScreenPickList(shell::App& app, const shell::SettingRow& setting)
    : FullScreenPickList(app, setting.field.list, choices_of(setting)) {}

void FullScreenPickList::on_create() {
    dontdraw = false;
    depth = -1000000;  // in front of everything
    if (setup_.modal) {
        engine().suspend_others(this);
        holds_screen_ = true;
        shell::ads_hide(app);
        banner_hidden_ = true;
    }
    shell::adjust_view(app);
    offset = 0;
    height = 0;
    dragy = 0;
    sidebar_alpha = 0;
    mouse_yprevious = engine().touch_y();
    pressed = -1;
    released = 1000000;
    st().banner_height = kBannerHeight;
    txt = setup_.items;
    menusize = static_cast<int>(txt.size());
    // The touch that opened the list must not pick a row.
    guard_timer_.set(kGuardFrames);
    opened_in_frame_ = engine().frame_count();
}

// The press that opened the list reaches it in the same frame; held past the guard, it would
// pick the row under the finger.
void FullScreenPickList::on_global_press() {
    if (engine().frame_count() != opened_in_frame_) went_down_ = true;
}

void FullScreenPickList::on_step() {
    if (!dontdraw) {
        scroll();
        choose();
    }
    went_down_ = came_up_ = false;
}

FullScreenPickList::ScrollBar FullScreenPickList::scroll_bar() const {
    const double area = area_height();
    if (height <= area) return {};
    return {area / height * -offset, area / height * area};
}

double FullScreenPickList::area_height() const { return app.engine.view.h - app.state.banner_height; }

void FullScreenPickList::scroll() {
    shell::adjust_view(app);
    const double ty = engine().touch_y();
    if (went_down_) mouse_yprevious = ty;
    if (engine().touch_down()) {
        dragy = ty - mouse_yprevious;
        sidebar_alpha = 5;
    } else {
        dragy *= kGlide;
        sidebar_alpha = std::max(0.0, sidebar_alpha - 0.05);
    }
    offset += dragy;
    mouse_yprevious = ty;

    const double area = area_height();
    offset = std::min(offset, 0.0);
    if (height > area)
        offset = std::max(offset, -(height - area));
    else
        offset = 0;  // a list that fits does not scroll
}

// Decides the choice over the rows exactly where they are drawn this frame. Rows that have
// scrolled under the title band are out of reach: only their visible part takes touches.
void FullScreenPickList::choose() {
    const engine::View& v = engine().view;
    const double band_bottom = v.y + st().banner_height;
    const double ty = engine().touch_y();
    double y = band_bottom + offset;
    height = 0;
    selected_item = -1;
    for (int i = 0; i < menusize; ++i) {
        if (shell::in_rectangle(app, v.x, std::max(y, band_bottom), v.x + v.w, y + kRowHeight)) {
            if (went_down_) pressed = ty;
            if (came_up_) released = ty;
        }
        y += kRowHeight;
        height += static_cast<int>(kRowHeight);
        if (std::abs(pressed - released) < kTapSlop) {
            selected_item = i;
            released = -99999;  // no later row matches in this frame
        }
    }
    released = -9999;
    if (selected_item != -1 && guard_over_) report(selected_item);
}

void FullScreenPickList::report(int row) {
    if (!accepts(row)) return;
    switch (setup_.report) {
        case Report::dispatch_now:
            resume_screen();
            restore_banner();
            dispatch(row);
            engine().destroy(*this);
            return;
        case Report::dispatch_late:
            st().selected_item = row;
            [[fallthrough]];
        case Report::assign_late:
            chosen_ = row;
            resume_screen();
            dontdraw = true;
            report_timer_.set(kReportDelay);
            return;
        case Report::set_reason:
            take_text(txt[static_cast<std::size_t>(row)]);
            engine().destroy(*this);
            return;
    }
}

void FullScreenPickList::finish_late_report() {
    if (chosen_ < 0) return;
    const int row = chosen_;
    chosen_ = -1;
    restore_banner();
    if (setup_.report == Report::dispatch_late)
        dispatch(row);
    else
        take_text(txt[static_cast<std::size_t>(row)]);
    engine().destroy(*this);
}

// The screen and the banner go back only if this list took them, and only once.
void FullScreenPickList::resume_screen() {
    if (holds_screen_) engine().resume_all();
    holds_screen_ = false;
}

void FullScreenPickList::restore_banner() {
    if (banner_hidden_) shell::ads_show(app);
    banner_hidden_ = false;
}

// The shared field holds this list's own row when the handler runs, whatever another list
// reported into it while this one waited.
void FullScreenPickList::dispatch(int row) {
    st().selected_item = row;
    if (shell::MainController* controller = engine().find<shell::MainController>())
        controller->take_list_choice(setup_.setting, row);
}

void FullScreenPickList::report_waiting() {
    if (chosen_ >= 0) finish_late_report();
}

void FullScreenPickList::close_list() {
    // Hidden while it waits to report, the list has been chosen from already: report now.
    if (chosen_ >= 0) {
        finish_late_report();
        return;
    }
    resume_screen();
    restore_banner();
    engine().destroy(*this);
}

void FullScreenPickList::on_escape_key() {
    if (engine().room() == shell::rooms::room0) shell::close_all_lists(app);
}

void FullScreenPickList::on_draw(platform::Canvas& canvas) {
    if (dontdraw) return;
    using platform::TextStyle, platform::Font, platform::HAlign, platform::VAlign;
    const engine::View& v = engine().view;
    const double band = st().banner_height;
    canvas.rect(v.x, v.y, v.x + v.w, v.y + v.h, platform::Color{90, 90, 90});

    static const platform::Sprite* const row_picture = engine().picture("spr_menurow");
    static const platform::Sprite* const band_picture = engine().picture("spr_menubanner");
    const double row_xscale = row_picture ? v.w / row_picture->width : 1;
    const TextStyle item_style{Font::large, HAlign::left, VAlign::middle, platform::colors::yellow};
    const bool down = engine().touch_down();
    double y = v.y + band + offset;
    for (int i = 0; i < menusize; ++i, y += kRowHeight) {
        if (y + kRowHeight <= v.y + band || y >= v.y + v.h) continue;  // out of sight
        const bool lit = down && shell::in_rectangle(app, v.x, std::max(y, v.y + band), v.x + v.w, y + kRowHeight);
        canvas.sprite(row_picture, lit ? 1 : 0, v.x, y, row_xscale, 1);
        canvas.text(v.x + setup_.text_x, y + kRowHeight / 2, txt[static_cast<std::size_t>(i)], item_style);
    }

    // The bar only means something on a list that scrolls.
    if (const ScrollBar bar = scroll_bar(); bar.length > 0 && sidebar_alpha > 0) {
        const double top = v.y + band + bar.position;
        canvas.rect(v.x + v.w - kSidebarWidth, top, v.x + v.w, top + bar.length, platform::colors::white,
                    std::min(1.0, sidebar_alpha));
    }

    if (band_picture)
        canvas.sprite(band_picture, 0, v.x, v.y, v.w / band_picture->width, band / band_picture->height);
    canvas.text(v.x + v.w / 2, v.y + band / 2, setup_.title,
                TextStyle{Font::large, HAlign::center, VAlign::middle, platform::colors::white});
}

void FullScreenPickList::describe(engine::FieldSink& f) const {
    f.set("txt", txt);
    f.set("menusize", menusize);
    f.set("offset", offset);
    f.set("height", height);
    f.set("dragy", dragy);
    f.set("sidebar_alpha", sidebar_alpha);
    f.set("mouse_yprevious", mouse_yprevious);
    f.set("pressed", pressed);
    f.set("released", released);
    f.set("selected_item", selected_item);
    f.set("dontdraw", engine::zero_one(dontdraw));
    const ScrollBar bar = scroll_bar();
    f.set("sidebar_position", bar.position);
    f.set("sidebar_length", bar.length);
}

std::string_view FullScreenPickList::stores(int row) const {
    if (setup_.setting && setup_.setting->field.choice)
        if (const auto value = setup_.setting->field.choice(row)) return *value;
    return txt[static_cast<std::size_t>(row)];
}

template <class F>
void FullScreenPickList::each_shown_row(F&& f) const {
    const engine::View& v = app.engine.view;
    const double band_bottom = v.y + app.state.banner_height;
    double y = band_bottom + offset;
    for (int i = 0; i < menusize; ++i, y += kRowHeight) {
        const double top = std::max(y, band_bottom), bottom = std::min(y + kRowHeight, v.y + v.h);
        if (bottom > top) f(i, engine::Box{v.x, top, v.x + v.w, bottom});
    }
}

void FullScreenPickList::describe_semantics(engine::SemanticList& out) const {
    if (dontdraw) return;
    const engine::View& v = engine().view;
    // It covers the whole view, whether or not it holds the screen for touches: nothing behind it
    // can be read or reached.
    out.add(platform::Role::list, setup_.title, engine::Box{v.x, v.y + st().banner_height, v.x + v.w, v.y + v.h}).modal = true;
    const std::string* current = opener ? &opener->value() : setup_.setting && setup_.setting->text ? &(st().*setup_.setting->text) : nullptr;
    // The rows where they are drawn, only their part below the title band (what takes a tap).
    each_shown_row([&](int i, const engine::Box& box) {
        out.add(platform::Role::list_item, txt[static_cast<std::size_t>(i)], box).selected = current && stores(i) == *current;
    });
}

// Enter or Space chooses the focused row itself, wherever the row stands. Up and Down first
// scroll the row they go to into full view, with a sliver of the one after it, which is then in
// the description for the next key; the keyboard's default moves the focus.
bool FullScreenPickList::on_focus_key(const platform::FocusInput& key, int node) {
    using platform::FocusKey;
    if (dontdraw) return false;
    int shown = 0, row = -1;
    each_shown_row([&](int i, const engine::Box&) {
        if (++shown == node) row = i;
    });
    if (key.key == FocusKey::up || key.key == FocusKey::down) {
        if (row >= 0) scroll_to_show(row + (key.key == FocusKey::down ? 1 : -1));
        return false;
    }
    if (key.key != FocusKey::activate) return false;
    if (row >= 0) report(row);
    return true;
}

void FullScreenPickList::scroll_to_show(int row) {
    if (row < 0 || row >= menusize) return;
    constexpr double kSliver = 8;
    const double area = area_height(), top = row * kRowHeight;
    const double below = row + 1 < menusize ? kSliver : 0, above = row > 0 ? kSliver : 0;
    offset = std::min(offset, area - below - (top + kRowHeight));
    offset = std::max(offset, above - top);
    offset = std::clamp(offset, std::min(0.0, area - menusize * kRowHeight), 0.0);
    dragy = 0;
}

}  // namespace quillo::widgets
