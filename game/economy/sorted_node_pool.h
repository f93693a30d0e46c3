#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace orvo {

// Up to 800 values in ascending order of their keys. An insertion searches from the place of the one before, which
// decides the order among equal keys.
class SortedNodePool {
public:
    struct Node {
        int key;
        int value;
    };

    static constexpr int kCapacity = 800;

    // A full pool stays as it is.
    void insert(int key, int value) {
        if (size() >= kCapacity) return;
        std::size_t place = cursor_ < nodes_.size() ? cursor_ : 0;
        if (place < nodes_.size() && nodes_[place].key >= key) {
            for (++place; place > 0 && nodes_[place - 1].key > key;) --place;
        } else {
            while (place < nodes_.size() && nodes_[place].key < key) ++place;
        }
        nodes_.insert(nodes_.begin() + static_cast<std::ptrdiff_t>(place), {key, value});
        cursor_ = place;
    }

    void drop_last() { nodes_.pop_back(); }
    int size() const { return static_cast<int>(nodes_.size()); }
    std::span<const Node> nodes() const { return nodes_; }

private:
    std::vector<Node> nodes_;
    std::size_t cursor_ = 0;
};

}  // namespace orvo
