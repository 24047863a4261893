// Abstract list of strings with attached objects: text forms, name=value access, update nesting.
#pragma once
#include <string>
#include <vector>
#include "toolkit/kernel/tpersistent.h"

namespace qv {

class TStream;

class TStrings : public TPersistent {
  QV_CLASS(TStrings)
 public:
  virtual int Count() const = 0;
  virtual std::string Get(int index) const = 0;
  virtual void Put(int index, const std::string& s);
  virtual TObject* GetObject(int index) const { return nullptr; }
  virtual void PutObject(int index, TObject* obj) {}
  virtual void Insert(int index, const std::string& s) = 0;
  virtual void InsertObject(int index, const std::string& s, TObject* obj);
  virtual void Delete(int index) = 0;
  virtual void Clear() = 0;
  virtual int Add(const std::string& s);
  int AddObject(const std::string& s, TObject* obj);
  void Append(const std::string& s) { Add(s); }
  virtual void AddStrings(const TStrings* other);
  void Assign(TPersistent* source) override;
  // The lines stream as the defined property "Strings" (a list of strings).
  void DefineProperties(TFiler& filer) override;
  virtual void Exchange(int a, int b);
  virtual void Move(int curIndex, int newIndex);
  virtual int IndexOf(const std::string& s) const;
  int IndexOfName(const std::string& name) const;
  int IndexOfObject(const TObject* obj) const;
  bool Equals(const TStrings* other) const;
  // Checked element access (EStringListError "List index out of bounds (%d)").
  std::string Strings(int index) const;
  void SetStrings(int index, const std::string& s) { Put(index, s); }
  TObject* Objects(int index) const { return GetObject(index); }
  void SetObjects(int index, TObject* obj) { PutObject(index, obj); }

  // Every line followed by CR LF; setting splits at CR, LF or CR LF.
  virtual std::string Text() const;
  virtual void SetText(const std::string& text);
  std::string CommaText() const;
  void SetCommaText(const std::string& text);
  std::string DelimitedText() const;
  void SetDelimitedText(const std::string& text);
  char Delimiter = ',';
  char QuoteChar = '"';
  char NameValueSeparator = '=';
  bool StrictDelimiter = false;
  std::string Names(int index) const;
  std::string Values(const std::string& name) const;
  void SetValues(const std::string& name, const std::string& value);
  std::string ValueFromIndex(int index) const;

  void BeginUpdate();
  void EndUpdate();
  int UpdateCount() const { return updateCount_; }

  // Throw EFOpenError / EFCreateError when the file cannot be used.
  void LoadFromFile(const std::string& path);
  void SaveToFile(const std::string& path) const;
  void LoadFromStream(TStream* stream);
  void SaveToStream(TStream* stream) const;

 protected:
  virtual void SetUpdateState(bool updating) {}
  [[noreturn]] static void IndexError(int index);
  virtual bool CompareStrings(const std::string& a, const std::string& b) const;  // equality

 private:
  std::string DelimitedWith(char delimiter) const;
  void SetDelimitedWith(const std::string& text, char delimiter);
  int updateCount_ = 0;
};

// Splits text at CR, LF or CR LF; a final line break adds no empty line.
std::vector<std::string> SplitLines(const std::string& text);

}  // namespace qv
