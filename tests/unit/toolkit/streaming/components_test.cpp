// Components written and read through their published properties: the toolkit's order and
// defaults, nested font properties, string lists, menus, references, stream positions and
// the errors of bad input.
#include <gtest/gtest.h>

#include "streamingtest.h"

#include "toolkit/forms/tform.h"
#include "toolkit/graphics/tfont.h"
#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/kernel/tmemorystream.h"
#include "toolkit/kernel/tstrings.h"
#include "toolkit/menus/tmainmenu.h"
#include "toolkit/menus/tmenuitem.h"
#include "toolkit/menus/tpopupmenu.h"
#include "toolkit/stdctrls/tbutton.h"
#include "toolkit/stdctrls/tedit.h"
#include "toolkit/stdctrls/tlistbox.h"
#include "toolkit/stdctrls/tpanel.h"
#include "toolkit/streaming/tbinarytotext.h"
#include "toolkit/streaming/tcomponentstreaming.h"
#include "toolkit/streaming/treader.h"
#include "toolkit/streaming/ttexttobinary.h"
#include "toolkit/streaming/twriter.h"

using namespace qv;
using qv::test::ErrorOf;
using qv::test::Str;

namespace {

// The text first goes through the text-to-binary converter, so every read here exercises that
// converter as well; the reader fills the given root.
TComponent* Load(const std::string& text, TComponent* root) {
  std::string bin = TTextToBinary::Convert(text);
  return TReader(bin).ReadRootComponent(root);
}

// The item is owned by owner, but only Add places it in a menu's item tree; ownership and menu
// structure are set apart.
TMenuItem* Item(TComponent* owner, const char* name, const char* caption) {
  auto* item = new TMenuItem(owner);
  item->SetName(name);
  item->SetCaption(caption);
  return item;
}

}  // namespace

// A small menu, byte for byte: header strings, a string and a 16-bit integer property,
// property and child lists each ended by a zero byte.
TEST(ComponentWriter, SmallMenuByteForByte) {
  TMainMenu menu(nullptr);
  menu.SetName("MainMenu1");
  TMenuItem* file = Item(&menu, "File1", "&File");
  // The writer follows the item tree built by Add, not ownership: Open1 is written inside File1
  // though both are owned by the menu.
  menu.Items()->Add(file);
  TMenuItem* open = Item(&menu, "Open1", "Open");
  open->SetShortCut(16463);
  file->Add(open);
  // MainMenu1 holds only default values, so its property list is just the ending zero byte; names
  // go in the header, never as properties; ShortCut 16463 appears as its two bytes 0x4F 0x40, low
  // byte first, after one leading byte.
  std::string expected = "TPF0" + Str("TMainMenu") + Str("MainMenu1") + '\0' + Str("TMenuItem") + Str("File1") +
                         Str("Caption") + '\x06' + Str("&File") + '\0' + Str("TMenuItem") + Str("Open1") +
                         Str("Caption") + '\x06' + Str("Open") + Str("ShortCut") + std::string("\x03\x4F\x40", 3) +
                         '\0' + '\0' +  // Open1
                         '\0' +         // File1's children
                         '\0';          // MainMenu1's children
  EXPECT_EQ(TWriter::WriteToString(&menu), expected);
  // The text form indents two spaces per nesting level, quotes strings and ends each line with
  // CRLF.
  EXPECT_EQ(TBinaryToText::Convert(expected),
            "object MainMenu1: TMainMenu\r\n  object File1: TMenuItem\r\n    Caption = '&File'\r\n"
            "    object Open1: TMenuItem\r\n      Caption = 'Open'\r\n      ShortCut = 16463\r\n    end\r\n"
            "  end\r\nend\r\n");
}

