// Loaders of the general phase of a run that depend only on the run (its
// period, kind and the employees in CLCFOLHA): notices, agreement
// complements, organogram, GPS, other companies, annuities, the unions'
// average exceptions, additional-value bands and the dated employee
// histories (job, additionals, schedule, location, health plans, private
// pension and teacher hours).
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "wagebase/payroll-records/CalculoParametros.h"
#include "wagebase/payroll-records/Nmoxmaps.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/nMoxCalculoSQLCursores.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

// Rows of `tabela` (alias `alias`) of the run's employees, company and
// contract first.
std::string DosFuncionarios(const std::string& colunas, const std::string& tabela, const std::string& alias,
                            const std::string& juncoes = {}) {
  // The join yields one row per matching record of `tabela`, so an employee without one is absent.
  // The text ends inside an open where clause with a trailing space: callers put extra joins in
  // `juncoes` and append conditions starting with "and". The placeholders %0:d and %1:s stay
  // unfilled here and are left for ExecutarSQLTemp.
  return "select TMP.CODIGOEMPRESA, " + alias + ".CODIGOFUNCCONTR, " + colunas + " from CLCFOLHA TMP join " +
         tabela + " " + alias + " on " + alias + ".CODIGOEMPRESA = TMP.CODIGOEMPRESA and " + alias +
         ".CODIGOFUNCCONTR = TMP.CODIGOFUNCCONTR " + juncoes + " where TMP.IDCALCULO = %0:d %1:s ";
}

// The employee's row of `tabela` with the greatest `coluna` not after `ate`.
std::string UltimoAte(const std::string& alias, const std::string& tabela, const std::string& coluna,
                      const std::string& ate, const std::string& extra = {}) {
  // The maximum is taken per company and contract; `extra` narrows it further and must start with
  // "and" and end with a space, since it is glued between two conditions. With rows dated 1
  // January and 1 June and a limit of 31 March, the January row is chosen. When no row is early
  // enough the maximum is null, the equality fails and the employee gets no row.
  return alias + "." + coluna + " = (select max(X." + coluna + ") from " + tabela + " X where X.CODIGOEMPRESA = " +
         alias + ".CODIGOEMPRESA and X.CODIGOFUNCCONTR = " + alias + ".CODIGOFUNCCONTR " + extra + "and X." +
         coluna + " <= " + ate + ")";
}

// Calculation kinds of a collective agreement itself (draft and payroll).
constexpr const char* kTiposCalculoDissidio = "(5, 6)";

// Decides whether CarregarCursorEventoProced23_24 runs its query.
bool EhSimulacaoDeMedias(TnTipoSimulado s) {
  return s == tsCalMedia || s == tsCalMediaComMemCalculo || s == tsRescisaoSimulada;
}

}  // namespace

// ---- Notices and agreement complements ---------------------------------------------------------

void TmoxOCalculo::CarregarCursorFuncAvPrevAPT() {
  TCalculoContainer& c = *FContainer;
  // Because of this return, changes to the period or to the employees after the first load are not
  // picked up until the cursor has been emptied.
  if (c.FcurFuncAvPrevAPT) return;  // kept from an earlier load
  const std::string di = pl::DataParaSQL(c.FDataInicial), df = pl::DataParaSQL(c.FDataFinal);
  // With the period's start not after its end, the two date conditions amount to a notice given by
  // the period's end and a termination on or after its start. For March, a notice of 20 February
  // ending on 21 March is kept and one ending on 28 February is not. A cancellation removes only
  // the notice with the same COMPLEMENTAR, SEQ and date, so another notice of the same employee
  // survives it.
  const std::string s =
      DosFuncionarios("F.COMPLEMENTAR, F.DATARESC, F.DATAAVPREVIO, F.INICIOCONTAGEM", "FUNCAVISOPREVIO", "F") +
      "and (F.DATAAVPREVIO <= " + di + " or F.DATAAVPREVIO between " + di + " and " + df + ") " +
      "and (F.DATARESC >= " + df + " or F.DATARESC between " + di + " and " + df + ") " +
      "and not exists (select 1 from FUNCAVISOPREVIOCANC C where C.CODIGOEMPRESA = F.CODIGOEMPRESA "
      "and C.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR and C.COMPLEMENTAR = F.COMPLEMENTAR and C.SEQ = F.SEQ "
      "and C.DATAAVPREVIO = F.DATAAVPREVIO) order by 1, 2";
  c.FcurFuncAvPrevAPT = ExecutarSQLTemp(s, "FuncAvPrevAPT", pl::Variant(), true, false, {});
}

// The query refers to neither the run nor its employees: its result depends only on the flag in
// EVENTO, which is compared as text.
void TmoxOCalculo::CarregarCursorNotEvento() {
  FContainer->FcurNotEvento =
      ExecutarSQLTemp("select E.CODIGOEVENTO, E.DESCREVENTO, E.CODIGOESTRUT from EVENTO E "
                      "where E.NOTEVENTO = '1' order by 1",
                      "curNotEvento", pl::Variant(), true, false, {});
}

// The joins go from the run's own period (PA) to the periods that name it as their grouper (PCC),
// and from each of these to the period it complements (PO), whose dates are the ones tested. One
// employee can match through several periods or terminations, hence the distinct.
void TmoxOCalculo::CarregarCursorRescisoesDissidio() {
  TCalculoContainer& c = *FContainer;
  // Both conditions must hold; otherwise the method leaves before the old cursor is destroyed, and
  // the container keeps whatever it held.
  if (c.FCodigoTipoCalc != tncfFolhaComplAgrup || !c.FPgtoDissidioNaRescisao) return;
  pl::DestruirSQL(c.curRescisoesDissidio);
  // Terminations dated inside the period complemented by the run's grouped periods.
  const std::string s =
      "select distinct R.CODIGOEMPRESA, R.CODIGOFUNCCONTR from CLCFOLHA TMP "
      "join RESCISAO R on R.CODIGOEMPRESA = TMP.CODIGOEMPRESA and R.CODIGOFUNCCONTR = TMP.CODIGOFUNCCONTR "
      "join PERIODOCALCULO PA on PA.CODIGOEMPRESA = TMP.CODIGOEMPRESA and PA.CODIGOPERCALCULO = " +
      pl::InteiroParaSQL(c.FCodigoPerCalc) +
      " join PERIODOCALCULO PCC on PCC.CODIGOEMPRESAAGRUPADOR = PA.CODIGOEMPRESA "
      "and PCC.CODIGOPERCALCULOAGRUPADOR = PA.CODIGOPERCALCULO "
      "join PERIODOCALCULO PO on PO.CODIGOEMPRESA = PCC.CODIGOEMPRESACOMPL "
      "and PO.CODIGOPERCALCULO = PCC.CODIGOPERCALCCOMPL "
      "where TMP.IDCALCULO = %0:d %1:s and R.DATARESC between PO.DATAINICIALFOLHA and PO.DATAFINALFOLHA "
      "order by 1, 2";
  c.curRescisoesDissidio = ExecutarSQLTemp(s, "RescisoesDissidio", pl::Variant(), true, false, {});
}

