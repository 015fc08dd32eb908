// The text fields: the dialog round trip shared by every dialog field, and what each field of
// the settings pages, made from its setting's row, asks, shows and opens.
#include <gtest/gtest.h>

#include "widget_fixture.h"
#include "widgets/text_field.h"

namespace quillo::widgets {
namespace {

class TextFieldFixture : public testing::WidgetFixture {
protected:
    void SetUp() override { open_room(); }
    TextField& place(std::string_view key, double y = 300) {
        return engine.create<TextField>(100, y, app, setting(key));
    }
    const platform::headless::OpenDialog* newest_dialog() const {
        const auto& d = store.platform.open_dialogs();
        return d.empty() ? nullptr : &d.back();
    }
};

TEST_F(TextFieldFixture, ATouchAsksWithThePromptAndTheCurrentValue) {
    state.calweight = "4500";
    auto& field = place("calweight");
    tap_on(field);
    const auto* dialog = newest_dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->kind, platform::DialogKind::text);
    EXPECT_EQ(dialog->text, "Enter calibration weight e.g 6000MG");
    EXPECT_EQ(dialog->initial, "4500");
    EXPECT_EQ(field.txt.id(), dialog->id);
    EXPECT_EQ(store.platform.sounds(), (std::vector<std::string>{"click"}));
    EXPECT_EQ(store.platform.vibrations(), (std::vector<int>{60}));
}

TEST_F(TextFieldFixture, AnAnswerIsStoredOrRefusedByTheRule) {
    auto& field = place("calweight");
    tap_on(field);
    answer_text(field.txt.id(), true, "250");
    EXPECT_EQ(state.calweight, "250");
    EXPECT_FALSE(field.txt.pending());

    tap_on(field);
    answer_text(field.txt.id(), true, "-5");
    EXPECT_EQ(state.calweight, "250") << "a refused answer leaves the value";
    ASSERT_NE(newest_dialog(), nullptr);
    EXPECT_EQ(newest_dialog()->kind, platform::DialogKind::message);
    EXPECT_EQ(newest_dialog()->text, "Error: contains symbols!");
}

TEST_F(TextFieldFixture, CancellingLeavesTheValue) {
    state.decimals = "2";
    auto& field = place("decimals");
    tap_on(field);
    answer_text(field.txt.id(), false, "");
    EXPECT_EQ(state.decimals, "2");
    EXPECT_FALSE(field.txt.pending()) << "the answer returns the field to idle";
}

TEST_F(TextFieldFixture, OnlyTheAnswerToItsOwnNewestDialogCounts) {
    auto& a = place("calweight");
    auto& b = place("fake1", 500);
    tap_on(a);
    const platform::Handle first = a.txt.id();
    tap_on(a);
    const platform::Handle second = a.txt.id();
    tap_on(b);
    answer_text(first, true, "111");
    EXPECT_EQ(state.calweight, "6000") << "an older dialog of the field no longer counts";
    EXPECT_EQ(state.fake1, "0") << "another field's answer is not taken";
    answer_text(b.txt.id(), true, "42");
    EXPECT_EQ(state.fake1, "42");
    EXPECT_EQ(state.calweight, "6000");
    answer_text(second, true, "333");
    EXPECT_EQ(state.calweight, "333");
}

TEST_F(TextFieldFixture, DecimalsEmptyBringsBackThePlaceholder) {
    auto& field = place("decimals");
    frame();
    EXPECT_TRUE(drew("2"));
    tap_on(field);
    answer_text(field.txt.id(), true, "");
    EXPECT_EQ(state.decimals, "");
    EXPECT_TRUE(drew("e.g 2 for 0.22"));
    EXPECT_FALSE(drew(""));
}

TEST_F(TextFieldFixture, AValueTooLongForTheFieldIsCutToFitIt) {
    const struct {
        std::string value, shown;
    } cases[] = {{"6000", "6000"}, {std::string(15, '9'), std::string(15, '9')},
                 // Fits the field's width however many characters it has: whole.
                 {std::string(20, '9'), std::string(20, '9')},
                 {"Scales not accurate enough", "Scales not accurate enough"},
                 // Wider than the field (10 pixels a character): cut at its edge.
                 {std::string(40, '9'), std::string(34, '9') + ".."}};
    for (const auto& c : cases) {
        state.calweight = c.value;
        auto& field = place("calweight");
        frame();
        const platform::DrawOp* drawn = nullptr;
        for (const auto& op : engine.canvas().ops())
            if (op.kind == platform::DrawOp::Kind::text && op.text == c.shown) drawn = &op;
        ASSERT_NE(drawn, nullptr) << "expected the value " << c.value << " to be drawn as " << c.shown;
        const double right = drawn->x + engine.canvas().text_width(drawn->style.font, c.shown) * drawn->style.xscale;
        EXPECT_LE(right, field.bbox().right) << "expected " << c.shown << " to end inside the field at "
                                             << field.bbox().right << ", it ends at " << right;
        if (c.shown.ends_with("..")) {
            EXPECT_GT(right + engine.canvas().text_width(drawn->style.font, "9"), field.bbox().right - TextField::kValueMargin)
                << "cut at the field's edge, not before it";
        }
        EXPECT_EQ(drawn->style.xscale, 1) << "a value cut to fit is drawn at its full width";
        EXPECT_EQ(state.calweight, c.value) << "the setting keeps the whole value";
        engine.destroy(field);
        frame();
    }
}

TEST_F(TextFieldFixture, PlaceholdersOfEachMember) {
    state.calweight = state.units = state.sensitivity = "";
    place("calweight");
    place("units");
    place("sensitivity");
    frame();
    EXPECT_TRUE(drew("e.g 6000"));
    EXPECT_TRUE(drew("Grams etc..."));
    EXPECT_EQ(drawn_texts().size(), 2u) << "the sensitivity field draws nothing while empty";
}

TEST_F(TextFieldFixture, ListFieldsOpenTheirList) {
    auto& units = place("units");
    tap_on(units);
    EXPECT_NE(engine.find_named("menu_units"), nullptr);
    EXPECT_TRUE(store.platform.open_dialogs().empty());
    EXPECT_EQ(store.platform.sounds(), (std::vector<std::string>{"click"}));
}

TEST_F(TextFieldFixture, TheSensitivityFieldVibratesWithoutTheClick) {
    auto& field = place("sensitivity");
    tap_on(field);
    EXPECT_NE(engine.find_named("menu_sensitivity1"), nullptr);
    EXPECT_EQ(store.platform.vibrations(), (std::vector<int>{60}));
    EXPECT_TRUE(store.platform.sounds().empty());
}

TEST_F(TextFieldFixture, AHiddenFieldIgnoresTouches) {
    auto& field = place("calweight");
    field.visible = false;
    tap_on(field);
    EXPECT_TRUE(store.platform.open_dialogs().empty());
    EXPECT_TRUE(store.platform.vibrations().empty());
}

struct FakeCase {
    platform::Os os;
    int n;
    const char* prompt;
    const char* label;
    double label_dx;
};
// Names the case in GoogleTest's output; it must share the namespace of FakeCase to be found.
void PrintTo(const FakeCase& c, std::ostream* os) { *os << platform::os_name(c.os) << " field " << c.n; }

class StoredValueFields : public TextFieldFixture, public ::testing::WithParamInterface<FakeCase> {};

TEST_P(StoredValueFields, PromptAndLabelFollowTheMode) {
    const FakeCase& c = GetParam();
    store.platform.setup.os = c.os;
    auto& field = place("fake" + std::to_string(c.n));
    EXPECT_EQ(field.name(), "txt_fake" + std::to_string(c.n));
    frame();
    bool labelled = false;
    for (const auto& op : engine.canvas().ops())
        if (op.kind == platform::DrawOp::Kind::text && op.text == c.label) {
            labelled = true;
            EXPECT_EQ(op.x, field.x + c.label_dx);
            EXPECT_EQ(op.y, field.y + 15);
        }
    EXPECT_TRUE(labelled) << "expected the label " << c.label;
    tap_on(field);
    ASSERT_FALSE(store.platform.open_dialogs().empty());
    EXPECT_EQ(store.platform.open_dialogs().back().text, c.prompt);
}

// Android expects the neutral wording with the label 13 pixels in; the other systems expect the
// "fake" wording, which names the corner, at 20 pixels. The four numbers are spread over the
// systems, not tried on each.
INSTANTIATE_TEST_SUITE_P(
    ByMode, StoredValueFields,
    ::testing::Values(FakeCase{platform::Os::android, 1, "Edit Stored Value 1", "WEIGHT 1:", 13},
                      FakeCase{platform::Os::android, 4, "Edit Stored Value 4", "WEIGHT 4:", 13},
                      FakeCase{platform::Os::windows, 1, "Enter fake reading value 1 (top left)", "FAKE 1:", 20},
                      FakeCase{platform::Os::ios, 2, "Enter fake reading value 2 (top right)", "FAKE 2:", 20},
                      FakeCase{platform::Os::windows, 3, "Enter fake reading value 3 (bottom left)", "FAKE 3:", 20},
                      FakeCase{platform::Os::winphone, 4, "Enter fake reading value 4 (bottom right)", "FAKE 4:",
                               20}));

}  // namespace
}  // namespace quillo::widgets
