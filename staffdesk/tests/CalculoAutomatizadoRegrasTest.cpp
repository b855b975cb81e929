// Rules of the automated run without a database: the step list of a
// configuration, the dates of the run, the checks of type, competence and
// payment date, and the procedure runner with its gate, failure message and
// stop.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/brand/CalcAutoUteis.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Interrupcao.h"
#include "staffdesk/automated-calculation/CalculoAutomatizadoRegras.h"

namespace {

using staffdesk::TnCfgEtapasCalcAuto;

// Each expected text is the whole list in running order, starting with ";1;2;9" whatever the
// sections. CALCULO and GPS together add 3, 4 and 11; SINDICAL adds 7 and 13. The order is not
// that of the keys: in the last case SINDICAL is the fourth key, yet its steps close the list.
TEST(CalculoAutomatizadoRegras, StepListFollowsTheSectionsAndTheirSettings) {
  struct TCaso {
    const char* nome;
    // Fields not named in a case keep the struct's defaults, so each case states just the settings
    // it is about. With GERCONTABEIS, for example, setting CalculoProvisoes to "2" puts step 16
    // ahead of step 10.
    TnCfgEtapasCalcAuto cfg;
    const char* etapas;
  } casos[] = {
      {"no section", {}, ";1;2;9"},
      {"sections 1 and 2", {.PassosExecucao = "CALCULO;GPS"}, ";1;2;9;3;4;11"},
      {"union alone", {.PassosExecucao = "SINDICAL"}, ";1;2;9;7;13"},
      {"keys in any case and with blanks", {.PassosExecucao = " calculo ; Gps"}, ";1;2;9;3;4;11"},
      {"a key inside another is no key", {.PassosExecucao = "CALCULOX;XGPS"}, ";1;2;9"},
      {"accounting without provisions",
       {.PassosExecucao = "GERCONTABEIS", .PerfilCalculo = 2, .UtilizaContabilizacao = 1},
       ";1;2;9;10"},
      {"provisions and accounting",
       {.PassosExecucao = "GERCONTABEIS", .PerfilCalculo = 2, .CalculoProvisoes = "2", .UtilizaContabilizacao = 1},
       ";1;2;9;16;10"},
      {"pro-labore: neither PIS nor provisions",
       {.PassosExecucao = "GUIASFED;GERCONTABEIS",
        .PerfilCalculo = 1,
        .CodigoImpostoPIS = "8301",
        .VariacaoImpostoPIS = "1",
        .CalculoProvisoes = "1;2"},
       ";1;2;9;5"},
      {"PIS with tax code and variation",
       {.PassosExecucao = "GUIASFED", .PerfilCalculo = 2, .CodigoImpostoPIS = "8301", .VariacaoImpostoPIS = "1"},
       ";1;2;9;5;6"},
      {"PIS without variation", {.PassosExecucao = "GUIASFED", .CodigoImpostoPIS = "8301", .VariacaoImpostoPIS = " "},
       ";1;2;9;5"},
      {"events to generate", {.EventosCalcAutoGerar = "1200;1299"}, ";1;2;9;14"},
      {"every section",
       {.PassosExecucao = "CALCULO;GPS;GUIASFED;SINDICAL;SEFIP;GERCONTABEIS;HOLERITE;EXPORTSAL",
        .PerfilCalculo = 2,
        .CodigoImpostoPIS = "8301",
        .VariacaoImpostoPIS = "1",
        .CalculoProvisoes = "1",
        .UtilizaContabilizacao = 1,
        .EventosCalcAutoGerar = "1200"},
       ";1;2;9;3;4;11;5;6;8;16;10;12;15;14;7;13"},
  };
  // Comparing the full text checks order and duplicates as well as presence.
  for (const TCaso& c : casos) EXPECT_EQ(staffdesk::MontarListaEtapas(c.cfg), c.etapas) << c.nome;
}

TEST(CalculoAutomatizadoRegras, DatesOfTheRun) {
  using pl::EncodeDate;
  // The 7th and the 20th of the next month, moved back over a weekend.
  EXPECT_EQ(staffdesk::DataVctoGFIP(EncodeDate(2025, 6, 1)), EncodeDate(2025, 7, 7));
  // Two days back, to Friday the 5th.
  EXPECT_EQ(staffdesk::DataVctoGFIP(EncodeDate(2025, 8, 1)), EncodeDate(2025, 9, 5));  // 07/09 Sunday
  EXPECT_EQ(staffdesk::DataRecolGPS(EncodeDate(2025, 6, 1)), EncodeDate(2025, 7, 18));  // 20/07 Sunday
  // A Saturday goes back a single day, to Friday the 19th.
  EXPECT_EQ(staffdesk::DataRecolGPS(EncodeDate(2025, 8, 1)), EncodeDate(2025, 9, 19));  // 20/09 Saturday
  // A Tuesday, so the 20th stays.
  EXPECT_EQ(staffdesk::DataRecolGPS(EncodeDate(2025, 4, 1)), EncodeDate(2025, 5, 20));
  // Accounting date.
  EXPECT_EQ(staffdesk::DataLancamento(EncodeDate(2025, 9, 1), 2, 31, false), EncodeDate(2025, 9, 30));
  // With 2 as second argument the third is the day of the month. The 31 in the line above is cut
  // to September's last day, the 30th, while 10 is used as it is.
  EXPECT_EQ(staffdesk::DataLancamento(EncodeDate(2025, 9, 1), 2, 10, false), EncodeDate(2025, 9, 10));
  // Day 0 with the last argument true gives the first of the month.
  EXPECT_EQ(staffdesk::DataLancamento(EncodeDate(2025, 9, 1), 2, 0, true), EncodeDate(2025, 9, 1));
  // With 1 the given day 10 is ignored and the month's last day is used, here the 29th of a leap
  // year's February.
  EXPECT_EQ(staffdesk::DataLancamento(EncodeDate(2024, 2, 1), 1, 10, false), EncodeDate(2024, 2, 29));
  // 0 gives the last day too.
  EXPECT_EQ(staffdesk::DataLancamento(EncodeDate(2025, 9, 1), 0, 10, false), EncodeDate(2025, 9, 30));
}

// Both checks return an empty text when the values are accepted and the message to show otherwise.
TEST(CalculoAutomatizadoRegras, TypeCompetenceAndPaymentDateChecks) {
  // Expected for type 20 in months 1 and 12; months 2 and 11 are the accepted ends of the range.
  const std::string adto =
      "Para o cálculo do 13º salário adiantamento é necessário informar uma competência entre fevereiro e "
      "novembro. Revise!";
  // Expected for type 21 in November; December is accepted.
  const std::string integral =
      "Para o cálculo do 13º salário integral é necessário informar a competência dezembro. Revise!";
  struct {
    int tipo, mes;
    std::string msg;
  } casos[] = {
      {1, 6, ""},  {8, 1, ""},          {2, 6, "Tipo de Cálculo Inválido."}, {50, 6, "Tipo de Cálculo Inválido."},
      {20, 1, adto}, {20, 12, adto},    {20, 2, ""},                         {20, 11, ""},
      {21, 11, integral}, {21, 12, ""},
  };
  for (const auto& c : casos)
    EXPECT_EQ(staffdesk::ValidarTipoCompetencia(c.tipo, c.mes), c.msg) << c.tipo << " " << c.mes;

  using pl::EncodeDate;
  const std::string anterior =
      "A competência da data de pagamento deve ser igual ou maior que a competência do período.";
  // January 2025 is accepted after December 2024, so the year counts and not the month number
  // alone.
  EXPECT_EQ(staffdesk::ValidarDataPagamento(8, EncodeDate(2024, 12, 1), EncodeDate(2025, 1, 5)), "");
  // One day before the period's month is already refused.
  EXPECT_EQ(staffdesk::ValidarDataPagamento(8, EncodeDate(2024, 12, 1), EncodeDate(2024, 11, 30)), anterior);
  EXPECT_EQ(staffdesk::ValidarDataPagamento(8, EncodeDate(2024, 12, 1), EncodeDate(2024, 12, 1)), "");
  // For type 20 a zero date means that none was given, and it is required.
  EXPECT_EQ(staffdesk::ValidarDataPagamento(20, EncodeDate(2024, 12, 1), 0),
            "Parâmetro 'Data de Pagamento' requerido.");
  // Type 20 needs a date but is not held to the period: a month earlier passes.
  EXPECT_EQ(staffdesk::ValidarDataPagamento(20, EncodeDate(2024, 12, 1), EncodeDate(2024, 11, 1)), "");
  // Type 1 passes even without a date.
  EXPECT_EQ(staffdesk::ValidarDataPagamento(1, EncodeDate(2024, 12, 1), 0), "");
}

TEST(CalculoAutomatizadoRegras, RunnerGatesAfterTheFirstProcedureAndNamesAFailure) {
  std::vector<std::string> ran;
  int confirmacoes = 0;
  // Makes a procedure that records its own name when run, so ran shows what was executed and in
  // which order. The name is captured as a pointer, which is enough for the literals used here.
  auto proc = [&ran](const char* nome) { return staffdesk::TProcedure{nome, [&ran, nome] { ran.push_back(nome); }}; };
  std::vector<staffdesk::TProcedure> lista = {proc("A"), proc("B"), proc("C")};

  // A gate that never opens: the first procedure only.
  EXPECT_EQ(staffdesk::ExecutarProcedimentos(lista, [] { return false; }, [&] { ++confirmacoes; }),
            std::vector<std::string>{"A"});
  // The first procedure is confirmed although the gate stays closed: the gate holds back those
  // after it, not its confirmation.
  EXPECT_EQ(confirmacoes, 1);

  // Open gate: all, each confirmed.
  ran.clear();
  confirmacoes = 0;
  EXPECT_EQ(staffdesk::ExecutarProcedimentos(lista, [] { return true; }, [&] { ++confirmacoes; }).size(), 3u);
  EXPECT_EQ(confirmacoes, 3);

  // A failure ends the list, unconfirmed, with the procedure's name.
  ran.clear();
  confirmacoes = 0;
  // Replaces the body of B, which therefore no longer records its name.
  lista[1].AProcedure = [] { throw pl::Exception("Arquivo recusado"); };
  try {
    staffdesk::ExecutarProcedimentos(lista, [] { return true; }, [&] { ++confirmacoes; });
    // Reached only if the runner returns normally, which would mean the error was swallowed.
    ADD_FAILURE() << "no error";
  } catch (const pl::Exception& e) {
    EXPECT_STREQ(e.what(), "Ocorreu um erro na Etapa: B. Erro: Arquivo recusado. Stack");
  }
  // C is never started after the failure of B.
  EXPECT_EQ(ran, std::vector<std::string>{"A"});
  EXPECT_EQ(confirmacoes, 1);
}

// A stop ends the list as a stop, never as a step's failure: the step that
// raised it, one that heard it and went on, and one that failed on its way
// out of it (a transaction the stop undid); only the steps before it are
// confirmed.
TEST(CalculoAutomatizadoRegras, AStopEndsTheListAsAStopAfterTheConfirmedSteps) {
  struct TCaso {
    const char* nome;
    // What the second step does once the stop has been requested.
    std::function<void()> segunda;
  } casos[] = {
      {"a parada levantada pela etapa", [] { pl::VerificarInterrupcao(); }},
      {"a etapa que seguiu até o fim", [] {}},
      {"a falha da etapa depois da parada",
       [] { throw pl::Exception("A transação foi desfeita por um erro anterior; desfaça-a (RollBack)"); }},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.nome);
    std::vector<std::string> ran;
    int confirmacoes = 0;
    std::vector<staffdesk::TProcedure> lista = {{"A", [&] { ran.push_back("A"); }, 1},
                                                {"B",
                                                 [&] {
                                                   ran.push_back("B");
                                                   // The stop is requested inside B, before the case's
                                                   // own behaviour, so in all three cases it is pending
                                                   // when B ends or throws.
                                                   pl::SolicitarInterrupcao();
                                                   c.segunda();
                                                 },
                                                 2},
                                                {"C", [&] { ran.push_back("C"); }, 3}};
    // Holds pointers to elements of lista, so it can be read only while that vector lives
    // unchanged.
    std::vector<const staffdesk::TProcedure*> confirmados;
    try {
      staffdesk::ExecutarProcedimentos(
          lista, [] { return true; }, [&] { ++confirmacoes; }, &confirmados);
      ADD_FAILURE() << "não parou";
    } catch (const pl::EAbort& e) {
      // "Stack" closes the text of a step failure and "RollBack" comes from the third case's
      // exception; neither may show up in a stop.
      EXPECT_EQ(std::string(e.what()).find("Stack"), std::string::npos) << e.what();
      EXPECT_EQ(std::string(e.what()).find("RollBack"), std::string::npos) << e.what();
    } catch (const std::exception& e) {
      ADD_FAILURE() << "não é uma parada: " << e.what();
    }
    // The request is not tied to a list or a runner, so it is cleared here; otherwise the next
    // case would start with a stop pending.
    pl::LimparInterrupcao();
    // B was started but not confirmed, and C was not started.
    EXPECT_EQ(ran, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(confirmacoes, 1);
    // Fatal on failure, as element 0 is read next.
    ASSERT_EQ(confirmados.size(), 1u);
    EXPECT_EQ(confirmados[0]->Etapa, 1);
  }
}

TEST(CalculoAutomatizadoRegras, SectionKeysAreWholeItems) {
  // Case and the blanks around an item are ignored.
  EXPECT_TRUE(pl::BitLigado("CALCULO; gps ;SEFIP", "GPS"));
  EXPECT_FALSE(pl::BitLigado("CALCULOS;GPS2", "CALCULO"));
  // An empty key is never on.
  EXPECT_FALSE(pl::BitLigado("CALCULO", ""));
  // The number form reads the same text that the step list has, with its leading separator.
  EXPECT_TRUE(pl::BitLigado(";1;2;9;3", 3));
  // 3 is not found inside 13.
  EXPECT_FALSE(pl::BitLigado(";1;2;9;13", 3));
}

}  // namespace
