#include "staffdesk/frame/MenusEmpresa.h"

#include <initializer_list>
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "staffdesk/frame/Substitutos.h"

namespace staffdesk {

bool EmpresaConfigParaCompCruzada(int, double) { return false; }

namespace {

class TnAjusteAcoes {
 public:
  explicit TnAjusteAcoes(const pl::TnActionList& l) : lista_(l) {}

  // In the web editions a disabled action is hidden as well.
  void Habilitar(std::initializer_list<const char*> classes, bool v) const {
    for (const char* c : classes) {
      const std::string nome = std::string("act") + c;
      if (!lista_.FindAction(nome)) continue;
      EdEnabledMenu(nome, v);
      if (pl::EhHttp() || pl::EhHttpExe()) EdVisibleMenu(nome, v);
    }
  }
  void Mostrar(std::initializer_list<const char*> classes, bool v) const {
    for (const char* c : classes) {
      const std::string nome = std::string("act") + c;
      if (lista_.FindAction(nome)) EdVisibleMenu(nome, v);
    }
  }

 private:
  const pl::TnActionList& lista_;
};

bool Igual(const char* variavel, const char* valor) { return pl::PegarValorExternalVar(variavel) == valor; }

bool TemLinha(const char* sql, int empresa) { return !pl::ExecutarSQL(sql, pl::Variant(empresa))->IsEmpty(); }

}  // namespace

void HabilitarDesabilitarActions(const pl::TnActionList* lista) {
  if (!lista) return;
  const TnAjusteAcoes a(*lista);
  pl::SetarValorExternalVar("gCodigoEstab", "");
  pl::SetarValorExternalVar("gCodigoEstabAtiva", "");
  const int empresa = pl::StrToIntDef(pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresaAtiva")), 0);

  // 1: annuities kept by history or by contract.
  bool f = Igual("gSistemaAnuidade", "1");
  a.Habilitar({"TnMoxDMFuncHistAnuidade"}, f);
  a.Habilitar({"TnMoxDMFuncAnuidade", "TnMoxDMEmpresaAnuidade"}, !f);
  if (!pl::EhHttpExe()) a.Habilitar({"TnMoxDMSindicatoAnuidade"}, !f);
  a.Mostrar({"TnMoxDMFuncHistAnuidade"}, f);
  a.Mostrar({"TnMoxDMFuncAnuidade"}, !f);
  if (Igual("gSistemaAnuidade", "3")) {
    a.Habilitar({"TnMoxDMFuncHistAnuidade", "TnMoxDMFuncAnuidade", "TnMoxDMEmpresaAnuidade"}, false);
    a.Mostrar({"TnMoxDMFuncHistAnuidade", "TnMoxDMFuncAnuidade"}, false);
  }
  // 3: teachers.
  f = Igual("gUtilCalcProf", "1");
  a.Mostrar({"TnMoxDMFuncAula", "TnMoxDMFuncHorProf"}, f);
  a.Habilitar({"TnMoxDMFuncAula", "TnMoxDMFuncHorProf"}, f);
  // 4: accounting tables.
  f = Igual("gContabiliza", "1") || Igual("gContabiliza", "2");
  a.Habilitar({"TnMoxDMTabelaContabil", "TnCtbDMCentroCusto", "TnCtbDMCfgCentroCusto", "TnCtbDMHistoricoCtb"},
              f);
  // 5: salary structure.
  f = Igual("gUtilEstrutSal", "1");
  a.Mostrar({"TnMoxDMEstrutSalarial", "TnMoxDMTabelaSalarial", "TnmoxDPTabelaSalManut"}, f);
  a.Habilitar({"TnMoxDMEstrutSalarial", "TnMoxDMTabelaSalarial", "TnmoxDPTabelaSalManut"}, f);
  // 6-8: these flags read the other way round.
  a.Habilitar({"TnMoxDMMeioTransp", "TnMoxDMLinhaTransp", "TnMoxDMEscalaVT", "TnMoxDMQtdeVTransp",
               "TnmoxDPCalculoVtNP"},
              !Igual("gUtilValeTransp", "1"));
  a.Habilitar({"TnMoxDMRefeicaoTipo", "TnMoxDMRefeicaoValorOutEmp", "TnMoxDMRefeicaoEscala",
               "TnMoxDMRefeicaoQtde", "TnMoxDPCalculoRefeicao"},
              !Igual("gUtilRefeicao", "1"));
  a.Habilitar({"TnMoxDMBeneficioEscala", "TnMoxDMCfgBeneficio", "TnMoxDPCalculoBeneficio",
               "TnMoxDMBeneficioQtde", "TnMoxDPLancHistBeneficio", "TnMoxDMFuncBeneficio"},
              !Igual("gUtilBeneficio", "1"));
  // 9: provisions and accounting places (the old vacation provision is not offered).
  const std::string contabiliza = pl::Trim(pl::PegarValorExternalVar("gContabiliza"));
  f = contabiliza == "1" || contabiliza == "2";
  a.Habilitar({"TnMoxDPCalculoProvisaoFeriasEmDias", "TnMoxDMProvisaoFeriasEmDias", "TnmoxDPCalculoProv13",
               "TnMoxDMProvisao13", "TnMoxDMLocalContabil", "TnMoxDMTabCtbEmp", "TnMoxDMTabCtbEmpGrid",
               "TnMoxDMTabCtbLocalCtb", "TnMoxDMTabCtbLocalCtbGrid", "TnmoxDPTabCtbLocalCtbDupl"},
              f);
  // 10: apportionment.
  f = Igual("gUtilRateio", "1") || Igual("gRateioGerencial", "1");
  a.Habilitar({"TnMoxDMFuncRateio"}, Igual("gUtilObraTomadorTabFeriado", "0"));
  a.Habilitar(
      {"TnMoxDPFuncRateio", "TnMoxDMFuncExcecao", "TnMoxDPFichaFinancRateio", "TnMoxDPCorrecaoFichaRat"}, f);
  // 11: several CNAE activities.
  f = Igual("gDIVERSASATIVCNAE", "1");
  a.Habilitar({"TnMoxDMFuncLegais", "TnMoxDPFuncCNAE"}, f);
  a.Mostrar({"TnMoxDMFuncLegais", "TnMoxDPFuncCNAE"}, f);
  // 12: work for other companies.
  a.Habilitar({"TnMoxDMFuncOutraEmp", "TnMoxDPAlocacaoMaoObra"}, Igual("gUtilRateio", "1"));
  // 13: payroll tax relief and the Simples revenue.
  if (empresa != 0) {
    const bool f1 = TemLinha(
        "select CODIGOEMPRESA from ESOCIALCFG where CODIGOEMPRESA = :E and DESNONERAFOLHA = 1", empresa);
    const bool f2 = TemLinha(
        "select CODIGOEMPRESA from ESOCIALCFG where CODIGOEMPRESA = :E and CLASSIFTRIB = 3", empresa);
    a.Mostrar({"TnMoxDMINSSReceita"}, f1);
    a.Habilitar({"TnMoxDMINSSReceita"}, f1);
    a.Mostrar({"TnMoxDMGPSRECEITASIMPLES"}, f2);
    a.Habilitar({"TnMoxDMGPSRECEITASIMPLES"}, f2);
  }
  // 16: payroll debits and credits.
  a.Habilitar({"TnCtrDMDebitoFolha", "TnCtrDMCreditoFolha"}, Igual("gGerarDebitoFolhaCtr", "1"));
  // 17: private pension.
  f = TemLinha("select CODIGOEMPRESA from CFGPREVPRIVADA where CODIGOEMPRESA = :E", empresa);
  a.Habilitar({"TnMoxDMFuncPrevPrivada", "TnMoxDPExportarPrevPriv", "TnMoxDMFuncPrevPrivadaVar"}, f);
  a.Mostrar({"TnMoxDMFuncPrevPrivada", "TnMoxDPExportarPrevPriv", "TnMoxDMFuncPrevPrivadaVar"}, f);
  // 18: internal use.
  f = pl::EhUsoInterno();
  a.Habilitar({"TnMoxDMEventoVariavelVROZ", "TnMoxDMDependenteVroz", "TnMoxDMPensaoJudVroz",
               "TnMoxDMFuncComplVroz", "TnMoxDMFuncContrAntVroz", "TnMoxDMEventoIntermitenteVar"},
              f);
  a.Mostrar({"TnMoxDPAjusteOrdemCalculo"}, f);
  // 19: salary bands.
  a.Habilitar({"TnMoxDMFaixaRemun", "TnmoxDPLancamentoFaixaRemun"}, Igual("gUTILFAIXAREMUN", "1"));
  // 21: change of CPF is always offered.
  a.Habilitar({"TnmoxDPMudancaCPF", "TnMoxDMFuncMudancaCPF"}, true);
  // 23: cross compensation at the active competence.
  pl::TDateTime compet = 0;
  if (!pl::TryStrToDateTime(pl::Trim(pl::PegarValorExternalVar("gCompetCalculo")), compet)) compet = 0;
  a.Habilitar({"TnMoxDMINSSCompCruz"}, EmpresaConfigParaCompCruzada(empresa, compet));
  // 25: never offered.
  if (lista->FindAction("actnmoxRREnvelPgtoGraficoRat")) EdEnabledMenu("actnmoxRREnvelPgtoGraficoRat", false);
}

}  // namespace staffdesk
