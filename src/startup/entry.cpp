#include "startup/entry.h"

#include <QApplication>
#include <QLocale>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/tphpmod.h"
#include "library/libraries.h"

namespace qv::startup {
namespace {

std::string executablePath()
{
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    return n > 0 ? std::string(buf, size_t(n)) : std::string();
}

std::string folderOf(const std::string& path)
{
    size_t p = path.rfind('/');
    return p == std::string::npos ? std::string() : path.substr(0, p + 1);
}

bool isDir(const std::string& p)
{
    struct stat st;
    return stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

HostPaths computePaths(const std::vector<std::string>& args)
{
    HostPaths p;
    std::string exeDir = folderOf(executablePath());
    p.progDir = exeDir;
    p.moduleDir = exeDir + "ext/";
    p.engineDir = isDir(exeDir + "core") ? exeDir + "core/" : exeDir + "engine/";
    if (!args.empty() && !args[0].empty()) p.progDir = folderOf(args[0]);
    return p;
}

}  // namespace

int run(QApplication& app, int argc, char** argv)
{
    app.setApplicationName("Quorvale");
    app.setQuitOnLastWindowClosed(false);
    values::setDecimalSeparator(QLocale::system().decimalPoint().at(0).toLatin1());

    std::vector<std::string> args(argv + 1, argv + argc);
    auto* mod = new TphpMOD;
    mod->paths = computePaths(args);
    mod->terminateApplication = [] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); };
    mod->addDirectFunctions = [](TPHPEngine& e) { lib::addDirectFunctions(e); };
    lib::createLibraries();

    if (!mod->configure({})) mod->shutdown();

    if (args.size() >= 1 && args[0] == "-run") {
        if (args.size() >= 2) mod->runFile(args[1]);
    }
    app.exec();
    mod->shutdown();
}

}  // namespace qv::startup