namespace {

// Events of the agreement complements (document kind 3) grouped with the
// run's period (kind 9) or integrated into it (kinds 1 and 60).
std::string SQLCalculoEventoDissidio(const TCalculoContainer& c, const std::string& tabela,
                                     const std::string& colunaExtra, const std::string& condicoes,
                                     const std::string& ordem) {
  // PC is the complement, PCA the period that groups it. PC is tied to the run by company alone;
  // the join to `tabela` is what limits the rows to the employee. The eight fixed columns come
  // first, so `colunaExtra`, which brings its own leading comma, is column 9 for an `ordem` given
  // by position. `condicoes` must start with "and".
  std::string s =
      "select PC.TIPOINTEGRACAO, TMP.CODIGOEMPRESA, TMP.CODIGOFUNCCONTR, CE.CODIGOEVENTO, CE.BASEEVENTO, "
      "CE.REFEREVENTO, CE.VALOREVENTO, PC.COMPET" +
      colunaExtra +
      " from CLCFOLHA TMP "
      "join PERIODOCALCULO PC on PC.CODIGOEMPRESA = TMP.CODIGOEMPRESA "
      "join PERIODOCALCULO PCA on PCA.CODIGOEMPRESA = PC.CODIGOEMPRESAAGRUPADOR "
      "and PCA.CODIGOPERCALCULO = PC.CODIGOPERCALCULOAGRUPADOR "
      "join " +
      tabela +
      " CE on CE.CODIGOEMPRESA = PC.CODIGOEMPRESA and CE.CODIGOPERCALCULO = PC.CODIGOPERCALCULO "
      "and CE.CODIGOFUNCCONTR = TMP.CODIGOFUNCCONTR "
      "where TMP.IDCALCULO = %0:d %1:s and PC.TIPODCTOCOMPL = 3 " +
      condicoes + " and PCA.COMPET = " + pl::DataParaSQL(c.FCompet);
  // A grouped run takes only the complements under its own period, whatever their TIPOINTEGRACAO.
  // The other kinds accept any grouping period of the same competence, but only complements whose
  // TIPOINTEGRACAO is 4 or 5.
  if (c.FCodigoTipoCalc == tncfFolhaComplAgrup)
    s += " and PCA.CODIGOPERCALCULO = " + pl::InteiroParaSQL(c.FCodigoPerCalc);
  else
    s += " and PC.TIPOINTEGRACAO in (4, 5)";
  return s + " order by " + ordem;
}

}  // namespace

void TmoxOCalculo::CarregarCursorCalculoEventoDissidio() {
  TCalculoContainer& c = *FContainer;
  const int tipo = c.FCodigoTipoCalc;
  // For the remaining kinds the cursor is neither destroyed nor reloaded.
  if (tipo != tncfNormal && tipo != tncfFolhaComplAgrup && tipo != tncfRescisao) return;
  pl::DestruirSQL(c.CurCalculoEventoDissidio);
  // The conditions are put on both the grouping period and the complement, so a period belonging
  // to a union's agreement is left out on whichever side it appears. They start with "and" because
  // SQLCalculoEventoDissidio appends them to an open where clause.
  const std::string condicoes = std::string("and PCA.CODIGOSINDDISSIDIOEMP is null and PC.CODIGOSINDDISSIDIOEMP is null "
                                            "and PCA.CODIGOTIPOCALC not in ") +
                                kTiposCalculoDissidio + " and PC.CODIGOTIPOCALC not in " + kTiposCalculoDissidio;
  c.CurCalculoEventoDissidio =
      ExecutarSQLTemp(SQLCalculoEventoDissidio(c, "CALCULOEVENTO", "", condicoes, "1, 2, 3, 4"),
                      "CalculoEventoDissidio", pl::Variant(), true, false, {});
}

void TmoxOCalculo::CarregarCursorCalculoEventoDissidioProf() {
  TCalculoContainer& c = *FContainer;
  // Same query over CALCULOPROF, with differences that matter when changing either: the run's kind
  // is not tested first, only kind 6 is excluded, and CODIGOSINDDISSIDIOEMP plays no part. The 9
  // in the order is the position of CODIGOPROFTIPOAULA after the eight fixed columns, so adding a
  // fixed column would shift it.
  c.FcurCalculoEventoDissidioProf = ExecutarSQLTemp(
      SQLCalculoEventoDissidio(c, "CALCULOPROF", ", CE.CODIGOPROFTIPOAULA",
                               "AND NOT PCA.CODIGOTIPOCALC = 6 AND NOT PC.CODIGOTIPOCALC = 6", "1, 2, 3, 4, 9"),
      "CalculoEventoDissidioProf", pl::Variant(), true, false, {});
}

// ---- Organogram, GPS and other companies ---------------------------------------------------------

void TmoxOCalculo::CarregarCursorOrganSelecao() {
  TCalculoContainer& c = *FContainer;
  // Each synthetic account once, for the companies of the run.
  const std::string s =
      "select O.CODIGOEMPRESA, O.CODIGOESTAB, O.CLASSIFORGAN, O.CODIGOSELECAO from ORGANOGRAMA O "
      "where O.TIPOCONTA = 1 and exists (select 1 from CLCFOLHA TMP where TMP.IDCALCULO = %0:d %1:s "
      "and TMP.CODIGOEMPRESA = O.CODIGOEMPRESA) "
      "order by O.CODIGOEMPRESA, O.CODIGOESTAB, O.CLASSIFORGAN desc";
  // Testing the company with exists, not with a join to CLCFOLHA, keeps an account from being
  // repeated for each employee. The descending classification puts a longer code before its own
  // prefix, for example 01.02 before 01, so a forward scan meets the more specific account first.
  c.FcurOrganSelecao = ExecutarSQLTemp(s, "OrganSelecao", pl::Variant(), true, false, {});
}

