#include "content/art/modeller/material.h"

#include "content/art/kit/noise.h"

namespace art {
namespace {

// A place on a face: along its level line, and up its slope.
struct FacePoint {
    float along;
    float up;
    bool level;
};

FacePoint on_face(Vec3 point, Vec3 normal) {
    const float steepness = std::hypot(normal.x, normal.y);
    if (steepness < 0.1f) return {point.x, point.y, true};
    const bool faces_x = std::abs(normal.x) > std::abs(normal.y);
    return {faces_x ? point.y : point.x, point.z / std::max(steepness, 0.3f), false};
}

float fraction(float value) { return value - std::floor(value); }
int whole(float value) { return static_cast<int>(std::floor(value)); }

// Between -0.5 and 0.5.
float grain(Vec3 point, float fineness) {
    return noise(point.x * fineness, point.y * fineness, point.z * fineness + 0.37f) - 0.5f;
}

}  // namespace

Material plaster(Colour colour) {
    return Material([=](Vec3 point, Vec3) {
        const Colour dusty = mix(colour * kOchre * 1.15f, colour, 0.55f + smooth_step(0, 0.22f, point.z) * 0.45f);
        return dusty * (1 + 0.07f * grain(point, 5) + 0.04f * grain(point, 22));
    });
}

Material marble(Colour colour) {
    Material material([=](Vec3 point, Vec3) { return colour * (1 + 0.06f * grain(point, 7)); });
    material.gloss = 0.08f;
    return material;
}

Material masonry(Colour colour, float course) {
    return Material([=](Vec3 point, Vec3 normal) {
        const FacePoint face = on_face(point, normal);
        const float row = face.up / (face.level ? 2 * course : course) + 0.02f;
        const float block = face.along / (2 * course) + 0.5f * whole(row);
        const bool joint = fraction(row) < (face.level ? 0.07f : 0.13f) || fraction(block) < 0.07f;
        return colour * (joint ? 0.78f : 0.93f + 0.13f * hash01(whole(block), whole(row)) + 0.05f * grain(point, 18));
    });
}

Material roof_tiles(Colour colour) {
    return Material([=](Vec3 point, Vec3 normal) {
        const FacePoint face = on_face(point, normal);
        const float column = face.along / 0.1333f;
        const float row = face.up / 0.17f;
        const float rib = 0.95f + 0.15f * std::sin(column * kFullTurn);
        const float overlap = fraction(row) > 0.84f ? 0.84f : 1;
        const Colour weathered = mix(colour, kOchre, 0.3f * hash01(whole(column), whole(row)) + 0.2f * grain(point, 3));
        return weathered * (rib * overlap);
    });
}

Material thatch(Colour colour) {
    return Material([=](Vec3 point, Vec3 normal) {
        const FacePoint face = on_face(point, normal);
        const float straws = noise(face.along * 40, face.up * 5);
        return colour * (0.78f + 0.36f * straws - 0.16f * fraction(face.up / 0.24f + 0.3f * straws) + 0.06f);
    });
}

Material planks(Colour colour) {
    return Material([=](Vec3 point, Vec3 normal) {
        const float board = on_face(point, normal).along / 0.1f;
        return colour * (fraction(board) < 0.18f ? 0.66f : 0.9f + 0.22f * hash01(whole(board)));
    });
}

Material rough_stone(Colour colour) {
    return Material(
        [=](Vec3 point, Vec3) { return colour * (1 + 0.26f * grain(point, 6) + 0.22f * grain(point, 20)); });
}

Material foliage(Colour colour) {
    return Material([=](Vec3 point, Vec3) {
        const float leaves = 0.5f + 1.1f * grain(point, 24) + 0.5f * grain(point, 8);
        return mix(colour * Colour{0.62f, 0.7f, 0.72f}, colour * Colour{1.4f, 1.3f, 1.05f}, leaves);
    });
}

Material stripes(Colour first, Colour second, float width) {
    return Material(
        [=](Vec3 point, Vec3 normal) { return whole(on_face(point, normal).along / width) % 2 ? first : second; });
}

Material metal(Colour colour) {
    Material material(colour);
    material.gloss = 0.7f;
    return material;
}

Material pool_water(Colour colour, float phase) {
    return Material([=](Vec3 point, Vec3) {
        const float ripple = std::sin((point.x + point.y) * 26 + 9 * grain(point, 6) + phase * kFullTurn);
        return mix(colour, kWhite, 0.3f * smooth_step(0.5f, 1, ripple));
    });
}

Material glowing(Colour colour) {
    Material material(colour);
    material.glow = 1;
    return material;
}

}  // namespace art
