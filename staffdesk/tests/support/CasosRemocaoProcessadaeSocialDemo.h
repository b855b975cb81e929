/*
 * Describes removals of payroll results as rows of data and supplies the tests that play them out.
 * The preamble macro is expanded inside each test, so its lambdas work on that test's own database
 * copy, reader and list of commands followed. A row is played on two copies: one calculated
 * without the results to be removed, whose events in force and closings become the reference, and
 * one processed, stripped of those results and mended by following the commands in the notices.
 * Both have to end equal. Each stage is transmitted before the next builds on it, and a
 * transmission has passed when it returns an empty text.
 */
#pragma once
// The screens that take results away without calculating (a calculation
// period deleted, an automated run reverted, calculated events excluded, the
// 13th's period deleted), run after eSocial processed what was made of those
// results: following only what the program names, command by command as
// printed, eSocial ends holding what one pass over a fresh copy where the
// removed results never existed leaves there, every file valid against the
// official schemas and read back through the lot returns. Then the month
// that keeps contracts in force without a monthly period, the stale list of
// a closed apuração, the calculation refused for a closed apuração, and a
// termination paid in the next month by its payment date. Included by the
// Firebird and PostgreSQL programs.
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "staffdesk/tests/support/CasosFolhaDemoUmaPassagem.h"
#include "staffdesk/tests/support/CasosProcessadoeSocialDemo.h"

