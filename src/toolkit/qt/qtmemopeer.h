// Multi-line edit.
#pragma once
#include "toolkit/backend/tstdpeers.h"
#include "toolkit/qt/qtwidgetpeer.h"

class QPlainTextEdit;

namespace qv {

// Memo peer over a QPlainTextEdit: line breaks are CR LF on the toolkit side and LF inside the
// editor.
class QtMemoPeer : public QtWidgetPeer, public TMemoPeer {
 public:
  // Registers the editor's viewport as input and reports user edits to the sink as PeerChanged.
  QtMemoPeer(TPeerKind kind, TPeerEvents* sink);
  // Text with CR LF line breaks, as the toolkit's memos give it.
  void SetText(const std::string& text) override;
  std::string Text() const override;
  void SetReadOnly(bool readOnly) override;
  // The memo takes any length; it never masks or changes case.
  void SetMaxLength(int length) override {}
  void SetPasswordChar(char16_t ch) override {}
  void SetCharCase(int charCase) override {}
  void SetAlignment(TAlignment alignment) override {}
  void SetMargins(int left, int right) override {}
  void SetBorderStyle(TBorderStyle style) override;
  void EditCommand(TEditCommand command) override;
  void ReplaceSelection(const std::string& text) override;
  // Start and length count characters of the editor's LF text, not of the CR LF text from Text().
  void SetSelStart(int start) override;
  int SelStart() const override;
  void SetSelLength(int length) override;
  int SelLength() const override;
  void SetModified(bool modified) override;
  bool Modified() const override;
  void SetWordWrap(bool wrap) override;
  void SetScrollBars(TScrollStyle bars) override;
  // True lets Tab be typed into the text. False makes Tab move focus, which is the initial state.
  void SetWantTabs(bool want) override;
  int ScrollPos(TScrollBarKind bar) const override;
  void SetScrollPos(TScrollBarKind bar, int pos) override;

 protected:
  void ApplyColor(const QColor& color) override;
  QWidget* FocusWidget() const override;

 private:
  // The peer's widget, cast to the editor it was built with.
  QPlainTextEdit* Memo() const;
};

}  // namespace qv
