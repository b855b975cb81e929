/*
 * Seeds revenue rows and size options for two companies, runs the revenue-base query through the
 * screen executor and compares the grid with expected text rows. SetUp builds on the parent
 * fixture, then replaces the contents of both tables, so the share and factor of each expected row
 * follow from the literals here. ConsultarReceitas turns companies, period and optional button
 * clicks into one request. The cases live in a macro, so a concrete fixture for each database can
 * instantiate the same set; the cloud flag is global state that TearDown resets.
 */
#pragma once
// Cases of the INSS revenue-base detail, run unchanged on Firebird and on
// PostgreSQL: the relief revenues of two companies of different sizes.
#include "platform/core/ModeFlags.h"
#include "staffdesk/tests/support/CasosConsultaEventoFerias.h"

namespace teste {

class CasosConsultaReceitaBaseINSS : public CasosConsultaEventoFerias {
 protected:
  // The parent must run first, because the inserts below need whatever it opens and fills.
  void SetUp() override {
    CasosConsultaEventoFerias::SetUp();
    // A skip or a fatal failure inside the parent's SetUp returns from that function alone, so
    // without this test the SQL below would still run, possibly with no database behind it.
    if (IsSkipped() || HasFatalFailure()) return;
    // The expected grids list exact rows, so a leftover revenue row would add a month or change a
    // sum.
    pl::ExecutarSQLDireto("DELETE FROM INSSRECEITA");
    pl::ExecutarSQLDireto("DELETE FROM CFGEMPRESAMOXOPCAO");
    // Size 9 is the one whose factor snaps at the ends in 2024: 3 % gives 1 and 97 % gives 0. The
    // option date lies before the oldest revenue row, 12/2012, so it precedes every period
    // queried.
    pl::ExecutarSQLDireto("INSERT INTO CFGEMPRESAMOXOPCAO (CODIGOEMPRESA, DATAOPCAO, PORTEEMP) VALUES (1, DATE '2010-01-01', 9)");
    // Size 11 keeps the plain rule 1 - share, so the same 3 % and 97 % give 0,97 and 0,03.
    pl::ExecutarSQLDireto("INSERT INTO CFGEMPRESAMOXOPCAO (CODIGOEMPRESA, DATAOPCAO, PORTEEMP) VALUES (2, DATE '2010-01-01', 11)");
    // Each row serves an expectation: 3, 97 and 50 % for the limits and the middle, a zero total
    // for the division, 2012 for the time before the law, and company 2 in March split in two
    // sequences.
    struct Receita {
      int empresa;
      const char* compet;
      int seq;
      // The share is base over total after summing a month: 25 + 25 over 50 + 50 gives 50 % and
      // factor 0,5. With total 0 the expected share is 0 and the factor 1.
      double base, total;
    } receitas[] = {
        {1, "2024-01-01", 1, 3, 100},  {1, "2024-02-01", 1, 97, 100}, {1, "2024-03-01", 1, 50, 100},
        {1, "2024-04-01", 1, 10, 0},   {1, "2012-12-01", 1, 3, 100},  {2, "2024-01-01", 1, 3, 100},
        {2, "2024-02-01", 1, 97, 100}, {2, "2024-03-01", 1, 25, 50},  {2, "2024-03-01", 2, 25, 50},
    };
    // The month goes into the text as a date literal, while the other values are bound; the array
    // carries no names, so its order must match :E, :S, :B, :T.
    for (const Receita& r : receitas)
      pl::ExecutarSQLDireto(std::string("INSERT INTO INSSRECEITA (CODIGOEMPRESA, COMPET, SEQ, RECEITABASECALCINSS, "
                                        "RECEITATOTAL) VALUES (:E, DATE '") + r.compet + "', :S, :B, :T)",
                            pl::VarArrayOf({r.empresa, r.seq, r.base, r.total}));
  }
  void TearDown() override {
    // The cloud case has an ASSERT while the flag is on, and a failure there leaves before its own
    // reset. Resetting here keeps later tests out of cloud mode.
    pl::SetEhCloud(false);
    CasosConsultaEventoFerias::TearDown();
  }

