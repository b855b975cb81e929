// Input loading of the calculation object: the query openers of the run,
// cursor-loading progress, the employee cursor, the calculation history,
// the salary, selection, contract-type, working-hours and reduction cursors,
// the provision adjustment, the calculation sequence and the general load.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/brand/ValoresTesteCalculo.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Excecoes.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Progresso.h"
#include "wagebase/payroll-records/Nmoxmaps.h"
#include "wagebase/salarypayment/RemessasRegistradas.h"
#include "wagebase/shared-rules/nMoxSQLCalcularProvisaoFeriasEmDias.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerBusca.h"
#include "wagecore/calculation-input/nMoxCalculoSQLCursores.h"
#include "wagecore/procedures/OrdemOutrosContratos.h"
#include "wagecore/run-and-flow/RescisoesDoPeriodo.h"
#include "wagecore/run-and-flow/nMoxLeituraGruposProvisao.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

const char* const kFuncionarioSemLocal = "Funcionário sem local de trabalho cadastrado: não calculado.";
const char* const kFuncionarioSalarioNaoPositivo = "Funcionário com salário zerado ou negativo.";

std::string Data(pl::TDateTime d) {
  return pl::ValorParaSQL(pl::Variant::FromDate(pl::DateOf(d)), pl::kTipoCampoData);
}
std::string DataHora(pl::TDateTime d) { return pl::ValorParaSQL(pl::Variant::FromDate(d), pl::kTipoCampoDataHora); }

bool EhPostgreSQL() {
  const pl::TnDMConexao* con = pl::nDMConexao();
  return con != nullptr && con->PegarTipoCon() == pl::TTipoCon::PostgreSQL;
}

// The row of `tabela` (alias `alias`) at the contract's latest `campo` up to
// `limite`: a derived table with the greatest date per contract, joined back
// on the date. Firebird evaluates the derived table per row of the outer
// query, with the contract's keys pushed into it, so it reads the table
// alone; PostgreSQL aggregates it whole, so there it is kept to the run's
// contracts through CLCFOLHA.
std::string UltimoAte(const std::string& tabela, const std::string& alias, const std::string& campo,
                      const std::string& limite, bool interno = false) {
  const std::string m = alias + "M";
  const std::string x = alias + "X";
  std::string derivada;
  if (EhPostgreSQL()) {
    const std::string t = alias + "T";
    derivada = "(select " + t + ".CodigoEmpresa, " + t + ".CodigoFuncContr, max(" + x + "." + campo + ") as " +
               campo + " from CLCFOLHA " + t + " join " + tabela + " " + x + " on " + x + ".CodigoEmpresa = " + t +
               ".CodigoEmpresa and " + x + ".CodigoFuncContr = " + t + ".CodigoFuncContr where " + t +
               ".IDCalculo = %0:d and " + x + "." + campo + " <= " + limite + " group by " + t +
               ".CodigoEmpresa, " + t + ".CodigoFuncContr)";
  } else {
    derivada = "(select " + x + ".CodigoEmpresa, " + x + ".CodigoFuncContr, max(" + x + "." + campo + ") as " +
               campo + " from " + tabela + " " + x + " where " + x + "." + campo + " <= " + limite +
               " group by " + x + ".CodigoEmpresa, " + x + ".CodigoFuncContr)";
  }
  return std::string(interno ? " join " : " left join ") + derivada + " " + m + " on " + m +
         ".CodigoEmpresa = TMP.CodigoEmpresa and " + m + ".CodigoFuncContr = TMP.CodigoFuncContr" +
         (interno ? " " : " left join " + tabela + " " + alias + " on " + alias + ".CodigoEmpresa = " + m +
                              ".CodigoEmpresa and " + alias + ".CodigoFuncContr = " + m + ".CodigoFuncContr and " +
                              alias + "." + campo + " = " + m + "." + campo + " ");
}

}  // namespace

// ---- Query openers, progress ----------------------------------------------------------

namespace {

// Under the multiple calculation test run every input cursor is written to
// text right after it is opened, for comparing two builds.
void EntregarCursorTeste(pl::TnClientDataSet& ds, const std::string& nomeCursor, const TCalculoContainer& c) {
  if (!pl::EhTesteExecMultCalc()) return;
  pl::GravarTXTValoresCarregadosDuranteCalculo(ds, nomeCursor, pl::StrToIntDef(pl::Trim(c.FEmpresas), 0),
                                               static_cast<int>(c.FCodigoTipoCalc), c.FCompet);
}

}  // namespace

std::unique_ptr<pl::TnClientDataSet> TmoxOCalculo::ExecutarSQL(const std::string& sql, const std::string& nomeCursor,
                                                               const pl::TParams* params, bool usarCDS,
                                                               bool preparar) {
  if (FAbortarCalculo) throw pl::Exception("Abertura de Cursores Abortada");
  AtualizaProgressoCursor(nomeCursor);
  auto ds = params != nullptr ? pl::ExecutarSQL(sql, *params, usarCDS, preparar, -1, {}, nullptr, true)
                              : pl::ExecutarSQL(sql, pl::Variant(), usarCDS, preparar, -1, {}, nullptr, true);
  ds->DisableControls();
  if (usarCDS) pl::CDS(ds)->SetnLogChanges(false);
  EntregarCursorTeste(*ds, nomeCursor, *FContainer);
  return ds;
}

std::unique_ptr<pl::TnClientDataSet> TmoxOCalculo::ExecutarSQL(const std::string& sql, const std::string& nomeCursor,
                                                               const pl::Variant& valores, bool usarCDS,
                                                               bool preparar) {
  if (FAbortarCalculo) throw pl::Exception("Abertura de Cursores Abortada");
  AtualizaProgressoCursor(nomeCursor);
  auto ds = pl::ExecutarSQL(sql, valores, usarCDS, preparar, -1, {}, nullptr, true);
  ds->DisableControls();
  if (usarCDS) pl::CDS(ds)->SetnLogChanges(false);
  EntregarCursorTeste(*ds, nomeCursor, *FContainer);
  return ds;
}

std::unique_ptr<pl::TnClientDataSet> TmoxOCalculo::ExecutarSQLMesmasLinhas(const std::string& sql,
                                                                           const std::string& nomeCursor,
                                                                           const pl::Variant& valores) {
  TnLeituraGruposProvisao* leitura = TnLeituraGruposProvisao::Ativa(*this);
  if (leitura == nullptr) return ExecutarSQL(sql, nomeCursor, valores, true, false);
  if (FAbortarCalculo) throw pl::Exception("Abertura de Cursores Abortada");
  AtualizaProgressoCursor(nomeCursor);
  auto ds = leitura->AbrirMesmasLinhas(sql, ValoresDaLeitura(valores), [&](const std::string& t) {
    return pl::ExecutarSQL(t, valores, true, false, -1, {}, nullptr, true);
  });
  ds->DisableControls();
  ds->SetnLogChanges(false);
  EntregarCursorTeste(*ds, nomeCursor, *FContainer);
  return ds;
}

