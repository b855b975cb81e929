// Loaders of the legal and union tables of a run on a fresh database:
// other-entity rates by FPAS code, IRRF and INSS tables at the history date
// of agreement payrolls, holidays, union selections and annuity history.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ui/Aviso.h"
#include "wagebase/payroll-records/Nmoxmaps.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/tests/support/FabricaDadosFolha.h"

namespace {

// Wraps a calendar date as a date Variant, so one value can be bound alone or placed beside
// numbers in VarArrayOf.
pl::Variant D(int a, int m, int d) { return pl::Variant::FromDate(pl::EncodeDate(a, m, d)); }

// Gives each test its own database with the standard scenario of March 2024. A test inserts table
// rows, asks Calculo for a run and calls one or more loaders on it. The rows usually sit on both
// sides of a validity date, so the record that comes back shows which rule the loader applied.
class CursoresSindicato : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    // Novo returns null when the database of this parameter is not configured, so the check has to
    // come before Abrir. TearDown still runs after a skip, with db_ and calculo_ both null.
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    fab_.CenarioPadrao(pl::EncodeDate(2024, 3, 1));
  }
  void TearDown() override {
    // These globals outlive a test. MapHisCalculo can point to the map of a dataset that was local
    // to the test body and is gone by now, so it must not reach the next test.
    MapHisCalculo = nullptr;
    MapTabelaAnuidade = nullptr;
    MapCloneTabelaAnuidade = nullptr;
    // The calculation goes first, while the connection is still open, and the database object goes
    // last.
    calculo_.reset();
    pl::FecharConexao();
    db_.reset();
  }
  // Builds a run of the given payroll type whose period is the month of compet. It replaces the
  // previous run, so a reference returned earlier, or a dataset taken from it, is dead after the
  // next call. Container fields set by a test must also be set again after each call.
  TmoxOCalculo& Calculo(int tipo, pl::TDateTime compet) {
    calculo_ = std::make_unique<TmoxOCalculo>();
    // Each run gets its own id, 801 for the first, so the CLCFOLHA rows of earlier runs in the
    // same database do not mix with those of the current one.
    calculo_->FIDCalculo = ++id_;
    TCalculoContainer& c = calculo_->Container();
    c.FCodigoTipoCalc = static_cast<std::uint8_t>(tipo);
    c.FCompet = compet;
    c.FDataInicial = compet;
    // DateOf drops the time of day and leaves a whole date. For March 2024 the period ends on
    // 31/03/2024 and the payment date, five days later, is 05/04/2024.
    c.FDataFinal = pl::DateOf(pl::EndOfTheMonth(compet));
    c.FDataPgto = c.FDataFinal + 5;
    c.FCodigoPerCalc = 1;
    c.FEmpresas = "1";
    // Contracts 1 and 2 of company 1 take part in every run; the tests insert their rows by
    // contract for these two.
    for (int contrato : {1, 2})
      Sql("INSERT INTO CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR) VALUES (:I, 1, :F)",
          pl::VarArrayOf({calculo_->FIDCalculo, contrato}));
    return *calculo_;
  }
  // A statement with one parameter takes the plain Variant; one with several takes a VarArrayOf in
  // order of first appearance. A name repeated in the text, such as :D, :D, takes a single value.
  static void Sql(const std::string& texto, const pl::Variant& valores = pl::Variant()) {
    pl::ExecutarSQLDireto(texto, valores);
  }

  std::unique_ptr<pl::TBancoTeste> db_;
  teste::TFabricaDadosFolha fab_;
  std::unique_ptr<TmoxOCalculo> calculo_;
  int id_ = 800;
};

INSTANTIATE_TEST_SUITE_P(Firebird, CursoresSindicato, ::testing::Values(pl::TTipoCon::FireBird));

