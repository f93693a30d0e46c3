#pragma once

#include "content/art/kit/gallery.h"
#include "content/art/modeller/architecture.h"
#include "content/art/modeller/goods.h"
#include "content/art/modeller/grounds.h"
#include "content/art/modeller/props.h"
#include "content/art/modeller/puppet.h"

namespace art {

// A building on its footprint.
struct Site : Model {
    Site(int side, Ground floor) : tiles(side), ground(std::move(floor)) {}
    explicit Site(int side) : Site(side, yard(side)) {}

    int tiles;
    Ground ground;
    // What moves while the building works, for a phase from 0 to 1. The game draws it over the building, so nothing
    // may stand in front of it.
    std::function<Model(float)> action;

    // The same, a number of quarter turns clockwise.
    Site turned(int quarters) const;
    Sprite sprite() const { return tile_sprite(tiles, ground, *this); }
};

// Each image of the group is a variant.
void paint_variants(Gallery& gallery, ImageGroup group, const std::function<Site(int variant)>& site);

// The first image is the building, and any others are the frames of its action.
void paint_building(Gallery& gallery, ImageGroup group, Site (*site)());

// The game places what it draws on a building from the corner of the building's leftmost tile. This is where such a
// place lies from the image of the site's origin.
Point from_site_origin(int tiles, Point offset);

// Something that is drawn on a building with its top left corner at `offset`, modelled where it stands on the site.
Sprite drawn_on_site(int tiles, Point offset, const Model& model);

// Something that is drawn with its anchor at `offset`, modelled where it stands on the site.
Sprite anchored_on_site(int tiles, Point offset, const Model& model);

enum class Roof { GableX, GableY, Hip, Flat };

// Four walls and a roof.
void block(Model& model, Plot plot, float height, Roof roof, const Material& walls = plaster(),
           const Material& cover = roof_tiles());

// A roof on posts.
void shed(Model& model, Plot plot, float height, Axis ridge, const Material& cover = thatch());

// A colonnade under a tiled roof, with a wall behind it; it opens to one side.
void stoa(Model& model, Plot plot, float height, Side open, Colour wall = kCrimson);

// Columns under a small pediment, before a door in a wall.
void portico(Model& model, Plot plot, Side side, float along, float width, float height, int columns, Colour accent);

// A row of windows, evenly spaced.
void windows(Model& model, Plot plot, Side side, int count, float sill, Colour shutters);

// Merlons round the top of a tower.
void battlements(Model& model, Plot plot, float floor, const Material& stone);
// One straight row of them.
void merlons(Model& model, Vec3 from, Vec3 to, const Material& stone);

// Water in a rim.
void pool(Model& model, Plot plot, const Material& rim = marble());

// A person in pale marble on a plinth.
Model statue(const Costume& costume, const Pose& pose, float size = 1, const Material& stuff = marble());

// A person at (x, y), facing a direction of the game.
Model person(float x, float y, float direction, const Costume& costume, const Pose& pose = {}, float z = 0);

Model mallet();

}  // namespace art
