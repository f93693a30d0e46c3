#include "media/rastel/landscape/texture_table.h"

#include "media/rastel/landscape/grid.h"

using namespace qv;

int qv::append_textures(Landscape& land, TextureList list, TextureRange& appended, std::uint32_t flags,
                        std::uint8_t alpha) {
    if (list.count > LS_MOST_TEXTURES - land.textureCount) return QV_TooManyTextures;
    const Owned<Texture*[]> textures = allocate_copy(list.textures, list.count);
    if (!textures) return QV_OutOfMemory;
    appended = {land.textureCount, list.count};
    if (const int status = grow_table(land, list.count)) return status;
    return fill_table(&land, appended.first_entry, {textures.get(), list.count}, flags, alpha);
}

int qv::append_water_ring(Landscape& land, Material& material, int count, int alpha, TextureRange& appended) {
    const int first = material.textureCount;
    if (const int status = grow_table(material, count)) return status;
    const TextureList water{material.textures, count};
    const auto weight = static_cast<std::uint8_t>(alpha);
    if (const int status = fill_table(&material, first, water, LS_TEXTURE_ALPHA, weight)) return status;
    return append_textures(land, water, appended, LS_TEXTURE_ALPHA, weight);
}

void qv::renumber_textures(Landscape& land, NewTable& table, const std::int16_t* new_numbers) {
    const auto untextured = static_cast<std::int16_t>(std::min<int>(table.textureCount + 1, LS_MOST_TEXTURES));
    for (std::int16_t& number : textures_of(land)) {
        if (number > 0) number = has_entry_for(land, number) ? new_numbers[number - 1] : untextured;
    }
    table.install_in(land);
}

int LS_setTextureCount(Landscape* landscape, int count) {
    return is_bad_write_ptr(landscape) ? QV_IllegalParameter : resize_table(*landscape, std::max(count, 0));
}

int LS_setTextures(Landscape* landscape, int first, Texture* const* textures, int count, uint32_t flags,
                   uint8_t alpha) {
    return fill_table(landscape, first, {textures, count}, flags, alpha);
}

int LS_compressTextureMap(Landscape* landscape) {
    if (is_bad_write_ptr(landscape)) return QV_IllegalParameter;
    const int count = landscape->textureCount;
    if (count == 0) return QV_OK;
    const auto originals = allocate<int>(count);
    const auto used = allocate_zeroed<bool>(count);
    const auto new_numbers = allocate_zeroed<std::int16_t>(count);
    if (!originals || !used || !new_numbers) return QV_OutOfMemory;

    // Null entries are never merged: they may yet be given different textures.
    for (int i = 0; i < count; ++i)
        originals[i] = landscape->textures[i] ? find_entry(*landscape, entry_of(*landscape, i)) : i;
    for (const int number : textures_of(*landscape)) {
        if (has_entry_for(*landscape, number)) used[originals[number - 1]] = true;
    }

    NewTable table(static_cast<int>(std::count(used.get(), used.get() + count, true)));
    if (!table) return QV_OutOfMemory;
    std::int16_t kept = 0;
    for (int i = 0; i < count; ++i) {
        if (used[i]) set_entry(table, kept++, entry_of(*landscape, i));
        new_numbers[i] = used[i] ? kept : new_numbers[originals[i]];
    }
    renumber_textures(*landscape, table, new_numbers.get());
    return QV_OK;
}
