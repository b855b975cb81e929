// Procedure 080 in terminations: the INSS of earlier complements of the same
// termination and the result of a termination without other employments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "wagecore/procedures/nmoxOProced080.h"
#include "wagecore/tests/support/HarnessProcedimento.h"
#include "wagecore/tests/support/Procedimento080Apoio.h"

namespace {

using teste::THarnessProcedimento;
using teste::TValores;
using teste_container::D;
constexpr int kINSS = 300;
const pl::TDateTime kMarco = pl::EncodeDate(2024, 3, 1);

// A row of the employee's termination events: complement, structure,
// base, value and the termination type of that complement.
struct TLinhaRescisao {
  int Complementar;
  std::string Estrut;
  double Base, Valor;
  int TipoRescisao = 2;
};

// The termination row; its type code is column 41.
void Rescisao(THarnessProcedimento& h, const TValores& v) {
  h.c.curRescisao = THarnessProcedimento::CursorPosicional(42, {v}, true);
}

void Preparar(THarnessProcedimento& h, int tipoRescisao, const std::vector<TLinhaRescisao>& linhas) {
  h.TipoContrato({{10, 1}});
  h.c.FcurFaixaINSS = teste::CursorFaixasINSS(teste::kFaixasCurtas);
  h.c.FCodigoPerCalc = 1;
  h.Evento(kINSS, "98.02.01.01", 80, 3);
  h.Funcionario({{47, std::string("12345678909")}});
  Rescisao(h, {{8, D(pl::EncodeDate(2024, 3, 15))}, {41, tipoRescisao}});
  std::vector<TValores> rows;
  for (const auto& l : linhas)
    rows.push_back({{2, l.Complementar}, {3, l.Estrut}, {4, kINSS}, {6, l.Base}, {8, l.Valor}, {15, l.TipoRescisao}});
  h.c.curRescisaoEvento = THarnessProcedimento::CursorPosicional(19, rows, true);
  h.c.curRescisaoEvento->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR");
  h.Calculado(14000, 0, 450);
}

double Base13965(THarnessProcedimento& h) {
  TDadosEvento* e = nullptr;
  return h.c.GetEvento(13965, e) ? e->Base : 0;
}

struct TCasoRescisao {
  const char* Nome;
  int Tipo;
  int Complemento;
  int TipoRescisao;
  pl::TDateTime Pgto;
  std::vector<TLinhaRescisao> Linhas;
  double Valor, Base, Base13965;
};
using Rescisao080 = teste::TesteProcedimentosCasos<TCasoRescisao>;

TEST_P(Rescisao080, ValorDoMes) {
  const TCasoRescisao& k = GetParam();
  THarnessProcedimento h(k.Tipo, kMarco);
  Preparar(h, k.TipoRescisao, k.Linhas);
  h.c.FRescisaoComplementar = static_cast<std::int16_t>(k.Complemento);
  h.c.FDataPgto = k.Pgto;
  const auto r = h.Executar(kINSS);
  EXPECT_DOUBLE_EQ(r.Valor, k.Valor) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Base, k.Base) << k.Nome;
  EXPECT_DOUBLE_EQ(Base13965(h), k.Base13965) << k.Nome;
}

const pl::TDateTime kPgtoMarco = pl::EncodeDate(2024, 3, 20);
const pl::TDateTime kPgtoAbril = pl::EncodeDate(2024, 4, 10);

// Bands of 450.00 give 49.50.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Rescisao080,
    ::testing::Values(
        TCasoRescisao{"primeira rescisão sem outros vínculos", tncfRescisao, 0, 2, kPgtoMarco, {}, 49.5, 450, 0},
        TCasoRescisao{"complementar no mês: anterior não é descontada aqui",
                      tncfRescisaoCompl, 1, 2, kPgtoMarco, {{0, "98.02.01.01", 300, 10}}, 49.5, 450, 0},
        TCasoRescisao{"complementar em outro mês: INSS da anterior retido",
                      tncfRescisaoCompl, 1, 2, kPgtoAbril, {{0, "98.02.01.01", 300, 10}}, 39.5, 450, -10},
        TCasoRescisao{"complementar em outro mês: anterior de tipo 1 só soma ao retido",
                      tncfRescisaoCompl, 1, 2, kPgtoAbril, {{0, "98.02.01.01", 300, 10, 1}}, 39.5, 450, 0},
        TCasoRescisao{"complementar em outro mês: outra estrutura não conta",
                      tncfRescisaoCompl, 1, 2, kPgtoAbril, {{0, "98.02.04.01", 300, 10}}, 49.5, 450, 0}));

// The INSS of earlier complements of the termination, read by the
// vacation and base steps of a complementary termination.
class Rescisao080Unico : public teste::TesteProcedimentos {};

