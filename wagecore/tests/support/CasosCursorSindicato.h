#pragma once
// Cases of the union settings cursor of the calculation run (one row per
// union, read by position), run unchanged on Firebird and on PostgreSQL.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/payroll-records/Nmoxmaps.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/tests/ContainerTesteApoio.h"
#include "wagecore/tests/support/FabricaDadosFolha.h"

namespace teste {

// Positions of the union cursor that these cases look at.
enum : int {
  csCodigo = 0,
  csPgtoFeriasMensal = 3,
  csPgtoFeriasHorista = 4,
  csPercAdicNot = 22,
  csValorSocioContrib = 30,
  csNormatBasico = 57,
  csDescontaAdmAssist = 90,
  csDataConvencao = 108,
  csDataContrib1 = 109,
  csDataNormativo = 115,
  csDissidio = 116,
};

class CasosCursorSindicato : public ::testing::TestWithParam<pl::TTipoCon> {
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
    Sql("INSERT INTO SINDICATO (CODIGOSIND, NOMESIND) VALUES (10, 'COMERCIARIOS')");
    Sql("INSERT INTO SINDICATO (CODIGOSIND, NOMESIND) VALUES (20, 'METALURGICOS')");
    // Agreements of union 10 (start, effective, vacation pay forms, night
    // additional): one of 2022; one of 2023; one started after March 2024 but
    // in force from March; one from May 2024.
    struct {
      pl::Variant inicio, efeito;
      int mensal, horista;
      double adicNot;
    } const convencoes[] = {{D(2022, 5, 1), D(2022, 5, 1), 1, 1, 15},
                            {D(2023, 5, 1), D(2023, 5, 1), 5, 2, 20},
                            {D(2024, 4, 10), D(2024, 3, 1), 4, 1, 25},
                            {D(2024, 5, 1), D(2024, 5, 1), 3, 3, 30}};
    for (const auto& v : convencoes)
      Sql("INSERT INTO SINDCONVENCAO (CODIGOSIND, DATAINICIAL, DATAEFEITO, TIPOPGTOFERIASMENSAL, "
          "TIPOPGTOFERIASHORISTA, PERCADICNOT, CODIGOANUIDADE) VALUES (10, :I, :E, :M, :H, :P, 4)",
          pl::VarArrayOf({v.inicio, v.efeito, v.mensal, v.horista, v.adicNot}));
    // Union 20: two agreements on the same start date; the later effective one wins.
    Sql("INSERT INTO SINDCONVENCAO (CODIGOSIND, DATAINICIAL, DATAEFEITO, PERCADICNOT) VALUES (20, :I, :E, 40)",
        pl::VarArrayOf({D(2024, 1, 1), D(2023, 12, 1)}));
    Sql("INSERT INTO SINDCONVENCAO (CODIGOSIND, DATAINICIAL, DATAEFEITO, PERCADICNOT) VALUES (20, :I, :E, 45)",
        pl::VarArrayOf({D(2024, 1, 1), D(2024, 1, 1)}));
    // Union contribution (kind 1) of union 10: 2022, 2023 and one started in
    // April 2024 in force from March.
    struct {
      pl::Variant inicio, efeito;
      double valor;
    } const contribuicoes[] = {
        {D(2022, 3, 1), D(2022, 3, 1), 0.5}, {D(2023, 3, 1), D(2023, 3, 1), 1}, {D(2024, 4, 1), D(2024, 3, 1), 2}};
    for (const auto& v : contribuicoes)
      Sql("INSERT INTO SINDCONTRIB (CODIGOSIND, CONTRIBSIND, DATAINICIAL, DATAEFEITO, MESREFERENCIA, TIPOCONTRIB, "
          "VALORSOCIO) VALUES (10, 1, :I, :E, 3, 1, :V)",
          pl::VarArrayOf({v.inicio, v.efeito, v.valor}));
    Sql("INSERT INTO SINDCONTRIB (CODIGOSIND, CONTRIBSIND, DATAINICIAL, DATAEFEITO, TIPOCONTRIB, VALORSOCIO, "
        "DESCONTADMASSISTENCIAL) VALUES (10, 2, :I, :I, 1, 3, '2')",
        D(2023, 1, 1));
    // Normative rules: the union's own (code 0) and those of adjustment 7.
    struct {
      int dissidio;
      pl::Variant inicio;
      double basico;
    } const normativos[] = {
        {0, D(2023, 5, 1), 1500}, {0, D(2024, 3, 20), 1520}, {7, D(2024, 3, 15), 1550}, {7, D(2024, 6, 1), 1600}};
    for (const auto& v : normativos)
      Sql("INSERT INTO SINDNORMATIVO (CODIGOSINDDISSIDIO, CODIGOSIND, DATAINICIAL, DATAEFEITO, NORMATBASICO, "
          "HORAMENSAL) VALUES (:C, 10, :I, :I, :B, 2)",
          pl::VarArrayOf({v.dissidio, v.inicio, v.basico}));
  }
  void TearDown() override {
    MapHisCalculo = nullptr;
    calculo_.reset();
    pl::FecharConexao();
    db_.reset();
  }

