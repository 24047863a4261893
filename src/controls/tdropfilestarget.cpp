/*
 * Connects a windowed control's peer to this component as its file-drop sink and passes each drop
 * on to the OnDropFiles handler. Hook sets the sink on the target's current peer and Unhook clears
 * it. Each change of Enabled or of the target unhooks first and hooks again, and the window
 * observer callbacks do the same when the target's window is re-created. A free notification
 * clears both references when the target goes away.
 */
#include "controls/tdropfilestarget.h"

#include "toolkit/controls/twincontrol.h"
#include "toolkit/kernel/publish.h"
#include "toolkit/kernel/tstringlist.h"

namespace qv::controls {

using C = TDropFilesTarget;
QV_DEFINE_CLASS(TDropFilesTarget, TComponent,
                {Prop<&C::Enabled, &C::SetEnabled>("Enabled", tiBoolean(), 1),
                 Prop<&C::TargetControl, &C::SetTargetControl>("TargetControl", ClassType<TWinControl>("TWinControl")),
                 Event<&C::FOnDropFiles>("OnDropFiles", "TDropFilesEvent")})

TDropFilesTarget::TDropFilesTarget(TComponent* owner) : TComponent(owner) {
  // An owner that is a windowed control becomes the target at once.
  if (auto* w = As<TWinControl>(owner)) SetTargetControl(w);
}

TDropFilesTarget::~TDropFilesTarget() {
  Unhook();
  if (target_) target_->RemoveWindowObserver(this);
}

void TDropFilesTarget::SetEnabled(bool v) {
  Unhook();
  enabled_ = v;
  Hook();
}

void TDropFilesTarget::SetTargetControl(TWinControl* v) {
  Unhook();
  if (target_) {
    target_->RemoveWindowObserver(this);
    target_->RemoveFreeNotification(this);
  }
  target_ = v;
  if (target_) {
    target_->FreeNotification(this);
    target_->AddWindowObserver(this);
  }
  Hook();
}

void TDropFilesTarget::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  // The control part of the target is gone by now, and its observer list with it.
  if (operation == opRemove && component == target_) {
    hooked_ = nullptr;  // went with the window
    target_ = nullptr;
  }
}

void TDropFilesTarget::Hook() {
  // Does nothing while disabled, without a target, already hooked, or while either side is being
  // destroyed, so repeated calls register the sink once.
  if (!enabled_ || !target_ || hooked_ || Destroying() || target_->Destroying()) return;
  hooked_ = target_->Peer();
  if (hooked_) hooked_->SetFileDropSink(this);
}

void TDropFilesTarget::Unhook() {
  if (hooked_) hooked_->SetFileDropSink(nullptr);
  hooked_ = nullptr;
}

void TDropFilesTarget::FilesDropped(const std::vector<std::string>& files, int x, int y) {
  // With no handler assigned, the names are not even copied into a list.
  if (!FOnDropFiles.Code) return;
  TStringList names;
  for (const std::string& f : files) names.Add(f);
  // Anything the handler throws is caught and dropped here, so it does not leave the drop
  // callback.
  try {
    CallEvent<TDropFilesEvent>(FOnDropFiles, this, static_cast<TStrings*>(&names), x, y);
  } catch (...) {
  }
}

}  // namespace qv::controls
