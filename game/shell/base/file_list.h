#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvo {

struct FileList {
    std::vector<std::string> names;

    int count() const { return static_cast<int>(names.size()); }
    // Empty for an index outside the list.
    const char* name(int index) const { return index >= 0 && index < count() ? names[index].c_str() : ""; }
};

// Lists the files and folders that match a pattern such as `maps\*.map`. False when nothing matched.
bool file_list_fill(FileList& list, std::string_view pattern, bool append = false);
// Lists the matching folders, then the ".pak" files that have no folder of their name.
bool adventure_list_fill(FileList& list, std::string_view pattern, bool append = false);
// The sorted names, without the extension unless asked, of the files in a folder such as `maps\`. A name that is
// empty, holds a dot or is longer than `longest` could not be opened again, and is left out.
enum class Extension { Cut, Kept };
FileList list_file_names(std::string_view folder, std::string_view extension, std::size_t longest,
                         Extension listed = Extension::Cut);
void file_list_sort(FileList& list);  // ignoring case
bool file_list_remove(FileList& list, int index);

}  // namespace orvo
