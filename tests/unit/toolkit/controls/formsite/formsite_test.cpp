// Controls reach the form they sit on only through its form site: a top-level control of this
// test, which is no form, hears their modal results, closes, focus and removals.
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "toolkit/controls/tformsite.h"
#include "toolkit/controls/twincontrol.h"
#include "toolkit/forms/tcustomform.h"
#include "toolkit/stdctrls/tbitbtn.h"
#include "toolkit/stdctrls/tbutton.h"
#include "toolkit/stdctrls/tpanel.h"

using namespace qv;

namespace {

// A control that is its own form site: FormSite returns this, so controls below it send their
// modal results, closes, focus and removals here, where each is logged.
class TTestSite : public TWinControl, public TFormSite {
 public:
  explicit TTestSite(std::vector<std::string>& log) : TWinControl(nullptr), log_(log) {}
  TFormSite* FormSite() override { return this; }

  void FocusMovedTo(TWinControl* control) override { log_.push_back("focus " + control->Name()); }
  void ControlRemoved(TWinControl* control) override { log_.push_back("removed " + control->Name()); }
  void SetActiveControl(TWinControl* control) override { log_.push_back("active " + control->Name()); }
  bool KeyPreview() const override { return false; }
  bool IsShortCut(uint16_t key, TShiftState) override { return false; }
  bool DialogKey(uint16_t key, TShiftState) override { return false; }
  void SetModalResult(int result) override { log_.push_back("modal " + std::to_string(result)); }
  void Close() override { log_.push_back("close"); }

 private:
  std::vector<std::string>& log_;
};

// Owner and parent are set separately, so a control can be owned by the site while sitting on a
// panel.
template <class T>
T* Make(TComponent* owner, TWinControl* parent, const char* name) {
  auto* c = new T(owner);
  c->SetName(name);
  c->SetParent(parent);
  return c;
}

}  // namespace

TEST(FormSite, ControlsReachTheSiteOfTheirTopLevelControl) {
  std::vector<std::string> log;
  TTestSite site(log);
  auto* panel = Make<TPanel>(&site, &site, "Panel1");
  auto* ok = Make<TButton>(&site, panel, "Ok");
  auto* plain = Make<TButton>(&site, panel, "Plain");
  auto* close = Make<TBitBtn>(&site, panel, "CloseBtn");
  ok->SetModalResult(mrOk);
  close->SetKind(bkClose);

  EXPECT_EQ(ok->ParentForm(), &site);
  EXPECT_EQ(ok->ParentFormSite(), static_cast<TFormSite*>(&site));
  EXPECT_EQ(GetParentForm(ok), nullptr);  // a site, but no form

  // Ok's mrOk is logged as "modal 1". Plain has no modal result and logs nothing. The bkClose
  // button calls Close, and SetFocus goes to SetActiveControl.
  ok->Click();
  plain->Click();
  close->Click();
  ok->SetFocus();
  delete plain;
  // Deleting the panel removes CloseBtn, then Ok, then the panel itself, each reported to the
  // site.
  delete panel;  // takes its remaining children with it
  EXPECT_EQ(log, (std::vector<std::string>{"modal 1", "close", "active Ok", "removed Plain", "removed CloseBtn",
                                           "removed Ok", "removed Panel1"}));
}

TEST(FormSite, ControlsWithoutSiteHaveNoForm) {
  TPanel top(nullptr);
  auto* button = Make<TButton>(&top, &top, "B");
  button->SetModalResult(mrCancel);
  EXPECT_EQ(button->ParentForm(), nullptr);
  EXPECT_EQ(button->ParentFormSite(), nullptr);
  // Without a site there is no form, so the button cannot take focus. Its modal result has nowhere
  // to go, and the click does not throw.
  EXPECT_FALSE(button->CanFocus());
  EXPECT_NO_THROW(button->Click());
}

TEST(FormSite, AFormIsItsOwnSite) {
  TCustomForm form(nullptr);
  auto* button = Make<TButton>(&form, &form, "B");
  button->SetModalResult(mrCancel);
  EXPECT_EQ(button->ParentForm(), &form);
  EXPECT_EQ(GetParentForm(button), &form);
  // GetParentForm of a form returns the form itself.
  EXPECT_EQ(GetParentForm(&form), &form);
  button->Click();
  EXPECT_EQ(form.ModalResult(), mrCancel);
}
