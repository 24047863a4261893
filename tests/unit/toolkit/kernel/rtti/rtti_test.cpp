// Class information, published property lists, accessors and the destroy notification.
#include <gtest/gtest.h>

#include "toolkit/controls/tpadding.h"
#include "toolkit/forms/tform.h"
#include "toolkit/graphics/tfont.h"
#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/kernel/publish.h"
#include "toolkit/kernel/rtti.h"
#include "toolkit/kernel/tstringlist.h"
#include "toolkit/stdctrls/tbutton.h"

using namespace qv;

namespace {

// Collects a class's property names in the order Props gives them, so tests can compare whole
// lists.
std::vector<std::string> Names(const TClassInfo* c) {
  std::vector<std::string> out;
  for (const TPropInfo* p : c->Props()) out.push_back(p->Name);
  return out;
}

TEST(ClassInfo, LookupIgnoresCaseAndKnowsAncestry) {
  // Find takes the name in any case; Name gives back the declared spelling.
  const TClassInfo* b = TClassInfo::Find("tbutton");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->Name(), "TButton");
  EXPECT_TRUE(b->IsComponentClass());
  EXPECT_TRUE(b->InheritsFrom(TClassInfo::Find("TWinControl")));
  // TButton descends from TWinControl but not from TForm, so InheritsFrom follows only the class's
  // own ancestor chain.
  EXPECT_FALSE(b->InheritsFrom(TClassInfo::Find("TForm")));
  const TClassInfo* f = TClassInfo::Find("TFont");
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(f->IsComponentClass());
  // A class that is not a component class yields no component from CreateComponent instead of
  // failing.
  EXPECT_EQ(f->CreateComponent(nullptr), nullptr);
  EXPECT_EQ(TClassInfo::Find("TNoSuchClass"), nullptr);
}

// The classes scripts create by name (forms and dialogs, buttons, menus and simple controls,
// timing and painting, graphics objects): each exists, component classes construct with an owner.
TEST(ClassInfo, EveryScriptCreatableClassExists) {
  const char* components[] = {"TForm",
                              "TCustomForm",
                              "TFrame",
                              "TCustomFrame",
                              "TColorDialog",
                              "TCommonDialog",
                              "TDataModule",
                              "TFontDialog",
                              "TScrollingWinControl",
                              "TScrollBox",
                              "TCustomActiveForm",
                              "TScreen",
                              "TOpenDialog",
                              "TSaveDialog",
                              "TPrinterSetupDialog",
                              "TPrintDialog",
                              "TPageSetupDialog",
                              "TFindDialog",
                              "TReplaceDialog",
                              "TSpeedButton",
                              "TButton",
                              "TButtonControl",
                              "TBitBtn",
                              "TMainMenu",
                              "TMenuItem",
                              "TMenu",
                              "TPopupMenu",
                              "TRadioButton",
                              "TLabel",
                              "TGroupBox",
                              "TScrollBar",
                              "TEdit",
                              "TMemo",
                              "TListBox",
                              "TCheckBox",
                              "TComboBox",
                              "TPanel",
                              "TTimer",
                              "TPaintBox",
                              "THintWindow",
                              "TApplication",
                              "TControl",
                              "TWinControl",
                              "TCustomEdit"};
  // Every name must be found and be a component class; TScreen and TApplication are only looked
  // up, all others are also built with no owner and deleted.
  for (const char* name : components) {
    const TClassInfo* c = TClassInfo::Find(name);
    ASSERT_NE(c, nullptr) << name;
    EXPECT_TRUE(c->IsComponentClass()) << name;
    if (std::string(name) == "TScreen" || std::string(name) == "TApplication") continue;
    TComponent* obj = c->CreateComponent(nullptr);
    ASSERT_NE(obj, nullptr) << name;
    // The new object reports the requested name, so each entry builds its own class and not an
    // ancestor.
    EXPECT_EQ(obj->ClassName(), name);
    delete obj;
  }
  // These names are found too, but none of them is a component class.
  for (const char* name :
       {"TControlScrollBar", "TPadding", "TMargins", "TPNGObject", "TSizeConstraints", "TFont", "TGraphicsObject",
        "TPen", "TBrush", "TPicture", "TBitmap", "TIcon", "TStringList", "TMemoryStream"}) {
    const TClassInfo* c = TClassInfo::Find(name);
    ASSERT_NE(c, nullptr) << name;
    EXPECT_FALSE(c->IsComponentClass()) << name;
  }
}

