#include "staffdesk/automated-calculation/nMoxDPGeraRRCalcAutomatizado.h"

#include <filesystem>
#include <system_error>

#include "platform/brand/CalcAutoEtapaEmp.h"
#include "platform/brand/CalcAutoUteis.h"
#include "platform/core/ArquivoSeguro.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/RelatorioPdf.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/automated-calculation/CalculoAutomatizadoRegras.h"
#include "staffdesk/automated-calculation/ParametrosRRCalcAuto.h"
#include "staffdesk/automated-calculation/nMoxConstSqlRRCalcAuto.h"

namespace staffdesk {

namespace fs = std::filesystem;
using Sql = TnMoxConstSqlRRCalcAuto;

namespace {

constexpr const char* kInconsistenciaConfig = "inconsistência ao buscar configurações do relatório";
constexpr const char* kErroSalvar = "Erro ao salvar arquivo";
// The payslips whose send flag is that of the payslip portal configuration.
bool HoleritePortal(std::string_view nome) {
  return pl::InStrArray(nome, {"nmoxRREnvelPgtoGraficoNegrito", "nmoxRREnvelPgtoGrafico",
                               "nmoxRREnvelPgtoGraficoNegrito2Col", "nVekRRDebitoGPS"});
}
// The employee portal in PLATAFORMAFENDO.
constexpr const char* kPlataformaSarvela = "S";

// The query of a configuration, in a read-only transaction and without the
// automatic SQL conversion.
std::unique_ptr<pl::TnClientDataSet> LerConfiguracao(const std::string& sql, int codigoConfig) {
  TSemConversaoSQL semConversao;
  pl::TTransacaoRO t;
  auto ds = pl::ExecutarSQL(sql, pl::Variant(codigoConfig));
  t.Commit();
  return ds;
}

std::string QueryEtapa(int etapa) {
  switch (etapa) {
    case pl::tCalculoFolha: return Sql::GetSelectRRCalculo();
    case pl::tCalculoGPS: return Sql::GetSelectRRGPS();
    case pl::tCalculoIRRF: return Sql::GetSelectRRIRRF();
    case pl::tCalculoPIS: return Sql::GetSelectRRPIS();
    case pl::tArquivoSefip: return Sql::GetSelectRRSEFIP();
    case pl::tExecutarContabilizacao: return Sql::GetSelectRRContabilizacao();
    case pl::tImprimirGPS: return Sql::GetSelectGuiaGPS();
    case pl::tImprimirHolerite: return Sql::GetSelectRRHolerite();
    case pl::tImprimirSindical: return Sql::GetSelectRRSindical();
    case pl::tGeracaoProvisoes: return Sql::GetSelectRRProvisoes();
    default: return {};
  }
}

// The step whose reports are generated, as the configuration names it.
std::string NomeEtapa(int etapa) {
  switch (etapa) {
    case pl::tCalculoFolha: return "Cálculo da Folha";
    case pl::tCalculoGPS: return "Cálculo da GPS";
    case pl::tCalculoIRRF: return "Cálculo do IRRF";
    case pl::tCalculoPIS: return "Cálculo do PIS";
    case pl::tArquivoSefip: return "Arquivo SEFIP";
    case pl::tExecutarContabilizacao: return "Contabilização";
    case pl::tImprimirGPS: return "Guia GPS";
    case pl::tImprimirHolerite: return "Holerites";
    case pl::tImprimirSindical: return "Contribuição Sindical";
    case pl::tGeracaoProvisoes: return "Provisões";
    default: return "etapa " + std::to_string(etapa);
  }
}

std::string Ler(const pl::TFieldMap* mapa, std::string_view nome) {
  if (mapa == nullptr) return {};
  for (const pl::MapField* m : mapa->Members())
    if (pl::SameText(m->Name(), nome)) return Texto(*m);
  return {};
}

std::string DataTexto(pl::TDateTime d) { return pl::FormatDateTime(pl::FormatSettings().ShortDateFormat, d); }

}  // namespace

const pl::ParamItemDef TnMoxDPGeraRRCalcAutomatizado::Form[] = {
    {.Alias = "pCodigoConfig", .Caption = "Cod. da configuração destino"},
    {.Alias = "pEtapa", .Caption = "Etapa"},
    {.Alias = "pCompet", .Caption = "Competência", .Dicionario = "DICDATA"},
    {.Alias = "pCodigoTipoCalc", .Caption = "tipo calculo"},
    {.Alias = "pChaveDebitos"},
};

TnMoxDPGeraRRCalcAutomatizado::TnMoxDPGeraRRCalcAutomatizado() = default;
TnMoxDPGeraRRCalcAutomatizado::~TnMoxDPGeraRRCalcAutomatizado() = default;

void TnMoxDPGeraRRCalcAutomatizado::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                     const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "00 Interno";
  a.SetCaption("Geração Automatizada de Relatórios do Cálculo");
  a.MenuIndex = 1;
  a.SetControlaDireito(false);
}