  // Companies are a list split by ";" and months are MM/YYYY, with both ends included: 01/2024 to
  // 03/2024 yields three months. Without buttons the request carries no clicks.
  pl::TnResultadoExecucao ConsultarReceitas(const std::string& empresas, const std::string& inicio,
                                            const std::string& fim, std::vector<std::string> botoes = {}) {
    pl::TnPedidoExecucao p;
    p.Tela = "actTnMoxDPConsultaReceitaBaseINSS";
    p.Valores = {{"pCodigoEmpresa", empresas}, {"pDataInicial", inicio}, {"pDataFinal", fim}};
    p.Botoes = std::move(botoes);
    return pl::ExecutarTela(p);
  }
};

// The row indexes follow the layout outside cloud mode: header of company 1 at 0, its three months
// at 1 to 3, header of company 2 at 4. A new month in the seed would shift them. Cloud mode has no
// headers, hence six rows for two companies and three months. Company 1 with 3 % gives 1 in 2024
// but 0,97 in 12/2012, which pins the date limit. A period without revenue gives no rows, not even
// a header.
#define CASOS_CONSULTA_RECEITA_BASE_INSS(Fixture)                                                             \
  TEST_F(Fixture, ReceitaBaseFactorBySharePeriodAndSizeWithCompanyHeaders) {                                 \
    pl::TnResultadoExecucao r = ConsultarReceitas("1;2", "01/2024", "03/2024");                              \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    /* size 9 after the law: 3 % counts as none, 97 % as all; size 11: 1 - share; two rows summed */       \
    EXPECT_EQ(Tabela(r, "ConsultaReceitaBaseINSS",                                                           \
                     {"PintarEmp", "CodigoEmpresa", "Compet", "PercReceita", "FatorAplicado", "Origem"}),    \
              (std::vector<std::string>{"1|1||||", "0||01/01/2024|3|1|DP", "0||01/02/2024|97|0|DP",            \
                                        "0||01/03/2024|50|0,5|DP", "1|2||||", "0||01/01/2024|3|0,97|DP",      \
                                        "0||01/02/2024|97|0,03|DP", "0||01/03/2024|50|0,5|DP"}));             \
    const auto nomes = Tabela(r, "ConsultaReceitaBaseINSS", {"NomeEmpresa"});                                \
    EXPECT_EQ(nomes[0], "Comércio Demonstração Ltda  -  Porte Empresa: 9");                                  \
    EXPECT_EQ(nomes[4], "Indústria Demonstração S.A.  -  Porte Empresa: 11");                                \
    EXPECT_EQ(nomes[1], "");                                                                                 \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, ReceitaBaseBeforeTheLawAndWithoutTotalRevenue) {                                           \
    pl::TnResultadoExecucao r = ConsultarReceitas("1", "12/2012", "12/2012");                                \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    EXPECT_EQ(Tabela(r, "ConsultaReceitaBaseINSS", {"Compet", "PercReceita", "FatorAplicado"}),              \
              (std::vector<std::string>{"", "01/12/2012|3|0,97"}));                                        \
    r = ConsultarReceitas("1", "04/2024", "04/2024");                                                        \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    EXPECT_EQ(Tabela(r, "ConsultaReceitaBaseINSS", {"Compet", "PercReceita", "FatorAplicado"}),              \
              (std::vector<std::string>{"", "01/04/2024|0|1"}));                                           \
    r = ConsultarReceitas("2", "05/2024", "06/2024");                                                        \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    EXPECT_TRUE(Tabela(r, "ConsultaReceitaBaseINSS", {"Compet"}).empty());                                   \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, ReceitaBaseCloudListsOneRowPerCompetenceAndTheReportGetsTheList) {                         \
    pl::SetEhCloud(true);                                                                                    \
    pl::TnResultadoExecucao r = ConsultarReceitas("1;2", "01/2024", "03/2024");                              \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    EXPECT_EQ(Tabela(r, "ConsultaReceitaBaseINSS", {"CODIGOEMPRESA", "FATORAPLICADO"}),                      \
              (std::vector<std::string>{"1|1", "1|0", "1|0,5", "2|0,97", "2|0,03", "2|0,5"}));                \
    pl::SetEhCloud(false);                                                                                   \
    r = ConsultarReceitas("1", "01/2024", "01/2024", {"Avançar", "Avançar", "Avançar"});                     \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    bool relatorio = false;                                                                                  \
    for (const std::string& a : r.Arquivos)                                                                  \
      if (a.find("nmoxRRReceitaBaseINSS") != std::string::npos) relatorio = true;                            \
    EXPECT_TRUE(relatorio) << ::testing::PrintToString(r.Arquivos);                                          \
  }

}  // namespace teste
