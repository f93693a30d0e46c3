#pragma once

#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <type_traits>

#include "memba.h"

// All memory of the libraries comes from Memba, so that any of them can free it. Failure is null, never an exception.
namespace qv {

inline void* heap_new(std::int64_t size) {
    const bool possible = size > 0 && size <= std::numeric_limits<std::uint32_t>::max();
    return possible ? memba_alloc(static_cast<std::uint32_t>(size)) : nullptr;
}
inline void* heap_new_array(std::int64_t size) { return heap_new(size); }
inline void heap_delete(void* block) { memba_free(block); }
inline void heap_delete_array(void* block) { memba_free(block); }

struct HeapDelete {
    void operator()(void* block) const { heap_delete(block); }
};

template <class T>
using Owned = std::unique_ptr<T, HeapDelete>;

// Elements that are not cleared.
template <class T>
Owned<T[]> allocate(std::int64_t count) {
    static_assert(std::is_trivially_copyable_v<T>);
    const bool possible = count > 0 && count <= std::numeric_limits<std::uint32_t>::max();
    return Owned<T[]>(possible ? static_cast<T*>(heap_new_array(count * std::int64_t{sizeof(T)})) : nullptr);
}

template <class T>
Owned<T[]> allocate_zeroed(std::int64_t count) {
    Owned<T[]> block = allocate<T>(count);
    if (block) std::memset(static_cast<void*>(block.get()), 0, count * sizeof(T));
    return block;
}

template <class T>
Owned<T[]> allocate_copy(const T* source, std::int64_t count) {
    Owned<T[]> block = allocate<T>(count);
    if (block) std::memcpy(block.get(), source, count * sizeof(T));
    return block;
}

// One record, all zero.
template <class T>
Owned<T> allocate_record() {
    return Owned<T>(allocate_zeroed<T>(1).release());
}

}  // namespace qv
