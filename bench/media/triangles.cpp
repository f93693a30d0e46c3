// A 1024 x 768 frame filled with textured, shaded triangles.

#include <benchmark/benchmark.h>

#include "bench/game/frame_unit.h"
#include "rastel.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;
constexpr int kTexels = 64, kQuad = 64;

void textured_triangles(benchmark::State& state) {
    BitmapMethodTable bitmaps;
    Device3DMethodTable devices;
    QV_getBitmapInterface(&bitmaps, nullptr, nullptr, false);
    QV_get3DDeviceInterface(&devices, nullptr, nullptr, false);
    Bitmap* frame = nullptr;
    Device3D* device = nullptr;
    Texture* texture = nullptr;
    QV_createBitmap(&frame, kWidth, kHeight, QV_FORMAT_565, 0, 0, &bitmaps);
    QV_create3DDevice(&device, frame, 0, 0, false, &devices);
    QV_createTexture(&texture, device, kTexels, kTexels, QV_FORMAT_565, 1);
    for (int i = 0; i < kTexels * kTexels; ++i) QV_setPixel(texture->levelBitmaps[0], i % kTexels, i / kTexels, i * i);

    orvo::measure_in_frame_copies(state, [&] {
        for (int quad = 0; quad < kWidth / kQuad * kHeight / kQuad; ++quad) {
            const auto corner = [&](int right, int down) {
                const int x = (quad % (kWidth / kQuad) + right) * kQuad, y = (quad / (kWidth / kQuad) + down) * kQuad;
                return TriangleVertex{
                    {x}, {y}, {0}, {right * (kTexels - 1)}, {down * (kTexels - 1)}, 0x101010u * (right + down)};
            };
            const TriangleVertex strip[] = {corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)};
            QV_drawTexturedTriangleGouraudShade(device, texture, strip, true);
            QV_drawTexturedTriangleGouraudShade(device, texture, strip + 1, true);
        }
    });
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
    QV_deleteTexture(texture);
    QV_delete3DDevice(device);
    QV_deleteBitmap(frame);
}

BENCHMARK(textured_triangles)->Unit(benchmark::kMicrosecond);

}  // namespace
