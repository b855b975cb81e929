#include <gtest/gtest.h>

#include <string>

#include "platform/core/DateUtils.h"
#include "wagecore/procedures/nmoxOProced099.h"
#include "wagecore/tests/support/HarnessProcedimento.h"

namespace {

using pl::EncodeDate;
using teste::THarnessProcedimento;
using teste::TValores;
constexpr int kCarga220h = 13200;

// Salary cursor columns: kind, value, complement, advance, carnê.
constexpr int fsTipo = 2, fsValor = 3, fsCompl = 4, fsAntec = 5, fsCarne = 7;

using Procedimento099 = teste::TesteProcedimentos;

TmoxOProced099& Proced(THarnessProcedimento& h) { return dynamic_cast<TmoxOProced099&>(h.Procedimento(99)); }

void SalarioSemReducao(THarnessProcedimento& h, const TValores& v) {
  h.c.FcurFuncSalarioSemReducao = THarnessProcedimento::CursorPosicional(12, {v}, true);
}

// ---- Salary events -----------------------------------------------------------------------------

struct TCasoSalario {
  const char* Nome;
  int TipoCalc;
  int Evento;
  int TipoSalario;
  double Valor;      // of the salary history column the event reads
  double SemReducao;  // the same column without the working-time reduction
  double ValorEsp, BaseEsp;
  double AcumValorEsp, AcumBaseEsp;  // 14006/14007/14008
};
using Procedimento099Salario = teste::TesteProcedimentosCasos<TCasoSalario>;

TEST_P(Procedimento099Salario, ValorEBasePorTipoDeSalario) {
  const TCasoSalario& k = GetParam();
  THarnessProcedimento h(k.TipoCalc);
  h.CargaMensal(kCarga220h);
  const int coluna = k.Evento == 5003 ? fsCompl : k.Evento == 5004 ? fsAntec : fsValor;
  h.Salario({{fsTipo, k.TipoSalario}, {coluna, k.Valor}});
  SalarioSemReducao(h, {{fsTipo, k.TipoSalario}, {coluna, k.SemReducao}});
  h.Sindicato({{22, 10.0}});
  h.Evento(k.Evento, "01.01.01.01", 99);
  const auto r = h.Executar(k.Evento);
  EXPECT_NEAR(r.Valor, k.ValorEsp, 1e-9) << k.Nome;
  EXPECT_NEAR(r.Base, k.BaseEsp, 1e-6) << k.Nome;
  if (k.Evento != 5007) {
    TDadosEvento* acum = nullptr;
    const bool tem = h.c.GetEvento(14006 + k.Evento - 5002, acum);
    EXPECT_EQ(tem, k.TipoCalc != tncfDistrLucro) << k.Nome;
    if (tem) {
      EXPECT_NEAR(acum->Valor, k.AcumValorEsp, 1e-6) << k.Nome;
      EXPECT_NEAR(acum->Base, k.AcumBaseEsp, 1e-6) << k.Nome;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento099Salario,
    ::testing::Values(
        TCasoSalario{"mensal 3000 em 220 h", tncfNormal, 5002, 1, 3000, 2800, 3000, 3000.0 / 220, 2800, 0},
        TCasoSalario{"horista 10,00", tncfNormal, 5002, 5, 10, 12, 2200, 10, 2640, 12},
        TCasoSalario{"comissionado como horista", tncfNormal, 5002, 2, 10, 10, 2200, 10, 2200, 10},
        TCasoSalario{"diarista 100,00", tncfNormal, 5002, 4, 100, 90, 3000, 3000.0 / 220, 2700, 2700.0 / 220},
        TCasoSalario{"mensal fora dos tipos mensais: base preparada", tncfIntermitenteMensal, 5002, 1, 3000, 3000,
                     3000, 0, 3000, 0},
        TCasoSalario{"distribuição de lucros: nada", tncfDistrLucro, 5002, 1, 3000, 3000, 0, 0, 0, 0},
        TCasoSalario{"complemento horista", tncfNormal, 5003, 5, 5, 4, 1100, 5, 880, 4},
        TCasoSalario{"adiantamento mensal", tncfNormal, 5004, 1, 1200, 1000, 1200, 1200.0 / 220, 1000, 0},
        TCasoSalario{"salário com aumento do sindicato", tncfNormal, 5007, 1, 3000, 3000, 3300, 3300.0 / 220, 0,
                     0}));

// ---- Minimum wages, carnê, cash shortage, union values ------------------------------------------

struct TCasoValor {
  const char* Nome;
  int TipoCalc;
  int Evento;
  double ValorEsp, BaseEsp, ReferenciaEsp;
};
using Procedimento099Valores = teste::TesteProcedimentosCasos<TCasoValor>;

// An employee with a union floor of 0, an INSS table with a minimum wage
// of 1412.00 and a second value of 1500.00, a regional minimum of 1600.00,
// a carnê salary of 250.00, a company cash shortage of 80.00 and union
// values 5056 = 3 and 5057 = 440.00.
void Cadastros(THarnessProcedimento& h) {
  h.CargaMensal(kCarga220h);
  h.Funcionario({{3, 4}, {17, std::string("SP")}, {18, 2}});
  h.Salario({{fsTipo, 1}, {fsValor, 3000.0}, {fsCarne, 250.0}});
  h.TipoContrato({{10, 1}});
  h.Sindicato({{23, 6}, {25, 3.0}, {26, 3}, {27, 55.0}, {92, 2}, {95, 440.0}});
  h.c.curTabelaINSS = THarnessProcedimento::CursorPosicional(
      8, {{{0, 1}, {6, 1412.0}, {7, 1500.0}}}, false, {{0, "CODIGOTABINSS"}, {6, "SALARIOMINIMO"}, {7, "SALARIOMINIMO2"}});
  h.c.FcurSalarioMinReg = THarnessProcedimento::CursorPosicional(
      5, {{{0, std::string("SP")}, {1, 2}, {4, 1600.0}}}, false, {{0, "SIGLAESTADO"}, {1, "CODIGOCATEG"}});
  h.c.curQuebraCaixaEmpresa = THarnessProcedimento::CursorPosicional(
      7, {{{0, 1}, {3, 3}, {5, 80.0}}}, false, {{0, "CODIGOEMPRESA"}, {3, "TIPOQUEBRACAIXA"}, {5, "VALORQUEBRA"}});
}

TEST_P(Procedimento099Valores, ValoresDoSistema) {
  const TCasoValor& k = GetParam();
  THarnessProcedimento h(k.TipoCalc);
  Cadastros(h);
  h.Evento(k.Evento, "01.01.01.01", 99);
  const auto r = h.Executar(k.Evento);
  EXPECT_NEAR(r.Valor, k.ValorEsp, 1e-9) << k.Nome;
  EXPECT_NEAR(r.Base, k.BaseEsp, 1e-6) << k.Nome;
  EXPECT_NEAR(r.Referencia, k.ReferenciaEsp, 1e-9) << k.Nome;
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento099Valores,
    ::testing::Values(TCasoValor{"5001 sem piso: mínimo da tabela INSS", tncfNormal, 5001, 1412, 1412.0 / 220, 13200},
                      TCasoValor{"5005 em distribuição de lucros: nada", tncfDistrLucro, 5005, 0, 0, 0},
                      TCasoValor{"5006 salário carnê", tncfNormal, 5006, 250, 0, 0},
                      TCasoValor{"5006 também em distribuição de lucros", tncfDistrLucro, 5006, 250, 0, 0},
                      TCasoValor{"5015 mínimo da tabela INSS", tncfNormal, 5015, 1412, 1412.0 / 220, 13200},
                      TCasoValor{"5015 também em distribuição de lucros, sem base", tncfDistrLucro, 5015, 1412, 0,
                                 13200},
                      TCasoValor{"5016 mínimo regional", tncfNormal, 5016, 1600, 1600.0 / 220, 13200},
                      TCasoValor{"5017 segundo valor da tabela INSS", tncfNormal, 5017, 1500, 1500.0 / 220, 13200},
                      TCasoValor{"5052 quebra de caixa da empresa", tncfNormal, 5052, 80, 80.0 / 220, 13200},
                      TCasoValor{"5056 valor do sindicato", tncfNormal, 5056, 3, 1, 3},
                      TCasoValor{"5057 valor do sindicato", tncfNormal, 5057, 440, 2, 13200}));

TEST_F(Procedimento099, PisoDoSindicatoEDiretor) {
  THarnessProcedimento h;
  Cadastros(h);
  h.Sindicato({{57, 1700.0}});
  h.Evento(5001, "01.01.01.01", 99);
  EXPECT_DOUBLE_EQ(h.Executar(5001).Valor, 1700);
  h.c.FDiretor = true;
  EXPECT_DOUBLE_EQ(h.Executar(5001).Valor, 0);
}

TEST_F(Procedimento099, SemTabelaINSSOsMinimosDaTabelaValemZero) {
  THarnessProcedimento h;
  Cadastros(h);
  h.TipoContrato({{10, 9}});  // a table the cursor does not hold
  h.Evento(5015, "01.01.01.01", 99);
  h.Evento(5017, "01.01.01.01", 99);
  EXPECT_DOUBLE_EQ(h.Executar(5015).Valor, 0);
  EXPECT_DOUBLE_EQ(h.Executar(5017).Valor, 0);
}

// ---- Net pay ----------------------------------------------------------------------------------

TEST_F(Procedimento099, LiquidoArredondado) {
  THarnessProcedimento h;
  h.Evento(5020, "99.01.01.01", 99);
  h.Evento(13974, "99.99.99.01", 99);
  h.Calculado(5021, 3000.0);
  h.Calculado(5022, 0.0);
  h.Calculado(5023, 678.454);
  h.Calculado(13974, 30.0);
  const auto r = h.Executar(5020);
  EXPECT_DOUBLE_EQ(r.Valor, 2321.55);
  EXPECT_DOUBLE_EQ(r.Referencia, 30);
  EXPECT_DOUBLE_EQ(r.Base, 0);  // no dependants
  TDadosEvento* dep = nullptr;
  ASSERT_TRUE(h.c.GetEvento(13994, dep));
  EXPECT_FALSE(dep->Gravar);
  EXPECT_FALSE(dep->Acumular);
}

TEST_F(Procedimento099, LiquidoContaDependentesDeIRUmaVez) {
  THarnessProcedimento h;
  h.Evento(5020, "99.01.01.01", 99);
  h.Calculado(5021, 1000.0);
  h.c.FDataPgto = pl::EncodeDate(2025, 6, 30);
  const auto nasc = [](int ano) { return pl::Variant::FromDate(pl::EncodeDate(ano, 3, 1)); };
  // Dependant 1 is 15 years old, 2 is already used by another deduction
  // period, 3 is 35 with a limit of 21.
  h.c.FcurDependente = THarnessProcedimento::CursorPosicional(
      13,
      {{{2, 1}, {4, 1}, {5, nasc(2010)}, {6, 21}},
       {{2, 2}, {4, 1}, {5, nasc(2012)}, {6, 21}},
       {{2, 3}, {4, 1}, {5, nasc(1990)}, {6, 21}}},
      true, {{2, "CODIGODEPEND"}, {4, "FORMACONTROLEIR"}, {5, "DATANASC"}, {6, "IDADELIMIR"}});
  h.c.FcurDependPerIR = THarnessProcedimento::CursorPosicional(3, {{{2, 2}}}, true, {{2, "CODIGODEPEND"}});
  EXPECT_DOUBLE_EQ(h.Executar(5020).Base, 1);
  // 13994 is built once per employee.
  h.c.LimparDados();
  h.Calculado(5021, 1000.0);
  int chamadas = 0;
  Proced(h).FDependenteIR = [&](pl::TDateTime, int idadeLim, int) {
    ++chamadas;
    return idadeLim == 21;
  };
  EXPECT_DOUBLE_EQ(h.Executar(5020).Base, 2);  // dependant 2 was already used
  EXPECT_DOUBLE_EQ(h.Executar(5020).Base, 2);
  EXPECT_EQ(chamadas, 3);
}

TEST_F(Procedimento099, RateioDoLiquido) {
  THarnessProcedimento h;
  h.c.FUtilRateio = true;
  h.Evento(5020, "99.01.01.01", 99);
  h.Evento(5021, "99.01.01.02", 99);
  h.Evento(5023, "99.01.01.03", 99);
  const auto parte = [&](int evento, double cc, double valor) {
    TDadosRateioBase* b = nullptr;
    h.c.EncontrarRateioBase(evento, cc, 0, 0, b, true);
    h.c.EncontrarRateio(evento, cc, 0, 0)->Valor = valor;
  };
  h.Calculado(5021, 1000.0);
  h.Calculado(5023, 100.0);
  parte(5021, 10, 600);
  parte(5021, 20, 400);
  parte(5023, 10, 100);
  EXPECT_DOUBLE_EQ(h.Executar(5020).Valor, 900);
  EXPECT_DOUBLE_EQ(h.c.EncontrarRateio(5020, 10, 0, 0)->Valor, 500);
  EXPECT_DOUBLE_EQ(h.c.EncontrarRateio(5020, 20, 0, 0)->Valor, 400);

  // A net pay of zero is not apportioned.
  h.c.LimparDados();
  h.Calculado(5021, 100.0);
  h.Calculado(5023, 100.0);
  parte(5021, 10, 100);
  parte(5023, 10, 100);
  EXPECT_DOUBLE_EQ(h.Executar(5020).Valor, 0);
  for (const auto& r : h.c.FRateioCalculado) EXPECT_NE(r->CodigoEvento, 5020);
}

// ---- Special-retirement surcharge and judicial processes ---------------------------------------

struct TCasoAcrescimo {
  const char* Nome;
  int Porte;
  const char* Agente;
  double BaseEsp, ReferenciaEsp, ValorEsp;
};
using Procedimento099Acrescimo = teste::TesteProcedimentosCasos<TCasoAcrescimo>;

TEST_P(Procedimento099Acrescimo, AcrescimoAposentadoriaEspecial) {
  const TCasoAcrescimo& k = GetParam();
  THarnessProcedimento h;
  h.c.SetPorteEmpresa(k.Porte);
  h.c.FOldCodigoEmpresaPorteEmp = THarnessProcedimento::kEmpresa;
  h.c.FOldDataInicialPorteEmp = h.c.FDataInicial;
  h.c.FcurFuncAdicional = THarnessProcedimento::CursorPosicional(9, {{{5, std::string(k.Agente)}}}, true,
                                                                 {{5, "AGENTENOCIVO"}});
  h.c.FcurAcrescimoSAT = THarnessProcedimento::CursorPosicional(
      4, {{{1, 12.0}, {2, 9.0}, {3, 6.0}}}, false, {{1, "PERC15ANOS"}, {2, "PERC20ANOS"}, {3, "PERC25ANOS"}});
  h.Evento(5047, "98.99.01.01", 99);
  h.Calculado(5041, 1000.0);
  h.Calculado(5042, 500.0);
  h.Calculado(5043, 500.0);
  const auto r = h.Executar(5047);
  EXPECT_DOUBLE_EQ(r.Base, k.BaseEsp) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Referencia, k.ReferenciaEsp) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Valor, k.ValorEsp) << k.Nome;
}

INSTANTIATE_TEST_SUITE_P(Tabela, Procedimento099Acrescimo,
                         ::testing::Values(TCasoAcrescimo{"15 anos", 1, "15", 2000, 12, 240},
                                           TCasoAcrescimo{"25 anos", 1, "25", 2000, 6, 120},
                                           TCasoAcrescimo{"sem aposentadoria especial", 1, "", 0, 0, 0},
                                           TCasoAcrescimo{"porte 4 não calcula", 4, "25", 0, 0, 0},
                                           TCasoAcrescimo{"porte 7 não calcula", 7, "15", 0, 0, 0}));

TEST_F(Procedimento099, BasesForaDosProcessos) {
  THarnessProcedimento h;
  h.Evento(5080, "98.99.02.01", 99);
  h.Calculado(5041, 1000.0);
  h.Calculado(5080, 300.0);
  EXPECT_DOUBLE_EQ(h.Executar(5080).Valor, 0);  // the company has no processes
  h.c.FEmpresaTemProcessos = true;
  h.c.FCalculoComProcessos = true;
  h.Calculado(5080, 300.0);
  EXPECT_DOUBLE_EQ(h.Executar(5080).Valor, 700);
}

// ---- Copies of accumulators, other events -------------------------------------------------------

TEST_F(Procedimento099, CopiaDoAcumuladorComSuaMemoria) {
  THarnessProcedimento h;
  h.Memoria(true);
  h.Evento(5060, "97.07.01.01", 99);
  h.Calculado(13962, 1234.56);
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  const int juntado = m.AddMemCalc(13962, "13962", 0, 3, 0);
  m.AddMemCalc(13962, "Salário Base", 1234.56, 1, juntado);
  const auto r = h.Executar(5060);
  EXPECT_DOUBLE_EQ(r.Valor, 1234.56);
  EXPECT_NE(r.Memoria.find("Salário Base = 1234,56"), std::string::npos) << r.Memoria;
  EXPECT_EQ(m.Linha(juntado), nullptr);
}

TEST_F(Procedimento099, BaseDasRescisoesDeProfessor) {
  THarnessProcedimento h;
  h.Evento(4000, "97.08.02.01", 99);
  h.Calculado(13964, 0, 812.40);
  EXPECT_DOUBLE_EQ(h.Executar(4000).Valor, 812.40);
}

TEST_F(Procedimento099, DescontosDeAdiantamentoDeFeriasEIRRF) {
  THarnessProcedimento h;
  h.Evento(7001, "99.02.01.02.025", 99);
  h.Evento(600, "98.03.02", 1);
  h.Evento(601, "97.02.02", 1);
  h.Evento(602, "97.02.10", 1);
  h.Calculado(600, 100.0);
  h.Calculado(601, 20.0);
  h.Calculado(602, 3.5);
  h.c.FCloneCurEventoEstrut = THarnessProcedimento::CursorPosicional(
      4, {{{1, 600}, {3, std::string("98.03.02")}}, {{1, 601}, {3, std::string("97.02.02")}},
          {{1, 602}, {3, std::string("97.02.10")}}},
      false, {{1, "CODIGOEVENTO"}, {3, "CODIGOESTRUT"}});
  h.c.FCloneCurEventoEstrut->SetIndexFieldNames("CODIGOESTRUT");
  EXPECT_DOUBLE_EQ(h.Executar(7001).Valor, 123.5);
}

// ---- Salary advance notices -----------------------------------------------------------------------

struct TCasoAviso {
  const char* Nome;
  const char* Estrut;
  double Valor;
  const char* Texto;  // empty: no notice
};
using Procedimento099Aviso = teste::TesteProcedimentosCasos<TCasoAviso>;

TEST_P(Procedimento099Aviso, AdiantamentoLancadoEMetadeDoSalario) {
  const TCasoAviso& k = GetParam();
  THarnessProcedimento h;
  h.Evento(710, k.Estrut, 99, 2);
  h.Calculado(5002, 3000.0);
  h.Lancamentos({{710, 0, k.Valor}});
  h.Executar(710);
  const std::string avisos = h.TextoAvisos();
  if (*k.Texto == 0)
    EXPECT_EQ(avisos.find("Valor do Evento"), std::string::npos) << k.Nome << avisos;
  else
    EXPECT_NE(avisos.find(k.Texto), std::string::npos) << k.Nome << avisos;
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento099Aviso,
    ::testing::Values(
        TCasoAviso{"metade exata", "01.01.10.01", 1500, "Valor do Evento 710 Lançado é maior ou igual a 50% do Salário."},
        TCasoAviso{"abaixo da metade em 10.01", "01.01.10.01", 1499.99, ""},
        TCasoAviso{"abaixo da metade em 10.02", "01.01.10.02", 1499.99,
                   "Valor do Evento 710 Lançado é menor que 50% do Salário."},
        TCasoAviso{"metade exata em 10.02", "01.01.10.02", 1500, ""}));

// ---- Annuities --------------------------------------------------------------------------------------

void Anuidade(THarnessProcedimento& h, int sistema, int mesAdmissao = 1) {
  h.Funcionario({{3, 4}, {4, teste_container::D(EncodeDate(2015, mesAdmissao, 10))}});
  h.c.FcurCfgEmpresaMox = THarnessProcedimento::CursorPosicional(40, {{{0, 1}, {39, sistema}}}, false,
                                                                 {{0, "CODIGOEMPRESA"}, {39, "SISTEMAANUIDADE"}});
}
const std::map<int, std::string> kColunasAnuidade = {
    {1, "PERCANUIDADE"},      {2, "NUMEROANOS"},          {4, "CONSIDANUIDADE"}, {5, "PERCANUIDADEOUTRA"},
    {6, "NUMEROANOSOUTRA"},   {7, "REGRAENTREANUIDADES"}, {8, "TIPOANUIDADE"}};
std::unique_ptr<pl::TnClientDataSet> RegraAnuidade(int chave, const char* nomeChave, TValores v) {
  v.emplace(0, chave);
  auto nomes = kColunasAnuidade;
  nomes[0] = nomeChave;
  return THarnessProcedimento::CursorPosicional(9, {v}, false, nomes);
}

struct TCasoAnuidade {
  const char* Nome;
  int Evento;
  int Regra;             // RegraEntreAnuidades
  int Anos, AnosOutra;   // NumeroAnos, NumeroAnosOutra
  int Tipo;              // TipoAnuidade of the company row
  int Consid;            // ConsidAnuidade
  int MesAdmissao;       // admitted on the 10th of that month of 2015
  double BaseEsp, ReferenciaEsp, ValorEsp;
};
using Procedimento099Anuidade = teste::TesteProcedimentosCasos<TCasoAnuidade>;

TEST_P(Procedimento099Anuidade, AnuidadeDaEmpresa) {
  const TCasoAnuidade& k = GetParam();
  THarnessProcedimento h;  // March 2024
  Anuidade(h, 2, k.MesAdmissao);
  h.c.FcurEmpresaAnuidade = RegraAnuidade(1, "CODIGOEMPRESA",
                                          {{1, 50.0}, {2, k.Anos}, {4, k.Consid}, {5, 20.0}, {6, k.AnosOutra},
                                           {7, k.Regra}, {8, k.Tipo}});
  h.c.FcurSindicatoAnuidade = RegraAnuidade(4, "CODIGOSIND", {{1, 99.0}, {2, 1}, {8, 2}});
  h.Evento(k.Evento, "01.05.01.01", 99);
  const auto r = h.Executar(k.Evento);
  EXPECT_DOUBLE_EQ(r.Base, k.BaseEsp) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Referencia, k.ReferenciaEsp) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Valor, k.ValorEsp) << k.Nome;
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento099Anuidade,
    ::testing::Values(
        TCasoAnuidade{"9 anos / 3", 5054, 0, 3, 0, 2, 0, 1, 50, 3, 150},
        TCasoAnuidade{"regra 7: no máximo uma", 5054, 7, 3, 0, 2, 0, 1, 50, 1, 50},
        TCasoAnuidade{"tipo da empresa não é por valor: nem o sindicato paga", 5054, 0, 3, 0, 1, 0, 1, 0, 0, 0},
        TCasoAnuidade{"número de anos 0: nada", 5054, 0, 0, 0, 2, 0, 1, 0, 0, 0},
        TCasoAnuidade{"até o fim do mês: 9 anos", 5054, 0, 1, 0, 2, 0, 3, 50, 9, 450},
        TCasoAnuidade{"até o mês anterior: 8 anos", 5054, 0, 1, 0, 2, 2, 3, 50, 8, 400},
        TCasoAnuidade{"outra: 4 anuidades de 2 anos, 1 ano restante", 5055, 0, 2, 1, 2, 0, 1, 20, 1, 20},
        TCasoAnuidade{"outra com número de anos 0: nada", 5055, 0, 3, 0, 2, 0, 1, 0, 0, 0}));

