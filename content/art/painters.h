#pragma once

#include "content/art/kit/gallery.h"

// Each folder enters its painters into the gallery.
namespace art {

void paint_fonts(Gallery& gallery);
void paint_panels(Gallery& gallery);
void paint_cursors(Gallery& gallery);
void paint_common_buttons(Gallery& gallery);
void paint_status_icons(Gallery& gallery);
void paint_military_pieces(Gallery& gallery);
void paint_help_pictures(Gallery& gallery);
void paint_minimap(Gallery& gallery);
void paint_side_panel(Gallery& gallery);
void paint_build_buttons(Gallery& gallery);
void paint_world_pieces(Gallery& gallery);
void paint_editor_pieces(Gallery& gallery);

void paint_land(Gallery& gallery);
void paint_waters(Gallery& gallery);
void paint_roads(Gallery& gallery);
void paint_heights(Gallery& gallery);
void paint_rocks(Gallery& gallery);
void paint_markers(Gallery& gallery);

void paint_houses(Gallery& gallery);
void paint_farms(Gallery& gallery);
void paint_workshops(Gallery& gallery);
void paint_stores(Gallery& gallery);
void paint_harbour(Gallery& gallery);
void paint_civic_buildings(Gallery& gallery);
void paint_culture(Gallery& gallery);
void paint_ornaments(Gallery& gallery);
void paint_defences(Gallery& gallery);
void paint_bustle(Gallery& gallery);

void paint_townsfolk(Gallery& gallery);
void paint_labourers(Gallery& gallery);
void paint_soldiers(Gallery& gallery);
void paint_beasts(Gallery& gallery);
void paint_carts(Gallery& gallery);
void paint_boats(Gallery& gallery);
void paint_effects(Gallery& gallery);
void paint_immortals(Gallery& gallery);
void paint_monuments(Gallery& gallery);

void paint_portraits(Gallery& gallery);
void paint_scenes(Gallery& gallery);
void paint_world_picture(Gallery& gallery);

inline void paint_everything(Gallery& gallery) {
    paint_fonts(gallery);
    paint_panels(gallery);
    paint_cursors(gallery);
    paint_common_buttons(gallery);
    paint_status_icons(gallery);
    paint_military_pieces(gallery);
    paint_help_pictures(gallery);
    paint_minimap(gallery);
    paint_side_panel(gallery);
    paint_build_buttons(gallery);
    paint_world_pieces(gallery);

    paint_land(gallery);
    paint_waters(gallery);
    paint_roads(gallery);
    paint_heights(gallery);
    paint_rocks(gallery);
    paint_markers(gallery);

    paint_houses(gallery);
    paint_farms(gallery);
    paint_workshops(gallery);
    paint_stores(gallery);
    paint_harbour(gallery);
    paint_civic_buildings(gallery);
    paint_culture(gallery);
    paint_ornaments(gallery);
    paint_defences(gallery);
    paint_bustle(gallery);

    paint_townsfolk(gallery);
    paint_labourers(gallery);
    paint_soldiers(gallery);
    paint_beasts(gallery);
    paint_carts(gallery);
    paint_boats(gallery);
    paint_effects(gallery);
    paint_immortals(gallery);
    paint_monuments(gallery);

    paint_portraits(gallery);
    paint_scenes(gallery);
    paint_world_picture(gallery);
    paint_editor_pieces(gallery);  // from the pictures above
}

}  // namespace art
