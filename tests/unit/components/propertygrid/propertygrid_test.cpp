// The inspector and the category-button panel where their events meet lifetimes: handlers
// that refuse an edit, free the inspector, the edited item or the panel, or remove the button
// being clicked; rows and editors leaving with their items (QT_QPA_PLATFORM=offscreen).
#include <gtest/gtest.h>

#include <QApplication>
#include <string>
#include <vector>
#include "components/propertygrid/tcategorybuttons.h"
#include "components/propertygrid/tnxpropertygrid.h"
#include "toolkit/graphics/timagelist.h"

using namespace qv;

namespace {

// Creates the single QApplication that the widgets need before any test runs. The argument count
// and vector are static because QApplication keeps referring to them for as long as it exists.
class QtEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char arg0[] = "test_components_inspector";
    static char* argv[] = {arg0, nullptr};
    app_ = new QApplication(argc, argv);
  }
  QApplication* app_ = nullptr;
};
// Registering at static initialisation puts the environment in place before main runs the tests;
// gtest takes ownership of the environment object.
[[maybe_unused]] testing::Environment* const g_env = testing::AddGlobalTestEnvironment(new QtEnvironment);

// What the handlers saw and what they do.
struct Script {
  std::vector<std::string> log;
  bool accept = true;
  // onEdit is carried out by the handler that is asked whether to accept an edit, and onChange by
  // the handler that reports a written value.
  enum Action { Nothing, FreeInspector, FreeItem } onEdit = Nothing, onChange = Nothing;
};

// The sender is the inspector raising the event, so FreeInspector destroys the very object that is
// still inside its own event call.
void act(Script* s, Script::Action a, TObject* sender, TObject* item) {
  if (a == Script::FreeInspector) TComponent::Free(sender);
  if (a == Script::FreeItem) TComponent::Free(item);
}

void onEdit(void* data, TObject* sender, TObject* item, const std::string* value, bool* accept) {
  auto* s = static_cast<Script*>(data);
  s->log.push_back("edit " + static_cast<TNxPropertyItem*>(item)->Caption() + " " + *value);
  *accept = s->accept;
  // The action runs after *accept is set, so a handler that frees the inspector or the item has
  // already given its answer.
  act(s, s->onEdit, sender, item);
}

void onChange(void* data, TObject* sender, TObject* item, const std::string* value) {
  auto* s = static_cast<Script*>(data);
  s->log.push_back("change " + static_cast<TNxPropertyItem*>(item)->Caption() + " " + *value);
  act(s, s->onChange, sender, item);
}

// Root owns the inspector and both items, so deleting root in the destructor frees whatever a test
// has not freed already. The read-only "General" row is the parent of the "Name" row.
struct Fixture {
  TComponent* root = new TComponent(nullptr);
  TNxCustomInspector* insp = new TNextInspector(root);
  TNxPropertyItem* cat = new TNxTextItem(root);
  TNxPropertyItem* name = new TNxTextItem(root);
  Script script;
  Fixture() {
    insp->SetBounds(0, 0, 300, 200);
    cat->SetCaption("General");
    cat->SetReadOnly(true);
    name->SetCaption("Name");
    name->SetValue("alpha");
    insp->Items()->AddChild(nullptr, cat, true);
    insp->Items()->AddChild(cat, name, true);
    insp->FOnEdit = MakeMethod(&onEdit, &script);
    insp->FOnChange = MakeMethod(&onChange, &script);
  }
  ~Fixture() { delete root; }
  // Whether the inspector is still among the root's components.
  bool inspectorAlive() const {
    for (int i = 0; i < root->ComponentCount(); ++i)
      if (root->Components(i) == insp) return true;
    return false;
  }
};

// A refused edit keeps "alpha" and logs only the question. An accepted edit writes "beta", and the
// change report comes after the question.
TEST(Inspector, EditIsAskedThenWrittenThenReported) {
  struct Case {
    bool accept;
    bool committed;
    const char* value;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {false, false, "alpha", {"edit Name beta"}},
      {true, true, "beta", {"edit Name beta", "change Name beta"}},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.script.accept = c.accept;
    EXPECT_EQ(f.insp->CommitValue(f.name, "beta"), c.committed);
    EXPECT_EQ(f.name->Value(), c.value);
    EXPECT_EQ(f.script.log, c.log);
  }
}

TEST(Inspector, HandlersMayFreeTheInspectorOrTheItem) {
  struct Case {
    Script::Action onEdit, onChange;
    bool inspectorLives;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {Script::FreeInspector, Script::Nothing, false, {"edit Name x"}},
      {Script::Nothing, Script::FreeInspector, false, {"edit Name x", "change Name x"}},
      {Script::FreeItem, Script::Nothing, true, {"edit Name x"}},
      {Script::Nothing, Script::FreeItem, true, {"edit Name x", "change Name x"}},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.script.onEdit = c.onEdit;
    f.script.onChange = c.onChange;
    f.insp->CommitValue(f.name, "x");
    EXPECT_EQ(f.inspectorAlive(), c.inspectorLives);
    EXPECT_EQ(f.script.log, c.log);
    // When the item was freed, only the category row remains. When the inspector was freed, the
    // rows stay under root, detached from any inspector but still linked to each other.
    if (c.inspectorLives) {
      EXPECT_EQ(f.insp->Items()->Count(), 1) << "the freed item left the rows";
      EXPECT_EQ(f.cat->Count(), 0);
    } else {
      EXPECT_EQ(f.cat->Inspector(), nullptr) << "the rows outlive the inspector, outside it";
      EXPECT_EQ(f.name->ParentItem(), f.cat);
    }
  }
}

