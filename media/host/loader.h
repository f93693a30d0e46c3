#pragma once

#include "media/base/string.h"

namespace qv {

// A library that a caller names, whose exports stand in a method table. It stays loaded until the process ends.
class DriverLibrary {
public:
    // A bare name such as "Bildam" also stands for "libBildam.so". A null prefix is an empty one.
    DriverLibrary(const char* file, const char* prefix);

    bool loaded() const { return handle_ != nullptr; }

    // `method` is a name with its argument bytes, such as "flip@8". The entry becomes null when the library itself
    // does not define it.
    template <class Function>
    void bind(Function*& entry, const char* method) const {
        entry = reinterpret_cast<Function*>(find_export(stem_.concatText(method).text()));
    }

private:
    // The decorated name "_P_name@N" stands for the export P_name.
    void* find_export(const char* decorated_name) const;

    void* handle_;
    String stem_;
};

}  // namespace qv
