/*
 * Imports a semicolon-separated sheet of variable payroll events, one column per event and one row
 * per contract entry, into a company's calculation period, or hands the deletion of earlier
 * entries to the bulk-entry module. DoProcess drives the import: the sheet is read and normalised,
 * its totals by event and contract are checked against the period, one layout per event is
 * written, and the platform's data import runs over them. The steps share state in members, so
 * their order matters: FEventos, FReferencias and FLancamentos are parallel lists indexed by the
 * same event position. What the period already holds is summarised before the import and again
 * under a row lock, and a difference between the two stops the run unless adding was requested.
 */
#include "staffdesk/exports-imports/imports/nmoxDPImportacaoEventosVariaveis.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Cp1252.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Digitado.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/PontoDeEspera.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/DBErros.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/files/FileUtils.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/ImportarDados.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/events/EventosMultiplosComum.h"
#include "staffdesk/events/nmoxDPEventoVarMultiplo.h"

namespace staffdesk {

namespace {

// The most entries (event cells with a figure) one sheet of a period takes:
// twenty a contract for the largest payroll the system is measured with
// (10.000 contracts); past it a sheet is a slip (rows pasted over and over).
constexpr int kMaiorLancamentosPlanilha = 200000;
// Contracts named in one message at most; the others are counted.
constexpr std::size_t kContratosNomeados = 10;

std::string Milhar(double n) { return pl::FormatFloat("#,##0", n); }

// "4, 5 e 9" (the first ones and how many more).
std::string ListaDeLinhas(const std::vector<int>& linhas) {
  std::string r;
  const std::size_t mostradas = std::min<std::size_t>(linhas.size(), 5);
  for (std::size_t i = 0; i < mostradas; ++i)
    r += (i == 0 ? "" : i + 1 == linhas.size() ? " e " : ", ") + std::to_string(linhas[i]);
  if (mostradas < linhas.size()) r += " e mais " + Milhar(static_cast<double>(linhas.size() - mostradas));
  return r;
}

// A work file of the private folder, written afresh: not one of the run's
// outputs (those are put in place and counted as written).
void GravarArquivoDeTrabalho(const std::string& nome, const std::string& conteudo) {
  // The write below appends, so a file left under the same name has to go first or the new content
  // would follow the old.
  pl::ExcluirArquivo(nome);
  pl::AcrescentarConteudoEmArquivo(nome, conteudo);
}

// Empty cells are kept, because columns are matched by position: "a;;b" gives three cells and "a;"
// gives two. An empty line gives one empty cell, so the result has at least one element. Quotes
// have no meaning here, and a semicolon inside them still splits.
std::vector<std::string> Dividir(const std::string& linha) {
  std::vector<std::string> r;
  std::size_t i = 0;
  for (;;) {
    const std::size_t f = linha.find(';', i);
    r.push_back(linha.substr(i, f == std::string::npos ? std::string::npos : f - i));
    if (f == std::string::npos) break;
    i = f + 1;
  }
  return r;
}

// The inverse of Dividir, with no quoting or escaping: a cell that held a semicolon would shift
// the columns after it.
std::string Juntar(const std::vector<std::string>& v) {
  std::string r;
  for (std::size_t i = 0; i < v.size(); ++i) r += (i ? ";" : "") + v[i];
  return r;
}

// Blanks around the code are accepted here, so whoever stores or prints the code trims it
// separately.
bool EventoValido(const std::string& s) {
  int n = 0;
  return pl::TryStrToInt(pl::Trim(s), n) && n != 0;
}

// The match is exact: "h" and " H" are refused. CriarLeiautes relies on this when it picks the
// layout by the first character of the reference.
bool ReferenciaValida(const std::string& s) { return s == "H" || s == "V" || s == "R"; }

// An event header with a digit in it was meant as an event's code ("4O"),
// whatever its reference; a title ("TOTAL") has none.
bool ComAlgarismo(const std::string& s) {
  return std::any_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The sheet's text: UTF-8 after a byte-order mark, else the workstation's
// single-byte code page.
std::string TextoDaPlanilha(const std::string& bytes) {
  if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) return bytes.substr(3);
  // FF FE marks UTF-16 with the low byte first, and each pair of bytes is turned into UTF-8. For
  // "é" the bytes E9 00 give 0xE9, written as C3 A9. An odd byte at the end is dropped by the
  // loop's bound.
  if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE') {
    std::string r;
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
      // The casts matter where char is signed: a byte above 0x7F would otherwise extend its sign
      // into the upper bits of the code.
      const unsigned c = static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8);
      if (c < 0x80) {
        r += static_cast<char>(c);
      } else if (c < 0x800) {
        r += static_cast<char>(0xC0 | (c >> 6));
        r += static_cast<char>(0x80 | (c & 0x3F));
      } else {
        r += static_cast<char>(0xE0 | (c >> 12));
        r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        r += static_cast<char>(0x80 | (c & 0x3F));
      }
    }
    return r;
  }
  return pl::Cp1252ToUtf8(bytes);
}

// Accepts CR, LF or CRLF as the end of a line and keeps blank lines as empty strings, so that
// index + 1 is the line number shown to the clerk. "a", CRLF, CRLF, "b" gives three lines, the
// second one empty. A line end closing the text adds no further line.
std::vector<std::string> LinhasDoTexto(const std::string& t) {
  std::vector<std::string> r;
  std::size_t i = 0;
  while (i < t.size()) {
    std::size_t f = t.find_first_of("\r\n", i);
    if (f == std::string::npos) f = t.size();
    r.push_back(t.substr(i, f - i));
    // A CRLF pair counts as one line end; taken as two it would add a blank line after each real
    // one and double the line numbers in the messages.
    if (f < t.size() && t[f] == '\r' && f + 1 < t.size() && t[f + 1] == '\n') ++f;
    i = f + 1;
  }
  return r;
}

