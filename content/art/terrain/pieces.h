#pragma once

#include "content/art/modeller/grounds.h"
#include "game/map/terrain/patterns.h"

// The game picks a tile's picture by its neighbours. These go the other way, from a picture's number to the
// neighbours that it must join, and give the distances from which shores and roads are shaped.
namespace art {

using orvo::NeighbourSamples;
using orvo::PatternTable;

// Directions as the screen shows them in the first rotation: north is up and to the right.
enum Compass { kNorth, kNorthEast, kEast, kSouthEast, kSouth, kSouthWest, kWest, kNorthWest };

// The samples that are set for a piece; none for a number that the table never gives.
NeighbourSamples piece_neighbours(PatternTable table, int piece);

// How far (x, y) on a tile is from the side or corner in a direction, up to 1. Corners are cut nearly straight, so
// that a staircase of tiles gives a slanting line.
float distance_to(int direction, float x, float y);

// How far it is from the nearest of these neighbours, up to 1. Tiles that share an edge agree along it.
float distance_to_neighbours(NeighbourSamples neighbours, float x, float y);

// How far it is from the middle line of a road that runs to these neighbours.
float distance_to_road_line(NeighbourSamples roads, float x, float y);

// Between -0.5 and 0.5: bends an outline, and is the same on both sides of a tile's edge.
float wobble(float x, float y, int seed);

// Open land with more or less green on it; `scrub` runs from 0 to 1.
Ground scrub_land(float scrub, int seed);
Ground sand(int seed);
// `phase`, from 0 to 1, moves the ripples.
Ground shallow_water(float phase = 0);

}  // namespace art
