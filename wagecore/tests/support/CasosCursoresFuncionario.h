#pragma once
// Smaller per-employee cursors of the calculation run on a fresh database:
// apportionment, vouchers and loans, meal and transport vouchers, FGTS of the
// previous month, 13th salaries of other periods, normative salaries, payroll
// debits and the recording sequences. Instantiated per database.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/payroll-records/Nmoxmaps.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/tests/support/FabricaDadosFolha.h"

namespace teste {

class CasosCursoresFuncionario : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  static pl::Variant D(int a, int m, int d) { return pl::Variant::FromDate(pl::EncodeDate(a, m, d)); }
  static void Sql(const std::string& texto, const pl::Variant& valores = pl::Variant()) {
    pl::ExecutarSQLDireto(texto, valores);
  }

  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    fab_.CenarioPadrao(pl::EncodeDate(2024, 3, 1));
    TContratoTeste terceiro;
    terceiro.Contrato = 3;  // not selected in the runs below
    fab_.Contrato(terceiro);
  }
  void TearDown() override {
    MapReciboIntermitente = nullptr;
    MapHisCalculo = nullptr;
    MapBeneficio = nullptr;
    calculo_.reset();
    pl::FecharConexao();
    db_.reset();
  }

  // A run of company 1 in March 2024 (paid in April) for contracts 1 and 2.
  TmoxOCalculo& Calculo(int tipo) {
    calculo_ = std::make_unique<TmoxOCalculo>();
    calculo_->FIDCalculo = ++id_;
    TCalculoContainer& c = calculo_->Container();
    c.FCodigoTipoCalc = static_cast<std::uint8_t>(tipo);
    c.FCodigoEmpresa = 1;
    c.FCompet = pl::EncodeDate(2024, 3, 1);
    c.FDataInicial = c.FCompet;
    c.FDataFinal = pl::EncodeDate(2024, 3, 31);
    c.FDataPgto = pl::EncodeDate(2024, 4, 5);
    c.FCodigoPerCalc = 1;
    c.FEmpresas = "1";
    for (int contrato : {1, 2})
      Sql("INSERT INTO CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR) VALUES (:I, 1, :F)",
          pl::VarArrayOf({calculo_->FIDCalculo, contrato}));
    return *calculo_;
  }

  // A one-row in-memory cursor of `n` columns with the given values.
  static std::unique_ptr<pl::TnClientDataSet> Linha(int n, const std::vector<std::pair<int, pl::Variant>>& valores) {
    auto ds = std::make_unique<pl::TnClientDataSet>();
    std::vector<pl::TFieldType> tipos(n, pl::ftInteger);
    for (const auto& [i, v] : valores)
      tipos[i] = v.Type() == pl::VarType::Date ? pl::ftDate : v.Type() == pl::VarType::String ? pl::ftString
                                                                                          : pl::ftInteger;
    for (int i = 0; i < n; ++i) ds->AddField("C" + std::to_string(i), tipos[i], tipos[i] == pl::ftString ? 20 : 0);
    ds->CreateDataSet();
    std::vector<pl::Variant> linha(n);
    for (const auto& [i, v] : valores) linha[i] = v;
    ds->AppendRecord(linha);
    ds->First();
    return ds;
  }

  static std::string Decimal(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", v);
    return b;
  }
  // The given columns of every row, as text.
  static std::vector<std::vector<std::string>> Linhas(pl::TnClientDataSet& ds, std::vector<int> colunas) {
    std::vector<std::vector<std::string>> r;
    for (ds.First(); !ds.Eof(); ds.Next()) {
      std::vector<std::string> l;
      for (int col : colunas) {
        pl::TField* f = ds.Fields(col);
        if (f->IsNull())
          l.push_back("-");
        else if (f->DataType() == pl::ftDate || f->DataType() == pl::ftDateTime || f->DataType() == pl::ftTimeStamp)
          l.push_back(pl::FormatDateTime("yyyy-mm-dd", f->AsDateTime()));
        else if (f->DataType() == pl::ftFloat || f->DataType() == pl::ftBCD || f->DataType() == pl::ftFMTBcd ||
                 f->DataType() == pl::ftCurrency)
          l.push_back(Decimal(f->AsFloat()));
        else
          l.push_back(f->AsString());
      }
      r.push_back(l);
    }
    return r;
  }
  using Tabela = std::vector<std::vector<std::string>>;

  std::unique_ptr<pl::TBancoTeste> db_;
  TFabricaDadosFolha fab_;
  std::unique_ptr<TmoxOCalculo> calculo_;
  int id_ = 1200;
};

