#include "game/render/city/ambient_survey.h"

#include "game/map/grids.h"

namespace orvo {

Slots<int, 12> ambient_survey;
int ambient_survey_total = 0;

namespace {

AmbientClass ambient_class_of(int tile) {
    if (terrain_has(tile, TERRAIN_WATER) && !terrain_has(tile, TERRAIN_OUTSIDE_MAP)) return AmbientClass::Water;
    if (terrain_has(tile, TERRAIN_ROCK)) return AmbientClass::Rock;
    if (terrain_has(tile, TERRAIN_MEADOW)) return AmbientClass::Meadow;
    if (terrain_has(tile, TERRAIN_BEACH | TERRAIN_MARSH)) return AmbientClass::BeachOrMarsh;
    return terrain_has(tile, TERRAIN_SCRUB) ? AmbientClass::Meadow : AmbientClass::Land;
}

}  // namespace

void reset_ambient_survey() {
    ambient_survey.fill(0);
    ambient_survey_total = 0;
}

void survey_tile(int tile) {
    if (grids.building_id[tile] != 0) return;
    ++ambient_survey[ambient_class_of(tile)];
    ++ambient_survey_total;
}

}  // namespace orvo
