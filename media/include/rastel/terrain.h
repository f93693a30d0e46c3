/* Shaping and painting a landscape.
   - A seed of 0 is taken from the clock; any other repeats its result.
   - An area x, z, w, h is cut to the map. A negative w or h is the map's.
   - The rim of a round area wanders between two radii, of at most LS_LARGEST_RADIUS, as fast as its variation or
     roughness lets it.
   - A mask has a 16-bit cell for each point, which is 0 outside the shape.
   - Painting appends its textures to the table for every disc and ring. LS_compressTextureMap merges the copies.
   - A generator that fails after checking its arguments keeps what it has done. */
#ifndef RASTEL_TERRAIN_H
#define RASTEL_TERRAIN_H

#include "materials.h"

enum { LS_LARGEST_RADIUS = 32767 };

/* Heights */

QV_API int LS_clearHeightMap(Landscape* landscape);

/* Shifts all heights so that the lowest is `origin`. If the highest would pass 255 it succeeds and does nothing. */
QV_API int LS_setHeightMapOrigin(Landscape* landscape, int origin);

/* Midpoint displacement by up to `roughness`. `corners` is null, or the four corners' heights, row by row. */
QV_API int LS_createHeightMap(Landscape* landscape, uint32_t seed, const int* corners, int roughness, int lowHeight,
                              int highHeight);

QV_API int LS_softenHeightMap(Landscape* landscape, int x, int z, int w, int h);
QV_API int LS_softenHeightMapRound(Landscape* landscape, uint32_t seed, int centreX, int centreZ, int innerRadius,
                                   int outerRadius, int variation);

/* Stretch the heights until the lowest and highest lie `span` apart. The first also moves their average to `base`. */
QV_API int LS_gradeHeightMap(Landscape* landscape, int base, int span, int x, int z, int w, int h);
QV_API int LS_gradeHeightMapRound(Landscape* landscape, uint32_t seed, int centreX, int centreZ, int innerRadius,
                                  int outerRadius, int variation, int span);

QV_API int LS_getAverageHeight(const Landscape* landscape, int* average, int* lowest, int* highest, int x, int z, int w,
                               int h);

/* The highest point, or the lowest one above 0. (0, 0) when there is none. */
QV_API int LS_findHillValley(const Landscape* landscape, int* foundX, int* foundZ, bool hill, int x, int z, int w,
                             int h);

/* Textures */

/* The table becomes these textures, and every point gets one of them. */
QV_API int LS_createBasicTextureMap(Landscape* landscape, uint32_t seed, Texture* const* textures, int count);

/* Paints single points; with a filter, only such as show one of its textures. */
QV_API int LS_spreadExtendedTextures(Landscape* landscape, uint32_t seed, Texture* const* textures, int count,
                                     int spots, int x, int z, int w, int h, Texture* const* filterTextures,
                                     int filterCount);

QV_API int LS_texturateRoundArea(Landscape* landscape, uint32_t seed, int centreX, int centreZ, int innerRadius,
                                 int outerRadius, int variation, Texture* const* textures, int count);

/* Merges equal entries and drops the unused ones. */
QV_API int LS_compressTextureMap(Landscape* landscape);

/* Generators */

/* Sinks all but one island, which is a round area or the shape of `presetMask`. Three bands and some random runs of
   discs are painted along its coast, each band over a percentage of it. The coast and fringe textures keep their
   heights; land under the slope textures falls towards the water, the sooner the greater `slopeFlatness` is. */
QV_API int LS_createIsland(const uint16_t* presetMask, Landscape* landscape, uint32_t shapeSeed, int centreX,
                           int centreY, int minRadius, int maxRadius, int roughness, Texture* const* slopeTextures,
                           int slopeTextureCount, uint32_t textureSeed, int slopeMinRadius, int slopeMaxRadius,
                           int slopeRunCount, int slopeRunLength, int slopePercent, int slopeFlatness,
                           Texture* const* coastTextures, int coastTextureCount, int coastMinRadius, int coastMaxRadius,
                           int coastRunCount, int coastRunLength, int coastPercent, int fringePercent,
                           Texture* const* fringeTextures, int fringeTextureCount);

