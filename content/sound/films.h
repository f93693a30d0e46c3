#pragma once

#include <string>

#include "content/pack/files.h"
#include "content/sound/kit/wave.h"

namespace sound {

// The film that goes with the score of this name: a camera drifting over the paintings in `pictures`.
std::string make_film(const std::string& name, Stereo music, const content::Path& pictures);

}  // namespace sound