// Assignments to other companies in the window of the period or of an
// intermittent receipt; apportionment rules by calculation type; the clone
// and the exceptions with the event's structure.
TEST_P(CasosCursoresFuncionario, RateioOutrasEmpresasEExcecoes) {
  struct {
    int contrato;
    pl::Variant inicio, fim;
    int outraEmp;
  } const atribuicoes[] = {
      {1, D(2024, 1, 1), D(2024, 2, 29), 10},  // ended before the period
      {1, D(2024, 3, 1), D(2024, 3, 15), 11},  // ends inside the period
      {1, D(2024, 3, 16), pl::Variant(), 12},  // open, covers the end
      {2, D(2024, 2, 1), D(2024, 4, 30), 13},  // covers the end
      {2, D(2024, 4, 1), pl::Variant(), 14},   // starts after the period
  };
  for (const auto& a : atribuicoes)
    Sql("INSERT INTO FUNCOUTRAEMP (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, CODIGOOUTEMP, "
        "CODIGOCENTROCUSTO) VALUES (1, :F, :I, :D, :O, 5)",
        pl::VarArrayOf({a.contrato, a.inicio, a.fim, a.outraEmp}));
  // Rules of contract 1 from January and from April; contract 2 from
  // February; termination of contract 2 on 20/02 with a complement.
  struct {
    int contrato, seq;
    pl::Variant compet;
    int outraEmp;
    double perc;
  } const regras[] = {{1, 1, D(2024, 1, 1), 20, 60}, {1, 2, D(2024, 1, 1), 21, 40}, {1, 3, D(2024, 4, 1), 22, 100},
                      {2, 1, D(2023, 12, 1), 23, 100}, {2, 2, D(2024, 2, 1), 24, 100}};
  for (const auto& r : regras)
    Sql("INSERT INTO FUNCRATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOOUTEMP, CODIGOCENTROCUSTO, "
        "CODIGOPROFTIPOAULA, PERCENTUAL, COMPETINICIAL) VALUES (1, :F, :S, :O, 7, 0, :P, :C)",
        pl::VarArrayOf({r.contrato, r.seq, r.outraEmp, r.perc, r.compet}));
  for (int complemento : {1, 2})
    Sql("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, TIPORESCISAO) "
        "VALUES (1, 2, :C, :D, 1)",
        pl::VarArrayOf({complemento, D(2024, 2, 20)}));

  TmoxOCalculo& calc = Calculo(1);
  TCalculoContainer& c = calc.Container();
  calc.SQLFuncOutraEmp();
  EXPECT_EQ(Linhas(*c.FcurFuncOutraEmp, {1, 4}), (Tabela{{"1", "11"}, {"1", "12"}, {"2", "13"}}));
  ASSERT_EQ(c.FcurFuncOutraEmp->FieldCount(), 7);

  // An intermittent convocation reads the window of its receipt.
  TmoxOCalculo& interm = Calculo(40);
  TCalculoContainer& ci = interm.Container();
  ci.FcodigoConvocacao = 3;
  ci.FcurReciboIntermitente = std::make_unique<pl::TnClientDataSet>();
  ci.FcurReciboIntermitente->AddField("DataInicial", pl::ftDate);
  ci.FcurReciboIntermitente->AddField("DataFinal", pl::ftDate);
  ci.FcurReciboIntermitente->CreateDataSet();
  ci.FcurReciboIntermitente->AppendRecord({D(2024, 4, 1), D(2024, 4, 10)});
  MapReciboIntermitente = &ci.FcurReciboIntermitente->Map<TMapReciboIntermitente>();
  interm.SQLFuncOutraEmp();
  EXPECT_EQ(Linhas(*ci.FcurFuncOutraEmp, {1, 4}), (Tabela{{"1", "12"}, {"2", "13"}, {"2", "14"}}));
  MapReciboIntermitente = nullptr;

  // Rules by calculation type: the latest competence up to March; at the
  // termination date, once per rule even with a complement; every rule.
  const struct {
    int tipo;
    Tabela esperado;
  } casos[] = {
      {1, {{"1", "20", "60.00"}, {"1", "21", "40.00"}, {"2", "24", "100.00"}}},
      {60, {{"2", "24", "100.00"}}},
      {50, {{"1", "20", "60.00"}, {"1", "21", "40.00"}, {"1", "22", "100.00"}, {"2", "23", "100.00"},
            {"2", "24", "100.00"}}},
  };
  for (const auto& caso : casos) {
    TmoxOCalculo& r = Calculo(caso.tipo);
    r.SQLFuncRateio();
    r.ClonaCurFuncRateio();
    EXPECT_EQ(Linhas(*r.Container().FcurFuncRateio, {1, 2, 4}), caso.esperado) << caso.tipo;
    ASSERT_TRUE(r.Container().FCloneCurFuncRateio);
    EXPECT_EQ(r.Container().FCloneCurFuncRateio->RecordCount(), r.Container().FcurFuncRateio->RecordCount());
  }
  // The clone finds a rule by its five keys.
  TmoxOCalculo& r = Calculo(1);
  r.SQLFuncRateio();
  r.ClonaCurFuncRateio();
  EXPECT_TRUE(r.Container().FCloneCurFuncRateio->FindKey({1, 1, 21, 7, 0}));
  EXPECT_DOUBLE_EQ(r.Container().FCloneCurFuncRateio->Fields(4)->AsFloat(), 40);

  // Exceptions with the event's structure, opened once.
  TEventoTeste e;
  e.Codigo = 300;
  e.Estrutura = "01.01.01";
  e.Descricao = "Evento 300";
  fab_.Evento(e);
  Sql("INSERT INTO FUNCEXCECAO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEVENTO, COMPETINICIAL, SEQ, CODIGOOUTEMP, "
      "CODIGOCENTROCUSTO, PERCENTUAL, CODIGOPROFTIPOAULA) VALUES (1, 2, 300, :C, 1, 30, 9, 100, 0)",
      D(2024, 1, 1));
  r.SQLFuncExcecao();
  ASSERT_EQ(r.Container().FcurFuncExcecao->FieldCount(), 9);
  EXPECT_EQ(Linhas(*r.Container().FcurFuncExcecao, {1, 2, 3, 7, 8}),
            (Tabela{{"2", "300", "30", "2024-01-01", "01.01.01"}}));
  pl::TnClientDataSet* antes = r.Container().FcurFuncExcecao.get();
  r.SQLFuncExcecao();
  EXPECT_EQ(r.Container().FcurFuncExcecao.get(), antes);
}

