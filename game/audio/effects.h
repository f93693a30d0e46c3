#pragma once

namespace orvo {

// The width of the city view that sounds are heard from, up to its last drawn column.
int sound_view_width();

// The pan of a sound that comes from this column of the city view.
int pan_at_screen_x(int x);

}  // namespace orvo