namespace teste_remocao_processada {

// A calculation of the company's period of a kind and competence
// ("MM/AAAA"), the contracts of the screen's item ("" all).
struct TCalculo {
  // Together with the competence this finds the period, whose number the rows do not carry.
  // calcularTodos stops the row when the search gives 0, so a period must come with the demo data
  // or be listed in Novos. In the rows below 1 is the monthly payroll, 8 the advance, and 20 and
  // 21 the two instalments of the 13th.
  int Tipo;
  // The month of the period, not of its payment. The December payroll of company 2 is "12/2025"
  // here although it is paid on 07/01/2026, and so its figure stands under "2026-01" in Pagos,
  // which is written year first.
  const char* Competencia;
  // Contract numbers parted by semicolons, as in "1;2;6;7". A list is also the way to leave
  // someone out: for contract 7 removed from June, the one pass calculates "1;2;3;4;5;6". Use ""
  // for everybody, not a null pointer, as the rows do.
  const char* Funcs;
};

// One removal with all that is needed to play and judge it. The rows are written with designated
// initialisers, which must follow the order of the fields here: moving a field means moving it in
// each row. The fields from Pagos on may be left out, and then nothing is checked for them. What
// must hold between the fields is that Calculos less the effect of Remocao equals Uma; if the two
// disagree, the comparison of the copies fails although the program did its work.
struct TCaso {
  // Goes into the trace of the row, so a failure anywhere in the loop says which removal it
  // belongs to. It has no effect on the run.
  const char* Nome;
  // Used for each step the loop builds itself: creating, calculating, generating, reopening,
  // transmitting and reading the CPFs. The text of Remocao carries its own company number and is
  // not filled in from here, so the two have to be changed together, or the removal would strike a
  // company other than the one compared.
  int Empresa;
  // Created before the calculations of either copy; one that already exists is left alone. Both
  // copies get them so that they start alike. In the first row January 2026 therefore exists in
  // the one-pass copy too, without a calculation, while in the other copy the removal deletes it:
  // eSocial must end the same, since a period without results gives no event.
  std::vector<std::pair<int, const char*>> Novos = {};  // periods created in both copies (kind, competence)
  // Calculated in the order written, and the order matters: the second instalment of the 13th
  // takes off what the first paid, so kind 20 stands before 21. Everything here is generated, sent
  // and processed before the removal, which makes the removal reach events that already have a
  // receipt.
  std::vector<TCalculo> Calculos;                       // the copy processed before the removal
  // These are walked three times: the remunerations of all the months, then the payments of all,
  // then the closings. A payment may rest on the remuneration of an earlier month, and a closed
  // month takes no more events, hence no month is finished before the next is begun. A month whose
  // only movement is a payment has to be listed as well, such as 01/2026 for the payroll of
  // December. The text must start with two digits, as "12" there adds the annual remuneration and
  // the annual closing.
  std::vector<const char*> Meses;                       // months generated, in both copies
  // Reopened by hand and transmitted before the removal, as the removal strikes results of an
  // apuração already closed. 12981 stands for the monthly apuração and 12982 for the annual one.
  // Other months that the removal reaches through payments are not listed, because reopening them
  // is part of what the followed commands must do. The last row shows it: only the annual apuração
  // of 2025 is reopened here, the monthly one of 12/2025 is reopened on the road, and it then
  // appears in Abertos.
  std::vector<std::pair<const char*, const char*>> Reabrir;  // after processing: competence, 12981/12982
  // A whole command line, with {db} replaced first and {recordsdesk} after it. The text put in for
  // {db} brings its own leading space, so it is written right after the screen name; that of
  // {recordsdesk} does not end in one, so a space has to follow it. A row that loads the second
  // plug-in has that part before the word run. The --yes at the end answers the confirmation, as
  // nobody is there to do so.
  std::string Remocao;              // the screen ({db}: " --db ...", {recordsdesk}: that plug-in loaded too)
  // Each text must occur in the output of the removal itself; what the followed commands print
  // later does not count. They are plain substrings, so accents and brackets must match the
  // program's wording. "que o exclui (S-3000)" stands for an event that loses all its content,
  // "que o retifica" for one that keeps a part, like the July payment which goes on with the
  // advance alone.
  std::vector<std::string> Nomeia;  // what its notices say
  // What would have been calculated had the removed results never been. In the row of the reverted
  // December run it keeps both instalments of the 13th and leaves out the monthly payroll; in the
  // row of contract 7 it keeps June for the other six. The events in force after this pass are the
  // reference for the mended copy. Two copies could agree and both be wrong, and for that the
  // figures in the fields below are stated independently.
  std::vector<TCalculo> Uma;        // one pass, the removed results never calculated
  // Figures after the road, worked by hand: contract, perApur, the net paid
  // in cents (-1: no payment in force).
  std::vector<std::tuple<int, const char*, long long>> Pagos = {};
  // contract, perApur, the demonstratives of the remuneration in force.
  std::vector<std::tuple<int, const char*, std::set<std::string>>> Demonstrativos = {};
  // Months the road reopens and leaves open, awaiting their calculation:
  // contracts in force and nothing declared left (no month without
  // movement), as one pass leaves them never closed.
  std::vector<const char*> Abertos = {};
};

// 1/2's and 1/5's July advance: 40 % of 3,900.00 = 1,560.00 and of 9,500.00
// = 3,800.00, no tax withheld; 1/2's June net 3,458.84 paid with it in July
// when only 1/7's events go: 5,018.84. 2/1's December payroll paid on
// 07/01/2026: 6,200.00, INSS 677.60 (the 2025 table's four bands: 113.85 +
// 114.83 + 167.63 + 281.28), IRRF by the payment's year: (6,200.00 - 677.60)
// x 27.5 % - 908.73 = 609.93, less the reduction of Lei 15.270/2025 978.62 -
// 0.133145 x 6,200.00 = 153.12: 456.81; net 5,065.59. 2/4's first
// instalment of the 13th: 12,000.00 / 2 = 6,000.00, nothing withheld.
inline std::vector<TCaso> Casos() {
  // Shared by the two June rows, the second of which appends pCodigoFuncContr=7 to narrow it to
  // one contract. Period 2 must be the one that kind 1 and 06/2025 lead to, since the calculation
  // looks the period up and this text fixes it. The events 1..9999 take everything calculated, so
  // a contract keeps no result and its S-1200 has to be excluded, not rectified. The demonstrative
  // "2-1" expected of contract 1 in the second row carries this period and that contract.
  const std::string excluirJunho =
      "run TnMoxDPExcluirEventos{db} --selecao CodigoEmpresa=1 pCodigoEmpresa=1 pCodigoPerCalculo=2 "
      "pCodigoEvento=1..9999 --yes";
  // The June payroll is paid in July, in the same payment as the July advance, and that is what
  // makes these two the pair to test. With June gone for everybody, 1/2 and 1/5 keep a July
  // payment of the advance alone, which calls for a rectification, while 1/1 has nothing left
  // there (-1), which calls for an exclusion. The row of contract 7 cannot reuse junho for its one
  // pass, because that takes all contracts, and writes its own list.
  const TCalculo junho{1, "06/2025", ""}, adiantamento{8, "07/2025", ""};
  return {
      {.Nome = "o período mensal de janeiro excluído depois de processado",
       .Empresa = 2,
       .Novos = {{1, "12/2025"}, {1, "01/2026"}},
       .Calculos = {{1, "12/2025", ""}, {1, "01/2026", ""}},
       .Meses = {"12/2025", "01/2026"},
       .Reabrir = {{"01/2026", "12981"}},
       .Remocao = "run TnMoxDPExcluirPeriodoCalculoAutomatico{db} pCodigoTipoCalc=1 pCompetencia=01/2026 "
                  "pEmpresas=2 pIntegracaoContabil=0 --yes",
       .Nomeia = {"que o exclui (S-3000)"},
       .Uma = {{1, "12/2025", ""}},
       .Pagos = {{1, "2026-01", 506559}},
       .Demonstrativos = {{1, "2026-01", {}}, {4, "2026-01", {}}, {5, "2026-01", {}}}},
      {.Nome = "o cálculo automatizado de dezembro revertido depois de processado",
       .Empresa = 1,
       .Novos = {{1, "12/2025"}},
       .Calculos = {{20, "11/2025", "1;2;6;7"}, {21, "12/2025", "1;2;6;7"}, {1, "12/2025", ""}},
       .Meses = {"11/2025", "12/2025", "01/2026"},
       .Reabrir = {{"12/2025", "12981"}},
       .Remocao = "{recordsdesk} run TnMoxDPCalculoAutomatizadoFolha{db} --selecao CodigoEmpresa=1 "
                  "pCodigoConfig=1 pDataInicial=12/2025 --sem-executar --botao REVERTER --yes",
       .Nomeia = {"Exclusão de Período de Cálculo - 12/2025", "que o exclui (S-3000)"},
       .Uma = {{20, "11/2025", "1;2;6;7"}, {21, "12/2025", "1;2;6;7"}},
       .Pagos = {{1, "2026-01", -1}, {5, "2026-01", -1}},
       .Demonstrativos = {{1, "2025-12", {}}, {1, "2025", {"6-1", "7-1"}}},
       .Abertos = {"01/2026"}},
      {.Nome = "os eventos de junho excluídos depois de processados",
       .Empresa = 1,
       .Calculos = {junho, adiantamento},
       .Meses = {"06/2025", "07/2025"},
       .Reabrir = {{"06/2025", "12981"}},
       .Remocao = excluirJunho,
       .Nomeia = {"que o exclui (S-3000)", "que o retifica"},
       .Uma = {adiantamento},
       .Pagos = {{2, "2025-07", 156000}, {5, "2025-07", 380000}, {1, "2025-07", -1}},
       .Demonstrativos = {{1, "2025-06", {}}, {2, "2025-06", {}}}},
      {.Nome = "os eventos de junho de 1/7 excluídos depois de processados",
       .Empresa = 1,
       .Calculos = {junho, adiantamento},
       .Meses = {"06/2025", "07/2025"},
       .Reabrir = {{"06/2025", "12981"}},
       .Remocao = excluirJunho + " pCodigoFuncContr=7",
       .Nomeia = {"que o exclui (S-3000)"},
       .Uma = {{1, "06/2025", "1;2;3;4;5;6"}, adiantamento},
       .Pagos = {{7, "2025-07", -1}, {2, "2025-07", 501884}},
       .Demonstrativos = {{7, "2025-06", {}}, {1, "2025-06", {"2-1"}}}},
      {.Nome = "o período da 2ª parcela do 13º excluído depois de processado",
       .Empresa = 2,
       .Calculos = {{20, "11/2025", "4"}, {21, "12/2025", "4"}},
       .Meses = {"11/2025", "12/2025"},
       .Reabrir = {{"12/2025", "12982"}},
       .Remocao = "run TnMoxDPExcluirPeriodoCalculoAutomatico{db} pCodigoTipoCalc=21 pCompetencia=12/2025 "
                  "pEmpresas=2 pIntegracaoContabil=0 --yes",
       .Nomeia = {"que o retifica", "que o exclui (S-3000)", "pEventoInicialPeriodico=12002"},
       .Uma = {{20, "11/2025", "4"}},
       .Pagos = {{4, "2025-11", 600000}, {4, "2025-12", -1}},
       .Demonstrativos = {{4, "2025", {"6-4"}}},
       .Abertos = {"12/2025"}},
  };
}

}  // namespace teste_remocao_processada

