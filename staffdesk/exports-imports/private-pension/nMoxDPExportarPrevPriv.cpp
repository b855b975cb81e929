#include "staffdesk/exports-imports/private-pension/nMoxDPExportarPrevPriv.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/FileUtils.h"
#include "platform/files/GeneratorFile.h"
#include "platform/screens/Excecoes.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/exports-imports/private-pension/nMoxDPGerarArquivoPrevPrivDadosCadastrais.h"
#include "staffdesk/exports-imports/private-pension/nMoxDPGerarArquivoPrevPrivMovFinanceiros.h"
#include "staffdesk/exports-imports/private-pension/nMoxDPGerarArquivoPrevPrivProventosDescontos.h"
#include "wagecore/calculation-input/OrdenarEventos.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace staffdesk {

const pl::ParamItemDef TnMoxDPExportarPrevPriv::Form[] = {
    {.Alias = "pCodigoEmpresa", .Visible = false, .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "pCodigoPerCalculo", .Caption = "Período de Cálculo", .Consult = "nmoxDCPeriodoCalculo",
     .Hint = "Código do Período de Cálculo", .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "pCodigoPlanoPrev", .Caption = "Código Plano Previdência", .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "pNumeroVersao", .Caption = "Número da Versão", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "01=1;02=2;03=3;04=4;05=5;06=6;07=7;08=8;09=9;10=10;11=11;12=12;13=13;14=14", .Value = "1"},
    {.Alias = "pCategoria", .Caption = "Categoria da Versão", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "B(Básica)=1;C(Complementar)=2;S(Substitutiva)=3", .Value = "1"},
    {.Alias = "pTipoArquivo", .Caption = "Informe o Modelo do Arquivo", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Dados Cadastrais=1;Movimento Financeiro=2;Verbos (ou Rubricas) de Proventos e Descontos=3;"
                       "Todos=4",
     .Value = "4"},
    {.Alias = "pDiretorio", .Caption = "Diretório", .Dicionario = "DICDIRETORIO"},
};

TnMoxDPExportarPrevPriv::TnMoxDPExportarPrevPriv() = default;
TnMoxDPExportarPrevPriv::~TnMoxDPExportarPrevPriv() { RemoverPastaXML(); }

void TnMoxDPExportarPrevPriv::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                               const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "110 Arquivos";
  a.SetCaption("Exportação de Dados Previdência Privada");
  a.MenuIndex = 250;
  // The menu shows the screen only where the hidden pension features are on.
  a.CriarMenu = pl::nConfig().GetHabilitaPrevidenciaComplementarOcultos();
}

std::span<const pl::ParamItemDef> TnMoxDPExportarPrevPriv::FormParams() const { return Form; }

void TnMoxDPExportarPrevPriv::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  SetMsgTreeExibir(true);
  // The simulated calculations run their own transactions.
  SetNaoCriarTrans(true);
}

void TnMoxDPExportarPrevPriv::DepoisConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  form.Caption = "Exportação de Dados Previdência Privada";
  if (pl::Trim(Param("pCodigoEmpresa")).empty())
    SetControlValues("pCodigoEmpresa", pl::PegarValorExternalVar("gCodigoEmpresa"));
  const std::string per = pl::Trim(pl::PegarValorExternalVar("gCodigoPerCalculo"));
  if (pl::Trim(Param("pCodigoPerCalculo")).empty() && !per.empty() && per != "0")
    SetControlValues("pCodigoPerCalculo", per);
}

void TnMoxDPExportarPrevPriv::ValidarDado() { pl::TnDMDovodOroza::ValidarDado(); }

void TnMoxDPExportarPrevPriv::CarregarParametros() {
  FCodigoEmpresa = pl::StrToIntDef(pl::Trim(Param("pCodigoEmpresa")), 0);
  FModelo = pl::StrToIntDef(pl::Trim(Param("pTipoArquivo")), 0);
  FCodPlanoPrev = pl::StrToIntDef(pl::Trim(Param("pCodigoPlanoPrev")), 0);
  FPastaDestino = pl::Trim(Param("pDiretorio"));
  if (!FPastaDestino.empty()) FPastaDestino = pl::IncluirBarraFinal(pl::NormalizarCaminho(FPastaDestino));
  FVersao = pl::Trim(Param("pNumeroVersao"));
  FCodigoPerCalculo = pl::StrToIntDef(pl::Trim(Param("pCodigoPerCalculo")), 0);
  if (FCodigoPerCalculo < 1) throw pl::EnParam(Item("pCodigoPerCalculo"), "Período de Cálculo Inválido!");
  if (FCodPlanoPrev < 1) throw pl::EnParam(Item("pCodigoPlanoPrev"), "Código Plano Previdência inválido!");
  if (FPastaDestino.empty()) throw pl::Exception("Diretório não encontrado:" + FPastaDestino);
  // A missing folder is created, as on every file screen.
  if (!pl::PastaExiste(FPastaDestino)) {
    try {
      pl::CriarPasta(FPastaDestino);
    } catch (const std::exception&) {
    }
    if (!pl::PastaExiste(FPastaDestino)) throw pl::Exception("Não foi possível criar a pasta " + FPastaDestino);
  }
  const int categoria = pl::StrToIntDef(pl::Trim(Param("pCategoria")), 0);
  FCategoria = categoria == 1 ? "B" : categoria == 2 ? "C" : "S";
  auto per = pl::ExecutarSQL(
      "SELECT COMPET FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :pCodigoEmpresa AND CODIGOPERCALCULO = "
      ":pCodigoPerCalculo",
      pl::VarArrayOf({FCodigoEmpresa, FCodigoPerCalculo}));
  FCompet = per->IsEmpty() || per->Fields(0)->IsNull() ? 0 : per->Fields(0)->AsDateTime();
}

