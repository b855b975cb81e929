/*
 * Turns the lines of an import layout into separators and six field definitions, and converts
 * cells by them. CarregarLeiaute scans the lines, gives the blocks that name a destination to
 * Definicao, and raises unless all six are found, so a returned layout has every optional filled.
 * FormatarDecimalParaImportacao and Converter then work on single cells, the first with the
 * decimal separator, the second with the value list of a definition. No state is kept between
 * calls.
 */
#include "staffdesk/providerfiles/coparticipation/LeiauteVariavel.h"

#include <cmath>
#include <cstdlib>

#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"

namespace copart {

namespace {

// A ";" inside a line acts as a line break.
std::string Juntar(const std::string& linha) { return pl::StringReplace(linha, ";", "\n"); }

// Removes every single quote, inner ones too, not just the pair around the text.
std::string SemAspas(std::string v) { return pl::StringReplace(v, "'", ""); }

// The value after the first "=", or an empty text when there is none; callers keep their default
// on an empty result.
std::string Valor(const std::string& t) {
  const std::size_t eq = t.find('=');
  if (eq == std::string::npos) return {};
  std::string v = pl::Trim(SemAspas(t.substr(eq + 1)));
  v = pl::Trim(pl::StringReplace(pl::StringReplace(v, "\r", ""), "\n", ""));
  return v;
}

bool ComecaCom(const std::string& t, const char* prefixo) {
  const std::string p(prefixo);
  return t.size() >= p.size() && pl::CompareText(t.substr(0, p.size()), p) == 0;
}

// The empty text is tested separately because strtol stops at its terminator, which would look
// like a fully read number. The whole line goes into the message so that the faulty property can
// be found.
int Inteiro(const std::string& v, const std::string& linha) {
  const std::string t = pl::Trim(v);
  char* fim = nullptr;
  const long n = std::strtol(t.c_str(), &fim, 10);
  if (t.empty() || *fim != '\0') throw pl::Exception("Valor inteiro inválido no leiaute: " + pl::Trim(linha) + ".");
  return static_cast<int>(n);
}

TTipoCampoLeiaute TipoPorNome(const std::string& nome) {
  // The position in this list is the enum value, so the order must stay that of TTipoCampoLeiaute.
  // A name not listed, including one in another case, gives itPerguntar.
  static const char* const kNomes[] = {"itCampo", "itValorFixo", "itIgnorar", "itPerguntar",
                                       "itMaster", "itEventoPreDefinido", "itLookup", "itConcatenar"};
  for (int i = 0; i < 8; ++i)
    if (pl::Trim(nome) == kNomes[i]) return static_cast<TTipoCampoLeiaute>(i);
  return itPerguntar;
}

// Reads the properties of one block by the start of the line. Lines without "=" are skipped, and a
// property that is absent keeps the default of the struct.
TnCursorLayoutField Definicao(const std::vector<std::string>& bloco) {
  TnCursorLayoutField d;
  for (std::size_t i = 0; i < bloco.size(); ++i) {
    const std::string linha = pl::Trim(bloco[i]);
    const std::size_t eq = linha.find('=');
    if (eq == std::string::npos) continue;
    const std::string v = pl::Trim(linha.substr(eq + 1));
    if (ComecaCom(linha, "FieldName")) {
      d.FieldName = SemAspas(v);
    } else if (ComecaCom(linha, "PosicaoInicio")) {
      d.PosicaoInicio = Inteiro(v, linha);
    } else if (ComecaCom(linha, "Tamanho")) {
      d.Tamanho = Inteiro(v, linha);
    } else if (ComecaCom(linha, "Precisao")) {
      d.Precisao = Inteiro(v, linha);
    } else if (ComecaCom(linha, "Coluna")) {
      d.Coluna = Inteiro(v, linha);
    } else if (ComecaCom(linha, "ValorFixo")) {
      d.ValorFixo = SemAspas(v);
    } else if (ComecaCom(linha, "Tipo")) {
      d.Tipo = TipoPorNome(v);
    } else if (ComecaCom(linha, "ConverterValores.Strings")) {
      // The list items stand on the lines after the property, up to the one holding ")". They keep
      // their quotes here; Converter strips them. A list that is never closed is dropped whole.
      std::vector<std::string> lista;
      bool fechada = false;
      for (std::size_t k = i + 1; k < bloco.size(); ++k) {
        const std::string item = bloco[k];
        if (item.find('(') != std::string::npos) continue;
        lista.push_back(pl::StringReplace(item, ")", ""));
        if (item.find(')') != std::string::npos) {
          fechada = true;
          break;
        }
      }
      if (fechada) d.ConverterValores = lista;
    }
  }
  return d;
}

}  // namespace

TLeiauteVariavel CarregarLeiaute(const std::vector<std::string>& linhas) {
  TLeiauteVariavel l;
  for (std::size_t i = 0; i < linhas.size(); ++i) {
    const std::string t = Juntar(linhas[i]);
    const std::size_t eq = t.find('=');
    const std::string antes = eq == std::string::npos ? std::string() : pl::Trim(t.substr(0, eq));
    if (antes == "Separador") {
      // Juntar has already turned ";" into a line break, so a layout that sets ';' yields an empty
      // value here and the default ";" stays in force.
      const std::string v = Valor(t);
      if (!v.empty()) l.Separador = v[0];
    } else if (pl::Trim(t).find("SeparadorDecimal") != std::string::npos) {
      const std::string v = Valor(t);
      // "#0" stands for no decimal separator and leaves '\0', which makes
      // FormatarDecimalParaImportacao look for the last "," or ".".
      if (!v.empty() && v != "#0") l.SeparadorDecimal = v[0];
    } else if (pl::Trim(t) == "object TnCursorLayoutField") {
      std::vector<std::string> bloco;
      std::string texto;
      // Collects the block up to its "end" line, or to the end of the file. The pieces go to
      // Definicao, the joined text serves the search for a destination name.
      for (std::size_t k = i; k < linhas.size(); ++k) {
        // Each line of the block, with its ";" as line breaks, one by one.
        for (const std::string& parte : pl::StrToStrArray(Juntar(linhas[k]), "\n")) bloco.push_back(parte);
        texto += Juntar(linhas[k]) + "\n";
        if (pl::Trim(linhas[k]) == "end") break;
      }
      // The first name found wins, so the order of kNomesDestino matters: VALORBENFEMP contains
      // VALOR and must be tested before it. A later block for the same destination replaces the
      // earlier one.
      for (int dest = 0; dest < 6; ++dest)
        if (texto.find(kNomesDestino[dest]) != std::string::npos) {
          l.Definicoes[static_cast<std::size_t>(dest)] = Definicao(bloco);
          break;
        }
    }
  }
  for (int dest = 0; dest < 6; ++dest)
    if (!l.Definicoes[static_cast<std::size_t>(dest)])
      throw pl::Exception(std::string("O leiaute não define o campo ") + kNomesDestino[dest] +
                          ": a conversão precisa dos campos CODIGOFUNCCONTR, CODIGODEPEND, VALORBENFEMP, VALOR, "
                          "DESCRICAO e TIPODESPESA.");
  return l;
}

std::string FormatarDecimalParaImportacao(char separadorDecimal, std::string_view texto, int casas) {
  std::string t = pl::Trim(texto);
  // The sign is kept apart because the integer part alone would lose it: "-0,50" has integer part
  // 0.
  bool negativo = false;
  if (!t.empty() && t[0] == '-') {
    negativo = true;
    t.erase(0, 1);
  }
  std::size_t pos = std::string::npos;
  if (separadorDecimal != '\0') {
    pos = t.rfind(separadorDecimal);
  } else {
    const std::size_t v = t.rfind(','), p = t.rfind('.');
    // npos is the largest size_t and would win the max, so a missing "," or "." is handled first.
    // A lone separator counts as the decimal one: with two decimals "1.234" gives "1,23".
    pos = v == std::string::npos ? p : (p == std::string::npos ? v : std::max(v, p));
  }
  const std::string inteira = pl::LimparStrToInteger(pos == std::string::npos ? t : t.substr(0, pos), "0");
  std::string fracao = pos == std::string::npos ? std::string() : pl::LimparStrToInteger(t.substr(pos + 1));
  const double f = fracao.empty() ? 0.0 : std::strtod(("0." + fracao).c_str(), nullptr);
  const long long centesimos = std::llround(f * std::pow(10.0, casas));
  std::string dec = std::to_string(centesimos);
  // Restores the leading zeros lost in the number: for "7,05" the fraction is 5 and becomes "05".
  if (static_cast<int>(dec.size()) < casas) dec = std::string(static_cast<std::size_t>(casas) - dec.size(), '0') + dec;
  long long i = std::atoll(inteira.c_str());
  // With two decimals "7,996" rounds to 100 hundredths, one digit too many; the 1 moves to the
  // integer part and the result is "8,00".
  if (static_cast<int>(dec.size()) > casas) {  // rounding carried into the integer part
    ++i;
    dec = dec.substr(1);
  }
  return (negativo ? "-" : "") + std::to_string(i) + (casas > 0 ? "," + dec : std::string());
}

// Splits at the first "=", so the target may itself contain one. The stored item '3=10' turns the
// cell 3 into 10; the cell is compared as it comes, without trimming.
std::string Converter(const TnCursorLayoutField& d, const std::string& celula) {
  for (const std::string& c : d.ConverterValores) {
    const std::string t = pl::Trim(SemAspas(c));
    const std::size_t eq = t.find('=');
    if (eq == std::string::npos) continue;
    if (t.substr(0, eq) == celula) return t.substr(eq + 1);
  }
  return {};
}

}  // namespace copart
