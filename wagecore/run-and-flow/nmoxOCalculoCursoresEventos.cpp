// Loaders of the calculation object for the event configuration (from the
// process-wide event caches) and its clones, the personalised procedures, the
// standard fixed events, the judicial pensions, the union contributions and
// time-of-service rules, the calculation periods of the run's companies and
// the companies that already have a calculation in a later competence.
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/ModeFlags.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ui/Aviso.h"
#include "wagebase/event-cache/EventoCache.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/nMoxCalculoSQLCursores.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

// The run's companies as a condition on `coluna` (" AND ..."; "" for all).
std::string FiltroEmpresas(const TCalculoContainer& c, const std::string& coluna) {
  return pl::FilterInterval(coluna, c.FEmpresas);
}

// Only the automated monthly calculation refuses companies calculated later.
bool PodeValidarEmpComCalcCompetPosterior(const TCalculoContainer& c) {
  return pl::EhCalcAutoFolha() && c.FCodigoTipoCalc == tncfNormal;
}

}  // namespace

// ---- Event configuration ---------------------------------------------------------------------

bool TmoxOCalculo::AtualizarEventosRefresh() {
  // The stored number stands for the state of the event configuration. A null or non-numeric value
  // counts as 0, and the answer of AtualizarEventos is passed on to the caller.
  const pl::Variant versao = pl::nDMSQLDataSet().PegarValorCampo("OPCAOSISTEMA", "VERSAOEVENTOMOX", "");
  return AtualizarEventos(pl::VarToIntDef(versao, 0));
}

// Takes the event tables from the shared caches, where `refresh` asks for a new read. Run it
// before CarregarCursorEvento: the clone of the base events dropped here is built again by
// ClonaCurEvento, which that method calls.
void TmoxOCalculo::CarregarCursoresEventos(bool refresh) {
  TCalculoContainer& c = *FContainer;
  c.FCloneCurBaseEvento.reset();  // shares the rows being replaced
  c.FcurEventoTpContr = PegarEventoTpContr(refresh);
  c.FcurEventoTipoCalc = PegarEventoTipoCalc(refresh);
  c.FcurEventoSituacao = PegarEventoSituacao(refresh);
  c.FcurEventoSubst = PegarEventoSubst(refresh);
  c.FcurEventoBase = PegarEventoBase(refresh);
  c.FcurSituacao = PegarSituacao(refresh);
  // Formulas are always read again.
  c.FcurEventoFormula = PegarEventoFormula(true);
  c.FcurEventoFormulaCampo = PegarEventoFormulaCampo(true);
}

// Replaces the main event cursor and rebuilds its clones. The four clones are released first
// because they share the rows of the cursor about to be replaced.
void TmoxOCalculo::CarregarCursorEvento(bool refresh) {
  TCalculoContainer& c = *FContainer;
  c.FCloneCurEvento.reset();
  c.FCloneCurEventoOrdem.reset();
  c.FCloneCurEventoEstrut.reset();
  c.FCloneCurEventoProced90.reset();
  // The grouped complementary payroll works on its own grouped event set, and every other kind on
  // the common one.
  c.FcurEvento = c.FCodigoTipoCalc == tncfFolhaComplAgrup ? PegarEventoAgrupado(refresh) : PegarEvento(refresh);
  ClonaCurEvento();
}

void TmoxOCalculo::CarregarCursorEventoSelecao(bool refresh) {
  FContainer->FcurEventoSelecao = PegarEventoSelecao(refresh);
}

