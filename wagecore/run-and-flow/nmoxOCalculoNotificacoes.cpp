// Notices of a run that need a look but never stop it: third parties with
// several employment links, other contracts without their base, receipts
// without the one-third payment, admissions without apportionment,
// apportionment percentages other than 100 and the personnel notifications.
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/ModeFlags.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/TipoMensagem.h"
#include "wagebase/shared-rules/nMoxUtilValidaCalcOutroContrato.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/services/notifications/nMoxNotificacoes.h"

namespace {

// Adds warnings to the run's notice manager, FGerenteAviso, and in two cases also marks the
// automatic calculation step with a warning. The Notificar methods are independent of one another:
// each checks its own conditions, returns quietly when they fail or there is no manager, and reads
// the employee, company and competence from the container. FRateioVerificado keeps the percentage
// check from repeating itself. ExecutarNotificacoesCalculo works differently, through a
// notification manager kept between calls and allowed by PodeExibirNotificacoesCalculo.
bool Aberto(const pl::TnClientDataSet* ds) { return ds != nullptr && ds->Active() && !ds->IsEmpty(); }

// A missing column and a null both give an empty text, so a message is still built without that
// part.
std::string Texto(pl::TnClientDataSet& ds, const char* campo) {
  const pl::TField* f = ds.FindField(campo);
  return f == nullptr || f->IsNull() ? std::string() : f->AsString();
}

// A missing column or a null counts as false, so a setting that is not there is off.
bool Verdadeiro(pl::TnClientDataSet& ds, const char* campo) {
  const pl::TField* f = ds.FindField(campo);
  return f != nullptr && !f->IsNull() && f->AsBoolean();
}

// Reads the row the employee dataset stands on, without searching for the contract.
std::string NomeFunc(TCalculoContainer& c) {
  return Aberto(c.FcurFuncionario.get()) ? Texto(*c.FcurFuncionario, "NOMEFUNC") : std::string();
}

}  // namespace

// Goes through all rows of the dataset, not just the current employee's. The company of the notice
// and of the step's warning is the row's own, which may differ from the run's.
void TmoxOCalculo::NotificarCalculoTerceiroMultiploViculo() {
  TCalculoContainer& c = *FContainer;
  pl::TnClientDataSet* terc = c.FcurMultVinculoTerc.get();
  if (!Aberto(terc) || c.FGerenteAviso == nullptr) return;
  const std::string titulo =
      "Terceiro com Múltiplos Vínculos. Recalcule a GPS e Folha de Pagamento. Revise o valor do INSS descontado.";
  for (terc->First(); !terc->Eof(); terc->Next()) {
    const int empresa = terc->FieldByName("CODIGOEMPRESA")->AsInteger();
    c.FGerenteAviso->AddTituloMensagem(titulo, pl::ntMsgConfirmacao);
    c.FGerenteAviso->AddAviso("Terceiro: " + Texto(*terc, "CODIGOTERC"), empresa);
    AtualizarEtapaCalcAutoComAdvertencia(empresa, titulo);
  }
}

// The check object takes its input through fields: company and contract must be set before
// ExecutarCritica, and ExisteCritica and the texts are read after it. The check runs even without
// a notice manager; then its result is not shown.
void TmoxOCalculo::NotificarCriticaFuncOutroCont() {
  TCalculoContainer& c = *FContainer;
  TnMoxUtilValidaCalcOutroContrato& critica = UtilValidaCalcOutroContrato();
  critica.CodigoEmpresa = c.FCodigoEmpresa;
  critica.CodigoFuncContr = c.FCodigoFuncContr;
  critica.ExecutarCritica();
  if (!critica.ExisteCritica || c.FGerenteAviso == nullptr) return;
  // The title goes in with the company alone, and the detail also carries the contract.
  c.FGerenteAviso->AddAviso(critica.TituloMensagem, c.FCodigoEmpresa);
  c.FGerenteAviso->AddAviso(critica.Aviso, c.FCodigoEmpresa, c.FCodigoFuncContr);
  AtualizarEtapaCalcAutoComAdvertencia(c.FCodigoEmpresa, critica.TituloMensagem);
}

