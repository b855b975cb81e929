/*
 * Maps benefit type numbers to product codes and uses that same table to stop an order that has an
 * unmapped row.
 */
#include "staffdesk/providerfiles/benefits/ProdutosVR.h"

#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"

std::string SiglaProdutoVR(int tipo) {
  switch (tipo) {
    case 1:
      return "VBA";
    case 2:
      return "NAT";
    case 3:
      return "VBV";
    case 4:
      return "VBC";
    case 5:
      return "VBR";
    default:
      return {};
  }
}

void ValidarProdutosVR(pl::TnClientDataSet& d) {
  for (d.First(); !d.Eof(); d.Next()) {
    const pl::TField* tipo = d.FieldByName("TIPOBENEFICIO");
    // The null test comes first so that AsInteger is read only from a filled column; an empty type
    // and a type such as 6 both go on to the error.
    if (!tipo->IsNull() && !SiglaProdutoVR(static_cast<int>(tipo->AsInteger())).empty()) continue;
    const pl::TField* nome = d.FieldByName("NOMEFUNC");
    throw pl::Exception("Funcionário " + d.FieldByName("CODIGOFUNCCONTR")->AsString() + " - " +
                        (nome->IsNull() ? std::string() : pl::Trim(nome->AsString())) +
                        ": tipo de benefício " + (tipo->IsNull() ? std::string("vazio") : tipo->AsString()) +
                        " sem produto VR (tipos 1 a 5). Nenhum arquivo foi gerado.");
  }
  // Reached only when no row failed: the loop ended past the last row.
  d.First();
}
