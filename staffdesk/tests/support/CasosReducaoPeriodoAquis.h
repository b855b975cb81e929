/*
 * Tests of TnAltPeriodoAquiAcrescAfast and TnSQLReducaoContratoTrabalho against a real database,
 * with a body that runs once for each connection type the suite is instantiated with. The fixture
 * fills the base tables, then each test adds its own periods and leaves, lets the class under test
 * produce SQL text, executes that text and reads the rows back. So both the values computed in
 * memory and the SQL's effect are checked. The helpers pass no connection, so the database has to
 * be open before the first of them is called.
 */
#pragma once
// The acquisition-period shift by leaves and the agreement row's merge, run
// unchanged on Firebird and on PostgreSQL. Fixture: company 1; situations
// 10 sickness with vacation-loss code 3, 11 military service (code 0),
// 12 sickness (code 0), 13 unpaid leave with code 3; every contract has
// the open period 01/03/2020-28/02/2021 unless a case says otherwise.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "staffdesk/reduction-agreements/acquisition-periods/nMoxAlterarPeriodoAquisitivo.h"
#include "staffdesk/reduction-agreements/agreements/nmoxSQLReducaoContratoTrabalho.h"

namespace teste {

// The parameter picks the database kind. Setup covers companies, situations, people and contracts
// only; a test that needs an acquisition period or a leave inserts it through Periodo or Afast.
class ReducaoPeriodoAquis : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    // A null database means there is nothing to connect to, so the test is reported as skipped
    // instead of failed. GTEST_SKIP also returns from SetUp, which keeps the statements below from
    // running without a database.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    Sql("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Um')");
    // Column perde goes to PERDEFERIAS. Code 10 has the loss code too, and its leave in contract 8
    // tests the company's days rather than the code.
    struct S {
      int cod, perde;
      const char* tipo;
    } sits[] = {{10, 3, "03"}, {11, 0, "05"}, {12, 0, "03"}, {13, 3, "08"}};
    for (const S& s : sits)
      Sql("INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT, TIPOSIT, PERDEFERIAS) VALUES (" + std::to_string(s.cod) +
          ", 'Sit', '" + s.tipo + "', " + std::to_string(s.perde) + ")");
    // Twelve contracts let the cases use one each, so the leaves of one case cannot add days to
    // another. Person and contract share the same number.
    for (int c = 1; c <= 12; ++c) {
      const std::string f = std::to_string(c);
      // The zero before one-digit numbers keeps CPFFUNC at eleven digits: 7 gives 00000000007 and
      // 12 gives 00000000012.
      Sql("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (" + f + ", 'Pessoa " + f +
          "', '000000000" + (c < 10 ? "0" + f : f) + "')");
      Sql("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
          "VALUES (1, " + f + ", " + f + ", 1, DATE '2019-03-01')");
    }
  }

  static void Sql(const std::string& s) { pl::ExecutarSQLDireto(s); }
  static pl::TDateTime D(int a, int m, int d) { return pl::EncodeDate(a, m, d); }
  static std::string F(pl::TDateTime d) { return pl::FormatDateTime("dd/mm/yyyy", d); }
  // Writes zero days and leaves DATALIMPGTO out, so a payment limit read later can only come from
  // the executed commands. The default sit of 1 is the open state; the tests pass 3 for a closed
  // period.
  static void Periodo(int contr, const char* ini, const char* fim, int sit = 1) {
    Sql("INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, SITPERIODO, DIASJAPAGOS, "
        "DIASABONO, DIASSERVMILIT) VALUES (1, " + std::to_string(contr) + ", DATE '" + ini + "', DATE '" + fim + "', " +
        std::to_string(sit) + ", 0, 0, 0)");
  }
  // A null fim writes NULL in DATATERMINO, which is a leave still running. SEQ is fixed at 1, so
  // two leaves of one contract are told apart by their start dates. licMedica fills DIASLICMEDICA,
  // the days borne by the company.
  static void Afast(int contr, const char* ini, const char* fim, int sit, int licMedica = 0) {
    Sql("INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DIASLICMEDICA, "
        "DATATERMINO) VALUES (1, " + std::to_string(contr) + ", DATE '" + ini + "', 1, " + std::to_string(sit) +
        ", " + std::to_string(licMedica) + ", " + (fim ? "DATE '" + std::string(fim) + "'" : std::string("NULL")) +
        ")");
  }
  // Runs the commands in list order, as the class under test produced them.
  static void Executar(const std::vector<std::string>& comandos) {
    for (const auto& c : comandos) pl::ExecutarSQLDireto(c);
  }

  // Held by the fixture so that the database object lives through the whole test body.
  std::unique_ptr<pl::TBancoTeste> banco_;
};

