/*
 * Reads the medical co-participation expense file and builds the names of the layout and converted
 * files. CarregarLinhas decodes the bytes into UTF-8 lines, SepararCampos cuts one line into
 * fields, and LerLinhaDespesa fills a TLinhaDespesa through LerInteiro, LerDecimal and LerData. A
 * value that cannot be read becomes 0 without a message, while a wrong column count in the
 * standard form is reported through erro. An unopenable file or a column absent from the converted
 * form raises. The functions share no state; the caller passes the results from one to the next.
 */
#include "staffdesk/providerfiles/coparticipation/ArquivoCoparticipacao.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/core/Cp1252.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"

namespace copart {

// A quote has meaning only as the first character of a field; later in an unquoted field it is
// plain text. With ";" the line "a;b";7 gives the two fields a;b and 7. A quote that is never
// closed takes the rest of the line, separators included.
std::vector<std::string> SepararCampos(std::string_view linha, char separador) {
  std::vector<std::string> campos;
  std::size_t i = 0;
  const std::size_t n = linha.size();
  if (n == 0) return campos;
  while (i < n) {
    std::string campo;
    if (linha[i] == '"') {
      ++i;
      while (i < n) {
        if (linha[i] == '"') {
          if (i + 1 < n && linha[i + 1] == '"') {
            campo += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        campo += linha[i++];
      }
      // Text after the closing quote belongs to the field up to the separator.
      while (i < n && linha[i] != separador) campo += linha[i++];
    } else {
      while (i < n && linha[i] != separador) campo += linha[i++];
    }
    campos.push_back(std::move(campo));
    if (i < n && linha[i] == separador) {
      ++i;
      // The loop stops at the end of the line, so the empty field after a final separator has to
      // be added here: 7; gives 7 and an empty field.
      if (i == n) campos.emplace_back();
    }
  }
  return campos;
}

// Accepts an optional sign followed by digits and nothing else, so "12a", " 12" and a lone "-" all
// give 0. The caller cannot tell these from a real 0.
long long LerInteiro(std::string_view campo) {
  const std::string t(campo);
  if (t.empty()) return 0;
  std::size_t i = (t[0] == '-' || t[0] == '+') ? 1 : 0;
  if (i == t.size()) return 0;
  for (std::size_t k = i; k < t.size(); ++k)
    if (t[k] < '0' || t[k] > '9') return 0;
  // strtoll reports overflow through errno and never clears it, so it is reset first; a number
  // beyond the long long range then counts as 0.
  errno = 0;
  const long long v = std::strtoll(t.c_str(), nullptr, 10);
  return errno == 0 ? v : 0;
}

// The first comma becomes the point that strtod expects in the C locale: "-12,5" is read as -12.5.
// A second comma makes the whole value 0, and so does a point, as in "1.234,56".
double LerDecimal(std::string_view campo) {
  std::string t(campo);
  if (t.empty()) return 0;
  std::size_t i = (t[0] == '-' || t[0] == '+') ? 1 : 0;
  bool digito = false, virgula = false;
  for (std::size_t k = i; k < t.size(); ++k) {
    if (t[k] >= '0' && t[k] <= '9') {
      digito = true;
    } else if (t[k] == ',' && !virgula) {
      virgula = true;
      t[k] = '.';
    } else {
      return 0;  // a thousands point, a blank or a letter: not a number
    }
  }
  // A sign or a comma with no digit passes the loop, so it is turned away here.
  if (!digito) return 0;
  return std::strtod(t.c_str(), nullptr);
}

// The length and the two slashes are checked first, so a shorter date or one followed by a time
// gives 0 before the platform parser is asked.
pl::TDateTime LerData(std::string_view campo) {
  pl::TDateTime d = 0;
  const std::string t(campo);
  if (t.size() != 10 || t[2] != '/' || t[5] != '/') return 0;
  return pl::TryStrToDateTime(t, d) ? pl::DateOf(d) : 0;
}

namespace {

// Appends one code point in one to four UTF-8 bytes. U+00E9 takes the second branch and gives C3
// A9.
void AnexarUtf8(std::string& s, char32_t cp) {
  if (cp < 0x80) {
    s += static_cast<char>(cp);
  } else if (cp < 0x800) {
    s += static_cast<char>(0xC0 | (cp >> 6));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    s += static_cast<char>(0xE0 | (cp >> 12));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (cp >> 18));
    s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Takes the bytes after the byte-order mark, two at a time; an odd last byte is dropped.
std::string Utf16ParaUtf8(std::string_view b, bool bigEndian) {
  std::string s;
  for (std::size_t i = 0; i + 1 < b.size(); i += 2) {
    const auto u0 = static_cast<unsigned char>(b[i]), u1 = static_cast<unsigned char>(b[i + 1]);
    char32_t cp = bigEndian ? (u0 << 8 | u1) : (u1 << 8 | u0);
    if (cp >= 0xD800 && cp < 0xDC00 && i + 3 < b.size()) {
      const auto v0 = static_cast<unsigned char>(b[i + 2]), v1 = static_cast<unsigned char>(b[i + 3]);
      const char32_t lo = bigEndian ? (v0 << 8 | v1) : (v1 << 8 | v0);
      if (lo >= 0xDC00 && lo < 0xE000) {
        // A surrogate pair is joined into one code point, and the extra step of i skips its second
        // half: D83D DE00 gives U+1F600.
        cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
        i += 2;
      }
    }
    AnexarUtf8(s, cp);
  }
  return s;
}

}  // namespace

std::vector<std::string> CarregarLinhas(const std::string& caminho) {
  std::ifstream f(caminho, std::ios::binary);
  if (!f) throw pl::Exception("Não foi possível abrir o arquivo " + caminho + ".");
  const std::string bytes{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  // The text is decoded before it is split, because in UTF-16 a line break is two bytes wide and a
  // byte search would cut characters.
  std::string texto;
  if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
    texto = bytes.substr(3);
  else if (bytes.size() >= 2 && bytes.compare(0, 2, "\xFF\xFE") == 0)
    texto = Utf16ParaUtf8(std::string_view(bytes).substr(2), false);
  else if (bytes.size() >= 2 && bytes.compare(0, 2, "\xFE\xFF") == 0)
    texto = Utf16ParaUtf8(std::string_view(bytes).substr(2), true);
  else
    texto = pl::Cp1252ToUtf8(bytes);
  std::vector<std::string> linhas;
  std::string atual;
  // Tells an unterminated last line from a final break. Empty lines in the middle are kept, so
  // positions in the result match the line numbers of the file.
  bool pendente = false;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const char c = texto[i];
    if (c == '\r' || c == '\n') {
      linhas.push_back(std::move(atual));
      atual.clear();
      pendente = false;
      if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
    } else {
      atual += c;
      pendente = true;
    }
  }
  if (pendente) linhas.push_back(std::move(atual));
  return linhas;
}

// An empty line has no fields, so in the standard form it is reported as having 0 columns. The
// converted form has no count check: extra fields are ignored.
std::optional<TLinhaDespesa> LerLinhaDespesa(const std::vector<std::string>& campos, bool convertido, int n,
                                             std::string& erro) {
  erro.clear();
  const std::size_t esperado = convertido ? 11 : 10;
  if (!convertido && campos.size() != esperado) {
    erro = "Linha " + std::to_string(n) + ": Linha mal formatada. Eram esperadas 10 colunas. Foram encontradas " +
           std::to_string(campos.size()) + " colunas.";
    return std::nullopt;
  }
  // Can raise for the converted form alone, since the standard form has exactly 10 fields by now
  // and reads indexes 0 to 9. A converted line with 10 fields fails at column 11.
  auto campo = [&](std::size_t i) -> std::string_view {
    if (i >= campos.size())
      throw pl::Exception("Linha " + std::to_string(n) + ": coluna " + std::to_string(i + 1) + " não encontrada.");
    return campos[i];
  };
  TLinhaDespesa l;
  l.CodigoEmpresa = LerInteiro(campo(0));
  l.NomeFunc = std::string(campo(1));
  l.CPFFunc = std::string(campo(2));
  l.CodigoOutEmp = LerInteiro(campo(3));
  l.DataInicial = LerData(campo(4));
  l.NomeDependente = std::string(campo(5));
  l.CPFDependente = std::string(campo(6));
  l.ValorEmpresa = LerDecimal(campo(7));
  l.Valor = LerDecimal(campo(8));
  l.Descricao = pl::LeftStr(campo(9), 70);
  if (convertido) l.TipoDespesa = LerInteiro(campo(10));
  return l;
}

std::string NomeArquivoModelo(int empresa, const std::string& nomeEmpresa, int operadora,
                              const std::string& nomeOperadora) {
  return "LEIAUTE_IMPORTACAO_DESPESAS_MEDICAS_EMP_" + std::to_string(empresa) + "_" + nomeEmpresa + "_OPER_" +
         std::to_string(operadora) + "_" + nomeOperadora + ".CSV";
}

// The time stamp runs down to milliseconds (nn is minutes, zzz milliseconds), which keeps the
// names of successive conversions apart.
std::string NomeArquivoConvertido(int empresa, int operadora, pl::TDateTime momento) {
  return "ARQUIVO_IMPORTACAO_DESPESAS_MEDICAS_EMP_" + std::to_string(empresa) + "_OPER_" + std::to_string(operadora) +
         "_" + pl::FormatDateTime("yymmddhhnnsszzz", momento) + ".CSV";
}

}  // namespace copart
