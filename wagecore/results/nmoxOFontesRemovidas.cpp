/*
 * Describes the calculation results of a contract that are about to go (a vacation receipt, a
 * termination or a payroll), deletes them, and then settles what depended on them. The description
 * has to be built first, because its months and payment dates are read from the rows that will be
 * deleted. The same list of sources then passes through the removal, the redoing of the employer
 * charges from what remains, and the notices of what to calculate again. Months travel as the
 * first day of the month, so that sets and searches can match them by equality.
 */
#include "wagecore/results/nmoxOFontesRemovidas.h"

#include <algorithm>
#include <set>
#include <tuple>
#include <utility>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ui/Aviso.h"
#include "wagebase/payroll-records/ResultadosDesatualizados.h"
#include "wagebase/payroll-records/TiposFolha.h"
#include "wagecore/employercontributions/nMoxOCalculoPatronal.h"
#include "wagecore/run-and-flow/RescisoesDoPeriodo.h"

namespace {

// The time of day is cut before binding, so the equality and BETWEEN tests of the queries compare
// whole days.
pl::Variant Data(pl::TDateTime d) { return pl::Variant::FromDate(pl::DateOf(d)); }
// Any day becomes day 1 of its month: 17/03/2026 gives 01/03/2026. Months are later compared by
// exact value, so two dates of one month must end up identical here.
pl::TDateTime Mes(pl::TDateTime d) { return pl::EncodeDate(pl::YearOf(d), pl::MonthOf(d), 1); }

// The first day of every month from `inicio` to `fim`.
std::vector<pl::TDateTime> MesesEntre(pl::TDateTime inicio, pl::TDateTime fim) {
  std::vector<pl::TDateTime> r;
  // A start date that was never filled in gives no months at all; FonteDoRecibo relies on this
  // empty result to apply its own fallback.
  if (inicio <= 0) return r;
  pl::TDateTime m = Mes(inicio);
  // An end before the start counts as the start, so a valid start gives at least its own month.
  // From 20/01 to 05/03 the loop adds 01/01, 01/02 and 01/03, and stops at 01/04, which is past
  // 05/03.
  const pl::TDateTime ultimo = fim > inicio ? fim : inicio;
  // The limit of 240 steps, twenty years of months, keeps a wildly wrong end date from producing
  // an enormous list.
  for (int i = 0; m <= ultimo && i < 240; ++i) {
    r.push_back(m);
    m = pl::IncMonth(m, 1);
  }
  return r;
}

// Adds a month once and leaves the list in ascending order, which lets FonteDaRescisao take the
// front as the earliest. The value is matched as it comes, so a date in mid-month would not be
// recognised as the month already listed.
void Juntar(std::vector<pl::TDateTime>& meses, pl::TDateTime m) {
  if (std::find(meses.begin(), meses.end(), m) == meses.end()) meses.push_back(m);
  std::sort(meses.begin(), meses.end());
}

// The notices' title of what a correction took away and left to calculate
// again: the calculation's own.
constexpr const char* kTituloCorrecoes =
    "Resultados de outros cálculos: o que foi removido e o que calcular de novo";

// A payroll period as the notices need it. The order is by competence and then by code, with the
// type left out, because this is the sequence in which the user is told to calculate the payrolls
// again.
struct TPeriodo {
  int Codigo = 0, Tipo = 0;
  pl::TDateTime Compet = 0;
  bool operator<(const TPeriodo& o) const {
    return Compet != o.Compet ? Compet < o.Compet : Codigo < o.Codigo;
  }
};

// Columns are read by position, so each query given here must select code, calculation type and
// competence in that order.
std::vector<TPeriodo> LerPeriodos(const std::string& sql, const pl::Variant& valores, pl::TnDMConexao* con) {
  std::vector<TPeriodo> r;
  auto ds = pl::ExecutarSQL(sql, valores, true, false, -1, {}, con);
  for (ds->First(); !ds->Eof(); ds->Next())
    r.push_back(
        {ds->Fields(0)->AsInteger(), ds->Fields(1)->AsInteger(), pl::DateOf(ds->Fields(2)->AsDateTime())});
  return r;
}

// "período 14 (folha mensal de 03/2026)", "períodos 14 (…) e 15 (…)".
std::string ListaPeriodos(const std::vector<TPeriodo>& ps) {
  std::string t = ps.size() == 1 ? "período " : "períodos ";
  for (std::size_t i = 0; i < ps.size(); ++i) {
    // The last item is joined with " e " and the earlier ones with a comma: of three, the second
    // gets ", " and the third " e ".
    if (i > 0) t += i + 1 == ps.size() ? " e " : ", ";
    // DescreverPeriodo starts its text with the word "período ", already written once at the head
    // of the list, so it is cut from each item. The length is measured on the same literal, which
    // counts the bytes of the accented letter correctly. If that function's text begins
    // differently, the cut removes the wrong characters.
    t += DescreverPeriodo(ps[i].Codigo, ps[i].Tipo, ps[i].Compet).substr(std::string("período ").size());
  }
  return t;
}

// The days the source's withholdings were paid on, read before its rows
// go: the IRRF debits of those months were made of them (none: no debit).
void LerPagamentos(TnFonteAlterada& f, pl::TnDMConexao* con) {
  std::string onde;
  pl::Variant valores;
  // Each case gives the part of the filter that identifies its source, with values that begin with
  // company and contract, since the shared SELECT has those two markers first. A new case must
  // keep that order.
  switch (f.Tipo) {
    case TnTipoFonte::ReciboFerias:
      // A missing sequence number counts as 1 on both sides: COALESCE in the column, and the test
      // for a value above 0 in the bound parameter.
      onde = "DATAINICIAL = :I AND DATAINICIALFERIAS = :D AND COALESCE(SEQRECIBOFERIAS, 1) = :S";
      valores = pl::Variant({f.Empresa, f.Contrato, Data(f.DataInicialPerAquis), Data(f.DataInicialFerias),
                             f.SeqRecibo > 0 ? f.SeqRecibo : 1});
      break;
    case TnTipoFonte::Rescisao:
      onde = "ORIGEMIRRF IN (8, 9) AND COALESCE(COMPLEMENTAR, 0) = :K";
      valores = pl::Variant({f.Empresa, f.Contrato, f.Complementar});
      break;
    case TnTipoFonte::Periodo:
      onde = "CODIGOPERCALCULO = :P";
      valores = pl::Variant({f.Empresa, f.Contrato, f.Periodo});
      break;
  }
  auto ds = pl::ExecutarSQL(
      "SELECT DISTINCT DATAPGTO FROM IRRFFOLHA WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND "
      "DATAPGTO "
      "IS NOT NULL AND " +
          onde + " ORDER BY 1",
      valores, true, false, -1, {}, con);
  f.PagamentosAntes.clear();
  for (ds->First(); !ds->Eof(); ds->Next())
    f.PagamentosAntes.push_back(pl::DateOf(ds->Fields(0)->AsDateTime()));
  // Set even when no date was found, so that an empty list that was read can be told from one that
  // was never read.
  f.PagamentosLidos = true;
}

}  // namespace

