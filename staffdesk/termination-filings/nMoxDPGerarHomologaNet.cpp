#include "staffdesk/termination-filings/nMoxDPGerarHomologaNet.h"

#include <exception>

#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/files/FileUtils.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/termination-filings/CriticaPeriodo.h"
#include "staffdesk/termination-filings/HomologNetArquivo.h"
#include "staffdesk/termination-filings/HomologNetColeta.h"

namespace staffdesk {

namespace {

using pl::TnTipoValor;

const pl::ParamItemDef kForm[] = {
    {.Alias = "pCodigoEmpresa",
     .Dicionario = "CodigoEmpresa",
     .ConsultMultSelect = true,
     .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pCodigoFunc",
     .Dicionario = "CODIGOFUNCCONTR",
     .ConsultMultSelect = true,
     .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pDataInicial",
     .Caption = "Data Inicial",
     .Dicionario = "DICDATA",
     .Hint = "Informe a data inicial",
     .Tipo = TnTipoValor::Data},
    {.Alias = "pDataFinal",
     .Caption = "Data Final",
     .Dicionario = "DICDATA",
     .Hint = "Informe a data final",
     .Tipo = TnTipoValor::Data},
    {.Alias = "pDiretorio",
     .Caption = "Diretório",
     .Dicionario = "DICDIRETORIO",
     .Requerid = true,
     .Tipo = TnTipoValor::Texto},
};

}  // namespace

void TnMoxDPGerarHomologaNet::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                               const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "Arquivos";
  a.SetCaption("HomologNet");
  a.MenuIndex = 140;
  a.ClassAreaTrabalho = "TnMoxDPAreaTrabalhoRescisao";
}

std::span<const pl::ParamItemDef> TnMoxDPGerarHomologaNet::FormParams() const { return kForm; }

void TnMoxDPGerarHomologaNet::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  form.Caption = "HomologNet";
}

void TnMoxDPGerarHomologaNet::ValidarDado() {
  pl::TnDMDovodOroza::ValidarDado();
  FCfgNomeArq = pl::Trim(
      pl::VarToStr(pl::nDMSQLDataSet().PegarValorCampo("OPCAOSISTEMA", "NOMEARQHOMOLOGNET", "1 = 1")));
  if (FCfgNomeArq.empty())
    throw pl::EnParam(
        Item("pDiretorio"),
        "Problema na configuração do nome do arquivo de geração do HOMOLOGNET\r\n"
        "Acesse o menu 'Configurações/Nomes para Arquivos Gerados' e cadastre o campo 'Nome Arquivo "
        "Gerado HOMOLOGNET'");
  const std::string empresas = pl::Trim(Param("pCodigoEmpresa"));
  FCodigoEmpresa = empresas.empty() ? "" : pl::FilterInterval("R.CODIGOEMPRESA", empresas);
  const std::string funcs = pl::Trim(Param("pCodigoFunc"));
  FCodigoFuncContr = funcs.empty() ? "" : pl::FilterInterval("R.CODIGOFUNCCONTR", funcs);
  pl::TDateTime d = 0;
  FDataInicial =
      pl::TryStrToDateTime(pl::Trim(Param("pDataInicial")), d) ? pl::DateOf(d) : pl::EncodeDate(1, 1, 1);
  FDataFinal =
      pl::TryStrToDateTime(pl::Trim(Param("pDataFinal")), d) ? pl::DateOf(d) : pl::EncodeDate(9999, 12, 31);
  FDiretorio = pl::Trim(Param("pDiretorio"));
  if (!FDiretorio.empty() && FDiretorio.back() != '\\' && FDiretorio.back() != '/') FDiretorio += '\\';
  FCalculoFaltas = pl::StrToIntDef(pl::Trim(pl::PegarValorExternalVar("gCalculoFaltas")), 0);
}

void TnMoxDPGerarHomologaNet::Erro(const std::string& texto) {
  if (!FMsgErro) FMsgErro = MsgTree(0, "Erros ao Processar");
  MsgTree(0, texto, FMsgErro);
  FFalhou = true;
}

pl::TnNoMsg TnMoxDPGerarHomologaNet::NoRescisoes() {
  if (!FMsgRescisao) FMsgRescisao = MsgTree(FFalhou ? 2 : 5, "Rescisões Processadas");
  return FMsgRescisao;
}

void TnMoxDPGerarHomologaNet::Executar() {
  pl::TnDMDovodOroza::Executar();
  FMsgErro = FMsgRescisao = FMsgArquivo = 0;
  FFalhou = false;
  FContadorNome = 0;
  TnColetaHomologNet coleta;
  coleta.CodigoEmpresa = FCodigoEmpresa;
  coleta.CodigoFuncContr = FCodigoFuncContr;
  coleta.DataInicial = FDataInicial;
  coleta.DataFinal = FDataFinal;
  coleta.CalculoFaltas = FCalculoFaltas;
  coleta.CfgNomeArq = FCfgNomeArq;
  coleta.Erro = [this](const std::string& t) { Erro(t); };
  // The frame shows the loading of the run's tables, then one step per
  // termination and one per file written.
  pl::TnFraProgresso& progresso = GetProgresso();
  struct TEsconder {
    pl::TnFraProgresso& p;
    ~TEsconder() { p.Esconder(); }
  } esconder{progresso};
  progresso.Mostrar();
  progresso.SetEhCircular(true);
  progresso.SetTexto("Carregando dados das rescisões");
  coleta.Inicio = [&progresso](int total) {
    progresso.SetEhCircular(false);
    progresso.ConfigurarProgressoTotal(total, "Processando homolognet");
  };
  coleta.Processada = [this, &progresso](int empresa, int contrato, const std::string& nome) {
    const int tipo = FFalhou ? 2 : 5;
    const std::string prefixo = PrefixoErroHN(empresa, contrato);
    progresso.IncProgressoTotal(prefixo);
    MsgTree(tipo, prefixo + " - " + nome, NoRescisoes());
  };
  TnCriticaPeriodo critica;
  {
    // The run only reads: one read-only transaction for all its statements,
    // a consistent view of the terminations and their histories.
    pl::TTransacaoRO leitura;
    coleta.Executar();
    critica.SetCriticaCodigoEmpresa(FCodigoEmpresa);
    critica.SetCriticaCodigoFuncContr(FCodigoFuncContr);
    critica.SetCriticaDataInicial(FDataInicial);
    critica.SetCriticaDataFinal(FDataFinal);
    critica.SetPeriodosContratos(std::move(coleta.PeriodosContratos()));
    critica.MontarCritica();
  }
  for (const TnCriticaPeriodoLinha& l : critica.cdsCriticaPeriodoCalculo())
    MsgTree(1, TnCriticaPeriodo::Mensagem(l), FMsgRescisao);

  if (FFalhou) return;
  progresso.ConfigurarProgressoTotal(static_cast<long long>(coleta.Grupos().Grupos().size()),
                                     "Gerando arquivos do homolognet");
  try {
    GerarArquivosHomologNet(coleta.Grupos().Grupos(), pl::NormalizarCaminho(FDiretorio),
                            NamespaceHomologNet(), FContadorNome, [this, &progresso](const std::string& caminho) {
                              if (!FMsgArquivo) FMsgArquivo = MsgTree(5, "Arquivos Gerados");
                              MsgTree(5, caminho, FMsgArquivo);
                              progresso.IncProgressoTotal(caminho);
                            });
  } catch (const std::exception& e) {
    Erro(e.what());
  }
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPGerarHomologaNet);
