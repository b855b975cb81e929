/*
 * Fills a test database with rows, runs the registration audits over them and compares the
 * findings, in group and text, with expected lists. The base fixture opens the database, loads the
 * standard scenario and offers the helpers that build run parameters and collect findings. A
 * derived fixture adds two contracts and a fixed clock, because its audits print ages. Tests first
 * write their rows and then execute the audit, which reads whatever the tables hold at that
 * moment. SQL is issued without naming a connection, so the fixture's database has to be open
 * before a helper is used.
 */
#pragma once
// The registration audits over a small fixture company, on both databases:
// schedules (201), histories (101 to 105), terminations (401, 402) and
// employee documents (501 to 503), with
// their exact messages, groups and keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/data/Params.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/eSocialUtil.h"
#include "wageaudit/audits/registration/nMoxAuditoriaCadastro.h"
#include "wageaudit/framework/nMoxAuditores.h"
#include "wageaudit/framework/nMoxAuditoria.h"
#include "wagecore/tests/support/ConsultaHorasApoio.h"
#include "wagecore/tests/support/FabricaDadosFolha.h"

namespace teste {

// Fixture whose parameter, the connection type, selects the database under test. Its helpers are
// static so that the lambdas without captures inside the tests can call them; making Sql an
// instance method would stop those lambdas compiling.
class CasosAuditoriaCadastro : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    // A null pointer here means that no database is available for this connection type. GTEST_SKIP
    // then returns from this method, so nothing is opened or seeded and the test body does not
    // run.
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    fab_.CenarioPadrao(pl::EncodeDate(2024, 3, 1));  // company 1, contracts 1 and 2 admitted 01/01/2020
  }
  // Closes the connection before releasing the database it was opened on. GoogleTest calls this
  // after a skipped SetUp too, when db_ is null and reset has nothing to do.
  void TearDown() override {
    pl::FecharConexao();
    db_.reset();
  }
  // Takes either one value or an array built with VarArrayOf, whose items follow the order in
  // which the placeholders appear in the text. Adding a placeholder in the middle therefore means
  // adding its value at the same position.
  static void Sql(const std::string& texto, const pl::Variant& valores = pl::Variant()) {
    pl::ExecutarSQLDireto(texto, valores);
  }
  // Lets TnMoxAuditoria assemble the parameters, so an audit executed alone receives what a run
  // would hand it. The caller owns the result; a call written as *Parametros() inside an argument
  // list stays valid until the full expression ends, which covers the audit's execution.
  static std::unique_ptr<pl::TParams> Parametros(const std::string& empresas = "1", const std::string& filiais = "",
                                                 pl::TDateTime ini = pl::EncodeDate(2024, 3, 1),
                                                 pl::TDateTime fin = pl::EncodeDate(2024, 3, 1), int tipoCalc = 1) {
    TnMoxAuditoria run;
    run.Empresas = empresas;
    run.Filiais = filiais;
    run.CompetIni = ini;
    run.CompetFin = fin;
    run.CodigoTipoCalc = tipoCalc;
    return run.Pegarparametros();
  }
  // One finding reduced to what the tests compare. Equality covers both fields, so a different
  // accent or space in a message fails the test, and the stream operator lets GoogleTest print
  // readable lists on a mismatch.
  struct TAchado {
    int grupo;
    std::string mensagem;
    bool operator==(const TAchado&) const = default;
    friend std::ostream& operator<<(std::ostream& o, const TAchado& a) {
      return o << a.grupo << " " << a.mensagem;
    }
  };
  // The findings in order; each carries the company of `empresa` and a key of
  // `tamanhoChave` integers.
  static std::vector<TAchado> Achados(IAuditoria& a, const pl::TParams& p, int empresa, std::size_t tamanhoChave) {
    // Executes before reading Resultados; an exception raised by the audit leaves this helper and
    // fails the calling test.
    a.Executar(p);
    std::vector<TAchado> r;
    // The checks inside the loop are EXPECT, so a wrong company or key length is reported with the
    // message of its finding while the rest are still collected.
    for (const auto& f : a.Resultados()) {
      EXPECT_EQ(f->CodigoEmpresa(), empresa) << f->Resultado();
      EXPECT_EQ(f->ChaveRegistro().size(), tamanhoChave) << f->Resultado();
      // The group is not reached through the interface, hence the cast to the concrete result.
      // Casting to a reference throws std::bad_cast if an audit produces another type, instead of
      // yielding a null pointer.
      r.push_back({dynamic_cast<const TnMoxAuditoriaResult&>(*f).Grupo(), f->Resultado()});
    }
    return r;
  }

  // Null when SetUp skipped the test; the derived fixture relies on this to know that it must not
  // insert anything.
  std::unique_ptr<pl::TBancoTeste> db_;
  TFabricaDadosFolha fab_;
};

// ---- Selections -----------------------------------------------------------------------------------

TEST_P(CasosAuditoriaCadastro, SelecaoComSQLERecusadaAntesDasConsultas) {
  // None of these texts is a code or a range of codes such as 1 or 2..3, so Executar has to raise
  // an exception rather than place them in a query.
  for (const char* sel : {"1' OR '1'='1", "1;DROP TABLE EMPRESA", "1) or (1=1"}) {
    for (const char* classe : {"TnMoxAuditoriaHistoricoAdicionais", "TnMoxAuditoriaHistoricoSalario",
                               "TnMoxAuditoriaHistoricoCargos", "TnMoxAuditoriaHistoricoEscala",
                               "TnMoxAuditoriaHistoricoLocal"}) {
      // The same instance is executed again with the text in the branch selection, which also
      // shows that a refused execution leaves no findings behind.
      auto a = CriarAuditoria(classe);
      EXPECT_THROW(a->Executar(*Parametros(sel)), pl::Exception) << classe << " " << sel;
      // The place-of-work audit is checked for the company selection but left out of the branch
      // check.
      if (std::string(classe) != "TnMoxAuditoriaHistoricoLocal") {
        EXPECT_THROW(a->Executar(*Parametros("1", sel)), pl::Exception) << classe << " " << sel; }
      EXPECT_TRUE(a->Resultados().empty());
    }
  }
  // The scenario has a single company. Still counting 1 shows that the table exists and was not
  // altered by the refused selections.
  EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) AS N FROM EMPRESA")->FieldByName("N")->AsInteger(), 1);
}

// ---- 201 -----------------------------------------------------------------------------------------

