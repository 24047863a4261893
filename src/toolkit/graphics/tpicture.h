// Holder of any graphic; loading picks the graphic class by the file's extension.
#pragma once
#include <string>
#include "toolkit/kernel/events.h"
#include "toolkit/kernel/tpersistent.h"

namespace qv {

class TGraphic;
class TBitmap;
class TIcon;
class TClassInfo;

class TPicture : public TPersistent {
  QV_CLASS(TPicture)
 public:
  TPicture() = default;
  ~TPicture() override;
  void Assign(TPersistent* source) override;

  TGraphic* Graphic() const { return graphic_; }
  void SetGraphic(TGraphic* v);  // copies v
  // Takes g (a new graphic) as the picture's own.
  void TakeGraphic(TGraphic* g) { Replace(g); }
  // The graphic as a bitmap (replacing another kind by an empty bitmap).
  TBitmap* Bitmap();
  TIcon* Icon();
  int Width() const;
  int Height() const;
  // By extension: .bmp bitmap, .png PNG, .jpg/.jpeg/.jpe/.jfif JPEG, .gif GIF, .ico icon,
  // .wmf/.emf metafile; any other extension is refused.
  void LoadFromFile(const std::string& path);
  void SaveToFile(const std::string& path);
  // The graphic class of a file extension (with its dot) or of a type word ("png", "jpg",
  // "ico" ...); null when there is none.
  static const TClassInfo* ClassOfExtension(const std::string& ext);
  static const TClassInfo* ClassOfTypeWord(const std::string& word);

  // Streamed as "Data": the graphic's class name as a short string, then its file image.
  void DefineProperties(TFiler& filer) override;
  std::string Data() const;
  void SetData(const std::string& data);

  TMethod OnChange;  // TNotifyEvent

 private:
  static void GraphicChanged(void* data, TObject* sender);
  void Replace(TGraphic* g);
  TGraphic* graphic_ = nullptr;
};

}  // namespace qv
