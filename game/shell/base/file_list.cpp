#include "game/shell/base/file_list.h"

#include <algorithm>

#include "game/shell/base/files.h"
#include "game/shell/base/string_utils.h"

namespace orvo {

bool file_list_fill(FileList& list, std::string_view pattern, bool append) {
    if (!append) list.names.clear();
    const auto entries = platform::list_folder(pattern);
    for (const auto& entry : entries) list.names.push_back(entry.name);
    return !entries.empty();
}

bool adventure_list_fill(FileList& list, std::string_view pattern, bool append) {
    if (!append) list.names.clear();
    const int count_before = list.count();
    const auto entries = platform::list_folder(pattern);
    for (const auto& entry : entries) {
        if (entry.is_folder) list.names.push_back(entry.name);
    }
    for (const auto& entry : entries) {
        if (entry.is_folder || !equal_ignoring_case(file_extension(entry.name), "pak")) continue;
        const std::string stem = strip_file_extension(entry.name);
        const auto is_its_folder = [&](const std::string& listed) { return equal_ignoring_case(listed, stem); };
        if (std::ranges::none_of(list.names, is_its_folder)) list.names.push_back(entry.name);
    }
    return list.count() > count_before;
}

FileList list_file_names(std::string_view folder, std::string_view extension, std::size_t longest, Extension listed) {
    FileList list;
    for (const auto& entry : platform::list_folder(std::string(folder).append("*.").append(extension))) {
        const std::string stem = strip_file_extension(entry.name);
        const bool whole = stem.size() + 1 + extension.size() == entry.name.size();
        const std::string& name = listed == Extension::Kept ? entry.name : stem;
        if (!entry.is_folder && whole && !stem.empty() && name.size() <= longest) list.names.push_back(name);
    }
    file_list_sort(list);
    return list;
}

void file_list_sort(FileList& list) { std::ranges::stable_sort(list.names, less_ignoring_case); }

bool file_list_remove(FileList& list, int index) {
    if (index < 0 || index >= list.count()) return false;
    list.names.erase(list.names.begin() + index);
    return true;
}

}  // namespace orvo
