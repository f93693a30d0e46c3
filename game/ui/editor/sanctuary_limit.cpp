#include "game/ui/editor/sanctuary_limit.h"

#include "game/myth/myth_table.h"
#include "game/ui/kit/list_box.h"

namespace orvo {

void myth_edit_sanctuary_limit() {
    constexpr Point kKeypadPosition{200, 100};
    listbox_init();
    listbox.x = kKeypadPosition.x;
    listbox.y = kKeypadPosition.y;
    listbox.on_done = myth_clamp_sanctuary_limit;
    listbox_open_number_entry(picker_target(myth_table.sanctuary_limit));
}

}  // namespace orvo
