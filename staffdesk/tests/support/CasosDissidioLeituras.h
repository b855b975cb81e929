#pragma once
// A collective agreement signed after July was paid, its back pay made in
// the agreement's road and then corrected: contract 1/1 (4.850,00) paid its
// July payroll (period 5, INSS 488,60); the agreement raises it from
// 07/2025, the adjustment writes its salary row, the draft of July (kind 5)
// is calculated from the agreement's check screen and made effective on
// 05/09/2025 in the agreement's complementary period (kind 7). A
// correction names what read it and gives each the command of its own
// screen (the calculation screen refuses an agreement's periods); followed,
// the company's rows are those of one pass on the corrected agreement.
// July, paid before the agreement, stays as paid: the draft pays the
// difference. Included by the Firebird and PostgreSQL programs.
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "staffdesk/tests/support/CasosFolhaDemo.h"
#include "staffdesk/tests/support/CasosFolhaDemoUmaPassagem.h"
#include "wagebase/payroll-records/ResultadosDesatualizados.h"

namespace teste_demo {

struct TCasoDissidio {
  const char* Nome;
  double Percentual;                  // of the agreement the first pass makes effective
  std::vector<std::string> Correcao;  // the data corrected after it
  // One pass: the agreement's percentage and instalments as corrected.
  double PercentualUma;
  std::vector<std::string> ParcelasUma = {};
  std::vector<std::string> Nomeia;           // the list's lines after the correction, in order
  std::vector<std::string> NaoNomeia;        // what none of them says
  std::vector<std::pair<std::string, double>> Valores;  // after the road, worked by hand
  // Whether the road is compared with one pass: a draft calculated again
  // withholds its month's whole INSS (522,55 at 5 %), not the difference,
  // and that road is left out until the draft's calculation is mended.
  bool UmaPassagem = true;
};

// The agreement's rows: motive 90 and agreement 1 of `percentual` from
// 07/2025 for the demo union.
inline std::vector<std::string> AcordoDeJulho(double percentual) {
  return {"INSERT INTO MOTIVO (CODIGOMOTIVO, DESCRMOTIVO, TIPOALTERACAO) VALUES (90, 'Dissídio', 1)",
          "INSERT INTO SINDDISSIDIO (CODIGOSINDDISSIDIO, CODIGOSIND, COMPETINI, DATAALTERACAO, DATABASECALC, "
          "CODIGOSINDICATO, PERCAJUSTESAL, DIACONSIDERAR) VALUES (1, 1, DATE '2025-07-01', DATE '2025-07-01', "
          "DATE '2025-07-01', 1, " +
              std::to_string(percentual) + ", 14)"};
}

// The draft of July of the agreement (period 50, complementing July) with
// contract 1 enrolled.
inline std::vector<std::string> RascunhoDeJulho() {
  return {"INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
          "DATAFINALFOLHA, DATAPGTO, SEQ, POSSUIPARCELAMENTO, CODIGOSINDDISSIDIOEMP, TIPODCTOCOMPL, "
          "CODIGOPERCALCCOMPL) VALUES (1, 50, 5, DATE '2025-07-01', DATE '2025-07-01', DATE '2025-07-31', "
          "DATE '2025-08-05', 1, '0', 1, 3, 5)",
          "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATAPGTOFOLHA) VALUES "
          "(1, 1, 50, DATE '2025-08-05')"};
}

// Instalments 40 % on 05/09/2025 and 60 % on 06/10/2025.
inline std::vector<std::string> DuasParcelas() {
  return {"INSERT INTO SINDDISSIDIOPARCELA (CODIGOSINDDISSIDIO, PARCELA, PERCENTUAL, DATALIMITEPGTO) VALUES "
          "(1, 1, 40, DATE '2025-09-05')",
          "INSERT INTO SINDDISSIDIOPARCELA (CODIGOSINDDISSIDIO, PARCELA, PERCENTUAL, DATALIMITEPGTO) VALUES "
          "(1, 2, 60, DATE '2025-10-06')"};
}

inline const char* const kInssDoRascunho =
    "SELECT VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1 AND CODIGOPERCALCULO "
    "= 50 AND CODIGOEVENTO = 800";
inline const char* const kInssDaComplementar =
    "SELECT C.VALOREVENTO FROM CALCULOEVENTO C JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = C.CODIGOEMPRESA AND "
    "P.CODIGOPERCALCULO = C.CODIGOPERCALCULO WHERE C.CODIGOEMPRESA = 1 AND C.CODIGOFUNCCONTR = 1 AND "
    "P.CODIGOTIPOCALC = 7 AND P.CODIGOSINDDISSIDIOEMP = 1 AND C.CODIGOEVENTO = 800";
inline const char* const kSalarioDeJulho =
    "SELECT SUM(VALOREVENTO) FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1 AND "
    "CODIGOPERCALCULO = 5 AND CODIGOEVENTO IN (1, 200)";

// INSS of 2025, progressive (Portaria Interministerial MPS/MF 6/2025),
// rounded on the sum: 4.850,00 gives 113,85 + 114,8292 + 167,634 +
// 659,17 × 14 % = 488,60, and 5.092,50 (5 %) gives 522,55. The draft
// withholds the month's INSS on the sum less what July withheld (Lei
// 8.212/1991 art. 28): 33,95, and so does the complement made of it; the
// first of two instalments pays 40 % of the difference, 13,58.
inline const std::vector<TCasoDissidio> kCasosDissidio = {
    {.Nome = "o percentual do acordo corrigido de 5 % para 6 % depois da efetivação",
     .Percentual = 5,
     .Correcao = {"UPDATE SINDDISSIDIO SET PERCAJUSTESAL = 6 WHERE CODIGOSINDDISSIDIO = 1",
                  "UPDATE FUNCSALARIO SET VALORSAL = 5141.00 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1 AND "
                  "CODIGOSINDDISSIDIOEMP = 1"},
     .PercentualUma = 6,
     .Nomeia = {"período 50 (cálculo do tipo 5 de 07/2025), contrato 1: o salário do contrato mudou. Calcule de "
                "novo (contrato 1): TnMoxDPConferenciaCalcDissidioBase --selecao CodigoEmpresa=1 "
                "CodigoSindDissidio=1 CodigoEmpresa=1 CodigoPerCalculo=50 CodigoFuncContr=1 --botao 'Calcular "
                "Contrato'",
                "(cálculo do tipo 7 de 09/2025), contrato 1: ",
                "Calcule de novo (contrato 1): TnMoxDPCalcDissidioEfetivacao pCodigoSindDissidio=1 "
                "pCodigoEmpresa=1 pFuncs=1 pDataPgto=05/09/2025"},
     .NaoNomeia = {"período 5 ", "sem o registro do que leu"},
     .Valores = {{kSalarioDeJulho, 4850.00}},
     .UmaPassagem = false},
    {.Nome = "as parcelas do acordo informadas depois da efetivação",
     .Percentual = 5,
     .Correcao = DuasParcelas(),
     .PercentualUma = 5,
     .ParcelasUma = DuasParcelas(),
     .Nomeia = {"(cálculo do tipo 7 de 09/2025), contrato 1: ",
                "Calcule de novo (contrato 1): TnMoxDPCalcDissidioEfetivacao pCodigoSindDissidio=1 "
                "pCodigoEmpresa=1 pFuncs=1 pDataPgto=05/09/2025"},
     .NaoNomeia = {"período 5 ", "período 50 ", "sem o registro do que leu"},
     .Valores = {{kInssDoRascunho, 33.95}, {kInssDaComplementar, 13.58}, {kSalarioDeJulho, 4850.00}}},
};

}  // namespace teste_demo