// The import layout of one event column (C its column in the normalized
// file); placeholders as the stored templates carry them.
std::string ModeloLeiaute(char referencia) {
  // Builds the text of one layout field. The positions passed below follow one another, each start
  // being the previous start plus its size: 2 + 5 = 7, 7 + 11 = 18, 18 + 10 = 28. Changing a size
  // means moving the fields after it.
  auto campo = [](const std::string& nome, int pos, int tam, int prec, const std::string& coluna,
                  const std::string& tipo, const std::string& extra = {}) {
    return "  object TnCursorLayoutField\r\n    FieldName = '" + nome + "'\r\n    PosicaoInicio = " +
           std::to_string(pos) + "\r\n    Tamanho = " + std::to_string(tam) + "\r\n    Precisao = " +
           std::to_string(prec) + "\r\n    Coluna = " + coluna + "\r\n    Tipo = " + tipo + "\r\n" + extra +
           "  end\r\n";
  };
  // The reference decides which field receives the cell: V fills VALOREVENTO and ignores
  // REFEREVENTO, while R and H fill REFEREVENTO and ignore VALOREVENTO. H also goes through an
  // hour-to-minute conversion. ResumoJaLancados picks its column by the same rule.
  const bool h = referencia == 'H', r = referencia == 'R', v = referencia == 'V';
  std::string t =
      "object TnItemImportacao\r\n"
      "  Delimitador = '\"'\r\n"
      "  DMClassName = 'TnMoxDMEventoVariavel'\r\n"
      "  EhVariavel = True\r\n"
      "  NaoIgnorarLookup = False\r\n"
      "  Separador = ';'\r\n"
      "  SeparadorDecimal = ','\r\n"
      "  SohExportarSeTiverDetalhe = False\r\n"
      "  TamanhoRegistro = 105\r\n"
      "  Indice = 'CODIGOEMPRESA;CODIGOPERCALCULO;SEQ;CODIGOFUNCCONTR'\r\n";
  t += campo("CODIGOEMPRESA", 2, 5, 0, "0", "itValorFixo", "    ValorFixo = 'SubstituirPeloCodigoEmpresa'\r\n");
  t += campo("CODIGOPERCALCULO", 7, 11, 0, v ? "3" : "0", "itValorFixo",
             "    ValorFixo = 'SubstituirPeloCodigoPeriodoCalculo'\r\n");
  t += campo("SEQ", 18, 10, 0, "0", "itIgnorar");
  // The contract is read from the first column of the work file, the same cell
  // LancamentosDaPlanilha reads as the contract.
  t += campo("CODIGOFUNCCONTR", 28, 7, 0, "1", "itCampo");
  t += campo("CODIGOEVENTO", 35, 5, 0, "0", "itValorFixo", "    ValorFixo = 'SubstituirPeloCodigoEvento'\r\n");
  if (h)
    t += campo("REFEREVENTO", 40, 18, 2, "SubstituirPeloCodigoColunaArquivo", "itEventoPreDefinido",
               "    ValorFixo = 'SubstituirConformeCFGEMPRESAMOX.HORACENT'\r\n    IgnorarSeNull = True\r\n");
  else if (r)
    t += campo("REFEREVENTO", 40, 18, 2, "SubstituirPeloCodigoColunaArquivo", "itCampo",
               "    IgnorarSeNull = True\r\n");
  else
    t += campo("REFEREVENTO", 40, 18, 2, "0", "itIgnorar");
  if (v)
    t += campo("VALOREVENTO", 58, 16, 2, "SubstituirPeloCodigoColunaArquivo", "itCampo",
               "    IgnorarSeNull = True\r\n");
  else
    t += campo("VALOREVENTO", 58, 16, 2, "0", "itIgnorar");
  t += campo("CODIGOBENEF", 74, 3, 0, "0", "itIgnorar");
  t += campo("CODIGOCENTROCUSTO", 77, 11, 0, "0", "itIgnorar");
  t += campo("CODIGOOUTEMP", 88, 6, 0, "0", "itIgnorar");
  t += campo("CODIGOPROFTIPOAULA", 94, 11, 0, "0", "itIgnorar");
  t += campo("BUSCARULTVALORCALC", 105, 1, 0, "0", "itIgnorar");
  // The origin stored with each row is what tells imported rows from those entered elsewhere:
  // ResumoJaLancados compares this column with eventos::kOrigemImportacaoPlanilha, so the two have
  // to agree.
  t += campo("ORIGEMDADO", 106, 2, 0, "0", "itValorFixo", "    ValorFixo = '11'\r\n");
  return t + "end\r\n";
}

}  // namespace

// The process chosen splits the form in two: 1 asks for the file and for what to do about existing
// entries, 2 asks for the events to delete and optional filters. The file name and the deletion
// filters are cleared when their process is not selected. The code reads these items through Param
// by alias, so renaming an alias means changing those calls too.
const pl::ParamItemDef TnmoxDPImportacaoEventosVariaveis::Form[] = {
    {.Alias = "CodigoEmpresa", .Caption = "Empresa", .Dicionario = "CODIGOEMPRESA"},
    {.Alias = "CodigoPerCalculo", .Caption = "Período de Cálculo", .Hint = "Código do Período de Cálculo",
     .ExprValue = "EXTERNO(\"PEGACODIGOPERCALCULO\" , [])"},
    {.Alias = "SelecaoProcesso", .Caption = "Processo", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Importar=1;Excluir=2", .Hint = "Seleção de opção de processo", .Value = "1"},
    {.Alias = "NomeArq", .Caption = "Caminho/Nome do arquivo", .Dicionario = "DICARQUIVOABRIR",
     .ExprRequired = "IGUAL ( SELECAOPROCESSO, 1 )", .ExprEnabled = "IGUAL ( SELECAOPROCESSO, 1 )",
     .ExprClear = "DIFERENTE ( SELECAOPROCESSO, 1 )"},
    {.Alias = "JaLancados", .Caption = "Eventos já lançados no período", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Perguntar=0;Acrescentar=1",
     .Hint = "Quando o período já tem eventos variáveis dos eventos da planilha para os contratos dela",
     .Value = "0", .ExprEnabled = "IGUAL ( SELECAOPROCESSO, 1 )"},
    {.Alias = "Eventos", .Caption = "Eventos", .Dicionario = "CodigoEventoMenor", .ConsultMultSelect = true,
     .ExprRequired = "IGUAL ( SELECAOPROCESSO, 2 )", .ExprEnabled = "IGUAL ( SELECAOPROCESSO, 2 )",
     .ExprClear = "DIFERENTE ( SELECAOPROCESSO, 2 )"},
    {.Alias = "Estabs", .Caption = "Filiais", .Dicionario = "CodigoEstab", .ConsultMultSelect = true,
     .ExprEnabled = "IGUAL ( SELECAOPROCESSO, 2 )", .ExprClear = "DIFERENTE ( SELECAOPROCESSO, 2 )"},
    {.Alias = "Organs", .Caption = "Organogramas", .Dicionario = "ClassifOrgan", .ConsultMultSelect = true,
     .ExprEnabled = "IGUAL ( SELECAOPROCESSO, 2 )", .ExprClear = "DIFERENTE ( SELECAOPROCESSO, 2 )"},
    {.Alias = "Funcs", .Caption = "Contratos", .Dicionario = "CodigoFuncContr", .ConsultMultSelect = true,
     .ExprEnabled = "IGUAL ( SELECAOPROCESSO, 2 )", .ExprClear = "DIFERENTE ( SELECAOPROCESSO, 2 )"},
};

void TnmoxDPImportacaoEventosVariaveis::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                         const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "04 Cálculo\\040 Eventos Variáveis";
  a.SetCaption("Importação Planilha");
  a.MenuIndex = 60;
}

std::span<const pl::ParamItemDef> TnmoxDPImportacaoEventosVariaveis::FormParams() const { return Form; }

void TnmoxDPImportacaoEventosVariaveis::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  // The data import's transaction is the run's own: its commit is the one
  // that counts, so a stop undoes the sheet before it is told imported.
  SetNaoCriarTrans(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
}

void TnmoxDPImportacaoEventosVariaveis::ValidarDado() {
  pl::TnDMDovodOroza::ValidarDado();
  if (pl::StrToIntDef(pl::Trim(Param("CodigoEmpresa")), 0) <= 0)
    throw pl::EnParam(Item("CodigoEmpresa"), "Selecione um Código de Empresa!");
  if (pl::StrToIntDef(pl::Trim(Param("CodigoPerCalculo")), 0) <= 0)
    throw pl::EnParam(Item("CodigoPerCalculo"), "Período de Cálculo deve ser maior que zero!");
  // Reset at each validation, so a confirmation given for an earlier deletion does not carry over
  // to the next run.
  FExcluirRegistrosAnterior = false;
  // The question is asked here, before Executar, and its answer kept in the flag. The result 0 is
  // the first button, "Sim"; with another answer DoProcess reports that nothing was deleted.
  if (pl::Trim(Param("SelecaoProcesso")) == "2")
    FExcluirRegistrosAnterior =
        pl::nMessageDlg("Deseja excluir todos os Eventos importados anteriormente conforme filtros selecionados?",
                        pl::mtConfirmation, {"Sim", "Não"}) == 0;
}

