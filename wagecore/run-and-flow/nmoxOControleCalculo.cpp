#include "wagecore/run-and-flow/nmoxOControleCalculo.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/Exceptions.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"

namespace {

int UsuarioAtual() {
  const pl::TnDMConexao* con = pl::nDMConexao();
  if (con == nullptr) throw pl::Exception("Sem conexão com o banco de dados.");
  return con->CodigoUsuario();
}

// Another transaction changed the row first (Firebird: deadlock, lock or
// update conflict; PostgreSQL: serialization failure, deadlock, lock not
// available).
bool ConflitoDeMarca(const pl::EDatabaseError& e) {
  const long c = e.Codigo();
  const std::string& estado = e.SQLState();
  return c == 335544336 || c == 335544345 || c == 335545096 || estado == "40001" || estado == "40P01" ||
         estado == "55P03";
}

// Runs `corpo` in a transaction of its own: committed, or rolled back and
// raised again.
template <class F>
void EmTransacao(F&& corpo) {
  pl::TTransacao transacao;
  corpo();
  transacao.Commit();
}

}  // namespace

TnControleCalculo::TnControleCalculo(const std::string& empresas) { SetEmpresas(empresas); }

void TnControleCalculo::SetEmpresas(const std::string& empresas) {
  FEmpresas = empresas;
  VerificarEmpresas();
}

void TnControleCalculo::VerificarEmpresas() {
  // A mark whose user has no register row is a mark all the same.
  auto ds = pl::ExecutarSQL(
      " Select C.CodigoEmpresa       , c.CodigoUsuarioCalculando       , u.NomeUsuario "
      " from CfgEmpresaMox C  left join usuario u on u.CodigoUsuario = c.CodigoUsuarioCalculando "
      " where not C.CodigoUsuarioCalculando is null " +
      pl::FilterInterval("C.CodigoEmpresa", FEmpresas) + " Order By 2, 1");
  FEmpresasBloqueadas.clear();
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TnEmpresaCalulo e;
    e.CodigoEmpresa = ds->Fields(0)->AsInteger();
    e.CodigoUsuario = ds->Fields(1)->AsInteger();
    e.NomeUsuario = ds->Fields(2)->AsString();
    FEmpresasBloqueadas.push_back(std::move(e));
  }
}

std::string TnControleCalculo::EmpresasBloqueadasStr() const {
  std::string r;
  const TnEmpresaCalulo* anterior = nullptr;
  for (const TnEmpresaCalulo& e : FEmpresasBloqueadas) {
    if (anterior != nullptr && anterior->CodigoUsuario != e.CodigoUsuario) r += "]\r\n";
    if (anterior != nullptr && anterior->CodigoUsuario == e.CodigoUsuario)
      r += ", ";
    else
      r += "Usuário: " + std::to_string(e.CodigoUsuario) + "-" + e.NomeUsuario + "\r\nEmpresas: [";
    r += std::to_string(e.CodigoEmpresa);
    anterior = &e;
  }
  if (!FEmpresasBloqueadas.empty()) r += "]";
  return r;
}

std::vector<int> TnControleCalculo::GravarEmpresas() {
  const int usuario = UsuarioAtual();
  std::vector<int> tomadas;
  EmTransacao([&] {
    auto empresas =
        pl::ExecutarSQL("select CodigoEmpresa from CfgEmpresaMox where 1 = 1 " +
                        pl::FilterInterval("CodigoEmpresa", FEmpresas) + " order by CodigoEmpresa");
    for (empresas->First(); !empresas->Eof(); empresas->Next()) {
      const int empresa = empresas->Fields(0)->AsInteger();
      // Only an unmarked row changes: a company taken since the reading
      // gives no row, or a conflict with the run that is marking it now.
      std::int64_t linhas = 0;
      pl::TSavePoint marca;
      try {
        linhas = pl::ExecutarSQLDireto(
            "update cfgempresamox set CodigoUsuarioCalculando = :USUARIO "
            " where CodigoUsuarioCalculando is null and CodigoEmpresa = :EMPRESA",
            pl::VarArrayOf({usuario, empresa}));
        marca.Liberar();
      } catch (const pl::EDatabaseError& e) {
        if (!ConflitoDeMarca(e)) throw;
        marca.Desfazer();
      }
      if (linhas > 0) continue;
      const bool jaSabida = std::any_of(FEmpresasBloqueadas.begin(), FEmpresasBloqueadas.end(),
                                        [&](const TnEmpresaCalulo& e) { return e.CodigoEmpresa == empresa; });
      if (!jaSabida) tomadas.push_back(empresa);
    }
  });
  FEmpresasTomadas = tomadas;
  return tomadas;
}

void TnControleCalculo::LiberarEmpresas() {
  const int usuario = UsuarioAtual();
  std::string sql =
      "update cfgempresamox set CodigoUsuarioCalculando = null  where CodigoUsuarioCalculando = :USUARIO " +
      pl::FilterInterval("CodigoEmpresa", FEmpresas);
  if (!FEmpresasTomadas.empty()) {
    std::vector<std::int64_t> tomadas(FEmpresasTomadas.begin(), FEmpresasTomadas.end());
    sql += " and not (1 = 1 " + pl::FilterInterval("CodigoEmpresa", pl::MontarInclusao(tomadas)) + ")";
  }
  EmTransacao([&] { pl::ExecutarSQLDireto(sql, pl::Variant(usuario)); });
}

std::string TnControleCalculo::ToJson() const {
  nlohmann::json j;
  j["Empresas"] = FEmpresas;
  j["EmpresasBloqueadas"] = nlohmann::json::array();
  for (const TnEmpresaCalulo& e : FEmpresasBloqueadas)
    j["EmpresasBloqueadas"].push_back({{"CodigoEmpresa", e.CodigoEmpresa},
                                       {"CodigoUsuario", e.CodigoUsuario},
                                       {"NomeUsuario", e.NomeUsuario}});
  return j.dump();
}
