#pragma once
// Cases of the vacation events query over the demo data set, run unchanged
// on Firebird and on PostgreSQL: the receipts are assumed and the vacation
// calculated by the engine in simulation, and nothing of it may remain.
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/db/Conexao.h"
#include "platform/db/SqlTexto.h"
#include "platform/files/FileUtils.h"
#include "platform/screens/Saidas.h"
#include "staffdesk/tests/support/BaseFeriasRecibos.h"
#include "staffdesk/tests/support/DadosDemo.h"

namespace teste {

class CasosConsultaEventoFerias : public BaseFeriasRecibos {
 protected:
  void SetUp() override {
    if (!AbrirBanco()) GTEST_SKIP() << "FOLHA_PG não definido";
    teste::CarregarDadosDemo();
    CarregarPlugin();
    assumirCalculos_ = false;
    pl::SetarValorExternalVar("gCodigoEmpresa", "1");
    // Result tables in a folder of this run: the Firebird and PostgreSQL
    // programs run side by side in one working folder.
    saidaAntes_ = pl::ConfigSaida();
    std::string molde = (std::filesystem::temp_directory_path() / "consultaferias-saida-XXXXXX").string();
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pastaSaida_ = molde;
    pl::ConfigSaida().Pasta = pastaSaida_;
  }

  void TearDown() override {
    if (!pastaSaida_.empty()) {
      pl::ConfigSaida() = saidaAntes_;
      std::error_code ec;
      std::filesystem::remove_all(pastaSaida_, ec);
      pastaSaida_.clear();
    }
    BaseFeriasRecibos::TearDown();
  }

  pl::TnConfigSaida saidaAntes_;
  std::string pastaSaida_;

  pl::TnResultadoExecucao Consultar(std::vector<std::pair<std::string, std::string>> valores) {
    pedidos_.clear();
    pl::TnPedidoExecucao p;
    p.Tela = "actTnMoxDPConsultaEventoFerias";
    p.Valores = {{"pCodigoEmpresa", "1"}};
    for (auto& v : valores) p.Valores.push_back(std::move(v));
    return pl::ExecutarTela(p);
  }

  // What the runs may leave: every table a vacation calculation writes.
  static std::vector<std::string> Rastros() {
    std::vector<std::string> r;
    for (const char* t : {"RECIBOFERIAS", "FERIASEVENTO", "FERIASMOVIM", "MEMORIACALCULO", "CALCULOPENSAO",
                          "CALCULOPROF", "IRRFFOLHA", "DEBITOFOLHA", "VALE", "CALCULOEVENTODIF", "AFASTAMENTO"})
      r.push_back(std::string(t) + ":" + Linhas(std::string("SELECT COUNT(*) FROM ") + t).at(0));
    return r;
  }

  // The June payroll of company 1, so that the averages have their month.
  void CalcularJunho() {
    pl::SetarValorExternalVar("gCodigoPerCalculo", "2");
    pl::TnPedidoExecucao p;
    p.Tela = "TnmoxDPCalculo";
    p.Selecao = {{"CodigoEmpresa", "1"}, {"CodigoPerCalculo", "2"}};
    p.Valores = {{"Empresas", "1"}};
    pl::TnRespostasDialogo::Instancia().SetPadrao(pl::TnRespostaPadrao::Sim);
    pl::TnResultadoExecucao r = pl::ExecutarTela(p);
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  }

  static std::vector<std::string> Separar(const std::string& l) {
    std::vector<std::string> r(1);
    for (char ch : l)
      if (ch == ';')
        r.emplace_back();
      else if (ch != '\r')
        r.back() += ch;
    return r;
  }