// Takes, for each company and GPS table, the version with the latest start not after the reference
// date. The agreement kinds are outer-joined on that same start date: a table with several gives
// one row for each, and a table with none is kept with a null TIPOCONV.
void TmoxOCalculo::CarregarCursorGps() {
  TCalculoContainer& c = *FContainer;
  // The agreement's homologation date for its complements, else the period's end.
  const int tipo = c.FCodigoTipoCalc;
  // The document kind applies to all three calculation kinds, so a complement of another document
  // kind still uses the period's end.
  const bool homologacao = (tipo == tncfFolhaApurDifSalRascunhoCalc || tipo == tncfFolhaDissidioColet ||
                            tipo == tncfFolhaCompl) &&
                           c.FTipoDctoCompl == 3;
  // With versions starting on 1 January and 1 May, a period ending on 31 March and a homologation
  // on 10 May, an agreement complement reads the May version while any other run reads the January
  // one.
  const std::string referencia = pl::DataParaSQL(homologacao ? c.FDataHomolog : c.FDataFinal);
  // Read by position: company, table and agreement kind (the key), rates,
  // FPAS code, the agreement's rate, validity, process rates and codes,
  // framing, concurrent activity and the other entities.
  const std::string colunas =
      "A.CODIGOEMPRESA, A.CODIGOTABGPS, C.TIPOCONV, A.PERCPARTEEMP, A.PERCENTFINANC, A.PERCPARTESAT, "
      "A.PERCPARTETERC, A.PERCDIRAUTON, A.PERCISENCAOFILANT, A.CODIGOFPAS, C.PERCDEVIDO, A.PERCACRESCFAP, "
      "A.DATAINICIAL, A.PERCRATCOMPROC, A.PERCFAPCOMPROC, A.PERCTERCOMPROC, A.CODIGOPROCESSOJUDADMRAT, "
      "A.CODIGOPROCESSOJUDADMFAP, A.CODIGOPROCESSOJUDADMTER, G.TIPOENQUAD";
  // The option row is the latest one not after the start of the GPS version, not after the
  // reference date. A company without such a row, or with a null in it, reads as '0'. The
  // expression is held in one string because the select list and the group by must carry it
  // identically.
  const std::string comitante = "COALESCE(O.ATIVCOMCOMITANTE, CAST('0' AS VARCHAR(1)))";
  // The group by repeats the whole select list, so it only removes identical rows. Since the
  // cursor is read by position, a new column belongs at the end, in both lists.
  const std::string s =
      "select " + colunas + ", " + comitante +
      " AtivComComitante, A.TERCEIROS from GPS A "
      "left join GPSCONVENIO C on C.CODIGOEMPRESA = A.CODIGOEMPRESA and C.CODIGOTABGPS = A.CODIGOTABGPS "
      "and C.DATAINICIAL = A.DATAINICIAL "
      "left join CFGEMPRESAKIV G on G.CODIGOEMPRESA = A.CODIGOEMPRESA "
      "left join CFGEMPRESAMOXOPCAO O on O.CODIGOEMPRESA = A.CODIGOEMPRESA and O.DATAOPCAO = "
      "(select max(O2.DATAOPCAO) from CFGEMPRESAMOXOPCAO O2 where O2.CODIGOEMPRESA = A.CODIGOEMPRESA "
      "and O2.DATAOPCAO <= A.DATAINICIAL) "
      "where exists (select 1 from CLCFOLHA TMP where TMP.IDCALCULO = %0:d %1:s "
      "and TMP.CODIGOEMPRESA = A.CODIGOEMPRESA) "
      "and A.DATAINICIAL = (select max(X.DATAINICIAL) from GPS X where X.CODIGOEMPRESA = A.CODIGOEMPRESA "
      "and X.CODIGOTABGPS = A.CODIGOTABGPS and X.DATAINICIAL <= " +
      referencia + ") group by " + colunas + ", " + comitante + ", A.TERCEIROS order by 1, 2, 3";
  c.FcurGPS = ExecutarSQLTemp(s, "GPS", pl::Variant(), true, false, {});
}

void TmoxOCalculo::CarregarCursorOrganograma() {
  TCalculoContainer& c = *FContainer;
  const std::string colunas =
      "A.CODIGOEMPRESA, A.CODIGOESTAB, A.CLASSIFORGAN, A.CODIGOTABGPS, A.CENTRAL, A.CODIGOESTABCENTR, "
      "A.CLASSIFORGANCENTR, A.DIAPGTOMENSAL, A.DIAPGTOADTOSAL, A.DIAPGTO13ADTO, A.DIAPGTO13INTEG, "
      "A.ATIVIDADESIMPLES, A.CODIGOSELECAO";
  // Joining CLCFOLHA by company repeats every account for each employee, and the group by over all
  // the columns folds the copies: 50 employees and 4 accounts make 200 joined rows and 4 results.
  // A column added to `colunas` enters both lists at once. This cursor takes accounts of TIPOCONTA
  // 2, where FcurOrganSelecao takes those of TIPOCONTA 1.
  const std::string s = "select " + colunas +
                        " from CLCFOLHA TMP join ORGANOGRAMA A on A.CODIGOEMPRESA = TMP.CODIGOEMPRESA "
                        "where TMP.IDCALCULO = %0:d %1:s and A.TIPOCONTA = 2 group by " +
                        colunas + " order by 1, 2, 3";
  c.FcurOrganograma = ExecutarSQLTemp(s, "Organograma", pl::Variant(), true, false, {});
}

void TmoxOCalculo::CarregarCursorOutraEmpEmp() {
  TCalculoContainer& c = *FContainer;
  const std::string colunas =
      "A.CODIGOEMPRESA, A.CODIGOOUTEMP, A.TIPOOUTEMP, A.TIPOOBRA, A.POSSUIGPS, B.PORTEEMP, A.CODIGOTABGPS, "
      "A.CODIGOSELECAO, A.CODIGOTABFERIADO";
  // As in the organogram, the group by removes the copies made by joining on the company only. The
  // join to OUTRAEMPRESA is an inner one, so a link whose CODIGOOUTEMP is not registered there
  // gives no row. Column 8 of the order is CODIGOSELECAO.
  const std::string s = "select " + colunas +
                        " from CLCFOLHA TMP join OUTRAEMPEMP A on A.CODIGOEMPRESA = TMP.CODIGOEMPRESA "
                        "join OUTRAEMPRESA B on B.CODIGOOUTEMP = A.CODIGOOUTEMP "
                        "where TMP.IDCALCULO = %0:d %1:s group by " +
                        colunas + " order by 1, 2, 8";
  c.FcurOutraEmpEmp = ExecutarSQLTemp(s, "OutraEmpEmp", pl::Variant(), true, false, {});
}

// ---- Annuities and the unions' average exceptions ---------------------------------------------------

void TmoxOCalculo::CarregarCursorFuncAnuidade() {
  TCalculoContainer& c = *FContainer;
  // No date limits the rows: all of an employee's annuity records come back, oldest INICIOANUIDADE
  // first, and choosing the one that applies is left to the reader of the cursor.
  const std::string s =
      DosFuncionarios("A.INICIOANUIDADE, A.PERCANUIDADE, A.NUMEROANOS, A.TETOMAXIMOGRATIF, A.CONSIDANUIDADE, "
                      "A.DATAFINAL, A.PERCGARANT, A.PERCANUIDADEOUTRA, A.NUMEROANOSOUTRA, A.REGRAENTREANUIDADES, "
                      "A.TIPOANUIDADE",
                      "FUNCANUIDADE", "A") +
      "order by 1, 2, 3";
  c.FcurFuncAnuidade = ExecutarSQLTemp(s, "FuncAnuidade", pl::Variant(), true, false, {});
}

// Loads every union's rule, not just those of the run's employees. The text has no run
// placeholders, which is why it goes through ExecutarSQL and not ExecutarSQLTemp.
void TmoxOCalculo::CarregarCursorSindicatoAnuidade() {
  FContainer->FcurSindicatoAnuidade = ExecutarSQL(
      "select S.CODIGOSIND, S.PERCANUIDADE, S.NUMEROANOS, S.TETOMAXIMOGRATIF, S.CONSIDANUIDADE, "
      "S.PERCANUIDADEOUTRA, S.NUMEROANOSOUTRA, S.REGRAENTREANUIDADES, S.TIPOANUIDADE from SINDICATOANUIDADE S "
      "order by 1",
      "SindicatoAuidade", pl::Variant(), true, false);
}

// Loads the exceptions of all unions. SEQ is renamed SEQEXCECAOMEDIA, the name the detail and
// event tables use for it. After this call the clone is empty, so ClonarCursorSindExcecaoMedia has
// to run again before the clone is used.
void TmoxOCalculo::CarregarCursorSindExcecaoMedia() {
  TCalculoContainer& c = *FContainer;
  c.FClonecurSindExcecaoMedia.reset();  // shares the rows being replaced
  c.FcurSindExcecaoMedia = ExecutarSQL(
      "select S.CODIGOSIND, S.SEQ as SEQEXCECAOMEDIA, S.CODIGOMOEDA, S.DIACONVERSAO, S.TIPOMEDIAVALVAR, "
      "S.TIPOMEDIAHORAEXT, S.DESCMENORVALMEDIA, S.FORMACALCULO, S.CONSIDMEDIA from SINDEXCECAOMEDIA S "
      "order by S.CODIGOSIND, S.SEQ",
      "SindExcecaoMedia", pl::Variant(), true, false);
}

