#pragma once

namespace orvo {

// The defaults, then "Orvo.inf" over them. Fails only when the message categories cannot be read.
bool load_settings();
void load_map_settings();

// The "RAM" and "CPU" values of "Orvo.ini", from anywhere in the file; false when there is no such file.
bool read_ini_limits();
// Its section "Config".
void read_config_keys();

void init_default_names();
void save_settings_and_free();

}  // namespace orvo
