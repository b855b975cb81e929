#pragma once
// Tax allocations of a company as eSocial asks for them (origin and FPAS
// code with an allocation type and code), their details per competence and
// their assignment to organogram classifications.
#include <string>

#include "recordsdesk/registrations/nMoxDMCadastros.h"

namespace recordsdesk {

class TnMoxDMLotacaoTributaria : public TnMoxDMCadastroCatalogo {
 public:
  static constexpr const char* kSemDetalhe = "Não foi cadastrado o detalhamento da Lotação Tributária.";
  TnMoxDMLotacaoTributaria() : TnMoxDMCadastroCatalogo("TnMoxDMLotacaoTributaria") {}
  static std::string PegarVerificaSelecao() { return MembroCatalogo("TnMoxDMLotacaoTributaria").VerificaSelecao; }
  // The details of the current allocation are edited under it; the web
  // server executable also checks them when the form closes.
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  // A new allocation of origin 1 takes the company's next code of origin 1;
  // one of origin 2 the code and the name of its other company.
  void ValidarDado() override;
  // The form's close check (installed in the web server executable only):
  // refuses on CODIGOLOTACAO when the company calculates the employer
  // contribution as eSocial does and the allocation has no detail.
  void FecharForm();

  // The detail module embedded in the form and its link fields.
  std::string DetalheEmbutido, LigacaoDetalhe;

 private:
  bool verificarAoFechar_ = false;
};

class TnMoxDMLotacaoTributariaDet : public TnMoxDMCadastroCatalogo {
 public:
  TnMoxDMLotacaoTributariaDet() : TnMoxDMCadastroCatalogo("TnMoxDMLotacaoTributariaDet") {}
  static std::string PegarVerificaSelecao() { return MembroCatalogo("TnMoxDMLotacaoTributariaDet").VerificaSelecao; }
  void DataModuleCreate() override;
  // A new detail gets the next sequence of its allocation in the table.
  void nDataSetProviderBeforeUpdateRecord(pl::TnClientDataSet& ds, bool inclusao, bool& aplicado) override;
  // The web edition's form type (6) in place of the page form; 0 otherwise.
  int TipoFormWeb = 0;
};

class TnMoxDMOrganogramaLotacao : public TnMoxDMCadastroCatalogo {
 public:
  TnMoxDMOrganogramaLotacao() : TnMoxDMCadastroCatalogo("TnMoxDMOrganogramaLotacao") {}
  static std::string PegarVerificaSelecao() { return MembroCatalogo("TnMoxDMOrganogramaLotacao").VerificaSelecao; }
  // Origin 1 ("Filial"); the FPAS code and the type of the chosen allocation.
  void ValidarDado() override;
};
// The same module embedded in the company options, the configuration
// assistant and the company-module configuration (their own actions only).
class TnMoxDMOrganogramaLotacaoDetalhe : public TnMoxDMOrganogramaLotacao {};
class TnMoxDMOrganogramaLotacaoCfgInteligente : public TnMoxDMOrganogramaLotacao {};
class TnMoxDMOrganogramaLotacaoKiv : public TnMoxDMOrganogramaLotacao {};

}  // namespace recordsdesk