TEST(ClassInfo, VirtualConstructorsBuildTheRightClass) {
  TComponent* owner = new TComponent(nullptr);
  // The owner given to CreateComponent becomes the button's owner, which is why deleting the owner
  // at the end also ends the button.
  TComponent* b = TClassInfo::Find("TButton")->CreateComponent(owner);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->ClassName(), "TButton");
  EXPECT_EQ(b->Owner(), owner);
  // A class outside the component tree is built through CreateObject, which takes no owner; the
  // string list is then checked against its ancestor TStrings.
  TObject* list = TClassInfo::Find("TStringList")->CreateObject();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->Is<TStrings>());
  delete list;
  delete owner;  // frees the button too
}

TEST(PropList, StartsWithNameAndTagAndKeepsIndexOrder) {
  auto names = Names(TClassInfo::Find("TButton"));
  // TButton publishes at least 50 properties, and Name and Tag come ahead of all the rest.
  ASSERT_GE(names.size(), 50u);
  EXPECT_EQ(names[0], "Name");
  EXPECT_EQ(names[1], "Tag");
  const std::vector<std::string> required = {
      "Action",      "Align",          "Anchors",     "BiDiMode",    "Cancel",         "Caption",    "Constraints",
      "Default",     "DoubleBuffered", "DragCursor",  "DragKind",    "DragMode",       "Enabled",    "Font",
      "Height",      "HelpContext",    "HelpKeyword", "HelpType",    "Hint",           "Left",       "ModalResult",
      "ParentFont",  "ParentShowHint", "PopupMenu",   "ShowHint",    "TabOrder",       "TabStop",    "Top",
      "Visible",     "Width",          "WordWrap",    "OnClick",     "OnContextPopup", "OnDragDrop", "OnDragOver",
      "OnEndDock",   "OnEndDrag",      "OnEnter",     "OnExit",      "OnKeyDown",      "OnKeyPress", "OnKeyUp",
      "OnMouseDown", "OnMouseMove",    "OnMouseUp",   "OnStartDock", "OnStartDrag"};
  // Each required name must appear somewhere in the list; only membership is checked here, not
  // position.
  for (const std::string& n : required) EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n;
  const TClassInfo* c = TClassInfo::Find("TButton");
  // Each property's Index equals its place in Props, so an index leads straight to its property.
  for (int i = 0; i < c->PropCount(); ++i) EXPECT_EQ(c->Props()[size_t(i)]->Index, i);
}

TEST(PropList, RedeclarationKeepsTheAncestorSlot) {
  const TClassInfo* margins = TClassInfo::Find("TMargins");
  const TClassInfo* padding = TClassInfo::Find("TPadding");
  // TMargins and TPadding list the same names in the same order, while the Left default differs: 3
  // for margins, 0 for padding.
  EXPECT_EQ(Names(margins), Names(padding));
  EXPECT_EQ(margins->FindProp("Left")->Default, 3);
  EXPECT_EQ(padding->FindProp("left")->Default, 0);
  // The redeclared Left keeps the index of its ancestor's slot in both classes; the lookup also
  // ignores case, as "left" shows.
  EXPECT_EQ(padding->FindProp("Left")->Index, margins->FindProp("Left")->Index);
}

