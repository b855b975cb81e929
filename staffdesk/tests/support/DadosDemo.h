#pragma once
// The demo data set (db/demo/*.sql, in name order) written into the open
// test database in one transaction.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlTexto.h"

namespace teste {

inline void CarregarDadosDemo() {
  namespace fs = std::filesystem;
  std::vector<fs::path> arquivos;
  for (const auto& e : fs::directory_iterator(fs::path(FOLHA_SOURCE_DIR) / "db" / "demo"))
    if (e.path().extension() == ".sql") arquivos.push_back(e.path());
  std::sort(arquivos.begin(), arquivos.end());
  pl::TTransacao t;
  for (const fs::path& a : arquivos) {
    std::ifstream f(a, std::ios::binary);
    std::stringstream texto;
    texto << f.rdbuf();
    for (const std::string& cmd : pl::SepararComandos(texto.str())) pl::ExecutarSQLDireto(cmd);
  }
  t.Commit();
}

// Takes the demo's eSocial registration out (configuration, phasing
// calendar, tax allocations), for cases that give the demo companies one of
// their own.
inline void RetirarRegistroeSocialDemo() {
  for (const char* t : {"CFGESTABMOXLOTACAO", "LOTACAO", "ESOCIALFASEAMENTO", "ESOCIALCFG"})
    pl::ExecutarSQLDireto(std::string("DELETE FROM ") + t);
}

}  // namespace teste
