/*
 * Publishes TOpenDialog's properties and runs the file dialog through the backend. Run packs the
 * settings into a TFileDialogRequest. On success it fills Files with every chosen path, sets
 * FileName to the first one and takes back the filter index the user ended on. A subclass whose
 * IsSave returns true reuses the same Run as a save request.
 */
#include "toolkit/dialogs/topendialog.h"

#include "toolkit/backend/dialogbackend.h"
#include "toolkit/kernel/publish.h"
#include "toolkit/kernel/tstringlist.h"

namespace qv {

namespace {
const TTypeInfo* tiOpenOptions() {
  static const TTypeInfo e = TTypeInfo::Enum(
      "TOpenOption",
      {"ofReadOnly",        "ofOverwritePrompt",  "ofHideReadOnly",       "ofNoChangeDir",         "ofShowHelp",
       "ofNoValidate",      "ofAllowMultiSelect", "ofExtensionDifferent", "ofPathMustExist",       "ofFileMustExist",
       "ofCreatePrompt",    "ofShareAware",       "ofNoReadOnlyReturn",   "ofNoTestFileCreate",    "ofNoNetworkButton",
       "ofNoLongNames",     "ofOldStyleDialog",   "ofNoDereferenceLinks", "ofEnableIncludeNotify", "ofEnableSizing",
       "ofDontAddToRecent", "ofForceShowHidden"});
  static const TTypeInfo s = TTypeInfo::Set("TOpenOptions", &e);
  return &s;
}
const TTypeInfo* tiOpenOptionsEx() {
  static const TTypeInfo e = TTypeInfo::Enum("TOpenOptionEx", {"ofExNoPlacesBar"});
  static const TTypeInfo s = TTypeInfo::Set("TOpenOptionsEx", &e);
  return &s;
}
}  // namespace

// The catalogue is built once, on the first call, with TCommonDialog::CatalogProp passed as its
// parent lookup.
const TPropInfo* TOpenDialog::CatalogProp(std::string_view name) {
  using C = TOpenDialog;
  static const TPropCatalogue catalogue(
      {Prop<&C::DefaultExt, &C::SetDefaultExt>("DefaultExt", tiString()),
       Prop<&C::FileName, &C::SetFileName>("FileName", tiFileName()),
       Prop<&C::Filter, &C::SetFilter>("Filter", tiString()),
       Prop<&C::FilterIndex, &C::SetFilterIndex>("FilterIndex", tiInteger(), 1),
       Prop<&C::InitialDir, &C::SetInitialDir>("InitialDir", tiString()),
       Prop<&C::Options, &C::SetOptions>("Options", tiOpenOptions(), ofHideReadOnly | ofEnableSizing),
       Prop<&C::OptionsEx, &C::SetOptionsEx>("OptionsEx", tiOpenOptionsEx(), 0),
       Prop<&C::Title, &C::SetTitle>("Title", tiString()), Event<&C::FOnCanClose>("OnCanClose", "TCloseQueryEvent"),
       Event<&C::FOnFolderChange>("OnFolderChange", "TNotifyEvent"),
       Event<&C::FOnIncludeItem>("OnIncludeItem", "TIncludeItemEvent"),
       Event<&C::FOnSelectionChange>("OnSelectionChange", "TNotifyEvent"),
       Event<&C::FOnTypeChange>("OnTypeChange", "TNotifyEvent")},
      &TCommonDialog::CatalogProp);
  return catalogue.Find(name);
}

QV_DEFINE_CLASS(TOpenDialog, TCommonDialog,
                PublishList({},
                            "DefaultExt FileName Filter FilterIndex InitialDir Options OptionsEx Title OnCanClose "
                            "OnFolderChange OnSelectionChange OnTypeChange OnIncludeItem",
                            &TOpenDialog::CatalogProp))

TOpenDialog::TOpenDialog(TComponent* owner) : TCommonDialog(owner), files_(new TStringList) {}
TOpenDialog::~TOpenDialog() { delete files_; }

TStrings* TOpenDialog::Files() const { return files_; }

bool TOpenDialog::Run() {
  TFileDialogRequest r;
  r.save = IsSave();
  r.title = title_;
  r.initialDir = initialDir_;
  r.fileName = fileName_;
  r.filter = filter_;
  r.defaultExt = defaultExt_;
  r.filterIndex = filterIndex_;
  // Only four option bits reach the request; the other bits and OptionsEx are stored and
  // published, but Run does not read them.
  r.multiSelect = options_ & ofAllowMultiSelect;
  r.overwritePrompt = options_ & ofOverwritePrompt;
  // Open requests always require an existing file; save requests require one only when
  // ofFileMustExist is set.
  r.fileMustExist = (options_ & ofFileMustExist) || !r.save;
  r.showHidden = options_ & ofForceShowHidden;
  std::vector<std::string> files;
  // The index is written back only on success, so cancelling keeps FilterIndex. Example:
  // FilterIndex 1, the user picks the second filter and confirms, and FilterIndex becomes 2.
  int index = filterIndex_;
  if (!DialogBackend::RunFileDialog(r, files, index)) return false;
  // A successful run must return at least one path, because FileName takes files.front().
  files_->Clear();
  for (const std::string& f : files) files_->Add(f);
  fileName_ = files.front();
  filterIndex_ = index;
  return true;
}

}  // namespace qv
