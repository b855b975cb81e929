/*
 * Reads delimited text files and stores their lines as table rows, guided by layout files that say
 * which column feeds which field. Executar parses each layout with LerLayoutImportacao, turns the
 * text of the columns into typed values with ValorDoTexto, and hands each line to the Gravar of
 * the data module the layout names, which updates the row or inserts it. One transaction spans the
 * whole run and each line has a savepoint inside it, so a refused line is undone alone while a
 * serious failure undoes everything. The layouts, the files and the user's answer are all settled
 * before that transaction opens.
 */
#include "platform/screens/ImportarDados.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Digitado.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Interrupcao.h"
#include "platform/core/PontoDeEspera.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/DBErros.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/FileUtils.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/TipoMensagem.h"

namespace pl {

// --- layout ---------------------------------------------------------------------

namespace {

// Splits a text at its line feeds and drops the carriage return of Windows line ends. Blank lines
// in the middle are kept, because callers take index + 1 as the line number of the file.
std::vector<std::string> Linhas(std::string_view texto) {
  std::vector<std::string> r;
  std::size_t i = 0;
  // The bound is <= so that a text without a final line feed still gives its last piece; a text
  // that ends in one gives an extra empty piece, removed after the loop. "a\nb\n" yields "a", "b",
  // "" and then "a", "b"; an empty text ends up with no lines.
  while (i <= texto.size()) {
    std::size_t f = texto.find('\n', i);
    if (f == std::string_view::npos) f = texto.size();
    std::string_view l = texto.substr(i, f - i);
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    r.emplace_back(l);
    i = f + 1;
  }
  // Just one empty piece goes: a file that ends in two line feeds keeps one blank line.
  if (!r.empty() && r.back().empty()) r.pop_back();
  return r;
}

[[noreturn]] void LayoutInvalido(int linha, std::string_view motivo) {
  throw Exception("Leiaute de importação inválido: linha " + std::to_string(linha) + ": " + std::string(motivo));
}

// 'a' + #0 + 'b''c' -> the text; a bare word or number stands as it is.
// `continua` tells that the value goes on in the next line (ends with "+").
std::string ValorPropriedade(std::string_view bruto, int linha, bool& continua) {
  const std::string aparado = Trim(bruto);
  const std::string_view v = aparado;
  // Nothing after the "=" means that the value starts on the next line, so an empty text asks for
  // continuation too.
  continua = v.empty();
  if (v.empty()) return {};
  // A bare word or number is returned whole and never continues, even if it ends in "+".
  if (v.front() != '\'' && v.front() != '#') return std::string(v);
  std::string r;
  std::size_t i = 0;
  while (i < v.size()) {
    if (v[i] == '\'') {
      ++i;
      for (;;) {
        if (i >= v.size()) LayoutInvalido(linha, "texto sem aspas finais");
        if (v[i] == '\'') {
          // A doubled quote is one quote of the text; a single one closes the string. 'b''c' gives
          // b'c.
          if (i + 1 < v.size() && v[i + 1] == '\'') {
            r += '\'';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        r += v[i++];
      }
    } else if (v[i] == '#') {
      std::size_t f = i + 1;
      while (f < v.size() && v[f] >= '0' && v[f] <= '9') ++f;
      const int codigo = StrToIntDef(v.substr(i + 1, f - i - 1), -1);
      // A "#" without digits falls to the default -1 and is refused here as well. The limit of 127
      // keeps each code to the one byte that the cast below can hold as valid UTF-8.
      if (codigo < 0 || codigo > 127) LayoutInvalido(linha, "caractere inválido");
      // Code 0 adds nothing, so 'a' + #0 + 'b' gives "ab" with no null byte inside the string.
      if (codigo != 0) r += static_cast<char>(codigo);
      i = f;
    } else if (v[i] == ' ') {
      ++i;
    } else if (v[i] == '+') {
      ++i;
      // Only a "+" with nothing after it continues on the next line; one between two pieces merely
      // joins them.
      if (Trim(v.substr(i)).empty()) {
        continua = true;
        break;
      }
    } else {
      LayoutInvalido(linha, "valor inválido: " + std::string(v));
    }
  }
  return r;
}

int Inteiro(const std::string& v, int linha) {
  int n = 0;
  if (!TryStrToInt(v, n)) LayoutInvalido(linha, "número inválido: " + v);
  return n;
}

}  // namespace

// Parses the object text line by line. nivel is the nesting depth: 0 outside, 1 inside the item, 2
// inside one of its fields. campo points to the field being filled and is null while properties
// belong to the item. Property names it does not know are passed over, whereas an unexpected
// object, a malformed value or an unknown field type raises with the line number.
TnLayoutImportacao LerLayoutImportacao(std::string_view texto) {
  TnLayoutImportacao l;
  const std::vector<std::string> linhas = Linhas(texto);
  int nivel = 0;
  bool temItem = false;
  TnCampoLayout* campo = nullptr;
  for (std::size_t i = 0; i < linhas.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    const std::string linha = Trim(linhas[i]);
    if (linha.empty()) continue;
    if (linha.rfind("object ", 0) == 0) {
      const std::string classe = Trim(linha.substr(7));
      if (nivel == 0 && classe == "TnItemImportacao" && !temItem) {
        temItem = true;
      } else if (nivel == 1 && classe == "TnCursorLayoutField") {
        l.Campos.emplace_back();
        // Growing the vector can move its elements, so the pointer is taken again after each
        // insertion and never kept past the field's "end".
        campo = &l.Campos.back();
      } else {
        LayoutInvalido(n, "objeto inesperado: " + classe);
      }
      ++nivel;
      continue;
    }
    if (linha == "end") {
      if (nivel == 0) LayoutInvalido(n, "\"end\" sem objeto");
      --nivel;
      // Properties that follow a field's "end" belong to the item again.
      campo = nullptr;
      continue;
    }
    const std::size_t igual = linha.find('=');
    if (nivel == 0 || igual == std::string::npos) LayoutInvalido(n, "linha inesperada: " + linha);
    const std::string nome = Trim(linha.substr(0, igual));
    bool continua = false;
    std::string valor = ValorPropriedade(linha.substr(igual + 1), n, continua);
    // Consumes the continuation lines by advancing the outer index, so the main loop does not see
    // them as properties. Errors inside them carry their own line number, while a bad integer or
    // type is reported at the line where the property began.
    while (continua && i + 1 < linhas.size()) {
      ++i;
      valor += ValorPropriedade(linhas[i], static_cast<int>(i) + 1, continua);
    }
    if (campo) {
      if (nome == "FieldName") campo->FieldName = valor;
      else if (nome == "PosicaoInicio") campo->PosicaoInicio = Inteiro(valor, n);
      else if (nome == "Tamanho") campo->Tamanho = Inteiro(valor, n);
      else if (nome == "Precisao") campo->Precisao = Inteiro(valor, n);
      else if (nome == "Coluna") campo->Coluna = Inteiro(valor, n);
      else if (nome == "ValorFixo") campo->ValorFixo = valor;
      else if (nome == "IgnorarSeNull") campo->IgnorarSeNull = SameText(valor, "True");
      else if (nome == "Tipo") {
        if (valor == "itCampo") campo->Tipo = TnTipoCampoLayout::itCampo;
        else if (valor == "itIgnorar") campo->Tipo = TnTipoCampoLayout::itIgnorar;
        else if (valor == "itEventoPreDefinido") campo->Tipo = TnTipoCampoLayout::itEventoPreDefinido;
        else if (valor == "itValorFixo") campo->Tipo = TnTipoCampoLayout::itValorFixo;
        else LayoutInvalido(n, "tipo de campo desconhecido: " + valor);
      }
      continue;
    }
    if (nome == "DMClassName") l.DMClassName = valor;
    else if (nome == "EhVariavel") l.EhVariavel = SameText(valor, "True");
    else if (nome == "IdentificadorRegistro") l.IdentificadorRegistro = valor;
    else if (nome == "Separador") l.Separador = valor;
    else if (nome == "SeparadorDecimal") l.SeparadorDecimal = valor;
    else if (nome == "TamanhoRegistro") l.TamanhoRegistro = Inteiro(valor, n);
    else if (nome == "Indice") {
      for (const std::string& c : StrToStrArray(valor, ";"))
        if (!Trim(c).empty()) l.Indice.push_back(Trim(c));
    }
  }
  // These checks can only run once the whole text is read, so they report the last line. Executar
  // relies on them: it splits by Separador and subtracts 1 from Coluna without testing either
  // again.
  if (!temItem || nivel != 0) LayoutInvalido(static_cast<int>(linhas.size()), "objeto incompleto");
  if (l.DMClassName.empty()) LayoutInvalido(static_cast<int>(linhas.size()), "DMClassName não informado");
  if (!l.EhVariavel) LayoutInvalido(static_cast<int>(linhas.size()), "só leiautes delimitados são aceitos");
  if (l.Separador.empty()) LayoutInvalido(static_cast<int>(linhas.size()), "separador não informado");
  // Columns count from 1. A fixed value needs a field name but no column, as its text comes from
  // the layout; an ignored field needs neither.
  for (const TnCampoLayout& c : l.Campos)
    if (c.Tipo != TnTipoCampoLayout::itIgnorar &&
        (c.FieldName.empty() || (c.Coluna < 1 && c.Tipo != TnTipoCampoLayout::itValorFixo)))
      LayoutInvalido(static_cast<int>(linhas.size()), "campo sem nome ou coluna");
  return l;
}

double ConverterHoraParaMinuto(double valor, int tipo) {
  const double horas = std::trunc(valor);
  // Rounding is needed because 7.30 - 7 times 100 comes out slightly off 30 in binary floating
  // point.
  const double fracao = std::round((valor - horas) * 100.0);
  switch (tipo) {
    case 1: return horas * 60.0 + fracao;
    case 2: return horas * 60.0 + std::round(fracao * 60.0) / 100.0;
  }
  throw Exception("Conversão de hora desconhecida: " + std::to_string(tipo));
}

// --- destination ----------------------------------------------------------------

bool TnDMDestinoImportacao::Gravar(const std::vector<std::pair<std::string, Variant>>& valores,
                                   const std::vector<std::string>& indice, bool podeAlterar) {
  // Looks for the row by the index columns, then updates or inserts it; returns true only for an
  // insert. Table and column names become part of the SQL text and so pass through
  // ValidarIdentificadorSQL first, while the values travel as parameters.
  const std::string tabela = Tabela();
  ValidarIdentificadorSQL(tabela);
  std::vector<Variant> chave;
  std::string onde;
  for (const std::string& c : indice) {
    ValidarIdentificadorSQL(c);
    const auto it = std::find_if(valores.begin(), valores.end(),
                                 [&](const auto& v) { return SameText(v.first, c); });
    if (it == valores.end()) throw Exception("Campo do índice ausente na linha: " + c);
    // In SQL "column = NULL" matches no row, so a null key would look like a new record every
    // time.
    if (it->second.IsNull()) throw Exception("Campo do índice sem valor: " + c);
    onde += std::string(onde.empty() ? " WHERE " : " AND ") + c + " = :K" + std::to_string(chave.size());
    chave.push_back(it->second);
  }
  // Without a key there would be no WHERE clause, and the count and the update would address the
  // whole table.
  if (chave.empty()) throw Exception("Leiaute sem índice para a tabela " + tabela);
  for (const auto& v : valores) ValidarIdentificadorSQL(v.first);

  const auto existe = ExecutarSQL("SELECT COUNT(*) QTDE FROM " + tabela + onde, Variant(chave));
  if (existe->FieldByName("QTDE")->AsInteger() > 0) {
    if (!podeAlterar) throw Exception("Registro já existe e a alteração de dados não é permitida.");
    std::string sets;
    std::vector<Variant> args;
    for (const auto& v : valores) {
      // Index columns already have the values that found the row, so they stay out of the SET
      // list.
      if (std::find_if(indice.begin(), indice.end(), [&](const std::string& c) { return SameText(c, v.first); }) !=
          indice.end())
        continue;
      // The marker number is the position the value is about to take in args, which keeps names
      // and values in step.
      sets += std::string(sets.empty() ? "" : ", ") + v.first + " = :V" + std::to_string(args.size());
      args.push_back(v.second);
    }
    // A layout made only of index columns leaves nothing to change in a row that exists.
    if (sets.empty()) return false;
    // The key markers are renamed and their values appended after the SET values, so parameters
    // appear in the SQL in the order of args. With index A;B and values A=1, B=2, C=9 the result
    // is "SET C = :V0 WHERE A = :W0 AND B = :W1" with 9, 1, 2. Going upwards matters: the first
    // ":K1" found stands ahead of ":K10".
    std::string ondeU = onde;
    for (std::size_t i = 0; i < chave.size(); ++i) {
      const std::string de = ":K" + std::to_string(i), para = ":W" + std::to_string(i);
      ondeU.replace(ondeU.find(de), de.size(), para);
      args.push_back(chave[i]);
    }
    ExecutarSQLDireto("UPDATE " + tabela + " SET " + sets + ondeU, Variant(args));
    return false;
  }
  // Another transaction may insert the same key between the count above and this insert; Executar
  // handles the resulting key violation separately from a bad line.
  Incluir(valores);
  return true;
}

// Builds the column list and the marker list in the same pass, so the n-th column, the n-th marker
// and the n-th argument belong together. It does not look for an existing row; Gravar has done
// that.
void TnDMDestinoImportacao::Incluir(const std::vector<std::pair<std::string, Variant>>& valores) {
  const std::string tabela = Tabela();
  ValidarIdentificadorSQL(tabela);
  std::string colunas, marcas;
  std::vector<Variant> args;
  for (const auto& v : valores) {
    ValidarIdentificadorSQL(v.first);
    colunas += std::string(colunas.empty() ? "" : ", ") + v.first;
    marcas += std::string(marcas.empty() ? "" : ", ") + ":V" + std::to_string(args.size());
    args.push_back(v.second);
  }
  ExecutarSQLDireto("INSERT INTO " + tabela + " (" + colunas + ") VALUES (" + marcas + ")", Variant(args));
}

// --- the module -------------------------------------------------------------------

const ParamItemDef TnDMDovodOrozaImportarDados::Form[] = {
    {.Alias = "pLeiaute", .Caption = "Leiaute", .Requerid = true},
    {.Alias = "pArquivo", .Caption = "Arquivo", .Requerid = true},
    {.Alias = "pGerarBackup", .Caption = "Gerar Backup", .Dicionario = "DICSIMNAO", .Value = "0"},
    {.Alias = "pPodeAlterarDados", .Caption = "Pode Alterar Dados", .Dicionario = "DICSIMNAO", .Value = "0"},
    {.Alias = "pValidarImportacao", .Caption = "Validar Importação", .Dicionario = "DICSIMNAO", .Value = "0"},
};

std::span<const ParamItemDef> TnDMDovodOrozaImportarDados::FormParams() const { return Form; }

namespace {

// The typed value of a text of the file: empty is null, a date text a date,
// a field with decimals a number, a whole number an integer, else the text.
// Numbers are read as typed, with the layout's decimal mark: a "." layout
// takes "," between thousands.
Variant ValorDoTexto(const std::string& texto, const TnCampoLayout& campo, const std::string& sepDecimal) {
  const std::string t = Trim(texto);
  if (t.empty()) return Variant::Null();
  TDateTime d = 0;
  // The slash is required before trying a date, so digits alone or a decimal number are never
  // taken for one.
  if (t.find('/') != std::string::npos && TryStrToDateTime(t, d)) return Variant::FromDate(d);
  std::string n = t;
  if (sepDecimal == ".") {
    // Swaps the two marks in a single pass, as replacing one and then the other would merge them:
    // "1,234.56" becomes "1.234,56".
    for (char& c : n) c = c == '.' ? ',' : c == ',' ? '.' : c;
  } else if (sepDecimal != ",") {
    for (std::size_t p = n.find(sepDecimal); p != std::string::npos; p = n.find(sepDecimal, p + 1))
      n.replace(p, sepDecimal.size(), ",");
  }
  std::int64_t inteiro = 0;
  // Integers are tried only for fields without decimals; a field with Precisao 2 gets a floating
  // value even for "12".
  if (campo.Precisao == 0 && TryStrToInt64(n, inteiro)) return Variant(static_cast<long long>(inteiro));
  double valor = 0;
  const TnLeituraNumero lida = LerNumeroDigitadoComo(n, valor);
  if (lida == TnLeituraNumero::Lido) return Variant(valor);
  // Digits whose marks fit no number, in a field with decimals, would be
  // stored as another figure.
  if (lida == TnLeituraNumero::Separadores && campo.Precisao > 0)
    throw Exception("O campo " + campo.FieldName + " tem \"" + t + "\", que não é um número (" +
                    (sepDecimal == "," ? std::string(kFormaNumeroDigitado)
                                       : "o leiaute separa os decimais com \"" + sepDecimal + "\"") +
                    ").");
  // What is left is kept as text: names, codes and anything else that did not read as a number.
  return Variant(t);
}

}  // namespace

void TnDMDovodOrozaImportarDados::Executar() {
  TnDMDovodOroza::Executar();
  // The message list belongs to the object, so the lines of an earlier run are cleared first.
  lista_.Itens.clear();
  const std::string caminhoDados = Param("pArquivo");
  // pLeiaute names one layout file or several, one a line.
  std::vector<std::string> caminhosLayout;
  for (const std::string& c : Linhas(Param("pLeiaute")))
    if (!Trim(c).empty()) caminhosLayout.push_back(Trim(c));
  if (caminhosLayout.empty()) throw Exception("Arquivo de leiaute não encontrado: " + Param("pLeiaute"));
  // Every path is checked before any file is parsed, so one missing layout among several stops the
  // run before anything is done.
  for (const std::string& c : caminhosLayout)
    if (!ArquivoExiste(c)) throw Exception("Arquivo de leiaute não encontrado: " + c);
  if (!ArquivoExiste(caminhoDados)) throw Exception("Arquivo de dados não encontrado: " + caminhoDados);
  std::vector<TnLayoutImportacao> layouts;
  for (const std::string& c : caminhosLayout) layouts.push_back(LerLayoutImportacao(LerArquivo(c)));
  const std::vector<std::string> linhas = Linhas(LerArquivo(caminhoDados));
  const char* espera = std::getenv("FOLHA_TESTE_ESPERA");
  const bool esperas = espera && *espera;
  const bool podeAlterar = Item("pPodeAlterarDados").GetAsBoolean();
  const bool soValidar = Item("pValidarImportacao").GetAsBoolean();
  // The copy is made before the confirmation below, so it stays on disk even when the user answers
  // no.
  if (Item("pGerarBackup").GetAsBoolean())
    GravarConteudoEmArquivo(caminhoDados + ".bkp", LerArquivo(caminhoDados));

  // The first line names the columns; a line beginning with "#" is a note.
  const std::size_t registros = linhas.empty() ? 0 : linhas.size() - 1;
  // The answer is the index of the button: 0 is "Sim", and anything else leaves with nothing
  // imported. An automatic run is not asked.
  if (!execucaoAutomatica_ &&
      nMessageDlg("Confirma a importação de " + std::to_string(registros) + " registro(s)?", mtConfirmation,
                  {"Sim", "Não"}) != 0)
    return;

  int importados = 0, recusados = 0;
  const std::string nome = nomeArquivoAvisos_.empty() ? caminhoDados : nomeArquivoAvisos_;
  // A failure of the database itself, not of the line: the import stops
  // there, in one sentence, rather than refuse every line after it.
  auto falhaDoBanco = [&](const EDatabaseError& e, const std::string& numero) {
    if (DiscoDoBancoCheio(e))
      throw Exception("O disco do banco de dados ficou cheio durante a importação de " + nome +
                      " (na linha " + numero +
                      "): a importação parou e nada foi gravado. Libere espaço no disco do banco de dados e "
                      "importe o arquivo de novo.");
    if (e.Tipo() == neBancoDanificado || e.Tipo() == neServidorSemResposta ||
        dynamic_cast<const ETransacaoDesfeita*>(&e))
      throw;
  };
  // Opened after the question, so no transaction waits on the user. Any exit before Commit, by
  // return or by exception, rolls it back.
  TTransacao transacao;
  if (antesDasLinhas_) antesDasLinhas_();
  // A stop asked for before the transaction opened is heard here; one
  // asked for later, at the next line or at the commit.
  VerificarInterrupcao();
  // The data file is gone through once for each layout, in the order of pLeiaute. The counters are
  // shared: 10 lines under two layouts can count as 20 records.
  for (const TnLayoutImportacao& layout : layouts) {
    TnComponent* dm = CriarDM(layout.DMClassName, nullptr, "ImportarDados");
    // The class name comes from the layout file and may name a module of another kind, so the cast
    // decides whether it can receive rows. The module just created is destroyed before raising,
    // since the try block that does so has not begun.
    auto* destino = dynamic_cast<TnDMDestinoImportacao*>(dm);
    if (!destino) {
      DestruirDM(layout.DMClassName, "ImportarDados");
      throw Exception("Módulo de dados não aceita importação: " + layout.DMClassName);
    }
    try {
      // Starts at 1 to pass over the header, which is not compared with the layout: columns are
      // found by position alone.
      for (std::size_t i = 1; i < linhas.size(); ++i) {
        const std::string& linha = linhas[i];
        // The blank test comes first and guarantees that linha[0] exists. A "#" after leading
        // spaces does not make a note.
        if (Trim(linha).empty() || linha[0] == '#') continue;
        const std::string numero = std::to_string(i + 1);
        // Tests: the import held before a line of the file ("importacao-linha-N").
        if (esperas) PontoDeEspera(("importacao-linha-" + numero).c_str());
        // A stop is heard at every line: a long file ends at once, undone.
        VerificarInterrupcao();
        const std::vector<std::string> colunas = StrToStrArray(linha, layout.Separador);
        const std::string identificador = colunas.empty() ? std::string() : colunas[0];
        // Hour conversions apply to the lines of the layout's record identifier.
        const bool converter =
            layout.IdentificadorRegistro.empty() || identificador == layout.IdentificadorRegistro;
        // One savepoint for each line: undoing it removes what this line wrote and leaves the
        // earlier lines in the transaction.
        TSavePoint ponto;
        try {
          std::vector<std::pair<std::string, Variant>> valores;
          bool ignorar = false;
          for (const TnCampoLayout& c : layout.Campos) {
            if (c.Tipo == TnTipoCampoLayout::itIgnorar) continue;
            if (c.Tipo == TnTipoCampoLayout::itValorFixo) {
              // Fixed values go through the same conversion as file text, so they get the same
              // types and follow the same decimal mark.
              valores.emplace_back(c.FieldName, ValorDoTexto(c.ValorFixo, c, layout.SeparadorDecimal));
              continue;
            }
            const std::size_t k = static_cast<std::size_t>(c.Coluna - 1);
            // A line shorter than the layout reads as empty in its missing columns, and hence as
            // null.
            const std::string texto = k < colunas.size() ? colunas[k] : std::string();
            Variant v = ValorDoTexto(texto, c, layout.SeparadorDecimal);
            // Implied decimals apply only when the text has no decimal mark: with Precisao 2,
            // "12345" becomes 123.45, while "123,45" in a "," layout stays as it is.
            if (decimaisImplicitos_ && c.Precisao > 0 && !v.IsNull() &&
                texto.find(layout.SeparadorDecimal) == std::string::npos && (v.IsNumeric()))
              v = Variant(VarToFloatDef(v, 0) / std::pow(10.0, c.Precisao));
            // An empty field marked IgnorarSeNull drops the whole line, which is neither counted
            // nor listed. Without the mark the null is passed on, and an update clears the column.
            if (v.IsNull() && c.IgnorarSeNull) {
              ignorar = true;
              break;
            }
            // ValorFixo holds here the conversion and its type, as in "HoraParaMinuto;1". It runs
            // after the implied decimals, so "730" with Precisao 2 becomes 7.30 and then 450
            // minutes. Lines with another record identifier keep the value unconverted.
            if (c.Tipo == TnTipoCampoLayout::itEventoPreDefinido && converter && !v.IsNull()) {
              const std::vector<std::string> partes = StrToStrArray(c.ValorFixo, ";");
              if (partes.size() != 2 || !SameText(partes[0], "HoraParaMinuto"))
                throw Exception("Valor fixo do campo " + c.FieldName + " não reconhecido: " + c.ValorFixo);
              v = Variant(ConverterHoraParaMinuto(VarToFloatDef(v, 0), StrToIntDef(partes[1], 0)));
            }
            valores.emplace_back(c.FieldName, std::move(v));
          }
          if (ignorar) {
            ponto.Liberar();
            continue;
          }
          const bool novo = destino->Gravar(valores, layout.Indice, podeAlterar);
          // Validation really writes the row and then takes it back, so the database's own
          // constraints are tested as in an import.
          if (soValidar) ponto.Desfazer();
          else ponto.Liberar();
          ++importados;
          lista_.Itens.push_back({ntMsgInformacao, soValidar ? "Registro validado" : "Registro importado",
                                  {novo ? "Incluído" : "Alterado", numero}});
        } catch (const EAbort&) {
          // The handlers go from the specific to the general. An abort must end the import; caught
          // as std::exception it would be counted as one more refused line.
          ponto.Desfazer();
          throw;
        } catch (const EDatabaseError& e) {
          ponto.Desfazer();
          // An exception thrown in this handler is not caught by the one for std::exception beside
          // it; it goes to the outer catch (...), which ends the import.
          falhaDoBanco(e, numero);
          // The key was looked for first: a clash at the write is another
          // transaction's row, not a fault of this line.
          if (e.Tipo() == neKeyViolation || e.Tipo() == neConflitoConcorrente)
            throw EnImportacaoConcorrente(
                "A linha " + numero + " de " +
                (nomeArquivoAvisos_.empty() ? caminhoDados : nomeArquivoAvisos_) +
                " tem a chave de um registro que outra importação (deste arquivo ou de outro com os mesmos "
                "registros) está gravando ou acabou de gravar: nada desta importação foi gravado. Espere a "
                "outra "
                "terminar e confira o que ela gravou antes de importar de novo.");
          ++recusados;
          lista_.Itens.push_back({ntMsgErro, "Registro não importado", {e.what(), numero}});
        } catch (const std::exception& e) {
          // Reached by refusals raised in the code rather than by the database, such as an
          // unreadable number, a null key or a row that may not be altered. The import goes on
          // with the next line.
          ponto.Desfazer();
          ++recusados;
          lista_.Itens.push_back({ntMsgErro, "Registro não importado", {e.what(), numero}});
        }
      }
    } catch (...) {
      // Releases the module on the way out. The transaction, declared further out, is rolled back
      // afterwards as the exception leaves the function.
      DestruirDM(layout.DMClassName, "ImportarDados");
      throw;
    }
    DestruirDM(layout.DMClassName, "ImportarDados");
  }
  // In all-or-nothing mode a single refusal discards the run. Validation is left out because its
  // lines were already undone one by one.
  if (tudoOuNada_ && recusados > 0 && !soValidar) {
    // Undone: the lines that went in are told as checked, not stored.
    for (TnLinhaListaMensagem& item : lista_.Itens)
      if (item.Tipo == ntMsgInformacao && item.Caption == "Registro importado") {
        item.Caption = "Registro válido, não gravado";
        // Replaces "Incluído" or "Alterado", which no longer holds; the line number in the second
        // position stays.
        if (!item.SubItens.empty()) item.SubItens[0] = "a importação foi desfeita";
      }
    MsgTree(ntMsgAviso, "Importação de " + nome + ": 0 registro(s) importado(s), " +
                            std::to_string(recusados) + " recusado(s).");
    MsgTree(ntMsgErro,
            "Nada foi gravado: o arquivo é gravado inteiro ou não é gravado, e " + std::to_string(recusados) +
                " registro(s) foram recusados (" + std::to_string(importados) +
                " válido(s) não foram gravados). Corrija os recusados e importe o arquivo de novo.");
    return;  // the transaction is rolled back on its way out
  }
  // Outside all-or-nothing mode the accepted lines are stored even if others were refused. After a
  // validation no imported line is left to store, as each savepoint was undone.
  transacao.Commit();
  MsgTree(recusados ? ntMsgAviso : ntMsgInformacao,
          "Importação de " + nome + ": " + std::to_string(importados) + " registro(s) importado(s), " +
              std::to_string(recusados) + " recusado(s).");
}

}  // namespace pl

PL_REGISTER_CLASS(pl::TnDMDovodOrozaImportarDados);
