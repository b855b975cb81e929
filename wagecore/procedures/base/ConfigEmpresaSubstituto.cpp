#include "wagecore/procedures/base/ConfigEmpresaSubstituto.h"

TUsarCalculoPatronaleSocial& UsarCalculoPatronaleSocialAtual() {
  static TUsarCalculoPatronaleSocial atual;
  return atual;
}