// Gives a second view of the loaded exceptions with its own index, leaving the order of the first
// cursor alone. It must follow CarregarCursorSindExcecaoMedia.
void TmoxOCalculo::ClonarCursorSindExcecaoMedia() {
  TCalculoContainer& c = *FContainer;
  c.FClonecurSindExcecaoMedia.reset();
  // With no source loaded the clone stays null, so its users must allow for that.
  if (!c.FcurSindExcecaoMedia) return;
  c.FClonecurSindExcecaoMedia = pl::CloneCDS(*c.FcurSindExcecaoMedia, true);
  // The index is the union alone, so a lookup by union reaches all its exceptions, not one
  // particular sequence.
  c.FClonecurSindExcecaoMedia->SetIndexFieldNames("CODIGOSIND");
}

// Ordered by union, exception and MESESMEDIA, so the detail rows of one exception stand together
// with the smallest number of months first.
void TmoxOCalculo::CarregarCursorSindExcecaoMediaDet() {
  FContainer->FcurSindExcecaoMediaDet = ExecutarSQL(
      "select D.CODIGOSIND, D.SEQEXCECAOMEDIA, D.MESESMEDIA, D.MAIORMEDIA, D.DIVMEDIA from SINDEXCECAOMEDIADET D "
      "order by D.CODIGOSIND, D.SEQEXCECAOMEDIA, D.MESESMEDIA",
      "SindExcecaoMediaDet", pl::Variant(), true, false);
}

// The event is sorted before the exception, unlike in the detail cursor: for a given union and
// event, the exceptions that list it are adjacent.
void TmoxOCalculo::CarregarCursorSindExcecaoMediaEvento() {
  FContainer->FcurSindExcecaoMediaEvento = ExecutarSQL(
      "select E.CODIGOSIND, E.SEQEXCECAOMEDIA, E.CODIGOEVENTO from SINDEXCECAOMEDIAEVENTO E "
      "order by E.CODIGOSIND, E.CODIGOEVENTO, E.SEQEXCECAOMEDIA",
      "SindExcecaoMediaEvento", pl::Variant(), true, false);
}

// ---- Averages, 13th salary, additional values, one-third receipts ---------------------------------

void TmoxOCalculo::CarregarCursorEventoProced23_24() {
  TCalculoContainer& c = *FContainer;
  // In any other simulation mode the cursor is left untouched. Note that the VALORCALCULO fetched
  // below belongs to the base event (EB), not to the event of procedure 23 or 24 that refers to
  // it.
  if (!EhSimulacaoDeMedias(c.FSimulado)) return;
  // Base events of kinds 52 and 62 of the events of procedures 23 and 24.
  c.FcurEventoProced23_24 = ExecutarSQL(
      "select E.CODIGOEVENTO, B.CODIGOEVENTOBASE as CODIGOEVENTOUTIL, EB.VALORCALCULO from EVENTO E "
      "join EVENTOBASE B on B.CODIGOEVENTO = E.CODIGOEVENTO "
      "join EVENTO EB on EB.CODIGOEVENTO = B.CODIGOEVENTOBASE "
      "where E.CODIGOPROCED in (23, 24) and B.CODIGOTIPO in (52, 62) order by 1, 2",
      "curEventoProced23_24", pl::Variant(), true, false);
}

void TmoxOCalculo::CarregarCursorFuncCom13NaCompetRescicao() {
  TCalculoContainer& c = *FContainer;
  // The competences searched are the run's and the month before, so a January run also looks at
  // December of the previous year. The two DATADEM tests together mean a dismissal on or after the
  // start of the period's payroll dates; an employee with a null DATADEM satisfies neither and is
  // left out.
  const std::string s =
      DosFuncionarios("PC.CODIGOTIPOCALC, PC.DATAPGTO", "FUNCPERCALCULO", "FPC",
                      "join PERIODOCALCULO PC on PC.CODIGOEMPRESA = FPC.CODIGOEMPRESA "
                      "and PC.CODIGOPERCALCULO = FPC.CODIGOPERCALCULO") +
      "and PC.COMPET in (" + pl::DataParaSQL(c.FCompet) + ", " + pl::DataParaSQL(pl::IncMonth(c.FCompet, -1)) +
      ") and PC.CODIGOTIPOCALC in (20, 21, 23) and (TMP.DATADEM between PC.DATAINICIALFOLHA and "
      "PC.DATAFINALFOLHA or TMP.DATADEM > PC.DATAFINALFOLHA) order by 1, 2, 3";
  c.FcurFuncCom13NaCompetRescicao = ExecutarSQLTemp(s, "FuncCom13NaCompetRescicao", pl::Variant(), true, false, {});
}

void TmoxOCalculo::CarregarCursorFaixaValoresAdicionais() {
  TCalculoContainer& c = *FContainer;
  // Per band, its version in force at the competence.
  const std::string texto =
      "select FAV.CODIGOFAIXASALARIO, HIST.DATAINICIAL, ITEM.FAIXAINICIAL, ITEM.FAIXAFINAL, ITEM.VALOR1, "
      "ITEM.VALOR2, ITEM.VALOR3, ITEM.VALOR4, ITEM.VALOR5 from FAIXAVALORADICIONAL FAV "
      "join FAIXAVALORADICIONALHIST HIST on HIST.CODIGOFAIXASALARIO = FAV.CODIGOFAIXASALARIO "
      "join FAIXAVALORADICIONALITEM ITEM on ITEM.CODIGOFAIXASALARIO = HIST.CODIGOFAIXASALARIO "
      "and ITEM.DATAINICIAL = HIST.DATAINICIAL "
      "WHERE HIST.%0:s = (SELECT MAX(H.%0:s) FROM FAIXAVALORADICIONALHIST H "
      "WHERE H.CODIGOFAIXASALARIO = HIST.CODIGOFAIXASALARIO AND H.%0:s <= %1:s) order by 1, 3";
  // The column decides which version counts as in force. For a version with DATAINICIAL in January
  // and DATAEFEITO in March, a February competence finds it by the first column but falls back to
  // the preceding version by the second. The items are joined on DATAINICIAL in both cases, so
  // they follow whichever version was chosen.
  const std::string coluna = c.CalcularHistoricoPelaDataEfeito() ? "DATAEFEITO" : "DATAINICIAL";
  // The column name fills %0:s in all three places, so the outer comparison, the maximum and the
  // limit cannot use different dates.
  const std::string s = pl::Format(texto, {pl::Variant(coluna), pl::Variant(pl::DataParaSQL(c.FCompet))});
  c.FcurFaixaValorAdicional = ExecutarSQLTemp(s, "curFaixaValorAdicional", pl::Variant(), true, false, {});
  // The pointer refers to the map of the cursor just loaded. It has to be taken again whenever the
  // cursor is replaced, or lookups would go on through the old one.
  MapFaixaValorAdicional = &c.FcurFaixaValorAdicional->Map<TMapFaixaValorAdicional>();
}

