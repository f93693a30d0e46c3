#pragma once

#include <cstdint>

#include "game/economy/building_types.h"
#include "game/shell/base/image_groups.h"

namespace orvo {

// The row of the labour table that a building's workers come from.
enum LaborCategory : std::int32_t {
    LABOR_NONE = -1,
    LABOR_FOOD = 0,
    LABOR_INDUSTRY = 1,
    LABOR_DISTRIBUTION = 2,
    LABOR_HYGIENE = 3,
    LABOR_ADMINISTRATION = 4,
    LABOR_CULTURE = 5,
    LABOR_MYTHOLOGY = 6,
    LABOR_MILITARY = 7,
    LABOR_CREWS = 8,  // towers and warship wharves, manned before the sharing
};

struct BuildingTypeInfo {
    int size = 0;       // side of the footprint, in tiles
    bool flag = false;  // it does not catch fire from a neighbour
    ImageGroup image_group = ImageGroup::None;
    int image_variant = 0;  // added to the group's first image
    LaborCategory labor_category = LABOR_NONE;
    int info_kind = 0;  // the help page of the info window
};

const BuildingTypeInfo& building_type_info(int type);

}  // namespace orvo
