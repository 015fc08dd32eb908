#include "apps/quillo-sim/state_json.h"

#include <gtest/gtest.h>

namespace quillo::sim {
namespace {

TEST(AppStateJson, UnsetScreensPicturesAndTablesAreNull) {
    const nlohmann::json j = state_json(shell::AppState{});
    for (const char* field : {"prevroom", "afteradsgoto", "spr_addynamic", "natlangmap"})
        EXPECT_TRUE(j.at(field).is_null()) << field << " came as " << j.at(field).dump();
    EXPECT_EQ(j.at("calweight"), "6000");
    EXPECT_EQ(j.at("calfactor"), 0);
    EXPECT_EQ(j.at("banner_height"), 72);
    EXPECT_EQ(j.at("calibration_message"), "");
}

TEST(AppStateJson, SetFieldsShowTheirValues) {
    shell::AppState s;
    s.prevroom = "bigbannerroom";
    s.afteradsgoto = shell::AfterInterstitial::go_to("scalesroom");
    s.spr_addynamic = 4;
    s.natlangmap = std::map<std::string, std::string>{{"hello", "Hello"}};
    s.calfactor = 2.5;
    const nlohmann::json j = state_json(s);
    EXPECT_EQ(j.at("prevroom"), "bigbannerroom");
    EXPECT_EQ(j.at("afteradsgoto"), "scalesroom");
    EXPECT_EQ(j.at("spr_addynamic"), true);
    EXPECT_EQ(j.at("natlangmap"), (nlohmann::json{{"hello", "Hello"}}));
    EXPECT_EQ(j.at("calfactor"), 2.5);
}

// The yes/no fields keep the data model's numbers 1 and 0 that scenarios compare, not true/false.
TEST(AppStateJson, YesNoFieldsShowAsOneOrZero) {
    shell::AppState s;
    s.exitfromadscreen = true;
    const nlohmann::json j = state_json(s);
    for (const char* field : {"calibrated", "stabilized", "exitfromadscreen", "allowwebview", "allowfake", "istablet",
                              "usevideoads", "usecookies", "bigblogad"})
        EXPECT_TRUE(j.at(field).is_number_integer()) << field << " came as " << j.at(field).dump();
    EXPECT_EQ(j.at("exitfromadscreen"), 1);
    EXPECT_EQ(j.at("allowwebview"), 1);
    EXPECT_EQ(j.at("calibrated"), 0);
}

}  // namespace
}  // namespace quillo::sim
