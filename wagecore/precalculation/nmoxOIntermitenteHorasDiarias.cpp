/*
 * Splits a total of minutes among worked days so that the parts are whole minutes. The setters
 * load the days, the total and the mode; CalcularHorasProporcionais then runs four private steps,
 * each reading what the one before left in the map of days. A vector beside the map keeps the
 * sorted order for the last step. Load the list again before a second calculation, because the
 * per-day sums are accumulated in place.
 */
#include "wagecore/precalculation/nmoxOIntermitenteHorasDiarias.h"

#include <algorithm>
#include <cmath>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Rounding.h"

TnmoxOIntermitenteHorasDiarias& TnmoxOIntermitenteHorasDiarias::ListaDiasTrabalhadosIntermitente(
    std::vector<TDataHoraTrabalhadaIntermitente>& lista) {
  // The sort is stable, so days with equal minutes keep the caller's order, which decides who
  // receives a leftover minute first.
  std::stable_sort(lista.begin(), lista.end(),
                   [](const auto& a, const auto& b) { return a.HorasTrabalhadas > b.HorasTrabalhadas; });
  FListaValoresCalculados.clear();
  FOrdem.clear();
  for (const TDataHoraTrabalhadaIntermitente& dia : lista) {
    // The key is date plus minutes, so the same date with different minutes is accepted as a
    // separate entry.
    if (!FListaValoresCalculados.emplace(dia, TDataHoraTrabalhadaValoresCalculados{}).second)
      throw pl::Exception("Dia trabalhado repetido na lista de dias do intermitente: " +
                          pl::DateToStr(dia.DiaTrabalhado));
    FOrdem.push_back(dia);
  }
  return *this;
}

TnmoxOIntermitenteHorasDiarias& TnmoxOIntermitenteHorasDiarias::TotalHorasEventoCalculado(double totalHorasCalculado) {
  FTotalHorasEventoCalculado = totalHorasCalculado;
  return *this;
}

TnmoxOIntermitenteHorasDiarias& TnmoxOIntermitenteHorasDiarias::CalcularProporcaoAPartirDoLancamentoManual(
    bool lancamentoManual) {
  FLancamentoManualIntermitenteMovim = lancamentoManual;
  return *this;
}

// What the truncated parts of all rounds have not yet used, divided equally by the number of days.
double TnmoxOIntermitenteHorasDiarias::HorasProporcionaisDiariasRestante() const {
  if (FListaValoresCalculados.empty()) return 0;
  double tomado = 0;
  for (const auto& [dia, v] : FListaValoresCalculados)
    for (double x : v.TotaisCalculadosProporcionais) tomado += std::trunc(x);
  return (FTotalHorasEventoCalculado - tomado) / static_cast<double>(FListaValoresCalculados.size());
}

std::int64_t TnmoxOIntermitenteHorasDiarias::HoraMinutoFinalCalculado() const {
  std::int64_t total = 0;
  for (const auto& [dia, v] : FListaValoresCalculados) total += v.HoraMinutoFinal;
  return total;
}

// The lookup needs both date and minutes to match; a day that is not in the list gives 0.
std::int64_t TnmoxOIntermitenteHorasDiarias::HoraMinutoFinal(const TDataHoraTrabalhadaIntermitente& dia) const {
  const auto it = FListaValoresCalculados.find(dia);
  return it == FListaValoresCalculados.end() ? 0 : it->second.HoraMinutoFinal;
}

void TnmoxOIntermitenteHorasDiarias::CalcularHorasProporcionais() {
  // Written as a negated comparison, the test also refuses NaN, besides zero and negative totals.
  if (!(FTotalHorasEventoCalculado > 0) || FListaValoresCalculados.empty())
    throw pl::Exception("É necessário informar as horas totais e a lista de dias trabalhados!");
  // The spread must add up to whole minutes: a total with a fraction of a
  // minute would leave a leftover that never reaches 0.
  if (FLancamentoManualIntermitenteMovim) FTotalHorasEventoCalculado = pl::Round(FTotalHorasEventoCalculado);
  FHorasProporcionaisDiariasSemCalculo =
      FTotalHorasEventoCalculado / static_cast<double>(FListaValoresCalculados.size());
  EncontrarPesoProporcionalNaEscala();
  CalcularTotaisProporcionais();
  CalcularValorFinalSemRateio();
  RatearHoraMinutoNaLista();
}