TEST(ComponentWriter, DefaultsParentValuesAndSubObjects) {
  TForm form(nullptr);
  form.SetName("Form1");
  auto* edit = new TEdit(&form);
  // The form owns the edit through the constructor and holds it on screen through SetParent; the
  // two links are set apart.
  edit->SetParent(&form);
  edit->SetName("Edit1");
  std::string text = TComponentStreaming::ComponentToText(&form);
  // The edit keeps its parent's font: no Font lines, no ParentFont line.
  size_t editAt = text.find("object Edit1: TEdit");
  ASSERT_NE(editAt, std::string::npos) << text;
  EXPECT_EQ(text.find("Font.", editAt), std::string::npos) << text;
  // This search runs over the whole text, so no object at all may write a Name property.
  EXPECT_EQ(text.find(" Name = "), std::string::npos) << "the name is the header's";
  EXPECT_EQ(text.find("Enabled ="), std::string::npos) << "defaults are not written";
  // Each change moves a property off its default, so each is now written; nested font values come
  // out as dotted Font lines at the child's indentation.
  edit->SetParentFont(false);
  edit->Font()->SetStyle(SetOf({fsBold}));
  edit->Font()->SetColor(clRed);
  edit->SetEnabled(false);
  text = TComponentStreaming::ComponentToText(&form);
  editAt = text.find("object Edit1: TEdit");
  for (const char* line : {"    Enabled = False\r\n", "    Font.Color = clRed\r\n", "    Font.Style = [fsBold]\r\n",
                           "    ParentFont = False\r\n"})
    EXPECT_NE(text.find(line, editAt), std::string::npos) << line << text;
}

// Write a form with nested panels, edits, a list with items and a menu; read it into a new
// form: the same text comes back, with the same children and values.
TEST(ComponentReader, FormRoundTrip) {
  TForm form(nullptr);
  form.SetName("Form1");
  form.SetCaption("Round trip");
  auto* outer = new TPanel(&form);
  outer->SetParent(&form);
  outer->SetName("Outer");
  outer->SetAlign(alClient);
  auto* inner = new TPanel(&form);
  inner->SetParent(outer);
  inner->SetName("Inner");
  inner->SetBounds(5, 6, 70, 80);
  auto* edit = new TEdit(&form);
  edit->SetParent(inner);
  edit->SetName("Edit1");
  edit->SetText("it's\r\n\xC3\xA9t\xC3\xA9");
  auto* list = new TListBox(&form);
  list->SetParent(outer);
  list->SetName("List1");
  list->Items()->Add("one");
  list->Items()->Add("two words");
  auto* menu = new TMainMenu(&form);
  menu->SetName("Menu1");
  TMenuItem* file = Item(&form, "File1", "&File");
  menu->Items()->Add(file);
  file->Add(Item(&form, "Open1", "&Open"));
  file->Add(Item(&form, "Sep1", "-"));
  form.SetMenu(menu);
  auto* popup = new TPopupMenu(&form);
  popup->SetName("Popup1");
  list->SetPopupMenu(popup);
  list->SetParentFont(false);
  list->Font()->SetName("Courier New");
  list->Font()->SetSize(14);

  // The first text is the reference: the copy must write exactly the same text, so any value lost
  // or added on reading shows as a difference.
  std::string text = TComponentStreaming::ComponentToText(&form);
  TForm copy(nullptr);
  // The copy starts empty; every child, item and reference in it comes from the text.
  Load(text, &copy);
  EXPECT_EQ(TComponentStreaming::ComponentToText(&copy), text) << "first:\n" << text;

  EXPECT_EQ(copy.Name(), "Form1");
  EXPECT_EQ(copy.Caption(), "Round trip");
  auto* edit2 = dynamic_cast<TEdit*>(copy.FindComponent("Edit1"));
  ASSERT_TRUE(edit2);
  EXPECT_EQ(edit2->Text(), edit->Text());
  // Parent links come back as well as ownership: Edit1 sits in Inner, which sits in Outer.
  EXPECT_EQ(edit2->Parent(), copy.FindComponent("Inner"));
  EXPECT_EQ(edit2->Parent()->Parent(), copy.FindComponent("Outer"));
  EXPECT_EQ(dynamic_cast<TPanel*>(copy.FindComponent("Inner"))->BoundsRect(), inner->BoundsRect());
  auto* list2 = dynamic_cast<TListBox*>(copy.FindComponent("List1"));
  ASSERT_TRUE(list2);
  EXPECT_EQ(list2->Items()->Text(), "one\r\ntwo words\r\n");
  EXPECT_EQ(list2->Font()->Name(), "Courier New");
  EXPECT_EQ(list2->Font()->Size(), 14);
  // References to other components, the popup here and the form's menu below, resolve to the
  // components of the copy, not the originals.
  EXPECT_EQ(list2->PopupMenu(), copy.FindComponent("Popup1"));
  ASSERT_TRUE(copy.Menu());
  EXPECT_EQ(copy.Menu(), copy.FindComponent("Menu1"));
  ASSERT_EQ(copy.Menu()->Items()->Count(), 1);
  TMenuItem* file2 = copy.Menu()->Items()->Items(0);
  EXPECT_EQ(file2->Caption(), "&File");
  // The separator item with caption "-" is read like any other item.
  ASSERT_EQ(file2->Count(), 2);
  EXPECT_EQ(file2->Items(1)->Caption(), "-");
  // The loading state is cleared on the root and on the children once reading ends.
  EXPECT_FALSE(copy.ComponentState() & csLoading);
  EXPECT_FALSE(edit2->ComponentState() & csLoading);
}

