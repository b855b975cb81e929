// Rules of the procedure base shared by the numbered procedures: the
// reference of procedures 071 and 094, the first reference of the bases, the
// INSS band ceiling, the copy of apportionment bases, the termination and
// intermittent predicates and the attendance award of vacation, 13th salary
// and termination.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "wagecore/tests/support/HarnessProcedimento.h"

// A procedure of the tests: the reference of procedures 071/094.
class TmoxOProced984 : public TmoxOProcedBase {
 public:
  bool ExecutarInterno(int ACodigoEvento) override {
    AlterarResultadoReferenciaProced9471(ACodigoEvento);
    return true;
  }
};
PL_REGISTER_CLASS(TmoxOProced984);

namespace {

using pl::EncodeDate;
using teste::THarnessProcedimento;
using teste::TValores;
using RegrasBase = teste::TesteProcedimentos;

constexpr int kEvento = 940;

// The base-event clone: event, sign, base event, base type.
void BasesClone(THarnessProcedimento& h, const std::vector<std::vector<pl::Variant>>& linhas) {
  h.c.FCloneCurBaseEvento = teste_container::Cursor(
      {{"CODIGOEVENTO"}, {"OPERADOR"}, {"CODIGOEVENTOUTIL"}, {"CODIGOTIPO"}}, linhas, "CODIGOEVENTOUTIL");
}

// ---- Reference of procedures 071 and 094 ----------------------------------------------------

struct TCaso9471 {
  const char* Nome;
  int Refer;             // reference kind of the event
  double TotalRefer;     // bases of kind "references" (type 51)
  bool SemCalculo149;    // a first value base with no calculated entry
  double Referencia;
  const char* Formula;
};
using Referencia9471Casos = teste::TesteProcedimentosCasos<TCaso9471>;

TEST_P(Referencia9471Casos, ReferenciaDoEvento) {
  const TCaso9471& k = GetParam();
  THarnessProcedimento h;
  h.Memoria(true);
  h.Evento(kEvento, "01.01.08.01", 984, k.Refer).ValorCalculo = 7.5;
  h.Evento(149, "01.01.04.01", 2);
  h.Evento(150, "01.01.04.02", 2);
  h.Calculado(150, 100, 0, 8);
  h.Total(kEvento, 51, k.TotalRefer);
  std::vector<std::vector<pl::Variant>> bases = {{kEvento, 1, 150, 1}, {kEvento, 1, 151, 12}};
  if (k.SemCalculo149) bases.insert(bases.begin(), {kEvento, 1, 149, 2});
  BasesClone(h, bases);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Referencia, k.Referencia) << k.Nome;
  EXPECT_EQ(h.Procedimento(984).GetFormulaRefer(), k.Formula) << k.Nome;
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Referencia9471Casos,
    ::testing::Values(TCaso9471{"horas das bases", treHora, 12, false, 12, "(Bs Calc Refer)"},
                      TCaso9471{"dias das bases", treDia, 3, false, 3, "(Bs Calc Refer)"},
                      TCaso9471{"primeira base de valor", treHora, 0, false, 8, "(Bs Calc Refer Evento : 150"},
                      // A base not calculated in the run is skipped.
                      TCaso9471{"base sem cálculo", treHora, 0, true, 8, "(Bs Calc Refer Evento : 150"},
                      TCaso9471{"evento de valor", treValor, 12, false, 7.5, "(Valor Cálculo)"}));

// ---- First reference of the value bases ------------------------------------------------------

TEST_F(RegrasBase, PrimeiraReferenciaDasBases) {
  struct {
    double Ref1, Ref2;
    int Tipo2;
    double Esperada;
  } casos[] = {{0, 0, 1, 0}, {-2, 5, 1, 5}, {3, 5, 1, 3}, {0, 5, 12, 0}};
  for (const auto& k : casos) {
    THarnessProcedimento h;
    h.Evento(kEvento, "01.01.08.01", 984, treHora);
    h.Evento(150, "01.01.04.01", 2);
    h.Evento(151, "01.01.04.02", 2);
    h.Base(kEvento, 150, 1);
    h.Base(kEvento, 151, k.Tipo2);
    h.Calculado(150, 10, 0, k.Ref1);
    h.Calculado(151, 10, 0, k.Ref2);
    TmoxOProcedBase& p = h.Procedimento(984);
    p.SetContainer()(&h.c);
    EXPECT_DOUBLE_EQ(p.GetPrimeiraReferenciaBase(kEvento), k.Esperada) << k.Ref1 << " " << k.Ref2;
  }
}

// ---- INSS band of a value ------------------------------------------------------------------

TEST_F(RegrasBase, TetoDaFaixaINSS) {
  THarnessProcedimento h;
  h.TipoContrato({{10, 1}});
  h.c.FcurFaixaINSS = teste_container::Cursor(
      {{"CODIGOTABINSS"}, {"LIMITEDE", pl::ftFloat}, {"LIMITEATE", pl::ftFloat}, {"ALIQUOTA", pl::ftFloat}},
      {{1, 0.01, 1412.0, 7.5}, {1, 1412.01, 2666.68, 9.0}, {2, 0.01, 5000.0, 11.0}}, "CODIGOTABINSS;LIMITEDE");
  TmoxOProcedBase& p = h.Procedimento(984);
  p.SetContainer()(&h.c);
  EXPECT_DOUBLE_EQ(p.GetFaixaINSSValorTetoMaxLimitada(1000), 1412);
  EXPECT_DOUBLE_EQ(p.GetFaixaINSSValorTetoMaxLimitada(2000), 2666.68);
  EXPECT_DOUBLE_EQ(p.GetFaixaINSSValorTetoMaxLimitada(9999999999.99), 2666.68);
  EXPECT_DOUBLE_EQ(p.GetFaixaINSSValorTetoMaxLimitada(0), 0);  // below the first band
}

