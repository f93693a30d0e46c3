#pragma once

#include "content/art/modeller/model.h"

// Small landscapes for the lists of maps, campaigns and adventures. Each lies round the origin, with the sea at z = 0
// wherever the land sinks below it, the near side towards +x and +y.
namespace art {

enum class Scenery {
    Farmland,     // fields of grain, a farmstead, a team of oxen
    Harbour,      // trading ships at a quay, a market hall and the town above it
    MonsterIsle,  // a rocky islet, and the many-headed beast rising from the sea
    Founding,     // settlers' tents and the first houses going up
    Avenue,       // a street of colonnades with a fountain, and a temple under scaffolding
    Sanctuary,    // a temple on its steps, a golden statue and an altar fire
    Garrison,     // a walled gate with towers, and hoplites drawn up before it
    Vineyard,     // terraces of vines and olive trees above the sea
    Quarry,       // a marble face, cut blocks and an ox cart
    Pasture,      // sheep and goats on a headland, with their shepherd
    Theatre,      // a theatre in a hollow of the hill
};

const Model& scenery(Scenery which);

}  // namespace art