// Gives each way of searching the events its own cursor over the same rows, with its own index and
// position, so a search in one does not move the others or the main cursor. Either source may be
// missing, and its clones are then not built.
void TmoxOCalculo::ClonaCurEvento() {
  TCalculoContainer& c = *FContainer;
  if (c.FcurEventoBase) {
    c.FCloneCurBaseEvento = pl::CloneCDS(*c.FcurEventoBase, true);
    c.FCloneCurBaseEvento->SetIndexFieldNames("CODIGOEVENTOUTIL");
  }
  if (!c.FcurEvento) return;
  pl::TnClientDataSet& ev = *c.FcurEvento;
  c.FCloneCurEvento = pl::CloneCDS(ev, true);
  c.FCloneCurEvento->SetIndexFieldNames("CODIGOEVENTO");
  c.FCloneCurEventoOrdem = pl::CloneCDS(ev, true);
  // AcumulaTabINSS searches this clone by order and code, so the field order here must match the
  // key it passes.
  c.FCloneCurEventoOrdem->SetIndexFieldNames("ORDEMCALCULO;CODIGOEVENTO");
  c.FCloneCurEventoEstrut = pl::CloneCDS(ev, true);
  c.FCloneCurEventoEstrut->SetIndexFieldNames("CODIGOESTRUT");
  c.FCloneCurEventoProced90 = pl::CloneCDS(ev, true);
  c.FCloneCurEventoProced90->SetIndexFieldNames("CODIGOPROCED;CODIGOEVENTO");
  // The range applies to the leading index field, so the index has to be set first. It leaves
  // visible just the events of procedure 90.
  c.FCloneCurEventoProced90->SetRange({pl::Variant(90)}, {pl::Variant(90)});
}

// ---- Personalised procedures and standard fixed events ----------------------------------

void TmoxOCalculo::CarregarCursorProcedPerso() {
  // Procedure 0 marks the events whose calculation is named in ProcedPersonalizado.
  curProcedPerso = ExecutarSQL(
      "select E.CodigoEvento, E.ProcedPersonalizado from Evento E where E.CodigoProced = 0  order by E.CodigoEvento",
      "curProcedPerso", pl::Variant(), true, false);
}

// Loads the standard fixed events from one of two sources, the recorded history for an agreement
// period or the current register otherwise. Both queries return the same columns in the same
// order, so the code reading the cursor need not know which one ran.
void TmoxOCalculo::CarregarCursorEventoFixoPadrao() {
  TCalculoContainer& c = *FContainer;
  const std::string tipo = std::to_string(int(c.FCodigoTipoCalc));
  // A December monthly payroll also pays the standard events of the 13th salary.
  std::string condicao = "  AND EV.CODIGOTIPOCALC = " + tipo;
  // In December a run of type 1 therefore reads types 1, 21, 22 and 23; in November it reads type
  // 1 alone. The condition is used by the register query further down, not by the history one.
  if (pl::MonthOf(c.FCompet) == 12 && c.FCodigoTipoCalc == tncfNormal)
    condicao = "  AND EV.CODIGOTIPOCALC IN ( " + tipo + ",21,22,23)";
  const std::string compet = pl::DataParaSQL(c.FCompet);
  std::string s;
  if (c.PeriodoEhDissidioColetivo()) {
    // What the monthly calculation of the competence recorded.
    s = "select EFP.CodigoEvento, PC.COMPET as COMPETINICIAL, PC.COMPET as COMPETFINAL, EFP.REFEREVENTO, "
        "EFP.VALOREVENTO, EFP.CODIGOEMPRESA from HistEventoFixoPadrao EFP "
        "join PERIODOCALCULO PC on PC.CODIGOEMPRESA = EFP.CODIGOEMPRESA and PC.CODIGOPERCALCULO = EFP.CODIGOPERCALCULO "
        "where PC.CODIGOTIPOCALC = 1 and PC.COMPET = " +
        compet + FiltroEmpresas(c, "EFP.CODIGOEMPRESA") +
        " group by EFP.CodigoEvento, PC.COMPET, EFP.REFEREVENTO, EFP.VALOREVENTO, EFP.CODIGOEMPRESA "
        " ORDER BY 1, 2, 3";
  } else {
    // An open end (no final competence) keeps the event in force.
    s = "select EFP.CodigoEvento, EFP.COMPETINICIAL, EFP.COMPETFINAL, EFP.REFEREVENTO, EFP.VALOREVENTO, "
        "0 as CODIGOEMPRESA from EventoFixoPadrao EFP "
        "join EVENTOTIPOCALC EV on EV.CODIGOEVENTO = EFP.CODIGOEVENTO "
        "where EFP.COMPETINICIAL <= " +
        compet + " and (EFP.COMPETFINAL >= " + compet + " or EFP.COMPETFINAL is null)" + condicao +
        " ORDER BY 1, 2, 3";
  }
  c.FCurEventoFixoPadrao = ExecutarSQL(s, "EventoFixoPadrao", pl::Variant(), true, false);
}

