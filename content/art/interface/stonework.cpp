#include "content/art/interface/stonework.h"

#include <string_view>

#include "content/art/kit/noise.h"

namespace art {
namespace {

struct Edge {
    int distance;
    int along;
    bool faces_light;
};

Edge nearest_edge(int x, int y, int width, int height) {
    const Edge edges[] = {{y, x, true}, {height - 1 - y, x, false}, {x, y, true}, {width - 1 - x, y, false}};
    return *std::ranges::min_element(edges, {}, &Edge::distance);
}

}  // namespace

Colour stone(Colour base, int x, int y, int period) {
    const float clouds = tiling_noise(x / 16.f, y / 16.f, period / 16) - 0.5f;
    const float mottle = tiling_noise(x / 4.f, y / 4.f, period / 4, 1) - 0.5f;
    return base * (1 + 0.03f * clouds + 0.018f * mottle);
}

Colour meander(int along, int across) {
    constexpr std::string_view kKey[kMeanderWidth] = {
        "........", "######.#", "#....#.#", "#.####.#", "#.#....#", "#.######", "........",
    };
    return kKey[across][along % 8] == '#' ? rgb(0xF0D9A4) : rgb(0xA8482A);
}

Image slab(int width, int height, Colour base, Relief relief, int period) {
    const bool raised = relief == Relief::Raised;
    return Image::from(width, height, [&](int x, int y) {
        const Edge edge = nearest_edge(x, y, width, height);
        const Colour face = stone(base, x, y, period);
        const bool lit = edge.faces_light == raised;
        if (edge.distance == 0) return Pixel{mix(face, raised || !lit ? kPanelEdge : kWhite, raised ? 0.85f : 0.6f), 1};
        if (edge.distance == 1) return Pixel{mix(face, lit ? kWhite : kPanelEdge, lit && raised ? 0.6f : 0.22f), 1};
        return Pixel{face, 1};
    });
}

Image framed_slab(int width, int height) {
    constexpr int kBorder = kMeanderWidth + 1;
    return Image::from(width, height, [&](int x, int y) {
        const Edge edge = nearest_edge(x, y, width, height);
        const Colour face = stone(kPanelStone, x, y);
        const int from_side = std::min(x, width - 1 - x);
        const int from_end = std::min(y, height - 1 - y);
        if (edge.distance == 0) return Pixel{kPanelEdge, 1};
        if (from_side < kBorder && from_end < kBorder) {
            const int ring = std::max(std::abs(from_side - kBorder / 2), std::abs(from_end - kBorder / 2));
            return Pixel{meander(0, ring % 2 == 0 ? 1 : 0), 1};
        }
        if (edge.distance < kBorder) return Pixel{meander(edge.along, edge.distance - 1), 1};
        return Pixel{edge.distance == kBorder ? mix(face, kPanelEdge, 0.35f) : face, 1};
    });
}

}  // namespace art
