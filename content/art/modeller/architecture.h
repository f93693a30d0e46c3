#pragma once

#include "content/art/modeller/model.h"

// The parts that Greek buildings are made of. A storey is about 0.85 high, and a person 0.78.
namespace art {

enum class Axis { X, Y };

// The two walls of a plot that the viewer sees.
enum class Side {
    Left,   // at y1, in the sun; places on it are given as x
    Right,  // at x1, in shade; places on it are given as y
};

// A point on a wall, `out` from its face.
Vec3 on_wall(Plot plot, Side side, float along, float z, float out = 0);

// A thin slab on a wall, centred at `along`.
void wall_panel(Model& model, Plot plot, Side side, float along, float width, float bottom, float top,
                const Material& material, float out = 0.012f);
void door(Model& model, Plot plot, Side side, float along, float sill = 0, Colour leaf = kDarkTimber);
void window(Model& model, Plot plot, Side side, float along, float sill, Colour shutters = kSeaBlue);
// A painted band or a cornice round all four walls.
void band(Model& model, Plot plot, float bottom, float top, const Material& material, float out = 0.012f);
// Cloth on two poles, sloping away from a wall between `from` and `to`.
void awning(Model& model, Plot plot, Side side, float from, float to, float height, float reach, const Material& cloth);

// Roofs over the walls of a plot, which they overhang a little.
void gable_roof(Model& model, Plot plot, float eaves, float rise, Axis ridge, const Material& roof = roof_tiles(),
                const Material& gable = plaster());
void hip_roof(Model& model, Plot plot, float eaves, float rise, const Material& roof = roof_tiles());
// A terrace behind a low parapet.
void flat_roof(Model& model, Plot plot, float height, const Material& parapet = plaster());

// A platform whose every side is a flight of `count` steps; `plot` is its lowest. Returns the plot of its top.
constexpr float kStepHeight = 0.07f;
Plot steps(Model& model, Plot plot, int count, const Material& material = marble(), float bottom = 0);

void column(Model& model, Vec3 foot, float height, const Material& shaft = marble(), float radius = 0);
void colonnade(Model& model, Vec3 from, Vec3 to, int count, float height, const Material& shaft = marble());
// Columns all round a plot, under a beam with a frieze. Returns the height of its top.
float peristyle(Model& model, Plot plot, float floor, float height, int x_count, int y_count, Colour frieze = kSeaBlue);

// Steps, peristyle, inner room and a roof with painted pediments.
void temple(Model& model, Plot plot, float height, Axis ridge, Colour accent = kSeaBlue, Colour roof = kTerracotta);

}  // namespace art