std::unique_ptr<pl::TnClientDataSet> TmoxOCalculo::ExecutarSQLTemp(const std::string& sql,
                                                                   const std::string& nomeCursor,
                                                                   const pl::TParams* params, bool usarCDS,
                                                                   bool preparar, const std::string& tmp) {
  // Each cursor over CLCFOLHA is read in a fresh transaction.
  if (pl::TnDMConexao* con = pl::nDMConexao(); con != nullptr && !pl::ModoTeste())
    con->ForceCommitStartTransactionTempo(1);
  if (FAbortarCalculo) throw pl::Exception("Abertura de Cursores Abortada");
  AtualizaProgressoCursor(nomeCursor);
  const std::string texto = pl::Format(sql, {FIDCalculo, PegarFiltroFuncionarios()});
  auto ds = AbrirNoGrupo(*this, texto, nomeCursor, ValoresDaLeitura(params), [&](const std::string& t) {
    return params != nullptr ? pl::ExecutarSQL(t, *params, usarCDS, preparar, -1, tmp, nullptr, true)
                             : pl::ExecutarSQL(t, pl::Variant(), usarCDS, preparar, -1, tmp, nullptr, true);
  });
  ds->DisableControls();
  if (usarCDS) pl::CDS(ds)->SetnLogChanges(false);
  EntregarCursorTeste(*ds, nomeCursor, *FContainer);
  return ds;
}

std::unique_ptr<pl::TnClientDataSet> TmoxOCalculo::ExecutarSQLTemp(const std::string& sql,
                                                                   const std::string& nomeCursor,
                                                                   const pl::Variant& valores, bool usarCDS,
                                                                   bool preparar, const std::string& tmp) {
  if (pl::TnDMConexao* con = pl::nDMConexao(); con != nullptr && !pl::ModoTeste())
    con->ForceCommitStartTransactionTempo(1);
  if (FAbortarCalculo) throw pl::Exception("Abertura de Cursores Abortada");
  AtualizaProgressoCursor(nomeCursor);
  const std::string texto = pl::Format(sql, {FIDCalculo, PegarFiltroFuncionarios()});
  auto ds = AbrirNoGrupo(*this, texto, nomeCursor, ValoresDaLeitura(valores), [&](const std::string& t) {
    return pl::ExecutarSQL(t, valores, usarCDS, preparar, -1, tmp, nullptr, true);
  });
  ds->DisableControls();
  if (usarCDS) pl::CDS(ds)->SetnLogChanges(false);
  EntregarCursorTeste(*ds, nomeCursor, *FContainer);
  return ds;
}

void TmoxOCalculo::AtualizaProgressoCursor(const std::string& nomeCursor) {
  ++FContainer->FCursoreAbertos;
  if (FContainer->FExecutandoCalculo) return;
  // A cancel pressed on the frame asks the run to abort; the next cursor
  // opening raises.
  if (FProgresso->Cancelado()) {
    if (FPermitirCancelar) FAbortarCalculo = true;
    return;
  }
  FProgresso->IncProgressoParcial();
  FProgresso->SetTextoParcial("Carregando cursor: " + nomeCursor);
  AtualizarTempoCursores();
}

void TmoxOCalculo::AtualizarTempoCursores() {
  const pl::TDateTime decorrido = FHoraComeco > 0 ? pl::Now() - FHoraComeco : 0;
  FResumoTempoCursores = "Tempo Abrindo Cursores: " + pl::FormatDateTime("hh:nn:ss,z", decorrido);
  if (FContainer->FCursoreAbertos > 1)
    FResumoTempoCursores += " - Total de cursores " + std::to_string(FContainer->FCursoreAbertos);
}

void TmoxOCalculo::InstanciarSQLCursores() {
  CalculoSQLCursores = std::make_unique<TnMoxCalculoSQLCursores>(FContainer.get());
}

std::string TmoxOCalculo::PegarFiltroFuncionarios() {
  if (FContainer->FFuncs.empty() || !EhCalculoProvisaoFeriasEmDias()) return {};
  // A group's own CLCFOLHA rows are its contracts already: the list would
  // only repeat them, and its hundreds of literals cost more to prepare than
  // the cursor to read (one text per group instead of one for the run).
  if (FIDCalculoRun != 0) return {};
  return pl::FilterInterval("TMP.CodigoFuncContr", FContainer->FFuncs);
}

// ---- Calculation-kind predicates used by the loaders -------------------------------------

bool TmoxOCalculo::EhCalculoRascunhoDissidio() { return FContainer->FCodigoTipoCalc == tncfFolhaApurDifSalRascunhoCalc; }

bool TmoxOCalculo::EhCalculoFolhaComplDissidio() {
  return FContainer->FCodigoTipoCalc == tncfFolhaCompl && FContainer->FCodigoSindDissidioEmp > 0;
}

bool TmoxOCalculo::EhCalculoProvisaoFerias() {
  return FContainer->FCodigoTipoCalc == tncfFerias && FContainer->FCalculandoProvisao;
}

bool TmoxOCalculo::EhCalculoProvisaoFeriasEmDias() {
  return EhCalculoProvisaoFerias() && !pl::nConfig().GetUsarProvisaoFeriasAntiga();
}

pl::TDateTime TmoxOCalculo::BuscarDataTransferencia() {
  const TCalculoContainer& c = *FContainer;
  if ((c.FCodigoTipoCalc == tncfFerias || c.FCodigoTipoCalc == tncfFeriasColet) && c.FSeqReciboFerias > 1)
    return c.FDataPgto;
  return c.FDataFinal;
}

void TmoxOCalculo::MensagemNenhumFuncCalculoProvisaoFeriasEmDias() {
  if (pl::EhCalcAutoFolha()) {
    const std::string msg =
        "Nenhum funcionário encontrado para o cálculo.Verifique se a empresa utiliza contabilização. No Menu: "
        "\"Configurações\\Configuração da Empresa\"";
    if (FContainer->FGerenteAviso != nullptr) FContainer->FGerenteAviso->AddAviso(msg);
    AtualizarEtapaCalcAutoComAdvertenciaTodasEmp(msg);
    return;
  }
  std::string msg = "Nenhum Funcionário selecionado no Cálculo!";
  if (FContainer->FOpcoesFiltroImpostos > 0)
    msg = "Período de Cálculo " + std::to_string(FContainer->FCodigoPerCalc) + ". " + msg;
  throw pl::Exception(msg);
}

namespace {

// A contract left out for faulty data, an error under its reason's title.
void RelatarFalhaDeDados(TmoxOCalculo& calc, int empresa, int contrato, const std::string& texto) {
  TCalculoContainer& c = calc.Container();
  c.FGerenteAviso->AddErro("", empresa, contrato);
  c.FGerenteAviso->FTemErros = true;
  calc.AtualizarEtapaCalcAutoComErro(empresa, texto);
}

// Contracts of the run left out for faulty data, each an error under its
// reason: no work place up to the transfer date (where the employee cursor
// requires one) or a latest salary of zero or less. One query for the run.
void AvisarFuncionariosComFalhaDeDados(TmoxOCalculo& calc, bool exigeLocal) {
  TCalculoContainer& c = calc.Container();
  const std::string id = std::to_string(calc.FIDCalculo);
  const std::string df = Data(c.FDataFinal);
  std::string s;
  if (exigeLocal)
    s = "select distinct 1 as MOTIVO, TMP.CODIGOEMPRESA, TMP.CODIGOFUNCCONTR from CLCFOLHA TMP "
        "where TMP.IDCALCULO = " + id +
        " and not exists (select 1 from FUNCLOCAL FL where FL.CODIGOEMPRESA = TMP.CODIGOEMPRESA and "
        "FL.CODIGOFUNCCONTR = TMP.CODIGOFUNCCONTR and FL.DATATRANSF <= " +
        DataHora(calc.BuscarDataTransferencia()) + ") union ";
  s += "select distinct 2 as MOTIVO, TMP.CODIGOEMPRESA, TMP.CODIGOFUNCCONTR from CLCFOLHA TMP "
       "join FUNCSALARIO FS on FS.CODIGOEMPRESA = TMP.CODIGOEMPRESA and FS.CODIGOFUNCCONTR = TMP.CODIGOFUNCCONTR "
       "where TMP.IDCALCULO = " + id +
       " and FS.VALORSAL <= 0 and FS.DATAINICIAL = (select max(S2.DATAINICIAL) from FUNCSALARIO S2 where "
       "S2.CODIGOEMPRESA = FS.CODIGOEMPRESA and S2.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR and S2.DATAINICIAL <= " +
       df +
       ") and FS.SEQ = (select max(S3.SEQ) from FUNCSALARIO S3 where S3.CODIGOEMPRESA = FS.CODIGOEMPRESA and "
       "S3.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR and S3.DATAINICIAL = FS.DATAINICIAL) order by 1, 2, 3";
  auto ds = pl::ExecutarSQL(s);
  int motivoAtual = 0;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int motivo = ds->Fields(0)->AsInteger();
    const int empresa = ds->Fields(1)->AsInteger();
    const int contrato = ds->Fields(2)->AsInteger();
    const std::string texto = motivo == 1 ? kFuncionarioSemLocal : kFuncionarioSalarioNaoPositivo;
    // Kept as they stand, with or without a notice manager to tell it.
    calc.FContratosComFalhaDeDados.insert({empresa, contrato});
    if (c.FGerenteAviso == nullptr) continue;
    if (motivo != motivoAtual) c.FGerenteAviso->AddTituloMensagem(texto, pl::ntMsgConfirmacao);
    motivoAtual = motivo;
    RelatarFalhaDeDados(calc, empresa, contrato, texto);
  }
}

