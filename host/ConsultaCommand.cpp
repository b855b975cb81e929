/*
 * Runs a stored query by name from the command line and prints its rows as an aligned table, CSV
 * or JSON, or lists the stored queries. The option callback picks one of the two paths. The run
 * path checks the name, the kind of statement, the parameter names and the values' types before
 * anything reaches the database, then passes the values in the order in which the statement's text
 * names its parameters. The outcome is left in OpcoesHost().Codigo: kSaidaUso for a refusal,
 * kFalha for an exception caught on the run path, 0 once the output is written.
 */
#include "host/ConsultaCommand.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "host/Host.h"
#include "platform/core/Config.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/repo/RepositorioSQL.h"
#include "platform/screens/Saidas.h"

namespace {

constexpr int kFalha = 1;

// Works byte by byte; the cast to unsigned char is needed because std::toupper is undefined for a
// negative char, which a byte of an accented letter can be.
std::string Maiusculas(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Only the names of stored statements: a text of SQL is never run from the
// command line.
bool NomeValido(const std::string& nome) {
  // The empty name needs its own test, since all_of is true of an empty range. A blank, quote or
  // semicolon refuses the name.
  return !nome.empty() && std::all_of(nome.begin(), nome.end(), [](unsigned char c) {
    return std::isalnum(c) != 0 || c == '_';
  });
}

// The text with its comment lines and leading blanks removed starts with SELECT.
bool EhConsulta(const std::string& texto) {
  std::size_t i = 0;
  while (i < texto.size()) {
    while (i < texto.size() && std::isspace(static_cast<unsigned char>(texto[i]))) ++i;
    // At the end of the text compare sees an empty piece, which differs from "--", so the loop
    // ends here and the substr below gives "".
    if (texto.compare(i, 2, "--") != 0) break;
    // Stops on the line break itself; the next turn skips it as a blank. A last comment without a
    // line break means there is no statement at all.
    i = texto.find('\n', i);
    if (i == std::string::npos) return false;
  }
  // Only the first word decides: "-- x\n select 1" is a query, while a text that opens with WITH
  // or a block comment is not.
  return Maiusculas(texto.substr(i, 6)) == "SELECT";
}

// The :NAME parameters in order of first appearance ("::" casts skipped).
std::vector<std::string> Parametros(const std::string& texto) {
  // For example, "A = :emp AND B = :Mes AND C = :EMP" gives EMP, MES. ComandoConsulta builds the
  // list of values in this same order.
  std::vector<std::string> nomes;
  bool aspas = false;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const char c = texto[i];
    // A doubled quote inside a literal toggles twice, so the scan is still inside the literal
    // after it.
    if (c == '\'') aspas = !aspas;
    if (aspas || c != ':') continue;
    // Both colons are passed over; otherwise the second one of "X::DATE" would yield a parameter
    // DATE.
    if (i + 1 < texto.size() && texto[i + 1] == ':') {
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    while (j < texto.size() && (std::isalnum(static_cast<unsigned char>(texto[j])) || texto[j] == '_')) ++j;
    if (j == i + 1) continue;
    const std::string nome = Maiusculas(texto.substr(i + 1, j - i - 1));
    if (std::find(nomes.begin(), nomes.end(), nome) == nomes.end()) nomes.push_back(nome);
    // The loop's ++i then lands on j, so the character right after the name is still examined; it
    // may be a quote.
    i = j - 1;
  }
  return nomes;
}

// A refusal of the command line: the message, exit 2.
void Recusar(const std::string& mensagem) {
  std::cerr << "erro: " << mensagem << "\n";
  // Nothing is thrown: callers are void and write "return Recusar(...)", which ends the command
  // with this code.
  OpcoesHost().Codigo = kSaidaUso;
}

std::string Listar(const std::vector<std::string>& nomes) {
  std::string r;
  for (const std::string& n : nomes) r += (r.empty() ? "" : ", ") + n;
  return r.empty() ? "nenhum" : r;
}

// Why the value does not fit the type the statement declares for the
// parameter ("" when it fits): whole numbers within the type's range,
// numbers with a decimal comma or point; other types are the database's to
// read.
std::string ForaDoTipo(const std::string& valor, const std::string& tipo) {
  const std::string t = Maiusculas(tipo);
  const std::string v = pl::Trim(valor);
  auto digitos = [](std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
  };
  // Only a minus counts as a sign, so "+5" is refused for a number. The view points into v, which
  // must stay alive and unchanged while it is used.
  const std::string_view semSinal = !v.empty() && v[0] == '-' ? std::string_view(v).substr(1) : std::string_view(v);
  if (t == "INTEGER" || t == "SMALLINT" || t == "BIGINT") {
    // With anything but digits ruled out here, a failure of from_chars below can only mean a
    // number too large for 64 bits.
    if (!digitos(semSinal)) return "inválido";
    const long long menor = t == "SMALLINT" ? -32768LL : t == "INTEGER" ? -2147483648LL : INT64_MIN;
    const long long maior = t == "SMALLINT" ? 32767LL : t == "INTEGER" ? 2147483647LL : INT64_MAX;
    long long n = 0;
    // Reads v and not semSinal, because the sign counts for the range: for SMALLINT "-32768" fits,
    // while "32768" is above 32767 and is refused.
    const auto [fim, erro] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (erro != std::errc() || fim != v.data() + v.size() || n < menor || n > maior)
      return "fora do intervalo do tipo (de " + std::to_string(menor) + " a " + std::to_string(maior) + ")";
    return {};
  }
  // A prefix test, so that a type with its precision, such as NUMERIC(15,2), matches too.
  if (t.rfind("NUMERIC", 0) == 0 || t.rfind("DECIMAL", 0) == 0 || t == "DOUBLE PRECISION" || t == "FLOAT") {
    const std::size_t sep = semSinal.find_first_of(",.");
    if (sep == std::string_view::npos) return digitos(semSinal) ? "" : "inválido";
    // Digits are required on both sides of the first separator: "1234,56" fits, but "5," and ",5"
    // do not, nor does "1.234,56", whose remainder "234,56" still holds a comma.
    return digitos(semSinal.substr(0, sep)) && digitos(semSinal.substr(sep + 1)) ? "" : "inválido";
  }
  return {};
}

// Turns a short whole number into an integer and leaves other text as it is. Fewer than 10
// characters means at most 999999999, so stoi cannot overflow an int. A lone "-" is excluded by
// name because all_of is true of the empty rest after the sign.
pl::Variant ValorDoTexto(const std::string& v) {
  const bool inteiro = !v.empty() && v.size() < 10 &&
                       std::all_of(v.begin() + (v[0] == '-' ? 1 : 0), v.end(),
                                   [](unsigned char c) { return std::isdigit(c) != 0; }) &&
                       v != "-";
  if (inteiro) return pl::Variant(std::stoi(v));
  return pl::Variant(v);
}

// Columns aligned; numbers to the right.
void ImprimirTabela(pl::TnClientDataSet& ds) {
  const int n = ds.FieldCount();
  std::vector<std::vector<std::string>> linhas;
  std::vector<std::size_t> largura(static_cast<std::size_t>(n));
  // A column counts as numeric until a non-null value of another type turns up, so a column with
  // only nulls, or a result without rows, keeps its heading to the right.
  std::vector<bool> numero(static_cast<std::size_t>(n), true);
  std::vector<std::string> cab;
  auto tamanho = [](const std::string& s) {  // characters, not bytes
    std::size_t t = 0;
    // Skips UTF-8 continuation bytes (10xxxxxx): "Mês" has 4 bytes but counts as 3, which keeps
    // accented rows aligned.
    for (unsigned char c : s) t += (c & 0xC0) != 0x80;
    return t;
  };
  for (int i = 0; i < n; ++i) {
    cab.push_back(ds.Fields(i)->FieldName());
    largura[i] = tamanho(cab.back());
  }
  // The rows are all read into memory before the first line is printed, since a column's width
  // depends on its longest value.
  for (ds.First(); !ds.Eof(); ds.Next()) {
    std::vector<std::string> l;
    for (int i = 0; i < n; ++i) {
      const pl::TField* f = ds.Fields(i);
      std::string t;
      if (!f->IsNull()) {
        const pl::VarType tipo = f->AsVariant().Type();
        if (tipo == pl::VarType::Double)
          t = pl::FormatFloat("#,##0.00", f->AsFloat());
        else
          t = f->AsString();
        if (tipo != pl::VarType::Double && tipo != pl::VarType::Integer && tipo != pl::VarType::Int64)
          numero[i] = false;
      }
      largura[i] = std::max(largura[i], tamanho(t));
      l.push_back(std::move(t));
    }
    linhas.push_back(std::move(l));
  }
  auto imprimir = [&](const std::vector<std::string>& l) {
    std::string s;
    for (int i = 0; i < n; ++i) {
      // largura[i] is the maximum over the heading and the values, so this unsigned subtraction
      // cannot wrap.
      const std::string preenche(largura[i] - tamanho(l[i]), ' ');
      if (i > 0) s += "  ";
      // A text in the last column gets no padding, which avoids trailing blanks.
      s += numero[i] ? preenche + l[i] : l[i] + (i + 1 < n ? preenche : "");
    }
    std::cout << s << "\n";
  };
  imprimir(cab);
  for (const auto& l : linhas) imprimir(l);
}

void ComandoConsulta(const std::string& nome, const std::vector<std::string>& itens, std::string formato) {
  try {
    if (!NomeValido(nome)) return Recusar("Nome de consulta inválido: \"" + nome + "\"");
    // The host's JSON option wins over --formato; this is why formato is taken by value.
    if (OpcoesHost().Json) formato = "json";
    PrepararHost(true);
    pl::TnDMConexao* con = pl::nDMConexao();
    const pl::TSQLArmazenado* armazenado =
        pl::RepositorioSQLAtivo().Buscar(nome, con ? con->PegarTipoCon() : pl::TTipoCon::FireBird);
    // An unknown name is a fault of the command line, as an unknown screen is.
    if (!armazenado) return Recusar("Consulta \"" + nome + "\" desconhecida: não há instrução armazenada com esse nome.");
    const std::string texto = pl::PegarSQL(nome);
    if (!EhConsulta(texto)) return Recusar("A instrução \"" + nome + "\" não é uma consulta.");
    // A text the program completes before running it (its format arguments) is no query of its own.
    if (armazenado->temFormato)
      return Recusar("A consulta \"" + nome +
                     "\" tem partes que o programa completa antes de rodá-la (format:, %s): não roda pela "
                     "linha de comando, e folha consulta --lista não a mostra.");
    const std::vector<std::string> parametros = Parametros(texto);
    std::vector<std::pair<std::string, std::string>> dados;
    for (const std::string& t : itens) {
      // Only the first "=" separates: "NOTA=a=b" gives the value "a=b". An empty name, as in "=5",
      // is refused, but an empty value is let through to the type check.
      const auto igual = t.find('=');
      if (igual == std::string::npos || igual == 0)
        return Recusar("Parâmetro sem \"=\": \"" + t + "\" (use NOME=VALOR).");
      const std::string p = Maiusculas(pl::Trim(t.substr(0, igual)));
      if (std::find(parametros.begin(), parametros.end(), p) == parametros.end())
        return Recusar("A consulta " + nome + " não tem o parâmetro " + p + " (parâmetros: " + Listar(parametros) +
                       ").");
      dados.emplace_back(p, t.substr(igual + 1));
    }
    std::vector<pl::Variant> valores;
    for (const std::string& p : parametros) {
      // Takes the first match, so when a parameter is given twice the earlier value is used.
      auto it = std::find_if(dados.begin(), dados.end(), [&](const auto& d) { return d.first == p; });
      if (it == dados.end()) return Recusar("Falta o parâmetro " + p + " da consulta " + nome + " (-p " + p + "=VALOR).");
      // A parameter that the statement uses without declaring matches nothing here and goes on
      // without a type check.
      for (const pl::TParamSQLArmazenado& d : armazenado->params) {
        if (d.nome != p) continue;
        const std::string motivo = ForaDoTipo(it->second, d.tipo);
        // This text is the marker ForaDoTipo returns for a malformed value; any other non-empty
        // result is an explanation appended to the message. The two places must change together.
        if (motivo == "inválido")
          return Recusar("Valor \"" + it->second + "\" inválido para o parâmetro " + p + " (" + d.tipo +
                         ") da consulta " + nome + ".");
        if (!motivo.empty())
          return Recusar("Valor \"" + it->second + "\" inválido para o parâmetro " + p + " (" + d.tipo +
                         ") da consulta " + nome + ": " + motivo + ".");
      }
      valores.push_back(ValorDoTexto(it->second));
    }
    std::unique_ptr<pl::TnClientDataSet> ds;
    try {
      // No parameters go as an empty Variant, one as the plain value, and several as an array of
      // values.
      ds = pl::ExecutarSQL(nome, valores.empty() ? pl::Variant()
                                                 : valores.size() == 1 ? valores[0] : pl::Variant(valores));
    } catch (const pl::EConvertError& e) {
      // A value the database cannot read as its parameter's type.
      std::string dadosTexto;
      for (const auto& [p, v] : dados) dadosTexto += (dadosTexto.empty() ? "" : ", ") + p + "=" + v;
      return Recusar(std::string(e.what()) + " na consulta " + nome + " (" + dadosTexto + ").");
    }
    if (formato == "json")
      std::cout << pl::DataSetParaJson(*ds) << "\n";
    else if (formato == "csv")
      std::cout << pl::DataSetParaCsv(*ds);
    else
      ImprimirTabela(*ds);
    OpcoesHost().Codigo = 0;
  } catch (const std::exception& e) {
    std::cerr << "erro: " << e.what() << "\n";
    OpcoesHost().Codigo = kFalha;
  }
}

// The stored queries that `consulta` runs (not the texts the program
// completes before running them), one line each: name, the
// description a clerk reads (when the query has one), parameters with their
// types, and the file they come from; with --json an array of
// {"name", "caption", "params": [{"name", "type", "caption"}], "columns": [{"name", "caption"}], "file"}.
void ListarConsultas() {
  pl::SetINIProdutoSomenteLeitura(true);  // describes only
  int n = 0;
  nlohmann::ordered_json lista = nlohmann::ordered_json::array();
  for (const pl::TSQLArmazenado* s : pl::RepositorioSQLAtivo().Todos()) {
    // Uses the same EhConsulta and temFormato tests as ComandoConsulta, so the list and the run
    // agree on what counts as a query.
    if (s->dialetoPg || !EhConsulta(s->texto) || s->temFormato) continue;
    ++n;
    if (OpcoesHost().Json) {
      nlohmann::ordered_json params = nlohmann::ordered_json::array();
      for (const pl::TParamSQLArmazenado& p : s->params)
        params.push_back({{"name", p.nome}, {"type", p.tipo}, {"caption", p.legenda}});
      nlohmann::ordered_json colunas = nlohmann::ordered_json::array();
      for (std::size_t i = 0; i < s->colunas.size(); ++i)
        colunas.push_back(
            {{"name", s->colunas[i]},
             {"caption", i < s->legendasColunas.size() ? s->legendasColunas[i] : std::string()}});
      lista.push_back({{"name", s->nome},
                       {"caption", s->legenda},
                       {"params", params},
                       {"columns", colunas},
                       {"file", s->arquivo}});
      continue;
    }
    std::string params;
    for (const pl::TParamSQLArmazenado& p : s->params)
      params += (params.empty() ? "" : ", ") + p.nome + (p.tipo.empty() ? "" : " " + p.tipo);
    std::cout << s->nome << (s->legenda.empty() ? "" : " - " + s->legenda)
              << (params.empty() ? "" : "  (" + params + ")") << "  [" << s->arquivo << "]\n";
  }
  // Invalid UTF-8 in a caption is replaced instead of making dump throw, which matters because
  // this function catches nothing. Accented letters are written as they are, not escaped.
  if (OpcoesHost().Json)
    std::cout << lista.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
  else
    std::cout << n << " consultas armazenadas.\n";
  OpcoesHost().Codigo = 0;
}

}  // namespace

void RegistrarComandoConsulta(CLI::App& app) {
  CLI::App* c = app.add_subcommand("consulta", "Executa uma consulta armazenada e mostra as linhas");
  // CLI11 keeps references to these variables and fills them at parsing time, after this function
  // has returned; the callback's copies of the shared pointers keep them alive.
  auto nome = std::make_shared<std::string>();
  auto itens = std::make_shared<std::vector<std::string>>();
  auto formato = std::make_shared<std::string>("tabela");
  auto lista = std::make_shared<bool>(false);
  c->add_option("nome", *nome, "nome da consulta armazenada (db/statements)")->type_name("NOME");
  c->add_flag("--lista", *lista,
              "lista as consultas armazenadas, com a descrição, os parâmetros e o arquivo de cada uma, e "
              "sai\n(com --json, em JSON)");
  // Each -p takes exactly one value, so in "-p ANO=2024 NOME" the second word is left for the
  // positional name; TakeAll keeps the repeated ones.
  c->add_option("-p,--param", *itens, "valor de um parâmetro da consulta, NOME=VALOR (repetível)")
      ->type_name("NOME=VALOR")
      ->allow_extra_args(false)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  c->add_option("--formato", *formato, "tabela (padrão), csv ou json")
      ->type_name("FORMATO")
      ->check(CLI::IsMember({"tabela", "csv", "json"}));
  c->footer(
      "Códigos de saída: 0 concluído, 1 falha (banco), 2 linha de comando inválida (consulta desconhecida, parâmetro "
      "que a consulta não tem ou valor inválido).");
  c->callback([nome, itens, formato, lista] {
    // --lista comes first, so a name given along with it is ignored. The name is not marked as
    // required for this reason, and its absence is checked on the next line.
    if (*lista) return ListarConsultas();
    if (nome->empty()) return Recusar("informe o nome da consulta (ou --lista para ver as consultas armazenadas).");
    ComandoConsulta(*nome, *itens, *formato);
  });
}