void TmoxOCalculo::CarregarCursorEventoFixoPadraoInativo() {
  TCalculoContainer& c = *FContainer;
  // Lists the company and event pairs whose status is other than 1, among the events that have a
  // standard fixed row. A null status reads as 0, so it counts as inactive.
  const std::string s =
      "select EE.CODIGOEMPRESA, EE.CODIGOEVENTO from EVENTOEMP EE "
      "where EE.CODIGOEVENTO in (select EFP.CODIGOEVENTO from EVENTOFIXOPADRAO EFP) "
      "and coalesce(EE.STATUS, 0) <> 1" +
      FiltroEmpresas(c, "EE.CODIGOEMPRESA") + " group by EE.CODIGOEMPRESA, EE.CODIGOEVENTO order by 1, 2";
  c.FCurEventoFixoPadraoInativo = ExecutarSQL(s, "EventoEmpFixoPadraoInativo", pl::Variant(), true, false);
}

// ---- Judicial pensions -----------------------------------------------------------------------

void TmoxOCalculo::CarregarCursorPensaoJud() {
  TCalculoContainer& c = *FContainer;
  // The clone shares the rows of the cursor, so it is released before the cursor is replaced and
  // made again afterwards.
  c.FCloneCurPensaoJud.reset();
  c.FcurPensaoJud =
      ExecutarSQLTemp(CalculoSQLCursores->PegarSQLCursorPensaoJud(), "PensaoJud", pl::Variant(), true, false, {});
  c.FCloneCurPensaoJud = pl::CloneCDS(*c.FcurPensaoJud, true);
}

// Depends on CarregarCursorPensaoJud having run: it scans those pensions and queries the event
// rows when at least one of them is paid by events.
void TmoxOCalculo::CarregarCursorPensaoJudEv() {
  TCalculoContainer& c = *FContainer;
  if (!c.FcurPensaoJud) return;
  // Only pensions paid by events (payment types 1 and 2) have event rows.
  bool porEventos = false;
  for (c.FcurPensaoJud->First(); !c.FcurPensaoJud->Eof() && !porEventos; c.FcurPensaoJud->Next()) {
    // The payment type is read by position, so it must stay the fourth column of the query that
    // PegarSQLCursorPensaoJud returns.
    const int tipo = c.FcurPensaoJud->Fields(3)->AsInteger();
    porEventos = tipo == 1 || tipo == 2;
  }
  // The scan stops partway or at the end, so the pensions are put back on their first row for
  // whoever reads them next.
  c.FcurPensaoJud->First();
  if (!porEventos) return;
  c.FCloneCurPensaoJudEv.reset();
  c.FcurPensaoJudEv =
      ExecutarSQLTemp(CalculoSQLCursores->PegarSQLCursorPensaoJudEv(), "PensaoJudEv", pl::Variant(), true, false, {});
  c.FCloneCurPensaoJudEv = pl::CloneCDS(*c.FcurPensaoJudEv, true);
  // Orders the clone for searches by company, contract, beneficiary and event, while the main
  // cursor keeps the order of its query.
  c.FCloneCurPensaoJudEv->SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr;CodigoBenef;CodigoEvento");
}

// ---- Union contributions and time-of-service rules --------------------------------------------

