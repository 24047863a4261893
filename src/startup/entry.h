#pragma once

class QApplication;

namespace qv::startup {

// Runs the entry sequence and the message loop; ends the process through the host's
// shutdown sequence.
int run(QApplication& app, int argc, char** argv);

}  // namespace qv::startup