// The vacation receipts of one acquisition period can give no more days
// than the period does (CLT art. 130: 30 at most, or the contract type's
// table): a termination or a vacation run whose receipts of a period add
// up to more (a receipt left behind when a termination is entered again) is
// refused for that contract before the work, naming the period, its days
// and the receipts; the contract keeps its earlier results. The receipts
// themselves count once (SEQRECIBOFERIAS 1; the later ones are payments of
// the same days).
void AvisarRecibosAlemDoPeriodo(TmoxOCalculo& calc) {
  TCalculoContainer& c = calc.Container();
  const int tipo = c.FCodigoTipoCalc;
  const bool rescisao = tipo == tncfRescisao;
  if ((!rescisao && tipo != tncfFerias && tipo != tncfFeriasColet) || c.FCalculandoProvisao ||
      c.FSimulado != tsNenhum)
    return;
  // The periods the run pays: a termination's receipts (type 3), or the
  // vacation receipts that start in the run's dates.
  const std::string doCalculo = rescisao ? "R.TIPORECIBO = 3"
                                         : "R.TIPORECIBO IN (1, 2) AND R.DATAINICIALFERIAS BETWEEN " +
                                               Data(c.FDataInicial) + " AND " + Data(c.FDataFinal);
  const std::string s =
      "SELECT RF.CODIGOEMPRESA, RF.CODIGOFUNCCONTR, RF.DATAINICIAL, RF.DATAINICIALFERIAS, "
      "COALESCE(RF.DIASFERIAS, 0) + COALESCE(RF.DIASABONO, 0) AS DIAS, "
      "COALESCE(DF.MAXDIASDIREITO, 0) AS MAXIMO FROM RECIBOFERIAS RF "
      "JOIN FUNCCONTRATO F ON F.CODIGOEMPRESA = RF.CODIGOEMPRESA AND F.CODIGOFUNCCONTR = RF.CODIGOFUNCCONTR "
      "LEFT JOIN TIPOCONTRATO TC ON TC.CODIGOTIPOCONTR = F.CODIGOTIPOCONTR "
      "LEFT JOIN DIREITOFERIAS DF ON DF.CODIGODIRFERIAS = TC.CODIGODIRFERIAS "
      "WHERE COALESCE(RF.SEQRECIBOFERIAS, 1) = 1 AND RF.TIPORECIBO IN (1, 2, 3) "
      "AND EXISTS (SELECT 1 FROM CLCFOLHA TMP WHERE TMP.IDCALCULO = " +
      std::to_string(calc.FIDCalculo) +
      " AND TMP.CODIGOEMPRESA = RF.CODIGOEMPRESA AND TMP.CODIGOFUNCCONTR = RF.CODIGOFUNCCONTR) "
      "AND EXISTS (SELECT 1 FROM RECIBOFERIAS R WHERE R.CODIGOEMPRESA = RF.CODIGOEMPRESA AND "
      "R.CODIGOFUNCCONTR = RF.CODIGOFUNCCONTR AND R.DATAINICIAL = RF.DATAINICIAL AND " +
      doCalculo + ") ORDER BY 1, 2, 3, 4";
  auto ds = pl::ExecutarSQL(s);
  auto data = [](pl::TDateTime d) { return pl::FormatDateTime("dd/mm/yyyy", d); };
  for (ds->First(); !ds->Eof();) {
    const int empresa = ds->Fields(0)->AsInteger();
    const int contrato = ds->Fields(1)->AsInteger();
    const pl::TDateTime periodo = ds->Fields(2)->AsDateTime();
    const double maximo = ds->Fields(5)->AsFloat() > 0 ? ds->Fields(5)->AsFloat() : 30.0;
    double dias = 0;
    std::vector<std::string> recibos;
    for (; !ds->Eof() && ds->Fields(0)->AsInteger() == empresa && ds->Fields(1)->AsInteger() == contrato &&
           ds->Fields(2)->AsDateTime() == periodo;
         ds->Next()) {
      dias += ds->Fields(4)->AsFloat();
      recibos.push_back(pl::FloatToStr(ds->Fields(4)->AsFloat()) + " dias de " +
                        data(ds->Fields(3)->AsDateTime()));
    }
    if (dias <= maximo + 1e-9) continue;
    std::string lista;
    for (std::size_t i = 0; i < recibos.size(); ++i)
      lista += (i == 0 ? "" : i + 1 == recibos.size() ? " e " : ", ") + recibos[i];
    const std::string texto =
        "Os recibos de férias do período aquisitivo de " + data(periodo) + " somam " + pl::FloatToStr(dias) +
        " dias, mais que os " + pl::FloatToStr(maximo) + " que o período dá (" + lista +
        "): exclua o recibo a mais" +
        (rescisao ? " (um recibo deixado ao lançar a rescisão de novo, por exemplo)" : "") +
        " e calcule outra vez. Não calculado.";
    calc.FContratosComFalhaDeDados.insert({empresa, contrato});
    if (c.FGerenteAviso == nullptr) continue;
    c.FGerenteAviso->AddTituloMensagem(texto, pl::ntMsgConfirmacao);
    RelatarFalhaDeDados(calc, empresa, contrato, texto);
  }
}

