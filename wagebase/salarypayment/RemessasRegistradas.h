#pragma once
// The payees of the recorded bank salary files (REMESSASALARIOFAV): written
// with the file's number, read by a second export of the period (the
// earlier file named, so the bank does not pay twice) and by a calculation
// that moves a net a recorded file holds (the file is stale).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Variant.h"

namespace pl {
class TnAviso;
}

// A payee of a file: contract ("F", "P" beneficiary of contract Codigo) or
// third party ("T"), and what the file paid it, in cents.
struct TnFavorecidoRemessa {
  int Empresa = 0;
  std::string Tipo;
  int Codigo = 0;
  int CodigoBenef = 0;
  std::int64_t Centavos = 0;
  bool operator==(const TnFavorecidoRemessa& o) const {
    return Empresa == o.Empresa && Tipo == o.Tipo && Codigo == o.Codigo && CodigoBenef == o.CodigoBenef;
  }
};

// The paying account of a file and its number.
struct TnContaRemessa {
  int Empresa = 0, Estab = 0, Banco = 0, Agencia = 0;
  std::string Conta;
  int Numero = 0;
};

// A recorded file of a period, as the record holds it.
struct TnRemessaRegistrada {
  TnContaRemessa Conta;
  std::string Nome;
  pl::TDateTime Data = 0;
  std::int64_t Centavos = 0;
  std::vector<TnFavorecidoRemessa> Favorecidos;
  // The contracts (company, contract) whose net moved since the file.
  std::vector<std::pair<int, int>> LiquidosMudados;
};

// Records the payees of the file `conta` paid for `periodo` (replacing what
// an earlier record of that number held): the contracts' net read now.
void RegistrarFavorecidosRemessa(const TnContaRemessa& conta, int periodo,
                                 const std::vector<TnFavorecidoRemessa>& favorecidos);
// The payees recorded with the file `conta` (its number), with what it paid each.
std::vector<TnFavorecidoRemessa> FavorecidosDaRemessa(const TnContaRemessa& conta);
// The recorded files paying period `periodo` of the companies of
// `empresas` (a selection; "" every company), each with the contracts whose
// net moved since.
std::vector<TnRemessaRegistrada> RemessasDoPeriodo(const std::string& empresas, int periodo);
// "arquivo 3 (caminho), gerado em dd/mm/aaaa hh:nn, total de R$ 1.234,56"
std::string DescreverRemessa(const TnRemessaRegistrada& r);
// "contrato 1 da empresa 1" / "contratos 1, 3 da empresa 1; 2 da empresa 2"
std::string DescreverContratos(const std::vector<std::pair<int, int>>& contratos);
// Warns, under its own title, of each recorded file of the period whose
// contracts' nets moved since it was written, naming the file, its number
// and the contracts: the file would pay the old nets.
void AvisarRemessasDesatualizadas(pl::TnAviso& aviso, const std::string& empresas, int periodo);
