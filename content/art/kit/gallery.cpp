#include "content/art/kit/gallery.h"

#include <algorithm>

#include "content/pack/files.h"

namespace art {
namespace {

constexpr GroupLayout kLayouts[] = {
#define IMAGE_GROUP(id, name, images, frames, directions) {ImageGroup::name, #name, images, frames, directions},
#include "game/shell/base/image_groups/all.def"
#undef IMAGE_GROUP
};

}  // namespace

GroupLayout layout_of(ImageGroup group) {
    const GroupLayout* row = std::ranges::find(kLayouts, group, &GroupLayout::group);
    return row != std::end(kLayouts) ? *row : GroupLayout{group};
}

ImageGroup group_named(std::string_view name) {
    const GroupLayout* row = std::ranges::find(kLayouts, name, &GroupLayout::name);
    if (row == std::end(kLayouts)) throw content::Error("no image group is named " + std::string(name));
    return row->group;
}

void Gallery::paint(ImageGroup group, Painter painter, std::string_view set) {
    if (!painters_.try_emplace({group, std::string(set)}, std::move(painter)).second) {
        throw content::Error("two painters for the group " + std::string(layout_of(group).name));
    }
}

void Gallery::picture(const std::string& file, std::function<Image()> painter, Point hot_spot) {
    pictures_[file] = {std::move(painter), hot_spot};
}

const Painter* Gallery::painter_of(ImageGroup group, std::string_view set) const {
    auto found = painters_.find({group, std::string(set)});
    if (found == painters_.end()) found = painters_.find({group, ""});
    return found != painters_.end() ? &found->second : nullptr;
}

}  // namespace art
