#pragma once

namespace orvo {

// Any release stops the movie.
void video_screen_input();

}  // namespace orvo