// The row in force is the one with the latest start not after the competence, and a start on the
// competence itself counts: March 2024 still reads the 2023 row, April reads the new one.
TEST_P(CursoresSindicato, AliquotasFPASDaLinhaEmVigorNaCompetencia) {
  // FPAS 515: rates from 2023; new rates from April 2024.
  Sql("INSERT INTO TABELAALIQUOTACODIGOFPAS (CODIGOFPAS, TIPOFPAS, DATAINICIAL, PREVSOCIAL, SALARIOEDUCACAO, INCRA, "
      "SENAC, SESC, SEBRAE) VALUES (515, 1, :D, 20, 2.5, 0.2, 1, 1.5, 0.6)",
      D(2023, 1, 1));
  // INCRA, SENAC, SESC and SEBRAE are left out of this insert, so the expected total of 3 also
  // shows that missing rates add nothing.
  Sql("INSERT INTO TABELAALIQUOTACODIGOFPAS (CODIGOFPAS, TIPOFPAS, DATAINICIAL, PREVSOCIAL, SALARIOEDUCACAO) "
      "VALUES (515, 1, :D, 20, 3)",
      D(2024, 4, 1));
  struct TCaso {
    pl::TDateTime compet;
    double salarioEducacao, total;
  };
  // TOTAL sums the other-entity rates without PREVSOCIAL: 2.5 + 0.2 + 1 + 1.5 + 0.6 = 5.8 for the
  // first row, not 25.8.
  const TCaso casos[] = {{pl::EncodeDate(2024, 3, 1), 2.5, 5.8}, {pl::EncodeDate(2024, 4, 1), 3, 3}};
  for (const auto& caso : casos) {
    TmoxOCalculo& calc = Calculo(1, caso.compet);
    calc.CarregarCursorTabelaAliquotaCodigoFPAS();
    pl::TnClientDataSet& ds = *calc.Container().FcurTabelaAliquotaCodigoFPAS;
    ASSERT_EQ(ds.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(ds.FieldByName("SALARIOEDUCACAO")->AsFloat(), caso.salarioEducacao);
    // The total is a sum of decimal fractions that binary floating point cannot hold exactly,
    // hence the tolerance.
    EXPECT_NEAR(ds.FieldByName("TOTAL")->AsFloat(), caso.total, 1e-9);
  }
}

// Two versions of both tables exist, 7.5 from May 2023 and 8 from February 2024. The recorded date
// 01/06/2023 falls in the first and the competence of March 2024 in the second, so the rate tells
// which date the loader used.
TEST_P(CursoresSindicato, TabelasIRRFEINSSPelaDataDoHistoricoNoDissidio) {
  for (const auto& [inicio, aliquota] : std::vector<std::pair<pl::Variant, double>>{{D(2023, 5, 1), 7.5},
                                                                                     {D(2024, 2, 1), 8}}) {
    // Header and band carry the same start date, which ties each band to its version of the table.
    Sql("INSERT INTO TABELAIRRF (DATAINICIAL, DEDUCAODEPEND) VALUES (:D, 189.59)", inicio);
    Sql("INSERT INTO FAIXAIRRF (DATAINICIAL, TIPOALIQUOTA, LIMITEDE, LIMITEATE, ALIQUOTA, DEDUZIR) "
        "VALUES (:D, 1, 2259.21, 2826.65, :A, 169.44)",
        pl::VarArrayOf({inicio, aliquota}));
    Sql("INSERT INTO TABELAINSSPER (CODIGOTABINSS, DATAINICIAL) VALUES (1, :D)", inicio);
    Sql("INSERT INTO FAIXAINSS (CODIGOTABINSS, DATAINICIAL, LIMITEDE, LIMITEATE, ALIQUOTA) VALUES (1, :D, 0, 1412, :A)",
        pl::VarArrayOf({inicio, aliquota}));
  }
  // The history row recorded for the employee by the monthly payroll of 2023.
  pl::TnClientDataSet hist;
  // An in-memory history row with just the two table dates. Fields(0) and Fields(1) below follow
  // the order of these AddField calls.
  hist.AddField("DATAIRRF", pl::ftDate);
  hist.AddField("DATATABELAINSS", pl::ftDate);
  hist.CreateDataSet();
  hist.Append();
  hist.Fields(0)->SetValue(D(2023, 6, 1));
  hist.Fields(1)->SetValue(D(2023, 6, 1));
  hist.Post();
  // The loaders take the recorded dates from this global, so hist has to stay alive until the last
  // load of the test.
  MapHisCalculo = &hist.Map<TMapHisCalculo>();

  struct TCaso {
    int tipo, tipoDcto;
    double aliquota;
  };
  // A monthly payroll takes the current table; an agreement payroll (type 6, document 3) the recorded one.
  const TCaso casos[] = {{1, 0, 8}, {6, 3, 7.5}};
  // The history row is in place for both cases, so the first one also proves that a monthly
  // payroll ignores the recorded dates.
  for (const auto& caso : casos) {
    TmoxOCalculo& calc = Calculo(caso.tipo, pl::EncodeDate(2024, 3, 1));
    calc.Container().FTipoDctoCompl = caso.tipoDcto;
    calc.CarregarCursorTabelaIRRF();
    calc.CarregarCursorTabelaINSS();
    ASSERT_EQ(calc.Container().curTabelaIRRF->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(calc.Container().curTabelaIRRF->FieldByName("ALIQUOTA")->AsFloat(), caso.aliquota) << caso.tipo;
    ASSERT_EQ(calc.Container().curTabelaINSS->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(calc.Container().curTabelaINSS->FieldByName("ALIQUOTA")->AsFloat(), caso.aliquota) << caso.tipo;
  }
}

// The upper end is the period's last day plus 60: 31/03/2024 gives 30/05/2024. Both ends are
// inclusive. The four rows sit on each limit and one day outside it, so only 29/01 and 30/05 may
// come back.
TEST_P(CursoresSindicato, FeriadosDaSemanaDoMesAnteriorAte60DiasDepois) {
  // March 2024: a month before is 01/02/2024 (Thursday); its Monday is 29/01.
  for (const auto& d : {D(2024, 1, 28), D(2024, 1, 29), D(2024, 5, 30), D(2024, 5, 31)})
    Sql("INSERT INTO FERIADO (CODIGOTABFERIADO, DATAFERIADO) VALUES (1, :D)", d);
  TmoxOCalculo& calc = Calculo(1, pl::EncodeDate(2024, 3, 1));
  calc.CarregarCursorFeriado();
  pl::TnClientDataSet& ds = *calc.Container().FcurFeriado;
  std::vector<pl::TDateTime> datas;
  for (ds.First(); !ds.Eof(); ds.Next()) datas.push_back(ds.FieldByName("DATAFERIADO")->AsDateTime());
  // Comparing whole vectors checks the order as well: the cursor must deliver the holidays by
  // ascending date.
  EXPECT_EQ(datas, (std::vector<pl::TDateTime>{pl::EncodeDate(2024, 1, 29), pl::EncodeDate(2024, 5, 30)}));
}

// A holiday table in use with no holiday in the period's year warns once
// per table and year (the weekly rest and the working days would count
// none); a table with a holiday in the year, or no table, gives no warning.
TEST_P(CursoresSindicato, UmaTabelaDeFeriadosSemFeriadoNoAnoDoPeriodoAvisa) {
  const char* titulo = "Tabela de feriados sem feriado no ano do período";
  // FERIADO is still empty at the first load, which covers the case of no table. Afterwards table
  // 1 holds only a 2025 date and table 2 one of 2024, so just table 1 deserves the warning.
  TmoxOCalculo& calc = Calculo(1, pl::EncodeDate(2024, 3, 1));
  pl::TnAviso avisos;
  calc.Container().FGerenteAviso = &avisos;
  calc.CarregarCursorFeriado();
  EXPECT_EQ(avisos.ParaTexto().find(titulo), std::string::npos) << "sem tabela";
  Sql("INSERT INTO FERIADO (CODIGOTABFERIADO, DATAFERIADO) VALUES (1, :D)", D(2025, 1, 1));
  Sql("INSERT INTO FERIADO (CODIGOTABFERIADO, DATAFERIADO) VALUES (2, :D)", D(2024, 12, 25));
  calc.CarregarCursorFeriado();
  // The second load on the same run checks that the warning is not repeated; the total below must
  // stay at 1.
  calc.CarregarCursorFeriado();
  const std::string texto = avisos.ParaTexto();
  const std::string esperado =
      "A tabela de feriados 1 não tem feriado em 2024: o cálculo conta os dias úteis e o descanso semanal "
      "desse ano sem feriados. Cadastre os feriados do ano.";
  EXPECT_EQ(avisos.TotalAvisos(pl::ntMsgAviso), 1) << texto;
  EXPECT_NE(texto.find(esperado), std::string::npos) << texto;
  EXPECT_EQ(texto.find("tabela de feriados 2"), std::string::npos) << texto;
  // avisos is local while the run lives until TearDown, so the container must let go of it here.
  // The checks above are all EXPECT, so a failed one does not skip this line.
  calc.Container().FGerenteAviso = nullptr;
}

// The monthly payroll takes situation 1 only. The agreement payroll takes situation 2, but only
// for a contract that also has a row of situation 1. Contract 2 has no such row and therefore
// appears in neither result.
TEST_P(CursoresSindicato, HistoricoDeAnuidadeProvisoriaSoNoDissidioComAnuidadeEmVigor) {
  // Contract 1: in force and provisional; contract 2: provisional only.
  const struct {
    int contrato, anuidade, situacao;
  } linhas[] = {{1, 1, 1}, {1, 2, 2}, {2, 1, 2}};
  for (const auto& l : linhas)
    Sql("INSERT INTO FUNCHISTANUIDADE (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIO, ANUIDADE, SITUACAO) "
        "VALUES (1, :F, :D, :A, :S)",
        pl::VarArrayOf({l.contrato, D(2023, 1, 1), l.anuidade, l.situacao}));
  struct TCaso {
    int tipo;
    std::vector<std::pair<int, int>> esperado;  // contract, situation
  };
  const TCaso casos[] = {{1, {{1, 1}}}, {6, {{1, 2}}}};
  for (const auto& caso : casos) {
    TmoxOCalculo& calc = Calculo(caso.tipo, pl::EncodeDate(2024, 3, 1));
    calc.CarregarCursorFuncHistAnuidade();
    pl::TnClientDataSet& ds = *calc.Container().FcurFuncHistAnuidade;
    std::vector<std::pair<int, int>> r;
    for (ds.First(); !ds.Eof(); ds.Next())
      r.emplace_back(ds.FieldByName("CODIGOFUNCCONTR")->AsInteger(), ds.FieldByName("SITUACAO")->AsInteger());
    EXPECT_EQ(r, caso.esperado) << caso.tipo;
  }
}

// Three loaders share one rule at March 2024. Selection 1 ended in February, while selection 2
// starts in the competence and has no end date, so it is open. The family band of 2024 replaces
// that of 2023, and phase 2 of April is not yet reached.
TEST_P(CursoresSindicato, SelecoesDoSindicatoFamiliaEESocialNaCompetencia) {
  Sql("INSERT INTO SINDSELECAO (CODIGOSIND, CODIGOSELECAO, COMPETINICIAL, COMPETFINAL) VALUES (10, 1, :I, :F)",
      pl::VarArrayOf({D(2023, 1, 1), D(2024, 2, 1)}));
  Sql("INSERT INTO SINDSELECAO (CODIGOSIND, CODIGOSELECAO, COMPETINICIAL) VALUES (10, 2, :I)", D(2024, 3, 1));
  Sql("INSERT INTO FAIXASALFAM (DATAINICIAL, LIMITEDE, LIMITEATE, VALORQUOTA) VALUES (:D, 0, 1754.18, 59.82)",
      D(2023, 1, 1));
  Sql("INSERT INTO FAIXASALFAM (DATAINICIAL, LIMITEDE, LIMITEATE, VALORQUOTA) VALUES (:D, 0, 1819.26, 62.04)",
      D(2024, 1, 1));
  Sql("INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, FASEAMENTO) VALUES (1, :D, 1)", D(2022, 1, 1));
  Sql("INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, FASEAMENTO) VALUES (1, :D, 2)", D(2024, 4, 1));
  TmoxOCalculo& calc = Calculo(1, pl::EncodeDate(2024, 3, 1));
  calc.CarregarCursorSindSelecao();
  calc.CarregarCursorFaixaSalFam();
  calc.CarregarCursorESocialCFG();
  TCalculoContainer& c = calc.Container();
  ASSERT_EQ(c.FcurSindSelecao->RecordCount(), 1);
  // The loader sets this global map, so it can be read only after the load; the count asserted
  // before it stops the test if there is no row.
  EXPECT_EQ(MapSindSelecao->CodigoSelecao->AsInteger(), 2);
  ASSERT_EQ(c.FcurFaixaSalFam->RecordCount(), 1);
  EXPECT_DOUBLE_EQ(c.FcurFaixaSalFam->FieldByName("VALORQUOTA")->AsFloat(), 62.04);
  ASSERT_EQ(c.FcurESocialCFG->RecordCount(), 1);
  EXPECT_EQ(c.FcurESocialCFG->FieldByName("FASEAMENTO")->AsInteger(), 1);
}

TEST_P(CursoresSindicato, FaixaDeRemuneracaoMarcaEventoDeHorasEDesmarcaSemFaixas) {
  teste::TEventoTeste horas;
  horas.Codigo = 930;
  horas.Estrutura = "01.09.930";
  horas.Descricao = "Horas por faixa";
  horas.Proced = 1;
  fab_.Evento(horas);
  TmoxOCalculo& vazio = Calculo(1, pl::EncodeDate(2024, 3, 1));
  // The flag is set beforehand so that the check below proves the loader clears it when there are
  // no bands, instead of just seeing its initial value.
  vazio.FTemEventoHorasFaixaRemun = true;
  vazio.CarregarCursorFaixaRemun();
  EXPECT_FALSE(vazio.FTemEventoHorasFaixaRemun);
  EXPECT_EQ(vazio.Container().FcurFaixaRemun->RecordCount(), 0);

  // Bands of contract 1: the 2024 value replaces the 2023 one; a band from April is not yet in force.
  for (const auto& [compet, valor] : std::vector<std::pair<pl::Variant, double>>{
           {D(2023, 1, 1), 1000}, {D(2024, 1, 1), 1500}, {D(2024, 4, 1), 9000}})
    Sql("INSERT INTO FAIXAREMUN (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPETINICIAL, CODIGOEVENTO, AVALIAR, VALORFAIXA) "
        "VALUES (1, 1, :C, 930, '1', :V)",
        pl::VarArrayOf({compet, valor}));
  TmoxOCalculo& calc = Calculo(1, pl::EncodeDate(2024, 3, 1));
  calc.CarregarCursorFaixaRemun();
  EXPECT_TRUE(calc.FTemEventoHorasFaixaRemun);
  pl::TnClientDataSet& ds = *calc.Container().FcurFaixaRemun;
  ASSERT_EQ(ds.RecordCount(), 1);
  // The value is read by position: it is the fifth column of the loader's cursor.
  EXPECT_DOUBLE_EQ(ds.Fields(4)->AsFloat(), 1500);

  // A band that ended before the competence is no longer in force; one
  // ending in the competence still is.
  for (const auto& [fim, linhas] : std::vector<std::pair<pl::Variant, int>>{{D(2024, 2, 1), 0}, {D(2024, 3, 1), 1}}) {
    // Only the 2024 band is given an end date. With the end in February the result is no row at
    // all: the loader does not fall back to the 2023 band of 1000, although that one has no end
    // date.
    Sql("UPDATE FAIXAREMUN SET COMPETFINAL = :F WHERE CODIGOFUNCCONTR = 1 AND COMPETINICIAL = DATE '2024-01-01'", fim);
    TmoxOCalculo& fim2 = Calculo(1, pl::EncodeDate(2024, 3, 1));
    fim2.CarregarCursorFaixaRemun();
    EXPECT_EQ(fim2.Container().FcurFaixaRemun->RecordCount(), linhas);
  }
}

// A row counts when its validity touches the period, even if it starts in the middle: contract 2
// begins on 15/03/2024 and is loaded. Contract 1 ended in January. For the company, the row that
// ended on 29/02 gives way to the one of 01/03, with value 90.
TEST_P(CursoresSindicato, QuebraDeCaixaDosContratosEDaEmpresaEmVigor) {
  Sql("INSERT INTO FUNCEXCECAOQUEBRACAIXA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, TIPOQUEBRACAIXA, "
      "VALORQUEBRA) VALUES (1, 1, :I, :F, 1, 50)",
      pl::VarArrayOf({D(2023, 1, 1), D(2024, 1, 31)}));
  Sql("INSERT INTO FUNCEXCECAOQUEBRACAIXA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, TIPOQUEBRACAIXA, VALORQUEBRA) "
      "VALUES (1, 2, :I, 2, 10)",
      D(2024, 3, 15));
  Sql("INSERT INTO QUEBRACAIXAEMPRESA (CODIGOEMPRESA, DATAINICIAL, DATAFINAL, TIPOQUEBRACAIXA, VALORQUEBRA) "
      "VALUES (1, :I, :F, 1, 80)",
      pl::VarArrayOf({D(2023, 1, 1), D(2024, 2, 29)}));
  Sql("INSERT INTO QUEBRACAIXAEMPRESA (CODIGOEMPRESA, DATAINICIAL, TIPOQUEBRACAIXA, VALORQUEBRA) VALUES (1, :I, 1, 90)",
      D(2024, 3, 1));
  TmoxOCalculo& calc = Calculo(1, pl::EncodeDate(2024, 3, 1));
  calc.CarregarCursorFuncExcecaoQuebraCaixa();
  calc.CarregarCursorQuebraCaixaEmpresa();
  TCalculoContainer& c = calc.Container();
  ASSERT_EQ(c.FcurFuncExcecaoQuebraCaixa->RecordCount(), 1);
  EXPECT_EQ(MapFuncExcecaoQuebraCaixa->CodigoFuncContr->AsInteger(), 2);
  ASSERT_EQ(c.curQuebraCaixaEmpresa->RecordCount(), 1);
  EXPECT_DOUBLE_EQ(MapQuebraCaixaEmpresa->ValorQuebra->AsFloat(), 90);
}

TEST_P(CursoresSindicato, ConvencaoDoSindicatoAnteriorAoPeriodo) {
  Sql("INSERT INTO SINDICATO (CODIGOSIND, NOMESIND) VALUES (10, 'Comerciários')");
  Sql("INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND) VALUES (1, 1, :D, 10)",
      D(2020, 1, 1));
  // Each row's base month equals the month of its effect date, so MESDATABASE identifies the
  // convention chosen. Unlike the rates by FPAS code, a start equal to the first day of the period
  // is too late here.
  for (const auto& [efeito, mes] : std::vector<std::pair<pl::Variant, int>>{
           {D(2023, 5, 1), 5}, {D(2024, 2, 1), 2}, {D(2024, 3, 1), 3}})
    Sql("INSERT INTO SINDCONVENCAO (CODIGOSIND, DATAEFEITO, DATAINICIAL, MESDATABASE) VALUES (10, :E, :E, :M)",
        pl::VarArrayOf({efeito, mes}));
  TmoxOCalculo& calc = Calculo(1, pl::EncodeDate(2024, 3, 1));
  calc.CarregarCurSindicatoConvencoes();
  pl::TnClientDataSet& ds = *calc.Container().FcurSindicatoConvencoes;
  ASSERT_EQ(ds.RecordCount(), 1);
  EXPECT_EQ(ds.FieldByName("MESDATABASE")->AsInteger(), 2);  // the one starting on the period's first day is not yet
}

TEST_P(CursoresSindicato, TabelaDeAnuidadeDaVersaoEmVigorNaCompetencia) {
  Sql("INSERT INTO ANUIDADE (CODIGOANUIDADE, DESCRANUIDADE) VALUES (4, 'Triênio')");
  const struct {
    pl::Variant inicio;
    double perc;
  } versoes[] = {{D(2023, 1, 1), 1}, {D(2024, 2, 1), 2}, {D(2024, 4, 1), 3}};
  // Version and item are inserted with the same start date, and the percentage 1, 2 or 3 marks the
  // version. March 2024 falls in the one of February, so 2 is expected.
  for (const auto& v : versoes) {
    Sql("INSERT INTO ANUIDADEHIST (CODIGOANUIDADE, DATAINICIAL, DATAEFEITO) VALUES (4, :D, :D)", v.inicio);
    Sql("INSERT INTO ANUIDADEITEM (CODIGOANUIDADE, DATAINICIAL, QTDEANOS, QTDMES, ANUIDADES, PERCVALOR) "
        "VALUES (4, :D, 3, 0, 1, :P)",
        pl::VarArrayOf({v.inicio, v.perc}));
  }
  TmoxOCalculo& calc = Calculo(1, pl::EncodeDate(2024, 3, 1));
  calc.CarregarCursorTabelaAnuidade();
  TCalculoContainer& c = calc.Container();
  ASSERT_EQ(c.curTabelaAnuidade->RecordCount(), 1);
  EXPECT_DOUBLE_EQ(MapTabelaAnuidade->PercValor->AsFloat(), 2);
  // No insert above gives a salary band option or code, yet the loader must deliver "0" and 0 in
  // these columns.
  EXPECT_EQ(MapTabelaAnuidade->OpvlrFaixaSalAnuidade->AsString(), "0");
  EXPECT_EQ(MapTabelaAnuidade->CodigoFaixaSalario->AsInteger(), 0);
  // The loader also prepares a second dataset with its own map, which must carry the joined
  // description too.
  ASSERT_TRUE(c.ClonecurTabelaAnuidade);
  EXPECT_EQ(MapCloneTabelaAnuidade->DescrAnuidade->AsString(), "Triênio");
}

TEST_P(CursoresSindicato, TabelaDeAnuidadeDoDissidioNaVersaoRegistradaNoHistorico) {
  Sql("INSERT INTO ANUIDADE (CODIGOANUIDADE, DESCRANUIDADE) VALUES (4, 'Triênio')");
  for (const auto& [inicio, perc] : std::vector<std::pair<pl::Variant, double>>{{D(2023, 1, 1), 1}, {D(2024, 2, 1), 2}})
    Sql("INSERT INTO ANUIDADEITEM (CODIGOANUIDADE, DATAINICIAL, QTDEANOS, QTDMES, ANUIDADES, PERCVALOR) "
        "VALUES (4, :D, 3, 0, 1, :P)",
        pl::VarArrayOf({inicio, perc}));
  // The union's convention names annuity 4; the monthly payroll of March recorded its 2023 version.
  Sql("INSERT INTO SINDCONVENCAO (CODIGOSIND, DATAEFEITO, CODIGOANUIDADE) VALUES (10, :D, 4)", D(2023, 6, 1));
  // The history row leads to the annuity through its union and convention, and its own item date
  // picks the version. The convention date recorded, 01/01/2024, need not equal the convention's
  // effect date of 01/06/2023.
  Sql("INSERT INTO HISTCALCULOMENSAL (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, SEQ, CODIGOSIND, "
      "DATASINDCONVENCAO, DATAANUIDADEITEM) VALUES (1, 1, 1, 1, 10, :C, :A)",
      pl::VarArrayOf({D(2024, 1, 1), D(2023, 1, 1)}));
  struct TCaso {
    int contrato;
    int linhas;
  };
  // Contract 2 has no history row, so it gets an empty table and not the version in force in
  // March.
  const TCaso casos[] = {{1, 1}, {2, 0}};
  for (const auto& caso : casos) {
    TmoxOCalculo& calc = Calculo(tncfFolhaDissidioColet, pl::EncodeDate(2024, 3, 1));
    TCalculoContainer& c = calc.Container();
    c.FTipoDctoCompl = 3;
    c.FCodigoEmpresa = 1;
    c.FCodigoFuncContr = caso.contrato;
    calc.CarregarCursorTabelaAnuidade();
    ASSERT_EQ(c.curTabelaAnuidade->RecordCount(), caso.linhas) << caso.contrato;
    if (caso.linhas == 1) { EXPECT_DOUBLE_EQ(MapTabelaAnuidade->PercValor->AsFloat(), 1); }
  }
  // A later vacation payment reads the history of its receipt: that of 25/03, second payment.
  Sql("UPDATE HISTCALCULOMENSAL SET DATAINICIALFERIAS = :F, SEQRECIBOFERIAS = 2", D(2024, 3, 25));
  // Calculo starts the period on 01/03, so the start date is moved to 25/03 and the receipt number
  // set to 2, matching the history row just updated. The recorded 2023 version gives 1; the
  // version in force in March would give 2.
  TmoxOCalculo& ferias = Calculo(tncfFerias, pl::EncodeDate(2024, 3, 1));
  TCalculoContainer& c = ferias.Container();
  c.FDataInicial = pl::EncodeDate(2024, 3, 25);
  c.FSeqReciboFerias = 2;
  c.FCodigoEmpresa = 1;
  c.FCodigoFuncContr = 1;
  ASSERT_TRUE(c.PeriodoEhFerias());
  ferias.CarregarCursorTabelaAnuidade();
  ASSERT_EQ(c.curTabelaAnuidade->RecordCount(), 1);
  EXPECT_DOUBLE_EQ(MapTabelaAnuidade->PercValor->AsFloat(), 1);
}

}  // namespace
