/* Materials group the textures of one kind of ground. No record here owns the textures that it lists. Seeds and areas
   are as in terrain.h, except that a negative x or z moves an area instead of cutting it. */
#ifndef RASTEL_MATERIALS_H
#define RASTEL_MATERIALS_H

#include "landscape.h"

/* A picture that spans several quads. The caller sets the last two fields. */
typedef struct BigTexture {
    int32_t columns;
    int32_t rows;
    Texture** tiles;         /* row by row */
    uint8_t wholeBlocksOnly; /* laid only where all of it lies on the material */
    int32_t chance;          /* in percent, for each block */
} BigTexture;

typedef struct Material {
    Texture** textures;
    uint32_t* textureFlags;
    uint8_t* textureAlpha;
    int32_t textureCount;
    int32_t firstTexture; /* where LS_orderTextures put its entries in the landscape's table */
    BigTexture** bigTextures;
    int32_t bigTextureCount;
} Material;

/* The first list of each kind of piece. Four follow one another, for these places of the inner material:
     straight        z + 1             x + 1             z - 1             x - 1
     outer corner    (x + 1, z + 1)    (x + 1, z - 1)    (x - 1, z - 1)    (x - 1, z + 1)
     inner corner    x - 1 and z - 1   x - 1 and z + 1   x + 1 and z + 1   x + 1 and z - 1 */
enum { LS_EDGE_STRAIGHT = 0, LS_EDGE_OUTER_CORNER = 4, LS_EDGE_INNER_CORNER = 8, LS_EDGE_LISTS = 12 };

/* The pieces that join two materials, each a list of variants that the caller fills. */
typedef struct MaterialEdge {
    uint32_t reserved[2];
    Texture** edgeTextures[LS_EDGE_LISTS];
    uint32_t* edgeFlags[LS_EDGE_LISTS];
    uint8_t* edgeAlpha[LS_EDGE_LISTS];
    int32_t edgeCounts[LS_EDGE_LISTS];
} MaterialEdge;

/* A material has at least one entry. */
QV_API int LS_createMaterial(Material** out, int count);
QV_API int LS_deleteMaterial(Material* material);
QV_API int LS_setMaterialTextureCount(Material* material, int count);
QV_API int LS_setMaterialTextures(Material* material, int first, Texture* const* textures, int count, uint32_t flags,
                                  uint8_t alpha);

/* Adds the landscape's entries that show one of the material's textures with other flags or another alpha. */
QV_API int LS_updateMaterial(const Landscape* landscape, Material* material);

/* Rebuilds the landscape's table as the materials' lists, one after another; each old entry must be in one of them.
   Big textures, edges and roughening know a material's points by that order, so this comes first. */
QV_API int LS_orderTextures(Landscape* landscape, Material* const* materials, int materialCount);

/* The second cuts a bitmap into new textures of a 5-5-5 device. */
QV_API int LS_createBigTexture(BigTexture** out, int columns, int rows);
QV_API int LS_createBigTextureBitmap(BigTexture** out, Device3D* device, Bitmap* bitmap, int tileSize);
QV_API int LS_deleteBigTexture(BigTexture* big, bool deleteTiles);

/* Storing big textures also appends their tiles to the material's entries. */
QV_API int LS_setMaterialBigTextureCount(Material* material, int count);
QV_API int LS_setMaterialBigTextures(Material* material, int first, BigTexture* const* list, int count);

/* Lays them in their order. The last one, unless it wants whole blocks, is laid whatever its chance. */
QV_API int LS_setBigTextures(Landscape* landscape, uint32_t seed, const Material* material, int x, int z, int w, int h);

QV_API int LS_createMaterialEdge(MaterialEdge** out, const int straightCounts[4], const int outerCounts[4],
                                 const int innerCounts[4]);
QV_API int LS_deleteMaterialEdge(MaterialEdge* edge);

/* Evens the border, and lays pieces on the outer material's points along it; without one, on the sea. */
QV_API int LS_setMaterialEdges(Landscape* landscape, uint32_t seed, const Material* innerMaterial,
                               const Material* outerMaterial, const MaterialEdge* edge, int x, int z, int w, int h);

/* Makes the straight borders between materials ragged. */
QV_API int LS_randomizeLandscape(Landscape* landscape, uint32_t seed, Material* const* materials, int materialCount);

#endif