// One period per case: the leaves that count, the operation's days, the
// new end and whether a command is produced.
TEST_P(ReducaoPeriodoAquis, NovoFimDoPeriodoPelosAfastamentos) {
  using namespace staffdesk;
  // The expected end is 28/02/2021 plus n days: n = 10 gives 10/03/2021 and n = 60 gives
  // 29/04/2021. A change is expected only where that date differs from fimGravado, which is why
  // the first case, with equal dates, produces no command.
  struct Caso {
    const char* nome;
    int contr;
    // Used twice, as the SQL date literal of the stored row and, once parsed, as PeriodAquisiFim.
    // It must therefore stay in year-month-day form.
    const char* fimGravado;
    TnOperacaoAltPeriodoAquis op;
    int dias;
    int n;
    pl::TDateTime fim;
    bool altera;
  } casos[] = {
      {"sem afastamento, fim igual", 1, "2021-02-28", tpaAtualizar, 0, 0, D(2021, 2, 28), false},
      {"sem afastamento, fim gravado maior", 2, "2021-03-10", tpaAtualizar, 0, 0, D(2021, 2, 28), true},
      {"reduzir além dos dias: nunca negativo", 3, "2021-03-30", tpaReduzir, 40, 0, D(2021, 2, 28), true},
      {"serviço militar conta sem código 3", 4, "2021-02-28", tpaAtualizar, 0, 10, D(2021, 3, 10), true},
      {"doença sem código 3 não conta", 5, "2021-02-28", tpaAtualizar, 0, 0, D(2021, 2, 28), false},
      {"afastamento aberto conta até o fim gravado", 6, "2021-02-28", tpaAtualizar, 0, 10, D(2021, 3, 10), true},
      {"afastamento anterior conta do início", 7, "2021-02-28", tpaAtualizar, 0, 5, D(2021, 3, 5), true},
      {"dias da empresa além do término contam zero", 8, "2021-02-28", tpaAtualizar, 0, 60, D(2021, 4, 29), true},
      {"acrescentar a suspensão", 9, "2021-02-28", tpaAcrescentar, 60, 60, D(2021, 4, 29), true},
      {"reduzir a suspensão desfeita", 11, "2021-04-29", tpaReduzir, 60, 0, D(2021, 2, 28), true},
  };
  // Both ends count: 01/05 to 10/05 is 10 days.
  Afast(4, "2020-05-01", "2020-05-10", 11);
  Afast(5, "2020-05-01", "2020-05-10", 12);
  // With no end date the count stops at the recorded end of the period, so 19/02 to 28/02/2021
  // gives 10 days.
  Afast(6, "2021-02-19", nullptr, 13);
  // Starts before the period, so only 01/03 to 05/03/2020 counts, 5 days.
  Afast(7, "2020-02-20", "2020-03-05", 13);
  // Fifteen company days against a leave of 10 days must give 0, not -5. The second leave, 01/07
  // to 29/08, adds 31 + 29 = 60, so a negative first part would show up as a total of 55.
  Afast(8, "2020-06-01", "2020-06-10", 10, 15);
  Afast(8, "2020-07-01", "2020-08-29", 13);
  TnAltPeriodoAquiAcrescAfast p;
  for (const Caso& c : casos) {
    Periodo(c.contr, "2020-03-01", c.fimGravado);
    // The object is reused, so it is cleared before each case; commands left from the previous one
    // would break the size check below.
    p.Limpar();
    p.CodigoEmpresa = 1;
    p.CodigoFuncContr = c.contr;
    p.PeriodAquisiInicio = D(2020, 3, 1);
    int a, m, d;
    std::sscanf(c.fimGravado, "%d-%d-%d", &a, &m, &d);
    p.PeriodAquisiFim = D(a, m, d);
    p.DiasServMilitar = c.dias;
    p.Operacao = c.op;
    // This call does the calculation, so it comes before the reads of the new days, the new end
    // and the command list.
    EXPECT_EQ(p.VerificarDeveAjustarPeriodo(), c.altera) << c.nome;
    EXPECT_EQ(p.NovoDiasServMilit(), c.n) << c.nome;
    EXPECT_EQ(F(p.NovoFimPeriodo()), F(c.fim)) << c.nome;
    EXPECT_EQ(p.ListaComandos().size(), c.altera ? 1u : 0u) << c.nome;
    // For an unchanged case the list is empty and this does nothing; the row is then not compared.
    Executar(p.ListaComandos());
    auto row = pl::ExecutarSQL("SELECT DATAFINAL, DIASSERVMILIT, DATALIMPGTO FROM PERIODOAQUIS WHERE CODIGOFUNCCONTR = " +
                               std::to_string(c.contr));
    if (c.altera) {
      EXPECT_EQ(F(row->FieldByName("DATAFINAL")->AsDateTime()), F(c.fim)) << c.nome;
      EXPECT_EQ(row->FieldByName("DIASSERVMILIT")->AsInteger(), c.n) << c.nome;
      // Thirty days owed, paid two days before the last vacation that ends
      // with the concessive year.
      EXPECT_EQ(F(row->FieldByName("DATALIMPGTO")->AsDateTime()), F(pl::IncMonth(c.fim + 1, 12) - 1 - 31)) << c.nome;
    }
  }
  // The end of 10/03/2021 gives the limit of 07/02/2022.
  p.Limpar();
  p.CodigoEmpresa = 1;
  p.CodigoFuncContr = 4;
  p.PeriodAquisiInicio = D(2020, 3, 1);
  p.PeriodAquisiFim = D(2021, 2, 28);
  p.Operacao = tpaAtualizar;
  p.VerificarDeveAjustarPeriodo();
  EXPECT_EQ(F(p.NovoDataLimPGTO()), "07/02/2022");
}

