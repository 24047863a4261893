#include "toolkit/streaming/tdefinedproperties.h"

#include "toolkit/controls/tcontrol.h"
#include "toolkit/forms/tcustomform.h"
#include "toolkit/kernel/classinfo.h"
#include "toolkit/kernel/tstrings.h"
#include "toolkit/streaming/tbinaryreader.h"
#include "toolkit/streaming/tbinarywriter.h"
#include "toolkit/streaming/treader.h"
#include "toolkit/streaming/twriter.h"

namespace qv {

void TDefinedProperties::Write(TWriter& writer, TPersistent* instance) {
  auto* strings = As<TStrings>(instance);
  if (!strings || strings->Count() == 0) return;
  TBinaryWriter& out = writer.Out();
  out.WriteStr(writer.PropPath() + "Strings");
  out.WriteListBegin();
  for (int i = 0; i < strings->Count(); ++i) out.WriteString(strings->Get(i));
  out.WriteListEnd();
}

bool TDefinedProperties::Read(TReader& reader, TPersistent* instance, std::string_view name) {
  TBinaryReader& in = reader.In();
  if (auto* strings = As<TStrings>(instance)) {
    if (!SameText(name, "Strings")) return false;
    in.ReadListBegin();
    strings->BeginUpdate();
    try {
      strings->Clear();
      while (!in.EndOfList()) strings->Add(in.ReadString());
      in.ReadListEnd();
    } catch (...) {
      strings->EndUpdate();
      throw;
    }
    strings->EndUpdate();
    return true;
  }
  if (instance->Is<TControl>()) {
    if (SameText(name, "ExplicitLeft") || SameText(name, "ExplicitTop") || SameText(name, "ExplicitWidth") ||
        SameText(name, "ExplicitHeight") || (instance->Is<TCustomForm>() && SameText(name, "TextHeight"))) {
      in.ReadInteger();
      return true;
    }
    if (SameText(name, "DesignSize")) {
      in.ReadListBegin();
      while (!in.EndOfList()) in.ReadInteger();
      in.ReadListEnd();
      return true;
    }
    return false;
  }
  if (instance->Is<TComponent>() && (SameText(name, "Left") || SameText(name, "Top"))) {
    in.ReadInteger();
    return true;
  }
  return false;
}

}  // namespace qv
