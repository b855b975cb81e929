#include "platform/ledger/eSocialQuantidadeRubrica.h"

#include <cmath>

namespace pl {

namespace {
double Centesimos(double v) { return std::round(v * 100.0) / 100.0; }
}  // namespace

TnQuantidadeRubricaeSocial QuantidadeRubricaeSocial(int tipoReferencia, double referencia) {
  TnQuantidadeRubricaeSocial r;
  if (!(referencia > 0.005)) return r;
  switch (tipoReferencia) {
    case trevHora:
    case trevMedia:
      r.Qtd = Centesimos(referencia / 60.0);
      break;
    case trevPercentual:
    case trevImposto:
      if (Centesimos(referencia) <= 999.99) r.Fator = Centesimos(referencia);
      break;
    case trevValor:
      break;
    default:
      r.Qtd = Centesimos(referencia);
  }
  if (r.Qtd < 0.005) r.Qtd = 0;
  if (r.Fator < 0.005) r.Fator = 0;
  return r;
}

double ReferenciaRubricaeSocial(int tipoReferencia, double qtdRubr, double fatorRubr) {
  switch (tipoReferencia) {
    case trevHora:
    case trevMedia:
      return Centesimos(qtdRubr * 60.0);
    case trevPercentual:
    case trevImposto:
      return fatorRubr > 0 ? fatorRubr : qtdRubr;
    default:
      return qtdRubr;
  }
}

}  // namespace pl
