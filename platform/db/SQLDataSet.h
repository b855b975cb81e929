#pragma once
// Small questions to the database (the process's SQL data module).
// `tabela` may be a join text with aliases and `condicao` is written without
// WHERE (empty: every row); both come from the code, never from a user.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Variant.h"

namespace pl {

class TnDMConexao;

class TnDMSQLDataSet {
 public:
  explicit TnDMSQLDataSet(TnDMConexao* con = nullptr) : con_(con) {}

  // The columns of the first row meeting the condition: the value, an array
  // for a comma list of columns, Null when no row does.
  Variant PegarValorCampo(std::string_view tabela, std::string_view colunas, std::string_view condicao) const;
  bool PegarTemRegistro(std::string_view tabela, std::string_view coluna, std::string_view condicao) const;
  std::int64_t PegarQtdRegistro(std::string_view tabela, std::string_view coluna, std::string_view condicao) const;
  // Sets the column (value bound as a parameter) on the rows meeting the
  // condition; the rows affected.
  std::int64_t UpDateValorCampo(std::string_view tabela, std::string_view coluna, const Variant& valor,
                                std::string_view condicao) const;
  // The greatest value of the column among the rows plus 1 (1 when none).
  std::int64_t PegarProximoCodigo(std::string_view tabela, std::string_view coluna, std::string_view condicao,
                                  int = 0, int = 1) const;
  int PegarProximoCodigoInt(std::string_view tabela, std::string_view coluna, std::string_view condicao, int = 0,
                            int = 1) const {
    return static_cast<int>(PegarProximoCodigo(tabela, coluna, condicao));
  }
  std::int64_t PegarProximoCodigoSomente(std::string_view tabela, std::string_view coluna,
                                         std::string_view condicao) const {
    return PegarProximoCodigo(tabela, coluna, condicao);
  }
  // The smallest positive value of the column not used by the rows.
  std::int64_t PegarCodigoVago(std::string_view tabela, std::string_view coluna, std::string_view condicao) const;
  // The smallest value of the column not below `inicio` (at least 1) that
  // no row uses; with `limite` above 0 and every value up to it in use,
  // `limite` + 1. The last argument is kept for the callers' sake.
  std::int64_t PegarCodigoVago(std::string_view tabela, std::string_view coluna, std::string_view condicao,
                               std::int64_t limite, std::int64_t inicio, int = -1) const;

 private:
  TnDMConexao* Conexao() const;
  TnDMConexao* con_;
};

// The process's SQL data module (on nDMConexao()).
TnDMSQLDataSet& nDMSQLDataSet();

// The next value of a sequence (generator); `incremento` values are drawn.
std::int64_t PegarProximaSequence(std::string_view sequencia, int incremento = 1, TnDMConexao* con = nullptr);
// The SQL expression that draws the next value of a sequence, in the
// connection's dialect.
std::string GetGenCommand(std::string_view sequencia, TnDMConexao* con = nullptr);

}  // namespace pl