// Call it while the receipt and its shares are still recorded: Removida is set here in advance,
// but the deletion itself happens in RemoverResultadosDaFonte. With the rows gone, the vacation's
// end and the payment dates could no longer be found.
TnFonteAlterada FonteDoRecibo(const TnChaveRecibo& k, int periodo, int tipoCalc, pl::TnDMConexao* con) {
  TnFonteAlterada f;
  f.Tipo = TnTipoFonte::ReciboFerias;
  f.Empresa = k.Empresa;
  f.Contrato = k.Contrato;
  f.Periodo = periodo;
  f.TipoCalc = tipoCalc;
  f.DataInicialPerAquis = pl::DateOf(k.DataInicial);
  f.DataInicialFerias = pl::DateOf(k.DataInicialFerias);
  f.SeqRecibo = k.Seq;
  f.Competencia = Mes(k.DataInicialFerias);
  f.Removida = true;
  auto rf = pl::ExecutarSQL(
      "SELECT DATAFINALFERIAS FROM RECIBOFERIAS WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND "
      "DATAINICIAL = :I AND DATAINICIALFERIAS = :D AND SEQRECIBOFERIAS = :S",
      pl::Variant({k.Empresa, k.Contrato, Data(k.DataInicial), Data(k.DataInicialFerias), k.Seq}), true,
      false, -1, {}, con);
  // A vacation from 20/12 to 18/01 touches December and January. If the receipt is not found or
  // has no end date, the start stands in for the end and one month results.
  f.Competencias =
      MesesEntre(k.DataInicialFerias,
                 rf->Eof() || rf->Fields(0)->IsNull() ? k.DataInicialFerias : rf->Fields(0)->AsDateTime());
  if (f.Competencias.empty()) f.Competencias = {f.Competencia};
  // The months of the monthly payrolls that show a share of it.
  auto ps = pl::ExecutarSQL(
      "SELECT DISTINCT P.COMPET FROM FERIASEVDCTO X JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = "
      "X.CODIGOEMPRESA AND P.CODIGOPERCALCULO = X.CODIGOPERCALCULO WHERE X.CODIGOEMPRESA = :E AND "
      "X.CODIGOFUNCCONTR = :F AND X.DATAINICIAL = :I AND X.DATAINICIALFERIAS = :D AND X.SEQRECIBOFERIAS = :S",
      pl::Variant({k.Empresa, k.Contrato, Data(k.DataInicial), Data(k.DataInicialFerias), k.Seq}), true,
      false, -1, {}, con);
  // A payroll outside the vacation's own dates may also show a share of it; its month is added so
  // that the charges of that month are examined too.
  for (ps->First(); !ps->Eof(); ps->Next()) Juntar(f.Competencias, pl::DateOf(ps->Fields(0)->AsDateTime()));
  // Comes last because it filters by the receipt's dates and sequence, which must already be in
  // the record.
  LerPagamentos(f, con);
  return f;
}

