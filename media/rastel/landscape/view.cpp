// Which part of a landscape a camera sees. The ground is the plane y = 0, wherever the landscape lies.

#include "media/rastel/landscape/view.h"

#include <initializer_list>

#include "media/rastel/landscape/vector3.h"
#include "media/rastel/render3d/numbers.h"

using namespace qv;

namespace {

constexpr int kDrawingMargin = 5;
constexpr float kRayLengthsToHorizon = 10000;

void turn(float& first, float& second, float radians) {
    if (radians == 0) return;
    const Angle angle(radians);
    const float turned = first * angle.cos + second * angle.sin;
    second = second * angle.cos - first * angle.sin;
    first = turned;
}

Vector3 tilted(Vector3 ray, const Camera& camera) {
    turn(ray.y, ray.z, camera.cameraRotation.x);
    return ray;
}

Vector3 world_ray(const Camera& camera, float x, float y) {
    turn(x, y, camera.cameraRotation.z);
    Vector3 ray = tilted({x, y, camera.projectionDistance}, camera);
    turn(ray.x, ray.z, camera.cameraRotation.y);
    return ray;
}

float lengths_to_ground(Vector3 eye, Vector3 ray) { return ray.y == 0 ? 0 : -eye.y / ray.y; }

Vector3 far_ground_point(Vector3 eye, Vector3 ray) {
    const float lengths = lengths_to_ground(eye, ray);
    return eye + ray * (lengths > 0 ? lengths : kRayLengthsToHorizon);
}

// When the ray misses the ground, the point where the view's side edge meets it serves.
Vector3 near_ground_point(Vector3 eye, Vector3 ray, Vector3 upper_ray) {
    const float lengths = lengths_to_ground(eye, ray);
    if (lengths > 0) return eye + ray * lengths;
    const Vector3 edge = ray - upper_ray;
    return eye + upper_ray + edge * (edge.y == 0 ? 1 : (-eye.y - upper_ray.y) / edge.y);
}

// Adds the rows below the view in which some point is high enough to show.
Rect widened_for_height(const Landscape& land, Rect area) {
    for (int height = LS_HEIGHT_VALUES - 1; height > 0; --height) {
        const int rows = land.heightRowShift[height];
        if (rows < 0 || rows > area.y) continue;
        const std::uint8_t* row = &heights_of(land)[{area.x, area.y - rows}];
        if (*std::max_element(row, row + area.width) >= height)
            return {area.x, area.y - rows, area.width, area.height + rows};
    }
    return area;
}

Rect points_around(const Landscape& land, std::initializer_list<Vector3> ground_points, std::int64_t margin) {
    std::int64_t left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
    for (const Vector3 point : ground_points) {
        const std::int64_t x = truncated((point.x - land.position.x) / land.scale.x);
        const std::int64_t z = truncated((point.z - land.position.z) / land.scale.z);
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, z);
        bottom = std::max(bottom, z);
    }
    const Rect area =
        size_of(land).cut(left - margin, top - margin, right - left + 1 + 2 * margin, bottom - top + 1 + 2 * margin);
    return area.empty() ? area : widened_for_height(land, area);
}

}  // namespace

Rect qv::points_under(const Landscape& land, const Camera& camera, MapSize screen, const Rect& window) {
    const Vector3 eye = Vector3::of(camera.cameraPosition);
    const auto ground_point = [&](int x, int y) {
        const Vector3 ray =
            tilted({(x - screen.width / 2) * camera.viewWidth / screen.width,
                    (screen.height / 2 - y) * camera.viewHeight / screen.height, camera.projectionDistance},
                   camera);
        return ray * (-eye.y / ray.y) + eye;
    };
    return points_around(
        land,
        {ground_point(window.x, window.y), ground_point(window.x + window.width - 1, window.y + window.height - 1)},
        kDrawingMargin);
}

int LS_precalculateTransformation(Landscape* landscape, const Camera* camera) {
    if (any_bad(landscape, camera)) return QV_IllegalParameter;
    const QV_Vector& eye = camera->cameraPosition;
    const Vector3 lowest_ray = tilted({0, -camera->projectionCentreY, camera->projectionDistance}, *camera);
    const auto z_at = [&](float y) { return eye.z + lowest_ray.z * ((y - eye.y) / lowest_ray.y); };
    for (int height = 1; height < LS_HEIGHT_VALUES; ++height) {
        const float nearer = std::abs(z_at(0) - z_at(height * landscape->scale.y));
        landscape->heightRowShift[height] = truncated(nearer / landscape->scale.z);
    }
    return QV_OK;
}

int LS_prepareDraw(Landscape* landscape, const Camera* camera, int margin) {
    if (any_bad(landscape, camera)) return QV_IllegalParameter;
    const Vector3 eye = Vector3::of(camera->cameraPosition);
    const float x = camera->projectionCentreX, y = camera->projectionCentreY;
    const Vector3 upper_left = world_ray(*camera, -x, y), upper_right = world_ray(*camera, x, y);
    const Rect area = points_around(
        *landscape,
        {far_ground_point(eye, upper_left), near_ground_point(eye, world_ray(*camera, -x, -y), upper_left),
         far_ground_point(eye, upper_right), near_ground_point(eye, world_ray(*camera, x, -y), upper_right)},
        margin);
    landscape->visibleRect = {area.x, area.y, area.width, area.height};
    return QV_OK;
}
