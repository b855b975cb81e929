#include "platform/db/HistoricoTransacao.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"

namespace pl {

void SuprimirHistoricoNaTransacao(TnDMConexao* con) {
  TnDMConexao* c = con ? con : nDMConexao();
  if (!c->EmTransacao())
    throw Exception("SuprimirHistoricoNaTransacao: não há transação aberta na conexão.");
  // Transaction-scoped on both databases: USER_TRANSACTION context on
  // Firebird, a local setting on PostgreSQL.
  if (c->PegarTipoCon() == TTipoCon::PostgreSQL)
    ExecutarSQL("SELECT set_config('folha.semhistorico', '1', true)", Variant(), true, false, -1, {}, c);
  else
    ExecutarSQL("SELECT RDB$SET_CONTEXT('USER_TRANSACTION', 'FOLHA_SEMHISTORICO', '1') FROM RDB$DATABASE", Variant(),
                true, false, -1, {}, c);
}

}  // namespace pl
