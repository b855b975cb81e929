/*
 * Raises the sequences that have fallen behind the numbers already stored in the columns they
 * feed, and lists the other connections to the database. Executar walks DonosGenerators, compares
 * each column's MAX with ValorAtual and changes only the sequences that lag. PegarUsuarios and
 * PegarUsuariosResumoStr work apart from that: the first reads the sessions, the second turns them
 * into text.
 */
#include "platform/db/CorrigeGenerators.h"

#include <cstdint>

#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"

namespace pl {

// Executar looks only at the sequences listed here, so a new one needs its row. The names are put
// into the SQL unquoted.
const std::vector<TnDonoGenerator>& DonosGenerators() {
  // Kept with the CREATE SEQUENCE statements of db/schema: each names the
  // column it numbers.
  static const std::vector<TnDonoGenerator> donos = {
      {"GEN_IDCLCFOLHA", "CLCFOLHA", "IDCALCULO"},
      {"GEN_SEQMEMORIACALCULO", "MEMORIACALCULO", "SEQ"},
      {"GEN_SEQCALCULOPROF", "CALCULOPROF", "SEQ"},
      {"GENHISTCALCULOMENSAL", "HISTCALCULOMENSAL", "SEQ"},
      {"GEN_IDCLCSEFIP", "CLCSEFIP", "IDCALCULO"},
      {"GEN_IDCLCCAGED", "CLCCAGED", "IDCALCULO"},
      {"GEN_CODIGOESOCIALTRANSACAO", "ESOCIALTRANSACAO", "CODIGOESOCIALTRANSACAO"},
      {"GEN_SEQCALCULOEVENTODIF", "CALCULOEVENTODIF", "SEQ"},
      {"GEN_CHAVEDEBITOFOLHA", "DEBITOFOLHA", "CHAVEDEBITOFOLHA"},
      {"GENCODIGOINSSCOMP", "INSSCOMP", "CODIGOINSSCOMP"},
      {"GEN_IDCLCVR", "CLCVR", "IDCALCULO"},
      {"GEN_IDCLCBENEFICIO", "CLCBENEFICIO", "IDCALCULO"},
      {"GEN_IDCLCVT", "CLCVT", "IDCALCULO"},
  };
  return donos;
}

namespace {

// A null con means the global connection; with neither there is nothing to work on, and it throws.
TnDMConexao& Con(TnDMConexao* con) {
  TnDMConexao* c = con ? con : nDMConexao();
  if (!c) throw Exception("Sem conexão com o banco de dados.");
  return *c;
}

bool EhPg(TnDMConexao& c) { return c.PegarTipoCon() == TTipoCon::PostgreSQL; }

// The value the generator last handed out (0 before the first).
std::int64_t ValorAtual(TnDMConexao& c, const std::string& gen) {
  if (EhPg(c)) {
    auto ds = ExecutarSQL("SELECT LAST_VALUE, IS_CALLED FROM " + gen, Variant(), true, false, -1, {}, &c);
    const std::int64_t v = ds->Fields(0)->AsLargeInt();
    // While IS_CALLED is false, LAST_VALUE is still to be handed out: a new sequence starting at 1
    // reads 1 and false, which gives 0.
    return ds->Fields(1)->AsBoolean() ? v : v - 1;
  }
  // A step of 0 reads the generator without advancing it.
  auto ds = ExecutarSQL("SELECT GEN_ID(" + gen + ", 0) FROM RDB$DATABASE", Variant(), true, false, -1, {}, &c);
  return ds->Fields(0)->AsLargeInt();
}

}  // namespace

std::vector<std::string> TnCorrigeGenerators::Executar() {
  TnDMConexao& c = Con(con_);
  std::vector<std::string> mudancas;
  // Every statement below is given &c, so the reads and the changes use the connection whose
  // transaction starts here.
  c.StartTransaction(1);
  try {
    for (const TnDonoGenerator& d : DonosGenerators()) {
      auto ds = ExecutarSQL(std::string("SELECT MAX(") + d.Coluna + ") FROM " + d.Tabela, Variant(), true, false, -1,
                            {}, &c);
      // MAX over an empty table is null, and the generator then stays where it is.
      if (ds->Fields(0)->IsNull()) continue;
      const std::int64_t maior = ds->Fields(0)->AsLargeInt();
      const std::int64_t atual = ValorAtual(c, d.Generator);
      // A generator is never lowered: at 60 with a highest stored number of 57 it is left alone.
      // At 40 it is behind, and the change is reported with "40 -> 57" after its name.
      if (atual >= maior) continue;
      // SETVAL with two arguments marks the value as used, so PostgreSQL hands out maior + 1 next.
      if (EhPg(c))
        ExecutarSQL("SELECT SETVAL('" + std::string(d.Generator) + "', " + std::to_string(maior) + ")", Variant(), true,
                    false, -1, {}, &c);
      else
        ExecutarSQLDireto("ALTER SEQUENCE " + std::string(d.Generator) + " RESTART WITH " + std::to_string(maior),
                          Variant(), &c);
      mudancas.push_back(std::string(d.Generator) + ": " + std::to_string(atual) + " -> " + std::to_string(maior));
    }
    c.Commit(1);
  } catch (...) {
    c.RollBack(1);
    throw;
  }
  return mudancas;
}

std::vector<TnEstacao> PegarUsuarios(TnDMConexao* con) {
  TnDMConexao& c = Con(con);
  // Both texts return user, address and program in that order, which the reading by position below
  // relies on. They leave out this connection and the server's own processes.
  const char* sql =
      EhPg(c) ? "SELECT USENAME, CAST(CLIENT_ADDR AS VARCHAR(60)), APPLICATION_NAME FROM PG_STAT_ACTIVITY"
                " WHERE DATNAME = CURRENT_DATABASE() AND PID <> PG_BACKEND_PID() AND BACKEND_TYPE = 'client backend'"
              : "SELECT MON$USER, MON$REMOTE_ADDRESS, MON$REMOTE_PROCESS FROM MON$ATTACHMENTS"
                " WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION AND COALESCE(MON$SYSTEM_FLAG, 0) = 0";
  auto ds = ExecutarSQL(sql, Variant(), true, false, -1, {}, &c);
  std::vector<TnEstacao> r;
  for (ds->First(); !ds->Eof(); ds->Next())
    r.push_back({Trim(ds->Fields(0)->AsString()), Trim(ds->Fields(1)->AsString()), Trim(ds->Fields(2)->AsString())});
  return r;
}

// One line per session, such as "USER1 - local - app", where an empty address reads as "local".
// Line breaks stand only between entries, and an empty list gives an empty string.
std::string PegarUsuariosResumoStr(const std::vector<TnEstacao>& estacoes) {
  std::string r;
  for (const TnEstacao& e : estacoes) {
    if (!r.empty()) r += "\r\n";
    r += e.Usuario + " - " + (e.Endereco.empty() ? "local" : e.Endereco) + " - " + e.Programa;
  }
  return r;
}

}  // namespace pl