/* These paint discs along `length` points of the coast, from the one nearest to (x, z). A cliff (Klipp) drops to the
   water within one quad, and a beach slopes. The third lays a beach inside a wider band of `outerList`. */
QV_API int LS_createKlipp(Landscape* landscape, uint32_t seed, int x, int z, int length, int minRadius, int maxRadius,
                          Texture* const* textureList, int listCount);
QV_API int LS_createBeach(Landscape* landscape, uint32_t seed, int x, int z, int length, int minRadius, int maxRadius,
                          Texture* const* textureList, int listCount, int flatness);
QV_API int LS_createKlippAndBeach(Landscape* landscape, uint32_t seed, int x, int z, int length, int minRadius,
                                  int maxRadius, Texture* const* textureList, int listCount, Texture* const* outerList,
                                  int outerListCount, int flatness);

/* Stacks ever smaller round areas, each mountainHeight / steps high. The mask receives the points that were raised. */
QV_API int LS_createMountain(Landscape* landscape, uint16_t* mountainMask, uint32_t seed, int centreX, int centreY,
                             int radius, int mountainHeight, int steps, int roughness);

/* Water is laid in rings. Each appends a copy of the material's textures, with its own alpha, to the landscape's table
   and to the material. */

/* Digs a basin and floods it up to `waterHeight`. `lakeMask` receives the lake, and `waterMask` gains it. Which of the
   material's textures a point gets is left to the clock, whatever the seed. */
QV_API int LS_createLake(Landscape* landscape, uint16_t* lakeMask, uint32_t seed, int centreX, int centreY, int radius,
                         int depth, int steps, int roughness, int waterHeight, Material* material, uint8_t shallowAlpha,
                         uint8_t deepAlpha, uint16_t* waterMask);

enum { LS_RIVER_TO_HIGHER_Z = 0, LS_RIVER_TO_LOWER_Z = 1, LS_RIVER_TO_HIGHER_X = 2, LS_RIVER_TO_LOWER_X = 3 };

/* Wanders in a direction, around ground above `heightLimit`, until it meets the sea, the map's margin or an earlier
   bed. One step in `meander` + 1 follows a pattern of 0s and 1s, which is the built-in one unless both tables are
   given. `riverCells` receives the river; keep `bedCells` and `waterCells` from one river to the next. */
QV_API int LS_createRiver(Landscape* landscape, uint16_t* riverCells, uint32_t seed, int startX, int startZ,
                          int heightLimit, int waterLevel, int bedHeight, int bankHeight, int rings, Material* material,
                          uint8_t minAlpha, uint8_t maxAlpha, uint16_t* bedCells, uint16_t* waterCells, int direction,
                          int meander, const int* sideSteps, const int* forwardSteps, int patternLength);

/* Lifts the land to `shoreHeight`, and surrounds it with rings that fall to 0. `coastDrop`, up to 11, lowers them. */
QV_API int LS_setWaterTextures(Landscape* landscape, uint32_t seed, Material* material, uint8_t rings, uint8_t minAlpha,
                               uint8_t maxAlpha, uint8_t coastDrop, uint8_t shoreHeight);

/* Shapes */

/* It covers the columns x to x + width and the rows y to y + height, both inclusive. */
typedef struct ShapeRectNode {
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
    struct ShapeRectNode* children;
    int32_t childCount;
} ShapeRectNode;

/* What becomes of stray cells beside the outline: nothing; rectangles stretch over them; they are erased from the mask.
 */
enum { LS_EXTEND_NONE = 0, LS_EXTEND_STRETCH = 1, LS_EXTEND_CLEAN = 2 };

/* Covers a shape's outline with rectangles, and hangs ever smaller ones under those that they touch. `walkDepth` is the
   nesting of a walk that recurses for children and for siblings. The caller frees each array with memba_free. */
QV_API int LS_createShapeRectsTree(const Landscape* landscape, uint16_t* shapeMask, ShapeRectNode** nodes,
                                   int* nodeCount, int maxRectSize, int minRectSize, int sizeDivisor,
                                   uint8_t extendMode, int* walkDepth);

#endif
