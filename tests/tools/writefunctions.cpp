// Writes the native function reference and the editor stubs from the function families'
// tables and the hand-written descriptions in docs/functions/*.txt:
//
//   writefunctions DESCRIPTIONS_DIR REFERENCE.md STUBS.php
//
// A description file holds one family:
//
//   # Title of the family
//   : an introduction line (any number)
//   name(int $control, mixed $value = null): int|null
//     The one-line summary the stubs show.
//     Further lines of detail.
//     ! A notable error.
//
// Fails (exit status 1, naming each) when a registered function has no description, a
// declared function's parameters differ from its argument count, a direct function's
// required parameters differ from its minimum, or a file cannot be read. A declaration
// without handler accepts any arguments, so its parameters are not checked. A described
// function that is not registered is only a warning.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/tphpmod.h"
#include "library/libraries.h"

namespace {

namespace fs = std::filesystem;

struct Param {
  std::string type, name, def;  // def: the default value's text, empty when required
};

struct Function {
  std::string name, returns, where;  // where: file:line of the signature
  std::vector<Param> params;
  std::vector<std::string> text, errors;
};

struct Section {
  std::string title, file;
  std::vector<std::string> intro;
  std::vector<Function> functions;
  // Sections follow the families' order (libraries.cpp): the first family that serves one of
  // their functions with a handler; sections of declarations without handler, then those of
  // functions not registered, come last.
  size_t order = SIZE_MAX, fallbackOrder = SIZE_MAX;
};

struct Registered {
  bool direct = false;
  std::string library;  // declared: the library's component name; direct: the group
  int count = 0;        // declared: exact argument count; direct: minimum
  bool handler = true;
  size_t family = 0;  // the family's position in libraries.cpp
};

int gErrors = 0;

void error(const std::string& what) {
  std::fprintf(stderr, "writefunctions: error: %s\n", what.c_str());
  ++gErrors;
}

std::string trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t"), e = s.find_last_not_of(" \t\r");
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// Splits at commas that are outside brackets, quotes and parentheses.
std::vector<std::string> splitParams(const std::string& s) {
  std::vector<std::string> out;
  std::string cur;
  int depth = 0;
  char quote = 0;
  for (char c : s) {
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == '(' || c == '[') {
      ++depth;
    } else if (c == ')' || c == ']') {
      --depth;
    } else if (c == ',' && depth == 0) {
      out.push_back(trim(cur));
      cur.clear();
      continue;
    }
    cur += c;
  }
  if (!trim(cur).empty()) out.push_back(trim(cur));
  return out;
}

bool parseSignature(const std::string& line, const std::string& where, Function& f) {
  static const std::regex sig(R"(^([A-Za-z_][A-Za-z0-9_]*)\((.*)\)\s*:\s*(\S.*)$)");
  static const std::regex param(R"(^([A-Za-z_\\?][A-Za-z0-9_|\\?]*)\s+\$([A-Za-z_][A-Za-z0-9_]*)(\s*=\s*(.+))?$)");
  std::smatch m;
  if (!std::regex_match(line, m, sig)) return false;
  f.name = m[1];
  f.returns = trim(m[3]);
  f.where = where;
  std::set<std::string> names;
  bool optional = false;
  for (const std::string& p : splitParams(m[2])) {
    std::smatch pm;
    if (!std::regex_match(p, pm, param)) {
      error(where + ": cannot read the parameter '" + p + "' of " + f.name);
      continue;
    }
    Param out{pm[1], pm[2], trim(pm[4])};
    if (!names.insert(out.name).second) error(where + ": " + f.name + " has two parameters $" + out.name);
    if (optional && out.def.empty()) error(where + ": " + f.name + ": a required parameter follows an optional one");
    optional = optional || !out.def.empty();
    f.params.push_back(out);
  }
  return true;
}

bool readSection(const fs::path& path, Section& s) {
  std::ifstream in(path);
  if (!in) {
    error("cannot read " + path.string());
    return false;
  }
  s.file = path.filename().string();
  std::string line;
  int number = 0;
  Function* cur = nullptr;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string where = s.file + ":" + std::to_string(number);
    if (trim(line).empty()) continue;
    if (line[0] == '#') {
      if (!s.title.empty()) error(where + ": a second title");
      s.title = trim(line.substr(1));
    } else if (line[0] == ':') {
      s.intro.push_back(trim(line.substr(1)));
    } else if (line[0] == ' ' || line[0] == '\t') {
      if (!cur) {
        error(where + ": a description line before any function");
        continue;
      }
      std::string t = trim(line);
      if (t[0] == '!')
        cur->errors.push_back(trim(t.substr(1)));
      else
        cur->text.push_back(t);
    } else {
      Function f;
      if (!parseSignature(line, where, f)) {
        error(where + ": not a signature: " + line);
        cur = nullptr;
        continue;
      }
      s.functions.push_back(f);
      cur = &s.functions.back();
    }
  }
  if (s.title.empty()) error(s.file + ": no title line");
  for (const Function& f : s.functions)
    if (f.text.empty()) error(f.where + ": " + f.name + " has no description");
  return true;
}

