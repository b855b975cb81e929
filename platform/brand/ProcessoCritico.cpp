#include "platform/brand/ProcessoCritico.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Processo.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"

namespace pl {

namespace {

bool EhPostgreSQL() {
  const TnDMConexao* con = nDMConexao();
  return con != nullptr && con->PegarTipoCon() == TTipoCon::PostgreSQL;
}

// The database session of this connection: Firebird's attachment, or the
// PostgreSQL backend's pid.
std::int64_t SessaoAtual() {
  auto ds = ExecutarSQL(EhPostgreSQL() ? "SELECT pg_backend_pid()" : "SELECT CURRENT_CONNECTION FROM RDB$DATABASE");
  return ds->Fields(0)->AsLargeInt();
}

// Firebird lists every attachment to the database's owner and
// administrators only; another user sees just his own.
bool VeTodasAsSessoes() {
  if (EhPostgreSQL()) return true;
  auto ds = ExecutarSQL(
      "SELECT CASE WHEN CURRENT_USER = 'SYSDBA' OR CURRENT_ROLE = 'RDB$ADMIN' OR CURRENT_USER = (SELECT "
      "MON$OWNER FROM MON$DATABASE) THEN 1 ELSE 0 END FROM RDB$DATABASE");
  return ds->Fields(0)->AsInteger() == 1;
}

bool SessaoExiste(std::int64_t sessao) {
  auto ds = ExecutarSQL(EhPostgreSQL() ? "SELECT COUNT(*) FROM pg_stat_activity WHERE pid = :S"
                                       : "SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = :S",
                        VarArrayOf({sessao}));
  return ds->Fields(0)->AsInteger() > 0;
}

// The row was written first by another session (key violation), or another
// session is writing it now (Firebird lock conflict or deadlock, PostgreSQL
// lock failures).
bool Ocupado(const EDatabaseError& e) {
  const long c = e.Codigo();
  const std::string& estado = e.SQLState();
  return e.Tipo() == neKeyViolation || e.Tipo() == neIndexUnico || c == 335544336 || c == 335544345 ||
         c == 335545096 || c == 335544665 || c == 335544349 || estado == "23505" || estado == "40001" ||
         estado == "40P01" || estado == "55P03";
}

}  // namespace

TnProcessoCritico::TnProcessoCritico(int tipo, int empresa, const void*) : FTipo(tipo), FEmpresa(empresa) {}

bool TnProcessoCritico::PodeIniciarProcesso() {
  const std::int64_t sessao = SessaoAtual();
  const TnDMConexao* con = nDMConexao();
  const int usuario = con != nullptr ? con->CodigoUsuario() : 0;
  for (int tentativa = 0; tentativa < 2; ++tentativa) {
    bool gravou = false;
    try {
      TTransacao transacao;
      TSavePoint marca;
      ExecutarSQLDireto(
          "INSERT INTO PROCESSOCRITICO (TIPO, CODIGOEMPRESA, CODIGOUSUARIO, USUARIOSISTEMA, MAQUINA, PROCESSO, "
          "CONEXAO, INICIO) VALUES (:T, :E, :U, :L, :M, :P, :C, :I)",
          VarArrayOf({FTipo, FEmpresa, usuario, LoginUsuarioSistema(), NomeMaquina(), ProcessoAtual(), sessao,
                      Variant::FromDate(Now())}));
      marca.Liberar();
      transacao.Commit();
      gravou = true;
    } catch (const EDatabaseError& e) {
      if (!Ocupado(e)) throw;
    }
    if (gravou) return true;
    auto ds = ExecutarSQL(
        "SELECT CODIGOUSUARIO, USUARIOSISTEMA, MAQUINA, PROCESSO, CONEXAO FROM PROCESSOCRITICO WHERE TIPO = :T AND "
        "CODIGOEMPRESA = :E",
        VarArrayOf({FTipo, FEmpresa}));
    if (ds->IsEmpty()) continue;  // released meanwhile: try again
    const std::int64_t dono = ds->FieldByName("CONEXAO")->AsLargeInt();
    if (dono == sessao) return true;
    FTitular = "Usuário " + ds->FieldByName("CODIGOUSUARIO")->AsString() + " (" +
               ds->FieldByName("USUARIOSISTEMA")->AsString() + "@" + ds->FieldByName("MAQUINA")->AsString() +
               ", processo " + ds->FieldByName("PROCESSO")->AsString() + ")";
    // The holder is gone when its process no longer runs on this machine,
    // or when the database no longer has its session (asked only where the
    // database lists every session).
    const bool aqui = ds->FieldByName("MAQUINA")->AsString() == NomeMaquina();
    const int processo = ds->FieldByName("PROCESSO")->IsNull() ? 0 : ds->FieldByName("PROCESSO")->AsInteger();
    // (a number reused by another process keeps the lock: the safe side)
    const bool processoMorto = aqui && processo > 0 && processo != ProcessoAtual() && !ProcessoExiste(processo);
    if (!processoMorto && (!VeTodasAsSessoes() || SessaoExiste(dono))) return false;
    // Its holder is gone (the process died): the lock is taken over.
    TTransacao transacao;
    ExecutarSQLDireto("DELETE FROM PROCESSOCRITICO WHERE TIPO = :T AND CODIGOEMPRESA = :E AND CONEXAO = :C",
                      VarArrayOf({FTipo, FEmpresa, dono}));
    transacao.Commit();
  }
  return false;
}

void TnProcessoCritico::FinalizarProcesso() {
  const std::int64_t sessao = SessaoAtual();
  TTransacao transacao;
  ExecutarSQLDireto("DELETE FROM PROCESSOCRITICO WHERE TIPO = :T AND CODIGOEMPRESA = :E AND CONEXAO = :C",
                    VarArrayOf({FTipo, FEmpresa, sessao}));
  transacao.Commit();
}

}  // namespace pl