namespace {

// Builds the source of a termination (complementar 0) or of one of its complements. A compet of 0
// means that no period is involved, and then the months are those that MesesDaRescisao finds.
TnFonteAlterada FonteDaRescisao(int empresa, int contrato, int complementar, int periodo, int tipoCalc,
                                pl::TDateTime compet, pl::TnDMConexao* con) {
  TnFonteAlterada f;
  f.Tipo = TnTipoFonte::Rescisao;
  f.Empresa = empresa;
  f.Contrato = contrato;
  f.Complementar = complementar;
  f.Periodo = periodo;
  f.TipoCalc = tipoCalc;
  f.Removida = true;
  f.Competencias = MesesDaRescisao(empresa, contrato, complementar, con);
  if (compet > 0) Juntar(f.Competencias, Mes(compet));
  // With a period given, Juntar has just sorted the list, so this is the earliest month touched. A
  // termination without months keeps 0.
  f.Competencia = f.Competencias.empty() ? 0 : f.Competencias.front();
  LerPagamentos(f, con);
  return f;
}

// Builds the source of one contract in one payroll. Tipo is left at the record's default, and it
// is on that value that LerPagamentos and RemoverResultadosDaFonte choose their branch.
TnFonteAlterada FonteDoPeriodo(int empresa, int contrato, int periodo, int tipoCalc, pl::TDateTime compet,
                               pl::TnDMConexao* con) {
  TnFonteAlterada f;
  f.Empresa = empresa;
  f.Contrato = contrato;
  f.Periodo = periodo;
  f.TipoCalc = tipoCalc;
  f.Competencia = Mes(compet);
  f.Competencias = {f.Competencia};
  f.Removida = true;
  // Remembers whether the contract had charges with INDAPURACAO 2 in this period, read while its
  // results are still recorded.
  f.EncargosAnuaisAntes =
      !pl::ExecutarSQL("SELECT 1 FROM CALCULOENCARGOS WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P AND "
                       "CODIGOFUNCCONTR = :F AND INDAPURACAO = 2",
                       pl::Variant({empresa, periodo, contrato}), true, false, -1, {}, con)
           ->Eof();
  LerPagamentos(f, con);
  return f;
}

// The receipts of the company and contract filter `filtro` (on alias R)
// with recorded events, as removed sources.
std::vector<TnFonteAlterada> RecibosComEventos(int empresa, const std::string& filtro,
                                               const pl::Variant& valores, int periodo, int tipoCalc,
                                               pl::TnDMConexao* con) {
  // The filter's markers come after the company's, so `valores` must hold the company first and
  // then the filter's values in order. Receipts without events are left out, as they have no
  // results to remove. Each row found costs further queries, since FonteDoRecibo reads its months
  // and payments one receipt at a time.
  std::vector<TnFonteAlterada> r;
  auto ds = pl::ExecutarSQL(
      "SELECT R.CODIGOFUNCCONTR, R.DATAINICIAL, R.DATAINICIALFERIAS, COALESCE(R.SEQRECIBOFERIAS, 1) FROM "
      "RECIBOFERIAS R WHERE R.CODIGOEMPRESA = :E AND R.TIPORECIBO <> 3" +
          filtro +
          " AND EXISTS (SELECT 1 FROM FERIASEVENTO X WHERE X.CODIGOEMPRESA = R.CODIGOEMPRESA AND "
          "X.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR AND X.DATAINICIAL = R.DATAINICIAL AND X.DATAINICIALFERIAS = "
          "R.DATAINICIALFERIAS AND COALESCE(X.SEQRECIBOFERIAS, 1) = COALESCE(R.SEQRECIBOFERIAS, 1)) ORDER BY "
          "1, 3, 2, 4",
      valores, true, false, -1, {}, con);
  for (ds->First(); !ds->Eof(); ds->Next())
    r.push_back(FonteDoRecibo({empresa, ds->Fields(0)->AsInteger(), pl::DateOf(ds->Fields(1)->AsDateTime()),
                               pl::DateOf(ds->Fields(2)->AsDateTime()), ds->Fields(3)->AsInteger()},
                              periodo, tipoCalc, con));
  return r;
}

}  // namespace

