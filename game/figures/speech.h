#pragma once

// What the figures say when the player looks at them. The lines of a figure are the text group that
// figure_portrait_id names: first, for a figure with moods, five complaints and two words of content; then a cry of
// danger; then the lines about its own business. compute_speech_line and next_mood_line are declared with the sounds.

namespace orvo {

// Whether the figure has just complained, and has a further complaint.
bool has_further_mood_line(int figure_id);

}  // namespace orvo
