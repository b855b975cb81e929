#include "staffdesk/automated-calculation/nMoxDPExecucaoMultiplaCalculo.h"

#include <cstdio>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/brand/ValoresTesteCalculo.h"
#include "platform/files/FileUtils.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Progresso.h"
#include "platform/ui/TipoMensagem.h"

namespace staffdesk {

const char* const TnMoxDPExecucaoMultiplaCalculo::kRotulos[28] = {
    "FUNCPERCALCULO", "CALCULOEVENTO", "CALCULORATEIO", "MEMORIACALCULO", "HISTCALCULOMENSAL",
    "CALCULOEVENTODIF", "CALCULOFUNCPLANOSAUDE", "CALCULOPENSAO", "IRRFFOLHA", "IMPOSTOCALCULO",
    "DEBITOFOLHA", "PERIODOAQUIS", "FERIASEVENTO", "ADTOFERIAS", "FERIASEVDCTO", "MEMORIACALCULOFERIAS",
    "CALCULOPENSAOFERIAS", "CALCULOFUNCPLANOSAUDEFERIAS", "IRRFFOLHAFERIAS", "DEBITOFOLHAFERIAS", "RESCISAO",
    "RESCISAOEVENTO", "RESCISAORATEIO", "MEMORIACALCULORESCISAO", "CALCULOPENSAORESCISAO",
    "CALCULOFUNCPLANOSAUDERESCISAO", "IRRFFOLHARESCISAO", "DEBITOFOLHARESCISAO"};

namespace {

// The stored query of the periods (0) or of result set n (1 to 28).
std::string Consulta(int n) {
  char nome[40];
  std::snprintf(nome, sizeof nome, "ExecucaoMultiplaCalculo%02d", n);
  return pl::PegarSQL(nome);
}

// Clears the test flag when the run ends, whatever the outcome.
struct TFlagTeste {
  TFlagTeste() { pl::SetEhTesteExecMultCalc(true); }
  ~TFlagTeste() { pl::SetEhTesteExecMultCalc(false); }
};

}  // namespace

TnMoxDPExecucaoMultiplaCalculo::TnMoxDPExecucaoMultiplaCalculo() = default;
TnMoxDPExecucaoMultiplaCalculo::~TnMoxDPExecucaoMultiplaCalculo() = default;

const pl::ParamItemDef TnMoxDPExecucaoMultiplaCalculo::Form[] = {
    {.Alias = "pCodigoEmpresa", .Caption = "Empresa", .Dicionario = "CODIGOEMPRESA", .Visible = false},
    {.Alias = "pEmpresas", .Caption = "Empresas", .Dicionario = "CODIGOEMPRESA", .ConsultMultSelect = true,
     .Requerid = true, .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pCompetIni", .Caption = "Competência Inicial", .Dicionario = "DICDATAMESANO", .Requerid = true},
    {.Alias = "pCompetFim", .Caption = "Competência Final", .Dicionario = "DICDATAMESANO", .Requerid = true},
    {.Alias = "pApenasExportarDados", .Caption = "Apenas Exportar Dados", .Dicionario = "DICSIMNAO",
     .CtrlType = pl::ntcComboBox,
     .Hint = "Para bases de teste: sem esta opção os períodos da seleção são reabertos e recalculados",
     .Requerid = true},
};

void TnMoxDPExecucaoMultiplaCalculo::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                      const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "";
  a.SetCaption("Execução Múltipla do Cálculo");
  a.SetControlaDireito(false);
  a.CriarMenu = pl::nConfig().GetUsarDPeSocial();
  a.CriarHTTP = false;
}

std::span<const pl::ParamItemDef> TnMoxDPExecucaoMultiplaCalculo::FormParams() const { return Form; }

void TnMoxDPExecucaoMultiplaCalculo::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  FVisualDinamico = true;
  // The reopening and each period's calculation commit on their own: a
  // failing period must not undo the others.
  SetNaoCriarTrans(true);
}

void TnMoxDPExecucaoMultiplaCalculo::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgExibir(false);
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
}

void TnMoxDPExecucaoMultiplaCalculo::ReabrirSelecao() {
  pl::TnDMConexao* con = pl::nDMConexao();
  pl::TTransacao transacao(con);
  pl::ExecutarSQLDireto("UPDATE PERIODOCALCULO PC SET FECHADO = '0' WHERE " + FFiltroBase);
  pl::ExecutarSQLDireto(
      "UPDATE ESOCIALTRANSACAO SET STATUS = 13 WHERE EVENTO = 'S-1299' AND EXISTS (SELECT 1 FROM "
      "ESOCIALDADOSS1299 S1299 WHERE S1299.CODIGOEMPRESA = ESOCIALTRANSACAO.CODIGOEMPRESA AND "
      "S1299.CODIGOESOCIALTRANSACAO = ESOCIALTRANSACAO.CODIGOESOCIALTRANSACAO AND " +
      pl::StringReplace(FFiltroBase, "PC.", "S1299.") + ")");
  transacao.Commit();
}

