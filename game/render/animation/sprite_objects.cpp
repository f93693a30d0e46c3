#include "game/render/animation/sprite_objects.h"

#include "game/render/sprites/sprite_loading.h"

namespace orvo {

SpriteObjectTiming sprite_object_timing;
std::list<AnimationSet> animation_store;
std::array<std::unique_ptr<AnimatedSprite>, 2> sprite_objects;

void update_sprite_objects() {
    constexpr Point kPlaces[] = {{350, 300}, {450, 300}};
    for (std::size_t slot = 0; slot < sprite_objects.size(); ++slot) {
        if (!sprite_objects[slot]) continue;
        sprite_objects[slot]->update_animation();
        sprite_objects[slot]->draw(kPlaces[slot]);
    }
}

void free_sprite_objects() {
    sprite_objects = {};
    animation_store.clear();
    reset_sprite_manager();
}

}  // namespace orvo
