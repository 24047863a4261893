/*
 * Gives each supported language a highlighter component and a persistent attributes object per
 * token kind, then turns them into the plain TSynHighlightSpec that the editor window consumes.
 * Each attribute holds its owner, and every real change to a colour, style, the Enabled flag, case
 * sensitivity or the keyword list ends in TSynCustomHighlighter::Changed. That call tells every
 * registered THighlighterClient, which is expected to ask for a fresh Spec(). The language classes
 * differ only in their Language() value, their published attribute list and the defaults given in
 * their constructors.
 */
#include "components/codeeditor/tsynhighlighter.h"

#include <algorithm>
#include "toolkit/kernel/publish.h"
#include "toolkit/kernel/tstringlist.h"

namespace qv {

// Background is always stored unless it is clNone. Foreground and Style are written only when they
// differ from the defaults set by InitDefaults, so a form keeps only what the user changed.
QV_DEFINE_CLASS(
    TSynHighlighterAttributes, TPersistent,
    {Prop<&TSynHighlighterAttributes::Background, &TSynHighlighterAttributes::SetBackground>("Background", tiColor(),
                                                                                             clNone),
     StoredIf<&TSynHighlighterAttributes::ForegroundStored>(
         Prop<&TSynHighlighterAttributes::Foreground, &TSynHighlighterAttributes::SetForeground>("Foreground",
                                                                                                 tiColor())),
     StoredIf<&TSynHighlighterAttributes::StyleStored>(
         Prop<&TSynHighlighterAttributes::Style, &TSynHighlighterAttributes::SetStyle>("Style", tiFontStyles()))})

TSynHighlighterAttributes::TSynHighlighterAttributes(std::string name, TSynCustomHighlighter* owner)
    : name_(std::move(name)), owner_(owner) {}

// Returns the highlighter that created the attribute, or null for one built without an owner.
TPersistent* TSynHighlighterAttributes::GetOwner() const { return owner_; }

// Sets the current value and the stored-if default together, so ForegroundStored and StyleStored
// are false right after construction. Background is not touched and keeps clNone, which matches
// its published default.
void TSynHighlighterAttributes::InitDefaults(TColor fore, TFontStyles style) {
  foreground_ = defForeground_ = fore;
  style_ = defStyle_ = style;
}

// Copies only the colours and style from another attribute object, never its name, owner or
// defaults. Changed fires once even when every value was already equal; any other source type goes
// to the base Assign.
void TSynHighlighterAttributes::Assign(TPersistent* source) {
  if (auto* a = As<TSynHighlighterAttributes>(source)) {
    foreground_ = a->foreground_;
    background_ = a->background_;
    style_ = a->style_;
    Changed();
    return;
  }
  TPersistent::Assign(source);
}

// Each setter returns early on an equal value, so clients hear only of real changes.
void TSynHighlighterAttributes::SetForeground(TColor v) {
  if (foreground_ == v) return;
  foreground_ = v;
  Changed();
}

void TSynHighlighterAttributes::SetBackground(TColor v) {
  if (background_ == v) return;
  background_ = v;
  Changed();
}

void TSynHighlighterAttributes::SetStyle(TFontStyles v) {
  if (style_ == v) return;
  style_ = v;
  Changed();
}

// Without an owner this does nothing, so an attribute that is not attached to a highlighter can be
// edited freely.
void TSynHighlighterAttributes::Changed() {
  if (owner_) owner_->Changed();
}

// ---- the highlighter base --------------------------------------------------------------

QV_DEFINE_CLASS(TSynCustomHighlighter, TComponent, {})

TSynCustomHighlighter::TSynCustomHighlighter(TComponent* owner) : TComponent(owner) {}

// Clients are dropped without a last HighlighterChanged call.
TSynCustomHighlighter::~TSynCustomHighlighter() {
  // Editors drop the highlighter through their free notification; nothing to tell here.
  clients_.clear();
}

// The attribute is owned by attributes_ through unique_ptr, so the returned pointer stays valid
// for the highlighter's life even as more attributes are added. Adding does not call Changed, and
// a duplicate name is kept but hidden behind the first one by Attribute().
TSynHighlighterAttributes* TSynCustomHighlighter::AddAttribute(const std::string& name, TColor fore,
                                                               TFontStyles style) {
  attributes_.push_back(std::make_unique<TSynHighlighterAttributes>(name, this));
  attributes_.back()->InitDefaults(fore, style);
  return attributes_.back().get();
}

// Linear, case-insensitive lookup: "key" finds "Key". The first match wins, and the result is null
// when no attribute has that name.
TSynHighlighterAttributes* TSynCustomHighlighter::Attribute(std::string_view name) const {
  for (const auto& a : attributes_)
    if (SameText(a->Name(), name)) return a.get();
  return nullptr;
}

void TSynCustomHighlighter::SetEnabled(bool v) {
  if (enabled_ == v) return;
  enabled_ = v;
  Changed();
}

// A disabled highlighter still lists its styles but reports TSynLanguage::None, so the editor
// falls back to plain text. Styles keep the order in which the constructor added the attributes.
// The base leaves Keywords empty and CaseSensitive false.
TSynHighlightSpec TSynCustomHighlighter::Spec() const {
  TSynHighlightSpec spec;
  spec.Language = enabled_ ? Language() : TSynLanguage::None;
  for (const auto& a : attributes_) spec.Styles.push_back({a->Name(), a->Foreground(), a->Background(), a->Style()});
  return spec;
}

// Registering the same client twice is ignored, so each client is notified once per change.
void TSynCustomHighlighter::AddClient(THighlighterClient* c) {
  if (std::find(clients_.begin(), clients_.end(), c) == clients_.end()) clients_.push_back(c);
}

void TSynCustomHighlighter::RemoveClient(THighlighterClient* c) { std::erase(clients_, c); }

// Iterates a copy, so a client may add or remove clients inside its callback without breaking the
// loop. A client removed mid-loop still receives this one call.
void TSynCustomHighlighter::Changed() {
  for (THighlighterClient* c : std::vector<THighlighterClient*>(clients_)) c->HighlighterChanged(this);
}

// ---- the languages ---------------------------------------------------------------------

namespace {
// Font styles are a bit set indexed by the style's ordinal, so these are masks to pass as
// AddAttribute's style.
constexpr TFontStyles kBold = 1u << fsBold, kItalic = 1u << fsItalic;
}

// Publishes an object property named "<Name>Attri" whose getter and setter come from QV_SYN_ATTR
// in the header, for example CommentAttri.
#define QV_ATTR_PROP(C, Name)                                \
  Prop<&C::Name##Attri, &C::Set##Name##Attri>(#Name "Attri", \
                                              ClassType<TSynHighlighterAttributes>("TSynHighlighterAttributes"))

