// Message boxes with the Windows button and icon styles, and the unattended mode in which
// every box and dialog is written to standard error and answered with its default button.
#pragma once

#include <string>

namespace qv::os {

// Button sets and icons (low byte: buttons, 0x10..0x40: icon, 0x100/0x200: default button).
enum : unsigned {
  MB_OK = 0,
  MB_OKCANCEL = 1,
  MB_ABORTRETRYIGNORE = 2,
  MB_YESNOCANCEL = 3,
  MB_YESNO = 4,
  MB_RETRYCANCEL = 5,
  MB_ICONHAND = 0x10,
  MB_ICONQUESTION = 0x20,
  MB_ICONEXCLAMATION = 0x30,
  MB_ICONASTERISK = 0x40,
  MB_NOBUTTONS = 0x0F /* ours: a box without buttons, result 0 */,
  MB_DEFBUTTON2 = 0x100,
  MB_DEFBUTTON3 = 0x200,
};
// Results.
enum : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

// True when QUORVALE_UNATTENDED=1: no box or dialog is shown.
bool unattended();
// Writes one line for a box or dialog in unattended mode: "[kind] caption: text".
void reportUnattended(const std::string& kind, const std::string& caption, const std::string& text);

// Shows a modal message box; returns the result of the button pressed.
int messageBox(const std::string& text, const std::string& caption, unsigned flags = MB_OK);
// The result of the default button of a button set.
int defaultButton(unsigned flags);

}  // namespace qv::os
