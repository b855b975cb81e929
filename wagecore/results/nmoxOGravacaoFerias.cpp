#include "wagecore/results/nmoxOGravacaoFerias.h"

#include <cmath>

bool GravaEventoFeriasNaRescisao(std::string_view codigoEstrut) {
  const std::string_view inicio = codigoEstrut.substr(0, 5);
  return inicio == "05.10" || inicio == "05.11" || inicio == "05.20";
}

int QuantidadeParcelasAbono(double referencia, TTipoReferEvento referInterna) {
  if (referInterna != treDia) return 1;
  return static_cast<int>(std::nearbyint(referencia));  // default rounding mode: halves to even
}

pl::TDateTime DataValeAbono(pl::TDateTime inicioFerias, pl::TDateTime fimFerias, double diasAbono,
                            pl::TDateTime dataAbono) {
  if (diasAbono > 0 && inicioFerias != dataAbono) return fimFerias - diasAbono + 1;
  return fimFerias + 1;
}

std::vector<TValeFerias> ValesFerias(const TReciboValesFerias& recibo, double totalAbono, int quantidadeAbono,
                                     pl::TDateTime dataPgto, double valorEvento5020) {
  std::vector<TValeFerias> vales;
  if (totalAbono > 0) {
    const pl::TDateTime data = DataValeAbono(recibo.InicioFerias, recibo.FimFerias, recibo.DiasAbono, recibo.DataAbono);
    vales.push_back({98, quantidadeAbono, data, data, totalAbono});
  }
  if (recibo.NumeroParcelasDebito > 0)
    vales.push_back({99, recibo.NumeroParcelasDebito, recibo.CompetInicialParcelas, dataPgto, valorEvento5020});
  return vales;
}
