#include "apps/quillo-sim/state_json.h"

#include "engine/field_sink.h"

namespace quillo::sim {
namespace {

nlohmann::json screen_or_null(const std::string& screen) {
    return screen.empty() ? nlohmann::json(nullptr) : nlohmann::json(screen);
}

}  // namespace

nlohmann::json state_json(const shell::AppState& s) {
    nlohmann::json out = nlohmann::json::object();
    out["disableads"] = s.disableads;
    out["firstrunhelp"] = s.firstrunhelp;
    out["newtheme"] = s.newtheme;
    out["program_language"] = s.program_language;
    out["fcm_id"] = s.fcm_id;
    out["showuninstallreason"] = s.showuninstallreason;
    out["calweight"] = s.calweight;
    out["scaletype"] = s.scaletype;
    out["units"] = s.units;
    out["sensitivity"] = s.sensitivity;
    out["decimals"] = s.decimals;
    out["calfactor"] = s.calfactor;
    out["stabilize_on"] = s.stabilize_on;
    out["fake1"] = s.fake1;
    out["fake2"] = s.fake2;
    out["fake3"] = s.fake3;
    out["fake4"] = s.fake4;
    out["randomfake"] = s.randomfake;
    out["calibrated_visual"] = s.calibrated_visual;
    out["visual_angle"] = s.visual_angle;
    out["shown_vid_help_note"] = s.shown_vid_help_note;

    out["status"] = s.status;
    out["calibrated"] = engine::zero_one(s.calibrated);
    out["caltimeleft"] = s.caltimeleft;
    out["calibration_message"] = s.calibration_message;
    out["weight"] = s.weight;
    out["weight_fake"] = s.weight_fake;
    out["stabilized"] = engine::zero_one(s.stabilized);
    out["selected_item"] = s.selected_item;
    out["banner_height"] = s.banner_height;
    out["prevroom"] = screen_or_null(s.prevroom);
    out["afteradsgoto"] = screen_or_null(s.afteradsgoto.screen);
    out["exitfromadscreen"] = engine::zero_one(s.exitfromadscreen);
    out["ads_paused"] = engine::zero_one(s.ads_paused);
    out["allowwebview"] = engine::zero_one(s.allowwebview);
    out["allowfake"] = engine::zero_one(s.allowfake);
    out["istablet"] = engine::zero_one(s.istablet);
    out["andversion"] = s.andversion;
    out["andrelease"] = s.andrelease;
    out["adprog"] = s.adprog;
    out["usevideoads"] = engine::zero_one(s.usevideoads);
    out["usecookies"] = engine::zero_one(s.usecookies);
    out["bigblogad"] = engine::zero_one(s.bigblogad);
    out["spr_addynamic"] = s.spr_addynamic != 0 ? nlohmann::json(true) : nlohmann::json(nullptr);
    out["camera_filename"] = s.camera_filename;
    out["camera_filepath"] = s.camera_filepath;
    out["version"] = s.version;
    out["converted_value"] = s.converted_value;
    out["natlangmap"] = s.natlangmap ? nlohmann::json(*s.natlangmap) : nlohmann::json(nullptr);
    return out;
}

}  // namespace quillo::sim
