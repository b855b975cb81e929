#pragma once
// The payments of the recorded bank salary files (REMESSASALARIOFAV): written
// with the file's number, each with what it pays (a period's payroll, a
// vacation receipt, a termination ...); read by an export that would pay
// one of them again (the earlier file named, so the bank does not pay
// twice) and by a calculation that changes or removes a net a recorded file
// pays (the file is stale).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Variant.h"

namespace pl {
class TnAviso;
}
struct TnFonteAlterada;

// What a line pays, the export's kind of payment (its GerarVlr option).
enum TnTipoPagto : int {
  tpNaoIdentificado = 0,  // paid by a file of an earlier version, what it paid not told apart
  tpFolha = 1,            // a period's payroll (monthly, advance, 13th ...)
  tpFerias = 2,           // a vacation receipt
  tpRescisao = 3,         // a termination or a complement of it
  tpTerceiro = 4,         // a payment to a third party
  tpIntermitente = 5,     // an intermittent receipt
  tpResilicao = 6,        // a resilição
};

// A payment of a file: to a contract ("F", "P" beneficiary of contract
// Codigo) or a third party ("T"), what it pays and what the file paid, in
// cents. The key of what it pays: a payroll its period; a receipt its
// acquisition start (DataFonte), vacation start (DataFonte2) and sequence
// (SeqFonte); a termination its complement (SeqFonte, 0 the termination
// itself); a third party's payment its competence and payment date; an
// intermittent receipt its competence and call; a resilição its sequence.
struct TnFavorecidoRemessa {
  int Empresa = 0;
  std::string Tipo;
  int Codigo = 0;
  int CodigoBenef = 0;
  std::int64_t Centavos = 0;
  int TipoPagto = tpFolha;
  // The payroll's period; for the other kinds the file's period (0: none),
  // not part of what is paid.
  int Periodo = 0;
  pl::TDateTime DataFonte = 0, DataFonte2 = 0;
  int SeqFonte = 0;
  // A payment the file may make, not one it is known to make: a file an
  // earlier version recorded without what it paid (the update's reading).
  bool Talvez = false;
  // The same payee paid for the same thing.
  bool operator==(const TnFavorecidoRemessa& o) const;
};

// The paying account of a file and its number.
struct TnContaRemessa {
  int Empresa = 0, Estab = 0, Banco = 0, Agencia = 0;
  std::string Conta;
  int Numero = 0;
};

// A payment whose net moved since the file was written: what the file paid
// for (`Antes`, the net then) and the net now (none: the calculation
// removed what was paid).
struct TnLiquidoMudado {
  TnFavorecidoRemessa Favorecido;
  std::int64_t Antes = 0;
  std::optional<std::int64_t> Agora;
};

// A recorded file, as the record holds it. Number 0 of an account stands
// for the files an earlier version recorded there without what they paid
// (`Nome` then lists them, `Arquivos` says how many): its payments are what
// they may pay.
struct TnRemessaRegistrada {
  TnContaRemessa Conta;
  std::string Nome;
  pl::TDateTime Data = 0;
  int Arquivos = 1;
  std::int64_t Centavos = 0;
  std::vector<TnFavorecidoRemessa> Favorecidos;
  // Its payments whose net moved, or was removed, since the file.
  std::vector<TnLiquidoMudado> Mudados;
};

// Records the payments of the file `conta` (replacing what an earlier record
// of that number held), each with the net of what it pays, read now.
void RegistrarFavorecidosRemessa(const TnContaRemessa& conta,
                                 const std::vector<TnFavorecidoRemessa>& favorecidos);
// The payments recorded with the file `conta` (its number), with what it paid each.
std::vector<TnFavorecidoRemessa> FavorecidosDaRemessa(const TnContaRemessa& conta);
// The recorded file `conta` (its number), with the payments whose net moved;
// none when no payment of it is recorded.
std::optional<TnRemessaRegistrada> RemessaRegistrada(const TnContaRemessa& conta);
// The recorded files that pay any of `pagos` (the same payee for the same
// thing), each whole, with the payments whose net moved.
std::vector<TnRemessaRegistrada> RemessasQuePagam(const std::vector<TnFavorecidoRemessa>& pagos);
// "arquivo 3 (caminho), gerado em dd/mm/aaaa hh:nn, total de R$ 1.234,56"
std::string DescreverRemessa(const TnRemessaRegistrada& r);
// "contrato 1 da empresa 1" / "contratos 1, 3 da empresa 1; 2 da empresa 2"
std::string DescreverContratos(const std::vector<std::pair<int, int>>& contratos);
// What the payments pay, each with its article: "do contrato 1 da empresa 1"
// (a payroll's, the contracts grouped), "do recibo de férias de ...", "da
// rescisão do contrato 3 da empresa 2"; joined by "; ".
std::string DescreverPagamentos(const std::vector<TnFavorecidoRemessa>& pagamentos);
// Of a file's moved payments: "os líquidos do contrato 1 da empresa 1
// mudaram depois dele" and, for those removed, "a rescisão do contrato 3 da
// empresa 2 foi removida depois dele"; joined by "; ".
std::string DescreverMudancas(const std::vector<TnLiquidoMudado>& mudados);
// Names, under its own title, each recorded file paying a net of `fontes`
// (the sources a calculation changed or removed) that moved since the file
// was written or is gone: the file, its number, what it pays of the sources
// and the road to mend it (its re-send).
void NomearRemessasDesatualizadas(const std::vector<TnFonteAlterada>& fontes, pl::TnAviso& aviso);