std::string lower(std::string s) {
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string anchor(const std::string& title) {
  std::string out;
  for (char c : lower(title)) {
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_')
      out += c;
    else if (c == ' ')
      out += '-';
  }
  return out;
}

std::string signature(const Function& f) {
  std::string s = f.name + "(";
  for (size_t i = 0; i < f.params.size(); ++i) {
    const Param& p = f.params[i];
    s += (i ? ", " : "") + p.type + " $" + p.name + (p.def.empty() ? "" : " = " + p.def);
  }
  return s + "): " + f.returns;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += (out.empty() ? "" : " ") + l;
  return out;
}

// Text inside a PHPDoc comment must not end it.
std::string docSafe(std::string s) {
  for (size_t pos; (pos = s.find("*/")) != std::string::npos;) s.replace(pos, 2, "*\\/");
  return s;
}

const char* groupName(qv::lib::DirectGroup g) {
  static const char* const names[] = {"events", "objects and controls", "forms and messages", "properties",
                                      "clipboard"};
  return names[int(g)];
}

bool writeFile(const fs::path& path, const std::string& text) {
  std::FILE* out = std::fopen(path.string().c_str(), "wb");
  if (!out || std::fwrite(text.data(), 1, text.size(), out) != text.size() || std::fclose(out) != 0) {
    error("cannot write " + path.string());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s DESCRIPTIONS_DIR REFERENCE.md STUBS.php\n", argv[0]);
    return 2;
  }

  // The registered functions, in registration order: declared by family, then direct.
  std::map<std::string, Registered> registered;
  size_t family = 0;
  for (const qv::lib::Family* f : qv::lib::families()) {
    for (const qv::lib::Declared& d : f->declared)
      registered[d.name] = {false, qv::lib::libraryDef(d.lib).component, int(std::char_traits<char>::length(d.kinds)),
                            d.handler != nullptr, family};
    for (const qv::lib::Direct& d : f->direct)
      if (!registered.count(d.name)) registered[d.name] = {true, groupName(d.group), d.minArgs, true, family};
    ++family;
  }

  std::vector<fs::path> files;
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(argv[1], ec))
    if (e.path().extension() == ".txt") files.push_back(e.path());
  if (ec) error(std::string("cannot list ") + argv[1] + ": " + ec.message());
  std::sort(files.begin(), files.end());

  std::vector<Section> sections;
  std::map<std::string, std::string> described;  // name -> where
  for (const fs::path& p : files) {
    Section s;
    if (!readSection(p, s)) continue;
    for (const Function& f : s.functions) {
      auto [it, added] = described.emplace(f.name, f.where);
      if (!added) error(f.where + ": " + f.name + " is described twice (also " + it->second + ")");
      auto r = registered.find(f.name);
      if (r == registered.end()) {
        std::fprintf(stderr, "writefunctions: warning: %s describes %s, which is not registered\n", f.where.c_str(),
                     f.name.c_str());
        continue;
      }
      size_t& order = r->second.handler ? s.order : s.fallbackOrder;
      order = std::min(order, r->second.family);
      size_t required =
          size_t(std::count_if(f.params.begin(), f.params.end(), [](const Param& p) { return p.def.empty(); }));
      // A declaration without handler accepts any arguments.
      if (!r->second.direct && r->second.handler && f.params.size() != size_t(r->second.count))
        error(f.where + ": " + f.name + " takes exactly " + std::to_string(r->second.count) + " arguments, described " +
              std::to_string(f.params.size()));
      if (!r->second.direct && required != f.params.size())
        error(f.where + ": " + f.name + ": a declared function has no optional parameters");
      if (r->second.direct && required != size_t(r->second.count))
        error(f.where + ": " + f.name + " needs at least " + std::to_string(r->second.count) +
              " arguments, described " + std::to_string(required) + " required");
    }
    if (s.order == SIZE_MAX && s.fallbackOrder != SIZE_MAX) s.order = qv::lib::families().size() + s.fallbackOrder;
    sections.push_back(std::move(s));
  }
  for (const auto& [name, r] : registered)
    if (!described.count(name)) error("the registered function " + name + " has no description in " + argv[1]);
  std::stable_sort(sections.begin(), sections.end(),
                   [](const Section& a, const Section& b) { return a.order < b.order; });

  // The reference.
  size_t total = 0;
  for (const Section& s : sections) total += s.functions.size();
  std::string md =
      "# Native function reference\n\n"
      "<!-- Generated from docs/functions/*.txt and the function tables by tests/tools/writefunctions.cpp;\n"
      "     do not edit: cmake --build build --target functionref -->\n\n"
      "Every native function the host gives scripts, by family (" +
      std::to_string(total) +
      " functions). *Declared* functions take exactly the arguments shown; each argument may also be null, "
      "and a call with another count warns \"Wrong parameter count\" and returns null. When a declared "
      "function fails inside (no object or the wrong kind of object, an index out of range, a file that "
      "cannot be read), the call returns null without a message and the script goes on; the errors listed "
      "below are the notable ones. *Direct* functions take at least the required arguments and ignore "
      "extra ones. Object arguments are object handles (integers; "
      "`QuorvaleObject::wrap($handle)` gives the object). Editors complete these functions from "
      "`phplib/stubs/quorvale_functions.php`.\n\n## Contents\n\n";
  for (const Section& s : sections)
    md += "- [" + s.title + "](#" + anchor(s.title) + ") (" + std::to_string(s.functions.size()) + ")\n";
  for (const Section& s : sections) {
    md += "\n## " + s.title + "\n\n";
    if (!s.intro.empty()) md += joined(s.intro) + "\n\n";
    for (const Function& f : s.functions) {
      md += "### `" + f.name + "`\n\n```php\n" + signature(f) + "\n```\n\n";
      auto r = registered.find(f.name);
      if (r == registered.end())
        md += "*Not registered in this build.*\n\n";
      else if (r->second.direct)
        md += "*Direct function (" + r->second.library + "), at least " + std::to_string(r->second.count) +
              " argument" + (r->second.count == 1 ? "" : "s") + ".*\n\n";
      else
        md += "*Declared in `" + r->second.library + "`, " + std::to_string(r->second.count) + " argument" +
              (r->second.count == 1 ? "" : "s") + (r->second.handler ? "" : ", without effect") + ".*\n\n";
      md += joined(f.text) + "\n\n";
      if (!f.errors.empty()) md += "Errors: " + joined(f.errors) + "\n\n";
    }
  }

  // The stubs.
  std::string php =
      "<?php\n"
      "// Generated from docs/functions/*.txt and the function tables by tests/tools/writefunctions.cpp;\n"
      "// do not edit: cmake --build build --target functionref\n"
      "//\n"
      "// Declarations of the host's native functions and constants for editors and language\n"
      "// servers (add phplib/stubs to their include paths). Never include this file: the host\n"
      "// defines all of it natively.\n\n";
  php += "// Colours: 0xBBGGRR; the system colours are 0xFF000000 + their index; clNone is no colour.\n";
  for (const auto& [name, value] : qv::colourConstants()) {
    char number[32];
    if (value >= 0)
      std::snprintf(number, sizeof number, "0x%06X;", unsigned(value));
    else
      std::snprintf(number, sizeof number, "%d;  // 0x%08X", value, unsigned(value));
    php += "const " + name + " = " + number + "\n";
  }
  for (const Section& s : sections) {
    php += "\n// ---- " + s.title + "\n";
    for (const Function& f : s.functions) {
      php += "\n/**\n * " + docSafe(f.text.front()) + "\n";
      if (f.text.size() > 1 || !f.errors.empty()) php += " *\n";
      for (size_t i = 1; i < f.text.size(); ++i) php += " * " + docSafe(f.text[i]) + "\n";
      for (const std::string& e : f.errors) php += " * Errors: " + docSafe(e) + "\n";
      php += " *\n";
      for (const Param& p : f.params) php += " * @param " + p.type + " $" + p.name + "\n";
      php += " * @return " + f.returns + "\n */\nfunction " + f.name + "(";
      for (size_t i = 0; i < f.params.size(); ++i)
        php += std::string(i ? ", " : "") + "$" + f.params[i].name +
               (f.params[i].def.empty() ? "" : " = " + f.params[i].def);
      php += ") {}\n";
    }
  }

  writeFile(argv[2], md);
  writeFile(argv[3], php);
  if (gErrors) std::fprintf(stderr, "writefunctions: %d error(s)\n", gErrors);
  return gErrors ? 1 : 0;
}
