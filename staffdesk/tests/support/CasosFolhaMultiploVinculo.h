#pragma once
// A person with two contracts in the demo company, calculated in one run of
// June 2025: the second contract's INSS takes the bands the first one left.
//
// Worked by hand with the 2025 table (up to 1,518.00 at 7.5 %, 2,793.88 at
// 9 %, 4,190.83 at 12 %, 8,157.41 at 14 %, the parts kept whole and each
// contract's sum rounded once to cents):
// - contract 8, calculation order 1, 2,000.00: 1,518.00 x 7.5 % = 113.85 +
//   482.00 x 9 % = 43.38 -> 157.23;
// - contract 9, order 2, 3,000.00 on top of 2,000.00 (5,000.00 in all):
//   793.88 x 9 % = 71.4492; 1,396.95 x 12 % = 167.634; 809.17 x 14 % =
//   113.2838; 352.367 -> 352.37. The two together are the INSS of 5,000.00
//   (509.597 -> 509.60); alone, 3,000.00 would pay 253.41.
#include "staffdesk/tests/support/CasosFolhaDemo.h"
#include "staffdesk/tests/support/CasosFolhaDemoLei.h"
#include "staffdesk/tests/support/ContratoDemo.h"

namespace teste_demo {

// The person, the two contracts and the links of multiple employment.
inline void InserirDoisContratosMesmaPessoa() {
  pl::TTransacao t;
  pl::ExecutarSQLDireto(
      "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, DATANASC, SEXO, GRAUINSTR) VALUES "
      "(13, 'Sílvia Duarte Campos', '12345678909', DATE '1986-04-03', 'F', '07')");
  const struct {
    int contrato;
    const char* salario;
    int ordem;
  } contratos[] = {{8, "2000.00", 1}, {9, "3000.00", 2}};
  for (const auto& k : contratos) {
    const std::string n = std::to_string(k.contrato);
    pl::ExecutarSQLDireto(
        "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
        "DATADEM, CATEGORIA, CATEGESOCIAL, FORMACALCULO, DATAOPCAOFGTS, OPTANTEFGTS, RECEBE13SAL, RECEBEADTO, "
        "PERCADTO, PERPGTO) VALUES (1, " +
        n + ", 13, 1, DATE '2023-03-01', NULL, 1, 101, 1, DATE '2023-03-01', '1', '1', '0', 0, 1)");
    pl::ExecutarSQLDireto(
        "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN, "
        "TIPOTRANSF) VALUES (1, " +
        n + ", DATE '2023-03-01', 1, '01', 1)");
    pl::ExecutarSQLDireto(
        "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL) "
        "VALUES (1, " +
        n + ", DATE '2023-03-01', 1, 1, " + k.salario + ")");
    pl::ExecutarSQLDireto(
        "INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) VALUES (1, " + n +
        ", DATE '2023-03-01', 1)");
    pl::ExecutarSQLDireto(
        "INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) VALUES (1, " + n +
        ", DATE '2023-03-01', 2)");
    pl::ExecutarSQLDireto(
        "INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND, DESCMENSSIND, "
        "DESCCONTRIBSIND) VALUES (1, " +
        n + ", DATE '2023-03-01', 1, '0', '0')");
    pl::ExecutarSQLDireto(
        "INSERT INTO MULTIPLOVINCULOFUNC (TIPOMULTVINCULO, INSCRFEDERAL, CODIGOEMPRESA, CODIGOFUNCCONTR, "
        "COMPETINI, TIPOVINCULO, COMPETFIM, ORDEMCALCULO) VALUES (1, '12345678909', 1, " +
        n + ", DATE '2025-01-01', 1, NULL, " + std::to_string(k.ordem) + ")");
  }
  pl::ExecutarSQLDireto("INSERT INTO MULTIPLOVINCULO (TIPOMULTVINCULO, INSCRFEDERAL) VALUES (1, '12345678909')");
  t.Commit();
}

// A contract of person 13 (CPF 12345678909) in a demo company, linked as an
// employment of the CPF with calculation order `ordem`.
inline void InserirContratoDaPessoa(int empresa, int contrato, const char* salario, int ordem, int cargo, int sind) {
  const std::string e = std::to_string(empresa), n = std::to_string(contrato);
  const std::string chave = e + ", " + n;
  InserirContratoDemo(chave, "13", salario, cargo, sind);
  pl::ExecutarSQLDireto("INSERT INTO MULTIPLOVINCULOFUNC (TIPOMULTVINCULO, INSCRFEDERAL, CODIGOEMPRESA, "
                        "CODIGOFUNCCONTR, COMPETINI, TIPOVINCULO, COMPETFIM, ORDEMCALCULO) VALUES (1, '12345678909', " +
                        chave + ", DATE '2025-01-01', 1, NULL, " + std::to_string(ordem) + ")");
}

inline void InserirPessoaMultiploVinculo() {
  pl::ExecutarSQLDireto(
      "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, DATANASC, SEXO, GRAUINSTR) VALUES "
      "(13, 'Sílvia Duarte Campos', '12345678909', DATE '1986-04-03', 'F', '07')");
  pl::ExecutarSQLDireto("INSERT INTO MULTIPLOVINCULO (TIPOMULTVINCULO, INSCRFEDERAL) VALUES (1, '12345678909')");
}

// The same person paid in June 2025 as a dock worker without a bond
// (category 202, employee side of the INSS) by two providers' registers,
// each with the calculation order before her employment.
inline void InserirPagamentosComoTerceiro() {
  const struct {
    int terceiro, empresa;
    const char* valor;
  } pagamentos[] = {{71, 1, "1000.00"}, {72, 2, "500.00"}};
  for (const auto& k : pagamentos) {
    const std::string t = std::to_string(k.terceiro), e = std::to_string(k.empresa);
    pl::ExecutarSQLDireto("INSERT INTO TERCEIRO (CODIGOTERC, NOMETERC, CPFTERC, MULTVINCTERC, CATEGESOCIAL) "
                          "VALUES (" + t + ", 'Sílvia Duarte Campos', '12345678909', '1', 202)");
    pl::ExecutarSQLDireto("INSERT INTO MULTIPLOVINCULOTERC (TIPOMULTVINCULO, INSCRFEDERAL, CODIGOEMPRESA, CODIGOTERC, "
                          "COMPETINI, TIPOVINCULO, COMPETFIM, ORDEMCALCULO) VALUES (1, '12345678909', " + e + ", " +
                          t + ", DATE '2025-01-01', 1, NULL, 0)");
    pl::ExecutarSQLDireto("INSERT INTO TERCEIROPGTOSERVICO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOSERVICO, "
                          "VALOR) VALUES (" + e + ", " + t + ", DATE '2025-06-01', 1, 9000, " + k.valor + ")");
  }
}

// A complementary payroll of June 2025 (period 20, calculation type 5) in
// company 1 complementing the monthly payroll (period 2), with the events
// of the monthly payroll.
inline void InserirComplementarJunho() {
  pl::ExecutarSQLDireto(
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
      "DATAFINALFOLHA, DATAPGTO, SEQ, POSSUIPARCELAMENTO, CODIGOPERCALCCOMPL, TIPODCTOCOMPL) VALUES (1, 20, 5, "
      "DATE '2025-06-01', DATE '2025-06-01', DATE '2025-06-30', DATE '2025-07-04', 2, '0', 2, 1)");
  // The demo's kind 5 has the monthly payroll's events, with those a
  // complementary payroll asks for (last year's 13th-salary differences,
  // events 312, 322 and 827), which a June payroll leaves at nothing.
}

// What a period of company 1 recorded per contract.
inline std::map<int, std::pair<double, double>> BrutoEINSS(int periodo) {
  std::map<int, std::pair<double, double>> r;
  auto ds = pl::ExecutarSQL("ResultadoFolhaDemo01", pl::VarArrayOf({1, periodo}));
  for (ds->First(); !ds->Eof(); ds->Next())
    r[ds->FieldByName("CONTRATO")->AsInteger()] = {ds->FieldByName("BRUTO")->AsFloat(),
                                                   ds->FieldByName("INSS")->AsFloat()};
  return r;
}

// The person's two contracts in company 1 without the multiple-employment
// registration: the second (9) registers the first (8) as its other
// contract in the system (FUNCOUTROCONTR kind 1).
inline void InserirOutroContratoDaPessoa(const char* salario8, const char* salario9) {
  pl::TTransacao t;
  pl::ExecutarSQLDireto(
      "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, DATANASC, SEXO, GRAUINSTR) VALUES "
      "(13, 'Sílvia Duarte Campos', '12345678909', DATE '1986-04-03', 'F', '07')");
  InserirContratoDemo("1, 8", "13", salario8, 2, 1);
  InserirContratoDemo("1, 9", "13", salario9, 2, 1);
  pl::ExecutarSQLDireto("INSERT INTO FUNCOUTROCONTR (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, TIPOOUTRO, "
                        "CODIGOEMPRESAOUTRO, CODIGOFUNCCONTROUTRO) VALUES (1, 9, 1, 1, 1, 8)");
  t.Commit();
}

}  // namespace teste_demo