TEST_P(CasosAuditoriaCadastro, EscalasDiasDaSemanaCargasEFeriado) {
  // Clears the seeded schedules so that the expected list depends on the rows below alone. The day
  // rows go first because they carry the code of their schedule.
  Sql("DELETE FROM ESCALADETALHE");
  Sql("DELETE FROM ESCALA");
  // The numeric columns are variants so that a case can hold zero or null; schedules 1 to 3 show
  // that neither is reported as a wrong workload.
  struct Escala {
    int codigo;
    pl::Variant mensal, semanal, diaria, tabela, codTabela;
  };
  const pl::Variant n = pl::Variant::Null();
  // The accepted workloads match monthly / 5 for the week and monthly / 30, rounded, for the day.
  // For 200 hours that is 40 and 6.67, rounded to 7, so schedule 12 passes. Schedule 10 fails on
  // its 8 daily hours and schedule 13 on its 45 weekly hours, where 220 / 5 is 44.
  for (const Escala& e : std::vector<Escala>{
           // 1: every day over two weeks; 2: Monday to Saturday; 3: one Sunday only.
           {1, 0, 0, 0, n, n}, {2, 0, 0, 0, n, n}, {3, n, n, n, n, n},
           // Workloads: 220 needs 44 and 7 (7.33 rounded).
           {10, 220, 44, 8, n, n}, {11, 220, 44, 7, n, n}, {12, 200, 40, 7, n, n}, {13, 220, 45, 7, n, n},
           // 150 gives exactly 5; 165 gives 5.5 and 195 gives 6.5, both to 6 (half to even).
           {14, 150, 30, 5, n, n}, {15, 165, 33, 6, n, n}, {16, 165, 33, 5, n, n}, {17, 195, 39, 6, n, n},
           {18, 195, 39, 7, n, n},
           // Own holiday table with and without its code; another kind of table.
           {30, n, n, n, 1, n}, {31, n, n, n, 1, 5}, {32, n, n, n, 2, n}}) {
    Sql("INSERT INTO ESCALA (CODIGOESCALA, DESCRESCALA, CARGAHORMENSAL, CARGAHORSEMANAL, CARGAHORDIARIA, "
        "TABELAFERIADO, CODIGOTABFERIADO) VALUES (:C, 'Escala', :M, :S, :D, :T, :F)",
        pl::VarArrayOf({e.codigo, e.mensal, e.semanal, e.diaria, e.tabela, e.codTabela}));
  }
  // 04/03/2024 is a Monday.
  auto detalhe = [](int escala, int dia) {
    Sql("INSERT INTO ESCALADETALHE (CODIGOESCALA, DATA, CODIGOHORARIO) VALUES (:E, :D, 1)",
        pl::VarArrayOf({escala, DiaSql(2024, 3, dia)}));
  };
  // Schedule 1 receives Monday to Saturday of one week and, on the next line, the Sunday of the
  // following week. It must pass, so weekdays are gathered over the dates of the schedule and need
  // not fall in one week.
  for (int dia = 4; dia <= 9; ++dia) detalhe(1, dia);
  detalhe(1, 17);
  // The same six days without a Sunday, which is enough for schedule 2 to be reported.
  for (int dia = 4; dia <= 9; ++dia) detalhe(2, dia);
  detalhe(3, 10);

  TnMoxAuditoriaEscala a;
  const std::string carga =
      ": Carga Horária Mensal não é compatível com a carga horária semanal ou carga horária diária";
  // The order is part of the check: findings come by group and, within a group, by schedule code.
  // Schedules 10 to 32 have no day rows at all and are absent from group 0, so the weekday rule
  // applies to schedules with at least one day.
  const std::vector<TAchado> esperados = {
      {0, "Escala 2 - Deve ter no mínimo 1 horário para cada dia da semana"},
      {0, "Escala 3 - Deve ter no mínimo 1 horário para cada dia da semana"},
      {1, "Escala 10" + carga},
      {1, "Escala 13" + carga},
      {1, "Escala 16" + carga},
      {1, "Escala 18" + carga},
      {2, "Escala 30: Está configurada com 'Tabela Feriado = Própria' e a 'Tabela Feriado' não está informada."},
  };
  // Schedules do not belong to a company, so their findings carry company 0, and the key is a
  // single integer.
  EXPECT_EQ(Achados(a, *Parametros(), 0, 1), esperados);
  for (std::size_t i = 0; i < a.Resultados().size(); ++i) EXPECT_NE(a.Resultados()[i]->ChaveRegistro()[0].AsInteger(), 0);
  // The first finding is about schedule 2, so the key must be the schedule's code and not its
  // position in the list.
  EXPECT_EQ(a.Resultados()[0]->ChaveRegistro()[0].AsInteger(), 2);
  EXPECT_EQ(a.Descricao(), "Escalas");
  EXPECT_EQ(a.Cadastro(), "TnMoxDMEscala");
}

// ---- 101 -----------------------------------------------------------------------------------------