// Registers the PHP attributes plus Enabled, published with a default of 1.
QV_DEFINE_CLASS(TSynPHPSyn, TSynCustomHighlighter,
                {QV_ATTR_PROP(TSynPHPSyn, Comment), QV_ATTR_PROP(TSynPHPSyn, Identifier), QV_ATTR_PROP(TSynPHPSyn, Key),
                 QV_ATTR_PROP(TSynPHPSyn, Number), QV_ATTR_PROP(TSynPHPSyn, Space), QV_ATTR_PROP(TSynPHPSyn, String),
                 QV_ATTR_PROP(TSynPHPSyn, Symbol), QV_ATTR_PROP(TSynPHPSyn, Variable),
                 Prop<&TSynPHPSyn::Enabled, &TSynPHPSyn::SetEnabled>("Enabled", tiBoolean(), 1)})

TSynPHPSyn::TSynPHPSyn(TComponent* owner) : TSynCustomHighlighter(owner) {
  // The constructor's order fixes the order of Spec().Styles. "Space" gets no colour or style, so
  // it stays clNone with no styles.
  AddAttribute("Comment", clGray, kItalic);
  AddAttribute("Identifier", clBlack);
  AddAttribute("Key", clNavy, kBold);
  AddAttribute("Number", clBlue);
  AddAttribute("Space");
  AddAttribute("String", clMaroon);
  AddAttribute("Symbol", clBlack);
  AddAttribute("Variable", clTeal);
}

// The general highlighter adds CaseSensitive, with a default of 0, and a KeyWords string list to
// the usual attributes and Enabled.
QV_DEFINE_CLASS(
    TSynGeneralSyn, TSynCustomHighlighter,
    {QV_ATTR_PROP(TSynGeneralSyn, Comment), QV_ATTR_PROP(TSynGeneralSyn, Identifier), QV_ATTR_PROP(TSynGeneralSyn, Key),
     QV_ATTR_PROP(TSynGeneralSyn, Number), QV_ATTR_PROP(TSynGeneralSyn, Preprocessor),
     QV_ATTR_PROP(TSynGeneralSyn, Space), QV_ATTR_PROP(TSynGeneralSyn, String), QV_ATTR_PROP(TSynGeneralSyn, Symbol),
     Prop<&TSynGeneralSyn::CaseSensitive, &TSynGeneralSyn::SetCaseSensitive>("CaseSensitive", tiBoolean(), 0),
     Prop<&TSynGeneralSyn::Enabled, &TSynGeneralSyn::SetEnabled>("Enabled", tiBoolean(), 1),
     Prop<&TSynGeneralSyn::KeyWords, &TSynGeneralSyn::SetKeyWords>("KeyWords", ClassType<TStrings>("TStrings"))})

