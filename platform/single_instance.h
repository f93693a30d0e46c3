#pragma once

namespace platform {

// False when the program already runs with the same home folder; that copy is then asked to come to the front.
bool claim_single_instance();
void release_single_instance();

}  // namespace platform
