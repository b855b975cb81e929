#pragma once
// Cases of the history entry screens (accounting location, life insurance,
// proportional life insurance, benefit scale), run unchanged on Firebird and
// on PostgreSQL: each screen is run as `folha run` runs it, its grid edited
// from a file and its save action pressed. Option date 01/08/2025; one
// company with six contracts: 1 terminated the day before, 2 terminated on
// the date, 3 without any entry, 4 with an entry on the date, 5 (admitted on
// 31/03/2025) and 6 (on 01/04/2025) with an entry from 01/04/2025. Union
// entries: contribution discounted only for 6.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Consulta.h"
#include "platform/screens/DM.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Saidas.h"
#include "platform/screens/Variantes.h"
#include "platform/ui/Dialogos.h"

namespace teste {

// What differs between the screens in the cases.
struct TelaHistorico {
  const char* Tela;
  const char* Tabela;
  const char* ColunaData;
  const char* ColunaCodigo;
  const char* MensagemCodigo;  // unknown code typed; "" when the screen checks none
};

inline const TelaHistorico kTelasHistorico[] = {
    {"TnMoxDPLancLocalCtb", "FUNCLOCALCTB", "DATAOPCAO", "CODIGOLOCALCTB", ""},
    {"TnMoxDPLancHistSeguro", "FUNCSEGURO", "DATAINICIAL", "CODIGOSEGURO", "Código seguro inválido"},
    {"TnMoxDPLancHistSeguroProp", "FUNCSEGUROPROP", "DATAINICIAL", "CODIGOSEGURO", "Código seguro inválido"},
    {"TnMoxDPLancHistBeneficio", "FUNCBENEFICIO", "DATAINICIAL", "CODIGOESCALABENEFICIO", "Código Benefício inválido"},
};

class CasosLancHistoricos : public ::testing::Test {
 protected:
  virtual pl::TTipoCon Tipo() const = 0;

  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(Tipo());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    pl::LimparExternalVars();
    pl::SetarValorExternalVar("gCodigoEmpresa", "1");
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
    dir_ = std::filesystem::temp_directory_path() /
           ("lanchist-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    const char* nomes[] = {"Ana", "Bruno", "Carla", "Davi", "Elisa", "Fabio"};
    const char* demissoes[] = {"DATE '2025-07-31'", "DATE '2025-08-01'", "NULL", "NULL", "NULL", "NULL"};
    const char* admissoes[] = {"2020-01-01", "2020-01-01", "2020-01-01", "2020-01-01", "2025-03-31", "2025-04-01"};
    pl::ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa Um')");
    for (int c = 1; c <= 6; ++c) {
      pl::ExecutarSQLDireto("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (" + std::to_string(c) + ", '" +
                            nomes[c - 1] + "')");
      pl::ExecutarSQLDireto("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                            "DATAADM, DATADEM) VALUES (1, " + std::to_string(c) + ", " + std::to_string(c) +
                            ", 1, DATE '" + admissoes[c - 1] + "', " + demissoes[c - 1] + ")");
    }
    for (const char* sql : {
             "INSERT INTO LOCALCONTABIL (CODIGOEMPRESA, CODIGOLOCALCTB, DESCRLOCALCTB) VALUES (1, 1, 'Matriz')",
             "INSERT INTO LOCALCONTABIL (CODIGOEMPRESA, CODIGOLOCALCTB, DESCRLOCALCTB) VALUES (1, 2, 'Filial')",
             "INSERT INTO SEGURO (CODIGOSEGURO, NOMESEGURO) VALUES (1, 'Vida Plena')",
             "INSERT INTO SEGURO (CODIGOSEGURO, NOMESEGURO) VALUES (2, 'Vida Mais')",
             "INSERT INTO BENEFICIOESCALA (CODIGOESCALABENEFICIO, DESCRESCALABENEFICIO) VALUES (1, 'Escala A')",
             "INSERT INTO BENEFICIOESCALA (CODIGOESCALABENEFICIO, DESCRESCALABENEFICIO) VALUES (2, 'Escala B')",
             "INSERT INTO SINDICATO (CODIGOSIND, NOMESIND) VALUES (1, 'Comerciários')",
         })
      pl::ExecutarSQLDireto(sql);
    // Every history: contracts 1, 2, 4, 5, 6 from 01/04/2025 with code 1; 4 also on the option date.
    for (const auto& t : kTelasHistorico)
      for (const auto& [c, data] : std::vector<std::pair<int, const char*>>{
               {1, "2025-04-01"}, {2, "2025-04-01"}, {4, "2025-04-01"}, {4, "2025-08-01"}, {5, "2025-04-01"}, {6, "2025-04-01"}})
        pl::ExecutarSQLDireto(std::string("INSERT INTO ") + t.Tabela + " (CODIGOEMPRESA, CODIGOFUNCCONTR, " + t.ColunaData +
                              ", " + t.ColunaCodigo + ") VALUES (1, " + std::to_string(c) + ", DATE '" + data + "', 1)");
    for (int c : {1, 2, 4, 5}) Sindicato(c, "2025-04-01", "0");
    Sindicato(4, "2025-08-01", "0");
    Sindicato(6, "2025-04-01", "1");
  }

  void Sindicato(int contrato, const char* data, const char* desconta) {
    pl::ExecutarSQLDireto(std::string("INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND, "
                                      "SINDICALIZADO, DESCMENSSIND, DESCCONTRIBSIND, MESCONTRIBSIND) VALUES (1, ") +
                          std::to_string(contrato) + ", DATE '" + data + "', 1, '1', '0', '" + desconta + "', 3)");
  }

