// Writes the object library's class file from the class registry and the type information:
// one PHP class per toolkit class (registered classes first, in registration order, then
// every other class the toolkit defines, each after its parent), with a phpdoc @property
// line per published property, its PHP type and events, @method lines for the hand-written
// methods, and the property table the library reads at run time. Optionally also the class
// reference in Markdown.
//
//   writephpclasses OUT.php METHODS.php [REFERENCE.md]
//
// METHODS.php holds the hand-written behaviour as traits named <Class>Methods; a trait line
// may end with "// implements: A, B" to give the class those interfaces.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "bridge/classregistry.h"
#include "toolkit/kernel/classinfo.h"

namespace {

using qv::TClassInfo;
using qv::TPropInfo;
using qv::TTypeInfo;

struct MethodDoc {
  bool isStatic = false;
  std::string name, params, result, summary;
};

struct TraitDoc {
  std::string implements;
  std::vector<MethodDoc> methods;
};

std::string trim(std::string s) {
  size_t b = s.find_first_not_of(" \t"), e = s.find_last_not_of(" \t");
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// The traits of the hand-written file, with their public methods.
std::map<std::string, TraitDoc> readTraits(const std::string& path) {
  std::ifstream in(path);
  std::map<std::string, TraitDoc> traits;
  std::regex traitLine(R"(^trait (\w+)Methods\b(.*)$)");
  std::regex methodLine(R"(^    public (static )?function (\w+)\(([^)]*)\)\s*(?::\s*([^\s{]+))?)");
  std::regex docLine(R"(^    /\*\* (.*?) \*/$)");
  std::string line, current, lastDoc;
  while (std::getline(in, line)) {
    std::smatch m;
    if (std::regex_search(line, m, traitLine)) {
      current = m[1];
      TraitDoc& t = traits[current];
      std::string rest = m[2];
      size_t at = rest.find("implements:");
      if (at != std::string::npos) t.implements = trim(rest.substr(at + 11));
    } else if (line == "}") {
      current.clear();
    } else if (!current.empty() && std::regex_search(line, m, docLine)) {
      lastDoc = m[1];
    } else if (!current.empty() && std::regex_search(line, m, methodLine)) {
      std::string name = m[2];
      if (name.rfind("__", 0) != 0 && name.rfind("offset", 0) != 0 && name != "getIterator") {
        MethodDoc d{m[1].matched, name, m[3], m[4].matched ? std::string(m[4]) : "mixed", lastDoc};
        // "@return string[] the lines" gives the precise type and the summary.
        std::smatch r;
        if (std::regex_match(d.summary, r, std::regex(R"(@return (\S+) (.*))"))) {
          d.result = r[1];
          d.summary = r[2];
          d.summary[0] = char(std::toupper(static_cast<unsigned char>(d.summary[0])));
          d.summary += ".";
        }
        traits[current].methods.push_back(d);
      }
      lastDoc.clear();
    } else if (trim(line).rfind("/**", 0) != 0) {
      lastDoc.clear();
    }
  }
  return traits;
}

bool isBoolean(const TTypeInfo* t) {
  const TTypeInfo* e = t ? t->Enumeration() : nullptr;
  return e && e->EnumNames.size() == 2 && e->EnumNames[0] == "False" && e->EnumNames[1] == "True";
}

// The library's kind letter of a property: how its value travels between PHP and the engine.
char kindLetter(const TPropInfo& p) {
  switch (p.Kind()) {
    case qv::tkInteger:
    case qv::tkChar:
    case qv::tkWChar: return 'i';
    case qv::tkInt64: return 'l';
    case qv::tkEnumeration: return isBoolean(p.PropType) ? 'b' : 'e';
    case qv::tkFloat: return 'f';
    case qv::tkString:
    case qv::tkLString:
    case qv::tkWString: return 's';
    case qv::tkSet: return 'S';
    case qv::tkClass: return 'o';
    case qv::tkMethod: return 'm';
    case qv::tkVariant: return 'v';
    case qv::tkDynArray: return 'a';
    default: return 'x';
  }
}

std::string phpType(const TPropInfo& p) {
  switch (kindLetter(p)) {
    case 'i':
    case 'l': return "int";
    case 'b': return "bool";
    case 'e':
    case 's': return "string";
    case 'f': return "float";
    case 'S': return "string[]";
    case 'o': {
      const TClassInfo* c = p.PropType->ClassType();
      return (c ? c->Name() : std::string("QuorvaleObject")) + "|null";
    }
    case 'm': return "callable|null";
    case 'a': return "array";
    default: return "mixed";
  }
}

// What the type allows, for the documentation: identifiers, ranges, the event type.
std::string typeNote(const TPropInfo& p) {
  const TTypeInfo* t = p.PropType;
  if (!t) return "";
  char k = kindLetter(p);
  if (k == 'e' || k == 'S') {
    const TTypeInfo* e = t->Enumeration();
    std::string ids;
    if (e)
      for (const std::string& n : e->EnumNames) ids += (ids.empty() ? "" : ", ") + n;
    return (k == 'S' ? "set of " : "one of ") + ids;
  }
  if (k == 'm') return "event " + t->Name;
  return t->Name;
}

std::string lowerFirst(const std::string& s) {
  if (s.empty()) return s;
  std::string out = s;
  // Leading capitals of an abbreviation go down together (HTMLText -> htmlText).
  size_t n = 0;
  while (n < out.size() && std::isupper(static_cast<unsigned char>(out[n]))) ++n;
  size_t upto = n > 1 && n < out.size() ? n - 1 : n;
  for (size_t i = 0; i < upto; ++i) out[i] = char(std::tolower(static_cast<unsigned char>(out[i])));
  return out;
}

std::string quoted(const std::string& s) {
  std::string out = "'";
  for (char c : s) {
    if (c == '\'' || c == '\\') out += '\\';
    out += c;
  }
  return out + "'";
}

// One PHP class per name: a host control that extends the standard class of the same name
// stands for both.
const TClassInfo* phpParent(const TClassInfo* c) {
  const TClassInfo* p = c->Parent();
  while (p && p->Name() == c->Name()) p = p->Parent();
  return p;
}

const TClassInfo* mostDerivedNamed(const std::string& name) {
  const TClassInfo* best = nullptr;
  for (const TClassInfo* c : TClassInfo::All())
    if (c->Name() == name && (!best || c->InheritsFrom(best))) best = c;
  return best;
}

bool validPhpName(const std::string& n) { return std::regex_match(n, std::regex(R"([A-Za-z_]\w*)")); }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: %s OUT.php METHODS.php [REFERENCE.md]\n", argv[0]);
    return 2;
  }
  qv::bridge::registerHostClasses();
  std::map<std::string, TraitDoc> traits = readTraits(argv[2]);