// A new end moves every later open period so that each starts the day
// after the one before; a closed period stays.
TEST_P(ReducaoPeriodoAquis, PeriodosSeguintesAcompanham) {
  using namespace staffdesk;
  // Four open periods in sequence plus an earlier closed one, inserted last; the ORDER BY of the
  // query below brings it to the front.
  Periodo(10, "2020-03-01", "2021-02-28");
  Periodo(10, "2021-03-01", "2022-02-28");
  Periodo(10, "2022-03-01", "2023-02-28");
  Periodo(10, "2023-03-01", "2024-02-29");
  Periodo(10, "2019-03-01", "2020-02-29", 3);
  TnAltPeriodoAquiAcrescAfast p;
  p.CodigoEmpresa = 1;
  p.CodigoFuncContr = 10;
  p.PeriodAquisiInicio = D(2020, 3, 1);
  p.PeriodAquisiFim = D(2021, 2, 28);
  p.DiasServMilitar = 10;
  p.Operacao = tpaAcrescentar;
  ASSERT_TRUE(p.VerificarDeveAjustarPeriodo());
  // One command for each open period and none for the closed one.
  ASSERT_EQ(p.ListaComandos().size(), 4u);
  Executar(p.ListaComandos());
  auto per = pl::ExecutarSQL(
      "SELECT DATAINICIAL, DATAFINAL, DATALIMPGTO FROM PERIODOAQUIS WHERE CODIGOFUNCCONTR = 10 ORDER BY DATAINICIAL");
  std::vector<std::string> vistos;
  for (per->First(); !per->Eof(); per->Next())
    vistos.push_back(F(per->FieldByName("DATAINICIAL")->AsDateTime()) + "-" +
                     F(per->FieldByName("DATAFINAL")->AsDateTime()) + " " +
                     F(per->FieldByName("DATALIMPGTO")->AsDateTime()));
  // Ten extra days move the first end to 10/03/2021, and each later period runs twelve months from
  // its new start. The closed row has no payment limit, and its null reads as the zero date,
  // 30/12/1899. The limit of 08/02/2024 falls a day later than the others because 31 days back
  // from 10/03/2024 cross a 29 February.
  EXPECT_EQ(vistos, (std::vector<std::string>{"01/03/2019-29/02/2020 30/12/1899", "01/03/2020-10/03/2021 07/02/2022",
                                              "11/03/2021-10/03/2022 07/02/2023", "11/03/2022-10/03/2023 08/02/2024",
                                              "11/03/2023-10/03/2024 07/02/2025"}));
  // Without Limpar the earlier commands stay in front of the new ones.
  p.VerificarDeveAjustarPeriodo();
  // Only the size is checked here: a second run must not drop the four commands of the first.
  EXPECT_GE(p.ListaComandos().size(), 4u);
}

