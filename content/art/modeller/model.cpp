#include "content/art/modeller/model.h"

#include "content/art/kit/noise.h"

namespace art {
namespace {

// Neighbouring stretches of an outline that bend less than this (as a cosine) are shaded as one curve.
constexpr float kSmoothBend = 0.7f;
constexpr int kQuarterSteps = 4;

std::vector<Vec3> corners_of(Plot plot, float z) {
    return {{plot.x0, plot.y0, z}, {plot.x1, plot.y0, z}, {plot.x1, plot.y1, z}, {plot.x0, plot.y1, z}};
}

// A quarter circle from the equator to the upper pole (`towards` 1), or from the lower pole to the equator (-1).
void append_cap(std::vector<Ring>& outline, float radius, float height, float centre, int towards) {
    for (int step = 0; step <= kQuarterSteps; ++step) {
        const float angle = kPi / 2 * (towards > 0 ? step : step - kQuarterSteps) / kQuarterSteps;
        if (step == 0 && !outline.empty() && outline.back().height == centre) continue;
        outline.push_back({radius * std::cos(angle), centre + height * std::sin(angle)});
    }
}

}  // namespace

int Model::keep(const Material& material) {
    materials_.push_back(material);
    return static_cast<int>(materials_.size()) - 1;
}

void Model::flat_face(const std::vector<Vec3>& corners, int material) {
    for (std::size_t i = 2; i < corners.size(); ++i) {
        const Vec3 normal = unit(cross(corners[i - 1] - corners[0], corners[i] - corners[0]));
        triangles_.push_back({{{corners[0], normal}, {corners[i - 1], normal}, {corners[i], normal}}, material});
    }
}

void Model::quad(Vertex a, Vertex b, Vertex c, Vertex d, int material) {
    triangles_.push_back({{a, b, c}, material});
    triangles_.push_back({{a, c, d}, material});
}

Model& Model::face(const std::vector<Vec3>& corners, const Material& material) {
    flat_face(corners, keep(material));
    return *this;
}

Model& Model::box(Plot plot, float bottom, float top, const Material& material) {
    return prism(corners_of(plot, bottom), {0, 0, top - bottom}, material);
}

Model& Model::prism(const std::vector<Vec3>& corners, Vec3 depth, const Material& material) {
    const int kept = keep(material);
    std::vector<Vec3> far;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec3 next = corners[(i + 1) % corners.size()];
        flat_face({corners[i], next, next + depth, corners[i] + depth}, kept);
        far.push_back(corners[i] + depth);
    }
    flat_face(corners, kept);
    flat_face(far, kept);
    return *this;
}

Model& Model::taper(Plot lower, float bottom, Plot upper, float top, const Material& material) {
    const int kept = keep(material);
    const std::vector<Vec3> low = corners_of(lower, bottom);
    const std::vector<Vec3> high = corners_of(upper, top);
    for (int i = 0; i < 4; ++i) flat_face({low[i], low[(i + 1) % 4], high[(i + 1) % 4], high[i]}, kept);
    flat_face(high, kept);
    return *this;
}

Model& Model::lathe(Vec3 foot, const std::vector<Ring>& outline, const Material& material, int sides) {
    const int kept = keep(material);
    const int stretches = static_cast<int>(outline.size()) - 1;
    const auto outward = [&](int i) {
        return unit({outline[i + 1].height - outline[i].height, 0, outline[i].radius - outline[i + 1].radius});
    };
    const auto shaded = [&](int i, int neighbour) {
        const bool smooth =
            neighbour >= 0 && neighbour < stretches && dot(outward(i), outward(neighbour)) > kSmoothBend;
        return smooth ? unit(outward(i) + outward(neighbour)) : outward(i);
    };
    std::vector<Transform> turns;
    for (int side = 0; side < sides; ++side) turns.push_back(at(foot) * turned(360.f * side / sides));
    for (int i = 0; i < stretches; ++i) {
        const Vertex lower{{outline[i].radius, 0, outline[i].height}, shaded(i, i - 1)};
        const Vertex upper{{outline[i + 1].radius, 0, outline[i + 1].height}, shaded(i, i + 1)};
        const auto round = [&](Vertex vertex, int side) {
            return Vertex{turns[side % sides](vertex.point), turns[side % sides].direction(vertex.normal)};
        };
        for (int side = 0; side < sides; ++side) {
            quad(round(lower, side), round(lower, side + 1), round(upper, side + 1), round(upper, side), kept);
        }
    }
    return *this;
}