void TmoxOCalculo::CarregarCursorSindContrib() {
  TCalculoContainer& c = *FContainer;
  // Per union and contribution the row in force: by effective date up to the
  // period end, or by start date up to the period start.
  const bool porEfeito = c.CalcularHistoricoPelaDataEfeito();
  const std::string coluna = porEfeito ? "DataEfeito" : "DataInicial";
  const std::string limite = porEfeito ? pl::DataParaSQL(c.FDataFinal) : pl::DataParaSQL(c.FDataInicial);
  // The subquery picks the latest date per union and contribution, so a newer row of one
  // contribution does not hide another. A null DescontaDmaSsistencial is read as 1.
  const std::string s =
      "select SC.CodigoSind, SC.ContribSind, SC.DataInicial, SC.MesReferencia, SC.TipoContrib, SC.ValorSocio, "
      "SC.ValorMinSocio, SC.ValorMaxSocio, SC.ValorNaoSocio, SC.ValorMinNaoSocio, SC.ValorMaxNaoSocio, "
      "cast(coalesce(SC.DescontaDmaSsistencial, '1') as smallint) as DescontaDmaSsistencial "
      "from SindContrib SC where SC." +
      coluna + " = (select max(X." + coluna +
      ") from SindContrib X where X.CodigoSind = SC.CodigoSind and X.ContribSind = SC.ContribSind and X." + coluna +
      " <= " + limite + ")" + pl::FilterInterval("SC.CodigoSind", c.FSindicatos) + " order by 1, 2, 3 ";
  c.FcurSindContrib = ExecutarSQL(s, "SindContrib", pl::Variant(), true, false);
}

// Goes by start date up to the period start, even when the contributions are chosen by effective
// date. Every Seq band of the latest date is returned, so the bands of one rule stay together.
void TmoxOCalculo::CarregarCursorSindTempoTrab() {
  TCalculoContainer& c = *FContainer;
  const std::string s =
      "select STT.CodigoSind, STT.ContribSind, STT.DataInicial, STT.Seq, STT.DiasIni, STT.DiasFin, STT.AvosDireito "
      "from SindTempoTrab STT where STT.DataInicial = (select max(X.DataInicial) from SindTempoTrab X "
      "where X.CodigoSind = STT.CodigoSind and X.ContribSind = STT.ContribSind and X.DataInicial <= " +
      pl::DataParaSQL(c.FDataInicial) + ")" + pl::FilterInterval("STT.CodigoSind", c.FSindicatos) + " order by 1, 2, 3, 4 ";
  c.FcurSindTempoTrab = ExecutarSQL(s, "SindTempoTrab", pl::Variant(), true, false);
}

// ---- Calculation periods ------------------------------------------------------------------------

void TmoxOCalculo::CarregarCursorProxPeriodoCalculo() {
  TCalculoContainer& c = *FContainer;
  // The next code and sequence are one above the company's highest: with periods 1, 2 and 7 the
  // next code is 8. A company with no period yet returns no row at all. The 1 = 1 gives the
  // company filter, which begins with AND, something to follow.
  const std::string s =
      "select P.CODIGOEMPRESA, max(P.CODIGOPERCALCULO) + 1 as CODIGOPERCALCULO, max(P.SEQ) + 1 as SEQ "
      "from PeriodoCalculo P where 1 = 1" +
      FiltroEmpresas(c, "P.CODIGOEMPRESA") + " group by P.CODIGOEMPRESA order by 1";
  c.FcurProxPeriodoCalculo = ExecutarSQL(s, "ProxPeriodoCalculo", pl::Variant(), true, false);
}

