#include "controls/tdropfilestarget.h"

#include <QWidget>

#include "controls/qt/dropfilter.h"
#include "toolkit/controls/twincontrol.h"
#include "toolkit/kernel/publish.h"
#include "toolkit/kernel/tstringlist.h"
#include "toolkit/qt/qtwidgetpeer.h"

namespace qv::controls {

using C = TDropFilesTarget;
QV_DEFINE_CLASS(TDropFilesTarget, TComponent,
                {Prop<&C::Enabled, &C::SetEnabled>("Enabled", tiBoolean(), 1),
                 Prop<&C::TargetControl, &C::SetTargetControl>("TargetControl", ClassType<TWinControl>("TWinControl")),
                 Event<&C::FOnDropFiles>("OnDropFiles", "TDropFilesEvent")})

TDropFilesTarget::TDropFilesTarget(TComponent* owner) : TComponent(owner) {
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
    Unhook();
    target_ = nullptr;
  }
}

void TDropFilesTarget::Hook() {
  if (!enabled_ || !target_ || widget_ || Destroying() || target_->Destroying()) return;
  auto* peer = dynamic_cast<QtWidgetPeer*>(target_->Peer());
  if (!peer) return;
  widget_ = peer->Widget();
  widget_->setAcceptDrops(true);
  filter_ = new DropFilter(widget_, [this](const std::vector<std::string>& f, int x, int y) { Dropped(f, x, y); });
  widget_->installEventFilter(filter_);
}

void TDropFilesTarget::Unhook() {
  if (widget_) {
    widget_->setAcceptDrops(false);
    if (filter_) widget_->removeEventFilter(filter_);
  }
  delete filter_.data();
  widget_ = nullptr;
}

void TDropFilesTarget::Dropped(const std::vector<std::string>& files, int x, int y) {
  if (!FOnDropFiles.Code) return;
  TStringList names;
  for (const std::string& f : files) names.Add(f);
  try {
    CallEvent<TDropFilesEvent>(FOnDropFiles, this, static_cast<TStrings*>(&names), x, y);
  } catch (...) {
  }
}

}  // namespace qv::controls
