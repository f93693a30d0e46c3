#include "game/audio/effects.h"

#include <algorithm>
#include <map>

#include "game/audio/effect_files.h"
#include "game/audio/engine.h"
#include "game/audio/music.h"
#include "game/audio/sound_files.h"
#include "game/figures/figure.h"
#include "game/render/city/geometry.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/settings.h"

namespace orvo {
namespace {

constexpr int kSampleNames = 1000;
constexpr float kPanSteps = 128;

// Sample indexes.
std::map<UiEffect, int> ui_effects;
std::map<std::pair<int, FigureSound>, int> figure_effects;
std::map<int, int> building_sounds;
std::multimap<int, int> building_alternates;

template <class Key>
void play_effect(const std::map<Key, int>& table, const Key& key, int pan = kCentrePan) {
    const auto entry = table.find(key);
    if (entry != table.end()) audio_play_sample({entry->second, settings.effects_volume, pan});
}

void init_ui_effects() {
    ui_effects.clear();
    for (const auto& file : ui_effect_files()) ui_effects[file.effect] = register_sound_file(file.path);
}

// A type listed twice keeps its later file.
void init_building_sounds() {
    building_sounds.clear();
    building_alternates.clear();
    for (const auto& file : building_sound_files()) building_sounds[file.type] = register_sound_file(file.path);
    for (const auto& file : building_alternate_sound_files()) {
        building_alternates.emplace(file.type, register_sound_file(file.path));
    }
}

void init_figure_effects(FigureFamily family) {
    for (const auto& file : figure_effect_files(family)) {
        figure_effects[{file.sound_class, file.sound}] = register_sound_file(file.path);
    }
}

void init_god_effects() { init_figure_effects(FigureFamily::Gods); }

void init_walker_effects() { init_figure_effects(FigureFamily::Walkers); }

}  // namespace

void sound_setup() {
    if (audio_engine_start()) audio_open_3d_provider();
    sample_names_reserve(kSampleNames);
    load_music_playlists();
    init_ui_effects();
    init_building_sounds();
    figure_effects.clear();
    init_figure_effects(FigureFamily::Fighters);
    init_god_effects();
    init_walker_effects();
}

int sound_view_width() { return city_view.view_right; }

int pan_at_screen_x(int x) {
    return std::min(static_cast<int>(kPanSteps / std::max(1, sound_view_width()) * x), platform::kRightmostPan);
}

void play_ui_effect(UiEffect effect) {
    if (settings.effects_on) play_effect(ui_effects, effect);
}

void play_building_sound(int building_type) {
    if (settings.city_sounds_on) play_effect(building_sounds, building_type);
}

void play_figure_effect(int figure_id, int sound_class, FigureSound sound) {
    if (!audio_started() || !settings.effects_on) return;
    const Point at = tile_to_screen(figures[figure_id].x, figures[figure_id].y);
    if (at.x < 0 || at.x > sound_view_width() || at.y < 0 || at.y > screen_height) return;
    play_effect(figure_effects, {sound_class, sound}, pan_at_screen_x(at.x));
}

}  // namespace orvo
