/*
 * Generates an accounting file in a temporary folder, reads it back into rows, completes them with
 * the payroll's calculated events and writes the result to the caller's cursor. The caller chains
 * the setters, then Executar, then CarregarCursorConsulta, which consumes the folder Executar left
 * behind. In between, a row is a vector of Variants whose positions follow kCampos, and Ix() holds
 * those positions by name. Warnings are worked out per origin once file and payroll rows are
 * together, because one bad row flags its whole group. The listing choices come last, so they hide
 * rows without changing the differences.
 */
#include "staffdesk/exports-imports/accounting/nMoxOConsultaContabil.h"

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <tuple>
#include <vector>

#include "platform/core/Cp1252.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/files/FileUtils.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/exports-imports/accounting/ConsultaContabilArq.h"
#include "wagebase/accounting/run/nmoxOContabilizacao.h"

namespace staffdesk {

namespace fs = std::filesystem;
using pl::Variant;

namespace {

// Raised when there is no folder, file name, file or data line to read. A consultation whose rows
// are all removed by the listing choices does not raise it; the cursor just ends up empty.
const char* const kSemDados = "Sem dados a serem exibidos com os filtros utilizados";

// The cursor's fields and their kinds, in the screen's order.
struct TCampo {
  const char* nome;
  pl::TFieldType tipo;
  // Length of the text fields; the numeric kinds carry 0.
  int tamanho;
};
// The position in this table is also the position in every TLinhaValores, so a field may be moved
// or added freely as long as code reaches it through Campo or Ix().
constexpr TCampo kCampos[] = {
    {"INDICE", pl::ftString, 10},          {"CODIGOEMPRESA", pl::ftInteger, 0},
    {"NOMERAZAOSOCIALEMP", pl::ftString, 100}, {"EMPRESACOMPLETA", pl::ftString, 120},
    {"ORIGEM", pl::ftString, 30},          {"CODIGOORIGEM", pl::ftInteger, 0},
    {"NOMEORIGEM", pl::ftString, 120},     {"CODIGOTERCEIRO", pl::ftInteger, 0},
    {"NOMETERCEIRO", pl::ftString, 100},   {"CODIGOOUTRAEMPRESA", pl::ftInteger, 0},
    {"NOMEOUTRAEMPRESA", pl::ftString, 100}, {"CODIGOCONTR", pl::ftInteger, 0},
    {"NOMECONTR", pl::ftString, 100},      {"EVENTOCOMPLETO", pl::ftString, 200},
    {"LOCALCONTABIL", pl::ftInteger, 0},   {"CODIGOEVENTO", pl::ftInteger, 0},
    {"DESCEVENTO", pl::ftString, 100},     {"TIPOEVENTO", pl::ftString, 30},
    {"TIPOADVERTENCIA", pl::ftSmallint, 0}, {"VALOREVENTO", pl::ftFloat, 0},
    {"OUTRAEMPRESARATEIO", pl::ftInteger, 0}, {"TABELACONTABIL", pl::ftInteger, 0},
    {"TIPOTABDEBITO", pl::ftString, 30},   {"CONTADEBITO", pl::ftString, 30},
    {"DESCDEBITO", pl::ftString, 100},     {"VALORDEBITO", pl::ftFloat, 0},
    {"TIPOTABCREDITO", pl::ftString, 30},  {"CONTACREDITO", pl::ftString, 30},
    {"DESCCREDITO", pl::ftString, 100},    {"VALORCREDITO", pl::ftFloat, 0},
    {"DIFVALDEBCRED", pl::ftFloat, 0},     {"CODIGOCC", pl::ftInteger, 0},
    {"VALORLCTOCC", pl::ftFloat, 0},       {"HISTORICO", pl::ftInteger, 0},
    {"COMPLEMENTO", pl::ftString, 200},    {"INFOADD", pl::ftString, 200},
    {"ADVERTENCIA", pl::ftSmallint, 0},    {"IDTIPOEVENTO", pl::ftInteger, 0},
    {"REFEREVENTO", pl::ftInteger, 0},     {"ESTILO", pl::ftString, 12},
};
constexpr int kQtdeCampos = static_cast<int>(std::size(kCampos));

// Linear search that ignores case. An unknown name throws instead of returning -1, so a misspelt
// name in TIx shows up on the first call of Ix().
int Campo(const char* nome) {
  for (int i = 0; i < kQtdeCampos; ++i)
    if (pl::SameText(kCampos[i].nome, nome)) return i;
  throw pl::Exception(std::string("Campo da consulta contábil desconhecido: ") + nome);
}

// Positions of the fields used by the steps.
struct TIx {
  int indice = Campo("INDICE"), empresa = Campo("CODIGOEMPRESA"), nomeEmp = Campo("NOMERAZAOSOCIALEMP"),
      empCompleta = Campo("EMPRESACOMPLETA"), origem = Campo("ORIGEM"), codOrigem = Campo("CODIGOORIGEM"),
      nomeOrigem = Campo("NOMEORIGEM"), terceiro = Campo("CODIGOTERCEIRO"), nomeTerceiro = Campo("NOMETERCEIRO"),
      outraEmp = Campo("CODIGOOUTRAEMPRESA"), nomeOutraEmp = Campo("NOMEOUTRAEMPRESA"),
      contr = Campo("CODIGOCONTR"), nomeContr = Campo("NOMECONTR"), eventoCompleto = Campo("EVENTOCOMPLETO"),
      evento = Campo("CODIGOEVENTO"), descEvento = Campo("DESCEVENTO"), tipoEvento = Campo("TIPOEVENTO"),
      tipoAdv = Campo("TIPOADVERTENCIA"), valorEvento = Campo("VALOREVENTO"),
      outraEmpRateio = Campo("OUTRAEMPRESARATEIO"), tabela = Campo("TABELACONTABIL"),
      tipoTabDeb = Campo("TIPOTABDEBITO"), valorDeb = Campo("VALORDEBITO"), tipoTabCred = Campo("TIPOTABCREDITO"),
      valorCred = Campo("VALORCREDITO"), dif = Campo("DIFVALDEBCRED"), cc = Campo("CODIGOCC"),
      valorCC = Campo("VALORLCTOCC"), adv = Campo("ADVERTENCIA"), idTipo = Campo("IDTIPOEVENTO"),
      refer = Campo("REFEREVENTO");
};
// Built once on first use, so the name searches are not repeated for each row.
const TIx& Ix() {
  static const TIx ix;
  return ix;
}

using TLinhaValores = std::vector<Variant>;

// Null and unset values read as 0, here and in Num, so a missing code and a code of 0 are the same
// thing to the keys and warning tests below.
long long Int(const TLinhaValores& l, int i) {
  const Variant& v = l[static_cast<std::size_t>(i)];
  return v.IsNull() || v.IsEmpty() ? 0 : v.AsInt64();
}
double Num(const TLinhaValores& l, int i) {
  const Variant& v = l[static_cast<std::size_t>(i)];
  return v.IsNull() || v.IsEmpty() ? 0 : v.AsFloat();
}
std::string Txt(const TLinhaValores& l, int i) {
  const Variant& v = l[static_cast<std::size_t>(i)];
  return v.IsNull() || v.IsEmpty() ? std::string() : v.AsString();
}
Variant& V(TLinhaValores& l, int i) { return l[static_cast<std::size_t>(i)]; }

std::string Zeros(long long v, int largura) { return pl::PreencherZeros(std::to_string(v), largura); }

// The value of a file column converted to the cursor field's kind.
Variant Converter(const std::string& texto, pl::TFieldType tipo) {
  // Numeric text that does not parse throws EConvertError; CarregarArquivo catches it to add the
  // column name and then the line number.
  switch (tipo) {
    case pl::ftInteger:
    case pl::ftSmallint: {
      std::int64_t n = 0;
      if (!pl::TryStrToInt64(texto, n)) throw pl::EConvertError("'" + texto + "' não é um número inteiro válido");
      return Variant(static_cast<long long>(n));
    }
    case pl::ftFloat: {
      double d = 0;
      if (!pl::TryStrToFloat(texto, d)) throw pl::EConvertError("'" + texto + "' não é um valor numérico válido");
      return Variant(d);
    }
    default: return Variant(texto);
  }
}

// A positive value as "#,##0.00" gives it ("1.234,50"), without the
// general formatter (once or twice per row of a large period).
std::string Moeda(double v) {
  // Works in whole cents so that rounding carries into the integer part: 1.999 becomes 200 cents
  // and gives "2,00". The caller passes only values above zero; the sign is not handled here.
  const long long centavos = std::llround(v * 100.0);
  std::string inteiro = std::to_string(centavos / 100);
  // Goes from right to left so that an inserted point does not shift the places still to be
  // filled: "1234567" becomes "1234.567" and then "1.234.567".
  for (int i = static_cast<int>(inteiro.size()) - 3; i > 0; i -= 3) inteiro.insert(static_cast<std::size_t>(i), ".");
  const long long c = centavos % 100;
  return inteiro + "," + (c < 10 ? "0" : "") + std::to_string(c);
}

// Code, description, kind and value of the event joined with " - ".
void ComporEvento(TLinhaValores& l) {
  // Rebuilds the text from what the row holds now, so it must run after the code, description,
  // kind and value are set. Absent parts are skipped along with their separator: event 25 with
  // kind "Provento", value 1234.5 and no description gives "0025 - Provento - 1.234,50".
  const TIx& x = Ix();
  std::vector<std::string> partes;
  if (Int(l, x.evento) > 0) partes.push_back(Zeros(Int(l, x.evento), 4));
  for (int i : {x.descEvento, x.tipoEvento})
    if (!pl::Trim(Txt(l, i)).empty()) partes.push_back(pl::Trim(Txt(l, i)));
  if (Num(l, x.valorEvento) > 0) partes.push_back(Moeda(Num(l, x.valorEvento)));
  std::string r;
  for (const std::string& p : partes) r += (r.empty() ? "" : " - ") + p;
  V(l, x.eventoCompleto) = Variant(pl::Trim(r));
}

// The origin's code and name by its kind.
void ComporOrigem(TLinhaValores& l) {
  // Any origin other than the two named ones takes the other company's code and name. NOMEORIGEM
  // is written from scratch, so a call after the differences step would drop the "*" added there.
  const TIx& x = Ix();
  const std::string origem = pl::Trim(Txt(l, x.origem));
  int cod = x.outraEmp, nome = x.nomeOutraEmp;
  if (origem == "Funcionario") {
    cod = x.contr;
    nome = x.nomeContr;
  } else if (origem == "Terceiro") {
    cod = x.terceiro;
    nome = x.nomeTerceiro;
  }
  V(l, x.codOrigem) = l[static_cast<std::size_t>(cod)];
  V(l, x.nomeOrigem) = Variant(Zeros(Int(l, cod), 7) + " - " + Txt(l, nome));
}

// An event counts for the accounting unless it is of kinds 4 to 7 without
// reference 7.
bool EventoContabilizavel(const TLinhaValores& l) {
  // Reference 7 wins over the kind: kind 5 with reference 7 counts, kind 5 with reference 3 does
  // not. A row without a kind reads as 0 and counts.
  const TIx& x = Ix();
  const long long tipo = Int(l, x.idTipo);
  return Int(l, x.refer) == 7 || !(tipo >= 4 && tipo <= 7);
}

// The first match wins, so a row's own defect (2 for no accounting table, 3 for no value posted)
// hides the group's difference (1). It reads DIFVALDEBCRED and ADVERTENCIA, so the answer may
// change once the differences step has written them.
int PegarTipoAdvertencia(const TLinhaValores& l) {
  const TIx& x = Ix();
  const bool conta = EventoContabilizavel(l);
  if (conta && Int(l, x.tabela) == 0) return 2;
  if (conta && pl::RoundValor(Num(l, x.valorDeb) + Num(l, x.valorCred) + Num(l, x.valorCC), 2) == 0) return 3;
  // The difference is stored as an absolute value, so testing above zero covers both directions.
  if (pl::RoundValor(Num(l, x.dif), 2) > 0) return 1;
  // A row with nothing wrong of its own still gets 1 when another row of its origin raised a
  // warning.
  if (Int(l, x.adv) == 1) return 1;
  return 0;
}

// The kind of an event by its code when the query gives none.
std::string TipoPorCodigo(long long c) {
  // Codes outside these ranges give an empty text, which the caller stores as null.
  if (c >= 1500 && c <= 1523) return "Prov.Fer";
  if (c >= 1600 && c <= 1611) return "Prov.Dec";
  if ((c >= 2000 && c <= 2023) || c == 2205) return "Imposto";
  if (c == 2100 || c == 2200 || c == 2206) return "Provento";
  if ((c >= 2101 && c <= 2105) || (c >= 2201 && c <= 2204) || c == 3000) return "Desconto";
  if (c == 2106 || c == 2199) return "Outro";
  return {};
}

// A cursor of the caller with the consultation's fields.
void ConferirCursor(pl::TnClientDataSet& ds) {
  // Runs before the cursor is emptied, so a cursor lacking a field is refused with its rows still
  // in place.
  for (const TCampo& c : kCampos)
    if (!ds.FindField(c.nome))
      throw pl::Exception(std::string("O cursor da consulta contábil não tem o campo ") + c.nome + ".");
}

}  // namespace

// Uses the same table that ConferirCursor checks, so a cursor created here passes that check.
void CriarCamposConsultaContabil(pl::TnClientDataSet& ds) {
  for (const TCampo& c : kCampos) ds.AddField(c.nome, c.tipo, c.tamanho);
  ds.CreateDataSet();
}

// ---- the object --------------------------------------------------------------

std::shared_ptr<ISetConsultaContabil> TnMoxOConsultaContabil::New() {
  return std::make_shared<TnMoxOConsultaContabil>();
}

// Returns a reference to one function shared by all instances. Assigning to it replaces the
// accounting object that Executar creates; while it is empty, Executar builds a
// TmoxOContabilizacao itself.
std::function<std::unique_ptr<TmoxOContabilizacao>()>& TnMoxOConsultaContabil::FabricaContabilizacao() {
  static std::function<std::unique_ptr<TmoxOContabilizacao>()> f;
  return f;
}

// The 5 is the number of IncProgressoTotal calls in a full run: one in ExecutarContabilizacao and
// four in CarregarArquivo. A new step needs the total raised too.
TnMoxOConsultaContabil::TnMoxOConsultaContabil() : FProgresso(std::make_unique<pl::TnFraProgresso>()) {
  FProgresso->MostrarMultiplo();
  FProgresso->ConfigurarProgressoTotal(5, "Consulta Contábil.");
}

// Covers the case where Executar ran but the file was never loaded; otherwise the folder is
// already gone and RemoverPasta returns at once.
TnMoxOConsultaContabil::~TnMoxOConsultaContabil() {
  RemoverPasta();
  FProgresso->Esconder();
}

ISetConsultaContabil& TnMoxOConsultaContabil::SetCodigoEmpresa(int v) { FCodigoEmpresa = v; return *this; }
ISetConsultaContabil& TnMoxOConsultaContabil::SetCodigoPerCalculo(int v) { FCodigoPerCalculo = v; return *this; }
ISetConsultaContabil& TnMoxOConsultaContabil::SetCodigoEstab(const std::string& v) { FCodigoEstab = v; return *this; }
ISetConsultaContabil& TnMoxOConsultaContabil::SetCodigoFuncContrato(const std::string& v) {
  FCodigoFuncContr = v;
  return *this;
}
ISetConsultaContabil& TnMoxOConsultaContabil::SetCodigoTerc(const std::string& v) { FCodigoTerc = v; return *this; }
ISetConsultaContabil& TnMoxOConsultaContabil::SetListar(const std::string& v) { FListar = v; return *this; }
ISetConsultaContabil& TnMoxOConsultaContabil::SetCodigoLayout(int v) { FCodigoLayout = v; return *this; }
ISetConsultaContabil& TnMoxOConsultaContabil::SetTipoCalc(int v) { FTipoCalc = v; return *this; }
ISetConsultaContabil& TnMoxOConsultaContabil::SetCompet(pl::TDateTime v) { FCompet = v; return *this; }
// Keeps a plain pointer and does not take ownership: the cursor must stay alive until
// CarregarCursorConsulta returns.
ISetConsultaContabil& TnMoxOConsultaContabil::SetCursorConsulta(pl::TnClientDataSet* v) {
  FCursorConsulta = v;
  return *this;
}
ISetConsultaContabil& TnMoxOConsultaContabil::SetListarCentroCusto(int v) {
  FListarCentroCusto = v;
  return *this;
}

// May be called repeatedly: the path is cleared even if the deletion fails, and an empty path
// returns early. Errors are swallowed because it also runs in destructors and while another
// exception is on its way.
void TnMoxOConsultaContabil::RemoverPasta() noexcept {
  if (FPasta.empty()) return;
  std::error_code ec;
  fs::remove_all(fs::path(FPasta), ec);
  FPasta.clear();
}

void TnMoxOConsultaContabil::PreencherParametros() {
  TParametroExecConsultaContabil& p = FParamExecContabilizacao;
  // Starts from a blank record so that nothing from an earlier run of the same object is carried
  // over.
  p = {};
  const bool comTerceiro = !pl::Trim(FCodigoTerc).empty();
  const bool comContrato = !pl::Trim(FCodigoFuncContr).empty();
  p.FCodigoEmpresas = std::to_string(FCodigoEmpresa);
  p.FCodigoEstab = FCodigoEstab;
  // With third parties chosen and no contract, the contract filter becomes "0" rather than empty,
  // since empty means no restriction. With third party "15" and no contract, the run receives "0".
  p.FCodigoFuncContr = comTerceiro && !comContrato ? "0" : FCodigoFuncContr;
  p.FCodigoTerc = FCodigoTerc;
  p.FCodigoGrupoProc = 0;
  p.FEmpresaAtiva = FCodigoEmpresa;
  p.FCodigoPerCalculo = FCodigoPerCalculo;
  p.FCodigoTipoCalc = FTipoCalc;
  // Last day of the reference month with the time removed: any day in February 2024 gives
  // 29/02/2024.
  p.FDataLcto = pl::DateOf(pl::EndOfTheMonth(FCompet));
  p.FNumeroDocto.clear();
  p.FTipoCtb = tcArquivo;
  p.FTipoArqTexto = 67;
  // A folder of this run alone: two consultations never share a file.
  RemoverPasta();
  // mkdtemp replaces the X characters inside the buffer it is given, so the template has to be a
  // modifiable string and holds the real folder name afterwards.
  std::string molde = (fs::path(pl::PegarDirTemp()) / "ConsultaContabil-XXXXXX").string();
  if (::mkdtemp(molde.data()) == nullptr)
    throw pl::Exception("Não foi possível criar a pasta temporária da consulta contábil em " + pl::PegarDirTemp() +
                        ".");
  // Set only after the folder exists, so RemoverPasta never deletes a path this object did not
  // create.
  FPasta = pl::IncluirBarraFinal(molde);
  p.FPastaArq = FPasta;
  p.FCodigoLayoutContabil = FCodigoLayout;
}

void TnMoxOConsultaContabil::ExecutarContabilizacao() {
  FProgresso->SetTexto("Gerando Arquivo Contábil...");
  FProgresso->IncProgressoTotal(1);
  const TParametroExecConsultaContabil& p = FParamExecContabilizacao;
  // The third-party codes travel through this property because the argument list of the call below
  // has no place for them.
  FContabil->CodigoTerceiroPgto = p.FCodigoTerc;
  // False only when contracts are chosen without any third party. It tests the filter as the
  // caller gave it, not the "0" that PreencherParametros may have put in its place.
  const bool verificarTercOutEmp = !pl::Trim(FCodigoTerc).empty() || pl::Trim(FCodigoFuncContr).empty();
  FContabil->Executar(p.FCodigoEmpresas, p.FCodigoEstab, p.FCodigoFuncContr, p.FCodigoGrupoProc, p.FEmpresaAtiva,
                      p.FCodigoPerCalculo, p.FCodigoTipoCalc, p.FDataLcto, p.FNumeroDocto, p.FTipoCtb,
                      p.FTipoArqTexto, p.FPastaArq, p.FProgresso, p.FMsgTreeLista, true, true,
                      p.FCodigoLayoutContabil, ocConsultaContabil, verificarTercOutEmp, true);
}

ISetConsultaContabil& TnMoxOConsultaContabil::Executar() {
  FContabil = FabricaContabilizacao() ? FabricaContabilizacao()() : std::make_unique<TmoxOContabilizacao>();
  // Frees the accounting object on every way out, exceptions included. That is why the file name
  // is copied into FNomeArquivo before the return.
  struct TLiberar {
    std::unique_ptr<TmoxOContabilizacao>& c;
    ~TLiberar() { c.reset(); }
  } liberar{FContabil};
  FContabil->GerarArqSeparado = false;
  PreencherParametros();
  try {
    ExecutarContabilizacao();
  } catch (...) {
    // With the folder gone and FPasta empty, a load attempted after a failed run reports no data
    // instead of reading a half-written file.
    RemoverPasta();
    throw;
  }
  FNomeArquivo = FContabil->NomeArq();
  return *this;
}

ISetConsultaContabil& TnMoxOConsultaContabil::CarregarCursorConsulta() {
  // Removes the folder whether the load succeeds or throws, so each Executar serves one load; a
  // second call raises the no-data message.
  struct TFim {
    TnMoxOConsultaContabil& o;
    ~TFim() { o.RemoverPasta(); }
  } fim{*this};
  if (FPasta.empty() || pl::Trim(FNomeArquivo).empty()) throw pl::Exception(kSemDados);
  const std::string caminho = pl::JuntarCaminho(FPasta, FNomeArquivo);
  if (!pl::ArquivoExiste(caminho)) throw pl::Exception(kSemDados);
  CarregarArquivo(caminho);
  return *this;
}

void TnMoxOConsultaContabil::CarregarArquivo(const std::string& caminho) {
  if (!FCursorConsulta) throw pl::Exception("TnMoxOConsultaContabil: cursor da consulta não informado.");
  pl::TnClientDataSet& cur = *FCursorConsulta;
  ConferirCursor(cur);
  const TIx& x = Ix();
  cur.DisableControls();
  // Turns the cursor's controls back on even when a bad line or the query throws halfway.
  struct TReabilitar {
    pl::TnClientDataSet& c;
    ~TReabilitar() { c.EnableControls(); }
  } reabilitar{cur};
  // The rows go in without an index and INDICE is applied at the end. As the cursor is emptied
  // here and filled only in the last step, an error in between leaves it empty.
  cur.SetIndexFieldNames("");
  cur.EmptyDataSet();

  // --- the file's entries ---------------------------------------------------------
  FProgresso->SetTexto("Lendo Informações do Arquivo Contábil...");
  FProgresso->IncProgressoTotal(1);
  std::vector<TLinhaValores> linhas;
  {
    std::string conteudo;
    try {
      conteudo = pl::LerArquivo(caminho);
    } catch (const std::exception&) {
      throw pl::Exception(kSemDados);
    }
    std::vector<std::string> texto;
    std::size_t ini = 0;
    // The "<=" lets the text after the last line break count as a line, even when it is empty. For
    // "a\nb" the start moves 0, 2, 4 and the loop ends after two lines. Blank lines are kept here
    // so that positions still match the file.
    while (ini <= conteudo.size()) {
      std::size_t fim = conteudo.find('\n', ini);
      if (fim == std::string::npos) fim = conteudo.size();
      std::string l = conteudo.substr(ini, fim - ini);
      if (!l.empty() && l.back() == '\r') l.pop_back();
      texto.push_back(std::move(l));
      ini = fim + 1;
    }
    FProgresso->ConfigurarProgressoParcial(static_cast<long long>(texto.size()));
    int posicaoCampo[kQtdeConsultaContabilArq];
    // Resolved once, before any line is read; a file column with no matching cursor field throws
    // here.
    for (int i = 0; i < kQtdeConsultaContabilArq; ++i) posicaoCampo[i] = Campo(NomeConsultaContabilArq(i).c_str());
    for (std::size_t n = 1; n < texto.size(); ++n) {
      FProgresso->SetTextoParcial("Lendo registro...");
      FProgresso->IncProgressoParcial(1);
      // Plain ASCII is the same in both encodings, so only lines with accented characters pay for
      // the conversion.
      const bool ascii = std::all_of(texto[n].begin(), texto[n].end(),
                                     [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
      const std::string linhaTexto = ascii ? texto[n] : pl::Cp1252ToUtf8(texto[n]);
      if (pl::Trim(linhaTexto).empty()) continue;
      try {
        std::vector<std::string> partes = pl::StrToStrArray(linhaTexto, "|");
        // A closing separator leaves empty columns after the last one.
        while (static_cast<int>(partes.size()) > kQtdeConsultaContabilArq && pl::Trim(partes.back()).empty())
          partes.pop_back();
        // Columns are matched by position alone, so a line with one too many or too few would put
        // values in the wrong fields; it stops the load instead.
        if (static_cast<int>(partes.size()) != kQtdeConsultaContabilArq)
          throw pl::Exception("a linha tem " + std::to_string(partes.size()) + " colunas, o leiaute tem " +
                              std::to_string(kQtdeConsultaContabilArq));
        TLinhaValores l(static_cast<std::size_t>(kQtdeCampos));
        for (int i = 0; i < kQtdeConsultaContabilArq; ++i) {
          const std::string valor = pl::Trim(partes[static_cast<std::size_t>(i)]);
          // Skipped cells stay unset and reach the cursor as null. Sums and keys are unaffected,
          // since Int and Num read them as 0.
          if (valor.empty() || (valor == "0" && ZeroSemValorConsultaContabilArq(i))) continue;
          const int c = posicaoCampo[i];
          try {
            V(l, c) = Converter(valor, kCampos[c].tipo);
          } catch (const pl::EConvertError& e) {
            throw pl::Exception(std::string("coluna ") + kCampos[c].nome + ": " + e.what());
          }
        }
        // Needs all columns of the line converted first, as does ComporOrigem below.
        ComporEvento(l);
        ComporOrigem(l);
        V(l, x.empCompleta) = Variant(Zeros(Int(l, x.empresa), 7) + " - " + Txt(l, x.nomeEmp));
        V(l, x.indice) = Variant(std::to_string(n));
        linhas.push_back(std::move(l));
      } catch (const std::exception& e) {
        throw pl::Exception("Não foi possível ler a linha " + std::to_string(n + 1) +
                            " do arquivo da consulta contábil: " + e.what() + ".");
      }
    }
  }
  // Without any file entry the load ends here, even if the payroll has events for the period.
  if (linhas.empty()) throw pl::Exception(kSemDados);

  // --- the period's events -----------------------------------------------------------
  FProgresso->SetTexto("Verificando Eventos...");
  FProgresso->IncProgressoTotal(1);
  {
    using TChave = std::tuple<long long, long long, long long, long long, long long>;
    // Holds positions rather than pointers because linhas grows below and may move its rows. A key
    // can have several rows, as an event may have more than one entry.
    std::map<TChave, std::vector<std::size_t>> indice;
    auto chave = [&](const TLinhaValores& l) {
      // Missing codes become 0, matching how the query's null company and cost centre are read
      // below.
      return TChave{Int(l, x.empresa), Int(l, x.contr), Int(l, x.evento), Int(l, x.outraEmpRateio), Int(l, x.cc)};
    };
    for (std::size_t i = 0; i < linhas.size(); ++i) indice[chave(linhas[i])].push_back(i);

    std::string condEstab, condContr;
    const bool comEstab = !pl::Trim(FCodigoEstab).empty(), comContr = !pl::Trim(FCodigoFuncContr).empty();
    if (comEstab) condEstab = pl::FilterInterval("FL.CODIGOESTAB", pl::Trim(FCodigoEstab));
    // Given contracts restrict the query. With only third parties chosen, contract 0 is asked for,
    // in line with the "0" PreencherParametros sends; a chosen establishment takes that
    // restriction away.
    if (comContr)
      condContr = pl::FilterInterval("CE.CODIGOFUNCCONTR", pl::Trim(FCodigoFuncContr));
    else if (!comEstab && !pl::Trim(FCodigoTerc).empty())
      condContr = " AND CE.CODIGOFUNCCONTR = 0";
    std::string sql = TnMoxSQLConsultaContabil::SqlPadraoConsultaContabilEvento();
    const std::size_t s1 = sql.find("%s");
    sql.replace(s1, 2, condEstab);
    // Searches after the inserted text, so the filter's own content cannot be taken for the second
    // marker. The markers must stay in this order in the query: establishment, then contract.
    const std::size_t s2 = sql.find("%s", s1 + condEstab.size());
    sql.replace(s2, 2, condContr);

    pl::TTransacaoRO t;
    // The values follow the order of the parameters in the text: company, period, and then the
    // event limits, which select the events below 5000 plus 5020.
    auto q = pl::ExecutarSQL(sql, pl::VarArrayOf({FCodigoEmpresa, FCodigoPerCalculo, 5000, 5020}));
    t.Commit();
    FProgresso->ConfigurarProgressoParcial(static_cast<long long>(q->RecordCount()));
    auto f = [&](const char* n) { return q->FieldByName(n); };
    pl::TField *qEmp = f("CODIGOEMPRESA"), *qContr = f("CODIGOFUNCCONTR"), *qNomeEmp = f("NOMERAZAOSOCIALEMP"),
               *qNome = f("NOMEFUNC"), *qEv = f("CODIGOEVENTO"), *qOutEmp = f("CODIGOOUTEMP"),
               *qCC = f("CODIGOCENTROCUSTO"), *qValRat = f("VALOREVENTORATEIO"), *qVal = f("VALOREVENTO"),
               *qTipo = f("TIPOEVENTO"), *qDescr = f("DESCREVENTO"), *qRefer = f("REFEREVENTO"),
               *qIdTipo = f("IDTIPOEVENTO"), *qTab = f("CODIGOTABCTB"), *qNivD = f("NIVELLCTODEBITO"),
               *qNivC = f("NIVELLCTOCREDITO");
    auto valor = [](const pl::TField* c) { return c->IsNull() ? Variant::Null() : c->AsVariant(); };
    // What file rows and added rows both take from the payroll. The composed texts come last
    // because they use the fields set above, and the event's value must be set before the call.
    auto comum = [&](TLinhaValores& l) {
      V(l, x.descEvento) = valor(qDescr);
      V(l, x.idTipo) = valor(qIdTipo);
      V(l, x.refer) = valor(qRefer);
      std::string tipo = pl::Trim(qTipo->AsString());
      // The query gives an empty kind for events outside its list, and the code ranges then
      // decide.
      if (tipo.empty()) tipo = TipoPorCodigo(qEv->AsLargeInt());
      V(l, x.tipoEvento) = tipo.empty() ? Variant::Null() : Variant(tipo);
      ComporOrigem(l);
      ComporEvento(l);
    };
    for (q->First(); !q->Eof(); q->Next()) {
      FProgresso->SetTextoParcial("Verificando...");
      FProgresso->IncProgressoParcial(1);
      const long long emp = qEmp->AsLargeInt(), contr = qContr->AsLargeInt(), ev = qEv->AsLargeInt();
      const long long outEmp = qOutEmp->IsNull() ? 0 : qOutEmp->AsLargeInt();
      const long long cc = qCC->IsNull() ? 0 : std::llround(qCC->AsFloat());
      // A split event may also have entries without a cost centre. If it is split between centres
      // 10 and 20, both query rows reach the entry with centre 0 and write the same full event
      // value, and each then looks for the entry of its own centre.
      if (cc > 0) {
        auto it = indice.find(TChave{emp, contr, ev, outEmp, 0});
        if (it != indice.end())
          for (std::size_t i : it->second) {
            V(linhas[i], x.valorEvento) = valor(qVal);
            comum(linhas[i]);
          }
      }
      auto it = indice.find(TChave{emp, contr, ev, outEmp, cc});
      if (it != indice.end()) {
        for (std::size_t i : it->second) {
          V(linhas[i], x.valorEvento) = valor(qVal);
          comum(linhas[i]);
        }
        continue;
      }
      // A payroll event with no entry in the file becomes a row of its own, with no INDICE, debit
      // or credit. If the event counts for the accounting, it ends up with warning 2 when it has
      // no table and 3 when it has one.
      TLinhaValores l(static_cast<std::size_t>(kQtdeCampos));
      V(l, x.empresa) = Variant(emp);
      V(l, x.nomeEmp) = valor(qNomeEmp);
      V(l, x.contr) = Variant(contr);
      V(l, x.nomeContr) = valor(qNome);
      V(l, x.evento) = Variant(ev);
      V(l, x.outraEmpRateio) = valor(qOutEmp);
      V(l, x.cc) = cc > 0 ? Variant(cc) : Variant::Null();
      // An added row shows its share of the split, while rows found in the file show the full
      // event value.
      V(l, x.valorEvento) = valor(qValRat);
      V(l, x.origem) = Variant("Funcionario");
      V(l, x.tabela) = valor(qTab);
      V(l, x.tipoTabDeb) = valor(qNivD);
      V(l, x.tipoTabCred) = valor(qNivC);
      V(l, x.empCompleta) = Variant(Zeros(emp, 7) + " - " + qNomeEmp->AsString());
      comum(l);
      // Registered before the push, when size() is still the position the row will take. A later
      // query row with the same key then updates this one instead of adding another.
      indice[chave(l)].push_back(linhas.size());
      linhas.push_back(std::move(l));
    }
  }

  // --- differences per origin ------------------------------------------------------------
  FProgresso->SetTexto("Calculando Diferenças...");
  FProgresso->IncProgressoTotal(1);
  {
    using TGrupo = std::tuple<long long, std::string, long long>;
    std::map<TGrupo, std::vector<std::size_t>> grupos;
    for (std::size_t i = 0; i < linhas.size(); ++i)
      grupos[TGrupo{Int(linhas[i], x.empresa), Txt(linhas[i], x.origem), Int(linhas[i], x.codOrigem)}].push_back(i);
    FProgresso->ConfigurarProgressoParcial(static_cast<long long>(linhas.size()));
    for (auto& [g, membros] : grupos) {
      double debito = 0, credito = 0;
      bool advertencia = false;
      // Two passes are needed: the group's difference and flag are known only after its last
      // member, and each member receives them.
      for (std::size_t i : membros) {
        FProgresso->SetTextoParcial("Sumarizando registro...");
        FProgresso->IncProgressoParcial(1);
        credito += Num(linhas[i], x.valorCred);
        debito += Num(linhas[i], x.valorDeb);
        if (PegarTipoAdvertencia(linhas[i]) != 0) advertencia = true;
      }
      // Rounding to cents keeps the tiny remainders of binary sums from counting as a difference.
      const double diferenca = std::fabs(pl::RoundValor(debito - credito, 2));
      if (diferenca > 0) advertencia = true;
      for (std::size_t i : membros) {
        TLinhaValores& l = linhas[i];
        V(l, x.dif) = Variant(diferenca);
        V(l, x.adv) = Variant(advertencia ? 1 : 0);
        // Must follow the two assignments above, which it reads. With debits of 150 and credits of
        // 100 the difference is 50 and every member is flagged; a member without a table still
        // gets 2, and one with table and value gets 1.
        V(l, x.tipoAdv) = Variant(PegarTipoAdvertencia(l));
        // The "*" at the end is what TextoGrupo looks for when it builds the group's heading.
        if (advertencia) V(l, x.nomeOrigem) = Variant(Txt(l, x.nomeOrigem) + "*");
      }
    }
  }

  // --- listing choices -------------------------------------------------------------------
  FProgresso->SetTexto("Selecionando Registros...");
  FProgresso->IncProgressoTotal(1);
  // An empty or non-numeric choice counts as 1 and lists everything; any other number lists only
  // flagged rows. As the flag is shared by the group, origins are kept or dropped whole.
  const bool todos = pl::StrToIntDef(pl::Trim(FListar), 1) == 1;
  std::vector<TLinhaValores> ficam;
  ficam.reserve(linhas.size());
  for (TLinhaValores& l : linhas) {
    FProgresso->SetTextoParcial("Selecionando...");
    if (!todos && Int(l, x.adv) == 0) continue;
    // Hidden cost-centre rows have already entered the sums, so an origin can carry a star because
    // of a row that is not listed.
    if (Int(l, x.cc) >= 1 && FListarCentroCusto == 0) continue;
    // The value is rounded to whole units first: with 0.49 the cost-centre code is cleared, with
    // 0.50 it stays.
    if (std::llround(Num(l, x.valorCC)) == 0 && Int(l, x.cc) != 0) V(l, x.cc) = Variant::Null();
    ficam.push_back(std::move(l));
  }

  // Text order of the line numbers; the payroll's own rows (no number) first.
  std::vector<std::pair<std::string, std::size_t>> ordem;
  ordem.reserve(ficam.size());
  for (std::size_t i = 0; i < ficam.size(); ++i) {
    const Variant& v = ficam[i][static_cast<std::size_t>(x.indice)];
    // As text, "#10" comes before "#2", the same order the INDICE index gives. The stable sort
    // keeps the unnumbered rows in the order the query returned them.
    ordem.emplace_back(v.IsNull() || v.IsEmpty() ? std::string() : "#" + v.AsString(), i);
  }
  std::stable_sort(ordem.begin(), ordem.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  // Looked up once here instead of by name for each row and field.
  std::vector<pl::TField*> campos;
  for (const TCampo& c : kCampos) campos.push_back(cur.FieldByName(c.nome));
  for (const auto& [chaveOrdem, i] : ordem) {
    const TLinhaValores& l = ficam[i];
    cur.Append();
    for (int c = 0; c < kQtdeCampos; ++c)
      if (!l[static_cast<std::size_t>(c)].IsNull() && !l[static_cast<std::size_t>(c)].IsEmpty())
        campos[static_cast<std::size_t>(c)]->SetValue(l[static_cast<std::size_t>(c)]);
    cur.Post();
  }
  cur.SetIndexFieldNames("INDICE");
  cur.First();
}

// ---- the payroll-events query ---------------------------------------------------------

std::string TnMoxSQLConsultaContabil::SqlPadraoConsultaContabilEvento() {
  // The subquery picks the contract's latest location up to the period's final date, so the
  // establishment filter looks at where the employee was then. The accounting table is joined with
  // LEFT JOIN, so an event without one still comes back, with a null CODIGOTABCTB that leads to
  // warning 2. CALCULORATEIO yields one row per split of the event; without a split, COALESCE
  // falls back to the full value. The column aliases are read by name in CarregarArquivo.
  return "SELECT CE.CODIGOEMPRESA, CE.CODIGOFUNCCONTR, EM.NOMEEMPRESA AS NOMERAZAOSOCIALEMP, FP.NOMEFUNC, "
         "CE.CODIGOEVENTO, CR.CODIGOOUTEMP, CR.CODIGOCENTROCUSTO, "
         "COALESCE(CR.VALOREVENTO, CE.VALOREVENTO) AS VALOREVENTORATEIO, CE.VALOREVENTO, "
         "CAST(CASE EV.TIPOEVENTO WHEN 1 THEN 'Provento' WHEN 2 THEN 'Vantagem' WHEN 3 THEN 'Desconto' "
         "WHEN 4 THEN 'Outros' WHEN 5 THEN 'Outros Proventos' WHEN 6 THEN 'Outros Descontos' "
         "WHEN 7 THEN 'Bases Remunerações Rescisão' ELSE '' END AS VARCHAR(30)) AS TIPOEVENTO, "
         "EV.DESCREVENTO, EV.REFEREVENTO, EV.TIPOEVENTO AS IDTIPOEVENTO, TC.CODIGOTABCTB, "
         "CAST(CASE TC.NIVELLCTODEBITO WHEN 1 THEN 'Local Contábil' WHEN 2 THEN 'Total' ELSE 'Nenhum' END "
         "AS VARCHAR(20)) AS NIVELLCTODEBITO, "
         "CAST(CASE TC.NIVELLCTOCREDITO WHEN 1 THEN 'Local Contábil' WHEN 2 THEN 'Total' ELSE 'Nenhum' END "
         "AS VARCHAR(20)) AS NIVELLCTOCREDITO "
         "FROM CALCULOEVENTO CE "
         "JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = CE.CODIGOEMPRESA AND P.CODIGOPERCALCULO = CE.CODIGOPERCALCULO "
         "JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = CE.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = CE.CODIGOFUNCCONTR "
         "AND FL.DATATRANSF = (SELECT MAX(F2.DATATRANSF) FROM FUNCLOCAL F2 WHERE F2.CODIGOEMPRESA = CE.CODIGOEMPRESA "
         "AND F2.CODIGOFUNCCONTR = CE.CODIGOFUNCCONTR AND F2.DATATRANSF <= P.DATAFINALFOLHA) "
         "JOIN CFGEMPRESAMOX CF ON CF.CODIGOEMPRESA = CE.CODIGOEMPRESA "
         "JOIN EMPRESA EM ON EM.CODIGOEMPRESA = CE.CODIGOEMPRESA "
         "JOIN EVENTO EV ON EV.CODIGOEVENTO = CE.CODIGOEVENTO "
         "JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = CE.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = CE.CODIGOFUNCCONTR "
         "JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
         "LEFT JOIN EVENTOTABELACONTABIL ET ON ET.CODIGOGRUPOTABELACONTABIL = CF.CODIGOGRUPOTABELACONTABIL "
         "AND ET.CODIGOEVENTO = CE.CODIGOEVENTO "
         "LEFT JOIN TABELACONTABIL TC ON TC.CODIGOGRUPOTABELACONTABIL = ET.CODIGOGRUPOTABELACONTABIL "
         "AND TC.CODIGOTABCTB = ET.CODIGOTABCTB "
         "LEFT JOIN CALCULORATEIO CR ON CR.CODIGOEMPRESA = CE.CODIGOEMPRESA "
         "AND CR.CODIGOPERCALCULO = CE.CODIGOPERCALCULO AND CR.CODIGOFUNCCONTR = CE.CODIGOFUNCCONTR "
         "AND CR.CODIGOEVENTO = CE.CODIGOEVENTO "
         "WHERE CE.CODIGOEMPRESA = :CODIGOEMPRESA AND CE.CODIGOPERCALCULO = :CODIGOPERCALCULO "
         "AND (CE.CODIGOEVENTO < :pCodigoEvInicial OR CE.CODIGOEVENTO = :pCodigoEventoLiqCalc) "
         "AND CE.VALOREVENTO > 0 %s %s "
         "ORDER BY CE.CODIGOFUNCCONTR, CE.CODIGOEVENTO";
}

}  // namespace staffdesk
