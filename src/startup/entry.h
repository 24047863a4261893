#pragma once

#include <string>
#include <vector>

class QApplication;

namespace qv::startup {

// Runs the entry sequence and the message loop; ends the process through the host's
// shutdown sequence. `commandLine` is the arguments after the program name as the process
// got them, before the toolkit took out the options it knows.
int run(QApplication& app, int argc, char** argv, const std::vector<std::string>& commandLine);

}  // namespace qv::startup
