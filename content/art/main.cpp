#include <algorithm>
#include <cstdio>

#include "content/art/output/contact_sheet.h"
#include "content/art/output/picture_file.h"
#include "content/art/output/sprite_file.h"
#include "content/art/painters.h"
#include "content/pack/jobs.h"

namespace art {
namespace {

constexpr const char* kUsage = R"(usage:
  orvo-pack-art OUTPUT_FOLDER [NAME...]           paint everything, or only the named sets and picture files
  orvo-pack-art --sheet FILE.png [-xN] [-b] GROUP...
                                                  a contact sheet, N times enlarged; GROUP is Name, Name:Set or FROM-TO;
                                                  -b shows a figure's first frame in every direction, then its walk
                                                  in one direction
  orvo-pack-art --unpainted                       list the groups that have no painter
  orvo-pack-art --still                           list the animated groups that stand still in some direction)";

constexpr int kGroupsPerSlot = 512;

struct SpriteSet {
    std::string_view name;
    int slot;
    int groups;  // the game insists on the exact count
};

constexpr SpriteSet kSets[] = {
    {"Orvo_Unloaded", 0, 10},  {"Orvo_Interface", 1, 222}, {"Orvo_General", 2, 153},      {"Orvo_Terrain", 3, 221},
    {"Orvo_Sanctuary3", 4, 1}, {"Orvo_Sanctuary1", 5, 1},  {"Orvo_Sanctuary2", 5, 1},     {"Orvo_GOD10", 6, 1},
    {"Orvo_GOD11", 6, 1},      {"Orvo_STATCON1", 12, 1},   {"Orvo_MapOfGreece10", 13, 1}, {"SprAmbient", 14, 95},
    {"Orvo_Fonts", 15, 17},    {"Destruction", 16, 60},    {"Orvo_Centaur", 17, 6},       {"Orvo_Aphrodite", 18, 5},
    {"Orvo_Hermes", 18, 5},    {"Orvo_Heracles", 26, 4},   {"Orvo_Hydra", 27, 4},         {"SprMain", 28, 245},
};

ImageGroup group_of(const SpriteSet& set, int index) { return ImageGroup(set.slot * kGroupsPerSlot + 1 + index); }

using content::Job;
using content::run_side_by_side;

Sprite placeholder() {
    constexpr int kSide = 12;
    Sprite sprite = cutout(Image::from(kSide, kSide, [](int x, int y) {
        return Pixel{(x / 3 + y / 3) % 2 ? rgb(0xF020E0) : kBlack, 1};
    }));
    sprite.placeholder = true;
    return sprite;
}

Sprite paint_image(const Gallery& gallery, ImageGroup group, std::string_view set, int index) {
    const Painter* painter = gallery.painter_of(group, set);
    return painter ? (*painter)(index) : placeholder();
}

void pack_set(const Gallery& gallery, const SpriteSet& set, const content::Path& folder) {
    std::vector<std::vector<StoredImage>> groups(set.groups);
    std::vector<Job> jobs;
    for (int number = 0; number < set.groups; ++number) {
        const GroupLayout layout = layout_of(group_of(set, number));
        groups[number].resize(std::max(layout.images, 1));
        for (int index = 0; StoredImage & image : groups[number]) {
            jobs.push_back([&, layout, index] {
                image = store(paint_image(gallery, layout.group, set.name, index), index == 0 ? &layout : nullptr);
            });
            ++index;
        }
    }
    run_side_by_side(jobs);
    write_sprite_set(folder, std::string(set.name), groups);
}

void pack(const Gallery& gallery, const content::Path& output, const std::vector<std::string>& only) {
    const auto wanted = [&](std::string_view name) { return only.empty() || std::ranges::count(only, name) > 0; };
    for (const SpriteSet& set : kSets) {
        if (wanted(set.name)) pack_set(gallery, set, output / "data");
    }
    std::vector<Job> jobs;
    for (const auto& entry : gallery.pictures()) {
        if (!wanted(entry.first)) continue;
        jobs.push_back([&] { write_picture(output / entry.first, entry.second.painter(), entry.second.hot_spot); });
    }
    run_side_by_side(jobs);
}

// The direction in which a brief sheet shows a figure's frames: towards the lower right, seen from the side.
constexpr int kBriefDirection = 2;

// The images of a group on a sheet: all, or in brief only those that tell whether a figure moves and turns.
std::vector<int> images_shown(const GroupLayout& layout, bool brief) {
    std::vector<int> shown;
    const int directions = std::max(layout.directions, 1);
    for (int index = 0; index < layout.images; ++index) {
        if (!brief || directions == 1 || index < directions || index % directions == kBriefDirection % directions) {
            shown.push_back(index);
        }
    }
    return shown;
}

void write_sheet(const Gallery& gallery, const content::Path& file, const std::vector<std::string>& words) {
    std::vector<std::pair<GroupLayout, std::string>> shown;
    int zoom = 1;
    bool brief = false;
    for (const std::string& word : words) {
        if (word == "-b") {
            brief = true;
        } else if (word.starts_with("-x")) {
            zoom = std::stoi(word.substr(2));
        } else if (const std::size_t dash = word.find('-'); dash != word.npos) {
            for (int id = std::stoi(word); id <= std::stoi(word.substr(dash + 1)); ++id) {
                if (gallery.painter_of(ImageGroup(id), {})) shown.emplace_back(layout_of(ImageGroup(id)), "");
            }
        } else {
            const std::size_t colon = word.find(':');
            shown.emplace_back(layout_of(group_named(word.substr(0, colon))),
                               colon == word.npos ? "" : word.substr(colon + 1));
        }
    }
    std::vector<SheetSection> sections(shown.size());
    std::vector<Job> jobs;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const std::vector<int> images = images_shown(shown[i].first, brief);
        sections[i] = {std::string(shown[i].first.name), std::vector<Sprite>(images.size())};
        for (std::size_t place = 0; place < images.size(); ++place) {
            jobs.push_back([&, i, place, index = images[place]] {
                Sprite sprite = paint_image(gallery, shown[i].first.group, shown[i].second, index);
                // A mirror's original may not be on a brief sheet, so the sheet shows it flipped here.
                if (sprite.kind == SpriteKind::Mirror) {
                    sprite = paint_image(gallery, shown[i].first.group, shown[i].second, index + sprite.mirror_of);
                    sprite.image = sprite.image.mirrored();
                }
                sections[i].sprites[place] = std::move(sprite);
            });
        }
    }
    run_side_by_side(jobs);
    write_picture(file, contact_sheet(sections, zoom));
}

