// Multi-line edit.
#pragma once
#include "toolkit/qt/qtwidgetpeer.h"

class QPlainTextEdit;

namespace qv {

class QtMemoPeer : public QtWidgetPeer {
 public:
  QtMemoPeer(TPeerKind kind, TPeerEvents* sink);
  // Text with CR LF line breaks, as the toolkit's memos give it.
  void SetText(const std::string& text) override;
  std::string Text() const override;
  int64_t GetInt(TPeerProp prop) const override;
  void SetInt(TPeerProp prop, int64_t value) override;

 protected:
  void ApplyColor(const QColor& color) override;
  QWidget* FocusWidget() const override;

 private:
  QPlainTextEdit* Memo() const;
};

}  // namespace qv
