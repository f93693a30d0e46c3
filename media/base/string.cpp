#include "media/base/string.h"

#include <cstring>

namespace qv {
namespace {

constexpr int kEmptyCapacity = 9;
constexpr int kCopyCapacity = 8;

int length_of(const char* text) { return text ? static_cast<int>(std::strlen(text)) : 0; }

bool is_in_set(char character, const char* set) { return character != '\0' && std::strchr(set ? set : " ", character); }

}  // namespace

String::String(const char* text) : CharArray(std::max(kEmptyCapacity, length_of(text) + 1)) {
    take(text, length_of(text));
}

String::String(const char* text, int length) : CharArray(length + 1) { take(text, length); }

String::String(const String& other) : CharArray(kCopyCapacity) { assign(other); }

void String::take(const char* text, int length) {
    if (length < 0 || length >= capacity()) return terminate();
    std::fill(std::copy_n(text, length, data()), data() + capacity(), '\0');
    count = length;
}

void String::terminate() {
    if (data()) data()[count] = '\0';
}

String& String::appendText(const char* text) {
    insertAll(count, String(text, length_of(text)));
    return *this;
}

// The result is a fresh copy, so its capacity is that of a copy and not of the grown intermediate.
String String::concatText(const char* text) const {
    String joined(*this);
    joined.appendText(text);
    return String(joined);
}

void String::trimLeft(const char* set) {
    int leading = 0;
    while (leading < count && is_in_set(get(leading), set)) ++leading;
    removeRange(0, leading);
}

void String::trimRight(const char* set) {
    int kept = count;
    while (kept > 0 && is_in_set(get(kept - 1), set)) --kept;
    removeRange(kept, count - kept);
}

void String::trim(const char* set) {
    trimRight(set);
    trimLeft(set);
}

void String::assign(const ArrayList<char>& other) {
    CharArray::assign(other);
    terminate();
}

void String::insert(int index, const char& element) {
    CharArray::insert(index, element);
    terminate();
}

void String::remove(int index) {
    CharArray::remove(index);
    terminate();
}

void String::clear() {
    CharArray::clear();
    terminate();
}

void String::insertAll(int index, const ArrayList<char>& other) {
    CharArray::insertAll(index, other);
    terminate();
}

void String::removeRange(int start, int n) {
    CharArray::removeRange(start, n);
    terminate();
}

void String::trimToSize() {
    CharArray::trimToSize();
    terminate();
}

}  // namespace qv
