#pragma once

namespace orvo {

// The number of the text group that the figure's name comes from, or -1.
int figure_name_group(int figure);

// The figure's portrait, which is also the number of the text group of its speech, or -1.
int figure_portrait_id(int figure);

}  // namespace orvo