int TnMoxDPExportarPrevPriv::CodigoPatrocinadora() {
  auto ds = pl::ExecutarSQL(
      "SELECT CODIGOPATROCINADORA FROM CFGPREVPRIVADA WHERE CODIGOEMPRESA = :pCodigoEmpresa AND "
      "CODIGOPREVPRIVADA = :pCodigoPrevPrivada",
      pl::VarArrayOf({FCodigoEmpresa, FCodPlanoPrev}));
  return ds->IsEmpty() || ds->Fields(0)->IsNull() ? 0 : ds->Fields(0)->AsInteger();
}

void TnMoxDPExportarPrevPriv::ConfirmarSubstituicao(const std::string& nome) {
  if (FSubstituirTodos || !pl::ArquivoExiste(pl::JuntarCaminho(FCaminho, nome))) return;
  const int r = pl::nMessageDlg(pl::infoMSubistituirArquivoDestino(nome), pl::mtConfirmation,
                                {"Sim", "Sim para todos", "Não"}, 0);
  if (r == 1) FSubstituirTodos = true;
  if (r == 2) throw pl::Exception(pl::erroMGravarcaoArquivoDestinoCancelada(nome));
}

void TnMoxDPExportarPrevPriv::AntesExecutareAbrirTransacao() {
  pl::TnDMDovodOroza::AntesExecutareAbrirTransacao();
  FModelo = 0;
  CarregarParametros();
  const int modelo = FModelo;
  FModelo = 0;  // set again only once every question is answered
  FSubstituirTodos = false;
  FCaminho = FPastaDestino;
  FCodPatroc = CodigoPatrocinadora();
  const std::string patroc = std::to_string(FCodPatroc);
  FNomeArqCadastral = "INPES" + patroc + ".txt";
  FNomeArqMovFin = "INFIFI" + patroc + ".txt";
  FNomeArqDesconto = "INPRDE" + patroc + ".txt";
  if (modelo == 1 || modelo == 4) ConfirmarSubstituicao(FNomeArqCadastral);
  if (modelo == 2 || modelo == 4) ConfirmarSubstituicao(FNomeArqMovFin);
  if (modelo == 3 || modelo == 4) ConfirmarSubstituicao(FNomeArqDesconto);
  FModelo = modelo;
}

void TnMoxDPExportarPrevPriv::Executar() {
  FModelo = 0;
  pl::TnDMDovodOroza::Executar();
  if (FModelo == 1 || FModelo == 4) GerarDadosCadastrais();
  if (FModelo == 2 || FModelo == 4) {
    {
      TnOrdenarEventos ordenar;
      ordenar.Processar();
    }
    try {
      LimparArquivosXML();
      CalcularFolhaSimulada();
      CalcularProvisao13Simulada();
      GerarMovimentoFinanceiro();
    } catch (...) {
      RemoverPastaXML();
      throw;
    }
    RemoverPastaXML();
  }
  if (FModelo == 3 || FModelo == 4) GerarProventosDescontos();
}

// Each execution gets a folder of its own for the snapshots: two clerks
// exporting at once never read each other's simulated results.
void TnMoxDPExportarPrevPriv::LimparArquivosXML() {
  RemoverPastaXML();
  std::string molde = pl::PegarDirTemp() + "prevpriv-xml-XXXXXX";
  if (::mkdtemp(molde.data()) == nullptr)
    throw pl::Exception("Erro ao tentar criar o diretório " + pl::PegarDirTemp() + "prevpriv-xml-");
  FPastaXML = pl::IncluirBarraFinal(molde);
}

