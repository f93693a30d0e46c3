/* Makes an island with Rastel's generators, renders it through a camera and writes the picture to standard output.

       cc island.c $(pkg-config --cflags --libs Rastel) -o island && ./island > island.ppm */
#include <rastel.h>
#include <stdio.h>
#include <stdlib.h>

enum { WIDTH = 800, HEIGHT = 500, POINTS = 129, MIDDLE = POINTS / 2, TEXELS = 16, SEED = 7 };

#define CHECK(call) check(call, #call)
static void check(int status, const char* call) {
    if (status == QV_OK) return;
    fprintf(stderr, "island: status 0x%04X from %s\n", status, call);
    exit(EXIT_FAILURE);
}

/* One colour, with a little grain. */
static Texture* make_texture(Device3D* device, int red, int green, int blue) {
    Texture* texture;
    CHECK(QV_createTexture(&texture, device, TEXELS, TEXELS, QV_FORMAT_565, 1));
    for (int i = 0; i < TEXELS * TEXELS; ++i) {
        const int grain = i * i * 7 % 13;
        const uint32_t colour = QV_toRGB(QV_FORMAT_565, red + grain, green + grain, blue + grain);
        CHECK(QV_setPixel(texture->levelBitmaps[0], i % TEXELS, i / TEXELS, colour));
    }
    return texture;
}

static Material* make_water(Texture* texture) {
    Material* water;
    CHECK(LS_createMaterial(&water, 1));
    CHECK(LS_setMaterialTextures(water, 0, &texture, 1, 0, 0));
    return water;
}

static Landscape* make_island(Device3D* device) {
    static uint16_t shape[POINTS * POINTS], beds[POINTS * POINTS], waters[POINTS * POINTS];
    Texture* grass = make_texture(device, 96, 140, 60);
    Texture* sand = make_texture(device, 216, 196, 140);
    Texture* rock = make_texture(device, 140, 130, 116);
    Material* water = make_water(make_texture(device, 40, 120, 190));

    Landscape* land;
    CHECK(LS_createLandscape(&land, device, POINTS, POINTS, LS_GREY_LIGHT));
    CHECK(LS_createHeightMap(land, SEED, NULL, 12, 24, 36));
    CHECK(LS_createBasicTextureMap(land, SEED, &grass, 1));
    CHECK(LS_createIsland(NULL, land, SEED, MIDDLE, MIDDLE, 44, 54, 3, &sand, 1, SEED, 3, 5, 2, 20, 60, 2, &rock, 1, 2,
                          4, 1, 20, 20, 0, &sand, 1));
    CHECK(LS_createKlipp(land, SEED, MIDDLE + 30, 20, 40, 2, 4, &rock, 1));
    CHECK(LS_createBeach(land, SEED, MIDDLE - 20, 14, 40, 4, 6, &sand, 1, 2));
    CHECK(LS_createMountain(land, shape, SEED, MIDDLE - 14, MIDDLE + 16, 20, 120, 12, 2));
    CHECK(LS_texturateRoundArea(land, SEED, MIDDLE - 14, MIDDLE + 16, 9, 12, 2, &rock, 1));
    CHECK(LS_softenHeightMap(land, MIDDLE - 36, MIDDLE - 6, 44, 44));
    CHECK(LS_createLake(land, shape, SEED, MIDDLE + 20, MIDDLE + 8, 11, 16, 4, 2, 22, water, 0, 0, waters));
    CHECK(LS_createRiver(land, shape, SEED, MIDDLE, MIDDLE - 8, 60, 18, 12, 24, 2, water, 0, 0, beds, waters,
                         LS_RIVER_TO_LOWER_Z, 2, NULL, NULL, 0));
    CHECK(LS_calculateFakeLights(land, 4, 0, 1));
    CHECK(LS_setScale(land, (float[6]){4, 0.6f, 4}));
    return land;
}

int main(void) {
    BitmapMethodTable bitmaps;
    Device3DMethodTable devices;
    QV_getBitmapInterface(&bitmaps, NULL, NULL, false);
    QV_get3DDeviceInterface(&devices, NULL, NULL, false);
    Bitmap* frame;
    Device3D* device;
    CHECK(QV_createBitmap(&frame, WIDTH, HEIGHT, QV_FORMAT_565, 0, 0, &bitmaps));
    CHECK(QV_create3DDevice(&device, frame, 0, 0, false, &devices));
    Landscape* land = make_island(device);

    /* From far away and through a long lens. */
    Camera* camera;
    CHECK(QV_createCamera(&camera, device));
    CHECK(QV_cameraSetPosition(camera, (float[6]){4 * MIDDLE, 1980, 4 * MIDDLE - 2330}));
    CHECK(QV_cameraSetRotation(camera, (float[6]){-0.7f}));
    CHECK(QV_cameraSetParameter(camera, 4600, WIDTH, HEIGHT, WIDTH, HEIGHT));

    CHECK(QV_clear3DDevice(device, QV_toRGB(QV_FORMAT_565, 40, 120, 190)));
    CHECK(LS_precalculateTransformation(land, camera));
    CHECK(QV_beginRendering(device));
    CHECK(LS_drawLandscape(land, camera, true, 0, 0, 255, 0, 0, -1, -1));
    CHECK(QV_endRendering(device));

    printf("P6 %d %d 255\n", WIDTH, HEIGHT);
    for (int i = 0; i < WIDTH * HEIGHT; ++i) {
        const uint32_t pixel = QV_getPixel(frame, i % WIDTH, i / WIDTH);
        printf("%c%c%c", QV_toRed(QV_FORMAT_565, pixel), QV_toGreen(QV_FORMAT_565, pixel),
               QV_toBlue(QV_FORMAT_565, pixel));
    }
    return land->triangleCount > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
