// The full-screen pick-list every fixed choice of the app goes through: a title band, rows of
// items that scroll with the finger and glide on after it lifts, and a tap on a row as the
// choice. The list of a setting's choices is made from the setting's row
// (shell/settings_model.h). Any other list derives from FullScreenPickList and only gives its
// ListSetup (and, for the lists that report a text, take_text / accepts):
//
//   | Variation        | Where           | Choices                                              |
//   |------------------|-----------------|------------------------------------------------------|
//   | items            | setup.items     | texts in display order; the row index is the choice  |
//   | reporting        | setup.report    | dispatch_now, dispatch_late, assign_late, set_reason |
//   | modal            | setup.modal     | suspends the screen and hides the banner while open  |
//   | item text inset  | setup.text_x    | 96 px from the view's left edge (86 in some lists)   |
//   | title            | setup.title     | "Please choose.."                                    |
//   | text taken       | take_text()     | assign_late: the target field's value (and whatever  |
//   |                  |                 | the field does on a new value); set_reason: a reason |
//   | row refused      | accepts()       | a refused row ignores the tap and the list stays     |
//
// The list draws and hit-tests in view coordinates, so where it is created does not matter.
// It allocates nothing after opening.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/app.h"
#include "shell/roles.h"
#include "shell/settings_model.h"

namespace quillo::widgets {

class TextField;

// How a list hands over the chosen row.
enum class Report {
    dispatch_now,   // selected_item = row, then the main screen's selection handler at once
    dispatch_late,  // the same after the list has been hidden for 2 frames
    assign_late,    // take_text(row's text) after the list has been hidden for 2 frames
    set_reason,     // take_text(row's text) at once
};

struct ListSetup {
    std::vector<std::string> items;
    Report report = Report::dispatch_now;
    bool modal = true;
    double text_x = 96;
    const char* title = "Please choose..";
    const shell::SettingRow* setting = nullptr;  // the setting whose choices the rows are
};

class FullScreenPickList : public shell::Obj, public shell::PickList {
public:
    // The list of a pick-list setting's choices, named as its row names it; the main screen's
    // selection handler stores the chosen row's text in the setting.
    FullScreenPickList(shell::App& app, const shell::SettingRow& setting);

    void describe_semantics(engine::SemanticList& out) const override;
    bool on_focus_key(const platform::FocusInput& key, int node) override;
    static constexpr double kRowHeight = 96;
    static constexpr int kBannerHeight = 72;
    static constexpr int kGuardFrames = 15;
    static constexpr int kReportDelay = 2;
    static constexpr double kGlide = 0.85;
    static constexpr double kTapSlop = 10;  // a press and release this far apart (in y) is a drag
    static constexpr double kSidebarWidth = 8;

    // --- the list's data model
    std::vector<std::string> txt;
    int menusize = 0;
    double offset = 0;
    int height = 0;
    double dragy = 0;
    double sidebar_alpha = 0;
    double mouse_yprevious = 0;
    double pressed = -1;
    double released = 1000000;
    int selected_item = -1;
    bool dontdraw = false;  // hidden while a late report waits
    // The field that opened the list, if one did: its value is the row marked as chosen.
    const TextField* opener = nullptr;

    void on_create() override;
    void on_global_press() override;
    void on_global_release() override { came_up_ = true; }
    void on_step() override;
    void on_draw(platform::Canvas& canvas) override;
    void on_back_key() override {}
    void on_escape_key() override;
    void describe(engine::FieldSink& fields) const override;

    // The scroll bar, below the title band: its distance from the band and its length; both 0
    // on a list that does not scroll.
    struct ScrollBar {
        double position = 0, length = 0;
    };
    ScrollBar scroll_bar() const;

    // --- the pick-list role the main screen sees (shell/roles.h)
    void close_list() override;
    void report_waiting() override;

protected:
    FullScreenPickList(shell::App& app, std::string_view name, ListSetup setup);

    // The chosen row's text, for the lists that report a text.
    virtual void take_text(const std::string&) {}
    // Whether a row may be chosen at all.
    virtual bool accepts(int /*row*/) const { return true; }

private:
    // f(row, box) for each row in sight, with the box of its part below the title band.
    template <class F>
    void each_shown_row(F&& f) const;
    // Scrolls so that `row` is wholly in view (no further than the list's ends).
    void scroll_to_show(int row);
    void scroll();
    void choose();
    void report(int row);
    void finish_late_report();
    void resume_screen();
    void restore_banner();
    void dispatch(int row);
    double area_height() const;
    std::string_view stores(int row) const;  // the value a choice of the row gives its field

    ListSetup setup_;
    bool guard_over_ = false;
    std::int64_t opened_in_frame_ = 0;
    bool went_down_ = false, came_up_ = false;
    bool holds_screen_ = false;   // the rest of the screen is suspended by this list
    bool banner_hidden_ = false;  // the banner was taken down by this list
    int chosen_ = -1;             // the row waiting in a late report
    engine::Timer guard_timer_{*this, 0, [this] { guard_over_ = true; }};
    engine::Timer report_timer_{*this, 1, [this] { finish_late_report(); }};
};

}  // namespace quillo::widgets
