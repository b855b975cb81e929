#pragma once
// Helpers of the suite's payroll screens over stored statements and
// company-link tables.
#include <string>
#include <string_view>

#include "platform/core/Variant.h"

namespace pl {

// Replaces the named parameter ":nome" of an SQL text (ignoring case, whole
// names only, outside quoted literals) by `texto`; the number of
// replacements made.
int SubstituirParametroSQL(std::string& sql, std::string_view nome, std::string_view texto);

// The stored statement `nome` with its four copy parameters turned into the
// positional placeholders of Format: :CodigoEmpresaDest %0:s,
// :CodigoFuncContrDest %1:s, :CodigoEmpresaOrig %2:s, :CodigoFuncContrOrig
// %3:s. A '%' of the statement itself is doubled, so that Format keeps it.
std::string AjustarParametrosSQLExterno(std::string_view nome);

// Makes `codigo` usable in the company: adds the company-link row
// (CODIGOEMPRESA, `coluna`) of `tabela` when it is missing. Table and column
// must be plain names.
void CadastrarNaEmpresa(int empresa, std::string_view tabela, std::string_view coluna, const Variant& codigo);

}  // namespace pl
