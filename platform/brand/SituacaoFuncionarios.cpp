/*
 * Caches the situation of each contract in memory, by company, and answers lookups from there. A
 * lookup reads the whole company only when it is not cached; the refresh functions drop or reread
 * entries after data changes. They share one instance and its mutex, which stays held during the
 * database reads, so two threads never load the same company at once.
 */
#include "platform/brand/SituacaoFuncionarios.h"

#include <cmath>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"

namespace pl {

namespace {

struct Cursores {
  std::mutex m;
  std::map<int, std::map<int, TnSituacaoFuncionario>> porEmpresa;
  // Only the cursors are cleared on a change of database or a full reset; these counts carry on.
  std::map<int, int> leituras;
  // The database the cursors were read from: another one forgets them.
  const void* conexao = nullptr;
  std::string banco;
  // Call with the mutex held and before touching porEmpresa. Both the connection pointer and the
  // database name are compared, since one connection object may come to name another database. The
  // pointer is only compared, never used to reach the object.
  void ConferirBanco() {
    TnDMConexao* con = nDMConexao();
    const std::string b = con ? con->Config().Banco : std::string();
    if (con != conexao || b != banco) {
      porEmpresa.clear();
      conexao = con;
      banco = b;
    }
  }
};

Cursores& Instancia() {
  static Cursores c;
  return c;
}

// The company's contracts, and apart the leaves running today of the whole
// company (one read of the set, not a subquery per contract): a contract
// with several takes the greatest description.
// With `contratos`, those contracts alone.
std::map<int, TnSituacaoFuncionario> Ler(int empresa, const std::vector<int>* contratos = nullptr) {
  std::map<int, TnSituacaoFuncionario> r;
  // Without the floor, a leave whose last day is today at midnight would compare as already over.
  const TDateTime hoje = std::floor(Now());
  // The contracts as parameters (one statement text per count).
  auto filtro = [&](const char* coluna) {
    if (contratos == nullptr) return std::string();
    std::string lista;
    // Contracts 12 and 40 give "IN (:C0, :C1)". An empty list would give "IN ()", which is invalid
    // SQL, so AtualizarSituacaoContratos calls with a list only when it has entries.
    for (std::size_t i = 0; i < contratos->size(); ++i) lista += (i ? ", :C" : ":C") + std::to_string(i);
    return std::string(" AND ") + coluna + " IN (" + lista + ")";
  };
  // The values follow the order in which the parameters first appear in the statement: company,
  // today where used, then the contracts. HOJE occurs twice in the text but is given once.
  auto valores = [&](std::vector<Variant> v) {
    if (contratos != nullptr)
      for (int c : *contratos) v.emplace_back(c);
    return v.size() == 1 ? v[0] : Variant(std::move(v));
  };
  std::map<int, std::string> afastados;
  auto af = ExecutarSQL(
      "SELECT A.CODIGOFUNCCONTR, MAX(S.DESCRSIT) AS DESCRSIT FROM AFASTAMENTO A JOIN SITUACAO S ON S.CODIGOSIT = "
      "A.CODIGOSIT WHERE A.CODIGOEMPRESA = :EMPRESA AND A.DATAAFAST <= :HOJE AND (A.DATATERMINO IS NULL OR "
      "A.DATATERMINO >= :HOJE)" + filtro("A.CODIGOFUNCCONTR") + " GROUP BY A.CODIGOFUNCCONTR",
      valores({empresa, hoje}));
  for (af->First(); !af->Eof(); af->Next())
    if (!af->Fields(1)->IsNull()) afastados[af->Fields(0)->AsInteger()] = af->Fields(1)->AsString();
  auto ds = ExecutarSQL("SELECT FC.CODIGOFUNCCONTR, FC.DATADEM FROM FUNCCONTRATO FC WHERE FC.CODIGOEMPRESA = :EMPRESA" +
                            filtro("FC.CODIGOFUNCCONTR"),
                        valores({empresa}));
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TnSituacaoFuncionario s{"Trabalhando", "clWindowText"};
    const int contrato = ds->Fields(0)->AsInteger();
    TField* dem = ds->Fields(1);
    // Dismissal is tested first, so it wins over a leave still open. A dismissal date in the
    // future does not count yet, and the contract shows its leave or "Trabalhando".
    if (!dem->IsNull() && dem->AsDateTime() <= hoje) s = {"Demitido", "clRed"};
    else if (auto it = afastados.find(contrato); it != afastados.end()) s = {it->second, "clBlue"};
    r[contrato] = s;
  }
  return r;
}

}  // namespace

TnSituacaoFuncionario PegarSituacaoFuncionario(int codigoEmpresa, int codigoFuncContr) {
  if (codigoEmpresa == 0) return {};
  Cursores& c = Instancia();
  std::lock_guard<std::mutex> l(c.m);
  c.ConferirBanco();
  auto it = c.porEmpresa.find(codigoEmpresa);
  if (it == c.porEmpresa.end()) {
    // If the read throws, nothing is stored and the next call tries again. A company without
    // contracts is stored as an empty map, so it is not read at each lookup.
    it = c.porEmpresa.emplace(codigoEmpresa, Ler(codigoEmpresa)).first;
    ++c.leituras[codigoEmpresa];
  }
  auto s = it->second.find(codigoFuncContr);
  return s == it->second.end() ? TnSituacaoFuncionario{} : s->second;
}

void AtualizarCursorSituacaoFuncionarios(int codigoEmpresa, bool recarregar) {
  Cursores& c = Instancia();
  std::lock_guard<std::mutex> l(c.m);
  c.ConferirBanco();
  if (codigoEmpresa == 0) {
    c.porEmpresa.clear();
    return;
  }
  // Erasing before the read means that a failed reload leaves the company absent, to be read at
  // its next use, and not with old situations.
  c.porEmpresa.erase(codigoEmpresa);
  if (recarregar) {
    c.porEmpresa[codigoEmpresa] = Ler(codigoEmpresa);
    ++c.leituras[codigoEmpresa];
  }
}

void AtualizarSituacaoContratos(int codigoEmpresa, const std::vector<int>& contratos) {
  Cursores& c = Instancia();
  std::lock_guard<std::mutex> l(c.m);
  c.ConferirBanco();
  if (codigoEmpresa == 0) return;
  auto it = c.porEmpresa.find(codigoEmpresa);
  if (it == c.porEmpresa.end()) {
    c.porEmpresa[codigoEmpresa] = Ler(codigoEmpresa);
  } else if (!contratos.empty()) {
    // A contract gone from the database (a creation undone) leaves the cursor.
    for (int contrato : contratos) it->second.erase(contrato);
    // Only the listed contracts are replaced; the other entries keep what the last read gave them.
    for (auto& [contrato, s] : Ler(codigoEmpresa, &contratos)) it->second[contrato] = std::move(s);
  }
  ++c.leituras[codigoEmpresa];
}

int LeiturasSituacaoFuncionarios(int codigoEmpresa) {
  Cursores& c = Instancia();
  std::lock_guard<std::mutex> l(c.m);
  auto it = c.leituras.find(codigoEmpresa);
  return it == c.leituras.end() ? 0 : it->second;
}

}  // namespace pl
