#pragma once
// Whether a company has an eSocial admission transaction (S-2200 of an
// employee, S-2300 of a worker without bond) in a given status for given
// contracts, and which one. Offered to the other modules of the suite.
#include <cstdint>
#include <string>

class TnMoxVerificareSocialTransacaoEnvio {
 public:
  int CodigoEmpresa = 0;
  // ESOCIALTRANSACAO.STATUS to look for.
  int Status = 0;
  // Kept for the caller; the lookup does not read them.
  std::string Tabela;
  std::string Campo;
  // The contract codes, as a selection text ("1..3;7"); empty: any contract.
  std::string Valor;
  // The transaction found; 0 when none.
  std::int64_t CodigoeSocialTransacao = 0;

  // Of several transactions that match, the one with the highest code.
  void VerificareSocialTransacaoEnvio();

 private:
  void PegareSocialTransacaoEnvio();
};
