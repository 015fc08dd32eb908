#include "scales/visual/visual_scale_controller.h"

#include "engine/semantics.h"

#include "ads/ads.h"
#include "scales/common/common.h"
#include "scales/visual/calibration_visual.h"
#include "scales/visual/photo_backdrop.h"
#include "scales/visual/photo_capture.h"
#include "shell/display_units.h"
#include "shell/fitted_text.h"
#include "shell/helpers.h"
#include "shell/languages.h"
#include "shell/status.h"

namespace quillo::visual {
namespace {

using platform::Font;
using platform::HAlign;
using platform::TextStyle;

constexpr double kOpeningSpan = 100;  // each reference point's distance from the line at first
constexpr int kVisualScaleVideo = 2;

constexpr char kLinedUp[] = "Have you lined up the phone with the apparatus?";
constexpr char kPhotoStart[] =
    "After taking photo it may take a while to load in.  Also if required press Rotate button.  Continue?";
constexpr char kWeightPhoto[] = "Now place known weight on balance and take new photo!";
constexpr char kWeightLinedUp[] = "Now place known weight on balance and line up with phone!";
constexpr char kSecondPhoto[] = "Have you taken 2nd image with camera?";
constexpr char kDemoQuestion[] = "Do you want to watch the video demonstration first? (Recommended!)";

// The status panel near the top of the screen, in the digital scale's look.
constexpr double kPanelLeft = 40, kPanelRight = 600, kPanelTop = 110, kPanelBottom = 300;
constexpr double kFirstLineY = 135, kSecondLineY = 235;
constexpr double kPanelTextWidth = kPanelRight - kPanelLeft - 2 * 20;  // a margin each side

constexpr platform::Color kBottomColour = platform::colors::red;
constexpr platform::Color kTopColour{0, 255, 0};
constexpr platform::Color kLineColour = platform::colors::yellow;
constexpr double kCircleRadius = 10, kCircleSpread = 50, kLineWidth = 3;

}  // namespace

VisualScaleController::VisualScaleController(shell::App& a) : Obj(a, "visualob") {
    set_sprite("spr_visualob");
    depth = 10;
}

bool VisualScaleController::photo_mode() const {
    return app.variant().photo == shell::SystemVariant::Photo::camera && !st().istablet;
}

bool VisualScaleController::calibrating() const { return engine().exists<shell::VisualCalibrationMark>(); }

void VisualScaleController::set_look(Look l) {
    look = l;
    image_index = l == Look::ok ? 1 : 0;
}

void VisualScaleController::reset_view(int view) {
    const double mid = engine().room_height() / 2;
    ViewMarks v = view == 1 ? ViewMarks{&marks.top, &marks.line, &marks.base}
                            : ViewMarks{&marks.top2, &marks.line2, &marks.base2};
    *v.top = mid - kOpeningSpan;
    *v.line = mid;
    *v.base = mid + kOpeningSpan;
}

ViewMarks VisualScaleController::touched_view() {
    if (st().status == shell::status::visual_first_view) return {&marks.top, &marks.line, &marks.base};
    return {&marks.top2, &marks.line2, &marks.base2};
}

void VisualScaleController::on_create() {
    shell::set_background(app);
    shell::ads_show(app);
    st().status = shell::status::idle;
    reset_view(1);
    reset_view(2);
    selected = 0;
    starttime = 0;
    calsuccess = false;
    set_look(Look::start);
    if (st().calibrated_visual == 0)
        engine().ask_question(*this, demo_question, kDemoQuestion, [this](const engine::DialogAnswer& a) {
            if (a.ok) platform().system().open_url(ads::demo_video_page(app.config, kVisualScaleVideo), true);
            permission_check(app);
        });
    else
        permission_check(app);
}

void VisualScaleController::on_press() {
    if (!visible) return;
    shell::button_feedback(app);
    if (look == Look::ok) press_ok();
    else press_start();
}

void VisualScaleController::press_start() {
    if (photo_mode()) {
        camera_start(app);
        ask_yes(start_question, kPhotoStart, &VisualScaleController::start_first_view);
    } else {
        ask_yes(start_question, kLinedUp, &VisualScaleController::start_first_view);
    }
}

void VisualScaleController::press_ok() {
    if (st().status == shell::status::visual_first_view) {
        engine().show_message(*this, weight_message, photo_mode() ? kWeightPhoto : kWeightLinedUp,
                              [this](const engine::DialogAnswer& a) {
                                  if (a.ok) ask_second_view();
                              });
    } else if (st().status == shell::status::visual_second_view) {
        if (calibrating()) {
            finish_visual_calibration(app, marks, calsuccess);
            return;
        }
        has_reading = visual_get_weight(st(), marks);
        st().status = shell::status::visual_result;
        set_look(Look::start);
    }
}

void VisualScaleController::ask_second_view() {
    if (photo_mode()) {
        camera_start(app);
        ask_yes(second_question, kSecondPhoto, &VisualScaleController::start_second_view);
    } else {
        ask_yes(second_question, kLinedUp, &VisualScaleController::start_second_view);
    }
}

void VisualScaleController::start_first_view() {
    st().status = shell::status::visual_first_view;
    set_look(Look::ok);
    load_photo();
}

void VisualScaleController::start_second_view() {
    marks.top2 = marks.top;
    marks.line2 = marks.line;
    marks.base2 = marks.base;
    st().status = shell::status::visual_second_view;
    set_look(Look::ok);
    load_photo();
    calsuccess = true;
}

void VisualScaleController::ask_yes(engine::Request& slot, const char* question, void (VisualScaleController::*on_yes)()) {
    engine().ask_question(*this, slot, question, [this, on_yes](const engine::DialogAnswer& a) {
        if (a.ok) (this->*on_yes)();
    });
}

void VisualScaleController::load_photo() {
    if (PhotoBackdrop* holder = engine().find<PhotoBackdrop>()) photo_load(app, *holder);
}

bool VisualScaleController::over_control(double x, double y) const {
    for (const auto& p : engine().instances())
        if (!p->destroyed() && p->active() && p->visible && p->bbox().contains(x, y)) return true;
    return false;
}

void VisualScaleController::on_global_press() {
    pressed_empty = !over_control(engine().touch_x(), engine().touch_y());
    if (!pressed_empty) return;
    starttime = platform().clock().now_ms();
    drag_timer.set(engine::kFrameRate / 2);
}

void VisualScaleController::follow_finger() {
    drag_timer.set(kPollFrames);
    const int status = st().status;
    if (status != shell::status::visual_first_view && status != shell::status::visual_second_view) return;
    const double x = engine().touch_x(), y = engine().touch_y();
    if (over_control(x, y) || platform().clock().now_ms() - starttime <= kDragMs) return;
    const Mark m = static_cast<Mark>(selected);
    const ViewMarks view = touched_view();
    if (double* mark = view.of(m)) *mark = dragged_to(m, y, view, engine().room_height());
}

void VisualScaleController::on_global_release() {
    drag_timer.stop();
    // Only a touch that began on empty space is a tap: a quick press on a button right after
    // one must not move a mark as well.
    if (!pressed_empty || platform().clock().now_ms() - starttime > kTapMs) return;
    pressed_empty = false;
    const int status = st().status;
    if (status == shell::status::idle) return;
    const Mark m = static_cast<Mark>(selected);
    if (status == shell::status::visual_result && m != Mark::line) return;
    double* mark = touched_view().of(m);
    if (!mark) return;
    *mark = tapped_to(*mark, engine().touch_y(), engine().room_height());
    if (status == shell::status::visual_result) has_reading = visual_get_weight(st(), marks);
}

void VisualScaleController::nudge(Mark m, double dy) {
    const int status = st().status;
    if (status == shell::status::idle || (status == shell::status::visual_result && m != Mark::line)) return;
    const ViewMarks view = touched_view();
    double* mark = view.of(m);
    if (!mark) return;
    *mark = dragged_to(m, *mark + dy, view, engine().room_height());
    if (status == shell::status::visual_result) has_reading = visual_get_weight(st(), marks);
}

void VisualScaleController::tare() {
    switch (st().status) {
        case shell::status::visual_first_view: reset_view(1); break;
        case shell::status::visual_second_view: reset_view(2); break;
        case shell::status::visual_result:
            st().status = shell::status::visual_second_view;
            set_look(Look::ok);
            break;
        default: break;
    }
}

VisualScaleController::PanelLines VisualScaleController::panel_lines() const {
    const shell::AppState& s = app.state;
    PanelLines lines;
    switch (s.status) {
        case shell::status::idle:
            lines.first = "Press Start";
            lines.second = calibrating() ? "Calibration in progress.." : "Visual Digital Scales";
            break;
        case shell::status::visual_first_view:
            lines.first = "Set Centre Line";
            lines.second = "And Two Reference Points";
            break;
        case shell::status::visual_second_view:
            lines.first = "Set Weighted Line";
            lines.second = "And Check Reference Points";
            break;
        case shell::status::visual_result:
            // Read every frame, so a change of unit shows at once.
            if (has_reading) lines.first = scales::reading_format(s.weight, s.units, s.decimals);
            lines.second = std::string(shell::display_unit(s.units));
            break;
        default: break;
    }
    return lines;
}

void VisualScaleController::draw_panel(platform::Canvas& canvas) const {
    using platform::colors::silver;
    using platform::colors::white;
    canvas.rect(kPanelLeft, kPanelTop, kPanelRight, kPanelBottom, platform::colors::black, 0.94);
    canvas.rect(kPanelLeft, kPanelTop, kPanelRight, kPanelBottom, white, 1, true);
    const double mid = engine().room_width() / 2;
    const shell::AppState& s = app.state;
    const PanelLines lines = panel_lines();
    const std::string &first = lines.first, &second = lines.second;
    if (s.status == shell::status::visual_result) {
        // The reading, kept inside the panel however many digits it has.
        const shell::FittedText fitted = shell::fit_text(canvas, first, kPanelTextWidth, Font::readout,
                                                         kPanelTextWidth, Font::readout_small);
        shell::draw_fitted(canvas, mid, kFirstLineY, fitted, platform::centred_style(Font::readout, white));
    } else if (!first.empty()) {
        canvas.text(mid, kFirstLineY, first, platform::centred_style(Font::large, white));
    }
    if (!second.empty()) canvas.text(mid, kSecondLineY, second, platform::centred_style(Font::normal, silver));
}

bool VisualScaleController::marks_shown() const {
    const int status = st().status;
    return status >= shell::status::visual_first_view && status <= shell::status::visual_result;
}

// The flicker is decided here, so drawing the frame again draws it the same.
void VisualScaleController::on_step() {
    if (!visible || !marks_shown() || !photo_mode()) return;
    for (bool& lit : lit_) lit = app.random.irandom(1) == 0;
}

void VisualScaleController::draw_marks(platform::Canvas& canvas) const {
    if (!marks_shown()) return;
    const int status = st().status;
    const double W = engine().room_width();
    const bool first = status == shell::status::visual_first_view;
    const double top = first ? marks.top : marks.top2;
    const double line = first ? marks.line : marks.line2;
    const double base = first ? marks.base : marks.base2;
    if (photo_mode()) {
        // Each line flickers between its colour and black, so it shows on any photo.
        auto mark = [&](double y, platform::Color c, double circle_x, bool lit) {
            canvas.line(0, y, W, y, lit ? c : platform::colors::black, kLineWidth);
            canvas.circle(circle_x, y, kCircleRadius, c);
        };
        mark(base, kBottomColour, W / 2 - kCircleSpread, lit_[0]);
        mark(top, kTopColour, W / 2 + kCircleSpread, lit_[1]);
        mark(line, kLineColour, W / 2, lit_[2]);
        return;
    }
    canvas.sprite(app.engine.picture("spr_vis_bottomline"), 0, W / 2, base);
    canvas.sprite(app.engine.picture("spr_vis_topline"), 0, W / 2, top);
    canvas.sprite(app.engine.picture("spr_vis_baseline"), 0, W / 2, line);
}

void VisualScaleController::on_draw(platform::Canvas& canvas) {
    draw_marks(canvas);
    draw_panel(canvas);
    draw_self(canvas);  // the look's frame carries its word
}

void VisualScaleController::on_destroy() {
    // The end of the visual screen ends a calibration that ran on it.
    if (auto* mark = engine().find<shell::VisualCalibrationMark>())
        engine().destroy(*dynamic_cast<engine::Instance*>(mark));
}

void VisualScaleController::on_app_end() { shell::nat_destroy(app); }

void VisualScaleController::describe(engine::FieldSink& f) const {
    f.set("top", marks.top), f.set("line", marks.line), f.set("base", marks.base);
    f.set("top2", marks.top2), f.set("line2", marks.line2), f.set("base2", marks.base2);
    f.set("selected", selected);
    f.set("starttime", starttime);
    f.set("calsuccess", engine::zero_one(calsuccess));
    f.set("look", look == Look::ok ? "ok" : "start");
    f.request("start_question", start_question);
    f.request("weight_message", weight_message);
    f.request("second_question", second_question);
    f.request("demo_question", demo_question);
}

void VisualScaleController::describe_semantics(engine::SemanticList& out) const {
    out.add(platform::Role::button, look == Look::ok ? "OK" : "Start", bbox());
    const PanelLines lines = panel_lines();
    const std::string shown = lines.second.empty() ? lines.first : lines.first + " " + lines.second;
    out.add(platform::Role::readout, "Status", engine::Box{kPanelLeft, kPanelTop, kPanelRight, kPanelBottom}).value = shown;
}

}  // namespace quillo::visual
