/*
 * Shows Windows-style message boxes through Qt. In unattended mode, or when no QApplication
 * exists, it writes one line to standard error and answers with the default button instead. The
 * flags are split into a button set (low four bits), an icon (next four bits) and default-button
 * bits. buttonsOf maps the button set to an ordered list of result ids, and both defaultButton and
 * messageBox choose from that same list, so the reported default is the button marked as default
 * on screen.
 */
#include "os/messagebox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace qv::os {
namespace {

struct ButtonSet {
  std::vector<int> ids;
};

ButtonSet buttonsOf(unsigned flags) {
  // Only the low four bits choose the buttons. MB_OK and any unknown value fall back to a single
  // OK.
  switch (flags & 0x0F) {
    case MB_OKCANCEL: return {{IDOK, IDCANCEL}};
    case MB_ABORTRETRYIGNORE: return {{IDABORT, IDRETRY, IDIGNORE}};
    case MB_YESNOCANCEL: return {{IDYES, IDNO, IDCANCEL}};
    case MB_YESNO: return {{IDYES, IDNO}};
    case MB_RETRYCANCEL: return {{IDRETRY, IDCANCEL}};
    case MB_NOBUTTONS: return {};
    default: return {{IDOK}};
  }
}

const char* label(int id) {
  switch (id) {
    case IDOK: return "OK";
    case IDCANCEL: return "Cancel";
    case IDABORT: return "&Abort";
    case IDRETRY: return "&Retry";
    case IDIGNORE: return "&Ignore";
    case IDYES: return "&Yes";
    case IDNO: return "&No";
    default: return "OK";
  }
}

// Escapes CR and LF so that each report stays on one line; a newline is printed as a backslash
// followed by n.
std::string oneLine(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '\r')
      out += "\\r";
    else if (c == '\n')
      out += "\\n";
    else
      out += c;
  }
  return out;
}

}  // namespace

bool unattended() {
  // The variable is read once per process, so changing it later has no effect.
  static const bool on = [] {
    const char* v = std::getenv("QUORVALE_UNATTENDED");
    return v && std::string(v) == "1";
  }();
  return on;
}

void reportUnattended(const std::string& kind, const std::string& caption, const std::string& text) {
  std::string line = "[" + kind + "] " + oneLine(caption) + ": " + oneLine(text) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

int defaultButton(unsigned flags) {
  ButtonSet b = buttonsOf(flags);
  if (b.ids.empty()) return 0;
  // MB_DEFBUTTON3 wins over MB_DEFBUTTON2. An index past the end of the set falls back to the
  // first button, so MB_YESNO | MB_DEFBUTTON3 gives IDYES.
  size_t index = (flags & MB_DEFBUTTON3) ? 2 : (flags & MB_DEFBUTTON2) ? 1 : 0;
  return b.ids[index < b.ids.size() ? index : 0];
}

int messageBox(const std::string& text, const std::string& caption, unsigned flags) {
  // The cast fails for a plain QCoreApplication and when there is no application at all; in both
  // cases widgets cannot be created.
  if (unattended() || !qobject_cast<QApplication*>(QCoreApplication::instance())) {
    reportUnattended("message", caption, text);
    return defaultButton(flags);
  }
  QMessageBox box;
  box.setWindowTitle(QString::fromStdString(caption));
  box.setText(QString::fromStdString(text));
  switch (flags & 0xF0) {
    case MB_ICONHAND: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONEXCLAMATION: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONASTERISK: box.setIcon(QMessageBox::Information); break;
    default: break;
  }
  ButtonSet set = buttonsOf(flags);
  if (set.ids.empty()) box.setStandardButtons(QMessageBox::NoButton);  // keeps Qt from adding OK
  int def = defaultButton(flags);
  std::vector<std::pair<QAbstractButton*, int>> buttons;
  for (int id : set.ids) {
    // Only Cancel gets the reject role; Abort, No and the others count as accept for Qt.
    QMessageBox::ButtonRole role = id == IDCANCEL ? QMessageBox::RejectRole : QMessageBox::AcceptRole;
    QPushButton* b = box.addButton(QString::fromUtf8(label(id)), role);
    if (id == def) box.setDefaultButton(b);
    // Escape maps to Cancel, or to the only button when there is just one.
    if (id == IDCANCEL || set.ids.size() == 1) box.setEscapeButton(b);
    buttons.emplace_back(b, id);
  }
  box.exec();
  for (auto& [b, id] : buttons)
    if (box.clickedButton() == b) return id;
  // Reached when the box closes without a click. With no buttons the result is 0, with one button
  // it is that button's id, and otherwise IDCANCEL is returned even when the set has no Cancel.
  if (set.ids.empty()) return 0;
  return set.ids.size() == 1 ? set.ids[0] : IDCANCEL;
}

}  // namespace qv::os