void TmoxOCalculo::NotificarFuncionariosComReciboUmTercoAberto() {
  TCalculoContainer& c = *FContainer;
  // The message states a fixed deadline, so the notice is limited to a single competence. DateOf
  // keeps a time of day in FCompet from spoiling the comparison.
  if (pl::DateOf(c.FCompet) != pl::EncodeDate(2020, 11, 1) || c.FGerenteAviso == nullptr) return;
  pl::TnClientDataSet* semTerco = c.FcurFuncSemPgtoUmTerco.get();
  if (!Aberto(semTerco)) return;
  // Besides testing for the employee, Locate leaves the dataset on the row whose NOMEFUNC the
  // notice shows.
  if (!semTerco->Locate("CODIGOEMPRESA;CODIGOFUNCCONTR",
                        pl::VarArrayOf({c.FCodigoEmpresa, c.FCodigoFuncContr})))
    return;
  c.FGerenteAviso->AddTituloMensagem(
      "Os funcionários a baixo possuem recibo de férias sem pagamento de 1/3, o prazo máximo para pagamento é "
      "20/12/2020.",
      pl::ntMsgConfirmacao);
  c.FGerenteAviso->AddAviso("Emp: " + std::to_string(c.FCodigoEmpresa) + " - " + std::to_string(c.FCodigoFuncContr) +
                            " - " + Texto(*semTerco, "NOMEFUNC"));
}

// Passes three filters in turn: the company uses one of the two kinds of apportionment, the
// admission belongs to the competence, and no apportionment row exists for the contract.
void TmoxOCalculo::NotificarSeUsuarioAdmitidoTemInformacaoRateio() {
  TCalculoContainer& c = *FContainer;
  if (c.FGerenteAviso == nullptr) return;
  pl::TnClientDataSet* cfg = c.FcurCfgEmpresaMox.get();
  const bool usaRateio =
      Aberto(cfg) && (Verdadeiro(*cfg, "UTILRATEIO") || Verdadeiro(*cfg, "RATEIOGERENCIAL"));
  if (!usaRateio) return;
  const pl::TDateTime admissao = c.FDataAdmFunc;
  // Employees admitted in earlier months are left out even when they have no apportionment.
  if (admissao < pl::StartOfTheMonth(c.FCompet) || admissao >= pl::EndOfTheMonth(c.FCompet) + 1) return;
  pl::TnClientDataSet* rateio = c.FcurCalculoRateio.get();
  // A closed or empty dataset counts as having no apportionment, so the notice is given then too.
  if (Aberto(rateio) && rateio->Locate("CODIGOEMPRESA;CODIGOFUNCCONTR",
                                       pl::VarArrayOf({c.FCodigoEmpresa, c.FCodigoFuncContr})))
    return;
  c.FGerenteAviso->AddTituloMensagem("Funcionários admitidos na competência sem informação de Rateio",
                                     pl::ntMsgConfirmacao);
  c.FGerenteAviso->AddAviso("Emp: " + std::to_string(c.FCodigoEmpresa) + " - " +
                            "Func: " + std::to_string(c.FCodigoFuncContr) + " - " + NomeFunc(c));
}