std::vector<TnFonteAlterada> FontesDoPeriodo(int empresa, int periodo, const std::string& contratos,
                                             pl::TnDMConexao* con) {
  std::vector<TnFonteAlterada> r;
  auto p = pl::ExecutarSQL(
      "SELECT CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, DATAFINALFOLHA, COALESCE(CODIGOSINDDISSIDIOEMP, 0) "
      "FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
      pl::Variant({empresa, periodo}), true, false, -1, {}, con);
  // An unknown period has no sources, and the callers get an empty list instead of an error.
  if (p->Eof()) return r;
  const int tipo = p->Fields(0)->AsInteger();
  const pl::TDateTime compet = p->Fields(1)->IsNull() ? 0 : pl::DateOf(p->Fields(1)->AsDateTime());
  // Missing limits fall back on the competence: a period of 01/03/2026 without dates covers 01/03
  // to 31/03.
  const pl::TDateTime inicio = p->Fields(2)->IsNull() ? compet : pl::DateOf(p->Fields(2)->AsDateTime());
  const pl::TDateTime fim =
      p->Fields(3)->IsNull() ? pl::DateOf(pl::EndOfTheMonth(compet)) : pl::DateOf(p->Fields(3)->AsDateTime());
  // The contract filter is written for alias R, so each query that receives it below must give
  // that alias to its main table, including both halves of the UNION.
  const std::string filtro = pl::FilterInterval("R.CODIGOFUNCCONTR", contratos);
  // A receipt belongs to the period in which the vacation starts. One from 28/03 to 16/04 is a
  // source of March's period, although its months include April.
  if (tipo == tncfFerias || tipo == tncfFeriasColet)
    return RecibosComEventos(empresa, " AND R.DATAINICIALFERIAS BETWEEN :I AND :T" + filtro,
                             pl::Variant({empresa, Data(inicio), Data(fim)}), periodo, tipo, con);
  if (tipo == tncfRescisao || tipo == tncfRescisaoCompl) {
    // The terminations the period calculated (its dismissal date then, or
    // now); the complements the period calculates, as its calculation
    // takes them (one of other amounts by the competence of its payment).
    const std::string doPeriodo =
        tipo == tncfRescisao
            ? " AND R.COMPLEMENTAR = 0 AND COALESCE(R.DATARESCCALCULO, R.DATARESC) BETWEEN :I AND :T"
            : " AND " + CondicaoRescisaoDoTipoCalculo(tipo, "R.", pl::DataParaSQL(inicio),
                                                      pl::DataParaSQL(fim), std::to_string(periodo),
                                                      std::to_string(p->Fields(4)->AsInteger()));
    // The values must match the markers of the chosen condition: a termination binds the two
    // dates, while the condition for complements already carries its dates as text and leaves just
    // the company to bind.
    const pl::Variant valores =
        tipo == tncfRescisao ? pl::Variant({empresa, Data(inicio), Data(fim)}) : pl::Variant({empresa});
    auto ds = pl::ExecutarSQL(
        "SELECT R.CODIGOFUNCCONTR, R.COMPLEMENTAR FROM RESCISAO R WHERE R.CODIGOEMPRESA = :E" + doPeriodo +
            filtro +
            " AND EXISTS (SELECT 1 FROM RESCISAOEVENTO X WHERE X.CODIGOEMPRESA = R.CODIGOEMPRESA AND "
            "X.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR AND X.COMPLEMENTAR = R.COMPLEMENTAR) ORDER BY 1, 2",
        valores, true, false, -1, {}, con);
    for (ds->First(); !ds->Eof(); ds->Next())
      r.push_back(FonteDaRescisao(empresa, ds->Fields(0)->AsInteger(), ds->Fields(1)->AsInteger(), periodo,
                                  tipo, compet, con));
    return r;
  }
  // Must stay after the vacation branch, because tncfFerias itself passes this test. Types from
  // there upwards that were not handled above give no sources.
  if (tipo >= tncfFerias) return r;
  // A payroll: each contract with results in it.
  auto ds = pl::ExecutarSQL(
      "SELECT R.CODIGOFUNCCONTR FROM FUNCPERCALCULO R WHERE R.CODIGOEMPRESA = :E AND "
      "R.CODIGOPERCALCULO = :P" +
          filtro +
          " UNION SELECT R.CODIGOFUNCCONTR FROM CALCULOEVENTO R WHERE R.CODIGOEMPRESA = :E2 AND "
          "R.CODIGOPERCALCULO = :P2" +
          filtro + " ORDER BY 1",
      pl::Variant({empresa, periodo, empresa, periodo}), true, false, -1, {}, con);
  for (ds->First(); !ds->Eof(); ds->Next())
    r.push_back(FonteDoPeriodo(empresa, ds->Fields(0)->AsInteger(), periodo, tipo, compet, con));
  return r;
}

