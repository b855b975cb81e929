/*
 * Runs the salary-table readjustment screen against a test database and reads the outcome back
 * with SQL. A derived fixture names the connection through Tipo(), and the macro at the end
 * registers the case methods as its tests. SetUp opens the database, fills globals and rows and
 * loads the plug-in; Abrir then creates the screen and its parameters, Faixas adds the bands, and
 * a case calls Executar and checks FUNCSALARIO, TABELASALPER and the message tree. The open screen
 * is shared state in dm_: opening another destroys the one before, and TearDown destroys it ahead
 * of unloading the plug-in.
 */
#pragma once
// Cases of the salary-structure readjustment, unchanged on Firebird and on
// PostgreSQL. Fixture: structure 3 with tables 1 (1.000,00 + 100,00 + 50,00),
// 2 (2.000,00), 3 (5.000,00) and 4 (1.000,20), all monthly from 01/01/2024;
// contracts 1 and 2 on table 1 (unions 1 and 2, floors 1.150,00 and
// 1.200,00), 3 on table 2, 4 on table 3, 5 on table 4; date 01/03/2025.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/salaryhistory/nmoxDPTabelaSalManut.h"

namespace teste {

class CasosTabelaSalManut : public ::testing::Test {
 protected:
  virtual pl::TTipoCon Tipo() const = 0;
  using Tela = staffdesk::TnmoxDPTabelaSalManut;

  static void Sql(const std::string& texto, const pl::Variant& v = pl::Variant()) {
    pl::ExecutarSQLDireto(texto, v);
  }
  // Reads the first column of the first row. An empty result and a NULL both give -1, which the
  // cases use as "nothing was written"; a COUNT(*) query has a row even with no matches, so those
  // checks compare with 0 instead.
  static double Valor(const std::string& texto, const pl::Variant& v = pl::Variant()) {
    auto ds = pl::ExecutarSQL(texto, v);
    return ds->IsEmpty() || ds->Fields(0)->IsNull() ? -1 : ds->Fields(0)->AsFloat();
  }
  // Filters by contract and date but not by company or SEQ, so it relies on the fixture having one
  // company and at most one salary per contract on that day.
  static double SalarioNaData(int contrato) {
    return Valor("SELECT VALORSAL FROM FUNCSALARIO WHERE CODIGOFUNCCONTR = :C AND DATAINICIAL = DATE '2025-03-01'",
                 pl::Variant(contrato));
  }
  static double TabelaNaData(const char* tabela) {
    return Valor("SELECT VALORSAL FROM TABELASALPER WHERE CODIGOTABSAL = :T AND DATAINICIAL = DATE '2025-03-01'",
                 pl::Variant(std::string(tabela)));
  }

  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(Tipo());
    // GTEST_SKIP returns from SetUp and the case body is not run, but GoogleTest still calls
    // TearDown, which is why the screen and module are tested for null there.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    pl::LimparExternalVars();
    pl::SetarValorExternalVar("gCodigoEmpresa", "1");
    pl::SetarValorExternalVar("gCodigoEstrutSal", "3");
    pl::TnRespostasDialogo::Instancia().Limpar();
    Sql("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa 1')");
    Sql("INSERT INTO MOTIVO (CODIGOMOTIVO, DESCRMOTIVO) VALUES (5, 'Reajuste')");
    // The salaries are picked around the band limits used by Faixas: 1000 is the top of the first
    // band, 2000 the top of the second, 5000 lies above both, and 1000.20 is no multiple of 0.5,
    // which the rounding case needs.
    const struct {
      const char* t;
      double sal, compl_, antec;
    } tabelas[] = {{"1", 1000, 100, 50}, {"2", 2000, 0, 0}, {"3", 5000, 0, 0}, {"4", 1000.20, 0, 0}};
    for (const auto& t : tabelas)
      Sql("INSERT INTO TABELASALPER (CODIGOESTRUTSAL, CODIGOTABSAL, DATAINICIAL, TIPOSALARIO, VALORSAL, COMPLSAL, "
          "ANTECSAL) VALUES (3, :T, DATE '2024-01-01', 1, :V, :C, :A)",
          pl::VarArrayOf({std::string(t.t), t.sal, t.compl_, t.antec}));
    // Each contract starts with the salary of its table. Contracts 1 and 2 share table 1 and
    // differ in the union, so a different result between them can come only from the union's
    // floor.
    const struct {
      int c, tabela, sind;
      double sal;
    } contratos[] = {{1, 1, 1, 1000}, {2, 1, 2, 1000}, {3, 2, 1, 2000}, {4, 3, 1, 5000}, {5, 4, 1, 1000.20}};
    for (const auto& k : contratos) {
      Sql("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (:C, 'P')", pl::Variant(k.c));
      Sql("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
          "VALUES (1, :C, :C, 1, DATE '2024-01-01')",
          pl::Variant(k.c));
      Sql("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL, "
          "CODIGOESTRUTSAL, CODIGOTABSAL) VALUES (1, :C, DATE '2024-01-01', 1, 1, :V, 3, :T)",
          pl::VarArrayOf({k.c, k.sal, k.tabela}));
      Sql("INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND) VALUES "
          "(1, :C, DATE '2024-01-01', :S)",
          pl::VarArrayOf({k.c, k.sind}));
    }
    // NORMATBASICO is 900, below the readjusted 1100, while the detail rows hold 1150 and 1200.
    // The floor case therefore passes only if SALARIONORMAT is the value applied.
    for (const auto& [sind, piso] : {std::pair{1, 1150.0}, std::pair{2, 1200.0}}) {
      Sql("INSERT INTO SINDNORMATIVO (CODIGOSINDDISSIDIO, CODIGOSIND, DATAINICIAL, NORMATBASICO) VALUES "
          "(1, :S, DATE '2024-01-01', 900)",
          pl::Variant(sind));
      Sql("INSERT INTO NORMATIVODET (CODIGOSIND, CODIGOSINDDISSIDIO, DATAINICIAL, SEQ, SALARIONORMAT) VALUES "
          "(:S, 1, DATE '2024-01-01', 1, :P)",
          pl::VarArrayOf({sind, piso}));
    }
    // Must come before Abrir, which creates the screen by its class name. STAFFDESK_PLUGIN has to
    // be defined wherever this header is compiled.
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
  }