TnmoxDPImportacaoEventosVariaveis::~TnmoxDPImportacaoEventosVariaveis() {
  // An empty path means no work folder was made, as when the screen was closed without an import.
  if (FPastaTrabalho.empty()) return;
  // The overload taking an error code reports a failed removal through ec instead of throwing,
  // which a destructor must not do.
  std::error_code ec;
  std::filesystem::remove_all(FPastaTrabalho, ec);
}

// Made once per screen with mkdtemp (mode 0700): the work files are never
// left in, nor opened through, the shared temporary folder.
const std::string& TnmoxDPImportacaoEventosVariaveis::PastaTrabalho() {
  if (FPastaTrabalho.empty()) {
    // mkdtemp replaces the six X characters in place, so it needs this writable copy of the name.
    // The member is assigned after success, and a failed attempt is therefore tried again on the
    // next call.
    std::string molde = pl::JuntarCaminho(pl::PegarDirTemp(), "folha-eventosvar-XXXXXX");
    if (!::mkdtemp(molde.data()))
      throw pl::Exception("Não foi possível criar a pasta de trabalho da importação em " + pl::PegarDirTemp() + ".");
    FPastaTrabalho = molde;
  }
  return FPastaTrabalho;
}

// FPeriodo is loaded here for both processes and stays in the member: ConferirPeriodoEContratos
// takes the type and start of the period from it, and ImportarArquivosLayouts uses it for the
// notice about a closed competence.
void TnmoxDPImportacaoEventosVariaveis::Executar() {
  pl::TnDMDovodOroza::Executar();
  const int empresa = pl::StrToIntDef(pl::Trim(Param("CodigoEmpresa")), 0);
  const int periodo = pl::StrToIntDef(pl::Trim(Param("CodigoPerCalculo")), 0);
  // A period the company does not have would keep rows no calculation pays.
  FPeriodo = eventos::PeriodoDaEmpresa(empresa, periodo);
  if (!FPeriodo.Existe)
    throw pl::EnParam(Item("CodigoPerCalculo"), "Período de cálculo " + std::to_string(periodo) +
                                                    " não cadastrado na empresa " + std::to_string(empresa) +
                                                    ".");
  DoProcess();
}

void TnmoxDPImportacaoEventosVariaveis::DoProcess() {
  // A process value other than 2 is taken as an import.
  if (pl::Trim(Param("SelecaoProcesso")) != "2") {
    // An earlier run that stopped at one of the returns below leaves its rows in the members, so
    // they are emptied before the sheet is read.
    FArquivoNormalizado.clear();
    FAvisos.clear();
    try {
      NormalizarArquivo();
      // Tests: the sheet read, before what it holds is checked.
      pl::PontoDeEspera("planilha-lida");
      if (!ValidarEventosReferencias()) {
        for (const std::string& a : FAvisos) MsgTree(pl::ntMsgErro, a);
        FAvisos.clear();
        return;
      }
      // The totals are computed once, after the event list is known to be consistent, and the
      // checks that follow index them by event position. The layouts are written after those
      // checks, so a refused sheet gets none.
      FLancamentos = LancamentosDaPlanilha();
      ConferirPeriodoEContratos();
      if (!ConferirJaLancados()) return;
      // Tests: the rows already in the period read, before the transaction.
      pl::PontoDeEspera("planilha-conferida");
      CriarLeiautes();
      ImportarArquivosLayouts();
    } catch (...) {
      // A failed run drops the rows and totals it held, and the notices gathered so far with them;
      // the exception then goes on to the caller.
      FArquivoNormalizado.clear();
      FLancamentos.clear();
      FAvisos.clear();
      throw;
    }
    FArquivoNormalizado.clear();
    FLancamentos.clear();
    FAvisos.clear();
  } else if (FExcluirRegistrosAnterior) {
    ExcluirEventosImportados();
  } else {
    MsgTree(pl::ntMsgAviso, "A exclusão dos eventos importados não foi confirmada: nada foi excluído.");
  }
}