TEST_F(Procedimento099, AnuidadeComAfastamentoEMemoria) {
  THarnessProcedimento h;
  h.Memoria(true);
  Anuidade(h, 2);
  h.c.FcurEmpresaAnuidade = RegraAnuidade(1, "CODIGOEMPRESA", {{1, 50.0}, {2, 3}, {7, 7}, {8, 2}});
  // A year-long leave that does not count as service time moves the start.
  h.c.FcurAfastTempoServ = THarnessProcedimento::CursorPosicional(
      10,
      {{{2, teste_container::D(EncodeDate(2016, 1, 1))}, {3, teste_container::D(EncodeDate(2016, 12, 31))},
        {5, std::string("05")}, {6, false}}},
      true);
  h.Evento(5054, "01.05.01.01", 99);
  const auto r = h.Executar(5054);
  EXPECT_DOUBLE_EQ(r.Referencia, 1);
  EXPECT_NE(r.Memoria.find("Dias Afastamento = 366"), std::string::npos) << r.Memoria;
  EXPECT_NE(r.Memoria.find("Nº Anuidades = 2"), std::string::npos) << r.Memoria;
  EXPECT_NE(r.Memoria.find("Campo Empresa Anuidade (Regra Entre Anuidades) entre (6,7,8,9,10) e (Nº Anuidades > 1)"),
            std::string::npos)
      << r.Memoria;
  EXPECT_NE(r.Memoria.find("Nº Anuidades = 1"), std::string::npos) << r.Memoria;
}