TEST_P(ReducaoPeriodoAquis, OperacaoInvalidaESituacao) {
  using namespace staffdesk;
  TnAltPeriodoAquiAcrescAfast p;
  p.CodigoEmpresa = 1;
  p.CodigoFuncContr = 1;
  try {
    // Operacao was never set, so the call must throw before any command is added to the list.
    p.VerificarDeveAjustarPeriodo();
    ADD_FAILURE() << "sem operação";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Informe uma operação válida.");
  }
  EXPECT_TRUE(p.ListaComandos().empty());
  EXPECT_TRUE(TnAltPeriodoAquiAcrescAfast::VerificaSituacaoAfastAlteraPeriodo(13));
  // Military service answers false here although its days do count in the period calculation; this
  // check follows the loss code. Situation 99 does not exist and also gives false.
  EXPECT_FALSE(TnAltPeriodoAquiAcrescAfast::VerificaSituacaoAfastAlteraPeriodo(11));
  EXPECT_FALSE(TnAltPeriodoAquiAcrescAfast::VerificaSituacaoAfastAlteraPeriodo(99));
  // The open period containing a date, the caller's own placeholders after %0.
  Periodo(1, "2020-03-01", "2021-02-28");
  // The two periods adjoin, so 05/03/2021 falls in the second alone and exactly one row must come
  // back.
  Periodo(1, "2021-03-01", "2022-02-28");
  const std::string sql = pl::Format(TnAltPeriodoAquiAcrescAfast::PegarSQLPeriodoAquisitivoAberto(
                                         "AND PA.CODIGOEMPRESA = %1:s AND PA.CODIGOFUNCCONTR = %2:s "),
                                     {"DATE '2021-03-05'", "1", "1"});
  auto ds = pl::ExecutarSQL(sql);
  ASSERT_EQ(ds->RecordCount(), 1);
  EXPECT_EQ(F(ds->FieldByName("DATAINICIAL")->AsDateTime()), "01/03/2021");
}