void TnmoxDPImportacaoEventosVariaveis::NormalizarArquivo() {
  std::string bytes;
  try {
    bytes = pl::LerArquivo(pl::Trim(Param("NomeArq")));
  } catch (const std::exception& e) {
    throw pl::Exception(std::string("Não foi possível carregar o arquivo. Erro: ") + e.what());
  }
  std::vector<std::string> linhas = LinhasDoTexto(TextoDaPlanilha(bytes));
  // Without the event, reference and title lines there is nothing to read.
  if (linhas.size() < 3) throw pl::Exception("A planilha deve conter as linhas de eventos, referências e títulos.");
  for (std::size_t i = 1; i < linhas.size(); ++i) std::erase(linhas[i], '"');
  linhas[0] = pl::Trim(linhas[0]);
  // Trimming the whole line also drops blanks after the last reference, which the exact comparison
  // in ReferenciaValida would otherwise refuse.
  linhas[1] = pl::Trim(linhas[1]);
  const std::vector<std::string> l1 = Dividir(linhas[0]), l2 = Dividir(linhas[1]);
  const std::size_t lidas = std::min(l1.size(), l2.size());
  FEventos.clear();
  FReferencias.clear();
  // The columns kept: 0 and 1, the event columns, and those past the end
  // of the shorter of lines 1 and 2.
  auto mantida = [&](std::size_t c) {
    // Left-out columns close up, so event k always lands in cell k + 2. With event columns 10,
    // TOTAL and 20 after the first two, TOTAL goes and FEventos is {10, 20}; the cell of event 20
    // moves from index 4 to index 3.
    if (c < 2 || c >= lidas) return true;
    return EventoValido(l1[c]) && ReferenciaValida(l2[c]);
  };
  // A column left out is said; one with values under it whose event was
  // meant (its reference reads, or its header has a digit) is a typo that
  // would drop the clerk's figures: the sheet is refused naming it.
  const std::vector<std::string> titulos = Dividir(linhas[2]);
  std::string recusadas;
  for (std::size_t c = 2; c < lidas; ++c) {
    if (mantida(c)) {
      FEventos.push_back(pl::Trim(l1[c]));
      FReferencias.push_back(l2[c]);
      continue;
    }
    // The search stops at the first filled cell under the column, since one figure is enough to
    // make the column matter.
    bool comValores = false;
    for (std::size_t i = 3; i < linhas.size() && !comValores; ++i) {
      const std::vector<std::string> cel = Dividir(linhas[i]);
      comValores = c < cel.size() && !pl::Trim(cel[c]).empty();
    }
    const std::string titulo = c < titulos.size() ? pl::Trim(titulos[c]) : std::string();
    // Written in lower case for the notice in the middle of a sentence; the refusal below replaces
    // the first letter with a capital.
    const std::string coluna =
        "coluna " + std::to_string(c + 1) + (titulo.empty() ? std::string() : " (\"" + titulo + "\")");
    const std::string cabecalho = "evento \"" + pl::Trim(l1[c]) + "\", referência \"" + l2[c] + "\"";
    const bool evento = EventoValido(l1[c]), referencia = ReferenciaValida(l2[c]);
    // With figures under the column, event "40" with reference "h" is refused for its reference,
    // "TOTAL" with "H" for its event, and "4O" with "X" for both. "TOTAL" with an empty reference
    // is just left out with a notice, figures or not.
    if (comValores && (evento || referencia || ComAlgarismo(l1[c])))
      recusadas +=
          "\r\nC" + coluna.substr(1) + ", " + cabecalho + ": " +
          (evento       ? "a referência deve ser H, V ou R"
           : referencia ? "o evento deve ser um código numérico diferente de 0"
                        : "o evento deve ser um código numérico diferente de 0 e a referência, H, V ou R") +
          ".";
    else
      FAvisos.push_back("Coluna ignorada, não é de evento: " + coluna + ", " + cabecalho +
                        (comValores ? ", com valores não importados." : ", sem valores."));
  }
  // Thrown after the loop, so one message lists the refused columns together and the clerk can
  // correct them in one pass.
  if (!recusadas.empty())
    throw pl::Exception(
        "A planilha não foi importada: há colunas com valores cujo evento ou referência não pôde "
        "ser lido (linhas 1 e 2 da planilha); corrija-as e importe a planilha de novo." +
        recusadas);
  // Said of the sheet, not of the layout the import would make of it.
  if (FEventos.empty())
    throw pl::EnParam(Item("NomeArq"),
                      "A planilha " + pl::Trim(Param("NomeArq")) +
                          " não tem nenhuma coluna de evento (da coluna 3 em diante, o código do "
                          "evento na linha 1 e a referência H, V ou R na linha 2): nada foi "
                          "importado.");
  // Titles go through the same filter as the data rows, which keeps each title above its figures
  // after columns are left out.
  auto colunasMantidas = [&](const std::vector<std::string>& cel) {
    std::vector<std::string> r;
    for (std::size_t c = 0; c < cel.size(); ++c)
      if (mantida(c)) r.push_back(cel[c]);
    return r;
  };
  if (!(linhas[0].empty() && linhas[1].empty())) {
    // The "#" marks a heading line, which LancamentosDaPlanilha skips, and the two empty cells put
    // the events in the same columns as their figures.
    FArquivoNormalizado.push_back("#;;" + Juntar(FEventos));
    FArquivoNormalizado.push_back("#;;" + Juntar(FReferencias));
  }
  FArquivoNormalizado.push_back(linhas[2].empty() ? std::string() : "#" + Juntar(colunasMantidas(Dividir(linhas[2]))));
  FLinhasDaPlanilha.clear();
  int lancamentos = 0;
  for (std::size_t i = 3; i < linhas.size(); ++i) {
    // Blank lines produce no row, yet the index goes on counting them, so the sheet's own line
    // numbers survive in FLinhasDaPlanilha.
    if (linhas[i].empty()) continue;
    const std::vector<std::string> cel = Dividir(linhas[i]);
    std::vector<std::string> saida;
    for (std::size_t c = 0; c < cel.size(); ++c) {
      if (!mantida(c)) continue;
      std::string v = cel[c];
      // The blank put before the first cell keeps a data row from being empty or starting with
      // "#", the two cases LancamentosDaPlanilha skips. Without it a skipped row would put the
      // remaining rows out of step with FLinhasDaPlanilha.
      if (c == 0) v = " " + v;
      if (c >= 2 && !pl::Trim(v).empty()) {
        // Counted over filled cells of the whole sheet, zeros included: the 200.000th is accepted
        // and the next one refuses the sheet. The first two columns are not counted.
        if (++lancamentos > kMaiorLancamentosPlanilha)
          throw pl::EnParam(
              Item("NomeArq"),
              "A planilha " + pl::Trim(Param("NomeArq")) + " tem mais de " +
                  Milhar(kMaiorLancamentosPlanilha) +
                  " lançamentos (células de evento preenchidas), mais do que a importação dos eventos "
                  "variáveis de um período aceita (" +
                  Milhar(kMaiorLancamentosPlanilha) +
                  " por planilha): nada foi importado. Confira se as linhas não foram coladas mais "
                  "de uma vez, ou divida a planilha.");
        double n = 0;
        const std::string celula = "A célula da linha " + std::to_string(i + 1) + ", coluna " +
                                   std::to_string(c + 1) + " da planilha ";
        // The result tells why a text was not read: when the separators are at fault, the message
        // adds the accepted form of a number.
        const pl::TnLeituraNumero lida = pl::LerNumeroDigitadoComo(v, n);
        if (lida != pl::TnLeituraNumero::Lido)
          throw pl::Exception(celula + "não é um número: \"" + pl::Trim(v) + "\"" +
                              (lida == pl::TnLeituraNumero::Separadores
                                   ? " (" + std::string(pl::kFormaNumeroDigitado) + ")"
                                   : std::string()) +
                              ".");
        // Stored in hundredths: more decimals are refused, never rounded.
        if (const std::string porque = pl::MotivoCasasDecimais(v); !porque.empty())
          throw pl::Exception(celula + "tem \"" + pl::Trim(v) + "\", com " + porque + ".");
        // What the calculation holds: a larger figure, or a negative one it
        // would make 0, is a slip refused here rather than lost later; hours
        // by what a month holds.
        const bool horas = c < lidas && l2[c] == "H";
        // Hours and amounts have different limits. A kept column past the end of the shorter
        // heading line has no reference to read, so its figures are judged as amounts.
        if (const std::string porque = horas ? pl::MotivoHorasDigitadas(n) : pl::MotivoValorDigitado(n);
            !porque.empty())
          throw pl::Exception(celula + "tem \"" + pl::Trim(v) + "\"" + (horas ? " horas" : "") + ", que " +
                              porque + ".");
        // Two decimals are written even when the clerk typed fewer, because the commas are taken
        // out of the file further down: 12,5 becomes 12,50 and then 1250. Without the padding it
        // would become 125 and read as 1,25.
        v = pl::FormatFloat("0.00", n);
      }
      saida.push_back(v);
    }
    FArquivoNormalizado.push_back(Juntar(saida));
    // Pushed together with the row, so position n of this list is the sheet line of the n-th data
    // row.
    FLinhasDaPlanilha.push_back(static_cast<int>(i) + 1);
  }
  std::string texto;
  for (const std::string& l : FArquivoNormalizado) texto += l + "\r\n";
  // Commas are removed from this copy of the text and not from FArquivoNormalizado, whose cells
  // LancamentosDaPlanilha still reads with their decimals. The import is told of the missing mark
  // through SetDecimaisImplicitos.
  std::erase(texto, ',');
  std::erase(texto, '"');
  FLocalArquivoNormalizado = pl::JuntarCaminho(
      PastaTrabalho(), pl::Trim(Param("CodigoEmpresa")) + pl::Trim(Param("CodigoPerCalculo")) +
                              "ArquivoNovoNormalizado" + pl::FormatDateTime("yymmddhhnnsszzz", pl::DataHoraAtual()) +
                              ".csv");
  // Whatever encoding the sheet came in, the work file goes out in the single-byte code page, as
  // the layouts do.
  GravarArquivoDeTrabalho(FLocalArquivoNormalizado, pl::Utf8ToCp1252(texto));
}

// Confirms what the later steps rest on: one valid reference for each event, at the same position.
// It stops at the first mismatch and reports through FAvisos and the return value instead of
// throwing; DoProcess then shows the notices as errors.
bool TnmoxDPImportacaoEventosVariaveis::ValidarEventosReferencias() {
  if (FEventos.size() != FReferencias.size()) {
    FAvisos.push_back("O número de Eventos deve ser o mesmo Referências! Verifique o arquivo importado");
    return false;
  }
  for (std::size_t i = 0; i < FEventos.size(); ++i) {
    if (!ReferenciaValida(FReferencias[i])) {
      FAvisos.push_back("Referência inválida: " + FReferencias[i] +
                        " ! As Referências devem ser dos tipos H, V ou R. Verifique o arquivo importado");
      return false;
    }
    if (!EventoValido(FEventos[i])) {
      FAvisos.push_back("Evento inválido: " + FEventos[i] +
                        " . Os eventos precisam ser numéricos. Verifique o arquivo importado");
      return false;
    }
  }
  return true;
}

