// Tree view functions: the tree as indented text, the selected node, absolute indexes.
#include <cmath>

#include "library/calls.h"
#include "library/libraries.h"
#include "toolkit/comctrls/ttreeview.h"

namespace qv::lib {
namespace {

TCustomTreeView* treeArg(DeclaredCall& c) { return requiredArg<TCustomTreeView>(c[0]); }

void loadStr(DeclaredCall& c) {
  TCustomTreeView* tree = treeArg(c);
  TEventScope scope(tree);
  tree->Items()->SetText(c[1].value.toString());
}

void getText(DeclaredCall& c) { c.result = resultValue(treeArg(c)->Items()->GetText()); }

void selected(DeclaredCall& c) {
  if (TTreeNode* node = treeArg(c)->Selected()) c.result = handleValue(node);
}

void select(DeclaredCall& c) {
  TCustomTreeView* tree = treeArg(c);
  TObject* obj = objectArg(c[1]);
  auto* node = As<TTreeNode>(obj);
  if (obj && (!node || node->Owner() != tree->Items())) throw MissingObject("not a node of the tree");
  TEventScope scope(tree);
  tree->Select(node);
}

void absIndex(DeclaredCall& c) { c.result = resultValue(requiredArg<TTreeNode>(c[0])->AbsoluteIndex()); }

// The wanted index as a number; a string that is not a number equals no index.
bool wantedIndex(const Variant& v, double& out) {
  if (v.isIntegerKind() || v.isFloatKind() || v.type() == VarType::Bool) {
    out = v.toFloat();
    return true;
  }
  if (v.type() != VarType::Bytes && v.type() != VarType::Wide) return false;
  const std::string& s = v.rawBytes();
  int64_t i;
  if (values::parseIntLiteral(s, i)) {
    out = double(i);
    return true;
  }
  return values::parseLocaleNumber(s, out);
}

void setAbsIndex(DeclaredCall& c) {
  TCustomTreeView* tree = treeArg(c);
  double want;
  bool found = false;
  if (wantedIndex(c[1].value, want)) {
    int i = 0;
    for (TTreeNode* n = tree->Items()->GetFirstNode(); n; n = n->GetNext(), ++i)
      if (double(i) == want) {
        TEventScope scope(tree);
        tree->Select(n);
        found = true;
        break;
      }
  }
  c.result = resultValue(found);
}

void fullExpand(DeclaredCall& c) { treeArg(c)->FullExpand(); }
void fullCollapse(DeclaredCall& c) { treeArg(c)->FullCollapse(); }

constexpr Declared kDeclared[] = {
    {Lib::Tree, "tree_loadstr", "uu", loadStr},          {Lib::Tree, "tree_gettext", "u", getText},
    {Lib::Tree, "tree_selected", "u", selected},         {Lib::Tree, "tree_select", "uu", select},
    {Lib::Tree, "tree_absindex", "u", absIndex},         {Lib::Tree, "tree_fullexpand", "u", fullExpand},
    {Lib::Tree, "tree_fullcollapse", "u", fullCollapse}, {Lib::Tree, "tree_setabsindex", "uu", setAbsIndex},
};

}  // namespace

extern const Family treeFamily{kDeclared};

}  // namespace qv::lib