// Loads the periods that ConfiguraPeriododeCalculo and AjustarDataPgtoEmpresa search. The order by
// company and period code matters to the former, which walks it backwards.
void TmoxOCalculo::CarregarCursorPeriodoCalculo() {
  TCalculoContainer& c = *FContainer;
  // DataPgtoOriginal is the payment date of the period being complemented, found through the left
  // join, or the period's own date when it complements none. The parentheses keep the company
  // filter apart from the second condition, which adds the companies whose contracts are in the
  // run.
  const std::string s =
      "select PC.CODIGOEMPRESA, PC.CODIGOPERCALCULO, PC.CODIGOTIPOCALC, PC.COMPET, PC.DATAINICIALFOLHA, "
      "PC.DATAFINALFOLHA, PC.CODIGOPERCALCCOMPL, PC.TIPOINTEGRACAO, PC.DATAPGTO, PC.DATAPGTODIRET, "
      "PC.CODIGOPERCALCULOAGRUPADOR, PC.SEQ, coalesce(PCC.DATAPGTO, PC.DATAPGTO) as DataPgtoOriginal, "
      "PC.POSSUIPARCELAMENTO, PC.CODIGOSINDDISSIDIOEMP "
      "from PERIODOCALCULO PC left join PERIODOCALCULO PCC on PCC.CODIGOEMPRESA = PC.CODIGOEMPRESACOMPL "
      "and PCC.CODIGOPERCALCULO = PC.CODIGOPERCALCCOMPL where (1 = 1" +
      FiltroEmpresas(c, "PC.CODIGOEMPRESA") +
      ") or PC.CODIGOEMPRESA in (select TMP.CODIGOEMPRESA from CLCFOLHA TMP where TMP.IDCALCULO = %0:d) "
      "order by 1, 2, 3";
  c.FcurPeriodoCalculo = ExecutarSQLTemp(s, "PeriodoCalculo", pl::Variant(), true, false, "");
}

// Loads the other periods of the same competence that were paid before this one. For kinds other
// than the four tested, the cursor is not touched.
void TmoxOCalculo::CarregarCursorPerCalculoCalcs() {
  TCalculoContainer& c = *FContainer;
  const std::uint8_t t = c.FCodigoTipoCalc;
  if (t != tncfFolhaApurDifSalRascunhoCalc && t != tncfFolhaDissidioColet && t != tncfFolhaCompl &&
      t != tncfAbonoSal)
    return;
  // Only types 5 and 7 can run the agreement without its type-6 payroll.
  const bool semTipo6 =
      (t == tncfFolhaApurDifSalRascunhoCalc || t == tncfFolhaCompl) && CalculaDissidioSemTipo6();
  // Type 5 takes the place of type 6 when the agreement runs without its own payroll; types 1 and
  // 7 are read in both cases.
  const std::string tipos = semTipo6 ? "(1, 5, 7)" : "(1, 6, 7)";
  // The payment date must be strictly earlier, so a period paid on the same day as the current one
  // stays out.
  const std::string s =
      "select PC.CODIGOEMPRESA, PC.CODIGOPERCALCULO, PC.CODIGOTIPOCALC from PERIODOCALCULO PC "
      "where PC.COMPET = " +
      pl::DataParaSQL(c.FCompet) + " and PC.CODIGOTIPOCALC in " + tipos + " and PC.CODIGOPERCALCULO <> " +
      std::to_string(c.FCodigoPerCalc) + " and PC.DATAPGTO < " + pl::DataParaSQL(c.FDataPgto) +
      FiltroEmpresas(c, "PC.CODIGOEMPRESA") +
      " group by PC.CODIGOEMPRESA, PC.CODIGOPERCALCULO, PC.CODIGOTIPOCALC order by 1, 2";
  c.FcurPerCalculoCalcs = ExecutarSQL(s, "PerCalculoCalcs", pl::Variant(), true, false);
}

