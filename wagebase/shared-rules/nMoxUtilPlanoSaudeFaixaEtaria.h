#pragma once
// Validation of an age band of a health-plan operator's price list before it
// is saved.
#include <cstdint>

#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"

class TnMoxUtilPlanoSaudeFaixaEtaria {
 public:
  // The band being saved: company, operator, plan type and competence of the
  // price list, the state of the editing dataset, the ages and the values.
  std::int32_t CodigoEmpresa = 0;
  std::int32_t CodigoOutEmpEmp = 0;
  std::int32_t CodigoTipoPlanoSaude = 0;
  pl::TDateTime Compet = 0;
  pl::TDataSetState DataSetState = pl::TDataSetState::dsBrowse;
  std::int32_t IdadeFim = 0;
  std::int32_t IdadeInicio = 0;
  double ValorDependente = 0;
  double ValorEmpDependente = 0;
  double ValorEmpTitular = 0;
  double ValorTitular = 0;

  // Raises on the first failed rule. A new band (insert state) must have
  // ages in order, not negative, and clear of the bands already stored for
  // the same price list; every band needs a value for the holder, the
  // company for the holder or the dependant.
  void ValidarDados() const;
};
