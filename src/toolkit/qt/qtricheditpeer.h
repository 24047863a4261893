// Rich text box: a QTextEdit whose document mirrors the toolkit's rich text model.
#pragma once
#include "toolkit/backend/tcomctrlpeers.h"
#include "toolkit/qt/qtwidgetpeer.h"

// Forward declaration: only the source file needs the full QTextEdit type.
class QTextEdit;

namespace qv {

// Implements the rich edit peer over a QTextEdit. The widget is created in the constructor and
// reached through Edit().
class QtRichEditPeer : public QtWidgetPeer, public TRichEditPeer {
 public:
  QtRichEditPeer(TPeerKind kind, TPeerEvents* sink);
  void SetText(const std::string& text) override;
  std::string Text() const override;
  void SetFont(const TFont& font) override;
  void EditCommand(TEditCommand command) override;
  void ReplaceSelection(const std::string& text) override;
  void SetReadOnly(bool readOnly) override;
  // This and the following empty overrides take no effect: the text edit ignores max length,
  // password character, character case and margins.
  void SetMaxLength(int length) override {}
  void SetPasswordChar(char16_t ch) override {}
  void SetCharCase(int charCase) override {}
  void SetAlignment(TAlignment alignment) override;
  void SetMargins(int left, int right) override {}
  void SetBorderStyle(TBorderStyle style) override;
  void SetSelStart(int start) override;
  int SelStart() const override;
  void SetSelLength(int length) override;
  int SelLength() const override;
  void SetModified(bool modified) override;
  bool Modified() const override;
  void SetWordWrap(bool wrap) override;
  void SetScrollBars(TScrollStyle bars) override;
  void SetWantTabs(bool want) override;
  int ScrollPos(TScrollBarKind bar) const override;
  void SetScrollPos(TScrollBarKind bar, int pos) override;
  TRichDocument Document() const override;
  void SetDocument(const TRichDocument& doc) override;
  TRichCharFormat SelFormat() const override;
  void SetSelFormat(const TRichCharFormat& format, unsigned mask) override;

 protected:
  void ApplyColor(const QColor& color) override;
  QWidget* FocusWidget() const override;

 private:
  QTextEdit* Edit() const;
  // Filled by SetFont; fromQt falls back to it for fields a Qt format leaves unset.
  TRichCharFormat defaults_;
};

}  // namespace qv
