// libFuzzer target: the component reader over arbitrary text and binary forms, into an
// existing form and into a new component; what was read must write back. Only the toolkit's
// errors may leave the reader.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "toolkit/forms/tform.h"
#include "toolkit/kernel/classinfo.h"
#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/kernel/tcomponent.h"
#include "toolkit/streaming/treader.h"
#include "toolkit/streaming/ttexttobinary.h"
#include "toolkit/streaming/twriter.h"

namespace {

// The classes a form commonly holds (the host registers its own list).
const qv::TClassInfo* FindClass(std::string_view name) {
  static const char* const names[] = {"TForm",     "TPanel",     "TButton",   "TEdit",        "TLabel",    "TListBox",
                                      "TMemo",     "TComboBox",  "TCheckBox", "TRadioButton", "TGroupBox", "TScrollBox",
                                      "TMainMenu", "TPopupMenu", "TMenuItem", "TTimer",       "TScrollBar"};
  for (const char* n : names)
    if (qv::SameText(n, name)) return qv::TClassInfo::Find(n);
  return nullptr;
}

void Read(const std::string& bin) {
  {
    qv::TForm form(nullptr);
    try {
      qv::TReader(bin).ReadRootComponent(&form);
    } catch (const qv::EToolkitError&) {
    }
    qv::TWriter::WriteToString(&form);
  }
  try {
    qv::TComponent* c = qv::TReader(bin).ReadRootComponent(nullptr);
    qv::TWriter::WriteToString(c);
    delete c;
  } catch (const qv::EToolkitError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qv::TReader::SetFindClass(FindClass);
    return true;
  }();
  (void)ready;
  if (size == 0) return 0;
  std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] & 1) {
    try {
      Read(qv::TTextToBinary::Convert(input));
    } catch (const qv::EToolkitError&) {
    }
  } else {
    Read("TPF0" + input);
  }
  return 0;
}
