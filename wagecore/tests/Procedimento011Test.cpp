// Procedure 011: the cash-break allowance by the first level that has a
// row (employee exception, company, union), its 13th-salary and termination
// items, and the minimum and maximum.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/DateUtils.h"
#include "wagecore/tests/support/HarnessProcedimento.h"

namespace {

using teste::THarnessProcedimento;
using teste::TValores;
using Procedimento011 = teste::TesteProcedimentos;

constexpr int kEvento = 110;
constexpr int kTipoValores = 1;
constexpr int kTipoAvos = 11;
constexpr int kTipoValoresHora = 16;
constexpr int kTipoBases = 31;

pl::Variant D(int ano, int mes, int dia) { return pl::Variant::FromDate(pl::EncodeDate(ano, mes, dia)); }

// One level of the cash-break parameters; kind 0: the level has no row.
struct TNivel {
  int Tipo = 0;
  double Valor = 0, Minimo = 0, Maximo = 0;
};

struct TCaso011 {
  const char* Nome;
  const char* Estrut = "01.01.11.05";
  int TipoCalc = tncfNormal;
  int Mes = 4;
  const char* Rescisao13 = "";
  TNivel Excecao{}, Empresa{}, Sindicato{};
  double Valores = 3000, Bases = 0, Hora = 0, Avos = 0;
  int OpcaoHoras = 0;  // union column 55
  bool ComSalarioNaBase = false;
  int TipoSalario = 1;
  int DiaAdmissao = 0;  // of April 2024; 0: admitted in 2020
  int Resc35 = 0;
  double DiasAPP = 0;
  double Valor = 0, Referencia = 0, Base = 0;
};
using Casos011 = teste::TesteProcedimentosCasos<TCaso011>;

TEST_P(Casos011, QuebraDeCaixa) {
  const TCaso011& k = GetParam();
  THarnessProcedimento h(k.TipoCalc, pl::EncodeDate(2024, k.Mes, 1));
  h.CargaMensal(6600);
  h.c.FRescisao13 = k.Rescisao13;
  h.c.FAvos13 = 6;
  h.c.FAvos13ComLicMat = 6;
  h.c.FAuxMatern = 2;
  h.Funcionario({{4, k.DiaAdmissao == 0 ? D(2020, 1, 1) : D(2024, 4, k.DiaAdmissao)}, {15, true}});
  h.Salario({{2, k.TipoSalario}});
  h.Sindicato({{12, 50.0},
               {26, k.Sindicato.Tipo},
               {27, k.Sindicato.Valor},
               {55, k.OpcaoHoras},
               {63, k.Sindicato.Minimo},
               {64, k.Sindicato.Maximo}});
  h.Rescisao({{34, k.DiasAPP}, {35, k.Resc35}});
  std::vector<TValores> excecao, empresa;
  if (k.Excecao.Tipo != 0)
    excecao.push_back({{4, k.Excecao.Tipo}, {5, k.Excecao.Minimo}, {6, k.Excecao.Valor}, {7, k.Excecao.Maximo}});
  if (k.Empresa.Tipo != 0)
    empresa.push_back({{0, THarnessProcedimento::kEmpresa},
                       {3, k.Empresa.Tipo},
                       {4, k.Empresa.Minimo},
                       {5, k.Empresa.Valor},
                       {6, k.Empresa.Maximo}});
  h.c.FcurFuncExcecaoQuebraCaixa = THarnessProcedimento::CursorPosicional(8, excecao, true);
  h.c.curQuebraCaixaEmpresa = THarnessProcedimento::CursorPosicional(7, empresa, false);
  h.Evento(kEvento, k.Estrut, 11, 3);
  if (k.ComSalarioNaBase) {
    h.Evento(5002, "01.01.01.01", 1, 2);
    h.Base(kEvento, 5002, 41);
  }
  h.Total(kEvento, kTipoValores, k.Valores);
  h.Total(kEvento, kTipoBases, k.Bases);
  h.Total(kEvento, kTipoValoresHora, k.Hora);
  h.Total(kEvento, kTipoAvos, k.Avos);
  const auto r = h.Executar(kEvento);
  EXPECT_NEAR(r.Valor, k.Valor, 0.005) << k.Nome;
  EXPECT_NEAR(r.Referencia, k.Referencia, 0.005) << k.Nome;
  EXPECT_NEAR(r.Base, k.Base, 1e-9) << k.Nome;
}

const TNivel kSind4{.Tipo = 1, .Valor = 4};

INSTANTIATE_TEST_SUITE_P(
    Tabela, Casos011,
    ::testing::Values(
        // The first level with a row wins: 10 days of 3,000.00 / 30.
        TCaso011{.Nome = "exceção em dias",
                 .Excecao = {2, 10, 0, 0},
                 .Empresa = {1, 5, 0, 0},
                 .Sindicato = kSind4,
                 .Valor = 1000,
                 .Referencia = 10},
        TCaso011{.Nome = "empresa", .Empresa = {1, 5, 0, 0}, .Sindicato = kSind4, .Valor = 150, .Referencia = 5},
        TCaso011{.Nome = "sindicato", .Sindicato = kSind4, .Valor = 120, .Referencia = 4},
        // Minimum and maximum of the level that gave the kind.
        TCaso011{.Nome = "mínimo", .Sindicato = {1, 4, 200, 0}, .Valor = 200, .Referencia = 4},
        TCaso011{.Nome = "máximo", .Sindicato = {1, 4, 0, 100}, .Valor = 100, .Referencia = 4},
        TCaso011{.Nome = "máximo da exceção",
                 .Excecao = {1, 4, 0, 90},
                 .Sindicato = {1, 4, 0, 100},
                 .Valor = 90,
                 .Referencia = 4},
        TCaso011{.Nome = "valor zero fica zero", .Sindicato = {1, 4, 200, 0}, .Valores = 0, .Referencia = 4},
        TCaso011{.Nome = "tipo indefinido", .Sindicato = {0, 4, 0, 0}},
        // Hours at the hour value: 13,200 min × 4 % × 10.00 / 60, scaled by
        // the workload (6,600) over 13,200 unless the salary is in the base.
        TCaso011{.Nome = "horas sobre 220 fixas",
                 .Sindicato = kSind4,
                 .Valores = 0,
                 .Bases = 13200,
                 .Hora = 10,
                 .OpcaoHoras = 2,
                 .Valor = 44,
                 .Referencia = 4,
                 .Base = 13200},
        TCaso011{.Nome = "horas com o salário na base",
                 .Sindicato = kSind4,
                 .Valores = 0,
                 .Bases = 13200,
                 .Hora = 10,
                 .OpcaoHoras = 2,
                 .ComSalarioNaBase = true,
                 .Valor = 88,
                 .Referencia = 4,
                 .Base = 13200},
        // Admission on 21 April (30 days): monthly paid 1,000 / 30 × 9; paid
        // by the hour, the days from the admission over the period's: 10 / 30.
        TCaso011{.Nome = "dias admissão mensalista",
                 .Sindicato = {2, 10, 0, 0},
                 .DiaAdmissao = 21,
                 .Valor = 300,
                 .Referencia = 10},
        TCaso011{.Nome = "dias admissão horista",
                 .Sindicato = {2, 10, 0, 0},
                 .TipoSalario = 5,
                 .DiaAdmissao = 21,
                 .Valor = 333.33,
                 .Referencia = 10},
        TCaso011{.Nome = "valor por horas",
                 .Sindicato = {3, 0, 0, 0},
                 .Valores = 0,
                 .Bases = 600,
                 .Hora = 12,
                 .Valor = 120,
                 .Referencia = 10,
                 .Base = 600},
        // 13th advance: 120 + 40 × 6 × 50 %; December gives 0, below any minimum.
        TCaso011{.Nome = "adiantamento 13º",
                 .Estrut = "04.01.11.05",
                 .TipoCalc = tncfDecTerAdiant,
                 .Sindicato = kSind4,
                 .Avos = 12000,
                 .Valor = 240,
                 .Referencia = 4},
        TCaso011{.Nome = "adiantamento em dezembro",
                 .Estrut = "04.01.11.05",
                 .TipoCalc = tncfDecTerAdiant,
                 .Mes = 12,
                 .Sindicato = {1, 4, 200, 0},
                 .Avos = 12000,
                 .Referencia = 4},
        TCaso011{.Nome = "13º proporcional na rescisão",
                 .Estrut = "04.02.11.05",
                 .TipoCalc = tncfRescisao,
                 .Rescisao13 = "Proporc",
                 .Sindicato = kSind4,
                 .Avos = 12000,
                 .Valor = 120,
                 .Referencia = 4},
        TCaso011{.Nome = "13º complementar na rescisão",
                 .Estrut = "04.02.11.05",
                 .TipoCalc = tncfRescisao,
                 .Rescisao13 = "Complem",
                 .Sindicato = kSind4,
                 .Avos = 12000,
                 .Valor = 360,
                 .Referencia = 4},
        // Notice items.
        TCaso011{.Nome = "05.18 na folha", .Estrut = "05.18.11.05", .Sindicato = kSind4, .Valor = 120, .Referencia = 4},
        TCaso011{.Nome = "05.18 sem a marca", .Estrut = "05.18.11.05", .TipoCalc = tncfRescisao, .Sindicato = kSind4},
        TCaso011{.Nome = "05.18 percentual",
                 .Estrut = "05.18.11.05",
                 .TipoCalc = tncfRescisao,
                 .Sindicato = kSind4,
                 .Resc35 = 1,
                 .Valor = 120,
                 .Referencia = 4,
                 .Base = 3000},
        TCaso011{.Nome = "05.17 em dias",
                 .Estrut = "05.17.11.05",
                 .TipoCalc = tncfRescisao,
                 .Sindicato = {3, 300, 0, 0},
                 .Valores = 0,
                 .Hora = 12,
                 .DiasAPP = 10,
                 .Valor = 100,
                 .Referencia = 300,
                 .Base = 12},
        TCaso011{.Nome = "mantida", .Estrut = "02.01.11.05", .Sindicato = kSind4, .Valor = 120, .Referencia = 4},
        TCaso011{.Nome = "fora da lista", .Estrut = "99.01.11.05", .Sindicato = {1, 4, 200, 0}, .Referencia = 4}),
    [](const auto& info) { return "caso" + std::to_string(info.index); });

// The maternity days of the 13th divide the annual total: none is an error
// naming the event and the procedure.
TEST_F(Procedimento011, LicencaSemDiasInterrompeOCalculo) {
  THarnessProcedimento h(tncfRescisao);
  h.Funcionario({{15, true}});
  h.c.FRescisao13 = "Proporc";
  h.c.FAuxMatern = 1;
  h.Sindicato({{26, 1}, {27, 4.0}});
  h.Evento(kEvento, "05.15.11.05", 11, 3);
  h.Total(kEvento, kTipoValores, 3000);
  try {
    h.Executar(kEvento);
    ADD_FAILURE();
  } catch (const std::exception& e) {
    const std::string m = e.what();
    EXPECT_NE(m.find("Código Procedimento: 11"), std::string::npos) << m;
    EXPECT_NE(m.find("licença-maternidade igual a zero"), std::string::npos) << m;
  }
  h.c.FDiasLicMat = 15;
  h.Total(kEvento, kTipoAvos, 12000);
  // 120 + 40 / 30 × 15, the annual (120 + 480) / 15 × 360.
  EXPECT_DOUBLE_EQ(h.Executar(kEvento).Valor, 140);
  TDadosEvento* e = nullptr;
  ASSERT_TRUE(h.c.GetEvento(kEvento, e));
  EXPECT_DOUBLE_EQ(e->ValorTotalAnual, 14400);
}

// The admission proportion of the days kind, in the memory's words.
TEST_F(Procedimento011, MemoriaDaAdmissaoPorHora) {
  THarnessProcedimento h(tncfNormal, pl::EncodeDate(2024, 4, 1));
  h.Memoria(true);
  h.Funcionario({{4, D(2024, 4, 21)}});
  h.Salario({{2, 5}});
  h.Sindicato({{26, 2}, {27, 10.0}});
  h.Evento(kEvento, "01.01.11.05", 11, 3);
  h.Total(kEvento, kTipoValores, 3000);
  const auto r = h.Executar(kEvento);
  EXPECT_NEAR(r.Valor, 333.33, 0.005);
  EXPECT_NE(r.Memoria.find("/ (Data Final - Data Inicial + 1) * (Data Final - Data Admissão + 1))"), std::string::npos)
      << r.Memoria;
}

}  // namespace

