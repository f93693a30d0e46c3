#pragma once

namespace orvo {

// The pan of a sound that comes from this column of the city view.
int pan_at_screen_x(int x);

}  // namespace orvo
