#include <gmock/gmock.h>

#include <array>

#include "game/render/draw/sprites.h"
#include "game/shell/base/files.h"
#include "game/shell/base/frame_clock.h"
#include "game/shell/base/mouse.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/kit/dialog_layout.h"
#include "game/ui/kit/list_box.h"
#include "game/ui/kit/menus.h"
#include "game/ui/kit/message_box.h"
#include "game/ui/kit/panels.h"
#include "game/ui/kit/scroll_bar.h"
#include "tests/support/city_test.h"
#include "tests/support/scratch_roots.h"

namespace orvo {
namespace {

using testing::ElementsAre;

std::vector<int> calls;

void note_param() { calls.push_back(widget_param); }

class Widgets : public CityTest {
protected:
    enum Held { NONE, LEFT, RIGHT };

    void SetUp() override {
        CityTest::SetUp();
        calls.clear();
        pressed_widget = nullptr;
    }

    void frame(Point at, Held held) {
        pointer_input = {at, held == LEFT, held == RIGHT};
        update_mouse_state();
        input();
    }

    void click(Point at, Held button = LEFT) {
        for (const Held held : {NONE, button, NONE}) frame(at, held);
    }

    std::function<void()> input;
};

TEST_F(Widgets, AClickIsAPressAndAReleaseOnOneButton) {
    UiButton buttons[] = {{0, 0, 10, 10, note_param, 1},
                          {10, 0, 20, 10, note_param, 2, 0, note_param, RightClick::OnRelease}};
    input = [&] { dispatch_button_click(100, 100, buttons); };
    frame({105, 105}, LEFT);
    frame({115, 105}, NONE);
    click({105, 105}, RIGHT);
    click({120, 105});
    EXPECT_THAT(calls, ElementsAre());
    click({109, 109});
    click({110, 100}, RIGHT);
    EXPECT_THAT(calls, ElementsAre(1, 2));
}

TEST_F(Widgets, ADrawnButtonRepeatsWhileHeldUnlessDisabled) {
    UiTextButton buttons[] = {{.width = 10, .height = 10, .on_click = note_param, .kind = TextButtonKind::Repeating}};
    input = [&] { process_text_buttons(0, 0, buttons); };
    for (int i = 0; i < 10; ++i) frame({5, 5}, LEFT);
    frame({5, 5}, NONE);
    EXPECT_EQ(calls.size(), 10u);

    buttons[0].state = ButtonState::Disabled;
    click({5, 5});
    EXPECT_EQ(calls.size(), 10u);
    EXPECT_TRUE(text_button_index_at_mouse(0, 0, buttons, 40));
    EXPECT_EQ(hovered_text_button, 40);
}

TEST_F(Widgets, ADrawnButtonLeftByTheMouseStillTakesThatFramesReleaseAndThenAsksForARedraw) {
    UiTextButton buttons[] = {{.width = 10, .height = 10, .on_click = note_param, .param = 7}};
    std::vector<int> results;
    input = [&] { results.push_back(process_text_buttons(0, 0, buttons)); };
    frame({5, 5}, NONE);
    frame({5, 5}, LEFT);
    frame({50, 50}, NONE);
    frame({50, 50}, NONE);
    frame({50, 50}, NONE);
    EXPECT_THAT(results, ElementsAre(1, 1, 1, 1, 0));
    EXPECT_THAT(calls, ElementsAre(7));
}

TEST_F(Widgets, AHeldImageButtonRepeatsEverFaster) {
    UiImageButton buttons[] = {{.size = 10, .handler = note_param}};
    input = [&] { process_image_buttons(0, 0, buttons); };
    repeat_tick = true;
    for (buttons[0].param = 0; buttons[0].param <= 50; ++buttons[0].param) frame({5, 5}, LEFT);
    EXPECT_THAT(calls, ElementsAre(0, 8, 14, 19, 23, 26, 29, 32, 34, 36, 39, 40, 41, 42, 43, 44, 45, 46, 48, 49, 50));
}

TEST_F(Widgets, AMenuStaysOpenOnlyForAToggle) {
    MenuItem items[] = {{0, 1, [] { menu_keep_open = true; }}, {20, 2, [] { open_screen(ScreenId::SpeedOptions); }}};
    MenuBarEntry bar[] = {{10, 0, 6, TextGroup::Answers, items}};
    draw_menu_bar(bar);
    input = [&] { current_screen == ScreenId::DropDownMenu ? process_open_menu(bar) : handle_menu_bar(bar); };
    click({12, 8});
    click({400, 400});
    click({20, 40});
    EXPECT_EQ(current_screen, ScreenId::DropDownMenu);
    click({20, 60});
    EXPECT_EQ(std::pair(current_screen, open_menu_index), std::pair(ScreenId::SpeedOptions, 0));
}

TEST_F(Widgets, AMessageBoxOpenedOverAnotherStillLeadsBack) {
    const Point accept = dialog_origin() + Point{80 + 260, 80 + 105};
    input = message_box_input;
    open_message_box(0, nullptr, 1);
    open_message_box(
        0,
        [] {
            open_message_box(
                24, [] { calls.push_back(message_box_answer); }, 0);
        },
        2);
    click(accept);
    EXPECT_EQ(current_screen, ScreenId::MessageBox);
    click(accept);
    EXPECT_EQ(current_screen, ScreenId::MessageBox);
    click(accept, RIGHT);
    EXPECT_EQ(current_screen, ScreenId::City);
    EXPECT_THAT(calls, ElementsAre(0));
}

TEST_F(Widgets, AScrollBarFollowsArrowsWheelAndTrack) {
    ScrollBar bar;
    scrollbar_init(bar, 100, 100, 300, 100, 10);
    EXPECT_EQ(std::pair(bar.track_top, bar.track_length), std::pair(130, 240));
    input = [&] { scrollbar_handle_input(bar); };
    click({110, 110});
    EXPECT_EQ(bar.first, 0);
    click({110, 390});
    EXPECT_EQ(bar.first, 1);

    click({300, 300});
    wheel = {-2 * kWheelNotch, current_screen};
    frame({300, 300}, NONE);
    EXPECT_EQ(bar.first, 7);
    wheel = {-kWheelNotch, ScreenId::HighScores};
    frame({300, 300}, NONE);
    EXPECT_EQ(std::pair(bar.first, wheel.delta), std::pair(7, 0));

    frame({110, 130 + 108}, LEFT);
    EXPECT_EQ(bar.first, 45);
    frame({110, 370}, LEFT);
    EXPECT_EQ(bar.first, 90);
    scrollbar_reinit(bar, 100, 100, 300, 30, 10);
    EXPECT_EQ(bar.first, 20);

    // A list that fits is never scrolled away from its top.
    scrollbar_init(bar, 100, 100, 300, 3, 10);
    wheel = {-2 * kWheelNotch, current_screen};
    frame({300, 300}, NONE);
    EXPECT_EQ(bar.first, 0);
}

TEST_F(Widgets, AListWritesThePickedValueOrNothing) {
    std::int16_t value = -1;
    const auto open = [&value] {
        listbox_init();
        listbox.count = 120;
        listbox.on_done = [] { calls.push_back(1); };
        listbox.on_dismiss = [] { calls.push_back(2); };
        listbox_open_list(picker_target(value));
    };
    input = [] {
        if (current_screen == ScreenId::ListPicker) listbox_input();
    };
    open();
    EXPECT_EQ(std::pair(listbox.count, listbox.columns), std::pair(90, 3));
    click({210, 20}, RIGHT);
    EXPECT_EQ(value, -1);
    open();
    click({210, 20});
    EXPECT_EQ(value, 30);
    EXPECT_THAT(calls, ElementsAre(2, 1));
    EXPECT_EQ(current_screen, ScreenId::City);
}

// A picker over the world-map editor holds that editor's input back for a while after it closes; a picker anywhere
// else leaves it alone, or the editor would ignore its first clicks the next time it opens.
TEST_F(Widgets, OnlyAPickerOverTheWorldEditorDelaysItsInput) {
    std::int32_t value = 0;
    for (const ScreenId under : {ScreenId::City, ScreenId::WorldMapEditor}) {
        world_editor_input_delay = 0;
        current_screen = under;
        listbox_init();
        listbox.count = 3;
        listbox_open_list(picker_target(value));
        listbox_pick(2);
        EXPECT_EQ(value, 2);
        EXPECT_EQ(current_screen, under);
        EXPECT_EQ(world_editor_input_delay, under == ScreenId::WorldMapEditor ? 20 : 0) << static_cast<int>(under);
    }
}

// A label is drawn on the button that picks it, wherever the list stands.
TEST_F(Widgets, AListDrawsEachLabelOnItsButton) {
    std::int32_t value = 0;
    listbox_init();
    listbox.count = 7;
    listbox.x = 50;
    listbox.y = 50;
    listbox.text_group = TextGroup::MapSizes;
    listbox_open_list(picker_target(value));
    const auto drawn_with_hover = [](int hovered) {
        hovered_button = hovered;
        clear_back_buffer();
        draw_listbox();
        return std::vector<Pixel>(back_buffer, back_buffer + screen_width * screen_height);
    };
    // The pixels that change when item 3 is hovered are its label's.
    const std::vector<Pixel> plain = drawn_with_hover(0);
    const std::vector<Pixel> lit = drawn_with_hover(4);
    int left = screen_width, right = -1, top = screen_height, bottom = -1;
    for (int i = 0; i < std::ssize(plain); ++i) {
        if (plain[i] == lit[i]) continue;
        left = std::min(left, i % screen_width);
        right = std::max(right, i % screen_width);
        top = std::min(top, i / screen_width);
        bottom = std::max(bottom, i / screen_width);
    }
    ASSERT_GE(right, 0);
    // Item 3's button: (5, 74) to (201, 92) from the list's corner. A label drawn at its button's top has its glyphs
    // drawn from 3 rows above that line.
    constexpr int kGlyphRise = 3;
    EXPECT_GE(left, 50 + 5);
    EXPECT_LT(right, 50 + 201);
    EXPECT_GE(top, 50 + 74 - kGlyphRise);
    EXPECT_LT(bottom, 50 + 92);
}

TEST_F(Widgets, ATypedNumberFitsItsFieldAndKeepsItsSign) {
    const struct {
        int width, before;
        std::string_view keys;
        bool ignore_sign;
        int after;
    } cases[] = {
        {1, 0, "1234", false, 123}, {4, 0, "1234", false, 1234},   {4, 9, "", false, 0},       {1, 0, "300", false, 44},
        {1, 0, "200", false, 200},  {2, 0, "40000", false, 25536}, {2, -20, "50", false, -50}, {2, -20, "50", true, 50},
    };
    for (const auto& c : cases) {
        alignas(4) std::uint8_t record[6] = {};
        const PickerTarget unaligned = {record + 1, c.width};
        unaligned.set(c.before);
        listbox_init();
        listbox.ignore_sign = c.ignore_sign;
        listbox_open_number_entry(unaligned);
        for (const char key : c.keys) listbox_enter_digit(key - '0');
        listbox_commit_number();
        EXPECT_EQ(unaligned.get(), c.after) << c.keys;
        EXPECT_EQ(record[1 + c.width], 0);
    }
}

std::vector<Pixel> drawn_by(const std::function<void()>& draw) {
    clear_back_buffer();
    draw();
    return {back_buffer, back_buffer + screen_width * screen_height};
}

// Rows of pieces, a tile apart.
std::vector<Pixel> tiles_of(ImageGroup group, std::vector<std::vector<int>> rows) {
    return drawn_by([&] {
        for (int y = 0; y < std::ssize(rows); ++y) {
            for (int x = 0; x < std::ssize(rows[y]); ++x) draw_image(group, rows[y][x], x * kPanelTile, y * kPanelTile);
        }
    });
}

TEST_F(Widgets, ABoxWithoutButtonsShowsItsHintInEveryFrameAlike) {
    open_message_box(24, nullptr, 0);
    const auto full_and_frames = [](int frames) {
        return drawn_by([=] {
            draw_message_box();
            for (int frame = 0; frame < frames; ++frame) draw_message_box_buttons();
        });
    };
    EXPECT_TRUE(full_and_frames(0) != full_and_frames(1)) << "the frame draws the hint";
    EXPECT_TRUE(full_and_frames(1) == full_and_frames(5)) << "and it does not darken frame by frame";
    open_screen(ScreenId::City);
}

TEST_F(Widgets, PanelsAreMadeOfTheirPieces) {
    EXPECT_TRUE(drawn_by([] { draw_framed_panel(0, 0, 13, 1); }) ==
                tiles_of(ImageGroup::FramedPanel, {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 11}}));
    EXPECT_TRUE(drawn_by([] { draw_inset_panel(0, 0, 3, 4); }) ==
                tiles_of(ImageGroup::InsetPanel, {{0, 1, 6}, {7, 8, 13}, {14, 15, 20}, {42, 43, 48}}));
    panel_open_stage[2] = 14;
    EXPECT_TRUE(drawn_by([] { draw_open_animated_panel(2, 0, 0, 4, 4, 0); }) == drawn_by([] {}));
    panel_open_stage[2] = 15;
    EXPECT_TRUE(drawn_by([] { draw_open_animated_panel(2, -16, -16, 4, 4, 1); }) ==
                tiles_of(ImageGroup::ButtonPieces, {{15, 17}, {21, 23}}));
}

// Pieces of a group at pixel positions, drawn in this order.
std::vector<Pixel> pieces_of(ImageGroup group, std::vector<std::array<int, 3>> pieces) {
    return drawn_by([&] {
        for (const auto [piece, x, y] : pieces) draw_image(group, piece, x, y);
    });
}

// Only mode 1 draws a wide bar whole at once; every other mode waits for its panel's stage, as 20 gives two tiles.
TEST_F(Widgets, AWideBarGrowsWithItsStageUnlessDrawnWhole) {
    panel_open_stage[2] = 19;
    const std::vector<Pixel> whole = tiles_of(ImageGroup::ButtonPieces, {{26, 27, 27, 28}});
    EXPECT_TRUE(drawn_by([] { draw_open_animated_bar(2, 0, 0, 4, kFullWidthBar, 0); }) == whole);
    for (const int mode : {0, 2, 7}) {
        panel_open_stage[2] = 19;
        EXPECT_TRUE(drawn_by([mode] { draw_open_animated_bar(2, 0, 0, 4, mode, 0); }) == drawn_by([] {})) << mode;
        panel_open_stage[2] = 20;
        EXPECT_TRUE(drawn_by([mode] { draw_open_animated_bar(2, -16, 0, 4, mode, 0); }) ==
                    tiles_of(ImageGroup::ButtonPieces, {{26, 28}}))
            << mode;
    }
}

TEST_F(Widgets, AHighlightFrameEnclosesExactlyItsSize) {
    // The last column and row are pulled back by what a whole tile would overhang.
    EXPECT_TRUE(drawn_by([] { draw_colour_box(0, 0, 40, 20, true); }) ==
                pieces_of(ImageGroup::HighlightFrame,
                          {{8, 0, 0}, {9, 16, 0}, {10, 24, 0}, {14, 0, 4}, {13, 16, 4}, {12, 24, 4}}));
    EXPECT_TRUE(drawn_by([] { draw_colour_box(0, 0, 10, 40, false); }) ==
                pieces_of(ImageGroup::HighlightFrame, {{0, 0, 0}, {7, 0, 16}, {6, 0, 24}}));
}

// The caret of a text field is shown for 400 ms and hidden for 200, as an underline of the character under it.
TEST_F(Widgets, TheCaretBlinks) {
    text_pen.cursor_x = 10;
    text_pen.cursor_y = 0;
    text_pen.cursor_width = 4;
    const std::vector<Pixel> blank = drawn_by([] {});
    const auto shown_at = [&](std::uint32_t time) {
        frame_time = time;
        return drawn_by([] { draw_text_caret(100, 100, kWhiteColour); }) != blank;
    };
    std::uint32_t shown_from = 1'000'000;
    while (!shown_at(shown_from)) ++shown_from;
    const Pixel* underline = back_buffer + 114 * screen_width + 110;
    EXPECT_EQ(std::vector<Pixel>(underline, underline + 5),
              (std::vector<Pixel>{kWhiteColour, kWhiteColour, kWhiteColour, kWhiteColour, 0}));
    EXPECT_EQ(underline[screen_width], kWhiteColour);
    EXPECT_TRUE(shown_at(shown_from + 399));
    EXPECT_FALSE(shown_at(shown_from + 400));
    EXPECT_FALSE(shown_at(shown_from + 599));
    EXPECT_TRUE(shown_at(shown_from + 600));
}

TEST_F(Widgets, ASegmentedButtonIsARowOfPieces) {
    UiTextButton buttons[] = {{.width = 88,
                               .height = 20,
                               .image_group = ImageGroup::AnswerButtons,
                               .state = ButtonState::Disabled,
                               .segmented = true}};
    buttons_dirty = true;
    EXPECT_TRUE(
        drawn_by([&] { draw_text_buttons(0, 0, buttons); }) ==
        pieces_of(ImageGroup::AnswerButtons, {{3, 0, 0}, {7, 13, 0}, {7, 26, 0}, {7, 39, 0}, {7, 52, 0}, {11, 65, 0}}));
}

TEST_F(Widgets, ALayoutFileMovesTheButtonsThatExistOnce) {
    {
        const ScratchRoots disk;
        Bytes file;
        append_value(file, std::array{3, /**/ 1, 0, 1, 1, 1, 1, /**/ 1, 0, 5, 6, 7, 8, /**/ 2, 0, 9, 9, 9, 9});
        append_value(file, std::array{2, /**/ 4, 4, 1, 1, 0, 0, /**/ 4, 4, 2, 2, 0, 0, /* no frames */ 0});
        append_value(file, std::array{0, 1, /* the next dialog is cut short */ 4, 4, 3, 3, 0, 0});
        write_whole_file("dialog.loc", file);
        load_dialog_loc();
    }
    EXPECT_EQ(find_dialog_override(OverrideKind::Text, 0, 4, 4)->new_x, 2);
    EXPECT_EQ(find_dialog_override(OverrideKind::Text, 0, 4, 5), nullptr);
    EXPECT_EQ(find_dialog_override(OverrideKind::Text, 1, 4, 4), nullptr);

    UiButton buttons[2];
    current_screen = ScreenId::MainMenu;
    EXPECT_EQ(register_dialog_hover_area(std::span(buttons).first(1), 1), 0);
    EXPECT_EQ(register_dialog_hover_area(buttons, 1), 1);
    EXPECT_EQ(std::tuple(buttons[0].x1, buttons[0].y2, buttons[1].x1), std::tuple(5, 14, 0));
    load_dialog_loc();
}

// A menu's frame is its widest text's whole tiles and two more: between 16 and 32 pixels wider than that text.
TEST_F(Widgets, AMenuFrameIsTwoTilesWiderThanItsWidestTextsWholeTiles) {
    compute_group_label_widths();
    for (int group = 0; group < 334; ++group) {
        const TextGroup texts = static_cast<TextGroup>(group);
        const int frame = dialog_text_offset(texts) * kPanelTile;
        const int widest = widest_text_in_group(texts);
        EXPECT_GT(frame, widest + kPanelTile) << group;
        EXPECT_LE(frame, widest + 2 * kPanelTile) << group;
    }
}

}  // namespace
}  // namespace orvo
