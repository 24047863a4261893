// Edit masks: the field a text gives and the text a field gives, for masks with literals,
// blanks, case rules, the keep-right rule and without saved literals; and typing into a mask
// edit, which skips literals and refuses characters a place does not take.
#include <gtest/gtest.h>

#include "toolkit/comctrls/teditmask.h"
#include "toolkit/comctrls/tmaskedit.h"
#include "toolkit/kernel/tutf16.h"

using namespace qv;

namespace {

std::string U8(const std::u16string& s) { return TUtf16::ToUtf8(s); }
std::u16string U16(const std::string& s) { return TUtf16::FromUtf8(s); }

struct MaskCase {
  const char* mask;
  const char* text;
  const char* field;   // what the edit shows
  const char* result;  // the Text read back
};

TEST(EditMask, FieldAndTextBothWays) {
  const MaskCase cases[] = {
      {"!99/99/0000;1;_", "12/3", "12/3_/____", "12/3 /    "},
      {"!99/99/0000;1;_", "", "__/__/____", "  /  /    "},
      {"(999) 000-0000;0;_", "5551234567", "(555) 123-4567", "5551234567"},
      {"(999) 000-0000;0;_", "555123", "(555) 123-____", "555123"},
      {">LL-00;1;*", "ab-12", "AB-12", "AB-12"},
      {">L<ll;0;_", "aBC", "Abc", "Abc"},
      {"000;0;_", "1 3", "1_3", "1 3"},
      {"!000;0;_", "7", "__7", "7"},
      {"\\A00;1;_", "A42", "A42", "A42"},
      {"00_00;0;#", "1234", "12 34", "1234"},
  };
  for (const MaskCase& c : cases) {
    TEditMask m(c.mask);
    std::u16string field = m.EditTextOf(U16(c.text));
    EXPECT_EQ(U8(field), c.field) << c.mask << " / " << c.text;
    EXPECT_EQ(U8(m.TextOf(field)), c.result) << c.mask << " / " << c.text;
  }
}

TEST(EditMask, Places) {
  TEditMask m("#0L;1;_");
  EXPECT_TRUE(m.Accepts(0, u'-'));
  EXPECT_FALSE(m.Accepts(1, u'-'));
  EXPECT_FALSE(m.Accepts(2, u'5'));
  EXPECT_TRUE(m.Accepts(2, u'x'));
  TEditMask plain("abc");
  EXPECT_TRUE(plain.SaveLiterals());
  EXPECT_EQ(plain.Blank(), u'_');
}

TEST(MaskEdit, TypingSkipsLiteralsAndRefusesWrongCharacters) {
  TMaskEdit edit(nullptr);
  edit.SetEditMask("00/00;1;_");
  EXPECT_EQ(edit.EditText(), "__/__");
  edit.SetSelStart(0);
  for (char16_t ch : std::u16string(u"1x2345")) edit.TypeChar(ch);
  EXPECT_EQ(edit.EditText(), "12/34");
  EXPECT_EQ(edit.GetText(), "12/34");
  EXPECT_FALSE(edit.TypeChar(u'9'));  // no place left
  edit.SetEditMask("");
  EXPECT_EQ(edit.GetText(), "12/34");  // a mask going keeps the text
}

}  // namespace