// A receipt qualifies only if it has events, none of them with either of the two structure codes,
// and only if no receipt with a higher sequence exists for the same vacation. The vacation and
// bonus days must add up to more than zero, so a null in either one excludes it.
void TmoxOCalculo::CarregarCursorReciboUmTercoPago() {
  TCalculoContainer& c = *FContainer;
  // The check concerns the November 2020 competence alone; for any other the query is skipped and
  // the cursor stays as it was. DateOf removes a time of day that would make the comparison fail.
  if (pl::DateOf(c.FCompet) != pl::EncodeDate(2020, 11, 1)) return;
  // The run's employees with a vacation receipt whose one-third was not paid.
  const std::string s =
      "select distinct RF.CODIGOEMPRESA, RF.CODIGOFUNCCONTR, FP.NOMEFUNC from CLCFOLHA TMP "
      "join RECIBOFERIAS RF on RF.CODIGOEMPRESA = TMP.CODIGOEMPRESA and RF.CODIGOFUNCCONTR = TMP.CODIGOFUNCCONTR "
      "join FUNCCONTRATO FC on FC.CODIGOEMPRESA = RF.CODIGOEMPRESA and FC.CODIGOFUNCCONTR = RF.CODIGOFUNCCONTR "
      "join FUNCPESSOA FP on FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
      "where TMP.IDCALCULO = %0:d %1:s and RF.TIPORECIBO IN (1,2) and FC.CODIGOTIPOCONTR <> 5 "
      "and (RF.DIASFERIAS + RF.DIASABONO) > 0 "
      "and exists (select 1 from FERIASEVENTO FE where FE.CODIGOEMPRESA = RF.CODIGOEMPRESA "
      "and FE.CODIGOFUNCCONTR = RF.CODIGOFUNCCONTR and FE.DATAINICIAL = RF.DATAINICIAL "
      "and FE.DATAINICIALFERIAS = RF.DATAINICIALFERIAS and FE.SEQRECIBOFERIAS = RF.SEQRECIBOFERIAS) "
      "and not exists (select 1 from FERIASEVENTO FE join EVENTO E on E.CODIGOEVENTO = FE.CODIGOEVENTO "
      "where FE.CODIGOEMPRESA = RF.CODIGOEMPRESA and FE.CODIGOFUNCCONTR = RF.CODIGOFUNCCONTR "
      "and FE.DATAINICIAL = RF.DATAINICIAL and FE.DATAINICIALFERIAS = RF.DATAINICIALFERIAS "
      "and FE.SEQRECIBOFERIAS = RF.SEQRECIBOFERIAS and E.CODIGOESTRUT in ('03.01.50.01', '03.02.50.01')) "
      "and not exists (select 1 from RECIBOFERIAS R2 where R2.CODIGOEMPRESA = RF.CODIGOEMPRESA "
      "and R2.CODIGOFUNCCONTR = RF.CODIGOFUNCCONTR and R2.DATAINICIAL = RF.DATAINICIAL "
      "and R2.DATAINICIALFERIAS = RF.DATAINICIALFERIAS and R2.SEQRECIBOFERIAS > RF.SEQRECIBOFERIAS) "
      "order by 1, 2";
  c.FcurFuncSemPgtoUmTerco = ExecutarSQLTemp(s, "FuncSemPgtoUmTerco", pl::Variant(), true, false, {});
}

// ---- Step 3 of the general load ----------------------------------------------------------------------

void TmoxOCalculo::CarregarSQLGeral3() {
  TCalculoContainer& c = *FContainer;
  // Holds just the distinct pairs of code and start date, not the detail values, and is loaded for
  // every run since it depends on no employee.
  c.FcurAssiduidade = ExecutarSQLTemp(
      "select distinct A.CODIGOASSIDUIDADE, A.DATAINICIAL from ASSIDUIDADEDETALHE A order by 1, 2", "Assiduidade",
      pl::Variant(), true, false, {});

  if (c.FCalculandoProvisao) {
    pl::TParams& prm = FParametros->Lista("prmPerCalcRescCompl");
    // The named list survives between calls, so the parameters are declared only the first time.
    // They are then set by position, which makes the order of the two Add calls binding.
    if (prm.Count() == 0) {
      prm.Add("pDataInicial", pl::ftDate);
      prm.Add("pDataFinal", pl::ftDate);
    }
    // The first day of the month serves twice in the query: as the competence to match exactly and
    // as the start of the payment range.
    prm.Items(0).SetAsDate(pl::StartOfTheMonth(c.FCompet));
    // DateOf drops the time so that the limit is a plain date. For the competence of February 2024
    // the range is 1 to 29 February.
    prm.Items(1).SetAsDate(pl::DateOf(pl::EndOfTheMonth(c.FCompet)));
    // Periods of the employees with a later complementary termination.
    const std::string s =
        "select distinct TMP.CODIGOEMPRESA, TMP.CODIGOFUNCCONTR, PC.CODIGOPERCALCULO from CLCFOLHA TMP "
        "join FUNCPERCALCULO FPC on FPC.CODIGOEMPRESA = TMP.CODIGOEMPRESA "
        "and FPC.CODIGOFUNCCONTR = TMP.CODIGOFUNCCONTR "
        "join PERIODOCALCULO PC on PC.CODIGOEMPRESA = FPC.CODIGOEMPRESA "
        "and PC.CODIGOPERCALCULO = FPC.CODIGOPERCALCULO "
        "join RESCISAO R on R.CODIGOEMPRESA = TMP.CODIGOEMPRESA and R.CODIGOFUNCCONTR = TMP.CODIGOFUNCCONTR "
        "where TMP.IDCALCULO = %0:d %1:s and R.COMPLEMENTAR > 1 "
        "and ((PC.COMPET = :pDataInicial and R.DATAPGTORESC between :pDataInicial and :pDataFinal) "
        "or (R.CODIGOPERCALCULO = PC.CODIGOPERCALCULO and R.TIPORESCISAO IN (3, 5))) order by 1, 2";
    // A period enters in one of two ways: it is of the run's competence and the termination was
    // paid within that month, or it is the termination's own period and TIPORESCISAO is 3 or 5.
    // The second way has no date condition.
    c.FcurPerCalcRescCompl = ExecutarSQLTemp(s, "PerCalcRescCompl", &prm, true, false, {});

    // The receipt is sought by company and contract only, so one receipt of the employee is enough
    // to let through all the employee's periods with SITPERIODO 4.
    c.FcurPeriodoAquisQuitadoAfastamento = ExecutarSQLTemp(
        DosFuncionarios("PA.DATAINICIAL", "PERIODOAQUIS", "PA") +
            "and PA.SITPERIODO = 4 and exists (select 1 from RECIBOFERIAS RF where "
            "RF.CODIGOEMPRESA = PA.CODIGOEMPRESA and RF.CODIGOFUNCCONTR = PA.CODIGOFUNCCONTR) order by 1, 2, 3",
        "PeriodoAquisQuitadoAfastamento", pl::Variant(), true, false, {});
  }

  // Both the calculation kind and the termination type must match. The block does not depend on
  // the provision block above, and otherwise leaves its cursor alone.
  if (c.FCodigoTipoCalc == tncfRescisaoCompl && c.FTipoRescisao == tntrComplementarDissidioColetivo) {
    pl::TParams& prm = FParametros->Lista("prmComplementarDissidioColetivo");
    if (prm.Count() == 0) prm.Add("pCompet", pl::ftDate);
    prm.Items(0).SetAsDate(pl::DateOf(c.FCompet));
    const std::string s =
        DosFuncionarios("PC.COMPET, CE.CODIGOEVENTO, E.CODIGOESTRUT, CE.BASEEVENTO, CE.REFEREVENTO, CE.VALOREVENTO",
                        "FUNCPERCALCULO", "FPC",
                        "join PERIODOCALCULO PC on PC.CODIGOEMPRESA = FPC.CODIGOEMPRESA "
                        "and PC.CODIGOPERCALCULO = FPC.CODIGOPERCALCULO "
                        "join CALCULOEVENTO CE on CE.CODIGOEMPRESA = FPC.CODIGOEMPRESA "
                        "and CE.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR and CE.CODIGOPERCALCULO = FPC.CODIGOPERCALCULO "
                        "join EVENTO E on E.CODIGOEVENTO = CE.CODIGOEVENTO") +
        "and PC.CODIGOTIPOCALC = 9 and PC.COMPET >= :pCompet order by 1, 2, 5";
    // Takes the events of every period of kind 9 from the run's competence onward, that competence
    // included. Column 5 of the order is CODIGOESTRUT, so an employee's events are sorted by
    // structure code and not by competence.
    c.FcurComplementarDissidioColetivo = ExecutarSQLTemp(s, "RescisaoDissidioColetivo", &prm, true, false, {});
  }
}

