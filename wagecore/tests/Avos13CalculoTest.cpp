// The run's 13th-salary twelfths: the calculator asked for the contract, the
// indemnified notice counted when the company pays it in twelfths, the
// formula-only counters, provisions, directors and the competence vector.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/tests/ContainerTesteApoio.h"

namespace {

using pl::EncodeDate;
using pl::Variant;
using teste_container::Cursor;
using teste_container::D;
using teste_container::TColuna;

std::unique_ptr<pl::TnClientDataSet> Linha(int n, const std::map<int, Variant>& valores,
                                           const std::map<int, pl::TFieldType>& tipos = {}) {
  std::vector<TColuna> colunas;
  for (int i = 0; i < n; ++i) {
    auto t = tipos.find(i);
    colunas.push_back({"C" + std::to_string(i), t != tipos.end() ? t->second : pl::ftInteger});
  }
  std::vector<Variant> linha(n, Variant(0));
  for (const auto& [i, v] : valores) linha[i] = v;
  return Cursor(colunas, {linha});
}

std::vector<std::uint16_t> Meses(int de, int ate) {
  std::vector<std::uint16_t> v(12, 0);
  for (int m = de; m <= ate; ++m) v[m - 1] = 1;
  return v;
}

class Avos13Calculo : public ::testing::Test {
 protected:
  void Preparar(pl::TDateTime compet, int tipo, bool porDia = false) {
    c.FCodigoEmpresa = 1;
    c.FCodigoFuncContr = 7;
    c.FCodigoTipoCalc = static_cast<std::uint8_t>(tipo);
    c.FCompet = compet;
    c.FDataInicial = compet;
    c.FDataFinal = pl::DateOf(pl::EndOfTheMonth(compet));
    c.FCargaDiaria = 440;
    c.FDataAdmFunc = EncodeDate(2020, 1, 6);
    c.curSindicato = Linha(106, {{13, 12}, {82, 15}, {105, 1}});
    c.FcurTipoContrato = Linha(14, {{12, porDia ? "1" : "0"}, {13, "0"}}, {{12, pl::ftString}, {13, pl::ftString}});
    c.FcurFuncionario = Linha(11, {{4, D(c.FDataAdmFunc)}, {7, D(EncodeDate(1990, 5, 20))}},
                              {{4, pl::ftDateTime}, {7, pl::ftDateTime}});
    c.FcurCfgEmpresaMox = Linha(17, {});
  }
  TmoxOCalculo calc;
  TCalculoContainer& c = calc.Container();
};

TEST_F(Avos13Calculo, VetorDaCompetencia) {
  Preparar(EncodeDate(2024, 3, 1), tncfNormal);
  EXPECT_EQ(calc.PegarCompetAvo(), (std::vector<std::uint16_t>{0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

// A monthly run outside the union's 13th month counts for formulas only:
// the live counters keep their values; in December they take the count.
TEST_F(Avos13Calculo, MensalSoParaFormulasForaDoMesDo13) {
  Preparar(EncodeDate(2024, 5, 1), tncfNormal);
  c.FAvos13 = 77;
  calc.VerificarCalcularAvos13();
  EXPECT_EQ(c.FAvos13Formula, 5);
  EXPECT_EQ(c.FCompetenciaAvos13Formula, Meses(1, 5));
  EXPECT_EQ(c.FAvos13, 77);

  Preparar(EncodeDate(2024, 12, 1), tncfNormal);
  calc.VerificarCalcularAvos13();
  EXPECT_EQ(c.FAvos13, 12);
  EXPECT_EQ(c.FCompetenciaAvos13, Meses(1, 12));
}

TEST_F(Avos13Calculo, AvisoIndenizadoEmAvosQuandoAEmpresaPagaPorAvos) {
  struct Caso {
    int forma;
    int api;
  };
  // 45 days of notice from 20/06: projected to 04/08, July is one more twelfth.
  for (const Caso k : {Caso{1, 1}, Caso{2, -1}}) {
    Preparar(EncodeDate(2024, 6, 1), tncfRescisao);
    c.FFormaCalcFer13Sal = k.forma;
    c.FDataDemFunc = EncodeDate(2024, 6, 20);
    c.FDataFinal = c.FDataDemFunc;
    c.curRescisao = Linha(41, {{4, 45}, {8, D(c.FDataDemFunc)}, {26, 1}, {27, 1}, {28, 1}, {29, 1}},
                          {{8, pl::ftDateTime}, {35, pl::ftString}, {40, pl::ftString}});
    calc.VerificarCalcularAvos13();
    EXPECT_EQ(c.FAvos13, 6) << k.forma;
    if (k.api >= 0) {
      EXPECT_EQ(c.FAvos13APIFormula, k.api) << k.forma;
      EXPECT_EQ(c.FAvos13API, k.api) << k.forma;
    }
  }
}

// The contract is counted from its admission day: the admission month is a
// twelfth only with 15 days worked in it (the union's minimum). December's
// 13th of 2025 (February with 28 days counts as 29).
TEST_F(Avos13Calculo, MesDaAdmissaoContaComQuinzeDias) {
  struct Caso {
    const char* nome;
    pl::TDateTime admissao;
    int avos;
  };
  const Caso casos[] = {
      {"16/06: 15 dias de junho (30 dias)", EncodeDate(2025, 6, 16), 7},
      {"17/06: 14 dias de junho", EncodeDate(2025, 6, 17), 6},
      {"17/07: 15 dias de julho (31 dias)", EncodeDate(2025, 7, 17), 6},
      {"18/07: 14 dias de julho", EncodeDate(2025, 7, 18), 5},
      {"01/06: junho inteiro", EncodeDate(2025, 6, 1), 7},
      {"28/02: 2 dias de fevereiro", EncodeDate(2025, 2, 28), 10},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    Preparar(EncodeDate(2025, 12, 1), tncfDecTerSal);
    c.FDataAdmFunc = k.admissao;
    calc.VerificarCalcularAvos13();
    EXPECT_EQ(c.FAvos13, k.avos);
    EXPECT_EQ(c.FAvos13Formula, k.avos);
    EXPECT_EQ(c.FCompetenciaAvos13, Meses(13 - k.avos, 12));
  }
}

// The 13th provision (June 2025) and a termination (31/08/2025, no notice)
// read the same count: the admission month of 16/06 (15 days) is a twelfth,
// that of 17/06 (14 days) is not.
TEST_F(Avos13Calculo, ProvisaoERescisaoContamOMesDaAdmissaoPelosDias) {
  struct Caso {
    const char* nome;
    bool provisao;
    pl::TDateTime admissao;
    int avos;
  };
  const Caso casos[] = {
      {"provisao de junho, admitido 16/06", true, EncodeDate(2025, 6, 16), 1},
      {"provisao de junho, admitido 17/06", true, EncodeDate(2025, 6, 17), 0},
      {"rescisao em 31/08, admitido 16/06", false, EncodeDate(2025, 6, 16), 3},
      {"rescisao em 31/08, admitido 17/06", false, EncodeDate(2025, 6, 17), 2},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    Preparar(k.provisao ? EncodeDate(2025, 6, 1) : EncodeDate(2025, 8, 1), k.provisao ? tncfDecTerSal : tncfRescisao);
    c.FDataAdmFunc = k.admissao;
    c.FCalculandoProvisao = k.provisao;
    if (!k.provisao) {
      c.FDataDemFunc = EncodeDate(2025, 8, 31);
      c.FDataFinal = c.FDataDemFunc;
      c.curRescisao = Linha(41, {{8, D(c.FDataDemFunc)}, {26, 1}, {27, 1}, {28, 1}, {29, 1}},
                            {{8, pl::ftDateTime}, {35, pl::ftString}, {40, pl::ftString}});
    }
    calc.CalcularAvos13();
    EXPECT_EQ(c.FAvos13, k.avos);
  }
}

// Notice of 30 + 21 days from 20/08 projects the end to 10/10: the notice
// adds September (counted from 19/09), the proportional days add nothing
// (10 days of October); one twelfth on the notice in all.
TEST_F(Avos13Calculo, AvisoProporcionalNaoSomaUmAvoPorQuinzeDias) {
  Preparar(EncodeDate(2024, 8, 1), tncfRescisao);
  c.FFormaCalcFer13Sal = 1;
  c.FDataDemFunc = EncodeDate(2024, 8, 20);
  c.FDataFinal = c.FDataDemFunc;
  c.curRescisao = Linha(41, {{4, 30}, {8, D(c.FDataDemFunc)}, {26, 1}, {27, 1}, {28, 1}, {29, 1}, {34, 21}, {35, "1"}},
                        {{8, pl::ftDateTime}, {35, pl::ftString}, {40, pl::ftString}});
  calc.VerificarCalcularAvos13();
  EXPECT_EQ(c.FAvos13, 8);
  EXPECT_EQ(c.FAvos13API, 1);
  EXPECT_EQ(c.FAvos13APP, 0);
}

// The vacation twelfths of the proportional notice count by the months of
// the acquisition period (from its start, day to day), a remainder of 15
// days making one more: the months the proportional days add to the end
// projected by the notice.
TEST_F(Avos13Calculo, AvosDeFeriasDoAvisoProporcionalPeloPeriodoAquisitivo) {
  struct Caso {
    const char* nome;
    pl::TDateTime admissao, inicioPerAquis, demissao;
    int aviso, proporcional;
    bool porDia;
    int avos13APP, avosFeriasAPP;
  };
  const Caso casos[] = {
      // Period from 03/07/2025; 15/08 + 30 = 14/09 (2 months and 12 days);
      // + 24 = 08/10 (3 months and 6 days): one; September for the 13th.
      {"periodo de 03/07", EncodeDate(2017, 7, 3), EncodeDate(2025, 7, 3), EncodeDate(2025, 8, 15), 30, 24, false, 1,
       1},
      // Period from 20/01/2024; 20/08 + 30 = 19/09 (8 whole months); + 21 =
      // 10/10 (21 days more): one for vacation, none for the 13th (10 days
      // of October).
      {"periodo de 20/01", EncodeDate(2020, 1, 20), EncodeDate(2024, 1, 20), EncodeDate(2024, 8, 20), 30, 21, false, 0,
       1},
      {"sem periodo no calculo: o dia da admissao", EncodeDate(2020, 1, 20), 0, EncodeDate(2024, 8, 20), 30, 21, false,
       0, 1},
      {"ferias por dia: os dias", EncodeDate(2020, 1, 20), EncodeDate(2024, 1, 20), EncodeDate(2024, 8, 20), 30, 21,
       true, 0, 21},
      {"sem dias proporcionais", EncodeDate(2020, 1, 20), EncodeDate(2024, 1, 20), EncodeDate(2024, 8, 20), 30, 0,
       false, 0, 0},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    Preparar(pl::StartOfTheMonth(k.demissao), tncfRescisao);
    c.FDataAdmFunc = k.admissao;
    c.FDataInicioPerAquis = k.inicioPerAquis;
    if (k.porDia)
      c.FcurTipoContrato = Linha(14, {{12, "0"}, {13, "1"}}, {{12, pl::ftString}, {13, pl::ftString}});
    c.FFormaCalcFer13Sal = 1;
    c.FDataDemFunc = k.demissao;
    c.FDataFinal = k.demissao;
    c.curRescisao = Linha(41,
                          {{4, k.aviso}, {8, D(k.demissao)}, {26, 1}, {27, 1}, {28, 1}, {29, 1}, {34, k.proporcional},
                           {35, "1"}, {36, "1"}},
                          {{8, pl::ftDateTime}, {35, pl::ftString}, {36, pl::ftString}, {40, pl::ftString}});
    calc.VerificarCalcularAvos13();
    EXPECT_EQ(c.FAvos13APP, k.avos13APP);
    EXPECT_EQ(c.FAvosFeriasAPP, k.avosFeriasAPP);
  }
}

TEST_F(Avos13Calculo, ProvisaoEDiretor) {
  struct Caso {
    bool porDia;
    int avos;
  };
  for (const Caso k : {Caso{true, 365}, Caso{false, 12}}) {
    Preparar(EncodeDate(2024, 5, 1), tncfDecTerSal, k.porDia);
    c.FCalculandoProvisao = true;
    c.FUtilCalcProfNovo = true;
    c.FContratosTipoAula[3] = std::make_unique<TContratoTipoAula>();
    calc.VerificarCalcularAvos13();
    EXPECT_EQ(c.FAvos13, k.avos);
    EXPECT_EQ(c.FAvos13ComLicMat, k.avos);
    ASSERT_EQ(c.FCalculoAvos.count(3), 1u);
    EXPECT_EQ(c.FCalculoAvos[3]->Avos13, k.avos);
    EXPECT_EQ(c.FCalculoAvos[3]->Avos13API, 0);
  }
  Preparar(EncodeDate(2024, 5, 1), tncfNormal);
  c.FCalculandoProvisao = false;
  c.FDiretor = true;
  c.FAvos13 = 77;
  calc.VerificarCalcularAvos13();
  EXPECT_EQ(c.FAvos13, 77);
}

TEST_F(Avos13Calculo, ContratosDeTipoDeAulaDoProfessor) {
  Preparar(EncodeDate(2024, 12, 1), tncfNormal);
  c.FUtilCalcProfNovo = true;
  auto contrato = std::make_unique<TContratoTipoAula>();
  contrato->DataInicial = EncodeDate(2024, 3, 1);
  contrato->DataFinal = 0;
  contrato->Status = 1;
  c.FContratosTipoAula[4] = std::move(contrato);
  calc.VerificarCalcularAvos13();
  ASSERT_EQ(c.FCalculoAvos.count(4), 1u);
  EXPECT_EQ(c.FCalculoAvos[4]->Avos13, 10);  // March to December
  EXPECT_EQ(c.FAvos13, 12);                  // the whole contract
}

}  // namespace

namespace {

TEST(ContratosProfessor, CarregadosDoCursorPorTipoDeAula) {
  TmoxOCalculo calc;
  TCalculoContainer& c = calc.Container();
  c.FCodigoEmpresa = 1;
  c.FCodigoFuncContr = 7;
  c.FContratosTipoAula[99] = std::make_unique<TContratoTipoAula>();  // of the previous employee
  std::vector<TColuna> cols;
  for (int i = 0; i < 17; ++i) {
    pl::TFieldType t = pl::ftInteger;
    if (i >= 3 && i <= 6) t = pl::ftDate;
    if (i == 9 || i == 11) t = pl::ftFloat;
    if (i == 10) t = pl::ftString;
    cols.push_back({"C" + std::to_string(i), t});
  }
  auto linha = [](int contrato, int tipo, pl::TDateTime inicio, double valor, int status) {
    std::vector<Variant> l(17, Variant(0));
    l[0] = 1;
    l[1] = contrato;
    l[2] = tipo;
    l[3] = D(inicio);
    l[4] = Variant::Null();
    l[5] = D(inicio);
    l[6] = Variant::Null();
    l[9] = valor;
    l[10] = "Tipo " + std::to_string(tipo);
    l[11] = 4.5;
    l[16] = status;
    return l;
  };
  c.FcurFuncContratoProf = Cursor(cols, {linha(7, 3, EncodeDate(2024, 1, 1), 30, 1),
                                         linha(7, 3, EncodeDate(2024, 3, 1), 35, 4),  // replaces the first
                                         linha(7, 5, EncodeDate(2024, 2, 1), 20, 1),
                                         linha(8, 6, EncodeDate(2024, 2, 1), 20, 1)});
  calc.CarregarContratoProf();
  ASSERT_EQ(c.FContratosTipoAula.size(), 2u);
  const TContratoTipoAula& t3 = *c.FContratosTipoAula.at(3);
  EXPECT_EQ(t3.DataInicial, EncodeDate(2024, 3, 1));
  EXPECT_DOUBLE_EQ(t3.ValorAula, 35);
  EXPECT_EQ(t3.Status, 4);
  EXPECT_EQ(t3.DescrTipoAula, "Tipo 3");
  EXPECT_DOUBLE_EQ(t3.IndiceSemanal, 4.5);
  EXPECT_EQ(c.FContratosTipoAula.count(5), 1u);
}

}  // namespace

namespace {

TEST(Base13Resilicao, DissolucaoDeDezembroOuNo13Integral) {
  struct Caso {
    pl::TDateTime dissolucao;
    int tipo;
    bool pode;
  };
  const Caso casos[] = {{EncodeDate(2024, 12, 10), tncfNormal, true},
                        {EncodeDate(2024, 6, 10), tncfNormal, false},
                        {EncodeDate(2024, 6, 10), tncfDecTerSal, true}};
  for (const auto& k : casos) {
    TmoxOCalculo calc;
    TCalculoContainer& c = calc.Container();
    c.FCodigoEmpresa = 1;
    c.FCodigoFuncContr = 7;
    c.FCodigoTipoCalc = static_cast<std::uint8_t>(k.tipo);
    c.FcurFuncProfResilicao = Cursor({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"CODIGOPROFTIPOAULA"},
                                      {"DATAINICIAL", pl::ftDate}, {"DATAFINAL", pl::ftDate}},
                                     {{1, 7, 3, D(EncodeDate(2020, 1, 1)), D(k.dissolucao)}});
    EXPECT_EQ(calc.PodeAcumularBase13SalResilicao(3), k.pode) << pl::DateToStr(k.dissolucao) << " " << k.tipo;
    EXPECT_TRUE(calc.PodeAcumularBase13SalResilicao(4)) << "no dissolution of that class type";
  }
}

TEST(Base13Resilicao, SomaJaneiroANovembro) {
  TmoxOCalculo calc;
  TCalculoContainer& c = calc.Container();
  c.FCodigoEmpresa = 1;
  c.FCodigoFuncContr = 7;
  auto linha = [](const char* estrut, int tipo, pl::TDateTime data, double base, double valor) {
    return std::vector<Variant>{1, 7, estrut, tipo, 500, base, valor, D(data)};
  };
  c.FcurResilicaoEventoAcum = Cursor(
      {{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"CODIGOESTRUT", pl::ftString}, {"CODIGOPROFTIPOAULA"}, {"CODIGOEVENTO"},
       {"BASEEVENTO", pl::ftFloat}, {"VALOREVENTO", pl::ftFloat}, {"DATARESILICAO", pl::ftDate}},
      {linha("04.02.01.01", 3, EncodeDate(2024, 3, 5), 1000, 100), linha("04.02.01.01", 3, EncodeDate(2024, 11, 30), 500, 50),
       linha("04.02.01.01", 3, EncodeDate(2024, 12, 2), 800, 80), linha("04.02.01.01", 4, EncodeDate(2024, 5, 2), 9, 9),
       linha("04.02.01.02", 3, EncodeDate(2024, 5, 2), 7, 7)});
  double base = -1, valor = -1;
  calc.AcumularBase13SalResilicao(3, "04.02.01.01", base, valor);
  EXPECT_DOUBLE_EQ(base, 1500);
  EXPECT_DOUBLE_EQ(valor, 150);
  c.FDataDemFunc = EncodeDate(2024, 12, 20);  // terminated: nothing accumulated
  calc.AcumularBase13SalResilicao(3, "04.02.01.01", base, valor);
  EXPECT_DOUBLE_EQ(base, 0);
  EXPECT_DOUBLE_EQ(valor, 0);
}

}  // namespace