// FRateioVerificado holds two kinds of key: "company|competence|filter" for a query already made
// and "company/contract" for an employee already listed. The separators keep them apart. The
// manager is tested before the first insertion, so a call without one does not use up the query's
// key.
void TmoxOCalculo::NotificarFuncRateioComPercentualDiferentede100() {
  TCalculoContainer& c = *FContainer;
  if (c.FGerenteAviso == nullptr) return;
  // The query covers the whole company: once per run, not once per employee.
  if (!FRateioVerificado
           .insert(std::to_string(c.FCodigoEmpresa) + "|" + std::to_string(pl::DateOf(c.FCompet)) + "|" + c.FFuncs)
           .second)
    return;
  // Adds up the shares whose initial competence is exactly the run's. A contract without such rows
  // yields no group and is therefore not reported here.
  auto ds = ExecutarSQL(
      "SELECT FR.CODIGOEMPRESA, FR.CODIGOFUNCCONTR, SUM(FR.PERCENTUAL) PERCENTUAL, FP.NOMEFUNC"
      "  FROM FUNCRATEIO FR"
      "  JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = FR.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = FR.CODIGOFUNCCONTR"
      "  JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA"
      " WHERE FR.CODIGOEMPRESA = :EMPRESA AND FR.COMPETINICIAL = :COMPET" +
          pl::FilterInterval("FC.CodigoFuncContr", c.FFuncs) +
          " GROUP BY FR.CODIGOEMPRESA, FR.CODIGOFUNCCONTR, FP.NOMEFUNC",
      "", pl::VarArrayOf({c.FCodigoEmpresa, pl::Variant::FromDate(pl::DateOf(c.FCompet))}), true, false);
  bool titulo = true;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int percentual = ds->FieldByName("PERCENTUAL")->AsInteger();
    if (percentual == 100) continue;
    // Another filter or competence runs the query again; this key keeps an employee already listed
    // from appearing twice.
    if (!FRateioVerificado.insert(Texto(*ds, "CODIGOEMPRESA") + "/" + Texto(*ds, "CODIGOFUNCCONTR")).second) continue;
    // The title waits for the first row to be listed, so it does not appear over an empty list.
    if (titulo) {
      c.FGerenteAviso->AddTituloMensagem("Os funcionários estão com o percentual de rateio diferente de 100%. Favor revisar!.",
                                         pl::ntMsgConfirmacao);
      titulo = false;
    }
    c.FGerenteAviso->AddAviso("Emp: " + Texto(*ds, "CODIGOEMPRESA") + " - " + "Func: " + Texto(*ds, "CODIGOFUNCCONTR") +
                              " - " + Texto(*ds, "NOMEFUNC") + " - " + "Perc:" + Texto(*ds, "PERCENTUAL"));
  }
}

// Limits the notifications to the normal, 13th-salary and termination kinds listed. A vacation
// receipt calculated within a termination is excluded, as is the cloud mode.
bool TmoxOCalculo::PodeExibirNotificacoesCalculo() {
  const TCalculoContainer& c = *FContainer;
  switch (c.FCodigoTipoCalc) {
    case tncfNormal: case tncfDecTerAdiant: case tncfDecTerSal: case tncfDecTerSalMesDif: case tncfRescisao:
    case tncfRescisaoCompl:
      return !c.FCalculandoReciboFeriasResc && !pl::EhCloud();
    default:
      return false;
  }
}

void TmoxOCalculo::ExecutarNotificacoesCalculo() {
  if (!PodeExibirNotificacoesCalculo()) return;
  TCalculoContainer& c = *FContainer;
  // Created at the first allowed call and reused for the following employees.
  if (!FGerenteNotificacoes) FGerenteNotificacoes = std::make_shared<TnMoxGerenteNotificacao>();
  TnMoxGerenteNotificacao& g = *FGerenteNotificacoes;
  // Employees of the same company share the loaded configuration. When the company changes, the
  // filters are cleared before the container's filter is added, so they do not pile up, and the
  // configuration is loaded after the context, container and filter are set.
  if (g.FCodigoEmpresa != c.FCodigoEmpresa) {
    g.SetContexto(1);
    g.SetContainer(&c);
    g.GetFiltros().Clear();
    g.GetFiltros().Add(std::make_unique<TnMoxNotFiltroContainer>(&c));
    g.CarregarConfiguracoes();
  }
  // The employee's rows also go to the run's notice tree.
  const int antes = g.GetNotificacoes().Count();
  g.Executar();
  // Executar runs in any case; the flag decides just whether the new rows also reach the notice
  // tree.
  if (FNotificacoesNoAviso && c.FGerenteAviso != nullptr) g.Show(*c.FGerenteAviso, antes);
}