std::span<const pl::ParamItemDef> TnMoxDPGeraRRCalcAutomatizado::FormParams() const { return Form; }

void TnMoxDPGeraRRCalcAutomatizado::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  FVisualDinamico = true;
}

void TnMoxDPGeraRRCalcAutomatizado::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
}

// --- values of the run -----------------------------------------------------------------------

int TnMoxDPGeraRRCalcAutomatizado::CodigoConfig() const { return pl::StrToIntDef(pl::Trim(Param("pCodigoConfig")), 0); }

pl::TFieldMap* TnMoxDPGeraRRCalcAutomatizado::MapaEtapa() const {
  if (!FCurParams) return nullptr;
  pl::TnClientDataSet& ds = *FCurParams;
  switch (FEtapa) {
    case pl::tCalculoFolha: return &ds.Map<TnMoxMapRelatoriosCalculo>();
    case pl::tCalculoGPS: return &ds.Map<TnMoxMapRelatoriosGPS>();
    case pl::tCalculoIRRF: return &ds.Map<TnMoxMapRelatoriosIRRF>();
    case pl::tCalculoPIS: return &ds.Map<TnMoxMapRelatoriosPIS>();
    case pl::tArquivoSefip: return &ds.Map<TnMoxMapRelatoriosSEFIP>();
    case pl::tExecutarContabilizacao: return &ds.Map<TnMoxMapRelatoriosContabilizacao>();
    case pl::tImprimirGPS: return &ds.Map<TnMoxMapGuiaGPS>();
    case pl::tImprimirHolerite: return &ds.Map<TnMoxMapRelatoriosHolerite>();
    case pl::tImprimirSindical: return &ds.Map<TnMoxMapRelatorioSindical>();
    case pl::tGeracaoProvisoes: return &ds.Map<TnMoxMapRelatoriosProvisoes>();
    default: return nullptr;
  }
}

std::string TnMoxDPGeraRRCalcAutomatizado::Coluna(std::string_view coluna) const { return Ler(MapaEtapa(), coluna); }

std::string TnMoxDPGeraRRCalcAutomatizado::Configuracao(const char* campo) const {
  if (!FCurConfigs) return {};
  return Ler(&FCurConfigs->Map<TnMoxMapConfigsIniciais>(), campo);
}

