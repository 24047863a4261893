// The desktop shell: documents and folders opened with the desktop's default handler
// (xdg-open), programs run directly, and the special folders by their Windows numbers.
#pragma once

#include <string>

namespace qv::os {

class Shell {
 public:
  // Performs the operation on the file: a program (an executable file, or a name found on
  // PATH) is started with the parameters split as a shell splits them, in folder dir;
  // anything else is opened ("", "open", "edit", "explore") by xdg-open or printed ("print")
  // by lp. Does not wait. False when nothing could be started.
  static bool execute(const std::string& operation, const std::string& file, const std::string& parameters,
                      const std::string& dir);
  // Whether the name is a program that execute runs directly.
  static bool isProgram(const std::string& file);
  // The folder for a Windows special-folder number, ending with "/"; empty when this
  // desktop has no such folder (see the README for the mapping).
  static std::string specialFolder(int number);
};

}  // namespace qv::os
