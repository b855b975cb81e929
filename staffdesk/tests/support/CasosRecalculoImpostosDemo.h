/*
 * Expands, for the fixture passed in, into two test cases that alternate runs of the payroll
 * commands with direct reads and writes of the database. The fixture has to supply the helpers the
 * bodies use, such as Calcular, Rodar, Ler, EventosGravados, pasta_ and ambiente_. Order matters
 * in both: June is calculated first, a rate or salary is then changed and committed, and only
 * after that do the taxes get recalculated. The first case copies the event rows before each step
 * that rewrites them, because the closing full calculation overwrites what the tax recalculation
 * left. The second tracks staleness through DesatualizadosDoPeriodo, called inside Ler.
 */
#pragma once
// The tax recalculation over companies end to end on the demo, run unchanged
// on Firebird and on PostgreSQL.
#include <signal.h>

#include <set>

#include "staffdesk/tests/support/CasosLeitoresAoLadoDoCalculo.h"
#include "wagebase/payroll-records/ResultadosDesatualizados.h"

namespace teste_demo {

// The contracts of the company's stale results of a period.
inline std::set<int> DesatualizadosDoPeriodo(int empresa, int periodo) {
  // A set rather than a list, so a contract that came up more than once for the period would count
  // once, and the tests can compare the whole answer with a literal such as std::set<int>{1},
  // whatever order the entries arrive in. Only the contract number is kept: company and period are
  // fixed by the arguments, and the reason for the staleness is dropped, which is why the second
  // test looks for "o salário do contrato mudou" in the output of the run instead.
  std::set<int> r;
  // The query covers the whole company, so the narrowing to one period happens here. Both
  // conditions are needed: the type keeps out results of another kind, even one that carries the
  // same number in Periodo, and the number keeps out the company's other periods. With empresa 1
  // and periodo 2, an entry of type Periodo for period 2 and contract 1 adds 1, while the same
  // contract stale in another period adds nothing. No transaction is opened here; the callers wrap
  // the call in the fixture's Ler.
  for (const TnResultadoDesatualizado& d : ResultadosDesatualizados(empresa))
    if (d.Resultado.Tipo == TnTipoResultado::Periodo && d.Resultado.Periodo == periodo)
      r.insert(d.Resultado.Contrato);
  // Empty when nothing of that period is stale, which is a normal answer and not an error. The
  // second test follows the set through its steps: {1} once contract 1's salary goes to 4950,
  // still {1} after the accumulators are recalculated, and empty after Calcular(1, 2, "Funcs=1").
  // Its last check asks only for count(5) after contract 5's raise, so other contracts in the set
  // at that point would not make it fail.
  return r;
}

}  // namespace teste_demo

