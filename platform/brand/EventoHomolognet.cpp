/*
 * Chooses the filling rule of a code by range, and code by code below 100, without reading the
 * database.
 */
#include "platform/brand/EventoHomolognet.h"

namespace pl {

TnEventoHomolognet EventoHomolognet(int codigo) {
  using R = TnRegraHomolognet;
  // Zero and negative codes leave with this entry, their own code as the rubric and no rule.
  TnEventoHomolognet e{codigo, codigo, R::Nenhuma};
  if (codigo <= 0) return e;
  // This test must come before the range from 10000, which would otherwise make 30050 a discount.
  if (codigo == 30050) {
    e.Regra = R::HorasBase;
  } else if (codigo >= 10000) {
    e.Regra = R::Desconto;
  } else if (codigo >= 100) {
    e.Regra = R::Externa;
  } else {
    switch (codigo) {
      case 1: e.Regra = R::Salario; break;
      case 3: e.Regra = R::Comissao; break;
      case 4: e.Regra = R::HoraExtra; break;
      case 5:
      case 35: e.Regra = R::SoCodigo; break;
      case 7: e.Regra = R::SomaForaRescisao; break;
      case 12: e.Regra = R::AdicionalNoturno; break;
      case 13:
      case 14:
      case 18:
      case 19: e.Regra = R::Percentual; break;
      case 15:
      case 16: e.Regra = R::Quantidade; break;
      case 17: e.Regra = R::Proporcional; break;
      // The remaining codes from 1 to 99, such as 2 or 20, end here and add their value.
      default: e.Regra = R::Soma; break;
    }
  }
  return e;
}

}  // namespace pl