// Gathers the results of one contract whatever their date: payrolls by competence first, then
// vacation receipts, then terminations and their complements.
std::vector<TnFonteAlterada> FontesDoContrato(int empresa, int contrato, pl::TnDMConexao* con) {
  std::vector<TnFonteAlterada> r;
  auto ps = pl::ExecutarSQL(
      "SELECT P.CODIGOPERCALCULO, P.CODIGOTIPOCALC, P.COMPET FROM PERIODOCALCULO P WHERE P.CODIGOEMPRESA = "
      ":E AND P.CODIGOTIPOCALC < 50 AND (EXISTS (SELECT 1 FROM CALCULOEVENTO X WHERE X.CODIGOEMPRESA = "
      "P.CODIGOEMPRESA AND X.CODIGOPERCALCULO = P.CODIGOPERCALCULO AND X.CODIGOFUNCCONTR = :F) OR EXISTS "
      "(SELECT 1 FROM FUNCPERCALCULO X WHERE X.CODIGOEMPRESA = P.CODIGOEMPRESA AND X.CODIGOPERCALCULO = "
      "P.CODIGOPERCALCULO AND X.CODIGOFUNCCONTR = :F2)) ORDER BY P.COMPET, P.CODIGOPERCALCULO",
      pl::Variant({empresa, contrato, contrato}), true, false, -1, {}, con);
  for (ps->First(); !ps->Eof(); ps->Next())
    r.push_back(FonteDoPeriodo(empresa, contrato, ps->Fields(0)->AsInteger(), ps->Fields(1)->AsInteger(),
                               ps->Fields(2)->IsNull() ? 0 : ps->Fields(2)->AsDateTime(), con));
  // The receipts are not sought through a period here, so they carry period 0 and the plain
  // vacation type.
  for (TnFonteAlterada& f : RecibosComEventos(empresa, " AND R.CODIGOFUNCCONTR = :F",
                                              pl::Variant({empresa, contrato}), 0, tncfFerias, con))
    r.push_back(std::move(f));
  // The search starts from the recorded events and not from the termination itself, so a
  // termination that was registered but never calculated is not listed.
  auto rs = pl::ExecutarSQL(
      "SELECT DISTINCT COMPLEMENTAR FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F "
      "ORDER BY 1",
      pl::Variant({empresa, contrato}), true, false, -1, {}, con);
  for (rs->First(); !rs->Eof(); rs->Next()) {
    const int complementar = rs->Fields(0)->AsInteger();
    r.push_back(FonteDaRescisao(empresa, contrato, complementar, 0,
                                complementar == 0 ? tncfRescisao : tncfRescisaoCompl, 0, con));
  }
  return r;
}

