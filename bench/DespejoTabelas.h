#pragma once
// With FOLHA_BENCH_DESPEJO naming a file prefix, every table's rows of the
// open database (Firebird or PostgreSQL) go to "<prefix>.<what>", one sorted
// line a row (the DATAHORA* columns, moments of the run, left out), to
// compare the results of two builds.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"

namespace bench_demo {

// Every table's rows of the open database, one sorted line a row, the
// DATAHORA* columns left out; `semSequencias` leaves out too the surrogate
// keys the runs draw from sequences (HISTCALCULOMENSAL.SEQ,
// MEMORIACALCULO.SEQ), which companies calculated at the same time draw in
// another order.
inline std::vector<std::string> LinhasDasTabelas(bool semSequencias = false) {
  std::vector<std::string> tabelas;
  const bool pg = pl::nDMConexao() != nullptr && pl::nDMConexao()->PegarTipoCon() == pl::TTipoCon::PostgreSQL;
  auto cat = pl::ExecutarSQL(
      pg ? "SELECT UPPER(TABLE_NAME) AS T FROM INFORMATION_SCHEMA.TABLES WHERE TABLE_SCHEMA = CURRENT_SCHEMA() "
           "AND TABLE_TYPE = 'BASE TABLE' ORDER BY 1"
         : "SELECT TRIM(RDB$RELATION_NAME) AS T FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0 AND RDB$VIEW_BLR IS NULL "
           "ORDER BY 1");
  for (cat->First(); !cat->Eof(); cat->Next()) tabelas.push_back(cat->Fields(0)->AsString());
  std::vector<std::string> linhas;
  for (const std::string& t : tabelas) {
    const bool sequencia = semSequencias && (t == "HISTCALCULOMENSAL" || t == "MEMORIACALCULO");
    auto ds = pl::ExecutarSQL("SELECT * FROM " + t);
    for (ds->First(); !ds->Eof(); ds->Next()) {
      std::string l = t;
      for (int i = 0; i < ds->FieldCount(); ++i) {
        std::string nome = ds->Fields(i)->FieldName();
        for (char& ch : nome) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        if (nome.rfind("DATAHORA", 0) == 0) continue;
        if (sequencia && nome == "SEQ") continue;
        l += "|" + (ds->Fields(i)->IsNull() ? std::string("<nulo>") : ds->Fields(i)->AsString());
      }
      linhas.push_back(std::move(l));
    }
  }
  std::sort(linhas.begin(), linhas.end());
  return linhas;
}

inline void DespejarTabelas(const std::string& oque) {
  const char* prefixo = std::getenv("FOLHA_BENCH_DESPEJO");
  if (prefixo == nullptr || *prefixo == '\0') return;
  std::ofstream f(std::string(prefixo) + "." + oque, std::ios::binary);
  for (const std::string& l : LinhasDasTabelas()) f << l << '\n';
}

}  // namespace bench_demo
