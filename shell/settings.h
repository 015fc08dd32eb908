// The keys of Profile.ini, each with the one default that every reader of it uses. A setting
// mirrors the AppState field of the same name, whose initial value is that default.
#pragma once

#include <string_view>

namespace quillo::shell {

template <class T>
struct Setting {
    std::string_view section;
    std::string_view key;
    T fallback;  // what a missing section or key reads as
};
using TextSetting = Setting<std::string_view>;
using RealSetting = Setting<double>;

namespace settings {
inline constexpr RealSetting disableads{"User", "disableads", 0};
inline constexpr TextSetting firstrunhelp{"User", "firstrunhelp", "show"};
inline constexpr RealSetting newtheme{"User", "newtheme", 0};
inline constexpr TextSetting program_language{"User", "program_language", ""};
inline constexpr TextSetting fcm_id{"User", "fcm_id", ""};
inline constexpr RealSetting showuninstallreason{"User", "showuninstallreason", 1};
inline constexpr TextSetting calweight{"User", "calweight", "6000"};
inline constexpr TextSetting scaletype{"User", "scaletype", "Digital"};
inline constexpr TextSetting units{"User", "units", "Grams"};
inline constexpr TextSetting sensitivity{"User", "sensitivity", "20"};
inline constexpr TextSetting decimals{"User", "decimals", "2"};
inline constexpr RealSetting calfactor{"User", "calfactor", 0};
inline constexpr RealSetting stabilize_on{"User", "stabilize_on", 0};
inline constexpr TextSetting fake1{"User", "fake1", "0"};
inline constexpr TextSetting fake2{"User", "fake2", "0"};
inline constexpr TextSetting fake3{"User", "fake3", "0"};
inline constexpr TextSetting fake4{"User", "fake4", "0"};
inline constexpr RealSetting randomfake{"User", "randomfake", 0};
inline constexpr RealSetting calibrated_visual{"User", "calibrated_visual", 0};
inline constexpr RealSetting visual_angle{"User", "visual_angle", 0};
inline constexpr RealSetting shown_vid_help_note{"User", "shown_vid_help_note", 0};
inline constexpr TextSetting ratedme{"program", "ratedme", ""};
}  // namespace settings

}  // namespace quillo::shell