// True when HORACENT holds 0; a company without the row, a null or another value gives false.
// LancamentosDaPlanilha and CriarLeiautes both choose their hour conversion from this answer, and
// they have to choose alike, or the totals shown to the clerk would differ from what is stored.
bool TnmoxDPImportacaoEventosVariaveis::HoraNormal() {
  auto cfg = pl::ExecutarSQL("SELECT HORACENT FROM CFGEMPRESAMOX WHERE CODIGOEMPRESA = :E",
                             pl::Variant(pl::StrToIntDef(pl::Trim(Param("CodigoEmpresa")), 0)));
  return !cfg->IsEmpty() && !cfg->Fields(0)->IsNull() && pl::Trim(cfg->Fields(0)->AsString()) == "0";
}

std::vector<std::map<int, TnmoxDPImportacaoEventosVariaveis::TLancamentosContrato>>
TnmoxDPImportacaoEventosVariaveis::LancamentosDaPlanilha() {
  const bool horaNormal = HoraNormal();
  std::vector<std::map<int, TLancamentosContrato>> r(FEventos.size());
  std::size_t dado = 0;
  for (const std::string& linha : FArquivoNormalizado) {
    if (linha.empty() || linha[0] == '#') continue;
    const int numero = dado < FLinhasDaPlanilha.size() ? FLinhasDaPlanilha[dado] : 0;
    // Advanced before the contract is read, so that a row skipped just below still uses up its own
    // line number.
    ++dado;
    const std::vector<std::string> cel = Dividir(linha);
    int contrato = 0;
    // A row whose contract is not a number is left out of the totals and checks, but the work file
    // written earlier still carries it to the import.
    if (cel.empty() || !pl::TryStrToInt(pl::Trim(cel[0]), contrato)) continue;
    // Rows may be shorter than the headings; the events past the end of the row simply get no
    // entry from it.
    for (std::size_t k = 0; k < FEventos.size() && k + 2 < cel.size(); ++k) {
      double v = 0;
      if (pl::Trim(cel[k + 2]).empty() || !pl::LerNumeroDigitado(pl::Trim(cel[k + 2]), v)) continue;
      // Hours are summed in minutes from here on, which is why the total goes to
      // MotivoMinutosDigitados and is printed by the minute format. R and V figures keep their
      // unit.
      if (FReferencias[k] == "H") v = pl::ConverterHoraParaMinuto(v, horaNormal ? 1 : 2);
      TLancamentosContrato& l = r[k][contrato];
      l.Total += v;
      l.Linhas.push_back(numero);
    }
  }
  return r;
}

namespace {

// For H the figure must already be in minutes: 90 stands for an hour and a half. The totals of
// LancamentosDaPlanilha and the REFEREVENTO sums of the period are both passed this way.
std::string NumeroDaReferencia(const std::string& ref, double v) {
  return ref == "H" ? pl::FormatarTipoData(pl::ntdMinutoParaHoras, v) + " horas"
                    : pl::FormatFloat("#,##0.00", v);
}

std::string NomeDaReferencia(const std::string& ref) {
  return ref == "V" ? "valor" : ref == "H" ? "horas" : "referência";
}

}  // namespace

