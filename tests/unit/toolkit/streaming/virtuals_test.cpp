// The reader and writer know components only through TComponent's virtuals: a container
// class of this test, unknown to the streaming code, names its children, takes them in,
// orders them, gives them their owner and streams defined properties of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include "toolkit/kernel/publish.h"
#include "toolkit/kernel/tfiler.h"
#include "toolkit/streaming/tbinarytotext.h"
#include "toolkit/streaming/treader.h"
#include "toolkit/streaming/ttexttobinary.h"
#include "toolkit/streaming/twriter.h"

namespace qv {

// A box holding boxes, with an integer and a list of words streamed as defined properties.
class TTestBox : public TComponent {
  QV_CLASS(TTestBox)
 public:
  explicit TTestBox(TComponent* owner) : TComponent(owner) {}
  // Children lose their parent pointer and the box leaves its parent's items, so no list keeps
  // pointing at a destroyed box.
  ~TTestBox() override {
    for (TTestBox* child : items) child->parent = nullptr;
    if (parent) parent->items.erase(std::find(parent->items.begin(), parent->items.end(), this));
  }

  bool HasParent() const override { return true; }
  TComponent* GetParentComponent() const override { return parent; }
  // Only a TTestBox can be a parent; any other component is ignored. The box is appended, so items
  // follows the order in which parents are set.
  void SetParentComponent(TComponent* component) override {
    if (auto* box = As<TTestBox>(component)) {
      parent = box;
      box->items.push_back(this);
    }
  }
  // Only children owned by root are passed on. That is why the stranger in the writer test is left
  // out, though it sits in root's items.
  void GetChildren(const TGetChildProc& proc, TComponent* root) override {
    for (TTestBox* child : items)
      if (child->Owner() == root) proc(child);
  }
  // A child not in items is ignored. The order is clamped to 0..size after the child is removed,
  // so 0 puts it first and a too-large order puts it last.
  void SetChildOrder(TComponent* child, int order) override {
    auto it = std::find(items.begin(), items.end(), child);
    if (it == items.end()) return;
    items.erase(it);
    items.insert(items.begin() + std::clamp(order, 0, int(items.size())), static_cast<TTestBox*>(child));
  }
  // The last argument says whether to write the property: Extra only when nonzero, Words only when
  // non-empty, so Root writes neither. Words is read as a list of strings until EndOfList.
  void DefineProperties(TFiler& filer) override {
    TComponent::DefineProperties(filer);
    filer.DefineProperty(
        "Extra", [this](TFilerReader& r) { extra = int(r.ReadInteger()); },
        [this](TFilerWriter& w) { w.WriteInteger(extra); }, extra != 0);
    filer.DefineProperty(
        "Words",
        [this](TFilerReader& r) {
          r.ReadListBegin();
          while (!r.EndOfList()) words.push_back(r.ReadString());
          r.ReadListEnd();
        },
        [this](TFilerWriter& w) {
          w.WriteListBegin();
          for (const std::string& s : words) w.WriteString(s);
          w.WriteListEnd();
        },
        !words.empty());
  }

  // parent and items link the box tree apart from ownership, with items holding children in order.
  TTestBox* parent = nullptr;
  std::vector<TTestBox*> items;
  int extra = 0;
  std::vector<std::string> words;
};

// A box that owns the boxes read inside it (as a frame owns its content).
class TTestOwningBox : public TTestBox {
  QV_CLASS(TTestOwningBox)
 public:
  using TTestBox::TTestBox;
  // Boxes read inside this box are owned by it instead of by the root.
  TComponent* GetChildOwner() override { return this; }
};

QV_DEFINE_CLASS(TTestBox, TComponent, {})
QV_DEFINE_CLASS(TTestOwningBox, TTestBox, {})

}  // namespace qv

using namespace qv;

