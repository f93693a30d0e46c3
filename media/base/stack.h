#pragma once

#include <algorithm>
#include <cstdint>

#include "media/base/heap.h"

namespace qv {

// The work that waits in a fill, latest first. Its room doubles, since a winding region leaves very much.
template <class T>
class Stack {
public:
    bool empty() const { return count_ == 0; }
    T pop() { return elements_[--count_]; }

    // False when there was no memory.
    [[nodiscard]] bool push(T element) {
        if (count_ == room_) {
            Owned<T[]> larger = allocate<T>(2 * room_ + kFirstRoom);
            if (!larger) return false;
            std::copy_n(elements_.get(), count_, larger.get());
            elements_ = std::move(larger);
            room_ = 2 * room_ + kFirstRoom;
        }
        elements_[count_++] = element;
        return true;
    }

private:
    static constexpr int kFirstRoom = 64;
    Owned<T[]> elements_;
    std::int64_t count_ = 0, room_ = 0;
};

}  // namespace qv
