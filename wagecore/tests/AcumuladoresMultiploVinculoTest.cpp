// The INSS bases an employee of several employments leaves to the others in
// the run, the 13th-salary and split-receipt tests of the calculation kind,
// the agreement dates of the period and the decoding of the 13th twelfths.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/nmoxOCalculoMultiploVinculo.h"
#include "wagecore/results/nmoxOGravacaoCalculo.h"
#include "wagecore/run-and-flow/nMoxOCalculoINSSReceita.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/tests/ContainerTesteApoio.h"

namespace {

using teste_container::Cursor;
using teste_container::D;

const char* const kCpf = "12345678909";
constexpr int kEventoINSS = 800;
constexpr int kEventoINSS13 = 801;

std::unique_ptr<TDadosEvento> Ev(int codigo, double base, double valor) {
  auto e = std::make_unique<TDadosEvento>(codigo);
  e->Base = base;
  e->Valor = valor;
  return e;
}

class AcumuladoresMultiploVinculo : public ::testing::Test {
 protected:
  void SetUp() override {
    CalculoMultiploVinculo().FListaFaixaINSSMultVinc.clear();
    c.FCodigoEmpresa = 1;
    c.FCompet = pl::EncodeDate(2025, 6, 1);
    c.FCodigoTipoCalc = tncfNormal;
    c.FCloneCurEventoEstrut = Cursor({{"CODIGOESTRUT", pl::ftString}, {"CODIGOEVENTO"}},
                                     {{std::string("98.02.01"), kEventoINSS}, {std::string("98.02.04"), kEventoINSS13}},
                                     "CODIGOESTRUT");
  }
  void TearDown() override { CalculoMultiploVinculo().FListaFaixaINSSMultVinc.clear(); }

  // The employee in hand: contract, eSocial category (column 46) and CPF (47).
  void Funcionario(int contrato, int categoria, const std::string& cpf = kCpf) {
    std::vector<teste_container::TColuna> colunas;
    std::vector<pl::Variant> linha;
    for (int i = 0; i < 48; ++i) {
      colunas.push_back({"C" + std::to_string(i), i == 47 ? pl::ftString : pl::ftInteger});
      linha.push_back(i == 47 ? pl::Variant(cpf) : pl::Variant(0));
    }
    linha[1] = 1;
    linha[2] = contrato;
    linha[46] = categoria;
    c.FcurFuncionario = Cursor(colunas, {linha});
    c.FCodigoFuncContr = contrato;
  }
  // The employee's calculated events, in code order.
  void Calculados(std::vector<std::unique_ptr<TDadosEvento>> eventos) {
    c.FEventoCalculado.clear();
    for (auto& e : eventos) c.FEventoCalculado.push_back(std::move(e));
  }
  TnFaixaINSSMultVinc Faixa(const char* estrutura, const std::string& cpf = kCpf) {
    const auto& lista = CalculoMultiploVinculo().FListaFaixaINSSMultVinc;
    auto it = lista.find(c.ChaveMultiploVinculo(cpf, estrutura));
    return it == lista.end() ? TnFaixaINSSMultVinc{} : it->second;
  }