// ---- Employee histories ----------------------------------------------------------------------------

std::string TmoxOCalculo::PegarSQLHistCalculoMensal(const std::string& campo, const std::string& campoHist,
                                                    const std::string& alias, const std::string& filtro,
                                                    const std::string& conector) {
  // The helper is created for this one call on the current container, so the container's period
  // and kind must already be set.
  TnMoxCalculoSQLCursores textos(FContainer.get());
  return textos.PegarSQLHistCalculoMensal(campo, campoHist, alias, filtro, conector);
}

namespace {
// The normal condition, or in an agreement or vacation period the date
// recorded with the first calculation besides it.
std::string CondicaoHistorico(TmoxOCalculo& calc, const std::string& normal, const std::string& campo,
                              const std::string& campoHist) {
  // Either way the result brings its own leading connector, so callers append it straight after
  // the where clause without writing "and".
  if (!calc.Container().PeriodoEhDissidioColetivoOUFerias()) return " and " + normal;
  return calc.PegarSQLHistCalculoMensal(campo, campoHist, "TMP", normal, " and ");
}
}  // namespace

// Takes the position in force at the period's end. CARGOCADASTRADO comes from the outer-joined
// register and is null when the position is missing there, which is how the two cases can be told
// apart.
std::string TmoxOCalculo::PegarSQLFuncCargo() {
  const TCalculoContainer& c = *FContainer;
  // The register of positions outer-joined: a contract whose position is not
  // registered is refused naming it, not as one without position history.
  return DosFuncionarios("FC.CODIGOCARGO, C.CODIGOSELECAO, FC.DATAINICIAL, C.DESCRCARGO, C.CBO, "
                         "C.CODIGOCARGO AS CARGOCADASTRADO",
                         "FUNCCARGO", "FC", "left join CARGO C on C.CODIGOCARGO = FC.CODIGOCARGO") +
         CondicaoHistorico(*this, UltimoAte("FC", "FUNCCARGO", "DATAINICIAL", pl::DataParaSQL(c.FDataFinal)), "FC.DATAINICIAL",
                           "DATACARGO") +
         " order by 1, 2";
}

// Same scheme as PegarSQLFuncCargo over FUNCADICIONAL: the latest row not after the period's end,
// with the history condition replacing it in agreement and vacation periods.
std::string TmoxOCalculo::PegarSQLFuncAdicional() {
  const TCalculoContainer& c = *FContainer;
  return DosFuncionarios("A.DATAINICIAL, A.PERCINSALUB, A.PERCPERICUL, A.AGENTENOCIVO, A.PERCINNATURA, "
                         "A.PERCTRANSF, A.PERCESPEC",
                         "FUNCADICIONAL", "A") +
         CondicaoHistorico(*this, UltimoAte("A", "FUNCADICIONAL", "DATAINICIAL", pl::DataParaSQL(c.FDataFinal)),
                           "A.DATAINICIAL", "DATAFUNCADICIONAL") +
         " order by 1, 2, 3";
}

std::string TmoxOCalculo::PegarSQLFuncEscala() {
  TnMoxCalculoSQLCursores textos(FContainer.get());
  return textos.PegarSQLCursorFuncEscala();
}

// Builds up to two halves: the location in force, chosen by one of three conditions, and the
// transfers made during the period. The reference date of the first half comes from
// BuscarDataTransferencia and need not be the period's end.
std::string TmoxOCalculo::PegarSQLFuncLocal() {
  const TCalculoContainer& c = *FContainer;
  const std::string t = pl::DataParaSQL(BuscarDataTransferencia());
  const std::string df = pl::DataParaSQL(c.FDataFinal);
  const std::string base = DosFuncionarios("FL.DATATRANSF, FL.CODIGOESTAB, FL.CLASSIFORGAN, FL.TIPOTRANSF",
                                           "FUNCLOCAL", "FL");
  // With transfers on 1 January and 10 April and a reference date of 31 March, this picks the
  // January location. It serves both ordinary and vacation periods.
  const std::string n1 = UltimoAte("FL", "FUNCLOCAL", "DATATRANSF", t);
  // The admission test looks at the contract, not at the transfer row: when it holds, all the
  // employee's transfers enter the maximum, and when it fails only those up to the reference date
  // do.
  const std::string n2 =
      "FL.DATATRANSF = (select max(FuL.DATATRANSF) from FUNCLOCAL FuL join FUNCCONTRATO FC "
      "on FC.CODIGOEMPRESA = FuL.CODIGOEMPRESA and FC.CODIGOFUNCCONTR = FuL.CODIGOFUNCCONTR "
      "where FuL.CODIGOEMPRESA = FL.CODIGOEMPRESA and FuL.CODIGOFUNCCONTR = FL.CODIGOFUNCCONTR "
      "and ((FC.DATAADM <= " + t + " and FC.DATAADM <= " + df + ") or FuL.DATATRANSF <= " + t + "))";
  std::string s = base;
  // The order of the tests matters: a period that answers to both the complementary and the
  // vacation check gets the complementary condition.
  if (c.PeriodoEhComplementarParaFuncLocal())
    s += PegarSQLHistCalculoMensal("FL.DATATRANSF", "DATALOCAL", "TMP", n2, " and ");
  else if (c.PeriodoEhFerias())
    s += PegarSQLHistCalculoMensal("FL.DATATRANSF", "DATALOCAL", "TMP", n1, " and ");
  else
    s += " and " + n1;
  // Every transfer inside the period, except in an agreement's own calculations.
  const bool dissidio = c.FCodigoTipoCalc == tncfFolhaApurDifSalRascunhoCalc ||
                        (c.FCodigoTipoCalc == tncfFolhaCompl && c.FCodigoSindDissidioEmp > 0);
  // A plain union, not union all, is needed because a transfer made inside the period can also be
  // the location in force and must appear once. Both halves contain the run placeholders; these
  // are numbered, so the same two arguments serve both.
  if (!dissidio)
    s += " union " + base + "and FL.DATATRANSF between " + pl::DataParaSQL(c.FDataInicial) + " and " + df;
  // The order covers the whole union and is given by position; within an employee the transfers
  // run from oldest to newest.
  return s + " order by 1, 2, 3";
}

