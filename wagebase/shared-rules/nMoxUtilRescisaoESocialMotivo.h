#pragma once
// Whether the eSocial dismissal motive linked to a termination cause is valid
// at the termination date and fits the worker's eSocial category.
#include <cstdint>

#include "platform/core/Variant.h"
#include "platform/ledger/eSocialMotivoCategoria.h"

class TnMoxUtilRescisaoESocialMotivo {
 public:
  // Termination cause (CAUSADEMISSAO.CODIGOCAUSA), worker category code and
  // termination date.
  std::int32_t CausaRescisao = 0;
  std::int32_t CategoriaESocial = 0;
  pl::TDateTime DataRescisao = 0;
  // Filled by the check: the motive's validity start, the motive and the
  // category.
  pl::TDateTime DataInicio = 0;
  pl::TneSocialMotivoDesligamento EnumDesligamento = pl::TneSocialMotivoDesligamento::nmdNenhum;
  pl::TneSocialCategoria EnumCategESocial = pl::TneSocialCategoria::nctNenhuma;

  // Raises when the cause has no motive link, when the motive does not admit
  // the category, or when the termination date lies outside the motive's
  // validity. Terminations before 2014 are not checked.
  void VerificarVigenciaMotivoESocial();

  // The termination date is on or after 1 January 2014.
  bool ValidarDataRescisaoSuperiorMotivoeSocial() const;
  // From the motive's start on, motives 40 and 41 admit only apprentices.
  bool EhCategoriaIncorreta() const;
  bool DataRescisaoEhInferiorVigencia(pl::TDateTime inicio) const;
  bool DataRescisaoEstaForaDatasVigencia(pl::TDateTime inicio, pl::TDateTime fim) const;
};