  // The screen's class comes from the plug-in, so the screen has to be destroyed while the module
  // is still loaded. The database is a member and is released later, with the fixture object.
  void TearDown() override {
    if (dm_) pl::DestruirDMDefinitivo(dm_);
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::LimparExternalVars();
    if (modulo_) pl::DescarregarPlugin(modulo_);
  }

  // The default range covers the four tables. A reference returned by an earlier call dangles
  // after the next one, because the previous screen is destroyed here; cases must read its message
  // tree first.
  Tela& Abrir(const char* ini = "1", const char* fim = "4") {
    if (dm_) pl::DestruirDMDefinitivo(dm_);
    dm_ = pl::CriarDM("TnmoxDPTabelaSalManut");
    auto* base = dynamic_cast<pl::TnDMDovodOroza*>(dm_);
    if (!base) throw pl::Exception("tela não criada");
    // The checked cast stops at the platform base; the step down to Tela is unchecked and rests on
    // the class name passed to CriarDM above.
    Tela& t = *static_cast<Tela*>(base);
    t.Item("TabIni").SetValue(ini);
    t.Item("TabFim").SetValue(fim);
    // Day first: this is the same day as the DATE '2025-03-01' literals in the queries, and both
    // must change together.
    t.Item("Data").SetValue("01/03/2025");
    t.Item("CodigoMotivo").SetValue("5");
    return t;
  }
  // Bands 0..1.000,00 at 10 % (complement 10 %) and 1.000,01..2.000,00 at 5 %.
  static void Faixas(Tela& t) {
    // The fields used are lower limit, upper limit, salary percentage and, in fifth place,
    // complement percentage. The second band starts one cent above the end of the first, so no
    // value to the cent falls in both or between them.
    t.Faixas().AppendRecord({0.0, 1000.0, 10.0, 0.0, 10.0, 0.0, 0.0, 0.0});
    t.Faixas().AppendRecord({1000.01, 2000.0, 5.0, 0.0, 0.0, 0.0, 0.0, 0.0});
  }
  static std::string Arvore(Tela& t) { return t.MsgTreeProprio().ParaTexto(); }

  void CasoSemFaixas();
  void CasoReajuste();
  void CasoNormativo();
  void CasoArredondar();
  void CasoTabelaJaReajustada();
  void CasoRemocao();

  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
  pl::TnComponent* dm_ = nullptr;
};

inline void CasosTabelaSalManut::CasoSemFaixas() {
  Tela& t = Abrir();
  t.Executar();
  EXPECT_NE(Arvore(t).find("Necessário Informar faixas de salário para a atualização!"), std::string::npos);
  EXPECT_NE(Arvore(t).find("Nenhum processo foi executado!"), std::string::npos);
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM FUNCSALARIO WHERE DATAINICIAL = DATE '2025-03-01'"), 0);
  // Removal needs no bands; it disables the adjustment's items.
  t.Item("RemoverDados").SetValue("1");
  // The items are checked right after SetValue, without Executar: the enabling follows the value
  // itself and not the run.
  EXPECT_FALSE(t.EdEnabledField("Normativo"));
  EXPECT_FALSE(t.EdEnabledField("Arredondar"));
}

