#pragma once

#include <string>
#include <string_view>

#include "platform/paths.h"

namespace orvo {

// An empty home and an empty disc for as long as it lives. The data is the packed content, or empty too.
class ScratchRoots {
public:
    enum class Data { Content, Empty };

    explicit ScratchRoots(Data data = Data::Content);
    ~ScratchRoots();
    ScratchRoots(const ScratchRoots&) = delete;
    ScratchRoots& operator=(const ScratchRoots&) = delete;

    // The machine's path of "home/x", "data/x" or "disc/x".
    std::string path(std::string_view name) const;
    void put(std::string_view name, std::string_view contents) const;

private:
    platform::Roots previous_;
    std::string folder_;
};

}  // namespace orvo