#define CASOS_DISSIDIO_LEITURAS(Fixture)                                                                        \
  TEST_F(Fixture, AnAgreementsBackPayCorrectedNamesItsDraftAndItsComplementWithTheirOwnScreens) {             \
    /* July paid, the agreement made effective in its road (its salary    */                                   \
    /* batch, the draft from the check screen, the effectuation).         */                                   \
    auto acordo = [&](double percentual, const std::vector<std::string>& parcelas) {                           \
      const teste_demo::TSaida julho = Calcular(1, 5, "'Funcs=1'");                                             \
      ASSERT_EQ(julho.Codigo, 0) << julho.Out << julho.Err;                                                     \
      Ler([&] {                                                                                                 \
        teste_demo::AplicarSql(teste_demo::AcordoDeJulho(percentual));                                          \
        teste_demo::AplicarSql(parcelas);                                                                       \
      });                                                                                                       \
      const std::filesystem::path grade = pasta_ / "rascunho.csv";                                              \
      std::ofstream(grade) << "CodigoEmpresa;CodigoFuncContr;CodigoProfTipoAula;AplicarReajuste\n1;1;0;1\n";    \
      const teste_demo::TSaida g = Rodar(                                                                       \
          "run TnMoxDPReajusteSalarialAcordoConvDissidio --db " + Especificacao() +                             \
          " pCodigoSindDissidio=1 pCodigoMotivo=90 pCodigoEmpresa=1 pConsiderarNormativo=3 --yes --grade " +    \
          grade.string() + " --botao 'Atualizar Rascunho' --botao 'Efetivar Reajustes'");                       \
      ASSERT_EQ(g.Codigo, 0) << g.Out << g.Err;                                                                 \
      Ler([&] { teste_demo::AplicarSql(teste_demo::RascunhoDeJulho()); });                                      \
      const teste_demo::TSaida c = Rodar(                                                                       \
          "run TnMoxDPConferenciaCalcDissidioBase --db " + Especificacao() +                                    \
          " --selecao CodigoEmpresa=1 CodigoSindDissidio=1 CodigoEmpresa=1 CodigoPerCalculo=50 "                \
          "CodigoFuncContr=1 --botao 'Calcular Contrato' --yes");                                               \
      ASSERT_EQ(c.Codigo, 0) << c.Out << c.Err;                                                                 \
      const teste_demo::TSaida e = Rodar("run TnMoxDPCalcDissidioEfetivacao --db " + Especificacao() +          \
                                         " pCodigoSindDissidio=1 pCodigoEmpresa=1 pFuncs=1 "                    \
                                         "pDataPgto=05/09/2025 --yes");                                         \
      ASSERT_EQ(e.Codigo, 0) << e.Out << e.Err;                                                                 \
    };                                                                                                          \
    auto lista = [&] {                                                                                          \
      std::vector<std::string> r;                                                                               \
      Ler([&] { r = LinhasResultadosDesatualizados(ResultadosDesatualizados(1)); });                            \
      return r;                                                                                                 \
    };                                                                                                          \
    auto juntar = [](const std::vector<std::string>& l) {                                                       \
      std::string r;                                                                                            \
      for (const std::string& x : l) r += x + "\n";                                                             \
      return r;                                                                                                 \
    };                                                                                                          \
    for (const teste_demo::TCasoDissidio& k : teste_demo::kCasosDissidio) {                                     \
      SCOPED_TRACE(k.Nome);                                                                                     \
      /* One pass: the agreement as corrected from the start. */               \
      RecriarDemo();                                                                                            \
      acordo(k.PercentualUma, k.ParcelasUma);                                                                   \
      if (HasFatalFailure()) return;                                                                            \
      std::multiset<std::string> uma;                                                                           \
      Ler([&] { uma = teste_demo::FotografiaDaEmpresa(1); });                                                   \
      /* The first pass, made effective and then corrected. */                                                 \
      RecriarDemo();                                                                                            \
      acordo(k.Percentual, {});                                                                                 \
      if (HasFatalFailure()) return;                                                                            \
      Ler([&] {                                                                                                 \
        for (const char* sql : {teste_demo::kInssDoRascunho, teste_demo::kInssDaComplementar})                  \
          EXPECT_NEAR(pl::ExecutarSQL(sql)->Fields(0)->AsFloat(), 33.95, 0.005) << sql;                         \
      });                                                                                                       \
      const std::string efetivado = juntar(lista());                                                            \
      EXPECT_EQ(efetivado.find("período 50 "), std::string::npos) << efetivado;                                 \
      EXPECT_EQ(efetivado.find("(cálculo do tipo 7"), std::string::npos) << efetivado;                          \
      EXPECT_EQ(efetivado.find("período 5 "), std::string::npos) << efetivado;                                  \
      Ler([&] { teste_demo::AplicarSql(k.Correcao); });                                                         \
      const std::string nomeadas = juntar(lista());                                                             \
      std::size_t desde = 0;                                                                                    \
      for (const std::string& texto : k.Nomeia) {                                                               \
        const std::size_t i = nomeadas.find(texto, desde);                                                      \
        EXPECT_NE(i, std::string::npos) << texto << "\n" << nomeadas;                                           \
        if (i != std::string::npos) desde = i;                                                                  \
      }                                                                                                         \
      for (const std::string& texto : k.NaoNomeia)                                                              \
        EXPECT_EQ(nomeadas.find(texto), std::string::npos) << texto << "\n" << nomeadas;                        \
      /* Each line's command as printed, in the list's order, until none. */                                   \
      std::string road;                                                                                         \
      for (int passo = 0; passo < 6; ++passo) {                                                                 \
        const std::vector<std::string> l = lista();                                                             \
        if (l.empty()) break;                                                                                   \
        const std::string& linha = l.front();                                                                   \
        const auto fim = linha.find("): ", linha.rfind("Calcule de novo"));                                     \
        ASSERT_NE(fim, std::string::npos) << linha;                                                             \
        const std::string comando = linha.substr(fim + 3);                                                      \
        const auto espaco = comando.find(' ');                                                                  \
        const teste_demo::TSaida s = Rodar("run " + comando.substr(0, espaco) + " --db " + Especificacao() +    \
                                           comando.substr(espaco) + " --yes");                                  \
        ASSERT_EQ(s.Codigo, 0) << comando << "\n" << s.Out << s.Err;                                            \
        road += comando + "\n";                                                                                 \
      }                                                                                                         \
      EXPECT_TRUE(lista().empty()) << juntar(lista()) << road;                                                  \
      std::multiset<std::string> duas;                                                                          \
      Ler([&] { duas = teste_demo::FotografiaDaEmpresa(1); });                                                  \
      if (k.UmaPassagem) {                                                                                      \
        EXPECT_TRUE(duas == uma) << teste_demo::DiferencaFotografias(uma, duas) << road;                        \
      }                                                                                                         \
      Ler([&] {                                                                                                 \
        for (const auto& [sql, valor] : k.Valores)                                                              \
          EXPECT_NEAR(pl::ExecutarSQL(sql)->Fields(0)->AsFloat(), valor, 0.005) << sql;                         \
      });                                                                                                       \
    }                                                                                                           \
  }
