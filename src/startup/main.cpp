// The program's entry: the application object, the host's data module, the engine
// configuration, the one launch, then the message loop.
#include <QApplication>
#include <QLocale>
#include <QTimer>

#include <string>
#include <vector>

#include "engine/tphpmod.h"
#include "startup/entry.h"

int main(int argc, char** argv) {
  std::vector<std::string> commandLine(argv + 1, argv + argc);
  QApplication app(argc, argv);
  return qv::startup::run(app, argc, argv, commandLine);
}
