#pragma once
// A termination after the 13th's first instalment, worked by hand on a copy
// of the demo. Included by the Firebird and PostgreSQL programs after
// CasosFolhaDemoLei.h.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "staffdesk/tests/support/CasosFolhaDemoLei.h"
#include "staffdesk/tests/support/CasosFolhaDemoRescisaoMes.h"

namespace teste_demo {

// What a December termination must record for a contract.
struct TCasoRescisao13 {
  int Contrato;
  double Bruto, INSS, IRRF, FGTS, Liquido;
  std::vector<std::pair<int, double>> Eventos;  // event, value (0: not recorded)
};

// The records that move the demo's terminations to December 2025 after the
// 13th's advance of 28/11/2025: 2/3 dismissed without cause on 15/12 (the
// notice indemnified from that day), 2/2 resigning on 15/12 with the 30 days
// of notice worked from 15/11, and 2/4 resigning on 22/12 with the notice
// worked from 22/11, after both instalments, its record paying the balance
// of salary and the 13th only. All paid on 22/12/2025.
inline std::vector<std::string> RescisoesDeDezembro() {
  return {
      "UPDATE RESCISAO SET DATARESC = DATE '2025-12-15', DATAPGTORESC = DATE '2025-12-22', DATAAVISOPREVIO = "
      "DATE '2025-12-15' WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3",
      "UPDATE FUNCAVISOPREVIO SET DATAAVPREVIO = DATE '2025-12-15', DATARESC = DATE '2025-12-15' WHERE "
      "CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3",
      "UPDATE RESCISAO SET DATARESC = DATE '2025-12-15', DATAPGTORESC = DATE '2025-12-22', DATAAVISOPREVIO = "
      "DATE '2025-11-15' WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 2",
      "UPDATE FUNCAVISOPREVIO SET DATAAVPREVIO = DATE '2025-11-15', DATARESC = DATE '2025-12-15' WHERE "
      "CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 2",
      "INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, "
      "TIPORESCISAO, DIASPGTOMES, AVOSFERIASPROP, AVOSFERIASAVISO, DIASAVISOPREVIO, DATAAVISOPREVIO, "
      "PERCMULTAFGTS, SALDOFGTS, PAGAFERIASVENC, PAGAFERIASPROPMENOSANO, PAGAFERIASPROPMAISANO, "
      "PAGA13MENOSANO, PAGA13MAISANO, PAGA13AVISOMENOSANO, PAGA13AVISOMAISANO, CODIGOCAUSA, AVISOPREVIOPROP, "
      "DIASAVISOPREVIOPROP, AVISOPROP13, AVISOPROPFERIAS) VALUES (2, 4, 0, DATE '2025-12-22', DATE "
      "'2025-12-22', 1, 22, 0, 0, 0, DATE '2025-11-22', 0, 0, '0', '0', '0', '1', '1', '0', '0', 3, '0', 0, "
      "0, 0)",
      "INSERT INTO FUNCAVISOPREVIO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, AVISOPREVIO, DATAAVPREVIO, "
      "CODIGOCAUSA, SEQ, DATARESC) VALUES (2, 4, 0, 1, DATE '2025-11-22', 3, 1, DATE '2025-12-22')",
      "UPDATE FUNCCONTRATO SET DATADEM = DATE '2025-12-15' WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR IN "
      "(2, 3)",
      "UPDATE FUNCCONTRATO SET DATADEM = DATE '2025-12-22' WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 4",
  };
}

}  // namespace teste_demo

