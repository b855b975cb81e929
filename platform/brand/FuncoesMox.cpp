/*
 * Rewrites named parameters in SQL text and adds missing company-link rows. SubstituirParametroSQL
 * scans a text once from left to right, and AjustarParametrosSQLExterno runs it four times over a
 * stored statement to turn it into a Format pattern. CadastrarNaEmpresa stands apart and works
 * directly on the database.
 */
#include "platform/brand/FuncoesMox.h"

#include <cctype>

#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"

namespace pl {

namespace {
bool CharIdent(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$'; }
}  // namespace

int SubstituirParametroSQL(std::string& sql, std::string_view nome, std::string_view texto) {
  const std::string alvo = UpperCase(nome);
  std::string out;
  out.reserve(sql.size());
  int n = 0;
  size_t i = 0;
  while (i < sql.size()) {
    const char c = sql[i];
    // A doubled quote needs no case of its own: 'a''b' is read as two literals side by side. A
    // literal that is not closed runs to the end of the text.
    if (c == '\'') {  // a literal goes through untouched
      const size_t fim = sql.find('\'', i + 1);
      const size_t ate = fim == std::string::npos ? sql.size() : fim + 1;
      out.append(sql, i, ate - i);
      i = ate;
      continue;
    }
    // A colon right after a name character starts no parameter. This keeps the ":s" of a "%0:s"
    // put in by an earlier pass from being read as a parameter.
    if (c == ':' && (i == 0 || !CharIdent(sql[i - 1]))) {
      size_t j = i + 1;
      while (j < sql.size() && CharIdent(sql[j])) ++j;
      if (UpperCase(std::string_view(sql).substr(i + 1, j - i - 1)) == alvo) {
        // The inserted text goes straight to the output and is not scanned again, so it may itself
        // contain the parameter's name.
        out.append(texto);
        ++n;
        i = j;
        continue;
      }
      // Another parameter is copied whole, so a search for "Codigo" leaves ":CodigoEmpresa" as it
      // is.
      out.append(sql, i, j - i);
      i = j;
      continue;
    }
    out.push_back(c);
    ++i;
  }
  sql = std::move(out);
  return n;
}

std::string AjustarParametrosSQLExterno(std::string_view nome) {
  // The percent signs must be doubled before the placeholders go in; afterwards "%0:s" would
  // become "%%0:s" and Format would no longer fill it.
  std::string sql = StringReplace(PegarSQL(nome), "%", "%%");
  SubstituirParametroSQL(sql, "CodigoEmpresaDest", "%0:s");
  SubstituirParametroSQL(sql, "CodigoFuncContrDest", "%1:s");
  SubstituirParametroSQL(sql, "CodigoEmpresaOrig", "%2:s");
  SubstituirParametroSQL(sql, "CodigoFuncContrOrig", "%3:s");
  return sql;
}

void CadastrarNaEmpresa(int empresa, std::string_view tabela, std::string_view coluna, const Variant& codigo) {
  // Both names are joined into the statement as text, so they are checked before any SQL is built.
  ValidarIdentificadorSQL(tabela);
  ValidarIdentificadorSQL(coluna);
  const std::string cond = "CODIGOEMPRESA = " + InteiroParaSQL(empresa) + " AND " + std::string(coluna) + " = " +
                           ValorParaSQL(codigo);
  // An existing link ends the call without a write, so calling again for the same code is
  // harmless.
  if (nDMSQLDataSet().PegarTemRegistro(tabela, coluna, cond)) return;
  ExecutarSQLDireto("INSERT INTO " + std::string(tabela) + " (CODIGOEMPRESA, " + std::string(coluna) + ") VALUES (" +
                    InteiroParaSQL(empresa) + ", " + ValorParaSQL(codigo) + ")");
}

}  // namespace pl