// One row per property: its kind, type name and, where it matters, the identifiers.
TEST(PropTypes, KindsTypeNamesAndIdentifiers) {
  struct Row {
    const char* cls;
    const char* prop;
    TTypeKind kind;
    const char* type;
  } rows[] = {
      {"TButton", "Width", tkInteger, "Integer"},
      {"TButton", "Caption", tkLString, "TCaption"},
      {"TButton", "Visible", tkEnumeration, "Boolean"},
      {"TButton", "Align", tkEnumeration, "TAlign"},
      {"TButton", "Anchors", tkSet, "TAnchors"},
      {"TButton", "Font", tkClass, "TFont"},
      {"TButton", "OnClick", tkMethod, "TNotifyEvent"},
      {"TButton", "OnKeyDown", tkMethod, "TKeyEvent"},
      {"TButton", "ModalResult", tkInteger, "TModalResult"},
      {"TFont", "Style", tkSet, "TFontStyles"},
      {"TFont", "Color", tkInteger, "TColor"},
      {"TForm", "BorderStyle", tkEnumeration, "TFormBorderStyle"},
      {"TForm", "Position", tkEnumeration, "TPosition"},
      {"TEdit", "PasswordChar", tkChar, "Char"},
      {"TTimer", "Interval", tkInteger, "Cardinal"},
      {"TMenuItem", "ShortCut", tkInteger, "TShortCut"},
      {"TForm", "OnCloseQuery", tkMethod, "TCloseQueryEvent"},
      {"TMemo", "Lines", tkClass, "TStrings"},
  };
  // For each row the property must exist, its Kind must match and its type must carry the stated
  // name; several rows share a kind but differ in type name, such as Integer, TModalResult,
  // Cardinal and TShortCut.
  for (const Row& r : rows) {
    const TPropInfo* p = TClassInfo::Find(r.cls)->FindProp(r.prop);
    ASSERT_NE(p, nullptr) << r.cls << "." << r.prop;
    EXPECT_EQ(p->Kind(), r.kind) << r.prop;
    EXPECT_EQ(p->PropType->Name, r.type) << r.prop;
  }
  const TTypeInfo* align = TClassInfo::Find("TButton")->FindProp("Align")->PropType;
  EXPECT_EQ(align->EnumNames,
            (std::vector<std::string>{"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient", "alCustom"}));
  const TTypeInfo* anchors = TClassInfo::Find("TButton")->FindProp("Anchors")->PropType;
  // A set type lists no names itself; they come from its BaseType, the enumeration of its members.
  EXPECT_EQ(anchors->BaseType->EnumNames, (std::vector<std::string>{"akLeft", "akTop", "akRight", "akBottom"}));
  const TTypeInfo* boolean = TClassInfo::Find("TButton")->FindProp("Visible")->PropType;
  // Boolean is handled as an enumeration whose names are False and True, in that order.
  EXPECT_EQ(boolean->EnumNames, (std::vector<std::string>{"False", "True"}));
  // A class-kind property leads through ClassType to the class information of its value's class.
  EXPECT_EQ(TClassInfo::Find("TButton")->FindProp("Font")->PropType->ClassType(), TClassInfo::Find("TFont"));
  const TTypeInfo* bs = TClassInfo::Find("TPanel")->FindProp("BorderStyle")->PropType;
  // GetEnumName maps an ordinal to its name, and GetEnumValue gives -1 for a name the type does
  // not list.
  EXPECT_EQ(bs->MaxValue, 1);  // bsNone..bsSingle
  EXPECT_EQ(GetEnumName(bs, 1), "bsSingle");
  EXPECT_EQ(GetEnumValue(bs, "bsSizeable"), -1);
}

TEST(Accessors, OrdinalStringObjectAndMethodRoundTrip) {
  TButton b(nullptr);
  // Property lookup ignores case, so "width" finds Width.
  SetOrdProp(&b, GetPropInfo(&b, "width"), 120);
  EXPECT_EQ(b.Width(), 120);
  SetStrProp(&b, GetPropInfo(&b, "Caption"), "Привет");
  EXPECT_EQ(GetStrProp(&b, GetPropInfo(&b, "Caption")), "Привет");
  // Sets go through the ordinal accessors as a bit mask built by SetOf.
  SetOrdProp(&b, GetPropInfo(&b, "Anchors"), SetOf({akRight, akBottom}));
  EXPECT_EQ(b.Anchors(), SetOf({akRight, akBottom}));
  // GetObjectProp gives back the font the button holds.
  EXPECT_EQ(GetObjectProp(&b, GetPropInfo(&b, "Font")), b.Font());
  TFont other;
  other.SetStyle(SetOf({fsBold}));
  // After the font property is set, the button's font reports the other font's bold style.
  SetObjectProp(&b, GetPropInfo(&b, "Font"), &other);
  EXPECT_EQ(b.Font()->Style(), SetOf({fsBold}));
  TStringList wrongClass;
  // An object of a class the property does not accept is refused with EToolkitError.
  EXPECT_THROW(SetObjectProp(&b, GetPropInfo(&b, "Font"), &wrongClass), EToolkitError);

  // clicks is static so the lambda, which captures nothing and so converts to the plain handler
  // type, can still reach it.
  static int clicks;
  clicks = 0;
  TNotifyEvent handler = [](void* data, TObject* sender) { clicks += *static_cast<int*>(data); };
  int step = 2;
  // MakeMethod pairs the handler with a data pointer; Click calls the handler with that pointer,
  // so one click adds step, 2, to clicks.
  SetMethodProp(&b, GetPropInfo(&b, "OnClick"), MakeMethod(handler, &step));
  EXPECT_EQ(GetMethodProp(&b, GetPropInfo(&b, "OnClick")).Data, &step);
  b.Click();
  EXPECT_EQ(clicks, 2);
}

