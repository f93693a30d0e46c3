#pragma once

#include <cstdint>

namespace orvo {

enum class TextGroup : std::int32_t {
    None = 0,
#define TEXT_GROUP(id, name) name = id,
#include "game/shell/base/text_groups.def"
#undef TEXT_GROUP
};

}  // namespace orvo