namespace {
// Adapter for the string list's OnChange. data carries the owning TSynGeneralSyn, so any edit to
// the keyword list notifies that highlighter's clients.
void keywordsChanged(void* data, TObject*) { static_cast<TSynGeneralSyn*>(data)->Changed(); }
}  // namespace

// The keyword list is created with new and owned here, and is deleted in the destructor.
TSynGeneralSyn::TSynGeneralSyn(TComponent* owner) : TSynCustomHighlighter(owner), keyWords_(new TStringList) {
  AddAttribute("Comment", clGray, kItalic);
  AddAttribute("Identifier", clBlack);
  AddAttribute("Key", clNavy, kBold);
  AddAttribute("Number", clBlue);
  AddAttribute("Preprocessor", clGreen);
  AddAttribute("Space");
  AddAttribute("String", clMaroon);
  AddAttribute("Symbol", clBlack);
  // Hooked only after the attributes exist, so the first notification can already build a full
  // Spec.
  keyWords_->OnChange = MakeMethod<TNotifyEvent>(keywordsChanged, this);
}

TSynGeneralSyn::~TSynGeneralSyn() { delete keyWords_; }

TStrings* TSynGeneralSyn::KeyWords() const { return keyWords_; }
// Copies the given list's contents into the owned list instead of taking the pointer, so the
// caller keeps ownership of v.
void TSynGeneralSyn::SetKeyWords(TStrings* v) { keyWords_->Assign(v); }

void TSynGeneralSyn::SetCaseSensitive(bool v) {
  if (caseSensitive_ == v) return;
  caseSensitive_ = v;
  Changed();
}

// Joins the keyword entries with single spaces. For example, the entries "if", "else" and "while"
// give "if else while". No space is added before the first entry.
TSynHighlightSpec TSynGeneralSyn::Spec() const {
  TSynHighlightSpec spec = TSynCustomHighlighter::Spec();
  for (int i = 0; i < keyWords_->Count(); ++i) {
    if (!spec.Keywords.empty()) spec.Keywords += ' ';
    spec.Keywords += keyWords_->Get(i);
  }
  spec.CaseSensitive = caseSensitive_;
  return spec;
}

// Defines the class info for a language with no extra properties. The attribute properties are
// listed first, then Enabled with a default of 1.
#define QV_SIMPLE_HL(C, ...) \
  QV_DEFINE_CLASS(C, TSynCustomHighlighter, {__VA_ARGS__, Prop<&C::Enabled, &C::SetEnabled>("Enabled", tiBoolean(), 1)})

// C++ adds Char and Preprocessor to the common set of attributes.
QV_SIMPLE_HL(TSynCppSyn, QV_ATTR_PROP(TSynCppSyn, Char), QV_ATTR_PROP(TSynCppSyn, Comment),
             QV_ATTR_PROP(TSynCppSyn, Identifier), QV_ATTR_PROP(TSynCppSyn, Key), QV_ATTR_PROP(TSynCppSyn, Number),
             QV_ATTR_PROP(TSynCppSyn, Preprocessor), QV_ATTR_PROP(TSynCppSyn, Space), QV_ATTR_PROP(TSynCppSyn, String),
             QV_ATTR_PROP(TSynCppSyn, Symbol))

TSynCppSyn::TSynCppSyn(TComponent* owner) : TSynCustomHighlighter(owner) {
  AddAttribute("Char", clMaroon);
  AddAttribute("Comment", clGray, kItalic);
  AddAttribute("Identifier", clBlack);
  AddAttribute("Key", clNavy, kBold);
  AddAttribute("Number", clBlue);
  AddAttribute("Preprocessor", clGreen);
  AddAttribute("Space");
  AddAttribute("String", clMaroon);
  AddAttribute("Symbol", clBlack);
}

// CSS adds a bold purple Selector kind.
QV_SIMPLE_HL(TSynCssSyn, QV_ATTR_PROP(TSynCssSyn, Comment), QV_ATTR_PROP(TSynCssSyn, Identifier),
             QV_ATTR_PROP(TSynCssSyn, Key), QV_ATTR_PROP(TSynCssSyn, Number), QV_ATTR_PROP(TSynCssSyn, Selector),
             QV_ATTR_PROP(TSynCssSyn, Space), QV_ATTR_PROP(TSynCssSyn, String), QV_ATTR_PROP(TSynCssSyn, Symbol))

