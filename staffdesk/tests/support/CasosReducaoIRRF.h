#pragma once
// The reduction of the monthly IRRF for payments from 01/01/2026 through
// the calculation screen, on the demo data set (tables of 2025 and 2026).
//
// Worked by hand. INSS of 2026 (competences from 01/2026): up to 1,621.00 at
// 7.5 %, 2,902.84 at 9 %, 4,354.27 at 12 %, 8,475.55 at 14 %, each band kept
// whole and the sum rounded once to cents: full bands 121.575 + 115.3656 +
// 174.1716 = 411.1122. INSS of 2025 as in the demo's own cases. IRRF table
// from 05/2025 (by payment date, in force in 2026 too): base = gross - the
// greater of (INSS + 189.59 per dependant) and 607.20; 27.5 % - 908.73 above
// 4,664.68, 22.5 % - 675.49 above 3,751.05, 15 % - 394.16 above 2,826.65,
// 7.5 % - 182.16 above 2,428.80. Reduction for payments from 01/01/2026 over
// the taxable income R (before INSS, dependants or the simplified
// discount): up to 312.89 for R up to 5,000.00, 978.62 - 0.133145 x R up to
// 7,350.00, none above; rounded to cents, never above the tax; the tax less
// the reduction rounded to cents.
//
// Monthly payroll of 01/2026 (period 30 of company 1, paid 05/02/2026),
// monthly salary R, no dependants unless told:
// - 4,999.99: INSS 411.1122 + 645.72 x 14 % = 90.4008: 501.513 -> 501.51 <
//   607.20 (simplified); base 4,392.79 x 22.5 % = 988.37775 - 675.49 =
//   312.88775; the reduction is the whole tax: 0.00.
// - 5,000.00: INSS 501.5144 -> 501.51; base 4,392.80: tax 312.89; reduction
//   312.89: 0.00.
// - 5,000.01: INSS 501.5158 -> 501.52; base 4,392.81: tax 312.89225;
//   reduction 978.62 - 665.72631 = 312.89369 -> 312.89; 0.00225 -> 0.00.
// - 5,500.00: INSS 411.1122 + 1,145.73 x 14 % = 160.4022: 571.5144 -> 571.51
//   (simplified); base 4,892.80 x 27.5 % = 1,345.52 - 908.73 = 436.79;
//   reduction 978.62 - 732.2975 = 246.3225 -> 246.32; 190.47.
// - 6,190.11, two dependants (legal deductions): INSS 411.1122 + 1,835.84 x
//   14 % = 257.0176: 668.1298 -> 668.13; + 379.18 = 1,047.31 > 607.20; base
//   5,142.80 x 27.5 % = 1,414.27 - 908.73 = 505.54; reduction 978.62 -
//   824.18220 = 154.43780 -> 154.44; 351.10.
// - 7,349.99: INSS 411.1122 + 2,995.72 x 14 % = 419.4008: 830.513 -> 830.51
//   (legal); base 6,519.48 x 27.5 % = 1,792.857 - 908.73 = 884.127;
//   reduction 978.62 - 978.61442 = 0.00558 -> 0.01; 884.117 -> 884.12.
// - 7,350.00: INSS 830.5144 -> 830.51; base 6,519.49: tax 884.12975;
//   reduction 978.62 - 978.61575 = 0.00425 -> 0.00; 884.13.
// - 7,350.01: INSS 830.5158 -> 830.52; base 6,519.49: tax 884.12975, no
//   reduction above 7,350.00: 884.13.
#include "staffdesk/tests/support/CasosFolhaDemo.h"
#include "staffdesk/tests/support/ContratoDemo.h"

