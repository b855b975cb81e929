#pragma once
// How the provision in days writes a row's statements: inside an open
// transaction (the run's) under a save point of it, so that a failing
// statement undoes this write only (a rollback would end the run's
// transaction, and with it every row written before); otherwise in a
// transaction of its own. The error goes on either way.
#include "platform/db/Conexao.h"

template <class F>
void GravarProvisaoFeriasEmDias(F&& gravar) {
  pl::TnDMConexao* con = pl::nDMConexao();
  if (con != nullptr && con->EmTransacao()) {
    pl::TSavePoint ponto(con);
    gravar();
    ponto.Liberar();
    return;
  }
  // The transaction scope rolls back unless committed.
  pl::TTransacao transacao;
  gravar();
  transacao.Commit();
}