// ---- Copy of apportionment bases -----------------------------------------------------------

TEST_F(RegrasBase, GerarRateioCopiaESoma) {
  THarnessProcedimento h;
  TmoxOProcedBase& p = h.Procedimento(984);
  p.SetContainer()(&h.c);
  auto entrada = [&](int evento, double cc, int tipoAula, double valor, double base, double perc) {
    TDadosRateioBase* b = nullptr;
    h.c.EncontrarRateioBase(evento, cc, 0, tipoAula, b, true);
    b->ValorEvento = valor;
    b->BaseEvento = base;
    b->Percentual = perc;
  };
  entrada(12003, 1, 0, 100.004, 1000, 40);
  entrada(12003, 2, 0, 150, 1500, 60);
  entrada(12003, 3, 5, 999, 999, 100);  // another class type
  entrada(12004, 1, 0, 777, 777, 100);  // another event
  auto base = [&](double cc) {
    TDadosRateioBase* b = nullptr;
    return h.c.EncontrarRateioBase(820, cc, 0, 0, b, false) ? b->BaseEvento : -1.0;
  };
  p.GerarRateio(820, 12003, false);
  // The first copy takes the source entry whole.
  EXPECT_DOUBLE_EQ(base(1), 1000);
  EXPECT_DOUBLE_EQ(base(2), 1500);
  EXPECT_DOUBLE_EQ(base(3), -1);
  TDadosRateioBase* b = nullptr;
  ASSERT_TRUE(h.c.EncontrarRateioBase(820, 1, 0, 0, b, false));
  EXPECT_DOUBLE_EQ(b->ValorEvento, 100.004);
  EXPECT_DOUBLE_EQ(b->Percentual, 40);
  // Again: each base grows by the source's value, rounded to cents.
  p.GerarRateio(820, 12003, true);
  EXPECT_DOUBLE_EQ(base(1), 1100);
  EXPECT_DOUBLE_EQ(base(2), 1650);
}

// ---- Predicates of the calculation ---------------------------------------------------------

struct TCasoPredicado {
  const char* Nome;
  int Tipo;
  int Categoria;
  pl::TDateTime PgtoResc, DataResc, DataPgto;
  bool Rescisao, Intermitente, PgtoNaCompet, ComplNaCompet;
};
using PredicadosCasos = teste::TesteProcedimentosCasos<TCasoPredicado>;

TEST_P(PredicadosCasos, Predicados) {
  const TCasoPredicado& k = GetParam();
  THarnessProcedimento h(k.Tipo);
  h.Funcionario({{46, k.Categoria}});
  h.c.FDataPgto = k.DataPgto;
  h.c.curRescisaoEvento = THarnessProcedimento::CursorPosicional(
      15, {{{10, pl::Variant::FromDate(k.PgtoResc)}, {14, pl::Variant::FromDate(k.DataResc)}}}, true);
  TmoxOProcedBase& p = h.Procedimento(984);
  p.SetContainer()(&h.c);
  EXPECT_EQ(p.CalculandoRescisao(), k.Rescisao) << k.Nome;
  EXPECT_EQ(p.CalculandoIntermitente(), k.Intermitente) << k.Nome;
  EXPECT_EQ(p.DataPgtoRescNaCompetDaResc(), k.PgtoNaCompet) << k.Nome;
  EXPECT_EQ(p.DataPgtoRescComplNaCompetDaResc(), k.ComplNaCompet) << k.Nome;
}

const pl::TDateTime k10Mar = EncodeDate(2024, 3, 10), k31Mar = EncodeDate(2024, 3, 31);
const pl::TDateTime k5Abr = EncodeDate(2024, 4, 5);

INSTANTIATE_TEST_SUITE_P(
    Tabela, PredicadosCasos,
    ::testing::Values(
        TCasoPredicado{"rescisão paga no mês", tncfRescisao, 101, k31Mar, k10Mar, k31Mar, true, false, true, true},
        // Paid in the next month; the complement paid in April too.
        TCasoPredicado{"complementar no mês seguinte", tncfRescisaoCompl, 101, k5Abr, k10Mar, k5Abr, true, false,
                       false, false},
        TCasoPredicado{"intermitente", tncfIntermitenteMensal, 111, k10Mar, k10Mar, k10Mar, false, true, true, true},
        TCasoPredicado{"intermitente na folha mensal", tncfNormal, 111, k10Mar, k10Mar, k10Mar, false, false, true,
                       true},
        TCasoPredicado{"outra categoria", tncfIntermitenteAdiant, 101, k10Mar, k10Mar, k10Mar, false, false, true,
                       true}));

// ---- Attendance award of vacation, 13th salary and termination ----------------------------------

TEST_F(RegrasBase, AssiduidadeNasFeriasRescisao13) {
  struct {
    int Codigo;
    const char* Estrut;
    bool Esperado;
  } casos[] = {{1, "04.02.11.03", true}, {1, "05.19.11.03", true}, {1, "04.02.11.01", false},
               {0, "04.02.11.03", false}};
  for (const auto& k : casos) {
    THarnessProcedimento h;
    h.c.FCodigoAssiduidade = k.Codigo;
    TmoxOProcedBase& p = h.Procedimento(984);
    p.SetContainer()(&h.c);
    p.SetEstruturaEvento(k.Estrut);
    EXPECT_EQ(p.CalcularAssiduidadeNaFeriasRescisao13Sal(), k.Esperado) << k.Estrut << " " << k.Codigo;
  }
}

}  // namespace