std::string TnMoxDPGeraRRCalcAutomatizado::ListaRelatorios() const {
  switch (FEtapa) {
    case pl::tCalculoFolha: return Configuracao("CfgCalcAutoCalculoRR");
    case pl::tCalculoGPS: return Configuracao("CfgCalcAutoGPSRR");
    case pl::tCalculoIRRF: return Configuracao("CfgCalcAutoIRRFRR");
    case pl::tCalculoPIS: return Configuracao("CfgCalcAutoPISRR");
    case pl::tArquivoSefip: return Configuracao("CfgCalcAutoSefipRR");
    case pl::tExecutarContabilizacao: return Configuracao("CfgCalcAutoContabilizacaoRR");
    case pl::tImprimirGPS: return "1";
    case pl::tImprimirHolerite: return Configuracao("CfgCalcAutoHoleriteRR");
    case pl::tImprimirSindical: return Configuracao("CfgCalcAutoSindicalRR");
    case pl::tGeracaoProvisoes: return Configuracao("CfgCalcAutoProvisoesRR");
    default: return {};
  }
}

std::string TnMoxDPGeraRRCalcAutomatizado::Relatorio(const char* coluna) const {
  pl::TField* f = pl::ControleArquivosCalcAutoFendo().GetCurRelatorios().FindField(coluna);
  return f == nullptr || f->IsNull() ? std::string() : f->AsString();
}

bool TnMoxDPGeraRRCalcAutomatizado::EnviaFendo() const {
  const char* coluna = "PENVIOAUTOFENDO";
  if (FEtapa == pl::tImprimirGPS) coluna = "ENVIOAUTOFENDO";
  if (FEtapa == pl::tImprimirHolerite && HoleritePortal(Relatorio("NOMERELATORIO")))
    coluna = "ENVIOAUTOFENDO";
  return pl::Trim(Coluna(coluna)) == "1";
}

std::string TnMoxDPGeraRRCalcAutomatizado::TipoEnvio() const {
  const char* coluna = "PTIPOENVIOFENDO";
  if (FEtapa == pl::tImprimirGPS) coluna = "TIPOENVIOFENDO";
  if (FEtapa == pl::tImprimirHolerite && HoleritePortal(Relatorio("NOMERELATORIO")))
    coluna = "TIPOENVIOFENDO";
  return Coluna(coluna);
}

std::string TnMoxDPGeraRRCalcAutomatizado::Empresa(const char* coluna) const {
  pl::TField* f = FCurEmpresas ? FCurEmpresas->FindField(coluna) : nullptr;
  return f == nullptr || f->IsNull() ? std::string() : f->AsString();
}

int TnMoxDPGeraRRCalcAutomatizado::CodigoEmpresa() const { return pl::StrToIntDef(Empresa("CODIGOEMPRESA"), 0); }

std::string TnMoxDPGeraRRCalcAutomatizado::CodigoPerCalculoBase() const {
  if (!FCurPeriodoCalculoBase) return {};
  std::string r;
  if (FCurPeriodoCalculoBase->Locate("CODIGOEMPRESA", pl::Variant(CodigoEmpresa())))
    r = FCurPeriodoCalculoBase->FieldByName("CODIGOPERCALCULO")->AsString();
  return r;
}

std::vector<std::string> TnMoxDPGeraRRCalcAutomatizado::Parametros() const {
  TnContextoParametrosRR c;
  c.Coluna = [this](std::string_view coluna) { return Coluna(coluna); };
  c.CodigoEmpresa = Empresa("CODIGOEMPRESA");
  c.CodigoPerCalculo = CodigoPerCalculoBase();
  c.Competencia = DataTexto(FCompetencia);
  c.FimCompetencia = DataTexto(pl::DateOf(pl::EndOfTheMonth(FDataCompetencia)));
  c.Hoje = DataTexto(pl::DataAtual());
  c.DataLancamento =
      DataTexto(DataLancamentoContabil(Coluna("REGRADATALANCAMENTO"), Coluna("DIAMESLANCAMENTO"), FCompetencia));
  return MontarParametrosRelatorio(FEtapa, FCodigoRelatorio, c);
}

// --- the run ----------------------------------------------------------------------------------

