#pragma once
// The medical co-participation expense file: ";" fields with double-quote
// quoting, a header line, then one expense per line in the standard form
// (10 fields) or the converted form (11, with the expense type).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DateUtils.h"

namespace copart {

inline constexpr const char* kCabecalhoPadrao =
    "CODIGOEMPRESA;NOMEFUNC;CPFFUNC;CODIGOOUTEMP;DATAINICIAL;NOMEDEPENDENTE;CPFDEPENDENTE;VALOREMPRESA;VALOR;"
    "DESCRICAO";
inline constexpr const char* kCabecalhoConvertido =
    "CODIGOEMPRESA;NOMEFUNC;CPFFUNC;CODIGOOUTEMP;DATAINICIAL;NOMEDEPENDENTE;CPFDEPENDENTE;VALOREMPRESA;VALOR;"
    "DESCRICAO;TIPODESPESA";

// The fields of a line: empty line, no field; a field opened by a double
// quote runs to its closing quote ("" inside stands for one); a separator at
// the very end adds one empty field.
std::vector<std::string> SepararCampos(std::string_view linha, char separador = ';');

// Values as the import reads them: anything unreadable counts as 0 (the zero
// date for a date). Decimals take the comma, no thousands separator, and may
// be negative.
long long LerInteiro(std::string_view campo);
double LerDecimal(std::string_view campo);
pl::TDateTime LerData(std::string_view campo);

// The lines of a file as UTF-8: a byte-order mark chooses UTF-8 or UTF-16,
// otherwise CP1252; CR LF, CR or LF end a line and a final break adds none.
std::vector<std::string> CarregarLinhas(const std::string& caminho);

struct TLinhaDespesa {
  long long CodigoEmpresa = 0;
  std::string NomeFunc, CPFFunc;
  long long CodigoOutEmp = 0;
  pl::TDateTime DataInicial = 0;
  std::string NomeDependente, CPFDependente;
  double ValorEmpresa = 0, Valor = 0;
  std::string Descricao;
  long long TipoDespesa = 0;  // converted form only; 0 for none
};

// One expense line (number `n`, the header being line 0). The standard form
// must have exactly 10 fields, else `erro` gets the line's inconsistency;
// the converted form is read by position. The description keeps 70
// characters.
std::optional<TLinhaDespesa> LerLinhaDespesa(const std::vector<std::string>& campos, bool convertido, int n,
                                             std::string& erro);

// "LEIAUTE_IMPORTACAO_DESPESAS_MEDICAS_EMP_<emp>_<nome>_OPER_<oper>_<nome>.CSV".
std::string NomeArquivoModelo(int empresa, const std::string& nomeEmpresa, int operadora,
                              const std::string& nomeOperadora);
// "ARQUIVO_IMPORTACAO_DESPESAS_MEDICAS_EMP_<emp>_OPER_<oper>_<yymmddhhnnsszzz>.CSV".
std::string NomeArquivoConvertido(int empresa, int operadora, pl::TDateTime momento);

}  // namespace copart
