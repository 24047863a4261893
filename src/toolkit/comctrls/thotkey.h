// Hot-key box: shows a short cut and takes the next key combination typed into it. A typed
// combination whose modifiers InvalidKeys names gets the Modifiers in their place.
#pragma once
#include "toolkit/backend/tstdpeers.h"
#include "toolkit/controls/twincontrol.h"

namespace qv {

enum THKInvalidKey { hcNone, hcShift, hcCtrl, hcAlt, hcShiftCtrl, hcShiftAlt, hcCtrlAlt, hcShiftCtrlAlt };
enum THKModifier { hkShift, hkCtrl, hkAlt, hkExt };

class THotKey : public TWinControl {
  QV_CLASS(THotKey)
 public:
  explicit THotKey(TComponent* owner);
  // The short cut number: virtual key + 0x2000 Shift + 0x4000 Ctrl + 0x8000 Alt.
  int HotKey() const { return hotKey_; }
  void SetHotKey(int v);
  TSetBits InvalidKeys() const { return invalidKeys_; }
  void SetInvalidKeys(TSetBits v) { invalidKeys_ = v; }
  TSetBits Modifiers() const { return modifiers_; }
  void SetModifiers(TSetBits v) { modifiers_ = v; }
  std::string GetText() const override;
  // A key typed into the box, as the box takes it; true when it became the hot key.
  bool TakeKey(uint16_t key, TShiftState shift);

  virtual void Change();
  QV_EVENT_ACCESSORS(OnChange)

 protected:
  TPeerKind PeerKind() const override { return TPeerKind::Edit; }
  std::unique_ptr<TWidgetPeer> CreatePeer() override;
  void InitPeer() override;
  bool PeerKeyDown(uint16_t& key, TShiftState shift) override;
  bool PeerKeyPress(char16_t& ch) override;
  TMethod FOnChange;

 private:
  void Show();
  int hotKey_ = 0x8041;  // Alt+A
  TSetBits invalidKeys_ = (1u << hcNone) | (1u << hcShift);
  TSetBits modifiers_ = 1u << hkAlt;
  TEditPeer* editPeer_ = nullptr;
};

}  // namespace qv
