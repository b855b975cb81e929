#pragma once
// The layout files of the suite's import-layout tool, as the co-participation
// conversion reads them: the column and decimal separators and the field
// blocks of the six destination columns it needs.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace copart {

enum TTipoCampoLeiaute {
  itCampo = 0,
  itValorFixo = 1,
  itIgnorar = 2,
  itPerguntar = 3,
  itMaster = 4,
  itEventoPreDefinido = 5,
  itLookup = 6,
  itConcatenar = 7
};

struct TnCursorLayoutField {
  std::string FieldName;
  int PosicaoInicio = 0, Tamanho = 0, Precisao = 0, Coluna = 0;
  std::string ValorFixo;
  TTipoCampoLeiaute Tipo = itPerguntar;
  std::vector<std::string> ConverterValores;  // "from=to"
};

// The destinations, in the order a block is tested for them.
enum TDestinoLeiaute { dlCPFFunc = 0, dlCPFDependente, dlValorEmpresa, dlValor, dlDescricao, dlTipoDespesa };
inline constexpr const char* kNomesDestino[] = {"CODIGOFUNCCONTR", "CODIGODEPEND", "VALORBENFEMP",
                                                "VALOR",           "DESCRICAO",    "TIPODESPESA"};

struct TLeiauteVariavel {
  char Separador = ';';
  char SeparadorDecimal = '\0';
  std::array<std::optional<TnCursorLayoutField>, 6> Definicoes;
};

// Reads the layout's lines. A layout that lacks one of the six definitions
// is refused, naming it, before any line of the operator's file is read.
TLeiauteVariavel CarregarLeiaute(const std::vector<std::string>& linhas);

// A cell as a number text with `casas` decimals and a decimal comma, as the
// expense file's reader reads it; the layout's decimal separator (none:
// the last "," or "." of the text) splits the integer part from the rest.
std::string FormatarDecimalParaImportacao(char separadorDecimal, std::string_view texto, int casas);

// The TIPODESPESA converter: the first "from=to" whose "from" equals the
// cell exactly gives "to"; no match gives "".
std::string Converter(const TnCursorLayoutField& d, const std::string& celula);

}  // namespace copart
