// Classic provision base with a test provision: the month's categories of
// the events, the walk over the apportionment entries, the employer INSS of
// the INSS event, the amounts paid, the employer rates, the shares and the
// parameters of the rows recorded.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/Format.h"
#include "platform/ui/Aviso.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/tests/ContainerTesteApoio.h"
#include "wagecore/tests/support/ProvisaoClassicaApoio.h"

namespace {

using pl::EncodeDate;
using teste_container::Cursor;
using teste_container::D;
using teste_container::TColuna;
using teste_provisao::TProvisaoTeste;

class ProvisaoClassica : public ::testing::Test {
 protected:
  void SetUp() override {
    c.FCodigoEmpresa = 1;
    c.FCodigoFuncContr = 10;
    c.FCodigoTipoCalc = 70;
    c.FCompet = EncodeDate(2024, 5, 1);
    c.FDataInicial = EncodeDate(2024, 5, 1);
    c.FDataFinal = EncodeDate(2024, 5, 31);
    c.FDataInicioPerAquis = EncodeDate(2023, 8, 1);
    c.FGerenteAviso = &aviso;
    c.FcurEventoBase = Cursor({{"CodigoEventoUtil"}, {"CodigoProcedRef"}}, {{170, 90}, {100, 91}});
    c.FcurCfgEmpresaMoxOpcao = Cursor({{"CODIGOEMPRESA"}, {"DATAOPCAO", pl::ftDate}, {"PORTEEMP", pl::ftString},
                                       {"QUEBRAGPS"}},
                                      {{1, D(EncodeDate(2020, 1, 1)), "3", 0}}, "CODIGOEMPRESA;DATAOPCAO");
    c.FcurCfgEstabMox = Cursor({{"CODIGOEMPRESA"}, {"CODIGOESTAB"}, {"C2"}, {"C3"}, {"CODIGOTABGPS"}},
                               {{1, 2, 0, 0, 5}}, "CODIGOEMPRESA;CODIGOESTAB");
    Funcionario("01", EncodeDate(2015, 3, 10));
    Gps(20, 2, 1.5, 5.8, 0);
  }
  void Funcionario(const std::string& categoria, pl::TDateTime adm) {
    c.FcurFuncionario = Cursor({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"CATEGESOCIAL"}, {"Categoria", pl::ftString},
                                {"DataAdm", pl::ftDate}},
                               {{1, 10, 101, categoria, D(adm)}});
  }
  void Gps(double parteEmp, double sat, double fap, double terc, double isencao) {
    c.FcurGPS = Cursor({{"CodigoEmpresa"}, {"CodigoTabGPS"}, {"PercParteEmp", pl::ftFloat},
                        {"PercEntFinanc", pl::ftFloat}, {"PercParteSAT", pl::ftFloat}, {"PercParteTerc", pl::ftFloat},
                        {"PercIsencaoFilant", pl::ftFloat}, {"PercAcrescFAP", pl::ftFloat}},
                       {{1, 5, parteEmp, 0.0, sat, terc, isencao, fap}}, "CodigoEmpresa;CodigoTabGPS");
  }
  TProvisaoTeste& Provisao(TnProvisao tipo = cp13Sal) {
    p = std::make_unique<TProvisaoTeste>(c, parametros, tipo);
    return *p;
  }
  TDadosEvento& Evento(int codigo, const std::string& estrut, int tipo, double valor) {
    TDadosEvento* e = nullptr;
    c.EncontrarEvento(codigo, e, true);
    e->CodigoEstrut = estrut;
    e->TipoEvento = tipo;
    e->Valor = valor;
    return *e;
  }
  TDadosRateio& Rateio(int codigo, double cc, int outEmp, double valor) {
    TDadosRateio* r = c.EncontrarRateio(codigo, cc, outEmp, 0);
    r->Valor = valor;
    return *r;
  }
  // Calculated events of earlier periods, as the run loads them.
  void CalculoEvento(const std::vector<std::vector<pl::Variant>>& linhas) {
    c.FcurCalculoEvento = Cursor({{"CodigoEstrut", pl::ftString}, {"CodigoEvento"}, {"Compet", pl::ftDate},
                                  {"CodigoPerCalculo"}, {"ValorEvento", pl::ftFloat}, {"CodigoTipoCalc"},
                                  {"DataPgto", pl::ftDate}, {"TipoEvento"}},
                                 linhas, "CodigoEstrut;CodigoEvento;Compet;CodigoPerCalculo");
  }
  // The employee's apportioned calculated events.
  void CalculoRateio(const std::vector<std::vector<pl::Variant>>& linhas) {
    c.FcurCalculoRateio = Cursor({{"CodigoEmpresa"}, {"CodigoFuncContr"}, {"CodigoEstrut", pl::ftString},
                                  {"Compet", pl::ftDate}, {"CodigoCentroCusto", pl::ftFloat}, {"CodigoOutEmp"},
                                  {"TipoEvento"}, {"CodigoTipoCalc"}, {"ValorEvento", pl::ftFloat},
                                  {"CodigoPerCalculo"}},
                                 linhas, "CodigoEmpresa;CodigoFuncContr;CodigoEstrut;Compet");
  }
  static pl::Variant Dt(int a, int m, int d) { return D(EncodeDate(a, m, d)); }
  static double F(const pl::TParams& p, int i) { return p[i].AsFloat(); }

  TCalculoContainer c;
  pl::TnAviso aviso;
  pl::TParams parametros = teste_provisao::ParametrosInsercao();
  std::unique_ptr<TProvisaoTeste> p;
};

TEST_F(ProvisaoClassica, ChecarEstruturaComparaPeloInicio) {
  struct Caso {
    const char* estrutura;
    const char* lista;
    bool esperado;
  } casos[] = {
      {"04.02.08", "04.02;98.01", true},   {"98.01.04", "04.02;98.01", true}, {"04.02.08", "04.02.09", false},
      {"04.02.08", "", false},             {"04.02", "04.02.08", false},       {"05.01.01", "04.02.09;", false},
      {"05.01.01", ";;05.01", true},
  };
  for (const auto& k : casos)
    EXPECT_EQ(TCalcularProvisao::ChecarEstrutura(k.estrutura, k.lista), k.esperado) << k.estrutura << " / " << k.lista;
}