// What was paid stays paid: a termination with a complement after it (paid
// on or after it) was paid and handed out, and what changed since (a raise
// dated back) is paid by the complement, calculated again. Calculated anew,
// the termination would pay it a second time beside the complement, so a
// termination run refuses that contract before the work, naming the
// complement, its period and the road; the contract keeps what was paid. A
// termination with no results (not calculated yet, or taken away) is
// calculated: the complement that read it is named stale.
void AvisarRescisoesPagas(TmoxOCalculo& calc) {
  TCalculoContainer& c = calc.Container();
  if (c.FCodigoTipoCalc != tncfRescisao || c.FCalculandoProvisao || c.FSimulado != tsNenhum ||
      c.FCalculandoResilicao || c.FCalculandoReciboFeriasResc || c.FOpcoesFiltroImpostos != 0)
    return;
  auto ds = pl::ExecutarSQL(
      "SELECT R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, C.COMPLEMENTAR, C.DATAPGTORESC, (SELECT "
      "MIN(P.CODIGOPERCALCULO) "
      "FROM PERIODOCALCULO P WHERE P.CODIGOEMPRESA = C.CODIGOEMPRESA AND P.CODIGOTIPOCALC = 61 AND " +
      CondicaoRescisaoDoTipoCalculo(tncfRescisaoCompl, "C.", "P.DATAINICIALFOLHA", "P.DATAFINALFOLHA",
                                    "P.CODIGOPERCALCULO", "COALESCE(P.CODIGOSINDDISSIDIOEMP, 0)") +
      ") FROM RESCISAO R JOIN RESCISAO C ON C.CODIGOEMPRESA = R.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = "
      "R.CODIGOFUNCCONTR AND C.COMPLEMENTAR > 0 WHERE R.COMPLEMENTAR = 0 AND (C.DATAPGTORESC IS NULL OR "
      "R.DATAPGTORESC IS NULL OR C.DATAPGTORESC >= R.DATAPGTORESC) AND EXISTS (SELECT 1 FROM RESCISAOEVENTO "
      "RE "
      "WHERE RE.CODIGOEMPRESA = R.CODIGOEMPRESA AND RE.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR AND "
      "RE.COMPLEMENTAR = "
      "0) AND EXISTS (SELECT 1 FROM CLCFOLHA TMP WHERE TMP.IDCALCULO = " +
      std::to_string(calc.FIDCalculo) +
      " AND TMP.CODIGOEMPRESA = R.CODIGOEMPRESA AND TMP.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR) ORDER BY 1, 2, "
      "3");
  for (ds->First(); !ds->Eof();) {
    const int empresa = ds->Fields(0)->AsInteger(), contrato = ds->Fields(1)->AsInteger();
    std::vector<std::string> complementares;
    std::string periodos;
    for (; !ds->Eof() && ds->Fields(0)->AsInteger() == empresa && ds->Fields(1)->AsInteger() == contrato;
         ds->Next()) {
      const std::string numero = ds->Fields(2)->AsString();
      std::string t = numero;
      if (!ds->Fields(3)->IsNull())
        t += ", paga em " + pl::FormatDateTime("dd/mm/yyyy", ds->Fields(3)->AsDateTime());
      if (!ds->Fields(4)->IsNull()) {
        t += ", do período " + ds->Fields(4)->AsString();
        periodos += " A complementar " + numero +
                    " paga o que mudou, calculada de novo: TnmoxDPCalculo --selecao "
                    "CodigoEmpresa=" +
                    std::to_string(empresa) + " --selecao CodigoPerCalculo=" + ds->Fields(4)->AsString() +
                    " Funcs=" + std::to_string(contrato) + ".";
      }
      complementares.push_back("a rescisão complementar " + t);
    }
    std::string lista;
    for (std::size_t i = 0; i < complementares.size(); ++i)
      lista += (i == 0 ? "" : i + 1 == complementares.size() ? " e " : "; ") + complementares[i];
    const std::string texto =
        "Contrato " + std::to_string(contrato) + " da empresa " + std::to_string(empresa) +
        ": a rescisão já foi paga e tem depois dela " + lista +
        ". O que foi pago fica pago: o que mudou depois (um aumento com data retroativa, por exemplo) é pago "
        "pela complementar, e a rescisão calculada de novo o pagaria outra vez. A rescisão não foi calculada "
        "de novo e fica como foi paga." +
        periodos +
        " Para calcular a rescisão de novo, exclua antes a rescisão complementar (a linha dela em RESCISAO e "
        "o "
        "movimento dela em RESCISAOMOVIM) e calcule o período de rescisão: o cálculo remove o que ela "
        "gravou, e "
        "a rescisão paga tudo uma vez só.";
    calc.FContratosComFalhaDeDados.insert({empresa, contrato});
    if (c.FGerenteAviso == nullptr) continue;
    c.FGerenteAviso->AddTituloMensagem(texto, pl::ntMsgConfirmacao);
    RelatarFalhaDeDados(calc, empresa, contrato, texto);
  }
}

