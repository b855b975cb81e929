#pragma once
// How the provision in days writes a row's statements: inside an open write
// transaction (the run's) they simply run in it, and the caller's save
// point decides what a failure undoes (the run's loop undoes the employee
// whole; rolling back here would end the run's transaction, and with it
// every row written before); otherwise in a transaction of their own. The
// error goes on either way.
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