// What the cases share beside the processed cases' preamble: the company's
// periods created and calculated, its months generated as a clerk generates
// them (the remunerations, December's annual one too, then the payments,
// then the closings; a closing the rules refuse ends 1 and is left), the
// commands the notices of a run quote followed as printed until none is
// new, and the months closed after them.
#define CASOS_REMOCAO_PROCESSADA_PREAMBULO()                                                               \
  CASOS_PROCESSADO_PREAMBULO();                                                                            \
  const std::string recordsdesk = "--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN);                   \
  auto gerar = [&](int empresa, const std::string& compet, const std::string& eventos) {                   \
    return Rodar(recordsdesk + " run TnMoxDPeSocialGerarEventosIniciaisPeriodicos" + db +                  \
                 " pCodigoEmpresa=" + std::to_string(empresa) + " pCompet=" + compet +                     \
                 " 'pEventoInicialPeriodico=" + eventos + "' --yes");                                      \
  };                                                                                                       \
  auto gerarMeses = [&](int empresa, const std::vector<const char*>& competencias) {                       \
    for (const char* c : competencias) {                                                                   \
      gerar(empresa, c, "12001");                                                                          \
      if (std::string(c).substr(0, 2) == "12") gerar(empresa, c, "12002");                                 \
    }                                                                                                      \
    for (const char* c : competencias) gerar(empresa, c, "1210");                                          \
    for (const char* c : competencias)                                                                     \
      gerar(empresa, c, std::string(c).substr(0, 2) == "12" ? "12991;12992" : "12991");                    \
  };                                                                                                       \
  auto periodoDo = [&](int empresa, int tipo, const std::string& compet) {                                 \
    int p = 0;                                                                                             \
    Ler([&] { p = teste_demo::PeriodoDoTipo(empresa, tipo, compet); });                                    \
    return p;                                                                                              \
  };                                                                                                       \
  auto criar = [&](int empresa, int tipo, const std::string& compet) {                                     \
    if (periodoDo(empresa, tipo, compet) == 0)                                                             \
      rodar("run TnMoxDPCriarPeriodoCalculoAutomatico" + db + " pCodigoTipoCalc=" + std::to_string(tipo) + \
            " pCompetencia=" + compet + " pEmpresas=" + std::to_string(empresa));                          \
    return periodoDo(empresa, tipo, compet);                                                               \
  };                                                                                                       \
  auto calcularTodos = [&](int empresa, const std::vector<teste_remocao_processada::TCalculo>& calculos) { \
    for (const teste_remocao_processada::TCalculo& k : calculos) {                                         \
      const int p = periodoDo(empresa, k.Tipo, k.Competencia);                                             \
      ASSERT_NE(p, 0) << k.Tipo << " " << k.Competencia;                                                   \
      calcular(empresa, p, k.Funcs);                                                                       \
    }                                                                                                      \
  };                                                                                                       \
  /* Every command the notices of `saida` quote, run as printed, then those */                             \
  /* the runs' own notices quote, each once, in order; what they said. */                                  \
  std::vector<std::string> seguidos;                                                                       \
  auto seguir = [&](std::string saida) {                                                                   \
    std::string tudo;                                                                                      \
    for (int volta = 0; volta < 4; ++volta) {                                                              \
      std::string novos;                                                                                   \
      for (const std::string& c : passos(saida))                                                           \
        if (std::find(seguidos.begin(), seguidos.end(), c) == seguidos.end()) {                            \
          SCOPED_TRACE(c);                                                                                 \
          seguidos.push_back(c);                                                                           \
          novos += rodarPasso(c).Out;                                                                      \
        }                                                                                                  \
      if (novos.empty()) break;                                                                            \
      tudo += novos;                                                                                       \
      saida = novos;                                                                                       \
    }                                                                                                      \
    return tudo;                                                                                           \
  };                                                                                                       \
  auto fechar = [&](int empresa, const std::vector<const char*>& competencias) {                           \
    for (const char* c : competencias)                                                                     \
      gerar(empresa, c, std::string(c).substr(0, 2) == "12" ? "12991;12992" : "12991");                    \
  };                                                                                                       \
  (void)criar;                                                                                             \
  (void)calcularTodos;                                                                                     \
  (void)seguir;                                                                                            \
  (void)fechar;                                                                                            \
  (void)gerarMeses

