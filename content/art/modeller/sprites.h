#pragma once

#include "content/art/kit/sprite.h"
#include "content/art/modeller/renderer.h"

// From models to the game's kinds of image.
namespace art {

// The colour of level ground at (x, y), in tiles from the footprint's far corner. It is also asked a little outside.
using Ground = std::function<Colour(float x, float y)>;

// A footprint of `tiles` x `tiles`, from (0, 0) to (tiles, tiles): the ground, and the model standing on it. Keep the
// model over the footprint: the game shows nothing beside or below it. Walkers on the footprint are drawn over the
// ground but may be hidden by the model, so floors belong to the ground.
Sprite tile_sprite(int tiles, const Ground& ground, const Model& model = {});

// Where a point of the model falls in a tile sprite's image.
Point place_in_tile(const Sprite& tile, Vec3 point);

// A free-standing thing with soft edges, anchored at its origin: a walker, a ship, a heap of goods.
Sprite figure_sprite(const Model& model, const View& view = {});

// The model fitted into a picture, with no shadow on the ground: an icon or a portrait.
Image fitted_picture(const Model& model, int width, int height, View view = {});

}  // namespace art
