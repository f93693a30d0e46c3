#pragma once

#include <optional>

#include "game/shell/base/text_store.h"

namespace orvo {

struct TooltipChoice {
    const char* text = "";  // empty shows nothing, but keeps the delay running
    bool at_once = false;
    bool names_company = false;  // the small box of a company's name
};

// What the current screen has to say of the widget under the mouse; none restarts the delay.
std::optional<TooltipChoice> choose_tooltip();

// The entry of TextGroup::Tooltips for a value of `hovered_text_button`.
std::optional<int> tooltip_text_for_id(int id);

}  // namespace orvo