void TnMoxDPGeraRRCalcAutomatizado::Executar() {
  pl::TnDMDovodOroza::Executar();
  struct TLiberar {
    TnMoxDPGeraRRCalcAutomatizado& t;
    ~TLiberar() {
      t.FCurConfigs.reset();
      t.FCurParams.reset();
      t.FCurEmpresas.reset();
      t.FCurPeriodoCalculoBase.reset();
      t.FMsgRelatorio.reset();
    }
  } liberar{*this};
  Preparar();
  Gerar();
}

void TnMoxDPGeraRRCalcAutomatizado::Preparar() {
  FEtapa = static_cast<pl::TnEtapaCalcAuto>(static_cast<std::uint8_t>(pl::StrToIntDef(pl::Trim(Param("pEtapa")), 0)));
  if (!FMsgRelatorio) FMsgRelatorio = std::make_unique<pl::TnAviso>(GetMsgTreeLista());
  FCompetencia = pl::StrToDateTime(pl::Trim(Param("pCompet")));
  pl::TDateTime d = 0;
  FDataCompetencia = pl::TryStrToDateTime(pl::Trim(Param("pCompet")), d) ? pl::DateOf(d) : 0;

  FCurConfigs = LerConfiguracao(Sql::GetSelectConfigsIniciais(), CodigoConfig());
  // Which configuration and which step's reports, so the clerk knows where to look.
  const std::string configuracao = "configuração " + std::to_string(CodigoConfig());
  if (FCurConfigs->IsEmpty())
    FMsgRelatorio->AddInconsistencia(std::string(kInconsistenciaConfig) + ": a " + configuracao +
                                     " não tem as configurações iniciais.");
  const std::string sqlEtapa = QueryEtapa(FEtapa);
  if (!sqlEtapa.empty()) {
    FCurParams = LerConfiguracao(sqlEtapa, CodigoConfig());
    if (FCurParams->IsEmpty())
      FMsgRelatorio->AddInconsistencia(std::string(kInconsistenciaConfig) + ": a " + configuracao +
                                       " não tem os relatórios da etapa \"" + NomeEtapa(FEtapa) + "\".");
  }
  FCurConfigs->Map<TnMoxMapConfigsIniciais>();
  MapaEtapa();

  const std::string empresas = pl::EmpresasGrupoCalculo(pl::StrToIntDef(Configuracao("CodigoGrupoproc"), 0),
                                                        Configuracao("CodigoEmpresa"), true);
  try {
    TSemConversaoSQL semConversao;
    FCurEmpresas = pl::ExecutarSQL(pl::Format(pl::TnMoxConstSqlCfgCalcAuto::GetSelectEmpresasRange(),
                                              {pl::FilterInterval("EMP.CODIGOEMPRESA", empresas)}));
  } catch (const std::exception&) {
    FCurEmpresas.reset();
    FMsgRelatorio->AddErro("Erro ao carregar cursor");
  }
  FCurPeriodoCalculoBase = pl::ExecutarSQL(pl::Format(
      pl::TnMoxConstSqlCfgCalcAuto::GetSelectCfgCalcAutoInicialPeriodoCalculoBase(),
      {pl::FilterInterval("PERC.CODIGOEMPRESA", empresas), pl::FilterInterval("PC.CODIGOEMPRESA", empresas),
       pl::DataParaSQL(pl::DateOf(FCompetencia)), pl::IntToStr(pl::StrToIntDef(pl::Trim(Param("pCodigoTipoCalc")), 0))}));
}

