/*
 * Stores a Windows-style registry in SQLite, with one database file for each root key. Keys form a
 * tree in the keys table: id 1 is the top, and each key is found by its parent and a
 * case-insensitive name. Values live in vals, keyed by key id and name. Registry opens the current
 * root's database on demand in db, resolves backslash paths from the top or from the open key, and
 * keeps the open key as an id plus its path and access rights. Saving, restoring, loading and
 * unloading attach a separate hive file as schema "hive" and copy subtrees with copyTree; mounts
 * records which loaded hive goes back to which file. SQLite errors are thrown as RegistryError.
 */
#include "os/registry.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace qv::os {
namespace {

// One prepared statement; text and blobs are bound, never pasted into the SQL.
class Stmt {
 public:
  // A failed prepare throws at once, so a constructed Stmt has a statement.
  Stmt(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &s_, nullptr) != SQLITE_OK) fail();
  }
  ~Stmt() { sqlite3_finalize(s_); }
  Stmt& bind(int i, int64_t v) {
    sqlite3_bind_int64(s_, i, v);
    return *this;
  }
  Stmt& bind(int i, const std::string& v) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the string may be destroyed before step
    // runs.
    sqlite3_bind_text(s_, i, v.data(), int(v.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Stmt& blob(int i, const std::string& v) {
    // Every non-integer value is stored as a blob, so its bytes are kept exactly, zero bytes
    // included.
    sqlite3_bind_blob(s_, i, v.data(), int(v.size()), SQLITE_TRANSIENT);
    return *this;
  }
  // True while a row is there.
  bool step() {
    int rc = sqlite3_step(s_);
    if (rc == SQLITE_ROW) return true;
    // Any other result code, such as a constraint violation or a busy timeout, throws.
    if (rc != SQLITE_DONE) fail();
    return false;
  }
  int64_t integer(int col) { return sqlite3_column_int64(s_, col); }
  std::string bytes(int col) {
    const void* p = sqlite3_column_blob(s_, col);
    // Also serves text columns such as names, since sqlite3_column_blob returns their raw bytes. A
    // NULL gives "".
    return p ? std::string(static_cast<const char*>(p), size_t(sqlite3_column_bytes(s_, col))) : std::string();
  }
  int type(int col) { return sqlite3_column_type(s_, col); }

 private:
  [[noreturn]] void fail() { throw RegistryError(sqlite3_errmsg(db_)); }
  sqlite3* db_;
  sqlite3_stmt* s_ = nullptr;
};

void exec(sqlite3* db, const char* sql) {
  char* err = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
    std::string msg = err ? err : "registry database error";
    sqlite3_free(err);
    throw RegistryError(msg);
  }
}

