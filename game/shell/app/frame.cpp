#include "game/shell/app/frame.h"

#include <algorithm>
#include <utility>

#include "game/audio/ambient/ambient.h"
#include "game/economy/building_types.h"
#include "game/economy/calendar.h"
#include "game/figures/figure_table.h"
#include "game/figures/tile_chains.h"
#include "game/map/construction/tool.h"
#include "game/map/construction/undo.h"
#include "game/map/disasters/disasters.h"
#include "game/myth/army/company.h"
#include "game/myth/army/company_selection.h"
#include "game/render/animation/sprite_objects.h"
#include "game/shell/app/command_line.h"
#include "game/shell/app/screens.h"
#include "game/shell/base/display.h"
#include "game/shell/base/frame_clock.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/keyboard.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/random.h"
#include "game/shell/base/settings.h"
#include "game/shell/base/sprite_groups.h"
#include "game/shell/save/saved_games.h"
#include "game/shell/text/text_field.h"
#include "game/ui/city/city_frame.h"
#include "game/ui/city/tooltips.h"
#include "game/ui/construction/construction_cursor.h"
#include "game/ui/messages/popup_bars.h"
#include "game/ui/military/military_input.h"
#include "game/ui/side_panel/message_ticker.h"
#include "game/ui/side_panel/side_panel.h"

namespace orvo {
namespace {

constexpr int tick_interval_ms[kStandstill] = {0, 20, 35, 55, 80, 110, 160, 240, 350, 500};
constexpr float kLowestObjectFrameRate = 10;
constexpr float kHighestObjectFrameRate = 80;

std::uint32_t last_tick_time = 0;

void draw_over_screen() {
    update_tooltip_state();
    update_overlay_tooltip();
    draw_top_bar(false);
    update_popup_messages();
    if (is_tooltip_active()) update_tooltip_box();
}

bool is_enemy_under_mouse() { return construction.mouse_tile != 0 && tile_first_enemy(construction.mouse_tile) != 0; }

CursorKind company_cursor(const Company& company) {
    if (is_enemy_under_mouse())
        return company.soldier_type == FIG_HOPLITE ? CursorKind::HopliteAttack : CursorKind::Attack;
    switch (company.formation) {
        case FORMATION_RANKS_NORTH:
        case FORMATION_RANKS_SOUTH: return CursorKind::RanksAcross;
        case FORMATION_RANKS_EAST:
        case FORMATION_RANKS_WEST: return CursorKind::RanksAlong;
        case FORMATION_BLOCK: return CursorKind::Block;
        default: return CursorKind::Order;
    }
}

CursorKind cursor_of_screen() {
    if (current_screen == ScreenId::CityCompanySelected) return company_cursor(companies[selected_companies.current()]);
    if (current_screen == ScreenId::CityFigureSelected) {
        if (selected_ship_figure() == 0) return CursorKind::Arrow;
        return is_enemy_under_mouse() ? CursorKind::Attack : CursorKind::Order;
    }
    if (current_screen == ScreenId::City && construction.build_type == BUILD_DIG) return CursorKind::Dig;
    return is_message_ticker_hovered() ? CursorKind::Message : CursorKind::Arrow;
}

bool just_pressed(Key key, bool& was_down) {
    const bool down = key_is_down(key);
    return !std::exchange(was_down, down) && down;
}

void tune_sprite_objects() {
    static bool f2_down, f5_down, f6_down;
    SpriteObjectTiming& timing = sprite_object_timing;
    if (just_pressed(Key::F2, f2_down)) timing.smoothing = !timing.smoothing;
    const int change = just_pressed(Key::F6, f6_down) - just_pressed(Key::F5, f5_down);
    timing.frame_rate_setting =
        std::clamp(timing.frame_rate_setting + change, kLowestObjectFrameRate, kHighestObjectFrameRate);
}

}  // namespace

void run_frame() {
    ++frame_counter;
    frame_time = clock_ms();
    step_animation_clocks(frame_time);
    if (ticks_due()) {
        run_tick();
        save_mission_start_game();
    }
    update_mouse_state();
    end_tooltip();
    redraw_screen();
    run_pending_command();
    draw_screen();
    handle_screen_input();
    // An Enter that no screen wanted must not confirm the next dialog to open.
    text_field_confirmed = false;
    draw_over_screen();
    present_frame();
    update_city_sound_channels();
    set_cursor_kind(cursor_of_screen());
    if (music_frame_due() && settings.music_on) music_update();
    update_ambient_sounds();
}

void run_tick() {
    ++tick_counter;
    random_next();
    step_undo_timer();
    if (!editor_active) {
        simulation_tick();
        step_disaster_zones();
    }
    update_figures();
}

std::optional<int> time_to_next_tick() {
    const int slowness = slowness_of_speed(settings.game_speed);
    const bool held = settings.game_paused || construction.press_active || mouse.edge_scrolling;
    if (slowness == kStandstill || held || !screen_runs_simulation(current_screen)) return std::nullopt;
    return std::max(0, tick_interval_ms[slowness] + kShortestStepMs - elapsed_since(last_tick_time));
}

bool ticks_due() {
    if (time_to_next_tick() != 0) return false;
    last_tick_time = clock_ms();
    return true;
}

void update_frame_clock() {
    static std::uint32_t last_time = 0;
    frame_delta = elapsed_since(std::exchange(last_time, clock_ms()));
    tune_sprite_objects();
    update_sprite_objects();
}

}  // namespace orvo