// Checks the sheet as a whole against the period, before a layout is written: whether the period's
// type calculates the events, whether it pays the contracts, and whether repeated lines add up to
// an acceptable amount. These three throw; the last step just tells the clerk which contracts
// appear on several lines.
void TnmoxDPImportacaoEventosVariaveis::ConferirPeriodoEContratos() {
  const int empresa = pl::StrToIntDef(pl::Trim(Param("CodigoEmpresa")), 0);
  const int periodo = pl::StrToIntDef(pl::Trim(Param("CodigoPerCalculo")), 0);
  const std::string nomePeriodo = "período de cálculo " + std::to_string(periodo) +
                                  (FPeriodo.Compet.empty() ? "" : " (" + FPeriodo.Compet + ")");
  std::string codigos;
  // Only events with a figure in the sheet are checked, so an event column left blank does not
  // refuse it for the period's type.
  for (std::size_t k = 0; k < FEventos.size(); ++k)
    if (!FLancamentos[k].empty()) codigos += (codigos.empty() ? "" : ";") + pl::Trim(FEventos[k]);
  // No event has a readable figure for a contract, so the remaining checks have nothing to look
  // at.
  if (codigos.empty()) return;
  // The kinds of period an event is calculated in; a December monthly
  // payroll calculates the 13th salary's events too.
  std::set<int> tipos{FPeriodo.Tipo};
  if (FPeriodo.Tipo == 1 && FPeriodo.Competencia > 0 && pl::MonthOf(FPeriodo.Competencia) == 12)
    tipos.insert({21, 22, 23});
  std::map<int, std::string> cadastrados;
  auto ev = pl::ExecutarSQL("SELECT CODIGOEVENTO, DESCREVENTO FROM EVENTO WHERE " +
                            pl::FilterInterval("CODIGOEVENTO", codigos, pl::tiNumeric, 0, false));
  for (ev->First(); !ev->Eof(); ev->Next())
    cadastrados[ev->Fields(0)->AsInteger()] = pl::Trim(ev->Fields(1)->AsString());
  std::set<int> calculados;
  auto tc = pl::ExecutarSQL("SELECT CODIGOEVENTO, CODIGOTIPOCALC FROM EVENTOTIPOCALC WHERE " +
                            pl::FilterInterval("CODIGOEVENTO", codigos, pl::tiNumeric, 0, false));
  // One matching type is enough: an event tied to several types counts as calculated when one of
  // them is the period's.
  for (tc->First(); !tc->Eof(); tc->Next())
    if (tipos.count(tc->Fields(1)->AsInteger())) calculados.insert(tc->Fields(0)->AsInteger());
  std::string fora;
  for (std::size_t k = 0; k < FEventos.size(); ++k) {
    const int evento = pl::StrToIntDef(pl::Trim(FEventos[k]), 0);
    // An event not registered is refused at its lines, naming it.
    if (FLancamentos[k].empty() || !cadastrados.count(evento) || calculados.count(evento)) continue;
    fora += std::string(fora.empty() ? "" : ", ") + "o evento " + std::to_string(evento) +
            (cadastrados[evento].empty() ? std::string() : " (" + cadastrados[evento] + ")");
  }
  if (!fora.empty())
    throw pl::EnParam(
        Item("CodigoPerCalculo"),
        "O " + nomePeriodo + " da empresa " + std::to_string(empresa) + " é de " + FPeriodo.DescricaoTipo +
            ", que não calcula " + fora +
            " da planilha: o cálculo do período não pagaria esses lançamentos, e nada foi importado. "
            "Importe a planilha num período de um tipo que calcule o evento, ou tire da planilha a "
            "coluna dele.");
  // A contract the period's calculation does not pay (dismissed before it
  // or inside it, admitted after it) gets nothing of it, as the bulk entry
  // says.
  if (FPeriodo.Inicio > 0) {
    std::set<int> daPlanilha;
    for (const auto& coluna : FLancamentos)
      for (const auto& [contrato, l] : coluna) daPlanilha.insert(contrato);
    const std::map<int, eventos::TContratoForaDoPeriodo> fora =
        daPlanilha.empty() ? std::map<int, eventos::TContratoForaDoPeriodo>{}
                           : eventos::ContratosForaDoPeriodo(empresa, FPeriodo, daPlanilha);
    std::map<int, int> naPlanilha;  // contract, its first line
    for (const auto& coluna : FLancamentos)
      for (const auto& [contrato, l] : coluna)
        if (fora.count(contrato)) {
          const int linha = *std::min_element(l.Linhas.begin(), l.Linhas.end());
          auto [it, novo] = naPlanilha.emplace(contrato, linha);
          if (!novo) it->second = std::min(it->second, linha);
        }
    if (!naPlanilha.empty()) {
      // Chooses the wording: the message about dismissal is used when each contract found was
      // dismissed before the period. With a mixture the general message is used, and the reason
      // beside each contract says which case it is.
      const bool todosAntes =
          std::all_of(fora.begin(), fora.end(), [](const auto& f) { return f.second.Antes; });
      std::string lista;
      std::size_t n = 0;
      for (const auto& [contrato, linha] : naPlanilha) {
        if (++n > kContratosNomeados) break;
        lista += "\r\nContrato " + std::to_string(contrato) + " (linha " + std::to_string(linha) +
                 " da planilha): " + fora.at(contrato).Motivo + ".";
      }
      // With twelve contracts, ten are listed in order of number and this adds "E mais 2".
      if (naPlanilha.size() > kContratosNomeados)
        lista += "\r\nE mais " + Milhar(static_cast<double>(naPlanilha.size() - kContratosNomeados)) +
                 (todosAntes ? " contrato(s) demitido(s) antes do período." : " contrato(s).");
      const std::string quantos = naPlanilha.size() == 1
                                      ? std::string("um contrato dela")
                                      : Milhar(static_cast<double>(naPlanilha.size())) + " contratos dela";
      if (todosAntes)
        throw pl::Exception(
            "A planilha não foi importada: " + quantos +
            (naPlanilha.size() == 1 ? std::string(" foi demitido") : std::string(" foram demitidos")) +
            " antes do " + nomePeriodo +
            ", e um contrato demitido não recebe eventos de um período depois da demissão; tire-os "
            "da planilha e importe-a de novo. Nada foi gravado." +
            lista);
      throw pl::Exception("A planilha não foi importada: o cálculo do " + nomePeriodo + " da empresa " +
                          std::to_string(empresa) + " não paga " + quantos +
                          " (demitido antes ou dentro do período, ou admitido depois dele), e os "
                          "lançamentos ficariam sem pagar; tire-os da planilha e importe-a de novo. Nada "
                          "foi gravado." +
                          lista);
    }
  }
  // A contract's lines of one event are one amount of the month: past what
  // the calculation holds, as a cell would be.
  for (std::size_t k = 0; k < FEventos.size(); ++k) {
    const bool horas = FReferencias[k] == "H";
    // A contract on a single line is skipped because NormalizarArquivo has already judged its
    // cell; here two acceptable figures may add up to one that is not. Hour totals are in minutes
    // and use the check for minutes.
    for (const auto& [contrato, l] : FLancamentos[k])
      if (const std::string porque =
              horas ? pl::MotivoMinutosDigitados(l.Total) : pl::MotivoValorDigitado(l.Total);
          l.Linhas.size() > 1 && !porque.empty())
        throw pl::Exception("A planilha não foi importada: as " +
                            Milhar(static_cast<double>(l.Linhas.size())) + " linhas do contrato " +
                            std::to_string(contrato) + " no evento " + pl::Trim(FEventos[k]) + " (linhas " +
                            ListaDeLinhas(l.Linhas) + ") somam " +
                            NumeroDaReferencia(FReferencias[k], l.Total) + ", que " + porque +
                            " para o lançamento de um mês. Nada foi gravado.");
  }
  // The same contract in more than one line: its figures are summed, said
  // with the total, as the rows already in the period are.
  for (std::size_t k = 0; k < FEventos.size(); ++k) {
    std::string lista;
    std::size_t repetidos = 0;
    for (const auto& [contrato, l] : FLancamentos[k]) {
      if (l.Linhas.size() < 2) continue;
      // The counter goes on past the limit while the text stops growing, so the notice can give
      // the full number of repeated contracts.
      if (++repetidos <= kContratosNomeados)
        lista += std::string(lista.empty() ? "" : "; ") + "contrato " + std::to_string(contrato) +
                 ", linhas " + ListaDeLinhas(l.Linhas) + ", total " +
                 NumeroDaReferencia(FReferencias[k], l.Total);
    }
    if (repetidos == 0) continue;
    if (repetidos > kContratosNomeados)
      lista += "; e mais " + Milhar(static_cast<double>(repetidos - kContratosNomeados)) + " contrato(s)";
    MsgTree(pl::ntMsgAviso,
            "Evento " + pl::Trim(FEventos[k]) + " (" + NomeDaReferencia(FReferencias[k]) +
                "): " + Milhar(static_cast<double>(repetidos)) +
                " contrato(s) em mais de uma linha da planilha; cada linha é um lançamento, e o "
                "cálculo paga a soma deles (" +
                lista + ").");
  }
}

// Describes, event by event, the rows the period already holds for the sheet's events and
// contracts; an empty result means there are none. ConferirSobATrava compares this text with the
// earlier one to see whether the period changed, so it has to depend on the stored rows and the
// sheet alone: a time or other varying detail would look like a change.
std::string TnmoxDPImportacaoEventosVariaveis::ResumoJaLancados(int& importados) {
  const int empresa = pl::StrToIntDef(pl::Trim(Param("CodigoEmpresa")), 0);
  const int periodo = pl::StrToIntDef(pl::Trim(Param("CodigoPerCalculo")), 0);
  importados = 0;
  if (FEventos.empty()) return {};
  std::string codigos;
  for (const std::string& e : FEventos) codigos += (codigos.empty() ? "" : ";") + pl::Trim(e);
  // The period is read once, grouped by contract and event. The loops below take the fields by
  // position: 2 is the number of rows, 3 the values, 4 the references and 5 the rows that came
  // from a sheet.
  auto ds = pl::ExecutarSQL(
      "SELECT CODIGOFUNCCONTR, CODIGOEVENTO, COUNT(*), COALESCE(SUM(VALOREVENTO), 0), "
      "COALESCE(SUM(REFEREVENTO), 0), SUM(CASE WHEN ORIGEMDADO = " +
          std::to_string(eventos::kOrigemImportacaoPlanilha) +
          " THEN 1 ELSE 0 END) FROM EVENTOVARIAVEL WHERE CODIGOEMPRESA = :E AND "
          "CODIGOPERCALCULO = :P AND " +
          pl::FilterInterval("CODIGOEVENTO", codigos, pl::tiNumeric, 0, false) +
          " GROUP BY CODIGOFUNCCONTR, CODIGOEVENTO",
      pl::VarArrayOf({empresa, periodo}));
  std::string resumo;
  for (std::size_t k = 0; k < FEventos.size(); ++k) {
    const int evento = pl::StrToIntDef(pl::Trim(FEventos[k]), 0);
    int linhas = 0, contratos = 0;
    double antes = 0, depois = 0;
    // The same result is walked again for each event, hence the return to its first row.
    for (ds->First(); !ds->Eof(); ds->Next()) {
      if (ds->Fields(1)->AsInteger() != evento) continue;
      // Rows of contracts that are not under this event in the sheet are left out: the import adds
      // nothing to them.
      if (!FLancamentos[k].count(ds->Fields(0)->AsInteger())) continue;
      linhas += ds->Fields(2)->AsInteger();
      importados += ds->Fields(5)->AsInteger();
      ++contratos;
      // Sums the field the layout fills for this reference, so that the stored total and the
      // sheet's are in the same unit.
      antes += ds->Fields(FReferencias[k] == "V" ? 3 : 4)->AsFloat();
    }
    if (linhas == 0) continue;
    depois = antes;
    // Contracts with nothing stored yet count here too. If contract 15 has 100,00 stored and the
    // sheet brings 50,00 for it and 30,00 for contract 16, the totals shown are 100,00 and 180,00.
    for (const auto& [c, l] : FLancamentos[k]) depois += l.Total;
    resumo += "\r\nEvento " + pl::Trim(FEventos[k]) + " (" + NomeDaReferencia(FReferencias[k]) +
              "): " + std::to_string(linhas) + " lançamento(s) de " + std::to_string(contratos) +
              " contrato(s) da planilha, total " + NumeroDaReferencia(FReferencias[k], antes) +
              "; com a planilha, " + NumeroDaReferencia(FReferencias[k], depois) + ".";
  }
  return resumo;
}

