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

bool NaturezaEmAvos13(int natRubr) {
  switch (natRubr) {
    case 5001:
    case 5005:
    case 5504:
    case 6001:
    case 6002:
    case 9214:
      return true;
    default:
      return false;
  }
}

TnQuantidadeRubricaeSocial QuantidadeRubricaeSocial(int tipoReferencia, double referencia, int natRubr) {
  if ((tipoReferencia == trevValor || tipoReferencia == trevNenhuma) && NaturezaEmAvos13(natRubr))
    return QuantidadeRubricaeSocial(trevUnidade, referencia);
  return QuantidadeRubricaeSocial(tipoReferencia, referencia);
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