void TnMoxDPGeraRRCalcAutomatizado::Gerar() {
  pl::TnMoxCalcAutoFendo& fendo = pl::ControleArquivosCalcAutoFendo();
  fendo.CodigoConfig = CodigoConfig();
  for (int codigo : CodigosRelatorio(ListaRelatorios())) {
    if (!FMsgRelatorio) FMsgRelatorio = std::make_unique<pl::TnAviso>(GetMsgTreeLista());
    FCodigoRelatorio = codigo;
    if (!fendo.LocalizarRelatorio(FEtapa, codigo)) {
      FMsgRelatorio->AddInconsistencia("Relatório " + pl::IntToStr(codigo) + " não cadastrado para a etapa " +
                                       pl::IntToStr(FEtapa));
      continue;
    }
    FMsgRelatorio->AddTituloMensagem(Relatorio("PREFIXO") + " " + Relatorio("DESCRICAORELATORIO"),
                                     pl::ntMsgConfirmacao);
    if (FCurEmpresas) {
      const int prerequisito = EtapaPreRequisito(FEtapa);
      bool continuar = true;
      for (FCurEmpresas->First(); continuar && !FCurEmpresas->Eof(); FCurEmpresas->Next()) {
        const auto s = pl::ControleCalcAutoEtapaEmp().PegarStatusEtapa(
            CodigoEmpresa(), static_cast<pl::TnEtapaCalcAuto>(prerequisito));
        if (s != pl::tsecaConcluidoAdvertencia && s != pl::tsecaConcluido) continue;
        try {
          fendo.CarregarFuncionarios(pl::StrToIntDef(CodigoPerCalculoBase(), 0), CodigoEmpresa());
          if (FEtapa == pl::tImprimirGPS)
            continuar = GerarGuiaGPS();
          else if (FEtapa == pl::tImprimirHolerite && pl::SameText(pl::Trim(Coluna("PLATAFORMAFENDO")), kPlataformaSarvela))
            GerarHoleritesPorFuncionario();
          else
            GerarArquivo(Parametros(), Relatorio("DESCRICAORELATORIO"), "", 0);
        } catch (const std::exception& e) {
          FMsgRelatorio->AddErro(std::string("Erro - ") + e.what(), CodigoEmpresa());
        }
      }
    }
    FMsgRelatorio->Listar();
    FMsgRelatorio.reset();
  }
  fendo.Gravar(FCompetencia);
  if (FMsgRelatorio && !FMsgRelatorio->IsEmpty()) FMsgRelatorio->Listar();
}

std::string TnMoxDPGeraRRCalcAutomatizado::ProduzirArquivo(const std::vector<std::string>& parametros,
                                                           const std::string& nomeBase, std::string& erro) {
  TArquivoProduzido p = Produzir(parametros, nomeBase, nullptr);
  for (const std::string& m : p.Mensagens) FMsgRelatorio->AddInformacao(m, CodigoEmpresa());
  erro = p.Erro;
  return p.Arquivo;
}

TnMoxDPGeraRRCalcAutomatizado::TArquivoProduzido TnMoxDPGeraRRCalcAutomatizado::Produzir(
    const std::vector<std::string>& parametros, const std::string& nomeBase, pl::TLoteArquivos* lote) {
  TArquivoProduzido r;
  const std::string nomeRelatorio = Relatorio("NOMERELATORIO");
  auto form = pl::ShowReport(nomeRelatorio, parametros, static_cast<int>(parametros.size()) - 1,
                             Relatorio("PREFIXO") + " " + Relatorio("DESCRICAORELATORIO"));
  const std::string pasta =
      pl::Trim(pl::ControleCalcAutoUteis().GetDiretorio(CodigoConfig(), FCompetencia, CodigoEmpresa(), false));
  const std::string arquivo = (fs::path(pasta) / (nomeBase + ".pdf")).string();
  try {
    std::error_code ec;
    fs::create_directories(pasta, ec);
    if (ec) throw pl::Exception(ec.message());
    const std::size_t antes = lote ? lote->Quantidade() : 0;
    form->PrintReportTo(arquivo, lote);
    r.NoLote = lote && lote->Quantidade() > antes;
    r.NumeroLote = antes;
    r.Arquivo = arquivo;
  } catch (const pl::EnRelatorioVazio&) {
    // Nothing to print (no payslip of the contract): no file, and the
    // check after it says there was nothing to generate.
  } catch (const pl::EnRelatorioSemLeiaute& e) {
    // A report without a layout: no file; the step has not produced it.
    r.Erro = e.what();
  } catch (const std::exception& e) {
    r.Erro = std::string(kErroSalvar) + " " + arquivo + ": " + e.what();
    r.Arquivo = kErroSalvar;
  }
  r.Mensagens = form->Mensagens;
  return r;
}

