#pragma once

#include <vector>

#include "content/art/modeller/material.h"

namespace art {

// A rectangle of ground, from its far corner (x0, y0) to its near corner (x1, y1).
struct Plot {
    float x0, y0, x1, y1;

    constexpr Plot grown(float by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
    constexpr Vec3 middle(float z = 0) const { return {(x0 + x1) / 2, (y0 + y1) / 2, z}; }
};

// A point of the outline of a turned shape.
struct Ring {
    float radius;
    float height;
};

// A solid made of simple shapes. Every face is seen from both sides.
class Model {
public:
    struct Vertex {
        Vec3 point;
        Vec3 normal;
    };
    struct Triangle {
        Vertex corners[3];
        int material;
    };

    // A flat convex face.
    Model& face(const std::vector<Vec3>& corners, const Material& material);
    Model& box(Plot plot, float bottom, float top, const Material& material);
    // A convex face, drawn out along `depth`.
    Model& prism(const std::vector<Vec3>& corners, Vec3 depth, const Material& material);
    // Four slopes from one plot up to another, which may be a line or a point: hipped roofs, battered walls.
    Model& taper(Plot lower, float bottom, Plot upper, float top, const Material& material);

    // An outline turned about the upright through `foot`: columns, jars, domes, skirts.
    Model& lathe(Vec3 foot, const std::vector<Ring>& outline, const Material& material, int sides = 14);
    Model& cylinder(Vec3 foot, float radius, float height, const Material& material, int sides = 14);
    Model& cone(Vec3 foot, float radius, float height, const Material& material, int sides = 14);
    Model& dome(Vec3 foot, float radius, float height, const Material& material);
    Model& ball(Vec3 centre, float radius, const Material& material) {
        return ellipsoid(centre, {radius, radius, radius}, material);
    }
    Model& ellipsoid(Vec3 centre, Vec3 radii, const Material& material);
    // A lumpy ellipsoid: a bush or a heap when smooth, a rock when faceted.
    Model& lump(Vec3 centre, Vec3 radii, const Material& material, int seed, bool faceted = false);

    // A pole with flat ends, and a tapering limb with round ones.
    Model& rod(Vec3 from, Vec3 to, float radius, const Material& material);
    Model& limb(Vec3 from, Vec3 to, float from_radius, float to_radius, const Material& material);

    // A smooth surface through `point(u, v)` for u and v from 0 to 1: sails, hulls, hillsides.
    Model& sheet(const std::function<Vec3(float, float)>& point, int u_steps, int v_steps, const Material& material);

    Model& add(const Model& other, const Transform& place = {});
    Model placed(const Transform& place) const { return std::move(Model().add(*this, place)); }
    // The same shape, all of one material: a statue of a figure.
    Model cast_in(const Material& material) const;

    const std::vector<Triangle>& triangles() const { return triangles_; }
    const Material& material(const Triangle& triangle) const { return materials_[triangle.material]; }

private:
    int keep(const Material& material);
    void flat_face(const std::vector<Vec3>& corners, int material);
    void quad(Vertex a, Vertex b, Vertex c, Vertex d, int material);

    std::vector<Triangle> triangles_;
    std::vector<Material> materials_;
};

}  // namespace art
