/*
 * Holds the queries and the arithmetic behind the termination's remunerations. The SQL builders
 * only return text, with the company, contract and month left as parameters for the caller to
 * bind. UltimosSalarios makes one pass over the event rows, closing a month whenever the month
 * changes, and turns each month's two sums into a salary through RemuneracaoMes. An optional
 * observer follows the same pass, so it sees the figures actually used.
 */
#include "wagecore/results/nmoxOGravacaoRescisaoRemun.h"

#include <algorithm>
#include <cmath>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"

// Both forms count the first and last day of the period. The second isn't parenthesised as a
// whole, so it relies on the cast the queries put around it.
std::string DiasPeriodoSQL(pl::TTipoCon tipoCon) {
  if (tipoCon == pl::TTipoCon::PostgreSQL) return "(PC.DATAFINALFOLHA - (PC.DATAINICIALFOLHA  -  INTERVAL '1 DAY')::DATE)";
  return "{TIMESTAMPDIFF(DAY, PC.DATAINICIALFOLHA, PC.DATAFINALFOLHA)} +1";
}

// ORDER BY 1 sorts by the first selected column, REMUNRESCISAO, so putting another column in front
// would change the order of the rows.
std::string SQLRemunRescisao(pl::TTipoCon tipoCon) {
  return "select E.REMUNRESCISAO, CE.VALOREVENTO , cast(" + DiasPeriodoSQL(tipoCon) +
         " as integer) AS DIASMES , CE.CODIGOEVENTO , E.DESCREVENTO , E.CodigoEVENTO "
         "from CALCULOEVENTO CE join EVENTO E ON CE.CODIGOEVENTO = E.CODIGOEVENTO "
         "join PERIODOCALCULO PC on CE.CODIGOEMPRESA = PC.CODIGOEMPRESA AND CE.CODIGOPERCALCULO = PC.CODIGOPERCALCULO "
         "where CE.CODIGOEMPRESA = :pCodigoEmpresa AND CE.CodigoFuncContr = :pCodigoFuncContr AND "
         "E.REMUNRESCISAO in (1,2) AND PC.CODIGOTIPOCALC = 1 AND PC.COMPET = :pCompet  ORDER BY 1";
}

// Here the class type comes first, so ORDER BY 1, 2 keeps the rows of one class type together,
// with kind 1 before kind 2 inside it.
std::string SQLRemunResilicao(pl::TTipoCon tipoCon) {
  return "select  CP.CODIGOPROFTIPOAULA , E.REMUNRESCISAO, CP.VALOREVENTO , cast(" + DiasPeriodoSQL(tipoCon) +
         " as integer) AS DIASMES , CP.CODIGOEVENTO , E.DESCREVENTO "
         "from CALCULOPROF CP join EVENTO E ON CP.CODIGOEVENTO = E.CODIGOEVENTO "
         "join PERIODOCALCULO PC on CP.CODIGOEMPRESA = PC.CODIGOEMPRESA AND CP.CODIGOPERCALCULO = PC.CODIGOPERCALCULO "
         "where CP.CODIGOEMPRESA = :pCodigoEmpresa AND CP.CodigoFuncContr = :pCodigoFuncContr AND "
         "E.REMUNRESCISAO in (1,2) AND PC.CODIGOTIPOCALC = 1 AND PC.COMPET = :pCompet  ORDER BY 1, 2";
}

// Only the proportional part is stretched to 30 days: integral 1000 and proportional 1500 with 10
// leave days give 1000 + 1500 / 20 * 30 = 3250. The test for 30 days or more must stay ahead of
// the division, whose divisor would be 0 at 30.
double RemuneracaoMes(double integral, double proporcional, int diasAfastamento) {
  if (diasAfastamento <= 0) return integral + proporcional;
  if (diasAfastamento >= 30) return 0;
  return integral + proporcional / (30 - diasAfastamento) * 30;
}

double RemuneracaoRescisao(double integral, double proporcional, int diasTrabalhados) {
  return integral + pl::Dividir(proporcional, diasTrabalhados) * 30;
}