void TnMoxDPGeraRRCalcAutomatizado::ErroGravacao(const std::string& erro) {
  FMsgRelatorio->AddErro(erro, CodigoEmpresa());
  // The report-only steps: the driver's final 4 must not cover the failure.
  if (FEtapa == pl::tImprimirGPS || FEtapa == pl::tImprimirHolerite || FEtapa == pl::tImprimirSindical)
    pl::ControleCalcAutoEtapaEmp().AtualizarStatusEtapaConfig(CodigoEmpresa(), FEtapa, pl::tsecaErro, erro);
}

void TnMoxDPGeraRRCalcAutomatizado::GerarArquivo(const std::vector<std::string>& parametros,
                                                 const std::string& nomeBase, const std::string& email,
                                                 int contrato) {
  std::string erro;
  const std::string arquivo = ProduzirArquivo(parametros, nomeBase, erro);
  if (!erro.empty()) {
    ErroGravacao(erro);
    return;
  }
  VerificarArquivoGerado(arquivo, "Empresa " + Empresa("CODIGOEMPRESA") + " - " + Empresa("NOMEEMPRESA"), email,
                         contrato);
}

void TnMoxDPGeraRRCalcAutomatizado::VerificarArquivoGerado(const std::string& AArquivo,
                                                           const std::string& APrefixoMsg,
                                                           const std::string& AEmailFunc, int ACodigoFuncContr) {
  if (!pl::ControleCalcAutoUteis().ValidarArquivo(AArquivo, Relatorio("NOMERELATORIO"))) {
    FMsgRelatorio->AddInformacao(APrefixoMsg + " - Nada a ser gerado", CodigoEmpresa());
    return;
  }
  FMsgRelatorio->AddConfirmacao("Arquivo gerado (Clique duas vezes para abrir): " + AArquivo, CodigoEmpresa(), 
                                ACodigoFuncContr);
  if (Relatorio("ENVIAFENDO") != "1") return;
  pl::TnArquivoFendo a = ArquivoFendo(AArquivo);
  a.CodigoEstab = pl::StrToIntDef(Empresa("CODIGOESTAB"), 0);
  a.NomeEstab = Empresa("NOMEESTAB");
  a.CNPJ = Empresa("INSCRFEDERAL");
  a.Sarvela = FEtapa == pl::tImprimirHolerite && pl::SameText(pl::Trim(Coluna("PLATAFORMAFENDO")), kPlataformaSarvela);
  a.EmailFunc = AEmailFunc;
  a.CodigoFuncContr = ACodigoFuncContr;
  pl::ControleArquivosCalcAutoFendo().inserirArquivo(a);
}

pl::TnArquivoFendo TnMoxDPGeraRRCalcAutomatizado::ArquivoFendo(const std::string& arquivo) const {
  pl::TnArquivoFendo a;
  a.Etapa = FEtapa;
  a.Enviar = EnviaFendo();
  a.CodigoEmpresa = CodigoEmpresa();
  a.TipoGuia = TipoGuiaEtapa(FEtapa);
  a.Arquivo = arquivo;
  a.Tipo = TipoEnvio();
  a.CodigoPerCalculo = pl::StrToIntDef(CodigoPerCalculoBase(), 0);
  a.Competencia = FCompetencia;
  a.NomeRelatorio = Relatorio("NOMERELATORIO");
  return a;
}