void TnMoxDPExecucaoMultiplaCalculo::CalcularPeriodo() {
  FProgresso->SetTexto("Cálculando Períodos de Cálculo...");
  pl::TnComponent* dm = pl::CriarDM("TnmoxDPCalculo", nullptr, "ExecucaoMultiplaCalculo");
  struct Destruir {
    ~Destruir() { pl::DestruirDM("TnmoxDPCalculo", "ExecucaoMultiplaCalculo"); }
  } destruir;
  auto* calculo = dynamic_cast<pl::TnDMDovodOroza*>(dm);
  if (!calculo) throw pl::Exception("TnmoxDPCalculo: não disponível ainda");
  calculo->CriarForm();
  calculo->SetExecucaoHost(false);
  calculo->SetMsgTreeExibir(true);
  calculo->SetMsgTreeLista(GetMsgTreeLista());
  const std::string empresa = std::to_string(FCodigoEmpresaCursor);
  const std::string pgto = FDataPgto > 0 ? pl::DateToStr(FDataPgto) : std::string();
  const std::pair<const char*, std::string> valores[] = {
      {"CodigoEmpresa", empresa},
      {"CodigoPerCalculo", std::to_string(FCodigoPerCalculoCursor)},
      {"DataInicial", pl::DateToStr(pl::StartOfTheMonth(FCompetCursor))},
      {"DataFinal", pl::DateToStr(pl::EndOfTheMonth(FCompetCursor))},
      {"Compet", pl::DateToStr(FCompetCursor)},
      {"DataPgto", pgto},
      {"DataPgtoDiret", pgto},
      {"Empresas", empresa},
      {"Recalcular", "1"},
      {"TipoDctoCompl", ""},
      {"CodigoPerCalcCompl", ""},
      {"PossuiComplAdto", ""},
      {"CodigoGrupoProc", ""},
      {"Estabs", ""},
      {"Organs", ""},
      {"Funcs", ""},
      {"Sinds", ""},
      {"TiposContrs", ""},
      {"StatusPeriodo", ""},
      {"PerfilCalculo", ""},
      {"CodigoConfig", ""},
  };
  // An item the screen requires keeps its own default instead of the empty text.
  for (const auto& [alias, valor] : valores)
    if (!valor.empty() || !calculo->Item(alias).Requerid) calculo->SetControlValues(alias, valor);
  calculo->Executar();
}

void TnMoxDPExecucaoMultiplaCalculo::ExportarPeriodo() {
  FProgresso->SetTexto("Exportando Períodos de Cálculo...");
  pl::TnAviso aviso(GetMsgTreeLista());
  aviso.LimparTodosOsAvisos();
  aviso.AddTituloMensagem("Exportação dos Dados - " + pl::FormatDateTime("mm/yyyy", FCompetCursor), 5);
  aviso.AddConfirmacao("", FCodigoEmpresaCursor);
  for (int n = 1; n <= 28; ++n) {
    auto ds = pl::ExecutarSQL(pl::Format(Consulta(n), {FFiltroESpecifico}));
    pl::GravarTXTValoresGeradosAposCalculo(*ds, kRotulos[n - 1], FCodigoEmpresaCursor, FCodigoTipoCalcCursor,
                                           FCompetCursor);
  }
  aviso.Listar();
}

