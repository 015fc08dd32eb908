// The one application-state record: every setting the app keeps in Profile.ini, mirrored in a
// field of the same name, and the run-time values that more than one screen shares. It lives
// for the whole run; screens read and change its fields directly.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "shell/interstitial.h"
#include "shell/settings.h"

namespace quillo::shell {

// The app's version as the main screen shows it: the build's version (QUILLO_VERSION, from
// CMake's project version) cut to its first three characters, "16.".
inline std::string version_shown() { return std::string(QUILLO_VERSION).substr(0, 3); }

struct AppState {
    // --- settings (section User of Profile.ini); text settings stay text until used
    double disableads = settings::disableads.fallback;
    std::string firstrunhelp{settings::firstrunhelp.fallback};
    double newtheme = settings::newtheme.fallback;
    std::string program_language{settings::program_language.fallback};
    std::string fcm_id{settings::fcm_id.fallback};
    double showuninstallreason = settings::showuninstallreason.fallback;
    std::string calweight{settings::calweight.fallback};
    std::string scaletype{settings::scaletype.fallback};
    std::string units{settings::units.fallback};
    std::string sensitivity{settings::sensitivity.fallback};
    std::string decimals{settings::decimals.fallback};
    double calfactor = settings::calfactor.fallback;
    double stabilize_on = settings::stabilize_on.fallback;
    std::string fake1{settings::fake1.fallback}, fake2{settings::fake2.fallback};
    std::string fake3{settings::fake3.fallback}, fake4{settings::fake4.fallback};
    double randomfake = settings::randomfake.fallback;
    double calibrated_visual = settings::calibrated_visual.fallback;
    double visual_angle = settings::visual_angle.fallback;
    double shown_vid_help_note = settings::shown_vid_help_note.fallback;

    // --- run-time values
    int status = 0;  // what the screen is doing: the named steps of shell/status.h
    bool calibrated = false;
    double caltimeleft = 0;
    std::string calibration_message;
    double weight = 0;
    std::string weight_fake = "0";  // the fake scale's target, mg as text
    bool stabilized = false;
    int selected_item = 0;
    int banner_height = 72;
    std::string prevroom;      // a screen name; empty when unset
    AfterInterstitial afteradsgoto;  // what the interstitial opened last leads to (shell/interstitial.h)
    bool exitfromadscreen = false;  // the way out has begun (the main page's back button)
    bool ads_paused = false;  // the user paused the house ads' changes for the rest of the run
    bool allowwebview = true;
    bool allowfake = false;
    bool istablet = false;
    double andversion = 0;
    double andrelease = 3;
    std::string adprog = "apsa_ql";
    bool usevideoads = false;  // the server's setting: video ads in place of web-view ads
    bool usecookies = false;
    bool bigblogad = false;
    int spr_addynamic = 0;  // a downloaded picture's id; 0 is none
    std::string camera_filename = "quillophoto.jpg";
    std::string camera_filepath = "/CameraQL";
    std::string version = version_shown();
    std::string converted_value;  // the converter's last result; empty while there is none
    std::optional<std::map<std::string, std::string>> natlangmap;
};

}  // namespace quillo::shell