// Every employee's payslip written into one batch of files made durable
// together, then, once published, each judged, listed and registered for
// the portal as GerarArquivo does, in the employees' order; a file the batch
// could not publish gets the error of a file that could not be written.
void TnMoxDPGeraRRCalcAutomatizado::GerarHoleritesPorFuncionario() {
  struct TFeito {
    TArquivoProduzido Produzido;
    std::string Email;
    int Contrato = 0;
  };
  pl::TLoteArquivos lote;
  std::vector<TFeito> feitos;
  const std::string nomeRelatorio = Relatorio("NOMERELATORIO");
  auto publicar = [&] {
    lote.Concluir();
    const std::string prefixo = "Empresa " + Empresa("CODIGOEMPRESA") + " - " + Empresa("NOMEEMPRESA");
    for (TFeito& f : feitos) {
      TArquivoProduzido& p = f.Produzido;
      for (const std::string& m : p.Mensagens) FMsgRelatorio->AddInformacao(m, CodigoEmpresa());
      // The words ImprimirRelatorioPdf gives a file it could not write.
      if (p.NoLote && !lote.Erro(p.NumeroLote).empty())
        p.Erro = std::string(kErroSalvar) + " " + p.Arquivo + ": Relatório " + nomeRelatorio + ": " +
                 lote.Erro(p.NumeroLote);
      if (!p.Erro.empty())
        ErroGravacao(p.Erro);
      else
        VerificarArquivoGerado(p.Arquivo, prefixo, f.Email, f.Contrato);
    }
    feitos.clear();
  };
  try {
    pl::TnClientDataSet& funcs = pl::ControleArquivosCalcAutoFendo().BuscarFuncionarios(Empresa("CODIGOEMPRESA"));
    const std::vector<std::string> base = Parametros();
    for (funcs.First(); !funcs.Eof(); funcs.Next()) {
      const std::string contrato = funcs.FieldByName("CODIGOFUNCCONTR")->AsString();
      pl::TField* email = funcs.FieldByName("ENDERELETR");
      std::vector<std::string> parametros = base;
      parametros.emplace_back("pCodigoFuncContr");
      parametros.push_back(contrato);
      TFeito f;
      f.Email = email->IsNull() ? std::string() : email->AsString();
      f.Contrato = pl::StrToIntDef(contrato, 0);
      f.Produzido = Produzir(parametros, Relatorio("DESCRICAORELATORIO") + "_FUNC_" + contrato, &lote);
      feitos.push_back(std::move(f));
    }
  } catch (...) {
    // What was written before the failure is published and listed first,
    // as when each file was finished at once.
    publicar();
    throw;
  }
  publicar();
}

bool TnMoxDPGeraRRCalcAutomatizado::GerarGuiaGPS() {
  const std::string modelo = pl::Trim(Coluna("MODELOIMP"));
  if (pl::EhWebOrWebExe() && modelo == "4") {
    FMsgRelatorio->AddErro(
        "A Guia GPS com código de barras só é executada manualmente, em execuções automáticas executadas pelo "
        "JOBS, deve ser selecionado o modelo Gráfico, Pré-impresso ou Contínuo.",
        CodigoEmpresa());
    return false;
  }
  if (!GuiaGPSDevida(pl::StrToIntDef(Empresa("FASEAMENTO"), 0), FCompetencia)) {
    FMsgRelatorio->AddInformacao("Empresa " + Empresa("NOMEEMPRESA") +
                                     " Guia não gerada. Para a Competência informada a Guia deve ser emitida "
                                     "exclusivamente pela DCTFWEB.",
                                 CodigoEmpresa());
    return true;
  }
  if (modelo == "4")
    GerarGuiaCodigoBarras();
  else
    GerarGuiasEstab();
  return true;
}

