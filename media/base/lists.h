#pragma once

#include "media/base/array.h"

namespace qv {

constexpr int kUsualListCapacity = 8;

class IntList : public Array<int> {
public:
    explicit IntList(int slots = kUsualListCapacity) : Array(slots) {}
};

// Points are only partly ordered, and their flag takes no part in comparing.
struct FloatPoint {
    float x;
    float y;
    bool flag = false;

    friend bool operator==(const FloatPoint& a, const FloatPoint& b) { return a.x == b.x && a.y == b.y; }
    friend bool operator<(const FloatPoint& a, const FloatPoint& b) { return a.x < b.x && a.y < b.y; }
};

class PointList : public Array<FloatPoint> {
public:
    explicit PointList(int slots = kUsualListCapacity) : Array(slots) {}

    void assign(const ArrayList<FloatPoint>& other) override {
        Array::assign(other);
        if (const auto* points = dynamic_cast<const PointList*>(&other)) {
            firstFlag = points->firstFlag;
            secondFlag = points->secondFlag;
        }
    }

    bool firstFlag = false;
    bool secondFlag = true;
};

// Rectangles are never equal and have no order, so a sorted insertion appends.
struct IntRect {
    int x;
    int y;
    int width;
    int height;

    friend bool operator==(const IntRect&, const IntRect&) { return false; }
    friend bool operator<(const IntRect&, const IntRect&) { return false; }
};

}  // namespace qv