// Loads the employees' dated histories in one pass. FcurCfgEmpresaMox must be loaded beforehand,
// since its rows decide whether the teacher cursors are loaded at all.
void TmoxOCalculo::CarregarSQLGeral2() {
  TCalculoContainer& c = *FContainer;
  const std::string di = pl::DataParaSQL(c.FDataInicial);
  const std::string df = pl::DataParaSQL(c.FDataFinal);

  c.FcurFuncCargo = ExecutarSQLTemp(PegarSQLFuncCargo(), "FuncCargo", pl::Variant(), true, false, {});
  // The index is by employee only, which suits a condition that picks one start date for each.
  c.FcurFuncCargo->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR");
  c.FcurFuncAdicional = ExecutarSQLTemp(PegarSQLFuncAdicional(), "FuncAdicional", pl::Variant(), true, false, {});
  c.FcurFuncAdicional->First();
  CarregarCursorFaixaRemun();
  c.FcurFuncEscala = ExecutarSQLTemp(PegarSQLFuncEscala(), "FuncEscala", pl::Variant(), true, false, {});
  c.FcurFuncLocal = ExecutarSQLTemp(PegarSQLFuncLocal(), "FuncLocal", pl::Variant(), true, false, {});

  // Health plans in force on the last day of the first month of the period.
  const std::string e = pl::DataParaSQL(pl::EndOfTheMonth(c.FDataInicial));
  // Shared by the holder, dependant and expense cursors so that all three cover the same plans.
  // For a period starting on 16 January the test date is 31 January: a plan ending on the 31st
  // counts, while one ending on the 30th or starting on 1 February does not.
  const std::string planos = "and FPS.DATAINICIAL <= " + e + " and (FPS.DATAFINAL >= " + e +
                             " or FPS.DATAFINAL is null) ";
  c.FcurFuncPlanoSaude = ExecutarSQLTemp(
      DosFuncionarios("FPS.CODIGOOUTEMP, FPS.DATAINICIAL, FPS.DATAFINAL, FPS.VALOR, FPS.VALORBENFEMP, "
                      "FPS.CODIGOTIPOPLANOSAUDE",
                      "FUNCPLANOSAUDE", "FPS") +
          planos + "order by 1, 2, 3, 4",
      "FuncPlanoSaude", pl::Variant(), true, false, {});
  c.FcurFuncEscalaValeTransp =
      ExecutarSQLTemp(PegarSQLFuncEscalaValeTransp(), "curFuncEscalaValeTransp", pl::Variant(), true, false, {});
  // Starts with the alias because it is glued directly to the name of the dependant or expense
  // table. Including the plan's start date in the join stops rows of an earlier enrolment in the
  // same plan from attaching to the current one.
  const std::string mesmoPlano =
      " FPSD on FPSD.CODIGOEMPRESA = FPS.CODIGOEMPRESA and FPSD.CODIGOFUNCCONTR = FPS.CODIGOFUNCCONTR "
      "and FPSD.CODIGOOUTEMP = FPS.CODIGOOUTEMP and FPSD.DATAINICIAL = FPS.DATAINICIAL";
  c.FcurFuncPlanoSaudeDepend = ExecutarSQLTemp(
      DosFuncionarios("FPS.CODIGOOUTEMP, FPS.DATAINICIAL, FPSD.CODIGODEPEND, FPSD.VALOR, FPS.DATAFINAL, "
                      "FPSD.VALORBENFEMP, FPSD.CODIGOTIPOPLANOSAUDE",
                      "FUNCPLANOSAUDE", "FPS", "join FUNCPLANOSAUDEDEPEND" + mesmoPlano) +
          planos + "order by 1, 2, 3, 4, 5",
      "FuncPlanoSaudeDepend", pl::Variant(), true, false, {});
  // Expenses run from the period's first day to the end of that same month, not to the period's
  // end. In a period from 16 January to 15 February, an expense of 5 February is not loaded here.
  c.FcurFuncPlanoSaudeDespesa = ExecutarSQLTemp(
      DosFuncionarios("FPS.CODIGOOUTEMP, FPS.DATAINICIAL, FPSD.SEQ, FPSD.DATA, FPSD.CODIGODEPEND, "
                      "FPSD.TIPODESPESA, FPSD.VALOR, FPS.DATAFINAL, FPSD.DESCRICAO, FPSD.VALORBENFEMP",
                      "FUNCPLANOSAUDE", "FPS", "join FUNCPLANOSAUDEDESPESA" + mesmoPlano) +
          planos + "and FPSD.DATA between " + di + " and " + e + " order by 1, 2, 3, 4, 5",
      "FuncPlanoSaudeDespesa", pl::Variant(), true, false, {});

  // The company setting is outer-joined, so an employee's contribution is still loaded when the
  // company has none, with PERCPATROCINA null.
  c.FcurFuncPrevPrivada = ExecutarSQLTemp(
      DosFuncionarios("A.PERCENTUALREG, A.PERCENTUALFAC, A.PERCENTUALESP, A.VALOREXTRA, B.PERCPATROCINA",
                      "FUNCPREVPRIVADADET", "A", "left join CFGPREVPRIVADA B on B.CODIGOEMPRESA = A.CODIGOEMPRESA") +
          "and " + UltimoAte("A", "FUNCPREVPRIVADADET", "DATA", df) + " order by 1, 2, 3, 4",
      "FuncPrevPrivada", pl::Variant(), true, false, {});

  // Teacher cursors, when a company of the run uses the teacher calculation.
  bool usaProfessor = false;
  // Without the settings cursor the flag stays false and the teacher calculation is not prepared.
  if (c.FcurCfgEmpresaMox) {
    pl::TnClientDataSet& cfg = *c.FcurCfgEmpresaMox;
    // The setting is the sixteenth column, read by position, so the select that fills this cursor
    // must keep its order. The count is checked first because the column may be absent, and a null
    // means no. One company that uses it is enough to end the scan.
    for (cfg.First(); !cfg.Eof() && !usaProfessor; cfg.Next())
      usaProfessor = cfg.FieldCount() > 15 && !cfg.Fields(15)->IsNull() && cfg.Fields(15)->AsInteger() != 0;
    // The scan moves a cursor shared through the container, so it is put back on its first row.
    cfg.First();
  }
  // One company's setting loads these cursors for the teachers of all the run's companies. When
  // none has it, neither FUtilCalcProf nor the cursors are changed.
  if (usaProfessor) {
    c.FUtilCalcProf = true;
    // The maximum is taken per class type. If type 1 has rates of January and March and type 2
    // only one of January, a period ending in March gets type 1 of March and type 2 of January;
    // without the extra condition type 2 would be lost. GRAUINSTR comes from the run's employee
    // row, not from FUNCAULA.
    c.FcurFuncAula = ExecutarSQLTemp(
        DosFuncionarios("FA.CODIGOTIPOAULA, TMP.GRAUINSTR, FA.VALORHORA", "FUNCAULA", "FA") + "and " +
            UltimoAte("FA", "FUNCAULA", "DATAINICIAL", df, "and X.CODIGOTIPOAULA = FA.CODIGOTIPOAULA ") +
            " order by 1, 2, 3, 4",
        "FuncAula", pl::Variant(), true, false, {});
    // The general rates, tied to no employee: the latest not after the period's end for each class
    // type and GRAUINSTR. They are sorted by event, then GRAUINSTR, then class type.
    c.FcurHoraAula = ExecutarSQLTemp(
        "select T.CODIGOEVENTO, T.CODIGOTIPOAULA, H.GRAUINSTR, H.VALORHORA from TIPOAULA T "
        "join HORAAULA H on H.CODIGOTIPOAULA = T.CODIGOTIPOAULA "
        "where H.DATAINICIAL = (select max(X.DATAINICIAL) from HORAAULA X where X.CODIGOTIPOAULA = H.CODIGOTIPOAULA "
        "and X.GRAUINSTR = H.GRAUINSTR and X.DATAINICIAL <= " +
            df + ") order by 1, 3, 2",
        "HoraAula", pl::Variant(), true, false, {});
    // The teachers' leave events, keyed on the situation type and the class event.
    c.FcurEvAfastProf = ExecutarSQL("EvAfastProf01", "EvAfastProf", pl::Variant(), true, false);
    c.FcurEvAfastProf->SetIndexFieldNames("TIPOSIT;CODIGOEVENTOAULA;CODIGOEVENTO");
    // There is no upper limit on the date, so this can be a schedule that starts after the period,
    // whereas FcurFuncHorProf below stops at the period's end.
    c.FcurFuncHorProfMaxDate = ExecutarSQLTemp(
        "select TMP.CODIGOEMPRESA, F.CODIGOFUNCCONTR, max(F.DATAINICIAL) as DATAINICIAL from CLCFOLHA TMP "
        "join FUNCHORPROF F on F.CODIGOEMPRESA = TMP.CODIGOEMPRESA and F.CODIGOFUNCCONTR = TMP.CODIGOFUNCCONTR "
        "where TMP.IDCALCULO = %0:d %1:s group by TMP.CODIGOEMPRESA, F.CODIGOFUNCCONTR order by 1, 2, 3",
        "FuncHorProfMaxDate", pl::Variant(), true, false, {});
    // Used for both the select and the group by; a column added here also splits the summed hours
    // further.
    const std::string colunas =
        "TMP.CODIGOEMPRESA, FHP.CODIGOFUNCCONTR, FHP.DIASEMANA, FHP.CODIGOEVENTO, FHP.CODIGOCENTROCUSTO, "
        "FHP.CODIGOOUTEMP, E.CODIGOESTRUT, E.ORDEMCALCULO, E.VALORCALCULO";
    // The latest schedule is chosen per weekday, so changing Monday in March does not discard a
    // Tuesday dating from January. Rows equal in all the grouped columns are added up: two with 2
    // and 3 in NUMEROHORAS become one with 5. The cast leaves the sum without decimals.
    c.FcurFuncHorProf = ExecutarSQLTemp(
        "select " + colunas +
            ", cast(sum(FHP.NUMEROHORAS) as numeric(15,0)) NUMEROHORAS, FHP.DATAINICIAL from CLCFOLHA TMP "
            "join FUNCHORPROF FHP on FHP.CODIGOEMPRESA = TMP.CODIGOEMPRESA "
            "and FHP.CODIGOFUNCCONTR = TMP.CODIGOFUNCCONTR "
            "join EVENTO E on E.CODIGOEVENTO = FHP.CODIGOEVENTO where TMP.IDCALCULO = %0:d %1:s and " +
            UltimoAte("FHP", "FUNCHORPROF", "DATAINICIAL", df, "and X.DIASEMANA = FHP.DIASEMANA ") + " group by " +
            colunas + ", FHP.DATAINICIAL order by 1, 2, 3, 4, 5, 6",
        "FuncHorProf", pl::Variant(), true, false, {});
    // The index repeats the six columns of the query's order, so a search can use any leading part
    // of them, such as the employee and the weekday.
    c.FcurFuncHorProf->SetIndexFieldNames(
        "CODIGOEMPRESA;CODIGOFUNCCONTR;DIASEMANA;CODIGOEVENTO;CODIGOCENTROCUSTO;CODIGOOUTEMP");
  }

  // Unions (of the employees' union in force) listing more than one averaged event.
  c.FcurSindExcecaoMediaEventoQtd = ExecutarSQLTemp(
      "select SE.CODIGOSIND, count(SE.CODIGOEVENTO) as QTDE from SINDEXCECAOMEDIAEVENTO SE "
      "where SE.CODIGOSIND in (select FS.CODIGOSIND from CLCFOLHA TMP join FUNCSINDICATO FS "
      "on FS.CODIGOEMPRESA = TMP.CODIGOEMPRESA and FS.CODIGOFUNCCONTR = TMP.CODIGOFUNCCONTR "
      "where TMP.IDCALCULO = %0:d %1:s and " +
          UltimoAte("FS", "FUNCSINDICATO", "DATAINICIAL", df) +
          ") group by SE.CODIGOSIND having count(SE.CODIGOEVENTO) > 1 order by 1",
      "SindExcecaoMediaEventoQtd", pl::Variant(), true, false, {});
}