// The three voucher texts: 24 columns, the row kinds each calculation type
// reads, the advance's net value and no advance repeated per instalment.
TEST_P(CasosCursoresFuncionario, ValesEEmprestimosPorTipoDeCalculo) {
  Sql("INSERT INTO TIPOVALE (CODIGOEMPRESA, CODIGOTIPOVALE, CODIGOEVENTO, CODIGOEVENTOFERIAS, DESCONTARESCISAO, "
      "TPDESC) VALUES (1, 1, 401, 402, 2, 0)");
  Sql("INSERT INTO TIPOVALE (CODIGOEMPRESA, CODIGOTIPOVALE, CODIGOEVENTO, DESCONTARESCISAO, TPDESC) "
      "VALUES (1, 98, 403, 3, 1)");
  // Contract 1: a loan of 3 instalments (Feb-Apr, discounted by the payroll).
  Sql("INSERT INTO VALE (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAVALE, SEQ, CODIGOTIPOVALE, VALORLIQUIDO, NUMEROPARCELA, "
      "COMPETINICIAL, VALORBRUTO, DESCONTOIR, TOTALPARCELAS) VALUES (1, 1, :D, 1, 1, 300, 3, :C, 300, 0, 3)",
      pl::VarArrayOf({D(2024, 1, 20), D(2024, 2, 1)}));
  for (int mes : {2, 3, 4})
    Sql("INSERT INTO VALEPARCELA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAVALE, SEQ, COMPET, TIPODESCONTO, VALORPARCELA) "
        "VALUES (1, 1, :D, 1, :C, 1, 100)",
        pl::VarArrayOf({D(2024, 1, 20), D(2024, mes, 1)}));
  // Contract 2: an advance granted in the payment month (April) with two
  // instalments, its net value given by the loan amount.
  Sql("INSERT INTO VALE (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAVALE, SEQ, CODIGOTIPOVALE, VALORLIQUIDO, NUMEROPARCELA, "
      "VALORBRUTO, DESCONTOIR, VALOREMPRESTIMO, POSSUIIRRF) VALUES (1, 2, :D, 1, 1, 150, 2, 200, 12.5, 180, '1')",
      D(2024, 4, 2));
  for (int mes : {5, 6})
    Sql("INSERT INTO VALEPARCELA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAVALE, SEQ, COMPET, TIPODESCONTO, VALORPARCELA) "
        "VALUES (1, 2, :D, 1, :C, 1, 75)",
        pl::VarArrayOf({D(2024, 4, 2), D(2024, mes, 1)}));
  // Contract 2: a type-98 voucher with a start date, instalment in March.
  Sql("INSERT INTO VALE (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAVALE, SEQ, CODIGOTIPOVALE, NUMEROPARCELA, DATAINICIAL) "
      "VALUES (1, 2, :D, 2, 98, 1, :D)",
      D(2024, 2, 10));
  Sql("INSERT INTO VALEPARCELA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAVALE, SEQ, COMPET, TIPODESCONTO, VALORPARCELA) "
      "VALUES (1, 2, :D, 2, :C, 1, 40)",
      pl::VarArrayOf({D(2024, 2, 10), D(2024, 3, 10)}));

  const struct {
    int tipo;
    Tabela esperado;  // contract, kind, compet, instalment value, net value
  } casos[] = {
      // Monthly: March instalment of the loan, the advance of April once,
      // the type-98 instalment inside the period.
      {1,
       {{"1", "1", "2024-03-01", "100.00", "0.00"},
        {"2", "2", "2024-04-02", "0.00", "180.00"},
        {"2", "4", "2024-03-10", "40.00", "0.00"}}},
      // Termination: instalments from March on (the type discounts the rest),
      // the advance, type 98 from the period start on.
      {60,
       {{"1", "1", "2024-03-01", "100.00", "0.00"},
        {"1", "1", "2024-04-01", "100.00", "0.00"},
        {"2", "1", "2024-05-01", "75.00", "0.00"},
        {"2", "1", "2024-06-01", "75.00", "0.00"},
        {"2", "2", "2024-04-02", "0.00", "180.00"},
        {"2", "4", "2024-03-10", "40.00", "0.00"}}},
  };
  for (const auto& caso : casos) {
    TmoxOCalculo& calc = Calculo(caso.tipo);
    calc.SQLVale();
    pl::TnClientDataSet& v = *calc.Container().FcurVale;
    ASSERT_EQ(v.FieldCount(), 24) << caso.tipo;
    EXPECT_EQ(Linhas(v, {1, 2, 3, 7, 11}), caso.esperado) << caso.tipo;
    // Positions the readers use on the advance row.
    ASSERT_TRUE(v.Locate("CODIGOFUNCCONTR;IRRFVALE", pl::VarArrayOf({2, 2})));
    EXPECT_EQ(v.Fields(5)->AsInteger(), 401);
    EXPECT_EQ(v.Fields(6)->AsInteger(), 402);
    EXPECT_TRUE(v.Fields(8)->AsBoolean());
    EXPECT_DOUBLE_EQ(v.Fields(9)->AsFloat(), 200);
    EXPECT_DOUBLE_EQ(v.Fields(10)->AsFloat(), 12.5);
    EXPECT_EQ(v.Fields(12)->AsInteger(), caso.tipo == 1 ? 1 : 2);
    EXPECT_EQ(v.Fields(14)->AsInteger(), 2);
    EXPECT_EQ(pl::DateOf(v.Fields(15)->AsDateTime()), pl::EncodeDate(2024, 4, 2));
    EXPECT_EQ(v.Fields(21)->AsInteger(), 1);
    if (caso.tipo == 60) { EXPECT_EQ(v.Fields(17)->AsString(), "0"); }
  }
  // Any other type: the loan's March instalment, the advance, type 98, and
  // the instalments of the latest competence of type-98 vouchers dated
  // before March (TPDESC 1), without repeated rows.
  TmoxOCalculo& calc = Calculo(50);
  calc.SQLVale();
  EXPECT_EQ(Linhas(*calc.Container().FcurVale, {1, 2, 3, 7}),
            (Tabela{{"1", "1", "2024-03-01", "100.00"},
                    {"2", "2", "2024-04-02", "0.00"},
                    {"2", "4", "2024-03-10", "40.00"},
                    {"2", "4", "2024-03-10", "40.00"}}));
}

