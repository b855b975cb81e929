#pragma once
// What the audits of the payroll against the accounting read besides the
// payroll's own tables: the postings of the payroll's accounting run,
// replayed without posting, and the accounting movement of the credit
// accounts in the payroll period.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Variant.h"

namespace auditoria {

// One posting of the replay: its company, credit account, value and the
// accounting table that produced it.
struct TLancamentoReplay {
  int CodigoEmpresa = 0;
  std::int64_t ContaCredito = 0;
  double Valor = 0;
  int CodigoTabCtb = 0;
};

// The request of a replay: the companies, establishments and processing
// group, the reference company and period, the calculation type and the
// posting date.
struct TPedidoReplay {
  std::string Empresas;
  std::string Estabs;
  int CodigoGrupoProc = 0;
  int CodigoEmpresa = 0;
  int CodigoPerCalculo = 0;
  int CodigoTipoCalc = 0;
  pl::TDateTime DataLcto = 0;
};

using TReplayContabil = std::function<std::vector<TLancamentoReplay>(const TPedidoReplay&)>;
// The replay in use; by default the payroll's accounting run in its audit
// mode, which computes the postings without posting them.
TReplayContabil& ReplayContabil();
std::vector<TLancamentoReplay> ReplayDaContabilizacao(const TPedidoReplay& pedido);

// The movement of one account of one company in the payroll period (debits
// less credits or credits less debits, by the account's class).
struct TMovimentoConta {
  int CodigoEmpresa = 0;
  std::int64_t ContaCTB = 0;
  double ValorMovimento = 0;
};

// The request of the movement: the posting companies, the reference company
// and period; with `porCodigoPeriodo` the periods of every company with the
// period's code instead of those of its type and competence; with
// `semOrigem` the entries without origin key in place of those with one.
struct TPedidoMovimento {
  std::string Empresas;
  int CodigoEmpresa = 0;
  int CodigoPerCalculo = 0;
  bool PorCodigoPeriodo = false;
  bool SemOrigem = false;
};

using TMovimentoContabil = std::function<std::vector<TMovimentoConta>(const TPedidoMovimento&)>;
// The movement in use; by default read from the accounting entries table.
TMovimentoContabil& MovimentoContabil();
std::vector<TMovimentoConta> MovimentoDeLctoCtb(const TPedidoMovimento& pedido);

}  // namespace auditoria

namespace auditoria {

// A payroll debit of the audited kind reached from an event of an
// accounting table: its company, table, debit key, GPS type (INSS) and value.
struct TDebitoTabela {
  int CodigoEmpresa = 0;
  int CodigoTabCtb = 0;
  std::string Chave;
  int TipoGPS = 0;
  double Valor = 0;
};

// The payroll value of one credit account of a company, for the comparison
// with the account's movement.
struct TContaFolha {
  int CodigoEmpresa = 0;
  std::int64_t ContaCredito = 0;
  int CodigoTabCtb = 0;
  double Valor = 0;
  bool operator==(const TContaFolha&) const = default;
};

// The credit accounts of the kept postings (those of a table of the
// company's debits), in the order of their first posting. INSS: an account
// keeps the debits of the table of its first posting, of the first GPS type
// met under that table. Union contribution: an account takes the debits of
// every table that reaches it, each table once. Accounts not above 0 take
// part in no comparison.
std::vector<TContaFolha> ContasINSS(const std::vector<TDebitoTabela>& debitos,
                                    const std::vector<TLancamentoReplay>& lancamentos);
std::vector<TContaFolha> ContasSindical(const std::vector<TDebitoTabela>& debitos,
                                        const std::vector<TLancamentoReplay>& lancamentos);

}  // namespace auditoria