namespace {

// Owner and parent are given separately. The owner decides what the root streams; the parent
// decides where the box sits.
TTestBox* Box(TTestBox* owner, TTestBox* parent, const char* name) {
  auto* box = new TTestBox(owner);
  box->SetName(name);
  box->SetParentComponent(parent);
  return box;
}

// ReadRootComponent(nullptr) creates the root itself. The cast holds for the texts here, whose
// root is a TTestBox, and the caller owns the result.
std::unique_ptr<TTestBox> Read(const std::string& text) {
  std::string bin = TTextToBinary::Convert(text);
  return std::unique_ptr<TTestBox>(static_cast<TTestBox*>(TReader(bin).ReadRootComponent(nullptr)));
}

std::vector<std::string> Names(const TTestBox* box) {
  std::vector<std::string> out;
  for (const TTestBox* child : box->items) out.push_back(child->Name());
  return out;
}

// The expected text: A carries Extra and Words and contains B, and C follows A. Root's zero Extra
// and empty Words are not written.
const char* const kBoxText =
    "object Root: TTestBox\r\n"
    "  object A: TTestBox\r\n"
    "    Extra = 7\r\n"
    "    Words = (\r\n"
    "      'one'\r\n"
    "      'two')\r\n"
    "    object B: TTestBox\r\n"
    "    end\r\n"
    "  end\r\n"
    "  object C: TTestBox\r\n"
    "  end\r\n"
    "end\r\n";

}  // namespace

TEST(ComponentVirtuals, WriterTakesChildrenAndDefinedPropertiesFromTheClass) {
  TTestBox root(nullptr);
  root.SetName("Root");
  TTestBox* a = Box(&root, &root, "A");
  Box(&root, a, "B");
  Box(&root, &root, "C");
  a->extra = 7;
  a->words = {"one", "two"};
  // Not owned by the root: not written.
  TTestBox stranger(nullptr);
  stranger.SetName("Stranger");
  stranger.SetParentComponent(&root);

  EXPECT_EQ(TBinaryToText::Convert(TWriter::WriteToString(&root)), kBoxText);
}

TEST(ComponentVirtuals, ReaderBuildsTheTreeThroughTheClass) {
  std::unique_ptr<TTestBox> root = Read(kBoxText);
  // Children arrive in stream order through SetParentComponent.
  ASSERT_EQ(Names(root.get()), (std::vector<std::string>{"A", "C"}));
  TTestBox* a = root->items[0];
  EXPECT_EQ(Names(a), std::vector<std::string>{"B"});
  EXPECT_EQ(a->items[0]->parent, a);
  EXPECT_EQ(a->extra, 7);
  EXPECT_EQ(a->words, (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(root->extra, 0);
  // All three are owned by the root, even though B's parent is A.
  for (const char* name : {"A", "B", "C"}) EXPECT_NE(root->FindComponent(name), nullptr) << name;
  // Written again, the same text.
  EXPECT_EQ(TBinaryToText::Convert(TWriter::WriteToString(root.get())), kBoxText);
}

TEST(ComponentVirtuals, StreamPositionsGoToTheParentAndChildOwnerOwns) {
  std::unique_ptr<TTestBox> root = Read(
      "object Root: TTestBox\n"
      "  object A: TTestBox\n  end\n"
      "  object B: TTestBox\n  end\n"
      "  object C: TTestBox [0]\n  end\n"
      "  object F: TTestOwningBox\n"
      "    object X: TTestBox\n    end\n"
      "  end\n"
      "end\n");
  // C's [0] moves it to the front after A and B were added; F is appended last.
  EXPECT_EQ(Names(root.get()), (std::vector<std::string>{"C", "A", "B", "F"}));
  auto* f = root->items[3];
  ASSERT_EQ(Names(f), std::vector<std::string>{"X"});
  EXPECT_EQ(f->items[0]->Owner(), f);
  // X is owned by F through GetChildOwner, so the root cannot find it.
  EXPECT_EQ(root->FindComponent("X"), nullptr);
}

TEST(ComponentVirtuals, UndefinedNamesStayErrors) {
  std::string bin = TTextToBinary::Convert("object Root: TTestBox\n  Other = 1\nend\n");
  TTestBox root(nullptr);
  try {
    TReader(bin).ReadRootComponent(&root);
    FAIL() << "no error";
  } catch (const std::exception& e) {
    // A name that is neither published nor defined fails, and the message names the object and the
    // property.
    EXPECT_STREQ(e.what(), "Error reading Root.Other: Property Other does not exist");
  }
  // Left and Top of a non-visual component are read and dropped.
  std::string design = TTextToBinary::Convert("object Root: TTestBox\n  Left = 8\n  Top = 16\nend\n");
  TTestBox loaded(nullptr);
  // Left and Top are read and dropped here without any DefineProperties entry for them.
  EXPECT_NO_THROW(TReader(design).ReadRootComponent(&loaded));
}
