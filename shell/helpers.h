// Small helpers that many screens share. Texts count positions from 1, as everywhere here.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillo::shell {

struct App;

// A space or a tab: the blanks that numbers and settings lines may carry around them.
bool is_blank(char c);
// Removes leading and trailing spaces (only the space character counts).
std::string trim(std::string_view text);
// Part `part` (from 1; 0 counts as 1) of a text divided by `divider`; empty past the last part.
std::string string_split_get(std::string_view text, char divider, int part);
// Whether the text holds one of the characters the text fields refuse.
bool has_symbols(std::string_view text);
// Spaces, colons, points and slashes become %20, %3A, %2E and %2F; nothing else changes.
std::string url_encode(std::string_view text);
// The leading number of a text ("12abc" is 12, "abc" is 0): how text settings become numbers.
double text_number(std::string_view text);
// The same rule under the name the boot code knows it by: 0 for a text without digits,
// otherwise the text's numeric value.
inline constexpr double (&real2)(std::string_view) = text_number;
// The text as a number when it holds one decimal number and nothing else (blanks around it
// allowed); how settings files read reals.
std::optional<double> number_from_text(std::string_view text);
// A number in the default number form: whole values without decimals, others with two.
std::string number_text(double value);
// How the converter's value field shows a long value: more than 15 characters become the first 14 and
// "..". Characters are counted as code points, so a cut never splits one.
std::string shortened_value(std::string_view text);

// True when the current touch point lies strictly inside the rectangle (room coordinates).
bool in_rectangle(const App& app, double left, double top, double right, double bottom);
// Button feedback: a 60 ms vibration on Android, nothing elsewhere.
void vibrate(App& app);
// A vibration of `ms` milliseconds on Android, nothing elsewhere.
void immersion_play_effect(App& app, int ms);
// The feedback every button gives: the short vibration, then the click sound.
void button_feedback(App& app);
// The shorter buzz some buttons give (immersion_play_effect's 38 ms on Android), then the click.
inline constexpr int kShortVibrationMs = 38;
void short_button_feedback(App& app);
// Fits the view to the display (on Android and iOS: 640 x 1137 filling the whole display).
void adjust_view(App& app);
// The theme's backdrop for the current screen (and the plain promotion strip's picture).
void set_background(App& app);
// The end-of-run clean-up: frees the downloaded house-ad picture.
void exit_clean(App& app);
// Ends the application: the platform's exit call on Android, then the end of the run.
void end_application(App& app);

}  // namespace quillo::shell
