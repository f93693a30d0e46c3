#include "content/art/modeller/renderer.h"

#include <limits>

namespace art {
namespace {

constexpr float kPixelsPerUnit = 42.4264f;  // a tile's diagonal is 60 pixels
constexpr float kFarAway = -1e9f;
constexpr float kShadowStrength = 0.42f;

// Maps a point to (dot with x, dot with y, dot with z) + shift.
struct Projection {
    Vec3 x, y, z;
    Vec3 shift{};

    Vec3 operator()(Vec3 point) const { return Vec3{dot(point, x), dot(point, y), dot(point, z)} + shift; }
    Vec3 inverse(Vec3 image) const {
        const Vec3 v = image - shift;
        return x * (v.x / dot(x, x)) + y * (v.y / dot(y, y)) + z * v.z;
    }
};

// Looking along `-towards_eye`, with `scale` samples to the unit.
Projection looking_from(Vec3 towards_eye, float scale) {
    const Vec3 z = unit(towards_eye);
    const Vec3 x = unit(cross(z, kUp));
    return {x * scale, cross(z, x) * scale, z};
}

Projection camera_of(const View& view, int samples) {
    const float level = std::cos(radians(view.elevation)) / std::numbers::sqrt2_v<float>;
    return looking_from(turned(view.bearing)({level, level, std::sin(radians(view.elevation))}),
                        kPixelsPerUnit * view.zoom * samples);
}

struct Extent {
    Vec3 low{1e9f, 1e9f, 0};
    Vec3 high{-1e9f, -1e9f, 0};

    void take(Vec3 p) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y), 0};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), 0};
    }
    Rect with_margin(int margin) const {
        if (low.x > high.x) return {0, 0, 1, 1};
        const Point corner{static_cast<int>(std::floor(low.x)) - margin, static_cast<int>(std::floor(low.y)) - margin};
        return {corner.x, corner.y, static_cast<int>(high.x - corner.x) + margin + 1,
                static_cast<int>(high.y - corner.y) + margin + 1};
    }
};

// For each sample of a window, the nearest triangle and how near it is.
class DepthBuffer {
public:
    DepthBuffer(const Projection& projection, Rect window)
        : projection(projection),
          width(window.width),
          height(window.height),
          depths(width * height, kFarAway),
          triangles(width * height, nullptr) {
        this->projection.shift = {static_cast<float>(-window.x), static_cast<float>(-window.y), 0};
    }

    void draw(const Model::Triangle& triangle) {
        const Vec3 a = projection(triangle.corners[0].point);
        const Vec3 b = projection(triangle.corners[1].point);
        const Vec3 c = projection(triangle.corners[2].point);
        const Vec3 plane = cross(b - a, c - a);
        if (std::abs(plane.z) < 1e-4f) return;
        const int first_row = std::max(first_sample(std::min({a.y, b.y, c.y})), 0);
        const int end_row = std::min(first_sample(std::max({a.y, b.y, c.y})), height);
        for (int y = first_row; y < end_row; ++y) {
            const float row = y + 0.5f;
            float left = 1e9f, right = -1e9f;
            for (auto [from, to] : {std::pair{a, b}, {b, c}, {c, a}}) {
                // Neighbours must agree on their common edge, so it is always followed downwards.
                if (from.y > to.y) std::swap(from, to);
                if (row < from.y || row >= to.y) continue;
                const float crossing = mix(from.x, to.x, (row - from.y) / (to.y - from.y));
                left = std::min(left, crossing);
                right = std::max(right, crossing);
            }
            for (int x = std::max(first_sample(left), 0); x < std::min(first_sample(right), width); ++x) {
                const float depth = a.z - (plane.x * (x + 0.5f - a.x) + plane.y * (row - a.y)) / plane.z;
                if (depth <= depths[y * width + x]) continue;
                depths[y * width + x] = depth;
                triangles[y * width + x] = &triangle;
            }
        }
    }

    Vec3 point_at(int x, int y) const { return projection.inverse({x + 0.5f, y + 0.5f, depths[y * width + x]}); }

    Projection projection;
    int width;
    int height;
    std::vector<float> depths;
    std::vector<const Model::Triangle*> triangles;

private:
    static int first_sample(float edge) { return static_cast<int>(std::ceil(edge - 0.5f)); }
};

// The model as the sun sees it.
class ShadowMap {
public:
    ShadowMap(const Model& model, const View& view) : buffer_(make_buffer(model, view)), texel_(1 / scale_of(view)) {}

    // The share of the sun that reaches a point.
    float light_at(Vec3 point, Vec3 normal) const {
        constexpr Point kTaps[] = {{0, 0}, {2, 1}, {-1, 2}, {-2, -1}, {1, -2}};
        const Vec3 place = buffer_.projection(point + normal * (3 * texel_));
        float reaching = 0;
        for (Point tap : kTaps) {
            const Point p = tap + Point{static_cast<int>(place.x), static_cast<int>(place.y)};
            const bool inside = Rect{0, 0, buffer_.width, buffer_.height}.contains(p);
            reaching += !inside || buffer_.depths[p.y * buffer_.width + p.x] < place.z + 2 * texel_;
        }
        return reaching / std::size(kTaps);
    }

private:
    static float scale_of(const View& view) {
        return kPixelsPerUnit * std::min(view.zoom * std::min(view.samples, 2), view.shadow_detail);
    }

    static DepthBuffer make_buffer(const Model& model, const View& view) {
        const Projection sun = looking_from(view.sun, scale_of(view));
        Extent extent;
        for (const Model::Triangle& triangle : model.triangles()) {
            for (const Model::Vertex& corner : triangle.corners) extent.take(sun(corner.point));
        }
        DepthBuffer buffer(sun, extent.with_margin(2));
        for (const Model::Triangle& triangle : model.triangles()) {
            if (model.material(triangle).glow == 0) buffer.draw(triangle);
        }
        return buffer;
    }

