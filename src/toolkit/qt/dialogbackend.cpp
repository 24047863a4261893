/*
 * Shows the toolkit's modal file, color, font and field dialogs, and its modeless find/replace
 * window, using Qt widgets. Each blocking dialog first checks for an unattended run and then for a
 * widget backend, and returns false if either applies or if the user cancels. Qt's own non-native
 * dialogs are always requested. Caller arguments are written only after the dialog is accepted.
 * The find window reports its buttons to a callback as numbers: 0 find next, 1 replace, 2 replace
 * all, 3 closed.
 */
#include "toolkit/backend/dialogbackend.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cstdio>
#include <cstdlib>
#include "toolkit/backend/widgetbackend.h"
#include "toolkit/graphics/tfont.h"
#include "toolkit/qt/qtconvert.h"

namespace qv {

namespace {
// Unattended runs answer every blocking dialog with Cancel and say so on standard error.
bool answeredUnattended(const char* kind, const std::string& title) {
  // Only the exact value "1" turns unattended mode on; an unset variable or any other value leaves
  // dialogs interactive.
  const char* v = std::getenv("QUORVALE_UNATTENDED");
  if (!v || std::string(v) != "1") return false;
  std::fprintf(stderr, "[dialog] %s: %s\n", kind, title.c_str());
  std::fflush(stderr);
  return true;
}
}  // namespace

// Splits a "description|patterns|description|patterns" filter. For example,
// "Text|*.txt;*.log|All|*" gives the parts [Text, *.txt;*.log, All, *] and the results "Text
// (*.txt *.log)" and "All (*)". A trailing unpaired part is dropped, and an empty filter yields
// nothing.
std::vector<std::string> DialogBackend::SplitFilter(const std::string& filter) {
  std::vector<std::string> parts, out;
  size_t start = 0;
  // The loop runs up to size inclusive so that the piece after the last bar is also pushed.
  for (size_t i = 0; i <= filter.size(); ++i)
    if (i == filter.size() || filter[i] == '|') {
      parts.push_back(filter.substr(start, i - start));
      start = i + 1;
    }
  for (size_t i = 0; i + 1 < parts.size(); i += 2) {
    std::string patterns = parts[i + 1];
    for (char& c : patterns)
      if (c == ';') c = ' ';
    out.push_back(parts[i] + " (" + patterns + ")");
  }
  return out;
}

bool DialogBackend::RunFileDialog(const TFileDialogRequest& r, std::vector<std::string>& files, int& filterIndex) {
  if (answeredUnattended(r.save ? "Save" : "Open", r.title)) return false;
  if (!WidgetBackend::Available()) return false;
  QFileDialog dlg(QApplication::activeWindow(), QtConvert::Str(r.title), QtConvert::Str(r.initialDir));
  dlg.setOption(QFileDialog::DontUseNativeDialog);
  dlg.setAcceptMode(r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // A save dialog accepts any name. An open dialog requires existing files when multi-select is
  // on; otherwise it requires an existing file only if fileMustExist is set.
  if (r.save)
    dlg.setFileMode(QFileDialog::AnyFile);
  else
    dlg.setFileMode(r.multiSelect     ? QFileDialog::ExistingFiles
                    : r.fileMustExist ? QFileDialog::ExistingFile
                                      : QFileDialog::AnyFile);
  dlg.setOption(QFileDialog::DontConfirmOverwrite, !r.overwritePrompt);
  if (r.showHidden) dlg.setFilter(dlg.filter() | QDir::Hidden);
  QStringList filters;
  for (const std::string& f : SplitFilter(r.filter)) filters << QtConvert::Str(f);
  if (!filters.isEmpty()) {
    dlg.setNameFilters(filters);
    // filterIndex is 1-based and clamped, so with 2 filters an index of 5 selects the second
    // filter and an index of 0 selects the first.
    int idx = std::clamp(r.filterIndex, 1, int(filters.size())) - 1;
    dlg.selectNameFilter(filters[idx]);
  }
  if (!r.defaultExt.empty()) dlg.setDefaultSuffix(QtConvert::Str(r.defaultExt));
  if (!r.fileName.empty()) dlg.selectFile(QtConvert::Str(r.fileName));
  if (dlg.exec() != QDialog::Accepted) return false;
  files.clear();
  for (const QString& f : dlg.selectedFiles()) files.push_back(QtConvert::Str(f));
  // Maps the chosen filter back to a 1-based index; if it is not found, the requested index is
  // kept.
  int sel = int(filters.indexOf(dlg.selectedNameFilter()));
  filterIndex = sel >= 0 ? sel + 1 : r.filterIndex;
  // A dialog accepted with no selection still counts as failure.
  return !files.empty();
}

bool DialogBackend::RunColorDialog(TColor& color, std::vector<TColor>& custom, bool fullOpen) {
  if (answeredUnattended("Color", "")) return false;
  if (!WidgetBackend::Available()) return false;
  // The caller's colors seed Qt's global custom slots, and entries beyond Qt's slot count are
  // ignored. On acceptance, custom is replaced by every slot, so its size becomes customCount.
  for (size_t i = 0; i < custom.size() && int(i) < QColorDialog::customCount(); ++i)
    QColorDialog::setCustomColor(int(i), QtConvert::Color(custom[i]));
  QColorDialog dlg(QtConvert::Color(color), QApplication::activeWindow());
  dlg.setOption(QColorDialog::DontUseNativeDialog);
  if (dlg.exec() != QDialog::Accepted) return false;
  color = QtConvert::FromColor(dlg.selectedColor());
  custom.clear();
  for (int i = 0; i < QColorDialog::customCount(); ++i)
    custom.push_back(QtConvert::FromColor(QColorDialog::customColor(i)));
  return true;
}

bool DialogBackend::RunFontDialog(TFont& font, int minSize, int maxSize) {
  if (answeredUnattended("Font", "")) return false;
  if (!WidgetBackend::Available()) return false;
  QFontDialog dlg(QtConvert::Font(font), QApplication::activeWindow());
  dlg.setOption(QFontDialog::DontUseNativeDialog);
  if (dlg.exec() != QDialog::Accepted) return false;
  QFont f = dlg.selectedFont();
  QtConvert::ToFont(f, QColor(), font);
  // Size limits are applied after conversion; a limit of 0 or less is off.
  if (minSize > 0 && font.Size() < minSize) font.SetSize(minSize);
  if (maxSize > 0 && font.Size() > maxSize) font.SetSize(maxSize);
  return true;
}

// Builds a form with one editor per field, in field order, and writes the edited values back only
// on OK.
bool DialogBackend::RunFieldsDialog(const std::string& title, std::vector<TDialogField>& fields) {
  if (answeredUnattended("Settings", title)) return false;
  if (!WidgetBackend::Available()) return false;
  QDialog dlg(QApplication::activeWindow());
  dlg.setWindowTitle(QtConvert::Str(title));
  auto* form = new QFormLayout;
  std::vector<QWidget*> editors;
  for (TDialogField& f : fields) {
    QWidget* w = nullptr;
    switch (f.kind) {
      case TDialogField::Integer: {
        auto* s = new QSpinBox;
        // When max is not above min, the upper bound becomes 1000000.
        s->setRange(f.min, f.max > f.min ? f.max : 1000000);
        s->setValue(f.value);
        w = s;
        break;
      }
      case TDialogField::Boolean: {
        auto* c = new QCheckBox;
        c->setChecked(f.value != 0);
        w = c;
        break;
      }
      case TDialogField::Choice: {
        auto* c = new QComboBox;
        for (auto& s : f.choices) c->addItem(QtConvert::Str(s));
        c->setCurrentIndex(f.value);
        w = c;
        break;
      }
    }
    form->addRow(QtConvert::Str(f.label), w);
    editors.push_back(w);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
  auto* box = new QVBoxLayout(&dlg);
  box->addLayout(form);
  box->addWidget(buttons);
  if (dlg.exec() != QDialog::Accepted) return false;
  for (size_t i = 0; i < fields.size(); ++i) {
    // editors lines up with fields index for index, because exactly one editor is pushed per
    // field. The editor's type decides which value is read, and a Boolean becomes 0 or 1.
    if (auto* s = qobject_cast<QSpinBox*>(editors[i])) fields[i].value = s->value();
    if (auto* c = qobject_cast<QCheckBox*>(editors[i])) fields[i].value = c->isChecked();
    if (auto* c = qobject_cast<QComboBox*>(editors[i])) fields[i].value = c->currentIndex();
  }
  return true;
}

namespace {
// Option bits as the find dialog numbers them.
constexpr uint32_t kDown = 1u << 0, kMatchCase = 1u << 5, kWholeWord = 1u << 11;

// Wraps a modeless QDialog owned through its parent window and deleted later in the destructor.
// The buttons call Fire with their action number, and the dialog's rejected signal (Cancel,
// Escape, the close box or Close) sends 3.
class QtFindWindow : public TFindWindow {
 public:
  QtFindWindow(bool replace, std::function<void(int)> onAction) : onAction_(std::move(onAction)) {
    dlg_ = new QDialog(QApplication::activeWindow());
    dlg_->setWindowTitle(replace ? "Replace" : "Find");
    find_ = new QLineEdit;
    replaceEdit_ = new QLineEdit;
    whole_ = new QCheckBox("Match &whole word only");
    matchCase_ = new QCheckBox("Match &case");
    down_ = new QRadioButton("&Down");
    up_ = new QRadioButton("&Up");
    down_->setChecked(true);
    auto* form = new QFormLayout;
    form->addRow("Fi&nd what:", find_);
    // In find mode the replace edit exists but is never shown, so ReplaceText returns whatever
    // SetTexts put there, or empty.
    if (replace) form->addRow("Re&place with:", replaceEdit_);
    auto* dir = new QHBoxLayout;
    dir->addWidget(up_);
    dir->addWidget(down_);
    auto* left = new QVBoxLayout;
    left->addLayout(form);
    left->addWidget(whole_);
    left->addWidget(matchCase_);
    // The direction radios appear only in find mode; in replace mode Down stays checked, so
    // Options reports kDown.
    if (!replace) left->addLayout(dir);
    auto* right = new QVBoxLayout;
    auto button = [&](const char* text, int action) {
      auto* b = new QPushButton(text);
      right->addWidget(b);
      // Using dlg_ as the context object drops the connection when the dialog is destroyed.
      QObject::connect(b, &QPushButton::clicked, dlg_, [this, action] { Fire(action); });
    };
    button("&Find Next", 0);
    if (replace) {
      button("&Replace", 1);
      button("Replace &All", 2);
    }
    auto* cancel = new QPushButton("Cancel");
    right->addWidget(cancel);
    right->addStretch();
    QObject::connect(cancel, &QPushButton::clicked, dlg_, [this] { Close(); });
    QObject::connect(dlg_, &QDialog::rejected, dlg_, [this] { Fire(3); });
    auto* main = new QHBoxLayout(dlg_);
    main->addLayout(left);
    main->addLayout(right);
  }
  ~QtFindWindow() override {
    alive_ = false;
    // deleteLater frees the dialog from the event loop, not here.
    dlg_->deleteLater();
  }
  void Show(int left, int top) override {
    if (left >= 0 && top >= 0) dlg_->move(left, top);
    dlg_->show();
    dlg_->raise();
    dlg_->activateWindow();
  }
  void Close() override {
    // Rejects only a visible dialog, so closing a hidden window sends no action 3.
    if (dlg_->isVisible()) dlg_->reject();
  }
  bool Visible() const override { return dlg_->isVisible(); }
  std::string FindText() const override { return QtConvert::Str(find_->text()); }
  std::string ReplaceText() const override { return QtConvert::Str(replaceEdit_->text()); }
  void SetTexts(const std::string& f, const std::string& r) override {
    find_->setText(QtConvert::Str(f));
    replaceEdit_->setText(QtConvert::Str(r));
  }
  uint32_t Options() const override {
    return (down_->isChecked() ? kDown : 0) | (whole_->isChecked() ? kWholeWord : 0) |
           (matchCase_->isChecked() ? kMatchCase : 0);
  }
  void SetOptions(uint32_t o) override {
    // Both radios are set explicitly, so clearing kDown selects Up.
    down_->setChecked(o & kDown);
    up_->setChecked(!(o & kDown));
    whole_->setChecked(o & kWholeWord);
    matchCase_->setChecked(o & kMatchCase);
  }

 private:
  void Fire(int action) {
    if (!alive_) return;
    // Exceptions from the callback stop here and never travel out of the Qt slot.
    try {
      onAction_(action);
    } catch (...) {
    }
  }
  std::function<void(int)> onAction_;
  QDialog* dlg_;
  QLineEdit *find_, *replaceEdit_;
  QCheckBox *whole_, *matchCase_;
  QRadioButton *down_, *up_;
  bool alive_ = true;
};
}  // namespace

// Returns null when no widget backend is available, so callers must check the result.
std::unique_ptr<TFindWindow> DialogBackend::CreateFindWindow(bool replace, std::function<void(int)> onAction) {
  if (!WidgetBackend::Available()) return nullptr;
  return std::make_unique<QtFindWindow>(replace, std::move(onAction));
}

}  // namespace qv
