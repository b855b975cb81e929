#pragma once
// Reading result pages: an HTML document looked up by element id, a small
// tag scanner that reports the text between chosen tags in document order,
// and the base of the converters that read a page's grid through it.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pl {

using TnAtributosHtml = std::vector<std::pair<std::string, std::string>>;  // name (lower case), value

// A loaded HTML page.
class IDocumentoHtml {
 public:
  virtual ~IDocumentoHtml() = default;
  // The outer HTML of the element with that id (exact match), or nothing.
  virtual std::optional<std::string> OuterHtmlPorId(std::string_view id) const = 0;
};

// A document held as its source text.
class TnDocumentoHtml : public IDocumentoHtml {
 public:
  explicit TnDocumentoHtml(std::string html) : html_(std::move(html)) {}
  std::optional<std::string> OuterHtmlPorId(std::string_view id) const override;
  const std::string& Html() const { return html_; }

 private:
  std::string html_;
};

struct UtilHtml {
  // The element's outer HTML, "" when the page has no element of that id.
  static std::string getElementById(const IDocumentoHtml& documento, std::string_view id);
};

// HTML text and entities.
class TJvStrToHtml {
 public:
  // "&amp;", "&lt;", "&gt;", "&quot;", "&apos;", "&nbsp;" and "&#NNN;"/"&#xHH;"
  // become their characters (UTF-8); anything else stays as written.
  static std::string HtmlToText(std::string_view html);
};

// One match of a scanner condition.
struct TnTagHtml {
  std::string Tag;          // the condition's tag name as given
  std::string Texto;        // text between the opening and the closing tag
  std::string Linha;        // the whole match, opening to closing tag
  std::string Informacao;   // the opening tag
  TnAtributosHtml Atributos;
};

// Finds, for each opening tag whose name is one of the conditions (case
// ignored), the text up to the next closing tag of that name, and reports
// the matches in document order. A tag never closed is not reported.
class TJvHTMLParser {
 public:
  void LimparCondicoes() { condicoes_.clear(); }
  void AdicionarCondicao(std::string_view tag) { condicoes_.emplace_back(tag); }
  const std::vector<std::string>& Condicoes() const { return condicoes_; }
  std::vector<TnTagHtml> Analisar(std::string_view texto) const;

 private:
  std::vector<std::string> condicoes_;
};

// Base of the converters that read the grid of a page: the derived class
// names its tags (AdicionarCondicoes) and receives each match (OnTagFound).
class TnArqConvHtmlToXmlTabs {
 public:
  TnArqConvHtmlToXmlTabs() = default;
  virtual ~TnArqConvHtmlToXmlTabs() = default;
  TnArqConvHtmlToXmlTabs(const TnArqConvHtmlToXmlTabs&) = delete;
  TnArqConvHtmlToXmlTabs& operator=(const TnArqConvHtmlToXmlTabs&) = delete;

  virtual void SetarLabels() {}
  virtual void AdicionarCondicoes(TJvHTMLParser& parser) {}
  virtual void OnTagFound(const TnTagHtml& tag) {}

 protected:
  // Sets the conditions again and reports every match of the text.
  void AnalisarTexto(std::string_view texto);
  // Text assembled by converters that write XML.
  std::string FXml;
  TJvHTMLParser FParser;
};

}  // namespace pl
