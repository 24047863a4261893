// Print options dialog (copies, page range, collation).
#pragma once
#include "toolkit/dialogs/tcommondialog.h"

namespace qv {

// Run and tiPrintRange both rely on this order: a value is used directly as a choice index and a
// name position.
enum TPrintRange { prAllPages, prSelection, prPageNums };

// Plain holder of print settings. Setters only store, and Run reads and writes the fields
// directly.
class TPrintDialog : public TCommonDialog {
  QV_CLASS(TPrintDialog)
 public:
  explicit TPrintDialog(TComponent* owner) : TCommonDialog(owner) {}
  bool Collate() const { return collate_; }
  void SetCollate(bool v) { collate_ = v; }
  int Copies() const { return copies_; }
  void SetCopies(int v) { copies_ = v; }
  int FromPage() const { return fromPage_; }
  void SetFromPage(int v) { fromPage_ = v; }
  int ToPage() const { return toPage_; }
  void SetToPage(int v) { toPage_ = v; }
  int MinPage() const { return minPage_; }
  void SetMinPage(int v) { minPage_ = v; }
  int MaxPage() const { return maxPage_; }
  void SetMaxPage(int v) { maxPage_ = v; }
  uint32_t Options() const { return options_; }
  void SetOptions(uint32_t v) { options_ = v; }
  bool PrintToFile() const { return printToFile_; }
  void SetPrintToFile(bool v) { printToFile_ = v; }
  TPrintRange PrintRange() const { return printRange_; }
  void SetPrintRange(TPrintRange v) { printRange_ = v; }

 protected:
  bool Run() override;

 private:
  bool collate_ = false, printToFile_ = false;
  // Run reads minPage_ and maxPage_ only as bounds for the From and To fields, and never writes
  // them.
  int copies_ = 0, fromPage_ = 0, toPage_ = 0, minPage_ = 0, maxPage_ = 0;
  uint32_t options_ = 0;
  TPrintRange printRange_ = prAllPages;
};

}  // namespace qv
