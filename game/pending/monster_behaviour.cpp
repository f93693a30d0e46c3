#include "game/myth/monsters/monster.h"

namespace orvo {

bool load_monster_behaviour() { return true; }

}  // namespace orvo
