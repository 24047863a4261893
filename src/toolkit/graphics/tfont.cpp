/*
 * Font attributes with change reporting. Every setter does nothing for an equal value, and every
 * setter except SetOrientation resets the orientation to upright before calling Changed.
 */
#include "toolkit/graphics/tfont.h"

#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TFont, TGraphicsObject,
                {Prop<&TFont::Charset, &TFont::SetCharset>("Charset", tiFontCharset()),
                 Prop<&TFont::Color, &TFont::SetColor>("Color", tiColor()),
                 Prop<&TFont::Height, &TFont::SetHeight>("Height", tiInteger()),
                 Prop<&TFont::Name, &TFont::SetName>("Name", tiFontName()),
                 Prop<&TFont::Pitch, &TFont::SetPitch>("Pitch", tiFontPitch(), fpDefault),
                 NotStored(Prop<&TFont::Size, &TFont::SetSize>("Size", tiInteger())),
                 Prop<&TFont::Style, &TFont::SetStyle>("Style", tiFontStyles())})

void TFont::Assign(TPersistent* source) {
  if (auto* f = As<TFont>(source)) {
    // Equal fonts skip the copy, so listeners hear of no change.
    if (SameAs(*f)) return;
    name_ = f->name_;
    height_ = f->height_;
    color_ = f->color_;
    style_ = f->style_;
    charset_ = f->charset_;
    pitch_ = f->pitch_;
    orientation_ = f->orientation_;
    Changed();
    return;
  }
  TGraphicsObject::Assign(source);
}

bool TFont::SameAs(const TFont& o) const {
  return name_ == o.name_ && height_ == o.height_ && color_ == o.color_ && style_ == o.style_ &&
         charset_ == o.charset_ && pitch_ == o.pitch_ && orientation_ == o.orientation_;
}

// Shared body of the simple setters; SetName is written out on its own because it also ignores an
// empty name.
#define QV_FONT_SETTER(Setter, Type, field) \
  void TFont::Setter(Type v) {              \
    if (field == v) return;                 \
    field = v;                              \
    orientation_ = 0;                       \
    Changed();                              \
  }
QV_FONT_SETTER(SetHeight, int, height_)
QV_FONT_SETTER(SetColor, TColor, color_)
QV_FONT_SETTER(SetStyle, TFontStyles, style_)
QV_FONT_SETTER(SetCharset, int, charset_)
QV_FONT_SETTER(SetPitch, TFontPitch, pitch_)

void TFont::SetName(const std::string& v) {
  // An empty name is ignored rather than stored.
  if (v.empty() || name_ == v) return;
  name_ = v;
  orientation_ = 0;
  Changed();
}

void TFont::SetOrientation(int v) {
  // Unlike the other setters, this one leaves the remaining attributes alone.
  if (orientation_ == v) return;
  orientation_ = v;
  Changed();
}

}  // namespace qv
