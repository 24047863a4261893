// A list of images of one size, each with its transparency, shared by the controls bound to
// it (menus, tabs, and the tree, list, header and tool bar controls). Bound controls observe
// its changes and ask for a free notification to hear of its end.
#pragma once
#include <memory>
#include <vector>
#include "toolkit/kernel/events.h"
#include "toolkit/kernel/tcomponent.h"
#include "toolkit/kernel/toolkittypes.h"

namespace qv {

class TBitmap;
class TCanvas;
class TImagePeer;
class TCustomImageList;

class TImageListObserver {
 public:
  virtual ~TImageListObserver() = default;
  virtual void ImageListChanged(TCustomImageList* list) = 0;
};

class TCustomImageList : public TComponent {
  QV_CLASS(TCustomImageList)
 public:
  explicit TCustomImageList(TComponent* owner);
  ~TCustomImageList() override;
  void Assign(TPersistent* source) override;

  int Width() const { return width_; }
  void SetWidth(int v);
  int Height() const { return height_; }
  void SetHeight(int v);
  int Count() const { return int(images_.size()); }
  bool Masked() const { return masked_; }
  void SetMasked(bool v) { masked_ = v; }
  TColor BkColor() const { return bkColor_; }
  void SetBkColor(TColor v);
  TColor BlendColor() const { return blendColor_; }
  void SetBlendColor(TColor v) { blendColor_ = v; }
  int AllocBy() const { return allocBy_; }
  void SetAllocBy(int v) { allocBy_ = v; }
  bool ShareImages() const { return shareImages_; }
  void SetShareImages(bool v) { shareImages_ = v; }

  // A bitmap wider than the list gives one image per list width. The mask is monochrome:
  // white is transparent. Results are the index of the first image added; a bitmap that gives
  // no image fails with EInvalidOperation.
  int Add(TBitmap* image, TBitmap* mask);
  int AddMasked(TBitmap* image, TColor maskColor);
  void Insert(int index, TBitmap* image, TBitmap* mask);
  void InsertMasked(int index, TBitmap* image, TColor maskColor);
  void Move(int curIndex, int newIndex);
  void Delete(int index);
  void Clear();
  // Draws image index into bitmap, sized to the list's images; false for a bad index.
  bool GetBitmap(int index, TBitmap* image);
  void Draw(TCanvas* canvas, int x, int y, int index, bool enabled = true);
  // The image at index with its transparency; null for a bad index.
  const TImagePeer* Image(int index) const;

  void AddObserver(TImageListObserver* o);
  void RemoveObserver(TImageListObserver* o);

  // Streamed as "Bitmap": the images as the toolkit's image-list data.
  void DefineProperties(TFiler& filer) override;
  std::string Data() const;
  void SetData(const std::string& data);

  TMethod OnChange;  // TNotifyEvent

 protected:
  void Changed();

 private:
  std::vector<std::unique_ptr<TImagePeer>> Split(TBitmap* image, TBitmap* mask, const TColor* maskColor) const;
  void CheckIndex(int index, bool forInsert) const;
  int width_ = 16, height_ = 16;
  bool masked_ = true;
  TColor bkColor_ = clNone, blendColor_ = clNone;
  int allocBy_ = 4;
  bool shareImages_ = false;
  std::vector<std::unique_ptr<TImagePeer>> images_;
  std::vector<TImageListObserver*> observers_;
};

class TImageList : public TCustomImageList {
  QV_CLASS(TImageList)
 public:
  explicit TImageList(TComponent* owner) : TCustomImageList(owner) {}
};

}  // namespace qv
