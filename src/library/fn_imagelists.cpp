// Image lists (_TImageList): adding, inserting, moving and reading images, and binding a list
// to the controls that show its images.
#include "library/calls.h"
#include "library/libraries.h"
#include "toolkit/graphics/tbitmap.h"
#include "toolkit/graphics/tbrush.h"
#include "toolkit/graphics/tcanvas.h"
#include "toolkit/graphics/timagelist.h"
#include "toolkit/kernel/classinfo.h"
#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/kernel/rtti.h"

namespace qv::lib {
namespace {

TCustomImageList* listArg(DeclaredCall& c) { return requiredArg<TCustomImageList>(c[0]); }
TBitmap* bitmapArg(DeclaredCall& c, int i) { return requiredArg<TBitmap>(c[i]); }
// An empty argument gives null, so the mask is optional. An argument that holds an object of
// another class still goes through bitmapArg.
TBitmap* optionalBitmap(DeclaredCall& c, int i) { return objectArg(c[i]) ? bitmapArg(c, i) : nullptr; }

// Adds the image, with a mask bitmap when the third argument is given.
void add(DeclaredCall& c) { listArg(c)->Add(bitmapArg(c, 1), optionalBitmap(c, 2)); }

// Any exception is swallowed, so a failed add gives neither a result nor an error.
void addMasked(DeclaredCall& c) {
  try {
    listArg(c)->AddMasked(bitmapArg(c, 1), TColor(c[2].value.toInt()));
  } catch (...) {
  }
}

// A bitmap of another size is centred on a background of the colour, cut evenly when larger;
// its white pixels let the background through.
void altAdd(DeclaredCall& c) {
  // ok stays true unless something throws, from reading the arguments to adding the image. The
  // script then gets false instead of an exception.
  bool ok = true;
  try {
    TCustomImageList* list = listArg(c);
    TBitmap* image = bitmapArg(c, 1);
    TColor colour = TColor(c[2].value.toInt());
    // The transparency settings are made on the caller's bitmap itself and remain after the call.
    image->SetTransparentColor(clWhite);
    image->SetTransparent(true);
    if (image->Width() == list->Width() && image->Height() == list->Height()) {
      list->AddMasked(image, colour);
    } else {
      TBitmap temp;
      temp.SetSize(list->Width(), list->Height());
      temp.Canvas()->Brush()->SetColor(colour);
      temp.Canvas()->FillRect({0, 0, list->Width(), list->Height()});
      // The offsets centre the image. For a 16x16 list, a 10x10 image is drawn at (3, 3). A 20x20
      // image is drawn at (-2, -2), which cuts two pixels from each side.
      temp.Canvas()->Draw((list->Width() - image->Width()) / 2, (list->Height() - image->Height()) / 2, image);
      list->AddMasked(&temp, colour);
    }
  } catch (...) {
    ok = false;
  }
  c.result = Variant::boolean(ok);
}

// Inserts at the index, with an optional mask bitmap as the fourth argument.
void insert(DeclaredCall& c) { listArg(c)->Insert(int(c[1].value.toInt()), bitmapArg(c, 2), optionalBitmap(c, 3)); }

// Inserts at the index, using the colour in the fourth argument as the transparent colour.
void insertMask(DeclaredCall& c) {
  listArg(c)->InsertMasked(int(c[1].value.toInt()), bitmapArg(c, 2), TColor(c[3].value.toInt()));
}

void move(DeclaredCall& c) { listArg(c)->Move(int(c[1].value.toInt()), int(c[2].value.toInt())); }
void remove(DeclaredCall& c) { listArg(c)->Delete(int(c[1].value.toInt())); }
void clear(DeclaredCall& c) { listArg(c)->Clear(); }
void count(DeclaredCall& c) { c.result = Variant::int32(listArg(c)->Count()); }

// The target bitmap may be absent, in which case a null bitmap is passed. Any exception yields
// false instead of an error.
void getBitmap(DeclaredCall& c) {
  bool ok = false;
  try {
    ok = listArg(c)->GetBitmap(int(c[1].value.toInt()), objectArgAs<TBitmap>(c[2]));
  } catch (...) {
    ok = false;
  }
  c.result = Variant::boolean(ok);
}

// The controls that show an image list, tested in this order (descendants included), and
// the published properties that take the list. Classes this build does not have yet are
// passed over; they bind here once they exist.
struct ImageBinding {
  const char* className;
  // Holds up to three property names. Unused slots are left null by aggregate initialisation, and
  // the loop in setImages stops at the first null.
  const char* properties[3];
};
constexpr ImageBinding kBindings[] = {
    {"TMainMenu", {"Images"}},      {"TPopupMenu", {"Images"}},
    {"TTabControl", {"Images"}},    {"TPageControl", {"Images"}},
    {"TTreeView", {"Images"}},      {"TListView", {"SmallImages", "LargeImages", "StateImages"}},
    {"THeaderControl", {"Images"}}, {"TToolBar", {"Images"}},
};

// Searches every registered class by exact name and returns null when none matches.
const TClassInfo* classNamed(const char* name) {
  for (const TClassInfo* c : TClassInfo::All())
    if (c->Name() == name) return c;
  return nullptr;
}

// A null list argument is passed on as a null list. A non-list object throws EInvalidCast. Only
// the first matching binding is applied. A property the control lacks is skipped, and a control
// that matches no binding is left unchanged.
void setImages(DeclaredCall& c) {
  TObject* control = objectArg(c[0]);
  if (!control) throw MissingObject("no control");
  TObject* listObj = objectArg(c[1]);
  auto* list = As<TCustomImageList>(listObj);
  if (listObj && !list) throw EToolkitError("EInvalidCast", "Invalid class typecast");
  for (const ImageBinding& b : kBindings) {
    const TClassInfo* cls = classNamed(b.className);
    if (!cls || !control->ClassInfo()->InheritsFrom(cls)) continue;
    for (const char* prop : b.properties) {
      if (!prop) break;
      if (const TPropInfo* info = GetPropInfo(control, prop)) SetObjectProp(control, info, list);
    }
    return;
  }
}

constexpr Declared kDeclared[] = {
    {Lib::ImageList, "imagelist_add", "uuu", add},
    {Lib::ImageList, "imagelist_add_masked", "uuu", addMasked},
    {Lib::ImageList, "imagelist_delete", "uu", remove},
    {Lib::ImageList, "imagelist_get_bitmap", "uuu", getBitmap},
    {Lib::ImageList, "imagelist_set_images", "uu", setImages},
    {Lib::ImageList, "imagelist_altadd", "uuu", altAdd},
    {Lib::ImageList, "imagelist_count", "u", count},
    {Lib::ImageList, "imagelist_clear", "u", clear},
    {Lib::ImageList, "imagelist_insert", "uuuu", insert},
    {Lib::ImageList, "imagelist_insertmask", "ssss", insertMask},
    {Lib::ImageList, "imagelist_move", "uuu", move},
};

}  // namespace

extern const Family imageListFamily{kDeclared};

}  // namespace qv::lib