// Table 1 falls in the first band: 1000 plus 10 % is 1100, and its complement 100 becomes 110.
// Table 2 sits exactly on the end of the second band and still gets 5 %, giving 2100. Table 3, at
// 5000, matches no band, so neither the table nor contract 4 gets a row and both reads give -1.
inline void CasosTabelaSalManut::CasoReajuste() {
  Tela& t = Abrir();
  t.Item("DescrSal").SetValue("Reajuste 2025");
  Faixas(t);
  t.Executar();
  EXPECT_NE(Arvore(t).find("Concluído"), std::string::npos) << Arvore(t);
  EXPECT_DOUBLE_EQ(SalarioNaData(1), 1100);
  EXPECT_DOUBLE_EQ(SalarioNaData(2), 1100);
  EXPECT_DOUBLE_EQ(Valor("SELECT COMPLSAL FROM FUNCSALARIO WHERE CODIGOFUNCCONTR = 1 AND DATAINICIAL = DATE "
                         "'2025-03-01'"),
                   110);
  EXPECT_DOUBLE_EQ(Valor("SELECT PERCAUMENTO FROM FUNCSALARIO WHERE CODIGOFUNCCONTR = 1 AND DATAINICIAL = DATE "
                         "'2025-03-01'"),
                   10);
  EXPECT_DOUBLE_EQ(SalarioNaData(3), 2100) << "valor igual ao final pertence à faixa";
  EXPECT_DOUBLE_EQ(SalarioNaData(4), -1) << "acima da última faixa";
  EXPECT_DOUBLE_EQ(TabelaNaData("1"), 1100);
  EXPECT_DOUBLE_EQ(TabelaNaData("2"), 2100);
  EXPECT_DOUBLE_EQ(TabelaNaData("3"), -1);
  EXPECT_DOUBLE_EQ(Valor("SELECT SEQ FROM FUNCSALARIO WHERE CODIGOFUNCCONTR = 1 AND DATAINICIAL = DATE "
                         "'2025-03-01'"),
                   1);
  // Only the values chosen receive increments.
  Sql("DELETE FROM FUNCSALARIO WHERE DATAINICIAL = DATE '2025-03-01'");
  // Both deletes are needed to return to the 2024 values; a table row left on the date would make
  // the next run use that row as its base, as CasoTabelaJaReajustada shows.
  Sql("DELETE FROM TABELASALPER WHERE DATAINICIAL = DATE '2025-03-01'");
  Tela& t2 = Abrir("1", "1");
  Faixas(t2);
  // The band still carries 10 % for the complement, so the 100 expected below, and not 110, shows
  // that this item holds the increment back.
  t2.Item("AtuCompl").SetValue("0");
  t2.Executar();
  EXPECT_DOUBLE_EQ(SalarioNaData(1), 1100);
  EXPECT_DOUBLE_EQ(Valor("SELECT COMPLSAL FROM TABELASALPER WHERE CODIGOTABSAL = '1' AND DATAINICIAL = DATE "
                         "'2025-03-01'"),
                   100);
}

// Both contracts reach 1100 by the band and are then raised to their union's floor, 1150 and 1200.
// With the complement of 110 added they would already stand at 1210, so the results also show that
// the complement does not count towards the floor.
inline void CasosTabelaSalManut::CasoNormativo() {
  Tela& t = Abrir("1", "1");
  Faixas(t);
  t.Item("Normativo").SetValue("1");
  t.Executar();
  EXPECT_DOUBLE_EQ(SalarioNaData(1), 1150);
  EXPECT_DOUBLE_EQ(SalarioNaData(2), 1200);
  EXPECT_DOUBLE_EQ(TabelaNaData("1"), 1100) << "a tabela guarda o seu valor reajustado";
}

