#include "platform/db/SQLDataSet.h"
#include "platform/db/BlocoSequencia.h"

#include <algorithm>

#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/ExecutarSQLValor.h"

namespace pl {
namespace {

std::string Onde(std::string_view condicao) {
  std::string c(condicao);
  if (c.find_first_not_of(" \t\r\n") == std::string::npos) return "";
  return " WHERE " + c;
}

}  // namespace

TnDMConexao* TnDMSQLDataSet::Conexao() const { return con_; }

Variant TnDMSQLDataSet::PegarValorCampo(std::string_view tabela, std::string_view colunas,
                                        std::string_view condicao) const {
  auto ds = ExecutarSQL("SELECT {LIMIT(1)} " + std::string(colunas) + " FROM " + std::string(tabela) + Onde(condicao),
                        Variant(), true, false, -1, {}, Conexao());
  if (ds->IsEmpty()) return Variant::Null();
  if (ds->FieldCount() == 1) return ds->Fields(0)->AsVariant();
  std::vector<Variant> valores;
  for (int i = 0; i < ds->FieldCount(); ++i) valores.push_back(ds->Fields(i)->AsVariant());
  return Variant(std::move(valores));
}

bool TnDMSQLDataSet::PegarTemRegistro(std::string_view tabela, std::string_view, std::string_view condicao) const {
  auto ds = ExecutarSQL("SELECT {LIMIT(1)} 1 AS X FROM " + std::string(tabela) + Onde(condicao), Variant(), true,
                        false, -1, {}, Conexao());
  return !ds->IsEmpty();
}

std::int64_t TnDMSQLDataSet::PegarQtdRegistro(std::string_view tabela, std::string_view,
                                              std::string_view condicao) const {
  auto ds = ExecutarSQL("SELECT COUNT(*) AS QTD FROM " + std::string(tabela) + Onde(condicao), Variant(), true, false,
                        -1, {}, Conexao());
  return ds->Fields(0)->AsLargeInt();
}

std::int64_t TnDMSQLDataSet::UpDateValorCampo(std::string_view tabela, std::string_view coluna, const Variant& valor,
                                              std::string_view condicao) const {
  ValidarIdentificadorSQL(coluna);
  return ExecutarSQLDireto("UPDATE " + std::string(tabela) + " SET " + std::string(coluna) + " = :PL_VALOR" +
                               Onde(condicao),
                           VarArrayOf({valor}), Conexao());
}

std::int64_t TnDMSQLDataSet::PegarProximoCodigo(std::string_view tabela, std::string_view coluna,
                                                std::string_view condicao, int, int) const {
  auto ds = ExecutarSQL("SELECT MAX(" + std::string(coluna) + ") AS ULTIMO FROM " + std::string(tabela) + Onde(condicao),
                        Variant(), true, false, -1, {}, Conexao());
  return VarToInt64Def(ds->Fields(0)->AsVariant(), 0) + 1;
}

std::int64_t TnDMSQLDataSet::PegarCodigoVago(std::string_view tabela, std::string_view coluna,
                                             std::string_view condicao) const {
  return PegarCodigoVago(tabela, coluna, condicao, 0, 1);
}

std::int64_t TnDMSQLDataSet::PegarCodigoVago(std::string_view tabela, std::string_view coluna,
                                             std::string_view condicao, std::int64_t limite, std::int64_t inicio,
                                             int) const {
  const std::int64_t primeiro = inicio < 1 ? 1 : inicio;
  std::string cond(condicao);
  std::string filtro = std::string(coluna) + " >= " + std::to_string(primeiro);
  cond = cond.find_first_not_of(" \t\r\n") == std::string::npos ? filtro : "(" + cond + ") AND " + filtro;
  auto ds = ExecutarSQL("SELECT DISTINCT " + std::string(coluna) + " AS CODIGO FROM " + std::string(tabela) +
                            Onde(cond) + " ORDER BY 1",
                        Variant(), true, false, -1, {}, Conexao());
  std::int64_t esperado = primeiro;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    std::int64_t c = ds->Fields(0)->AsLargeInt();
    if (c > esperado) break;
    if (c == esperado) ++esperado;
  }
  if (limite > 0 && esperado > limite) return limite + 1;
  return esperado;
}

TnDMSQLDataSet& nDMSQLDataSet() {
  static TnDMSQLDataSet instancia;
  return instancia;
}

std::string GetGenCommand(std::string_view sequencia, TnDMConexao* con) {
  ValidarIdentificadorSQL(sequencia);
  TnDMConexao* c = con ? con : nDMConexao();
  if (c && c->PegarTipoCon() == TTipoCon::PostgreSQL) return "nextval('" + std::string(sequencia) + "')";
  return "NEXT VALUE FOR " + std::string(sequencia);
}

std::int64_t PegarProximaSequence(std::string_view sequencia, int incremento, TnDMConexao* con) {
  ValidarIdentificadorSQL(sequencia);
  TnDMConexao* c = con ? con : &ConexaoExigida();
  std::string seq(sequencia), sql;
  if (c->PegarTipoCon() == TTipoCon::PostgreSQL) {
    if (incremento == 1)
      sql = "SELECT nextval('" + seq + "') AS V";
    else
      sql = "SELECT setval('" + seq + "', nextval('" + seq + "') + " + std::to_string(incremento - 1) + ") AS V";
  } else {
    sql = "SELECT GEN_ID(" + seq + ", " + std::to_string(incremento) + ") AS V FROM RDB$DATABASE";
  }
  return ExecutarSQLValor(sql, Variant(), c).AsInt64();
}

TBlocoSequencia::TBlocoSequencia(std::string sequencia, int bloco, TnDMConexao* con)
    : sequencia_(std::move(sequencia)), bloco_(bloco < 1 ? 1 : bloco), con_(con) {}

std::int64_t TBlocoSequencia::Proximo() {
  if (proximo_ > ultimo_) {
    // The draw gives the last value of the block it takes.
    ultimo_ = PegarProximaSequence(sequencia_, bloco_, con_);
    proximo_ = ultimo_ - bloco_ + 1;
  }
  return proximo_++;
}

}  // namespace pl
