#pragma once
// The automated payroll run on the demo data set, run unchanged on Firebird
// and on PostgreSQL: the June 2025 payroll of the group through the real
// calculation screen, the gate of the initial verification, a failing step,
// the hand-over values each step screen receives and the step statuses left
// in CALCAUTOETAPAEMP.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/brand/CalcAutoEtapaEmp.h"
#include "platform/brand/CalcAutoUteis.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlTexto.h"
#include "platform/screens/DM.h"
#include "platform/screens/Excecoes.h"
#include "platform/ui/MessageTree.h"

namespace teste_calcauto {

namespace fs = std::filesystem;

// A step screen put in place of the plug-in's for one test: accepts the
// aliases given and runs `acao`.
class TnTelaEtapaTeste : public pl::TnDMDovodOroza {
 public:
  static std::vector<pl::ParamItemDef>& Itens() {
    static std::vector<pl::ParamItemDef> v;
    return v;
  }
  static std::function<void(TnTelaEtapaTeste&)>& Acao() {
    static std::function<void(TnTelaEtapaTeste&)> f;
    return f;
  }
  std::span<const pl::ParamItemDef> FormParams() const override { return Itens(); }
  void Executar() override {
    pl::TnDMDovodOroza::Executar();
    if (Acao()) Acao()(*this);
  }
};

class CasosCalculoAutomatizado : public ::testing::Test {
 protected:
  virtual pl::TTipoCon Tipo() const = 0;

  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(Tipo());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    std::vector<fs::path> arquivos;
    for (const auto& e : fs::directory_iterator(fs::path(FOLHA_SOURCE_DIR) / "db" / "demo"))
      if (e.path().extension() == ".sql") arquivos.push_back(e.path());
    std::sort(arquivos.begin(), arquivos.end());
    for (const fs::path& a : arquivos) {
      std::ifstream f(a, std::ios::binary);
      std::stringstream texto;
      texto << f.rdbuf();
      for (const std::string& cmd : pl::SepararComandos(texto.str())) pl::ExecutarSQLDireto(cmd);
    }
    std::string molde = (fs::temp_directory_path() / "calcauto-XXXXXX").string();
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
    pl::ExecutarSQLDireto("UPDATE CFGCALCAUTOINICIAL SET PASTAARQUIVOS = '" + pasta_.string() + "'");
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    pl::LimparExternalVars();
    for (const char* v : {"gCodigoEmpresa", "gCodigoEmpresaAtiva"}) pl::SetarValorExternalVar(v, "1");
    pl::SetarValorExternalVar("gCodigoPerCalculo", "2");
  }

  void TearDown() override {
    for (std::uint64_t id : registros_) pl::nUnRegisterClass(id);
    pl::SetEhCalcAutoFolha(false);
    pl::LiberarControleCalcAutoEtapaEmp();
    pl::LiberarControleCalcAutoUteis();
    pl::LiberarControleArquivosCalcAutoFendo();
    pl::LimparExternalVars();
    if (modulo_) pl::DescarregarPlugin(modulo_);
    std::error_code ec;
    if (!pasta_.empty()) fs::remove_all(pasta_, ec);
  }

  // Puts a test screen under a class name with these aliases.
  void Substituir(const char* classe, std::vector<const char*> aliases,
                  std::function<void(TnTelaEtapaTeste&)> acao) {
    TnTelaEtapaTeste::Itens().clear();
    for (const char* a : aliases) TnTelaEtapaTeste::Itens().push_back({.Alias = a, .Caption = a});
    TnTelaEtapaTeste::Acao() = std::move(acao);
    pl::TnClassInfo info;
    info.Nome = classe;
    info.Fabrica = []() -> pl::TPersistentObj* { return new TnTelaEtapaTeste(); };
    registros_.push_back(pl::nRegisterClass(info));
  }