TEST_P(CasosAuditoriaCadastro, AdicionaisSemHistoricoPorCompetenciaETipoDeCalculo) {
  // Period 2 is April with calculation type 1 and period 3 is April with type 11. Having both in
  // one month lets the test tell a filter by type from a filter by month.
  fab_.Periodo({1, 2, 1, pl::EncodeDate(2024, 4, 1)});
  fab_.Periodo({1, 3, 11, pl::EncodeDate(2024, 4, 1)});
  fab_.Evento({601, "01.11.01", "Insalubridade", 0, 1, 2, {1, 11}});
  fab_.Evento({602, "01.11.02", "Periculosidade", 0, 1, 2, {1}});
  // The inserts up to Commit form one transaction, which is completed before the first audit reads
  // them.
  pl::TTransacao t;
  // Remembers the contract and period pairs that already have a calculation row.
  // insert(...).second is false for a known pair, so a further event of the same calculation adds
  // just its own row and does not duplicate the parent.
  std::set<std::pair<int, int>> calculos;
  auto calculado = [&calculos](int contrato, int periodo, int evento) {
    if (calculos.insert({contrato, periodo}).second)
      Sql("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL, SEQCALCULO) "
          "VALUES (1, :F, :P, :L, 1)",
          pl::VarArrayOf({contrato, periodo, DiaSql(2020, 1, 1)}));
    Sql("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO) "
        "VALUES (1, :F, :P, :E, 100)",
        pl::VarArrayOf({contrato, periodo, evento}));
  };
  // Contract 1: insalubrity in March and April, history from 15 April.
  calculado(1, 1, 601);
  // The April calculation is not expected in the findings although the history begins on the 15th:
  // a history that starts within the month counts for that month. March precedes it and is
  // reported.
  calculado(1, 2, 601);
  Sql("INSERT INTO FUNCADICIONAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, PERCINSALUB) VALUES (1, 1, :D, 20)",
      DiaSql(2024, 4, 15));
  // Contract 2: a history with a zero insalubrity and no hazard percentage;
  // its insalubrity of period 3 (another calculation type) is not examined.
  calculado(2, 1, 601);
  // Hazard pay in April against a null percentage. It must be reported just like the zero
  // percentage of the insalubrity, so null and zero are equivalent here.
  calculado(2, 2, 602);
  calculado(2, 3, 601);
  Sql("INSERT INTO FUNCADICIONAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, PERCINSALUB, PERCPERICUL) "
      "VALUES (1, 2, :D, 0, NULL)",
      DiaSql(2020, 1, 1));
  t.Commit();

  const std::string insalub =
      " Possui adicional de Insalubridade sem histórico cadastrado ou Percentual de Insalubridade está zerado.";
  TnMoxAuditoriaHistoricoAdicionais a;
  // Both insalubrity findings precede the hazard one because the list goes by group first.
  // Contract 1 has no April line, and contract 2 has no insalubrity line for April because that
  // event belongs to period 3.
  const std::vector<TAchado> esperados = {
      {0, "(Empresa: 1 Funcionário: 1 Competência: 03/2024)" + insalub},
      {0, "(Empresa: 1 Funcionário: 2 Competência: 03/2024)" + insalub},
      {1, "(Empresa: 1 Funcionário: 2 Competência: 04/2024) Possui adicional de Periculosidade sem histórico "
          "cadastrado ou Percentual de Periculosidade está zerado."},
  };
  EXPECT_EQ(Achados(a, *Parametros("1", "", pl::EncodeDate(2024, 3, 1), pl::EncodeDate(2024, 4, 1)), 1, 2), esperados);
  // Calculation type 11: only period 3 (April) of contract 2.
  TnMoxAuditoriaHistoricoAdicionais b;
  // With type 11 the findings of periods 1 and 2 disappear, and the insalubrity of period 3 that
  // the first run ignored is the one left.
  const std::vector<TAchado> tipo11 = {{0, "(Empresa: 1 Funcionário: 2 Competência: 04/2024)" + insalub}};
  EXPECT_EQ(Achados(b, *Parametros("1", "", pl::EncodeDate(2024, 3, 1), pl::EncodeDate(2024, 4, 1), 11), 1, 2), tipo11);
  // Another branch: nothing.
  TnMoxAuditoriaHistoricoAdicionais c;
  EXPECT_TRUE(Achados(c, *Parametros("1", "2", pl::EncodeDate(2024, 3, 1), pl::EncodeDate(2024, 4, 1)), 1, 2).empty());
}

// ---- 102 to 104 ----------------------------------------------------------------------------------

TEST_P(CasosAuditoriaCadastro, SalarioDuasFaltasEmOrdemEContratoSemLocalNaoExaminado) {
  // Contract 3 is located only from 2025: not examined although it has no salary row.
  TContratoTeste c3;
  c3.Contrato = 3;
  c3.DataAdm = pl::EncodeDate(2025, 1, 1);
  fab_.Contrato(c3);
  // Contract 1 loses its seeded salary so that the late row below is its whole history. Contract 3
  // loses its own so that it would be reported if it were examined.
  Sql("DELETE FROM FUNCSALARIO WHERE CODIGOFUNCCONTR IN (1, 3)");
  // This single row causes two findings. It starts in 2021, a year after the admission of
  // 01/01/2020, and it holds a zero value with salary type 1.
  Sql("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL) "
      "VALUES (1, 1, :D, 1, 1, 0)",
      DiaSql(2021, 1, 1));
  // A zero salary of another kind is not a fault.
  Sql("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL) "
      "VALUES (1, 2, :D, 1, 3, 0)",
      DiaSql(2021, 1, 1));
  TnMoxAuditoriaHistoricoSalario a;
  // One contract may appear in both groups; the missing history comes before the zero value.
  const std::vector<TAchado> esperados = {
      {0, "Empresa: 1 - Funcionário: 1 Não possui histórico de salário na data de admissão."},
      {1, "Empresa: 1 - Funcionário: 1 Tipo Salário 'Mensal' ou 'Hora' e valor do salário está zerado."},
  };
  EXPECT_EQ(Achados(a, *Parametros(), 1, 2), esperados);
  TnMoxAuditoriaHistoricoSalario b;
  // The same rows stay in place, so the empty results for branch 2 here and for company 2 below
  // come from the selection alone.
  EXPECT_TRUE(Achados(b, *Parametros("1", "2"), 1, 2).empty());
  TnMoxAuditoriaHistoricoSalario c;
  EXPECT_TRUE(Achados(c, *Parametros("2"), 1, 2).empty());
}

TEST_P(CasosAuditoriaCadastro, CargosEEscalasSemHistoricoNaAdmissao) {
  TContratoTeste c3;
  // Admitted after the audited month of March 2024. It gets neither a position nor a schedule row
  // and still must not appear in either result.
  c3.Contrato = 3;
  c3.DataAdm = pl::EncodeDate(2025, 1, 1);
  fab_.Contrato(c3);
  // The rows are crossed on purpose: contract 1 has its position on the admission date and no
  // schedule, while contract 2 has its schedule on that date and a position one year late. Each
  // audit must therefore report a different contract, and a mix-up of the two tables would show.
  Sql("INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) VALUES (1, 1, :D, 1)",
      DiaSql(2020, 1, 1));
  Sql("INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) VALUES (1, 2, :D, 1)",
      DiaSql(2021, 1, 1));
  Sql("INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) VALUES (1, 2, :D, 1)",
      DiaSql(2020, 1, 1));
  TnMoxAuditoriaHistoricoCargos cargos;
  EXPECT_EQ(Achados(cargos, *Parametros(), 1, 2), (std::vector<TAchado>{
                  {0, "Empresa: 1 Funcionário: 2 Não possui histórico de cargos na data de admissão."}}));
  TnMoxAuditoriaHistoricoEscala escalas;
  EXPECT_EQ(Achados(escalas, *Parametros(), 1, 2), (std::vector<TAchado>{
                  {0, "Empresa: 1 Funcionário: 1 Não possui histórico de escalas na data de admissão."}}));
}

// ---- 105 -----------------------------------------------------------------------------------------