TSynCssSyn::TSynCssSyn(TComponent* owner) : TSynCustomHighlighter(owner) {
  AddAttribute("Comment", clGray, kItalic);
  AddAttribute("Identifier", clBlack);
  AddAttribute("Key", clNavy, kBold);
  AddAttribute("Number", clBlue);
  AddAttribute("Selector", clPurple, kBold);
  AddAttribute("Space");
  AddAttribute("String", clMaroon);
  AddAttribute("Symbol", clBlack);
}

// The HTML set has no Number or String kinds. It uses Text and Value instead, and Identifier is
// coloured maroon rather than black.
QV_SIMPLE_HL(TSynHTMLSyn, QV_ATTR_PROP(TSynHTMLSyn, Comment), QV_ATTR_PROP(TSynHTMLSyn, Identifier),
             QV_ATTR_PROP(TSynHTMLSyn, Key), QV_ATTR_PROP(TSynHTMLSyn, Space), QV_ATTR_PROP(TSynHTMLSyn, Symbol),
             QV_ATTR_PROP(TSynHTMLSyn, Text), QV_ATTR_PROP(TSynHTMLSyn, Value))

TSynHTMLSyn::TSynHTMLSyn(TComponent* owner) : TSynCustomHighlighter(owner) {
  AddAttribute("Comment", clGray, kItalic);
  AddAttribute("Identifier", clMaroon);
  AddAttribute("Key", clNavy, kBold);
  AddAttribute("Space");
  AddAttribute("Symbol", clBlack);
  AddAttribute("Text", clBlack);
  AddAttribute("Value", clBlue);
}

// SQL, like JScript below, uses only the common attribute set.
QV_SIMPLE_HL(TSynSQLSyn, QV_ATTR_PROP(TSynSQLSyn, Comment), QV_ATTR_PROP(TSynSQLSyn, Identifier),
             QV_ATTR_PROP(TSynSQLSyn, Key), QV_ATTR_PROP(TSynSQLSyn, Number), QV_ATTR_PROP(TSynSQLSyn, Space),
             QV_ATTR_PROP(TSynSQLSyn, String), QV_ATTR_PROP(TSynSQLSyn, Symbol))

TSynSQLSyn::TSynSQLSyn(TComponent* owner) : TSynCustomHighlighter(owner) {
  AddAttribute("Comment", clGray, kItalic);
  AddAttribute("Identifier", clBlack);
  AddAttribute("Key", clNavy, kBold);
  AddAttribute("Number", clBlue);
  AddAttribute("Space");
  AddAttribute("String", clMaroon);
  AddAttribute("Symbol", clBlack);
}

QV_SIMPLE_HL(TSynJScriptSyn, QV_ATTR_PROP(TSynJScriptSyn, Comment), QV_ATTR_PROP(TSynJScriptSyn, Identifier),
             QV_ATTR_PROP(TSynJScriptSyn, Key), QV_ATTR_PROP(TSynJScriptSyn, Number),
             QV_ATTR_PROP(TSynJScriptSyn, Space), QV_ATTR_PROP(TSynJScriptSyn, String),
             QV_ATTR_PROP(TSynJScriptSyn, Symbol))

TSynJScriptSyn::TSynJScriptSyn(TComponent* owner) : TSynCustomHighlighter(owner) {
  AddAttribute("Comment", clGray, kItalic);
  AddAttribute("Identifier", clBlack);
  AddAttribute("Key", clNavy, kBold);
  AddAttribute("Number", clBlue);
  AddAttribute("Space");
  AddAttribute("String", clMaroon);
  AddAttribute("Symbol", clBlack);
}

// XML names its kinds after markup parts: Attribute, AttributeValue, CDATA, Element and Text.
QV_SIMPLE_HL(TSynXMLSyn, QV_ATTR_PROP(TSynXMLSyn, Attribute), QV_ATTR_PROP(TSynXMLSyn, AttributeValue),
             QV_ATTR_PROP(TSynXMLSyn, CDATA), QV_ATTR_PROP(TSynXMLSyn, Comment), QV_ATTR_PROP(TSynXMLSyn, Element),
             QV_ATTR_PROP(TSynXMLSyn, Space), QV_ATTR_PROP(TSynXMLSyn, Symbol), QV_ATTR_PROP(TSynXMLSyn, Text))

TSynXMLSyn::TSynXMLSyn(TComponent* owner) : TSynCustomHighlighter(owner) {
  AddAttribute("Attribute", clMaroon);
  AddAttribute("AttributeValue", clBlue);
  AddAttribute("CDATA", clOlive, kItalic);
  AddAttribute("Comment", clGray, kItalic);
  AddAttribute("Element", clNavy, kBold);
  AddAttribute("Space");
  AddAttribute("Symbol", clBlack);
  AddAttribute("Text", clBlack);
}

}  // namespace qv
