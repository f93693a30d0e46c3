#include "content/art/terrain/roads.h"

#include "content/art/painters.h"
#include "content/art/terrain/pieces.h"

namespace art {
namespace {

struct RoadLook {
    PatternTable table;
    Ground surface;
    Ground verge;
    float half_width;
    float fraying;
    Colour rim;
};

Sprite road(const RoadLook& look, int piece) {
    return tile_sprite(1, [&, roads = piece_neighbours(look.table, piece)](float x, float y) {
        const float rough = look.fraying * (wobble(x, y, piece) + speckle(x, y, piece));
        const float beyond = distance_to_road_line(roads, x, y) + rough - look.half_width;
        const Colour surface = mix(look.surface(x, y), look.rim, smooth_step(-0.07f, -0.03f, beyond));
        return mix(surface, look.verge(x, y), smooth_step(-0.01f, 0.01f + look.fraying / 2, beyond));
    });
}

// Cracks use the same pieces as roads: a black gash with a broken lip.
Sprite crack(int piece) {
    return tile_sprite(
        1, [=, cracks = piece_neighbours(PatternTable::Crack, piece), land = open_land(piece)](float x, float y) {
            const auto gap = [&](float u, float v) {
                return distance_to_road_line(cracks, u, v) + 0.3f * wobble(u, v, piece) - 0.22f;
            };
            if (gap(x, y) > 0) return land(x, y) * mix(0.72f, 1, smooth_step(0, 0.14f, gap(x, y)));
            const float far_wall = smooth_step(-0.12f, 0.1f, gap(x - 0.1f, y - 0.1f));
            return mix(rgb(0x18100C), rgb(0x7A5A3A) * (1 + 0.5f * speckle(x, y, piece)), far_wall);
        });
}

}  // namespace

Ground dirt_surface(int seed) {
    return [=](float x, float y) {
        return rgb(0xB48E5E) * (1 + 0.12f * tile_grain(x, y, 5, seed) + 0.14f * speckle(x, y, seed));
    };
}

Ground gravel_surface(int seed) {
    return [=](float x, float y) {
        return rgb(0xE0CCA0) * (1 + 0.06f * tile_grain(x, y, 5, seed) + 0.17f * speckle(x, y, seed));
    };
}

Ground paved_surface() { return paving(rgb(0xDDD4C0), 5); }

void paint_roads(Gallery& gallery) {
    gallery.paint(ImageGroup::RoadDirt, [](int i) {
        return road({PatternTable::WideRoad, dirt_surface(i), open_land(i), 0.33f, 0.09f, rgb(0xA07E50)}, i);
    });
    gallery.paint(ImageGroup::Road, [](int i) {
        return road({PatternTable::Road, gravel_surface(i), open_land(i), 0.37f, 0.05f, rgb(0xB2946A)}, i);
    });
    gallery.paint(ImageGroup::RoadPaved, [](int i) {
        return road({PatternTable::WideRoad, paved_surface(), open_land(i), 0.43f, 0, rgb(0xA89C86)}, i);
    });
    gallery.paint(ImageGroup::RoadOnBeach, [](int i) {
        return road({PatternTable::Road, trodden_earth(i), sand(i), 0.31f, 0.09f, rgb(0xBC9E6C)}, i);
    });
    gallery.paint(ImageGroup::QuakeCrack, crack);
}

}  // namespace art
