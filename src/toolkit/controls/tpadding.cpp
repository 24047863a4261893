#include "toolkit/controls/tpadding.h"

#include "toolkit/kernel/publish.h"

namespace qv {

// Same properties as the margins, redeclared with default 0.
QV_DEFINE_CLASS(TPadding, TMargins,
                {Prop<&TPadding::Left, &TPadding::SetLeft>("Left", tiMarginSize(), 0),
                 Prop<&TPadding::Top, &TPadding::SetTop>("Top", tiMarginSize(), 0),
                 Prop<&TPadding::Right, &TPadding::SetRight>("Right", tiMarginSize(), 0),
                 Prop<&TPadding::Bottom, &TPadding::SetBottom>("Bottom", tiMarginSize(), 0)})

}  // namespace qv
