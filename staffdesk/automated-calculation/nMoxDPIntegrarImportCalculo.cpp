/*
 * Takes payroll, vacation and termination events that were imported for the chosen companies and
 * months, and passes them through the general import module by way of files. IntegrarEventos
 * drives the run: it opens one cursor per ticked kind, checks that all their events have a
 * relationship, then for each kind with records writes a text file and a layout file and runs the
 * import on them. DadosTipo holds what differs between the kinds, and the lines and the layout are
 * both built from it, so they have to agree. The cursors, notices and progress live for one run
 * and are released on success, refusal and failure alike.
 */
#include "staffdesk/automated-calculation/nMoxDPIntegrarImportCalculo.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

#include "platform/brand/CalcAutoUteis.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/files/FileUtils.h"
#include "platform/screens/ImportarDados.h"
#include "platform/screens/Saidas.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/Progresso.h"
#include "platform/ui/TipoMensagem.h"

namespace staffdesk {

namespace {

// One field of the layout. Inicio and Tamanho give its place by position and Coluna its place
// among the separated columns, where column 1 is the record identifier.
struct CampoLayout {
  const char* Nome;
  int Inicio, Tamanho, Precisao, Coluna;
  const char* Tipo;  // nullptr: the reference, typed by the conversion
};

// Everything that depends on the kind of calculation. For the fields that are not ignored, Coluna
// must equal the place in Colunas plus one: in kind 3 CODIGOFUNCCONTR is the third entry of
// Colunas and so has Coluna 4, although it comes second in Campos.
struct Tipo {
  const char* Consulta;
  const char* Cabecalho;
  std::vector<const char*> Colunas;  // data columns 2.. of a line
  const char* DM;
  int TamanhoRegistro;
  const char* Indice;  // the index line(s) as written
  std::vector<CampoLayout> Campos;
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. TamanhoRegistro is the last position of VALOREVENTO: in kind 1 it starts at 71 and
// takes 16, so it ends at 86, and the ignored fields start at 87.
const Tipo& DadosTipo(int tipo) {
  static const Tipo tipos[] = {
      {"EventoImportacao01",
       "CODIGOEMPRESA|CODIGOPERCALCULO|CODIGOFUNCCONTR|CODIGOEVENTOOUTRO|BASEEVENTO|REFEREVENTO|VALOREVENTO|"
       "CODIGOUSUARIO|DATAHORALCTO|ORIGEMDADO",
       {"CODIGOEMPRESA", "CODIGOPERCALCULO", "CODIGOFUNCCONTR", "CODIGOEVENTO", "BASEEVENTO", "REFEREVENTO",
        "VALOREVENTO", "CODIGOUSUARIO", "DATAHORALCTO", "ORIGEMDADO"},
       "TnMoxDMCalculoEvento",
       86,
       "Indice = 'CODIGOEMPRESA;CODIGOPERCALCULO;CODIGOFUNCCONTR;CODIGOEVENTO'",
       {{"CODIGOEMPRESA", 2, 5, 0, 2, "itCampo"},
        {"CODIGOPERCALCULO", 7, 11, 0, 3, "itCampo"},
        {"CODIGOFUNCCONTR", 18, 10, 0, 4, "itCampo"},
        {"CODIGOEVENTO", 28, 5, 0, 5, "itCampo"},
        {"BASEEVENTO", 33, 20, 9, 6, "itCampo"},
        {"REFEREVENTO", 53, 18, 2, 7, nullptr},
        {"VALOREVENTO", 71, 16, 2, 8, "itCampo"},
        {"ORIGEMDADO", 87, 2, 0, 9, "itIgnorar"},
        {"CODIGOUSUARIO", 87, 5, 0, 10, "itIgnorar"},
        {"DATAHORALCTO", 87, 19, 0, 11, "itIgnorar"}}},
      {"EventoImportacao02",
       "CODIGOEMPRESA|CODIGOFUNCCONTR|DATAINICIAL|DATAINICIALFERIAS|SEQRECIBOFERIAS|CODIGOEVENTOOUTRO|BASEEVENTO|"
       "REFEREVENTO|VALOREVENTO|ORIGEMDADO",
       {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAINICIAL", "DATAINICIALFERIAS", "SEQRECIBOFERIAS", "CODIGOEVENTO",
        "BASEEVENTO", "REFEREVENTO", "VALOREVENTO", "ORIGEMDADO"},
       "TnMoxDMFeriasEvento",
       105,
       "Indice = \r\n'CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;DATAINICIALFERIAS;SEQR' +\r\n'ECIBOFERIAS;CODIGOEVENTO'",
       {{"CODIGOEMPRESA", 2, 5, 0, 2, "itCampo"},
        {"CODIGOFUNCCONTR", 7, 10, 0, 3, "itCampo"},
        {"DATAINICIAL", 17, 10, 0, 4, "itCampo"},
        {"DATAINICIALFERIAS", 27, 10, 0, 5, "itCampo"},
        {"SEQRECIBOFERIAS", 37, 10, 0, 6, "itCampo"},
        {"CODIGOEVENTO", 47, 5, 0, 7, "itCampo"},
        {"BASEEVENTO", 52, 20, 9, 8, "itCampo"},
        {"REFEREVENTO", 72, 18, 2, 9, nullptr},
        {"VALOREVENTO", 90, 16, 2, 10, "itCampo"},
        {"ORIGEMDADO", 106, 2, 0, 11, "itIgnorar"}}},
      {"EventoImportacao03",
       "CODIGOEMPRESA|COMPLEMENTAR|CODIGOFUNCCONTR|CODIGOEVENTOOUTRO|BASEEVENTO|REFEREVENTO|VALOREVENTO|ORIGEMDADO",
       {"CODIGOEMPRESA", "COMPLEMENTAR", "CODIGOFUNCCONTR", "CODIGOEVENTO", "BASEEVENTO", "REFEREVENTO",
        "VALOREVENTO", "ORIGEMDADO"},
       "TnMoxDMRescisaoEvento",
       78,
       "Indice = 'CODIGOEMPRESA;CODIGOFUNCCONTR;COMPLEMENTAR;CODIGOEVENTO'",
       {{"CODIGOEMPRESA", 2, 5, 0, 2, "itCampo"},
        {"CODIGOFUNCCONTR", 7, 10, 0, 4, "itCampo"},
        {"COMPLEMENTAR", 17, 3, 0, 3, "itCampo"},
        {"CODIGOEVENTO", 20, 5, 0, 5, "itCampo"},
        {"BASEEVENTO", 25, 20, 9, 6, "itCampo"},
        {"REFEREVENTO", 45, 18, 2, 7, nullptr},
        {"VALOREVENTO", 63, 16, 2, 8, "itCampo"},
        {"ORIGEMDADO", 79, 2, 0, 9, "itIgnorar"}}},
  };
  // Kinds count from 1 and the array from 0; the check keeps a wrong kind from reading outside the
  // table.
  if (tipo < 1 || tipo > 3) throw pl::Exception("Tipo de cálculo inválido: " + std::to_string(tipo));
  return tipos[tipo - 1];
}

constexpr const char* kCRLF = "\r\n";

// A new file of the run in the output folder: prefix + yymmddhhnnsszzz + ext,
// reserved with O_EXCL so that two runs at once never take the same name
// (and a link planted there is not followed).
std::string NovoArquivoSaida(const char* prefixo, const char* extensao) {
  // Without a configured output folder the files go to the current directory.
  const std::string pasta = pl::IncluirBarraFinal(pl::ConfigSaida().Pasta.empty() ? "." : pl::ConfigSaida().Pasta);
  pl::CriarPasta(pasta);
  for (;;) {
    const std::string c = pasta + prefixo + pl::FormatDateTime("yymmddhhnnsszzz", pl::Now()) + extensao;
    // Creates the file empty and readable by its owner alone. The descriptor is closed at once,
    // and the caller writes the content later through the returned path.
    const int fd = ::open(c.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
      ::close(fd);
      return c;
    }
    // A name already taken leads to another try; other errors, such as a missing permission, would
    // repeat forever and are raised instead.
    if (errno != EEXIST)
      throw pl::Exception("Não foi possível criar o arquivo " + c + ": " + pl::DescricaoErroArquivo(errno) + ".");
    // The name carries milliseconds, so waiting one gives the next try a new name.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace

TnMoxDPIntegrarImportCalculo::TnMoxDPIntegrarImportCalculo() = default;
TnMoxDPIntegrarImportCalculo::~TnMoxDPIntegrarImportCalculo() = default;

// Companies and processing group exclude each other: each is enabled and required while the other
// is empty. The numbers of pCodigoTipoCalculo are the kinds DadosTipo takes, and those of
// pConverterReferencia are the ones TextoLayout accepts.
const pl::ParamItemDef TnMoxDPIntegrarImportCalculo::Form[] = {
    {.Alias = "pEmpresas", .Caption = "Empresas", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true,
     .Hint = "Códigos das Empresas", .Tipo = pl::TnTipoValor::Intervalo,
     .ExprRequired = "VAZIO(PCODIGOGRUPOPROC)", .ExprEnabled = "VAZIO(PCODIGOGRUPOPROC)"},
    {.Alias = "pCodigoGrupoProc", .Caption = "Grupo Processamento", .Dicionario = "CodigoGrupoProc",
     .Hint = "Código do Grupo de Processamento", .ExprRequired = "VAZIO(PEMPRESAS)",
     .ExprEnabled = "VAZIO(PEMPRESAS)"},
    {.Alias = "pDataInicial", .Caption = "Competência Inicial", .Dicionario = "DICDATAMESANO", .Requerid = true},
    {.Alias = "pDataFinal", .Caption = "Competência Final", .Dicionario = "DICDATAMESANO", .Requerid = true},
    {.Alias = "pFuncionarios", .Caption = "Funcionários", .Dicionario = "CodigoFuncContr", .ConsultMultSelect = true,
     .Hint = "Códigos dos Funcionários", .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pCodigoTipoCalculo", .Caption = "Tipo de Cálculo", .CtrlType = pl::ntcCheckListBox,
     .CtrlNameValues = "Folha=1;Férias=2;Rescisão=3", .Hint = "Tipo de cálculo que será importado",
     .Requerid = true},
    {.Alias = "pEvento", .Caption = "Evento", .Dicionario = "CodigoEvento", .ConsultMultSelect = true,
     .Hint = "Códigos dos Eventos", .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pConverterReferencia", .Caption = "Converter Referência", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Não=1;Hora Centesimal=2;Hora Normal=3", .Requerid = true},
};

void TnMoxDPIntegrarImportCalculo::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                    const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "01 Utilitários";
  a.SetCaption("Integrar Importação Cálculo");
  a.MenuIndex = 9001;
}

std::span<const pl::ParamItemDef> TnMoxDPIntegrarImportCalculo::FormParams() const { return Form; }

void TnMoxDPIntegrarImportCalculo::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  SetMsgTreeExibir(true);
  FVisualDinamico = true;
}

void TnMoxDPIntegrarImportCalculo::DepoisConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  form.CriarToolButton("nActAbrirEventoRelac", "Relacionamento de Eventos", -1,
                       [this] { nActAbrirEventoRelacExecute(); });
}

void TnMoxDPIntegrarImportCalculo::nActAbrirEventoRelacExecute() {
  // The registration of event relationships belongs to the event entry
  // screens; until it is registered the action says so.
  if (!pl::ClasseRegistrada("TnMoxDMEventoRelac"))
    throw pl::Exception("TnMoxDMEventoRelac.Abrir: não disponível ainda");
  pl::CriarDM("TnMoxDMEventoRelac");
}

void TnMoxDPIntegrarImportCalculo::Executar() {
  pl::TnDMDovodOroza::Executar();
  IntegrarEventos();
}

// --- pieces ---------------------------------------------------------------------------

std::string TnMoxDPIntegrarImportCalculo::PegarIdentificadorRegistro(int referenciaEvento) {
  // The leading space is part of the identifier and matches the ' H' written in the layout. Codes
  // other than 1, 2 and 3 give an empty identifier.
  if (referenciaEvento == 1) return " H";
  if (referenciaEvento == 2 || referenciaEvento == 3) return " V";
  return "";
}

std::string TnMoxDPIntegrarImportCalculo::LinhaCabecalho(int tipo) {
  return std::string(DadosTipo(tipo).Cabecalho) + kCRLF;
}

// Builds one line from the current record: for a reference code of 1 and company 5 it starts "
// H|5|". The separator precedes each value, so the identifier takes column 1 and the first entry
// of Colunas column 2.
std::string TnMoxDPIntegrarImportCalculo::MontarLinha(int tipo, const pl::TnClientDataSet& ds) {
  const pl::TField* ref = ds.FieldByName("REFERENCIAEVENTO");
  // A null reference is read as 0 and gives the empty identifier, so the line then starts with the
  // separator.
  std::string linha = PegarIdentificadorRegistro(ref->IsNull() ? 0 : ref->AsInteger());
  for (const char* coluna : DadosTipo(tipo).Colunas) linha += "|" + ds.FieldByName(coluna)->AsString();
  return linha + kCRLF;
}

// Writes the layout as nested object blocks, a general part and then one block per field, each
// closed by its own "end". The file describes the lines of MontarLinha, so a change to the
// separator or the columns has to be made in both.
std::string TnMoxDPIntegrarImportCalculo::TextoLayout(int tipo, int converterReferencia) {
  const Tipo& t = DadosTipo(tipo);
  if (converterReferencia < 1 || converterReferencia > 3)
    throw pl::Exception("Conversão de referência inválida: " + std::to_string(converterReferencia));
  std::vector<std::string> l = {"object TnItemImportacao",
                                "Delimitador = #0",
                                std::string("DMClassName = '") + t.DM + "'",
                                "EhVariavel = True",
                                "IdentificadorRegistro = ' H'",
                                "NaoIgnorarLookup = False",
                                "Separador = '|'",
                                "SeparadorDecimal = ','",
                                "SohExportarSeTiverDetalhe = False",
                                "TamanhoRegistro = " + std::to_string(t.TamanhoRegistro),
                                t.Indice};
  for (const CampoLayout& c : t.Campos) {
    l.insert(l.end(), {"object TnCursorLayoutField", std::string("FieldName = '") + c.Nome + "'",
                       "PosicaoInicio = " + std::to_string(c.Inicio), "Tamanho = " + std::to_string(c.Tamanho),
                       "Precisao = " + std::to_string(c.Precisao), "Coluna = " + std::to_string(c.Coluna)});
    // A fixed type is written as it stands; REFEREVENTO is the field without one and depends on
    // the conversion chosen.
    if (c.Tipo) {
      l.push_back(std::string("Tipo = ") + c.Tipo);
    } else if (converterReferencia == 1) {
      l.push_back("Tipo = itCampo");
    } else {
      l.push_back("Tipo = itEventoPreDefinido");
      // The option number and the number in the text are not the same: option 2 writes
      // 'HoraParaMinuto;2' and option 3 writes 'HoraParaMinuto;1'.
      l.push_back(converterReferencia == 2 ? "ValorFixo = 'HoraParaMinuto;2'" : "ValorFixo = 'HoraParaMinuto;1'");
    }
    l.push_back("end");
  }
  // Closes the outer object, after the last field has closed its own block.
  l.push_back("end");
  return pl::StrArrayToStr(l, kCRLF);
}

std::string TnMoxDPIntegrarImportCalculo::PegarFiltroImportacao() {
  std::string filtro;
  const std::string empresas = pl::Trim(Param("pEmpresas"));
  const std::string grupo = pl::Trim(Param("pCodigoGrupoProc"));
  if (!empresas.empty()) filtro += pl::FilterInterval("I.CODIGOEMPRESA", empresas, pl::tiNumeric, 0);
  if (!grupo.empty()) {
    // A group is turned into its list of companies, so it filters the same column as companies
    // typed by hand.
    const std::string doGrupo = pl::EmpresasGrupoCalculo(pl::StrToIntDef(grupo, 0), "", true);
    if (!doGrupo.empty()) filtro += pl::FilterInterval("I.CODIGOEMPRESA", doGrupo, pl::tiNumeric, 1);
  }
  const std::string funcs = pl::Trim(Param("pFuncionarios"));
  if (!funcs.empty()) filtro += pl::FilterInterval("I.CODIGOFUNCCONTR", funcs, pl::tiNumeric, 0);
  // The event codes are whole numbers: compared as numbers.
  const std::string eventos = pl::Trim(Param("pEvento"));
  if (!eventos.empty()) filtro += pl::FilterInterval("E.CODIGOEVENTO", eventos, pl::tiNumeric, 0);
  return filtro;
}

// --- the run ----------------------------------------------------------------------------

void TnMoxDPIntegrarImportCalculo::AbrirCursoresImportacao() {
  const std::string filtro = PegarFiltroImportacao();
  // Both ends are brought to the first day of their month, whatever day the parameter holds.
  const pl::TDateTime inicial = pl::StartOfTheMonth(Item("pDataInicial").GetAsDate());
  const pl::TDateTime final = pl::StartOfTheMonth(Item("pDataFinal").GetAsDate());
  const pl::Variant calculo = pl::VarArrayOf({pl::Variant::FromDate(inicial), pl::Variant::FromDate(final)});
  // The payroll query receives the first day of the final month, the other two its last day. For
  // January to March, payroll gets 1 January and 1 March, vacations and terminations 1 January and
  // 31 March.
  const pl::Variant datas =
      pl::VarArrayOf({pl::Variant::FromDate(inicial), pl::Variant::FromDate(pl::EndOfTheMonth(final))});
  const std::string tipos = Param("pCodigoTipoCalculo");
  auto abrir = [&](int tipo, const pl::Variant& valores) {
    return pl::ExecutarSQL(pl::Format(pl::PegarSQL(DadosTipo(tipo).Consulta), {filtro}), valores);
  };
  // A kind that is not ticked leaves its cursor null, which IntegrarEventos skips just like an
  // empty one.
  if (pl::BitLigado(tipos, tiFolha)) FCursorCalculoEvento = abrir(tiFolha, calculo);
  if (pl::BitLigado(tipos, tiFerias)) FCursorFeriasEvento = abrir(tiFerias, datas);
  if (pl::BitLigado(tipos, tiRescisao)) FCursorRescisaoEvento = abrir(tiRescisao, datas);
}

// Scans the whole cursor instead of stopping at the first gap, so that the user sees the codes
// together. They are appended to a text shared by all kinds, and a code is added once for each
// record that has it.
bool TnMoxDPIntegrarImportCalculo::VerificarEventosSemRelacionamento(pl::TnClientDataSet& ds) {
  bool ok = true;
  for (ds.First(); !ds.Eof(); ds.Next()) {
    if (!ds.FieldByName("TEMRELAC")->AsString().empty()) continue;
    ok = false;
    if (!FEventosSemRelacionamento.empty()) FEventosSemRelacionamento += ", ";
    FEventosSemRelacionamento += ds.FieldByName("CODIGOEVENTOOUTRO")->AsString();
  }
  return ok;
}

void TnMoxDPIntegrarImportCalculo::AvisarEventosSemRelacionamento() {
  const std::string texto =
      "Os códigos de eventos abaixo não possuem relacionamento com o cadastro de eventos do Tovaris: " +
      FEventosSemRelacionamento + "." +
      " Não é possível realizar a importação de registros cujos eventos não estejam relacionados. " +
      "Deseja relacionar os eventos agora?";
  // The answer is the index of the button, so 0 is "Sim"; with any other result nothing more
  // happens here.
  if (pl::nMessageDlg(texto, pl::mtConfirmation, {"Sim", "Não"}, 0) != 0) return;
  FAviso->AddErro("Códigos de eventos não possuem relacionamento com o cadastro de eventos do Tovaris");
  // In cloud mode the relationship screen is not opened from here.
  if (!pl::EhCloud()) nActAbrirEventoRelacExecute();
}

// The header comes first, then one line per record in the cursor's order. The lines already carry
// their line ends, so GravarArquivoEventos joins them with nothing between.
void TnMoxDPIntegrarImportCalculo::MontarLinhasArquivo(int tipo, pl::TnClientDataSet& ds,
                                                       std::vector<std::string>& linhas) {
  linhas.push_back(LinhaCabecalho(tipo));
  for (ds.First(); !ds.Eof(); ds.Next()) linhas.push_back(MontarLinha(tipo, ds));
}

std::string TnMoxDPIntegrarImportCalculo::GravarArquivoEventos(const std::vector<std::string>& linhas) {
  const std::string caminho = NovoArquivoSaida("ArquivoNovosEventos", ".txt");
  std::string conteudo;
  for (const std::string& l : linhas) conteudo += l;
  pl::GravarConteudoEmArquivo(caminho, conteudo);
  // Noted after the write has succeeded, so the list reported at the end of the run holds files
  // that were really written.
  FArquivosGerados.push_back(caminho);
  return caminho;
}

// Unlike the event lines, the layout also depends on a panel parameter, the reference conversion,
// which TextoLayout checks before anything is written to the reserved file.
std::string TnMoxDPIntegrarImportCalculo::GravarArquivoLayout(int tipo) {
  const std::string caminho = NovoArquivoSaida("ArquivoLayout", ".nli");
  pl::GravarConteudoEmArquivo(caminho, TextoLayout(tipo, Item("pConverterReferencia").GetAsInteger()));
  FArquivosGerados.push_back(caminho);
  return caminho;
}

// Runs the general import module on one kind's file without user input, then copies its messages
// into this screen's tree. The module is created anew for each call and destroyed at the end, so
// nothing of one kind's import is carried to the next through it.
void TnMoxDPIntegrarImportCalculo::ImportarDados(const std::string& arquivo, int tipo) {
  pl::TnComponent* dm = pl::CriarDMNovo("TnDMDovodOrozaImportarDados");
  auto* importar = dynamic_cast<pl::TnDMDovodOrozaImportarDados*>(dm);
  if (!importar) {
    // The guard below does not exist yet at this point, so a module of another class has to be
    // destroyed by hand before raising.
    pl::DestruirDMDefinitivo(dm);
    throw pl::Exception("TnDMDovodOrozaImportarDados: não disponível ainda");
  }
  // Released also on failure; the earlier kinds' imports stay.
  struct Soltar {
    // Holds a reference to the local pointer, so dm must be declared before the guard and outlive
    // it.
    pl::TnComponent*& dm;
    ~Soltar() { pl::DestruirDMDefinitivo(dm); }
  } soltar{dm};
  importar->SetExecucaoAutomatica(true);
  importar->SetMsgTreeExibir(true);
  importar->SetMsgTreeLista(GetMsgTreeLista());
  const std::string nao = "Não";
  // The layout file is written here, after the event file that was passed in, so the two appear in
  // that order in FArquivosGerados.
  importar->Item("pLeiaute").SetValue(GravarArquivoLayout(tipo));
  importar->Item("pArquivo").SetValue(arquivo);
  importar->Item("pGerarBackup").SetValue(nao);
  importar->Item("pPodeAlterarDados").SetValue(nao);
  importar->Item("pValidarImportacao").SetValue(nao);
  importar->CriarForm();
  importar->Executar();
  // PopularMensagens
  const auto& itens = importar->GetnFraListaMensagem()->Itens;
  for (std::size_t i = 0; i < itens.size(); ++i) {
    for (std::size_t s = 0; s < itens[i].SubItens.size(); ++s) {
      std::string texto = itens[i].SubItens[s];
      // Line breaks are removed so that each sub-item stays a single message in the tree.
      std::erase(texto, '\r');
      std::erase(texto, '\n');
      // The second sub-item is shown as the line number: for the third message with caption "X"
      // and the value 12 the text is "3-X - Linha: 12".
      if (s == 1) texto = "Linha: " + texto;
      MsgTree(itens[i].Tipo, std::to_string(i + 1) + "-" + itens[i].Caption + " - " + texto);
    }
  }
  FAviso->Listar(GetMsgTreeLista());
}

// Ends the state of one run. FArquivosGerados and the codes without a relationship are not
// touched; the next run clears them when it starts.
void TnMoxDPIntegrarImportCalculo::LiberarExecucao() {
  FCursorCalculoEvento.reset();
  FCursorFeriasEvento.reset();
  FCursorRescisaoEvento.reset();
  FAviso.reset();
  FProgresso.reset();
}

// Order matters here: all cursors are opened and checked before the first file is written, so a
// missing relationship in any kind stops the run with nothing imported. The progress steps add up
// to 100 (30, 30, 20 and 20).
void TnMoxDPIntegrarImportCalculo::IntegrarEventos() {
  FArquivosGerados.clear();
  FProgresso = pl::CriarProgresso(this);
  FEventosSemRelacionamento.clear();
  FProgresso->MostrarTexto(nullptr, "Importando eventos...");
  FAviso = std::make_unique<pl::TnAviso>();
  try {
    AbrirCursoresImportacao();
    FProgresso->IncProgressoTotal(30);
    // Placed in the order of the kinds, since tipo - 1 is the index used below for the cursor, the
    // lines and the count.
    pl::TnClientDataSet* cursores[] = {FCursorCalculoEvento.get(), FCursorFeriasEvento.get(),
                                       FCursorRescisaoEvento.get()};
    bool relacionados = true;
    for (pl::TnClientDataSet* ds : cursores)
      if (ds && !ds->IsEmpty()) relacionados = VerificarEventosSemRelacionamento(*ds) && relacionados;
    FProgresso->IncProgressoTotal(30);
    if (!relacionados) {
      AvisarEventosSemRelacionamento();
      // Released by hand because this return leaves the try block without passing the calls at the
      // end.
      LiberarExecucao();
      return;
    }
    FProgresso->IncProgressoTotal(20);
    std::vector<std::string> linhas[3];
    long long integrados[3] = {0, 0, 0};
    for (int tipo = tiFolha; tipo <= tiRescisao; ++tipo) {
      pl::TnClientDataSet* ds = cursores[tipo - 1];
      if (!ds || ds->IsEmpty()) continue;
      // Counts the records read from the cursor, not those accepted by the import, whose results
      // arrive as separate messages.
      integrados[tipo - 1] = static_cast<long long>(ds->RecordCount());
      MontarLinhasArquivo(tipo, *ds, linhas[tipo - 1]);
      // Each kind is imported before the next one is prepared, so an exception in a later kind
      // comes after the earlier imports have run.
      ImportarDados(GravarArquivoEventos(linhas[tipo - 1]), tipo);
    }
    FProgresso->IncProgressoTotal(20);
    // What the run read, per kind, or why it found nothing.
    if (integrados[0] + integrados[1] + integrados[2] == 0)
      MsgTree(pl::ntMsgInformacao,
              "Nenhum evento importado encontrado para as empresas, o período e os tipos de cálculo escolhidos: "
              "nada foi integrado.");
    else
      MsgTree(pl::ntMsgInformacao, "Eventos importados lidos: " + std::to_string(integrados[0]) + " de cálculo, " +
                                       std::to_string(integrados[1]) + " de férias, " +
                                       std::to_string(integrados[2]) +
                                       " de rescisão (o resultado de cada registro está acima).");
    for (const std::string& a : FArquivosGerados) MsgTree(pl::ntMsgInformacao, "Arquivo gravado: " + a);
  } catch (...) {
    // The cursors and the progress display are given up before the exception goes on to the
    // caller.
    LiberarExecucao();
    throw;
  }
  LiberarExecucao();
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPIntegrarImportCalculo);
