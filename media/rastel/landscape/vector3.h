#pragma once

#include <cmath>

#include "rastel.h"

namespace qv {

// Every step is rounded to a float, and sums keep their order, so that all machines get the same cells and shades.
struct Vector3 {
    float x, y, z;

    static Vector3 of(const QV_Vector& vector) { return {vector.x, vector.y, vector.z}; }

    friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector3 operator*(Vector3 a, float times) { return {a.x * times, a.y * times, a.z * times}; }
};

inline float dot(Vector3 a, Vector3 b) { return (a.y * b.y + a.x * b.x) + a.z * b.z; }

inline Vector3 cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// A vector without length stays as it is.
inline Vector3 normalised(Vector3 a) {
    const float length = std::sqrt(dot(a, a));
    return length == 0 ? Vector3{} : Vector3{a.x / length, a.y / length, a.z / length};
}

}  // namespace qv
