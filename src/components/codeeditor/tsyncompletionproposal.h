// The completion list of a code editor: entries (ItemList) and what each inserts
// (InsertList), filtered by the word typed before the caret, opened by its shortcut.
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "toolkit/kernel/events.h"
#include "toolkit/kernel/tcomponent.h"

namespace qv {

class TStringList;
class TStrings;
class TSynEdit;

class TSynCompletionProposal : public TComponent {
  QV_CLASS(TSynCompletionProposal)
 public:
  explicit TSynCompletionProposal(TComponent* owner);
  ~TSynCompletionProposal() override;

  TStrings* ItemList() const;
  void SetItemList(TStrings* v);
  TStrings* InsertList() const;
  void SetInsertList(TStrings* v);
  TSynEdit* Editor() const { return editor_; }
  void SetEditor(TSynEdit* v);
  int ShortCut() const { return shortCut_; }
  void SetShortCut(int v) { shortCut_ = v; }
  int Width() const { return width_; }
  void SetWidth(int v) { width_ = v; }
  int NbLinesInWindow() const { return lines_; }
  void SetNbLinesInWindow(int v) { lines_ = v < 1 ? 1 : v; }
  bool CaseSensitive() const { return caseSensitive_; }
  void SetCaseSensitive(bool v) { caseSensitive_ = v; }
  // Column separator inside an entry: the parts are shown as columns; the first filters.
  std::string ColumnSeparator() const { return separator_; }
  void SetColumnSeparator(const std::string& v) { separator_ = v; }

  // Opens the list at the caret (after OnExecute); Cancel closes it and raises OnClose.
  void Activate();
  void Cancel();
  bool Visible() const { return visible_; }
  std::string CurrentString() const;
  // Indexes into ItemList of the entries matching the typed text, in order.
  const std::vector<int>& Matches() const { return matches_; }
  int Position() const { return position_; }
  // Whether no entry matches the typed text (the word before the caret while closed).
  bool Empty() const;
  // Inserts the entry at index among the matches (after OnCodeCompletion).
  void ChooseEntry(int index, TShiftState shift);

  // From the editor.
  bool HandleKey(uint16_t key, TShiftState shift);
  void EditorChanged();
  void EditorGone(TSynEdit* editor);
  void Notification(TComponent* component, TOperation operation) override;

  TMethod FOnExecute, FOnClose, FOnCodeCompletion;

 private:
  void Refilter();
  std::vector<int> MatchesFor(std::string typed) const;
  void Show();
  void Hide();
  TStringList* items_;
  TStringList* inserts_;
  TSynEdit* editor_ = nullptr;
  int shortCut_ = 0x4020;  // Ctrl+Space
  int width_ = 260, lines_ = 8;
  bool caseSensitive_ = false;
  std::string separator_ = "|";
  bool visible_ = false;
  int start_ = 0;  // byte position where the typed word begins
  int line_ = 0;
  int position_ = 0;
  std::vector<int> matches_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace qv