// The days a calculated vacation receipt pays are days off (CLT art. 142):
// the month's payroll knows them by the receipt's leave, a leave of a
// vacation situation (type 02) recorded with the receipt. A monthly payroll
// whose contract has a calculated receipt with vacation days in the month
// that no such leave covers would pay the salary of those days beside the
// receipt: that contract is refused before the work, naming the receipt and
// the days; it keeps its earlier results.
void AvisarFeriasSemAfastamento(TmoxOCalculo& calc) {
  TCalculoContainer& c = calc.Container();
  if (c.FCodigoTipoCalc != tncfNormal || c.FCalculandoProvisao || c.FSimulado != tsNenhum ||
      c.FOpcoesFiltroImpostos != 0)
    return;
  const std::string id = std::to_string(calc.FIDCalculo);
  auto daExecucao = [&](const char* a) {
    return std::string(" AND EXISTS (SELECT 1 FROM CLCFOLHA TMP WHERE TMP.IDCALCULO = ") + id +
           " AND TMP.CODIGOEMPRESA = " + a + ".CODIGOEMPRESA AND TMP.CODIGOFUNCCONTR = " + a +
           ".CODIGOFUNCCONTR)";
  };
  const pl::TDateTime di = pl::DateOf(c.FDataInicial), df = pl::DateOf(c.FDataFinal);
  auto recibos = pl::ExecutarSQL(
      "SELECT RF.CODIGOEMPRESA, RF.CODIGOFUNCCONTR, RF.DATAINICIAL, RF.DATAINICIALFERIAS, "
      "RF.DATAFINALFERIAS, COALESCE(RF.DIASFERIAS, 0), COALESCE(RF.DIASABONO, 0), RF.DATAABONO "
      "FROM RECIBOFERIAS RF "
      "WHERE COALESCE(RF.SEQRECIBOFERIAS, 1) = 1 AND RF.TIPORECIBO IN (1, 2) AND RF.DATAINICIALFERIAS <= " +
      Data(df) + " AND RF.DATAFINALFERIAS >= " + Data(di) + daExecucao("RF") +
      " AND EXISTS (SELECT 1 FROM FERIASEVENTO FE WHERE FE.CODIGOEMPRESA = RF.CODIGOEMPRESA AND "
      "FE.CODIGOFUNCCONTR = RF.CODIGOFUNCCONTR AND FE.DATAINICIAL = RF.DATAINICIAL AND "
      "FE.DATAINICIALFERIAS = RF.DATAINICIALFERIAS AND FE.SEQRECIBOFERIAS = 1) ORDER BY 1, 2, 4");
  if (recibos->IsEmpty()) return;
  using TChave = std::pair<int, int>;
  // The vacation leaves of the run's contracts (an open one runs on).
  std::map<TChave, std::vector<std::pair<pl::TDateTime, pl::TDateTime>>> afastamentos;
  auto af = pl::ExecutarSQL(
      "SELECT A.CODIGOEMPRESA, A.CODIGOFUNCCONTR, A.DATAAFAST, COALESCE(A.DATATERMINO, A.DATAPREVTERMINO) "
      "FROM AFASTAMENTO A JOIN SITUACAO S ON S.CODIGOSIT = A.CODIGOSIT WHERE TRIM(S.TIPOSIT) IN ('02', '2') "
      "AND A.DATAAFAST <= " +
      Data(df) + daExecucao("A"));
  for (af->First(); !af->Eof(); af->Next())
    afastamentos[{af->Fields(0)->AsInteger(), af->Fields(1)->AsInteger()}].push_back(
        {pl::DateOf(af->Fields(2)->AsDateTime()),
         af->Fields(3)->IsNull() ? 0 : pl::DateOf(af->Fields(3)->AsDateTime())});
  // The receipts' days that are not vacation days (they push its end).
  std::map<std::tuple<int, int, pl::TDateTime, pl::TDateTime>, std::vector<pl::TDateTime>> descontar;
  auto dd = pl::ExecutarSQL(
      "SELECT D.CODIGOEMPRESA, D.CODIGOFUNCCONTR, D.DATAINICIAL, D.DATAINICIALFERIAS, D.DATA "
      "FROM RECIBOFERIASDIASDESCON D WHERE COALESCE(D.SEQRECIBOFERIAS, 1) = 1" +
      daExecucao("D"));
  for (dd->First(); !dd->Eof(); dd->Next())
    descontar[{dd->Fields(0)->AsInteger(), dd->Fields(1)->AsInteger(),
               pl::DateOf(dd->Fields(2)->AsDateTime()), pl::DateOf(dd->Fields(3)->AsDateTime())}]
        .push_back(pl::DateOf(dd->Fields(4)->AsDateTime()));

  auto data = [](pl::TDateTime d) { return pl::FormatDateTime("dd/mm/yyyy", d); };
  for (recibos->First(); !recibos->Eof(); recibos->Next()) {
    const TChave chave{recibos->Fields(0)->AsInteger(), recibos->Fields(1)->AsInteger()};
    if (calc.FContratosComFalhaDeDados.count(chave) != 0) continue;
    const pl::TDateTime aquisitivo = pl::DateOf(recibos->Fields(2)->AsDateTime());
    const pl::TDateTime inicioRecibo = pl::DateOf(recibos->Fields(3)->AsDateTime());
    const pl::TDateTime fimRecibo = pl::DateOf(recibos->Fields(4)->AsDateTime());
    const double diasFerias = recibos->Fields(5)->AsFloat(), diasAbono = recibos->Fields(6)->AsFloat();
    const pl::TDateTime dataAbono =
        recibos->Fields(7)->IsNull() ? 0 : pl::DateOf(recibos->Fields(7)->AsDateTime());
    // The vacation days: after the sold days recorded first, else from the
    // receipt's start; whole days, pushed past the days not counted.
    pl::TDateTime inicio = inicioRecibo;
    if (diasAbono > 0 && dataAbono == inicioRecibo)
      inicio = dataAbono + static_cast<double>(pl::Round(diasAbono + 0.1));
    pl::TDateTime fim = inicio + std::floor(diasFerias + 1e-9) - 1;
    const auto& fora = descontar[{chave.first, chave.second, aquisitivo, inicioRecibo}];
    for (const pl::TDateTime d : fora)
      if (d >= inicio && d <= fim) fim += 1;
    const auto& deles = afastamentos[chave];
    std::vector<std::pair<pl::TDateTime, pl::TDateTime>> faltam;
    for (pl::TDateTime d = std::max(inicio, di); d <= std::min(fim, df); d += 1) {
      if (std::find(fora.begin(), fora.end(), d) != fora.end()) continue;
      const bool coberto = std::any_of(deles.begin(), deles.end(), [d](const auto& a) {
        return a.first <= d && (a.second == 0 || a.second >= d);
      });
      if (coberto) continue;
      if (!faltam.empty() && faltam.back().second + 1 == d)
        faltam.back().second = d;
      else
        faltam.push_back({d, d});
    }
    if (faltam.empty()) continue;
    std::string dias;
    for (std::size_t i = 0; i < faltam.size(); ++i)
      dias += (i == 0                   ? ""
               : i + 1 == faltam.size() ? " e "
                                        : ", ") +
              (faltam[i].first == faltam[i].second ? data(faltam[i].first)
                                                   : data(faltam[i].first) + " a " + data(faltam[i].second));
    const std::string recibo = "O recibo de férias de " + data(inicioRecibo) + " a " + data(fimRecibo) +
                               " (período aquisitivo de " + data(aquisitivo) + "), já calculado, ";
    const std::string falta =
        "não tem o afastamento das férias (AFASTAMENTO de uma situação de férias, tipo 02) nos dias ";
    const std::string texto = recibo + falta + dias +
                              ": sem ele a folha pagaria o salário desses dias além do recibo. Grave o "
                              "afastamento das férias do recibo e calcule outra vez. Não calculado.";
    calc.FContratosComFalhaDeDados.insert(chave);
    if (c.FGerenteAviso == nullptr) continue;
    c.FGerenteAviso->AddTituloMensagem(texto, pl::ntMsgConfirmacao);
    RelatarFalhaDeDados(calc, chave.first, chave.second, texto);
  }
}

}  // namespace

// ---- Employee cursor -------------------------------------------------------------------