  void TearDown() override {
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::SetEhCloud(false);
    pl::LimparExternalVars();
    if (modulo_) pl::DescarregarPlugin(modulo_);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // `folha run TELA pDataOpcao=... --grade FILE --botao actGravar`.
  pl::TnResultadoExecucao Lancar(const std::string& tela, const std::string& linhas, const char* data = "01/08/2025",
                                 std::vector<std::pair<std::string, std::string>> valores = {},
                                 const char* botao = "actGravar", std::vector<pl::TnConsultaPedido> consultas = {}) {
    pl::TnPedidoExecucao p;
    p.Tela = tela;
    p.Consultas = std::move(consultas);
    const bool dataInicial = tela == "TnMoxDPLancHistSindicato" || tela == "TnMoxDPLancHistEscalaValeRefeicao" ||
                             tela == "TnMoxDPFuncEscalaValeTransp";
    p.Valores.push_back({dataInicial ? "pDataInicial" : "pDataOpcao", data});
    for (auto& v : valores) p.Valores.push_back(v);
    if (!linhas.empty()) {
      const std::string arq = (dir_ / ("grade" + std::to_string(++arquivos_) + ".csv")).string();
      std::ofstream(arq) << linhas;
      p.Grades.push_back({"", arq});
    }
    p.Botoes.push_back(botao);
    return pl::ExecutarTela(p);
  }

  // The transport-voucher entries of a contract: "start>end:scale;" in date order.
  static std::string EntradasVT(int contrato) {
    auto ds = pl::ExecutarSQL("SELECT DATAINICIAL, DATAFINAL, CODIGOESCVT FROM FUNCESCALAVALETRANSP "
                              "WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = :C ORDER BY DATAINICIAL",
                              pl::Variant(contrato));
    std::string r;
    for (ds->First(); !ds->Eof(); ds->Next())
      r += ds->Fields(0)->AsString() + ">" + (ds->Fields(1)->IsNull() ? "" : ds->Fields(1)->AsString()) + ":" +
           ds->Fields(2)->AsString() + ";";
    return r;
  }

  // DESCCONTRIBSIND of the contract's union entry on the option date; "-" when none.
  static std::string SindicatoNaData(int contrato) {
    auto ds = pl::ExecutarSQL("SELECT DESCCONTRIBSIND, SINDICALIZADO, DESCANOADMISSAO, MESCONTRIBSIND FROM FUNCSINDICATO "
                              "WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = :C AND DATAINICIAL = DATE '2025-08-01'",
                              pl::Variant(contrato));
    if (ds->RecordCount() == 0) return "-";
    std::string r;
    for (int i = 0; i < 4; ++i) r += (i ? "|" : "") + (ds->Fields(i)->IsNull() ? std::string() : ds->Fields(i)->AsString());
    return r;
  }

  // Code of the contract's row starting on the option date; -1 when none, 0 when null.
  static int CodigoNaData(const TelaHistorico& t, int contrato) {
    auto ds = pl::ExecutarSQL(std::string("SELECT ") + t.ColunaCodigo + " FROM " + t.Tabela +
                                  " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = :C AND " + t.ColunaData +
                                  " = DATE '2025-08-01'",
                              pl::Variant(contrato));
    if (ds->RecordCount() == 0) return -1;
    return ds->Fields(0)->IsNull() ? 0 : ds->Fields(0)->AsInteger();
  }

  // The look-up catalogues come from the registration plug-in.
  struct ComCatalogos {
    ComCatalogos() : modulo(pl::CarregarPlugin(pl::JuntoAoPrograma(RECORDSDESK_PLUGIN))) {}
    ~ComCatalogos() {
      if (modulo) pl::DescarregarPlugin(modulo);
    }
    pl::TnModulo modulo;
  };

  // Every dataset of the reports printed, as CSV, by report and dataset name.
  struct SinkMemoria : pl::IReportSink {
    std::vector<std::pair<std::string, std::string>> dados;
    void Relatorio(std::string_view nome, const std::vector<std::pair<std::string, std::string>>&,
                   const std::vector<std::pair<std::string, const pl::TnClientDataSet*>>& dataSets) override {
      for (const auto& [n, ds] : dataSets) dados.emplace_back(std::string(nome) + "_" + n, pl::DataSetParaCsv(*ds));
    }
  };

  static bool TemLinha(const pl::TnResultadoExecucao& r, const std::string& texto) {
    return r.Arvore.ParaJson().find(texto) != std::string::npos;
  }

  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
  std::filesystem::path dir_;
  int arquivos_ = 0;
};

#define CASOS_LANC_HISTORICOS(Fixture)                                                                        \
  TEST_F(Fixture, CellLookUpCopiesTheChosenCodeAsTyped) {                                                     \
    ComCatalogos catalogos;                                                                                   \
    const char* consultas[] = {"TnMoxDCLocalContabil", "TnMoxDCSeguro", "TnMoxDCSeguro", "TnMoxDCBeneficioEscala"};\
    for (std::size_t i = 0; i < std::size(teste::kTelasHistorico); ++i) {                                     \
      const auto& t = teste::kTelasHistorico[i];                                                              \
      SCOPED_TRACE(t.Tela);                                                                                   \
      auto r = Lancar(t.Tela, "", "01/08/2025", {}, "actGravar", {{"", t.ColunaCodigo, {"5"}, "2"}});         \
      ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                     \
      EXPECT_EQ(CodigoNaData(t, 5), 2); /* marked by the choice, as by an edit */                             \
      EXPECT_EQ(CodigoNaData(t, 6), -1);                                                                      \
      EXPECT_EQ(pl::QuantidadeInstancias(consultas[i]), 0); /* the look-up released */                        \
      /* A code the look-up lacks: refused, the row left alone. */                                            \
      r = Lancar(t.Tela, "", "01/08/2025", {}, "actGravar", {{"", t.ColunaCodigo, {"6"}, "9"}});              \
      EXPECT_EQ(r.Codigo, pl::csParametro) << r.Mensagem;                                                     \
      EXPECT_NE(r.Mensagem.find("Código 9 não encontrado na consulta"), std::string::npos) << r.Mensagem;     \
      EXPECT_EQ(CodigoNaData(t, 6), -1);                                                                      \
      EXPECT_EQ(pl::QuantidadeInstancias(consultas[i]), 0);                                                   \
      /* Closed without a choice: nothing changes. */                                                         \
      r = Lancar(t.Tela, "", "01/08/2025", {}, "actGravar", {{"", t.ColunaCodigo, {"6"}, ""}});               \
      ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                     \
      EXPECT_EQ(CodigoNaData(t, 6), -1);                                                                      \
      /* Only the code column opens the look-up; a row must exist. */                                         \
      r = Lancar(t.Tela, "", "01/08/2025", {}, "actGravar", {{"", "NomeFunc", {"6"}, "2"}});                  \
      EXPECT_EQ(r.Codigo, pl::csParametro) << r.Mensagem;                                                     \
      EXPECT_NE(r.Mensagem.find("não abre consulta"), std::string::npos) << r.Mensagem;                       \
      r = Lancar(t.Tela, "", "01/08/2025", {}, "actGravar", {{"", t.ColunaCodigo, {"1"}, "2"}});              \
      EXPECT_EQ(r.Codigo, pl::csParametro) << r.Mensagem;                                                     \
      EXPECT_NE(r.Mensagem.find("Nenhuma linha da grade"), std::string::npos) << r.Mensagem;                  \
      EXPECT_FALSE(pl::TnEscolhasConsulta::Instancia().Pendente());                                           \
    }                                                                                                         \
    /* The accounting locations are those of the active company. */                                           \
    pl::ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Empresa Dois')");     \
    pl::ExecutarSQLDireto("INSERT INTO LOCALCONTABIL (CODIGOEMPRESA, CODIGOLOCALCTB, DESCRLOCALCTB) "         \
                          "VALUES (2, 3, 'Outra')");                                                          \
    auto r = Lancar("TnMoxDPLancLocalCtb", "", "01/08/2025", {}, "actGravar", {{"", "CODIGOLOCALCTB", {"6"}, "3"}});\
    EXPECT_EQ(r.Codigo, pl::csParametro) << r.Mensagem;                                                       \
    EXPECT_NE(r.Mensagem.find("Código 3 não encontrado na consulta Locais Contábeis."), std::string::npos)    \
        << r.Mensagem;                                                                                        \
  }                                                                                                           \
                                                                                                              \
  TEST_F(Fixture, UnionAndVoucherScaleCellLookUps) {                                                          \
    ComCatalogos catalogos;                                                                                   \
    for (const char* sql : {                                                                                  \
             "INSERT INTO SINDICATO (CODIGOSIND, NOMESIND) VALUES (2, 'Metalúrgicos')",                       \
             "INSERT INTO ESCALAVT (CODIGOESCVT, DESCRESCVT) VALUES (1, 'Ônibus')",                           \
             "INSERT INTO ESCALAVT (CODIGOESCVT, DESCRESCVT) VALUES (2, 'Metrô')",                            \
             "INSERT INTO FUNCESCALAVALETRANSP (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCVT) "   \
             "VALUES (1, 4, DATE '2025-04-01', 1)",                                                           \
             "INSERT INTO REFEICAOESCALA (CODIGOESCALAREFEICAO, DESCRESCALAREFEICAO) VALUES (1, 'Almoço')",   \
             "INSERT INTO REFEICAOESCALA (CODIGOESCALAREFEICAO, DESCRESCALAREFEICAO) VALUES (2, 'Jantar')",   \
             "INSERT INTO FUNCESCALAVALEREFEICAO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, "              \
             "CODIGOESCALAREFEICAO) VALUES (1, 5, DATE '2025-04-01', 2)",                                     \
         })                                                                                                   \
      pl::ExecutarSQLDireto(sql);                                                                             \
    auto r = Lancar("TnMoxDPLancHistSindicato", "", "01/08/2025", {{"pDescContrib", "0"}}, "actGravar",       \
                    {{"", "CODIGOSIND", {"5"}, "2"}});                                                        \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                       \
    auto ds = pl::ExecutarSQL("SELECT CODIGOSIND FROM FUNCSINDICATO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 5 "\
                              "AND DATAINICIAL = DATE '2025-08-01'");                                         \
    ASSERT_EQ(ds->RecordCount(), 1);                                                                          \
    EXPECT_EQ(ds->Fields(0)->AsInteger(), 2);                                                                 \
    r = Lancar("TnMoxDPFuncEscalaValeTransp", "", "01/08/2025", {}, "actGravar",                              \
               {{"", "CodigoEscalaValeTransp", {"4"}, "2"}});                                                 \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                       \
    EXPECT_EQ(EntradasVT(4), "01/04/2025>31/07/2025:1;01/08/2025>:2;");                                       \
    r = Lancar("TnMoxDPLancHistEscalaValeRefeicao", "", "01/08/2025", {}, "actGravar",                        \
               {{"", "CodigoEscalaRefeicao", {"5"}, "1"}});                                                   \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                       \
    ds = pl::ExecutarSQL("SELECT DATAINICIAL, DATAFINAL, CODIGOESCALAREFEICAO FROM FUNCESCALAVALEREFEICAO "   \
                         "WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 5 ORDER BY DATAINICIAL");             \
    ASSERT_EQ(ds->RecordCount(), 2);                                                                          \
    ds->Last();                                                                                               \
    EXPECT_EQ(ds->Fields(0)->AsDateTime(), pl::EncodeDate(2025, 8, 1));                                       \
    EXPECT_EQ(ds->Fields(2)->AsInteger(), 1);                                                                 \
    /* The union's button does nothing on a row without a contract. */                                        \
    pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPLancHistSindicato");                                        \
    auto* tela = dynamic_cast<pl::TnDMDovodOrozaTab*>(dm);                                                    \
    ASSERT_NE(tela, nullptr);                                                                                 \
    tela->Item("pDataInicial").SetValue("01/08/2025");                                                        \
    tela->Executar();                                                                                         \
    pl::TnGradeTela& g = *pl::GradesDaTela(*tela).at(0);                                                      \
    ASSERT_TRUE(g.Localizar({pl::Variant(6)}));                                                               \
    tela->nDatasource->Edit();                                                                                \
    tela->nDatasource->FieldByName("CODIGOFUNCCONTR")->Clear();                                               \
    tela->nDatasource->Post();                                                                                \
    pl::TnEscolhasConsulta::Instancia().Adicionar("2");                                                       \
    g.PressionarBotaoEdicao("CODIGOSIND");                                                                    \
    EXPECT_TRUE(pl::TnEscolhasConsulta::Instancia().Pendente());                                              \
    pl::TnEscolhasConsulta::Instancia().Limpar();                                                             \
    EXPECT_TRUE(tela->nDatasource->FieldByName("CODIGOSIND")->AsInteger() == 1);                              \
    pl::DestruirDMDefinitivo(dm);                                                                             \
  }                                                                                                           \
                                                                                                              \
  TEST_F(Fixture, AccountingLocationReportListsTheContractsWithTheirLocation) {                               \
    SinkMemoria sink;                                                                                         \
    pl::SetReportSink(&sink);                                                                                 \
    auto r = Lancar("TnMoxDPLancLocalCtb", "", "01/08/2025", {},         \
                    "nmoxRRFuncDefLocalContabil");                                                            \
    pl::SetReportSink(nullptr);                                                                               \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                       \
    ASSERT_EQ(sink.dados.size(), 1u);                                                                         \
    EXPECT_EQ(sink.dados[0].first, "nmoxRRFuncDefLocalContabil_Locais");                                      \
    EXPECT_EQ(sink.dados[0].second,                                                                           \
              "CODIGOEMPRESA;CODIGOFUNCCONTR;NomeFunc;DataOpcao;CODIGOLOCALCTB;DescrLocalCTB;LocalCtbRateio\r\n"\
              "1;2;Bruno;01/04/2025;1;Matriz;\r\n"                                                            \
              "1;4;Davi;01/08/2025;1;Matriz;\r\n"                                                             \
              "1;5;Elisa;01/04/2025;1;Matriz;\r\n"                                                            \
              "1;6;Fabio;01/04/2025;1;Matriz;\r\n");                                                          \
    /* Printing writes nothing. */                                                                            \
    EXPECT_EQ(CodigoNaData(teste::kTelasHistorico[0], 5), -1);                                                \
  }                                                                                                           \
  TEST_F(Fixture, ListsContractsActiveOnTheDateWithTheEntryInForce) {                                         \
    for (const auto& t : teste::kTelasHistorico) {                                                            \
      SCOPED_TRACE(t.Tela);                                                                                   \
      const bool local = std::string(t.Tela) == "TnMoxDPLancLocalCtb";                                        \
      pl::TnComponent* dm = pl::CriarDMNovo(t.Tela);                                                          \
      auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);                                                     \
      ASSERT_NE(tela, nullptr);                                                                               \
      tela->Item("pDataOpcao").SetValue("01/08/2025");                                                        \
      tela->Executar();                                                                                       \
      pl::TnClientDataSet& g = *tela->nDatasource;                                                            \
      std::set<int> contratos;                                                                                \
      for (g.First(); !g.Eof(); g.Next()) contratos.insert(g.FieldByName("CodigoFuncContr")->AsInteger());    \
      /* Terminated the day before: never; without any entry: only outside the accounting location. */        \
      EXPECT_EQ(contratos, local ? std::set<int>({2, 4, 5, 6}) : std::set<int>({2, 3, 4, 5, 6}));             \
      ASSERT_TRUE(g.Locate("CodigoFuncContr", pl::Variant(4)));                                               \
      EXPECT_EQ(g.FieldByName("DataOpcao")->AsDateTime(), pl::EncodeDate(2025, 8, 1));                        \
      ASSERT_TRUE(g.Locate("CodigoFuncContr", pl::Variant(5)));                                               \
      EXPECT_EQ(g.FieldByName("DataOpcao")->AsDateTime(), pl::EncodeDate(2025, 4, 1));                        \
      EXPECT_EQ(g.FieldByName(t.ColunaCodigo)->AsInteger(), 1);                                               \
      if (!local) {                                                                                           \
        ASSERT_TRUE(g.Locate("CodigoFuncContr", pl::Variant(3)));                                             \
        EXPECT_TRUE(g.FieldByName("DataOpcao")->IsNull());                                                    \
        EXPECT_TRUE(g.FieldByName(t.ColunaCodigo)->IsNull());                                                 \
      }                                                                                                       \
      /* Ctrl+Del is taken by a hidden button. */                                                             \
      const auto botoes = pl::BotoesDaTela(*tela);                                                            \
      const pl::TnBotaoTela* del = pl::ProcurarBotao(botoes, "DeletarGrid");                                  \
      ASSERT_NE(del, nullptr);                                                                                \
      EXPECT_FALSE(del->Visible);                                                                             \
      pl::DestruirDMDefinitivo(dm);                                                                           \
    }                                                                                                         \
  }                                                                                                           \
                                                                                                              \
  TEST_F(Fixture, SavesChangedRowsAndRefusesAnEntryOnTheDate) {                                               \
    for (const auto& t : teste::kTelasHistorico) {                                                            \
      if (std::string(t.Tela) == "TnMoxDPLancLocalCtb") continue;                                             \
      SCOPED_TRACE(t.Tela);                                                                                   \
      auto r = Lancar(t.Tela, std::string("CodigoFuncContr;") + t.ColunaCodigo + "\n3;2\n4;2\n5;2\n");         \
      ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                     \
      EXPECT_EQ(CodigoNaData(t, 3), 2); /* its first entry */                                                 \
      EXPECT_EQ(CodigoNaData(t, 4), 1); /* kept as it was */                                                  \
      EXPECT_EQ(CodigoNaData(t, 5), 2);                                                                       \
      EXPECT_EQ(CodigoNaData(t, 6), -1); /* unchanged row */                                                  \
      EXPECT_TRUE(TemLinha(r, "Funcionário 4, possuí um histórico com data igual a informada"));              \
      EXPECT_TRUE(TemLinha(r, "Inclusão realizado com sucesso"));                                             \
      /* A code the catalogue lacks is refused on its cell; nothing written. */                               \
      r = Lancar(t.Tela, std::string("CodigoFuncContr;") + t.ColunaCodigo + "\n6;9\n");                        \
      EXPECT_NE(r.Codigo, pl::csConcluido);                                                                   \
      EXPECT_NE(r.Mensagem.find(t.MensagemCodigo), std::string::npos) << r.Mensagem;                          \
      EXPECT_EQ(CodigoNaData(t, 6), -1);                                                                      \
    }                                                                                                         \
  }                                                                                                           \
                                                                                                              \
  TEST_F(Fixture, AccountingLocationWritesThroughTheServiceAndStopsAtARefusal) {                              \
    const auto& t = teste::kTelasHistorico[0];                                                                \
    auto r = Lancar(t.Tela, "CODIGOFUNCCONTR;CODIGOLOCALCTB;LocalCtbRateio\n2;2;1\n4;2;1\n5;2;1\n");          \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                       \
    EXPECT_EQ(CodigoNaData(t, 2), 2);                                                                         \
    EXPECT_EQ(CodigoNaData(t, 4), 1);                                                                         \
    /* The refusal ends the walk: rows after it are not written, those before stay. */                        \
    EXPECT_EQ(CodigoNaData(t, 5), -1);                                                                        \
    EXPECT_TRUE(TemLinha(r, "Ocorreu um problema na inserção do registro: O contrato 4 já possui local contábil")); \
    EXPECT_FALSE(TemLinha(r, "Inclusão realizado com sucesso"));                                              \
    auto ds = pl::ExecutarSQL("SELECT LOCALCTBRATEIO FROM FUNCLOCALCTB WHERE CODIGOFUNCCONTR = 2 "             \
                              "AND DATAOPCAO = DATE '2025-08-01'");                                           \
    ASSERT_EQ(ds->RecordCount(), 1);                                                                          \
    EXPECT_EQ(ds->Fields(0)->AsInteger(), 1);                                                                 \
    /* Saving with no row changed writes nothing and still succeeds. */                                       \
    r = Lancar(t.Tela, "");                                                                                   \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                       \
    EXPECT_TRUE(TemLinha(r, "Inclusão realizado com sucesso"));                                               \
    EXPECT_EQ(CodigoNaData(t, 5), -1);                                                                        \
    /* No option date: refused on its item. */                                                                \
    r = Lancar(t.Tela, "", "");                                                                               \
    EXPECT_EQ(r.Codigo, pl::csParametro) << r.Mensagem;                                                       \
    EXPECT_EQ(r.Alias, "pDataOpcao");                                                                         \
    EXPECT_NE(r.Mensagem.find("É necessário informar a Data da Opção"), std::string::npos) << r.Mensagem;     \
  }                                                                                                           \
                                                                                                              \
  TEST_F(Fixture, BenefitWithoutScaleIsNotWrittenAndCancelDiscardsEdits) {                                    \
    pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPLancHistBeneficio");                                       \
    auto* tela = dynamic_cast<pl::TnDMDovodOrozaTab*>(dm);                                                    \
    ASSERT_NE(tela, nullptr);                                                                                 \
    tela->Item("pDataOpcao").SetValue("01/08/2025");                                                          \
    tela->Executar();                                                                                         \
    pl::TnGradeTela& g = *pl::GradesDaTela(*tela).at(0);                                                      \
    const auto editar = [&](int contrato, const char* escala) {                                               \
      ASSERT_TRUE(g.Localizar({pl::Variant(contrato)}));                                                      \
      g.Editar();                                                                                             \
      g.DefinirTexto("CodigoEscalaBeneficio", escala);                                                        \
      g.Gravar();                                                                                             \
    };                                                                                                        \
    editar(3, "0");                                                                                           \
    editar(5, "2");                                                                                           \
    EXPECT_EQ(tela->nDatasource->FieldByName("DescrEscalaBeneficio")->AsString(), "Escala B");                \
    EXPECT_TRUE(tela->GetTemAlteracao());                                                                     \
    tela->actCancelarExecute();                                                                               \
    EXPECT_FALSE(tela->GetTemAlteracao());                                                                    \
    ASSERT_TRUE(tela->nDatasource->Locate("CodigoFuncContr", pl::Variant(5)));                                \
    EXPECT_EQ(tela->nDatasource->FieldByName("CodigoEscalaBeneficio")->AsInteger(), 1);                       \
    EXPECT_NE(tela->nDatasource->FieldByName("Alterado")->AsInteger(), 1);                                    \
    tela->actGravarExecute();                                                                                 \
    EXPECT_EQ(CodigoNaData(teste::kTelasHistorico[3], 5), -1);                                                \
    editar(3, "0");                                                                                           \
    editar(5, "2");                                                                                           \
    tela->actGravarExecute();                                                                                 \
    EXPECT_EQ(CodigoNaData(teste::kTelasHistorico[3], 3), -1); /* scale 0: not written */                     \
    EXPECT_EQ(CodigoNaData(teste::kTelasHistorico[3], 5), 2);                                                 \
    pl::DestruirDMDefinitivo(dm);                                                                             \
  }                                                                                                              \
                                                                                                              \
  TEST_F(Fixture, UnionListsMarksAndSavesTheContributionChoice) {                                             \
    pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPLancHistSindicato");                                       \
    auto* tela = dynamic_cast<pl::TnDMDovodOrozaTab*>(dm);                                                    \
    ASSERT_NE(tela, nullptr);                                                                                 \
    tela->Item("pDataInicial").SetValue("01/08/2025");                                                        \
    tela->Item("pDescContrib").SetValue("0");                                                                 \
    tela->Executar();                                                                                         \
    pl::TnClientDataSet& g = *tela->nDatasource;                                                              \
    std::set<int> contratos;                                                                                  \
    for (g.First(); !g.Eof(); g.Next()) contratos.insert(g.FieldByName("CODIGOFUNCCONTR")->AsInteger());      \
    /* Terminated (even after the date) and without a union entry: never listed. */                           \
    EXPECT_EQ(contratos, std::set<int>({4, 5, 6}));                                                           \
    const struct {                                                                                            \
      int contrato;                                                                                           \
      int alterado;                                                                                           \
      const char* anoAdmissao;                                                                                \
    } casos[] = {{4, 0, "0"}, {5, 0, "0"}, {6, 1, "1"}};                                                      \
    for (const auto& c : casos) {                                                                             \
      ASSERT_TRUE(g.Locate("CODIGOFUNCCONTR", pl::Variant(c.contrato)));                                      \
      /* Only the row that differs is marked, the first row too stays as it is. */                            \
      EXPECT_EQ(g.FieldByName("Alterado")->AsInteger(), c.alterado) << c.contrato;                            \
      EXPECT_EQ(g.FieldByName("DESCANOADMISSAO")->AsString(), c.anoAdmissao) << c.contrato;                   \
      EXPECT_EQ(g.FieldByName("DESCCONTRIBSIND")->AsString(), "0");                                           \
      EXPECT_EQ(g.FieldByName("NOMESIND")->AsString(), "Comerciários") << c.contrato;                          \
    }                                                                                                         \
    EXPECT_TRUE(tela->GetTemAlteracao());                                                                     \
    tela->actGravarExecute();                                                                                 \
    EXPECT_EQ(SindicatoNaData(6), "0|1|1|3");                                                                 \
    EXPECT_EQ(SindicatoNaData(5), "-");                                                                       \
    EXPECT_EQ(SindicatoNaData(4), "0|1||3"); /* the entry of the fixture, not rewritten */                       \
    pl::DestruirDMDefinitivo(dm);                                                                             \
    /* The other choice: 4 has an entry on the date and is refused, 5 is written; 4 still differs when the    \
       screen closes, and the clerk leaves it. */                                                             \
    pl::TnRespostasDialogo::Instancia().Adicionar("*alterações não salvas*", "Não");                          \
    auto r = Lancar("TnMoxDPLancHistSindicato", "", "01/08/2025", {{"pDescContrib", "1"}});                   \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                       \
    EXPECT_TRUE(TemLinha(r, "Existe histórico em data igual ou superior para o Funcionário:"));               \
    EXPECT_TRUE(TemLinha(r, "4 - Davi - 1 - Comerciários - Data Inicial: 01/08/2025. Verifique!"));           \
    EXPECT_EQ(SindicatoNaData(5), "1|1|0|3");                                                                 \
    EXPECT_EQ(SindicatoNaData(4), "0|1||3");                                                                  \
    EXPECT_TRUE(TemLinha(r, "Inclusão realizado com sucesso"));                                               \
    /* Saved contracts carry the choice: nothing marked; marked by hand, the later entry refuses them. */     \
    r = Lancar("TnMoxDPLancHistSindicato", "CODIGOFUNCCONTR;SINDICALIZADO\n5;0\n", "01/08/2025",              \
               {{"pDescContrib", "1"}, {"pContratoFunc", "5"}});                                              \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                       \
    EXPECT_TRUE(TemLinha(r, "5 - Elisa - 1 - Comerciários - Data Inicial: 01/08/2025. Verifique!"));          \
    EXPECT_EQ(SindicatoNaData(5), "1|1|0|3");                                                                 \
  }                                                                                                           \
                                                                                                              \
  TEST_F(Fixture, UnionFailingInsertStopsAtItsRowAndKeepsTheRowsBefore) {                                    \
    pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPLancHistSindicato");                                       \
    auto* tela = dynamic_cast<pl::TnDMDovodOrozaTab*>(dm);                                                    \
    ASSERT_NE(tela, nullptr);                                                                                 \
    tela->Item("pDataInicial").SetValue("01/08/2025");                                                        \
    tela->Item("pDescContrib").SetValue("1");                                                                 \
    tela->Item("pContratoFunc").SetValue("5-6");                                                              \
    tela->Executar();                                                                                         \
    /* 6 is marked by hand with its union cleared: its insert fails. */                                       \
    pl::TnGradeTela& g = *pl::GradesDaTela(*tela).at(0);                                                      \
    ASSERT_TRUE(g.Localizar({pl::Variant(6)}));                                                               \
    g.Editar();                                                                                               \
    g.DefinirTexto("CODIGOSIND", "");                                                                         \
    g.Gravar();                                                                                               \
    tela->actGravarExecute();                                                                                 \
    EXPECT_EQ(SindicatoNaData(5), "1|1|0|3");                                                                 \
    EXPECT_EQ(SindicatoNaData(6), "-");                                                                       \
    const std::string arvore = tela->MsgTreeProprio().ParaJson();                                                  \
    EXPECT_NE(arvore.find("Ocorreu um problema na inserção do registro"), std::string::npos) << arvore;       \
    EXPECT_EQ(arvore.find("Inclusão realizado com sucesso"), std::string::npos);                              \
    pl::DestruirDMDefinitivo(dm);                                                                             \
  }                                                                                                           \
                                                                                                              \
  TEST_F(Fixture, UnionSameChoiceEverywhereWritesNothing) {                                                   \
    pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPLancHistSindicato");                                       \
    auto* tela = dynamic_cast<pl::TnDMDovodOrozaTab*>(dm);                                                    \
    ASSERT_NE(tela, nullptr);                                                                                 \
    tela->Item("pDataInicial").SetValue("01/08/2025");                                                        \
    tela->Item("pDescContrib").SetValue("0");                                                                 \
    tela->Item("pContratoFunc").SetValue("5");                                                                \
    tela->Executar();                                                                                         \
    EXPECT_EQ(tela->nDatasource->RecordCount(), 1);                                                           \
    EXPECT_FALSE(tela->GetTemAlteracao());                                                                    \
    tela->actGravarExecute();                                                                                 \
    EXPECT_EQ(SindicatoNaData(5), "-");                                                                       \
    pl::DestruirDMDefinitivo(dm);                                                                             \
    auto r = Lancar("TnMoxDPLancHistSindicato", "", "", {{"pDescContrib", "1"}});                             \
    EXPECT_EQ(r.Codigo, pl::csParametro) << r.Mensagem;                                                       \
    EXPECT_EQ(r.Alias, "pDataInicial");                                                                       \
    EXPECT_NE(r.Mensagem.find("É necessário informar a Data da Inicial do Histórico"), std::string::npos);    \
  }                                                                                                              \
                                                                                                              \
  TEST_F(Fixture, MealVoucherScaleMovesToTheDestinationAndClosesTheOpenEntry) {                               \
    for (const char* sql : {                                                                                  \
             "INSERT INTO REFEICAOESCALA (CODIGOESCALAREFEICAO, DESCRESCALAREFEICAO) VALUES (1, 'Almoço')",      \
             "INSERT INTO REFEICAOESCALA (CODIGOESCALAREFEICAO, DESCRESCALAREFEICAO) VALUES (2, 'Jantar')",      \
             "INSERT INTO FUNCESCALAVALEREFEICAO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, "        \
             "CODIGOESCALAREFEICAO) VALUES (1, 4, DATE '2025-01-01', DATE '2025-03-31', 1)",                      \
             "INSERT INTO FUNCESCALAVALEREFEICAO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, "                  \
             "CODIGOESCALAREFEICAO) VALUES (1, 4, DATE '2025-04-01', 1)",                                        \
             "INSERT INTO FUNCESCALAVALEREFEICAO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, "                  \
             "CODIGOESCALAREFEICAO) VALUES (1, 5, DATE '2025-04-01', 2)",                                        \
         })                                                                                                   \
      pl::ExecutarSQLDireto(sql);                                                                             \
    std::vector<std::string> mensagens;                                                                       \
    pl::TnRespostasDialogo::Instancia().SetRegistro(                                                          \
        [&](const pl::TnRegistroDialogo& d) { mensagens.push_back(d.Texto); });                               \
    const auto entradas = [](int contrato) {                                                                  \
      auto ds = pl::ExecutarSQL("SELECT DATAINICIAL, DATAFINAL, CODIGOESCALAREFEICAO FROM FUNCESCALAVALEREFEICAO " \
                                "WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = :C ORDER BY DATAINICIAL",        \
                                pl::Variant(contrato));                                                       \
      std::string r;                                                                                          \
      for (ds->First(); !ds->Eof(); ds->Next())                                                               \
        r += ds->Fields(0)->AsString() + ">" + (ds->Fields(1)->IsNull() ? "" : ds->Fields(1)->AsString()) + ":" + \
             ds->Fields(2)->AsString() + ";";                                                                 \
      return r;                                                                                               \
    };                                                                                                        \
    pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPLancHistEscalaValeRefeicao");                              \
    auto* tela = dynamic_cast<pl::TnDMDovodOrozaTab*>(dm);                                                    \
    ASSERT_NE(tela, nullptr);                                                                                 \
    tela->Item("pDataInicial").SetValue("01/08/2025");                                                        \
    tela->Item("pCodigoEscalaRefeicaoDestino").SetValue("2");                                                 \
    tela->Executar();                                                                                         \
    pl::TnClientDataSet& g = *tela->nDatasource;                                                              \
    EXPECT_EQ(g.RecordCount(), 5);                                                                            \
    ASSERT_TRUE(g.Locate("CodigoFuncContr", pl::Variant(3)));                                                 \
    /* No entry: shown from 31/12/1899, pre-set and marked. */                                                \
    EXPECT_EQ(g.FieldByName("DataInicial")->AsDateTime(), 1);                                                 \
    EXPECT_EQ(g.FieldByName("CodigoEscalaRefeicao")->AsInteger(), 2);                                         \
    EXPECT_EQ(g.FieldByName("DescrEscalaRefeicao")->AsString(), "Jantar");                                    \
    EXPECT_TRUE(g.FieldByName("RegistroAlterado")->AsBoolean());                                              \
    ASSERT_TRUE(g.Locate("CodigoFuncContr", pl::Variant(5)));                                                 \
    EXPECT_FALSE(g.FieldByName("RegistroAlterado")->AsBoolean()); /* already on the destination */            \
    EXPECT_TRUE(tela->GetTemAlteracao());                                                                     \
    tela->actGravarExecute();                                                                                 \
    EXPECT_EQ(entradas(3), "01/08/2025>:2;");                                                                 \
    EXPECT_EQ(entradas(4), "01/01/2025>31/03/2025:1;01/04/2025>31/07/2025:1;01/08/2025>:2;");                 \
    EXPECT_EQ(entradas(5), "01/04/2025>:2;");                                                                 \
    /* Reloaded: the new entries, unmarked. */                                                                \
    ASSERT_TRUE(g.Locate("CodigoFuncContr", pl::Variant(4)));                                                 \
    EXPECT_EQ(g.FieldByName("DataInicial")->AsDateTime(), pl::EncodeDate(2025, 8, 1));                        \
    EXPECT_FALSE(g.FieldByName("RegistroAlterado")->AsBoolean());                                             \
    pl::DestruirDMDefinitivo(dm);                                                                             \
    /* Marked again by hand with the same date: the message, and the save stops there. */                     \
    auto r = Lancar("TnMoxDPLancHistEscalaValeRefeicao", "CodigoFuncContr;CodigoEscalaRefeicao\n4;1\n6;1\n");  \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                       \
    EXPECT_NE(std::find(mensagens.begin(), mensagens.end(),                                                   \
                        "Existe histórico com a mesma Data para o Funcionário 4. Verifique!"),                \
              mensagens.end());                                                                               \
    EXPECT_TRUE(TemLinha(r, "Ocorreu um problema na inserção do registro"));                                  \
    EXPECT_FALSE(TemLinha(r, "Inclusão realizado com sucesso"));                                              \
    EXPECT_EQ(entradas(4), "01/01/2025>31/03/2025:1;01/04/2025>31/07/2025:1;01/08/2025>:2;");                 \
    EXPECT_EQ(entradas(6), "01/08/2025>:2;");                                                                 \
    pl::TnRespostasDialogo::Instancia().SetRegistro({});                                                      \
  }                                                                                                              \
                                                                                                              \
  TEST_F(Fixture, TransportVoucherScaleIncludeAndExclude) {                                                   \
    for (const char* sql : {                                                                                  \
             "INSERT INTO ESCALAVT (CODIGOESCVT, DESCRESCVT) VALUES (1, 'Ônibus')",                            \
             "INSERT INTO ESCALAVT (CODIGOESCVT, DESCRESCVT) VALUES (2, 'Metrô')",                             \
             "INSERT INTO FUNCESCALAVALETRANSP (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCVT) "      \
             "VALUES (1, 4, DATE '2025-04-01', 1)",                                                          \
             "INSERT INTO FUNCESCALAVALETRANSP (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, "        \
             "CODIGOESCVT) VALUES (1, 5, DATE '2025-01-01', DATE '2025-03-31', 1)",                            \
             "INSERT INTO FUNCESCALAVALETRANSP (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCVT) "      \
             "VALUES (1, 5, DATE '2025-04-01', 2)",                                                          \
             "INSERT INTO FUNCESCALAVALETRANSP (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, "        \
             "CODIGOESCVT) VALUES (1, 6, DATE '2025-04-01', DATE '2025-05-31', 1)",                            \
             "INSERT INTO FUNCESCALAVALETRANSP (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCVT) "      \
             "VALUES (1, 6, DATE '2025-06-01', 1)",                                                          \
             "INSERT INTO QTDEVTRANSPDET (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, CODIGOESCVT, CODIGOLINHAVT, "  \
             "DATA, QTDEPASSE) VALUES (1, 4, DATE '2025-04-01', 1, 1, DATE '2025-04-02', 2)",                  \
         })                                                                                                   \
      pl::ExecutarSQLDireto(sql);                                                                             \
    const char* t = "TnMoxDPFuncEscalaValeTransp";                                                            \
    /* Exclude answered "Não": nothing removed. */                                                            \
    pl::TnRespostasDialogo::Instancia().Adicionar("*remover os históricos*", "Não");                          \
    auto r = Lancar(t, "", "01/04/2025", {{"pTipoDML", "1"}, {"pCodigoFuncContr", "4-6"}}, "DeletarGrid");    \
    EXPECT_EQ(r.Codigo, pl::csAbortado) << r.Mensagem;                                                        \
    EXPECT_EQ(EntradasVT(5), "01/01/2025>31/03/2025:1;01/04/2025>:2;");                                       \
    pl::TnRespostasDialogo::Instancia().Limpar();                                                             \
    pl::TnRespostasDialogo::Instancia().Adicionar("*remover os históricos*", "Sim");                          \
    r = Lancar(t, "", "01/04/2025", {{"pTipoDML", "1"}, {"pCodigoFuncContr", "4-6"}}, "DeletarGrid");         \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                       \
    /* 4 has calculated quantities, 6 a later entry: both kept with the reason; 5 removed and reopened. */    \
    EXPECT_TRUE(TemLinha(r, "Históricos de escala não Excluida! Existe cálculo efetuado com o histórico do "  \
                            "Funcionário 4 - Davi. Verifique!"));                                             \
    EXPECT_TRUE(TemLinha(r, "Históricos de escala não Excluida! Existe histórico em Data Superior para o "    \
                            "Funcionário 6 - Fabio. Verifique!"));                                            \
    EXPECT_TRUE(TemLinha(r, "Excluido com sucesso! Funcionário 5 - Elisa"));                                  \
    EXPECT_EQ(EntradasVT(4), "01/04/2025>:1;");                                                               \
    EXPECT_EQ(EntradasVT(5), "01/01/2025>:1;");                                                               \
    EXPECT_EQ(EntradasVT(6), "01/04/2025>31/05/2025:1;01/06/2025>:1;");                                       \
    /* Include: the destination set where the scale differs; the delete button disabled. */                   \
    pl::TnComponent* dm = pl::CriarDMNovo(t);                                                                 \
    auto* tela = dynamic_cast<pl::TnDMDovodOrozaTab*>(dm);                                                    \
    ASSERT_NE(tela, nullptr);                                                                                 \
    tela->Item("pDataInicial").SetValue("01/08/2025");                                                        \
    tela->Item("pCodigoEscalaValeTranspDestino").SetValue("1");                                               \
    tela->Executar();                                                                                         \
    const auto botoes = pl::BotoesDaTela(*tela);                                                              \
    ASSERT_NE(pl::ProcurarBotao(botoes, "DeletarGrid"), nullptr);                                             \
    EXPECT_FALSE(pl::ProcurarBotao(botoes, "DeletarGrid")->Enabled);                                          \
    pl::TnClientDataSet& g = *tela->nDatasource;                                                              \
    ASSERT_TRUE(g.Locate("CodigoFuncContr", pl::Variant(4)));                                                 \
    EXPECT_FALSE(g.FieldByName("RegistroAlterado")->AsBoolean()); /* already on scale 1 */                    \
    ASSERT_TRUE(g.Locate("CodigoFuncContr", pl::Variant(3)));                                                 \
    EXPECT_TRUE(g.FieldByName("RegistroAlterado")->AsBoolean());                                              \
    EXPECT_EQ(g.FieldByName("NomeEscalaValeTransp")->AsString(), "Ônibus");                                   \
    pl::TnGradeTela& grade = *pl::GradesDaTela(*tela).at(0);                                                  \
    ASSERT_TRUE(grade.Localizar({pl::Variant(5)}));                                                           \
    grade.Editar();                                                                                           \
    try {                                                                                                     \
      grade.DefinirTexto("CodigoEscalaValeTransp", "9");                                                      \
      ADD_FAILURE() << "escala 9 aceita";                                                                     \
    } catch (const pl::EnField& e) {                                                                          \
      EXPECT_STREQ(e.what(), "Código para escala inválido.");                                                 \
    }                                                                                                         \
    grade.Cancelar();                                                                                         \
    tela->actGravarExecute();                                                                                 \
    EXPECT_EQ(EntradasVT(3), "01/08/2025>:1;");                                                               \
    EXPECT_EQ(EntradasVT(4), "01/04/2025>:1;");                                                               \
    EXPECT_EQ(EntradasVT(5), "01/01/2025>:1;"); /* reopened entry, already on scale 1 */                      \
    pl::DestruirDMDefinitivo(dm);                                                                             \
    /* Only an end date: the contract without entry nor scale writes nothing (and stays marked at close). */  \
    pl::TnRespostasDialogo::Instancia().Adicionar("*alterações não salvas*", "Não");                          \
    pl::ExecutarSQLDireto("DELETE FROM FUNCESCALAVALETRANSP WHERE CODIGOFUNCCONTR = 3");                          \
    r = Lancar(t, "", "01/09/2025", {{"pDataFinal", "31/12/2025"}, {"pCodigoFuncContr", "3-4"}});             \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                       \
    EXPECT_EQ(EntradasVT(3), "");                                                                             \
    EXPECT_EQ(EntradasVT(4), "01/04/2025>31/08/2025:1;01/09/2025>31/12/2025:1;");                             \
  }                                                                                                              \
                                                                                                              \
  /* Rotating shifts: a 7-day cycle from Monday 02/06/2025 (normal, holiday, day off, kind 6, kind 7,         \
     Saturday, Sunday); 5 and 6 keep a time card, 4 does not. */                                              \
  TEST_F(Fixture, RotatingShiftCalendarFollowsTheCycle) {                                                     \
    pl::ExecutarSQLDireto("UPDATE FUNCCONTRATO SET EMITECARTAO = 1 WHERE CODIGOFUNCCONTR IN (5, 6)");          \
    pl::ExecutarSQLDireto("UPDATE FUNCCONTRATO SET EMITECARTAO = 0 WHERE CODIGOFUNCCONTR = 4");                \
    pl::ExecutarSQLDireto("INSERT INTO ESCALA (CODIGOESCALA, DESCRESCALA) VALUES (1, 'Revezamento')");         \
    const int tipos[] = {1, 3, 2, 6, 7, 4, 5};                                                                \
    for (int d = 0; d < 7; ++d) {                                                                             \
      pl::ExecutarSQLDireto("INSERT INTO HORARIO (CODIGOHORARIO, DESCRHORARIO, TIPOHORARIO) VALUES (" +        \
                            std::to_string(d + 1) + ", 'H', " + std::to_string(tipos[d]) + ")");              \
      pl::ExecutarSQLDireto("INSERT INTO ESCALADETALHE (CODIGOESCALA, DATA, CODIGOHORARIO) VALUES (1, DATE '2025-06-0" + \
                            std::to_string(d + 2) + "', " + std::to_string(d + 1) + ")");                     \
    }                                                                                                         \
    for (int c : {4, 5, 6})                                                                                   \
      pl::ExecutarSQLDireto("INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) " \
                            "VALUES (1, " + std::to_string(c) + ", DATE '2025-01-01', 1)");                   \
    const auto rodar = [&](const char* ini, const char* fim, const char* preencher, const char* diasFolga) {   \
      pl::TnPedidoExecucao p;                                                                                 \
      p.Tela = "TnMoxDPEscalaRevesamento";                                                                    \
      p.Valores = {{"pPeriodoInicial", ini}, {"pPeriodoFinal", fim}, {"pPreencher", preencher},                \
                   {"pDiasFolga", diasFolga}, {"pCodigoEmpresa", "1"}};                                       \
      return p;                                                                                               \
    };                                                                                                        \
    const struct {                                                                                            \
      const char* ini;                                                                                        \
      const char* fim;                                                                                        \
      const char* preencher;                                                                                  \
      const char* marcados; /* the "X" columns of contract 5 */                                               \
    } casos[] = {                                                                                             \
        {"02/06/2025", "08/06/2025", "1", "3;6;7"},          /* Monday start, cycle row 1 in Dia_1 */         \
        {"02/06/2025", "08/06/2025", "2", "1;2"},            /* worked days: normal and holiday */           \
        {"08/06/2025", "10/06/2025", "1", "7"},              /* Sunday: row 7 in Dia_7, then row 1 */         \
        {"08/06/2025", "09/07/2025", "1", "7;10;13;14;17;20;21;24;27;28;31;34;35;38"}, /* up to Dia_38 */     \
        {"06/06/2025", "06/06/2025", "2", ""},               /* kind 7 never marked */                        \
        {"31/05/2025", "01/06/2025", "1", "6;7"},            /* two days before the cycle: taken around it */ \
    };                                                                                                        \
    for (const auto& c : casos) {                                                                             \
      SCOPED_TRACE(std::string(c.ini) + " " + c.preencher);                                                   \
      pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPEscalaRevesamento");                                     \
      auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);                                                     \
      ASSERT_NE(tela, nullptr);                                                                               \
      tela->Item("pPeriodoInicial").SetValue(c.ini);                                                          \
      tela->Item("pPeriodoFinal").SetValue(c.fim);                                                            \
      tela->Item("pPreencher").SetValue(c.preencher);                                                         \
      tela->Item("pDiasFolga").SetValue("1");                                                                 \
      tela->Item("pCodigoEmpresa").SetValue("1");                                                             \
      tela->Executar();                                                                                       \
      pl::TnClientDataSet& g = *tela->nDatasource;                                                            \
      std::set<int> contratos;                                                                                \
      for (g.First(); !g.Eof(); g.Next()) contratos.insert(g.FieldByName("CodigoFuncContr")->AsInteger());    \
      EXPECT_EQ(contratos, std::set<int>({5, 6}));                                                            \
      ASSERT_TRUE(g.Locate("CodigoFuncContr", pl::Variant(5)));                                               \
      std::string marcados;                                                                                   \
      for (int i = 1; i <= 42; ++i)                                                                           \
        if (g.FieldByName("Dia_" + std::to_string(i))->AsString() == "X")                                     \
          marcados += (marcados.empty() ? "" : ";") + std::to_string(i);                                      \
      EXPECT_EQ(marcados, c.marcados);                                                                        \
      pl::DestruirDMDefinitivo(dm);                                                                           \
    }                                                                                                         \
    /* Not filled: the schedule is not read, the contract without time card is warned once. */                \
    auto r = pl::ExecutarTela(rodar("02/06/2025", "08/06/2025", "1", "3"));                                   \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                       \
    const std::string arvore = r.Arvore.ParaJson();                                                           \
    const std::string aviso = "Funcionário sem configuração de ponto";                                        \
    const auto primeiro = arvore.find(aviso);                                                                 \
    ASSERT_NE(primeiro, std::string::npos);                                                                   \
    EXPECT_EQ(arvore.find(aviso, primeiro + 1), std::string::npos);                                           \
    r = pl::ExecutarTela(rodar("01/06/2025", "03/07/2025", "1", "1"));                                        \
    EXPECT_NE(r.Codigo, pl::csConcluido);                                                                     \
    EXPECT_NE(r.Mensagem.find("O período não pode ser maior que 31 dias."), std::string::npos) << r.Mensagem; \
  }

}  // namespace teste
