#pragma once

#include <cstdint>

namespace qv {

// These run for every pixel of a line, so they ask the system nothing: the lowest addresses are never mapped.
constexpr std::uintptr_t kLowestAddress = 64 * 1024;

inline bool is_bad_write_ptr(const void* pointer) { return reinterpret_cast<std::uintptr_t>(pointer) < kLowestAddress; }
inline bool is_bad_read_ptr(const void* pointer) { return is_bad_write_ptr(pointer); }

template <class... Pointers>
bool any_bad(Pointers... pointers) {
    return (is_bad_write_ptr(pointers) || ...);
}

// For pointers that may be null.
template <class... Pointers>
bool any_given_but_bad(Pointers... pointers) {
    return ((pointers && is_bad_write_ptr(pointers)) || ...);
}

}  // namespace qv