  // Runs the driver for the competence; the tree of the run stays in arvore_.
  void Executar(const std::string& competencia = "06/2025", const std::string& tipo = "",
                const std::string& pagamento = "") {
    pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPCalculoAutomatizadoFolha");
    auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);
    ASSERT_NE(tela, nullptr);
    struct TFim {
      pl::TnComponent*& dm;
      pl::TnDMDovodOroza* tela;
      pl::TnListaMensagem& arvore;
      ~TFim() {
        arvore = tela->MsgTreeProprio();
        pl::DestruirDMDefinitivo(dm);
      }
    } fim{dm, tela, arvore_};
    tela->Item("pCodigoConfig").SetValue("1");
    if (!tipo.empty()) tela->Item("pCodigoTipoCalc").SetValue(tipo);
    tela->Item("pDataInicial").SetValue(competencia);
    if (!pagamento.empty()) tela->Item("pDataPagamento").SetValue(pagamento);
    tela->Executar();
  }

  // "status|text" of a company's step.
  static std::string Status(int empresa, int etapa) {
    auto ds = pl::ExecutarSQL(
        "SELECT STATUS, TEXTO FROM CALCAUTOETAPAEMP WHERE CODIGOCONFIG = 1 AND CODIGOEMPRESA = :E AND ETAPA = :T",
        pl::VarArrayOf({empresa, etapa}));
    if (ds->IsEmpty()) return "-";
    return ds->Fields(0)->AsString() + "|" + (ds->Fields(1)->IsNull() ? std::string() : ds->Fields(1)->AsString());
  }

  // The lines of the tree that start with `prefixo`, in order.
  std::vector<std::string> Linhas(const std::string& prefixo) const {
    std::vector<std::string> r;
    std::function<void(pl::TnNoMsg)> visitar = [&](pl::TnNoMsg id) {
      for (pl::TnNoMsg f : arvore_.Filhos(id)) {
        const std::string& t = arvore_.No(f)->Texto;
        if (t.rfind(prefixo, 0) == 0) r.push_back(t);
        visitar(f);
      }
    };
    visitar(0);
    return r;
  }

  static void Config(const std::string& passos, const std::vector<std::string>& extras = {}) {
    pl::ExecutarSQLDireto("UPDATE CFGCALCAUTOINICIAL SET PASSOSEXECUCAO = '" + passos + "' WHERE CODIGOCONFIG = 1");
    for (const std::string& s : extras) pl::ExecutarSQLDireto(s);
  }

  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
  fs::path pasta_;
  std::vector<std::uint64_t> registros_;
  pl::TnListaMensagem arvore_;
};

inline const std::vector<std::string> kTodasSecoes = {
    "INSERT INTO CFGCALCAUTOGPS (CODIGOCONFIG, RECINDIVIDUAL, COMPVALORPRODUTORRURAL) VALUES (1, 0, 1)",
    "INSERT INTO CFGCALCAUTOGUIASFEDERAIS (CODIGOCONFIG, PROCESSARIRRF, CODIGOIMPOSTOPIS, VARIACAOIMPOSTOPIS) "
    "VALUES (1, '1', '8301', '1')",
    "INSERT INTO CFGCALCAUTOSINDICAL (CODIGOCONFIG, TIPOGRCS) VALUES (1, '1')",
    "INSERT INTO CFGCALCAUTOSEFIP (CODIGOCONFIG, GERARARQSEPARADOSEFIP, MODALIDADEARQUIVO, FPAS) "
    "VALUES (1, 1, '1', '515')",
    "INSERT INTO CFGCALCAUTOGERCONTABEIS (CODIGOCONFIG, REGRADATALANCAMENTO, DIAMESLANCAMENTO, "
    "UTILIZACONTABILIZACAO, CALCULOPROVISOES, TIPOCONTABILIZACAO) VALUES (1, 2, 31, 1, '1;2', '1')",
    "INSERT INTO CFGCALCAUTOHOLERITE (CODIGOCONFIG) VALUES (1)",
};
inline const char* kPassosTodos = "CALCULO;GPS;GUIASFED;SINDICAL;SEFIP;GERCONTABEIS;HOLERITE";

