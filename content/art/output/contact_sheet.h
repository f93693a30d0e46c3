#pragma once

#include <string>
#include <vector>

#include "content/art/kit/sprite.h"

namespace art {

struct SheetSection {
    std::string title;
    std::vector<Sprite> sprites;
};

// The sprites side by side on grass, under their titles, for a painter to judge.
Image contact_sheet(const std::vector<SheetSection>& sections, int zoom);

}  // namespace art
