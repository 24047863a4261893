// Collections: item order, IDs, update batching, Assign, and streaming of a collection
// property in both form formats (an item list inside the component's properties).
#include <gtest/gtest.h>

#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/kernel/publish.h"
#include "toolkit/kernel/tcollection.h"
#include "toolkit/kernel/tcomponent.h"
#include "toolkit/streaming/tcomponentstreaming.h"
#include "toolkit/streaming/treader.h"
#include "toolkit/streaming/ttexttobinary.h"

using namespace qv;

namespace {

// Changed(false) reports a change to this item alone. Changed(true) reports a change that may
// affect the other items, and the collection then gets Update(nullptr).
class TTestColumn : public TCollectionItem {
  QV_CLASS(TTestColumn)
 public:
  explicit TTestColumn(TCollection* c = nullptr) : TCollectionItem(c) {}
  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& v) {
    caption_ = v;
    Changed(false);
  }
  int Width() const { return width_; }
  void SetWidth(int v) {
    width_ = v;
    Changed(true);
  }

 private:
  std::string caption_;
  // This starting value must match the default of 50 declared for the Width property; the
  // streaming test depends on a width of 50 being left out of the text.
  int width_ = 50;
};

class TTestColumns : public TCollection {
 public:
  explicit TTestColumns(TPersistent* owner) : TCollection(&TTestColumn::StaticClassInfo(), owner) {}
  // Records every Update and Notify call, in order, for the tests to check.
  std::vector<TCollectionItem*> updates;
  std::vector<std::pair<TCollectionItem*, bool>> notes;

 protected:
  void Update(TCollectionItem* item) override { updates.push_back(item); }
  void Notify(TCollectionItem* item, bool added) override { notes.emplace_back(item, added); }
};

class TColumnHolder : public TComponent {
  QV_CLASS(TColumnHolder)
 public:
  // The collection is a member owned by the holder and never replaced. Streaming and SetColumns
  // fill it in place.
  explicit TColumnHolder(TComponent* owner) : TComponent(owner), columns_(this) {}
  TTestColumns* Columns() { return &columns_; }
  // SetColumns copies the items of v by value and does not take v over.
  void SetColumns(TTestColumns* v) { columns_.Assign(v); }

 private:
  TTestColumns columns_;
};

// Gives the Columns property a TCollection-based type under the name TTestColumns.
const TTypeInfo* ColumnsType() { return ClassType<TCollection>("TTestColumns"); }

}  // namespace

QV_DEFINE_CLASS(TTestColumn, TCollectionItem,
                {Prop<&TTestColumn::Caption, &TTestColumn::SetCaption>("Caption", tiString()),
                 Prop<&TTestColumn::Width, &TTestColumn::SetWidth>("Width", tiInteger(), 50)})
QV_DEFINE_CLASS(TColumnHolder, TComponent,
                {Prop<&TColumnHolder::Columns, &TColumnHolder::SetColumns>("Columns", ColumnsType())})

TEST(Collection, ItemsKeepOrderIdsAndLeaveWhenFreed) {
  // Add gives IDs 0 and 1 to a and b, and Insert(0) gives c ID 2 while putting it first, so the
  // order is c, a, b.
  TTestColumns cols(nullptr);
  auto* a = static_cast<TTestColumn*>(cols.Add());
  auto* b = static_cast<TTestColumn*>(cols.Add());
  auto* c = static_cast<TTestColumn*>(cols.Insert(0));
  EXPECT_EQ(cols.Count(), 3);
  EXPECT_EQ(cols.Items(0), c);
  EXPECT_EQ(a->Index(), 1);
  EXPECT_EQ(c->ID(), 2);
  EXPECT_EQ(cols.FindItemID(1), b);
  // An out-of-range index is clamped: -5 moves b to the front (b, c, a), and 99 moves it to the
  // end (c, a, b).
  b->SetIndex(-5);
  EXPECT_EQ(b->Index(), 0);
  b->SetIndex(99);
  EXPECT_EQ(b->Index(), 2);
  // Deleting an item removes it from its collection, leaving c, b.
  delete a;
  EXPECT_EQ(cols.Count(), 2);
  EXPECT_EQ(cols.FindItemID(0), nullptr);
  cols.Delete(0);
  EXPECT_EQ(cols.Items(0), b);
  // IDs 0 and 2 are free again, but the counter only moves on, so the next ID is 3.
  auto* d = cols.Add();
  EXPECT_EQ(d->ID(), 3) << "IDs are never reused";
  try {
    cols.Items(2);
    FAIL();
  } catch (const EToolkitError& e) {
    EXPECT_STREQ(e.what(), "List index out of bounds (2)");
  }
  // An item made without a collection can join one later. Moving it to cols takes it out of other,
  // and it becomes the third item after b and d.
  auto* moved = new TTestColumn(nullptr);
  TTestColumns other(nullptr);
  moved->SetCollection(&other);
  moved->SetCollection(&cols);
  EXPECT_EQ(other.Count(), 0);
  EXPECT_EQ(moved->Collection(), &cols);
  EXPECT_EQ(moved->Index(), 2);
}