TEST_P(CasosAuditoriaCadastro, LocalNaAdmissaoPeloTipoDeAdmissao) {
  const pl::Variant n = pl::Variant::Null();
  // One combination of admission types for contract 1, with the outcome it must give.
  struct Caso {
    pl::Variant tipoAdm;  // of the admission-date row
    pl::Variant tipoDepois;  // of a row of 2022; null for none
    bool reportado;
  };
  // With a single row, types 1, 2 and 5 are accepted as an admission, while 3 and null are
  // reported. With a second row in 2022, type 3 followed by 3 gives no finding but 3 followed by 1
  // does, so the later row takes part in the decision.
  for (const Caso& caso : {Caso{3, n, true}, Caso{2, n, false}, Caso{1, n, false}, Caso{5, n, false},
                           Caso{n, n, true}, Caso{3, 3, false}, Caso{3, 1, true}}) {
    // Removes the 2022 row a previous case may have left and keeps the admission row, so the cases
    // do not affect one another.
    Sql("DELETE FROM FUNCLOCAL WHERE CODIGOFUNCCONTR = 1 AND DATATRANSF <> :D", DiaSql(2020, 1, 1));
    // Filters by contract and not by date, so it has to run before the 2022 row is inserted;
    // afterwards it would overwrite that row's type as well.
    Sql("UPDATE FUNCLOCAL SET TIPOADMRAIS = :T WHERE CODIGOFUNCCONTR = 1", caso.tipoAdm);
    // Gives contract 2 an accepted type, so a finding can come from contract 1 alone.
    Sql("UPDATE FUNCLOCAL SET TIPOADMRAIS = 2 WHERE CODIGOFUNCCONTR = 2");
    if (!caso.tipoDepois.IsNull())
      Sql("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, TIPOADMRAIS) "
          "VALUES (1, 1, :D, 1, :T)",
          pl::VarArrayOf({DiaSql(2022, 1, 1), caso.tipoDepois}));
    TnMoxAuditoriaHistoricoLocal a;
    const std::vector<TAchado> r = Achados(a, *Parametros(), 1, 2);
    // The streamed pair of types identifies the failing case, since the loop gives no other hint
    // of it.
    if (caso.reportado)
      EXPECT_EQ(r, (std::vector<TAchado>{
                           {0, "Empresa: 1 - Funcionário: 1 - Não possui histórico de local na data de admissão."}}))
          << caso.tipoAdm.AsString() << "/" << caso.tipoDepois.AsString();
    else
      EXPECT_TRUE(r.empty()) << caso.tipoAdm.AsString() << "/" << caso.tipoDepois.AsString();
  }
}

TEST_P(CasosAuditoriaCadastro, GrupoDeProcessamentoDoRunSubstituiAsEmpresasDigitadas) {
  // Companies 2 and 3 each with a contract lacking its admission place;
  // group 7 holds company 2 only.
  for (int empresa : {2, 3}) {
    TEmpresaTeste e;
    e.Codigo = empresa;
    fab_.Empresa(e);
    TContratoTeste c;
    c.Empresa = empresa;
    // Both companies use contract number 5, so contracts can be told apart only together with
    // their company. The person is 12 for company 2 and 13 for company 3.
    c.Contrato = 5;
    c.Pessoa = 10 + empresa;
    fab_.Contrato(c);
  }
  // The general update must come first. In the opposite order it would turn the type 3 of
  // companies 2 and 3 back into 2 and there would be nothing to report.
  Sql("UPDATE FUNCLOCAL SET TIPOADMRAIS = 2");
  Sql("UPDATE FUNCLOCAL SET TIPOADMRAIS = 3 WHERE CODIGOEMPRESA IN (2, 3)");
  Sql("INSERT INTO GRUPOEMPRESA (CODIGOGRUPOPROC, CODIGOEMPRESAPROC) VALUES (7, 2)");
  // A group other than 0 wins over the typed companies: group 7 with company 3 typed still reports
  // company 2. With group 0 the typed text is used, and the range 2..3 includes both ends.
  const struct {
    int grupo;
    const char* digitadas;
    std::vector<int> reportadas;
  } casos[] = {{7, "3", {2}}, {7, "", {2}}, {0, "3", {3}}, {0, "2..3", {2, 3}}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::to_string(caso.grupo) + " / " + caso.digitadas);
    // Goes through the run itself instead of a single audit, because the group is a property of
    // the run. A new run for each case keeps earlier findings and auditors out.
    TnMoxAuditoria run;
    run.Empresas = caso.digitadas;
    run.GrupoProcess = caso.grupo;
    run.AddAuditor(std::make_unique<TnMoxAuditorHistoricos>("105", nullptr));
    // ASSERT stops the test here, because the code below takes the first auditor by index.
    ASSERT_EQ(run.Auditores().size(), 1u);
    run.Executar();
    std::vector<int> empresas;
    for (const auto& f : run.Auditores()[0]->Auditorias()[0]->Resultados()) empresas.push_back(f->CodigoEmpresa());
    // Sorted because this test is about which companies are audited, not about the order of their
    // findings.
    std::sort(empresas.begin(), empresas.end());
    EXPECT_EQ(empresas, caso.reportadas);
  }
}

// ---- 501 to 503 ---------------------------------------------------------------------------------

TEST_P(CasosAuditoriaCadastro, OrgaoEmissorPorDocumentoEContratoAtivo) {
  // Person 1: RG and passport without issuing body; its second contract (3)
  // is dismissed. Person 2: CNH with its issuing body.
  TContratoTeste c3;
  // Contracts 3 and 4 both belong to person 1, as contract 1 does. Contract 3 was dismissed in
  // January 2023, before the audited month, and must be left out, while contract 4 is active and
  // repeats the findings of contract 1.
  c3.Contrato = 3;
  c3.Pessoa = 1;
  c3.DataDem = pl::EncodeDate(2023, 1, 31);
  fab_.Contrato(c3);
  TContratoTeste c4;
  c4.Contrato = 4;
  c4.Pessoa = 1;
  fab_.Contrato(c4);
  // Clears the driving licence of person 1, so the RG and the passport are the documents left to
  // judge.
  Sql("UPDATE FUNCPESSOA SET NUMERORG = '123', PASSAPNUMERO = 'X1', CNHFUNC = NULL WHERE CODIGOFUNCPESSOA = 1");
  Sql("UPDATE FUNCPESSOA SET CNHFUNC = '999', CODIGOORGAOEMISSORCNH = 3, NUMERORG = NULL WHERE CODIGOFUNCPESSOA = 2");
  const std::string rg = "  Possui Número do RG, mas não foi informado o Órgão Emissor";
  const std::string pas = "  Possui Número do Passaporte, mas não foi informado o Órgão Emissor";
  TnMoxAuditoriaFuncionarioOrgaoEmissor a;
  // Two documents without an issuing body times two active contracts make four findings, ordered
  // by document group and then by contract. Person 2 adds none: the licence has its issuing body
  // and the RG is null.
  EXPECT_EQ(Achados(a, *Parametros(), 1, 1),
            (std::vector<TAchado>{{0, "Empresa: 1 Cadastro Geral: 1 Cadastro do Empregado: 1" + rg},
                                  {0, "Empresa: 1 Cadastro Geral: 1 Cadastro do Empregado: 4" + rg},
                                  {4, "Empresa: 1 Cadastro Geral: 1 Cadastro do Empregado: 1" + pas},
                                  {4, "Empresa: 1 Cadastro Geral: 1 Cadastro do Empregado: 4" + pas}}));
  EXPECT_EQ(a.Resultados()[0]->ChaveRegistro()[0].AsInteger(), 1);
  TnMoxAuditoriaFuncionarioOrgaoEmissor b;
  EXPECT_TRUE(Achados(b, *Parametros("1", "2"), 1, 1).empty());
}