int list_unpainted(const Gallery& gallery) {
    int count = 0;
    for (const SpriteSet& set : kSets) {
        for (int number = 0; number < set.groups; ++number) {
            const GroupLayout layout = layout_of(group_of(set, number));
            if (layout.name.empty() || gallery.painter_of(layout.group, set.name)) continue;
            std::printf("%s %d %s\n", set.name.data(), static_cast<int>(layout.group), layout.name.data());
            ++count;
        }
    }
    return count;
}

bool same_pixels(const Image& a, const Image& b) {
    if (a.width() != b.width() || a.height() != b.height()) return false;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const Pixel p = a.get(x, y), q = b.get(x, y);
            if (p.alpha != q.alpha || p.shadow != q.shadow || p.colour.r != q.colour.r || p.colour.g != q.colour.g ||
                p.colour.b != q.colour.b)
                return false;
        }
    }
    return true;
}

// An animation whose frames are all alike in one direction, as a walker who glides or a workshop that idles.
int list_still(const Gallery& gallery) {
    struct Animated {
        GroupLayout layout;
        std::string_view set;
        std::vector<Image> images;
    };
    std::vector<Animated> groups;
    for (const SpriteSet& set : kSets) {
        for (int number = 0; number < set.groups; ++number) {
            const GroupLayout layout = layout_of(group_of(set, number));
            if (layout.frames < 2 || !gallery.painter_of(layout.group, set.name)) continue;
            groups.push_back({layout, set.name, std::vector<Image>(layout.images)});
        }
    }
    std::vector<Job> jobs;
    for (Animated& group : groups) {
        for (int index = 0; index < group.layout.images; ++index) {
            jobs.push_back([&, index] {
                Sprite sprite = paint_image(gallery, group.layout.group, group.set, index);
                if (sprite.kind == SpriteKind::Mirror) {
                    sprite = paint_image(gallery, group.layout.group, group.set, index + sprite.mirror_of);
                    sprite.image = sprite.image.mirrored();
                }
                group.images[index] = std::move(sprite.image);
            });
        }
    }
    run_side_by_side(jobs);
    int count = 0;
    for (const Animated& group : groups) {
        const int directions = std::max(group.layout.directions, 1);
        // A building's group holds the building first, and then the frames of its work.
        const int first = group.layout.images == group.layout.frames + 1 ? 1 : 0;
        const int frames = std::min(group.layout.frames, (group.layout.images - first) / directions);
        for (int direction = 0; direction < directions; ++direction) {
            bool still = true;
            for (int frame = 1; frame < frames && still; ++frame) {
                still =
                    same_pixels(group.images[first + direction], group.images[first + frame * directions + direction]);
            }
            if (!still) continue;
            std::printf("%s %d %s direction %d\n", group.set.data(), static_cast<int>(group.layout.group),
                        group.layout.name.data(), direction);
            ++count;
            break;
        }
    }
    return count;
}

}  // namespace
}  // namespace art

int main(int argc, char** argv) try {
    using namespace art;
    const std::vector<std::string> words(argv + 1, argv + argc);
    Gallery gallery;
    paint_everything(gallery);
    if (words.size() == 1 && words[0] == "--unpainted") return list_unpainted(gallery) == 0 ? 0 : 1;
    if (words.size() == 1 && words[0] == "--still") return list_still(gallery) == 0 ? 0 : 1;
    if (words.size() > 2 && words[0] == "--sheet") {
        write_sheet(gallery, words[1], {words.begin() + 2, words.end()});
    } else if (!words.empty() && !words[0].starts_with('-')) {
        pack(gallery, words[0], {words.begin() + 1, words.end()});
    } else {
        throw content::Error(kUsage);
    }
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "orvo-pack-art: %s\n", error.what());
    return 1;
}
