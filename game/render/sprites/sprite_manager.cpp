// The 29 slots of sprite sets, and the questions that are asked of them.

#include <algorithm>

#include "game/render/sprites/sprite_loading.h"
#include "game/render/sprites/sprite_set.h"
#include "game/shell/base/files.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/missing.h"
#include "game/shell/base/settings.h"
#include "game/shell/base/slots.h"
#include "game/shell/base/string_utils.h"
#include "platform/dialogs.h"

namespace orvo {
namespace {

// The program names groups by number, so a set with another count was made for another version of it.
constexpr int kExpectedGroups[kSpriteSlotCount] = {10, 222, 153, 221, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  95,
                                                   17, 60,  6,   5,   5, 5, 5, 5, 5, 5, 5, 4, 4, 245};

constexpr int kLargestFootprint = 6;
constexpr int kFootprintWidthPerTile = 60;
constexpr int kHalfDiamondRows = 15;

struct SpriteManager {
    Slots<SpriteSet, kSpriteSlotCount> slots;
    int next_slot = 0;
};

SpriteManager manager;

void check_group_count(std::string_view name, int slot) {
    const int count = static_cast<int>(manager.slots[slot].groups.size());
    if (count == kExpectedGroups[slot]) return;
    const std::string text = "The file \"" + std::string(name) + "\" contains " + std::to_string(count) +
                             " tags, whereas the program expected " + std::to_string(kExpectedGroups[slot]) + " tags";
    platform::show_dialog("Graphic file out of sync", text, platform::DialogButtons::Ok);
}

bool fill_slot(std::string_view name, int slot) {
    SpriteSet& set = manager.slots[slot];
    const bool replacing = !set.images.empty();
    if (replacing && equal_ignoring_case(set.name, name)) return true;

    // A replacement happens during play, while sound is running.
    const bool buffer_sound = replacing && fatten != 0;
    if (buffer_sound) audio_raise_mix_fragments(fatten);
    set = read_sprite_set(name, slot);
    if (buffer_sound) audio_restore_mix_fragments();

    if (set.images.empty()) return false;
    if (!replacing) ++manager.next_slot;
    return true;
}

std::string_view next_name(std::span<const std::string_view> names) {
    return manager.next_slot < std::ssize(names) ? names[manager.next_slot] : std::string_view();
}

std::optional<PixelRuns> decode_body(const ImageRecord& record, ConstByteSpan data, ConstByteSpan alpha) {
    if (record.compressed) return decode_run_length(data, alpha, record.width, record.height, record.shadow);
    return decode_plain(data, record.width, record.height);
}

std::optional<PixelRuns> decode_external(const ImageRecord& record) {
    const std::string& bitmap = manager.slots[record.slot].bitmap_names[record.bitmap];
    const std::string path = "data\\" + replace_file_extension(bitmap, "555");

    // No coding takes more than a control byte and a word for each pixel.
    const std::size_t longest = std::size_t{3} * std::max(record.width, 0) * std::max(record.height, 0);
    Bytes data(std::min(record.external_length, longest));
    data.resize(std::max(read_file_slice(path, data, record.external_offset), 0));
    return decode_body(record, data, {});
}

std::optional<PixelRuns> decode_layer(const ImageRecord& record, ImageLayer layer) {
    if (record.external) return decode_external(record);
    if (layer == ImageLayer::Top) {
        return decode_run_length(record.data.subspan(record.plain_length), record.alpha, record.width,
                                 record.top_height(), record.shadow);
    }
    if (record.type == ImageType::Isometric) {
        return decode_footprint(record.data.first(record.plain_length), record.footprint_side());
    }
    return decode_body(record, record.data, layer == ImageLayer::Body ? record.alpha : ConstByteSpan());
}

bool has_pixels(const ImageRecord& record) {
    if (record.missing) return false;
    if (record.external) return record.external_length > 0;
    return !record.data.empty() && (record.type != ImageType::Isometric || record.footprint_side() > 0);
}

}  // namespace

int ImageRecord::footprint_side() const {
    const int side = (width + 2) / kFootprintWidthPerTile;
    return side > 0 && side <= kLargestFootprint && width == kFootprintWidthPerTile * side - 2 ? side : 0;
}

int ImageRecord::top_height() const { return std::max(height - kHalfDiamondRows * footprint_side() - 1, 0); }

void reset_sprite_manager() { manager = {}; }

bool load_sprite_set(std::string_view name, int slot) {
    if (slot == SLOT_NEXT) slot = manager.next_slot;
    if (name.empty() || !manager.slots.holds(slot)) return false;
    const bool loaded = fill_slot(name, slot);
    check_group_count(name, slot);
    return loaded;
}

bool load_next_sprite_set(std::span<const std::string_view> names) {
    return load_sprite_set(next_name(names), SLOT_NEXT);
}

bool load_remaining_sprite_sets(std::span<const std::string_view> names) {
    for (int slot = manager.next_slot; slot < kSpriteSlotCount; manager.next_slot = ++slot) {
        if (!next_name(names).empty() && !load_next_sprite_set(names)) return false;
    }
    return true;
}

bool unload_sprite_set(int slot) {
    if (manager.slots[slot].images.empty()) return false;
    manager.slots[slot] = {};
    return true;
}

void unload_optional_sprite_sets() {
    for (int slot = SLOT_FIRST_GOD; slot <= SLOT_MONSTER; ++slot) unload_sprite_set(slot);
}

ImageRecord* find_image(int image) {
    if (image <= 0) return nullptr;
    std::vector<ImageRecord>& images = manager.slots[image / kImagesPerSlot].images;
    const std::size_t index = image % kImagesPerSlot;
    return index < images.size() ? &images[index] : nullptr;
}

ImageRecord& set_image_record(int slot, int index) {
    static ImageRecord blank;
    std::vector<ImageRecord>& images = manager.slots[slot].images;
    if (images.empty()) return blank;
    return images[index >= 0 && index < std::ssize(images) ? index : 0];
}

const ImageRecord& sprite_image_record(int image) {
    return set_image_record(image / kImagesPerSlot, image % kImagesPerSlot);
}

const PixelRuns* image_pixels(ImageRecord& record, ImageLayer layer) {
    std::unique_ptr<PixelRuns>& decoded = record.decoded[static_cast<int>(layer)];
    if (decoded || !has_pixels(record)) return decoded.get();
    if (auto pixels = decode_layer(record, layer)) {
        decoded = std::make_unique<PixelRuns>(std::move(*pixels));
    } else if (!record.external) {  // an external image's file may yet turn up
        record.missing = true;
    }
    return decoded.get();
}

void report_missing_image(int image) {
    const int slot = image / kImagesPerSlot;
    const int index = image % kImagesPerSlot;
    const SpriteSet& set = manager.slots[slot];
    const auto group = std::find_if(set.groups.rbegin(), set.groups.rend(), [=](int first) { return first <= index; });
    if (group == set.groups.rend()) return report_missing(MissingKind::Image, std::to_string(image));
    const int group_id = slot * kGroupsPerSlot + static_cast<int>(set.groups.rend() - group);
    report_missing(MissingKind::Image,
                   set.name + " group " + std::to_string(group_id) + " image " + std::to_string(index - *group));
}

int sprite_group_first_id(ImageGroup group) {
    const int slot = static_cast<int>(group) / kGroupsPerSlot;
    const int number = static_cast<int>(group) % kGroupsPerSlot;
    if (number <= 0 || !manager.slots.holds(slot)) return 0;
    const std::vector<int>& groups = manager.slots[slot].groups;
    const int first = groups.empty() ? 0 : groups[number <= std::ssize(groups) ? number - 1 : 0];
    return slot * kImagesPerSlot + first;
}

int sprite_slot_group_count(int slot) {
    return manager.slots.holds(slot) ? static_cast<int>(manager.slots[slot].groups.size()) : 0;
}

ImageSize sprite_image_size(int image) {
    const ImageRecord* record = find_image(image);
    return record ? ImageSize{record->width, record->height} : ImageSize{};
}

Point image_anchor_offsets(int image) { return sprite_image_record(image).offset; }

int image_frame_count(int image) { return sprite_image_record(image).frame_count; }

}  // namespace orvo