// Deletes the results of one source and returns the sum of what the deleting functions report.
// Receipts and terminations are finished inside the switch; a payroll leaves it and goes on below.
// It depends on the fields filled in when the source was built, such as the termination's months.
std::int64_t RemoverResultadosDaFonte(const TnFonteAlterada& f, pl::TnDMConexao* con) {
  switch (f.Tipo) {
    case TnTipoFonte::ReciboFerias:
      return RemoverLinhasRecibo({f.Empresa, f.Contrato, f.DataInicialPerAquis, f.DataInicialFerias,
                                  f.SeqRecibo > 0 ? f.SeqRecibo : 1},
                                 con);
    case TnTipoFonte::Rescisao:
      return RemoverResultadosRescisao(f.Empresa, f.Contrato, f.Complementar, f.Competencias, con);
    case TnTipoFonte::Periodo:
      break;
  }
  // Without a period code there is nothing to identify the payroll's rows, so nothing is deleted.
  if (f.Periodo <= 0) return 0;
  // The CAGED deletion that follows leaves this period out of its search for other payrolls, so
  // its outcome does not depend on these rows being gone already. If another payroll of the same
  // month has events of the contract, the CAGED row stays.
  std::int64_t r = RemoverLinhasDoPeriodo(f.Empresa, f.Contrato, f.Periodo, con);
  // The month's CAGED remuneration a payroll wrote (a contract admitted in
  // it), unless a termination of the month or another payroll of it did.
  if (f.TipoCalc >= tncfNormal && f.TipoCalc <= tncfFolhaCompl && f.Competencia > 0)
    r += pl::ExecutarSQLDireto(
        "DELETE FROM CAGEDREMUN WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND COMPET = :C AND NOT "
        "EXISTS (SELECT 1 FROM RESCISAO R WHERE R.CODIGOEMPRESA = :E2 AND R.CODIGOFUNCCONTR = :F2 AND "
        "R.COMPLEMENTAR = 0 AND R.DATARESC BETWEEN :C2 AND :T) AND NOT EXISTS (SELECT 1 FROM CALCULOEVENTO "
        "CE JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = CE.CODIGOEMPRESA AND P.CODIGOPERCALCULO = "
        "CE.CODIGOPERCALCULO WHERE CE.CODIGOEMPRESA = :E3 AND CE.CODIGOFUNCCONTR = :F3 AND "
        "CE.CODIGOPERCALCULO <> :P AND P.COMPET = :C3 AND P.CODIGOTIPOCALC BETWEEN 1 AND 7)",
        pl::Variant({f.Empresa, f.Contrato, Data(f.Competencia), f.Empresa, f.Contrato, Data(f.Competencia),
                     Data(pl::EndOfTheMonth(f.Competencia)), f.Empresa, f.Contrato, f.Periodo,
                     Data(f.Competencia)}),
        con);
  return r;
}

