// Edit with an edit mask: typed characters go to the mask's input places, literals stay put.
#pragma once
#include "toolkit/comctrls/teditmask.h"
#include "toolkit/stdctrls/tcustomedit.h"

namespace qv {

class TMaskEdit : public TCustomEdit {
  QV_CLASS(TMaskEdit)
 public:
  explicit TMaskEdit(TComponent* owner);
  const std::string& EditMask() const { return editMask_; }
  void SetEditMask(const std::string& v);
  bool IsMasked() const { return !mask_.Empty(); }
  // What the field shows: literals in place, empty places as the mask's blank.
  std::string EditText() const { return TCustomEdit::GetText(); }
  void SetEditText(const std::string& v);
  // With a mask: the text without blanks (and without literals unless the mask saves them).
  std::string GetText() const override;
  void SetText(const std::string& v) override;
  // Takes a typed character at the caret as the mask allows; false when the mask refuses it.
  bool TypeChar(char16_t ch);

 protected:
  bool PeerKeyDown(uint16_t& key, TShiftState shift) override;
  bool PeerKeyPress(char16_t& ch) override;
  void PeerFocusIn() override;

 private:
  void PutField(const std::u16string& field, int caret);
  std::string editMask_;
  TEditMask mask_;
};

}  // namespace qv
