// The error the component layer raises inside itself (the toolkit's exception classes by name).
// Callers at every boundary (property engine, Qt signal handlers) catch it.
#pragma once
#include <stdexcept>
#include <string>

namespace qv {

class EToolkitError : public std::runtime_error {
 public:
  EToolkitError(std::string className, const std::string& message)
      : std::runtime_error(message), className_(std::move(className)) {}
  // "EComponentError", "EStringListError", "EConvertError" …
  const std::string& ClassName() const { return className_; }

 private:
  std::string className_;
};

// printf-style formatting of the toolkit's messages ("%s", "%d").
std::string FormatMessage(const char* pattern, const std::string& a);
std::string FormatMessage(const char* pattern, long long a);

}  // namespace qv