// Three lifetimes of an open editor: the edited item is deleted, the inspector is deleted with
// typed text pending, and EndEdit(true) commits the typed text.
TEST(Inspector, EditorsCloseWithTheirItemOrInspector) {
  {
    Fixture f;
    f.insp->EditItem(f.name);
    ASSERT_TRUE(f.insp->Editing());
    EXPECT_EQ(f.insp->Editor()->GetText(), "alpha");
    delete f.name;
    // Cleared so that nothing later touches the deleted item; ~Fixture deletes only root.
    f.name = nullptr;
    EXPECT_FALSE(f.insp->Editing());
    EXPECT_EQ(f.insp->Selected(), nullptr);
  }
  {
    Fixture f;
    f.insp->EditItem(f.name);
    f.insp->Editor()->SetText("typed");
    delete f.insp;
    EXPECT_EQ(f.name->Inspector(), nullptr);
    EXPECT_EQ(f.name->Value(), "alpha") << "no edit is committed by an inspector going away";
    EXPECT_TRUE(f.script.log.empty());
  }
  {
    Fixture f;
    f.insp->EditItem(f.name);
    f.insp->Editor()->SetText("typed");
    f.insp->EndEdit(true);
    // Panel: root owns the panel, and the "files" category holds two buttons. Only save has its
    // own click handler, set in the constructor.
    EXPECT_FALSE(f.insp->Editing());
    EXPECT_EQ(f.name->Value(), "typed");
  }
}

// ---- category buttons ------------------------------------------------------------------

struct Panel {
  TComponent* root = new TComponent(nullptr);
  TCategoryButtons* panel = new TCategoryButtons(root);
  TButtonCategory* files = panel->Categories()->Add();
  TButtonItem* open = files->Items()->Add();
  TButtonItem* save = files->Items()->Add();
  std::vector<std::string> log;
  enum { Nothing, RemoveButton, FreePanel } onClick = Nothing;
  Panel() {
    open->SetCaption("Open");
    save->SetCaption("Save");
    panel->FOnButtonClicked = MakeMethod(&clicked, this);
    save->FOnClick = MakeMethod(&itemClick, this);
  }
  ~Panel() { delete root; }
  static void clicked(void* data, TObject*, TObject* button) {
    static_cast<Panel*>(data)->log.push_back("clicked " + static_cast<TButtonItem*>(button)->Caption());
  }
  static void itemClick(void* data, TObject* sender) {
    auto* p = static_cast<Panel*>(data);
    p->log.push_back("click " + static_cast<TButtonItem*>(sender)->Caption());
    // Deleting the sender removes save from its category in the middle of ClickButton; the panel's
    // event must then not be raised.
    if (p->onClick == RemoveButton) delete sender;
    if (p->onClick == FreePanel) TComponent::Free(p->panel);
  }
};

TEST(CategoryButtons, ClickSelectsThenRaisesTheButtonsAndThePanelsEvents) {
  Panel p;
  p.panel->ClickButton(p.save);
  EXPECT_EQ(p.panel->SelectedItem(), p.save);
  // The button's own event comes before the panel's event.
  EXPECT_EQ(p.log, (std::vector<std::string>{"click Save", "clicked Save"}));
}

TEST(CategoryButtons, HandlersMayRemoveTheButtonOrFreeThePanel) {
  {
    Panel p;
    p.onClick = Panel::RemoveButton;
    p.panel->ClickButton(p.save);
    // With the button gone, the selection is cleared, one button remains, and no "clicked" entry
    // follows.
    EXPECT_EQ(p.panel->SelectedItem(), nullptr);
    EXPECT_EQ(p.files->Items()->Count(), 1);
    EXPECT_EQ(p.log, (std::vector<std::string>{"click Save"}));
  }
  {
    Panel p;
    p.onClick = Panel::FreePanel;
    p.panel->ClickButton(p.save);
    EXPECT_EQ(p.root->ComponentCount(), 0);
    EXPECT_EQ(p.log, (std::vector<std::string>{"click Save"}));
  }
}

// Deleting the category with the selected button clears the selection, and deleting the image list
// clears the panel's reference to it.
TEST(CategoryButtons, SelectionAndImagesLeaveWithWhatHoldsThem) {
  Panel p;
  p.panel->ClickButton(p.open);
  delete p.files;  // the category and its buttons
  EXPECT_EQ(p.panel->SelectedItem(), nullptr);
  auto* images = new TImageList(p.root);
  p.panel->SetImages(images);
  delete images;
  EXPECT_EQ(p.panel->Images(), nullptr);
}

TEST(CategoryButtons, LayoutFollowsCollapsedCategories) {
  Panel p;
  p.panel->SetBounds(0, 0, 150, 300);
  TButtonCategory* more = p.panel->Categories()->Add();
  TButtonItem* extra = more->Items()->Add();
  // The expected points imply 20-pixel category headers and 24-pixel buttons. Files spans 0–20,
  // with open at 20–44 and save at 44–68, so y 49 hits save. The more header spans 68–88 (y 73)
  // and extra 88–112 (y 93).
  EXPECT_EQ(p.panel->ButtonAt(10, 20 + 24 + 5), p.save);
  EXPECT_EQ(p.panel->CategoryAt(10, 20 + 48 + 5), more);
  EXPECT_EQ(p.panel->ButtonAt(10, 20 + 48 + 20 + 5), extra);
  p.files->SetCollapsed(true);
  // Collapsed, files keeps only its header at 0–20. More moves to 20–40 (y 25) and extra to 40–64
  // (y 45), so the content height is 64.
  EXPECT_EQ(p.panel->CategoryAt(10, 25), more);
  EXPECT_EQ(p.panel->ButtonAt(10, 45), extra);
  EXPECT_EQ(p.panel->ContentHeight(), 20 + 20 + 24);
}

}  // namespace