bool TmoxOCalculo::CarregarFuncionario() {
  TCalculoContainer& c = *FContainer;
  const std::string di = DataHora(c.FDataInicial);
  const std::string df = DataHora(c.FDataFinal);
  const std::string dfData = Data(c.FDataFinal);

  std::string dataAdm, dataDem;
  if (c.FSimulado == tsCalXml) {
    // Whole months: the first day of the admission month, the last day of
    // the termination month.
    dataAdm = "{TIMESTAMPADD(DAY, - {EXTRACT(DAY FROM F.DataAdm)} + 1, F.DataAdm)}";
    dataDem =
        "{TIMESTAMPADD(DAY, -1, {TIMESTAMPADD(MONTH, 1, {TIMESTAMPADD(DAY, - {EXTRACT(DAY FROM F.DataDem)} + 1, "
        "F.DataDem)})})}";
  } else {
    dataAdm = c.FCodigoTipoCalc == tncfNormal ? "case when FCA.DATAFINAL is not null then FCA.DATAFINAL "
                                                "else F.DataAdm end"
                                              : "F.DataAdm";
    dataDem = "TMP.DataDem";
  }

  // Around the employees' rows, their order (below).
  std::string s = "select X.* from (select ";
  if (EhPostgreSQL()) s += " DISTINCT ";
  s += "Coalesce(MVF.OrdemCalculo, 0) as OrdemCalculo, TMP.CodigoEmpresa, TMP.CodigoFuncContr, FS.CodigoSind, " +
       dataAdm + " as DataAdm, " + dataDem +
       " as DataDem, F.CodigoTipoContr, FP.DataNasc, F.Categoria, F.DiaContrExp, F.DiaProrrogContrExp, "
       "F.FormaCalculo, F.DataOpcaoFGTS, FS.DescMensSind, FS.MesContribSind, F.Recebe13Sal, F.PercAdto, "
       "F.SiglaEstadoMinReg, F.CodigoCateg, F.OptanteFgts, FUS.CodigoSeguro, coalesce(FEVT.CodigoEscVt, 0) as "
       "CodigoEscVt, F.RecebeAdto, F.PerPgto, F.DataPgtoRescCompl, TMP.GrauInstr, TMP.DataFnPerAquis, "
       "TMP.DataLimPgto, FS.DescCustConfed, FS.DescTaxaAssist, FP.Sexo, TMP.TipoContr, FUSP.CodigoSeguro as "
       "CodigoSeguroProp, FP.NOMEFUNC, FP.VALIDCNH, FP.CNHFUNC, FP.CATEGCNH, FS.DescontaRevSal, TC.CalculaPis, "
       "FS.DescContribSind, FS.DataInicial as DataFuncSindicato, FB.CodigoEscalaBeneficio, FS.MesTaxaAssistencial, "
       "FUS.NUMEROAPOLICE, FUS.DATAVALIDADE, FS.DESCANOADMISSAO, F.CATEGESOCIAL, FP.CPFFunc, "
       "F.AntecipDecimoTerceiroeFerias ";
  s += "from CLCFOLHA TMP "
       "join FuncContrato F on F.CodigoEmpresa = TMP.CodigoEmpresa and F.CodigoFuncContr = TMP.CodigoFuncContr "
       "join FuncPessoa FP on FP.CodigoFuncPessoa = F.CodigoFuncPessoa "
       "join TipoContrato TC on TC.CODIGOTIPOCONTR = F.CODIGOTIPOCONTR "
       // An earlier contract that ended inside the period (not on a 1st).
       "left join FUNCCONTRANT FCA on FCA.CodigoEmpresa = TMP.CodigoEmpresa "
       "and FCA.CodigoFuncContr = TMP.CodigoFuncContr and {EXTRACT(DAY FROM FCA.DATAFINAL)} <> 1 "
       "and FCA.DATAFINAL between " +
       di + " and " + df;
  s += UltimoAte("FuncLocal", "FL", "DataTransf", dfData);
  s += UltimoAte("FuncSindicato", "FS", "DataInicial", dfData);
  s += UltimoAte("FuncSeguro", "FUS", "DataInicial", dfData);
  s += UltimoAte("FuncSeguroProp", "FUSP", "DataInicial", dfData);
  s += UltimoAte("FuncBeneficio", "FB", "DataInicial", df);
  s += UltimoAte("FuncEscalaValeTransp", "FEVT", "DataInicial", df);
  // The lowest multiple-employment calculation order of the contract.
  s += " left join (select MV.CodigoEmpresa, MV.CodigoFuncContr, min(MV.ORDEMCALCULO) as OrdemCalculo "
       "from MultiploVinculoFunc MV where MV.CompetIni <= " +
       df + " and (MV.CompetFim >= " + di +
       " or MV.CompetFim is null) and coalesce(MV.TipoVinculo, 0) <> 2 "
       "group by MV.CodigoEmpresa, MV.CodigoFuncContr) MVF on MVF.CodigoEmpresa = TMP.CodigoEmpresa "
       "and MVF.CodigoFuncContr = TMP.CodigoFuncContr ";
  // Without a work place up to the transfer date the employee is not
  // calculated (collective-agreement trials and complements take everyone).
  // When that date is the end date's day, the work place joined above
  // already tells it (DataTransf holds days only).
  std::string comLocal;
  if (!EhCalculoRascunhoDissidio() && !EhCalculoFolhaComplDissidio()) {
    if (pl::DateOf(BuscarDataTransferencia()) == pl::DateOf(c.FDataFinal))
      comLocal = " and FLM.DataTransf is not null";
    else
      s += UltimoAte("FuncLocal", "FLT", "DataTransf", DataHora(BuscarDataTransferencia()), true);
  }
  // A person's contracts go in the person's order: of the CPF's links or,
  // without one, the order each contract was given beside its other ones;
  // then a contract that registers another one not registering it back
  // after that one, which is taxed alone and knows nothing of the sum.
  s += " where TMP.IDCalculo = %0:d " + comLocal +
       " %1:s ) X left join FuncContrato FO on FO.CodigoEmpresa = X.CodigoEmpresa and FO.CodigoFuncContr = "
       "X.CodigoFuncContr order by X.OrdemCalculo, coalesce(FO.OrdemCalculo, 0), " +
       ordem_outros_contratos::SQLRegistraSemVolta("X") + ", X.CodigoEmpresa, X.CodigoFuncContr";

  c.FcurFuncionario = ExecutarSQLTemp(s, "Funcionario", pl::Variant(), true, false, {});
  MapFuncionario = &c.FcurFuncionario->Map<TMapFuncionario>();
  AvisarFuncionariosComFalhaDeDados(*this, !EhCalculoRascunhoDissidio() && !EhCalculoFolhaComplDissidio());
  AvisarRecibosAlemDoPeriodo(*this);
  AvisarRescisoesPagas(*this);
  AvisarFeriasSemAfastamento(*this);

  if (!c.FcurFuncionario->IsEmpty()) return true;
  if (pl::EhCalcAutoFolha()) {
    if (c.FCalculandoProvisao) {
      MensagemNenhumFuncCalculoProvisaoFeriasEmDias();
    } else {
      const std::string msg = c.FSeqReciboFerias <= 1
                                  ? "Nenhum funcionário encontrado para o cálculo."
                                  : "Verificar se existe Rescisão ou Recibo de Férias com data de pagamento superior.";
      if (c.FGerenteAviso != nullptr) c.FGerenteAviso->AddErro(msg);
      AtualizarEtapaCalcAutoComErroTodasEmp(msg);
    }
  } else if (FEhCalculoPeloDissidio) {
    if (!pl::EhTesteExecMultCalc()) ConfirmarCalculoPeloDissidio();
  } else {
    // A termination period left with no termination (or a complement
    // period with no complement): the results of one moved out of it, or
    // withdrawn, still go, and the run says so.
    if (TipoCalculoDeRescisao(c.FCodigoTipoCalc) && c.FOpcoesFiltroImpostos == 0) {
      pl::TTransacao t;
      FFontesRemovidas.clear();
      FAvisosFontes.clear();
      RemoverFontesRetiradas(false);
      const bool retiradas = !FFontesRemovidas.empty();
      if (RemoverRescisoesForaDoPeriodo() || retiradas) {
        t.Commit();
        NomearArtefatosDaExecucao();
        return false;
      }
    }
    // A monthly period asked for contracts it now leaves out, dismissed
    // before it since they were calculated in it: their results there go,
    // and what they read gives way to the dismissal they read now.
    if (c.FCodigoTipoCalc >= tncfNormal && c.FCodigoTipoCalc <= 7 && c.FCodigoPerCalc > 0 &&
        c.FOpcoesFiltroImpostos == 0 && c.FSimulado == tsNenhum) {
      pl::TTransacao t;
      FFontesRemovidas.clear();
      FAvisosFontes.clear();
      RemoverFontesRetiradas(false);
      const bool desligados =
          std::any_of(FFontesRemovidas.begin(), FFontesRemovidas.end(), [&](const TnFonteAlterada& f) {
            return f.Tipo == TnTipoFonte::Periodo && f.Periodo == c.FCodigoPerCalc;
          });
      if (desligados) {
        // Each such result read its dismissal as in the period: it is
        // removed, and the contract is a result the period left out.
        std::vector<TnResultado> removidos;
        std::vector<TnLeiturasDoResultado> fora;
        for (const TnFonteAlterada& f : FFontesRemovidas) {
          if (f.Tipo != TnTipoFonte::Periodo || f.Periodo != c.FCodigoPerCalc) continue;
          TnResultado r;
          r.Empresa = f.Empresa;
          r.Contrato = f.Contrato;
          r.Periodo = f.Periodo;
          removidos.push_back(r);
          r.Tipo = TnTipoResultado::ForaDoPeriodo;
          fora.push_back({r, {}});
        }
        TnEstadoResultados estado;
        RemoverLeituras(removidos);
        GravarLeituras(estado, fora);
        t.Commit();
        NomearArtefatosDaExecucao();
        return false;
      }
      FFontesRemovidas.clear();
      FAvisosFontes.clear();
    }
    std::string msg = "Nenhum Funcionário selecionado no Cálculo!";
    if (c.FOpcoesFiltroImpostos > 0) msg = "Período de Cálculo " + std::to_string(c.FCodigoPerCalc) + ". " + msg;
    throw pl::Exception(msg);
  }
  return false;
}