void TnmoxOIntermitenteHorasDiarias::EncontrarPesoProporcionalNaEscala() {
  double maior = 0;
  // Weights are relative to the longest day: 480 and 240 minutes give 1 and 0.5.
  for (const auto& [dia, v] : FListaValoresCalculados) maior = std::max(maior, dia.HorasTrabalhadas / 60.0);
  for (auto& [dia, v] : FListaValoresCalculados) {
    if (!FLancamentoManualIntermitenteMovim || maior <= 0)
      v.PesoProporcao = 1;  // days without scheduled minutes share equally
    else
      v.PesoProporcao = (dia.HorasTrabalhadas / 60.0) / maior;
  }
}

void TnmoxOIntermitenteHorasDiarias::CalcularTotaisProporcionais() {
  const double dias = static_cast<double>(FListaValoresCalculados.size());
  double parte = FTotalHorasEventoCalculado / dias;
  double tomado = 0;
  // Each round shares out what truncation left over from the rounds before. With a total of 600
  // and weights 1 and 0.5, the shares start at 300 and 150, then 75 and 37.5, and after five
  // rounds the whole parts add up to 400 and 198; the last 2 minutes are split equally, giving 401
  // and 199.
  for (int i = 0; i < QuantidadeDeCalculosParaExecutar(); ++i) {
    for (auto& [dia, v] : FListaValoresCalculados) {
      const double x = FLancamentoManualIntermitenteMovim ? parte * v.PesoProporcao : dia.HorasTrabalhadas;
      v.TotaisCalculadosProporcionais.resize(static_cast<std::size_t>(i) + 1);
      v.TotaisCalculadosProporcionais[static_cast<std::size_t>(i)] = x;
      tomado += std::trunc(x);
    }
    parte = (FTotalHorasEventoCalculado - tomado) / dias;
  }
}

void TnmoxOIntermitenteHorasDiarias::CalcularValorFinalSemRateio() {
  const double restante = HorasProporcionaisDiariasRestante();
  for (auto& [dia, v] : FListaValoresCalculados) {
    for (double x : v.TotaisCalculadosProporcionais) v.HoraFinalSemRateio += std::trunc(x);
    // Outside manual mode the remainder is dropped, so each day keeps its own scheduled minutes.
    if (FLancamentoManualIntermitenteMovim) v.HoraFinalSemRateio += restante;
  }
}

void TnmoxOIntermitenteHorasDiarias::RatearHoraMinutoNaLista() {
  double somaTrunc = 0;
  for (const auto& [dia, v] : FListaValoresCalculados) somaTrunc += std::trunc(v.HoraFinalSemRateio);
  // Whole leftover minutes, one to each day in the order of the list.
  std::int64_t sobra =
      FLancamentoManualIntermitenteMovim ? std::llround(FTotalHorasEventoCalculado - somaTrunc) : 0;
  // The leftover is at most one minute per day, so a single pass is enough: 100 minutes over three
  // equal days give 33 each and one left over, ending as 34, 33 and 33.
  for (const TDataHoraTrabalhadaIntermitente& dia : FOrdem) {
    TDataHoraTrabalhadaValoresCalculados& v = FListaValoresCalculados.at(dia);
    const std::int64_t passo = sobra > 0 ? 1 : 0;
    v.HoraMinutoFinal = static_cast<std::int64_t>(std::trunc(v.HoraFinalSemRateio)) + passo;
    sobra -= passo;
  }
}
