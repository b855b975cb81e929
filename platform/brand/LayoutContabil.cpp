/*
 * Reads the text of an accounting layout into field configurations, sorts them and builds the name
 * of the output file. CarregarCampoLayoutContabil takes one field per line: Atributos splits the
 * line into pairs and Inteiro converts the numeric ones. Fields are appended to the caller's list,
 * so several record kinds can be loaded before TOrdernarListaLayoutContabil puts them in order.
 * Malformed text raises an exception. TNomeArquivo uses none of this and works from its own
 * pattern and values.
 */
#include "platform/brand/LayoutContabil.h"

#include <algorithm>

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"

namespace pl {

std::string NomeOperacaoLayoutPerso(TnOperacaoLayoutPerso op) {
  switch (op) {
    case TnOperacaoLayoutPerso::olpVazio: return "Vazio";
    default: return "Nenhuma";
  }
}

namespace {

// Splits a line into its Nome=Valor attributes.
std::vector<std::pair<std::string, std::string>> Atributos(std::string_view linha) {
  std::vector<std::pair<std::string, std::string>> r;
  std::size_t i = 0;
  const std::size_t n = linha.size();
  while (i < n) {
    std::size_t igual = linha.find('=', i);
    std::size_t pv = linha.find(';', i);
    // No '=' comes before the next ';', so this piece has no value. Blank pieces are passed over,
    // which allows "A=1;;B=2" and a closing ';', but a bare word raises.
    if (igual == std::string_view::npos || (pv != std::string_view::npos && pv < igual)) {
      const std::string resto = Trim(linha.substr(i, pv == std::string_view::npos ? n - i : pv - i));
      if (!resto.empty()) throw Exception("Atributo sem valor no layout de contabilização: " + resto);
      i = pv == std::string_view::npos ? n : pv + 1;
      continue;
    }
    std::string nome = Trim(linha.substr(i, igual - i));
    std::string valor;
    i = igual + 1;
    // Quotes count only directly after the '='. Inside them a ';' is plain text and a doubled
    // quote stands for one, so "a;""b" gives a;"b.
    if (i < n && linha[i] == '"') {
      ++i;
      for (;;) {
        if (i >= n) throw Exception("Aspas sem fechamento no layout de contabilização: " + std::string(linha));
        if (linha[i] == '"') {
          if (i + 1 < n && linha[i + 1] == '"') {
            valor += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        valor += linha[i++];
      }
      // Only blanks may stand between the closing quote and the next ';', so stray text raises
      // instead of being lost.
      while (i < n && linha[i] != ';') {
        if (linha[i] != ' ') throw Exception("Texto após as aspas no layout de contabilização: " + std::string(linha));
        ++i;
      }
    } else {
      std::size_t fim = linha.find(';', i);
      if (fim == std::string_view::npos) fim = n;
      // An unquoted value keeps its blanks, since they can matter in a separator or a fixed text;
      // the caller trims where they do not.
      valor = std::string(linha.substr(i, fim - i));
      i = fim;
    }
    if (i < n) ++i;  // the ';'
    r.emplace_back(std::move(nome), std::move(valor));
  }
  return r;
}

int Inteiro(const std::string& nome, const std::string& valor) {
  int v = 0;
  // Blanks around the number are accepted, while the message shows the value as it was written.
  if (!TryStrToInt(Trim(valor), v))
    throw Exception("Valor '" + valor + "' inválido para o atributo " + nome + " do layout de contabilização");
  return v;
}

}  // namespace

void CarregarCampoLayoutContabil(TListaCampoLayoutContabil& lista, std::string_view texto, int tipoArq,
                                 TnRegistroLayoutContabil registro) {
  int posicao = 0;
  for (const std::string& bruta : StrToStrArray(texto, "\n")) {
    std::string linha = bruta;
    // Lines are split at "\n" alone, so the "\r" of a Windows line end would otherwise stay in the
    // line's last value.
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    if (Trim(linha).empty()) continue;
    // Blank lines are not counted, and the count starts again at 1 on each call. It is only the
    // default order: SEQUENCIA replaces it for its own line and does not shift the lines after it.
    ++posicao;
    auto c = std::make_unique<TConfigCampoLayoutContabil>();
    c->Registro = registro;
    c->Sequencia = posicao;
    // This default depends on the file type and has to be set before the attributes are read, so
    // that TAMANHO can replace it.
    c->Tamanho = tipoArq == 2 ? -1 : 0;
    for (auto& [nome, valor] : Atributos(linha)) {
      // Attribute names are compared without regard to case, and when one is repeated the last
      // value stays.
      const std::string k = UpperCase(nome);
      if (k == "CAMPO") c->Campo = Trim(valor);
      else if (k == "SEQUENCIA") c->Sequencia = Inteiro(nome, valor);
      else if (k == "TIPODADO") c->TipoDado = Inteiro(nome, valor);
      else if (k == "TAMANHO") c->Tamanho = Inteiro(nome, valor);
      else if (k == "DECIMAIS") c->Decimais = Inteiro(nome, valor);
      else if (k == "SEPARADORDECIMAL") c->SeparadorDecimal = valor;
      else if (k == "CARACTERPREENCHIMENTO") c->CaracterPreenchimento = valor.empty() ? '\0' : valor[0];
      else if (k == "ALINHAMENTO") c->Alinhamento = Inteiro(nome, valor);
      else if (k == "FORMATODATA") c->FormatoData = valor;
      else if (k == "ASPAS") c->Aspas = Inteiro(nome, valor);
      else if (k == "VALORFIXO") c->ValorFixo = valor;
      else if (k == "VALORPADRAO") c->ValorPadrao = valor;
      else if (k == "PREFIXOCREDITO") c->PrefixoCredito = valor;
      else if (k == "LINHAADICIONAL") c->LinhaAdicional = Inteiro(nome, valor) != 0;
      else if (k == "FORMATADO") c->Formatado = Inteiro(nome, valor) != 0;
      else throw Exception("Atributo '" + nome + "' desconhecido no layout de contabilização");
    }
    // A field needs a source for its content, either a column name or a fixed text.
    if (c->Campo.empty() && c->ValorFixo.empty())
      throw Exception("Campo não informado no layout de contabilização: " + linha);
    // A width of -1 must pass, as it is the default for file type 2.
    if (c->Alinhamento < 0 || c->Alinhamento > 2 || c->Aspas < 0 || c->Aspas > 2 || c->Tamanho < -1)
      throw Exception("Configuração inválida no layout de contabilização: " + linha);
    // The field joins the list only after its checks. When a later line raises, the fields of the
    // lines before it are already in the list.
    lista.push_back(std::move(c));
  }
}

void TOrdernarListaLayoutContabil(TListaCampoLayoutContabil& lista) {
  // The sort is stable, so fields with the same record and sequence keep the order in which they
  // were loaded.
  std::stable_sort(lista.begin(), lista.end(), [](const auto& a, const auto& b) {
    if (a->Registro != b->Registro) return a->Registro < b->Registro;
    return a->Sequencia < b->Sequencia;
  });
}

std::string TNomeArquivo::MontarNomeArquivo() const {
  std::string nome = cfg_;
  // Numbers are padded with zeros: for company 7 and March 2024, "F{EMPRESA}{COMPET}" becomes
  // "F0007032024".
  const std::pair<const char*, std::string> tags[] = {
      {"{EMPRESA}", FormatFloat("0000", empresa_)}, {"{ESTAB}", FormatFloat("0000", estab_)},
      {"{CONTRATO}", FormatFloat("000000", contrato_)},
      {"{COMPET}", FormatDateTime("MMYYYY", compet_)}, {"{MES}", FormatDateTime("MM", compet_)},
      {"{ANO}", FormatDateTime("YYYY", compet_)}};
  for (auto& [tag, valor] : tags) nome = StringReplace(nome, tag, valor, rfReplaceAll | rfIgnoreCase);
  nome = Trim(nome);
  // The check runs on the finished name, after the tags are filled in, so the result is one plain
  // name with no folder part. The message shows the pattern as configured.
  if (nome.empty() || nome.find_first_of("/\\") != std::string::npos || nome == "." || nome == "..")
    throw Exception("Nome de arquivo inválido na configuração do layout de contabilização: " + cfg_);
  return nome;
}

}  // namespace pl