namespace teste_demo {

// A monthly-salaried employee contract of its own person in a demo company.
inline void InserirContratoMensalista(int empresa, int contrato, const char* cpf, const char* salario, int cargo,
                                      int sind) {
  const std::string e = std::to_string(empresa), n = std::to_string(contrato);
  const std::string chave = e + ", " + n;
  const std::string pessoa = std::to_string(empresa * 100 + contrato);
  pl::ExecutarSQLDireto("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, DATANASC, SEXO, GRAUINSTR) "
                        "VALUES (" + pessoa + ", 'Empregado " + pessoa + "', '" + cpf +
                        "', DATE '1985-05-10', 'F', '07')");
  InserirContratoDemo(chave, pessoa, salario, cargo, sind);
}

// Two children of the contract, dependants for IRRF.
inline void InserirDoisDependentesIR(int empresa, int contrato) {
  const std::string chave = std::to_string(empresa) + ", " + std::to_string(contrato);
  pl::ExecutarSQLDireto("INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, DATANASC, "
                        "PARENTESCO, IDADELIMSALFAM, IDADELIMIR, FORMACONTROLEIR, ENTREGACERT) VALUES (" + chave +
                        ", 1, 'Filho Um', DATE '2012-04-10', 3, 14, 21, 1, DATE '2015-06-15')");
  pl::ExecutarSQLDireto("INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, DATANASC, "
                        "PARENTESCO, IDADELIMSALFAM, IDADELIMIR, FORMACONTROLEIR, ENTREGACERT) VALUES (" + chave +
                        ", 2, 'Filha Dois', DATE '2016-09-22', 3, 14, 21, 1, DATE '2016-10-03')");
}

// A monthly payroll period of a company.
inline void InserirPeriodoMensal(int empresa, int periodo, const char* compet, const char* fim, const char* pgto) {
  pl::ExecutarSQLDireto("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
                        "DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO, SEQ, POSSUIPARCELAMENTO) VALUES (" +
                        std::to_string(empresa) + ", " + std::to_string(periodo) + ", 1, DATE '" + compet +
                        "', DATE '" + compet + "', DATE '" + fim + "', DATE '" + pgto + "', 1, '0')");
}

struct TCasoReducao {
  int Contrato;
  const char* Cpf;
  const char* Salario;
  bool Dependentes;
  double INSS, IRRF;
};
inline constexpr TCasoReducao kCasosReducaoMensal[] = {
    {21, "52671002181", "4999.99", false, 501.51, 0.00},  {22, "52671002262", "5000.00", false, 501.51, 0.00},
    {23, "52671002343", "5000.01", false, 501.52, 0.00},  {24, "52671002424", "5500.00", false, 571.51, 190.47},
    {25, "52671002505", "6190.11", true, 668.13, 351.10}, {26, "52671002696", "7349.99", false, 830.51, 884.12},
    {27, "52671002777", "7350.00", false, 830.51, 884.13}, {28, "52671002858", "7350.01", false, 830.52, 884.13},
};

// Moves the payment of a demo period (both companies) and of what the
// period pays from: the vacation receipts and the terminations it calculates.
inline void MudarPagamento(int periodo, const char* pgto) {
  const std::string d = std::string("DATE '") + pgto + "'";
  pl::ExecutarSQLDireto("UPDATE PERIODOCALCULO SET DATAPGTO = " + d + " WHERE CODIGOPERCALCULO = " +
                        std::to_string(periodo));
  if (periodo == 4)
    pl::ExecutarSQLDireto("UPDATE RECIBOFERIAS SET DATAPGTO = " + d +
                          " WHERE DATAINICIALFERIAS = DATE '2025-07-01'");
  if (periodo == 8) pl::ExecutarSQLDireto("UPDATE RESCISAO SET DATAPGTORESC = " + d);
}

// Discount events of the month priced at the hour value (salary / 220) like
// the demo's absence (30): lateness (31) and a lost weekly rest (32), both
// out of the INSS, FGTS and IRRF bases, with the absence's eSocial
// incidences and a nature of their own.
inline void InserirEventosDescontoHoras() {
  const struct {
    int Codigo;
    const char* Estrut;
    const char* Descr;
    const char* Natureza;
  } eventos[] = {{31, "02.07.02.01", "Atrasos (horas)", "9208"}, {32, "02.07.03.01", "DSR Descontado (horas)", "9209"}};
  for (const auto& e : eventos) {
    const std::string c = std::to_string(e.Codigo);
    pl::ExecutarSQLDireto(std::string("INSERT INTO ESTRUTURA (CODIGOESTRUT, TIPOCONTA, DESCRESTRUT) VALUES ('") +
                          e.Estrut + "', 2, '" + e.Descr + "')");
    pl::ExecutarSQLDireto(
        "INSERT INTO EVENTO (CODIGOEVENTO, DATAINICIAL, DESCREVENTO, CODIGOESTRUT, ORDEMCALCULO, CODIGOPROCED, "
        "REFEREVENTO, TIPOEVENTO, VALORCALCULO, VALORMIN, VALORMAX, GRAVAREVENTO, GERARESOCIAL, ORIGEMDADO, "
        "INSSMENSAL, INSS13, INSSFERIAS, INSSMENSALEMP, INSS13EMP, INSSFERIASEMP, FGTSMENSAL, FGTS13, FGTSFERIAS, "
        "IRRFMENSAL, IRRF13, IRRFFERIAS, IRRFLUCRO, PISMENSAL, PIS13, PISFERIAS, CODIGOEVENTOESOCIAL, "
        "INCIDESOCIALCP, INCIDESOCIALIRRF, INCIDESOCIALFGTS, CODINCPISPASEP) VALUES (" + c +
        ", DATE '2000-01-01', '" + e.Descr + "', '" + e.Estrut +
        "', 0, 2, 1, 3, 0, 0, 0, '1', '1', 1, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, 0, -1, 0, 0, " + e.Natureza +
        ", 11, 11, 11, '11')");
    pl::ExecutarSQLDireto("INSERT INTO EVENTOBASE (CODIGOEVENTO, OPERADOR, CODIGOEVENTOBASE, CODIGOTIPO) VALUES (" +
                          c + ", 1, 5002, 16)");
    pl::ExecutarSQLDireto("INSERT INTO EVENTOTIPOCALC (CODIGOEVENTO, CODIGOTIPOCALC) VALUES (" + c + ", 1)");
  }
}

// Minutes of a discount event (30 absence, 31 lateness, 32 weekly rest) in a period.
inline void LancarHoras(int empresa, int contrato, int periodo, int evento, int minutos) {
  pl::ExecutarSQLDireto("INSERT INTO EVENTOVARIAVEL (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
                        "SEQ, REFEREVENTO, VALOREVENTO) VALUES (" +
                        std::to_string(empresa) + ", " + std::to_string(contrato) + ", " + std::to_string(periodo) +
                        ", " + std::to_string(evento) + ", 1, " + std::to_string(minutos) + ", 0)");
}

// Contracts of the 2026 payroll with discounted hours and two dependants
// (the legal deductions beat the simplified 607.20); see the test.
struct TCasoReducaoFaltas {
  int Contrato;
  const char* Cpf;
  const char* Salario;
  int Faltas, Atrasos, DSR;  // minutes
  double Descontos, INSS, IRRF;
};
inline constexpr TCasoReducaoFaltas kCasosReducaoFaltas[] = {
    {41, "52671004125", "5720.00", 1680, 0, 0, 728.00, 500.39, 0.00},
    {42, "52671004206", "5720.00", 1560, 0, 0, 676.00, 507.67, 0.00},
    {43, "52671004397", "6600.00", 480, 0, 0, 240.00, 691.91, 413.90},
    {44, "52671004478", "6600.00", 0, 150, 440, 295.00, 684.21, 393.57},
    {45, "52671004559", "7480.00", 240, 0, 0, 136.00, 829.67, 777.64},
    {46, "52671004630", "7480.00", 180, 0, 0, 102.00, 834.43, 786.48},
};

}  // namespace teste_demo

