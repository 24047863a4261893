// The registry: a tree of keys holding typed values, one SQLite database per root in the
// user's configuration folder. A Registry object keeps a root, an access mask and the open
// key, as a registry object of the toolkit does. Every change is one transaction (WAL
// journal, busy timeout), so several processes may write at once and a crash keeps the
// state before the change. Hive files are SQLite files of the same layout.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

struct sqlite3;

namespace qv::os {

// A failed registry operation that raises the registry object's error.
struct RegistryError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The value kinds kept (the system's numbers).
enum class RegKind : int { None = 0, String = 1, Binary = 3, Integer = 4 };

struct RegValue {
  RegKind kind = RegKind::None;
  std::string bytes;  // string text or binary data
  int64_t integer = 0;
};

enum : uint32_t {
  kHKeyClassesRoot = 0x80000000u,
  kHKeyCurrentUser = 0x80000001u,
  kHKeyLocalMachine = 0x80000002u,
  kHKeyUsers = 0x80000003u,
  kKeyRead = 0x20019u,
  kKeyAllAccess = 0xF003Fu,
  kKeySetValue = 0x0002u,
  kKeyCreateSubKey = 0x0004u,
};

class Registry {
 public:
  Registry();
  ~Registry();
  Registry(const Registry&) = delete;
  Registry& operator=(const Registry&) = delete;

  // The database file of a root: $XDG_CONFIG_HOME/quorvale/registry/<name>.db; the local
  // machine's in /var/lib/quorvale/registry/ when an administrator made that folder
  // writable, else beside the user's.
  static std::string databasePath(uint32_t root);

  uint32_t root() const { return root_; }
  void setRoot(uint32_t root);  // closes the open key
  uint32_t access() const { return access_; }
  void setAccess(uint32_t mask) { access_ = mask; }
  bool lazyWrite() const { return lazy_; }
  void setLazyWrite(bool on) { lazy_ = on; }

  bool createKey(const std::string& key);
  bool openKey(const std::string& key, bool canCreate);
  bool openKeyReadOnly(const std::string& key);
  void closeKey();
  bool deleteKey(const std::string& key);
  bool keyExists(const std::string& key);
  bool hasSubKeys();
  int64_t currentKey() const { return current_; }
  const std::string& currentPath() const { return path_; }

  bool valueExists(const std::string& name);
  bool deleteValue(const std::string& name);
  std::optional<RegValue> readValue(const std::string& name);
  // The value's size in bytes as the system reports it; -1 when there is none.
  int64_t dataSize(const std::string& name);
  // Throws RegistryError when the key is not open for writing.
  void writeValue(const std::string& name, const RegValue& value);

  bool loadKey(const std::string& key, const std::string& file);
  bool unloadKey(const std::string& key);
  bool saveKey(const std::string& key, const std::string& file);
  bool restoreKey(const std::string& key, const std::string& file);

 private:
  sqlite3* db();
  int64_t resolve(const std::string& key, bool create, std::string* fullPath);
  std::string absolutePath(const std::string& key) const;
  void flush();

  uint32_t root_ = kHKeyCurrentUser;
  uint32_t access_ = kKeyAllAccess;
  bool lazy_ = true;
  int64_t current_ = 0;
  uint32_t currentAccess_ = 0;
  std::string path_;
  sqlite3* db_ = nullptr;
  uint32_t dbRoot_ = 0;
};

}  // namespace qv::os