    DepthBuffer buffer_;
    float texel_;
};

Vec3 normal_at(const Model::Triangle& triangle, Vec3 point, Vec3 towards_eye) {
    const auto& [a, b, c] = triangle.corners;
    const Vec3 area = cross(b.point - a.point, c.point - a.point);
    const Vec3 normal = unit(a.normal * dot(cross(b.point - point, c.point - point), area) * (1 / dot(area, area)) +
                             b.normal * dot(cross(c.point - point, a.point - point), area) * (1 / dot(area, area)) +
                             c.normal * dot(cross(a.point - point, b.point - point), area) * (1 / dot(area, area)));
    const bool seen_from_behind = (dot(area, towards_eye) < 0) != (dot(area, normal) < 0);
    return seen_from_behind ? normal * -1 : normal;
}

// Crevices, and what lies just behind an edge, get less of the sky. This is what makes small shapes read.
std::vector<float> openness(const DepthBuffer& buffer, int reach) {
    std::vector<float> covered(buffer.depths.size());
    std::vector<float> around(buffer.depths.size());
    for (std::size_t i = 0; i < covered.size(); ++i) {
        covered[i] = buffer.triangles[i] != nullptr;
        around[i] = buffer.triangles[i] ? buffer.depths[i] : 0;
    }
    box_blur(covered, buffer.width, reach);
    box_blur(around, buffer.width, reach);
    for (std::size_t i = 0; i < covered.size(); ++i) {
        if (!buffer.triangles[i]) continue;
        const float buried = around[i] / covered[i] - buffer.depths[i];
        const float near_outline = clamp01(1 - covered[i]);
        around[i] = 1 - std::clamp(buried * 3.2f, -0.06f, 0.34f) - 0.16f * near_outline;
    }
    return around;
}

Colour shade(const Material& material, Vec3 point, Vec3 normal, float sun_share, float open, const View& view,
             Vec3 towards_eye) {
    constexpr Colour kGroundBounce{0.10f, 0.07f, 0.02f};
    const Colour colour = material.pattern ? material.pattern(point, normal) : material.colour;
    const Vec3 sun = unit(view.sun);
    const float facing_sun = std::max(dot(normal, sun), 0.f);
    const Colour sky = view.skylight * (0.95f + 0.05f * normal.z) + kGroundBounce * (1 - std::abs(normal.z));
    const Colour light = (sky + view.sunlight * (std::sqrt(facing_sun) * 0.85f * sun_share)) * open;
    Colour lit = colour * light;
    if (material.gloss > 0) {
        const float glint = std::pow(std::max(dot(normal, unit(sun + towards_eye)), 0.f), 18.f);
        lit = lit + Colour{1, 0.96f, 0.85f} * (glint * material.gloss * sun_share);
    }
    return mix(lit, colour, material.glow);
}

}  // namespace

Vec3 project(Vec3 point, const View& view) { return camera_of(view, 1)(point); }

Image render_window(const Model& model, Rect window, const View& view) {
    const int n = view.samples;
    const Projection camera = camera_of(view, n);
    DepthBuffer buffer(camera, {window.x * n, window.y * n, window.width * n, window.height * n});
    for (const Model::Triangle& triangle : model.triangles()) buffer.draw(triangle);
    for (int y = 0; view.floor != Floor::None && y < buffer.height; ++y) {
        for (int x = 0; x < buffer.width; ++x) {
            auto& triangle = buffer.triangles[y * buffer.width + x];
            if (triangle && buffer.point_at(x, y).z < -0.002f) triangle = nullptr;
        }
    }

    const ShadowMap shadows(model, view);
    const std::vector<float> open = openness(buffer, static_cast<int>(2 * n * std::sqrt(view.zoom)));
    const auto sample = [&](int x, int y) -> Pixel {
        const Model::Triangle* triangle = buffer.triangles[y * buffer.width + x];
        if (!triangle) return {};
        const Vec3 point = buffer.point_at(x, y);
        const Vec3 normal = normal_at(*triangle, point, camera.z);
        const float sun_share = shadows.light_at(point, normal);
        return {shade(model.material(*triangle), point, normal, sun_share, open[y * buffer.width + x], view, camera.z),
                1};
    };
    Image image = Image::from(buffer.width, buffer.height, sample).shrunk(n);

    for (int y = 0; view.floor == Floor::Shadows && y < window.height; ++y) {
        for (int x = 0; x < window.width; ++x) {
            const Vec3 ray = buffer.projection.inverse({(x + 0.5f) * n, (y + 0.5f) * n, 0});
            const Vec3 ground = ray - camera.z * (ray.z / camera.z.z);
            image.at(x, y).shadow = kShadowStrength * (1 - shadows.light_at(ground, kUp));
        }
    }
    return image;
}

Rendering render(const Model& model, const View& view) {
    const Projection camera = camera_of(view, 1);
    Extent extent;
    for (const Model::Triangle& triangle : model.triangles()) {
        for (const Model::Vertex& corner : triangle.corners) {
            extent.take(camera(corner.point));
            if (view.floor == Floor::Shadows)
                extent.take(camera(corner.point - view.sun * (corner.point.z / view.sun.z)));
        }
    }
    const Rect window = extent.with_margin(2);
    const Image image = render_window(model, window, view);
    const Rect used = image.bounds();
    return {image.cropped(used), {-window.x - used.x, -window.y - used.y}};
}

}  // namespace art