// 507: the apprentice type's category is 07; a contract of it recorded with
// 01 (the SEFIP would declare an ordinary employee) or without category is
// listed, one of 07 is not, nor a contract of a type without category or a
// dismissed one.
TEST_P(CasosAuditoriaCadastro, CategoriaDoContratoDiferenteDaDoTipo) {
  // Type 2 has category 7, which the messages print with two digits as 07. Type 3 leaves the
  // column out, so its contracts have nothing to be compared with.
  Sql("INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, TIPOCONTR, CATEGORIA) VALUES (2, 'Aprendiz', '1', 7)");
  Sql("INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, TIPOCONTR) VALUES (3, 'Sem categoria', '1')");
  for (int contrato : {3, 4, 5, 6, 7}) {
    TContratoTeste c;
    c.Contrato = contrato;
    // Contract 6 takes the type without category; the other four take type 2.
    c.TipoContrato = contrato == 6 ? 3 : 2;
    if (contrato == 7) c.DataDem = pl::EncodeDate(2023, 1, 31);
    fab_.Contrato(c);
  }
  // Contract 4 now agrees with its type. Contract 3 is not updated and keeps the category written
  // by the factory, which its message shows as 01.
  Sql("UPDATE FUNCCONTRATO SET CATEGORIA = 7 WHERE CODIGOFUNCCONTR = 4");
  Sql("UPDATE FUNCCONTRATO SET CATEGORIA = NULL WHERE CODIGOFUNCCONTR = 5");
  TnMoxAuditoriaFuncionarioCategoria a;
  // Contracts 3 and 5 remain: 4 matches, 6 has no category to match and 7 is dismissed. A null
  // category is a difference too and is printed as vazia.
  EXPECT_EQ(Achados(a, *Parametros(), 1, 1),
            (std::vector<TAchado>{
                {0, "Empresa: 1 Cadastro do Empregado: 3  Categoria SEFIP 01 diferente da categoria 07 do tipo de "
                    "contrato 2 - Aprendiz"},
                {0, "Empresa: 1 Cadastro do Empregado: 5  Categoria SEFIP vazia diferente da categoria 07 do tipo de "
                    "contrato 2 - Aprendiz"}}));
  EXPECT_EQ(a.Resultados()[0]->ChaveRegistro()[0].AsInteger(), 3);
  // In the audit run by its code, in the employees' group.
  auto b = CriarAuditoria("TnMoxAuditoriaFuncionarioCategoria");
  // ASSERT is needed because b is dereferenced on the next line. Creating the audit by name must
  // give the same two findings as constructing it directly.
  ASSERT_TRUE(b);
  EXPECT_EQ(Achados(*b, *Parametros(), 1, 1).size(), 2u);
}

TEST_P(CasosAuditoriaCadastro, TipoLogradouroPelasAnotacoesDoPeriodo) {
  Sql("INSERT INTO ANOTACAO (CODIGOANOT, DESCRANOT) VALUES (1, 'Revisar Logradouro')");
  Sql("INSERT INTO ANOTACAO (CODIGOANOT, DESCRANOT) VALUES (2, 'Outra')");
  // Dates fall in 2024 and the arguments are day and then month, so (1, 1, 4, ...) means contract
  // 1 on 1 April.
  auto anotacao = [](int contrato, int dia, int mes, int tipo, const char* obs) {
    Sql("INSERT INTO FUNCANOTACAO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAANOT, CODIGOANOT, OBSERV) "
        "VALUES (1, :F, :D, :T, :O)",
        pl::VarArrayOf({contrato, DiaSql(2024, mes, dia), tipo, obs}));
  };
  // Contract 1: two reviews in March, one of another kind, one in April.
  anotacao(1, 5, 3, 1, "Rua X");
  anotacao(1, 20, 3, 1, "Av Y");
  anotacao(1, 6, 3, 2, "outra");
  anotacao(1, 1, 4, 1, "abril");
  // Contract 2's person has a street type.
  anotacao(2, 5, 3, 1, "Rua Z");
  // Person 1 has no street type and person 2 has one. Contract 2 also has a review annotation in
  // March, so the street type alone keeps it out.
  Sql("UPDATE FUNCPESSOA SET CODIGOTIPOLOGR = NULL WHERE CODIGOFUNCPESSOA = 1");
  Sql("UPDATE FUNCPESSOA SET CODIGOTIPOLOGR = 1 WHERE CODIGOFUNCPESSOA = 2");
  const std::string p = "(Empresa: 1 Cadastro Geral: 1 Cadastro do Empregado: 1 Logradouro Informado não é valido "
                        "conforme tabela dos Correios, ";
  TnMoxAuditoriaHistoricoTipoLogradouro a;
  // The end date is 31 March, so the annotation of 1 April falls just outside. Each of the two
  // remaining annotations gives its own finding, even though they belong to one contract.
  std::vector<TAchado> r = Achados(a, *Parametros("1", "", pl::EncodeDate(2024, 3, 1), pl::EncodeDate(2024, 3, 31)), 1, 1);
  // Sorted by message, so the test does not depend on the order in which the annotations are
  // returned.
  std::sort(r.begin(), r.end(), [](const TAchado& x, const TAchado& y) { return x.mensagem < y.mensagem; });
  EXPECT_EQ(r, (std::vector<TAchado>{{0, p + "Av Y"}, {0, p + "Rua X"}}));
}

