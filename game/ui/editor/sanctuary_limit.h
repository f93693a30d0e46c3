#pragma once

namespace orvo {

// Asks for the number of sanctuaries that the scenario allows.
void myth_edit_sanctuary_limit();

}  // namespace orvo