// Run it after the removals: it looks at what is still recorded, and rows about to be deleted
// would count as remaining.
void RefazerEncargosDasFontes(const std::vector<TnFonteAlterada>& fontes, pl::TnAviso* aviso) {
  // The charges are redone for a whole company and month, so the set reduces ten contracts removed
  // from the same March to one run. It also puts the months of a company in chronological order.
  std::set<std::pair<int, pl::TDateTime>> competencias;
  for (const TnFonteAlterada& f : fontes) {
    if (f.Empresa <= 0) continue;
    for (pl::TDateTime m : f.Competencias) competencias.insert({f.Empresa, Mes(m)});
    // A source without a list of months still contributes its main one, if it has it.
    if (f.Competencias.empty() && f.Competencia > 0) competencias.insert({f.Empresa, Mes(f.Competencia)});
  }
  for (const auto& [empresa, mes] : competencias) {
    const pl::Variant chave({empresa, Data(mes)});
    // A month is redone if at least one of the four tables still holds a row of it; otherwise it
    // is left alone. Once a row is found, the || skips the remaining queries.
    bool restam = false;
    for (const char* tabela :
         {"CALCULOESOCIAL", "CALCULOENCARGOS", "CALCULORESCISAOESOCIAL", "CALCULORESCISAOENCARGOS"})
      restam = restam || !pl::ExecutarSQL(std::string("SELECT 1 FROM ") + tabela +
                                              " WHERE CODIGOEMPRESA = :E AND COMPETPERAPUR = :C",
                                          chave)
                              ->Eof();
    if (restam) RefazerEncargosDaCompetencia(empresa, mes, aviso);
  }
}

void RefazerEncargosDaCompetencia(int empresa, pl::TDateTime compet, pl::TnAviso* aviso) {
  // The notices of the run are collected apart, so that errors can be counted and filtered before
  // anything reaches the caller's list.
  pl::TnAviso passo;
  RefazerCalculoPatronal(empresa, compet, "", &passo);
  // The recalculation has already been done at this point; without a list to write to, or with
  // nothing reported, just the message is omitted.
  if (aviso == nullptr || passo.Grupos().empty()) return;
  const std::string quem =
      "Empresa " + std::to_string(empresa) + ", competência " + pl::FormatDateTime("mm/yyyy", compet);
  aviso->AddTituloMensagem("Cálculo patronal eSocial refeito com os resultados que restaram",
                           pl::ntMsgInformacao);
  if (passo.TotalAvisos(pl::ntMsgErro) == 0) {
    aviso->AddInformacao(
        quem +
            ": as bases e os encargos patronais de todos os contratos foram gravados de novo com "
            "os resultados que restaram, como um cálculo só deles os grava.",
        empresa);
    return;
  }
  // When the run failed, its errors are passed on and its other messages are dropped. The closing
  // error comes after them because its text refers the reader to what is above.
  for (const pl::TnAvisoGrupo& g : passo.Grupos())
    for (const pl::TnAvisoItem& i : g.Itens)
      if (i.Tipo == pl::ntMsgErro) aviso->AddErro(i.Texto, empresa);
  aviso->AddErro(
      quem +
          ": o cálculo patronal eSocial não foi refeito (veja acima); a apuração e a contabilização "
          "recusam a competência até que ele seja rodado (TnMoxDPCalculoPatronaleSocial).",
      empresa);
}

