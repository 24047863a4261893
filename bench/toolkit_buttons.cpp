// Creates 1,000 buttons on a shown form, five published properties set on each by name through
// the run-time type information, and prints the time taken and the memory per button.
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include "toolkit/forms/tform.h"
#include "toolkit/kernel/rtti.h"
#include "toolkit/stdctrls/tbutton.h"

using namespace qv;

namespace {
// Reads the second field of /proc/self/statm, the resident page count, and converts pages to KiB;
// with 4096-byte pages each page counts as 4 KiB.
long RssKb() {
  std::ifstream in("/proc/self/statm");
  long pages = 0, resident = 0;
  in >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}
}  // namespace

int main(int argc, char** argv) {
  if (!getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  // The floor of 1 keeps the per-button divisions below defined when the argument is 0 or not a
  // number.
  const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 1000;
  // Class and property lookups happen once, before timing, so the loop measures only creation and
  // the by-name sets.
  const TClassInfo* buttonClass = TClassInfo::Find("TButton");
  const TPropInfo* left = buttonClass->FindProp("Left");
  const TPropInfo* top = buttonClass->FindProp("Top");
  const TPropInfo* width = buttonClass->FindProp("Width");
  const TPropInfo* caption = buttonClass->FindProp("Caption");
  const TPropInfo* tabStop = buttonClass->FindProp("TabStop");

  auto* form = new TForm(nullptr);
  form->SetBounds(0, 0, 1024, 768);
  form->Show();
  app.processEvents();

  // uordblks is glibc's count of bytes in allocated blocks, so its growth divided by count gives
  // the heap per button.
  struct mallinfo2 before = mallinfo2();
  long rssBefore = RssKb();
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < count; ++i) {
    // CreateComponent makes the button with the form as owner; the cast gives access to SetParent,
    // which the loop needs before setting bounds.
    auto* b = static_cast<TWinControl*>(buttonClass->CreateComponent(form));
    b->SetParent(form);
    SetOrdProp(b, left, (i % 40) * 25);
    SetOrdProp(b, top, (i / 40) * 25);
    SetOrdProp(b, width, 24);
    SetStrProp(b, caption, "B" + std::to_string(i));
    // A value of 0 turns the tab stop off.
    SetOrdProp(b, tabStop, 0);
  }
  // Creation ends here; the following processEvents pass is timed apart as the first event pass,
  // where work queued by the creation runs.
  auto t1 = std::chrono::steady_clock::now();
  app.processEvents();
  auto t2 = std::chrono::steady_clock::now();
  struct mallinfo2 after = mallinfo2();
  long rssAfter = RssKb();

  double createMs = std::chrono::duration<double, std::milli>(t1 - t0).count();
  double paintMs = std::chrono::duration<double, std::milli>(t2 - t1).count();
  double heapPer = double(after.uordblks - before.uordblks) / count;
  std::printf("buttons created:            %d\n", count);
  std::printf("create + 5 RTTI sets:       %.1f ms (%.1f us per button)\n", createMs, createMs * 1000 / count);
  std::printf("first event pass after:     %.1f ms\n", paintMs);
  std::printf("heap per button:            %.0f bytes (component + Qt widget)\n", heapPer);
  std::printf("resident growth per button: %.1f KiB\n", double(rssAfter - rssBefore) / count);

  auto t3 = std::chrono::steady_clock::now();
  // The buttons were created with the form as owner, and this delete is timed as freeing the form.
  delete form;
  auto t4 = std::chrono::steady_clock::now();
  std::printf("freeing the form:           %.1f ms\n", std::chrono::duration<double, std::milli>(t4 - t3).count());
  return 0;
}
