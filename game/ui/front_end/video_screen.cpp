#include "game/ui/front_end/video_screen.h"

#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/mouse.h"

namespace orvo {

void video_screen_input() {
    if (mouse.left_released || mouse.right_released) video_close();
}

}  // namespace orvo
