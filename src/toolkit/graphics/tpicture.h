// Holder of any graphic; loading picks the graphic class by the file's extension.
#pragma once
#include <string>
#include "toolkit/kernel/events.h"
#include "toolkit/kernel/tpersistent.h"

namespace qv {

class TGraphic;
class TBitmap;
class TIcon;

class TPicture : public TPersistent {
  QV_CLASS(TPicture)
 public:
  TPicture() = default;
  ~TPicture() override;
  void Assign(TPersistent* source) override;

  TGraphic* Graphic() const { return graphic_; }
  void SetGraphic(TGraphic* v);  // copies v
  // The graphic as a bitmap (replacing another kind by an empty bitmap).
  TBitmap* Bitmap();
  TIcon* Icon();
  int Width() const;
  int Height() const;
  // ".png" -> TPNGObject, ".ico" -> TIcon, anything else -> TBitmap (any format Qt reads).
  void LoadFromFile(const std::string& path);
  void SaveToFile(const std::string& path);

  TMethod OnChange;  // TNotifyEvent

 private:
  static void GraphicChanged(void* data, TObject* sender);
  void Replace(TGraphic* g);
  TGraphic* graphic_ = nullptr;
};

}  // namespace qv