TEST_P(CasosAuditoriaCadastro, ExameToxicologicoDeMotoristasDoPeriodo) {
  // The three codes differ in their first four digits. Contracts with 7823 and 7825 are reported
  // below, and the one with 7826 is not.
  Sql("INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO, CBO) VALUES (1, 'Motorista', '782310')");
  Sql("INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO, CBO) VALUES (2, 'Motorista Carreta', '782510')");
  Sql("INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO, CBO) VALUES (3, 'Condutor', '782610')");
  // A dismissal date of 0 stands for a contract still active.
  struct Caso {
    int contrato;
    pl::TDateTime adm, dem;
    int cargo;
    int exame;  // 0: none
  };
  const pl::TDateTime antes = pl::EncodeDate(2020, 1, 1);
  // The cases vary one condition at a time: the exam, the occupation, or the admission or
  // dismissal date. Either exam, 6 or 7, is enough to keep a driver off the list, and a dismissal
  // in the month brings in a contract admitted years before.
  for (const Caso& c : {Caso{3, pl::EncodeDate(2024, 2, 10), 0, 1, 0},     // reported
                        Caso{4, pl::EncodeDate(2024, 2, 10), 0, 1, 6},     // exam 6
                        Caso{5, pl::EncodeDate(2024, 2, 10), 0, 2, 7},     // exam 7
                        Caso{6, pl::EncodeDate(2024, 2, 10), 0, 3, 0},     // 7826 is no driver
                        Caso{7, antes, 0, 1, 0},                           // not in the period
                        Caso{8, antes, pl::EncodeDate(2024, 2, 29), 2, 0},  // dismissed on the leap day
                        Caso{9, pl::EncodeDate(2024, 3, 1), 0, 1, 0}}) {   // after the period
    TContratoTeste t;
    t.Contrato = c.contrato;
    t.DataAdm = c.adm;
    t.DataDem = c.dem;
    fab_.Contrato(t);
    // The position starts on the admission date, so each contract holds one from its first day.
    Sql("INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) VALUES (1, :F, :D, :C)",
        pl::VarArrayOf({c.contrato, pl::Variant::FromDate(c.adm), c.cargo}));
    if (c.exame != 0)
      Sql("INSERT INTO FUNCEXAMEMED (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEXAMEMED, DATAEXAME) VALUES (1, :F, :E, :D)",
          pl::VarArrayOf({c.contrato, c.exame, pl::Variant::FromDate(c.adm)}));
  }
  // Contract 3 held two driver positions.
  Sql("INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) VALUES (1, 3, :D, 2)",
      DiaSql(2024, 2, 20));
  TnMoxAuditoriaFuncionarioExameToxicologico a;
  // Both ends of the run are 1 February, yet the admission on the 10th and the dismissal on the
  // 29th are found: the audit covers the whole month. Contract 3 appears twice, once for each
  // driver code it held.
  EXPECT_EQ(Achados(a, *Parametros("1", "", pl::EncodeDate(2024, 2, 1), pl::EncodeDate(2024, 2, 1)), 1, 1),
            (std::vector<TAchado>{
                {0, "(Empresa: 1 Cadastro do Empregado: 3 CBO: 782310, Exame Toxicológico Não Informado"},
                {0, "(Empresa: 1 Cadastro do Empregado: 3 CBO: 782510, Exame Toxicológico Não Informado"},
                {0, "(Empresa: 1 Cadastro do Empregado: 8 CBO: 782510, Exame Toxicológico Não Informado"}}));
  EXPECT_EQ(a.Resultados()[2]->ChaveRegistro()[0].AsInteger(), 8);
}

// ---- 401, 402 ------------------------------------------------------------------------------------

TEST_P(CasosAuditoriaCadastro, RescisoesNaoIntegradasPorPeriodo) {
  // Period 7 is in March with calculation type 7, and period 8 is in April with type 1. Together
  // with period 1 they allow a termination to be matched by month or by its own period.
  fab_.Periodo({1, 7, 7, pl::EncodeDate(2024, 3, 1)});
  fab_.Periodo({1, 8, 1, pl::EncodeDate(2024, 4, 1)});
  for (int c = 3; c <= 6; ++c) {
    TContratoTeste t;
    t.Contrato = c;
    fab_.Contrato(t);
  }
  // Both days are taken in March 2024. A null period leaves the termination unbound, so its
  // calculation period has to be found by date.
  auto rescisao = [](int contrato, int tipo, int diaResc, int diaPgto, const pl::Variant& periodo) {
    Sql("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, TIPORESCISAO, "
        "CODIGOPERCALCULO) VALUES (1, :F, 0, :R, :P, :T, :C)",
        pl::VarArrayOf({contrato, DiaSql(2024, 3, diaResc), DiaSql(2024, 3, diaPgto), tipo, periodo}));
  };
  // Marks a contract as calculated in a period. This row is what keeps contracts 2 and 5 off the
  // list, although their terminations equal those of contracts 1 and 4.
  auto calculado = [](int contrato, int periodo) {
    Sql("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL, SEQCALCULO) "
        "VALUES (1, :F, :P, :L, 1)",
        pl::VarArrayOf({contrato, periodo, DiaSql(2020, 1, 1)}));
  };
  const pl::Variant n = pl::Variant::Null();
  rescisao(1, 1, 15, 25, n);  // type 1 in March, not calculated: reported
  rescisao(2, 1, 15, 25, n);  // calculated in period 1
  calculado(2, 1);
  rescisao(3, 2, 2, 20, n);   // type 2 not bound: by its payment date
  rescisao(4, 2, 2, 20, 7);   // bound to period 7 only
  rescisao(5, 2, 2, 20, 7);   // bound and calculated
  calculado(5, 7);
  rescisao(6, 1, 1, 2, n);
  calculado(6, 1);
  // Contract 6 also calculated in April's period: its March termination is
  // never judged against April.
  TnMoxAuditoriaRescisaoNaoIntegrada a;
  std::vector<TAchado> r =
      Achados(a, *Parametros("1", "", pl::EncodeDate(2024, 3, 1), pl::EncodeDate(2024, 4, 1)), 1, 2);
  std::sort(r.begin(), r.end(), [](const TAchado& x, const TAchado& y) { return x.mensagem < y.mensagem; });
  // Contract 4 is listed under period 7 although the run asks for type 1, so a bound termination
  // follows its own period. Contract 3 is unbound and paid on 20 March, which leads to period 1.
  EXPECT_EQ(r, (std::vector<TAchado>{
                   {0, "Empresa: 1 - Funcionário: 1 - Funcionário 1 - Período de Cálculo: 1 - Competência 01/03/2024."},
                   {0, "Empresa: 1 - Funcionário: 3 - Funcionário 3 - Período de Cálculo: 1 - Competência 01/03/2024."},
                   {0, "Empresa: 1 - Funcionário: 4 - Funcionário 4 - Período de Cálculo: 7 - Competência 01/03/2024."}}));
  // Competences without those periods: nothing.
  TnMoxAuditoriaRescisaoNaoIntegrada b;
  // April does contain period 8, but the terminations and their payments are in March, so nothing
  // may be listed.
  EXPECT_TRUE(Achados(b, *Parametros("1", "", pl::EncodeDate(2024, 4, 1), pl::EncodeDate(2024, 4, 1)), 1, 2).empty());
  EXPECT_THROW(b.Executar(*Parametros("1' OR '1'='1")), pl::Exception);
}