// Meal, transport and benefit vouchers, by the company's settings.
TEST_P(CasosCursoresFuncionario, RefeicaoTransporteEBeneficio) {
  for (const auto& [contrato, mes, valor, qtde] :
       std::vector<std::tuple<int, int, double, int>>{{1, 3, 20, 10}, {1, 4, 22, 5}, {2, 4, 10, 3}, {3, 3, 99, 1}})
    Sql("INSERT INTO REFEICAOQTDEDET (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPETREFEICAO, CODIGOESCALAREFEICAO, "
        "DATAREFEICAO, CODIGOOUTEMP, CODIGOTIPOREFEICAO, QTDEREFEICAO, VALORREFEICAO) "
        "VALUES (1, :F, :C, 5, :D, 1, 1, :Q, :V)",
        pl::VarArrayOf({contrato, D(2024, mes, 1), D(2024, mes, 2), qtde, valor}));
  Sql("INSERT INTO REFEICAOQTDE (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPETREFEICAO, CODIGOESCALAREFEICAO) "
      "VALUES (1, 1, :C, 5)",
      D(2024, 4, 1));
  Sql("INSERT INTO FUNCESCALAVALEREFEICAO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALAREFEICAO) "
      "VALUES (1, 2, :D, 4)",
      D(2023, 1, 1));
  Sql("INSERT INTO FUNCESCALAVALEREFEICAO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, "
      "CODIGOESCALAREFEICAO) VALUES (1, 1, :D, :F, 5)",
      pl::VarArrayOf({D(2023, 1, 1), D(2024, 2, 28)}));
  const struct {
    int utilRefeicao;
    Tabela totais;
    bool abreQtde;
  } casos[] = {{2, {{"1", "200.00"}}, false}, {4, {{"1", "110.00"}, {"2", "30.00"}}, true}};
  for (const auto& caso : casos) {
    TmoxOCalculo& calc = Calculo(1);
    TCalculoContainer& c = calc.Container();
    c.FcurCfgEmpresaMox = Linha(40, {{18, caso.utilRefeicao}});
    calc.SQLFuncEscalaValeRefeicao();
    calc.SQLRefeicao();
    calc.SQLRefeicaoQtde();
    EXPECT_EQ(Linhas(*c.FcurFuncEscalaValeRefeicao, {1, 2}), (Tabela{{"2", "4"}}));
    EXPECT_EQ(Linhas(*c.FcurRefeicao, {1, 2}), caso.totais) << caso.utilRefeicao;
    ASSERT_EQ(static_cast<bool>(c.FcurRefeicaoQtde), caso.abreQtde);
    if (caso.abreQtde) { EXPECT_EQ(Linhas(*c.FcurRefeicaoQtde, {0, 1}), (Tabela{{"1", "1"}})); }
  }

  Sql("INSERT INTO QTDEVTRANSPDET (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, CODIGOESCVT, CODIGOLINHAVT, DATA, "
      "QTDEPASSE, VALORPASSE) VALUES (1, 2, :C, 1, 1, :D, 44, 4.4)",
      pl::VarArrayOf({D(2024, 3, 1), D(2024, 3, 1)}));
  Sql("INSERT INTO QTDEVTRANSPDET (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, CODIGOESCVT, CODIGOLINHAVT, DATA, "
      "QTDEPASSE, VALORPASSE) VALUES (1, 2, :C, 1, 2, :D, 2, 5)",
      pl::VarArrayOf({D(2024, 3, 1), D(2024, 3, 1)}));
  TmoxOCalculo& calc = Calculo(1);
  calc.SQLValeTransp();
  EXPECT_EQ(Linhas(*calc.Container().FcurValeTransp, {0, 1, 2}), (Tabela{{"1", "2", "203.60"}}));

  // Benefits of the competence (UTILBENEFICIO 2) or of the next month.
  for (int mes : {3, 4}) {
    Sql("INSERT INTO BENEFICIOQTDE (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, CODIGOESCALABENEFICIO) VALUES (1, 1, :C, 8)",
        D(2024, mes, 1));
    Sql("INSERT INTO BENEFICIOQTDEDET (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, CODIGOOUTEMP, TIPOBENEFICIO, DATABENEFICIO, "
        "QTDEBENEFICIO, VALORBENEFICIO) VALUES (1, 1, :C, 1, 1, :C, 2, :V)",
        pl::VarArrayOf({D(2024, mes, 1), mes * 10.0}));
  }
  for (const auto& [util, total] : std::vector<std::pair<int, double>>{{2, 60}, {4, 80}}) {
    TmoxOCalculo& b = Calculo(1);
    b.Container().FcurCfgEmpresaMox = Linha(40, {{32, util}});
    b.SQLBeneficio();
    ASSERT_NE(MapBeneficio, nullptr);
    ASSERT_EQ(b.Container().FcurBeneficio->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(MapBeneficio->TotalBeneficio.Field()->AsFloat(), total) << util;
  }
}

// FGTS with a process: the previous month whole, the month calculated only
// for the 13th salary; re-run for another employee on the same cursor.
TEST_P(CasosCursoresFuncionario, FGTSDoMesAnteriorReexecutadoPorFuncionario) {
  TPeriodoTeste fev;
  fev.Codigo = 2;
  fev.Compet = pl::EncodeDate(2024, 2, 1);
  fab_.Periodo(fev);
  const struct {
    int contrato, periodo, seq;
    const char* processo;
    double valor;
  } impostos[] = {{1, 2, 1, "1", 80}, {1, 2, 2, "1", 20}, {1, 2, 3, "0", 1000}, {1, 1, 1, "1", 50}, {2, 2, 1, "1", 7}};
  for (const auto& i : impostos)
    Sql("INSERT INTO IMPOSTOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, COMPROCESSO, "
        "VALORFGTSNORM, VALORFGTS13, VALORADICFGTSNORM, VALORADICFGTS13, BASEFGTSNORM, BASEFGTS13) "
        "VALUES (1, :P, :F, :S, :X, :V, :V, :V, :V, :V, :V)",
        pl::VarArrayOf({i.periodo, i.contrato, i.seq, i.processo, i.valor}));
  TmoxOCalculo& calc = Calculo(60);
  TCalculoContainer& c = calc.Container();
  c.FCodigoFuncContr = 1;
  calc.SQLFGTS();
  pl::TnClientDataSet* cursor = c.FcurFGTS.get();
  EXPECT_EQ(Linhas(*cursor, {0, 1, 2, 3, 4, 5, 6, 7}),
            (Tabela{{"100.00", "100.00", "100.00", "100.00", "100.00", "100.00", "1", "2024-02-01"},
                    {"0.00", "50.00", "0.00", "50.00", "0.00", "50.00", "1", "2024-03-01"}}));
  c.FCodigoFuncContr = 2;
  calc.SQLFGTS();
  EXPECT_EQ(c.FcurFGTS.get(), cursor);
  EXPECT_FALSE(c.FcurFGTS->Eof());  // on its first row
  EXPECT_EQ(Linhas(*c.FcurFGTS, {0, 7}), (Tabela{{"7.00", "2024-02-01"}}));
}

// 13th salaries of type 23 in another period of the year; advances, grouped
// complements and bonuses leave the cursor as it was.
TEST_P(CasosCursoresFuncionario, DecimoTerceiroEmOutroPeriodo) {
  for (const auto& [codigo, compet] : std::vector<std::pair<int, pl::TDateTime>>{
           {5, pl::EncodeDate(2024, 2, 1)}, {6, pl::EncodeDate(2023, 11, 1)}}) {
    TPeriodoTeste p;
    p.Codigo = codigo;
    p.TipoCalc = 23;
    p.Compet = compet;
    fab_.Periodo(p);
  }
  for (const auto& [contrato, periodo] : std::vector<std::pair<int, int>>{{1, 5}, {2, 6}, {3, 5}})
    Sql("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES (1, :F, :P)",
        pl::VarArrayOf({contrato, periodo}));
  TmoxOCalculo& calc = Calculo(21);
  calc.SQLFunc13();
  EXPECT_EQ(Linhas(*calc.Container().FcurFunc13, {0, 1, 2}), (Tabela{{"1", "1", "5"}}));
  for (int tipo : {8, 9, 15}) {
    TmoxOCalculo& outro = Calculo(tipo);
    outro.SQLFunc13();
    EXPECT_FALSE(outro.Container().FcurFunc13) << tipo;
  }
}

// Normative salaries of the union filtered by the union's flags, at the
// latest start not after the period's end.
TEST_P(CasosCursoresFuncionario, SalarioNormativoPelasRegrasDoSindicato) {
  const struct {
    int dissidio, seq;
    pl::Variant inicio;
    double salario;
    pl::Variant sinalMeses, meses, sinalAnos, anos, categoria, cargo;
  } normativos[] = {
      {0, 1, D(2023, 1, 1), 1000, {}, {}, {}, {}, {}, {}},                    // superseded
      {0, 1, D(2024, 1, 1), 1400, {}, {}, {}, {}, {}, {}},                    // any employee
      {0, 2, D(2024, 1, 1), 1500, 1, 24, {}, {}, {}, {}},                     // over 24 months of service
      {0, 3, D(2024, 1, 1), 1600, 2, 12, {}, {}, {}, {}},                     // under 12 months
      {0, 4, D(2024, 1, 1), 1700, {}, {}, 3, 30, {}, {}},                     // exactly 30 years old
      {0, 5, D(2024, 1, 1), 1800, {}, {}, {}, {}, std::string("9"), {}},      // category 9
      {0, 6, D(2024, 1, 1), 1900, {}, {}, {}, {}, {}, 44},                    // position 44
      {7, 1, D(2024, 2, 1), 2000, {}, {}, {}, {}, {}, {}},                    // agreement 7
      {0, 1, D(2024, 4, 1), 3000, {}, {}, {}, {}, {}, {}},                    // after the period
  };
  for (const auto& n : normativos)
    Sql("INSERT INTO NORMATIVODET (CODIGOSIND, CODIGOSINDDISSIDIO, SEQ, DATAINICIAL, SALARIONORMAT, SINALMESES, "
        "MESES, SINALANOS, ANOS, CATEGORIA, CODIGOCARGO) VALUES (10, :P1, :P2, :P3, :P4, :P5, :P6, :P7, :P8, :P9, :P10)",
        pl::VarArrayOf({n.dissidio, n.seq, n.inicio, n.salario, n.sinalMeses, n.meses, n.sinalAnos, n.anos,
                        n.categoria, n.cargo}));
  const auto flags = [](bool meses, bool anos, bool cargo, bool categ) {
    return std::vector<std::pair<int, pl::Variant>>{{0, 10},
                                                     {58, std::string(meses ? "1" : "0")},
                                                     {59, std::string(anos ? "1" : "0")},
                                                     {60, std::string(cargo ? "1" : "0")},
                                                     {61, std::string(categ ? "1" : "0")},
                                                     {62, std::string("0")}};
  };
  const struct {
    const char* nome;
    bool meses, anos, cargo, categ;
    int dissidio;
    std::vector<std::string> salarios;
  } casos[] = {
      // No filter: every row of the latest start of each agreement.
      {"sem filtro", false, false, false, false, 0,
       {"2000.00", "1900.00", "1800.00", "1700.00", "1600.00", "1500.00", "1400.00"}},
      // 50 months of service, 30 years old, position 44, category 9.
      // Over 12 months of service the "under 12" row (sign 2: 12 < months)
      // stays and the "over 24" one (sign 1: 24 > months) goes.
      {"todos", true, true, true, true, 0, {"2000.00", "1900.00", "1800.00", "1700.00", "1600.00", "1400.00"}},
      {"meses", true, false, false, false, 0,
       {"2000.00", "1900.00", "1800.00", "1700.00", "1600.00", "1400.00"}},
      {"dissidio", false, false, false, false, 7, {"2000.00"}},
  };
  for (const auto& caso : casos) {
    TmoxOCalculo& calc = Calculo(1);
    TCalculoContainer& c = calc.Container();
    c.FCodigoSindDissidioEmp = caso.dissidio;
    c.curSindicato = Linha(121, flags(caso.meses, caso.anos, caso.cargo, caso.categ));
    // Admitted 15/01/2020 (50 months), born 31/03/1994 (30 on the last day).
    c.FcurFuncionario = Linha(12, {{4, D(2020, 1, 15)}, {7, D(1994, 3, 31)}, {8, std::string("9")}});
    c.FcurFuncCargo = Linha(4, {{2, 44}});
    c.FcurFuncEscala = Linha(5, {{3, 2}});
    calc.SQLNormativoDet();
    std::vector<std::string> salarios;
    for (const auto& l : Linhas(*c.curNormativoDet, {1})) salarios.push_back(l[0]);
    EXPECT_EQ(salarios, caso.salarios) << caso.nome;
  }
  // Whole years and months reached the list.
  pl::TParams& prm = calculo_->ListaParametros("prmNormativoDet");
  EXPECT_EQ(prm.ParamByName("Anos").AsInteger(), 30);
  EXPECT_EQ(prm.ParamByName("CodigoCateg").AsString(), "9");
  EXPECT_EQ(prm.ParamByName("CodigoCargo").AsInteger(), 44);
}

// Payroll debits of the period's movement type; overdue debits one per row
// with their credits.
TEST_P(CasosCursoresFuncionario, DebitosDaFolhaEVencidos) {
  const struct {
    int chave, contrato, periodo, tipoMov, situacao;
    pl::Variant protocolo, vencimento;
    double valor;
  } debitos[] = {
      {1, 1, 1, 1, 2, {}, D(2024, 2, 10), 50},  // settled: found
      {2, 2, 1, 1, 1, 77, D(2024, 2, 10), 50},  // open with a protocol: found; same due date and value
      {3, 2, 1, 1, 1, {}, D(2024, 2, 10), 50},  // open: not found; overdue like 2
      {4, 1, 1, 3, 2, {}, D(2024, 3, 1), 30},   // advance movement; due on the competence
      {5, 1, 1, 3, 3, {}, D(2024, 1, 1), 10},   // settled (3): not overdue
  };
  for (const auto& d : debitos)
    Sql("INSERT INTO DEBITOFOLHA (CHAVEDEBITOFOLHA, CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, TIPOMOVIMENTO, "
        "SITUACAODEBITO, CODIGOPROTOCOLO, DATAVENCIMENTO, VALORDEBITO) VALUES (:K, 1, :F, :P, :T, :S, :X, :V, :D)",
        pl::VarArrayOf({d.chave, d.contrato, d.periodo, d.tipoMov, d.situacao, d.protocolo, d.vencimento, d.valor}));
  Sql("INSERT INTO CREDITOFOLHA (CHAVECREDITOFOLHA, CHAVEDEBITOFOLHA, VALORCREDITO) VALUES (1, 2, 15)");
  Sql("INSERT INTO CREDITOFOLHA (CHAVECREDITOFOLHA, CHAVEDEBITOFOLHA, VALORCREDITO) VALUES (2, 2, 5)");
  TmoxOCalculo& calc = Calculo(1);
  calc.SQLDebitoFolha();
  TCalculoContainer& c = calc.Container();
  EXPECT_EQ(Linhas(*c.FcurDebitoFolha, {0, 1}), (Tabela{{"1", "1"}, {"1", "2"}}));
  Tabela vencidos = Linhas(*c.FcurDebitoFolhaVencido, {1, 2, 3, 4, 5});
  std::sort(vencidos.begin(), vencidos.end());
  EXPECT_EQ(vencidos, (Tabela{{"1", "1", "2024-02-10", "50.00", "-"},
                              {"2", "1", "2024-02-10", "50.00", "-"},
                              {"2", "1", "2024-02-10", "50.00", "20.00"}}));
  // A type without a movement selects no debit.
  TmoxOCalculo& provisao = Calculo(70);
  provisao.SQLDebitoFolha();
  EXPECT_EQ(provisao.Container().FcurDebitoFolha->RecordCount(), 0);
}

// The recording sequences and recorded values, re-run with the list's
// values; the insurance classes and regional minimum wages.
TEST_P(CasosCursoresFuncionario, SequenciasEValoresGravados) {
  TPeriodoTeste compl7;
  compl7.Codigo = 8;
  compl7.TipoCalc = 7;
  compl7.Compet = pl::EncodeDate(2024, 3, 1);
  fab_.Periodo(compl7);
  Sql("UPDATE PERIODOCALCULO SET CODIGOPERCALCCOMPL = 1 WHERE CODIGOPERCALCULO = 8");
  for (const auto& [seq, benef, periodo, valor] :
       std::vector<std::tuple<int, int, int, double>>{{1, 1, 1, 300}, {2, 2, 1, 100}, {3, 1, 8, 9}})
    Sql("INSERT INTO CALCULOPENSAO (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, CODIGOBENEF, CODIGOESTRUT, "
        "VALORPENSAO) VALUES (1, 1, :S, :P, :B, '97.02.01', :V)",
        pl::VarArrayOf({seq, periodo, benef, valor}));
  Sql("INSERT INTO IRRFFOLHA (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, ORIGEMIRRF) VALUES (1, 2, 4, 1)");
  Sql("INSERT INTO CALCULOFUNCPLANOSAUDE (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, CODIGOOUTEMP, "
      "CODIGODEPEND, TIPODESPESA, VALOR) VALUES (1, 1, 1, 1, 0, 2, 1, 45.5)");

  TmoxOCalculo& calc = Calculo(7);
  TCalculoContainer& c = calc.Container();
  // The alimony sequence of contract 1, then of contract 2 (none yet).
  pl::TParams& pensao = calc.ListaParametros("prmCalculoPensao");
  pensao.Items(0).SetAsInteger(1);
  pensao.Items(1).SetAsInteger(1);
  pensao.Items(2).SetAsInteger(2);
  calc.SQLCalculoPensao();
  EXPECT_EQ(c.FcurCalculoPensao->Fields(0)->AsInteger(), 3);
  EXPECT_EQ(c.FcurCalculoPensao->Fields(1)->AsInteger(), 2);
  pl::TnClientDataSet* cursor = c.FcurCalculoPensao.get();
  pensao.Items(1).SetAsInteger(2);
  calc.SQLCalculoPensao();
  EXPECT_EQ(c.FcurCalculoPensao.get(), cursor);
  EXPECT_EQ(c.FcurCalculoPensao->Fields(0)->AsInteger(), 0);  // first sequence is 1

  pl::TParams& irrf = calc.ListaParametros("prmIRRFFolha");
  irrf.Items(0).SetAsInteger(1);
  irrf.Items(1).SetAsInteger(2);
  irrf.Items(2).SetAsInteger(1);
  calc.SQLIRRFFolhaSeq();
  EXPECT_EQ(c.FcurIRRFFolhaSeq->Fields(0)->AsInteger(), 4);

  // What the complemented calculation (period 1) recorded for beneficiary 1.
  pl::TParams& ins = calc.ListaParametros("prmCalculoPensaoIns");
  ins.ParamByName("CodigoEmpresa").SetAsInteger(1);
  ins.ParamByName("CodigoFuncContr").SetAsInteger(1);
  ins.ParamByName("CodigoPerCalculo").SetAsInteger(8);
  ins.ParamByName("CodigoBenef").SetAsInteger(1);
  ins.ParamByName("CodigoEstrut").SetAsString("97.02.01");
  calc.SQLCalculoPensaoCompl();
  ASSERT_EQ(c.FcurCalculoPensaoCompl->RecordCount(), 1);
  EXPECT_DOUBLE_EQ(c.FcurCalculoPensaoCompl->Fields(1)->AsFloat(), 300);

  pl::TParams& plano = calc.ListaParametros("prmCalculoFuncPlanoSaude");
  plano.Items(0).SetAsInteger(1);
  plano.Items(1).SetAsInteger(1);
  plano.Items(2).SetAsInteger(1);
  calc.SQLCalculoFuncPlanoSaudeCompl();
  EXPECT_EQ(Linhas(*c.FcurCalculoFuncPlanoSaudeCompl, {0, 1, 3, 4, 5}),
            (Tabela{{"1", "1", "2", "1", "45.50"}}));

  Sql("INSERT INTO SEGUROCLASSE (CODIGOSEGURO, FAIXAINICIAL, TIPOBASE, TIPOCOBRANCA, VALORMINIMO, VALORMAXIMO, "
      "FAIXAFINAL, PERCVALOR) VALUES (3, 0, 1, 1, 5, 50, 1000, 2.5)");
  calc.SQLSeguro();
  ASSERT_EQ(c.FcurSeguro->FieldCount(), 8);
  EXPECT_EQ(c.FcurSeguro->Fields(3)->AsInteger(), 1);
  EXPECT_DOUBLE_EQ(c.FcurSeguro->Fields(6)->AsFloat(), 1000);
  EXPECT_DOUBLE_EQ(c.FcurSeguro->Fields(7)->AsFloat(), 2.5);

  for (const auto& [inicio, fim, valor] : std::vector<std::tuple<pl::Variant, pl::Variant, double>>{
           {D(2023, 1, 1), D(2023, 12, 31), 1500}, {D(2024, 1, 1), D(2024, 3, 10), 1600}, {D(2024, 3, 11), {}, 1700},
           {D(2024, 4, 1), {}, 1800}})
    Sql("INSERT INTO SALARIOMINREG (SIGLAESTADO, CODIGOCATEG, DATAINICIAL, DATAFINAL, VALORSALARIO) "
        "VALUES ('PR', 1, :I, :F, :V)",
        pl::VarArrayOf({inicio, fim, valor}));
  calc.SQLSalarioMinReg();
  EXPECT_EQ(Linhas(*c.FcurSalarioMinReg, {0, 4}), (Tabela{{"PR", "1700.00"}, {"PR", "1600.00"}}));
}

}  // namespace teste
