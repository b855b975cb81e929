#pragma once
// Look-ups around third parties with rules of their own: the suite's
// catalogue of services of third parties (only the company's own services
// may be deleted), and the persons and third parties of the active company
// keyed by their document.
#include <string>

#include "recordsdesk/catalog/nMoxCatalogo.h"

namespace recordsdesk {

class TnMoxDCServicoTerc : public pl::TnDMClientDataSetCadastro {
 public:
  static constexpr const char* kNaoExcluir = "Não é permitido excluir este registro. Revise.";
  TnMoxDCServicoTerc() : TnDMClientDataSetCadastro(MembroCatalogo("TnMoxDCServicoTerc")) {}
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    GerarPrincActionCatalogo(c, l, e);
  }
  void DataModuleCreate() override;
  void nClientDataSetBeforeDelete(pl::TnClientDataSet& ds) override;
};

class TnMoxDCPessoasETerceiros : public pl::TnDMClientDataSetCadastro {
 public:
  TnMoxDCPessoasETerceiros() : TnDMClientDataSetCadastro(MembroCatalogo("TnMoxDCPessoasETerceiros")) {}
  static std::string PegarVerificaSelecao() { return MembroCatalogo("TnMoxDCPessoasETerceiros").VerificaSelecao; }
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    GerarPrincActionCatalogo(c, l, e);
  }
  // The query as it stands; its own conditions take the active company.
  void PrepararSQL() override;

 protected:
  // CODIGOEMPRESA: "gCodigoEmpresaAtiva" (0 when not a number);
  // DATADEM_MAIORIGUAL: "DataDem_MAIORIGUAL" (date 0 when not a date).
  pl::Variant ValorParametro(const std::string& nome) const override;
};

}  // namespace recordsdesk
