// The display the app is drawn on, and what reaches the user beside the drawing: text
// measuring, the description screen readers read, the wish for less motion, and the system's
// own ad banner (Windows Phone).
#pragma once

#include "platform/canvas.h"
#include "platform/semantics.h"

namespace quillo::platform {

class Screen {
public:
    virtual ~Screen() = default;
    // The display's size in pixels, and where the app's drawing area starts below the system's bar.
    virtual int display_width() const = 0;
    virtual int display_height() const = 0;
    virtual int drawing_area_top() const { return 0; }
    virtual const TextMetrics& text_metrics() const = 0;
    // A new description of the screen; called only when it differs from the one before.
    virtual void show_semantics(const Semantics&) {}
    // The user asked for less motion: what only decorates stands still.
    virtual bool reduced_motion() const { return false; }
    // The system's own ad banner, `bottom_gap` pixels above the display's bottom edge.
    virtual void system_ad_banner(bool /*on*/, double /*bottom_gap*/) {}
};

}  // namespace quillo::platform