void TnMoxDPGeraRRCalcAutomatizado::GerarGuiasEstab() {
  const std::vector<std::string> base = Parametros();
  for (const pl::TnDadosEstab& e : pl::ControleArquivosCalcAutoFendo().BuscarEstab(
           CodigoEmpresa(), pl::DateOf(pl::EndOfTheMonth(FDataCompetencia)), FDataCompetencia)) {
    std::vector<std::string> parametros = base;
    parametros.emplace_back("pCodigoEstab");
    parametros.push_back(pl::IntToStr(e.CodigoEstab));
    std::string erro;
    const std::string arquivo =
        ProduzirArquivo(parametros, NomeArquivoEstab(Relatorio("DESCRICAORELATORIO"), e.CodigoEstab, e.CNPJ), erro);
    if (!erro.empty()) {
      ErroGravacao(erro);
      continue;
    }
    if (!pl::ControleCalcAutoUteis().ValidarArquivo(arquivo, Relatorio("NOMERELATORIO"))) continue;
    FMsgRelatorio->AddConfirmacao("Arquivo gerado (Clique duas vezes para abrir): " + arquivo, CodigoEmpresa());
    if (Relatorio("ENVIAFENDO") != "1") continue;
    pl::TnArquivoFendo a = ArquivoFendo(arquivo);
    a.CodigoEstab = e.CodigoEstab;
    a.NomeEstab = e.NomeEstab;
    a.CNPJ = e.CNPJ;
    pl::ControleArquivosCalcAutoFendo().inserirArquivo(a);
  }
}

void TnMoxDPGeraRRCalcAutomatizado::GerarGuiaCodigoBarras() {
  pl::TnComponent* dm = nullptr;
  try {
    dm = pl::CriarDMNovo("TnVekDPEmitirGPS");
    auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);
    if (tela == nullptr) throw pl::Exception("A classe TnVekDPEmitirGPS não é uma tela de parâmetros.");
    tela->CriarForm();
    tela->SetMsgTreeExibir(true);
    tela->SetMsgTreeLista(GetMsgTreeLista());
    const std::string fim = DataTexto(pl::DateOf(pl::EndOfTheMonth(FDataCompetencia)));
    const std::pair<const char*, std::string> valores[] = {
        {"pDataInicial", DataTexto(FDataCompetencia)},
        {"pDataFinal", fim},
        {"pImpCodEmp", Coluna("IMPCODIGOEMPR")},
        {"pCalcularMultaJuros", "1"},
        {"pDataPgtoAtraso", DataTexto(pl::DataAtual())},
        {"pDeclGFIP", ""},
        {"pImpRemun", "0"},
        {"pImpGPSPaga", Coluna("IMPGPSPAGA")},
        {"pImpInferior", Coluna("IMPINFERIORLIM")},
        {"pIgnorarOutrasEntidades", Coluna("IGNORAROUTRASENTIDADES")},
        {"pFiltroTipoGPS", "1;3;4"},
        {"pOpcaoSalvar", "0"},
        {"pImpressora", ""},
        {"pPastaDestino", pl::ControleCalcAutoUteis().GetDiretorio(CodigoConfig(), FCompetencia, CodigoEmpresa(), true)},
        {"pCodigoEmpresa", Empresa("CODIGOEMPRESA")},
        {"pOmiteObs", Coluna("OMITEOBS")},
        {"pOrdenacao", Coluna("ORDEMDEBITOIMPGPS")},
        {"pImpValorTotal", Coluna("IMPVALORTOTAL")},
    };
    for (const auto& [alias, valor] : valores) tela->SetControlValues(alias, valor);
    tela->Executar();
    const std::string prefixo = "Empresa " + Empresa("CODIGOEMPRESA") + " - " + Empresa("NOMEEMPRESA");
    for (const std::string& arquivo : pl::StrToStrArray(tela->GetControlValues("pArquivo"), ";"))
      if (!arquivo.empty()) VerificarArquivoGerado(arquivo, prefixo, "", 0);
  } catch (const std::exception& e) {
    // A guide not printed is the company's error, not a concluded step.
    ErroGravacao(e.what());
  }
  if (dm) pl::DestruirDMDefinitivo(dm);
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPGeraRRCalcAutomatizado);
