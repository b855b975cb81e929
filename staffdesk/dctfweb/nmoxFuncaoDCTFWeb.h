#pragma once
// Rules every DCTFWeb consultation needs besides its SQL: values of a loaded
// return XML read by short dotted paths (whatever the namespace prefixes),
// and the sorting of the six-digit contribution codes into their groups.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Singleton.h"
#include "platform/files/XmlDocument.h"
#include "wagebase/dctfweb/nmoxDCTFWebRecord.h"

class TnmoxFuncaoDCTFWeb {
 public:
  TnmoxFuncaoDCTFWeb();
  ~TnmoxFuncaoDCTFWeb();
  TnmoxFuncaoDCTFWeb(const TnmoxFuncaoDCTFWeb&) = delete;
  TnmoxFuncaoDCTFWeb& operator=(const TnmoxFuncaoDCTFWeb&) = delete;

  // The return being read; each load replaces what was loaded before. A text
  // that does not parse raises the document's error with its line.
  pl::TnXMLDocument& XMLDocument() { return *FXMLDocument; }
  void CarregarXML(std::string_view xml) { FXMLDocument->LoadFromText(xml); }

  // "a.b" -> //*[local-name()="a"]/*[local-name()="b"]
  static std::string MontarPath(std::string_view path);
  // Text of the first element the path selects; "" when none.
  std::string ValorNode(std::string_view path) const;
  std::string ValorNode(const pl::TnXMLNode& node, std::string_view path) const;
  // Every element the path selects, in document order.
  std::vector<pl::TnXMLNode> CarregarNodes(std::string_view path) const;
  std::vector<pl::TnXMLNode> CarregarNodes(const pl::TnXMLNode& node, std::string_view path) const;

  // Group of a contribution code; a code in no list counts as an insured
  // person's one when the category is given (above 0).
  TRecordGrupo PegarGrupo(std::int32_t codigo, std::int32_t categESocial) const;
  // 1 for the four insured codes, 2 for any other.
  int PegarGrupoSegurado(std::int32_t codigo) const;
  // The group used when the system's own values are grouped (1, 2, 3 or 0).
  int PegarGrupoSeguradoTovaris(std::int32_t codigo) const;
  // The code the payroll of a category owes (in Codigo; caption empty).
  // Indicator 1: the monthly code, any other the 13th-salary one.
  TRecordGrupo PegarCodigoReceita(std::int32_t tipo, std::int32_t categESocial, std::int32_t classifTrib,
                                  std::uint8_t indApuracao) const;

 private:
  std::unique_ptr<pl::TnXMLDocument> FXMLDocument;
};

using TnmoxFuncaoDCTFWebSingleton = pl::TnSingleton<TnmoxFuncaoDCTFWeb>;
