// Highlighters: one component per language, each with an attributes object per token kind
// (Foreground, Background, Style). Editors using a highlighter recolour when it changes.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "components/codeeditor/tsyneditpeer.h"
#include "toolkit/kernel/tcomponent.h"
#include "toolkit/kernel/tpersistent.h"

namespace qv {

class TStringList;
class TStrings;
class TSynCustomHighlighter;

// Colour and style for one token kind. Every effective change is forwarded to the owning
// highlighter.
class TSynHighlighterAttributes : public TPersistent {
  QV_CLASS(TSynHighlighterAttributes)
 public:
  // Both arguments have defaults so the object can be created empty, for example while a form is
  // being read. Such an object sends no change notifications.
  explicit TSynHighlighterAttributes(std::string name = {}, TSynCustomHighlighter* owner = nullptr);
  void Assign(TPersistent* source) override;
  TPersistent* GetOwner() const override;
  const std::string& Name() const { return name_; }
  TColor Foreground() const { return foreground_; }
  void SetForeground(TColor v);
  TColor Background() const { return background_; }
  void SetBackground(TColor v);
  TFontStyles Style() const { return style_; }
  void SetStyle(TFontStyles v);
  // Initial values, also the defaults not written to forms.
  void InitDefaults(TColor fore, TFontStyles style);
  // Streaming predicate: Foreground is written only when it was changed from the constructor's
  // default. StyleStored below does the same for Style.
  bool ForegroundStored() const { return foreground_ != defForeground_; }
  bool StyleStored() const { return style_ != defStyle_; }

 private:
  // Forwards to the owner's Changed when an owner exists.
  void Changed();
  std::string name_;
  TSynCustomHighlighter* owner_;
  // defForeground_ and defStyle_ change only through InitDefaults. The setters never touch them.
  TColor foreground_ = clNone, background_ = clNone, defForeground_ = clNone;
  TFontStyles style_ = 0, defStyle_ = 0;
};

// Receives word of a highlighter's change (the editors showing it).
class THighlighterClient {
 public:
  virtual ~THighlighterClient() = default;
  // Called after any change to the highlighter, its attributes or its keywords. The usual response
  // is to fetch Spec() again.
  virtual void HighlighterChanged(TSynCustomHighlighter* h) = 0;
};

// Abstract base: a subclass supplies Language() and calls AddAttribute in its constructor for each
// token kind.
class TSynCustomHighlighter : public TComponent {
  QV_CLASS(TSynCustomHighlighter)
 public:
  explicit TSynCustomHighlighter(TComponent* owner);
  ~TSynCustomHighlighter() override;
  virtual TSynLanguage Language() const = 0;
  // Virtual so that a subclass can add fields on top of the base result, as the general
  // highlighter does with its keywords.
  virtual TSynHighlightSpec Spec() const;
  TSynHighlighterAttributes* Attribute(std::string_view name) const;
  // Owned attributes in the order they were added.
  const std::vector<std::unique_ptr<TSynHighlighterAttributes>>& Attributes() const { return attributes_; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  // Clients are not owned. A client must remove itself before it is destroyed, because Changed
  // calls every registered pointer.
  void AddClient(THighlighterClient* c);
  void RemoveClient(THighlighterClient* c);
  // Public so that attributes and the keyword list's OnChange handler can trigger the
  // notification.
  void Changed();

 protected:
  // Adds the attribute kinds in order: name, foreground, style.
  TSynHighlighterAttributes* AddAttribute(const std::string& name, TColor fore = clNone, TFontStyles style = 0);

 private:
  std::vector<std::unique_ptr<TSynHighlighterAttributes>> attributes_;
  // Raw, non-owning pointers without duplicates.
  std::vector<THighlighterClient*> clients_;
  bool enabled_ = true;
};

// The attribute kinds shared by the language highlighters.
#define QV_SYN_ATTR(Name)                                                     \
  TSynHighlighterAttributes* Name##Attri() const { return Attribute(#Name); } \
  void Set##Name##Attri(TSynHighlighterAttributes* v) { Attribute(#Name)->Assign(v); }

class TSynPHPSyn : public TSynCustomHighlighter {
  QV_CLASS(TSynPHPSyn)
 public:
  explicit TSynPHPSyn(TComponent* owner);
  TSynLanguage Language() const override { return TSynLanguage::PHP; }
  // Each name given to QV_SYN_ATTR must also be added by the class constructor, because the setter
  // calls Assign on whatever the lookup returns.
  QV_SYN_ATTR(Comment);
  QV_SYN_ATTR(Identifier);
  QV_SYN_ATTR(Key);
  QV_SYN_ATTR(Number);
  QV_SYN_ATTR(Space);
  QV_SYN_ATTR(String);
  QV_SYN_ATTR(Symbol);
  QV_SYN_ATTR(Variable);
};

// The only highlighter that feeds Keywords and CaseSensitive into its Spec.
class TSynGeneralSyn : public TSynCustomHighlighter {
  QV_CLASS(TSynGeneralSyn)
 public:
  explicit TSynGeneralSyn(TComponent* owner);
  ~TSynGeneralSyn() override;
  TSynLanguage Language() const override { return TSynLanguage::General; }
  TSynHighlightSpec Spec() const override;
  TStrings* KeyWords() const;
  void SetKeyWords(TStrings* v);
  bool CaseSensitive() const { return caseSensitive_; }
  void SetCaseSensitive(bool v);
  QV_SYN_ATTR(Comment);
  QV_SYN_ATTR(Identifier);
  QV_SYN_ATTR(Key);
  QV_SYN_ATTR(Number);
  QV_SYN_ATTR(Preprocessor);
  QV_SYN_ATTR(Space);
  QV_SYN_ATTR(String);
  QV_SYN_ATTR(Symbol);

