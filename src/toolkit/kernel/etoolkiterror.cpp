/*
 * Fills a message pattern by replacing only its first "%s" or "%d" with a string or a decimal
 * number; a pattern without that placeholder comes back unchanged.
 */
#include "toolkit/kernel/etoolkiterror.h"

namespace qv {

std::string FormatMessage(const char* pattern, const std::string& a) {
  std::string out(pattern);
  auto pos = out.find("%s");
  if (pos != std::string::npos) out.replace(pos, 2, a);
  return out;
}

std::string FormatMessage(const char* pattern, long long a) {
  std::string out(pattern);
  auto pos = out.find("%d");
  if (pos != std::string::npos) out.replace(pos, 2, std::to_string(a));
  return out;
}

}  // namespace qv
