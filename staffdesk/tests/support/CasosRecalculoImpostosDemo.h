#pragma once
// The tax recalculation over companies end to end on the demo, run unchanged
// on Firebird and on PostgreSQL.
#include "staffdesk/tests/support/CasosFolhaDemo.h"

// The top IRRF band corrected after June was calculated, then the taxes of
// June recalculated with "Recalcular Base Impostos": every event keeps its
// row and its values; the IRRF events take the base and the rate a full
// recalculation of June gives, and keep the amount recorded (the option
// recalculates bases: contract 5 keeps 1442.07 where the full calculation
// gives 1655.78). The monthly type only: June's other periods have nobody
// calculated, which the runner reports as an error of that period.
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
    const teste_demo::TSaida r =                                                                          \
        Rodar("run TnmoxDPRecalcImpEmp --db " + Especificacao() +                                         \
              " CompetIni=06/2025 CompetFin=06/2025 Empresas=1-2 CodigoTipoCalc=1 "                       \
              "'OpcoesFiltro=Recalcular Base Impostos'");                                                 \
    ASSERT_EQ(r.Codigo, 0) << r.Out << r.Err;                                                             \
    EXPECT_FALSE(std::filesystem::exists(pasta_ / "dados" / "RecalcImpEmp.txt"));                         \
    EXPECT_FALSE(std::filesystem::exists(pasta_ / "dados" / "Recalc.txt"));                               \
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
  }
