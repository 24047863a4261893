// The register of classes that scripts (and the form reader) create by name: registered
// classes, searched first in registration order, then aliases.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {
class TClassInfo;
}

namespace qv::bridge {

struct ClassRegistryError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Registers the class and each of its ancestors not registered yet, up to TPersistent.
// Registering the same class again does nothing; a different class under a taken name
// throws "A class named %s already exists".
void registerClass(const TClassInfo* cls);
void unregisterClass(const TClassInfo* cls);
void registerAlias(const std::string& alias, const TClassInfo* cls);
// Lookup ignoring case; null when the name is not registered.
const TClassInfo* findClass(std::string_view name);

// The registered classes in registration order, and the aliases with their classes.
std::vector<const TClassInfo*> registeredClasses();
std::vector<std::pair<std::string, const TClassInfo*>> registeredAliases();

// Fills the register once, in the host's order, with every class that exists; later calls
// do nothing.
void registerHostClasses();

}  // namespace qv::bridge