namespace {

// A 13th advance already paid with a vacation, and a union that allows no
// second one: the advance is 0 and nothing after the item rules runs (no
// amounts to add).
TEST_F(Procedimento011, AdiantamentoJaPagoEncerra) {
  for (bool pagoNasFerias : {true, false}) {
    THarnessProcedimento h(tncfDecTerAdiant, pl::EncodeDate(2024, 6, 1));
    h.Funcionario({{15, true}});
    h.c.FAvos13 = 6;
    h.Sindicato({{12, 50.0}, {14, std::string("0")}, {26, 1}, {27, 4.0}});
    std::vector<TValores> ferias;
    if (pagoNasFerias) ferias.push_back({{2, std::string("04.01.11.05")}, {4, D(2024, 2, 1)}, {11, 100.0}});
    h.c.FcurFeriasEvento = THarnessProcedimento::CursorPosicional(12, ferias, true);
    h.Evento(kEvento, "04.01.11.05", 11, 3);
    h.Total(kEvento, kTipoValores, 3000);
    h.Total(kEvento, kTipoAvos, 12000);
    h.Total(kEvento, 90, 50);  // to be added
    EXPECT_DOUBLE_EQ(h.Executar(kEvento).Valor, pagoNasFerias ? 0 : 290) << pagoNasFerias;
  }
}

}  // namespace