#define CASOS_FOLHA_MULTIPLO_VINCULO(Fixture)                                                             \
  TEST_F(Fixture, TheSecondContractOfAPersonTakesTheINSSBandsTheFirstLeft) {                             \
    Ler([] { teste_demo::InserirDoisContratosMesmaPessoa(); });                                          \
    const teste_demo::TSaida s = Calcular(1);                                                            \
    ASSERT_EQ(s.Codigo, 0) << s.Err;                                                                     \
    const auto r = Resultados();                                                                         \
    ASSERT_EQ(r.count({1, 8}), 1u) << s.Out;                                                             \
    ASSERT_EQ(r.count({1, 9}), 1u) << s.Out;                                                             \
    EXPECT_NEAR(r.at({1, 8}).Bruto, 2000.00, 0.001);                                                     \
    EXPECT_NEAR(r.at({1, 9}).Bruto, 3000.00, 0.001);                                                     \
    EXPECT_NEAR(r.at({1, 8}).INSS, 157.23, 0.001);                                                       \
    EXPECT_NEAR(r.at({1, 9}).INSS, 352.37, 0.001);                                                       \
    /* IRRF on the person's pay in the company: 5,000.00 less the simplified  \
       607.20 (above the 509.60 of INSS) = 4,392.80 x 22.5 % - 675.49 = 312.89, \
       less the 0.00 withheld from contract 8 (1,392.80 alone is exempt). */   \
    EXPECT_NEAR(r.at({1, 8}).IRRF, 0.00, 0.001);                                                         \
    EXPECT_NEAR(r.at({1, 9}).IRRF, 312.89, 0.001);                                                       \
    EXPECT_NEAR(r.at({1, 9}).Liquido, 2334.74, 0.001);                                                   \
    /* The company's other contracts are as before. */                                                   \
    for (const teste_demo::TCasoDemo& k : teste_demo::kCasosDemo) {                                      \
      if (k.Empresa != 1) continue;                                                                      \
      auto it = r.find({k.Empresa, k.Contrato});                                                         \
      ASSERT_NE(it, r.end()) << k.Contrato;                                                              \
      EXPECT_NEAR(it->second.INSS, k.INSS, 0.001) << k.Contrato;                                         \
      EXPECT_NEAR(it->second.Liquido, k.Liquido, 0.001) << k.Contrato;                                   \
    }                                                                                                    \
    /* A second run of the period records the same values. */                                            \
    const teste_demo::TSaida outra = Calcular(1);                                                        \
    ASSERT_EQ(outra.Codigo, 0) << outra.Err;                                                             \
    const auto depois = Resultados();                                                                    \
    EXPECT_NEAR(depois.at({1, 8}).INSS, 157.23, 0.001);                                                  \
    EXPECT_NEAR(depois.at({1, 9}).INSS, 352.37, 0.001);                                                  \
  } \
  /* Three employments of the CPF in two companies, each company's run in    \
     turn: contract 2/8 (order 3) takes 2,500.00 on top of the 5,000.00 of    \
     company 1, all in the 14 % band: 350.00. The three together are the INSS \
     of 7,500.00: 113.85 + 114.8292 + 167.634 + 3,309.17 x 14 % = 463.2838:   \
     859.597 -> 859.60 = 157.23 + 352.37 + 350.00. */                          \
  TEST_F(Fixture, ThreeEmploymentsInTwoCompanies) {                                                     \
    Ler([] {                                                                                             \
      pl::TTransacao t;                                                                                  \
      teste_demo::InserirPessoaMultiploVinculo();                                                        \
      teste_demo::InserirContratoDaPessoa(1, 8, "2000.00", 1, 2, 1);                                     \
      teste_demo::InserirContratoDaPessoa(1, 9, "3000.00", 2, 2, 1);                                     \
      teste_demo::InserirContratoDaPessoa(2, 8, "2500.00", 3, 8, 2);                                     \
      t.Commit();                                                                                        \
    });                                                                                                  \
    for (int empresa : {1, 2}) {                                                                         \
      const teste_demo::TSaida s = Calcular(empresa);                                                    \
      ASSERT_EQ(s.Codigo, 0) << s.Err;                                                                   \
    }                                                                                                    \
    const auto r = Resultados();                                                                         \
    ASSERT_EQ(r.count({2, 8}), 1u);                                                                      \
    EXPECT_NEAR(r.at({1, 8}).INSS, 157.23, 0.001);                                                       \
    EXPECT_NEAR(r.at({1, 9}).INSS, 352.37, 0.001);                                                       \
    EXPECT_NEAR(r.at({2, 8}).Bruto, 2500.00, 0.001);                                                     \
    EXPECT_NEAR(r.at({2, 8}).INSS, 350.00, 0.001);                                                       \
  }                                                                                                      \
  /* Two providers paid her 1,000.00 and 500.00 as a worker without a bond    \
     (order 0): her one employment (order 1, 2,000.00) is taxed on top of     \
     1,500.00: 18.00 x 7.5 % = 1.35; 1,275.88 x 9 % = 114.8292; 706.12 x     \
     12 % = 84.7344; 200.9136 -> 200.91 (on top of 500.00 alone, as           \
     when only the last provider counted, it would be 164.73). */             \
  TEST_F(Fixture, TwoServiceProviderPaymentsInTheMonth) {                                               \
    Ler([] {                                                                                             \
      pl::TTransacao t;                                                                                  \
      teste_demo::InserirPessoaMultiploVinculo();                                                        \
      teste_demo::InserirContratoDaPessoa(1, 8, "2000.00", 1, 2, 1);                                     \
      teste_demo::InserirPagamentosComoTerceiro();                                                       \
      t.Commit();                                                                                        \
    });                                                                                                  \
    const teste_demo::TSaida s = Calcular(1);                                                            \
    ASSERT_EQ(s.Codigo, 0) << s.Err;                                                                     \
    const auto r = Resultados();                                                                         \
    ASSERT_EQ(r.count({1, 8}), 1u) << s.Out;                                                             \
    EXPECT_NEAR(r.at({1, 8}).Bruto, 2000.00, 0.001);                                                     \
    EXPECT_NEAR(r.at({1, 8}).INSS, 200.91, 0.001);                                                       \
  } \
  /* A contributor individual (category 701, order 2, 3,000.00) beside an     \
     employment (order 1, 2,000.00): her base stays on its own side and takes \
     the bands alone, 113.85 + 114.8292 + 206.12 x 12 % = 24.7344: 253.4136   \
     -> 253.41; the employment pays as alone, 157.23. */                      \
  TEST_F(Fixture, ContributorIndividualBesideAnEmployment) {                                             \
    Ler([] {                                                                                             \
      pl::TTransacao t;                                                                                  \
      teste_demo::InserirPessoaMultiploVinculo();                                                        \
      teste_demo::InserirContratoDaPessoa(1, 8, "2000.00", 1, 2, 1);                                     \
      teste_demo::InserirContratoDaPessoa(1, 9, "3000.00", 2, 2, 1);                                     \
      pl::ExecutarSQLDireto("UPDATE FUNCCONTRATO SET CATEGESOCIAL = 701 WHERE CODIGOEMPRESA = 1 AND "    \
                            "CODIGOFUNCCONTR = 9");                                                      \
      t.Commit();                                                                                        \
    });                                                                                                  \
    const teste_demo::TSaida s = Calcular(1);                                                            \
    ASSERT_EQ(s.Codigo, 0) << s.Err;                                                                     \
    const auto r = Resultados();                                                                         \
    ASSERT_EQ(r.count({1, 9}), 1u) << s.Out;                                                             \
    EXPECT_NEAR(r.at({1, 8}).INSS, 157.23, 0.001);                                                       \
    EXPECT_NEAR(r.at({1, 9}).Bruto, 3000.00, 0.001);                                                     \
    EXPECT_NEAR(r.at({1, 9}).INSS, 253.41, 0.001);                                                       \
  }                                                                                                      \
  /* The same run twice in one process: the run-wide bases of the first do    \
     not carry into the second, which records the same values. */            \
  TEST_F(Fixture, TheSameRunTwiceInOneProcess) {                                                         \
    Ler([] { teste_demo::InserirDoisContratosMesmaPessoa(); });                                          \
    for (int vez = 0; vez < 2; ++vez) {                                                                  \
      Ler([] {                                                                                           \
        TCalculoFolha p;                                                                                 \
        p.CodigoPerCalculo = 2;                                                                          \
        p.CodigoTipoCalc = tncfNormal;                                                                   \
        p.Recalcular = true;                                                                             \
        p.Compet = pl::EncodeDate(2025, 6, 1);                                                           \
        p.DataInicial = p.Compet;                                                                        \
        p.DataFinal = pl::EncodeDate(2025, 6, 30);                                                       \
        p.DataPgto = pl::EncodeDate(2025, 7, 4);                                                         \
        p.Empresas = "1";                                                                                \
        p.ExecutarCalculo(tiNenhum);                                                                     \
      });                                                                                                \
      const auto r = Resultados();                                                                       \
      ASSERT_EQ(r.count({1, 9}), 1u) << vez;                                                             \
      EXPECT_NEAR(r.at({1, 8}).INSS, 157.23, 0.001) << vez;                                              \
      EXPECT_NEAR(r.at({1, 9}).INSS, 352.37, 0.001) << vez;                                              \
    }                                                                                                    \
  } \
  /* The person reached the ceiling in June's monthly payroll: contract 8    \
     2,000.00 pays 157.23; contract 9, 9,000.00 on top of it (11,000.00 in    \
     all), 793.88 x 9 % = 71.4492 + 167.634 + 3,966.58 x 14 % = 555.3212:    \
     794.4044 -> 794.40, so 951.63 together. Contract 9 then gets a raise to \
     9,300.00 from June, and a complementary payroll of June (type 5)         \
     calculates the month again: the INSS already discounted is the ceiling, \
     so neither contract takes any more (0.00). */                           \
  TEST_F(Fixture, ComplementaryPayrollOfAPersonAlreadyAtTheCeiling) {                                  \
    Ler([] {                                                                                             \
      pl::TTransacao t;                                                                                  \
      teste_demo::InserirPessoaMultiploVinculo();                                                        \
      teste_demo::InserirContratoDaPessoa(1, 8, "2000.00", 1, 2, 1);                                     \
      teste_demo::InserirContratoDaPessoa(1, 9, "9000.00", 2, 2, 1);                                     \
      teste_demo::InserirComplementarJunho();                                                            \
      t.Commit();                                                                                        \
    });                                                                                                  \
    const teste_demo::TSaida s = Calcular(1);                                                            \
    ASSERT_EQ(s.Codigo, 0) << s.Err;                                                                     \
    const auto r = Resultados();                                                                         \
    ASSERT_EQ(r.count({1, 9}), 1u) << s.Out;                                                             \
    EXPECT_NEAR(r.at({1, 8}).INSS, 157.23, 0.001);                                                       \
    EXPECT_NEAR(r.at({1, 9}).INSS, 794.40, 0.001);                                                       \
    Ler([] {                                                                                             \
      pl::TTransacao t;                                                                                  \
      pl::ExecutarSQLDireto("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, "  \
                            "TIPOSALARIO, VALORSAL) VALUES (1, 9, DATE '2025-06-01', 1, 1, 9300.00)");  \
      t.Commit();                                                                                        \
    });                                                                                                  \
    const teste_demo::TSaida c = Calcular(1, 20);                                                         \
    ASSERT_EQ(c.Codigo, 0) << c.Err;                                                                     \
    std::map<int, std::pair<double, double>> comp;                                                       \
    Ler([&] { comp = teste_demo::BrutoEINSS(20); });                                                      \
    ASSERT_EQ(comp.count(9), 1u) << c.Out;                                                               \
    ASSERT_EQ(comp.count(8), 1u) << c.Out;                                                               \
    EXPECT_NEAR(comp.at(9).first, 9300.00, 0.001);                                                       \
    EXPECT_NEAR(comp.at(9).second, 0.00, 0.001);                                                         \
    EXPECT_NEAR(comp.at(8).second, 0.00, 0.001);                                                         \
  }                                                                                                      \
  /* A licence from 01/03/2025 still running in June (no end), of 3,000.00 \
     admitted in 2023, in the 13th-salary provision of June (January to     \
     June, 1/12 = 250.00); the situation neither counts as service nor keeps \
     the twelfth of a leave, so only its type keeps months:                  \
     - "14" maternity: March to June are licence months (four licence        \
       twelfths, six with them), and June itself is one, so the provision    \
       leaves out the four the social security pays: 6 - 4 = 2 twelfths,     \
       balance 500.00, all of it as adjustment (month 0.00), twelfths 2;     \
     - "26" extension: its months count as worked, six twelfths: month       \
       250.00, adjustment of the five earlier 1,250.00, balance 1,500.00;    \
     - "06" maternity (no licence days by month) and any other type ("15"): \
       January and February only, month 250.00 + adjustment 250.00 = 500.00. \
     Each row is the same period calculated again with the situation's type. */ \
  TEST_F(Fixture, ALicenceStillRunningInTheThirteenthSalaryProvision) {                       \
    Ler([] {                                                                                             \
      pl::TTransacao t;                                                                                  \
      teste_demo::InserirPessoaMultiploVinculo();                                                        \
      teste_demo::InserirContratoDaPessoa(1, 8, "3000.00", 1, 2, 1);                                     \
      pl::ExecutarSQLDireto("INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT, TIPOSIT, TEMPOSERVICO, "          \
                            "AVOSUP15DIAS13, AFASTAMENTOESOCIAL) VALUES (14, 'Licença-maternidade', '14', " \
                            "'0', '0', '17')");                                                          \
      pl::ExecutarSQLDireto("INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, "    \
                            "CODIGOSIT, DATATERMINO, PERDEDSR, PERDEFERIAS, PERDE13) VALUES (1, 8, "      \
                            "DATE '2025-03-01', 1, 14, NULL, '0', '0', '0')");                           \
      /* The maternity pay the leave pays, with its eSocial nature and     */                            \
      /* incidences (the employer calculation refuses it without them).   */                             \
      pl::ExecutarSQLDireto("UPDATE EVENTO SET CODIGOEVENTOESOCIAL = 4050, INCIDESOCIALCP = 21, "        \
                            "INCIDESOCIALIRRF = 11, INCIDESOCIALFGTS = 11, CODINCPISPASEP = '11' "       \
                            "WHERE CODIGOEVENTO = 35");                                                  \
      t.Commit();                                                                                        \
    });                                                                                                  \
    ASSERT_EQ(Calcular(1, 2).Codigo, 0);                                                                 \
    const struct {                                                                                       \
      const char *tipo, *provisao;                                                                       \
    } casos[] = {{"14", "2 0.00 500.00 500.00"},                                                         \
                 {"26", "6 250.00 1250.00 1500.00"},                                                     \
                 {"06", "2 250.00 250.00 500.00"},                                                       \
                 {"15", "2 250.00 250.00 500.00"},                                                       \
                 {"14", "2 0.00 500.00 500.00"}};                                                        \
    for (const auto& k : casos) {                                                                        \
      const char* tipo = k.tipo;                                                                         \
      SCOPED_TRACE(tipo);                                                                                \
      Ler([&] {                                                                                          \
        pl::TTransacao t;                                                                                \
        pl::ExecutarSQLDireto(std::string("UPDATE SITUACAO SET TIPOSIT = '") + tipo +                    \
                              "' WHERE CODIGOSIT = 14");                                                 \
        t.Commit();                                                                                      \
      });                                                                                                \
      const teste_demo::TSaida s = Calcular(1, 11);                                                       \
      ASSERT_EQ(s.Codigo, 0) << s.Err;                                                                   \
      const auto junho = Provisoes("2025-06-01");                                                        \
      ASSERT_EQ(junho.count("13 1/8"), 1u);                                                              \
      EXPECT_EQ(junho.at("13 1/8"), k.provisao);                                                         \
    }                                                                                                    \
  }                                                                                                      \
  /* Contract 9 of the CPF is not linked as one of its employments (not in  \
     the multiple-employment cursor) and ends on 20/06/2025; its termination \
     pays a function allowance of 300.00. Contract 8, linked, is calculated  \
     in June's monthly payroll first (157.23). Without other contracts       \
     declared, the termination's INSS is of its own base: 300.00 x 7.5 % =   \
     22.50, net 277.50; the termination ends without an error (the search of \
     the cursor used to leave it on no row and going back failed). */        \
  TEST_F(Fixture, TerminationOfAContractOutsideTheMultipleEmploymentCursor) {                          \
    Ler([] {                                                                                             \
      pl::TTransacao t;                                                                                  \
      teste_demo::InserirPessoaMultiploVinculo();                                                        \
      teste_demo::InserirContratoDaPessoa(1, 8, "2000.00", 1, 2, 1);                                     \
      teste_demo::InserirContratoDaPessoa(1, 9, "3000.00", 2, 2, 1);                                     \
      pl::ExecutarSQLDireto("DELETE FROM MULTIPLOVINCULOFUNC WHERE CODIGOEMPRESA = 1 AND "              \
                            "CODIGOFUNCCONTR = 9");                                                      \
      pl::ExecutarSQLDireto("UPDATE FUNCCONTRATO SET DATADEM = DATE '2025-06-20' WHERE CODIGOEMPRESA = 1 " \
                            "AND CODIGOFUNCCONTR = 9");                                                  \
      pl::ExecutarSQLDireto("INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, DESCRCAUSA, EMITEGRFC, JUSTACAUSA, "  \
                            "CODIGOMOTIVODESLIG, PERCMULTAFGTS) VALUES (1, 'Pedido de demissão', '0', '0', " \
                            "'07', 0)");                                                                 \
      pl::ExecutarSQLDireto("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, " \
                            "DATAPGTORESC, TIPORESCISAO, CODIGOPERCALCULO, CODIGOCAUSA) VALUES (1, 9, 0, " \
                            "DATE '2025-06-20', DATE '2025-06-27', 1, 8, 1)");                           \
      pl::ExecutarSQLDireto("INSERT INTO RESCISAOMOVIM (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, "   \
                            "CODIGOEVENTO, SEQ, VALOREVENTO, REFEREVENTO) VALUES (1, 9, 0, 40, 1, 300.00, 0)"); \
      pl::ExecutarSQLDireto(                                                                             \
          "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "        \
          "DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO, SEQ, POSSUIPARCELAMENTO) VALUES (1, 8, 60, "      \
          "DATE '2025-06-01', DATE '2025-06-01', DATE '2025-06-30', DATE '2025-06-27', 1, '0')");        \
      pl::ExecutarSQLDireto("INSERT INTO EVENTOTIPOCALC (CODIGOEVENTO, CODIGOTIPOCALC) SELECT CODIGOEVENTO, " \
                            "60 FROM EVENTOTIPOCALC E WHERE CODIGOTIPOCALC = 1 AND NOT EXISTS (SELECT 1 FROM " \
                            "EVENTOTIPOCALC X WHERE X.CODIGOEVENTO = E.CODIGOEVENTO AND X.CODIGOTIPOCALC = 60)"); \
      t.Commit();                                                                                        \
    });                                                                                                  \
    const teste_demo::TSaida s = Calcular(1);                                                            \
    ASSERT_EQ(s.Codigo, 0) << s.Err;                                                                     \
    EXPECT_NEAR(Resultados().at({1, 8}).INSS, 157.23, 0.001);                                            \
    /* The termination of contract 9, as the termination screen runs it. */ \
    pl::TnAviso avisos;                                                                                  \
    Ler([&] {                                                                                            \
      TCalculoFolha p;                                                                                   \
      p.CodigoPerCalculo = 8;                                                                            \
      p.CodigoTipoCalc = tncfRescisao;                                                                   \
      p.Compet = pl::EncodeDate(2025, 6, 1);                                                             \
      p.DataInicial = p.Compet;                                                                          \
      p.DataFinal = pl::EncodeDate(2025, 6, 30);                                                         \
      p.DataPgto = pl::EncodeDate(2025, 6, 27);                                                          \
      p.Empresas = "1";                                                                                  \
      p.Funcs = "9";                                                                                     \
      p.CaptionForm = "Rescisão";                                                                        \
      p.GerenteAviso = &avisos;                                                                          \
      p.ExecutarCalculo(tiNenhum);                                                                       \
    });                                                                                                  \
    const std::string texto = avisos.ParaTexto();                                                        \
    EXPECT_EQ(texto.find("[Erro]"), std::string::npos) << texto;                                         \
    std::map<int, double> eventos;                                                                       \
    Ler([&] {                                                                                            \
      auto d = pl::ExecutarSQL("SELECT CODIGOEVENTO, VALOREVENTO FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 1 " \
                               "AND CODIGOFUNCCONTR = 9 AND COMPLEMENTAR = 0");                          \
      for (d->First(); !d->Eof(); d->Next()) eventos[d->Fields(0)->AsInteger()] = d->Fields(1)->AsFloat(); \
    });                                                                                                  \
    ASSERT_EQ(eventos.count(5021), 1u) << texto;                                                         \
    EXPECT_NEAR(eventos.at(5021), 300.00, 0.001);                                                        \
    EXPECT_NEAR(eventos[800], 22.50, 0.001);                                                             \
    EXPECT_NEAR(eventos[5020], 277.50, 0.001);                                                           \
  }                                                                                                       \
  /* A second contract registered as the other contract of the person in   */                             \
  /* the system (no multiple-employment registration): the contribution is  */                            \
  /* on the month's whole remuneration, bands and ceiling applied once (Lei */                            \
  /* 8.212/1991 art. 28 I), the second withholding INSS(sum) less what the  */                            \
  /* first withheld (2025 table, ceiling 8,157.41):                         */                            \
  /* - 2,000.00 and 3,000.00: 157.23; INSS(5,000.00) 509.60 - 157.23 =      */                            \
  /*   352.37 (alone 253.41);                                               */                            \
  /* - 4,078.70 twice: 113.85 + 114.8292 + 1,284.82 x 12 % = 154.1784:     */                             \
  /*   382.86; INSS(8,157.40) = 113.85 + 114.8292 + 167.634 + 3,966.57 x    */                            \
  /*   14 % = 555.3198: 951.633 -> 951.63, less 382.86 = 568.77;            */                            \
  /* - 5,000.00 twice: 509.60; the ceiling's 951.63 less 509.60 = 442.03.  */                             \
  /* The IRRF of one paying source is on the sum of the month's payments   */                             \
  /* (Lei 7.713/1988 art. 7 par. 1): the deduction, legal (the INSS of the */                             \
  /* sum, dependants...) or the simplified 607.20 where greater, is taken  */                             \
  /* once on the sum, and the second withholds IRRF(sum) less what the     */                             \
  /* first withheld (2025 table from May):                                 */                             \
  /* - 2,000.00 and 3,000.00: the first 2,000.00 - 607.20 = 1,392.80,      */                             \
  /*   exempt; the sum 5,000.00 - 607.20 (above 509.60) = 4,392.80 x       */                             \
  /*   22.5 % - 675.49 = 312.89, all of it the second's;                   */                             \
  /* - 4,078.70 twice: the first 4,078.70 - 607.20 (above 382.86) =        */                             \
  /*   3,471.50 x 15 % - 394.16 = 126.565 -> 126.57; the sum 8,157.40 -    */                             \
  /*   951.63 (above 607.20) = 7,205.77 x 27.5 % - 908.73 = 1,072.85675 -> */                             \
  /*   1,072.86, less 126.57 = 946.29;                                     */                             \
  /* - 5,000.00 twice: the first 4,392.80 -> 312.89; the sum 10,000.00 -   */                             \
  /*   951.63 = 9,048.37 x 27.5 % - 908.73 = 1,579.57175 -> 1,579.57, less */                             \
  /*   312.89 = 1,266.68;                                                  */                             \
  /* - 2,000.00 and 3,000.00 with a dependant of the first (189.59): the   */                             \
  /*   first weighs 157.23 + 189.59 = 346.82, below 607.20: exempt; the    */                             \
  /*   sum weighs 509.60 + 189.59 = 699.19, above it: 5,000.00 -           */                             \
  /*   699.19 = 4,300.81 x 22.5 % - 675.49 = 292.19225 -> 292.19.          */                             \
  /* The second's base already lacks the first's INSS: weighing 607.20     */                             \
  /* against the second's own INSS alone would give 277.51, 935.72,        */                             \
  /* 1,221.26 and 277.51.                                                  */                             \
  /* Net pay: the salary less INSS and IRRF.                               */                             \
  /* The last row gives the contracts the order of calculation the order   */                             \
  /* screen writes (FUNCCONTRATO.ORDEMCALCULO), 8 first and 9 second: the  */                             \
  /* sums as above.                                                        */                             \
  /* Both contracts employments of her CPF (8 order 1, 9 order 2): 9     */                                   \
  /* resigns on 15/12/2025 (notice worked from 15/11, paid on 22/12) after  */                                  \
  /* 8's 13th second instalment (advance 28/11 1,000.00 and 1,500.00). The  */                                  \
  /* termination's 13th 12/12 3,000.00 is on top of 8's 2,000.00, as on the */                                  \
  /* other-contract road (2025 tables): INSS of 5,000.00 113.85 + 793.88 x  */                                  \
  /* 9 % + 1,396.95 x 12 % + 809.17 x 14 % = 509.597 -> 509.60 less the     */                                  \
  /* 157.23 of 8's = 352.37 (alone 253.41); IRRF apart, on the paying       */                                  \
  /* source's 13ths: 5,000.00 - 607.20 (above 509.60) = 4,392.80 x 22.5 %   */                                  \
  /* - 675.49 = 312.89, less the nothing 8's withheld (alone exempt). The   */                                  \
  /* balance 15 days 1,500.00: INSS 112.50, IRRF none (1,500.00 - 607.20).  */                                  \
  /* FGTS 120.00 + 120.00; net 4,500.00 - 1,500.00 - 112.50 - 352.37 -      */                                  \
  /* 312.89 = 2,222.24.                                                     */                                  \
  TEST_F(Fixture, ATerminationAfterTheOtherEmploymentsSecond13thInstalmentIsTaxedOnTheSum) {                   \
    Ler([] { teste_demo::InserirDoisContratosMesmaPessoa(); });                                                 \
    teste_demo::TSaida s = Calcular(1, 6, "'Funcs=8;9'");                                                      \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    Ler([] {                                                                                                   \
      teste_demo::AplicarSql(                                                                                  \
          {"INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, "       \
           "TIPORESCISAO, DIASPGTOMES, AVOSFERIASPROP, AVOSFERIASAVISO, DIASAVISOPREVIO, DATAAVISOPREVIO, "      \
           "PERCMULTAFGTS, SALDOFGTS, PAGAFERIASVENC, PAGAFERIASPROPMENOSANO, PAGAFERIASPROPMAISANO, "           \
           "PAGA13MENOSANO, PAGA13MAISANO, PAGA13AVISOMENOSANO, PAGA13AVISOMAISANO, CODIGOCAUSA, "              \
           "AVISOPREVIOPROP, DIASAVISOPREVIOPROP, AVISOPROP13, AVISOPROPFERIAS) VALUES (1, 9, 0, DATE "         \
           "'2025-12-15', DATE '2025-12-22', 1, 15, 0, 0, 0, DATE '2025-11-15', 0, 0, '0', '0', '0', '1', "     \
           "'1', '0', '0', 3, '0', 0, 0, 0)",                                                                  \
           "INSERT INTO FUNCAVISOPREVIO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, AVISOPREVIO, "           \
           "DATAAVPREVIO, CODIGOCAUSA, SEQ, DATARESC) VALUES (1, 9, 0, 1, DATE '2025-11-15', 3, 1, DATE "      \
           "'2025-12-15')",                                                                                    \
           "UPDATE FUNCCONTRATO SET DATADEM = DATE '2025-12-15' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 9"}); \
    });                                                                                                        \
    s = Calcular(1, 7, "'Funcs=8'");                                                                           \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    ASSERT_EQ(Resultados(7).count({1, 9}), 0u) << s.Out;                                                       \
    const int periodo = AbrirPeriodo(60, "12/2025");                                                           \
    ASSERT_GT(periodo, 0);                                                                                     \
    s = Calcular(1, periodo, "'Funcs=9'");                                                                     \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    const auto r = Resultados(periodo, "ResultadoFolhaDemo03");                                                \
    ASSERT_EQ(r.count({1, 9}), 1u) << s.Out;                                                                   \
    EXPECT_NEAR(r.at({1, 9}).Bruto, 4500.00, 0.001);                                                           \
    EXPECT_NEAR(r.at({1, 9}).INSS, 464.87, 0.001);                                                             \
    EXPECT_NEAR(r.at({1, 9}).IRRF, 312.89, 0.001);                                                             \
    EXPECT_NEAR(r.at({1, 9}).FGTS, 240.00, 0.001);                                                             \
    EXPECT_NEAR(r.at({1, 9}).Liquido, 2222.24, 0.001);                                                         \
    Ler([] {                                                                                                   \
      teste_demo::ConferirEventos(teste_demo::EventosRescisao(1, 9),                                           \
                                  std::map<int, double>{{320, 1500.00}, {802, 352.37}, {812, 312.89}});        \
    });                                                                                                        \
  }                                                                                                            \
  TEST_F(Fixture, TheSecondContractRegisteredAsOtherContractPaysTheINSSAndTheIRRFOfTheSum) {              \
    const struct {                                                                                        \
      const char *Salario8, *Salario9;                                                                    \
      int Dependentes8, Ordem8, Ordem9;                                                                   \
      double INSS8, INSS9, IRRF8, IRRF9, Liquido8, Liquido9;                                              \
    } casos[] = {{"2000.00", "3000.00", 0, 0, 0, 157.23, 352.37, 0.00, 312.89, 1842.77, 2334.74},         \
                 {"4078.70", "4078.70", 0, 0, 0, 382.86, 568.77, 126.57, 946.29, 3569.27, 2563.64},       \
                 {"5000.00", "5000.00", 0, 0, 0, 509.60, 442.03, 312.89, 1266.68, 4177.51, 3291.29},      \
                 {"2000.00", "3000.00", 1, 0, 0, 157.23, 352.37, 0.00, 292.19, 1842.77, 2355.44},         \
                 {"2000.00", "3000.00", 0, 1, 2, 157.23, 352.37, 0.00, 312.89, 1842.77, 2334.74}};        \
    for (const auto& k : casos) {                                                                         \
      SCOPED_TRACE(std::string(k.Salario8) + " + " + k.Salario9 + ", " + std::to_string(k.Dependentes8) + \
                   ", " + std::to_string(k.Ordem8) + "/" + std::to_string(k.Ordem9));                     \
      Ler([&] {                                                                                           \
        for (const char* t : {"DEPENDENTE", "FUNCOUTROCONTR", "FUNCSINDICATO", "FUNCCARGO", "FUNCESCALA", \
                              "FUNCSALARIO", "FUNCLOCAL", "FUNCCONTRATO"})                                \
          pl::ExecutarSQLDireto(std::string("DELETE FROM ") + t +                                         \
                                " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR IN (8, 9)");                \
        pl::ExecutarSQLDireto("DELETE FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA = 13");                      \
        teste_demo::InserirOutroContratoDaPessoa(k.Salario8, k.Salario9);                                 \
        if (k.Dependentes8 > 0)                                                                           \
          pl::ExecutarSQLDireto("INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, "   \
                                "NOMEDEPEND, DATANASC, PARENTESCO, IDADELIMSALFAM, IDADELIMIR, "          \
                                "FORMACONTROLEIR, ENTREGACERT) VALUES (1, 8, 1, 'Filho Um', "             \
                                "DATE '2012-04-10', 3, 14, 21, 1, DATE '2015-06-15')");                   \
        for (const auto& [contrato, ordem] : {std::pair{8, k.Ordem8}, std::pair{9, k.Ordem9}})           \
          if (ordem > 0)                                                                                  \
            pl::ExecutarSQLDireto("UPDATE FUNCCONTRATO SET ORDEMCALCULO = " + std::to_string(ordem) +    \
                                  " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " +                     \
                                  std::to_string(contrato));                                              \
      });                                                                                                 \
      const teste_demo::TSaida s = Calcular(1);                                                           \
      ASSERT_EQ(s.Codigo, 0) << s.Err;                                                                    \
      const auto r = Resultados();                                                                        \
      ASSERT_EQ(r.count({1, 8}), 1u) << s.Out;                                                            \
      ASSERT_EQ(r.count({1, 9}), 1u) << s.Out;                                                            \
      EXPECT_NEAR(r.at({1, 8}).INSS, k.INSS8, 0.001);                                                     \
      EXPECT_NEAR(r.at({1, 9}).INSS, k.INSS9, 0.001);                                                     \
      EXPECT_NEAR(r.at({1, 8}).IRRF, k.IRRF8, 0.001);                                                     \
      EXPECT_NEAR(r.at({1, 9}).IRRF, k.IRRF9, 0.001);                                                     \
      EXPECT_NEAR(r.at({1, 8}).Liquido, k.Liquido8, 0.001);                                               \
      EXPECT_NEAR(r.at({1, 9}).Liquido, k.Liquido9, 0.001);                                               \
    }                                                                                                     \
  }