TEST_P(CasosAuditoriaCadastro, TipoDoAvisoPrevioContraSuasDatasNosMesesInteiros) {
  // The notice type and date are variants because their absence is part of the rule being tested.
  struct Caso {
    int contrato;
    pl::TDateTime dataResc;
    pl::Variant tipo, dataAviso;
  };
  const pl::Variant n = pl::Variant::Null();
  const pl::Variant aviso = DiaSql(2024, 3, 1);
  // Types 1 and 4 need a notice date, and a null or zero type must not have one, while type 2 is
  // accepted either way. The dates sit on the edges of March to May, with contracts 8 and 9 one
  // day outside.
  const std::vector<Caso> casos = {
      {1, pl::EncodeDate(2024, 3, 1), 1, n},       // worked without date, first day: reported
      {2, pl::EncodeDate(2024, 5, 31), 4, n},      // worked at home without date, last day: reported
      {3, pl::EncodeDate(2024, 4, 10), 1, aviso},  // worked with its date
      {4, pl::EncodeDate(2024, 4, 10), n, aviso},  // a date without a notice type: reported
      {5, pl::EncodeDate(2024, 4, 10), 0, aviso},  // type 0 with a date: reported
      {6, pl::EncodeDate(2024, 4, 10), 2, n},      // indemnified without date
      {7, pl::EncodeDate(2024, 4, 10), 2, aviso},  // indemnified with date
      {8, pl::EncodeDate(2024, 2, 29), 1, n},      // before the first month
      {9, pl::EncodeDate(2024, 6, 1), 1, n},       // after the last month
  };
  for (const Caso& c : casos) {
    // Contracts 1 and 2 already come from the standard scenario; creating them again would
    // duplicate them.
    if (c.contrato > 2) {
      TContratoTeste t;
      t.Contrato = c.contrato;
      fab_.Contrato(t);
    }
    Sql("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, TIPORESCISAO) "
        "VALUES (1, :F, 0, :D, 1)",
        pl::VarArrayOf({c.contrato, pl::Variant::FromDate(c.dataResc)}));
    Sql("INSERT INTO FUNCAVISOPREVIO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, AVISOPREVIO, DATAAVPREVIO) "
        "VALUES (1, :F, 0, :T, :D)",
        pl::VarArrayOf({c.contrato, c.tipo, c.dataAviso}));
  }
  const std::string texto = ". Encontrados problemas entre as datas do Aviso Prévio e o Tipo do Aviso Prévio nas Rescisões.";
  TnMoxAuditoriaRescisaoTipoAvisoPrevio a;
  // The run goes from 15 March to 10 May, but contract 1 on 1 March and contract 2 on 31 May must
  // be found: both ends are widened to whole months.
  EXPECT_EQ(Achados(a, *Parametros("1", "", pl::EncodeDate(2024, 3, 15), pl::EncodeDate(2024, 5, 10)), 1, 2),
            (std::vector<TAchado>{{0, "Empresa: 1 - Funcionário: 1 - Funcionário 1" + texto},
                                  {0, "Empresa: 1 - Funcionário: 2 - Funcionário 2" + texto},
                                  {0, "Empresa: 1 - Funcionário: 4 - Funcionário 4" + texto},
                                  {0, "Empresa: 1 - Funcionário: 5 - Funcionário 5" + texto}}));
  TnMoxAuditoriaRescisaoTipoAvisoPrevio b;
  EXPECT_TRUE(Achados(b, *Parametros("2", "", pl::EncodeDate(2024, 3, 15), pl::EncodeDate(2024, 5, 10)), 1, 2).empty());
}

// ---- 504 to 506 ---------------------------------------------------------------------------------

class CasosInscricaoFederal : public CasosAuditoriaCadastro {
 protected:
  // Repeats the base preparation and then adds the contracts that test the period filter of
  // January 2020.
  void SetUp() override {
    CasosAuditoriaCadastro::SetUp();
    // A skip in the base method returns from that method alone, so control comes back here.
    // Without this test the inserts below would run with no database open.
    if (!db_) return;
    // Ages in the expected messages are counted up to today, so today is pinned to 15 June 2025;
    // with the real clock they would change from year to year.
    pl::SetDataHoraFixa(pl::EncodeDateTime(2025, 6, 15, 10, 30, 0, 0));
    // Contract 3 admitted before the period and not dismissed in it;
    // contract 4 dismissed in it.
    TContratoTeste c3;
    c3.Contrato = 3;
    // Contract 3 has neither its admission nor its dismissal in January 2020 and must not be
    // examined. Contract 4 shares the admission date but leaves on 31 January, the last day of the
    // month.
    c3.DataAdm = pl::EncodeDate(2019, 5, 1);
    fab_.Contrato(c3);
    TContratoTeste c4;
    c4.Contrato = 4;
    c4.DataAdm = pl::EncodeDate(2019, 5, 1);
    c4.DataDem = pl::EncodeDate(2020, 1, 31);
    fab_.Contrato(c4);
  }
  void TearDown() override {
    // Ends the fixed date, which is not held by the fixture object and would otherwise remain in
    // force for later tests in the same process. It is harmless after a skipped SetUp.
    pl::SetDataHoraFixa(0);
    CasosAuditoriaCadastro::TearDown();
  }
  // The run over January 2020, the month contracts 1 and 2 were admitted.
  static std::unique_ptr<pl::TParams> Janeiro() {
    return Parametros("1", "", pl::EncodeDate(2020, 1, 1), pl::EncodeDate(2020, 1, 1));
  }
  // Builds the complete expected text. The age is the one reached on the fixed date, while the
  // limit of 08 is written into the message.
  static std::string Mensagem(const std::string& func, const std::string& rotulo, const std::string& benef, int idade) {
    return "Empresa: 1 - Empresa Teste | Funcionário: " + func + " | " + rotulo + benef +
           " |  -> O preenchimento do campo CPF é obrigatório quando a idade do beneficiário( " +
           std::to_string(idade) + " ) é maior ou igual a 08 anos!";
  }
};