// The agreement row written twice for the same dates: the second run
// updates it, the reduced schedule and SEQ of the first stay; a row
// without bank gets nulls there.
TEST_P(ReducaoPeriodoAquis, MergeDoAcordoDuasVezes) {
  using namespace staffdesk;
  pl::TnClientDataSet g;
  struct Def {
    const char* nome;
    pl::TFieldType tipo;
  } defs[] = {{"CODIGOEMPRESA", pl::ftSmallint},   {"CODIGOFUNCCONTR", pl::ftInteger},  {"DATAADM", pl::ftDate},
              {"TIPOADESAO", pl::ftSmallint},      {"DATAINICIAL", pl::ftDate},         {"DATAFINAL", pl::ftDate},
              {"DURACAO", pl::ftSmallint},         {"PERCREDUCAO", pl::ftFloat},        {"CODIGOESCALAANT", pl::ftSmallint},
              {"CODIGOESCALA", pl::ftSmallint},    {"VALORSALANT", pl::ftFloat},        {"VALORSAL", pl::ftFloat},
              {"CODIGOBANCO", pl::ftSmallint},     {"NUMEROAGENCIA", pl::ftInteger},    {"DIGITOAGENCIA", pl::ftString},
              {"NUMEROCONTA", pl::ftString},       {"DIGITOCONTA", pl::ftString},       {"TIPOCONTA", pl::ftSmallint},
              {"VALORULTSAL", pl::ftFloat},        {"VALORPENULTSAL", pl::ftFloat},     {"VALORANTPENULSAL", pl::ftFloat},
              {"APLICOUREDUCAO", pl::ftString},    {"Alterado", pl::ftSmallint},        {"SEQ", pl::ftInteger},
              {"DATAFINALANTERIOR", pl::ftDate}};
  // Only text fields need a size; the others are added with 0.
  for (const Def& d : defs) g.FieldDefs().Add(d.nome, d.tipo, d.tipo == pl::ftString ? 30 : 0);
  g.CreateDataSet();
  g.Append();
  g.FieldByName("CODIGOEMPRESA")->SetAsInteger(1);
  g.FieldByName("CODIGOFUNCCONTR")->SetAsInteger(1);
  g.FieldByName("DATAADM")->SetAsDateTime(D(2019, 3, 1));
  g.FieldByName("TIPOADESAO")->SetAsInteger(1);
  g.FieldByName("DATAINICIAL")->SetAsDateTime(D(2021, 5, 1));
  g.FieldByName("DATAFINAL")->SetAsDateTime(D(2021, 6, 30));
  // Both ends included, May and June 2021 make 31 + 30 = 61 days.
  g.FieldByName("DURACAO")->SetAsInteger(61);
  g.FieldByName("PERCREDUCAO")->SetAsFloat(25);
  g.FieldByName("CODIGOESCALAANT")->SetAsInteger(1);
  g.FieldByName("CODIGOESCALA")->SetAsInteger(2);
  g.FieldByName("VALORSALANT")->SetAsFloat(1000);
  // The salary agrees with the reduction: 1000 less 25% is 750, and in the second run 1000 less
  // 50% is 500.
  g.FieldByName("VALORSAL")->SetAsFloat(750);
  g.FieldByName("VALORULTSAL")->SetAsFloat(1000);
  g.FieldByName("VALORPENULTSAL")->SetAsFloat(990);
  g.FieldByName("VALORANTPENULSAL")->SetAsFloat(980);
  g.FieldByName("Alterado")->SetAsInteger(1);
  g.FieldByName("SEQ")->SetAsInteger(1);
  g.Post();
  // TIPOCONTA is never filled in the dataset, and the second argument is what the row shows there:
  // -1 now and 0 after the second run.
  Sql(TnSQLReducaoContratoTrabalho::MergeUpsertReducaoTrabalho(g, -1, D(2021, 4, 28)));
  auto r = pl::ExecutarSQL("SELECT * FROM REDUCAOCONTRATOTRABALHO WHERE CODIGOFUNCCONTR = 1");
  ASSERT_EQ(r->RecordCount(), 1);
  EXPECT_TRUE(r->FieldByName("CODIGOBANCO")->IsNull());
  EXPECT_TRUE(r->FieldByName("NUMEROCONTA")->IsNull());
  EXPECT_EQ(r->FieldByName("TIPOCONTA")->AsInteger(), -1);
  EXPECT_DOUBLE_EQ(r->FieldByName("VALORSAL")->AsFloat(), 750);
  EXPECT_EQ(r->FieldByName("APLICOUREDUCAO")->AsString(), "1");
  g.Edit();
  // Schedule and SEQ are changed on purpose to values the stored row must not take, while
  // percentage, salary and bank must reach it.
  g.FieldByName("CODIGOESCALA")->SetAsInteger(5);
  g.FieldByName("PERCREDUCAO")->SetAsFloat(50);
  g.FieldByName("VALORSAL")->SetAsFloat(500);
  g.FieldByName("SEQ")->SetAsInteger(7);
  g.FieldByName("CODIGOBANCO")->SetAsInteger(341);
  g.FieldByName("NUMEROCONTA")->SetAsString("1234");
  g.Post();
  Sql(TnSQLReducaoContratoTrabalho::MergeUpsertReducaoTrabalho(g, 0, D(2021, 4, 28)));
  r = pl::ExecutarSQL("SELECT * FROM REDUCAOCONTRATOTRABALHO WHERE CODIGOFUNCCONTR = 1");
  // The dates and contract are unchanged, so a second row here would mean the merge inserted
  // instead of updating.
  ASSERT_EQ(r->RecordCount(), 1);
  EXPECT_DOUBLE_EQ(r->FieldByName("VALORSAL")->AsFloat(), 500);
  EXPECT_DOUBLE_EQ(r->FieldByName("PERCREDUCAO")->AsFloat(), 50);
  EXPECT_EQ(r->FieldByName("CODIGOESCALA")->AsInteger(), 2);
  EXPECT_EQ(r->FieldByName("SEQ")->AsInteger(), 1);
  EXPECT_EQ(r->FieldByName("CODIGOBANCO")->AsInteger(), 341);
  EXPECT_EQ(r->FieldByName("TIPOCONTA")->AsInteger(), 0);
}

}  // namespace teste
