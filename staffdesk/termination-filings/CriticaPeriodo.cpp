#include "staffdesk/termination-filings/CriticaPeriodo.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"

namespace staffdesk {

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

const char* const kRescisoes =
    "SELECT R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, R.DATARESC, F.DATAADM FROM RESCISAO R "
    "JOIN FUNCCONTRATO F ON F.CODIGOEMPRESA = R.CODIGOEMPRESA AND F.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR "
    "WHERE R.DATARESC BETWEEN :DATAINICIAL AND :DATAFINAL";

// Whether the contract has a calculation period of the three types in the window.
const char* const kTemPeriodo =
    "SELECT COUNT(*) AS QTDE FROM FUNCPERCALCULO FP JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = "
    "FP.CODIGOEMPRESA "
    "AND P.CODIGOPERCALCULO = FP.CODIGOPERCALCULO WHERE FP.CODIGOEMPRESA = :CODIGOEMPRESA "
    "AND FP.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND P.CODIGOTIPOCALC IN (1, 21, 23) "
    "AND P.COMPET BETWEEN :INICIO AND :FIM";

const char* const kFaltantes =
    "SELECT P.CODIGOPERCALCULO, P.COMPET FROM PERIODOCALCULO P WHERE P.CODIGOEMPRESA = :CODIGOEMPRESA "
    "AND P.CODIGOTIPOCALC IN (1, 21, 23) AND P.COMPET BETWEEN :INICIO AND :FIM "
    "AND NOT EXISTS (SELECT 1 FROM FUNCPERCALCULO FP WHERE FP.CODIGOEMPRESA = P.CODIGOEMPRESA "
    "AND FP.CODIGOPERCALCULO = P.CODIGOPERCALCULO AND FP.CODIGOFUNCCONTR = :CODIGOFUNCCONTR) "
    "UNION ALL "
    "SELECT P.CODIGOPERCALCULO, P.COMPET FROM PERIODOCALCULO P WHERE P.CODIGOEMPRESA = :CODIGOEMPRESA "
    "AND P.CODIGOTIPOCALC IN (1, 21, 23) AND P.COMPET BETWEEN :INICIO AND :FIM "
    "AND EXISTS (SELECT 1 FROM FUNCPERCALCULO FP WHERE FP.CODIGOEMPRESA = P.CODIGOEMPRESA "
    "AND FP.CODIGOPERCALCULO = P.CODIGOPERCALCULO AND FP.CODIGOFUNCCONTR = :CODIGOFUNCCONTR) "
    "AND NOT EXISTS (SELECT 1 FROM CALCULOEVENTO CE WHERE CE.CODIGOEMPRESA = P.CODIGOEMPRESA "
    "AND CE.CODIGOPERCALCULO = P.CODIGOPERCALCULO AND CE.CODIGOFUNCCONTR = :CODIGOFUNCCONTR "
    "AND CE.CODIGOEVENTO = 5002)";

}  // namespace

void TnCriticaPeriodo::MontarCritica() {
  FResultado.clear();
  pl::TParams p;
  p.Add("DATAINICIAL", pl::ftDate).SetAsDate(FDataInicial);
  p.Add("DATAFINAL", pl::ftDate).SetAsDate(FDataFinal);
  auto rescisoes = pl::ExecutarSQL(std::string(kRescisoes) + FCodigoEmpresa + FCodigoFuncContr, p);
  // Distinct (company, contract, window start, window end), company and
  // contract ascending, window start descending.
  using Chave = std::tuple<int, int, double, double>;
  std::set<Chave> vistos;
  std::vector<Chave> contratos;
  for (rescisoes->First(); !rescisoes->Eof(); rescisoes->Next()) {
    const TnJanelaCritica j = JanelaCritica(rescisoes->FieldByName("DATARESC")->AsDateTime(),
                                            rescisoes->FieldByName("DATAADM")->AsDateTime());
    const Chave k{rescisoes->FieldByName("CODIGOEMPRESA")->AsInteger(),
                  rescisoes->FieldByName("CODIGOFUNCCONTR")->AsInteger(), j.Inicio, j.Fim};
    // The contract takes part only when it has a period between S and E.
    pl::TParams q;
    q.Add("CODIGOEMPRESA", pl::ftInteger).SetAsInteger(std::get<0>(k));
    q.Add("CODIGOFUNCCONTR", pl::ftInteger).SetAsInteger(std::get<1>(k));
    q.Add("INICIO", pl::ftDate).SetAsDate(j.S);
    q.Add("FIM", pl::ftDate).SetAsDate(j.E);
    auto tem = pl::ExecutarSQL(kTemPeriodo, q);
    if (tem->FieldByName("QTDE")->AsInteger() == 0) continue;
    if (vistos.insert(k).second) contratos.push_back(k);
  }
  std::sort(contratos.begin(), contratos.end(), [](const Chave& a, const Chave& b) {
    if (std::get<0>(a) != std::get<0>(b)) return std::get<0>(a) < std::get<0>(b);
    if (std::get<1>(a) != std::get<1>(b)) return std::get<1>(a) < std::get<1>(b);
    return std::get<2>(a) > std::get<2>(b);
  });
  for (const Chave& k : contratos) {
    pl::TParams q;
    q.Add("CODIGOEMPRESA", pl::ftInteger).SetAsInteger(std::get<0>(k));
    q.Add("CODIGOFUNCCONTR", pl::ftInteger).SetAsInteger(std::get<1>(k));
    q.Add("INICIO", pl::ftDate).SetAsDate(std::get<2>(k));
    q.Add("FIM", pl::ftDate).SetAsDate(std::get<3>(k));
    auto faltantes = pl::ExecutarSQL(kFaltantes, q);
    for (faltantes->First(); !faltantes->Eof(); faltantes->Next())
      FResultado.push_back({std::get<0>(k), std::get<1>(k),
                            faltantes->FieldByName("CODIGOPERCALCULO")->AsInteger(),
                            pl::DateOf(faltantes->FieldByName("COMPET")->AsDateTime())});
  }
  std::stable_sort(FResultado.begin(), FResultado.end());
}

std::string TnCriticaPeriodo::Mensagem(const TnCriticaPeriodoLinha& l) {
  return "Empresa: " + std::to_string(l.CodigoEmpresa) +
         " - Funcionário: " + std::to_string(l.CodigoFuncContr) +
         " - não possui cálculo no período: " + std::to_string(l.CodigoPerCalculo) +
         " - Competência: " + pl::DateToStr(l.Compet);
}

}  // namespace staffdesk
