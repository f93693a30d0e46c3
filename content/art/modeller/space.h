#pragma once

#include <cmath>
#include <numbers>

// The modeller's space is the map's: one unit is a tile, x runs to the lower right of the screen, y to the lower
// left and z up. The viewer sees the +y face of a box on the left, in the sun, and its +x face on the right, in shade.
namespace art {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kFullTurn = 2 * kPi;
constexpr float radians(float degrees) { return degrees * kPi / 180; }

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
};

constexpr Vec3 kUp{0, 0, 1};

constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
constexpr Vec3 mix(Vec3 a, Vec3 b, float share) { return a + (b - a) * share; }
inline float length(Vec3 v) { return std::sqrt(dot(v, v)); }
inline Vec3 unit(Vec3 v) { return dot(v, v) > 1e-20f ? v * (1 / length(v)) : kUp; }

// Where a model goes: the images of its axes and of its origin. `a * b` does b first.
struct Transform {
    Vec3 x{1, 0, 0};
    Vec3 y{0, 1, 0};
    Vec3 z{0, 0, 1};
    Vec3 origin{};

    constexpr Vec3 direction(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    constexpr Vec3 operator()(Vec3 point) const { return origin + direction(point); }
    friend constexpr Transform operator*(const Transform& a, const Transform& b) {
        return {a.direction(b.x), a.direction(b.y), a.direction(b.z), a(b.origin)};
    }
};

constexpr Transform at(Vec3 place) { return {.origin = place}; }
constexpr Transform at(float x, float y, float z = 0) { return at({x, y, z}); }
constexpr Transform scaled(float x, float y, float z) { return {{x, 0, 0}, {0, y, 0}, {0, 0, z}}; }
constexpr Transform scaled(float factor) { return scaled(factor, factor, factor); }

// About the upright axis, clockwise as seen from above.
inline Transform turned(float degrees) {
    const float c = std::cos(radians(degrees)), s = std::sin(radians(degrees));
    return {{c, s, 0}, {-s, c, 0}};
}

// Leans the top towards +y.
inline Transform pitched(float degrees) {
    const float c = std::cos(radians(degrees)), s = std::sin(radians(degrees));
    return {{1, 0, 0}, {0, c, -s}, {0, s, c}};
}

// Leans the top towards +x.
inline Transform rolled(float degrees) { return turned(-90) * pitched(degrees) * turned(90); }

// Points the model's z axis along `aim`, keeping its x axis as near as may be.
inline Transform aimed(Vec3 aim) {
    const Vec3 z = unit(aim);
    const Vec3 y = unit(cross(z, std::abs(z.x) < 0.99f ? Vec3{1, 0, 0} : Vec3{0, 0, -z.x}));
    return {cross(y, z), y, z};
}

// Turns a footprint of this side about its middle, in quarters.
inline Transform turned_on_plot(float side, int quarters) {
    return at(side / 2, side / 2) * turned(90.f * quarters) * at(-side / 2, -side / 2);
}

// People, animals and ships are modelled with +y ahead and +x to their right. This faces one in a direction of the
// game: 0 is north (up and to the right on the screen), and each step is an eighth of a turn clockwise.
inline Transform facing(float direction) { return turned(45 * direction) * scaled(1, -1, 1); }

}  // namespace art
