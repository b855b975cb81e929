#pragma once
// Field-expression functions of calculation periods, events, generic
// look-ups and GPS suggestions, called by name on a small fixture, unchanged
// on Firebird and on PostgreSQL.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/eSocialMox.h"
#include "staffdesk/tests/support/ExpressoesCampo.h"

namespace teste {

class CasosExpressoesCampo2 : public ::testing::Test {
 protected:
  virtual pl::TTipoCon Tipo() const = 0;

  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(Tipo());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    pl::LimparExternalVars();
    for (const char* sql : {
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'ALFA')",
             "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
             "DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO, SEQ) VALUES (1, 8, 8, DATE '2024-03-01', "
             "DATE '2024-03-01', DATE '2024-03-31', DATE '2024-04-05', 1)",
             "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
             "DATAINICIALFOLHA, DATAFINALFOLHA, SEQ) VALUES (1, 9, 9, DATE '2024-03-01', "
             "DATE '2024-03-01', DATE '2024-03-31', 1)",
             // A complementary period integrated with a collective agreement.
             "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
             "DATAINICIALFOLHA, DATAFINALFOLHA, SEQ, TIPOINTEGRACAO, CODIGOSINDDISSIDIOEMP) VALUES (1, 7, 7, "
             "DATE '2024-02-01', DATE '2024-02-01', DATE '2024-02-29', 1, 3, 1)",
             "INSERT INTO ANUIDADE (CODIGOANUIDADE, DESCRANUIDADE, TIPOANUIDADE) VALUES (3, 'TRIENIO', 2)",
             "INSERT INTO ANUIDADEHIST (CODIGOANUIDADE, DATAINICIAL) VALUES (3, DATE '2023-01-01')",
             "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT) VALUES (71, 'A', '97.02.07')",
             "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT) VALUES (72, 'B', '97.02.10')",
             "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT) VALUES (73, 'C', '96.02.01')",
             "INSERT INTO REFEICAOESCALA (CODIGOESCALAREFEICAO, DESCRESCALAREFEICAO) VALUES (4, 'ALMOCO')",
         })
      pl::ExecutarSQLDireto(sql);
  }

  void TearDown() override {
    pl::LimparExternalVars();
    pl::RestaurarModosPadrao();
  }

  std::unique_ptr<pl::TBancoTeste> banco_;
};

}  // namespace teste

#define CASOS_EXPRESSOES_CAMPO2(Fixture)                                                           \
  TEST_F(Fixture, PeriodKindAnnuityApportionmentAndBenefitStructures) {                            \
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");                                         \
    pl::SetarValorExternalVar("gCodigoPerCalculo", "9");                                           \
    ConferirExpressoes({                                                                           \
        {"PERIODOCALCCOMPL", {"1"}, "bool:true"},                                                  \
        {"PERIODOCALCCOMPL", {"0"}, "bool:false"},                                                 \
        {"PERIODOCALCCOMPL", {"x"}, "bool:false"},                                                 \
        {"PEGARTIPOANUIDADE", {"3", "01/01/2023"}, "int:2"},                                       \
        {"PEGARTIPOANUIDADE", {"3", "02/01/2023"}, "int:0"},                                       \
        {"PEGARTIPOANUIDADE", {"3", ""}, "int:0"},                                                 \
        {"HABILITARATEIOHOLERITE", {"1", "7"}, "bool:false"},                                      \
        {"HABILITARATEIOHOLERITE", {"1", "8"}, "bool:true"},                                       \
        {"HABILITARATEIOHOLERITE", {"x", "7"}, "bool:true"},                                       \
        {"VALORRATEIOHOLERITE", {"1", "7"}, "int:0"},                                              \
        {"VALORRATEIOHOLERITE", {"1", "8"}, "int:-1"},                                             \
        {"VALORRATEIOHOLERITE", {"x", "7"}, "int:-1"},                                             \
        {"EVENTOCODIGOBENEFI", {"71"}, "bool:false"},                                              \
        {"EVENTOCODIGOBENEFI", {"72"}, "bool:true"},                                               \
        {"EVENTOCODIGOBENEFI", {"73"}, "bool:false"},                                              \
        {"EVENTOCODIGOBENEFI", {"99"}, "bool:false"},                                              \
        {"EVENTOCODIGOBENEFI", {"0"}, "bool:false"},                                               \
    });                                                                                            \
    pl::SetarValorExternalVar("gCodigoPerCalculo", "8");                                           \
    EXPECT_EQ(Resultado("PERIODOCALCCOMPL", {"1"}), "bool:false");                                 \
    EXPECT_EQ(Falha("PEGARTIPOANUIDADE", {"x", "01/01/2023"}).empty(), false);                      \
  }

#define CASOS_EXPRESSOES_CAMPO2_CONSULTAS(Fixture)                                                  \
  TEST_F(Fixture, GenericLookUpByConditionOrKeyPairsAndMealScheduleDescription) {                  \
    ConferirExpressoes({                                                                           \
        {"PEGARVALORCAMPO", {"PERIODOCALCULO", "FLD_DATAPGTO", "CODIGOPERCALCULO = 8"},             \
         "data:05/04/2024"},                                                                       \
        {"PEGARVALORCAMPO", {" PERIODOCALCULO ", "FLD_DATAPGTO", "CODIGOEMPRESA", "1", "FLD_CODIGOPERCALCULO", \
                             "8"},                                                                 \
         "data:05/04/2024"},                                                                       \
        {"PEGARVALORCAMPO", {"PERIODOCALCULO", "CODIGOTIPOCALC", "CODIGOEMPRESA", "1", "CODIGOPERCALCULO", "9", \
                             "CODIGOTIPOCALC", "9"},                                               \
         "int:9"},                                                                                 \
        {"PEGARVALORCAMPO", {"PERIODOCALCULO", "CODIGOTIPOCALC", "CODIGOEMPRESA", "2"}, "nulo"},   \
        /* A blank fourth: the third is the condition only with "=". */                           \
        {"PEGARVALORCAMPO", {"EMPRESA", "NOMEEMPRESA", "CODIGOEMPRESA = 1", ""}, "texto:ALFA"},    \
        {"PEGARVALORCAMPO", {"EMPRESA", "NOMEEMPRESA", "CODIGOEMPRESA", " "}, "texto:ALFA"},       \
        /* A typed value is a literal, quotes and all. */                                         \
        {"PEGARVALORCAMPO", {"EMPRESA", "NOMEEMPRESA", "NOMEEMPRESA", "x' OR '1'='1"}, "nulo"},     \
        {"PEGADESCRICAOESCALAREFEICAO", {"4"}, "texto:ALMOCO"},                                    \
        {"PEGADESCRICAOESCALAREFEICAO", {"5"}, "nulo"},                                            \
    });                                                                                            \
    EXPECT_EQ(Falha("PEGADESCRICAOESCALAREFEICAO", {"x"}),                                         \
              "Erro ao buscar valor externo PEGADESCRICAOESCALAREFEICAO");                          \
  }
