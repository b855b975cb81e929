/*
 * Adds to the catalogue's registration modules the few rules their definitions do not carry: the
 * reports of the councils, the entity type accepted for an establishment, and a history without
 * editing. Each override runs the catalogue version first and then adjusts what it set up. The
 * entity type is enforced twice, as a filter on the lookup and as a check when the row is written.
 */
#include "recordsdesk/registrations/nMoxDMCadastros.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Excecoes.h"

namespace recordsdesk {

int PegarModuloAtual() {
  // Substituto: the suite host's word on the module it runs — the payroll module (2) unless the run names
  // another in "gModuloAtual".
  const std::string v = pl::Trim(pl::PegarValorExternalVar("gModuloAtual"));
  // Empty or non-numeric text gives 2, while an explicit "0" stays 0 and selects the branch
  // without reports below.
  return v.empty() ? 2 : pl::StrToIntDef(v, 2);
}

int RetornarTipoOutraEmpresa(int codigoEmpresa, int codigoOutEmp) {
  auto ds = pl::ExecutarSQL(
      "SELECT TIPOOUTEMP FROM OUTRAEMPEMP WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOOUTEMP = "
      ":CODIGOOUTEMP",
      pl::Variant(std::vector<pl::Variant>{codigoEmpresa, codigoOutEmp}));
  // A missing row and a null type both give 0, which differs from 16, so ValidarDado refuses them
  // too.
  return ds->Eof() || ds->Fields(0)->IsNull() ? 0 : ds->Fields(0)->AsInteger();
}

// --- councils -----------------------------------------------------------------------------------

void TnMoxDMConselhoProfis::DataModuleCreate() {
  TnMoxDMCadastroCatalogo::DataModuleCreate();
  if (PegarModuloAtual() == 0) Relatorios.clear();
  OpcaoModulo = false;
}

// --- education entities -------------------------------------------------------------------------

void TnMoxDMCfgEstabMoxEntEdu::DepoisConfigurar(pl::TnFrmVisual& form) {
  TnMoxDMCadastroCatalogo::DepoisConfigurar(form);
  // The condition is appended to the filter already there: "X = 1" becomes "X = 1 AND
  // (t_t.TipoOutEmp = 16)". Other columns keep their filter untouched.
  FiltroConsultaColuna = [](std::string_view coluna, std::string& filtro) {
    if (!pl::SameText(coluna, "CODIGOENTEDU")) return;
    if (!filtro.empty()) filtro += " AND ";
    filtro += " (t_t.TipoOutEmp = " + pl::ValorParaSQL(pl::Variant(kTipoEntidadeEducativa)) + ")";
  };
}

void TnMoxDMCfgEstabMoxEntEdu::ValidarDado() {
  TnMoxDMCadastroCatalogo::ValidarDado();
  // The type is looked up only for a row being written; otherwise there is no entity to judge.
  if (!LinhaEmGravacao()) return;
  const int tipo =
      RetornarTipoOutraEmpresa(Campo("CODIGOEMPRESA").AsInteger(), Campo("CODIGOENTEDU").AsInteger());
  if (tipo != kTipoEntidadeEducativa) throw pl::EnField(Campo("CODIGOENTEDU"), kMensagemTipo);
}

// --- update history -------------------------------------------------------------------------------

void TnMoxDMAtualizacaoOrbex::DepoisConfigurar(pl::TnFrmVisual& form) {
  TnMoxDMCadastroCatalogo::DepoisConfigurar(form);
  // No editing button or action: the history is only read.
  HabilitaDesabilitaActions({pl::adsInserir, pl::adsEditar, pl::adsExcluir, pl::adsGravar}, false);
}

// The member, then its variants, in that order.
PL_REGISTER_CLASS(TnMoxDMConselhoProfis);
PL_REGISTER_CLASS(TnMoxDMCfgEstabMoxEntEdu);
// The variants inherit a constructor that passes the base's name, so all three use the base's
// catalogue definition and differ only in registered class.
PL_REGISTER_CLASS(TnMoxDMCfgEstabMoxEntEduDetalhe);
PL_REGISTER_CLASS(TnMoxDMCfgEstabMoxEntEduCfgInteligente);
PL_REGISTER_CLASS(TnMoxDMCfgEstabMoxEntEduKiv);
PL_REGISTER_CLASS(TnMoxDMAtualizacaoOrbex);

}  // namespace recordsdesk
