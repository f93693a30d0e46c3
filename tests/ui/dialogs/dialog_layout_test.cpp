#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "game/render/draw/canvas.h"
#include "game/shell/base/byte_io.h"
#include "game/shell/base/display.h"
#include "game/shell/base/files.h"
#include "game/shell/base/fixed_text.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/settings.h"
#include "game/shell/text/text_field.h"
#include "game/ui/dialogs/file_dialog.h"
#include "game/ui/dialogs/options.h"
#include "game/ui/editor/mission_settings.h"
#include "game/ui/editor/world_editor.h"
#include "game/ui/kit/dialog_layout.h"
#include "tests/support/city_test.h"
#include "tests/support/scratch_roots.h"

namespace orvo {
namespace {

using DialogLayoutTest = CityTest;

std::vector<Pixel> drawn_by(const std::function<void()>& draw) {
    clear_back_buffer();
    draw();
    return {back_buffer, back_buffer + screen_width * screen_height};
}

// A layout file with one override, of a text or of a frame or panel, in the dialog of one screen.
void write_layout(ScreenId screen, OverrideKind kind, Point key, Point moved_by, int width, int height) {
    Bytes file;
    for (int dialog = 0; dialog < static_cast<int>(screen); ++dialog) append_value(file, std::array{0, 0, 0});
    const std::array record{key.x, key.y, key.x + moved_by.x, key.y + moved_by.y, width, height};
    append_value(file, 0);  // no buttons
    append_value(file, kind == OverrideKind::Text ? 1 : 0);
    if (kind == OverrideKind::Text) append_value(file, record);
    append_value(file, kind == OverrideKind::Frame ? 1 : 0);
    if (kind == OverrideKind::Frame) append_value(file, record);
    write_whole_file("dialog.loc", file);
    load_dialog_loc();
}

// A translation's layout file moves the panels and texts of the small dialogs, found by the place that the dialog
// asks for; an override for a place that the dialog does not use changes nothing.
TEST_F(DialogLayoutTest, TheSmallDialogsDrawTheirPanelsAndTextsWhereTheLayoutFileSays) {
    const ScratchRoots disk;
    set_text(settings.player_name, "Ann");
    const struct Case {
        const char* what;
        ScreenId screen;
        std::function<void()> draw;
        OverrideKind kind;
        Point key;
        int width, height;
    } cases[] = {
        {"save dialog panel", ScreenId::SaveDialog, draw_save_game_dialog, OverrideKind::Frame, {128, 40}, 24, 21},
        {"save dialog list", ScreenId::SaveDialog, draw_save_game_dialog, OverrideKind::Frame, {144, 120}, 20, 13},
        {"save dialog name box", ScreenId::SaveDialog, draw_save_game_dialog, OverrideKind::Frame, {144, 80}, 20, 2},
        {"save dialog title", ScreenId::SaveDialog, draw_save_game_dialog, OverrideKind::Text, {160, 50}, 304, 0},
        {"save dialog question", ScreenId::SaveDialog, draw_save_game_dialog, OverrideKind::Text, {224, 342}, 0, 0},
        {"map dialog panel", ScreenId::LoadDialog, draw_file_dialog, OverrideKind::Frame, {128, 40}, 24, 21},
        {"map dialog title", ScreenId::LoadDialog, draw_file_dialog, OverrideKind::Text, {128, 50}, 304, 0},
        {"map dialog question", ScreenId::LoadDialog, draw_file_dialog, OverrideKind::Text, {224, 342}, 0, 0},
        {"buildings panel", ScreenId::AllowedBuildings, draw_dialog_screen_27, OverrideKind::Frame, {16, 32}, 38, 26},
        {"buildings title", ScreenId::AllowedBuildings, draw_dialog_screen_27, OverrideKind::Text, {26, 42}, 0, 0},
        {"buildings hint", ScreenId::AllowedBuildings, draw_dialog_screen_27, OverrideKind::Text, {16, 424}, 608, 0},
        {"buildings entry", ScreenId::AllowedBuildings, draw_dialog_screen_27, OverrideKind::Text, {25, 86}, 190, 0},
        {"goods panel", ScreenId::CityAttributes, draw_city_attribute_dialog, OverrideKind::Frame, {16, 32}, 30, 14},
        {"goods title", ScreenId::CityAttributes, draw_city_attribute_dialog, OverrideKind::Text, {16, 48}, 480, 0},
        {"goods hint", ScreenId::CityAttributes, draw_city_attribute_dialog, OverrideKind::Text, {16, 228}, 480, 0},
        {"notice panel", ScreenId::TimedNotice, redraw_notice_screen, OverrideKind::Frame, {80, 64}, 30, 10},
        {"notice text", ScreenId::TimedNotice, redraw_notice_screen, OverrideKind::Text, {112, 94}, 416, 0},
        {"notice frame", ScreenId::TimedNotice, draw_notice_screen, OverrideKind::Frame, {240, 176}, 160, 32},
        {"notice answer", ScreenId::TimedNotice, draw_notice_screen, OverrideKind::Text, {240, 187}, 160, 0},
    };
    constexpr Point kMovedBy{-8, 24};
    for (const Case& c : cases) {
        if (c.screen == ScreenId::SaveDialog) open_file_dialog(FileDialogMode::SaveGame);
        if (c.screen == ScreenId::LoadDialog) open_file_dialog(FileDialogMode::LoadMap);
        current_screen = c.screen;
        load_dialog_loc();
        const std::vector<Pixel> plain = drawn_by(c.draw);
        write_layout(c.screen, c.kind, c.key + Point{1, 0}, kMovedBy, c.width, c.height);
        EXPECT_EQ(drawn_by(c.draw), plain) << c.what << ": a place that the dialog does not use";
        write_layout(c.screen, c.kind, c.key, kMovedBy, c.width, c.height);
        const std::vector<Pixel> moved = drawn_by(c.draw);
        EXPECT_NE(moved, plain) << c.what;
        write_layout(c.screen, c.kind, c.key, {0, 0}, c.width, c.height);
        EXPECT_EQ(drawn_by(c.draw), plain) << c.what << ": an override that keeps the place";
    }
    write_whole_file("dialog.loc", {});
    load_dialog_loc();
}

}  // namespace
}  // namespace orvo