void TnMoxDPExecucaoMultiplaCalculo::Executar() {
  pl::TnDMDovodOroza::Executar();
  const bool apenasExportar = pl::Trim(Param("pApenasExportarDados")) == "1";
  const pl::Variant inicial = pl::Variant::FromDate(pl::StartOfTheMonth(Item("pCompetIni").GetAsDate()));
  const pl::Variant final = pl::Variant::FromDate(pl::StartOfTheMonth(Item("pCompetFim").GetAsDate()));
  FFiltroBase = pl::FilterInterval("PC.CODIGOEMPRESA", pl::Trim(Param("pEmpresas")), pl::tiNumeric, 0, false) +
                " AND PC.COMPET BETWEEN " + pl::ValorParaSQL(inicial, pl::ftDate) + " AND " +
                pl::ValorParaSQL(final, pl::ftDate);
  FCursorEmpresa = pl::ExecutarSQL(pl::Format(Consulta(0), {FFiltroBase}));
  struct Liberar {
    TnMoxDPExecucaoMultiplaCalculo& t;
    ~Liberar() {
      t.FProgresso.reset();
      t.FCursorEmpresa.reset();
    }
  } liberar{*this};
  GetMsgTreeLista()->Limpar();
  TFlagTeste flag;
  FProgresso = pl::CriarProgresso(this);
  FProgresso->MostrarMultiplo();
  FProgresso->SetTexto("Carregando...");
  FProgresso->ConfigurarProgressoTotal(static_cast<long long>(FCursorEmpresa->RecordCount()));
  // A folder of the run's own (two runs at once never share one, and a
  // link planted at a fixed name is never followed), named at the end.
  std::string molde = pl::PegarDirTemp() + "TesteExecucaoMultiplaCalculo_XXXXXX";
  if (!::mkdtemp(molde.data()))
    throw pl::Exception("Não foi possível criar a pasta da execução em " + pl::PegarDirTemp() + ": " +
                        std::strerror(errno));
  struct Pasta {
    explicit Pasta(const std::string& p) { pl::DefinirPastaTesteExecucaoMultiplaCalculo(p); }
    ~Pasta() { pl::DefinirPastaTesteExecucaoMultiplaCalculo({}); }
  } pastaDaExecucao{molde};
  if (!apenasExportar) ReabrirSelecao();
  std::size_t periodos = 0, falhas = 0;
  for (pl::TnClientDataSet& ds = *FCursorEmpresa; !ds.Eof(); ds.Next()) {
    FCodigoEmpresaCursor = ds.FieldByName("CODIGOEMPRESA")->AsInteger();
    FCodigoPerCalculoCursor = ds.FieldByName("CODIGOPERCALCULO")->AsInteger();
    FCodigoTipoCalcCursor = ds.FieldByName("CODIGOTIPOCALC")->AsInteger();
    FCompetCursor = ds.FieldByName("COMPET")->AsDateTime();
    FDataPgto = ds.FieldByName("DATAPGTO")->IsNull() ? 0 : ds.FieldByName("DATAPGTO")->AsDateTime();
    FFiltroESpecifico = " PC.CODIGOEMPRESA = " + pl::ValorParaSQL(pl::Variant(FCodigoEmpresaCursor)) +
                        "  AND PC.COMPET = " + pl::ValorParaSQL(pl::Variant::FromDate(FCompetCursor), pl::ftDate) +
                        "  AND PC.CODIGOTIPOCALC = " + pl::ValorParaSQL(pl::Variant(FCodigoTipoCalcCursor));
    const std::string periodo = std::to_string(FCodigoEmpresaCursor) + " - Competência " +
                                pl::DateToStr(FCompetCursor) + " - Tipo Cálculo " +
                                std::to_string(FCodigoTipoCalcCursor);
    FProgresso->SetTextoParcial("Empresa " + periodo);
    try {
      if (!apenasExportar) CalcularPeriodo();
      ExportarPeriodo();
      ++periodos;
    } catch (const pl::EAbort&) {
      throw;
    } catch (const std::exception& e) {
      // Not counted as done: the error above names it.
      ++falhas;
      MsgTree(pl::ntMsgErro, "Ocorreu erro ao processar a Empresa " + periodo + ": " + e.what());
    }
    FProgresso->IncProgressoTotal();
  }
  // What the run left, and where: the files of both folders.
  std::size_t arquivos = 0;
  const std::string raiz = pl::PastaTesteExecucaoMultiplaCalculo();
  for (const char* sub : {"ValoresGerados", "ValoresCarregados"}) {
    std::error_code erro;
    for (std::filesystem::recursive_directory_iterator it(raiz + sub, erro), fim; !erro && it != fim; it.increment(erro))
      if (it->is_regular_file(erro)) ++arquivos;
  }
  const std::string feito =
      std::to_string(periodos) + " período(s) de cálculo " +
      (apenasExportar ? "exportado(s)" : "recalculado(s) e exportado(s)") +
      (falhas > 0 ? ", " + std::to_string(falhas) + " não (com erro, acima)" : std::string()) + "; ";
  if (arquivos == 0) {
    // Nothing written: the run's folder does not stay behind.
    std::error_code erro;
    std::filesystem::remove_all(raiz, erro);
    MsgTree(pl::ntMsgInformacao, feito + "nenhum arquivo gravado.");
    return;
  }
  MsgTree(pl::ntMsgInformacao, feito + std::to_string(arquivos) + " arquivo(s) gravado(s) em " + raiz +
                                   " (ValoresCarregados, ValoresGerados).");
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPExecucaoMultiplaCalculo);
