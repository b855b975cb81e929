/*
 * Turns the active company's settings, read from external variables, the configuration object and
 * the database, into enabled and visible states of actions and main-menu entries.
 * HabilitarDesabilitarActions runs through numbered blocks from top to bottom; each works out a
 * flag and hands it to the adjuster class, which finds actions by name. Where two calls touch the
 * same action the later one wins, so the order of the blocks is part of the result. The eSocial
 * configuration is read once, at the reference date, and its fields feed blocks 2, 14 and 20.
 */
#include "staffdesk/frame/MenusEmpresa.h"

#include <initializer_list>
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/core/Config.h"
#include "platform/core/ControleUsuario.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/EstadoMenu.h"
#include "wagecore/procedures/base/ConfigEmpresaSubstituto.h"

namespace staffdesk {

namespace {

// Lives for one call of HabilitarDesabilitarActions. It keeps a reference to the list and a plain
// pointer to the menu form and owns neither, so it must not outlive them.
class TnAjusteAcoes {
 public:
  explicit TnAjusteAcoes(const pl::TnActionList& l) : lista_(l), menu_(pl::FormMenuPrincipal()) {}

  // In the web editions a disabled action is hidden as well.
  void Habilitar(std::initializer_list<const char*> classes, bool v) const {
    // Names come without their prefix: "TnMoxDMFuncAula" is looked up as "actTnMoxDMFuncAula". A
    // name the list does not hold is skipped, so the same tables serve lists that carry only some
    // of the actions.
    for (const char* c : classes) {
      const std::string nome = std::string("act") + c;
      if (!lista_.FindAction(nome)) continue;
      pl::EdEnabledAcao(nome, v);
      // The same value sets the visibility, so enabling an action here also shows it and can undo
      // an earlier Mostrar with false. A block that needs a different visibility must call Mostrar
      // after Habilitar.
      if (pl::EhHttp() || pl::EhHttpExe()) pl::EdVisibleAcao(nome, v);
    }
  }
  // Changes the visibility alone, in every edition; the enabled state stays as it was.
  void Mostrar(std::initializer_list<const char*> classes, bool v) const {
    for (const char* c : classes) {
      const std::string nome = std::string("act") + c;
      if (lista_.FindAction(nome)) pl::EdVisibleAcao(nome, v);
    }
  }
  // Items of the host's main menu; left alone when the host has no menu form.
  void HabilitarMenu(const char* caption, bool v, const char* pai) const {
    if (menu_) menu_->EdEnabledMenu(caption, v, pai);
  }
  void MostrarMenu(const char* caption, bool v, const char* pai) const {
    if (menu_) menu_->EdVisibleMenu(caption, v, pai);
  }
  void IndiceMenu(const char* caption, int indice) const {
    if (menu_) menu_->SetMenuIndex(caption, indice);
  }

 private:
  const pl::TnActionList& lista_;
  pl::TnFrmMenu* menu_;
};

// Compares the whole text without trimming, so "1" matches but "1 " does not.
bool Igual(const char* variavel, const char* valor) { return pl::PegarValorExternalVar(variavel) == valor; }

// Only the presence of a row counts; the selected column is never read. The company is bound to
// the query's one parameter.
bool TemLinha(const char* sql, int empresa) { return !pl::ExecutarSQL(sql, pl::Variant(empresa))->IsEmpty(); }

// The day the company's settings are read at: the active competence, else
// today.
pl::TDateTime DataReferencia() {
  pl::TDateTime compet = 0;
  // Text that is no date and a date of 0 both fall through to today, so the settings are never
  // looked up at day zero.
  if (pl::TryStrToDateTime(pl::Trim(pl::PegarValorExternalVar("gCompetCalculo")), compet) && compet > 0)
    return compet;
  return pl::DataAtual();
}

}  // namespace

TCfgESocialEmpresa PegarCFGEmpresa(int empresa, double data) {
  TCfgESocialEmpresa r;
  auto ds = ESocialCfgEmVigor(empresa, data);
  // Without a configuration row the defaults stand: no PPP, classification 0 and not in
  // production. Block 20 then treats the company as being outside production.
  if (ds->IsEmpty()) return r;
  r.Existe = true;
  r.UtilizaPPP = ds->FieldByName("UTILIZAPPP")->AsInteger() == 1;
  r.ClassifTrib = ds->FieldByName("CLASSIFTRIB")->AsInteger();
  r.EmProducao = ds->FieldByName("TIPOAMBIENTE")->AsInteger() == 1;
  return r;
}

namespace {

}  // namespace

void HabilitarDesabilitarActions(const pl::TnActionList* lista) {
  // Leaves before the external variables are written, so a null list also keeps the establishment
  // codes.
  if (!lista) return;
  const TnAjusteAcoes a(*lista);
  // Both establishment codes are emptied on each call with a list, before any setting is read. A
  // caller that still needs them must read them first.
  pl::SetarValorExternalVar("gCodigoEstab", "");
  pl::SetarValorExternalVar("gCodigoEstabAtiva", "");
  // Empty or non-numeric text gives 0, which stands for no active company in block 13.
  const int empresa = pl::StrToIntDef(pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresaAtiva")), 0);

  // 1: annuities kept by history or by contract.
  bool f = Igual("gSistemaAnuidade", "1");
  a.Habilitar({"TnMoxDMFuncHistAnuidade"}, f);
  a.Habilitar({"TnMoxDMFuncAnuidade", "TnMoxDMEmpresaAnuidade"}, !f);
  // In this edition the action is left untouched, neither enabled nor disabled; the same holds for
  // the two position actions of block 2.
  if (!pl::EhHttpExe()) a.Habilitar({"TnMoxDMSindicatoAnuidade"}, !f);
  a.Mostrar({"TnMoxDMFuncHistAnuidade"}, f);
  a.Mostrar({"TnMoxDMFuncAnuidade"}, !f);
  // 2: PPP of the company's eSocial configuration.
  const TCfgESocialEmpresa cfg = PegarCFGEmpresa(empresa, DataReferencia());
  if (!pl::EhHttpExe()) a.Habilitar({"TnMoxDMCargoReqOrgan", "TnMoxDMCargoOrganAtiv"}, cfg.UtilizaPPP);
  a.Habilitar({"TnMoxDMLaudoMedico"}, cfg.UtilizaPPP);
  a.HabilitarMenu("PPP", cfg.UtilizaPPP, "Configurações");
  // Must stay after block 1. With "3" the flag there is false, so the contract and company
  // annuities were just enabled, and this step turns them off again. The union annuity is not in
  // the list and keeps what block 1 gave it.
  if (Igual("gSistemaAnuidade", "3")) {
    a.Habilitar({"TnMoxDMFuncHistAnuidade", "TnMoxDMFuncAnuidade", "TnMoxDMEmpresaAnuidade"}, false);
    a.Mostrar({"TnMoxDMFuncHistAnuidade", "TnMoxDMFuncAnuidade"}, false);
  }
  // 3: teachers.
  f = Igual("gUtilCalcProf", "1");
  // Visibility and enabled state get the same flag, so the web editions, where Habilitar sets
  // both, end with the same result.
  a.Mostrar({"TnMoxDMFuncAula", "TnMoxDMFuncHorProf"}, f);
  a.MostrarMenu("Professores", f, "Funcionários");
  a.Habilitar({"TnMoxDMFuncAula", "TnMoxDMFuncHorProf"}, f);
  a.HabilitarMenu("Professores", f, "Funcionários");
  // 4: accounting tables.
  f = Igual("gContabiliza", "1") || Igual("gContabiliza", "2");
  a.Habilitar({"TnMoxDMTabelaContabil", "TnCtbDMCentroCusto", "TnCtbDMCfgCentroCusto", "TnCtbDMHistoricoCtb"},
              f);
  a.HabilitarMenu("Contábeis", f, "Cadastros");
  // 5: salary structure.
  f = Igual("gUtilEstrutSal", "1");
  a.Mostrar({"TnMoxDMEstrutSalarial", "TnMoxDMTabelaSalarial", "TnmoxDPTabelaSalManut"}, f);
  a.MostrarMenu("Estrutura", f, "Funcionários");
  a.Habilitar({"TnMoxDMEstrutSalarial", "TnMoxDMTabelaSalarial", "TnmoxDPTabelaSalManut"}, f);
  a.HabilitarMenu("Estrutura", f, "Funcionários");
  // 6-8: these flags read the other way round.
  f = !Igual("gUtilValeTransp", "1");
  // For transport, meals and benefits "1" switches the actions off. Any other text, an empty one
  // included, gives true and enables them.
  a.Habilitar({"TnMoxDMMeioTransp", "TnMoxDMLinhaTransp", "TnMoxDMEscalaVT", "TnMoxDMQtdeVTransp",
               "TnmoxDPCalculoVtNP"},
              f);
  a.HabilitarMenu("Vale Transporte", f, "Funcionários");
  f = !Igual("gUtilRefeicao", "1");
  a.Habilitar({"TnMoxDMRefeicaoTipo", "TnMoxDMRefeicaoValorOutEmp", "TnMoxDMRefeicaoEscala",
               "TnMoxDMRefeicaoQtde", "TnMoxDPCalculoRefeicao"},
              f);
  a.HabilitarMenu("Refeições", f, "Funcionários");
  f = !Igual("gUtilBeneficio", "1");
  a.Habilitar({"TnMoxDMBeneficioEscala", "TnMoxDMCfgBeneficio", "TnMoxDPCalculoBeneficio",
               "TnMoxDMBeneficioQtde", "TnMoxDPLancHistBeneficio", "TnMoxDMFuncBeneficio"},
              f);
  a.HabilitarMenu("Benefícios", f, "Funcionários");
  // 9: provisions and accounting places.
  const std::string contabiliza = pl::Trim(pl::PegarValorExternalVar("gContabiliza"));
  f = contabiliza == "1" || contabiliza == "2";
  // The older vacation provision follows the flag only while the configuration uses it; otherwise
  // its two actions are not touched here. The provision in days and the 13th salary follow the
  // flag in both cases.
  if (pl::nConfig().GetUsarProvisaoFeriasAntiga()) a.Habilitar({"TnmoxDPCalculoProvFerias", "TnMoxDMProvisaoFerias"}, f);
  a.Habilitar({"TnMoxDPCalculoProvisaoFeriasEmDias", "TnMoxDMProvisaoFeriasEmDias", "TnmoxDPCalculoProv13",
               "TnMoxDMProvisao13"},
              f);
  a.HabilitarMenu("Provisões", f, "Funcionários");
  a.Habilitar({"TnMoxDMLocalContabil"}, f);
  a.HabilitarMenu("Local Contábil", f, "Configurações");
  a.Habilitar({"TnMoxDMTabCtbEmp", "TnMoxDMTabCtbEmpGrid", "TnMoxDMTabCtbLocalCtb", "TnMoxDMTabCtbLocalCtbGrid",
               "TnmoxDPTabCtbLocalCtbDupl", "TnMoxDMTabCtbFunc", "TnMoxDMTabCtbTerc", "TnMoxDMTabCtbOutraEmp"},
              f);
  a.HabilitarMenu("Contas Contábeis", f, "Configurações");
  // 10: apportionment.
  f = Igual("gUtilRateio", "1") || Igual("gRateioGerencial", "1");
  // Does not use the flag above: this action has its own variable and is enabled only by an exact
  // "0", so an empty value disables it.
  a.Habilitar({"TnMoxDMFuncRateio"}, Igual("gUtilObraTomadorTabFeriado", "0"));
  // Either apportionment variable is enough here, whereas block 12 looks at gUtilRateio alone.
  // With only gRateioGerencial at "1", these actions are enabled and those of block 12 are
  // disabled.
  a.Habilitar({"TnMoxDPFuncRateio", "TnMoxDMFuncExcecao"}, f);
  a.HabilitarMenu("Rateios", f, "Cálculo");
  a.Habilitar({"TnMoxDPFichaFinancRateio", "TnMoxDPCorrecaoFichaRat"}, f);
  // 11: several CNAE activities.
  f = Igual("gDIVERSASATIVCNAE", "1");
  a.Habilitar({"TnMoxDMFuncLegais", "TnMoxDPFuncCNAE"}, f);
  a.Mostrar({"TnMoxDMFuncLegais", "TnMoxDPFuncCNAE"}, f);
  // 12: work for other companies.
  a.Habilitar({"TnMoxDMFuncOutraEmp", "TnMoxDPAlocacaoMaoObra"}, Igual("gUtilRateio", "1"));
  // 13: payroll tax relief and the Simples revenue.
  if (empresa != 0) {
    // These two queries have no date condition, so a row of any period counts, unlike the
    // configuration read for block 2, which is the one in force at the reference date. For company
    // 0 the block is skipped and its actions keep their present state.
    const bool f1 = TemLinha(
        "select CODIGOEMPRESA from ESOCIALCFG where CODIGOEMPRESA = :E and DESNONERAFOLHA = 1", empresa);
    const bool f2 = TemLinha(
        "select CODIGOEMPRESA from ESOCIALCFG where CODIGOEMPRESA = :E and CLASSIFTRIB = 3", empresa);
    a.Mostrar({"TnMoxDMINSSReceita"}, f1);
    a.Habilitar({"TnMoxDMINSSReceita"}, f1);
    a.HabilitarMenu("Receitas Desoneração Folha Pagamento", f1, "Configurações");
    a.Mostrar({"TnMoxDMGPSRECEITASIMPLES"}, f2);
    a.Habilitar({"TnMoxDMGPSRECEITASIMPLES"}, f2);
    a.HabilitarMenu("Receitas Atividade Simples Concomitante", f2, "Configurações");
  }
  // 14: companies of tax classification 80 (exempt entities).
  a.Habilitar({"TnMoxDMeSocialIsentas"}, cfg.ClassifTrib == 80);
  // 15: tax lotação with the employer contribution by eSocial rules, else the old one.
  f = UsarCalculoPatronaleSocialNoBanco(empresa, DataReferencia());
  // The two lotação actions get opposite flags, so one replaces the other; change both pairs
  // together.
  a.Habilitar({"TnMoxDMLotacaoTributaria"}, f);
  a.Mostrar({"TnMoxDMLotacaoTributaria"}, f);
  a.Habilitar({"TnMoxDMLotacao"}, !f);
  a.Mostrar({"TnMoxDMLotacao"}, !f);
  // 16: payroll debits and credits.
  a.Habilitar({"TnCtrDMDebitoFolha", "TnCtrDMCreditoFolha"}, Igual("gGerarDebitoFolhaCtr", "1"));
  // 17: private pension.
  f = TemLinha("select CODIGOEMPRESA from CFGPREVPRIVADA where CODIGOEMPRESA = :E", empresa);
  // The query behind this flag also runs for company 0; the actions are then disabled unless a row
  // exists for that code.
  a.Habilitar({"TnMoxDMFuncPrevPrivada", "TnMoxDPExportarPrevPriv", "TnMoxDMFuncPrevPrivadaVar"}, f);
  a.Mostrar({"TnMoxDMFuncPrevPrivada", "TnMoxDPExportarPrevPriv", "TnMoxDMFuncPrevPrivadaVar"}, f);
  // 18: internal use.
  f = pl::EhUsoInterno();
  a.Habilitar({"TnMoxDMEventoVariavelVROZ", "TnMoxDMDependenteVroz", "TnMoxDMPensaoJudVroz",
               "TnMoxDMFuncComplVroz", "TnMoxDMFuncContrAntVroz", "TnMoxDMEventoIntermitenteVar"},
              f);
  a.MostrarMenu("Apuração Ponto", f, "Cálculo");
  // Only the visibility is set, for this action and for the menu entry above; their enabled state
  // is left alone.
  a.Mostrar({"TnMoxDPAjusteOrdemCalculo"}, f);
  // 19: salary bands.
  f = Igual("gUTILFAIXAREMUN", "1");
  a.Habilitar({"TnMoxDMFaixaRemun", "TnmoxDPLancamentoFaixaRemun"}, f);
  a.MostrarMenu("Faixa de Remuneração", f, "Históricos");
  // 20: clearing the eSocial test environment: outside production, or an
  // administrator of an internal-use installation.
  const pl::TnDMControleUsuario* usuario = pl::ControleUsuario();
  // The user pointer is tested before its use, since there may be no user control. For a company
  // in production, an administrator outside internal use gives false or (true and false), so the
  // action stays disabled.
  f = !cfg.EmProducao || (usuario && usuario->EhAdministrador() && pl::EhUsoInterno());
  a.Habilitar({"TnMoxDPReiniciarAmbienteESocial"}, f);
  a.MostrarMenu("Limpar Transações Ambiente de Testes - Tovaris", f, "Correção");
  // 21: change of CPF is always offered.
  a.HabilitarMenu("Mudança de CPF", true, "Históricos");
  a.Habilitar({"TnmoxDPMudancaCPF", "TnMoxDMFuncMudancaCPF"}, true);
  // 22: management cost statements.
  f = pl::nConfig().GetBool("HabilitarConsultaCustoIndicadoresFolha");
  // These menu entries and actions are shown or hidden by one configuration switch, and their
  // enabled state does not change.
  a.MostrarMenu("Configuração Demonstrativos Gerenciais", f, "Cadastros");
  a.MostrarMenu("Demonstrativos Gerenciais", f, "Consultas");
  a.Mostrar({"TnmoxDPConsultaCustoIndFolha", "TnMoxDMLayoutCustoIndFolha", "TnMoxDMGrupoTipoContrato",
             "TnMoxDMCFGLayoutCustoInd"},
            f);
  // 23: cross compensation at the active competence.
  pl::TDateTime compet = 0;
  // Unlike DataReferencia, this does not fall back to today: without a valid competence the
  // cross-compensation test receives 0.
  if (!pl::TryStrToDateTime(pl::Trim(pl::PegarValorExternalVar("gCompetCalculo")), compet)) compet = 0;
  a.Habilitar({"TnMoxDMINSSCompCruz"}, EmpresaConfigParaCompCruzada(empresa, compet));
  // 24: the utilities come seventh in the main menu.
  a.IndiceMenu("Utilitários", 6);
  // 25: never offered.
  if (lista->FindAction("actnmoxRREnvelPgtoGraficoRat")) pl::EdEnabledAcao("actnmoxRREnvelPgtoGraficoRat", false);
}

}  // namespace staffdesk
