#pragma once
// Queries about the eSocial preliminary worker registrations (event S-2190).
#include <cstdint>
#include <string>

#include "platform/ledger/eSocialExclusao.h"

namespace pl {

class TnSQLeSocialS2190 {
 public:
  // Preliminary registrations of the run's companies that were never linked
  // to a contract: CODIGOEMPRESA, CPFFUNC, NOMEFUNC, grouped by company.
  // Written for the run's temporary table: %0:d is the calculation id.
  static std::string PegarSqlCadastroPreliminarCalculo();
};

// TnMoxeSocialGravarEventoS2190 (with PegarTransacaoS2190Enviado) is
// declared in eSocialExclusao.h.

}  // namespace pl