#define CASOS_REDUCAO_IRRF(Fixture)                                                                        \
  /* The table of cases of the monthly payroll of 01/2026 (head of the file). */                         \
  TEST_F(Fixture, TheMonthlyPayrollOf2026ReducesTheTaxOfTheTable) {                                      \
    std::string funcs;                                                                                   \
    Ler([&] {                                                                                            \
      pl::TTransacao t;                                                                                  \
      teste_demo::InserirPeriodoMensal(1, 30, "2026-01-01", "2026-01-31", "2026-02-05");                  \
      for (const teste_demo::TCasoReducao& k : teste_demo::kCasosReducaoMensal) {                        \
        teste_demo::InserirContratoMensalista(1, k.Contrato, k.Cpf, k.Salario, 2, 1);                    \
        if (k.Dependentes) teste_demo::InserirDoisDependentesIR(1, k.Contrato);                          \
        funcs += (funcs.empty() ? "" : ";") + std::to_string(k.Contrato);                                \
      }                                                                                                  \
      t.Commit();                                                                                        \
    });                                                                                                  \
    const teste_demo::TSaida s = Calcular(1, 30, "'Funcs=" + funcs + "'");                                \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                            \
    const auto r = Resultados(30);                                                                       \
    for (const teste_demo::TCasoReducao& k : teste_demo::kCasosReducaoMensal) {                          \
      SCOPED_TRACE(k.Salario);                                                                           \
      auto it = r.find({1, k.Contrato});                                                                 \
      ASSERT_NE(it, r.end()) << s.Out;                                                                   \
      EXPECT_NEAR(it->second.Bruto, std::stod(k.Salario), 0.001);                                        \
      EXPECT_NEAR(it->second.INSS, k.INSS, 0.001);                                                       \
      EXPECT_NEAR(it->second.IRRF, k.IRRF, 0.001);                                                       \
      EXPECT_NEAR(it->second.Liquido, std::stod(k.Salario) - k.INSS - k.IRRF, 0.001);                    \
    }                                                                                                    \
  }                                                                                                      \
  /* The taxable income R of the reduction is the month's income, already   \
     net of absences, lateness and a lost weekly rest: only the legal        \
     deductions (INSS, dependants) are added back to the base. Monthly       \
     payroll of 01/2026 paid 05/02/2026, two dependants (379.18), hour =     \
     salary / 220; INSS and IRRF tables as at the head of the file:          \
     - 5,720.00 (26.00 an hour), 28 h absent = 728.00: R 4,992.00, INSS on   \
       4,992.00: 411.1122 + 637.73 x 14 % = 89.2822: 500.3944 -> 500.39;     \
       base 4,992.00 - 879.57 = 4,112.43 x 22.5 % - 675.49 = 249.80675; R up \
       to 5,000.00: the whole tax, 0.00 (R taken as 5,720.00 left 32.78);    \
     - 5,720.00, 26 h absent = 676.00: R 5,044.00, INSS 411.1122 + 689.73 x  \
       14 % = 96.5622: 507.6744 -> 507.67; base 4,157.15: 259.86875;         \
       reduction 978.62 - 671.58338 = 307.03662 -> 307.04 above the tax: 0.00;\
     - 6,600.00 (30.00), 8 h absent = 240.00: R 6,360.00, INSS 411.1122 +    \
       2,005.73 x 14 % = 280.8022: 691.9144 -> 691.91; base 5,288.91 x       \
       27.5 % - 908.73 = 545.72025; reduction 978.62 - 846.8022 = 131.8178 ->\
       131.82; 413.90025 -> 413.90 (R taken as 6,600.00 gave 445.86);        \
     - 6,600.00, 2 h 30 late = 75.00 and 7 h 20 of weekly rest = 220.00: R   \
       6,305.00, INSS 411.1122 + 1,950.73 x 14 % = 273.1022: 684.2144 ->     \
       684.21; base 5,241.61: 532.71275; reduction 978.62 - 839.479225 =     \
       139.140775 -> 139.14; 393.57275 -> 393.57;                            \
     - 7,480.00 (34.00), 4 h absent = 136.00: R 7,344.00 up to 7,350.00,     \
       INSS 411.1122 + 2,989.73 x 14 % = 418.5622: 829.6744 -> 829.67; base  \
       6,135.15: 778.43625; reduction 978.62 - 977.81688 = 0.80312 -> 0.80;  \
       777.63625 -> 777.64 (R taken as 7,480.00 gave no reduction, 778.44);  \
     - 7,480.00, 3 h absent = 102.00: R 7,378.00 above 7,350.00, INSS        \
       411.1122 + 3,023.73 x 14 % = 423.3222: 834.4344 -> 834.43; base       \
       6,164.39 x 27.5 % - 908.73 = 786.47725 -> 786.48, no reduction.       \
     Net = salary - the discounted hours - INSS - IRRF. */                   \
  TEST_F(Fixture, TheReductionTakesTheIncomeAfterAbsencesLatenessAndLostRest) {                          \
    std::string funcs;                                                                                   \
    Ler([&] {                                                                                            \
      pl::TTransacao t;                                                                                  \
      teste_demo::InserirEventosDescontoHoras();                                                         \
      teste_demo::InserirPeriodoMensal(1, 30, "2026-01-01", "2026-01-31", "2026-02-05");                  \
      for (const teste_demo::TCasoReducaoFaltas& k : teste_demo::kCasosReducaoFaltas) {                  \
        teste_demo::InserirContratoMensalista(1, k.Contrato, k.Cpf, k.Salario, 2, 1);                    \
        teste_demo::InserirDoisDependentesIR(1, k.Contrato);                                             \
        if (k.Faltas > 0) teste_demo::LancarHoras(1, k.Contrato, 30, 30, k.Faltas);                      \
        if (k.Atrasos > 0) teste_demo::LancarHoras(1, k.Contrato, 30, 31, k.Atrasos);                    \
        if (k.DSR > 0) teste_demo::LancarHoras(1, k.Contrato, 30, 32, k.DSR);                            \
        funcs += (funcs.empty() ? "" : ";") + std::to_string(k.Contrato);                                \
      }                                                                                                  \
      t.Commit();                                                                                        \
    });                                                                                                  \
    const teste_demo::TSaida s = Calcular(1, 30, "'Funcs=" + funcs + "'");                                \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                            \
    const auto r = Resultados(30);                                                                       \
    for (const teste_demo::TCasoReducaoFaltas& k : teste_demo::kCasosReducaoFaltas) {                    \
      SCOPED_TRACE(std::to_string(k.Contrato));                                                          \
      auto it = r.find({1, k.Contrato});                                                                 \
      ASSERT_NE(it, r.end()) << s.Out;                                                                   \
      EXPECT_NEAR(it->second.Bruto, std::stod(k.Salario), 0.001);                                        \
      EXPECT_NEAR(it->second.INSS, k.INSS, 0.001);                                                       \
      EXPECT_NEAR(it->second.IRRF, k.IRRF, 0.001);                                                       \
      EXPECT_NEAR(it->second.Liquido, std::stod(k.Salario) - k.Descontos - k.INSS - k.IRRF, 0.001);      \
    }                                                                                                    \
  }                                                                                                      \
  /* The same competence 12/2025 (INSS of 2025) and the same 5,000.00, one   \
     paid on 31/12/2025 (company 1), one on 02/01/2026 (company 2): INSS     \
     113.85 + 114.8292 + 167.634 + 809.17 x 14 % = 113.2838: 509.597 ->      \
     509.60 (simplified); base 4,392.80 x 22.5 % - 675.49 = 312.89; in 2025  \
     no reduction, 312.89; in 2026 the reduction 312.89: 0.00. */            \
  TEST_F(Fixture, TheReductionFollowsThePaymentDateNotTheCompetence) {                                  \
    Ler([] {                                                                                             \
      pl::TTransacao t;                                                                                  \
      teste_demo::InserirPeriodoMensal(1, 31, "2025-12-01", "2025-12-31", "2025-12-31");                  \
      teste_demo::InserirPeriodoMensal(2, 31, "2025-12-01", "2025-12-31", "2026-01-02");                  \
      teste_demo::InserirContratoMensalista(1, 29, "52671002939", "5000.00", 2, 1);                      \
      teste_demo::InserirContratoMensalista(2, 29, "52671003072", "5000.00", 8, 2);                      \
      t.Commit();                                                                                        \
    });                                                                                                  \
    for (int empresa : {1, 2}) {                                                                         \
      const teste_demo::TSaida s = Calcular(empresa, 31, "'Funcs=29'");                                   \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                          \
    }                                                                                                    \
    const auto r = Resultados(31);                                                                       \
    ASSERT_EQ(r.count({1, 29}), 1u);                                                                     \
    ASSERT_EQ(r.count({2, 29}), 1u);                                                                     \
    for (int empresa : {1, 2}) {                                                                         \
      EXPECT_NEAR(r.at({empresa, 29}).Bruto, 5000.00, 0.001) << empresa;                                 \
      EXPECT_NEAR(r.at({empresa, 29}).INSS, 509.60, 0.001) << empresa;                                   \
    }                                                                                                    \
    EXPECT_NEAR(r.at({1, 29}).IRRF, 312.89, 0.001);                                                      \
    EXPECT_NEAR(r.at({2, 29}).IRRF, 0.00, 0.001);                                                        \
    EXPECT_NEAR(r.at({2, 29}).Liquido, 4490.40, 0.001);                                                  \
  }                                                                                                      \
  /* The demo's vacation receipts of 07/2025 (INSS of 2025) paid on          \
     02/01/2026 instead of 27/06/2025; the taxable income of a receipt is    \
     its vacation with the one-third (the abono bears none):                 \
     - 1/7: 4,242.07 (tax 151.0705) and 1/1: 4,311.11 (tax 161.4265), up to  \
       5,000.00: the whole tax, 0.00;                                        \
     - 2/1: 5,511.11, INSS 581.15 (simplified), base 4,903.91: tax           \
       439.84525; reduction 978.62 - 0.133145 x 5,511.11 = 978.62 -          \
       733.77674 = 244.84326 -> 244.84; 195.00525 -> 195.01; net 8,266.67 -  \
       581.15 - 195.01 = 7,490.51.                                           \
     INSS, gross and the rest as paid in 2025. */                            \
  TEST_F(Fixture, AVacationReceiptPaidIn2026) {                                                          \
    Ler([] {                                                                                             \
      pl::TTransacao t;                                                                                  \
      teste_demo::MudarPagamento(4, "2026-01-02");                                                       \
      t.Commit();                                                                                        \
    });                                                                                                  \
    const teste_demo::TCasoTipoDemo casos[] = {                                                          \
        {1, 1, 6466.67, 413.15, 0.00, 0, 6053.52},                                                       \
        {1, 7, 4242.07, 403.49, 0.00, 0, 3838.58},                                                       \
        {2, 1, 8266.67, 581.15, 195.01, 0, 7490.51},                                                     \
    };                                                                                                   \
    ConferirTipo(4, casos);                                                                              \
  }                                                                                                      \
  /* Contract 2/2 of the demo's terminations of 08/2025 with a salary of     \
     8,100.00 (270.00 a day) instead of 2,100.00, paid late on 05/01/2026    \
     against on 25/08/2025: balance of 15 days 4,050.00 and 13th salary 8/12 \
     5,400.00 taxed apart (INSS of 2025: 379.4136 -> 379.41 and 565.597 ->   \
     565.60, both below the simplified 607.20):                              \
     - balance: base 3,442.80 x 15 % - 394.16 = 122.26; R 4,050.00 up to     \
       5,000.00: 0.00 in 2026;                                               \
     - 13th: base 4,792.80 x 27.5 % - 908.73 = 409.29; R 5,400.00:           \
       reduction 978.62 - 718.983 = 259.637 -> 259.64; 149.65 in 2026.       \
     IRRF of the termination: 531.55 paid in 2025, 149.65 in 2026. */        \
  TEST_F(Fixture, ATerminationPaidIn2026ReducesTheMonthAndThe13th) {                                     \
    for (const char* pgto : {"2025-08-25", "2026-01-05"}) {                                              \
      SCOPED_TRACE(pgto);                                                                                \
      Ler([&] {                                                                                          \
        pl::TTransacao t;                                                                                \
        pl::ExecutarSQLDireto("UPDATE FUNCSALARIO SET VALORSAL = 8100.00 WHERE CODIGOEMPRESA = 2 AND "   \
                              "CODIGOFUNCCONTR = 2");                                                    \
        teste_demo::MudarPagamento(8, pgto);                                                             \
        t.Commit();                                                                                      \
      });                                                                                                \
      const teste_demo::TSaida s = Calcular(2, 8, "'Funcs=2'");                                           \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                          \
      const auto r = Resultados(8, "ResultadoFolhaDemo03");                                              \
      ASSERT_EQ(r.count({2, 2}), 1u) << s.Out;                                                           \
      EXPECT_NEAR(r.at({2, 2}).INSS, 379.41 + 565.60, 0.001);                                            \
      EXPECT_NEAR(r.at({2, 2}).IRRF, std::string(pgto) < "2026" ? 531.55 : 149.65, 0.001);               \
    }                                                                                                    \
  }                                                                                                      \
  /* The 13th salary (taxed apart from the month, by the monthly table) gets \
     the reduction over its own taxable income: the demo's second instalment \
     of 12/2025 paid on 02/01/2026 instead of 19/12/2025: 1/1 4,850.00 (tax  \
     279.14), 1/2 3,900.00 (79.7515) and 1/7 3,181.55 (10.91625) are up to   \
     5,000.00: 0.00; 2/4 12,000.00 is above 7,350.00: 2,129.57 as before.    \
     Nets grow by the tax no longer withheld: 1/1 1,657.26 + 279.14 =        \
     1,936.40; 1/2 1,508.84 + 79.75 = 1,588.59; 1/7 1,315.43 + 10.92 =       \
     1,326.35. */                                                            \
  TEST_F(Fixture, The13thSalaryPaidIn2026IsReducedOnItsOwnIncome) {                                      \
    Ler([] {                                                                                             \
      pl::TTransacao t;                                                                                  \
      teste_demo::MudarPagamento(7, "2026-01-02");                                                       \
      t.Commit();                                                                                        \
    });                                                                                                  \
    CalcularTiposAte(7);                                                                                 \
    if (::testing::Test::HasFatalFailure()) return;                                                      \
    const struct {                                                                                       \
      int empresa, contrato;                                                                             \
      double inss, irrf, liquido;                                                                        \
    } casos[] = {                                                                                        \
        {1, 1, 488.60, 0.00, 1936.40},  {1, 2, 361.41, 0.00, 1588.59},   {1, 6, 134.73, 0.00, 865.27},   \
        {1, 7, 275.20, 0.00, 1326.35},  {2, 4, 951.63, 2129.57, 2918.80},                                \
    };                                                                                                   \
    const auto r = Resultados(7);                                                                        \
    for (const auto& k : casos) {                                                                        \
      SCOPED_TRACE(std::to_string(k.empresa) + "/" + std::to_string(k.contrato));                        \
      auto it = r.find({k.empresa, k.contrato});                                                         \
      ASSERT_NE(it, r.end());                                                                            \
      EXPECT_NEAR(it->second.INSS, k.inss, 0.001);                                                       \
      EXPECT_NEAR(it->second.IRRF, k.irrf, 0.001);                                                       \
      EXPECT_NEAR(it->second.Liquido, k.liquido, 0.001);                                                 \
    }                                                                                                    \
  }
