// Tree nodes: their lifetimes (deleting, moving, freeing the tree or a node from their own
// events), the indented text with its level error, and the designer's item data in both
// record forms.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include "toolkit/comctrls/ttreeview.h"
#include "toolkit/kernel/etoolkiterror.h"

using namespace qv;

namespace {

std::set<const TObject*> gGone;
void NoteGone(void*, TObject* obj) { gGone.insert(obj); }

struct TreeFixture : ::testing::Test {
  TTreeView* tree = new TTreeView(nullptr);
  TTreeNodes* nodes = tree->Items();
  void SetUp() override {
    gGone.clear();
    TObject::AddDestroyHook(NoteGone, nullptr);
  }
  void TearDown() override {
    if (tree) delete tree;
    TObject::RemoveDestroyHook(NoteGone, nullptr);
  }
  TTreeNode* At(int i) { return nodes->Item(i); }
};

TEST_F(TreeFixture, DeletingAndMovingKeepCountsAndFreeTheSubtree) {
  nodes->SetText("a\n\tb\n\t\tc\nd\n\te");
  ASSERT_EQ(nodes->Count(), 5);
  TTreeNode *b = At(1), *c = At(2), *d = At(3);
  b->Delete();
  EXPECT_EQ(nodes->Count(), 3);
  EXPECT_TRUE(gGone.count(b) && gGone.count(c));
  EXPECT_EQ(nodes->GetText(), "a\r\nd\r\n\te\r\n");
  // A node cannot go under its own child; under another node it takes its subtree along.
  TTreeNode* e = At(2);
  d->MoveTo(e, naAddChild);
  EXPECT_EQ(nodes->GetText(), "a\r\nd\r\n\te\r\n");
  d->MoveTo(At(0), naAddChildFirst);
  EXPECT_EQ(nodes->GetText(), "a\r\n\td\r\n\t\te\r\n");
  EXPECT_EQ(e->AbsoluteIndex(), 2);
  EXPECT_EQ(nodes->Count(), 3);
  TTreeNode* a = At(0);
  delete tree;
  tree = nullptr;
  EXPECT_TRUE(gGone.count(a) && gGone.count(d) && gGone.count(e));
}

TEST_F(TreeFixture, InvalidLevelKeepsTheNodesBeforeIt) {
  try {
    nodes->SetText("a\n\tb\n\t\t\tc\nd");
    FAIL() << "no error";
  } catch (const EToolkitError& err) {
    EXPECT_EQ(err.ClassName(), "ETreeViewError");
    EXPECT_STREQ(err.what(), "Invalid level (3) for item \"c\"");
  }
  EXPECT_EQ(nodes->GetText(), "a\r\n\tb\r\n");
  EXPECT_FALSE(nodes->Updating());
}

// The tree freed by a script from inside its expanding event goes once the event is over.
TEST_F(TreeFixture, FreedFromItsOwnEvent) {
  nodes->SetText("a\n\tb");
  static TTreeView* victim;
  victim = tree;
  TMethod m{reinterpret_cast<void*>(+[](void*, TObject*, TTreeNode*, bool* allow) {
              TComponent::Free(victim);
              *allow = true;
            }),
            nullptr};
  tree->SetOnExpanding(m);
  TTreeNode* a = At(0);
  a->SetExpanded(true);
  EXPECT_TRUE(gGone.count(victim));
  tree = nullptr;
}

// A node deleted by the event its own expansion or selection raises: the change stops there
// and the tree keeps the other nodes.
TEST_F(TreeFixture, NodeDeletedByItsOwnEvent) {
  nodes->SetText("a\n\tb\nc");
  auto deleteNode = +[](void*, TObject*, TTreeNode* node, bool* allow) {
    node->Delete();
    *allow = true;
  };
  tree->SetOnExpanding(TMethod{reinterpret_cast<void*>(deleteNode), nullptr});
  TTreeNode* a = At(0);
  a->SetExpanded(true);
  EXPECT_TRUE(gGone.count(a));
  EXPECT_EQ(nodes->GetText(), "c\r\n");
  tree->SetOnChanging(TMethod{reinterpret_cast<void*>(deleteNode), nullptr});
  TTreeNode* c = At(0);
  tree->Select(c);
  EXPECT_TRUE(gGone.count(c));
  EXPECT_EQ(tree->Selected(), nullptr);
  EXPECT_EQ(nodes->Count(), 0);
}

TEST_F(TreeFixture, ItemDataRoundTripAndWideRecords) {
  nodes->SetText("Root\n\tChild\nSecond");
  At(1)->SetImageIndex(4);
  At(1)->SetStateIndex(2);
  std::string data = nodes->WriteData();
  TTreeView other(nullptr);
  other.Items()->ReadData(data);
  EXPECT_EQ(other.Items()->GetText(), nodes->GetText());
  EXPECT_EQ(other.Items()->Item(1)->ImageIndex(), 4);
  EXPECT_EQ(other.Items()->Item(1)->StateIndex(), 2);
  EXPECT_EQ(other.Items()->WriteData(), data);

  // One node, its text as a character count and UTF-16 characters.
  std::string wide;
  auto put = [&](int32_t v) { wide.append(reinterpret_cast<const char*>(&v), 4); };
  put(1);
  put(25 + 2 * 2);
  for (int32_t v : {1, 1, -1, -1, 0, 0}) put(v);
  wide += char(2);
  wide += std::string("\xE9\x00\x78\x00", 4);
  other.Items()->ReadData(wide);
  EXPECT_EQ(other.Items()->GetText(), "\xC3\xA9x\r\n");
  // Damaged data is an error, not a read past the end.
  EXPECT_THROW(other.Items()->ReadData(data.substr(0, data.size() - 3)), EToolkitError);
  EXPECT_FALSE(other.Items()->Updating());
}

}  // namespace