// The band has 0 %, so 1000.20 changes by rounding alone. It lies between 1000.0 and 1000.5;
// rounding to the nearest step would give 1000.0, so the expected 1000.5 proves rounding up. The
// step is typed with a decimal comma.
inline void CasosTabelaSalManut::CasoArredondar() {
  Tela& t = Abrir("4", "4");
  t.Faixas().AppendRecord({1000.01, 1001.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
  t.Item("Arredondar").SetValue("0,5");
  t.Executar();
  EXPECT_DOUBLE_EQ(SalarioNaData(5), 1000.5);
  EXPECT_DOUBLE_EQ(TabelaNaData("4"), 1000.5);
  // A multiple of the step stays.
  EXPECT_DOUBLE_EQ(Valor("SELECT COMPLSAL FROM TABELASALPER WHERE CODIGOTABSAL = '4' AND DATAINICIAL = DATE "
                         "'2025-03-01'"),
                   0);
}

// The three outcomes use distinct values: 1100 would be a fresh readjustment, 1050 is the table
// row already on the date, and 1070 is contract 1's own salary from that date. Contract 1 keeps
// 1070, while contract 2, with only its 2024 salary, receives 1050.
inline void CasosTabelaSalManut::CasoTabelaJaReajustada() {
  Sql("INSERT INTO TABELASALPER (CODIGOESTRUTSAL, CODIGOTABSAL, DATAINICIAL, TIPOSALARIO, VALORSAL, COMPLSAL, "
      "ANTECSAL) VALUES (3, '1', DATE '2025-03-01', 1, 1050, 100, 50)");
  Sql("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL, "
      "CODIGOESTRUTSAL, CODIGOTABSAL) VALUES (1, 1, DATE '2025-03-01', 1, 1, 1070, 3, 1)");
  Tela& t = Abrir("1", "1");
  Faixas(t);
  t.Executar();
  EXPECT_DOUBLE_EQ(SalarioNaData(1), 1070) << "salário em vigor já começa na data";
  EXPECT_DOUBLE_EQ(SalarioNaData(2), 1050) << "os valores da tabela existente";
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM TABELASALPER WHERE CODIGOTABSAL = '1' AND DATAINICIAL = DATE '2025-03-01'"),
            1);
  const std::string a = Arvore(t);
  const std::string aviso = "Tabela Salarial já existente. As alterações foram com base nesta tabela.";
  // Must be an ASSERT: if the text were absent, the position plus one in the next check would wrap
  // to zero and that check would pass without proving anything.
  ASSERT_NE(a.find(aviso), std::string::npos) << a;
  EXPECT_EQ(a.find(aviso, a.find(aviso) + 1), std::string::npos) << "uma vez por tabela";
}

// Three runs on the same rows: a readjustment, a removal refused because of a calculated period,
// and a removal that goes through once that period is deleted.
inline void CasosTabelaSalManut::CasoRemocao() {
  Tela& t = Abrir("1", "2");
  Faixas(t);
  t.Executar();
  ASSERT_DOUBLE_EQ(SalarioNaData(1), 1100);
  // A calculated period on the date blocks the removal.
  Sql("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATASALARIO) VALUES "
      "(1, 1, 7, DATE '2025-03-01')");
  Tela& r = Abrir("1", "2");
  r.Item("RemoverDados").SetValue("1");
  r.Executar();
  // The keys are zero-padded in the message: company and contract are both 1, and 007 is the
  // period inserted above.
  EXPECT_NE(Arvore(r).find("Existe(m) cálculo(s) utilizando esta informação. Não poderá ser excluído antes de "
                           "excluir em Utilitários / Ficha Financeira (Digitação).\r\n0000001 000001 007"),
            std::string::npos)
      << Arvore(r);
  EXPECT_NE(Arvore(r).find("Nenhum dado foi excluído, processo cancelado"), std::string::npos);
  // Contract 2 has no calculated period, yet its row stays too: one blocked contract cancels the
  // whole removal.
  EXPECT_DOUBLE_EQ(SalarioNaData(2), 1100);
  Sql("DELETE FROM FUNCPERCALCULO");
  Tela& r2 = Abrir("1", "2");
  r2.Item("RemoverDados").SetValue("1");
  r2.Executar();
  EXPECT_NE(Arvore(r2).find("Concluído"), std::string::npos) << Arvore(r2);
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM FUNCSALARIO WHERE DATAINICIAL = DATE '2025-03-01'"), 0);
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM TABELASALPER WHERE DATAINICIAL = DATE '2025-03-01'"), 0);
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM FUNCSALARIO"), 5) << "as linhas anteriores ficam";
}

// Use at namespace scope with a concrete fixture that implements Tipo(). The case methods are
// protected, which works because TEST_F derives its test class from the fixture.
#define CASOS_TABELA_SAL_MANUT(Fixture)                                          \
  TEST_F(Fixture, WithoutBandsNothingRuns) { CasoSemFaixas(); }                  \
  TEST_F(Fixture, TablesAndContractsFollowTheirBand) { CasoReajuste(); }        \
  TEST_F(Fixture, EachContractGetsItsOwnFloor) { CasoNormativo(); }            \
  TEST_F(Fixture, MonthlyValuesAreRoundedUpToTheStep) { CasoArredondar(); }    \
  TEST_F(Fixture, TableAlreadyAdjustedAtTheDate) { CasoTabelaJaReajustada(); } \
  TEST_F(Fixture, RemovalBlockedByACalculatedPeriod) { CasoRemocao(); }

}  // namespace teste
