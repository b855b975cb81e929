#pragma once
// XML documents: load from a file or a text, walk nodes, read element texts
// and attributes by path, tell an unreadable number from a value, and write.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Variant.h"

namespace pugi {
struct xml_node_struct;
}

namespace pl {

// An element or a value that is missing or cannot be read as asked.
class EXMLValor : public Exception {
 public:
  using Exception::Exception;
};

// A handle on an element of a document; null when a look-up found nothing.
// Valid while its document lives.
class TnXMLNode {
 public:
  TnXMLNode() = default;
  explicit TnXMLNode(pugi::xml_node_struct* n) : n_(n) {}

  bool IsNull() const { return n_ == nullptr; }
  explicit operator bool() const { return n_ != nullptr; }
  bool operator==(const TnXMLNode& o) const { return n_ == o.n_; }

  // Element name as written (with its prefix, if any).
  std::string NodeName() const;
  // Name without a namespace prefix.
  std::string LocalName() const;
  // The element's own text ("" for a null node).
  std::string Text() const;
  // The element written as XML text (start tag, content, end tag).
  std::string Xml() const;

  bool HasAttribute(std::string_view name) const;
  std::string Attribute(std::string_view name, std::string_view def = {}) const;

  TnXMLNode Parent() const;
  // First child element of that name (a name without prefix also matches a
  // prefixed element).
  TnXMLNode ChildNode(std::string_view name) const;
  // Child elements, all or of one name.
  std::vector<TnXMLNode> ChildNodes(std::string_view name = {}) const;
  // Element at a path of names separated by "/" or "."; null when absent.
  TnXMLNode Node(std::string_view path) const;
  bool Exists(std::string_view path) const { return !Node(path).IsNull(); }
  // Elements an XPath expression selects with this element as its context
  // ("//*[local-name()=\"a\"]" from the root, ".//..." below this element),
  // in document order; an invalid expression raises EXMLValor.
  std::vector<TnXMLNode> SelectNodes(std::string_view xpath) const;
  TnXMLNode SelectSingleNode(std::string_view xpath) const;
  // The first element, in document order, among this one and those below
  // it whose local name (without prefix) is `localName`, as
  // SelectSingleNode(".//*[local-name()=...]") over a copy of this element
  // would find it, without compiling an XPath; null when none.
  TnXMLNode FindElement(std::string_view localName) const;

  // Text of the element at the path; `def` when it is absent.
  std::string Value(std::string_view path, std::string_view def = {}) const;
  // Numbers as XML writes them ("-12", "1234.56"). Try* is false when the
  // element is absent, empty or not a number; Get* raises EXMLValor naming the
  // path and the text; *Def gives the default instead.
  bool TryGetNumber(std::string_view path, double& out) const;
  double GetNumber(std::string_view path) const;
  double GetNumberDef(std::string_view path, double def) const;
  bool TryGetInteger(std::string_view path, std::int64_t& out) const;
  std::int64_t GetInteger(std::string_view path) const;
  std::int64_t GetIntegerDef(std::string_view path, std::int64_t def) const;

  // Writing.
  TnXMLNode AddChild(std::string_view name);
  // Adds a child element holding a text.
  TnXMLNode AddChild(std::string_view name, std::string_view text);
  // Inserts a child element just before `antes` (a child of this element);
  // at the end when `antes` is null.
  TnXMLNode InsertChildBefore(std::string_view name, const TnXMLNode& antes);
  void SetText(std::string_view text);
  void SetAttribute(std::string_view name, std::string_view value);
  void Remove();

 private:
  friend class TnXMLDocument;
  pugi::xml_node_struct* n_ = nullptr;
};

class TnXMLDocument {
 public:
  TnXMLDocument();
  ~TnXMLDocument();
  TnXMLDocument(const TnXMLDocument&) = delete;
  TnXMLDocument& operator=(const TnXMLDocument&) = delete;

  // Raise EXMLValor with the position of the first error.
  void LoadFromFile(std::string_view path);
  void LoadFromText(std::string_view xml);
  void LoadXML(std::string_view xml) { LoadFromText(xml); }
  // Replaces the document by a copy of an element of another document and
  // all it holds (the same tree a print and parse of the element gives);
  // a null element empties the document.
  void LoadFromNode(const TnXMLNode& element);

  // Root element (null for an empty document).
  TnXMLNode DocumentElement() const;
  // Replaces the document by a new root element.
  TnXMLNode CreateDocumentElement(std::string_view name);
  // Path from the root, the root's own name first ("eSocial/evtAdmissao").
  TnXMLNode Node(std::string_view path) const;
  // XPath selection over the whole document (see TnXMLNode::SelectNodes).
  std::vector<TnXMLNode> SelectNodes(std::string_view xpath) const;
  TnXMLNode SelectSingleNode(std::string_view xpath) const;

  // UTF-8 with an XML declaration; indented by tabs unless `compacto`.
  std::string SaveToText(bool compacto = false) const;
  void SaveToFile(std::string_view path, bool compacto = false) const;
  // UTF-8, one element per line indented by `indentacao` per level.
  std::string SaveToTextIndentado(std::string_view indentacao) const;
  // ISO-8859-1 bytes with the declaration encoding="ISO-8859-1", one element
  // per line indented by `indentacao` per level, lines ended by CR LF. A
  // character outside Latin-1 becomes its unaccented letter, or "?".
  std::string SaveToTextLatin1(std::string_view indentacao = "  ") const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// UTF-8 text -> ISO-8859-1 bytes, by the rule of SaveToTextLatin1.
std::string Utf8ParaLatin1(std::string_view utf8);

// Date of an XML date text ("2024-03-05", also with a time or "2024-03" for a
// month): a date Variant; Null for an empty text; EConvertError otherwise.
Variant GetDateFromXML(const Variant& texto);
// Date-time of "2024-03-05T14:07:09" (fraction and zone ignored): a date
// Variant; Empty for an empty text; EConvertError otherwise.
Variant GetDateTimeFromXML(const Variant& texto);
// Amount of an XML decimal ("1234.56") rounded to four decimals; 0 for an
// empty text; EConvertError otherwise.
double GetCurrencyFromXML(const Variant& texto);

}  // namespace pl
