#pragma once
// Queries about the eSocial preliminary worker registrations (event S-2190).
#include <cstdint>
#include <string>

namespace pl {

class TnSQLeSocialS2190 {
 public:
  // Preliminary registrations of the run's companies that were never linked
  // to a contract: CODIGOEMPRESA, CPFFUNC, NOMEFUNC, grouped by company.
  // Written for the run's temporary table: %0:d is the calculation id.
  static std::string PegarSqlCadastroPreliminarCalculo();
};

class TnMoxeSocialGravarEventoS2190 {
 public:
  // The latest S-2190 transaction processed by the eSocial (status 8 or 15)
  // of a company for a worker: CPF (digits), eSocial registration number
  // ("0" or empty: any) and preliminary contract (0: any); 0 when none was
  // sent.
  static std::int64_t PegarTransacaoS2190Enviado(int empresa, const std::string& cpf, const std::string& matricula,
                                                 int contrato);
};

}  // namespace pl