// ---- Intermittent convocations ---------------------------------------------------------------------

void TmoxOCalculo::CarregarConvocacaoIntermitente() {
  TCalculoContainer& c = *FContainer;
  std::string s =
      "select FCI.CODIGOEMPRESA, FCI.CODIGOFUNCCONTR, FCI.DATAPAGAMENTO, CI.DATAINICIAL, CI.DATAFINAL "
      "from CLCFOLHA TMP join FUNCCONTRINTERMITENTE FCI on FCI.CODIGOEMPRESA = TMP.CODIGOEMPRESA "
      "and FCI.CODIGOFUNCCONTR = TMP.CODIGOFUNCCONTR "
      "join CONVOCACAOINTERMITENTE CI on CI.CODIGOCONVOCACAO = FCI.CODIGOCONVOCACAO "
      "and CI.CODIGOEMPRESA = FCI.CODIGOEMPRESA where TMP.IDCALCULO = %0:d %1:s";
  // A code below 1 means that no particular convocation was chosen, and the period decides.
  if (c.FcodigoConvocacao < 1) {
    // The open convocations overlapping the run's dates.
    const std::string i = pl::DataParaSQL(c.FDataInicial), f = pl::DataParaSQL(c.FDataFinal);
    // With the start not after the end, this is the usual overlap: begun by the run's last day and
    // ended on or after its first. For June, a convocation from 25 May to 3 June is taken and one
    // that ended on 31 May is not. A null end date satisfies neither test.
    s += " and ((CI.DATAINICIAL <= " + i + " or CI.DATAINICIAL between " + i + " and " + f + ") and (CI.DATAFINAL >= " +
         f + " or CI.DATAFINAL between " + i + " and " + f + "))";
  } else {
    // A chosen convocation is taken whatever its dates; it must still belong to an employee of the
    // run.
    s += " and FCI.CODIGOCONVOCACAO = " + pl::InteiroParaSQL(c.FcodigoConvocacao);
  }
  // The SITUACAO condition is added after the branch so that it also applies to a convocation
  // chosen by code.
  s += " and FCI.SITUACAO = 0 order by FCI.CODIGOEMPRESA, FCI.CODIGOFUNCCONTR";
  c.FcurConvocacaoIntermitente = ExecutarSQLTemp(s, "ConvocacaoIntermitente", pl::Variant(), true, false, {});
}
