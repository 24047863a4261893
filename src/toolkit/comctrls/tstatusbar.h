// A status bar: a row of panels (a collection) each showing a text in a bevelled box, the last
// one taking the rest of the width; or, with SimplePanel, one text across the whole bar.
#pragma once
#include "toolkit/controls/tcustomcontrol.h"
#include "toolkit/kernel/tcollection.h"

namespace qv {

class TStatusBar;

enum TStatusPanelBevel { pbNone, pbLowered, pbRaised };
enum TStatusPanelStyle { psText, psOwnerDraw };

class TStatusPanel : public TCollectionItem {
  QV_CLASS(TStatusPanel)
 public:
  explicit TStatusPanel(TCollection* collection = nullptr);
  const std::string& Text() const { return text_; }
  void SetText(const std::string& v);
  int Width() const { return width_; }
  void SetWidth(int v);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment v);
  TStatusPanelBevel Bevel() const { return bevel_; }
  void SetBevel(TStatusPanelBevel v);
  TStatusPanelStyle Style() const { return style_; }
  void SetStyle(TStatusPanelStyle v);
  std::string DisplayName() const override;
  void Assign(TPersistent* source) override;

 private:
  std::string text_;
  int width_ = 50;
  TAlignment alignment_ = taLeftJustify;
  TStatusPanelBevel bevel_ = pbLowered;
  TStatusPanelStyle style_ = psText;
};

class TStatusPanels : public TCollection {
  QV_CLASS(TStatusPanels)
 public:
  explicit TStatusPanels(TStatusBar* bar = nullptr);
  TStatusPanel* Items(int index) const { return static_cast<TStatusPanel*>(TCollection::Items(index)); }
  TStatusPanel* Add() { return static_cast<TStatusPanel*>(TCollection::Add()); }

 protected:
  void Update(TCollectionItem* item) override;

 private:
  TStatusBar* bar_;
};

class TStatusBar : public TCustomControl {
  QV_CLASS(TStatusBar)
 public:
  explicit TStatusBar(TComponent* owner);
  ~TStatusBar() override;
  TStatusPanels* Panels() const { return panels_; }
  void SetPanels(TStatusPanels* v);
  bool SimplePanel() const { return simplePanel_; }
  void SetSimplePanel(bool v);
  const std::string& SimpleText() const { return simpleText_; }
  void SetSimpleText(const std::string& v);
  bool SizeGrip() const { return sizeGrip_; }
  void SetSizeGrip(bool v);
  bool UseSystemFont() const { return useSystemFont_; }
  void SetUseSystemFont(bool v) { useSystemFont_ = v; }
  bool AutoHint() const { return autoHint_; }
  void SetAutoHint(bool v) { autoHint_ = v; }
  // The panel's box in client coordinates (the last panel reaches the right edge).
  TRect PanelRect(int index) const;
  void Paint() override;
  static const TPropInfo* CatalogProp(std::string_view name);

  TMethod FOnDrawPanel;  // TDrawPanelEvent (StatusBar, Panel, const Rect)

 private:
  TStatusPanels* panels_;
  std::string simpleText_;
  bool simplePanel_ = false, sizeGrip_ = true, useSystemFont_ = true, autoHint_ = false;
};

}  // namespace qv
