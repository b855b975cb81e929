#pragma once
// The content of an element taken out of XML text by plain text search,
// without parsing: it reads the receipt of a downloaded event out of its
// return envelope before any document is built, tolerating text that is not
// well-formed, namespaces and attributes. What is not found is empty text.
#include <memory>
#include <string>
#include <vector>

namespace staffdesk {

class TReadXmlTag {
 public:
  TReadXmlTag(std::string texto, bool aparar) : FText(std::move(texto)), FTrim(aparar) {}
  static std::shared_ptr<TReadXmlTag> Read(std::string texto) {
    return std::make_shared<TReadXmlTag>(std::move(texto), false);
  }
  // The file's whole content (UTF-8, read as it stands).
  static std::shared_ptr<TReadXmlTag> ReadFile(const std::string& arquivo);

  // The content of the element `tag` in `texto` (the whole text when empty):
  // from after its start tag (plain, or with attributes) to its closing tag;
  // an empty element with attributes gives its attribute text.
  std::string Get(const std::string& tag, const std::string& texto = {}) const;
  // Each step searched inside the result of the one before; a step whose
  // start tag is not in the text (letter case kept) gives empty text; empty
  // steps are skipped.
  std::string Get(const std::vector<std::string>& caminho) const;
  const std::string& GetText() const { return FText; }

 private:
  std::string FText;
  bool FTrim;
};

}  // namespace staffdesk