namespace {
// Numbers months consecutively across years, so December 2023 (24288) and January 2024 (24289)
// differ by 1.
int Mes(pl::TDateTime d) { return pl::YearOf(d) * 12 + pl::MonthOf(d); }
}  // namespace

std::array<double, 3> UltimosSalarios(const std::vector<TEventoMesRescisao>& eventos,
                                      const std::vector<TAfastamentoMesRescisao>& afastamentos, pl::TDateTime compet,
                                      pl::TDateTime admissao, bool profNovo, int& diasAfastamentoMesAnterior,
                                      TnObservadorUltimosSalarios* observador) {
  std::array<double, 3> r{};
  diasAfastamentoMesAnterior = 0;
  const int mesRescisao = Mes(compet);
  // Leave days of a month, admission days included.
  auto diasAfastamento = [&](pl::TDateTime mesCompet) {
    int dias = 0;
    for (const auto& a : afastamentos) {
      // A leave belongs to the month whose first day equals its Compet, since the caller passes
      // the start of the month.
      if (pl::DateOf(a.Compet) != pl::DateOf(mesCompet)) continue;
      // The leave is clipped to the payroll period and both ends count: the 10th to the 14th is 5
      // days. Several leaves in a month add up.
      const pl::TDateTime inicio = std::max(a.DataAfast, a.DataInicialFolha);
      const pl::TDateTime fim = std::min(a.DataTermino, a.DataFinalFolha);
      dias += static_cast<int>(std::trunc(fim - inicio + 1));
    }
    if (admissao > mesCompet) dias += static_cast<int>(pl::Round(admissao - mesCompet + 1));
    return dias;
  };
  int mesAtual = 0, dias = 0, posicao = 0;
  double integral = 0, proporcional = 0;
  const TEventoMesRescisao* anterior = nullptr;
  // 34 for the month before the termination, 33 and 32 for the earlier
  // ones; a month further back has no place.
  auto temLugar = [&] { return posicao >= 0 && posicao <= 2; };
  auto fecharMes = [&] {
    const double valor = RemuneracaoMes(integral, proporcional, dias);
    if (temLugar()) {
      r[static_cast<std::size_t>(posicao)] = valor;
      if (observador != nullptr) observador->FecharMes(posicao, integral, proporcional, dias, valor);
    }
    // Sums are cleared even for a month without a place, so they can't leak into the next one.
    integral = proporcional = 0;
  };
  for (const TEventoMesRescisao& e : eventos) {
    const int mes = Mes(e.Compet);
    // Stops at the first row of the termination month, so rows must come in ascending month order,
    // with each month's rows together.
    if (mes == mesRescisao) break;
    // Skipped before the month change is checked, so a month holding only this event opens no
    // month.
    if (profNovo && e.CodigoEvento == 5002) continue;
    if (mes != mesAtual) {
      if (mesAtual != 0) fecharMes();
      mesAtual = mes;
      // Terminating in March, February gets 2, January 1 and December 0; November gives -1 and is
      // dropped when closed.
      posicao = 2 - (mesRescisao - 1 - mesAtual);
      anterior = nullptr;
      dias = diasAfastamento(pl::StartOfTheMonth(e.Compet));
      if (mes == mesRescisao - 1) diasAfastamentoMesAnterior = dias;
    }
    if (e.Remuneracao == 1)
      proporcional += e.Valor;
    else
      integral += e.Valor;
    if (observador != nullptr && temLugar()) observador->Linha(posicao, e);
    // Consecutive rows of one integral event above 5000: only the last counts.
    if (anterior != nullptr && anterior->Remuneracao == e.Remuneracao && anterior->CodigoEvento == e.CodigoEvento &&
        e.Remuneracao == 2 && e.CodigoEvento > 5000)
      integral -= anterior->Valor;
    anterior = &e;
  }
  if (mesAtual != 0)
    fecharMes();
  else if (observador != nullptr)
    observador->FecharMes(0, 0, 0, 0, 0);
  return r;
}
