/*
 * Implements a rich-text memo that keeps its formatted document in a platform peer while a window
 * exists, and in doc_ and selFormat_ otherwise. RichText, SetRichText, SelAttributes and
 * SetSelAttributes each try RichPeer first and fall back to the cached fields. SavePeerState
 * copies the peer's document and selection format into that cache, and InitPeer hands them to the
 * next peer. The cached document is used only while its plain text still equals the memo's text,
 * so text changed through the plain memo interface loses the old formatting.
 */
#include "toolkit/comctrls/trichedit.h"

#include "toolkit/graphics/tfont.h"
#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TCustomRichEdit, TCustomMemo, {})

const TPropInfo* TCustomRichEdit::CatalogProp(std::string_view name) {
  using C = TCustomRichEdit;
  // Adds PlainText and passes every other name on to TCustomMemo's lookup. The catalogue is
  // static, so it is built on first use.
  static const TPropCatalogue catalogue({Prop<&C::PlainText, &C::SetPlainText>("PlainText", tiBoolean(), 0)},
                                        &TCustomMemo::CatalogProp);
  return catalogue.Find(name);
}

QV_DEFINE_CLASS(TRichEdit, TCustomRichEdit,
                PublishList({},
                            "Align Alignment Anchors BiDiMode BorderStyle Color Constraints Ctl3D DragCursor "
                            "DragKind DragMode Enabled Font HideSelection Lines MaxLength ParentBiDiMode ParentColor "
                            "ParentCtl3D ParentFont ParentShowHint PlainText PopupMenu ReadOnly ScrollBars ShowHint "
                            "TabOrder TabStop Visible WantReturns WantTabs WordWrap OnChange OnClick OnContextPopup "
                            "OnDblClick OnDragDrop OnDragOver OnEndDock OnEndDrag OnEnter OnExit OnKeyDown "
                            "OnKeyPress OnKeyUp OnMouseActivate OnMouseDown OnMouseEnter OnMouseLeave OnMouseMove "
                            "OnMouseUp OnStartDock OnStartDrag",
                            &TCustomRichEdit::CatalogProp))

TCustomRichEdit::TCustomRichEdit(TComponent* owner) : TCustomMemo(owner) {}

// Null when there is no window, and also when the memo peer is not a rich-edit peer.
TRichEditPeer* TCustomRichEdit::RichPeer() const { return dynamic_cast<TRichEditPeer*>(MemoPeer()); }

TRichCharFormat TCustomRichEdit::DefAttributes() const {
  TRichCharFormat f;
  const TFont* font = Font();
  f.Name = font->Name();
  f.Size = font->Size();
  f.Color = font->Color();
  f.Charset = font->Charset();
  f.Style = font->Style();
  return f;
}

std::string TCustomRichEdit::RichText() const {
  // In plain mode the memo text is returned as is, without any rich-text wrapping.
  if (plainText_) return GetText();
  if (TRichEditPeer* p = RichPeer()) return WriteRtf(p->Document());
  // The cached document counts only if its text still matches. Otherwise the text is rewritten
  // with the font as its only format.
  if (hasDoc_ && doc_.PlainText() == GetText()) return WriteRtf(doc_);
  return WriteRtf(TRichDocument::FromPlainText(GetText(), DefAttributes()));
}

void TCustomRichEdit::SetRichText(const std::string& data) {
  // Data that does not look like rich text is taken as plain text, and any cached document is
  // dropped.
  if (plainText_ || !LooksLikeRtf(data)) {
    hasDoc_ = false;
    SetText(data);
    return;
  }
  // DefAttributes supplies the format for text that the data gives none.
  TRichDocument doc = ReadRtf(data, DefAttributes());
  if (TRichEditPeer* p = RichPeer()) {
    p->SetDocument(doc);
    PeerChanged();
    return;
  }
  doc_ = std::move(doc);
  hasDoc_ = true;
  // SetText keeps Text equal to doc_'s plain text, which is the match that RichText and InitPeer
  // test for.
  SetText(doc_.PlainText());
}

TRichCharFormat TCustomRichEdit::SelAttributes() const {
  if (TRichEditPeer* p = RichPeer()) return p->SelFormat();
  return hasSelFormat_ ? selFormat_ : DefAttributes();
}

void TCustomRichEdit::SetSelAttributes(const TRichCharFormat& format, unsigned mask) {
  if (TRichEditPeer* p = RichPeer()) {
    p->SetSelFormat(format, mask);
    return;
  }
  // Starts from the current selection format (or the font defaults) and overwrites only the masked
  // fields. For example, MaskSize|MaskColor keeps the name, charset and style.
  TRichCharFormat f = SelAttributes();
  if (mask & TRichCharFormat::MaskName) f.Name = format.Name;
  if (mask & TRichCharFormat::MaskSize) f.Size = format.Size;
  if (mask & TRichCharFormat::MaskColor) f.Color = format.Color;
  if (mask & TRichCharFormat::MaskCharset) f.Charset = format.Charset;
  if (mask & TRichCharFormat::MaskStyle) f.Style = format.Style;
  selFormat_ = f;
  hasSelFormat_ = true;
}

void TCustomRichEdit::InitPeer() {
  TCustomMemo::InitPeer();
  TRichEditPeer* p = RichPeer();
  if (!p) return;
  // A document edited since it was cached no longer matches the text and is not restored.
  if (hasDoc_ && doc_.PlainText() == GetText()) p->SetDocument(doc_);
  if (hasSelFormat_) p->SetSelFormat(selFormat_, TRichCharFormat::MaskAll);
}

// Runs before the window goes, so the peer's document and selection format survive until InitPeer
// restores them.
void TCustomRichEdit::SavePeerState() {
  TCustomMemo::SavePeerState();
  if (TRichEditPeer* p = RichPeer()) {
    doc_ = p->Document();
    hasDoc_ = true;
    selFormat_ = p->SelFormat();
    hasSelFormat_ = true;
  }
}

}  // namespace qv
