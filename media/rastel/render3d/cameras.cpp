#include "media/base/heap.h"
#include "media/rastel/bitmap/access.h"
#include "media/rastel/render3d/numbers.h"

using namespace qv;

namespace {

constexpr float kSmallestParameter = 1.0f;

void add(QV_Vector& to, const float* vector) {
    to.x += vector[0];
    to.y += vector[1];
    to.z += vector[2];
}

}  // namespace

int QV_createCamera(Camera** out, Device3D* device) {
    if (any_bad(device, out)) return QV_IllegalParameter;
    Owned<Camera> camera = allocate_record<Camera>();
    if (!camera) return QV_OutOfMemory;
    camera->ownerDevice = device;
    camera->projectionDistance = camera->viewWidth = camera->viewHeight = kSmallestParameter;
    camera->screenWidth = camera->screenHeight = kSmallestParameter;
    *out = camera.release();
    return QV_OK;
}

int QV_deleteCamera(Camera* camera) {
    if (is_bad_write_ptr(camera)) return QV_IllegalParameter;
    heap_delete(camera);
    return QV_OK;
}

int QV_cameraSetPosition(Camera* camera, const float position[6]) {
    if (any_bad(camera, position)) return QV_IllegalParameter;
    camera->cameraPosition = vector_of(position);
    return QV_OK;
}

int QV_cameraSetRotation(Camera* camera, const float rotation[6]) {
    if (any_bad(camera, rotation)) return QV_IllegalParameter;
    camera->cameraRotation = vector_of(rotation);
    const Angle x(rotation[0]), y(rotation[1]), z(rotation[2]);
    const float sin_y_sin_x = y.sin * x.sin, cos_y_sin_x = y.cos * x.sin;
    // Rz(-z) * Rx(-x) * Ry(y)
    const float matrix[3][3] = {
        {y.cos * z.cos - sin_y_sin_x * z.sin, x.cos * z.sin, y.sin * z.cos + cos_y_sin_x * z.sin},
        {-y.cos * z.sin - sin_y_sin_x * z.cos, x.cos * z.cos, cos_y_sin_x * z.cos - y.sin * z.sin},
        {-y.sin * x.cos, -x.sin, y.cos * x.cos},
    };
    std::memcpy(camera->rotationMatrix, matrix, sizeof matrix);
    return QV_OK;
}

int QV_cameraSetParameter(Camera* camera, float projectionDistance, float viewWidth, float viewHeight,
                          float screenWidth, float screenHeight) {
    if (is_bad_write_ptr(camera)) return QV_IllegalParameter;
    for (const float parameter : {projectionDistance, viewWidth, viewHeight, screenWidth, screenHeight}) {
        if (parameter < kSmallestParameter) return QV_IllegalParameter;
    }
    camera->projectionDistance = projectionDistance;
    camera->viewWidth = viewWidth;
    camera->viewHeight = viewHeight;
    camera->screenWidth = screenWidth;
    camera->screenHeight = screenHeight;
    camera->projectionCentreX = screenWidth / 2;
    camera->projectionCentreY = screenHeight / 2;
    camera->projectionScaleX = projectionDistance * screenWidth / viewWidth;
    camera->projectionScaleY = projectionDistance * screenHeight / viewHeight;
    return QV_OK;
}

int QV_cameraMove(Camera* camera, const float vector[3]) {
    if (any_bad(camera, vector)) return QV_IllegalParameter;
    add(camera->cameraPosition, vector);
    return QV_OK;
}

int QV_cameraZoom(Camera* camera, float factor) {
    if (is_bad_write_ptr(camera) || factor <= 0) return QV_IllegalParameter;
    camera->projectionDistance *= factor;
    return QV_OK;
}

int QV_cameraRotate(Camera* camera, const float vector[3]) {
    if (any_bad(camera, vector)) return QV_IllegalParameter;
    add(camera->cameraRotation, vector);
    return QV_OK;
}

int QV_cameraTransform(Camera* camera, float point[3]) {
    if (any_bad(camera, point)) return QV_IllegalParameter;
    const QV_Vector& eye = camera->cameraPosition;
    // The world's y is up, and the screen's is down.
    const float dx = point[0] - eye.x, dy = eye.y - point[1], dz = point[2] - eye.z;
    for (const auto& row : camera->rotationMatrix) *point++ = (dy * row[1] + dx * row[0]) + dz * row[2];
    return QV_OK;
}

int QV_cameraProject(Camera* camera, float point[3]) {
    if (any_bad(camera, point)) return QV_IllegalParameter;
    const float depth = point[2];
    if (depth == 0) return QV_ZValueOutOfRange;
    point[0] = point[0] * camera->projectionScaleX / depth + camera->projectionCentreX;
    point[1] = point[1] * camera->projectionScaleY / depth + camera->projectionCentreY;
    return QV_OK;
}

int QV_cameraTransformAndProject(Camera* camera, float point[3]) {
    if (is_bad_write_ptr(camera)) return QV_IllegalParameter;
    const Device3DMethodTable& table = *camera->ownerDevice->methods;
    if (const int status = call(table.cameraTransform, camera, point)) return status;
    return call(table.cameraProject, camera, point);
}