  std::set<std::string> registered;
  std::vector<const TClassInfo*> order;
  std::set<std::string> emitted;
  std::function<void(const TClassInfo*)> visit = [&](const TClassInfo* c) {
    c = mostDerivedNamed(c->Name());
    if (!c || emitted.count(c->Name()) || !validPhpName(c->Name())) return;
    if (const TClassInfo* p = phpParent(c)) visit(p);
    emitted.insert(c->Name());
    order.push_back(c);
  };
  for (const TClassInfo* c : qv::bridge::registeredClasses()) registered.insert(c->Name());
  for (const auto& [alias, c] : qv::bridge::registeredAliases()) registered.insert(c->Name());
  for (const TClassInfo* c : qv::bridge::registeredClasses()) visit(c);
  std::vector<const TClassInfo*> rest = TClassInfo::All();
  std::sort(rest.begin(), rest.end(), [](const TClassInfo* a, const TClassInfo* b) { return a->Name() < b->Name(); });
  for (const TClassInfo* c : rest) visit(c);

  std::ostringstream php, md;
  php << "<?php\n"
         "// Generated from the host's class registry and type information by writephpclasses;\n"
         "// do not edit. Regenerate with: cmake --build build --target phpclasses\n"
         "// Behaviour lives in methods.php, as traits named <Class>Methods.\n\n";
  md << "# Class reference\n\n"
        "Generated from the host's class registry by writephpclasses; do not edit.\n"
        "Regenerate with `cmake --build build --target phpclasses`.\n\n"
        "Every class below is a PHP class of the object library (`require 'quorvale.php';`).\n"
        "Properties are read and written by name in any letter case (`$button->caption`);\n"
        "events take any callable, called with the sender object first.\n\n";
  for (const TClassInfo* c : order) {
    const std::string& name = c->Name();
    const TClassInfo* parent = phpParent(c);
    auto trait = traits.find(name);
    php << "/**\n * " << name << (registered.count(name) ? " (creatable by name)" : "") << ".\n *\n";
    md << "## " << name << "\n\n"
       << (parent ? "Extends [" + parent->Name() + "](#" + qv::LowerAscii(parent->Name()) + ")"
                  : std::string("Root class"))
       << (registered.count(name) ? "; registered: scripts create it by name." : ".") << "\n\n";
    std::string table;
    bool anyOwn = false;
    for (const TPropInfo* p : c->Props()) {
      // Every property appears in the table; the doc lines list those this class adds.
      // Keyed in lower case, and as documented (onClick) so that spelling needs no folding.
      std::string entry = "[" + quoted(p->Name) + ", '" + kindLetter(*p) + "'";
      if (kindLetter(*p) == 'o' && p->PropType->ClassType()) entry += ", " + quoted(p->PropType->ClassType()->Name());
      // Events that pass only the sender are bound through a lighter wrapper.
      if (kindLetter(*p) == 'm' && p->PropType->Name == "TNotifyEvent") entry += ", 'TNotifyEvent'";
      entry += "],\n";
      table += "        " + quoted(qv::LowerAscii(p->Name)) + " => " + entry;
      if (lowerFirst(p->Name) != qv::LowerAscii(p->Name))
        table += "        " + quoted(lowerFirst(p->Name)) + " => " + entry;
      const TClassInfo* decl = p->DeclaringClass ? mostDerivedNamed(p->DeclaringClass->Name()) : c;
      bool own = !parent || decl == c || !parent->FindProp(p->Name);
      if (!own) continue;
      if (!anyOwn) md << "| Property | PHP type | Type |\n|---|---|---|\n";
      anyOwn = true;
      std::string tag = p->Writable() ? "@property" : "@property-read";
      php << " * " << tag << " " << phpType(*p) << " $" << lowerFirst(p->Name) << " " << typeNote(*p) << "\n";
      std::string type = phpType(*p);
      std::replace(type.begin(), type.end(), '|', '/');
      md << "| `" << lowerFirst(p->Name) << "`" << (p->Writable() ? "" : " (read-only)") << " | " << type << " | "
         << typeNote(*p) << " |\n";
    }
    if (anyOwn) md << "\n";
    if (trait != traits.end()) {
      for (const MethodDoc& m : trait->second.methods) {
        // An instance method returning the object itself reads as $this, so that "static"
        // only ever means a static method.
        std::string result = !m.isStatic && m.result == "static" ? "$this" : m.result;
        php << " * @method " << (m.isStatic ? "static " : "") << result << " " << m.name << "(" << m.params << ")"
            << (m.summary.empty() ? "" : " " + m.summary) << "\n";
        md << "- `" << (m.isStatic ? "static " : "") << m.name << "(" << m.params << "): " << m.result << "`"
           << (m.summary.empty() ? "" : " — " + m.summary) << "\n";
      }
      if (!trait->second.methods.empty()) md << "\n";
    }
    php << " */\nclass " << name << " extends " << (parent ? parent->Name() : std::string("QuorvaleObject"));
    if (trait != traits.end() && !trait->second.implements.empty()) php << " implements " << trait->second.implements;
    php << "\n{\n";
    if (trait != traits.end()) php << "    use " << name << "Methods;\n\n";
    php << "    const NATIVE = " << quoted(name) << ";\n";
    php << "    const REGISTERED = " << (registered.count(name) ? "true" : "false") << ";\n";
    php << "    const PROPS = [\n" << table << "    ];\n}\n\n";
  }

  auto write = [](const char* path, const std::string& text) {
    std::FILE* out = std::fopen(path, "wb");
    if (!out || std::fwrite(text.data(), 1, text.size(), out) != text.size() || std::fclose(out) != 0) {
      std::fprintf(stderr, "cannot write %s\n", path);
      return false;
    }
    return true;
  };
  if (!write(argv[1], php.str())) return 1;
  if (argc == 4 && !write(argv[3], md.str())) return 1;
  return 0;
}