TEST(ComponentReader, NullRootCreatesTheNamedClassAndStreamsKeepTheirPlace) {
  TPanel panel(nullptr);
  panel.SetName("P1");
  panel.SetCaption("Hi");
  TMemoryStream stream;
  // Two bytes written first check that offsets are taken from where the stream stands, not from
  // its start.
  stream.Write("xy", 2);
  TComponentStreaming::WriteComponentRes(&stream, "panel", &panel);
  // end marks where the resource stops; the "tail" written after it must be left unread.
  int64_t end = stream.Position();
  stream.Write("tail", 4);
  std::string data = stream.DataString();
  // The resource name is stored in upper case, "panel" becoming "PANEL", inside an 11-byte header
  // that starts at offset 2.
  EXPECT_EQ(data.substr(2, 11), std::string("\xFF\x0A\x00PANEL\x00\x30\x10", 11));
  // The size sits at offsets 13 to 16 and counts the binary form alone: that starts at 2 + 11 + 4
  // = 17, so its length is end - 17, expected in the first byte with the other three zero.
  EXPECT_EQ(data.substr(13, 4), (std::string{char(end - 17), 0, 0, 0})) << "size of the binary form";
  stream.SetPosition(2);
  // With a null root the reader creates the class named in the data, TPanel here, and the test
  // deletes it itself.
  TComponent* read = TComponentStreaming::ReadComponentRes(&stream, nullptr);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->ClassName(), "TPanel");
  EXPECT_EQ(read->Name(), "P1");
  EXPECT_EQ(static_cast<TPanel*>(read)->Caption(), "Hi");
  EXPECT_EQ(stream.Position(), end) << "the reader stops after the component";
  delete read;
}

TEST(ComponentReader, TextToResourceHeaderNamesTheClass) {
  std::string res = TComponentStreaming::TextToResource("object F: TForm\nend");
  std::string bin = TTextToBinary::Convert("object F: TForm\nend");
  // The header names the class in upper case, the converted binary's length fills the first size
  // byte, and the binary form follows unchanged.
  EXPECT_EQ(res, std::string("\xFF\x0A\x00TFORM\x00\x30\x10", 11) + char(bin.size()) + std::string(3, '\0') + bin);
  // A child-position prefix in front of the class name is skipped whole.
  res = TComponentStreaming::TextToResource("inherited F: TForm [300]\nend");
  EXPECT_EQ(res.substr(0, 9), std::string("\xFF\x0A\x00TFORM\x00", 9));
  // A class name of 70 characters, T and 69 x, is refused with the stream format error.
  EXPECT_EQ(ErrorOf([] { TComponentStreaming::TextToResource("object F: T" + std::string(69, 'x') + "\nend"); }),
            "Invalid stream format");
  TMemoryStream bad;
  bad.Write("\xFF\x0B\x00", 3);
  bad.SetPosition(0);
  // A header that differs from the written one in its second byte is refused before any component
  // is read.
  EXPECT_EQ(ErrorOf([&] { TComponentStreaming::ReadComponentRes(&bad, nullptr); }), "Invalid stream format");
}