  // A run of company 1 in March 2024 for contracts 1 and 2.
  TmoxOCalculo& Calculo(int tipo, int tipoDcto = 0) {
    calculo_ = std::make_unique<TmoxOCalculo>();
    calculo_->FIDCalculo = ++id_;
    TCalculoContainer& c = calculo_->Container();
    c.FCodigoTipoCalc = static_cast<std::uint8_t>(tipo);
    c.FTipoDctoCompl = tipoDcto;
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

  // The row of union 10, positioned as the run does for an employee.
  static pl::TnClientDataSet& Sindicato10(TCalculoContainer& c) {
    EXPECT_EQ(c.curSindicato->RecordCount(), 2);
    EXPECT_TRUE(c.curSindicato->FindKey({10}));
    return *c.curSindicato;
  }

  std::unique_ptr<pl::TBancoTeste> db_;
  TFabricaDadosFolha fab_;
  std::unique_ptr<TmoxOCalculo> calculo_;
  int id_ = 900;
};

// The position of each setting that the calculation reads by position or by
// name: the loaded layout must keep them where their readers look.
TEST_P(CasosCursorSindicato, ColunasNasPosicoesQueOCalculoLe) {
  TmoxOCalculo& calc = Calculo(1);
  calc.CarregarCursorSindicato();
  pl::TnClientDataSet& ds = *calc.Container().curSindicato;
  ASSERT_EQ(ds.FieldCount(), 121);
  const struct {
    int posicao;
    const char* coluna;
  } casos[] = {{0, "CODIGOSIND"},          {3, "TIPOPGTOFERIASMENSAL"}, {4, "TIPOPGTOFERIASHORISTA"},
               {5, "SOMADIASAVISOREAVIDO"}, {12, "PERCADTO"},           {13, "MESADTO13"},
               {20, "CONTRPERAQUIS"},       {21, "MESDATABASE"},        {22, "PERCADICNOT"},
               {26, "TIPOQUEBRACAIXA"},     {27, "VALORQUEBRACAIXA"},   {57, "NORMATBASICO"},
               {63, "TETOMINIMOQUEBRACAIXA"}, {64, "TETOMAXIMOQUEBRACAIXA"}, {65, "AVOS13ADMATEDEZ"},
               {66, "PERC1TERCFERIAS"},     {71, "INTEGABONOFERIAS"},   {81, "DIASAVOFERIAS"},
               {82, "DIASAVO13SAL"},        {87, "PROJETAFIMCONTREXP"}, {88, "CODIGOANUIDADE"},
               {89, "ANUIDADETEMPOSERVICO"}, {108, "DATASINDCONVENCAO"}, {109, "DATASINDCONTRIB1"},
               {114, "DATASINDCONTRIB6"},   {115, "DATASINDNORMATIVO"}, {116, "CODIGOSINDDISSIDIO"},
               {117, "TIPOADICNOTURNO"},    {120, "FORMAESCALAHORISTA"}};
  for (const auto& caso : casos) EXPECT_EQ(ds.FieldByName(caso.coluna)->Index(), caso.posicao) << caso.coluna;
  // One row per union, ordered by code; ties on the agreement's date go to
  // the latest version.
  ds.First();
  EXPECT_EQ(ds.Fields(csCodigo)->AsInteger(), 10);
  ds.Next();
  EXPECT_EQ(ds.Fields(csCodigo)->AsInteger(), 20);
  EXPECT_DOUBLE_EQ(ds.Fields(csPercAdicNot)->AsFloat(), 45);
}

// Each rule table at its own date: the period's last day (by start or by
// effective date) or the versions recorded in the monthly history of an
// agreement or vacation period.
TEST_P(CasosCursorSindicato, RegrasNaDataDoPeriodoOuDoHistorico) {
  // The monthly calculation of March recorded, for contract 1 only, the
  // agreement of 2022, the contribution of 2022 and the rules of adjustment 7.
  Sql("INSERT INTO HISTCALCULOMENSAL (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, SEQ, CODIGOSIND, "
      "DATASINDCONVENCAO, DATASINDCONTRIB1, DATASINDCONTRIB2, DATASINDNORMATIVO, CODIGOSINDDISSIDIO) "
      "VALUES (1, 1, 1, 1, 10, :C, :S, :S, :N, 7)",
      pl::VarArrayOf({D(2022, 6, 15), D(2022, 12, 31), D(2024, 6, 1)}));
  struct TCaso {
    const char* nome;
    int tipo, tipoDcto, seqRecibo, contrato, dissidioEmp;
    bool pelaDataEfeito;
    double adicNot, contrib, normativo;
    pl::TDateTime dataConvencao, dataContrib, dataNormativo;
    int dissidio, descontaAdm;
  };
  const TCaso casos[] = {
      // By start date the agreement started in April is not yet in force.
      {"mensal", 1, 0, 0, 1, 0, false, 20, 1, 1520, pl::EncodeDate(2023, 5, 1), pl::EncodeDate(2023, 3, 1),
       pl::EncodeDate(2024, 3, 20), 0, 2},
      // By effective date it is (retroactive to March); the contribution too.
      {"efeito", 5, 3, 0, 1, 0, true, 25, 2, 1520, pl::EncodeDate(2024, 4, 10), pl::EncodeDate(2024, 4, 1),
       pl::EncodeDate(2024, 3, 20), 0, 2},
      // Agreement period with a history row: the recorded versions.
      {"dissidio", 6, 3, 0, 1, 7, false, 15, 0.5, 1600, pl::EncodeDate(2022, 5, 1), pl::EncodeDate(2022, 3, 1),
       pl::EncodeDate(2024, 6, 1), 7, 1},
      // Vacation period (second receipt) with the same history row.
      {"ferias", 50, 0, 2, 1, 0, false, 15, 0.5, 1600, pl::EncodeDate(2022, 5, 1), pl::EncodeDate(2022, 3, 1),
       pl::EncodeDate(2024, 6, 1), 7, 1},
      // Agreement period without a history row: the period's last day and
      // the container's adjustment, whose rules win over the union's later ones.
      {"sem historico", 6, 3, 0, 2, 7, false, 20, 1, 1550, pl::EncodeDate(2023, 5, 1), pl::EncodeDate(2023, 3, 1),
       pl::EncodeDate(2024, 3, 15), 7, 2},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    TmoxOCalculo& calc = Calculo(caso.tipo, caso.tipoDcto);
    TCalculoContainer& c = calc.Container();
    c.FCodigoFuncContr = caso.contrato;
    c.FSeqReciboFerias = caso.seqRecibo;
    c.FCodigoSindDissidioEmp = caso.dissidioEmp;
    c.FConsiderarHistoricoSalario = caso.pelaDataEfeito ? 1 : 0;
    ASSERT_EQ(c.CalcularHistoricoPelaDataEfeito(), caso.pelaDataEfeito);
    calc.CarregarHistCalculo();
    calc.CarregarCursorSindicato();
    pl::TnClientDataSet& ds = Sindicato10(c);
    EXPECT_DOUBLE_EQ(ds.Fields(csPercAdicNot)->AsFloat(), caso.adicNot);
    EXPECT_DOUBLE_EQ(ds.Fields(csValorSocioContrib)->AsFloat(), caso.contrib);
    EXPECT_DOUBLE_EQ(ds.Fields(csNormatBasico)->AsFloat(), caso.normativo);
    EXPECT_EQ(ds.Fields(csDataConvencao)->AsDateTime(), caso.dataConvencao);
    EXPECT_EQ(ds.Fields(csDataContrib1)->AsDateTime(), caso.dataContrib);
    EXPECT_EQ(ds.Fields(csDataNormativo)->AsDateTime(), caso.dataNormativo);
    EXPECT_EQ(ds.Fields(csDissidio)->AsInteger(), caso.dissidio);
    // The assistance fee of 2023 was recorded with the history's date of
    // 2022: not in force then, its admission rule reads as 1.
    EXPECT_EQ(ds.Fields(csDescontaAdmAssist)->AsInteger(), caso.descontaAdm);
  }
}

// The agreements loaded for the run: one row per union that a contract of
// the run's companies belongs to before the period, with that union's
// agreement before the period; a union without an agreement gives none.
TEST_P(CasosCursorSindicato, ConvencoesDosSindicatosDosContratosUmaVezCada) {
  Sql("INSERT INTO SINDICATO (CODIGOSIND, NOMESIND) VALUES (30, 'SEM CONVENCAO')");
  const struct {
    int empresa, contrato;
    pl::Variant inicio;
    int sindicato;
  } filiacoes[] = {
      {1, 1, D(2020, 1, 1), 20}, {1, 1, D(2023, 1, 1), 10},  // left union 20 for 10
      {1, 2, D(2022, 1, 1), 10}, {1, 2, D(2023, 6, 1), 30},  // now in the union without agreement
      {1, 3, D(2021, 1, 1), 10},                             // union 10 a second time
      {1, 4, D(2024, 3, 1), 20},                             // from the period's first day: not yet
      {2, 1, D(2020, 1, 1), 20},                             // another company
  };
  for (const auto& f : filiacoes)
    Sql("INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND) VALUES (:E, :F, :D, :S)",
        pl::VarArrayOf({f.empresa, f.contrato, f.inicio, f.sindicato}));
  TmoxOCalculo& calc = Calculo(1);
  calc.CarregarCurSindicatoConvencoes();
  pl::TnClientDataSet& ds = *calc.Container().FcurSindicatoConvencoes;
  ASSERT_EQ(ds.RecordCount(), 1);
  ds.First();
  EXPECT_EQ(ds.FieldByName("CODIGOSIND")->AsInteger(), 10);
  EXPECT_EQ(ds.FieldByName("NOMESIND")->AsString(), "COMERCIARIOS");
  EXPECT_EQ(pl::DateOf(ds.FieldByName("DATAINICIAL")->AsDateTime()), pl::EncodeDate(2023, 5, 1));
  EXPECT_EQ(ds.FieldCount(), 5);
}

// The container's vacation rules read through the loaded cursor; a reload
// replaces the rows.
TEST_P(CasosCursorSindicato, RegrasDoContainerPeloCursorCarregadoERecarga) {
  TmoxOCalculo& calc = Calculo(1);
  TCalculoContainer& c = calc.Container();
  c.FCodigoFuncContr = 2;
  // Hourly salary (kind 2 in column 2 of the salary cursor).
  c.FcurFuncSalario = teste_container::Cursor({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"TIPOSALARIO"}}, {{1, 2, 2}});

  calc.CarregarCursorSindicato();
  Sindicato10(c);
  EXPECT_EQ(c.GetTipoPgtoFeriasMensal(), 2);  // union form 5 in a monthly payroll
  EXPECT_TRUE(c.SimularPgtoFeriasHorista3());  // hourly form 2 (averages)

  // Reloaded by effective date: the agreement in force from March.
  c.FCodigoTipoCalc = tncfFolhaApurDifSalRascunhoCalc;
  c.FTipoDctoCompl = 3;
  c.FConsiderarHistoricoSalario = 1;
  calc.CarregarCursorSindicato();
  Sindicato10(c);
  EXPECT_EQ(c.curSindicato->Fields(csPgtoFeriasMensal)->AsInteger(), 4);
  EXPECT_EQ(c.curSindicato->Fields(csPgtoFeriasHorista)->AsInteger(), 1);
  EXPECT_FALSE(c.SimularPgtoFeriasHorista3());
  c.FCodigoTipoCalc = tncfFerias;
  EXPECT_EQ(c.GetTipoPgtoFeriasMensal(), 1);  // form 4 in a vacation calculation
}

}  // namespace teste
