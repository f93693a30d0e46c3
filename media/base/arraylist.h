#pragma once

#include "media/base/random.h"

namespace qv {

// What a list needs to know of its elements.
template <class T>
struct ElementTraits {
    static bool equal(const T& a, const T& b) { return a == b; }
    static bool less(const T& a, const T& b) { return a < b; }
    // For an element that leaves a list which owns it.
    static void destroy(T&) {}
};

template <>
inline bool ElementTraits<char>::less(const char& a, const char& b) {
    return static_cast<unsigned char>(a) < static_cast<unsigned char>(b);
}

// A list of elements. Positions are clamped where that makes sense; any other bad index is logged and changes nothing.
template <class T>
class ArrayList {
public:
    virtual void assign(const ArrayList& other) = 0;
    virtual ~ArrayList() = default;
    virtual void insert(int index, const T& element) = 0;
    virtual void remove(int index) = 0;
    virtual T get(int index) const = 0;
    virtual void set(int index, const T& element) = 0;
    virtual void clear() = 0;
    virtual void insertAll(int index, const ArrayList& other) = 0;
    virtual void removeRange(int start, int n) = 0;
    virtual void swap(int i, int j) = 0;
    // A negative `hi` stands for the last element.
    virtual void sort(int lo, int hi) = 0;
    // -1 when it is not there.
    virtual int indexOf(int start, const T& element) const = 0;
    virtual int lastIndexOf(int start, const T& element) const = 0;

    virtual void shuffle(RandomSource& source) {
        for (int i = count - 1; i > 0; --i) swap(source.next() % (i + 1), i);
    }

    int count = 0;
    bool notOwning = false;
};

}  // namespace qv