TEST_F(Rescisao080Unico, ComplementaresAnteriores) {
  THarnessProcedimento h(tncfRescisaoCompl, kMarco);
  Preparar(h, 2,
           {{0, "98.02.01.01", 300, 10}, {1, "98.02.01.01", 200, 5}, {0, "98.02.04.01", 100, 7}, {2, "98.02.01.01", 50, 3}});
  auto& p = dynamic_cast<TmoxOProced080&>(h.Procedimento(80));
  p.SetContainer()(&h.c);
  p.SetEstruturaEvento("98.02.01.01");
  h.c.FRescisaoComplementar = 2;
  const TnValorCalc r = p.GetINSSRescisao();
  EXPECT_DOUBLE_EQ(r.BaseCalculo, 500);
  EXPECT_DOUBLE_EQ(r.Valor, 15);
  EXPECT_DOUBLE_EQ(r.Referencia, 0);
  EXPECT_TRUE(p.ExisteEventoINSSNaRescisaoAnterior());
  h.c.FRescisaoComplementar = 0;  // first termination
  EXPECT_DOUBLE_EQ(p.GetINSSRescisao().Valor, 0);
  EXPECT_FALSE(p.ExisteEventoINSSNaRescisaoAnterior());
  h.c.FRescisaoComplementar = 2;
  Rescisao(h, {{41, 4}});
  EXPECT_FALSE(p.ExisteEventoINSSNaRescisaoAnterior());
}

// A termination of a contract without other employments, the run's
// multiple-employment cursor open but without a row of it (empty, or rows
// of another contract only): the INSS of the month as without the cursor.
TEST_F(Rescisao080Unico, CursorDeMultiploVinculoSemLinhaDoContrato) {
  for (const bool vazio : {true, false}) {
    SCOPED_TRACE(vazio ? "vazio" : "outro contrato");
    THarnessProcedimento h(tncfRescisao, kMarco);
    Preparar(h, 2, {});
    h.c.FRescisaoComplementar = 0;
    h.c.FDataPgto = kPgtoMarco;
    // Company, CPF and contract; the row of contract 7 of another person.
    auto& mv = h.c.FcurMultVinculoFunc;
    mv = THarnessProcedimento::CursorPosicional(3, {{{0, 1}, {1, std::string("98765432100")}, {2, 7}}}, false);
    if (vazio) mv->Delete();
    const auto r = h.Executar(kINSS);
    EXPECT_DOUBLE_EQ(r.Valor, 49.5);
    EXPECT_DOUBLE_EQ(r.Base, 450);
  }
}

}  // namespace

namespace {

// INSS already paid on the integral 13th salary by the CPF: a row of another
// category does not end the walk over the CPF's rows.
TEST_F(Rescisao080Unico, DecimoTerceiroIntegralPago) {
  struct TCaso {
    const char* Nome;
    pl::TDateTime Compet;
    int Tipo;
    double Valor;
  };
  const pl::TDateTime dez = pl::EncodeDate(2024, 12, 1);
  for (const TCaso& k : std::vector<TCaso>{{"dezembro", dez, tncfNormal, 50},
                                           {"fora de dezembro", pl::EncodeDate(2024, 11, 1), tncfNormal, 0},
                                           {"no próprio 13º integral", dez, 21, 0}}) {
    THarnessProcedimento h(k.Tipo, k.Compet);
    h.Evento(kINSS, "98.02.04.01", 80, 3);
    h.c.FcurFuncionario = THarnessProcedimento::CursorPosicional(
        50, {{{0, 2}, {1, THarnessProcedimento::kEmpresa}, {2, THarnessProcedimento::kContrato}, {46, 101},
              {47, std::string("12345678909")}}},
        false, {{0, "ORDEMCALCULO"}, {1, "CODIGOEMPRESA"}, {2, "CODIGOFUNCCONTR"}});
    const auto linha = [](int ordem, int categoria, const char* estrut, double valor) {
      return TValores{{0, 1}, {1, 8}, {2, std::string("12345678909")}, {5, ordem}, {6, categoria},
                      {7, 1000.0}, {8, valor}, {9, std::string(estrut)}};
    };
    h.c.FcurMultVinculoINSSDecimoTerceiroSalIntegral = THarnessProcedimento::CursorPosicional(
        10,
        {linha(1, 101, "98.02.04.01", 20), linha(1, 701, "98.02.04.01", 99), linha(1, 101, "98.02.04.01", 30),
         linha(3, 101, "98.02.04.01", 40), linha(1, 101, "98.02.01.01", 45)},
        false, {{2, "INSCRFEDERAL"}});
    h.c.FcurMultVinculoINSSDecimoTerceiroSalIntegral->SetIndexFieldNames("INSCRFEDERAL");
    auto& p = dynamic_cast<TmoxOProced080&>(h.Procedimento(80));
    p.SetContainer()(&h.c);
    p.SetEstruturaEvento("98.02.04.01");
    p.FCompet = k.Compet;
    EXPECT_DOUBLE_EQ(p.GetValoresINSSPagosDecimoTerceiroSalIntegral(), k.Valor) << k.Nome;
  }
}

}  // namespace
