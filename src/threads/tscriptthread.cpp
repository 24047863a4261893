/*
 * Publishes TScriptThread's OnExecute event and import flags to the toolkit's class system, and
 * starts its worker. Construction makes a helper keyed by the component's handle and registers it,
 * so other threads reach it by handle; destruction unregisters and releases it. The first Resume
 * copies the creator's declarations, exports each callback bound to "onexecute" and its extra
 * arguments into portable form, and hands them to the helper's worker. That worker runs each
 * callback in its own WorkerContextCall until cancelled. A warm worker is then prepared for the
 * next thread.
 */
#include "threads/tscriptthread.h"

#include "bridge/objecthandles.h"
#include "engine/tphpengine.h"
#include "engine/tphpmod.h"
#include "engine/tpsvphp.h"
#include "events/tphpscriptevents.h"
#include "threads/threadcounter.h"
#include "threads/warmcontext.h"
#include "threads/workercontextcall.h"
#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(
    TScriptThread, TComponent,
    {Event<&TScriptThread::OnExecute>("OnExecute", "TNotifyEvent"),
     Prop<&TScriptThread::ImportFunctions, &TScriptThread::ImportFunctions>("ImportFunctions", tiBoolean(), 1),
     Prop<&TScriptThread::ImportConstants, &TScriptThread::ImportConstants>("ImportConstants", tiBoolean(), 1),
     Prop<&TScriptThread::ImportClasses, &TScriptThread::ImportClasses>("ImportClasses", tiBoolean(), 1),
     Prop<&TScriptThread::ImportGlobals, &TScriptThread::ImportGlobals>("ImportGlobals", tiBoolean(), 0)})

namespace {

// One callback of the run, in the form that crosses to the worker.
struct PlannedCall {
  ThreadCallable callable;
  std::string refusal;  // why it cannot run in a thread
};

}  // namespace

TScriptThread::TScriptThread(TComponent* owner)
    : TComponent(owner), Worker(std::make_shared<TScriptThreadHelper>(bridge::handleOf(this))) {
  // The table holds only a weak pointer, so Worker here and the running worker's own reference are
  // what keep the helper alive.
  TScriptThreadHelper::Register(Worker);
}

TScriptThread::~TScriptThread() {
  // Unregistering first stops Find and All from reaching the helper by handle before it is
  // released; a running worker still holds its own reference.
  TScriptThreadHelper::Unregister(Handle());
  Worker->Release();
}

void TScriptThread::Resume() {
  // Later resumes only clear the suspended flag; the callbacks are taken once, at the first start.
  if (Worker->Started()) {
    Worker->Resume();
    return;
  }
  TPHPEngine* engine = TPHPEngine::instance();
  // Without an active engine nothing starts and Started stays false, so a later Resume tries
  // again.
  if (!engine || !engine->active()) return;
  Binding* b = engine->binding();
  // Everything the worker needs is copied here, on the main thread, out of the main
  // context's values: the worker never reads them.
  auto snapshot = CreatorThread == std::this_thread::get_id()
                      ? b->captureThreadSnapshot(ImportClasses, ImportConstants)
                      : b->narrowThreadSnapshot(CreatorSnapshot, ImportClasses, ImportConstants);
  std::vector<PlannedCall> calls;
  std::vector<PortableValue> extra;
  events::TPHPScriptEvents* bound = events::EventsOf(this, nullptr, false);
  events::TPHPScriptEventHandler* record = bound ? bound->Find("onexecute") : nullptr;
  // With OnExecute unassigned or no record, calls stays empty and the worker only counts out.
  if (OnExecute.Assigned() && record) {
    record->InThread = true;  // also callbacks added with event_add run in the thread
    for (const StoredValue& cb : record->Callbacks) {
      PlannedCall p;
      // A callback that cannot be exported still gets a call with a refusal, so the worker warns
      // instead of skipping it; "no callback" covers a failure that gave no reason.
      if (!b->exportCallable(cb, p.callable, p.refusal) && p.refusal.empty()) p.refusal = "no callback";
      calls.push_back(std::move(p));
    }
    for (const StoredValue& v : record->ExtraArgs) {
      PortableValue p;
      // An argument that cannot be exported is passed as a default PortableValue, which keeps the
      // positions of the others.
      if (!b->exportValue(v, p)) p = PortableValue();
      extra.push_back(std::move(p));
    }
  }
  TphpMOD* mod = TphpMOD::instance();
  std::function<void(TpsvPHP*)> afterRun = mod ? mod->psvPHP.AfterRun : nullptr;
  std::weak_ptr<TScriptThreadHelper> weak = Worker;
  int64_t handle = Handle();
  Worker->Start(
      [engine, snapshot, calls = std::move(calls), extra = std::move(extra), afterRun, weak, handle] {
        for (const PlannedCall& p : calls) {
          auto helper = weak.lock();
          if (helper && helper->Cancelled()) break;
          WorkerContextCall call;
          call.engine = engine;
          call.snapshot = snapshot;
          call.callable = p.callable;
          call.refusal = p.refusal;
          // The handle comes first, then the extras: with two extras, args is [handle, e1, e2].
          call.args.push_back(PortableValue::integer(handle));
          call.args.insert(call.args.end(), extra.begin(), extra.end());
          call.threadHandle = handle;
          call.scriptThread = helper.get();
          call.afterRun = afterRun;
          // With no helper left, the call is never given up.
          call.proceed = [helper] { return !helper || !helper->Cancelled(); };
          // Registering the executor and its interrupt token lets Suspend and Cancel interrupt the
          // running call; it is called with null once the call ends.
          call.onExecutor = [helper, engine](TpsvPHP* e) {
            if (helper) helper->SetExecutor(e, e ? engine->binding()->interruptToken() : nullptr);
          };
          call.run();
        }
        // This runs after the loop even when it broke on a cancel.
        ThreadCounter::instance().countOut();
      },
      snapshot);
  // The next thread finds a worker ready with these declarations.
  WarmContext::Prepare(engine, snapshot);
}

}  // namespace qv