Model& Model::cylinder(Vec3 foot, float radius, float height, const Material& material, int sides) {
    return lathe(foot, {{0, 0}, {radius, 0}, {radius, height}, {0, height}}, material, sides);
}

Model& Model::cone(Vec3 foot, float radius, float height, const Material& material, int sides) {
    return lathe(foot, {{radius, 0}, {0, height}}, material, sides);
}

Model& Model::dome(Vec3 foot, float radius, float height, const Material& material) {
    std::vector<Ring> outline;
    append_cap(outline, radius, height, 0, 1);
    return lathe(foot, outline, material, 20);
}

Model& Model::ellipsoid(Vec3 centre, Vec3 radii, const Material& material) {
    std::vector<Ring> outline;
    append_cap(outline, 1, 1, 0, -1);
    append_cap(outline, 1, 1, 0, 1);
    return add(Model().lathe({}, outline, material, 12), at(centre) * scaled(radii.x, radii.y, radii.z));
}

Model& Model::lump(Vec3 centre, Vec3 radii, const Material& material, int seed, bool faceted) {
    const float fineness = faceted ? 1.6f : 2.8f;
    const auto point = [&](float u, float v) {
        const float ring = std::sin(v * kPi);
        const Vec3 ray{ring * std::cos(u * kFullTurn), ring * std::sin(u * kFullTurn), -std::cos(v * kPi)};
        const Vec3 sample = ray * fineness + Vec3{7.3f * (seed % 97), 3.1f * (seed % 89), 0.5f};
        return ray * (0.72f + 0.56f * noise(sample.x, sample.y, sample.z));
    };
    Model shape;
    shape.sheet(point, faceted ? 7 : 14, faceted ? 5 : 9, material);
    for (Triangle& triangle : shape.triangles_) {
        auto& [a, b, c] = triangle.corners;
        if (faceted) a.normal = b.normal = c.normal = unit(cross(b.point - a.point, c.point - a.point));
    }
    return add(shape, at(centre) * scaled(radii.x, radii.y, radii.z) * turned(360 * hash01(seed)));
}

Model& Model::rod(Vec3 from, Vec3 to, float radius, const Material& material) {
    return add(Model().cylinder({}, radius, length(to - from), material, 8), at(from) * aimed(to - from));
}

Model& Model::limb(Vec3 from, Vec3 to, float from_radius, float to_radius, const Material& material) {
    std::vector<Ring> outline;
    append_cap(outline, from_radius, from_radius, 0, -1);
    append_cap(outline, to_radius, to_radius, length(to - from), 1);
    return add(Model().lathe({}, outline, material, 8), at(from) * aimed(to - from));
}

Model& Model::sheet(const std::function<Vec3(float, float)>& point, int u_steps, int v_steps,
                    const Material& material) {
    constexpr float kNudge = 0.01f;
    std::vector<Vertex> mesh;
    for (int j = 0; j <= v_steps; ++j) {
        for (int i = 0; i <= u_steps; ++i) {
            const float u = static_cast<float>(i) / u_steps, v = static_cast<float>(j) / v_steps;
            // The slope is taken just inside the rim, where the surface may shrink to a point.
            const float s = std::clamp(u, kNudge, 1 - kNudge), t = std::clamp(v, kNudge, 1 - kNudge);
            const Vec3 along_u = point(s + kNudge, t) - point(s - kNudge, t);
            const Vec3 along_v = point(s, t + kNudge) - point(s, t - kNudge);
            mesh.push_back({point(u, v), unit(cross(along_u, along_v))});
        }
    }
    const int kept = keep(material);
    for (int j = 0; j < v_steps; ++j) {
        for (int i = 0; i < u_steps; ++i) {
            const Vertex* row = &mesh[j * (u_steps + 1) + i];
            quad(row[0], row[1], row[u_steps + 2], row[u_steps + 1], kept);
        }
    }
    return *this;
}

Model& Model::add(const Model& other, const Transform& place) {
    const Transform normals{cross(place.y, place.z), cross(place.z, place.x), cross(place.x, place.y)};
    const int first_material = static_cast<int>(materials_.size());
    materials_.insert(materials_.end(), other.materials_.begin(), other.materials_.end());
    for (Triangle triangle : other.triangles_) {
        for (Vertex& corner : triangle.corners) corner = {place(corner.point), unit(normals.direction(corner.normal))};
        triangle.material += first_material;
        triangles_.push_back(triangle);
    }
    return *this;
}

Model Model::cast_in(const Material& material) const {
    Model cast = *this;
    cast.materials_.assign(materials_.size(), material);
    return cast;
}

}  // namespace art