TEST(ComponentReader, ErrorsCarryTheToolkitMessages) {
  const std::pair<const char*, const char*> cases[] = {
      {"object F: TForm\n object B: TButton\n Foo = 1\n end\nend", "Error reading B.Foo: Property Foo does not exist"},
      {"object F: TForm\n object B: TNope\n end\nend", "Class TNope not found"},
      {"object F: TForm\n Align = alSideways\nend", "Error reading F.Align: Invalid property value"},
      {"object F: TForm\n Width = 'wide'\nend", "Error reading F.Width: Invalid property value"},
      {"object F: TForm\n Caption = 5\nend", "Error reading F.Caption: Invalid property value"},
      {"object F: TForm\n Anchors = [akLeft, akNowhere]\nend", "Error reading F.Anchors: Invalid property value"},
      {"object F: TForm\n Font.Color.X = 1\nend", "Error reading F.Font.Color.X: Invalid property path"},
      {"object F: TForm\n Color = clNoSuchColor\nend", "Error reading F.Color: Invalid property value"},
      {"object F: TForm\n OnClick = FormClick\nend", "Error reading F.OnClick: Invalid property value"},
      {"object F: TForm\n object B: TButton\n end\n object B: TButton\n end\nend",
       "A component named B already exists"},
  };
  // Each case reads into a fresh form, so nothing made by an earlier case can clash; property
  // errors name the component and the property path.
  for (auto& [text, message] : cases) {
    TForm form(nullptr);
    EXPECT_EQ(ErrorOf([&] { Load(text, &form); }), message) << text;
  }
  TForm form(nullptr);
  std::string bin = TTextToBinary::Convert("object F: TForm\nend");
  // A changed signature in the first four bytes fails as a format error, while a stream cut one
  // byte short fails as a read error.
  EXPECT_EQ(ErrorOf([&] { TReader("TPF1" + bin.substr(4)).ReadRootComponent(&form); }), "Invalid stream format");
  EXPECT_EQ(ErrorOf([&] { TReader(bin.substr(0, bin.size() - 1)).ReadRootComponent(&form); }), "Stream read error");
}

// What was read before an error stays; the child being read when it happened is freed with
// its subtree; nothing is left loading.
TEST(ComponentReader, ErrorKeepsWhatWasReadBefore) {
  TForm form(nullptr);
  std::string text =
      "object F: TForm\n Caption = 'Before'\n object B1: TButton\n Caption = 'one'\n end\n"
      " object P: TPanel\n object B2: TButton\n end\n object B3: TButton\n Bad = 1\n end\n end\n"
      " object B4: TButton\n end\nend";
  // B3 lies inside P: the error in B3 frees P together with B2 and B3, and B4, which follows P, is
  // never read.
  EXPECT_EQ(ErrorOf([&] { Load(text, &form); }), "Error reading B3.Bad: Property Bad does not exist");
  EXPECT_EQ(form.Caption(), "Before");
  ASSERT_TRUE(form.FindComponent("B1"));
  EXPECT_EQ(static_cast<TButton*>(form.FindComponent("B1"))->Caption(), "one");
  EXPECT_FALSE(form.FindComponent("P"));
  EXPECT_FALSE(form.FindComponent("B2"));
  EXPECT_FALSE(form.FindComponent("B3"));
  EXPECT_FALSE(form.FindComponent("B4"));
  // Only B1 is left among the form's components.
  EXPECT_EQ(form.ComponentCount(), 1);
  EXPECT_FALSE(form.ComponentState() & csLoading);
  EXPECT_FALSE(form.FindComponent("B1")->ComponentState() & csLoading);
}

TEST(ComponentReader, ReferencesResolveAfterLoadingAndUnknownOnesStayUnset) {
  TForm form(nullptr);
  // PopupMenu = Pop refers forward to a component defined later, so it can only be set after the
  // whole form is read.
  Load(
      "object F: TForm\n object L: TListBox\n PopupMenu = Pop\n end\n"
      " object E: TEdit\n PopupMenu = Missing\n end\n object Pop: TPopupMenu\n end\nend",
      &form);
  EXPECT_EQ(static_cast<TListBox*>(form.FindComponent("L"))->PopupMenu(), form.FindComponent("Pop"));
  // A name that matches no component leaves the reference null rather than raising an error.
  EXPECT_EQ(static_cast<TEdit*>(form.FindComponent("E"))->PopupMenu(), nullptr);
}

TEST(ComponentReader, AnchorsKeepTheLoadedDistances) {
  TForm form(nullptr);
  Load(
      "object F: TForm\n ClientWidth = 300\n ClientHeight = 200\n"
      " object B: TButton\n Left = 220\n Top = 160\n Width = 70\n Height = 30\n Anchors = [akRight, akBottom]\n "
      "end\nend",
      &form);
  auto* b = static_cast<TButton*>(form.FindComponent("B"));
  // Right and bottom anchors keep the loaded distances: the right edge 220 + 70 = 290 is 10 from
  // 300 and the bottom 160 + 30 = 190 is 10 from 200, so at 400 by 250 Left becomes 400 - 10 - 70
  // = 320 and Top 250 - 10 - 30 = 210.
  form.SetClientWidth(400);
  form.SetClientHeight(250);
  EXPECT_EQ(b->Left(), 320);
  EXPECT_EQ(b->Top(), 210);
}
