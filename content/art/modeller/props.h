#pragma once

#include "content/art/modeller/model.h"

// Plants and small things, each standing on its own origin: `model.add(jar(), at(1.2, 0.4))`.
namespace art {

Model cypress(int seed);
Model olive_tree(int seed, Colour leaves = kOlive);
Model broadleaf_tree(int seed, Colour leaves = kLeaf);
Model pine_tree(int seed);
Model bush(int seed, Colour leaves = kLeaf);
Model flowering_bush(int seed, Colour flowers);
Model boulder(int seed, Colour colour = kGreyStone);

Model jar(Colour colour = kTerracotta);
Model amphora(Colour colour = kTerracotta);
Model sack(Colour colour = kLimestone);
Model basket(Colour contents);
Model crate();
// A stack with `rows` logs at the bottom, lying along x.
Model log_pile(int rows = 3);
// `phase`, from 0 to 1, flickers it.
Model flame(float phase = 0);
Model brazier(float phase = 0);

void fence(Model& model, Vec3 from, Vec3 to, float height = 0.22f);

}  // namespace art