#define CASOS_CALCULO_AUTOMATIZADO(Fixture)                                                                    \
  TEST_F(Fixture, DemoConfigurationCalculatesJuneAndLeavesTheStepsConcluded) {                               \
    Executar();                                                                                                \
    for (int empresa : {1, 2}) {                                                                              \
      SCOPED_TRACE("empresa " + std::to_string(empresa));                                                     \
      for (int etapa : {1, 2, 9, 3}) EXPECT_EQ(Status(empresa, etapa), "4|") << "etapa " << etapa;            \
      EXPECT_GT(pl::ExecutarSQL("SELECT COUNT(*) FROM FUNCPERCALCULO WHERE CODIGOEMPRESA = :E AND "             \
                                "CODIGOPERCALCULO = 2",                                                        \
                                pl::Variant(empresa))                                                          \
                    ->Fields(0)                                                                                \
                    ->AsInteger(),                                                                             \
                0);                                                                                            \
    }                                                                                                          \
    EXPECT_EQ(pl::PegarValorExternalVar("gCodigoPerCalculo"), "2");                                           \
    EXPECT_FALSE(pl::EhCalcAutoFolha());                                                                       \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, InitialVerificationErrorStopsEveryLaterProcedure) {                                         \
    pl::ExecutarSQLDireto("UPDATE CFGEMPRESAMOX SET IMPESOCIAL = '1' WHERE CODIGOEMPRESA = 2");              \
    Executar();                                                                                                \
    EXPECT_EQ(Status(2, 1), "3|Empresa sendo importada do Portal do eSocial");                                \
    EXPECT_EQ(Status(1, 1), "4|");                                                                             \
    EXPECT_EQ(Status(1, 2), "0|");                                                                             \
    EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) FROM FUNCPERCALCULO")->Fields(0)->AsInteger(), 0);             \
    EXPECT_EQ(Linhas("Empresa sendo importada").size(), 1u);                                                  \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, WarningsOfTheVerificationLetEveryProcedureRun) {                                            \
    Config(kPassosTodos, kTodasSecoes);                                                                        \
    Substituir("TnMoxDPVerificacaoInicialAutomacao",                                                          \
               {"CodigoEmpresa", "CodigoEstab", "CodigoGrupoProc", "Funcs", "DataInicial", "TipoGPS1",          \
                "CodigoPerCalculo", "PerfilCalculo", "CodigoConfig", "pPastaArq", "pPassosExecucao"},          \
               [](TnTelaEtapaTeste&) {                                                                         \
                 auto& c = pl::ControleCalcAutoEtapaEmp();                                                     \
                 c.AtualizarStatusEtapaConfig(1, pl::tPreCheck, pl::tsecaConcluidoAdvertencia, "atenção");     \
                 c.AtualizarStatusEtapaConfigEmpresasSemRestricoes(pl::tPreCheck, pl::tsecaConcluido);          \
               });                                                                                             \
    Executar();                                                                                                \
    EXPECT_EQ(Status(1, 1), "2|atenção");                                                                      \
    EXPECT_EQ(Status(2, 1), "4|");                                                                             \
    EXPECT_EQ(Status(1, 8), "4|");                                                                             \
    EXPECT_EQ(Status(2, 10), "4|");                                                                            \
    EXPECT_EQ(Linhas("TnMoxDPGeraRRCalcAutomatizado (substituto)").size(), 11u);                              \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, FailingSefipEndsTheRunNamingItsProcedure) {                                                 \
    Config("CALCULO;SEFIP;GERCONTABEIS",                                                                       \
           {"INSERT INTO CFGCALCAUTOSEFIP (CODIGOCONFIG, GERARARQSEPARADOSEFIP) VALUES (1, 0)",                 \
            "INSERT INTO CFGCALCAUTOGERCONTABEIS (CODIGOCONFIG, UTILIZACONTABILIZACAO) VALUES (1, 1)"});       \
    Substituir("TnmoxDPSefip",                                                                                 \
               {"Compet", "TipoArq1", "pCodigoImposto", "pVariacaoImposto", "ModalidadeArquivo", "RecolFGTS",   \
                "DataVctoGFIP", "DataRecolGFIP", "TipoGPS1", "DataRecolGPS", "CodigoGrupoProc", "Empresas",     \
                "pGerarProdutorRural", "Organograma", "CodigoFPAS", "BuscarPorteEmp", "RespArq",                \
                "PessoaContato", "PastaArq", "pGerarArqSeparado", "CodigoConfig"},                              \
               [](TnTelaEtapaTeste&) { throw pl::Exception("Arquivo recusado"); });                            \
    try {                                                                                                      \
      Executar();                                                                                              \
      ADD_FAILURE() << "no error";                                                                             \
    } catch (const pl::Exception& e) {                                                                         \
      EXPECT_EQ(std::string(e.what()),                                                                         \
                "Ocorreu um erro na Etapa: ExecutarGeracaoSEFIP. Erro: Arquivo recusado. Stack");              \
    }                                                                                                          \
    EXPECT_FALSE(pl::EhCalcAutoFolha());                                                                       \
    EXPECT_EQ(Status(1, 10), "0|");                                                                            \
    EXPECT_EQ(Linhas("TnmoxDPContabilizacao").size(), 0u);                                                     \
    /* the control was finished: outside a run every company may go on */                                     \
    EXPECT_TRUE(pl::ControleCalcAutoEtapaEmp().PodeIrProximaEtapaCalcAuto(99, pl::tArquivoSefip));             \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, EveryStepScreenReceivesItsValues) {                                                         \
    Config(kPassosTodos, kTodasSecoes);                                                                        \
    Executar("06/2025");                                                                                       \
    const auto gps = Linhas("TnmoxDPCalculoGPS (substituto)");                                                 \
    ASSERT_EQ(gps.size(), 1u);                                                                                 \
    EXPECT_NE(gps[0].find("pTipoGPS1=1;3;4;11; pGPSRecebIndiv=0; pCompProdRural=1"), std::string::npos)        \
        << gps[0];                                                                                             \
    const auto sefip = Linhas("TnmoxDPSefip (substituto)");                                                    \
    ASSERT_EQ(sefip.size(), 2u);                                                                               \
    for (int i = 0; i < 2; ++i) {                                                                              \
      EXPECT_NE(sefip[i].find("CodigoGrupoProc=; Empresas=" + std::to_string(i + 1) + ";"), std::string::npos) \
          << sefip[i];                                                                                         \
      /* 07/07/2025 is a Monday; 20/07/2025 a Sunday: back to Friday 18/07 */                                  \
      EXPECT_NE(sefip[i].find("ModalidadeArquivo=1; RecolFGTS=1; DataVctoGFIP=07/07/2025; "                    \
                              "DataRecolGFIP=07/07/2025; TipoGPS1=1; DataRecolGPS=18/07/2025"),                \
                std::string::npos)                                                                             \
          << sefip[i];                                                                                         \
      EXPECT_NE(sefip[i].find("pGerarArqSeparado=1"), std::string::npos);                                      \
    }                                                                                                          \
    /* the provision screens of each company, 13th-salary ones first, */                                      \
    /* record June's provisions of both companies                      */                                      \
    std::vector<std::string> ordem;                                                                            \
    for (const auto& l : Linhas("Gerações Contábeis - Cálculo da Provisão de ")) ordem.push_back(l);           \
    EXPECT_EQ(ordem, (std::vector<std::string>{"Gerações Contábeis - Cálculo da Provisão de 13o.",             \
                                                "Gerações Contábeis - Cálculo da Provisão de 13o.",             \
                                                "Gerações Contábeis - Cálculo da Provisão de Férias",           \
                                                "Gerações Contábeis - Cálculo da Provisão de Férias"}));        \
    for (const char* tabela : {"PROVISAO13", "PROVISAOFERIASEMDIAS"})                                          \
      for (int empresa : {1, 2})                                                                               \
        EXPECT_GT(pl::ExecutarSQL(std::string("SELECT COUNT(*) FROM ") + tabela +                              \
                                      " WHERE CODIGOEMPRESA = :E AND COMPET = DATE '2025-06-01'",             \
                                  pl::Variant(empresa))                                                        \
                      ->Fields(0)                                                                              \
                      ->AsInteger(),                                                                           \
                  0)                                                                                           \
            << tabela << " " << empresa;                                                                       \
    const auto ctb = Linhas("TnmoxDPContabilizacao (substituto)");                                             \
    ASSERT_EQ(ctb.size(), 1u);                                                                                 \
    /* the base company and period (last base row), day 31 of a 30-day month */                                \
    EXPECT_NE(ctb[0].find("CodigoEmpresa=2; EmpresaAtiva=2; CodigoPerCalculo=2; DataInicial=01/06/2025; "      \
                          "DataFinal=30/06/2025; Compet=01/06/2025; DataLcto=30/06/2025; TipoCtb=1"),          \
              std::string::npos)                                                                               \
        << ctb[0];                                                                                             \
    EXPECT_EQ(Linhas("TnMoxDPCalculoIRRFTercOutEmp (substituto)").size(), 1u);                                 \
    EXPECT_EQ(Linhas("TnmoxDPCalculoPIS (substituto)").size(), 1u);                                            \
    /* union report in procedure 15 and again in 18 */                                                         \
    EXPECT_EQ(Linhas("TnMoxDPGeraRRCalcAutomatizado (substituto) recebeu: pCodigoConfig=1; pEtapa=13;").size(),\
              2u);                                                                                             \
    for (int etapa : {4, 5, 6, 7, 8, 10, 11, 12, 13, 16})                                                      \
      EXPECT_EQ(Status(1, etapa), "4|") << "etapa " << etapa;                                                  \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, FailedReportIsRecordedAsFailed) {                                                           \
    Config("CALCULO;GPS", {kTodasSecoes[0]});                                                                  \
    Substituir("TnMoxDPGeraRRCalcAutomatizado", {"pCodigoConfig", "pEtapa", "pCompet", "pCodigoTipoCalc"},      \
               [](TnTelaEtapaTeste& t) {                                                                       \
                 if (t.Param("pEtapa") == "11") throw pl::Exception("Guia sem layout");                        \
               });                                                                                             \
    EXPECT_THROW(Executar(), pl::Exception);                                                                   \
    for (int empresa : {1, 2}) EXPECT_EQ(Status(empresa, 11), "3|Guia sem layout");                           \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, ReportThatEndsNormallyConcludesItsStep) {                                                   \
    Config("CALCULO;GPS", {kTodasSecoes[0]});                                                                  \
    Executar();                                                                                                \
    for (int empresa : {1, 2}) EXPECT_EQ(Status(empresa, 11), "4|");                                           \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, FailedThirteenthProvisionKeepsItsErrorAfterTheVacationProvision) {                          \
    Config("CALCULO;GERCONTABEIS",                                                                             \
           {"INSERT INTO CFGCALCAUTOGERCONTABEIS (CODIGOCONFIG, CALCULOPROVISOES) VALUES (1, '1;2')"});         \
    Substituir("TnmoxDPCalculoProv13",                                                                         \
               {"CodigoEmpresa", "Empresas", "CompetFinal", "CompetInicial", "CodigoGrupoProc", "Estabs",       \
                "Organs", "Funcs", "Sinds", "TiposContrs"},                                                    \
               [](TnTelaEtapaTeste& t) {                                                                       \
                 const int e = std::stoi(t.Param("CodigoEmpresa"));                                           \
                 auto& c = pl::ControleCalcAutoEtapaEmp();                                                     \
                 if (e == 1)                                                                                   \
                   c.AtualizarStatusEtapaConfig(1, pl::tGeracaoProvisoes, pl::tsecaErro, "Sem base do 13º");   \
                 else                                                                                          \
                   c.AtualizarStatusEtapaConfig(e, pl::tGeracaoProvisoes, pl::tsecaConcluido, "");             \
               });                                                                                             \
    Executar();                                                                                                \
    EXPECT_EQ(Status(1, 16), "3|Sem base do 13º");                                                             \
    EXPECT_EQ(Status(2, 16), "4|");                                                                            \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, BadInputStopsBeforeAnyStep) {                                                               \
    try {                                                                                                      \
      pl::ExecutarSQLDireto("DELETE FROM CFGCALCAUTOCALCULO");                                                 \
      pl::ExecutarSQLDireto("DELETE FROM CFGCALCAUTOINICIAL");                                                 \
      Executar();                                                                                              \
      ADD_FAILURE() << "no error";                                                                             \
    } catch (const pl::EnParam& e) {                                                                           \
      EXPECT_EQ(std::string(e.what()),                                                                         \
                "O cadastro da configuração está incompleto! Acesse o menu configurações e confira o mesmo");  \
    }                                                                                                          \
    EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) FROM CALCAUTOETAPAEMP")->Fields(0)->AsInteger(), 0);           \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, ConfigurationFindingsAbortWithTheirMessages) {                                              \
    Config("CALCULO;GPS;SINDICAL");                                                                            \
    EXPECT_THROW(Executar(), pl::EAbort);                                                                      \
    EXPECT_EQ(Linhas("É necessário configurar a GPS para execução!").size(), 1u);                             \
    EXPECT_EQ(Linhas("É necessário configurar o Cálculo").size(), 0u);                                        \
    EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) FROM CALCAUTOETAPAEMP")->Fields(0)->AsInteger(), 0);           \
    EXPECT_FALSE(pl::EhCalcAutoFolha());                                                                       \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, ThirteenthAdvanceInJanuaryIsRefused) {                                                      \
    try {                                                                                                      \
      pl::ExecutarSQLDireto("UPDATE CFGCALCAUTOCALCULO SET TIPOCALCULO = 20");                                 \
      Executar("01/2025", "20", "20/01/2025");                                                                               \
      ADD_FAILURE() << "no error";                                                                             \
    } catch (const pl::EnParam& e) {                                                                           \
      EXPECT_EQ(std::string(e.what()),                                                                         \
                "Para o cálculo do 13º salário adiantamento é necessário informar uma competência entre "      \
                "fevereiro e novembro. Revise!");                                                              \
    }                                                                                                          \
  } \
  TEST_F(Fixture, VerificationReportsAnEstablishmentWithoutItsGpsTable) {                                     \
    pl::ExecutarSQLDireto("UPDATE CFGESTABMOX SET CODIGOTABGPS = 7 WHERE CODIGOEMPRESA = 2 AND CODIGOESTAB = 2"); \
    Executar();                                                                                                \
    EXPECT_EQ(Status(2, 1), "3|Tabela GPS não Cadastrada. Empresa: 2, Filial: 2");                            \
    EXPECT_EQ(Status(1, 1), "4|");                                                                             \
    EXPECT_EQ(Linhas("Validação: GPS").size(), 1u);                                                           \
    EXPECT_EQ(Linhas("Tabela GPS não Cadastrada. Empresa: 2, Filial: 2").size(), 1u);                         \
    EXPECT_EQ(Status(1, 2), "0|");                                                                             \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, ProLaboreProfileAsksForPartnersAndRefusesEmployees) {                                       \
    Config("CALCULO", {kTodasSecoes[0], kTodasSecoes[1], kTodasSecoes[4], kTodasSecoes[5]});                   \
    pl::ExecutarSQLDireto("UPDATE CFGCALCAUTOINICIAL SET PERFILCALCULO = 1");                                  \
    Executar();                                                                                                \
    EXPECT_EQ(Linhas("Validação: Número de Sócios Inexistentes").size(), 1u);                                \
    EXPECT_EQ(Linhas("Validação: Escala de Funcionários/Sócios").size(), 0u);                                \
    for (int empresa : {1, 2}) {                                                                               \
      const std::string s = Status(empresa, 1);                                                                \
      EXPECT_EQ(s.rfind("3|Quantidade de Funcionários Ativos: ", 0), 0u) << s;                                 \
    }                                                                                                          \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, ProLaboreProfileNeedsFiveSectionsConfigured) {                                              \
    Config("");                                                                                                \
    pl::ExecutarSQLDireto("UPDATE CFGCALCAUTOINICIAL SET PERFILCALCULO = 1");                                  \
    EXPECT_THROW(Executar(), pl::EAbort);                                                                      \
    EXPECT_EQ(Linhas("É necessário configurar").size(), 4u);                                                  \
    EXPECT_EQ(Linhas("É necessário configurar a SEFIP").size(), 0u);                                          \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, GroupWithoutCompaniesIsReportedOnce) {                                                      \
    pl::ExecutarSQLDireto("UPDATE CFGCALCAUTOINICIAL SET CODIGOGRUPOPROC = 5");                                \
    EXPECT_THROW(Executar(), pl::EAbort);                                                                      \
    EXPECT_EQ(Linhas("É necessário configurar o alguma empresa no cadastro do grupo de processamento!").size(), \
              1u);                                                                                             \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, MissingFolderFailsEveryCompany) {                                                           \
    auto empresas = pl::ExecutarSQL("SELECT CODIGOEMPRESA FROM EMPRESA ORDER BY 1");                          \
    pl::SetEhCalcAutoFolha(true);                                                                              \
    auto& c = pl::ControleCalcAutoEtapaEmp();                                                                  \
    c.CodigoConfig = 1;                                                                                        \
    c.IniciarControleEtapas(*empresas, ";1;2;9");                                                              \
    pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPVerificacaoInicialAutomacao");                               \
    auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);                                                        \
    ASSERT_NE(tela, nullptr);                                                                                  \
    tela->SetControlValues("CodigoGrupoProc", "1");                                                            \
    tela->SetControlValues("DataInicial", "01/06/2025");                                                       \
    tela->SetControlValues("TipoGPS1", "1;3;4");                                                               \
    tela->SetControlValues("PerfilCalculo", "2");                                                              \
    tela->SetControlValues("pPastaArq", (pasta_ / "nao-existe").string());                                     \
    tela->SetControlValues("pPassosExecucao", "CALCULO");                                                      \
    tela->Executar();                                                                                          \
    arvore_ = tela->MsgTreeProprio();                                                                          \
    pl::DestruirDMDefinitivo(dm);                                                                              \
    const std::string msg =                                                                                    \
        "Não foi possível criar o diretório para salvar os arquivos em: " + (pasta_ / "nao-existe").string();  \
    EXPECT_EQ(Linhas(msg).size(), 1u);                                                                         \
    for (int empresa : {1, 2}) EXPECT_EQ(Status(empresa, 1), "3|" + msg);                                      \
  }

}  // namespace teste_calcauto
