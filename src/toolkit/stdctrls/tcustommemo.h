// Multi-line edit: lines, scroll bars, word wrap, Return and Tab handling.
#pragma once
#include "toolkit/backend/tstdpeers.h"
#include "toolkit/stdctrls/tcustomedit.h"

namespace qv {

class TMemoStrings;
class TStrings;

class TCustomMemo : public TCustomEdit {
  QV_CLASS(TCustomMemo)
 public:
  explicit TCustomMemo(TComponent* owner);
  ~TCustomMemo() override;
  void SetText(const std::string& v) override;

  TStrings* Lines() const;
  void SetLines(TStrings* v);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment v);
  TScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle v);
  bool WantReturns() const { return wantReturns_; }
  void SetWantReturns(bool v) { wantReturns_ = v; }
  bool WantTabs() const { return wantTabs_; }
  void SetWantTabs(bool v);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v);
  bool WantsKey(uint16_t key) const override;
  int ScrollPos(TScrollBarKind bar) const override;
  void SetScrollPos(TScrollBarKind bar, int pos) override;
  static const TPropInfo* CatalogProp(std::string_view name);

 protected:
  TPeerKind PeerKind() const override { return TPeerKind::Memo; }
  std::unique_ptr<TWidgetPeer> CreatePeer() override;
  TMemoPeer* MemoPeer() const { return PeerView(memoPeer_); }
  void InitPeer() override;
  void PeerChanged() override;
  bool PeerKeyDown(uint16_t& key, TShiftState shift) override;

 private:
  TMemoStrings* lines_;
  TAlignment alignment_ = taLeftJustify;
  TScrollStyle scrollBars_ = ssNone;
  bool wantReturns_ = true, wantTabs_ = false, wordWrap_ = true;
  TMemoPeer* memoPeer_ = nullptr;
};

}  // namespace qv
