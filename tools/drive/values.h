#pragma once

#include <cstdint>
#include <string>

namespace drive {

// What `print` and `expect` can name. An argument follows a colon, as in "buildings:BUILD_FOUNTAIN".
std::int64_t value_named(const std::string& name);

// A `BUILD_` name or a number.
int building_type_of(const std::string& name);

}  // namespace drive