void TnMoxDPExportarPrevPriv::RemoverPastaXML() {
  if (FPastaXML.empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(FPastaXML, ec);
}

void TnMoxDPExportarPrevPriv::PrepararCalculo(TCalculoFolha& c) {
  const pl::TDateTime fimMes = pl::DateOf(pl::EndOfTheMonth(FCompet));
  c.Recalcular = true;
  c.Compet = FCompet;
  c.DataInicial = FCompet;
  c.DataFinal = fimMes;
  c.Empresas = std::to_string(FCodigoEmpresa);
  c.CodigoGrupoProc = 0;
  c.PossuiComplAdto = false;
  c.DataPgtoDiret = FCompet;
  c.MultiCalculo = false;
  c.GerenteAviso = FGerenteAviso.get();
  c.Simulado = tsCalXml;
  c.PastaXML = FPastaXML;
}

void TnMoxDPExportarPrevPriv::CalcularFolhaSimulada() {
  FGerenteAviso = std::make_unique<pl::TnAviso>();
  FCalculo = std::make_unique<TCalculoFolha>();
  try {
    TCalculoFolha& c = *FCalculo;
    PrepararCalculo(c);
    auto per = pl::ExecutarSQL(
        "SELECT CODIGOTIPOCALC FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :pCodigoEmpresa AND CODIGOPERCALCULO = "
        ":pCodigoPerCalculo",
        pl::VarArrayOf({FCodigoEmpresa, FCodigoPerCalculo}));
    const int tipo = per->IsEmpty() ? 0 : pl::StrToIntDef(pl::Trim(per->Fields(0)->AsString()), 0);
    c.CodigoTipoCalc = static_cast<TnTipoCalculoFolha>(tipo);
    c.CodigoPerCalculo = FCodigoPerCalculo;
    c.DataPgto = FCompet;
    c.CaptionForm = "Aguarde...Gerando dados da Previdência Privada";
    c.ExecutarCalculo(tiNenhum);
  } catch (...) {
    FCalculo.reset();
    FGerenteAviso.reset();
    throw;
  }
  FCalculo.reset();
  FGerenteAviso.reset();
}

void TnMoxDPExportarPrevPriv::CalcularProvisao13Simulada() {
  FGerenteAviso = std::make_unique<pl::TnAviso>();
  FCalculo = std::make_unique<TCalculoFolha>();
  try {
    TCalculoFolha& c = *FCalculo;
    PrepararCalculo(c);
    c.CodigoTipoCalc = tncfProvisaoDecTer;
    c.DataPgto = pl::DateOf(pl::EndOfTheMonth(FCompet));
    c.CaptionForm =
        "Aguarde...Gerando dados da Previdência Privada. Período " + pl::FormatDateTime("mm/yyyy", FCompet);
    c.RescisaoComplementar = 1;
    c.ExecutarCalculo(tiNenhum);
  } catch (...) {
    FCalculo.reset();
    FGerenteAviso.reset();
    throw;
  }
  FCalculo.reset();
  FGerenteAviso.reset();
}

void TnMoxDPExportarPrevPriv::PrepararArquivo(const std::string& nome) {
  FNomeArquivo = nome;
  SetPastaDestino(FCaminho);
  SetDelimitador("");
}

void TnMoxDPExportarPrevPriv::ExecutarGeracao() {
  try {
    ExecutarArquivo();
    MsgTree(pl::ntMsgConfirmacao, "Arquivo gerado com sucesso: " + FPastaDestino + FNomeArquivo);
  } catch (const std::exception& e) {
    MsgTree(pl::ntMsgErro,
            "Arquivo " + FPastaDestino + FNomeArquivo + " gerado com problemas: " + std::string(e.what()));
  }
}

void TnMoxDPExportarPrevPriv::GerarDadosCadastrais() {
  PrepararArquivo(FNomeArqCadastral);
  CriarGeradorArquivo();
  TDadosCadastrais dados(*GeneratorFile(), FCodigoEmpresa, FCodPlanoPrev, FCodigoPerCalculo, FCodPatroc, FCompet,
                         FVersao, FCategoria);
  ExecutarGeracao();
  // Participants the file could not hold, for the clerk to complete.
  pl::TnAviso aviso;
  dados.Avisar(aviso);
  aviso.Listar(GetMsgTreeLista());
}

void TnMoxDPExportarPrevPriv::GerarMovimentoFinanceiro() {
  PrepararArquivo(FNomeArqMovFin);
  CriarGeradorArquivo();
  TDadosMovimentoFinanceiro dados(*GeneratorFile(), FCodigoEmpresa, FCodPlanoPrev, FCodigoPerCalculo, FCodPatroc,
                                  FCompet, FVersao, FCategoria, FPastaXML);
  ExecutarGeracao();
}

void TnMoxDPExportarPrevPriv::GerarProventosDescontos() {
  PrepararArquivo(FNomeArqDesconto);
  CriarGeradorArquivo();
  TDadosProventosDescontos dados(*GeneratorFile(), FCodigoEmpresa, FCodPlanoPrev, FCodigoPerCalculo, FCodPatroc,
                                 FCompet, FVersao, FCategoria);
  ExecutarGeracao();
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPExportarPrevPriv);
