#include "wagecore/services/nmoxValidacoesContratoVerdeAmarelo.h"

#include "platform/core/StrUtils.h"

bool TnValidacoesContratoVerdeAmarelo::EhCategoriaContratoVerdeAmarelo() const {
  return FCategoriaEsocial == 107 || FCategoriaEsocial == 108;
}

bool TnValidacoesContratoVerdeAmarelo::AnteciparDecimoTerceiroEFerias() const {
  return pl::StrToIntDef(pl::Trim(FAntecipDecimoTerceiroeFerias), 0) == 1;
}

bool TnValidacoesContratoVerdeAmarelo::Antecipa13FeriasEEhContratoVerdeAmarelo() const {
  return AnteciparDecimoTerceiroEFerias() && EhCategoriaContratoVerdeAmarelo();
}