// clang-format off
#define CASOS_FOLHA_DEMO_LEI_RESCISAO_ADTO13(Fixture)                                                         \
  /* A termination after the 13th's first instalment discounts what the      */                               \
  /* advance paid (Lei 4.749/1965 art. 3; event 320, structure 04.01.01.02,  */                               \
  /* as the second instalment does), its 13th INSS and IRRF on the whole     */                               \
  /* 13th (Decreto 3.048/1999 art. 214 par. 6; Lei 7.713/1988 art. 26), its  */                               \
  /* 13th FGTS on the rest, the advance's deposited in November (Lei         */                               \
  /* 8.036/1990 art. 15). The advance of 28/11/2025 (union 50 %, 12/12):     */                               \
  /* 2/3 3,600.00 / 2 = 1,800.00, 2/2 2,100.00 / 2 = 1,050.00, 2/4           */                               \
  /* 12,000.00 / 2 = 6,000.00 (and its second instalment on 19/12). The      */                               \
  /* vacation items as the records give them (2/3 1/12 + 2/12 on the         */                               \
  /* notice, 2/2 3/12).                                                      */                               \
  /* - 2/3 dismissed without cause on 15/12 (notice 30 + 24 days): balance   */                               \
  /*   15 days 1,800.00, notice 3,600.00 + 2,880.00, 13th 12/12 3,600.00 and */                               \
  /*   1/12 on the notice (January) 300.00, vacation 300.00 + 100.00 +       */                               \
  /*   600.00 + 200.00: gross 13,380.00. INSS of the month on 1,800.00       */                               \
  /*   139.23; of the 13th on 3,900.00: 113.85 + 114.8292 + 1,106.12 x 12 %  */                               \
  /*   = 132.7344: 361.4136 -> 361.41; 500.64. IRRF of the 13th (3,900.00 -  */                               \
  /*   607.20 = 3,292.80) x 15 % - 394.16 = 99.76 (the month's exempt).      */                               \
  /*   Discount 1,800.00. FGTS (1,800.00 + 2,880.00) x 8 % = 374.40,         */                               \
  /*   3,600.00 x 8 % = 288.00, (3,600.00 - 1,800.00) x 8 % = 144.00 (825),  */                               \
  /*   300.00 x 8 % = 24.00: 830.40; fine 40 % of 18,000.00 + 830.40 =       */                               \
  /*   7,532.16. Net 13,380.00 - 500.64 - 99.76 - 1,800.00 = 10,979.60 (the  */                               \
  /*   advance paid again gave 12,779.60, 825 288.00, fine 7,589.76). The    */                               \
  /*   FGTS bases for FGTS Digital: 11 1,800.00, 12 3,900.00 - 1,800.00 =    */                               \
  /*   2,100.00, 21 6,480.00.                                                */                               \
  /* - 2/2 resigning on 15/12: balance 1,050.00, 13th 12/12 2,100.00,        */                               \
  /*   vacation 525.00 + 175.00: gross 3,850.00; INSS 1,050.00 x 7.5 % =     */                               \
  /*   78.75 and 113.85 + 582.00 x 9 % = 52.38: 166.23 of the 13th; IRRF     */                               \
  /*   none; discount 1,050.00; FGTS 84.00 + (2,100.00 - 1,050.00) x 8 % =   */                               \
  /*   84.00: 168.00; net 3,850.00 - 244.98 - 1,050.00 = 2,555.02.           */                               \
  /* - 2/4 resigning on 22/12 after both instalments: the 13th was paid      */                               \
  /*   whole, so the termination pays and discounts none of it: balance 22   */                               \
  /*   days 8,800.00, INSS 951.63 (ceiling), IRRF (8,800.00 - 951.63) x      */                               \
  /*   27.5 % - 908.73 = 1,249.57, FGTS 704.00, net 6,598.80.                */                               \
  /* - 2/3 by agreement instead (CLT art. 484-A: half the notice, 15 + 12    */                               \
  /*   days, projected to 11/01/2026, no January twelfth; a 20 % fine):      */                               \
  /*   notice 1,800.00 + 1,440.00: gross 9,840.00; INSS 139.23 + (113.85 +   */                               \
  /*   114.8292 + 806.12 x 12 % = 96.7344: 325.41) = 464.64; IRRF (3,600.00  */                               \
  /*   - 607.20) x 15 % - 394.16 = 54.76; FGTS 259.20 + 144.00 + 144.00 =    */                               \
  /*   547.20; fine 20 % of 18,547.20 = 3,709.44; net 9,840.00 - 464.64 -    */                               \
  /*   54.76 - 1,800.00 = 7,520.60.                                          */                               \
  /* Without an event of the discount in the terminations each contract      */                               \
  /* paid the advance stops, named, with nothing recorded, as the monthly    */                               \
  /* payroll does for the salary advance.                                    */                               \
  TEST_F(Fixture, ATerminationAfterThe13thsAdvanceDiscountsWhatTheAdvancePaid) {                              \
    Ler([] {                                                                                                  \
      teste_demo::AplicarSql(                                                                                 \
          {"UPDATE FUNCCONTRATO SET DATADEM = NULL WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR IN (2, 3)"});  \
    });                                                                                                       \
    teste_demo::TSaida s = Calcular(2, 6, "'Funcs=2;3;4'");                                                   \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                 \
    s = Calcular(2, 7, "'Funcs=4'");                                                                          \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                 \
    Ler([] { teste_demo::AplicarSql(teste_demo::RescisoesDeDezembro()); });                                   \
    s = Rodar("run TnMoxDPCriarPeriodoCalculoAutomatico --db " + Especificacao() +                            \
              " pCodigoTipoCalc=60 pCompetencia=12/2025 pEmpresas=2");                                        \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                 \
    /* The terminations' period is 13; they are paid on 22/12/2025. The       */                              \
    /* cases run on the event rows the demo ships (320 in kind 60).           */                              \
    Ler([] {                                                                                                  \
      teste_demo::AplicarSql({"UPDATE PERIODOCALCULO SET DATAPGTO = DATE '2025-12-22' WHERE CODIGOEMPRESA = " \
                              "2 AND CODIGOPERCALCULO = 13"});                                                \
    });                                                                                                       \
    struct TCaso {                                                                                            \
      const char* Nome;                                                                                       \
      std::vector<std::string> Sql;                                                                           \
      std::vector<teste_demo::TCasoRescisao13> Contratos;                                                     \
      std::map<std::string, double> BasesFGTS;                                                                \
    };                                                                                                        \
    const TCaso casos[] = {                                                                                   \
        {"dispensa sem justa causa, pedido de demissão e depois das duas parcelas",                           \
         {},                                                                                                  \
         {{3, 13380.00, 500.64, 99.76, 830.40, 10979.60,                                                      \
           {{320, 1800.00}, {402, 3600.00}, {409, 300.00}, {802, 361.41}, {812, 99.76}, {825, 144.00},        \
            {826, 24.00}, {823, 7532.16}}},                                                                   \
          {2, 3850.00, 244.98, 0, 168.00, 2555.02,                                                            \
           {{320, 1050.00}, {402, 2100.00}, {802, 166.23}, {825, 84.00}}},                                    \
          {4, 8800.00, 951.63, 1249.57, 704.00, 6598.80, {{320, 0}, {402, 0}, {825, 0}, {400, 8800.00}}}},    \
         {{"3/11", 1800.00}, {"3/12", 2100.00}, {"3/21", 6480.00}}},                                          \
        {"acordo entre as partes (CLT art. 484-A)",                                                           \
         {"INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, DESCRCAUSA, EMITEGRFC, JUSTACAUSA, CODIGOMOTIVODESLIG, "   \
          "PERCMULTAFGTS) VALUES (4, 'Acordo entre as partes (CLT art. 484-A)', '0', '0', '33', 20)",         \
          "UPDATE RESCISAO SET CODIGOCAUSA = 4, PERCMULTAFGTS = 20, DIASAVISOPREVIO = 15, "                   \
          "DIASAVISOPREVIOPROP = 12 WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3",                         \
          "UPDATE FUNCAVISOPREVIO SET CODIGOCAUSA = 4 WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3"},      \
         {{3, 9840.00, 464.64, 54.76, 547.20, 7520.60,                                                        \
           {{320, 1800.00}, {401, 1800.00}, {408, 1440.00}, {409, 0}, {802, 325.41}, {812, 54.76},            \
            {824, 144.00}, {825, 144.00}, {823, 3709.44}}}},                                                  \
         {{"3/11", 1800.00}, {"3/12", 1800.00}, {"3/21", 3240.00}}},                                          \
    };                                                                                                        \
    for (const TCaso& k : casos) {                                                                            \
      SCOPED_TRACE(k.Nome);                                                                                   \
      Ler([&] { teste_demo::AplicarSql(k.Sql); });                                                            \
      s = Calcular(2, 13, "'Funcs=2;3;4'");                                                                   \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                               \
      const auto r = Resultados(13, "ResultadoFolhaDemo03");                                                  \
      for (const teste_demo::TCasoRescisao13& c : k.Contratos) {                                              \
        SCOPED_TRACE("contrato " + std::to_string(c.Contrato));                                               \
        auto it = r.find({2, c.Contrato});                                                                    \
        ASSERT_NE(it, r.end());                                                                               \
        EXPECT_NEAR(it->second.Bruto, c.Bruto, 0.001);                                                        \
        EXPECT_NEAR(it->second.INSS, c.INSS, 0.001);                                                          \
        EXPECT_NEAR(it->second.IRRF, c.IRRF, 0.001);                                                          \
        EXPECT_NEAR(it->second.FGTS, c.FGTS, 0.001);                                                          \
        EXPECT_NEAR(it->second.Liquido, c.Liquido, 0.001);                                                    \
        Ler([&] { teste_demo::ConferirEventos(teste_demo::EventosRescisao(2, c.Contrato), c.Eventos); });     \
      }                                                                                                       \
      Ler([&] { EXPECT_EQ(teste_demo::BasesRescisaoFGTS(12), k.BasesFGTS); });                                \
    }                                                                                                         \
    /* Without an event of the discount in the terminations each contract     */                              \
    /* paid the advance stops, named, its results as they were.              */                               \
    std::map<int, double> de22, de23;                                                                         \
    Ler([&] {                                                                                                 \
      de22 = teste_demo::EventosRescisao(2, 2);                                                               \
      de23 = teste_demo::EventosRescisao(2, 3);                                                               \
      teste_demo::AplicarSql(                                                                                 \
          {"DELETE FROM EVENTOTIPOCALC WHERE CODIGOEVENTO = 320 AND CODIGOTIPOCALC = 60"});                   \
    });                                                                                                       \
    s = Calcular(2, 13, "'Funcs=2;3;4'");                                                                     \
    EXPECT_EQ(s.Codigo, 1) << s.Out << s.Err;                                                                 \
    for (const char* falta :                                                                                  \
         {"Contrato 3 da empresa 2: recebeu o adiantamento do 13º salário em 2025 (evento 300 "               \
          "\"Adiantamento 13º Salário\", 1800,00), mas a rescisão não tem evento de desconto do "             \
          "adiantamento do 13º salário (estrutura 04.01.01.02). O cálculo do contrato foi interrompido "      \
          "para não pagar o adiantamento de novo; cadastre o evento de desconto na rescisão (tipo de "        \
          "cálculo 60).",                                                                                     \
          "Contrato 2 da empresa 2: recebeu o adiantamento do 13º salário em 2025 (evento 300 "               \
          "\"Adiantamento 13º Salário\", 1050,00)"})                                                          \
      EXPECT_NE(s.Out.find(falta), std::string::npos) << s.Out;                                               \
    Ler([&] {                                                                                                 \
      EXPECT_EQ(teste_demo::EventosRescisao(2, 2), de22);                                                     \
      EXPECT_EQ(teste_demo::EventosRescisao(2, 3), de23);                                                     \
      EXPECT_NEAR(teste_demo::EventosRescisao(2, 4)[400], 8800.00, 0.001);                                    \
    });                                                                                                       \
  }
// clang-format on
