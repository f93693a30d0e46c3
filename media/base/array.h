#pragma once

#include <algorithm>
#include <memory>

#include "media/base/arraylist.h"
#include "media/base/errors.h"
#include "media/base/heap.h"

namespace qv {

// A list in one block, which always has a slot to spare after the last element. When memory runs out an operation
// leaves the list as it was.
template <class T>
class Array : public ArrayList<T> {
    using Traits = ElementTraits<T>;

public:
    using ArrayList<T>::count;
    static constexpr int growStep = 64;

    explicit Array(int slots) { move_into(std::max(slots, 1), 0, 0, 0); }
    Array(const Array&) = delete;
    Array& operator=(const Array&) = delete;
    ~Array() override { destroy(0, count); }

    int capacity() const { return capacity_; }
    T* data() { return data_.get(); }
    const T* data() const { return data_.get(); }
    T* begin() { return data(); }
    T* end() { return data() + count; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + count; }

    // False when there was no memory.
    bool append(const T& element) {
        const int before = count;
        this->insert(count, element);
        return count > before;
    }

    // Empties the list.
    void setCapacity(int slots) {
        if (slots > 0 && slots != capacity_ && move_into(slots, 0, count, 0)) count = 0;
    }

    void assign(const ArrayList<T>& other) override {
        if (&other == this) return;
        const int needed = steps_above(other.count) + 1;
        Owned<T[]> larger = capacity_ < needed ? fresh_storage(needed) : nullptr;
        if (capacity_ < needed && !larger) return;
        destroy(0, count);
        if (larger) adopt(std::move(larger), needed);
        count = other.count;
        for (int i = 0; i < count; ++i) data_[i] = other.get(i);
        if (!other.notOwning) this->notOwning = true;
    }

    void insert(int index, const T& element) override {
        const T copy = element;
        index = std::clamp(index, 0, count);
        if (!make_room(index, 1, count >= capacity_ - 1 ? growStep : 0)) return;
        data_[index] = copy;
    }

    void remove(int index) override {
        if (count == 0 || !checked(index, kRemoveLine)) return;
        const bool shrinks = capacity_ - (count - 1) > growStep;
        erase(index, 1, shrinks ? std::max(capacity_ - growStep, count + 1) : capacity_);
    }

    T get(int index) const override { return checked(index, kGetLine) ? data_[index] : T{}; }

    void set(int index, const T& element) override {
        if (!checked(index, kSetLine)) return;
        destroy(index, 1);
        data_[index] = element;
    }

    void clear() override { erase(0, count, capacity_ > 2 * growStep ? growStep : capacity_); }

    void insertAll(int index, const ArrayList<T>& other) override {
        const int n = other.count;
        if (n <= 0) return;
        if (&other == this) {
            Array copy(1);
            copy.assign(other);
            return Array::insertAll(index, copy);
        }
        index = std::clamp(index, 0, count);
        if (!make_room(index, n, count + n >= capacity_ - 1 ? steps_above(n) : 0)) return;
        for (int i = 0; i < n; ++i) data_[index + i] = other.get(i);
    }

    void removeRange(int start, int n) override {
        start = std::max(start, 0);
        n = std::min(n, count - start);
        if (n <= 0) return;
        const bool shrinks = capacity_ - (count - n) > growStep;
        erase(start, n, shrinks ? std::max(capacity_ - steps_above(n), count - n + 1) : capacity_);
    }

    void swap(int i, int j) override {
        if (checked(i, kSwapLine) && checked(j, kSwapLine)) std::swap(data_[i], data_[j]);
    }

    // Quicksort about the last element. The order of equal elements is relied on, so this is not std::sort.
    void sort(int lo, int hi) override {
        lo = std::max(lo, 0);
        if (hi < 0) hi = count - 1;
        if (hi <= lo || !checked(hi, kGetLine)) return;
        int i = lo - 1;
        for (int j = hi;; this->swap(i, j)) {
            do ++i;
            while (i <= hi && Traits::less(data_[i], data_[hi]));
            do --j;
            while (j >= lo && Traits::less(data_[hi], data_[j]));
            if (i >= j) break;
        }
        if (i < hi) this->swap(i, hi);
        if (lo < i - 1) this->sort(lo, i - 1);
        if (i + 1 < hi) this->sort(i + 1, hi);
    }

    int indexOf(int start, const T& element) const override {
        for (int i = std::max(start, 0); i < count; ++i) {
            if (Traits::equal(data_[i], element)) return i;
        }
        return -1;
    }

    int lastIndexOf(int start, const T& element) const override {
        for (int i = std::min(start, count - 1); i >= 0; --i) {
            if (Traits::equal(data_[i], element)) return i;
        }
        return -1;
    }

    virtual void insertSorted(const T& element) {
        if (count == 0) return this->insert(0, element);
        int lo = 0;
        for (int hi = count - 1; lo < hi;) {
            const int mid = lo + (hi - lo) / 2;
            if (Traits::equal(data_[mid], element)) return this->insert(mid, element);
            if (Traits::less(element, data_[mid])) {
                hi = mid - 1;
            } else {
                lo = mid + 1;
            }
        }
        this->insert(Traits::less(element, data_[lo]) ? lo : lo + 1, element);
    }

    virtual void trimToSize() {
        if (capacity_ > count + 1) move_into(count + 1, count, 0, 0);
    }

private:
    // Readers of the error log know the operations by these line numbers.
    static constexpr int kGetLine = 56;
    static constexpr int kSetLine = 62;
    static constexpr int kRemoveLine = 237;
    static constexpr int kSwapLine = 265;

    static int steps_above(int n) { return (n / growStep + 1) * growStep; }

    static Owned<T[]> fresh_storage(int slots) {
        Owned<T[]> storage = allocate<T>(slots);
        if (storage) std::uninitialized_default_construct_n(storage.get(), slots);
        return storage;
    }

    bool checked(int index, int line) const {
        if (index >= 0 && index < count) return true;
        raise_error(QV_IndexOutOfBound, line, "array");
        return false;
    }

    void destroy(int start, int n) {
        if (!this->notOwning) std::for_each_n(data() + start, n, Traits::destroy);
    }

    void adopt(Owned<T[]> storage, int slots) {
        data_ = std::move(storage);
        capacity_ = slots;
    }

    // Takes fresh storage, in which `opened` slots stand in place of the `dropped` elements at `index`.
    bool move_into(int slots, int index, int dropped, int opened) {
        Owned<T[]> storage = fresh_storage(slots);
        if (!storage) return false;
        std::copy(begin(), begin() + index, storage.get());
        std::copy(begin() + index + dropped, end(), storage.get() + index + opened);
        adopt(std::move(storage), slots);
        return true;
    }

    bool make_room(int index, int n, int growth) {
        if (growth == 0) {
            std::copy_backward(begin() + index, end(), end() + n);
        } else if (!move_into(capacity_ + growth, index, 0, n)) {
            return false;
        }
        count += n;
        return true;
    }

    // Without memory for a smaller block the old one serves on.
    void erase(int start, int n, int slots) {
        destroy(start, n);
        if (slots == capacity_ || !move_into(slots, start, n, 0))
            std::copy(begin() + start + n, end(), begin() + start);
        count -= n;
    }

    Owned<T[]> data_;
    int capacity_ = 0;
};

}  // namespace qv
