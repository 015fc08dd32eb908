// What the current screen is doing, by name: the steps every screen keeps in the state record's
// `status`, in one place. The numbers are those the state record and the scenario runner's dump
// show; a screen uses only its own names (1 is a calibration phase on the main screen, a tare
// on a scale screen, the first view on the visual screen).
#pragma once

namespace quillo::shell::status {

inline constexpr int idle = 0;  // nothing runs: weighing, or waiting for a touch

// The main screen: the digital calibration's two timed phases.
inline constexpr int calibration_neutral = 1;  // the phone lies empty
inline constexpr int calibration_weight = 2;   // the calibration weight lies on it

// A scale screen (digital, fake): a tare runs.
inline constexpr int taring = 1;

// The visual screen: the marks on the first view, on the second, then the result.
inline constexpr int visual_first_view = 1;
inline constexpr int visual_second_view = 2;
inline constexpr int visual_result = 3;

// Any screen: a pop-up (the rate dialog, the exit pop-up) is open.
inline constexpr int popup_open = 6;

// Whether a digital calibration phase runs on the main screen.
inline bool calibrating(int s) { return s == calibration_neutral || s == calibration_weight; }

}  // namespace quillo::shell::status

namespace quillo::shell {

// The boot screen's own steps, beside `status` (which stays idle there).
enum class BootStep {
    starting,  // the settings are read; the server is not asked yet
    asked,     // the ads configuration is asked (the run clock may still read 0 then)
    went_on,   // went on without the server's answer
};

}  // namespace quillo::shell
