#pragma once

#include <cstddef>

namespace orvo {

// A fixed array, laid out as T[N], that any id may index. Ids come from saved files, so one out of range must do no
// harm: it reads as a blank record, and what is written through it is dropped.
template <class T, int N>
struct Slots {
    T items[N];

    template <class Id>
    static constexpr bool holds(Id id) {
        return static_cast<std::size_t>(id) < static_cast<std::size_t>(N);
    }

    template <class Id>
    constexpr T& operator[](Id id) {
        if (holds(id)) [[likely]]
            return items[static_cast<std::size_t>(id)];
        return fresh_spare();
    }

    template <class Id>
    constexpr const T& operator[](Id id) const {
        if (holds(id)) [[likely]]
            return items[static_cast<std::size_t>(id)];
        return fresh_spare();
    }

    static constexpr int size() { return N; }
    constexpr T* data() { return items; }
    constexpr const T* data() const { return items; }
    constexpr T* begin() { return items; }
    constexpr T* end() { return items + N; }
    constexpr const T* begin() const { return items; }
    constexpr const T* end() const { return items + N; }

    constexpr void fill(const T& value) {
        for (T& item : items) item = value;
    }

    // The id of a record that lies in this array; 0 for any other.
    int id_of(const T& item) const {
        const std::size_t offset = reinterpret_cast<std::size_t>(&item) - reinterpret_cast<std::size_t>(items);
        return offset < sizeof items ? static_cast<int>(offset / sizeof(T)) : 0;
    }

private:
    [[gnu::cold, gnu::noinline]] static T& fresh_spare() {
        static T spare{};
        spare = T{};
        return spare;
    }
};

}  // namespace orvo
