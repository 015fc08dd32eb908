#include "platform/sdl/input_router.h"

namespace quillo::platform::sdl {

using platform::InputEvent;

// Sizes and ratios of zero or less become 1. A ratio of 0 would map every position to the same
// point.
void InputRouter::set_geometry(const Letterbox& box, int window_w, int window_h, double points_to_pixels) {
    box_ = box;
    window_w_ = window_w > 0 ? window_w : 1;
    window_h_ = window_h > 0 ? window_h : 1;
    points_to_pixels_ = points_to_pixels > 0 ? points_to_pixels : 1;
}

void InputRouter::to_view(double wx, double wy, double& vx, double& vy) const {
    box_.to_view(wx, wy, points_to_pixels_, vx, vy);
}

void InputRouter::press(double vx, double vy) {
    down_ = true;
    down_in_dialog_ = platform_.overlay().active();
    if (down_in_dialog_) platform_.overlay().press(vx, vy);
    else platform_.push_input(InputEvent{InputEvent::Kind::press, vx, vy});
}

void InputRouter::release(double vx, double vy) {
    if (!down_) return;
    down_ = false;
    if (down_in_dialog_) platform_.overlay().release(vx, vy);
    else platform_.push_input(InputEvent{InputEvent::Kind::release, vx, vy});
}

void InputRouter::move(double vx, double vy) {
    // A touch screen only knows where a finger is while it touches.
    if (!down_) return;
    if (down_in_dialog_) platform_.overlay().move(vx, vy);
    else platform_.push_input(InputEvent{InputEvent::Kind::move, vx, vy});
}

void InputRouter::key(const SDL_KeyboardEvent& k) {
    common::DialogOverlay& dialogs = platform_.overlay();
    const bool shift = (k.keysym.mod & KMOD_SHIFT) != 0;
    using platform::FocusKey;
    const bool arrows_to_focus = !dialogs.active() && platform_.focus_takes_arrows();
    switch (k.keysym.sym) {
        case SDLK_UP:
            if (arrows_to_focus) platform_.push_focus_input({FocusKey::up, -1, shift});
            else platform_.tilt_source().nudge(1, shift);
            return;
        case SDLK_DOWN:
            if (arrows_to_focus) platform_.push_focus_input({FocusKey::down, -1, shift});
            else platform_.tilt_source().nudge(-1, shift);
            return;
        default: break;
    }
    if (dialogs.active()) {
        switch (k.keysym.sym) {
            case SDLK_RETURN:
            case SDLK_KP_ENTER: dialogs.key(common::DialogOverlay::Key::enter); break;
            case SDLK_ESCAPE: dialogs.key(common::DialogOverlay::Key::escape); break;
            case SDLK_AC_BACK: dialogs.key(common::DialogOverlay::Key::back); break;
            case SDLK_BACKSPACE: dialogs.key(common::DialogOverlay::Key::backspace); break;
            // The keyboard stays in the dialog: Tab goes round its entry and buttons.
            case SDLK_TAB: dialogs.key(shift ? common::DialogOverlay::Key::previous : common::DialogOverlay::Key::next); break;
            case SDLK_SPACE: dialogs.key(common::DialogOverlay::Key::press); break;
            case SDLK_v:
                if (k.keysym.mod & KMOD_CTRL) dialogs.type(platform_.system().clipboard());
                break;
            default: break;
        }
        return;
    }
    if (k.repeat) return;
    switch (k.keysym.sym) {
        case SDLK_ESCAPE: platform_.push_input(InputEvent{InputEvent::Kind::key_escape}); break;
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK: platform_.push_input(InputEvent{InputEvent::Kind::key_back}); break;
        case SDLK_TAB: platform_.push_focus_input({shift ? FocusKey::previous : FocusKey::next}); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_SPACE: platform_.push_focus_input({FocusKey::activate}); break;
        case SDLK_LEFT: platform_.push_focus_input({FocusKey::left, -1, shift}); break;
        case SDLK_RIGHT: platform_.push_focus_input({FocusKey::right, -1, shift}); break;
        default: break;
    }
}

bool InputRouter::handle(const SDL_Event& ev) {
    double vx = 0, vy = 0;
    switch (ev.type) {
        case SDL_QUIT: return false;
        case SDL_MOUSEBUTTONDOWN:
            if (ev.button.which == SDL_TOUCH_MOUSEID) break;  // the finger event says it
            to_view(ev.button.x, ev.button.y, vx, vy);
            if (ev.button.button == SDL_BUTTON_LEFT) press(vx, vy);
            else if (ev.button.button == SDL_BUTTON_RIGHT && !platform_.overlay().active())
                platform_.push_input(InputEvent{InputEvent::Kind::right_press, vx, vy});
            break;
        case SDL_MOUSEBUTTONUP:
            if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
            to_view(ev.button.x, ev.button.y, vx, vy);
            release(vx, vy);
            break;
        case SDL_MOUSEMOTION:
            if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
            to_view(ev.motion.x, ev.motion.y, vx, vy);
            move(vx, vy);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            // One finger is the touch; others are ignored until it lifts.
            if (ev.type == SDL_FINGERDOWN && !finger_down_) {
                finger_down_ = true;
                finger_ = ev.tfinger.fingerId;
            } else if (!finger_down_ || ev.tfinger.fingerId != finger_) {
                break;
            }
            to_view(ev.tfinger.x * window_w_, ev.tfinger.y * window_h_, vx, vy);
            if (ev.type == SDL_FINGERDOWN) press(vx, vy);
            else if (ev.type == SDL_FINGERMOTION) move(vx, vy);
            else {
                finger_down_ = false;
                release(vx, vy);
            }
            break;
        }
        case SDL_MOUSEWHEEL: {
            const int steps = ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -ev.wheel.y : ev.wheel.y;
            if (steps == 0) break;
            // Over an open dialog the wheel scrolls its text (up shows earlier lines).
            if (platform_.overlay().active()) platform_.overlay().scroll(-3 * steps);
            else platform_.tilt_source().nudge(steps, (SDL_GetModState() & KMOD_SHIFT) != 0);
            break;
        }
        case SDL_KEYDOWN: key(ev.key); break;
        case SDL_TEXTINPUT:
            // Text goes to the entry while it has the keyboard (a Space on a button pressed it).
            if (platform_.overlay().wants_text() && platform_.overlay().focused_button() < 0)
                platform_.overlay().type(ev.text.text);
            break;
        default: break;
    }
    return true;
}

void InputRouter::sync_text_input() {
    const bool want = platform_.overlay().wants_text();
    if (want == text_input_on_) return;
    text_input_on_ = want;
    if (want) SDL_StartTextInput();
    else SDL_StopTextInput();
}

}  // namespace quillo::platform::sdl