// The explanation shared by the question before the import and the check under the lock. The
// closing advice depends on importados: rows that came from a sheet can be deleted with this
// screen's other process, whereas rows from other screens are just pointed out.
std::string TnmoxDPImportacaoEventosVariaveis::TextoJaLancados(const std::string& resumo,
                                                               int importados) const {
  const int empresa = pl::StrToIntDef(pl::Trim(Param("CodigoEmpresa")), 0);
  const int periodo = pl::StrToIntDef(pl::Trim(Param("CodigoPerCalculo")), 0);
  return "O período de cálculo " + std::to_string(periodo) + " da empresa " + std::to_string(empresa) +
         " já tem eventos variáveis dos eventos desta planilha para contratos dela: a planilha "
         "acrescenta os seus lançamentos aos que já existem, e o cálculo paga os dois (uma planilha "
         "importada duas vezes paga em dobro)." +
         resumo +
         (importados > 0
              ? "\r\nPara trocar os lançamentos importados antes pelos desta planilha, exclua-os primeiro "
                "(Processo \"Excluir\", com os eventos da planilha) e importe-a de novo."
              : "\r\nNenhum deles veio de uma planilha: foram lançados por outras telas.");
}

// The sheet's layouts add rows: a sheet imported again pays twice. When the
// period holds variable rows of its events for its contracts, the clerk is
// told the totals before and after and asked; under --yes the import is
// refused unless JaLancados says to add.
bool TnmoxDPImportacaoEventosVariaveis::ConferirJaLancados() {
  int importados = 0;
  // Kept in the member as the state the clerk was shown; ConferirSobATrava compares the period
  // with it once the row is locked.
  FResumoConferido = ResumoJaLancados(importados);
  if (FResumoConferido.empty()) return true;
  const std::string texto = TextoJaLancados(FResumoConferido, importados);
  const bool pedido = pl::Trim(Param("JaLancados")) == "1";
  // A request made in the form counts as the first button, without a question. Otherwise 0 adds, a
  // negative result means no answer was obtained, and another button declines.
  const int resposta = pedido ? 0
                              : pl::nPerguntarAoEscriturario(
                                    texto + "\r\nAcrescentar os lançamentos da planilha aos que já existem?",
                                    pl::mtConfirmation, {"Acrescentar", "Não importar"});
  if (resposta == 0) {
    MsgTree(pl::ntMsgAviso,
            texto + "\r\nOs lançamentos da planilha foram acrescentados, como " +
                (pedido ? "pedido em \"" + Item("JaLancados").Caption + "\"." : std::string("respondido.")));
    return true;
  }
  // Without an answer the run fails with an error naming the parameter to set, while a clerk who
  // declines gets a notice and a plain false.
  if (resposta < 0)
    throw pl::EnParam(Item("JaLancados"),
                      texto +
                          "\r\nNada foi importado. Para acrescentar os lançamentos da planilha "
                          "aos que já existem, importe-a com \"" +
                          Item("JaLancados").Caption + "\" = Acrescentar (JaLancados=1).");
  MsgTree(pl::ntMsgAviso, texto + "\r\nA planilha não foi importada: nada foi gravado.");
  return false;
}

// Runs as the import's hook before the lines are written, and repeats the check of
// ConferirJaLancados while other imports of the period are kept waiting. It returns when the
// period reads as before or adding was requested in the form; otherwise it throws.
void TnmoxDPImportacaoEventosVariaveis::ConferirSobATrava() {
  const int empresa = pl::StrToIntDef(pl::Trim(Param("CodigoEmpresa")), 0);
  const int periodo = pl::StrToIntDef(pl::Trim(Param("CodigoPerCalculo")), 0);
  // The period's row held until the commit: another import of the period
  // waits here, and then reads what this one stored.
  pl::TnDMConexao* con = pl::nDMConexao();
  const bool pg = con && con->PegarTipoCon() == pl::TTipoCon::PostgreSQL;
  // A conflict with another transaction is retried outside PostgreSQL, up to attempt number 1000
  // counting from 0; other database errors go to the caller at once. Each attempt has its own
  // savepoint, so a failed update can be undone without losing the transaction.
  for (int tentativa = 0;; ++tentativa) {
    pl::TSavePoint ponto(con);
    try {
      // Sets the column to itself: no data changes, but the row becomes locked by this
      // transaction. The count returned also tells whether the period still exists, since it may
      // have been removed after Executar looked it up.
      const std::int64_t n = pl::ExecutarSQLDireto(
          "UPDATE PERIODOCALCULO SET CODIGOTIPOCALC = CODIGOTIPOCALC WHERE CODIGOEMPRESA = :E AND "
          "CODIGOPERCALCULO = :P",
          pl::VarArrayOf({empresa, periodo}));
      ponto.Liberar();
      if (n == 0)
        throw pl::EnParam(Item("CodigoPerCalculo"), "Período de cálculo " + std::to_string(periodo) +
                                                        " não cadastrado na empresa " +
                                                        std::to_string(empresa) + ": nada foi importado.");
      break;
    } catch (const pl::EDatabaseError& e) {
      // Firebird waits for the holder, then reports the conflict: taken again.
      if (pg || e.Tipo() != pl::neConflitoConcorrente || tentativa == 1000) throw;
      ponto.Desfazer();
    }
  }
  int importados = 0;
  // Has to be read after the lock is taken; read earlier, it could miss rows another import was
  // about to commit.
  const std::string resumo = ResumoJaLancados(importados);
  // An empty summary leaves nothing to pay twice, even if rows existed before, and an equal one
  // means the clerk's answer still applies.
  if (resumo.empty() || resumo == FResumoConferido) return;
  const std::string texto =
      "Enquanto esta importação conferia a planilha, outra gravação (outra importação ou outra tela) gravou "
      "eventos variáveis do período. " +
      TextoJaLancados(resumo, importados);
  // A request in the form covers whatever is stored, so the import goes on with the new totals in
  // a notice. An answer given on the screen covered the totals shown then, and the exception below
  // refuses the import even after "Acrescentar".
  if (pl::Trim(Param("JaLancados")) == "1") {
    MsgTree(pl::ntMsgAviso, texto + "\r\nOs lançamentos da planilha foram acrescentados, como pedido em \"" +
                                Item("JaLancados").Caption + "\".");
    return;
  }
  throw pl::EnParam(Item("JaLancados"),
                    texto +
                        "\r\nNada foi importado. Confira os eventos variáveis do período; "
                        "para acrescentar os lançamentos da planilha aos que já existem, "
                        "importe-a com \"" +
                        Item("JaLancados").Caption + "\" = Acrescentar (JaLancados=1).");
}

