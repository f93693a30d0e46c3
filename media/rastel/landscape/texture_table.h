#pragma once

#include <algorithm>
#include <cstdint>

#include "media/base/heap.h"
#include "media/base/pointers.h"
#include "rastel.h"

// A landscape and a material keep their textures in the same three arrays. `Owner` is either of them.
namespace qv {

struct TextureEntry {
    Texture* texture;
    std::uint32_t flags;
    std::uint8_t alpha;

    friend bool operator==(const TextureEntry&, const TextureEntry&) = default;
};

// A caller's textures.
struct TextureList {
    Texture* const* textures;
    int count;

    bool is_usable() const { return count >= 1 && !is_bad_write_ptr(textures) && !is_bad_write_ptr(textures[0]); }
};

// Consecutive entries of a landscape's table, by the numbers that they have in the texture map.
struct TextureRange {
    int first_entry = 0;
    int count = 0;

    bool holds(int number) const { return number > first_entry && number - first_entry <= count; }
    std::int16_t number(int index) const { return static_cast<std::int16_t>(first_entry + 1 + index); }

    template <class Random>
    std::int16_t any(Random& random) const {
        return number(random.below(count));
    }
};

inline TextureRange range_of(const Material& material) { return {material.firstTexture, material.textureCount}; }
inline bool has_entry_for(const Landscape& land, int number) { return number >= 1 && number <= land.textureCount; }

template <class Owner>
TextureEntry entry_of(const Owner& owner, int index) {
    return {owner.textures[index], owner.textureFlags[index], owner.textureAlpha[index]};
}

template <class Owner>
void set_entry(Owner& owner, int index, const TextureEntry& entry) {
    owner.textures[index] = entry.texture;
    owner.textureFlags[index] = entry.flags;
    owner.textureAlpha[index] = entry.alpha;
}

// The index of the first equal entry, or the count when there is none.
template <class Owner>
int find_entry(const Owner& owner, const TextureEntry& entry) {
    int index = 0;
    while (index < owner.textureCount && entry_of(owner, index) != entry) ++index;
    return index;
}

template <class Owner>
int find_texture(const Owner& owner, const Texture* texture) {
    return static_cast<int>(std::find(owner.textures, owner.textures + owner.textureCount, texture) - owner.textures);
}

template <class Owner>
void free_table(Owner& owner) {
    heap_delete(owner.textures);
    heap_delete(owner.textureFlags);
    heap_delete(owner.textureAlpha);
}

// Null entries that are to replace an owner's. It is false when there was no memory.
struct NewTable {
    explicit NewTable(int count)
        : textures(allocate_zeroed<Texture*>(count)),
          textureFlags(allocate_zeroed<std::uint32_t>(count)),
          textureAlpha(allocate_zeroed<std::uint8_t>(count)),
          textureCount(count) {}

    explicit operator bool() const { return textureCount == 0 || (textures && textureFlags && textureAlpha); }

    template <class Owner>
    void install_in(Owner& owner) {
        free_table(owner);
        owner.textures = textures.release();
        owner.textureFlags = textureFlags.release();
        owner.textureAlpha = textureAlpha.release();
        owner.textureCount = textureCount;
    }

    Owned<Texture*[]> textures;
    Owned<std::uint32_t[]> textureFlags;
    Owned<std::uint8_t[]> textureAlpha;
    int textureCount;
};

template <class Owner>
int resize_table(Owner& owner, std::int64_t count) {
    if (count == owner.textureCount) return QV_OK;
    if (count > LS_MOST_TEXTURES) return QV_TooManyTextures;
    NewTable table(static_cast<int>(count));
    if (!table) return QV_OutOfMemory;
    const int kept = std::min(owner.textureCount, table.textureCount);
    std::copy_n(owner.textures, kept, table.textures.get());
    std::copy_n(owner.textureFlags, kept, table.textureFlags.get());
    std::copy_n(owner.textureAlpha, kept, table.textureAlpha.get());
    table.install_in(owner);
    return QV_OK;
}

template <class Owner>
int grow_table(Owner& owner, std::int64_t added) {
    return resize_table(owner, owner.textureCount + added);
}

template <class Owner>
int fill_table(Owner* owner, int first, TextureList list, std::uint32_t flags, std::uint8_t alpha) {
    if (any_bad(owner, list.textures) || list.count < 1 || first < 0 || list.count > owner->textureCount - first)
        return QV_IllegalParameter;
    for (int i = 0; i < list.count; ++i) set_entry(*owner, first + i, {list.textures[i], flags, alpha});
    return QV_OK;
}

// Gives the landscape's table new entries, and says which they are. The list may be part of that table.
int append_textures(Landscape& land, TextureList list, TextureRange& appended, std::uint32_t flags = 0,
                    std::uint8_t alpha = 0);

// Appends the first `count` textures of a material, blended by `alpha`, both to it and to the landscape's table.
int append_water_ring(Landscape& land, Material& material, int count, int alpha, TextureRange& appended);

// Installs a table, in which old entry i has the number `new_numbers[i]`. A number beyond the old table becomes the one
// after the new table, so that its quad is still drawn untextured; 0 and the numbers below it, which name no entry,
// stay as they are.
void renumber_textures(Landscape& land, NewTable& table, const std::int16_t* new_numbers);

}  // namespace qv
