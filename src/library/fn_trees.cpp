// Tree view functions: the tree as indented text, the selected node, absolute indexes, nodes
// added, found and removed one by one, and the node at a point.
#include <cmath>
#include <optional>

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

// A tree's nodes; the tree itself, and any of its nodes, stand for them too.
TTreeNodes* nodesArg(const FunctionParam& p) {
  TObject* obj = objectArg(p);
  if (auto* tree = As<TCustomTreeView>(obj)) return tree->Items();
  if (auto* nodes = As<TTreeNodes>(obj)) return nodes;
  if (auto* node = As<TTreeNode>(obj); node && node->Owner()) return node->Owner();
  throw MissingObject("not a tree view's nodes");
}

// A node of these nodes, or null for none (the top level).
TTreeNode* nodeOf(TTreeNodes* nodes, const FunctionParam& p) {
  if (p.value.isNull()) return nullptr;
  TObject* obj = objectArg(p);
  auto* node = As<TTreeNode>(obj);
  if (!node || node->Owner() != nodes) throw MissingObject("not a node of the tree");
  return node;
}

// treenodes_command(tree or nodes, command, node, argument): adding beside or below a node
// (null: the top level) with the argument as text, deleting, the children of a node by
// index and their count, clearing and update brackets.
void nodesCommand(DeclaredCall& c) {
  TTreeNodes* nodes = nodesArg(c[0]);
  const std::string cmd = c[1].value.toString();
  TTreeNode* node = nodeOf(nodes, c[2]);
  const std::string text = c[3].value.isNull() ? std::string() : c[3].value.toString();
  std::optional<TEventScope> scope;
  if (nodes->Owner()) scope.emplace(nodes->Owner());
  if (cmd == "add") {
    c.result = handleValue(nodes->Add(node, text));
  } else if (cmd == "addfirst") {
    c.result = handleValue(nodes->AddFirst(node, text));
  } else if (cmd == "addchild") {
    c.result = handleValue(nodes->AddChild(node, text));
  } else if (cmd == "addchildfirst") {
    c.result = handleValue(nodes->AddChildFirst(node, text));
  } else if (cmd == "insert") {
    c.result = handleValue(nodes->Insert(node, text));
  } else if (cmd == "delete") {
    if (node) nodes->Delete(node);
  } else if (cmd == "deletechildren") {
    if (node) node->DeleteChildren();
  } else if (cmd == "clear") {
    nodes->Clear();
  } else if (cmd == "beginupdate") {
    nodes->BeginUpdate();
  } else if (cmd == "endupdate") {
    nodes->EndUpdate();
  } else if (cmd == "count") {
    c.result = Variant::int32(node ? node->Count() : nodes->TopCount());
  } else if (cmd == "child") {
    const int64_t i = c[3].value.toInt();
    const int n = node ? node->Count() : nodes->TopCount();
    if (i >= 0 && i < n) c.result = handleValue(node ? node->Item(int(i)) : nodes->TopItem(int(i)));
  } else if (cmd == "edit") {
    c.result = resultValue(node && node->EditText());
  } else if (cmd == "endedit") {
    // Ends an edit of the node's text, keeping the text unless the argument is true.
    if (node) node->EndEdit(c[3].value.toBool());
  } else if (cmd == "moveto") {
    // Moves the node in the argument (a handle) below node (null: to the top level).
    TTreeNode* moved = nodeOf(nodes, c[3]);
    if (moved) moved->MoveTo(node, node ? naAddChild : naAdd);
  }
}

void nodeAt(DeclaredCall& c) {
  if (TTreeNode* node = treeArg(c)->GetNodeAt(int(c[1].value.toInt()), int(c[2].value.toInt())))
    c.result = handleValue(node);
}

void fullExpand(DeclaredCall& c) { treeArg(c)->FullExpand(); }
void fullCollapse(DeclaredCall& c) { treeArg(c)->FullCollapse(); }

constexpr Declared kDeclared[] = {
    {Lib::Tree, "tree_loadstr", "uu", loadStr},
    {Lib::Tree, "tree_gettext", "u", getText},
    {Lib::Tree, "tree_selected", "u", selected},
    {Lib::Tree, "tree_select", "uu", select},
    {Lib::Tree, "tree_absindex", "u", absIndex},
    {Lib::Tree, "tree_fullexpand", "u", fullExpand},
    {Lib::Tree, "tree_fullcollapse", "u", fullCollapse},
    {Lib::Tree, "tree_setabsindex", "uu", setAbsIndex},
    {Lib::Tree, "treenodes_command", "uuuu", nodesCommand},
    {Lib::Tree, "tree_nodeat", "uuu", nodeAt},
};

}  // namespace

extern const Family treeFamily{kDeclared};

}  // namespace qv::lib