// Writes one layout file per event and joins their paths with line breaks into the single value
// the import receives. It runs after NormalizarArquivo, because the column of each event is its
// place in the normalised file and not in the sheet.
void TnmoxDPImportacaoEventosVariaveis::CriarLeiautes() {
  FLocalArquivosLayout.clear();
  const std::string empresa = pl::Trim(Param("CodigoEmpresa")), periodo = pl::Trim(Param("CodigoPerCalculo"));
  const bool horaNormal = HoraNormal();
  for (std::size_t i = 0; i < FEventos.size(); ++i) {
    const std::string& ev = FEventos[i];
    const std::string& ref = FReferencias[i];
    std::string t = ModeloLeiaute(ref[0]);
    // The quotes are part of the text replaced, so the placeholder is matched as a whole value and
    // the result stays quoted.
    t = pl::StringReplace(t, "'SubstituirPeloCodigoEmpresa'", "'" + empresa + "'");
    t = pl::StringReplace(t, "'SubstituirPeloCodigoPeriodoCalculo'", "'" + periodo + "'");
    t = pl::StringReplace(t, "'SubstituirPeloCodigoEvento'", "'" + ev + "'");
    // Layout columns count from 1: the contract is column 1 and the first event, i = 0, is column
    // 3. LancamentosDaPlanilha reads the same cell as k + 2, counting from 0.
    t = pl::StringReplace(t, "SubstituirPeloCodigoColunaArquivo", std::to_string(i + 3));
    t = pl::StringReplace(t, "'SubstituirConformeCFGEMPRESAMOX.HORACENT'",
                          horaNormal ? "'HoraParaMinuto;1'" : "'HoraParaMinuto;2'");
    const std::string nome = pl::JuntarCaminho(
        PastaTrabalho(),
        empresa + periodo + ev + ref + pl::FormatDateTime("yymmddhhnnsszzz", pl::DataHoraAtual()) + ".nli");
    GravarArquivoDeTrabalho(nome, pl::Utf8ToCp1252(t));
    FLocalArquivosLayout += (FLocalArquivosLayout.empty() ? "" : "\r\n") + nome;
    // Held back with the other notices, and shown by ImportarArquivosLayouts once the import has
    // run.
    FAvisos.push_back("Criado Leiaute Variável para o evento " + ev);
  }
}

// Runs the platform's import without its screen over the work file and the layouts, then copies
// its messages to this run's list. The module is created here by name, so both the normal path and
// the failure path must destroy it.
void TnmoxDPImportacaoEventosVariaveis::ImportarArquivosLayouts() {
  pl::TnComponent* dm = pl::CriarDM("TnDMDovodOrozaImportarDados", nullptr, "ADPImportarDados");
  try {
    auto* imp = dynamic_cast<pl::TnDMDovodOrozaImportarDados*>(dm);
    if (!imp) throw pl::Exception("TnDMDovodOrozaImportarDados: não disponível ainda");
    imp->SetExecucaoAutomatica(true);
    // The work file has no decimal mark, so the last two digits of a figure are its decimals: 1250
    // is 12,50.
    imp->SetDecimaisImplicitos(true);
    // A sheet with a line refused stores nothing: corrected, it is imported
    // again without storing its other lines twice.
    imp->SetTudoOuNada(true);
    imp->SetMsgTreeLista(GetMsgTreeLista());
    imp->SetControlValues("pLeiaute", FLocalArquivosLayout);
    imp->SetControlValues("pArquivo", FLocalArquivoNormalizado);
    // The notice names the sheet given, not its normalised work copy.
    imp->SetNomeArquivoAvisos(pl::Trim(Param("NomeArq")));
    // The hook captures this object and is called while Executar runs below, so the final check
    // shares the import's transaction.
    imp->SetAntesDasLinhas([this] { ConferirSobATrava(); });
    for (const char* a : {"pGerarBackup", "pPodeAlterarDados", "pValidarImportacao"}) imp->SetControlValues(a, "0");
    imp->CriarForm();
    // A clash with another import is reworded for the clerk; other errors pass unchanged to the
    // outer handler.
    try {
      imp->Executar();
    } catch (const pl::EnImportacaoConcorrente&) {
      throw pl::Exception(
          "Outra importação de planilha de eventos variáveis da empresa " + pl::Trim(Param("CodigoEmpresa")) +
          ", período de cálculo " + pl::Trim(Param("CodigoPerCalculo")) +
          " (desta mesma planilha ou de outra com os mesmos contratos) está em andamento ou acabou "
          "de gravar os eventos: nada desta importação foi gravado. Espere a outra terminar e "
          "confira os eventos variáveis do período antes de importar de novo.");
    }
    // A reference into the import's own list, so the messages must be copied before the module is
    // destroyed.
    const auto& itens = imp->GetnFraListaMensagem()->Itens;
    for (std::size_t k = 0; k < itens.size(); ++k)
      for (std::size_t i = 0; i < itens[k].SubItens.size(); ++i) {
        std::string s = itens[k].SubItens[i];
        // Line breaks are taken out so that each detail stays on one line of the message list.
        std::erase(s, '\r');
        std::erase(s, '\n');
        if (i == 1) s = "Linha: " + s;
        MsgTree(itens[k].Tipo, std::to_string(k + 1) + "-" + itens[k].Caption + " - " + s);
      }
    for (const std::string& a : FAvisos) MsgTree(pl::ntMsgInformacao, a);
    // Tells whether a record was stored by the caption of the import's messages, compared as exact
    // text: if that caption changed, the notice about a closed competence would no longer appear.
    const bool gravou = std::any_of(itens.begin(), itens.end(), [](const pl::TnLinhaListaMensagem& l) {
      return l.Tipo == pl::ntMsgInformacao && l.Caption == "Registro importado";
    });
    if (gravou)
      if (const std::string fechada =
              eventos::AvisoCompetenciaFechadaeSocial(pl::StrToIntDef(pl::Trim(Param("CodigoEmpresa")), 0),
                                                      FPeriodo, "Os eventos variáveis importados");
          !fechada.empty())
        MsgTree(pl::ntMsgAviso, fechada);
  } catch (...) {
    pl::DestruirDM("TnDMDovodOrozaImportarDados", "ADPImportarDados");
    throw;
  }
  pl::DestruirDM("TnDMDovodOrozaImportarDados", "ADPImportarDados");
}

// Reached after the confirmation taken in ValidarDado. The deletion itself is done by the
// bulk-entry module, which receives the company, the period and the four filters as typed, and the
// flag saying it works for this import. As above, the module is destroyed on both paths.
void TnmoxDPImportacaoEventosVariaveis::ExcluirEventosImportados() {
  pl::TnComponent* dm = pl::CriarDM("TnmoxDPEventoVarMultiplo", nullptr, "ADPExcluirDados");
  try {
    auto* t = dynamic_cast<TnmoxDPEventoVarMultiplo*>(dm);
    if (!t) throw pl::Exception("TnmoxDPEventoVarMultiplo: não disponível ainda");
    // Shares this run's message list, so what the deletion reports appears with the other
    // messages.
    t->SetMsgTreeLista(GetMsgTreeLista());
    t->SetControlValues("CodigoEmpresa", Param("CodigoEmpresa"));
    t->SetControlValues("CodigoPerCalculo", Param("CodigoPerCalculo"));
    t->SetControlValues("Tipo", "3");
    for (const char* a : {"Eventos", "Estabs", "Organs", "Funcs"}) t->SetControlValues(a, Param(a));
    t->SetEhImportacaoEventosVariaveis(true);
    t->CriarForm();
    t->Executar();
  } catch (...) {
    pl::DestruirDM("TnmoxDPEventoVarMultiplo", "ADPExcluirDados");
    throw;
  }
  pl::DestruirDM("TnmoxDPEventoVarMultiplo", "ADPExcluirDados");
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnmoxDPImportacaoEventosVariaveis);
