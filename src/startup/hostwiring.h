#pragma once

namespace qv {
class TphpMOD;
}

namespace qv::startup {

// Connects the engine host and the object bridge to the application object, the screen,
// the class registry and the event table.
void wireHost(TphpMOD& mod);

}  // namespace qv::startup