// Each category takes its events; a category of earnings and deductions
// leaves other event types out, FGTS and PIS take every type with its sign,
// and an event in the base of a procedure-090 event takes no part.
TEST_F(ProvisaoClassica, CategoriasDoMesPelaEstrutura) {
  Evento(100, "01.01.01", 1, 3000);
  Evento(110, "01.02.01", 1, 300);
  Evento(111, "01.02.02", 3, -20);
  Evento(112, "01.02.03", 4, 999);  // other type: no additional
  Evento(130, "98.01.01", 1, 240);
  Evento(131, "98.01.02", 3, -40);
  Evento(140, "01.03.01", 1, 150);
  Evento(150, "01.04.01", 1, 75.5);
  Evento(160, "98.04.01", 4, 30);
  Evento(170, "01.01.02", 1, 5000);  // composes a procedure-090 event
  TProvisaoTeste& prov = Provisao();
  prov.mes = 250;
  prov.avos = 5;
  prov.IniciarProvisao("Provisao", 2, "");
  prov.Calcular();

  const TDadosProvisao& d = *prov.DadosProvisao();
  EXPECT_DOUBLE_EQ(d.SalBase, 3000);
  EXPECT_DOUBLE_EQ(d.Adicional, 280);
  EXPECT_DOUBLE_EQ(d.SaldoFGTS, 200);
  EXPECT_DOUBLE_EQ(d.MediaHoraExtra, 150);
  EXPECT_DOUBLE_EQ(d.MediaValorVar, 75.5);
  EXPECT_DOUBLE_EQ(d.SaldoPIS, 30);
  EXPECT_EQ(prov.passos, (std::vector<std::string>{"Totais", "Diferencas", "Saldos", "Ajustes", "AjusteAvos"}));

  // One provision row, positions as the recording fills them.
  ASSERT_EQ(prov.linhas.size(), 1u);
  const pl::TParams& l = prov.linhas[0];
  EXPECT_EQ(l[0].AsInteger(), 1);
  EXPECT_EQ(l[1].AsInteger(), 10);
  EXPECT_EQ(l[2].AsDateTime(), EncodeDate(2024, 5, 1));
  EXPECT_EQ(l[7].AsInteger(), 5);
  EXPECT_DOUBLE_EQ(F(l, 8), 3000);
  EXPECT_DOUBLE_EQ(F(l, 9), 280);
  EXPECT_DOUBLE_EQ(F(l, 10), 150);
  EXPECT_DOUBLE_EQ(F(l, 11), 75.5);
  EXPECT_DOUBLE_EQ(F(l, 13), 250);
  EXPECT_DOUBLE_EQ(F(l, 26), 200);
  EXPECT_DOUBLE_EQ(F(l, 32), 30);
  EXPECT_TRUE(l[3].IsNull());
  EXPECT_TRUE(l[16].IsNull());
  EXPECT_GT(l[45].AsDateTime(), 0);
}

TEST_F(ProvisaoClassica, SemEventosGravaUmaLinhaZerada) {
  TProvisaoTeste& prov = Provisao();
  prov.IniciarProvisao("Provisao", 2, "");
  prov.Calcular();
  ASSERT_EQ(prov.linhas.size(), 1u);
  for (int i : {8, 9, 10, 11, 12, 13, 14, 15, 20, 21, 22, 25, 26, 31, 32}) EXPECT_DOUBLE_EQ(F(prov.linhas[0], i), 0) << i;
  EXPECT_EQ(prov.passos.size(), 5u);
}

TEST_F(ProvisaoClassica, EmpresaComProcessosSemCalculoComProcessosNaoGrava) {
  Evento(100, "01.01.01", 1, 3000);
  c.FEmpresaTemProcessos = true;
  c.FCalculoComProcessos = false;
  TProvisaoTeste& prov = Provisao();
  prov.IniciarProvisao("Provisao", 2, "");
  prov.Calcular();
  EXPECT_TRUE(prov.linhas.empty());
  EXPECT_TRUE(prov.passos.empty());
  EXPECT_DOUBLE_EQ(prov.DadosProvisao()->SalBase, 0);
}

// IniciarProvisao clears the record and the rates of the previous employee.
TEST_F(ProvisaoClassica, IniciarZeraOFuncionarioAnterior) {
  c.FcurEvento = teste_container::CursorEvento({teste_container::Evento(-1, 600, "98.02.01")}, "ORDEMCALCULO;CODIGOEVENTO");
  Evento(100, "01.01.01", 1, 3000);
  Evento(600, "98.02.01", 3, 300);
  TProvisaoTeste& prov = Provisao();
  prov.mes = 250;
  prov.IniciarProvisao("Provisao", 2, "");
  prov.Calcular();
  ASSERT_GT(prov.PercentualEmpresa(), 0);
  prov.IniciarProvisao("Provisao", 2, "");
  const TDadosProvisao& d = *prov.DadosProvisao();
  for (double v : {d.SalBase, d.Mes, d.MesINSS, d.SaldoINSS, d.PagoINSS, d.PagoINSSDifMes12, d.SaldoFGTS})
    EXPECT_DOUBLE_EQ(v, 0);
  EXPECT_DOUBLE_EQ(prov.PercentualEmpresa(), 0);
  EXPECT_DOUBLE_EQ(prov.PercentualRateFap(), 0);
  EXPECT_EQ(prov.GetAvosProvisao(), 0);
}