// A write transaction, rolled back unless committed.
class Transaction {
 public:
  // IMMEDIATE takes the write lock at the start, so a database that is busy elsewhere is waited
  // for (up to the busy timeout) before any statement runs.
  explicit Transaction(sqlite3* db) : db_(db) { exec(db, "BEGIN IMMEDIATE"); }
  ~Transaction() {
    // Rollback errors are ignored, because a destructor must not throw. As a result, an exception
    // from any statement undoes the whole transaction.
    if (!done_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  void commit() {
    exec(db_, "COMMIT");
    done_ = true;
  }

 private:
  sqlite3* db_;
  bool done_ = false;
};

// The layout of a root database and of a hive file; the key with id 1 is the top.
const char* const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS %s.keys(id INTEGER PRIMARY KEY, parent INTEGER REFERENCES keys(id) ON DELETE "
    "CASCADE, name TEXT NOT NULL COLLATE NOCASE, UNIQUE(parent, name))",
    "CREATE TABLE IF NOT EXISTS %s.vals(key INTEGER NOT NULL REFERENCES keys(id) ON DELETE CASCADE, name TEXT NOT "
    "NULL COLLATE NOCASE, kind INTEGER NOT NULL, data, PRIMARY KEY(key, name))",
    "CREATE TABLE IF NOT EXISTS %s.mounts(name TEXT PRIMARY KEY COLLATE NOCASE, file TEXT NOT NULL)",
    "INSERT OR IGNORE INTO %s.keys(id, parent, name) VALUES(1, NULL, '')",
};

// `schema` is one of the fixed names "main" and "hive".
void createSchema(sqlite3* db, const char* schema) {
  // The schema name is put in for %s, so the same statements build "main" or an attached "hive".
  // The top row with id 1 is inserted only once.
  for (const char* sql : kSchema) {
    char buf[512];
    std::snprintf(buf, sizeof buf, sql, schema);
    exec(db, buf);
  }
}

std::vector<std::string> splitPath(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('\\', start);
    if (end == std::string::npos) end = path.size();
    if (end > start) parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

std::string joinPath(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& p : parts) out += (out.empty() ? "" : "\\") + p;
  return out;
}

// The four named constants and three other fixed values get readable names. databasePath turns any
// other value into root_ followed by eight hex digits.
const char* rootName(uint32_t root) {
  switch (root) {
    case kHKeyClassesRoot: return "classes_root";
    case kHKeyCurrentUser: return "current_user";
    case kHKeyLocalMachine: return "local_machine";
    case kHKeyUsers: return "users";
    case 0x80000004u: return "performance_data";
    case 0x80000005u: return "current_config";
    case 0x80000006u: return "dyn_data";
  }
  return nullptr;
}

void makeFolders(const std::string& path) {
  // Creates each prefix ending before a "/" and then the full path, ignoring errors. Starting at
  // index 1 avoids trying to create the bare leading "/".
  for (size_t i = 1; i <= path.size(); ++i)
    if (i == path.size() || path[i] == '/') ::mkdir(path.substr(0, i).c_str(), 0700);
}

bool writableFolder(const std::string& dir) {
  struct stat st;
  return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && ::access(dir.c_str(), W_OK) == 0;
}

// Copies the values and subkeys of key `from` of one schema below key `to` of another.
void copyTree(sqlite3* db, const char* fromSchema, int64_t from, const char* toSchema, int64_t to) {
  char sql[256];
  std::snprintf(sql, sizeof sql,
                "INSERT OR REPLACE INTO %s.vals(key, name, kind, data) SELECT ?, name, kind, data FROM %s.vals "
                "WHERE key = ?",
                toSchema, fromSchema);
  // Values are copied first. INSERT OR REPLACE overwrites any same-named value under the target.
  Stmt(db, sql).bind(1, to).bind(2, from).step();
  std::snprintf(sql, sizeof sql, "SELECT id, name FROM %s.keys WHERE parent = ?", fromSchema);
  std::vector<std::pair<int64_t, std::string>> children;
  Stmt list(db, sql);
  list.bind(1, from);
  while (list.step()) children.emplace_back(list.integer(0), list.bytes(1));
  std::snprintf(sql, sizeof sql, "INSERT INTO %s.keys(parent, name) VALUES(?, ?)", toSchema);
  for (const auto& [id, name] : children) {
    // This is a plain INSERT, so a same-named subkey already under the target fails the UNIQUE
    // constraint and throws. Restore clears the target first, and writeHive copies into a fresh
    // file.
    Stmt(db, sql).bind(1, to).bind(2, name).step();
    // The new row id is read right after the insert, before the recursive call adds more rows. The
    // recursion depth equals the depth of the key tree.
    copyTree(db, fromSchema, id, toSchema, sqlite3_last_insert_rowid(db));
  }
}

void clearKey(sqlite3* db, int64_t id) {
  // Deleting the subkeys removes their whole subtrees through ON DELETE CASCADE, which relies on
  // foreign_keys=ON from db.
  Stmt(db, "DELETE FROM main.keys WHERE parent = ?").bind(1, id).step();
  Stmt(db, "DELETE FROM main.vals WHERE key = ?").bind(1, id).step();
}

// Attaches a file as the schema "hive" for the life of the object.
class Attached {
 public:
  Attached(sqlite3* db, const std::string& file) : db_(db) {
    // The file name is bound as a parameter, and ATTACH creates a missing file empty.
    Stmt(db, "ATTACH DATABASE ? AS hive").bind(1, file).step();
  }
  ~Attached() { sqlite3_exec(db_, "DETACH DATABASE hive", nullptr, nullptr, nullptr); }

 private:
  sqlite3* db_;
};

bool isHive(sqlite3* db) {
  // A file counts as a hive only if it has both a keys table and a vals table.
  Stmt s(db, "SELECT count(*) FROM hive.sqlite_master WHERE type = 'table' AND name IN ('keys', 'vals')");
  return s.step() && s.integer(0) == 2;
}

bool fileExists(const std::string& file) {
  struct stat st;
  return ::stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Writes key `id` with its subkeys to a new hive file beside `file`, then renames it over.
void writeHive(sqlite3* db, int64_t id, const std::string& file) {
  // The pid in the temporary name keeps two processes saving to the same file apart. Any leftover
  // temporary is removed first.
  std::string temp = file + ".part" + std::to_string(::getpid());
  ::unlink(temp.c_str());
  try {
    {
      // The inner block detaches the hive before the rename, so the file is no longer attached
      // when it is moved over the target.
      Attached hive(db, temp);
      createSchema(db, "hive");
      Transaction t(db);
      copyTree(db, "main", id, "hive", 1);
      t.commit();
    }
    // rename replaces the target in one step, so readers see either the old hive or the new one.
    if (::rename(temp.c_str(), file.c_str()) != 0) throw RegistryError("cannot write " + file);
  } catch (...) {
    ::unlink(temp.c_str());
    throw;
  }
}

}  // namespace

Registry::Registry() = default;

// closeKey runs first, so an open key still gets its checkpoint when lazy mode is off.
Registry::~Registry() {
  closeKey();
  if (db_) sqlite3_close_v2(db_);
}

std::string Registry::databasePath(uint32_t root) {
  char hex[32];
  const char* name = rootName(root);
  if (!name) {
    std::snprintf(hex, sizeof hex, "root_%08x", root);
    name = hex;
  }
  // The machine-wide root uses the shared system folder only when it exists and this process can
  // write to it. Otherwise it uses the per-user location like every other root.
  if (root == kHKeyLocalMachine && writableFolder("/var/lib/quorvale/registry"))
    return std::string("/var/lib/quorvale/registry/") + name + ".db";
  std::string base;
  // XDG_CONFIG_HOME counts only when it is absolute. Otherwise $HOME/.config is used, and /tmp
  // when HOME is unset or empty.
  if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x == '/')
    base = x;
  else if (const char* h = std::getenv("HOME"); h && *h)
    base = std::string(h) + "/.config";
  else
    base = "/tmp";
  return base + "/quorvale/registry/" + name + ".db";
}

sqlite3* Registry::db() {
  // The connection is cached per root. setRoot only changes root_, and the next call here closes
  // the old connection and opens the new root's.
  if (db_ && dbRoot_ == root_) return db_;
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
  std::string path = databasePath(root_);
  makeFolders(path.substr(0, path.rfind('/')));
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    std::string msg = db ? sqlite3_errmsg(db) : "cannot open the registry";
    sqlite3_close_v2(db);
    throw RegistryError(msg);
  }
  // Waits up to 15 s for locks held by other connections before failing with busy.
  sqlite3_busy_timeout(db, 15000);
  try {
    // WAL lets readers run alongside a writer, and flush later checkpoints the log into the
    // database file.
    exec(db, "PRAGMA journal_mode=WAL");
    // Foreign keys must be on so that deleting a key cascades to its subkeys and values.
    exec(db, "PRAGMA foreign_keys=ON");
    exec(db, lazy_ ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL");
    Transaction t(db);
    createSchema(db, "main");
    t.commit();
  } catch (...) {
    sqlite3_close_v2(db);
    throw;
  }
  db_ = db;
  dbRoot_ = root_;
  return db_;
}

void Registry::setRoot(uint32_t root) {
  closeKey();
  root_ = root;
}

// A leading backslash makes the path absolute; otherwise it is relative to the open key. With
// Software\App open, "Settings" becomes Software\App\Settings, and with no key open it is relative
// to the top.
std::string Registry::absolutePath(const std::string& key) const {
  if (!key.empty() && key[0] == '\\') return joinPath(splitPath(key));
  if (current_ && !path_.empty()) return joinPath(splitPath(path_ + "\\" + key));
  return joinPath(splitPath(key));
}

int64_t Registry::resolve(const std::string& key, bool create, std::string* fullPath) {
  std::string path = absolutePath(key);
  if (fullPath) *fullPath = path;
  sqlite3* d = db();
  std::optional<Transaction> t;
  // Only creating walks run in a transaction, so a failure partway through leaves no half-made
  // keys behind.
  if (create) t.emplace(d);
  // The walk starts at the top key, so an empty path resolves to id 1.
  int64_t id = 1;
  for (const std::string& part : splitPath(path)) {
    Stmt s(d, "SELECT id FROM keys WHERE parent = ? AND name = ?");
    s.bind(1, id).bind(2, part);
    if (s.step()) {
      id = s.integer(0);
      continue;
    }
    // 0 means not found; ids start at 1, so 0 is never a key.
    if (!create) return 0;
    Stmt(d, "INSERT INTO keys(parent, name) VALUES(?, ?)").bind(1, id).bind(2, part).step();
    id = sqlite3_last_insert_rowid(d);
  }
  if (t) t->commit();
  return id;
}

bool Registry::createKey(const std::string& key) { return resolve(key, true, nullptr) != 0; }

bool Registry::openKey(const std::string& key, bool canCreate) {
  std::string path;
  int64_t id = resolve(key, canCreate, &path);
  if (!id) return false;
  closeKey();
  current_ = id;
  path_ = path;
  // The access rights are copied when the key is opened, so later changes to access_ do not affect
  // this key.
  currentAccess_ = access_;
  return true;
}

bool Registry::openKeyReadOnly(const std::string& key) {
  std::string path;
  int64_t id = resolve(key, false, &path);
  if (!id) return false;
  closeKey();
  current_ = id;
  path_ = path;
  // The rights are fixed to kKeyRead, whatever access_ holds.
  currentAccess_ = kKeyRead;
  return true;
}

void Registry::flush() {
  // A full checkpoint copies the write-ahead log into the database file. Its result is not
  // checked.
  if (db_) sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
}

void Registry::closeKey() {
  // A checkpoint happens only when a key was open and lazy mode is off.
  if (current_ && !lazy_) flush();
  current_ = 0;
  path_.clear();
}

bool Registry::deleteKey(const std::string& key) {
  int64_t id = resolve(key, false, nullptr);
  // Neither the top (id 1) nor a missing key (0) can be deleted. Subkeys and values go with the
  // key by cascade.
  if (id <= 1) return false;
  Transaction t(db());
  Stmt(db_, "DELETE FROM keys WHERE id = ?").bind(1, id).step();
  t.commit();
  return true;
}

bool Registry::keyExists(const std::string& key) { return resolve(key, false, nullptr) != 0; }

bool Registry::hasSubKeys() {
  if (!current_) return false;
  Stmt s(db(), "SELECT 1 FROM keys WHERE parent = ? LIMIT 1");
  s.bind(1, current_);
  return s.step();
}

std::optional<RegValue> Registry::readValue(const std::string& name) {
  if (!current_) return std::nullopt;
  Stmt s(db(), "SELECT kind, data FROM vals WHERE key = ? AND name = ?");
  s.bind(1, current_).bind(2, name);
  if (!s.step()) return std::nullopt;
  RegValue v;
  // The kind is stored as its integer value. Integer data comes back from its column as a number,
  // and everything else as raw bytes.
  v.kind = RegKind(s.integer(0));
  if (v.kind == RegKind::Integer)
    v.integer = s.integer(1);
  else
    v.bytes = s.bytes(1);
  return v;
}

bool Registry::valueExists(const std::string& name) { return readValue(name).has_value(); }

int64_t Registry::dataSize(const std::string& name) {
  std::optional<RegValue> v = readValue(name);
  if (!v) return -1;
  switch (v->kind) {
    // Integers report 4 bytes whatever their stored width. Strings add one for the closing zero,
    // so "abc" reports 4.
    case RegKind::Integer: return 4;
    case RegKind::String: return int64_t(v->bytes.size()) + 1;  // with its closing zero
    default: return int64_t(v->bytes.size());
  }
}

void Registry::writeValue(const std::string& name, const RegValue& value) {
  // Needs an open key whose access includes kKeySetValue; otherwise it throws instead of returning
  // false.
  if (!current_ || !(currentAccess_ & kKeySetValue)) throw RegistryError("Failed to set data for '" + name + "'");
  Transaction t(db());
  Stmt s(db_, "INSERT OR REPLACE INTO vals(key, name, kind, data) VALUES(?, ?, ?, ?)");
  s.bind(1, current_).bind(2, name).bind(3, int64_t(value.kind));
  if (value.kind == RegKind::Integer)
    s.bind(4, value.integer);
  else
    s.blob(4, value.bytes);
  s.step();
  t.commit();
}

bool Registry::deleteValue(const std::string& name) {
  if (!current_ || !(currentAccess_ & kKeySetValue)) return false;
  Transaction t(db());
  Stmt(db_, "DELETE FROM vals WHERE key = ? AND name = ?").bind(1, current_).bind(2, name).step();
  // sqlite3_changes counts the rows removed by this DELETE, so false means no such value existed.
  bool deleted = sqlite3_changes(db_) > 0;
  t.commit();
  return deleted;
}

bool Registry::saveKey(const std::string& key, const std::string& file) {
  int64_t id = resolve(key, false, nullptr);
  // A path that resolves to the top (id 1) saves the whole root.
  if (!id || file.empty()) return false;
  writeHive(db(), id, file);
  return true;
}

bool Registry::restoreKey(const std::string& key, const std::string& file) {
  int64_t id = resolve(key, false, nullptr);
  // The key's subkeys and values are cleared and the hive's top is copied in, all in one
  // transaction.
  if (!id || !fileExists(file)) return false;
  // hive is declared before the transaction and so is destroyed after it, which means the commit
  // happens before the detach.
  Attached hive(db(), file);
  if (!isHive(db_)) return false;
  Transaction t(db_);
  clearKey(db_, id);
  copyTree(db_, "hive", 1, "main", id);
  t.commit();
  return true;
}

bool Registry::loadKey(const std::string& key, const std::string& file) {
  std::vector<std::string> parts = splitPath(key);
  // Only a single-part name is accepted, because hives are mounted directly below the root's top
  // key.
  if (parts.size() != 1 || !fileExists(file)) return false;
  Attached hive(db(), file);
  if (!isHive(db_)) return false;
  Transaction t(db_);
  {
    Stmt exists(db_, "SELECT 1 FROM keys WHERE parent = 1 AND name = ?");
    exists.bind(1, parts[0]);
    // Returning here rolls back the transaction, leaving the existing key untouched.
    if (exists.step()) return false;
  }
  Stmt(db_, "INSERT INTO keys(parent, name) VALUES(1, ?)").bind(1, parts[0]).step();
  copyTree(db_, "hive", 1, "main", sqlite3_last_insert_rowid(db_));
  // The file name is stored as given, so that unloadKey writes back to the same path.
  Stmt(db_, "INSERT OR REPLACE INTO mounts(name, file) VALUES(?, ?)").bind(1, parts[0]).bind(2, file).step();
  t.commit();
  return true;
}

bool Registry::unloadKey(const std::string& key) {
  std::vector<std::string> parts = splitPath(key);
  if (parts.size() != 1) return false;
  sqlite3* d = db();
  std::string file;
  int64_t id = 0;
  {
    // The join also requires the mounted key to still exist under the top; a mount whose key was
    // deleted is not found, and unload returns false.
    Stmt m(d, "SELECT m.file, k.id FROM mounts m JOIN keys k ON k.parent = 1 AND k.name = m.name WHERE m.name = ?");
    m.bind(1, parts[0]);
    if (!m.step()) return false;
    file = m.bytes(0);
    id = m.integer(1);
  }
  // The hive's changes go back to its file, then the key leaves the root.
  writeHive(d, id, file);
  Transaction t(d);
  Stmt(d, "DELETE FROM keys WHERE id = ?").bind(1, id).step();
  Stmt(d, "DELETE FROM mounts WHERE name = ?").bind(1, parts[0]).step();
  t.commit();
  // The open key is closed when it was the unloaded one, since its id no longer exists.
  if (current_ == id) closeKey();
  return true;
}

}  // namespace qv::os
