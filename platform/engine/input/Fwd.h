// Fwd: forward declarations of the input types.
#pragma once

namespace engine {

class Input;
struct PointerDrag;

}  // namespace engine