// Each event is followed by its own apportionment entries; entries of value
// 0 or below are skipped and the walk goes on.
TEST_F(ProvisaoClassica, RateioAcumulaPorCentroDeCusto) {
  Evento(100, "01.01.01", 1, 1200);
  Evento(120, "01.01.03", 4, 50);  // other type: share created, nothing added
  Evento(130, "98.01.01", 1, 96);
  Rateio(100, 1, 0, 400);
  Rateio(100, 2, 0, 0);
  Rateio(100, 3, 0, -5);
  Rateio(100, 4, 0, 800);
  Rateio(120, 5, 0, 50);
  Rateio(130, 1, 0, 32);
  Rateio(130, 4, 0, 64);
  TProvisaoTeste& prov = Provisao();
  prov.mes = 100;
  prov.mesFGTS = 8;
  prov.IniciarProvisao("Provisao", 2, "");
  EXPECT_TRUE(prov.FFuncRateado);
  prov.Calcular();

  // Provision row, then one row per share in the order met: 1, 4, 5.
  ASSERT_EQ(prov.linhas.size(), 4u);
  struct Esperado {
    double cc, mes, mesFGTS;
  } esperado[] = {{1, 33.33, 2.67}, {4, 66.67, 5.33}, {5, 0, 0}};
  for (int i = 0; i < 3; ++i) {
    const pl::TParams& l = prov.linhas[static_cast<std::size_t>(i) + 1];
    EXPECT_EQ(l[4].AsInteger(), i + 1);
    EXPECT_DOUBLE_EQ(F(l, 5), esperado[i].cc);
    EXPECT_TRUE(l[6].IsNull());
    EXPECT_EQ(l[3].AsDateTime(), EncodeDate(2023, 8, 1));
    EXPECT_DOUBLE_EQ(F(l, 13), esperado[i].mes) << i;
    EXPECT_DOUBLE_EQ(F(l, 25), esperado[i].mesFGTS) << i;
    EXPECT_TRUE(l[41].IsNull());
    EXPECT_TRUE(l[42].IsNull());
  }
  EXPECT_TRUE(prov.RateioProvisao().empty());
}

// The last share takes the rounding remainder; one share takes the
// employee's value; an employee month of 0 gives every share 0.
TEST_F(ProvisaoClassica, UltimaCotaFicaComOResto) {
  struct Caso {
    const char* nome;
    double mesFunc;
    double ajusteFunc;
    std::vector<double> valores;
    std::vector<double> mes;
    std::vector<double> ajuste;
  } casos[] = {
      {"três cotas iguais", 100, 30, {400, 400, 400}, {33.33, 33.33, 33.34}, {10, 10, 10}},
      {"uma cota", 100, 0, {500}, {100}, {0}},
      {"mês zero", 0, 0, {400, 800}, {0, 0}, {0, 0}},
  };
  for (const auto& k : casos) {
    c.FEventoCalculado.clear();
    c.FRateioCalculado.clear();
    Evento(100, "01.01.01", 1, 1200);
    for (std::size_t i = 0; i < k.valores.size(); ++i) Rateio(100, static_cast<double>(i) + 1, 0, k.valores[i]);
    TProvisaoTeste& prov = Provisao();
    prov.mes = k.mesFunc;
    prov.ajuste = k.ajusteFunc;
    prov.IniciarProvisao("Provisao", 2, "");
    prov.Calcular();
    ASSERT_EQ(prov.linhas.size(), k.valores.size() + 1) << k.nome;
    for (std::size_t i = 0; i < k.mes.size(); ++i) {
      EXPECT_DOUBLE_EQ(F(prov.linhas[i + 1], 13), k.mes[i]) << k.nome << " " << i;
      EXPECT_DOUBLE_EQ(F(prov.linhas[i + 1], 12), k.ajuste[i]) << k.nome << " " << i;
    }
  }
}

// An entry whose event has an exception row goes to the exception's share;
// a share without cost centre records null there and its other company.
TEST_F(ProvisaoClassica, ExcecaoDoFuncionarioLevaAoCentroDaExcecao) {
  c.FcurFuncExcecao = Cursor({{"CodigoEmpresa"}, {"CodigoFuncContr"}, {"CodigoEvento"}, {"CodigoOutEmp"},
                              {"CodigoCentroCusto", pl::ftFloat}},
                             {{1, 10, 110, 0, 7.0}}, "CodigoEmpresa;CodigoFuncContr;CodigoEvento");
  Evento(100, "01.01.01", 1, 600);
  Evento(110, "01.02.01", 1, 600);
  Rateio(100, 7, 0, 600);
  Rateio(110, 3, 0, 600);
  Rateio(110, 0, 9, 100);
  TProvisaoTeste& prov = Provisao();
  prov.mes = 200;
  prov.IniciarProvisao("Provisao", 2, "");
  prov.Calcular();
  ASSERT_EQ(prov.linhas.size(), 2u);  // both entries of 110 went to cost centre 7
  EXPECT_DOUBLE_EQ(F(prov.linhas[1], 5), 7);
  EXPECT_DOUBLE_EQ(F(prov.linhas[1], 13), 200);

  c.FcurFuncExcecao.reset();
  TProvisaoTeste& outra = Provisao();
  outra.mes = 200;
  outra.IniciarProvisao("Provisao", 2, "");
  outra.Calcular();
  ASSERT_EQ(outra.linhas.size(), 4u);
  const pl::TParams& semCentro = outra.linhas[2];  // shares in the order met: 7, other company 9, 3
  EXPECT_TRUE(semCentro[5].IsNull());
  EXPECT_EQ(semCentro[6].AsInteger(), 9);
}

// The share's employer INSS of the month: divided by 12 for vacation,
// kept as accumulated for the 13th salary (up to the remainder).
TEST_F(ProvisaoClassica, INSSDaCotaPorTipoDeProvisao) {
  for (TnProvisao tipo : {cpFerias, cp13Sal}) {
    TProvisaoTeste& prov = Provisao(tipo);
    prov.mesINSS = 100;
    TDadosProvisaoRateada& a = prov.GetDadosProvisaoRateada(1, 0);
    a.MesINSS = 36;
    TDadosProvisaoRateada& b = prov.GetDadosProvisaoRateada(2, 0);
    b.MesINSS = 60;
    EXPECT_EQ(&prov.GetDadosProvisaoRateada(1, 0), &a);
    prov.CalcularTotaisProvisao();
    prov.CalcularAjusteRateio(a);
    if (tipo == cpFerias)
      EXPECT_DOUBLE_EQ(a.MesINSS, 3);
    else
      EXPECT_DOUBLE_EQ(a.MesINSS, 36);
  }
}

TEST_F(ProvisaoClassica, FalhaNaGravacaoSobeAoCalculo) {
  Evento(100, "01.01.01", 1, 1200);
  Rateio(100, 1, 0, 600);
  Rateio(100, 2, 0, 600);
  TProvisaoTeste& prov = Provisao();
  prov.falharNaLinha = 3;
  prov.IniciarProvisao("Provisao", 2, "");
  EXPECT_THROW(prov.Calcular(), std::runtime_error);
  EXPECT_EQ(prov.linhas.size(), 2u);
  // The next employee starts without the shares of the one that failed.
  EXPECT_FALSE(prov.RateioProvisao().empty());
  prov.IniciarProvisao("Provisao", 2, "");
  EXPECT_TRUE(prov.RateioProvisao().empty());
}

