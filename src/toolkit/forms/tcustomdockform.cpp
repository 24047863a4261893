/*
 * Implements the floating dock form. It is built as a sizeable tool window that accepts docking.
 * Each docked client is aligned to fill it, the form takes the client's caption when it has none,
 * and it shows itself unless it is still loading. When the last client leaves, it hides and
 * releases itself.
 */
#include "toolkit/forms/tcustomdockform.h"

#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TCustomDockForm, TCustomForm,
                PublishList({},
                            "BorderStyle Caption Color DockSite DragKind DragMode Font Height Left Top "
                            "UseDockManager Visible Width OnClose OnDockDrop OnDockOver OnUnDock",
                            &TCustomForm::CatalogProp))

TCustomDockForm::TCustomDockForm(TComponent* owner) : TCustomForm(owner) {
  SetBorderStyle(bsSizeToolWin);
  SetDockSite(true);
}

void TCustomDockForm::DoAddDockClient(TControl* client, const TRect& rect) {
  TCustomForm::DoAddDockClient(client, rect);
  client->SetAlign(alClient);
  if (GetText().empty()) SetText(client->Caption());
  if (!(ComponentState() & csLoading)) Show();
}

// The last client gone: the form hides and frees itself after the current event.
void TCustomDockForm::DoRemoveDockClient(TControl* client) {
  TCustomForm::DoRemoveDockClient(client);
  // A client that is being destroyed is left as it is.
  if (!client->Destroying()) client->SetAlign(alNone);
  if (DockClientCount() > 0 || Destroying()) return;
  Hide();
  Release();
}

}  // namespace qv
