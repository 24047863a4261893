// The rich text box: a memo with character and paragraph formats, read and written as rich
// text format (or as plain text when PlainText is set).
#pragma once
#include "toolkit/backend/tcomctrlpeers.h"
#include "toolkit/stdctrls/tcustommemo.h"

namespace qv {

class TCustomRichEdit : public TCustomMemo {
  QV_CLASS(TCustomRichEdit)
 public:
  explicit TCustomRichEdit(TComponent* owner);

  bool PlainText() const { return plainText_; }
  void SetPlainText(bool v) { plainText_ = v; }
  // The contents as rich text (plain text when PlainText).
  std::string RichText() const;
  // Replaces the contents: read as rich text unless PlainText or the data is not rich text.
  void SetRichText(const std::string& data);
  TRichCharFormat SelAttributes() const;
  void SetSelAttributes(const TRichCharFormat& format, unsigned mask);
  // The format of text without one of its own: the control's font.
  TRichCharFormat DefAttributes() const;
  static const TPropInfo* CatalogProp(std::string_view name);

 protected:
  TPeerKind PeerKind() const override { return TPeerKind::RichEdit; }
  void InitPeer() override;
  void SavePeerState() override;

 private:
  TRichEditPeer* RichPeer() const;
  bool plainText_ = false;
  TRichDocument doc_;  // kept while there is no window
  bool hasDoc_ = false;
  TRichCharFormat selFormat_;
  bool hasSelFormat_ = false;
};

class TRichEdit : public TCustomRichEdit {
  QV_CLASS(TRichEdit)
 public:
  explicit TRichEdit(TComponent* owner) : TCustomRichEdit(owner) {}
};

}  // namespace qv
