// Modal and modeless dialogs of the window system, in the toolkit's terms (Qt behind it).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "toolkit/kernel/toolkittypes.h"

namespace qv {

class TFont;

struct TFileDialogRequest {
  bool save = false;
  std::string title, initialDir, fileName, filter, defaultExt;
  int filterIndex = 1;  // 1-based, as the toolkit counts
  bool multiSelect = false, overwritePrompt = false, fileMustExist = false, showHidden = false;
};

// One field of a simple settings dialog.
struct TDialogField {
  enum Kind { Integer, Boolean, Choice } kind = Integer;
  std::string label;
  int value = 0;  // number, 0/1, or index of the choice
  int min = 0, max = 0;
  std::vector<std::string> choices;
};

// A modeless find/replace window.
class TFindWindow {
 public:
  virtual ~TFindWindow() = default;
  virtual void Show(int left, int top) = 0;
  virtual void Close() = 0;
  virtual bool Visible() const = 0;
  virtual std::string FindText() const = 0;
  virtual std::string ReplaceText() const = 0;
  virtual void SetTexts(const std::string& find, const std::string& replace) = 0;
  // Option bits of the find dialog (frDown=1, frMatchCase=4, frWholeWord=2 …).
  virtual uint32_t Options() const = 0;
  virtual void SetOptions(uint32_t options) = 0;
};

class DialogBackend {
 public:
  // True on OK; files receives the chosen names, filterIndex the chosen filter.
  static bool RunFileDialog(const TFileDialogRequest& request, std::vector<std::string>& files, int& filterIndex);
  static bool RunColorDialog(TColor& color, std::vector<TColor>& customColors, bool fullOpen);
  static bool RunFontDialog(TFont& font, int minSize, int maxSize);
  static bool RunFieldsDialog(const std::string& title, std::vector<TDialogField>& fields);
  // action: 0 find next, 1 replace, 2 replace all, 3 closed.
  static std::unique_ptr<TFindWindow> CreateFindWindow(bool replace, std::function<void(int action)> onAction);
  // "Desc|*.a;*.b|All|*.*" into Qt's "Desc (*.a *.b);;All (*.*)".
  static std::vector<std::string> SplitFilter(const std::string& filter);
};

}  // namespace qv