TEST(Collection, ChangesReportOnceInsideAnUpdate) {
  TTestColumns cols(nullptr);
  auto* a = static_cast<TTestColumn*>(cols.Add());
  // Add already reported an update, which is cleared so that only the two property changes are
  // counted.
  cols.updates.clear();
  a->SetCaption("x");
  a->SetWidth(3);
  ASSERT_EQ(cols.updates.size(), 2u);
  EXPECT_EQ(cols.updates[0], a) << "a change of one item's own look";
  EXPECT_EQ(cols.updates[1], nullptr) << "a change that may move the others";
  cols.updates.clear();
  // Inside BeginUpdate and EndUpdate, updates are held back and reported as one Update(nullptr) at
  // the end. Notify is not held back.
  cols.BeginUpdate();
  cols.Add();
  a->SetCaption("y");
  cols.Clear();
  EXPECT_TRUE(cols.updates.empty());
  cols.EndUpdate();
  EXPECT_EQ(cols.updates, std::vector<TCollectionItem*>{nullptr});
  // The four notes are: a added, the second Add, and Clear removing both items. That is why
  // notes[1] is true and notes[3] is false.
  ASSERT_EQ(cols.notes.size(), 4u);
  EXPECT_TRUE(cols.notes[1].second);
  EXPECT_FALSE(cols.notes[3].second);
}

TEST(Collection, AssignCopiesItemsByTheirProperties) {
  TTestColumns from(nullptr), to(nullptr);
  static_cast<TTestColumn*>(from.Add())->SetCaption("Name");
  static_cast<TTestColumn*>(from.Add())->SetWidth(120);
  // The three existing items are discarded, not merged, so only the two copies remain.
  to.Add();
  to.Add();
  to.Add();
  // Each copy gets its values from the source item's published properties, Caption and Width.
  to.Assign(&from);
  ASSERT_EQ(to.Count(), 2);
  EXPECT_EQ(static_cast<TTestColumn*>(to.Items(0))->Caption(), "Name");
  EXPECT_EQ(static_cast<TTestColumn*>(to.Items(1))->Width(), 120);
  TComponent other(nullptr);
  // Only another collection can be assigned; a component is refused.
  EXPECT_THROW(to.Assign(&other), EToolkitError);
}

TEST(Collection, StreamsAsAnItemListInBothFormats) {
  const std::string text =
      "object Holder1: TColumnHolder\r\n"
      "  Columns = <\r\n"
      "    item\r\n"
      "      Caption = 'Name'\r\n"
      "      Width = 120\r\n"
      "    end\r\n"
      "    item\r\n"
      "      Caption = 'Size'\r\n"
      "    end>\r\n"
      "end\r\n";
  TColumnHolder holder(nullptr);
  // Reading the stream replaces this item, so the count afterwards is 2, not 3.
  holder.Columns()->Add();  // replaced by the stream's items
  // The text form is converted to the binary form, which the reader loads into the existing
  // holder.
  std::string bin = TTextToBinary::Convert(text);
  TReader(bin).ReadRootComponent(&holder);
  ASSERT_EQ(holder.Columns()->Count(), 2);
  auto* first = static_cast<TTestColumn*>(holder.Columns()->Items(0));
  EXPECT_EQ(first->Caption(), "Name");
  EXPECT_EQ(first->Width(), 120);
  EXPECT_EQ(static_cast<TTestColumn*>(holder.Columns()->Items(1))->Width(), 50);
  // Writing back gives the input exactly: the second item's Width equals the default of 50 and so
  // is not written.
  EXPECT_EQ(TComponentStreaming::ComponentToText(&holder), text);

  holder.Columns()->Clear();
  // With no items, the Columns property is left out entirely.
  EXPECT_EQ(TComponentStreaming::ComponentToText(&holder), "object Holder1: TColumnHolder\r\nend\r\n")
      << "an empty collection is not written";

  TColumnHolder bad(nullptr);
  // Colour is not a property of TTestColumn, so reading this item fails with an error that names
  // it.
  std::string wrong = TTextToBinary::Convert(
      "object H: TColumnHolder\r\n  Columns = <\r\n    item\r\n      Colour = 1\r\n    end>\r\nend");
  try {
    TReader(wrong).ReadRootComponent(&bad);
    FAIL();
  } catch (const EToolkitError& e) {
    EXPECT_NE(std::string(e.what()).find("Property Colour does not exist"), std::string::npos) << e.what();
  }
}
