// File open dialog: filter, initial folder, chosen file(s).
#pragma once
#include <string>
#include "toolkit/dialogs/tcommondialog.h"

namespace qv {

// Only pointers to these are held here.
class TStrings;
class TStringList;

// Option bits (TOpenOption ordinals).
enum : uint32_t {
  // Each value is 1 shifted by the option's position in the TOpenOption list, so the gaps are
  // positions with no constant here. For example, ofAllowMultiSelect is position 6.
  ofReadOnly = 1u << 0,
  ofOverwritePrompt = 1u << 1,
  ofHideReadOnly = 1u << 2,
  ofNoChangeDir = 1u << 3,
  ofAllowMultiSelect = 1u << 6,
  ofPathMustExist = 1u << 8,
  ofFileMustExist = 1u << 9,
  ofEnableSizing = 1u << 19,
  ofForceShowHidden = 1u << 21
};

class TOpenDialog : public TCommonDialog {
  QV_CLASS(TOpenDialog)
 public:
  explicit TOpenDialog(TComponent* owner);
  ~TOpenDialog() override;
  const std::string& DefaultExt() const { return defaultExt_; }
  void SetDefaultExt(const std::string& v) { defaultExt_ = v; }
  const std::string& FileName() const { return fileName_; }
  void SetFileName(const std::string& v) { fileName_ = v; }
  TStrings* Files() const;
  const std::string& Filter() const { return filter_; }
  void SetFilter(const std::string& v) { filter_ = v; }
  int FilterIndex() const { return filterIndex_; }
  void SetFilterIndex(int v) { filterIndex_ = v; }
  const std::string& InitialDir() const { return initialDir_; }
  void SetInitialDir(const std::string& v) { initialDir_ = v; }
  uint32_t Options() const { return options_; }
  void SetOptions(uint32_t v) { options_ = v; }
  uint32_t OptionsEx() const { return optionsEx_; }
  void SetOptionsEx(uint32_t v) { optionsEx_ = v; }
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& v) { title_ = v; }
  // These event slots are published through the catalogue; Run fires none of them.
  TMethod FOnCanClose, FOnFolderChange, FOnSelectionChange, FOnTypeChange, FOnIncludeItem;
  static const TPropInfo* CatalogProp(std::string_view name);

 protected:
  bool Run() override;
  // Returning true turns Run's request into a save request, which drops the implied must-exist
  // rule.
  virtual bool IsSave() const { return false; }

 private:
  std::string defaultExt_, fileName_, filter_, initialDir_, title_;
  int filterIndex_ = 1;
  uint32_t options_ = ofHideReadOnly | ofEnableSizing, optionsEx_ = 0;
  // Owned list, deleted in the destructor; Files returns it as TStrings, and each confirmed Run
  // clears and refills it.
  TStringList* files_;
};

}  // namespace qv