// The top IRRF band corrected after June was calculated, then the taxes of
// June recalculated with "Recalcular Base Impostos": every event keeps its
// row and its values; the IRRF events take the base and the rate a full
// recalculation of June gives, and keep the amount recorded (the option
// recalculates bases: contract 5 keeps 1442.07 where the full calculation
// gives 1655.78). The monthly type only: June's other periods have nobody
// calculated, which the runner reports as an error of that period. A stop
// first, before its second period, keeps and names the first.
#define CASOS_RECALCULO_IMPOSTOS_DEMO(Fixture)                                                            \
  TEST_F(Fixture, RecalculatedIrrfMatchesAFullCalculationAfterTheTableChanged) {                           \
    for (int empresa : {1, 2}) {                                                                          \
      const teste_demo::TSaida s = Calcular(empresa);                                                     \
      ASSERT_EQ(s.Codigo, 0) << s.Err;                                                                    \
    }                                                                                                     \
    const auto eventosAntes = EventosGravados();                                                          \
    const auto irrfAntes = IRRFGravado();                                                                 \
    Ler([] {                                                                                              \
      pl::TTransacao t;                                                                                   \
      pl::ExecutarSQLDireto("UPDATE FAIXAIRRF SET ALIQUOTA = 30 WHERE ALIQUOTA = 27.5");                  \
      t.Commit();                                                                                         \
    });                                                                                                   \
    ambiente_ = "FOLHA_DADOS=" + (pasta_ / "dados").string() + " ";                                       \
    /* The work files a run leaves to be resumed, wherever in the folder. */                              \
    auto listas = [&] {                                                                                   \
      std::string r;                                                                                      \
      std::error_code ec;                                                                                 \
      for (const auto& e : std::filesystem::recursive_directory_iterator(pasta_ / "dados", ec))           \
        if (e.path().filename() == "RecalcImpEmp.txt" || e.path().filename() == "Recalc.txt")             \
          r += e.path().string() + " ";                                                                   \
      return r;                                                                                           \
    };                                                                                                    \
    const std::string recalcular = "run TnmoxDPRecalcImpEmp --db " + Especificacao() +                     \
                                   " CompetIni=06/2025 CompetFin=06/2025 Empresas=1-2 CodigoTipoCalc=1 "   \
                                   "'OpcoesFiltro=Recalcular Base Impostos'";                              \
    /* Stopped before its second period (company 2's June), the run keeps */                              \
    /* and names company 1's, recalculated at 30 %, and leaves company 2's */                             \
    /* at 27,5 %; nothing said undone, no error, nothing left to resume. */                               \
    {                                                                                                     \
      teste_demo::TProcessoFolha p(pasta_, "recalculo-parado", ambiente_, recalcular, "recalculo-periodo-2"); \
      ASSERT_TRUE(p.Chegou()) << p.Terminar().Err;                                                        \
      p.Sinal(SIGTERM);                                                                                   \
      EXPECT_TRUE(p.Escreveu("interrompendo (SIGTERM)"));                                                 \
      const teste_demo::TSaida fim = p.Terminar();                                                        \
      EXPECT_EQ(fim.Codigo, 3) << fim.Out << fim.Err;                                                     \
      EXPECT_NE(fim.Err.find("comando interrompido (SIGTERM). Os períodos recalculados antes da "        \
                             "interrupção ficaram gravados (1 período(s) de cálculo: empresa 1, período 2 " \
                             "(06/2025)). Os demais períodos da lista não foram recalculados."),           \
                std::string::npos)                                                                        \
          << fim.Err;                                                                                     \
      for (const char* falso : {"desfeit", "[Erro]", "terminou com erros", "Processo cancelado pelo usuário.\r\n"}) \
        EXPECT_EQ((fim.Out + fim.Err).find(falso), std::string::npos) << falso << "\n" << fim.Out << fim.Err; \
      std::string taxas;                                                                                  \
      Ler([&] {                                                                                           \
        auto ds = pl::ExecutarSQL(                                                                        \
            "SELECT CODIGOEMPRESA, REFEREVENTO FROM CALCULOEVENTO WHERE CODIGOPERCALCULO = 2 AND "        \
            "CODIGOEVENTO = 810 AND ((CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 5) OR (CODIGOEMPRESA = 2 "   \
            "AND CODIGOFUNCCONTR = 4)) ORDER BY 1");                                                      \
        for (ds->First(); !ds->Eof(); ds->Next())                                                         \
          taxas += ds->Fields(0)->AsString() + ":" + pl::FormatFloat("0.0", ds->Fields(1)->AsFloat()) + " "; \
      });                                                                                                 \
      EXPECT_EQ(taxas, "1:" + pl::FormatFloat("0.0", 30) + " 2:" + pl::FormatFloat("0.0", 27.5) + " ");   \
      EXPECT_EQ(listas(), "");                                                                            \
    }                                                                                                     \
    const teste_demo::TSaida r = Rodar(recalcular);                                                       \
    ASSERT_EQ(r.Codigo, 0) << r.Out << r.Err;                                                             \
    EXPECT_EQ(listas(), "");                                                                              \
    const auto recalculado = EventosGravados();                                                           \
    /* The IRRF rows are other tables: not written again by this option. */                               \
    EXPECT_EQ(IRRFGravado(), irrfAntes);                                                                  \
    const teste_demo::TSaida c = Calcular(1, 2, "Recalcular=1");                                          \
    ASSERT_EQ(c.Codigo, 0) << c.Err;                                                                      \
    const auto completo = EventosGravados();                                                              \
    /* structure, base and reference of a row: all but its value */                                       \
    auto semValor = [](const std::string& l) { return l.substr(0, l.rfind(' ')); };                       \
    auto valor = [](const std::string& l) { return std::stod(l.substr(l.rfind(' ') + 1)); };              \
    ASSERT_EQ(recalculado.size(), eventosAntes.size());                                                   \
    int irrfs = 0;                                                                                        \
    for (const auto& [chave, linha] : eventosAntes) {                                                     \
      SCOPED_TRACE("contrato " + std::to_string(chave.first) + ", evento " + std::to_string(chave.second)); \
      ASSERT_EQ(recalculado.count(chave), 1u);                                                            \
      const std::string& depois = recalculado.at(chave);                                                  \
      if (linha.rfind("98.03.01 ", 0) != 0) {                                                             \
        EXPECT_EQ(depois, linha);                                                                         \
        continue;                                                                                         \
      }                                                                                                   \
      ++irrfs;                                                                                            \
      ASSERT_EQ(completo.count(chave), 1u);                                                               \
      EXPECT_EQ(semValor(depois), semValor(completo.at(chave)));                                          \
      EXPECT_EQ(valor(depois), valor(linha));                                                             \
    }                                                                                                     \
    EXPECT_GT(irrfs, 0);                                                                                  \
    /* Contract 5 is in the corrected band: rate 30 % on the same base,   */                              \
    /* its amount recorded in June, the full calculation's the new one.   */                              \
    const auto irrf5 = std::make_pair(5, 810);                                                            \
    ASSERT_EQ(recalculado.count(irrf5), 1u);                                                              \
    EXPECT_EQ(recalculado.at(irrf5), "98.03.01 8548.370000 30.000000 1442.070000");                       \
    EXPECT_NEAR(valor(completo.at(irrf5)), 1655.78, 0.001);                                               \
  }                                                                                                       \
                                                                                                          \
  /* A tax recalculation calculates no result: what it rewrites stays judged */                           \
  /* by what it read. 1/1 raised from 4,850.00 to 4,950.00 after June: June  */                           \
  /* is stale; its taxes recalculated (the accumulators, which take the new  */                           \
  /* salary's internal events) leave it on the list, named by the run too,  */                            \
  /* its salary event at 4,850.00; the list's road gives 4,950.00 and an     */                           \
  /* empty list. Then the top IRRF band at 30 % and June's taxes recalculated */                          \
  /* rewrite 1/5's IRRF row (rate 30): a raise of 1/5 afterwards is named.   */                           \
  TEST_F(Fixture, ATaxRecalculationLeavesStaleResultsOnTheListAndWhatItRewroteWatched) {                  \
    ASSERT_EQ(Calcular(1).Codigo, 0);                                                                     \
    auto salario = [&](int contrato, const char* valor) {                                                 \
      Ler([&] {                                                                                           \
        pl::TTransacao t;                                                                                 \
        pl::ExecutarSQLDireto(std::string("UPDATE FUNCSALARIO SET VALORSAL = ") + valor +                 \
                              " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " +                         \
                              std::to_string(contrato));                                                  \
        t.Commit();                                                                                       \
      });                                                                                                 \
    };                                                                                                    \
    auto recalcular = [&](const char* opcao) {                                                            \
      return Rodar("run TnmoxDPRecalcImpEmp --db " + Especificacao() +                                    \
                   " CompetIni=06/2025 CompetFin=06/2025 Empresas=1 CodigoTipoCalc=1 'OpcoesFiltro=" +    \
                   opcao + "'");                                                                          \
    };                                                                                                    \
    auto evento = [&](int contrato, int codigo) {                                                         \
      double v = 0;                                                                                       \
      Ler([&] {                                                                                           \
        v = pl::ExecutarSQL("SELECT VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND "          \
                            "CODIGOPERCALCULO = 2 AND CODIGOFUNCCONTR = " + std::to_string(contrato) +    \
                            " AND CODIGOEVENTO = " + std::to_string(codigo))                              \
                ->Fields(0)                                                                               \
                ->AsFloat();                                                                              \
      });                                                                                                 \
      return v;                                                                                           \
    };                                                                                                    \
    auto desatualizados = [&] {                                                                           \
      std::set<int> r;                                                                                    \
      Ler([&] { r = teste_demo::DesatualizadosDoPeriodo(1, 2); });                                        \
      return r;                                                                                           \
    };                                                                                                    \
    salario(1, "4950");                                                                                   \
    ASSERT_EQ(desatualizados(), std::set<int>{1});                                                        \
    teste_demo::TSaida s = recalcular("Recalcular Acumuladores(Eventos Internos)");                       \
    EXPECT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                             \
    EXPECT_NE(s.Out.find("1. Empresa 1, período 2 (folha mensal de 06/2025), contrato 1: o salário do "   \
                         "contrato mudou"),                                                               \
              std::string::npos)                                                                          \
        << s.Out;                                                                                         \
    EXPECT_EQ(desatualizados(), std::set<int>{1});                                                        \
    EXPECT_NEAR(evento(1, 1), 4850.00, 0.001);                                                            \
    s = Calcular(1, 2, "Funcs=1");                                                                        \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                             \
    EXPECT_NEAR(evento(1, 1), 4950.00, 0.001);                                                            \
    EXPECT_TRUE(desatualizados().empty());                                                                \
    Ler([] {                                                                                              \
      pl::TTransacao t;                                                                                   \
      pl::ExecutarSQLDireto("UPDATE FAIXAIRRF SET ALIQUOTA = 30 WHERE ALIQUOTA = 27.5");                  \
      t.Commit();                                                                                         \
    });                                                                                                   \
    s = recalcular("Recalcular Base Impostos");                                                           \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                             \
    Ler([&] {                                                                                             \
      EXPECT_NEAR(pl::ExecutarSQL("SELECT REFEREVENTO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND "    \
                                  "CODIGOPERCALCULO = 2 AND CODIGOFUNCCONTR = 5 AND CODIGOEVENTO = 810")  \
                      ->Fields(0)                                                                         \
                      ->AsFloat(),                                                                        \
                  30.0, 0.001);                                                                           \
    });                                                                                                   \
    salario(5, "9600");                                                                                   \
    EXPECT_EQ(desatualizados().count(5), 1u);                                                             \
  }
