#include "controls/tlistbox.h"

#include <QAbstractItemView>
#include <QListWidget>

#include "controls/qt/listitemdelegate.h"
#include "toolkit/backend/widgetbackend.h"
#include "toolkit/kernel/publish.h"
#include "toolkit/kernel/tstrings.h"
#include "toolkit/qt/qtlistboxpeer.h"

namespace qv::controls {

using C = TListBox;
QV_DEFINE_CLASS(TListBox, ::qv::TListBox,
                PublishList({Prop<&C::Alignment, &C::SetAlignment>("Alignment", tiAlignment(), taLeftJustify),
                             Prop<&C::BorderSelected, &C::SetBorderSelected>("BorderSelected", tiBoolean(), 1),
                             Prop<&C::TwoColor, &C::SetTwoColor>("TwoColor", tiColor(), clNone),
                             Prop<&C::TwoFontColor, &C::SetTwoFontColor>("TwoFontColor", tiColor(), clNone),
                             Prop<&C::MarginLeft, &C::SetMarginLeft>("MarginLeft", tiInteger(), 2),
                             Prop<&C::ReadOnly, &C::SetReadOnly>("ReadOnly", tiBoolean(), 0),
                             Event<&C::FOnFocus>("OnFocus", "TNotifyEvent"),
                             Event<&C::FOnBlur>("OnBlur", "TNotifyEvent")},
                            "Alignment BorderSelected TwoColor TwoFontColor MarginLeft ReadOnly OnFocus OnBlur",
                            &::qv::TListBox::CatalogProp))

std::unique_ptr<TWidgetPeer> TListBox::CreatePeer() {
  std::unique_ptr<TWidgetPeer> peer = WidgetBackend::CreatePeer(PeerKind(), this);
  if (auto* lb = dynamic_cast<QtListBoxPeer*>(peer.get()))
    lb->List()->setItemDelegate(new ListItemDelegate(this, lb->List()));
  return peer;
}

void TListBox::RepaintItems() {
  if (auto* lb = dynamic_cast<QtListBoxPeer*>(Peer())) lb->List()->viewport()->update();
}

void TListBox::SetReadOnly(bool v) {
  readOnly_ = v;
  SetItemIndex(-1);
  RepaintItems();
}

void TListBox::SetItemColor(int index, TColor color) {
  int count = Items()->Count();
  if (index < 0 || index >= count) return;
  if (int(colors_.size()) < count) colors_.resize(size_t(count), clNone);
  colors_[size_t(index)] = color;
  RepaintItems();
}

TColor TListBox::GetItemColor(int index) const {
  return index >= 0 && index < int(colors_.size()) ? colors_[size_t(index)] : clNone;
}

TFont* TListBox::GetItemFont(int index) {
  int count = Items()->Count();
  if (int(fonts_.size()) > count) fonts_.resize(size_t(count));
  if (index < 0 || index >= count) return nullptr;
  if (int(fonts_.size()) <= index) fonts_.resize(size_t(index) + 1);
  auto& f = fonts_[size_t(index)];
  if (!f) {
    f = std::make_unique<TFont>();
    f->Assign(Font());
  }
  return f.get();
}

void TListBox::ClearItemFont(int index) {
  if (index < 0 || index >= Items()->Count() || index >= int(fonts_.size()) || !fonts_[size_t(index)]) return;
  fonts_[size_t(index)].reset();
  RepaintItems();
}

TFont* TListBox::StoredFont(int index) const {
  return index >= 0 && index < int(fonts_.size()) ? fonts_[size_t(index)].get() : nullptr;
}

}  // namespace qv::controls
