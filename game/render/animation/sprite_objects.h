#pragma once

namespace orvo {

// Free-standing animated objects that the city screens draw over the view.
struct SpriteObjectTiming {
    int frame_delta_ms = 0;
    bool smoothing = true;  // steps follow the frame delta
    float frame_rate_setting = 60.0f;
};

extern SpriteObjectTiming sprite_object_timing;

// Steps and draws the objects, once a frame.
void update_sprite_objects();

// Destroys the objects and frees the sprite sets.
void free_sprite_objects();

}  // namespace orvo
