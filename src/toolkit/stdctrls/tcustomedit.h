// Base of the edit controls: text, selection, read-only, length and case limits, OnChange.
#pragma once
#include "toolkit/backend/tstdpeers.h"
#include "toolkit/controls/twincontrol.h"

namespace qv {

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

class TCustomEdit : public TWinControl {
  QV_CLASS(TCustomEdit)
 public:
  explicit TCustomEdit(TComponent* owner);

  std::string GetText() const override;
  void SetText(const std::string& v) override;
  void Clear() { SetText(std::string()); }
  void SelectAll();
  int SelStart() const;
  void SetSelStart(int v);
  int SelLength() const;
  void SetSelLength(int v);
  std::string SelText() const;
  // Replaces the selection (inserts at the caret when nothing is selected).
  void SetSelText(const std::string& v);
  // Undo (the last change), cut, copy, paste and clear of the selection.
  void EditCommand(TEditCommand command);
  bool Modified() const;
  void SetModified(bool v);

  bool AutoSelect() const { return autoSelect_; }
  void SetAutoSelect(bool v) { autoSelect_ = v; }
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle v);
  TEditCharCase CharCase() const { return charCase_; }
  void SetCharCase(TEditCharCase v);
  bool HideSelection() const { return hideSelection_; }
  void SetHideSelection(bool v) { hideSelection_ = v; }
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int v);
  bool OEMConvert() const { return oemConvert_; }
  void SetOEMConvert(bool v) { oemConvert_ = v; }
  char16_t PasswordChar() const { return passwordChar_; }
  void SetPasswordChar(char16_t v);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v);
  void AdjustSize() override;
  // Height an auto-sized single-line edit keeps: the font's line plus the border.
  int AutoHeight() const;

  // Raises OnChange (after every change of the text, typed or set).
  virtual void Change();
  QV_EVENT_ACCESSORS(OnChange)
  static const TPropInfo* CatalogProp(std::string_view name);

 protected:
  // For descendants that are never sized to their text (memos): no text is measured.
  TCustomEdit(TComponent* owner, bool autoSize);
  TPeerKind PeerKind() const override { return TPeerKind::Edit; }
  std::unique_ptr<TWidgetPeer> CreatePeer() override;
  TEditPeer* EditPeer() const { return PeerView(editPeer_); }
  std::unique_ptr<TWidgetPeer> KeepEditPeer(TNewPeer<TEditPeer> peer) { return KeepPeer(std::move(peer), editPeer_); }
  void InitPeer() override;
  void SavePeerState() override;
  void PeerChanged() override;
  void PeerFocusIn() override;
  bool CanResize(int& width, int& height) override;

  TMethod FOnChange;

 private:
  bool autoSelect_ = true, hideSelection_ = true, oemConvert_ = false, readOnly_ = false;
  TBorderStyle borderStyle_ = bsSingle;
  TEditCharCase charCase_ = ecNormal;
  int maxLength_ = 0;
  char16_t passwordChar_ = 0;
  int selStart_ = 0, selLength_ = 0;
  bool modified_ = false;
  TEditPeer* editPeer_ = nullptr;
};

}  // namespace qv