TEST_F(ProvisaoClassica, DivisoresDoDecimoTerceiro) {
  struct Caso {
    const char* nome;
    const char* porDia;
    TnProvisao tipo;
    pl::TDateTime adm;
    int decorridos, diasMes, divisor;
  } casos[] = {
      {"admitido em março, por dias", "1", cp13Sal, EncodeDate(2023, 3, 10), 83, 31, 365},
      {"admitido antes, por dias", "1", cp13Sal, EncodeDate(2015, 3, 10), 151, 31, 365},
      {"por meses", "0", cp13Sal, EncodeDate(2015, 3, 10), 0, 1, 12},
      {"férias sem direito", "0", cpFerias, EncodeDate(2015, 3, 10), 0, 0, 0},
  };
  for (const auto& k : casos) {
    c.FCompet = EncodeDate(2023, 5, 1);
    Funcionario("01", k.adm);
    c.FcurTipoContrato = Cursor({{"CODIGOTIPOCONTR"}, {"ProporcCalculo13Dia", pl::ftString}}, {{1, k.porDia}});
    TProvisaoTeste& prov = Provisao(k.tipo);
    int decorridos = -1, diasMes = -1, divisor = -1;
    prov.PegarDivisores(decorridos, diasMes, divisor);
    EXPECT_EQ(decorridos, k.decorridos) << k.nome;
    EXPECT_EQ(diasMes, k.diasMes) << k.nome;
    EXPECT_EQ(divisor, k.divisor) << k.nome;
  }
  TProvisaoTeste& ferias = Provisao(cpFerias);
  ferias.SetTemDireitoAvoFerias(true);
  int a = 0, b = 0, d = 0;
  ferias.PegarDivisores(a, b, d);
  EXPECT_EQ(d, 12);
}

// Each provision reads its own flag of the proportion by day: the vacation's
// by day does not make the 13th by day, nor the other way round.
TEST_F(ProvisaoClassica, DivisoresPelaMarcaDeCadaProvisao) {
  struct Caso {
    const char *ferias, *decimo;
    TnProvisao tipo;
    int decorridos, diasMes, divisor;
  } casos[] = {
      {"1", "0", cpFerias, 151, 31, 365},
      {"1", "0", cp13Sal, 0, 1, 12},
      {"0", "1", cpFerias, 0, 1, 12},
      {"0", "1", cp13Sal, 151, 31, 365},
  };
  for (const auto& k : casos) {
    c.FCompet = EncodeDate(2023, 5, 1);
    c.FcurTipoContrato = Cursor({{"ProporcCalculoFeriasDia", pl::ftString}, {"ProporcCalculo13Dia", pl::ftString}},
                                {{k.ferias, k.decimo}});
    TProvisaoTeste& prov = Provisao(k.tipo);
    prov.SetTemDireitoAvoFerias(true);
    int decorridos = -1, diasMes = -1, divisor = -1;
    prov.PegarDivisores(decorridos, diasMes, divisor, k.tipo == cpFerias ? "ProporcCalculoFeriasDia" : "");
    const std::string oque = std::string(k.tipo == cpFerias ? "férias" : "13º") + " férias=" + k.ferias;
    EXPECT_EQ(decorridos, k.decorridos) << oque;
    EXPECT_EQ(diasMes, k.diasMes) << oque;
    EXPECT_EQ(divisor, k.divisor) << oque;
  }
}

// Amounts paid from the calculated events: by competence, type 7 by the
// month of payment; "98.01.04" by the kind.
TEST_F(ProvisaoClassica, TotalPagoDosEventosCalculados) {
  CalculoEvento({
      {"01.01.01", 100, Dt(2024, 3, 1), 1, 1000.0, 1, Dt(2024, 3, 5), 1},
      {"01.01.01", 100, Dt(2024, 4, 1), 2, 1100.0, 1, Dt(2024, 5, 5), 1},
      {"01.01.01", 100, Dt(2024, 4, 1), 3, 50.0, 7, Dt(2024, 5, 10), 1},
      {"01.01.01", 101, Dt(2024, 4, 1), 2, 9.0, 1, Dt(2024, 5, 5), 4},
      {"01.01.02", 102, Dt(2024, 5, 1), 4, 70.0, 1, Dt(2024, 6, 5), 1},
      {"98.01.04", 400, Dt(2024, 1, 1), 5, 10.0, 1, Dt(2024, 2, 5), 4},
      {"98.01.04", 400, Dt(2024, 2, 1), 6, 20.0, 23, Dt(2024, 2, 5), 4},
      {"98.01.04", 400, Dt(2024, 5, 1), 7, 40.0, 23, Dt(2024, 5, 5), 4},
  });
  struct Caso {
    const char* nome;
    const char* estrut;
    int d1m, d2m;
    int tipoCalc, tipo;
    double esperado;
  } casos[] = {
      {"abril por competência e tipo 7 pelo pagamento", "01.01.01", 4, 4, 0, 0, 1100},
      {"maio: só o tipo 7 pago em maio", "01.01.01", 5, 5, 0, 0, 50},
      {"prefixo, só proventos e descontos", "01.01", 1, 12, 0, 0, 2220},
      {"tipo de cálculo 7 apenas", "01.01.01", 1, 12, 7, 0, 50},
      {"98.01.04 tipo 0 nunca", "98.01.04", 1, 12, 0, 0, 0},
      {"98.01.04 tipo 1: jan a nov fora do 23", "98.01.04", 1, 12, 0, 1, 10},
      {"98.01.04 tipo 3: cálculo 23", "98.01.04", 1, 12, 0, 3, 60},
      {"98.01.04 tipo 2: cálculo 23 no fim", "98.01.04", 1, 5, 0, 2, 40},
  };
  TProvisaoTeste& prov = Provisao();
  prov.IniciarProvisao("Provisao", 2, "");
  for (const auto& k : casos) {
    const pl::TDateTime d1 = EncodeDate(2024, k.d1m, 1);
    const pl::TDateTime d2 = k.d2m == 5 && k.tipo == 2 ? EncodeDate(2024, 5, 1) : pl::EndOfTheMonth(EncodeDate(2024, k.d2m, 1));
    EXPECT_DOUBLE_EQ(prov.CalcularTotalPagoCompet(k.estrut, d1, pl::DateOf(d2), k.tipoCalc, k.tipo), k.esperado)
        << k.nome;
  }
  EXPECT_DOUBLE_EQ(prov.ValorPagoCompet("01.01.01;01.01.02", EncodeDate(2024, 4, 1), EncodeDate(2024, 5, 31), 0, 0),
                   1220);
  EXPECT_DOUBLE_EQ(prov.ValorPagoCompet("", EncodeDate(2024, 1, 1), EncodeDate(2024, 12, 31), 0, 0), 0);
  EXPECT_DOUBLE_EQ(prov.ValorPagoCompet("01.01.01", EncodeDate(2024, 1, 1), EncodeDate(2024, 12, 31), {1, 7}), 2150);
}

