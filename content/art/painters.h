#pragma once

#include "content/art/kit/gallery.h"

// Each folder enters its painters into the gallery.
namespace art {

void paint_fonts(Gallery& gallery);
void paint_panels(Gallery& gallery);
void paint_cursors(Gallery& gallery);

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

void paint_scenes(Gallery& gallery);
void paint_world_picture(Gallery& gallery);

inline void paint_everything(Gallery& gallery) {
    paint_fonts(gallery);
    paint_panels(gallery);
    paint_cursors(gallery);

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

    paint_scenes(gallery);
    paint_world_picture(gallery);
}

}  // namespace art
