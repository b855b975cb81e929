/*
 * Defines a macro that stamps three Google Test cases onto whichever fixture it is given, so the
 * same checks can run against more than one setup. Payroll is calculated first with Calcular,
 * because the provision runs come after it; then Rodar drives each screen by command line and the
 * stored rows are read back through Provisoes or Ler. The first two tests compare amounts, exit
 * codes and messages, the second after adding a CHECK constraint that makes June fail. The last
 * expects exit 2 and an empty CLCVT table, so it needs a database where that table starts empty.
 */
#pragma once
// The demo's May and June provisions through the provision screens, as the
// host runs them: the 13th-salary provision and the vacation provision in
// days of both months in one run each, the values worked out by hand for
// the demo's provision test, and a second run that records the same rows.
#include "staffdesk/tests/support/CasosFolhaDemo.h"

// Fixture must be a test class offering Calcular, Rodar, Especificacao, Provisoes, Ler and
// RecriarDemo, and the macro can be expanded once per class, since the test names are fixed.
// Comments inside the body must stay in block form: the trailing backslashes join the lines, so a
// line comment would swallow the rest. ASSERT inside the rodar lambda leaves only the lambda,
// hence the HasFatalFailure check after the first call. June's vacation row for 1/1 follows from
// 5/12 of 30 = 12.50 days: 4,850.00 / 30 * 12.50 = 2,020.83, a third is 673.61, and 8 % of
// 2,694.44 is 215.56.
#define CASOS_PROVISAO_DEMO(Fixture)                                                                      \
  TEST_F(Fixture, MayAndJuneProvisionsThroughTheProvisionScreens) {                                      \
    for (int periodo : {1, 2})                                                                            \
      for (int empresa : {1, 2}) ASSERT_EQ(Calcular(empresa, periodo).Codigo, 0);                         \
    auto rodar = [&] {                                                                                    \
      for (int empresa : {1, 2}) {                                                                        \
        const std::string e = std::to_string(empresa);                                                    \
        teste_demo::TSaida s = Rodar("run TnmoxDPCalculoProv13 --db " + Especificacao() +                 \
                                     " --var gCodigoEmpresa=" + e + " CodigoEmpresa=" + e + " Empresas=" + \
                                     e + " CompetInicial=05/2025 CompetFinal=06/2025 --yes");             \
        ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                         \
        EXPECT_NE(s.Out.find("Cálculo de Provisão 13° Salário concluído."), std::string::npos) << s.Out;  \
        s = Rodar("run TnMoxDPCalculoProvisaoFeriasEmDias --db " + Especificacao() +                      \
                  " --var gCodigoEmpresa=" + e + " Empresas=" + e +                                       \
                  " pCompetInicial=05/2025 pCompetFinal=06/2025 --yes");                                  \
        ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                         \
        EXPECT_EQ(s.Out.find("Competência: 0"), std::string::npos) << s.Out; /* no failed month */        \
      }                                                                                                   \
    };                                                                                                    \
    rodar();                                                                                              \
    if (HasFatalFailure()) return;                                                                        \
    const auto maio = Provisoes("2025-05-01");                                                            \
    const auto junho = Provisoes("2025-06-01");                                                           \
    const std::pair<const char*, const char*> esperados[] = {                                             \
        {"13 1/1", "5 404.17 1616.67 2020.83"},                                                           \
        {"13 2/4", "5 1000.00 4000.00 5000.00"},                                                          \
        {"FD 1/1 2025-02-01", "4 10.00 1616.67 538.89 577.69 172.44"},                                    \
        {"FD 2/4 2025-01-07", "5 12.50 5000.00 1666.67 1920.00 533.33"},                                  \
    };                                                                                                    \
    for (const auto& [chave, valor] : esperados)                                                          \
      EXPECT_EQ(maio.count(chave) ? maio.at(chave) : "", valor) << chave;                                 \
    EXPECT_EQ(junho.count("13 1/1") ? junho.at("13 1/1") : "", "6 404.17 0.00 2425.00");                  \
    EXPECT_EQ(junho.count("FD 1/1 2025-02-01") ? junho.at("FD 1/1 2025-02-01") : "",                      \
              "5 12.50 2020.83 673.61 722.11 215.56");                                                    \
    /* run again: the same rows */                                                                        \
    rodar();                                                                                              \
    EXPECT_EQ(Provisoes("2025-05-01"), maio);                                                             \
    EXPECT_EQ(Provisoes("2025-06-01"), junho);                                                            \
  } \
                                                                                                          \
  /* May to July 2025 provisioned in one run, June failing: every contract's */                           \
  /* row refused by the database (each contract's error told): June is no   */                            \
  /* month done, the run ends 1 saying which months were kept and from which */                           \
  /* to calculate again; or the month's record of what it read refused: the */                            \
  /* month undone alone, told among the inconsistencies: the run goes on to */                            \
  /* July and ends 1 all the same, in the same words. Also in days. June   */                             \
  /* holds no provision and no record of what it read. May, kept, as one   */                             \
  /* pass gives it: 1/1 (4,850.00) 5/12 of the 13th, 4,850.00 / 12 = 404.17 */                            \
  /* a month, 2,020.83; in days 4/12 of 30 = 10 days, 1,616.67 + a third   */                             \
  /* 538.89, INSS 26.8 % and FGTS 8 % of 2,155.56: 577.69 and 172.44.      */                             \
  TEST_F(Fixture, AProvisionMonthWhoseEveryContractFailedIsToldUndoneAndRecordsNoRead) {                  \
    const char* const p13 = "run TnmoxDPCalculoProv13 --db {db} --var gCodigoEmpresa=1 CodigoEmpresa=1 "  \
                            "Empresas=1 CompetInicial=05/2025 CompetFinal={fim} --yes";                   \
    const char* const dias = "run TnMoxDPCalculoProvisaoFeriasEmDias --db {db} --var gCodigoEmpresa=1 "   \
                             "Empresas=1 pCompetInicial=05/2025 pCompetFinal={fim} --yes";                \
    const char* const leitura = "RESULTADOLEITURA ADD CONSTRAINT CK_JUNHO CHECK (DATAINICIAL IS NULL OR " \
                                "DATAINICIAL <> DATE '2025-06-01')";                                      \
    const std::string tresMeses = "As provisões de 05/2025 e de 07/2025 foram gravadas; as de 06/2025 foram "\
                                  "desfeitas: calcule de novo a partir de 06/2025.";                      \
    const struct {                                                                                        \
      const char *Nome, *Comando, *Restricao, *Fim;                                                       \
      std::string Texto;                                                                                  \
      const char* Maio; /* the key of 1/1's May row */                                                    \
      const char* Valor;                                                                                  \
    } casos[] = {                                                                                         \
        {"13º, cada contrato", p13, "PROVISAO13 ADD CONSTRAINT CK_JUNHO CHECK (COMPET <> DATE '2025-06-01')",\
         "07/2025", tresMeses, "13 1/1", "5 404.17 1616.67 2020.83"},                                     \
        {"13º, o mês", p13, leitura, "07/2025", tresMeses, "13 1/1", "5 404.17 1616.67 2020.83"},  \
        {"férias em dias, cada contrato", dias,                                                           \
         "PROVISAOFERIASEMDIAS ADD CONSTRAINT CK_JUNHO CHECK (COMPET <> DATE '2025-06-01')", "07/2025",   \
         tresMeses, "FD 1/1 2025-02-01", "4 10.00 1616.67 538.89 577.69 172.44"},                         \
        {"férias em dias, o mês", dias, leitura, "07/2025", tresMeses, "FD 1/1 2025-02-01",        \
         "4 10.00 1616.67 538.89 577.69 172.44"},                                                         \
        {"13º, cada contrato, maio e junho", p13,                                                         \
         "PROVISAO13 ADD CONSTRAINT CK_JUNHO CHECK (COMPET <> DATE '2025-06-01')", "06/2025",             \
         "As provisões de 05/2025 foram gravadas; as de 06/2025 foram desfeitas: calcule de novo a partir de "\
         "06/2025.",                                                                                      \
         "13 1/1", "5 404.17 1616.67 2020.83"},                                                           \
    };                                                                                                    \
    auto trocar = [](std::string t, const std::string& de, const std::string& para) {                     \
      for (std::size_t i; (i = t.find(de)) != std::string::npos;) t.replace(i, de.size(), para);          \
      return t;                                                                                           \
    };                                                                                                    \
    bool primeiro = true;                                                                                 \
    for (const auto& k : casos) {                                                                         \
      SCOPED_TRACE(k.Nome);                                                                               \
      if (!primeiro) RecriarDemo();                                                                       \
      primeiro = false;                                                                                   \
      if (HasFatalFailure()) return;                                                                      \
      for (int periodo : {1, 2}) ASSERT_EQ(Calcular(1, periodo).Codigo, 0);                               \
      Ler([&] { pl::ExecutarSQLDireto(std::string("ALTER TABLE ") + k.Restricao); });                     \
      const teste_demo::TSaida s =                                                                        \
          Rodar(trocar(trocar(k.Comando, "{db}", Especificacao()), "{fim}", k.Fim));                      \
      EXPECT_EQ(s.Codigo, 1) << s.Out << s.Err;                                                           \
      EXPECT_NE(s.Err.find(k.Texto), std::string::npos) << s.Out << s.Err;                                \
      /* the screen's last line says it */                                                                \
      std::string ultima = s.Err.substr(0, s.Err.find_last_not_of('\n') + 1);                             \
      ultima = ultima.substr(ultima.rfind('\n') + 1);                                                     \
      EXPECT_NE(ultima.find(k.Texto), std::string::npos) << s.Err;                                        \
      EXPECT_NE(s.Out.find("Competência: 06/2025"), std::string::npos) << s.Out;                          \
      const auto maio = Provisoes("2025-05-01");                                                          \
      EXPECT_EQ(maio.count(k.Maio) ? maio.at(k.Maio) : "", k.Valor);                                      \
      EXPECT_TRUE(Provisoes("2025-06-01").empty());                                                       \
      EXPECT_EQ(Provisoes("2025-07-01").empty(), std::string(k.Fim) == "06/2025");                        \
      Ler([] {                                                                                            \
        EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) FROM RESULTADOLEITURA WHERE TIPORESULTADO = 5 AND "    \
                                  "DATAINICIAL = DATE '2025-06-01'")                                      \
                      ->Fields(0)                                                                         \
                      ->AsInteger(),                                                                      \
                  0);                                                                                     \
      });                                                                                                 \
    }                                                                                                     \
  }                                                                                                       \
                                                                                                          \
  /* The voucher screen through the host: a period it refuses ends with */                                \
  /* exit 2 and the message on its item, and nothing is calculated.      */                                \
  TEST_F(Fixture, VoucherScreenRefusesItsPeriodWithExitTwo) {                                             \
    const std::pair<const char*, const char*> casos[] = {                                                 \
        {"DataInicial=01/03/2024 DataFinal=02/04/2024",                                                   \
         "Parâmetro DataInicial: Data Inicial e Final do Vale Transporte não podem ter mais de 32 dias de "   \
         "diferença!"},                                                                                   \
        {"DataInicial=31/01/2024 DataFinal=20/02/2024", "Data inicial excedeu o limite de um mês antes da " \
                                                        "competência"},                                   \
        {"DataInicial=15/04/2024 DataFinal=01/05/2024", "Data final excedeu o limite de um mês depois da " \
                                                        "competência"},                                   \
        {"DataInicial=20/03/2024 DataFinal=10/03/2024", "Data final não pode ser menor que a data inicial!"}, \
    };                                                                                                    \
    for (const auto& [datas, mensagem] : casos) {                                                         \
      SCOPED_TRACE(datas);                                                                                \
      const teste_demo::TSaida s = Rodar("run TnmoxDPCalculoVtNP --db " + Especificacao() +              \
                                         " --var gCodigoEmpresa=1 Compet=03/2024 Empresas=1 pDescontarMesAnterior=1 " + datas +   \
                                         " --yes");                                                       \
      EXPECT_EQ(s.Codigo, 2) << s.Out << s.Err;                                                           \
      EXPECT_NE((s.Out + s.Err).find(mensagem), std::string::npos) << s.Out << s.Err;                     \
    }                                                                                                     \
    int linhas = -1;                                                                                      \
    Ler([&] { linhas = pl::ExecutarSQL("SELECT COUNT(*) FROM CLCVT")->Fields(0)->AsInteger(); });         \
    EXPECT_EQ(linhas, 0);                                                                                 \
  }