// The INSS event: employer INSS of the month and accumulated at the GPS
// rates, the year's INSS of the 13th salary and, in December, the INSS paid
// in the period; the INSS event of the calculation keeps its value.
TEST_F(ProvisaoClassica, INSSDoEventoDeINSS) {
  c.FCompet = c.FDataInicial = EncodeDate(2024, 12, 1);
  c.FDataFinal = EncodeDate(2024, 12, 31);
  c.FcurEvento = teste_container::CursorEvento({teste_container::Evento(-1, 600, "98.02.01")}, "ORDEMCALCULO;CODIGOEVENTO");
  c.FCompetenciaAvos13 = {1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
  Evento(600, "98.02.01", 3, 1200);
  CalculoEvento({
      {"98.02.01", 600, Dt(2024, 3, 1), 1, 600.0, 23, Dt(2024, 3, 5), 3},
      {"98.02.01", 600, Dt(2024, 12, 1), 2, 240.0, 1, Dt(2024, 12, 5), 3},
  });
  TProvisaoTeste& prov = Provisao(cp13Sal);
  prov.IniciarProvisao("Provisao", 2, "");
  prov.Calcular();
  const TDadosProvisao& d = *prov.DadosProvisao();
  // Rates: 20 % employer, RAT 2 × FAP 1.5 = 3 %, other entities 5.8 %.
  // Month: 1200 / 12 = 100 -> 20.00 + 8.80; five twelfths accumulated.
  EXPECT_DOUBLE_EQ(d.MesINSS, 28.8);
  EXPECT_DOUBLE_EQ(d.SaldoINSS, 144);
  // 13th salary paid this year (type 23 up to November): 600 -> 120 + 52.8.
  EXPECT_DOUBLE_EQ(d.PagoINSSDifMes12, 172.8);
  // Paid in December: 240 -> 48 + 21.12, plus the year's.
  EXPECT_DOUBLE_EQ(d.PagoINSS, 69.12 + 172.8);
  EXPECT_DOUBLE_EQ(c.GetEvento(600)->Valor, 1200);
}

// The same 13th-salary INSS of a relief size (10) with revenues of 1,000.00,
// 400.00 taxed on revenue: the employer part of the month is 100 x 0.6 x
// 20 % = 12.00, the other rates stay on the whole month.
TEST_F(ProvisaoClassica, INSSDoDecimoTerceiroDePorteDesonerado) {
  c.FcurCfgEmpresaMoxOpcao = Cursor({{"CODIGOEMPRESA"}, {"DATAOPCAO", pl::ftDate}, {"PORTEEMP", pl::ftString},
                                     {"QUEBRAGPS"}},
                                    {{1, D(EncodeDate(2020, 1, 1)), "10", 0}}, "CODIGOEMPRESA;DATAOPCAO");
  c.FOldCodigoEmpresaPorteEmp = 0;
  c.FCompet = c.FDataInicial = EncodeDate(2024, 12, 1);
  c.FDataFinal = EncodeDate(2024, 12, 31);
  c.FcurEvento = teste_container::CursorEvento({teste_container::Evento(-1, 600, "98.02.01")}, "ORDEMCALCULO;CODIGOEVENTO");
  c.FCompetenciaAvos13 = {1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
  Evento(600, "98.02.01", 3, 1200);
  TProvisaoTeste& prov = Provisao(cp13Sal);
  prov.SetCalculoINSSReceita(CriarCalculoINSSReceita([](int, pl::TDateTime) { return TnReceitaINSS{true, 1000, 400}; }));
  prov.IniciarProvisao("Provisao", 2, "");
  prov.Calcular();
  const TDadosProvisao& d = *prov.DadosProvisao();
  EXPECT_DOUBLE_EQ(d.MesINSS, 12 + 8.8);
  EXPECT_DOUBLE_EQ(d.SaldoINSS, (12 + 8.8) * 5);
  EXPECT_TRUE(aviso.ParaTexto().empty()) << aviso.ParaTexto();
}

// Without a configurable company option the notice says so and the base
// bears the GPS rate whole.
TEST_F(ProvisaoClassica, PorteSemConfiguracaoAvisaECalculaSobreAGPS) {
  TProvisaoTeste& prov = Provisao(cpFerias);
  prov.receita->falhar = true;
  prov.IniciarProvisao("Provisao", 2, "");
  ASSERT_TRUE(prov.FindGPS(0));
  prov.GetAliquotasInssPatronal();
  const TnINSSParteEmp r = prov.CalcularINSSParteEmpresa(0, 1000, 0, false, false);
  EXPECT_DOUBLE_EQ(r.ValorMensal, 200 + 30 + 58);
  EXPECT_DOUBLE_EQ(r.ValorAcum, r.ValorMensal);
  const std::string texto = aviso.ParaTexto();
  // The title names the company's own size (3), not size 10's caption.
  EXPECT_NE(texto.find("Porte Empresa: 3"), std::string::npos) << texto;
  EXPECT_EQ(texto.find("Não Optante"), std::string::npos) << texto;
  EXPECT_NE(texto.find("INSS Parte Empresa calculado sobre o Percentual configurado na GPS sem a Dedução"),
            std::string::npos);
}

// The vacation base of the employer INSS from the receipts' monthly values:
// the employer charges of the GPS row count from the first event on.
TEST_F(ProvisaoClassica, BaseINSSDasFeriasUsaAsAliquotasDaGPS) {
  c.FCodigoTipoCalc = 50;
  CalculoEvento({{"03.09.01", 300, Dt(2024, 5, 1), 1, 1000.0, 50, Dt(2024, 5, 2), 1}});
  Evento(300, "03.09.01", 1, 1000);
  TProvisaoTeste& prov = Provisao(cpFerias);
  prov.IniciarProvisao("Provisao", 2, "");
  prov.DadosProvisao()->TemIntegracaoValorMensalPelaFeriasEvDcto = true;
  prov.Calcular();
  const TDadosProvisao& d = *prov.DadosProvisao();
  EXPECT_DOUBLE_EQ(d.MesINSS, 200 + 30 + 58);
  EXPECT_DOUBLE_EQ(d.PagoINSS, 200 + 30 + 58);
}

TEST_F(ProvisaoClassica, PercentualRatFap) {
  struct Caso {
    pl::TDateTime inicio;
    double sat, fap, esperado;
  } casos[] = {
      {EncodeDate(2024, 5, 1), 0, 1.2, 1.2},
      {EncodeDate(2024, 5, 1), 2, 1.2, 2.4},
      {EncodeDate(2009, 12, 1), 2, 1.2, 2},
  };
  for (const auto& k : casos) {
    c.FDataInicial = k.inicio;
    Gps(20, k.sat, k.fap, 5.8, 0);
    TProvisaoTeste& prov = Provisao();
    prov.IniciarProvisao("Provisao", 2, "");
    ASSERT_TRUE(prov.FindGPS(0));
    EXPECT_DOUBLE_EQ(prov.PegarPercSAT(false), k.esperado) << k.sat << " " << k.fap;
  }
}

TEST_F(ProvisaoClassica, DesoneracaoEFaseamentoPelaCompetencia) {
  c.FcurESocialCFG = Cursor({{"CODIGOEMPRESA"}, {"DATAINICIAL", pl::ftDate}, {"FASEAMENTO"}, {"DESNONERAFOLHA"}},
                            {{1, Dt(2018, 1, 1), 3, 1}}, "CODIGOEMPRESA");
  struct Caso {
    pl::TDateTime compet;
    bool desonerada, faseada;
  } casos[] = {
      {EncodeDate(2024, 12, 1), false, true}, {EncodeDate(2025, 1, 1), true, true},
      {EncodeDate(2027, 12, 1), true, true},  {EncodeDate(2028, 1, 1), false, true},
      {EncodeDate(2019, 6, 1), false, false}, {EncodeDate(2019, 7, 1), false, true},
  };
  for (const auto& k : casos) {
    c.FCompet = k.compet;
    TProvisaoTeste& prov = Provisao();
    prov.IniciarProvisao("Provisao", 2, "");
    ASSERT_TRUE(prov.FindGPS(0));
    EXPECT_EQ(prov.VerificarDesoneracaoEsocialCP(), k.desonerada) << pl::FormatDateTime("yyyy-mm", k.compet);
    EXPECT_EQ(prov.VerificarFaseamentoESocialCFG(), k.faseada) << pl::FormatDateTime("yyyy-mm", k.compet);
  }
}

// A company under eSocial phasing: the vacation provision's employer part is
// the calculator's amount at the GPS rate, with the run's own calculator.
TEST_F(ProvisaoClassica, FaseamentoESocialTomaAParteDaEmpresaDaCalculadora) {
  c.FcurESocialCFG = Cursor({{"CODIGOEMPRESA"}, {"DATAINICIAL", pl::ftDate}, {"FASEAMENTO"}, {"DESNONERAFOLHA"}},
                            {{1, Dt(2018, 1, 1), 1, 0}}, "CODIGOEMPRESA");
  TProvisaoTeste& prov = Provisao(cpFerias);
  prov.SetCalculoINSSReceita(CriarCalculoINSSReceita());
  prov.IniciarProvisao("Provisao", 2, "");
  ASSERT_TRUE(prov.FindGPS(0));
  ASSERT_TRUE(prov.VerificarFaseamentoESocialCFG());
  prov.GetAliquotasInssPatronal();
  const TnINSSParteEmp r = prov.CalcularINSSParteEmpresa(0, 1000.05, 0, false, false);
  // 1,000.05 x 20 % = 200.01, RAT 2 x FAP 1.5 + 5.8 % = 88.0044: 288.01.
  EXPECT_DOUBLE_EQ(r.ValorMensal, 288.01);
  EXPECT_DOUBLE_EQ(r.ValorAcum, 288.01);
  EXPECT_TRUE(aviso.ParaTexto().empty()) << aviso.ParaTexto();
}

// A relief size (10) with revenues of 1,000.00, 400.00 taxed on revenue:
// the GPS's 20 % on 0.6 of 1,000.00 is 120.00, plus RAT 3 % and 5.8 % of
// other entities on the whole base (88.00).
TEST_F(ProvisaoClassica, PorteDesoneradoPelaReceitaDaCompetencia) {
  c.FcurCfgEmpresaMoxOpcao = Cursor({{"CODIGOEMPRESA"}, {"DATAOPCAO", pl::ftDate}, {"PORTEEMP", pl::ftString},
                                     {"QUEBRAGPS"}},
                                    {{1, D(EncodeDate(2020, 1, 1)), "10", 0}}, "CODIGOEMPRESA;DATAOPCAO");
  c.FOldCodigoEmpresaPorteEmp = 0;
  for (const char* fase : {"0", "1"}) {
    c.FcurESocialCFG = Cursor({{"CODIGOEMPRESA"}, {"DATAINICIAL", pl::ftDate}, {"FASEAMENTO"}, {"DESNONERAFOLHA"}},
                              {{1, Dt(2018, 1, 1), std::stoi(fase), 0}}, "CODIGOEMPRESA");
    TProvisaoTeste& prov = Provisao(cpFerias);
    prov.SetCalculoINSSReceita(CriarCalculoINSSReceita([](int, pl::TDateTime) { return TnReceitaINSS{true, 1000, 400}; }));
    prov.IniciarProvisao("Provisao", 2, "");
    ASSERT_TRUE(prov.FindGPS(0));
    prov.GetAliquotasInssPatronal();
    const TnINSSParteEmp r = prov.CalcularINSSParteEmpresa(0, 1000, 0, false, false);
    EXPECT_DOUBLE_EQ(r.ValorMensal, 120 + 88) << "fase " << fase;
  }
  EXPECT_TRUE(aviso.ParaTexto().empty()) << aviso.ParaTexto();
}

// Harmful agents by company size; category 13 keeps only the surcharge.
TEST_F(ProvisaoClassica, AposentadoriaEspecialEOutrosPercentuais) {
  c.FcurFuncAdicional = Cursor({{"CodigoEmpresa"}, {"CodigoFuncContr"}, {"AgenteNocivo", pl::ftString}}, {{1, 10, "25"}});
  c.FcurAcrescimoSAT = Cursor({{"PERC15ANOS", pl::ftFloat}, {"PERC20ANOS", pl::ftFloat}, {"PERC25ANOS", pl::ftFloat}},
                              {{12.0, 9.0, 6.0}});
  for (const char* porte : {"3", "4", "7"}) {
    c.FcurCfgEmpresaMoxOpcao->First();
    c.FcurCfgEmpresaMoxOpcao->Edit();
    c.FcurCfgEmpresaMoxOpcao->FieldByName("PORTEEMP")->SetAsString(porte);
    c.FcurCfgEmpresaMoxOpcao->Post();
    c.FOldCodigoEmpresaPorteEmp = 0;
    TProvisaoTeste& prov = Provisao();
    EXPECT_DOUBLE_EQ(prov.PegarPercentualAgenteNocivo(), std::string(porte) == "3" ? 0.06 : 0) << porte;
  }
  c.FOldCodigoEmpresaPorteEmp = 0;
  c.FcurCfgEmpresaMoxOpcao->Edit();
  c.FcurCfgEmpresaMoxOpcao->FieldByName("PORTEEMP")->SetAsString("3");
  c.FcurCfgEmpresaMoxOpcao->Post();
  for (const char* categoria : {"01", "13"}) {
    Funcionario(categoria, EncodeDate(2015, 3, 10));
    TProvisaoTeste& prov = Provisao();
    prov.IniciarProvisao("Provisao", 2, "");
    ASSERT_TRUE(prov.FindGPS(0));
    prov.GetAliquotasInssPatronal();
    // 1000 × (3 + 5.8) % + 1000 × 6 %, or the surcharge alone.
    EXPECT_DOUBLE_EQ(prov.CalcularOutrosPercentuais(1000, 0), std::string(categoria) == "13" ? 60 : 148) << categoria;
  }
}

// The share's amounts paid: the share's rows of the range, every share with
// cost centre and other company 0.
TEST_F(ProvisaoClassica, TotalPagoDaCota) {
  CalculoRateio({
      {1, 10, "01.01.01", Dt(2024, 3, 1), 1.0, 0, 1, 1, 300.0, 11},
      {1, 10, "01.01.01", Dt(2024, 3, 1), 2.0, 0, 1, 1, 100.0, 11},
      {1, 10, "01.01.01", Dt(2024, 4, 1), 1.0, 0, 4, 1, 999.0, 12},
      {1, 10, "01.01.01", Dt(2024, 6, 1), 1.0, 0, 1, 1, 50.0, 13},
      {1, 10, "98.04.01", Dt(2024, 4, 1), 1.0, 0, 4, 1, 7.0, 12},
      {1, 11, "01.01.01", Dt(2024, 3, 1), 1.0, 0, 1, 1, 5000.0, 14},
  });
  TProvisaoTeste& prov = Provisao();
  const pl::TDateTime j = EncodeDate(2024, 1, 1), maio = EncodeDate(2024, 5, 1);
  EXPECT_DOUBLE_EQ(prov.CalcularTotalPagoRateio("01.01.01", 1, 0, j, maio, 0), 300);
  EXPECT_DOUBLE_EQ(prov.CalcularTotalPagoRateio("01.01", 0, 0, j, maio, 0), 400);
  EXPECT_DOUBLE_EQ(prov.ValorPagoRateio("01.01.01;98.04", 1, 0, j, maio, 0), 307);
  EXPECT_DOUBLE_EQ(prov.ValorPagoRateio("", 1, 0, j, maio, 0), 0);
}

// The share's part of the period's earnings; the filter is taken off.
TEST_F(ProvisaoClassica, PercentualDaCotaNoPeriodo) {
  CalculoRateio({
      {1, 10, "01.01.01", Dt(2024, 5, 1), 1.0, 0, 1, 60, 30.0, 21},
      {1, 10, "01.01.01", Dt(2024, 5, 1), 2.0, 0, 1, 60, 90.0, 21},
      {1, 10, "01.02.01", Dt(2024, 5, 1), 1.0, 0, 3, 60, 15.0, 21},
      {1, 10, "01.01.01", Dt(2024, 4, 1), 1.0, 0, 1, 1, 500.0, 20},
  });
  TProvisaoTeste& prov = Provisao();
  TDadosProvisaoRateada& cota = prov.GetDadosProvisaoRateada(1, 0);
  EXPECT_DOUBLE_EQ(prov.PegarPercentualRateio(cota, 21), 0.25);
  EXPECT_FALSE(c.FcurCalculoRateio->Filtered());
  EXPECT_EQ(c.FcurCalculoRateio->GetFilter(), "");
  EXPECT_EQ(c.FcurCalculoRateio->RecordCount(), 4);
  EXPECT_DOUBLE_EQ(prov.PegarPercentualRateio(cota, 99), 0);
}

// Differences of a share: paid in the year minus the month times the twelfths.
TEST_F(ProvisaoClassica, DiferencasDaCota) {
  CalculoRateio({
      {1, 10, "01.01.01", Dt(2024, 3, 1), 1.0, 0, 1, 1, 300.0, 11},
      {1, 10, "98.04.01", Dt(2024, 3, 1), 1.0, 0, 4, 1, 6.0, 11},
  });
  TProvisaoTeste& prov = Provisao();
  prov.IniciarProvisao("Provisao", 2, "");
  prov.SetAvosProvisao(5);
  TDadosProvisaoRateada& cota = prov.GetDadosProvisaoRateada(1, 0);
  cota.Mes = 50;
  cota.MesPIS = 1;
  prov.CalcularDiferencasRateio(cota);
  EXPECT_DOUBLE_EQ(cota.DiferPgto, 300 - 250);
  EXPECT_DOUBLE_EQ(cota.DiferPgtoPIS, 6 - 5);
}

}  // namespace

namespace {

// With the calculation memory on, the categories hang under the provision's
// total line with their totals and the events' own lines under them.
TEST_F(ProvisaoClassica, MemoriaDasCategorias) {
  c.FUtilMemCalc = true;
  pl::DestroyMemCalc();
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  m.NovaMemoria();
  m.IdProvisaoRemuneracao = m.AddMemCalc(0, "Provisão", 0, 3, 0);
  m.SetTipoItemCalculo(1);
  m.AddMemCalc(100, "100 - Salário", 3000, 3, 0);
  Evento(100, "01.01.01", 1, 3000);
  Evento(110, "01.02.01", 1, 0);  // no value: no line of its own
  Evento(140, "01.03.01", 1, 150);
  TProvisaoTeste& prov = Provisao();
  prov.IniciarProvisao("Provisao", 2, "");
  prov.Calcular();

  EXPECT_DOUBLE_EQ(m.Linha(m.IdProvisaoRemuneracao)->Valor, 3150);
  std::vector<std::string> titulos;
  for (int id : m.Filhos(m.IdProvisaoRemuneracao)) titulos.push_back(m.Linha(id)->Texto);
  EXPECT_EQ(titulos, (std::vector<std::string>{"Salário Base", "Média Horas Extras"}));
  const int salario = m.Filhos(m.IdProvisaoRemuneracao)[0];
  EXPECT_DOUBLE_EQ(m.Linha(salario)->Valor, 3000);
  ASSERT_EQ(m.Filhos(salario).size(), 1u);
  EXPECT_EQ(m.Linha(m.Filhos(salario)[0])->Texto, "100 - Salário");
  c.FUtilMemCalc = false;
  pl::DestroyMemCalc();
}

}  // namespace

namespace {

// An apportioned INSS event: each entry's employer INSS of the month goes to
// its share, the INSS paid of all shares is taken by the entry's part of the
// base, and the container's entries keep their values.
TEST_F(ProvisaoClassica, INSSDoFuncionarioRateado) {
  c.FCompet = c.FDataInicial = EncodeDate(2024, 12, 1);
  c.FDataFinal = EncodeDate(2024, 12, 31);
  c.FCompetenciaAvos13 = {1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
  Evento(600, "98.02.01", 3, 100);
  Rateio(600, 1, 0, 40);
  Rateio(600, 2, 0, 60);
  for (auto [cc, perc] : {std::pair{1.0, 0.4}, std::pair{2.0, 0.6}}) {
    TDadosRateioBase* b = nullptr;
    c.EncontrarRateioBase(600, cc, 0, 0, b, true);
    b->Percentual = perc;
  }
  CalculoRateio({
      {1, 10, "98.02.01", Dt(2024, 11, 1), 1.0, 0, 3, 1, 100.0, 40},
      {1, 10, "98.02.01", Dt(2024, 11, 1), 2.0, 0, 3, 1, 150.0, 40},
  });
  TProvisaoTeste& prov = Provisao(cp13Sal);
  prov.IniciarProvisao("Provisao", 2, "");
  prov.Calcular();

  const TDadosProvisao& d = *prov.DadosProvisao();
  // Month of each entry: base / 12 at 20 % cut, plus 8.8 % of it.
  EXPECT_DOUBLE_EQ(d.MesINSS, 0.95 + 1.44);
  EXPECT_DOUBLE_EQ(d.SaldoINSS, 4.77 + 7.2);
  // Paid: 250 of all shares, 40 % and 60 % of it at 28.8 %.
  EXPECT_DOUBLE_EQ(d.PagoINSS, 28.8 + 43.2);
  EXPECT_FALSE(d.ProporcPagoINSSRat);
  ASSERT_EQ(prov.linhas.size(), 3u);
  EXPECT_DOUBLE_EQ(F(prov.linhas[1], 20), 0.95);
  EXPECT_DOUBLE_EQ(F(prov.linhas[2], 20), 1.44);
  EXPECT_DOUBLE_EQ(F(prov.linhas[1], 22), 28.8);
  EXPECT_DOUBLE_EQ(F(prov.linhas[2], 22), 43.2);
  EXPECT_DOUBLE_EQ(c.GetEventoRateio(600, 1, 0, 0)->Valor, 40);
  EXPECT_DOUBLE_EQ(c.GetEventoRateio(600, 2, 0, 0)->Valor, 60);
}

// With a complementary termination paid in the period while the termination
// lies outside it, a share's row of an earlier competence counts when its own
// calculation period was paid inside the range; other shares' rows never.
TEST_F(ProvisaoClassica, PagoDaCotaPelaDataDePagamentoDoPeriodo) {
  CalculoRateio({
      {1, 10, "01.01.01", Dt(2024, 4, 1), 1.0, 0, 1, 61, 100.0, 30},
      {1, 10, "01.01.01", Dt(2024, 4, 1), 2.0, 0, 1, 61, 700.0, 30},
      {1, 10, "01.01.01", Dt(2024, 4, 1), 1.0, 0, 1, 1, 40.0, 29},
  });
  CalculoEvento({
      {"01.01.01", 100, Dt(2024, 4, 1), 29, 40.0, 1, Dt(2024, 4, 30), 1},
      {"01.01.01", 100, Dt(2024, 4, 1), 30, 800.0, 61, Dt(2024, 5, 10), 1},
      {"01.01.02", 101, Dt(2024, 5, 1), 31, 1.0, 1, Dt(2024, 5, 5), 1},
  });
  TProvisaoTeste& prov = Provisao();
  const pl::TDateTime d1 = EncodeDate(2024, 5, 1), d2 = EncodeDate(2024, 5, 31);
  EXPECT_DOUBLE_EQ(prov.CalcularTotalPagoRateio("01.01.01", 1, 0, d1, d2, 0), 0);
  prov.FFuncDemNormComplMesDif = true;
  c.FcurCalculoEvento->Last();  // wherever an earlier search left it
  EXPECT_DOUBLE_EQ(prov.CalcularTotalPagoRateio("01.01.01", 1, 0, d1, d2, 0), 100);
  EXPECT_DOUBLE_EQ(prov.CalcularTotalPagoRateio("01.01.01", 0, 0, d1, d2, 0), 800);
}

}  // namespace