TEST_F(Procedimento099, AnuidadePorDiasDeLicencaMedica) {
  THarnessProcedimento h;
  Anuidade(h, 1);
  // 5 medical days from 3 days before the period: 2 days inside it.
  h.c.FcurAfastamento = THarnessProcedimento::CursorPosicional(
      6, {{{2, teste_container::D(EncodeDate(2024, 2, 27))}, {3, 5}}}, true, {{2, "DATAAFAST"}, {3, "DIASLICMEDICA"}});
  h.c.FcurFuncEscala = THarnessProcedimento::CursorPosicional(3, {{{2, 8}}}, true, {{2, "CODIGOESCALA"}});
  h.c.FcurEscala = THarnessProcedimento::CursorPosicional(2, {{{0, 8}, {1, 480.0}}}, false,
                                                          {{0, "CODIGOESCALA"}, {1, "CARGAHORDIARIA"}});
  h.Evento(5054, "01.05.01.01", 99);
  EXPECT_DOUBLE_EQ(h.Executar(5054).Base, 2 * 480);
}

TEST_F(Procedimento099, AnuidadeDoFuncionarioOuDoSindicato) {
  // The employee's own row counts from its start date, ahead of the company.
  THarnessProcedimento h;
  Anuidade(h, 2);
  auto nomes = kColunasAnuidade;
  nomes[2] = "INICIOANUIDADE";
  nomes[3] = "PERCANUIDADE";
  nomes[4] = "NUMEROANOS";
  nomes[12] = "TIPOANUIDADE";
  h.c.FcurFuncAnuidade = THarnessProcedimento::CursorPosicional(
      13, {{{2, teste_container::D(EncodeDate(2020, 3, 31))}, {3, 30.0}, {4, 2}, {12, 2}}}, true,
      {{2, "INICIOANUIDADE"}, {3, "PERCANUIDADE"}, {4, "NUMEROANOS"}, {12, "TIPOANUIDADE"}});
  h.c.FcurEmpresaAnuidade = RegraAnuidade(1, "CODIGOEMPRESA", {{1, 50.0}, {2, 3}, {8, 2}});
  h.Evento(5054, "01.05.01.01", 99);
  auto r = h.Executar(5054);
  EXPECT_DOUBLE_EQ(r.Valor, 60);  // 4 years / 2 × 30.00

  // Without employee and company rows, the union's row of the annuity by amount.
  h.c.FcurFuncAnuidade.reset();
  h.c.FcurEmpresaAnuidade.reset();
  h.c.FcurSindicatoAnuidade = RegraAnuidade(4, "CODIGOSIND", {{1, 10.0}, {2, 1}, {8, 2}});
  r = h.Executar(5054);
  EXPECT_DOUBLE_EQ(r.Referencia, 9);
  EXPECT_DOUBLE_EQ(r.Valor, 90);
  // An annuity system other than 1 and 2 pays nothing.
  Anuidade(h, 3);
  EXPECT_DOUBLE_EQ(h.Executar(5054).Valor, 0);
}

