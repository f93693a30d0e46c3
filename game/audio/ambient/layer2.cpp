// The short ambient sounds of what the screen shows.
#include "game/audio/ambient/ambient.h"
#include "game/audio/effects.h"
#include "game/audio/music.h"
#include "game/economy/building.h"
#include "game/map/footprints.h"
#include "game/map/grids.h"
#include "game/render/city/geometry.h"
#include "game/shell/base/random.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/settings.h"

namespace orvo {
namespace {

constexpr int kPointsSampled = 3;
constexpr int kDrawsPerPoint = 50;
constexpr int kRightMargin = 10;
constexpr int kTopMargin = 30;

struct ViewPoint {
    int x = 0;
    int tile = 0;
    std::optional<SoundCategory> category;
    int score = -1;
};

// Nothing when the view shows hardly any tiles.
std::optional<ViewPoint> random_view_point() {
    for (int draw = 0; draw < kDrawsPerPoint; ++draw) {
        const int x = sound_random_below(sound_view_width() - kRightMargin);
        const int tile = tile_at_screen_point(x, kTopMargin + sound_random_below(screen_height - kTopMargin));
        if (tile == 0) continue;
        const auto category = tile_ambient_category(tile);
        return ViewPoint{x, tile, category,
                         category ? sound_random_below(ambient_sounds.categories[*category].weight) : 0};
    }
    return std::nullopt;
}

// A stadium without games and a ranch without horses make no sound.
bool is_deserted(int building_id) {
    const Building& root = buildings[get_building_root_part(building_id)];
    switch (buildings[building_id].type) {
        case BUILD_STADIUM: return root.employees < 1 || root.show_days < 1;
        case BUILD_HORSE_RANCH:
        case BUILD_HORSE_CORRAL: return root.figures_out < 1;
        default: return false;
    }
}

}  // namespace

void ambient_play_layer2() {
    if (!audio_started() || !settings.city_sounds_on || city_under_threat()) return;
    ViewPoint best;
    for (int i = 0; i < kPointsSampled; ++i) {
        const std::optional<ViewPoint> point = random_view_point();
        if (!point) return;
        if (point->score > best.score) best = *point;
    }
    if (const int building = grids.building_id[best.tile]) {
        if (is_deserted(building)) return;
        if (buildings[building].burning) return play_ui_effect(UiEffect::Fire);
    }
    if (best.category) ambient_play_layer2_category(*best.category, pan_at_screen_x(best.x));
}

void ambient_play_layer2_category(SoundCategory category, int pan) {
    AmbientCategory& files = ambient_sounds.categories[category];
    if (files.samples.empty()) return;
    if (files.unplayed.empty()) files.unplayed = files.samples;
    const auto drawn = files.unplayed.begin() + sound_random_below(static_cast<int>(files.unplayed.size()));
    audio_play_sample({*drawn, settings.ambient_volume, pan});
    files.unplayed.erase(drawn);
}

}  // namespace orvo
