#pragma once
// Spread of an intermittent receipt's hours over the days worked in the
// convocation: each day keeps its own minutes, or, when the movement's hours
// were launched by hand, receives a share of the total weighted by its
// scheduled minutes, the shares adding up to the total in whole minutes.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "wagecore/precalculation/nmoxOPreCalculo.h"

struct TDataHoraTrabalhadaValoresCalculados {
  double PesoProporcao = 0;
  double HoraFinalSemRateio = 0;
  std::int64_t HoraMinutoFinal = 0;
  std::vector<double> TotaisCalculadosProporcionais;
  void IniciarRecord() { *this = TDataHoraTrabalhadaValoresCalculados{}; }
};

// Key of a worked day: both fields.
struct TChaveDiaTrabalhado {
  bool operator()(const TDataHoraTrabalhadaIntermitente& a, const TDataHoraTrabalhadaIntermitente& b) const {
    return std::pair(a.DiaTrabalhado, a.HorasTrabalhadas) < std::pair(b.DiaTrabalhado, b.HorasTrabalhadas);
  }
};

class TnmoxOIntermitenteHorasDiarias {
 public:
  using TLista = std::map<TDataHoraTrabalhadaIntermitente, TDataHoraTrabalhadaValoresCalculados, TChaveDiaTrabalhado>;

  // Sorts the caller's list by minutes, largest first, and starts one entry
  // per day; a day given twice is refused.
  TnmoxOIntermitenteHorasDiarias& ListaDiasTrabalhadosIntermitente(
      std::vector<TDataHoraTrabalhadaIntermitente>& lista);
  TnmoxOIntermitenteHorasDiarias& TotalHorasEventoCalculado(double totalHorasCalculado);
  TnmoxOIntermitenteHorasDiarias& CalcularProporcaoAPartirDoLancamentoManual(bool lancamentoManual);
  void CalcularHorasProporcionais();

  double HorasProporcionaisDiariasSemCalculo() const { return FHorasProporcionaisDiariasSemCalculo; }
  const TLista& ListaValoresCalculados() const { return FListaValoresCalculados; }
  double HorasProporcionaisDiariasRestante() const;
  std::int64_t HoraMinutoFinalCalculado() const;
  int QuantidadeDeCalculosParaExecutar() const { return FLancamentoManualIntermitenteMovim ? 5 : 1; }
  // Final minutes of a day of the list.
  std::int64_t HoraMinutoFinal(const TDataHoraTrabalhadaIntermitente& dia) const;

 private:
  void EncontrarPesoProporcionalNaEscala();
  void CalcularTotaisProporcionais();
  void CalcularValorFinalSemRateio();
  void RatearHoraMinutoNaLista();

  double FTotalHorasEventoCalculado = 0;
  double FHorasProporcionaisDiariasSemCalculo = 0;
  bool FLancamentoManualIntermitenteMovim = false;
  TLista FListaValoresCalculados;
  // The days in the order of the sorted list; the leftover minutes go to
  // them in this order.
  std::vector<TDataHoraTrabalhadaIntermitente> FOrdem;
};
