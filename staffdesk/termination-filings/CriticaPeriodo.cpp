/*
 * Finds the calculation periods that are absent from a terminated contract's history in the months
 * before its termination. MontarCritica reads the terminations, the companies' periods and, unless
 * the caller supplied them, the contracts' own periods. It then compares them in memory, one
 * window per contract, as computed by JanelaCritica. The filters, the date range and any supplied
 * periods must be set before MontarCritica runs; the rows it leaves in FResultado can be turned
 * into text by Mensagem.
 */
#include "staffdesk/termination-filings/CriticaPeriodo.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"

namespace staffdesk {

// For a termination on 15/03/2024, E is 29/02/2024. Going back 84 months gives 28/02/2017, and
// taking off its 28 days gives S = 31/01/2017. An admission on 10/05/2020 moves Inicio to that
// day, while S stays as it was. S and E do not depend on the admission date.
TnJanelaCritica JanelaCritica(pl::TDateTime dataRescisao, pl::TDateTime dataAdmissao) {
  TnJanelaCritica j;
  const pl::TDateTime primeiro = pl::StartOfTheMonth(pl::DateOf(dataRescisao));
  j.E = pl::IncDay(primeiro, -1);
  const pl::TDateTime s0 = pl::IncMonth(j.E, -84);
  j.S = pl::IncDay(s0, -pl::DayOf(s0));
  j.Fim = j.E;
  j.Inicio = std::max(j.S, pl::DateOf(dataAdmissao));
  return j;
}

namespace {

// One row per termination, so a contract terminated twice in the range appears twice. The text
// ends inside the WHERE clause, so the filters, which begin with " AND ", can be appended
// directly.
const char* const kRescisoes =
    "SELECT R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, R.DATARESC, F.DATAADM FROM RESCISAO R "
    "JOIN FUNCCONTRATO F ON F.CODIGOEMPRESA = R.CODIGOEMPRESA AND F.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR "
    "WHERE R.DATARESC BETWEEN :DATAINICIAL AND :DATAFINAL";

// The terminated contracts of the run, as a derived table.
std::string Contratos(const std::string& filtros) {
  // DISTINCT keeps a contract with two terminations from doubling the rows joined to K. The
  // filters name alias R, so they must stay inside the parentheses.
  return "(SELECT DISTINCT R.CODIGOEMPRESA, R.CODIGOFUNCCONTR FROM RESCISAO R WHERE R.DATARESC BETWEEN "
         ":DATAINICIAL AND :DATAFINAL" +
         filtros + ") K";
}

using ChaveContrato = std::pair<int, int>;
using ChavePeriodo = std::tuple<int, int, int>;  // company, contract, period

}  // namespace

void TnCriticaPeriodo::MontarCritica() {
  FResultado.clear();
  const std::string filtros = FCodigoEmpresa + FCodigoFuncContr;
  pl::TParams p;
  p.Add("DATAINICIAL", pl::ftDate).SetAsDate(FDataInicial);
  p.Add("DATAFINAL", pl::ftDate).SetAsDate(FDataFinal);
  auto rescisoes = pl::ExecutarSQL(std::string(kRescisoes) + filtros, p);
  // Every window of the run lies between the S of the first termination
  // date and the E of the last one: the periods of that span are read once
  // (company periods, the contracts' periods and those with event 5002)
  // and each contract's window is then worked out from them.
  pl::TParams pj = p;
  // Only S and E are used here, so 0 serves as the admission date. A start date whose year is 1900
  // or earlier is taken as it is instead of being moved back 84 months.
  pj.Add("INICIO", pl::ftDate)
      .SetAsDate(pl::YearOf(FDataInicial) > 1900 ? JanelaCritica(FDataInicial, 0).S : FDataInicial);
  pj.Add("FIM", pl::ftDate).SetAsDate(JanelaCritica(FDataFinal, 0).E);
  const std::string k = Contratos(filtros);
  auto periodos = pl::ExecutarSQL(
      "SELECT P.CODIGOEMPRESA, P.CODIGOPERCALCULO, P.COMPET FROM PERIODOCALCULO P WHERE P.CODIGOTIPOCALC IN "
      "(1, 21, 23) AND P.COMPET BETWEEN :INICIO AND :FIM AND P.CODIGOEMPRESA IN (SELECT DISTINCT "
      "R.CODIGOEMPRESA FROM RESCISAO R WHERE R.DATARESC BETWEEN :DATAINICIAL AND :DATAFINAL" +
          filtros + ")",
      pj);
  // The contracts' periods, each with whether it holds event 5002.
  if (!FTemPeriodos) {
    // The LEFT JOIN keeps periods without event 5002, with E5002 null; an inner join would lose
    // exactly the rows the second pass below reports.
    auto ds = pl::ExecutarSQL(
        "SELECT FP.CODIGOEMPRESA, FP.CODIGOFUNCCONTR, FP.CODIGOPERCALCULO, P.COMPET, CE.CODIGOEVENTO AS E5002 "
        "FROM " +
            k +
            " JOIN FUNCPERCALCULO FP ON FP.CODIGOEMPRESA = K.CODIGOEMPRESA AND FP.CODIGOFUNCCONTR = "
            "K.CODIGOFUNCCONTR JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = FP.CODIGOEMPRESA AND "
            "P.CODIGOPERCALCULO = FP.CODIGOPERCALCULO LEFT JOIN CALCULOEVENTO CE ON CE.CODIGOEMPRESA = "
            "FP.CODIGOEMPRESA AND CE.CODIGOFUNCCONTR = FP.CODIGOFUNCCONTR AND CE.CODIGOPERCALCULO = "
            "FP.CODIGOPERCALCULO AND CE.CODIGOEVENTO = 5002 WHERE P.CODIGOTIPOCALC IN (1, 21, 23) AND "
            "P.COMPET BETWEEN :INICIO AND :FIM",
        pj);
    // FTemPeriodos stays false, so another call reads the periods again, whereas periods given by
    // the caller are kept and reused.
    FPeriodos.clear();
    for (ds->First(); !ds->Eof(); ds->Next())
      FPeriodos.push_back({ds->FieldByName("CODIGOEMPRESA")->AsInteger(),
                           ds->FieldByName("CODIGOFUNCCONTR")->AsInteger(),
                           ds->FieldByName("CODIGOPERCALCULO")->AsInteger(),
                           pl::DateOf(ds->FieldByName("COMPET")->AsDateTime()), !ds->FieldByName("E5002")->IsNull()});
  }
  std::map<int, std::vector<std::pair<int, pl::TDateTime>>> daEmpresa;  // period, competence
  for (periodos->First(); !periodos->Eof(); periodos->Next())
    daEmpresa[periodos->FieldByName("CODIGOEMPRESA")->AsInteger()].emplace_back(
        periodos->FieldByName("CODIGOPERCALCULO")->AsInteger(),
        pl::DateOf(periodos->FieldByName("COMPET")->AsDateTime()));
  // Duplicate period rows do no harm: the sets absorb them, and competContrato is only searched
  // for a match.
  std::map<ChaveContrato, std::vector<pl::TDateTime>> competContrato;
  std::set<ChavePeriodo> temContrato, tem5002;
  for (const TnPeriodoContratoCritica& x : FPeriodos) {
    temContrato.emplace(x.CodigoEmpresa, x.CodigoFuncContr, x.CodigoPerCalculo);
    if (x.Tem5002) tem5002.emplace(x.CodigoEmpresa, x.CodigoFuncContr, x.CodigoPerCalculo);
    competContrato[{x.CodigoEmpresa, x.CodigoFuncContr}].push_back(x.Compet);
  }

  // Distinct (company, contract, window start, window end), company and
  // contract ascending, window start descending.
  using Chave = std::tuple<int, int, double, double>;
  std::set<Chave> vistos;
  std::vector<Chave> contratos;
  for (rescisoes->First(); !rescisoes->Eof(); rescisoes->Next()) {
    const TnJanelaCritica j = JanelaCritica(rescisoes->FieldByName("DATARESC")->AsDateTime(),
                                            rescisoes->FieldByName("DATAADM")->AsDateTime());
    const Chave ch{rescisoes->FieldByName("CODIGOEMPRESA")->AsInteger(),
                   rescisoes->FieldByName("CODIGOFUNCCONTR")->AsInteger(), j.Inicio, j.Fim};
    // The contract takes part only when it has a period between S and E.
    bool tem = false;
    // The test starts at S, not at Inicio, so a period before the admission is enough to let the
    // contract take part. A contract without periods gets an empty list and is dropped.
    for (pl::TDateTime c : competContrato[{std::get<0>(ch), std::get<1>(ch)}]) tem = tem || (c >= j.S && c <= j.E);
    if (!tem) continue;
    // Two terminations in the same month usually give the same window, which is kept once. In
    // different months the windows differ, and a period lying in both is reported for each.
    if (vistos.insert(ch).second) contratos.push_back(ch);
  }
  std::sort(contratos.begin(), contratos.end(), [](const Chave& a, const Chave& b) {
    if (std::get<0>(a) != std::get<0>(b)) return std::get<0>(a) < std::get<0>(b);
    if (std::get<1>(a) != std::get<1>(b)) return std::get<1>(a) < std::get<1>(b);
    return std::get<2>(a) > std::get<2>(b);
  });
  for (const Chave& ch : contratos) {
    const auto& [e, c, inicio, fim] = ch;
    // The periods without the contract, then those with it but without 5002.
    for (const bool comContrato : {false, true})
      for (const auto& [periodo, compet] : daEmpresa[e]) {
        if (compet < inicio || compet > fim) continue;
        const bool tem = temContrato.count({e, c, periodo}) != 0;
        // A period the contract lacks is added in the first pass, one it has without 5002 in the
        // second, and one with 5002 in neither.
        if (tem != comContrato || (tem && tem5002.count({e, c, periodo}))) continue;
        FResultado.push_back({e, c, periodo, compet});
      }
  }
  // This sort decides the final order: company, contract, period, competence. It replaces the
  // order of the windows and of the two passes above.
  std::stable_sort(FResultado.begin(), FResultado.end());
}

std::string TnCriticaPeriodo::Mensagem(const TnCriticaPeriodoLinha& l) {
  return "Empresa: " + std::to_string(l.CodigoEmpresa) +
         " - Funcionário: " + std::to_string(l.CodigoFuncContr) +
         " - não possui cálculo no período: " + std::to_string(l.CodigoPerCalculo) +
         " - Competência: " + pl::DateToStr(l.Compet);
}

}  // namespace staffdesk