// A union whose month rule (MESADTO13 1 to 12) puts the 13th's advance in
// that month's payroll: there it is paid, and a 13th-advance period only
// discounts it again (Lei 4.749/1965 art. 2: one advance). Every contract
// of the run so: refused, nothing calculated; some: told.
void TmoxOCalculo::ConferirAdiantamento13NaFolhaMensal() {
  TCalculoContainer& c = *FContainer;
  if (c.FCodigoTipoCalc != tncfDecTerAdiant || !c.FcurFuncionario || !c.curSindicato) return;
  pl::TnClientDataSet& func = *c.FcurFuncionario;
  if (func.IsEmpty()) return;
  // (union, month) -> contracts (company, contract)
  std::map<std::pair<int, int>, std::vector<std::pair<int, int>>> naFolha;
  int contratos = 0, mensais = 0;
  for (func.First(); !func.Eof(); func.Next()) {
    ++contratos;
    const pl::TField* sind = func.FindField("CODIGOSIND");
    if (sind == nullptr || sind->IsNull()) continue;
    if (!container_busca::Localizar(c.curSindicato, {pl::Variant(sind->AsInteger())})) continue;
    const pl::TField* mes = c.curSindicato->FindField("MESADTO13");
    if (mes == nullptr || mes->IsNull() || mes->AsInteger() < 1 || mes->AsInteger() > 12) continue;
    ++mensais;
    naFolha[{sind->AsInteger(), mes->AsInteger()}].emplace_back(func.FieldByName("CODIGOEMPRESA")->AsInteger(),
                                                                func.FieldByName("CODIGOFUNCCONTR")->AsInteger());
  }
  func.First();
  c.curSindicato->First();
  if (naFolha.empty()) return;
  std::string grupos;
  for (const auto& [chave, lista] : naFolha) {
    auto nome = pl::ExecutarSQL("select NOMESIND from SINDICATO where CODIGOSIND = :S", pl::Variant(chave.first));
    const std::string nomeSind =
        nome->IsEmpty() || nome->Fields(0)->IsNull() ? std::string() : pl::Trim(nome->Fields(0)->AsString());
    grupos += std::string(grupos.empty() ? "" : "; ") + "O adiantamento do 13º " +
              (lista.size() == 1 ? "do " : "dos ") + DescreverContratos(lista) +
              " já é pago na folha mensal (sindicato " + std::to_string(chave.first) +
              (nomeSind.empty() ? "" : ", " + nomeSind) + ", mês do adiantamento " + std::to_string(chave.second) +
              ")";
  }
  if (mensais == contratos)
    throw pl::EnParam(std::string_view("CodigoPerCalculo"),
                      grupos + ": nada a calcular no período de adiantamento " + std::to_string(c.FCodigoPerCalc) +
                          "; nada foi gravado. A convenção do sindicato (SINDCONVENCAO.MESADTO13) põe o "
                          "adiantamento na folha daquele mês; com 13 ele é pago num período de adiantamento.");
  if (c.FGerenteAviso != nullptr) {
    c.FGerenteAviso->AddTituloMensagem("Adiantamento do 13º pago na folha mensal", pl::ntMsgAviso);
    c.FGerenteAviso->AddAviso(grupos + ": neste período, o adiantamento desses contratos desconta o que a folha "
                                       "mensal já pagou.");
  }
}

bool TmoxOCalculo::CarregarFuncionarioProvisaoFeriasEmDias() {
  TCalculoContainer& c = *FContainer;
  const std::string texto = pl::Format(TnMoxSQLCalcularProvisaoFeriasEmDias::GetSQLCarregarFuncionarioProvisaoFeriasEmDias(),
                                       {pl::ValorParaSQL(pl::Variant(FIDCalculo), pl::kTipoCampoInteiro),
                                        Data(c.FDataInicial), Data(c.FDataFinal),
                                        std::string(" WHERE TMP.IDCALCULO = %0:d "),
                                        pl::FilterInterval("F.CodigoEmpresa", c.FEmpresas), PegarFiltroFuncionarios()});
  c.FcurFuncionario = ExecutarSQLTemp(texto, "Funcionario", pl::Variant(), true, false, {});
  MapFuncionario = &c.FcurFuncionario->Map<TMapFuncionario>();
  if (!c.FcurFuncionario->IsEmpty()) return true;
  MensagemNenhumFuncCalculoProvisaoFeriasEmDias();
  return false;
}

// ---- Calculation history -------------------------------------------------------------------

void TmoxOCalculo::CarregarHistCalculo() {
  // The dates at which each history was read when the competence was first
  // calculated; from the run's contracts to their histories and periods
  // (outer joins, whose order Firebird keeps; the competence drops the rows
  // missing).
  const std::string s =
      "select H.CodigoEmpresa, H.CodigoFuncContr, H.SEQ, H.CodigoSind, max(H.DataCargo) as DataCargo, "
      "max(H.DataEscala) as DataEscala, max(H.DataLocal) as DataLocal, max(H.DataSalario) as DataSalario, "
      "max(H.DataSindconvencao) as DataSindconvencao, max(H.DataSindcontrib1) as DataSindcontrib1, "
      "max(H.DataSindcontrib2) as DataSindcontrib2, max(H.DataSindcontrib3) as DataSindcontrib3, "
      "max(H.DataSindcontrib4) as DataSindcontrib4, max(H.DataSindcontrib5) as DataSindcontrib5, "
      "max(H.DataSindcontrib6) as DataSindcontrib6, max(H.DataFuncSindicato) as DataFuncSindicato, "
      "max(H.DataEscalaValeTransp) as DataEscalaValeTransp, max(H.DataSindNormativo) as DataSindNormativo, "
      "max(H.DataAnuidadeItem) as DataAnuidadeItem, max(H.DataAnuidadeTempoServico) as DataAnuidadeTempoServico, "
      "max(H.DataAssiduidadeDetalhe) as DataAssiduidadeDetalhe, "
      "max(H.DataFuncExcecaoQuebraCaixa) as DataFuncExcecaoQuebraCaixa, "
      "max(H.DataQuebraCaixaEmpresa) as DataQuebraCaixaEmpresa, max(H.DataFuncAdicional) as DataFuncAdicional, "
      "max(H.DataTabelaINSS) as DataTabelaINSS, max(H.DataIRRF) as DataIRRF, "
      "max(H.DataFaixaRemun) as DataFaixaRemun, H.DataInicial, H.DataInicialFerias, H.SeqReciboFerias, "
      "H.CodigoSindDissidio "
      "from CLCFOLHA TMP "
      "left join histCalculoMensal H on H.CodigoEmpresa = TMP.CodigoEmpresa "
      "and H.CodigoFuncContr = TMP.CodigoFuncContr "
      "left join PeriodoCalculo P on P.CodigoEmpresa = H.CodigoEmpresa "
      "and P.CodigoPerCalculo = H.CodigoPerCalculo "
      "where TMP.IDCalculo = %0:d %1:s and P.Compet = :Compet "
      "group by H.CodigoEmpresa, H.CodigoFuncContr, H.SEQ, H.CodigoSind, H.DataInicial, H.DataInicialFerias, "
      "H.SeqReciboFerias, H.CodigoSindDissidio "
      "order by 1, 2";
  FContainer->FcurHisCalculoMensal =
      ExecutarSQLTemp(s, "HistCalculo", pl::Variant::FromDate(FContainer->FCompet), true, false, {});
  MapHisCalculo = &FContainer->FcurHisCalculoMensal->Map<TMapHisCalculo>();
}

// ---- Salary, selection, contract-type, working-hours and reduction cursors ----------------

void TmoxOCalculo::CarregarCursorFuncSalario() {
  FContainer->FcurFuncSalario =
      ExecutarSQLTemp(CalculoSQLCursores->PegarSQLCursorFuncSalario(), "FuncSalario", pl::Variant(), true, true, {});
}