// Writes three groups of notices: the payrolls that used a removed receipt or termination, the
// artefacts that became outdated, and the stale results of the companies involved. An empty
// `exceto` means that the artefacts are named without exceptions.
void NomearFontesRemovidas(const std::vector<TnFonteAlterada>& fontes, pl::TnAviso& aviso,
                           const TnExcetoNomeador& exceto) {
  // The monthly payrolls that show a removed receipt's share, or that
  // integrated a removed termination, each named once.
  std::set<std::tuple<int, int, int>> nomeados;
  for (const TnFonteAlterada& f : fontes) {
    // Stays empty for a removed payroll, which therefore gets no notice in this first part.
    std::vector<TPeriodo> dependentes;
    if (f.Tipo == TnTipoFonte::ReciboFerias)
      dependentes = LerPeriodos(
          "SELECT DISTINCT P.CODIGOPERCALCULO, P.CODIGOTIPOCALC, P.COMPET FROM PERIODOCALCULO P JOIN "
          "FERIASEVDCTO X ON X.CODIGOEMPRESA = P.CODIGOEMPRESA AND X.CODIGOPERCALCULO = P.CODIGOPERCALCULO "
          "WHERE P.CODIGOEMPRESA = :E AND X.CODIGOFUNCCONTR = :F AND X.DATAINICIAL = :I AND "
          "X.DATAINICIALFERIAS = :D AND X.SEQRECIBOFERIAS = :S",
          pl::Variant({f.Empresa, f.Contrato, Data(f.DataInicialPerAquis), Data(f.DataInicialFerias),
                       f.SeqRecibo > 0 ? f.SeqRecibo : 1}),
          nullptr);
    else if (f.Tipo == TnTipoFonte::Rescisao)
      for (pl::TDateTime m : f.Competencias)
        for (const TPeriodo& p : LerPeriodos("SELECT P.CODIGOPERCALCULO, P.CODIGOTIPOCALC, P.COMPET FROM "
                                             "PERIODOCALCULO P WHERE P.CODIGOEMPRESA = :E AND "
                                             "P.CODIGOTIPOCALC BETWEEN 1 AND 7 AND P.COMPET = :C AND EXISTS "
                                             "(SELECT 1 FROM CALCULOEVENTO CE WHERE CE.CODIGOEMPRESA = "
                                             "P.CODIGOEMPRESA AND CE.CODIGOPERCALCULO = P.CODIGOPERCALCULO "
                                             "AND CE.CODIGOFUNCCONTR = :F)",
                                             pl::Variant({f.Empresa, Data(m), f.Contrato}), nullptr))
          dependentes.push_back(p);
    std::vector<TPeriodo> novos;
    // The key is company, contract and period, so a payroll is named under the first source that
    // reaches it. If two receipts of a contract both appear in period 14, the first names it and
    // the second, left with nothing new, is skipped.
    for (const TPeriodo& p : dependentes)
      if (nomeados.insert({f.Empresa, f.Contrato, p.Codigo}).second) novos.push_back(p);
    if (novos.empty()) continue;
    // The text for several payrolls ends in "nesta ordem", so they must be sorted by competence
    // before being listed.
    std::sort(novos.begin(), novos.end());
    const bool um = novos.size() == 1;
    aviso.AddTituloMensagem(kTituloCorrecoes, pl::ntMsgAviso);
    // The sentence agrees in gender with the source ("O … foi removido" for a receipt, "A … foi
    // removida" for a termination) and in number with the payrolls: one gives "calcule-o", several
    // give "calcule-os".
    aviso.AddAviso(std::string(f.Tipo == TnTipoFonte::ReciboFerias ? "O " : "A ") + DescreverFonte(f) +
                       (f.Tipo == TnTipoFonte::ReciboFerias ? " foi removido" : " foi removida") + ": " +
                       (um ? "o " : "os ") + ListaPeriodos(novos) +
                       (f.Tipo == TnTipoFonte::ReciboFerias
                            ? (um ? " mostra a parte dele" : " mostram a parte dele")
                            : (um ? " foi calculado com ela" : " foram calculados com ela")) +
                       "; " +
                       (um ? "calcule-o de novo com o contrato " : "calcule-os de novo com o contrato ") +
                       std::to_string(f.Contrato) + (um ? "." : ", nesta ordem."),
                   f.Empresa, f.Contrato);
  }
  if (exceto)
    NomearArtefatosDesatualizados(fontes, aviso, exceto);
  else
    NomearArtefatosDesatualizados(fontes, aviso);
  // What read the removed results stands no longer: every stale result of
  // the companies, as a calculation names them.
  std::set<int> empresas;
  // The companies are gathered without repetition and handed over in a single call, which is
  // skipped when there were no sources.
  for (const TnFonteAlterada& f : fontes) empresas.insert(f.Empresa);
  if (!empresas.empty()) AvisarResultadosDesatualizados({empresas.begin(), empresas.end()}, aviso);
}