TEST_F(Procedimento099, DissidioNaRescisao) {
  // A complementary termination of the agreement adds the agreement's amounts
  // of the salary structures 01.03.03 to 01.03.15.
  THarnessProcedimento h(tncfRescisaoCompl);
  h.c.FTipoRescisao = tntrComplementarDissidioColetivo;
  h.c.FcurComplementarDissidioColetivo = THarnessProcedimento::CursorPosicional(
      8,
      {{{4, std::string("01.03.03.01")}, {5, 100.0}, {6, 1.0}, {7, 10.0}},
       {{4, std::string("01.03.15.02")}, {5, 200.0}, {6, 2.0}, {7, 20.0}},
       {{4, std::string("01.03.16.01")}, {5, 900.0}, {6, 9.0}, {7, 90.0}}},
      true, {{4, "CODIGOESTRUT"}, {5, "BASEEVENTO"}, {6, "REFEREVENTO"}, {7, "VALOREVENTO"}});
  h.Evento(4100, "01.03.17.01", 99);
  auto r = h.Executar(4100);
  EXPECT_DOUBLE_EQ(r.Valor, 30);
  EXPECT_DOUBLE_EQ(r.Base, 300);
  EXPECT_DOUBLE_EQ(r.Referencia, 3);

  // A termination adds the net pay of the agreement's integrations (kind 5).
  THarnessProcedimento t(tncfRescisao);
  t.c.FTipoRescisao = tntrNormal;
  const auto linha = [](int tipo, int evento, double valor) {
    return TValores{{0, tipo}, {1, 1}, {2, 7}, {3, evento}, {6, valor}};
  };
  t.c.CurCalculoEventoDissidio = THarnessProcedimento::CursorPosicional(
      8, {linha(5, 5020, 120), linha(5, 5020, 30), linha(2, 5020, 999), linha(5, 5002, 999)}, false,
      {{0, "TIPOINTEGRACAO"}, {1, "CODIGOEMPRESA"}, {2, "CODIGOFUNCCONTR"}, {3, "CODIGOEVENTO"}, {6, "VALOREVENTO"}});
  t.Evento(4100, "01.03.17.01", 99);
  EXPECT_DOUBLE_EQ(t.Executar(4100).Valor, 150);
}

TEST_F(Procedimento099, LiquidoPorTipoDeAula) {
  THarnessProcedimento h;
  h.ContratoTipoAula(1, "Regular");
  h.ContratoTipoAula(2, "Extra");
  h.Evento(5020, "99.01.01.01", 99);
  h.Calculado(5021, 1500.0);
  h.Calculado(5023, 200.004);
  const auto parte = [&](int evento, int tipoAula, double valor) {
    TEventoTipoAula* e = nullptr;
    h.c.EncontrarEventoTipoAula(evento, tipoAula, e, true);
    e->Valor = valor;
  };
  parte(5021, 1, 1000);
  parte(5021, 2, 500);
  parte(5023, 1, 150.004);
  parte(5023, 2, 50);
  EXPECT_DOUBLE_EQ(h.Executar(5020).Valor, 1300);
  EXPECT_DOUBLE_EQ(h.c.GetEventoTipoAula(5020, 1)->Valor, 850);
  EXPECT_DOUBLE_EQ(h.c.GetEventoTipoAula(5020, 2)->Valor, 450);
}

}  // namespace