 private:
  // Owned. Its OnChange handler calls Changed on this highlighter.
  TStringList* keyWords_;
  // Copied into Spec().CaseSensitive; Changed fires only when the value actually flips.
  bool caseSensitive_ = false;
};

class TSynCppSyn : public TSynCustomHighlighter {
  QV_CLASS(TSynCppSyn)
 public:
  explicit TSynCppSyn(TComponent* owner);
  TSynLanguage Language() const override { return TSynLanguage::Cpp; }
  QV_SYN_ATTR(Char);
  QV_SYN_ATTR(Comment);
  QV_SYN_ATTR(Identifier);
  QV_SYN_ATTR(Key);
  QV_SYN_ATTR(Number);
  QV_SYN_ATTR(Preprocessor);
  QV_SYN_ATTR(Space);
  QV_SYN_ATTR(String);
  QV_SYN_ATTR(Symbol);
};

class TSynCssSyn : public TSynCustomHighlighter {
  QV_CLASS(TSynCssSyn)
 public:
  explicit TSynCssSyn(TComponent* owner);
  TSynLanguage Language() const override { return TSynLanguage::Css; }
  QV_SYN_ATTR(Comment);
  QV_SYN_ATTR(Identifier);
  QV_SYN_ATTR(Key);
  QV_SYN_ATTR(Number);
  QV_SYN_ATTR(Selector);
  QV_SYN_ATTR(Space);
  QV_SYN_ATTR(String);
  QV_SYN_ATTR(Symbol);
};

class TSynHTMLSyn : public TSynCustomHighlighter {
  QV_CLASS(TSynHTMLSyn)
 public:
  explicit TSynHTMLSyn(TComponent* owner);
  TSynLanguage Language() const override { return TSynLanguage::Html; }
  QV_SYN_ATTR(Comment);
  QV_SYN_ATTR(Identifier);
  QV_SYN_ATTR(Key);
  QV_SYN_ATTR(Space);
  QV_SYN_ATTR(Symbol);
  QV_SYN_ATTR(Text);
  QV_SYN_ATTR(Value);
};

class TSynSQLSyn : public TSynCustomHighlighter {
  QV_CLASS(TSynSQLSyn)
 public:
  explicit TSynSQLSyn(TComponent* owner);
  TSynLanguage Language() const override { return TSynLanguage::Sql; }
  QV_SYN_ATTR(Comment);
  QV_SYN_ATTR(Identifier);
  QV_SYN_ATTR(Key);
  QV_SYN_ATTR(Number);
  QV_SYN_ATTR(Space);
  QV_SYN_ATTR(String);
  QV_SYN_ATTR(Symbol);
};

class TSynJScriptSyn : public TSynCustomHighlighter {
  QV_CLASS(TSynJScriptSyn)
 public:
  explicit TSynJScriptSyn(TComponent* owner);
  TSynLanguage Language() const override { return TSynLanguage::JScript; }
  QV_SYN_ATTR(Comment);
  QV_SYN_ATTR(Identifier);
  QV_SYN_ATTR(Key);
  QV_SYN_ATTR(Number);
  QV_SYN_ATTR(Space);
  QV_SYN_ATTR(String);
  QV_SYN_ATTR(Symbol);
};

class TSynXMLSyn : public TSynCustomHighlighter {
  QV_CLASS(TSynXMLSyn)
 public:
  explicit TSynXMLSyn(TComponent* owner);
  TSynLanguage Language() const override { return TSynLanguage::Xml; }
  QV_SYN_ATTR(Attribute);
  QV_SYN_ATTR(AttributeValue);
  QV_SYN_ATTR(CDATA);
  QV_SYN_ATTR(Comment);
  QV_SYN_ATTR(Element);
  QV_SYN_ATTR(Space);
  QV_SYN_ATTR(Symbol);
  QV_SYN_ATTR(Text);
};

#undef QV_SYN_ATTR

}  // namespace qv
