// The script console: a plain editor window in which PHP code is typed, opened, saved, run
// and the engine restarted.
#pragma once

#include "toolkit/forms/tform.h"

namespace qv {

class TMemo;
class TButton;
class TMainMenu;
class TOpenDialog;
class TTimer;
class TphpMOD;

class T__fMain : public TForm {
  QV_CLASS(T__fMain)
 public:
  explicit T__fMain(TComponent* owner);

  TMemo* Memo1 = nullptr;
  TButton* b_Run = nullptr;
  TButton* b_Restart = nullptr;
  TMainMenu* MainMenu = nullptr;
  TOpenDialog* OpenDialog = nullptr;
  TTimer* Timer1 = nullptr;

  // The console's file, relative to the current directory.
  static constexpr const char* kCodeFile = "_code.php";

  void Open();
  void Save();
  void Run();
  void Restart();
  void LoadCodeFile();
  // Packed mode: the console loses its editor, buttons and menu and shrinks to nothing.
  void Strip();
  // Console mode: the console becomes the main form and is shown by the message loop.
  void BecomeMainForm();

  // Set by the entry: the engine host and whether the run is packed.
  TphpMOD* host = nullptr;
  bool packed = false;
};

}  // namespace qv
