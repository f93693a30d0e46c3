#pragma once

#include "media/base/array.h"

namespace qv {

class CharArray : public Array<char> {
public:
    using Array::Array;
};

// Characters that are always followed by a 0.
class String final : public CharArray {
public:
    // Null gives an empty string.
    explicit String(const char* text = nullptr);
    String(const char* text, int length);
    String(const String& other);

    const char* text() const { return data() ? data() : ""; }

    String& appendText(const char* text);
    String concatText(const char* text) const;

    // These remove the characters of `set` from the ends. Null stands for a space.
    void trimLeft(const char* set = nullptr);
    void trimRight(const char* set = nullptr);
    void trim(const char* set = nullptr);

    void assign(const ArrayList<char>& other) override;
    void insert(int index, const char& element) override;
    void remove(int index) override;
    void clear() override;
    void insertAll(int index, const ArrayList<char>& other) override;
    void removeRange(int start, int n) override;
    void trimToSize() override;

private:
    void take(const char* text, int length);
    void terminate();
};

}  // namespace qv