TEST_P(CasosInscricaoFederal, IdadeObrigatoriaEDependentesDoPlanoDeSaude) {
  // Confirms the limit that the messages and the birth dates below are built on.
  EXPECT_EQ(pl::TneSocialUtil::IdadeObrigatoriaCPFDependente(1), 8);
  struct Dep {
    int contrato, codigo;
    const char* nome;
    pl::TDateTime nasc;
    int parentesco;
    const char* cpf;
  };
  // The ages refer to 15 June 2025: someone born on 15 June 2017 is 8 that day, and someone born a
  // day later is still 7. The two dependants of contract 2 have the same birth date and
  // relationship, so the health plan is all that separates them.
  for (const Dep& d : std::vector<Dep>{
           {1, 1, "Oito Hoje", pl::EncodeDate(2017, 6, 15), 1, ""},        // 8 today: reported
           {1, 2, "Oito Amanha", pl::EncodeDate(2017, 6, 16), 1, ""},      // still 7
           {1, 3, "Com CPF", pl::EncodeDate(1995, 1, 1), 1, "12345678909"},
           {1, 4, "Sete", pl::EncodeDate(2018, 1, 1), 1, nullptr},          // 7, null CPF
           {2, 1, "Tres Fora", pl::EncodeDate(2015, 1, 1), 3, nullptr},     // relationship 3, no plan
           {2, 2, "Tres No Plano", pl::EncodeDate(2015, 1, 1), 3, nullptr}, // relationship 3 in the plan
           {3, 1, "Antes", pl::EncodeDate(1995, 1, 1), 1, nullptr},         // contract outside the period
           {4, 1, "Demitido", pl::EncodeDate(2000, 1, 1), 2, nullptr}}) {   // dismissed in the period
    // A null pointer in the case is stored as SQL NULL, since building a std::string from it would
    // be undefined behaviour.
    Sql("INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, DATANASC, PARENTESCO, "
        "CPFDEPEND) VALUES (1, :F, :C, :N, :D, :P, :CPF)",
        pl::VarArrayOf({d.contrato, d.codigo, d.nome, pl::Variant::FromDate(d.nasc), d.parentesco,
                        d.cpf == nullptr ? pl::Variant::Null() : pl::Variant(std::string(d.cpf))}));
  }
  // The plan lists dependant 2 of contract 2, and dependant 1 of contract 1
  // of another company's numbering (contract 9).
  Sql("INSERT INTO FUNCPLANOSAUDEDEPEND (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL, CODIGODEPEND) "
      "VALUES (1, 2, 1, :D, 2)",
      DiaSql(2020, 1, 1));
  // Contract 9 lists a dependant numbered 1, the number of Tres Fora in contract 2. If the plan
  // were matched by dependant number alone, that dependant would be reported too, so the contract
  // has to be part of the match.
  Sql("INSERT INTO FUNCPLANOSAUDEDEPEND (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL, CODIGODEPEND) "
      "VALUES (1, 9, 1, :D, 1)",
      DiaSql(2020, 1, 1));
  TnMoxAuditoriaDependente a;
  // Contract 4 is included through its dismissal in January, and contract 3 is left out although
  // its dependant is 30.
  EXPECT_EQ(Achados(a, *Janeiro(), 1, 1),
            (std::vector<TAchado>{{0, Mensagem("1 - Funcionário 1", "Dependente: ", "1 - Oito Hoje", 8)},
                                  {0, Mensagem("2 - Funcionário 2", "Dependente: ", "2 - Tres No Plano", 10)},
                                  {0, Mensagem("4 - Funcionário 4", "Dependente: ", "1 - Demitido", 25)}}));
  EXPECT_EQ(a.Resultados()[1]->ChaveRegistro()[0].AsInteger(), 2);
  // A later day: dependant 2 turns 8.
  pl::SetDataHoraFixa(pl::EncodeDate(2025, 6, 16));
  TnMoxAuditoriaDependente b;
  // The three findings from before plus Oito Amanha, who reaches 8 on this day. Sete, born on 1
  // January 2018, is still 7.
  EXPECT_EQ(Achados(b, *Janeiro(), 1, 1).size(), 4u);
  TnMoxAuditoriaDependente c;
  EXPECT_THROW(c.Executar(*Parametros("1' OR '1'='1")), pl::Exception);
}

TEST_P(CasosInscricaoFederal, BeneficiadosDePensaoDoEmpregadoEDoTerceiro) {
  // The CPF is a variant so that a case can pass SQL NULL.
  auto benef = [](int contrato, int codigo, const char* nome, pl::TDateTime nasc, const pl::Variant& cpf) {
    Sql("INSERT INTO PENSAOJUD (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOBENEF, NOMEBENEF, DATANASC, CPFBENEF) "
        "VALUES (1, :F, :C, :N, :D, :CPF)",
        pl::VarArrayOf({contrato, codigo, nome, pl::Variant::FromDate(nasc), cpf}));
  };
  const pl::Variant n = pl::Variant::Null();
  benef(1, 1, "Oito", pl::EncodeDate(2017, 6, 15), n);
  // Born on 31 December 2017, this person is 7 in June 2025. Subtracting the years alone would
  // give 8, so the birthday has to be taken into account.
  benef(1, 2, "Sete", pl::EncodeDate(2017, 12, 31), "");
  benef(1, 3, "Com CPF", pl::EncodeDate(1990, 1, 1), "12345678909");
  // An adult without CPF, but in contract 3, which is outside the period; a finding here would
  // mean the contract filter is missing.
  benef(3, 1, "Fora", pl::EncodeDate(1990, 1, 1), n);
  TnMoxAuditoriaPensaoJudicial a;
  EXPECT_EQ(Achados(a, *Janeiro(), 1, 1),
            (std::vector<TAchado>{{0, Mensagem("1 - Funcionário 1", "Beneficiado: ", "1 - Oito", 8)}}));

  // Third parties: 1 paid twice in January, 2 paid in February only.
  for (int t : {1, 2})
    Sql("INSERT INTO TERCEIRO (CODIGOTERC, NOMETERC) VALUES (:T, :N)",
        pl::VarArrayOf({t, "Terceiro " + std::to_string(t)}));
  // COMPET is set to the first day of the payment's month, and seq tells apart several payments to
  // one third party in that month.
  auto pgto = [](int terc, int seq, int mes, int dia) {
    Sql("INSERT INTO TERCEIROPGTO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, DATAPGTO) VALUES (1, :T, :C, :S, :D)",
        pl::VarArrayOf({terc, DiaSql(2020, mes, 1), seq, DiaSql(2020, mes, dia)}));
  };
  // Two payments in the period must still give a single finding for the beneficiary. The second
  // falls on 31 January, and the payment to third party 2 on the very next day, 1 February.
  pgto(1, 1, 1, 10);
  pgto(1, 2, 1, 31);
  pgto(2, 1, 2, 1);
  // Both third parties get an identical beneficiary, born on 1 January 2010 and so aged 15, which
  // leaves the payment date as the sole reason to list one and not the other.
  for (int t : {1, 2})
    Sql("INSERT INTO PENSAOJUDTERC (CODIGOEMPRESA, CODIGOTERC, CODIGOBENEF, DATAINICIAL, NOMEBENEF, DATANASC) "
        "VALUES (1, :T, 1, :I, 'Filho', :D)",
        pl::VarArrayOf({t, DiaSql(2019, 1, 1), DiaSql(2010, 1, 1)}));
  TnMoxAuditoriaPensaoJudicialTerceiro b;
  EXPECT_EQ(Achados(b, *Janeiro(), 1, 1),
            (std::vector<TAchado>{{0, Mensagem("1 - Terceiro 1", "Beneficiado: ", "1 - Filho", 15)}}));
  EXPECT_EQ(b.Resultados()[0]->ChaveRegistro()[0].AsInteger(), 1);
}

}  // namespace teste