  TmoxOCalculo calc;
  TCalculoContainer& c = calc.Container();
};

TEST_F(AcumuladoresMultiploVinculo, BasesDosVinculosSeSomamPorCpfEEstrutura) {
  // First contract: monthly INSS base 2 000.00, no 13th event.
  Funcionario(7, 101);
  {
    std::vector<std::unique_ptr<TDadosEvento>> ev;
    ev.push_back(Ev(kEventoINSS, 2000, 150));
    Calculados(std::move(ev));
  }
  calc.AcumularBaseINSSMultiploVinculo();
  // Second contract of the same person: 1 500.00 monthly and 800.00 of 13th.
  Funcionario(9, 101);
  {
    std::vector<std::unique_ptr<TDadosEvento>> ev;
    ev.push_back(Ev(kEventoINSS, 1500, 112.5));
    ev.push_back(Ev(kEventoINSS13, 800, 60));
    Calculados(std::move(ev));
  }
  calc.AcumularBaseINSSMultiploVinculo();
  EXPECT_DOUBLE_EQ(Faixa("98.02.01").BaseCalculo, 3500);
  EXPECT_DOUBLE_EQ(Faixa("98.02.01").BaseCalculoContrInd, 0);
  EXPECT_DOUBLE_EQ(Faixa("98.02.04").BaseCalculo, 800);

  // An individual contributor's base stays on its own side; another person
  // has entries of their own.
  struct Caso {
    int categoria;
    bool contribInd;
  };
  const Caso casos[] = {{701, true}, {800, true}, {902, true}, {903, true}, {801, false}, {901, false}};
  for (const Caso& k : casos) {
    const std::string cpf = "999" + std::to_string(k.categoria);
    Funcionario(11, k.categoria, cpf);
    std::vector<std::unique_ptr<TDadosEvento>> ev;
    ev.push_back(Ev(kEventoINSS, 1000, 75));
    Calculados(std::move(ev));
    calc.AcumularBaseINSSMultiploVinculo();
    const TnFaixaINSSMultVinc f = Faixa("98.02.01", cpf);
    EXPECT_DOUBLE_EQ(f.BaseCalculoContrInd, k.contribInd ? 1000 : 0) << k.categoria;
    EXPECT_DOUBLE_EQ(f.BaseCalculo, k.contribInd ? 0 : 1000) << k.categoria;
  }
  EXPECT_DOUBLE_EQ(Faixa("98.02.01").BaseCalculo, 3500);
}

TEST_F(AcumuladoresMultiploVinculo, PrimeiraPassagemGuardaAsBasesENaoGrava) {
  Funcionario(7, 101);
  c.FTemMultiploVinculo = true;
  c.FCalculandoMultiploVinculo = false;
  // The pass without processes of a company with processes keeps nothing.
  c.FCalculoComProcessos = false;
  {
    std::vector<std::unique_ptr<TDadosEvento>> ev;
    ev.push_back(Ev(kEventoINSS, 2000, 150));
    Calculados(std::move(ev));
  }
  calc.GravarCalculo(tiNenhum);
  EXPECT_DOUBLE_EQ(Faixa("98.02.01").BaseCalculo, 0);
  EXPECT_EQ(c.FEventoCalculado.size(), 1u);

  c.FCalculoComProcessos = true;
  calc.GravarCalculo(tiNenhum);
  EXPECT_DOUBLE_EQ(Faixa("98.02.01").BaseCalculo, 2000);
  EXPECT_TRUE(c.FEventoCalculado.empty());  // dropped, not recorded
}

TEST_F(AcumuladoresMultiploVinculo, TiposDeCalculoDoDecimoTerceiroEDoReciboParcelado) {
  for (int tipo : {0, 1, 5, 7, 8, 19, 20, 21, 22, 23, 24, 40, 50, 52, 60, 70}) {
    c.FCodigoTipoCalc = static_cast<std::uint8_t>(tipo);
    EXPECT_EQ(calc.EhCalculoDecimoTerceiro(), tipo >= 20 && tipo <= 23) << tipo;
  }
  struct Caso {
    int tipo, seq;
    bool parcelado;
  };
  const Caso casos[] = {{50, 1, false}, {50, 2, true}, {52, 3, true}, {52, 0, false}, {1, 2, false}, {60, 2, false}};
  for (const Caso& k : casos) {
    c.FCodigoTipoCalc = static_cast<std::uint8_t>(k.tipo);
    c.FSeqReciboFerias = k.seq;
    EXPECT_EQ(calc.EhCalcReciboParcelado(), k.parcelado) << k.tipo << "/" << k.seq;
  }
}

TEST_F(AcumuladoresMultiploVinculo, DatasDoDissidioVemDaLinhaDoPeriodo) {
  c.FcurPeriodoCalculoOutInf = Cursor({{"CODIGOEMPRESA"},
                                       {"PERIODOINICIAL", pl::ftDate},
                                       {"PERIODOFINAL", pl::ftDate},
                                       {"DATAHOMOLG", pl::ftDate},
                                       {"DATALIMITEPGTO", pl::ftDate},
                                       {"DATAALTERACAO", pl::ftDate}},
                                      {{1, D(pl::EncodeDate(2025, 1, 1)), D(pl::EncodeDate(2025, 4, 30)),
                                        D(pl::EncodeDate(2025, 5, 20)), D(pl::EncodeDate(2025, 6, 10)),
                                        pl::Variant::Null()}});
  c.FDataAlteracao = pl::EncodeDate(2020, 1, 1);
  calc.BuscarPeriodoDissidio();
  EXPECT_EQ(c.FDataPeriodoInicial, pl::EncodeDate(2025, 1, 1));
  EXPECT_EQ(c.FDataPeriodoFinal, pl::EncodeDate(2025, 4, 30));
  EXPECT_EQ(c.FDataHomolog, pl::EncodeDate(2025, 5, 20));
  EXPECT_EQ(c.FDataLimitePagto, pl::EncodeDate(2025, 6, 10));
  EXPECT_EQ(c.FDataAlteracao, 0);  // a date the row does not have

  // No row: every date cleared.
  c.FcurPeriodoCalculoOutInf = Cursor({{"CODIGOEMPRESA"},
                                       {"PERIODOINICIAL", pl::ftDate},
                                       {"PERIODOFINAL", pl::ftDate},
                                       {"DATAHOMOLG", pl::ftDate},
                                       {"DATALIMITEPGTO", pl::ftDate},
                                       {"DATAALTERACAO", pl::ftDate}},
                                      {});
  calc.BuscarPeriodoDissidio();
  EXPECT_EQ(c.FDataPeriodoInicial, 0);
  EXPECT_EQ(c.FDataHomolog, 0);
}

TEST(AvosNaCompetencia, DecodificaOsMesesGravadosNaBaseDoEvento5043) {
  TnRegrasINSSEmpresa regras;
  const std::vector<std::vector<std::uint16_t>> casos = {
      {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      // Twelfths of the indemnified notice count as earned months.
      {1, 1, 0, 0, 1, 1, 1, 0, 0, 0, 2, 3},
  };
  for (const auto& meses : casos) {
    std::vector<int> esperado;
    for (auto m : meses) esperado.push_back(m != 0 ? 1 : 0);
    EXPECT_EQ(regras.ConverterDoubleParaAvosNaCompet(ConverterCompetParaAvosEmDouble(meses)), esperado);
  }
  EXPECT_EQ(regras.ConverterDoubleParaAvosNaCompet(2048), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(regras.ConverterDoubleParaAvosNaCompet(-5), std::vector<int>(12, 0));
}

}  // namespace

namespace {

// The event register of the INSS composition: calculation order, code, the
// INSS incidences (columns 9 to 11) and the signs of 13990 down to 13985
// (columns 27 to 32) and of 13984 (column 33).
struct TEventoRegistro {
  int Ordem, Codigo, INSSMensal, INSS13;
  std::vector<int> Sinais;  // seven: 13990 ... 13985, 13984
};

std::unique_ptr<pl::TnClientDataSet> Registro(const std::vector<TEventoRegistro>& eventos, const std::string& indice) {
  std::vector<teste_container::TColuna> colunas;
  for (int i = 0; i < 48; ++i) colunas.push_back({"C" + std::to_string(i)});
  colunas[0].Nome = "ORDEMCALCULO";
  colunas[1].Nome = "CODIGOEVENTO";
  std::vector<std::vector<pl::Variant>> linhas;
  for (const auto& e : eventos) {
    std::vector<pl::Variant> l(48, pl::Variant(0));
    l[0] = e.Ordem;
    l[1] = e.Codigo;
    l[9] = e.INSSMensal;
    l[10] = e.INSS13;
    for (int i = 0; i < 7; ++i) l[27 + i] = e.Sinais[i];
    linhas.push_back(l);
  }
  return Cursor(colunas, linhas, indice);
}

class ComposicaoINSS : public ::testing::Test {
 protected:
  void SetUp() override {
    c.FCodigoEmpresa = 1;
    c.FCodigoFuncContr = 10;
    c.FCodigoTipoCalc = tncfNormal;
    const std::vector<TEventoRegistro> eventos = {
        {10, 100, 1, 0, {1, 0, 0, 0, 0, -1, 1}},  // monthly INSS incidence
        {15, 150, 0, 1, {0, 1, 0, 0, 0, 0, -1}},  // 13th-salary incidence
        {20, 200, 0, 0, {1, 1, 1, 1, 1, 1, 1}},   // no INSS incidence
    };
    c.FCloneCurEvento = Registro(eventos, "CODIGOEVENTO");
    c.FCloneCurEventoOrdem = Registro(eventos, "ORDEMCALCULO;CODIGOEVENTO");
  }
  double Valor(int codigo) {
    TDadosEvento* e = nullptr;
    return c.GetEvento(codigo, e) ? e->Valor : 0;
  }
  TmoxOCalculo calc;
  TCalculoContainer& c = calc.Container();
};

TEST_F(ComposicaoINSS, EventoIntegradoAlimentaOsTotaisPeloSinalDoCadastro) {
  calc.AcumulaTabINSS(10, 100, 500);
  calc.AcumulaTabINSS(15, 150, 200);
  // Without INSS incidence only 13984 is fed.
  calc.AcumulaTabINSS(20, 200, 70);
  EXPECT_DOUBLE_EQ(Valor(13990), 500);
  EXPECT_DOUBLE_EQ(Valor(13989), 200);
  EXPECT_DOUBLE_EQ(Valor(13988), 0);
  EXPECT_DOUBLE_EQ(Valor(13985), -500);
  EXPECT_DOUBLE_EQ(Valor(13984), 500 - 200 + 70);
  // An event the register does not have has no sign to take.
  calc.AcumulaTabINSS(99, 999, 1000);
  EXPECT_DOUBLE_EQ(Valor(13990), 500);
  EXPECT_DOUBLE_EQ(Valor(13984), 370);
}

TEST_F(ComposicaoINSS, PartesPorTipoDeAulaEPorRateio) {
  // The new teacher calculation: the class types of the employee that the
  // termination recorded get their part.
  c.FUtilCalcProfNovo = true;
  c.FRescisaoComplementar = 0;
  c.FContratosTipoAula[3] = std::make_unique<TContratoTipoAula>();
  c.FContratosTipoAula[5] = std::make_unique<TContratoTipoAula>();
  c.FcurRescisaoEventoProf = Cursor({{"CODIGOEMPRESA"},
                                     {"CODIGOFUNCCONTR"},
                                     {"COMPLEMENTAR"},
                                     {"CODIGOEVENTO"},
                                     {"CODIGOPROFTIPOAULA"},
                                     {"BASEEVENTO", pl::ftFloat},
                                     {"REFEREVENTO", pl::ftFloat},
                                     {"VALOREVENTO", pl::ftFloat}},
                                    {{1, 10, 0, 100, 3, 0.0, 0.0, 120.0}, {1, 10, 1, 100, 5, 0.0, 0.0, 80.0}},
                                    "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPLEMENTAR;CODIGOEVENTO;CODIGOPROFTIPOAULA");
  calc.CalcularAcumulado(13990, 100, -1, 300);
  EXPECT_DOUBLE_EQ(Valor(13990), -300);
  TEventoTipoAula* parte = nullptr;
  ASSERT_TRUE(c.EncontrarEventoTipoAula(13990, 3, parte, false));
  EXPECT_DOUBLE_EQ(parte->Valor, -120);
  EXPECT_FALSE(c.EncontrarEventoTipoAula(13990, 5, parte, false));  // another complement

  TDadosRateio centro(100, 2, 0, 0);
  centro.Valor = 250;
  calc.AcumulaTabINSSRat(centro, 13990, 1);
  calc.AcumulaTabINSSRat(centro, 13990, 1);
  TDadosRateio semChave(100, 0, 0, 0);
  semChave.Valor = 40;
  calc.AcumulaTabINSSRat(semChave, 13990, -1);  // nothing to file it under
  ASSERT_EQ(c.FRateioCalculado.size(), 1u);
  EXPECT_DOUBLE_EQ(c.FRateioCalculado[0]->Valor, 500);
  EXPECT_DOUBLE_EQ(c.FRateioCalculado[0]->CodigoCentroCusto, 2);
}

}  // namespace