TEST(Accessors, TextFormsOfEnumsAndSets) {
  TButton b(nullptr);
  // Enum names are matched in any case and read back in their declared case.
  SetPropText(&b, "Align", "alclient");
  EXPECT_EQ(GetPropText(&b, "Align"), "alClient");
  // Three written forms of one set, with commas, with brackets and spaces, or with spaces alone,
  // are all accepted, and the text read back is always the comma-joined list without brackets.
  for (const char* text : {"akLeft,akTop", "[akLeft, akTop]", "akLeft akTop"}) {
    SetPropText(&b, "Anchors", text);
    EXPECT_EQ(GetPropText(&b, "Anchors"), "akLeft,akTop") << text;
  }
  // An empty text clears the set to no members.
  SetPropText(&b, "Anchors", "");
  EXPECT_EQ(b.Anchors(), 0u);
  EXPECT_THROW(SetPropText(&b, "Anchors", "akNowhere"), EToolkitError);
  // "2" is no Boolean name and lies above its range, so it is refused.
  EXPECT_THROW(SetPropText(&b, "Visible", "2"), EToolkitError);
  // A method property's text is the name of its type, not of any handler.
  EXPECT_EQ(GetPropText(&b, "OnClick"), "TNotifyEvent");
  // GetPropText takes a single property name; a dotted path to a nested property is refused.
  EXPECT_THROW(GetPropText(&b, "Font.Color"), EToolkitError);
}

TEST(Defaults, DeclaredDefaultsMatchNewObjects) {
  TButton b(nullptr);
  // Each of these properties holds its declared default on a newly built button.
  for (const char* name : {"Visible", "Enabled", "Align", "Anchors", "Cancel", "Default", "ModalResult", "TabStop"})
    EXPECT_TRUE(IsDefaultPropValue(&b, GetPropInfo(&b, name))) << name;
  // IsStoredProp is false while the font follows the parent font, and true once a size is set on
  // the button's own font.
  EXPECT_FALSE(IsStoredProp(&b, GetPropInfo(&b, "Font")));  // follows the parent font
  b.Font()->SetSize(12);
  EXPECT_TRUE(IsStoredProp(&b, GetPropInfo(&b, "Font")));
}

TEST(DestroyHook, EveryObjectReportsItsEnd) {
  static std::vector<TObject*> dead;
  dead.clear();
  TObject::TDestroyHook hook = [](void*, TObject* o) { dead.push_back(o); };
  // AddDestroyHook reports success; the hook receives the data pointer, null here, and the object
  // being destroyed.
  ASSERT_TRUE(TObject::AddDestroyHook(hook, nullptr));
  auto* owner = new TComponent(nullptr);
  auto* child = new TButton(owner);
  auto* list = new TStringList;
  delete list;
  // Deleting the owner also destroys its child button, and the hook is told of both.
  delete owner;
  TObject::RemoveDestroyHook(hook, nullptr);
  EXPECT_NE(std::find(dead.begin(), dead.end(), list), dead.end());
  EXPECT_NE(std::find(dead.begin(), dead.end(), child), dead.end());
  EXPECT_NE(std::find(dead.begin(), dead.end(), owner), dead.end());
  // After RemoveDestroyHook with the same function and data, a further destruction adds nothing.
  size_t before = dead.size();
  delete new TStringList;
  EXPECT_EQ(dead.size(), before);  // removed hooks are silent
}

}  // namespace

// A catalogue finds its declarations in any case, the first of equal names, and asks its
// parent for the rest.
TEST(PropCatalogue, FindsOwnThenParentDeclarations) {
  // The catalogues are static so the captureless lambda in parentFn can refer to parent; each
  // entry reads and writes Tag, and its last argument is the declared default.
  static const TPropCatalogue parent({Prop<&TComponent::Tag, &TComponent::SetTag>("Tag", tiInteger(), 0),
                                      Prop<&TComponent::Tag, &TComponent::SetTag>("Shared", tiInteger(), 1)});
  static PropCatalogue parentFn = [](std::string_view n) { return parent.Find(n); };
  static const TPropCatalogue child({Prop<&TComponent::Tag, &TComponent::SetTag>("Shared", tiInteger(), 2),
                                     Prop<&TComponent::Tag, &TComponent::SetTag>("Shared", tiInteger(), 3)},
                                    parentFn);
  ASSERT_NE(child.Find("sHARED"), nullptr);
  // Of child's two "Shared" declarations the first, default 2, wins, and it also hides the
  // parent's, default 1.
  EXPECT_EQ(child.Find("sHARED")->Default, 2);
  ASSERT_NE(child.Find("TAG"), nullptr);
  // A name child does not declare is asked of the parent and comes back with its declared
  // spelling.
  EXPECT_EQ(child.Find("TAG")->Name, "Tag");
  EXPECT_EQ(parent.Find("Shared")->Default, 1);
  EXPECT_EQ(child.Find("Missing"), nullptr);
  // An empty name and a name nobody declares both give null.
  EXPECT_EQ(parent.Find(""), nullptr);
}
