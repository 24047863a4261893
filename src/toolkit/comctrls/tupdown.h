// Up-down arrows: a position moved by Increment with each click, shown in an associate control
// (an edit) that the arrows sit beside.
#pragma once
#include "toolkit/backend/tcommonpeers.h"
#include "toolkit/controls/twincontrol.h"

namespace qv {

enum TUDAlignButton { udLeft, udRight };
enum TUDOrientation { udHorizontal, udVertical };
enum TUDBtnType { btNext, btPrev };

using TUDClickEvent = void (*)(void* data, TObject* sender, TUDBtnType button);
using TUDChangingEvent = void (*)(void* data, TObject* sender, bool* allowChange);

class TUpDown : public TWinControl {
  QV_CLASS(TUpDown)
 public:
  explicit TUpDown(TComponent* owner);
  ~TUpDown() override;
  int Min() const { return min_; }
  void SetMin(int v);
  int Max() const { return max_; }
  void SetMax(int v);
  int Increment() const { return increment_; }
  void SetIncrement(int v) { increment_ = v; }
  // Kept inside Min..Max (Max..Min when Min is the larger); shown in the associate.
  int Position() const;
  void SetPosition(int v);
  TWinControl* Associate() const { return associate_; }
  // Moves the arrows to the associate's side (narrowing it) and shows the position in it.
  void SetAssociate(TWinControl* v);
  TUDAlignButton AlignButton() const { return alignButton_; }
  void SetAlignButton(TUDAlignButton v);
  TUDOrientation Orientation() const { return orientation_; }
  void SetOrientation(TUDOrientation v);
  bool ArrowKeys() const { return arrowKeys_; }
  void SetArrowKeys(bool v) { arrowKeys_ = v; }
  bool Thousands() const { return thousands_; }
  void SetThousands(bool v);
  bool Wrap() const { return wrap_; }
  void SetWrap(bool v) { wrap_ = v; }
  // One step as a click on an arrow: OnChanging may refuse, then OnClick.
  void Click(TUDBtnType button);
  // Clicks on the window are the arrows' (PeerScrolled); OnClick names the arrow.
  void Click() override {}
  void Notification(TComponent* component, TOperation operation) override;

  QV_EVENT_ACCESSORS(OnChanging)
  QV_EVENT_ACCESSORS(OnChangingEx)

 protected:
  TPeerKind PeerKind() const override { return TPeerKind::UpDown; }
  std::unique_ptr<TWidgetPeer> CreatePeer() override;
  void InitPeer() override;
  void PeerScrolled(int code, int& pos) override;
  void Loaded() override;
  TMethod FOnChanging, FOnChangingEx;

 private:
  void PlaceBeside();
  void ShowInAssociate();
  // Takes the number the user typed in the associate, if it is one.
  void ReadAssociate();
  int min_ = 0, max_ = 100, increment_ = 1, position_ = 0;
  TWinControl* associate_ = nullptr;
  TUDAlignButton alignButton_ = udRight;
  TUDOrientation orientation_ = udVertical;
  bool arrowKeys_ = true, thousands_ = true, wrap_ = false, placing_ = false;
  TRangePeer* rangePeer_ = nullptr;
};

}  // namespace qv
