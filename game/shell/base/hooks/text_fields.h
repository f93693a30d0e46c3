#pragma once

// What a new city or a loaded map must tell the fields that the player types into.
namespace orvo {

// Puts every field on its buffer again, with no field current.
void set_up_text_fields();

// The map's description, whose buffer a map load fills.
void set_up_description_field();

}  // namespace orvo