// Defines the tests for the fixture class named in the argument, so each database program expands
// it once with its own. Each test expands the preamble first and needs the names it declares. Each
// line but the last must end in a backslash, and comments inside need the block form, since a line
// comment would swallow the lines joined after it. In the first test seguidos is emptied for each
// row: seguir skips commands already in it, and one followed for an earlier row would be left out.
// Running them again must then leave no new transaction after the code taken by ultima.
#define CASOS_REMOCAO_PROCESSADA_ESOCIAL_DEMO(Fixture)                                                     \
  /* One row per removal screen: copy B one pass without the removed */                                    \
  /* results, copy A the first pass processed, the months reopened, the */                                 \
  /* removal, then only what the program names, as printed; the events */                                  \
  /* in force in eSocial the same. Every step run again writes nothing */                                  \
  /* (no second S-3000 of a receipt already excluded). */                                                  \
  TEST_F(Fixture, ARemovalAfterProcessingIsMendedInESocialAsOnePassWithoutTheRemovedResults) {             \
    CASOS_REMOCAO_PROCESSADA_PREAMBULO();                                                                  \
    for (const teste_remocao_processada::TCaso& k : teste_remocao_processada::Casos()) {                   \
      SCOPED_TRACE(k.Nome);                                                                                \
      const int e = k.Empresa;                                                                             \
      /* copy B */                                                                                         \
      copiaNova();                                                                                         \
      for (const auto& [tipo, compet] : k.Novos) criar(e, tipo, compet);                                   \
      calcularTodos(e, k.Uma);                                                                             \
      carga(e);                                                                                            \
      gerarMeses(e, k.Meses);                                                                              \
      ASSERT_EQ(transmitir(e), "");                                                                        \
      const auto umaPassada = leitor->EmVigor();                                                           \
      const auto fechamentosUmaPassada = leitor->Fechamentos();                                            \
      /* copy A */                                                                                         \
      copiaNova();                                                                                         \
      for (const auto& [tipo, compet] : k.Novos) criar(e, tipo, compet);                                   \
      calcularTodos(e, k.Calculos);                                                                        \
      carga(e);                                                                                            \
      gerarMeses(e, k.Meses);                                                                              \
      ASSERT_EQ(transmitir(e), "");                                                                        \
      for (const auto& [compet, evento] : k.Reabrir) reabrir(e, compet, evento);                           \
      ASSERT_EQ(transmitir(e), "");                                                                        \
      std::string comando = pl::StringReplace(k.Remocao, "{db}", db);                                      \
      comando = pl::StringReplace(comando, "{recordsdesk}", recordsdesk);                                  \
      const teste_demo::TSaida r = rodar(comando);                                                         \
      for (const std::string& texto : k.Nomeia)                                                            \
        EXPECT_NE(r.Out.find(texto), std::string::npos) << texto << "\n" << r.Out;                         \
      seguidos.clear();                                                                                    \
      const std::string caminho = seguir(r.Out);                                                           \
      EXPECT_FALSE(seguidos.empty()) << r.Out;                                                             \
      fechar(e, k.Meses);                                                                                  \
      EXPECT_EQ(transmitir(e), "") << caminho;                                                             \
      EXPECT_EQ(leitor->EmVigor(), umaPassada) << r.Out << caminho;                                        \
      EXPECT_EQ(leitor->Fechamentos(), fechamentosUmaPassada) << r.Out << caminho;                         \
      /* a month left open is told so, with why, by the removal and by the */                              \
      /* generation that reopened it */                                                                    \
      for (const std::string m : k.Abertos) {                                                              \
        SCOPED_TRACE(m);                                                                                   \
        const std::string semMovimento =                                                                   \
            "a competência não tem remuneração \\(S-1200\\) nem pagamento \\(S-1210\\), e [0-9]+ "         \
            "contrato\\(s\\) da empresa estão em vigor nela";                                              \
        const std::string removida = "O fechamento S-1299 de " + m +                                       \
                                     " \\(transação [0-9]+\\) foi processado pelo eSocial: a geração "     \
                                     "dos eventos acima reabre a competência antes deles \\(S-1298\\) "    \
                                     "e a deixa aberta, à espera do cálculo dela; sem eles, " +            \
                                     semMovimento;                                                         \
        EXPECT_TRUE(std::regex_search(r.Out, std::regex(removida))) << r.Out;                              \
        const std::string aberta = "período " + m +                                                        \
                                   ": fechado pelo S-1299 processado \\(transação [0-9]+\\), reaberto "    \
                                   "pela reabertura S-1298 \\(transação [0-9]+\\) antes do evento "        \
                                   "S-3000, e deixado aberto no eSocial, à espera do cálculo da "          \
                                   "competência. Empresa " +                                               \
                                   std::to_string(e) + " competência " + m +                               \
                                   ": fechamento \\(S-1299\\) não gerado. A" + semMovimento.substr(1);     \
        EXPECT_TRUE(std::regex_search(caminho, std::regex(aberta))) << caminho;                            \
        EXPECT_FALSE(leitor->Fechado(m.substr(3) + "-" + m.substr(0, 2)));                                 \
      }                                                                                                    \
      for (const auto& [contrato, per, liquido] : k.Pagos)                                                 \
        EXPECT_EQ(leitor->Pago(cpfDe(e, contrato), per), liquido) << contrato << " " << per;               \
      for (const auto& [contrato, per, dms] : k.Demonstrativos)                                            \
        EXPECT_EQ(leitor->Demonstrativos(cpfDe(e, contrato), per), dms) << contrato << " " << per;         \
      /* Run again, each step records nothing. */                                                          \
      const long long antes = ultima(e);                                                                   \
      for (const std::string& c : seguidos) rodarPasso(c);                                                 \
      EXPECT_EQ(depois(e, antes), std::vector<std::string>{}) << caminho;                                  \
    }                                                                                                      \
  }                                                                                                        \
                                                                                                           \
  /* Company 2's December 2025 with 2/1, 2/4 and 2/5 in force, no monthly */                               \
  /* period and its only payment (the 13th) moved to 05/01/2026: the */                                    \
  /* month's closing is not recorded, naming the contracts and the period */                               \
  /* to create (the command quoted runs as printed); the annual closing is. */                             \
  TEST_F(Fixture, AMonthWithContractsInForceAndOnlyTheAnnualRemunerationIsNotClosedWithoutMovement) {      \
    CASOS_REMOCAO_PROCESSADA_PREAMBULO();                                                                  \
    sql("UPDATE PERIODOCALCULO SET DATAPGTO = DATE '2026-01-05' WHERE CODIGOEMPRESA = 2 AND "              \
        "CODIGOPERCALCULO = 7");                                                                           \
    calcular(2, 6, "4");                                                                                   \
    calcular(2, 7, "4");                                                                                   \
    carga(2);                                                                                              \
    gerarMeses(2, {"11/2025"});                                                                            \
    periodicos(2, "12/2025", "12002");                                                                     \
    periodicos(2, "12/2025", "1210");                                                                      \
    const teste_demo::TSaida s = periodicos(2, "12/2025", "12991;12992", 1);                               \
    EXPECT_NE(                                                                                             \
        s.Out.find("Empresa 2 competência 12/2025: fechamento (S-1299) não gerado. A competência não " \
                   "tem remuneração (S-1200) nem pagamento (S-1210), e 3 contrato(s) da empresa estão " \
                   "em vigor nela (empresa/contrato: 2/1, 2/4, 2/5)"),                                     \
        std::string::npos)                                                                                 \
        << s.Out;                                                                                          \
    const std::string fechamentos =                                                                        \
        "SELECT COALESCE(D.INDAPURACAO, 1) FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS1299 D ON "           \
        "D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE " \
        "T.CODIGOEMPRESA = 2 AND D.COMPET = DATE '2025-12-01' ORDER BY 1";                                 \
    EXPECT_EQ(linhas(fechamentos), std::vector<std::string>{"2"});                                         \
    EXPECT_EQ(transmitir(2), "");                                                                          \
    EXPECT_TRUE(leitor->Fechado("anual 2025"));                                                            \
    EXPECT_FALSE(leitor->Fechado("2025-12"));                                                              \
    const std::regex criacao("\\((TnMoxDPCriarPeriodoCalculoAutomatico [^)]*)\\)");                        \
    std::smatch m;                                                                                         \
    ASSERT_TRUE(std::regex_search(s.Out, m, criacao)) << s.Out;                                            \
    rodarPasso(m[1]);                                                                                      \
    EXPECT_NE(periodoDo(2, 1, "12/2025"), 0);                                                              \
  }                                                                                                        \
                                                                                                           \
  /* 2/4 raised to 12,300.00 after the 13th of company 2 was processed and */                              \
  /* its apurações closed: the stale list names each 13th's period with the */                           \
  /* reopening of its apuração (the annual one for the 2nd instalment) */                                \
  /* before the calculation; every command it quotes, and then those the */                                \
  /* calculations' notices quote, run as printed, and eSocial ends as one */                               \
  /* pass at 12,300.00: 1st instalment 6,150.00 paid in November; the 13th */                              \
  /* 12,300.00, INSS 951.63 (the ceiling), IRRF (12,300.00 - 951.63) x */                                  \
  /* 27.5 % - 908.73 = 2,212.07, so December pays 12,300.00 - 951.63 - */                                  \
  /* 2,212.07 - 6,150.00 = 2,986.30. */                                                                    \
  TEST_F(Fixture, TheStaleListOfAClosedApuracaoNamesItsReopeningAndEveryCommandRunsAsPrinted) {            \
    CASOS_REMOCAO_PROCESSADA_PREAMBULO();                                                                  \
    const std::vector<const char*> meses13 = {"11/2025", "12/2025"};                                       \
    const std::string aumento =                                                                            \
        "UPDATE FUNCSALARIO SET VALORSAL = 12300 WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 4";         \
    sql(aumento);                                                                                          \
    calcular(2, 6, "4");                                                                                   \
    calcular(2, 7, "4");                                                                                   \
    carga(2);                                                                                              \
    gerarMeses(2, meses13);                                                                                \
    ASSERT_EQ(transmitir(2), "");                                                                          \
    const auto umaPassada = leitor->EmVigor();                                                             \
    copiaNova();                                                                                           \
    calcular(2, 6, "4");                                                                                   \
    calcular(2, 7, "4");                                                                                   \
    carga(2);                                                                                              \
    gerarMeses(2, meses13);                                                                                \
    ASSERT_EQ(transmitir(2), "");                                                                          \
    ASSERT_TRUE(leitor->Fechado("anual 2025"));                                                            \
    sql(aumento);                                                                                          \
    teste_demo::TSaida s = rodar("run TnMoxDPResultadosDesatualizados" + db + " pCodigoEmpresa=2");        \
    EXPECT_NE(s.Out.find("O período de apuração do eSocial do ano 2025 está fechado: reabra-o antes "  \
                         "(TnMoxDPeSocialGerarEventosAberturaFechamento pTipoEvento=1 pCompetIni=12/2025 " \
                         "pEventoInicialPeriodico=12982 pEmpresas=2). Calcule de novo (contrato 4): "      \
                         "TnmoxDPCalculo --selecao CodigoEmpresa=2 --selecao CodigoPerCalculo=7 Funcs=4"), \
              std::string::npos)                                                                           \
        << s.Out;                                                                                          \
    /* the list followed line by line, first line first, as printed */                                     \
    std::string avisos;                                                                                    \
    const std::regex linha("\\[Aviso\\] 1\\. Empresa .*");                                                 \
    const std::regex reabertura("\\((TnMoxDPeSocialGerarEventosAberturaFechamento [^)]*)\\)");             \
    for (int passo = 0; passo < 6; ++passo) {                                                              \
      s = rodar("run TnMoxDPResultadosDesatualizados" + db + " pCodigoEmpresa=2");                         \
      std::smatch m;                                                                                       \
      if (!std::regex_search(s.Out, m, linha)) break;                                                      \
      const std::string l = m.str();                                                                       \
      SCOPED_TRACE(l);                                                                                     \
      std::smatch r;                                                                                       \
      if (std::regex_search(l, r, reabertura)) {                                                           \
        avisos += rodarPasso(r[1]).Out;                                                                    \
        ASSERT_EQ(transmitir(2), "");                                                                      \
      }                                                                                                    \
      const std::size_t c = l.find("): TnmoxDPCalculo ");                                                  \
      ASSERT_NE(c, std::string::npos);                                                                     \
      std::string calculo = l.substr(c + 3);                                                               \
      calculo = calculo.substr(0, calculo.rfind(" (Empresa:"));                                            \
      avisos += rodarPasso(calculo).Out;                                                                   \
    }                                                                                                      \
    EXPECT_EQ(s.Out.find("Resultados desatualizados: leram"), std::string::npos) << s.Out;                 \
    const std::string caminho = seguir(avisos);                                                            \
    fechar(2, meses13);                                                                                    \
    EXPECT_EQ(transmitir(2), "") << avisos << caminho;                                                     \
    EXPECT_EQ(leitor->EmVigor(), umaPassada) << avisos << caminho;                                         \
    EXPECT_EQ(leitor->Pago(cpfDe(2, 4), "2025-11"), 615000);                                               \
    EXPECT_EQ(leitor->Pago(cpfDe(2, 4), "2025-12"), 298630);                                               \
    EXPECT_TRUE(leitor->Fechado("anual 2025"));                                                            \
  }                                                                                                        \
                                                                                                           \
  /* A calculation asked for a period whose eSocial apuração is closed (a */                               \
  /* processed S-1299: June of company 1, the annual one of company 2's */                                \
  /* 13th) is refused naming the reopening of that apuração (12981, 12982 */                              \
  /* for the 13th) and the calculation; run as printed, the reopening sent */                             \
  /* and its return read back, the calculation goes through. */                                           \
  TEST_F(Fixture, ACalculationOfAClosedApuracaoIsRefusedNamingItsReopeningRunnableAsPrinted) {             \
    CASOS_REMOCAO_PROCESSADA_PREAMBULO();                                                                  \
    struct TFechada {                                                                                      \
      int Empresa, Periodo;                                                                                \
      const char* Funcs;                                                                                   \
      std::vector<const char*> Meses;                                                                      \
      const char* Reabertura;                                                                              \
      const char* Calculo;                                                                                 \
    };                                                                                                     \
    const TFechada casos[] = {                                                                             \
        {1, 2, "", {"06/2025"},                                                                            \
         "TnMoxDPeSocialGerarEventosAberturaFechamento pTipoEvento=1 pCompetIni=06/2025 "                  \
         "pEventoInicialPeriodico=12981 pEmpresas=1",                                                      \
         "TnmoxDPCalculo --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2"},                         \
        {2, 7, "4", {"11/2025", "12/2025"},                                                                \
         "TnMoxDPeSocialGerarEventosAberturaFechamento pTipoEvento=1 pCompetIni=12/2025 "                  \
         "pEventoInicialPeriodico=12982 pEmpresas=2",                                                      \
         "TnmoxDPCalculo --selecao CodigoEmpresa=2 --selecao CodigoPerCalculo=7 Funcs=4"},                 \
    };                                                                                                     \
    for (const TFechada& k : casos) {                                                                      \
      SCOPED_TRACE(k.Reabertura);                                                                          \
      copiaNova();                                                                                         \
      if (k.Empresa == 1) {                                                                                \
        calcular(1, 2);                                                                                    \
      } else {                                                                                             \
        calcular(2, 6, "4");                                                                               \
        calcular(2, 7, "4");                                                                               \
      }                                                                                                    \
      carga(k.Empresa);                                                                                    \
      gerarMeses(k.Empresa, k.Meses);                                                                      \
      ASSERT_EQ(transmitir(k.Empresa), "");                                                                \
      const teste_demo::TSaida s = Calcular(k.Empresa, k.Periodo,                                          \
                                            *k.Funcs ? "Funcs=" + std::string(k.Funcs) : std::string());   \
      EXPECT_EQ(s.Codigo, 1) << s.Out << s.Err;                                                            \
      EXPECT_NE(s.Err.find("Para realizar o calculo, o período deve ser reaberto (" +                      \
                           std::string(k.Reabertura) +                                                     \
                           "); processada a reabertura (S-1298) pelo eSocial, calcule de novo (" +         \
                           k.Calculo + ")."),                                                              \
                std::string::npos)                                                                         \
          << s.Err;                                                                                        \
      rodarPasso(k.Reabertura);                                                                            \
      ASSERT_EQ(transmitir(k.Empresa), "");                                                                \
      const teste_demo::TSaida c = rodarPasso(k.Calculo);                                                  \
      EXPECT_NE(c.Out.find("concluído"), std::string::npos) << c.Out << c.Err;                             \
    }                                                                                                      \
  }                                                                                                        \
                                                                                                           \
  /* 2/3 dismissed on Friday 29/08/2025 and paid within the ten days of CLT */                             \
  /* art. 477 § 6: first on 29/08, then its payment alone moved to */                                     \
  /* 05/09/2025 after August was processed. The termination calculated */                                  \
  /* again names the payments of August and September, each generation */                                  \
  /* quoted runs as printed, and eSocial ends as one pass paid on 05/09: */                                \
  /* August pays 2/3 nothing, September pays the termination (the S-1210 */                                \
  /* takes a worker as paid in a month by the payment date, not the */                                     \
  /* dismissal's). */                                                                                      \
  TEST_F(Fixture, ATerminationsPaymentMovedAloneToTheNextMonthIsDeclaredInItsPaymentMonth) {               \
    CASOS_REMOCAO_PROCESSADA_PREAMBULO();                                                                  \
    const std::string contrato = " WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3";                       \
    auto desligar = [&](const char* pagamento) {                                                           \
      sql("UPDATE RESCISAO SET DATARESC = DATE '2025-08-29', DIASPGTOMES = 29, DATAAVISOPREVIO = DATE "    \
          "'2025-08-29', DATAPGTORESC = DATE '" +                                                          \
          std::string(pagamento) + "'" + contrato);                                                        \
      sql("UPDATE FUNCAVISOPREVIO SET DATAAVPREVIO = DATE '2025-08-29', DATARESC = DATE '2025-08-29'" +    \
          contrato);                                                                                       \
      sql("UPDATE RECIBOFERIAS SET DATAINICIALFERIAS = DATE '2025-08-30', DATAFINALFERIAS = DATE "         \
          "'2025-08-30', DATAPGTO = DATE '" +                                                              \
          std::string(pagamento) + "'" + contrato + " AND TIPORECIBO = 3");                                \
      sql("UPDATE FUNCCONTRATO SET DATADEM = DATE '2025-08-29'" + contrato);                               \
    };                                                                                                     \
    auto pagar = [&](const char* pagamento) {                                                              \
      sql("UPDATE RESCISAO SET DATAPGTORESC = DATE '" + std::string(pagamento) + "'" + contrato);          \
      sql("UPDATE RECIBOFERIAS SET DATAPGTO = DATE '" + std::string(pagamento) + "'" + contrato +          \
          " AND TIPORECIBO = 3");                                                                          \
    };                                                                                                     \
    const std::string cpf = cpfDe(2, 3);                                                                   \
    desligar("2025-09-05");                                                                                \
    calcularDemo(2);                                                                                       \
    carga(2);                                                                                              \
    gerarMeses(2, {"06/2025", "07/2025", "08/2025", "09/2025"});                                           \
    ASSERT_EQ(transmitir(2), "");                                                                          \
    const auto umaPassada = leitor->EmVigor();                                                             \
    const long long setembro = leitor->Pago(cpf, "2025-09");                                               \
    ASSERT_GT(setembro, 0);                                                                                \
    ASSERT_EQ(leitor->Pago(cpf, "2025-08"), -1);                                                           \
    copiaNova();                                                                                           \
    desligar("2025-08-29");                                                                                \
    calcularDemo(2);                                                                                       \
    carga(2);                                                                                              \
    gerarMeses(2, {"06/2025", "07/2025", "08/2025"});                                                      \
    ASSERT_EQ(transmitir(2), "");                                                                          \
    ASSERT_EQ(leitor->Pago(cpf, "2025-08"), setembro);                                                     \
    reabrir(2, "08/2025", "12981");                                                                        \
    ASSERT_EQ(transmitir(2), "");                                                                          \
    pagar("2025-09-05");                                                                                   \
    const teste_demo::TSaida c = calcular(2, 8, "3");                                                      \
    const std::vector<std::string> nomeados = passos(c.Out);                                               \
    for (const char* mes : {"08/2025", "09/2025"})                                                         \
      EXPECT_NE(std::find(nomeados.begin(), nomeados.end(),                                                \
                          "TnMoxDPeSocialGerarEventosIniciaisPeriodicos pCodigoEmpresa=2 pCompet=" +       \
                              std::string(mes) + " pEventoInicialPeriodico=1210"),                         \
                nomeados.end())                                                                            \
          << mes << "\n"                                                                                   \
          << c.Out;                                                                                        \
    const std::string caminho = seguir(c.Out);                                                             \
    fechar(2, {"08/2025", "09/2025"});                                                                     \
    EXPECT_EQ(transmitir(2), "") << caminho;                                                               \
    EXPECT_EQ(leitor->Pago(cpf, "2025-08"), -1);                                                           \
    EXPECT_EQ(leitor->Pago(cpf, "2025-09"), setembro);                                                     \
    EXPECT_EQ(leitor->EmVigor(), umaPassada) << c.Out << caminho;                                          \
  }                                                                                                        \
                                                                                                           \
  /* 1/2's June events excluded after processing (July's S-1210 rectified */                               \
  /* to the advance, June's S-1200 excluded), then the advance's too: the */                               \
  /* July payment is excluded by the receipt in force (the rectification's) */                             \
  /* and, once that exclusion is processed, no generation writes a second */                               \
  /* S-3000 for the receipt it rectified. eSocial ends as one pass that */                                 \
  /* never calculated 1/2. */                                                                              \
  TEST_F(Fixture, AnEventRectifiedThenExcludedIsNeverExcludedASecondTime) {                                \
    CASOS_REMOCAO_PROCESSADA_PREAMBULO();                                                                  \
    const std::vector<const char*> junhoJulho = {"06/2025", "07/2025"};                                    \
    calcular(1, 2, "1;3;4;5;6;7");                                                                         \
    calcular(1, 3, "5");                                                                                   \
    carga(1);                                                                                              \
    gerarMeses(1, junhoJulho);                                                                             \
    ASSERT_EQ(transmitir(1), "");                                                                          \
    const auto umaPassada = leitor->EmVigor();                                                             \
    copiaNova();                                                                                           \
    calcular(1, 2);                                                                                        \
    calcular(1, 3);                                                                                        \
    carga(1);                                                                                              \
    gerarMeses(1, junhoJulho);                                                                             \
    ASSERT_EQ(transmitir(1), "");                                                                          \
    reabrir(1, "06/2025", "12981");                                                                        \
    ASSERT_EQ(transmitir(1), "");                                                                          \
    const std::string cpf = cpfDe(1, 2);                                                                   \
    auto excluir = [&](int periodo) {                                                                      \
      const teste_demo::TSaida r =                                                                         \
          rodar("run TnMoxDPExcluirEventos" + db +                                                         \
                " --selecao CodigoEmpresa=1 pCodigoEmpresa=1 "                                             \
                "pCodigoPerCalculo=" +                                                                     \
                std::to_string(periodo) + " pCodigoEvento=1..9999 pCodigoFuncContr=2 --yes");              \
      seguidos.clear();                                                                                    \
      const std::string caminho = seguir(r.Out);                                                           \
      fechar(1, junhoJulho);                                                                               \
      EXPECT_EQ(transmitir(1), "") << r.Out << caminho;                                                    \
      return caminho;                                                                                      \
    };                                                                                                     \
    std::string caminho = excluir(2);                                                                      \
    ASSERT_EQ(leitor->Pago(cpf, "2025-07"), 156000) << caminho;                                            \
    caminho = excluir(3);                                                                                  \
    EXPECT_EQ(leitor->Pago(cpf, "2025-07"), -1) << caminho;                                                \
    EXPECT_EQ(leitor->EmVigor(), umaPassada) << caminho;                                                   \
    const long long antes = ultima(1);                                                                     \
    for (const char* m : junhoJulho)                                                                       \
      for (const char* ev : {"12001", "1210"}) periodicos(1, m, ev);                                       \
    EXPECT_EQ(depois(1, antes), std::vector<std::string>{});                                               \
  }
