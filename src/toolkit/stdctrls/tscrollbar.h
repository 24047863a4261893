// Stand-alone scroll bar with the toolkit's range, position and scroll events.
#pragma once
#include "toolkit/backend/tstdpeers.h"
#include "toolkit/controls/twincontrol.h"

namespace qv {

class TScrollBar : public TWinControl {
  QV_CLASS(TScrollBar)
 public:
  explicit TScrollBar(TComponent* owner);
  TScrollBarKind Kind() const { return kind_; }
  void SetKind(TScrollBarKind v);
  int Min() const { return min_; }
  // Min, Max and Position setters all go through SetParams, so each one validates and re-clamps
  // the position.
  void SetMin(int v) { SetParams(position_, v, max_); }
  int Max() const { return max_; }
  void SetMax(int v) { SetParams(position_, min_, v); }
  int Position() const { return position_; }
  void SetPosition(int v) { SetParams(v, min_, max_); }
  int PageSize() const { return pageSize_; }
  void SetPageSize(int v);
  int LargeChange() const { return largeChange_; }
  void SetLargeChange(int v);
  int SmallChange() const { return smallChange_; }
  void SetSmallChange(int v);
  // Throws EInvalidOperation "Scroll bar property out of range" when max < min or max < page size.
  void SetParams(int position, int min, int max);

  // Change raises OnChange; SetParams calls it only when the position actually moved.
  virtual void Change();
  // OnScroll receives a pointer to pos, so the handler can change the target before it is applied.
  virtual void Scroll(TScrollCode code, int& pos);
  QV_EVENT_ACCESSORS(OnChange)
  QV_EVENT_ACCESSORS(OnScroll)

 protected:
  TPeerKind PeerKind() const override { return TPeerKind::ScrollBar; }
  std::unique_ptr<TWidgetPeer> CreatePeer() override;
  TScrollBarPeer* ScrollBarPeer() const { return PeerView(scrollBarPeer_); }
  void InitPeer() override;
  void PeerScrolled(int code, int& pos) override;
  // Both events are stored as TMethod and raised through CallEvent.
  TMethod FOnChange, FOnScroll;

 private:
  void Push();
  TScrollBarKind kind_ = sbHorizontal;
  // The defaults are range 0..100, position 0, no page, and steps of 1.
  int min_ = 0, max_ = 100, position_ = 0, pageSize_ = 0, largeChange_ = 1, smallChange_ = 1;
  TScrollBarPeer* scrollBarPeer_ = nullptr;
};

}  // namespace qv
