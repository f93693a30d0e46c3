#pragma once

// Free-standing animated objects that the city screens draw over the view. The game itself puts none there.

#include <array>
#include <list>
#include <memory>

#include "game/render/animation/animated_sprite.h"

namespace orvo {

struct SpriteObjectTiming {
    bool smoothing = true;  // steps follow the frame delta
    float frame_rate_setting = 60.0f;
};

extern SpriteObjectTiming sprite_object_timing;

// A set stays at its address for as long as it is in the store.
extern std::list<AnimationSet> animation_store;
extern std::array<std::unique_ptr<AnimatedSprite>, 2> sprite_objects;

// Steps and draws the objects, once a frame.
void update_sprite_objects();

// Destroys the objects and their store, and frees the sprite sets.
void free_sprite_objects();

}  // namespace orvo
