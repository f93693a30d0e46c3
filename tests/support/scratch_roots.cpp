#include "tests/support/scratch_roots.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace orvo {

namespace fs = std::filesystem;

ScratchRoots::ScratchRoots(Data data)
    : previous_(platform::roots()), folder_(fs::temp_directory_path() / "orvo-test-XXXXXX") {
    if (!mkdtemp(folder_.data())) throw std::runtime_error("cannot create " + folder_);
    platform::set_roots({path("home"), data == Data::Content ? previous_.data : path("data"), path("disc")});
}

ScratchRoots::~ScratchRoots() {
    platform::set_roots(previous_);
    fs::remove_all(folder_);
}

std::string ScratchRoots::path(std::string_view name) const { return fs::path(folder_) / name; }

void ScratchRoots::put(std::string_view name, std::string_view contents) const {
    fs::create_directories(fs::path(path(name)).parent_path());
    std::ofstream(path(name), std::ios::binary) << contents;
}

}  // namespace orvo
