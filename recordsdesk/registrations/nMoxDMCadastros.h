#pragma once
// Registration modules of the plug-in with rules of their own: professional
// councils, education entities of an establishment (and the variants the
// configuration screens embed), and the read-only history of the maker's
// data-service updates. Their definitions are in the catalogue.
#include <string>

#include "platform/screens/Cadastro.h"
#include "recordsdesk/catalog/nMoxCatalogo.h"

namespace recordsdesk {

// The module of the suite the host runs (0, 2 the payroll module, 4).
int PegarModuloAtual();

// The type code of the "outra empresa" registration of a company (0 when
// the company has no such other company).
int RetornarTipoOutraEmpresa(int codigoEmpresa, int codigoOutEmp);

// A registration module of the catalogue with a class of its own.
class TnMoxDMCadastroCatalogo : public pl::TnDMClientDataSetCadastro {
 public:
  explicit TnMoxDMCadastroCatalogo(std::string_view classe)
      : TnDMClientDataSetCadastro(MembroCatalogo(classe)) {}
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    GerarPrincActionCatalogo(c, l, e);
  }
};

// Professional councils: in module 0 the form offers no report.
class TnMoxDMConselhoProfis : public TnMoxDMCadastroCatalogo {
 public:
  TnMoxDMConselhoProfis() : TnMoxDMCadastroCatalogo("TnMoxDMConselhoProfis") {}
  static std::string PegarVerificaSelecao() {
    return MembroCatalogo("TnMoxDMConselhoProfis").VerificaSelecao;
  }
  void DataModuleCreate() override;
};

// The non-profit education entity of an establishment: only "outra
// empresa" rows of type 16 are offered and accepted.
class TnMoxDMCfgEstabMoxEntEdu : public TnMoxDMCadastroCatalogo {
 public:
  static constexpr int kTipoEntidadeEducativa = 16;
  static constexpr const char* kMensagemTipo =
      "A Outra Empresa selecionada não é do Tipo \"Entidade Educativa Sem Fins Lucrativos\".";
  TnMoxDMCfgEstabMoxEntEdu() : TnMoxDMCadastroCatalogo("TnMoxDMCfgEstabMoxEntEdu") {}
  static std::string PegarVerificaSelecao() {
    return MembroCatalogo("TnMoxDMCfgEstabMoxEntEdu").VerificaSelecao;
  }
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void ValidarDado() override;
};
// The same module embedded in the company options, the configuration
// assistant and the company-module configuration (their own actions only).
class TnMoxDMCfgEstabMoxEntEduDetalhe : public TnMoxDMCfgEstabMoxEntEdu {};
class TnMoxDMCfgEstabMoxEntEduCfgInteligente : public TnMoxDMCfgEstabMoxEntEdu {};
class TnMoxDMCfgEstabMoxEntEduKiv : public TnMoxDMCfgEstabMoxEntEdu {};

// History of the updates fetched from the maker's data service: read only.
class TnMoxDMAtualizacaoOrbex : public TnMoxDMCadastroCatalogo {
 public:
  TnMoxDMAtualizacaoOrbex() : TnMoxDMCadastroCatalogo("TnMoxDMAtualizacaoOrbex") {}
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
};

}  // namespace recordsdesk
