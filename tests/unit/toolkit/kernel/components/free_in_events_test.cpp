// Frees asked for while events run: they wait for the events of the component, of those it
// owns or parents and of those that own or parent it, and run when the last one returns.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include "toolkit/stdctrls/tbutton.h"
#include "toolkit/stdctrls/tpanel.h"

using namespace qv;

namespace {

std::set<std::string> gFreed;

// A component that notes its end.
class Tracked : public TComponent {
 public:
  Tracked(TComponent* owner, std::string tag) : TComponent(owner), tag_(std::move(tag)) {}
  ~Tracked() override { gFreed.insert(tag_); }

 private:
  std::string tag_;
};

// root owns form; form owns a and b; a owns a1.
struct Tree {
  Tracked* root = new Tracked(nullptr, "root");
  Tracked* form = new Tracked(root, "form");
  Tracked* a = new Tracked(form, "a");
  Tracked* b = new Tracked(form, "b");
  Tracked* a1 = new Tracked(a, "a1");
  Tree() { gFreed.clear(); }
  ~Tree() {
    if (!gFreed.count("root")) delete root;
  }
  Tracked* operator[](const std::string& n) const {
    return n == "root" ? root : n == "form" ? form : n == "a" ? a : n == "b" ? b : a1;
  }
};

struct Case {
  const char* sender;  // where the event runs
  const char* freed;   // what its callback frees
  bool waits;          // the free waits for the event
};

TEST(FreeInEvents, WaitsForRelatedEventsOnly) {
  const Case cases[] = {
      {"a", "a", true},      // its own event
      {"a", "form", true},   // an event of a component it owns
      {"a1", "root", true},  // ... however deep
      {"form", "a1", true},  // an event of a component that owns it
      {"a", "b", false},     // a sibling's event
      {"a1", "b", false},    // a cousin's event
      {"b", "a1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sender) + " frees " + c.freed);
    Tree t;
    {
      TEventScope event(t[c.sender]);
      TComponent::Free(t[c.freed]);
      EXPECT_EQ(gFreed.count(c.freed) == 0, c.waits);
      if (c.waits) EXPECT_TRUE(t[c.freed]->FreePending());
    }
    EXPECT_EQ(gFreed.count(c.freed), 1u) << "freed once the event returned";
  }
}

TEST(FreeInEvents, OutermostEventReturnsFirst) {
  Tree t;
  {
    TEventScope outer(t.form);
    {
      TEventScope inner(t.a);
      TComponent::Free(t.a);
      TComponent::Free(t.a);  // asked twice, freed once
    }
    EXPECT_EQ(gFreed.count("a"), 0u) << "the form's event still runs";
    EXPECT_EQ(gFreed.count("a1"), 0u);
  }
  EXPECT_EQ(gFreed.count("a"), 1u);
  EXPECT_EQ(gFreed.count("a1"), 1u);
  EXPECT_EQ(t.form->ComponentCount(), 1);
}

TEST(FreeInEvents, OwnerFreedWithWaitingChildFreesBothOnce) {
  Tree t;
  {
    TEventScope event(t.a1);
    TComponent::Free(t.a1);
    TComponent::Free(t.form);
    EXPECT_TRUE(gFreed.empty());
  }
  EXPECT_EQ(gFreed, (std::set<std::string>{"form", "a", "b", "a1"}));
  EXPECT_EQ(t.root->ComponentCount(), 0);
}

// Parents count like owners: a button on a panel, both owned elsewhere.
TEST(FreeInEvents, ParentEventsHoldChildren) {
  auto* owner = new TComponent(nullptr);
  auto* panel = new TPanel(owner);
  auto* button = new TButton(owner);
  button->SetParent(panel);
  {
    TEventScope event(panel);
    TComponent::Free(button);
    EXPECT_EQ(panel->ControlCount(), 1) << "the panel's event may still use its child";
  }
  EXPECT_EQ(panel->ControlCount(), 0);
  button = new TButton(owner);
  button->SetParent(panel);
  {
    TEventScope event(button);
    TComponent::Free(panel);
    EXPECT_EQ(owner->ComponentCount(), 2) << "the child's event holds its parent";
  }
  EXPECT_EQ(owner->ComponentCount(), 0) << "the panel went with the button on it";
  delete owner;
}

// A component destroyed by a route that does not wait leaves the scopes on it harmless.
TEST(FreeInEvents, DestroyedUnderAScope) {
  Tree t;
  {
    TEventScope outer(t.a1);
    TEventScope inner(t.b);
    delete t.form;
    EXPECT_EQ(gFreed.count("a1"), 1u);
  }
  EXPECT_EQ(t.root->ComponentCount(), 0);
}

TEST(FreeInEvents, OtherObjectsGoAtOnce) {
  struct Plain : TObject {
    ~Plain() override { gFreed.insert("plain"); }
  };
  gFreed.clear();
  auto* plain = new Plain;
  TEventScope none(plain);
  TEventScope null(static_cast<TObject*>(nullptr));
  TComponent::Free(plain);
  EXPECT_EQ(gFreed.count("plain"), 1u);
  TComponent::Free(nullptr);
}

}  // namespace
