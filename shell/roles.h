// Roles that objects of one subsystem play on screens that another subsystem fills. The shell
// declares the role, the owner's object takes it on, and whoever needs it finds it by kind
// (engine.find<Role>()), so no subsystem includes another's objects to reach them.
#pragma once

#include <string_view>

#include "shell/app.h"

namespace quillo::shell {

struct SettingRow;

// The main screen's controller, which a pick-list hands its chosen row to.
class MainController : public Obj {
public:
    // `row` of a list whose rows choose `setting` was chosen (and is in `selected_item`); the
    // controller stores the row's text in the setting (shell/settings_model.h). `setting` is
    // nullptr for a list of other things.
    virtual void take_list_choice(const SettingRow* setting, int row) = 0;

protected:
    MainController(App& app, std::string_view name) : Obj(app, name) {}
};

// An open pick-list (the widgets' list). It holds the keys while it exists.
class PickList {
public:
    virtual ~PickList() = default;
    // Closes the list without a choice (a row already chosen is still reported).
    virtual void close_list() = 0;
    // A list hidden while it waits to report a chosen row reports it now.
    virtual void report_waiting() = 0;
};

// Whether a pick-list is open on the current screen.
bool list_open(const App& app);
// Closes every open pick-list, giving the screen and the banner back.
void close_all_lists(App& app);
// Lets every list that waits to report a chosen row report it now, before the screen acts on
// the settings (a page left in that wait would store the value from before the choice).
void report_waiting_lists(App& app);

// A page of room0 with something to do as the view leaves it: a settings page stores its
// fields. Whatever takes the view off a page first tells it, through leave_page().
class LeavablePage {
public:
    virtual ~LeavablePage() = default;
    virtual bool stands_at(double view_x) const = 0;
    // The view is about to leave the page.
    virtual void leaving() = 0;
};

// Tells the page the view stands on, if it has something to do then, that the view leaves it.
void leave_page(App& app);

// The button that runs the digital calibration on the main page: when its running phase began.
class CalibrationClock {
public:
    virtual ~CalibrationClock() = default;
    virtual double phase_started_ms() const = 0;  // run-clock ms
};

// The start button, whose look follows whether the selected scale is calibrated.
class CalibratedLook {
public:
    virtual ~CalibratedLook() = default;
    virtual void show_calibrated(bool calibrated) = 0;
};

// A scale screen's controller, whose tare it is (the digital scale's readout starts a 3-second
// tare, the visual scale puts its marks back): the tare button hands its touch to it.
class ScreenTare {
public:
    virtual ~ScreenTare() = default;
    virtual void tare() = 0;
};

// The top banner, for a page that must keep its own texts clear of it.
class TopBanner {
public:
    virtual ~TopBanner() = default;
    // How far down the page the banner reaches once it has slid in; 0 while it is not drawn.
    virtual double bottom_at_rest() const = 0;
};

// The marker that a visual calibration is running; it outlives screens while it runs.
class VisualCalibrationMark {
public:
    virtual ~VisualCalibrationMark() = default;
};

}  // namespace quillo::shell
