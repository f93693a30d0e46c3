#pragma once

#include <memory>

namespace platform::ffmpeg {

template <auto free>
struct Free {
    void operator()(auto* object) const { free(&object); }
};

// Owns an object of FFmpeg's whose release function takes the address of the pointer.
template <class T, auto free>
using Owned = std::unique_ptr<T, Free<free>>;

}  // namespace platform::ffmpeg
