#include <span>

#include "media/rastel/landscape/texture_table.h"

using namespace qv;

int LS_createMaterial(Material** out, int count) {
    if (is_bad_write_ptr(out) || count < 1) return QV_IllegalParameter;
    Owned<Material> material = allocate_record<Material>();
    if (!material) return QV_OutOfMemory;
    if (const int status = resize_table(*material, count)) return status;
    *out = material.release();
    return QV_OK;
}

int LS_deleteMaterial(Material* material) {
    if (is_bad_write_ptr(material)) return QV_IllegalParameter;
    heap_delete(material->bigTextures);
    free_table(*material);
    heap_delete(material);
    return QV_OK;
}

int LS_setMaterialTextureCount(Material* material, int count) {
    if (is_bad_write_ptr(material) || count < 0) return QV_IllegalParameter;
    return resize_table(*material, std::max(count, 1));
}

int LS_setMaterialTextures(Material* material, int first, Texture* const* textures, int count, uint32_t flags,
                           uint8_t alpha) {
    return fill_table(material, first, {textures, count}, flags, alpha);
}

int LS_updateMaterial(const Landscape* landscape, Material* material) {
    if (any_bad(landscape, material)) return QV_IllegalParameter;
    for (int i = 0; i < landscape->textureCount; ++i) {
        const TextureEntry entry = entry_of(*landscape, i);
        const int end = material->textureCount;
        if (find_texture(*material, entry.texture) == end || find_entry(*material, entry) != end) continue;
        if (const int status = grow_table(*material, 1)) return status;
        set_entry(*material, end, entry);
    }
    return QV_OK;
}

int LS_orderTextures(Landscape* landscape, Material* const* materials, int materialCount) {
    if (any_bad(landscape, materials) || materialCount == 0) return QV_IllegalParameter;
    const std::span list(materials, std::max(materialCount, 0));
    if (std::any_of(list.begin(), list.end(), is_bad_write_ptr)) return QV_IllegalParameter;
    if (landscape->textureCount == 0) return QV_OK;
    std::int64_t total = 0;
    for (const Material* material : list) total += material->textureCount;
    if (total == 0) return QV_IllegalMaterial;
    if (total > LS_MOST_TEXTURES) return QV_TooManyTextures;

    NewTable table(static_cast<int>(total));
    const auto new_numbers = allocate<std::int16_t>(landscape->textureCount);
    if (!table || !new_numbers) return QV_OutOfMemory;
    int next = 0;
    for (Material* material : list) {
        material->firstTexture = next;
        for (int i = 0; i < material->textureCount; ++i) set_entry(table, next++, entry_of(*material, i));
    }
    for (int i = 0; i < landscape->textureCount; ++i) {
        const int index = find_entry(table, entry_of(*landscape, i));
        if (index == table.textureCount) return QV_TextureNotFound;
        new_numbers[i] = static_cast<std::int16_t>(index + 1);
    }
    renumber_textures(*landscape, table, new_numbers.get());
    return QV_OK;
}