void TmoxOCalculo::CarregarCursorFuncSalarioReducao() {
  FContainer->FcurFuncSalarioSemReducao = ExecutarSQLTemp(CalculoSQLCursores->PegarSQLCursorFuncSalarioSemReducao(),
                                                          "FuncSalario", pl::Variant(), true, true, {});
}

void TmoxOCalculo::CarregarCursorValidacaoFuncSalario() {
  FContainer->FcurFuncSalarioValidacao =
      ExecutarSQLTemp(CalculoSQLCursores->PegarSQLCursorFuncionarioSalarioAnteriorMaiorQueAtual(),
                      "FuncSalarioValidacao", pl::Variant(), true, true, {});
}

void TmoxOCalculo::CarregarCursorFuncSelecao() {
  // The stored text carries the %0:d and %1:s of the run.
  const pl::Variant compet = pl::Variant::FromDate(FContainer->FCompet);
  FContainer->FcurFuncSelecao = ExecutarSQLTemp(pl::PegarSQL("FuncSelecao03"), "FuncSelecao",
                                                pl::VarArrayOf({compet, compet}), true, false, {});
}

void TmoxOCalculo::CarregarCursorTipoContrato() {
  FContainer->FcurTipoContrato = ExecutarSQL("TipoContrato01", "TipoContrato", pl::Variant(), true, false);
}

void TmoxOCalculo::CarregarCursorSelecao() {
  FContainer->FcurSelecao = ExecutarSQL("Selecao02", "Selecao", pl::Variant(), true, false);
}

void TmoxOCalculo::CarregarCursorHorario() {
  const std::string sql = CalculoSQLCursores->PegarSQLCursorHorario();
  // In a provision group: the hours of the schedules the group's contracts have in force.
  if (TnLeituraGruposProvisao* leitura = TnLeituraGruposProvisao::Ativa(*this)) {
    const std::string filtro = PegarFiltroFuncionarios();
    auto texto = [&](const std::string& s) { return pl::Format(s, {FIDCalculo, filtro}); };
    const std::vector<std::string> vinculo = CalculoSQLCursores->PegarSQLVinculoHorario();
    leitura->Vincular(texto(sql), "CODIGOHORARIO",
                      {{texto(vinculo[0]), "", "CODIGOESCALA"}, {texto(vinculo[1]), "CODIGOESCALA", "CODIGOHORARIO"}});
  }
  FContainer->FcurHorario = ExecutarSQLTemp(sql, "Horario", pl::Variant(), true, false, {});
}

void TmoxOCalculo::CarregarCursorMediasReducao() {
  FContainer->FcurMediasReducao = ExecutarSQLTemp(CalculoSQLCursores->PegarSQLCursorMediasReducao(), "MediasReducao",
                                                  pl::Variant(), true, false, {});
}

// ---- Provision adjustment and calculation sequence ----------------------------------------

void TmoxOCalculo::AjustandoCalculoProvisao() {
  TCalculoContainer& c = *FContainer;
  if (!c.FCalculandoProvisao || !c.FcurFuncionario) return;
  pl::TnClientDataSet& f = *c.FcurFuncionario;
  f.First();
  c.FCodigoEmpresa = f.Fields(1)->AsInteger();
  c.setCodigoFuncContr(f.Fields(2)->AsInteger());
  c.FDataDemFunc = f.Fields(5)->AsDateTime();
}

std::int64_t TmoxOCalculo::PegarSeqCalculo() {
  const TCalculoContainer& c = *FContainer;
  if (!c.FcurPeriodoCalculo) throw pl::Exception("Cursor de períodos de cálculo não carregado");
  const auto dia = static_cast<std::int64_t>(std::llround(pl::DateOf(c.FDataPgto)));
  return dia + c.FcurPeriodoCalculo->Fields(11)->AsLargeInt();
}

// ---- General load ---------------------------------------------------------------------------

void TmoxOCalculo::CarregarSQLGeral() {
  const bool refresh = AtualizarEventosRefresh();
  FiltrarMovimentoRescisao();
  CarregarCursoresEventos(refresh);
  CarregarCursorEvento(refresh);
  CarregarCursorProcedPerso();
  CarregarCursorFaixaSalFam();
  CarregarCursorFuncSelecao();
  CarregarCursorTipoContrato();
  CarregarCursorEventoSelecao(refresh);
  CarregarCursorSelecao();
  CarregarCursorTabelaIRRF();
  CarregarCursorTabelaINSS();
  CarregarCursorFeriado();
  CarregarCursorSindicato();
  CarregarCursorSindContrib();
  CarregarCursorSindTempoTrab();
  CarregarCursorSindSelecao();
  CarregarCursorHorario();
  AjustandoCalculoProvisao();
  SQLReciboFerias();
  CarregarCursorFuncHistAnuidade();
  if (!FContainer->PeriodoEhDissidioColetivoOUFerias()) CarregarCursorTabelaAnuidade();
  CarregarCursorPensaoJud();
  CarregarCursorPensaoJudEv();
  CarregarCursorEnventoIntermitente();
  CarregarCursorEventoFixoPadrao();
  CarregarCursorEventoFixoPadraoInativo();
  CarregarCursorMoxNotificacao();
  CarregarCursorMoxNotificacaoEmp();
  CarregarCursorPeriodoAqui();
  CarregarCursorProxPeriodoCalculo();
  CarregarCursorPeriodoCalculo();
  CarregarCursorCadastroPreLiminar();
  CarregarCursorPeriodoCalculoParc();
  CarregarCursorPeriodoCalculoParcEvento();
  CarregarCursorPeriodoCalculoParcFuncEvento();
  VirtualizarPeriodoCalculoParaMedias();
  CarregarCursorEmpComCalcCompetPosterior();
  CarregarCursorProgFerias();
  CarregarCursorFuncExameMedico();
  CarregarCursorFucnDoc();
  CarregarCursorFuncEstabil();
  CarregarCursorReducaoContratoTrabalho();
  CarregarCursorFuncAvPrevAPT();
  CarregarCursorNotEvento();
  CarregarCursorRescisoesDissidio();
  CarregarCursorCalculoEventoDissidio();
  CarregarCursorCalculoEventoDissidioProf();
  CarregarCursorOrganSelecao();
  CarregarCursorGps();
  CarregarCursorOrganograma();
  CarregarCursorOutraEmpEmp();
  CarregarCursorFuncAnuidade();
  CarregarCursorSindicatoAnuidade();
  CarregarCursorSindExcecaoMedia();
  ClonarCursorSindExcecaoMedia();
  CarregarCursorSindExcecaoMediaDet();
  CarregarCursorSindExcecaoMediaEvento();
  CarregarCursorEventoProced23_24();
  CarregarCursorFuncCom13NaCompetRescicao();
  CarregarCursorFuncSalario();
  CarregarCursorFuncSalarioReducao();
  CarregarCursorValidacaoFuncSalario();
  CarregarSQLGeral2();
  CarregarSQLGeral3();
  CarregarCursorFuncExcecaoQuebraCaixa();
  CarregarCursorQuebraCaixaEmpresa();
  CarregarReciboIntermitente();
  CarregarReciboIntermitenteNormal();
  CarregarConvocacaoIntermitente();
  CarregarCursorMultiploVinculo();
  CarregarCursorTabelaAliquotaCodigoFPAS();
  CarregarCursorESocialCFG();
  CarregarCursorFaixaValoresAdicionais();
  CarregarCurFerias();
  CarregarCursorReciboUmTercoPago();
  CarregarCursorAvisoPrevio();
  CarregarCurSindicatoConvencoes();
  CarregarCursorMediasReducao();
}
