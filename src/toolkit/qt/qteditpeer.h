// Single-line edit.
#pragma once
#include "toolkit/backend/tstdpeers.h"
#include "toolkit/qt/qtwidgetpeer.h"

class QLineEdit;

namespace qv {

// Joins the Qt widget base with the toolkit's TEditPeer interface, so one object is both the
// widget wrapper and the edit control's backend.
class QtEditPeer : public QtWidgetPeer, public TEditPeer {
 public:
  QtEditPeer(TPeerKind kind, TPeerEvents* sink);
  void SetText(const std::string& text) override;
  std::string Text() const override;
  void SetReadOnly(bool readOnly) override;
  void SetMaxLength(int length) override;
  void SetPasswordChar(char16_t ch) override;
  // Only records the value in charCase_; the widget is not changed here.
  void SetCharCase(int charCase) override { charCase_ = charCase; }
  void SetAlignment(TAlignment alignment) override;
  void SetBorderStyle(TBorderStyle style) override;
  void EditCommand(TEditCommand command) override;
  void ReplaceSelection(const std::string& text) override;
  void SetSelStart(int start) override;
  int SelStart() const override;
  void SetSelLength(int length) override;
  int SelLength() const override;
  void SetModified(bool modified) override;
  bool Modified() const override;
  void SetMargins(int left, int right) override;

 protected:
  void ApplyColor(const QColor& color) override;

 private:
  // Returns the peer's widget as the QLineEdit the setters work on.
  QLineEdit* Edit() const;
  int charCase_ = 0;
};

}  // namespace qv
