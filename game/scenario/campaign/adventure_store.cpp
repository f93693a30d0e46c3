#include "game/scenario/campaign/adventure_store.h"

#include "game/scenario/campaign/adventure_file.h"
#include "game/shell/base/files.h"
#include "game/shell/base/settings.h"

namespace orvo {

ListMode list_mode = LIST_NONE;

namespace {

constexpr std::size_t kMostAdventures = 1000;

FileList adventure_folders() {
    FileList list;
    for (const auto& entry : platform::list_folder(get_adventures_root() + '*')) {
        if (entry.is_folder) list.names.push_back(entry.name);
    }
    file_list_sort(list);
    return list;
}

void copy_if_new(std::string_view from, std::string_view to) {
    const auto bytes = read_file(from);
    if (bytes && !file_exists_with_disc_fallback(to)) write_whole_file(to, *bytes);
}

}  // namespace

FileList list_adventures(int state, bool for_editor, AdventureStateCounts* counts) {
    FileList list = for_editor ? adventure_folders()
                               : list_file_names(get_adventures_root(), "pak", sizeof settings.adventure_name - 1);
    if (list.names.size() > kMostAdventures) list.names.resize(kMostAdventures);
    if (counts) counts->fill(0);
    std::erase_if(list.names, [state, counts](const std::string& name) {
        const std::optional<AdventureState> read = read_adventure_state_by_name(name);
        if (counts && read && *read < counts->size()) ++(*counts)[*read];
        return read != state;
    });
    return list;
}

void copy_adventure_files(std::string_view from, std::string_view to) {
    if (!is_adventure_name_sound(to)) return;
    create_folder(get_adventure_file_path("", to));
    copy_if_new(get_adventure_settings_path(from), get_adventure_settings_path(to));
    for (const int slot : kMapSlots) copy_if_new(get_adventure_map_path(slot, from), get_adventure_map_path(slot, to));
}

void delete_adventure_files(std::string_view name) {
    if (is_adventure_name_sound(name)) remove_folder_of(get_adventure_file_path("", name), {"set", "pak", "map"});
}

}  // namespace orvo