void TmoxOCalculo::CarregarCursorPerCalculoDissidio() {
  TCalculoContainer& c = *FContainer;
  // Only the complementary payroll and the agreement trial read it; the
  // other kinds keep what an earlier company loaded.
  std::string condicao;
  // The complementary payroll accepts a period paid on the same day, unlike
  // CarregarCursorPerCalculoCalcs. Without a type 6 payroll it reads the monthly one, type 1,
  // instead.
  if (c.FCodigoTipoCalc == tncfFolhaCompl) {
    condicao = " and PC.CODIGOTIPOCALC = " + std::string(CalculaDissidioSemTipo6() ? "1" : "6") +
               " and PC.DATAPGTO <= " + pl::DataParaSQL(c.FDataPgto);
  } else if (c.FCodigoTipoCalc == tncfFolhaApurDifSalRascunhoCalc) {
    // The trial sets no limit on the payment date. When it reads type 6 it takes only the periods
    // of the current agreement, so those of another agreement in the same competence are left out.
    condicao = CalculaDissidioSemTipo6() ? " and PC.CODIGOTIPOCALC = 1"
                        : " and PC.CODIGOTIPOCALC = 6 and PC.CODIGOSINDDISSIDIOEMP = " +
                              std::to_string(c.FCodigoSindDissidioEmp);
  } else {
    return;  // the cursor of an earlier company stays
  }
  const std::string s =
      "select PC.CODIGOEMPRESA, PC.CODIGOPERCALCULO, PC.CODIGOTIPOCALC from PERIODOCALCULO PC "
      "where PC.COMPET = " +
      pl::DataParaSQL(c.FCompet) + " and PC.CODIGOPERCALCULO <> " + std::to_string(c.FCodigoPerCalc) + condicao +
      FiltroEmpresas(c, "PC.CODIGOEMPRESA") +
      " group by PC.CODIGOEMPRESA, PC.CODIGOPERCALCULO, PC.CODIGOTIPOCALC order by 1, 2";
  c.curPerCalculoDissidio.reset();
  c.curPerCalculoDissidio = ExecutarSQL(s, "PerCalculoDissidio", pl::Variant(), true, false);
}

// ---- Companies with a calculation in a later competence ----------------------------------------

void TmoxOCalculo::CarregarCursorEmpComCalcCompetPosterior() {
  TCalculoContainer& c = *FContainer;
  if (!PodeValidarEmpComCalcCompetPosterior(c)) return;
  // The join with FUNCPERCALCULO means a later period counts once an employee has been calculated
  // in it; one merely opened does not block the company.
  const std::string s =
      "select FPC.CODIGOEMPRESA from FUNCPERCALCULO FPC "
      "join PERIODOCALCULO PC on PC.CODIGOEMPRESA = FPC.CODIGOEMPRESA and PC.CODIGOPERCALCULO = FPC.CODIGOPERCALCULO "
      "where PC.CODIGOTIPOCALC = 1 and PC.COMPET > " +
      pl::DataParaSQL(c.FCompet) + FiltroEmpresas(c, "FPC.CODIGOEMPRESA") + " group by FPC.CODIGOEMPRESA order by 1";
  c.FcurEmpComCalcCompetPosterior = ExecutarSQL(s, "EmpComCalcCompetPosterior", pl::Variant(), true, false);
  c.FcurEmpComCalcCompetPosterior->SetIndexFieldNames("CODIGOEMPRESA");
}

// Reports each company found as an error and marks its step of the automated calculation. It
// throws nothing, so leaving the company out is up to the caller, which can ask
// TemEmpComCalcCompetPosterior.
void TmoxOCalculo::VerificarEmpComCalcCompetPosterior() {
  TCalculoContainer& c = *FContainer;
  if (!PodeValidarEmpComCalcCompetPosterior(c) || !c.FcurEmpComCalcCompetPosterior) return;
  const std::string msg = "Empresa possui cálculo em períodos posteriores.";
  pl::TnClientDataSet& ds = *c.FcurEmpComCalcCompetPosterior;
  for (ds.First(); !ds.Eof(); ds.Next()) {
    const int empresa = ds.Fields(0)->AsInteger();
    // The notice needs a message manager, but the step is marked as failed with or without one.
    if (c.FGerenteAviso != nullptr) c.FGerenteAviso->AddErro(msg, empresa);
    AtualizarEtapaCalcAutoComErro(empresa, msg);
  }
}

// Answers false outside the automated monthly calculation, so other runs are not held back. The
// search moves the cursor, so it should not be called while a loop is walking the same rows.
bool TmoxOCalculo::TemEmpComCalcCompetPosterior(int codigoEmpresa) {
  TCalculoContainer& c = *FContainer;
  if (!PodeValidarEmpComCalcCompetPosterior(c) || !c.FcurEmpComCalcCompetPosterior) return false;
  return c.FcurEmpComCalcCompetPosterior->Locate("CODIGOEMPRESA", pl::Variant(codigoEmpresa));
}
