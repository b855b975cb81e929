#pragma once
// How the provision in days writes a row's statements: inside an open write
// transaction (the run's) they simply run in it, and the caller's save
// point decides what a failure undoes (the run's loop undoes the employee
// whole; rolling back here would end the run's transaction, and with it
// every row written before); otherwise in a transaction of their own. The
// error goes on either way.
#include <cmath>
#include <set>
#include <tuple>
#include <utility>

#include "platform/core/DateUtils.h"
#include "platform/db/Conexao.h"

template <class F>
void GravarProvisaoFeriasEmDias(F&& gravar) {
  pl::TnDMConexao* con = pl::nDMConexao();
  if (con != nullptr && con->InTransaction()) {
    gravar();
    return;
  }
  // The transaction scope rolls back unless committed.
  pl::TTransacao transacao;
  gravar();
  transacao.Commit();
}

// The rows a run wrote of one contract's month (establishment and period
// start; the apportioned ones with their sequence): the month's other rows
// are what the run takes away (an acquisition period whose start moved, a
// share no longer apportioned), in the transaction of its writes.
struct TLinhasGravadasProvisaoFeriasEmDias {
  int Empresa = 0, Contrato = 0;
  pl::TDateTime Compet = 0;
  std::set<std::pair<long, long>> Linhas;              // establishment, period start (whole days)
  std::set<std::tuple<long, long, long>> Rateio;       // establishment, period start, sequence
};

namespace provisao_ferias_em_dias {

// The contract's month the writes of this thread note (none outside a
// calculation of the provision).
inline thread_local TLinhasGravadasProvisaoFeriasEmDias* gAnotadas = nullptr;

inline long Dia(pl::TDateTime d) { return static_cast<long>(std::floor(d + 1e-9)); }

inline TLinhasGravadasProvisaoFeriasEmDias* DoMes(int empresa, int contrato, pl::TDateTime compet) {
  TLinhasGravadasProvisaoFeriasEmDias* a = gAnotadas;
  return a != nullptr && a->Empresa == empresa && a->Contrato == contrato && Dia(a->Compet) == Dia(compet) ? a
                                                                                                         : nullptr;
}

inline void AnotarLinha(int empresa, int estab, int contrato, pl::TDateTime inicio, pl::TDateTime compet) {
  if (auto* a = DoMes(empresa, contrato, compet)) a->Linhas.emplace(estab, Dia(inicio));
}

inline void AnotarRateio(int empresa, int estab, int contrato, pl::TDateTime inicio, pl::TDateTime compet, int seq) {
  if (auto* a = DoMes(empresa, contrato, compet)) a->Rateio.emplace(estab, Dia(inicio), seq);
}

// Notes the writes of its scope in `linhas`.
class TAnotar {
 public:
  explicit TAnotar(TLinhasGravadasProvisaoFeriasEmDias& linhas) : FAnterior(gAnotadas) { gAnotadas = &linhas; }
  ~TAnotar() { gAnotadas = FAnterior; }
  TAnotar(const TAnotar&) = delete;
  TAnotar& operator=(const TAnotar&) = delete;

 private:
  TLinhasGravadasProvisaoFeriasEmDias* FAnterior;
};

}  // namespace provisao_ferias_em_dias
