// A component that lets a windowed control accept files dropped from other programs (the
// desktop's drag and drop) and reports them through OnDropFiles.
#pragma once
#include "toolkit/controls/tcontrol.h"
#include "toolkit/kernel/tcomponent.h"

namespace qv {
class TWinControl;
class TStrings;
}  // namespace qv

namespace qv::controls {

// OnDropFiles(Sender, Files, X, Y): the dropped names, the drop point in the target's client area.
using TDropFilesEvent = void (*)(void* data, TObject* sender, TStrings* files, int x, int y);

class TDropFilesTarget : public TComponent, private TWindowObserver, private TFileDropSink {
  QV_CLASS(TDropFilesTarget)
 public:
  explicit TDropFilesTarget(TComponent* owner);
  ~TDropFilesTarget() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  TWinControl* TargetControl() const { return target_; }
  void SetTargetControl(TWinControl* v);

  TMethod FOnDropFiles;

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  // The target's window may be re-created (re-parenting does that): hook each new one.
  void WindowCreated(TControl*) override { Hook(); }
  void WindowDestroying(TControl*) override { Unhook(); }
  void Hook();
  void Unhook();
  void FilesDropped(const std::vector<std::string>& files, int x, int y) override;
  bool enabled_ = true;
  TWinControl* target_ = nullptr;
  TWidgetPeer* hooked_ = nullptr;  // the target's window while it takes drops
};

}  // namespace qv::controls