  // The rows of a result table (CodigoFuncContr, then the named columns).
  std::vector<std::string> Tabela(const pl::TnResultadoExecucao& r, const std::string& sufixo,
                                  const std::vector<std::string>& colunas) {
    std::vector<std::string> linhas;
    for (const std::string& a : r.Arquivos) {
      if (a.size() < sufixo.size() + 4 || a.compare(a.size() - sufixo.size() - 4, sufixo.size(), sufixo) != 0)
        continue;
      std::ifstream f(a);
      std::string cabecalho, l;
      std::getline(f, cabecalho);
      std::vector<std::string> nomes = Separar(cabecalho);
      while (std::getline(f, l)) {
        std::vector<std::string> c = Separar(l);
        std::string s;
        for (const std::string& col : colunas)
          for (std::size_t i = 0; i < nomes.size() && i < c.size(); ++i)
            if (nomes[i] == col) s += (s.empty() ? "" : "|") + c[i];
        linhas.push_back(s);
      }
    }
    return linhas;
  }
};

#define CASOS_CONSULTA_EVENTO_FERIAS(Fixture)                                                                 \
  TEST_F(Fixture, TheSimulationListsTheEventsAndLeavesNothingBehind) {                                       \
    const auto antes = Rastros();                                                                            \
    pl::TnResultadoExecucao r = Consultar({{"pDataInicialFerias", "01/07/2025"}, {"pDataPgtoFerias", "27/06/2025"}}); \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    EXPECT_EQ(Rastros(), antes);                                                                             \
    /* 1/1 and 1/7 already have a receipt starting on 01/07: left out; the days of right by twelfths */      \
    EXPECT_EQ(Tabela(r, "ConsultaEventoFerias", {"CodigoFuncContr", "DataInicial", "DiasFerias"}),          \
              (std::vector<std::string>{"2|15/06/2024|30", "3|01/09/2024|25", "4|01/08/2024|27",              \
                                        "5|14/10/2024|22", "6|16/06/2025|2"}));                              \
    ASSERT_EQ(pedidos_.size(), 1u);                                                                          \
    EXPECT_EQ(pedidos_[0].tipo, 50);                                                                         \
    EXPECT_EQ(pedidos_[0].simulado, 3);                                                                      \
    EXPECT_EQ(pedidos_[0].inicio, Data("01/07/2025"));                                                       \
    EXPECT_EQ(pedidos_[0].fim, Data("01/07/2025"));                                                          \
    const std::vector<std::string> eventos = Tabela(r, "_MemTableEhEvento", {"CodigoFuncContr", "CodigoEvento"}); \
    EXPECT_NE(std::find(eventos.begin(), eventos.end(), "2|200"), eventos.end());                            \
    const std::string arvore = r.Arvore.ParaTexto();                                                         \
    EXPECT_NE(arvore.find("Processo concluído com sucesso!"), std::string::npos) << arvore;                  \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, FullDiskFailsTheQueryAndLeavesNoFile) {                                                   \
    const auto antes = Rastros();                                                                            \
    const pl::TnConfigSaida saida = pl::ConfigSaida();                                                       \
    std::string molde = (std::filesystem::temp_directory_path() / "consultaferias-XXXXXX").string();         \
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);                                                             \
    struct TFim {                                                                                            \
      pl::TnConfigSaida saida;                                                                               \
      std::string pasta;                                                                                     \
      ~TFim() {                                                                                              \
        pl::SimularErroGravacao(0);                                                                          \
        pl::ConfigSaida() = saida;                                                                           \
        std::filesystem::remove_all(pasta);                                                                  \
      }                                                                                                      \
    } fim{saida, molde};                                                                                     \
    pl::ConfigSaida().Pasta = molde;                                                                         \
    pl::SimularErroGravacao(ENOSPC);                                                                         \
    const pl::TnResultadoExecucao r =                                                                        \
        Consultar({{"pDataInicialFerias", "01/07/2025"}, {"pDataPgtoFerias", "27/06/2025"}});                \
    EXPECT_EQ(r.Codigo, pl::csFalha);                                                                        \
    EXPECT_NE(r.Mensagem.find("não há espaço livre no disco"), std::string::npos) << r.Mensagem;             \
    EXPECT_TRUE(r.Arquivos.empty());                                                                         \
    EXPECT_TRUE(std::filesystem::is_empty(molde));                                                           \
    EXPECT_EQ(Rastros(), antes);                                                                             \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, DaysOfRightNeverPassTheMaximumNorThirtyAndAnEmployeeWithoutIsListed) {                      \
    pl::ExecutarSQLDireto("UPDATE DIREITOFERIAS SET MAXDIASDIREITO = 24");                                   \
    pl::ExecutarSQLDireto("DELETE FROM PERIODOAQUIS WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 6");         \
    pl::ExecutarSQLDireto(                                                                                   \
        "INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, DATALIMPGTO, "     \
        "SITPERIODO) VALUES (1, 6, DATE '2025-06-25', DATE '2026-06-24', DATE '2027-06-24', 1)");             \
    pl::TnResultadoExecucao r = Consultar({{"pDataInicialFerias", "01/07/2025"}, {"pDataPgtoFerias", "27/06/2025"}}); \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    EXPECT_EQ(Tabela(r, "ConsultaEventoFerias", {"CodigoFuncContr", "DiasFerias"}),                         \
              (std::vector<std::string>{"2|24", "3|24", "4|24", "5|22"}));                                   \
    const std::string arvore = r.Arvore.ParaTexto();                                                         \
    EXPECT_NE(arvore.find("Funcionários sem direito de férias"), std::string::npos) << arvore;               \
    EXPECT_NE(arvore.find("Contrato: 6"), std::string::npos) << arvore;                                      \
    EXPECT_NE(arvore.find("Processo concluído!"), std::string::npos) << arvore;                              \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, TypedDaysAreCheckedAndUsed) {                                                              \
    struct Caso {                                                                                            \
      const char* dias;                                                                                      \
      const char* mensagem;                                                                                  \
    } casos[] = {{"0", "Dias de férias deve ser maior que zero!"}, {"31", "Permitido no máximo 30 dias de férias!"}}; \
    for (const Caso& c : casos) {                                                                            \
      pl::TnResultadoExecucao r = Consultar({{"pDataInicialFerias", "01/07/2025"},                          \
                                             {"pDataPgtoFerias", "27/06/2025"},                              \
                                             {"pFormaCalculo", "1"},                                         \
                                             {"pDiasFerias", c.dias}});                                      \
      EXPECT_EQ(r.Codigo, pl::csParametro) << c.dias << " " << r.Mensagem;                                   \
      EXPECT_EQ(r.Alias, "pDiasFerias");                                                                     \
      EXPECT_NE(r.Mensagem.find(c.mensagem), std::string::npos) << r.Mensagem;                               \
      EXPECT_TRUE(pedidos_.empty());                                                                         \
    }                                                                                                        \
    pl::TnResultadoExecucao r = Consultar({{"pDataInicialFerias", "01/07/2025"}, {"pDataPgtoFerias", "27/06/2025"}, \
                                           {"pFormaCalculo", "1"}, {"pDiasFerias", "10"}, {"pCodigoFuncContr", "3"}}); \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    EXPECT_EQ(Tabela(r, "ConsultaEventoFerias", {"CodigoFuncContr", "DiasFerias"}),                         \
              (std::vector<std::string>{"3|10"}));                                                           \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, AChosenPeriodWithoutReceiptUsesTheFirstOpenOne) {                                          \
    pl::TnResultadoExecucao r = Consultar({{"pCodigoFuncContr", "2"}, {"pPeriodoAquisitivo", "15/06/2025"},  \
                                           {"pDataInicialFerias", "01/07/2025"}, {"pDataPgtoFerias", "27/06/2025"}, \
                                           {"pFormaCalculo", "0"}});                                         \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    EXPECT_EQ(Tabela(r, "ConsultaEventoFerias", {"CodigoFuncContr", "DataInicial", "DiasFerias"}),          \
              (std::vector<std::string>{"2|15/06/2024|30"}));                                                \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, AveragesAreDetailedAndOnlyAveragesListedWithoutTheirMark) {                                \
    CalcularJunho();                                                                                         \
    const auto antes = Rastros();                                                                            \
    /* a chosen period with its receipt: its dates and days, recalculated in simulation */                  \
    pl::TnResultadoExecucao r =                                                                              \
        Consultar({{"pCodigoFuncContr", "7"}, {"pPeriodoAquisitivo", "01/03/2024"}, {"pListar", "1"}});      \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    EXPECT_EQ(Rastros(), antes);                                                                             \
    EXPECT_EQ(Tabela(r, "ConsultaEventoFerias", {"CodigoFuncContr", "DataInicialFerias", "DiasFerias"}),    \
              (std::vector<std::string>{"7|01/07/2025|30"}));                                                \
    const auto todos = Tabela(r, "_MemTableEhEvento", {"CodigoEvento", "EvMedia", "Meses"});                 \
    const auto detalhe = Tabela(r, "_MemTableEhDetEv", {"CodigoEvento", "Utilizado"});                       \
    int medias = 0;                                                                                          \
    for (const std::string& l : todos)                                                                       \
      if (l.find("|1|") != std::string::npos) ++medias;                                                      \
    EXPECT_GE(medias, 1) << ::testing::PrintToString(todos);                                                 \
    EXPECT_GT(todos.size(), static_cast<std::size_t>(medias));                                               \
    EXPECT_FALSE(detalhe.empty());                                                                           \
    r = Consultar({{"pCodigoFuncContr", "7"}, {"pPeriodoAquisitivo", "01/03/2024"}, {"pListar", "0"}});       \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    const auto soMedias = Tabela(r, "_MemTableEhEvento", {"CodigoEvento", "EvMedia"});                       \
    EXPECT_EQ(soMedias.size(), static_cast<std::size_t>(medias)) << ::testing::PrintToString(soMedias);      \
    for (const std::string& l : soMedias) EXPECT_EQ(l.substr(l.size() - 2), "|0") << l;                      \
  }

}  // namespace teste
