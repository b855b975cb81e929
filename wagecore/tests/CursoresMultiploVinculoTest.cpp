// Loaders of the multiple-employment inputs on a fresh database: the links
// of the run's persons, outside-employer bases, INSS bases of the other jobs
// and payments as an outside provider.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/tests/support/FabricaDadosFolha.h"

namespace {

// The Variant form lets a date be bound to a statement, and lets an empty Variant sit in the same
// case table or argument for a date that is absent.
pl::Variant D(int a, int m, int d) { return pl::Variant::FromDate(pl::EncodeDate(a, m, d)); }

const char* const kCpf = "10000000001";  // person 1 of the test builder

// Each test runs once per database kind given as its parameter, on a database of its own filled
// with the standard March 2024 scenario, so rows inserted by one test never reach another.
class CursoresMultiploVinculo : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  // A null result from Novo means this kind of database is not configured. The skip returns from
  // SetUp before anything is opened, and TearDown still runs then, so it has to cope with a null
  // db_ and a null calculo_.
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    fab_.CenarioPadrao(pl::EncodeDate(2024, 3, 1));
    // There is no WHERE, so all contract types of the scenario get category 101. The tests that
    // read CATEGESOCIAL back from a contract link rely on this value.
    Sql("UPDATE TIPOCONTRATO SET CATEGESOCIAL = 101");
  }
  // The run goes first, then the connection, and the test database last, the reverse of the order
  // in which they came to life.
  void TearDown() override {
    calculo_.reset();
    pl::FecharConexao();
    db_.reset();
  }
  // A monthly run of company 1 over `contratos`.
  TmoxOCalculo& Calculo(pl::TDateTime compet, pl::TDateTime dataPgto, std::vector<int> contratos = {1}) {
    // The assignment destroys the previous run, so a reference returned by an earlier call, or a
    // dataset reached through it, dangles from here on. A test has to finish with one run before
    // it asks for the next.
    calculo_ = std::make_unique<TmoxOCalculo>();
    // A new id for each run, 701 for the first one of a test, keeps the CLCFOLHA rows of earlier
    // runs in the same database out of the new run's list.
    calculo_->FIDCalculo = ++id_;
    TCalculoContainer& c = calculo_->Container();
    c.FCodigoTipoCalc = tncfNormal;
    c.FCompet = compet;
    c.FDataInicial = compet;
    // DateOf leaves the bare date, so a March 2024 run ends on 2024-03-31 with no time part.
    c.FDataFinal = pl::DateOf(pl::EndOfTheMonth(compet));
    c.FDataPgto = dataPgto;
    c.FCodigoPerCalc = 1;
    c.FEmpresas = "1";
    // These rows are what puts a contract in the run. They are all written for company 1, so a
    // contract of another company can only reach a cursor through its link.
    for (int contrato : contratos)
      Sql("INSERT INTO CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR) VALUES (:I, 1, :F)",
          pl::VarArrayOf({calculo_->FIDCalculo, contrato}));
    calculo_->InstanciarSQLCursores();
    return *calculo_;
  }
  static void Sql(const std::string& texto, const pl::Variant& valores = pl::Variant()) {
    pl::ExecutarSQLDireto(texto, valores);
  }
  // Links contract `contrato` to person 1 by kCpf under link type 1. With the defaults the link
  // starts in January 2024 and has no end, so it covers the March and December runs of these
  // tests.
  static void Vinculo(int empresa, int contrato, int tipoVinculo, int ordem, const pl::Variant& inicio = D(2024, 1, 1),
                      const pl::Variant& fim = pl::Variant()) {
    Sql("INSERT INTO MULTIPLOVINCULOFUNC (TIPOMULTVINCULO, INSCRFEDERAL, CODIGOEMPRESA, CODIGOFUNCCONTR, COMPETINI, "
        "COMPETFIM, TIPOVINCULO, ORDEMCALCULO) VALUES (1, :C, :E, :F, :I, :FIM, :T, :O)",
        pl::VarArrayOf({kCpf, empresa, contrato, inicio, fim, tipoVinculo, ordem}));
  }
  // Returns the column in dataset order, and an empty vector for an empty dataset. The dataset is
  // left at its end, so a caller that reads fields afterwards has to call First() again.
  static std::vector<int> Coluna(pl::TnClientDataSet& ds, const std::string& campo) {
    std::vector<int> r;
    for (ds.First(); !ds.Eof(); ds.Next()) r.push_back(ds.FieldByName(campo)->AsInteger());
    return r;
  }
  // Person 1 is the owner of kCpf, so the new contract can be linked to contract 1 through the
  // same INSCRFEDERAL.
  void SegundoContratoDaPessoa(int empresa, int contrato) {
    teste::TContratoTeste c;
    c.Empresa = empresa;
    c.Contrato = contrato;
    c.Pessoa = 1;
    fab_.Contrato(c);
  }

  std::unique_ptr<pl::TBancoTeste> db_;
  teste::TFabricaDadosFolha fab_;
  std::unique_ptr<TmoxOCalculo> calculo_;
  int id_ = 700;
};

INSTANTIATE_TEST_SUITE_P(Firebird, CursoresMultiploVinculo, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CursoresMultiploVinculo, ::testing::Values(pl::TTipoCon::PostgreSQL));

// Without any link row the full loader still has to create all eight datasets. Empty and not
// loaded are different states here: the pointer must be set and the count must be 0.
TEST_P(CursoresMultiploVinculo, SemVinculoNenhumCursorTemLinhas) {
  TmoxOCalculo& calc = Calculo(pl::EncodeDate(2024, 3, 1), pl::EncodeDate(2024, 4, 5), {1, 2});
  calc.CarregarCursorMultiploVinculo();
  const TCalculoContainer& c = calc.Container();
  for (const auto* ds : {&c.FcurMultVinculoFunc, &c.FcurMultVinculoForaTovarisBase, &c.FcurMultVinculoINSSFolhaNormal,
                         &c.FcurMultVinculoINSSDecimoTerceiroSalIntegral, &c.FcurMultVinculoTerc,
                         &c.FcurMultVinculoNoRescisorioINSS, &c.FcurMultVinculoINSS13, &c.FClonecurMultVinculoFunc}) {
    // The assertion stops the test before the next line would dereference a null pointer.
    ASSERT_TRUE(*ds);
    EXPECT_EQ((*ds)->RecordCount(), 0);
  }
}

// Contract 3 is linked but is never listed in CLCFOLHA, so only its termination can bring it in.
// The run covers 1 to 31 March, and either the termination date or its payment date inside that
// range is enough.
TEST_P(CursoresMultiploVinculo, VinculoDeOutroContratoDaEmpresaSoComRescisaoNoPeriodo) {
  // Contracts 1 and 3 of the same person in company 1, both linked.
  SegundoContratoDaPessoa(1, 3);
  Vinculo(1, 1, 1, 1);
  Vinculo(1, 3, 1, 2);
  struct TCaso {
    const char* nome;
    pl::Variant dataResc;
    pl::Variant dataPgtoResc;
    std::vector<int> contratos;
  };
  // In the third case the termination of 25 February is before the period, but its payment on 2
  // March is inside, so contract 3 stays. In the fourth both dates are in January and only
  // contract 1 remains.
  const TCaso casos[] = {
      {"sem rescisão", pl::Variant(), pl::Variant(), {1}},
      {"rescisão no período", D(2024, 3, 10), D(2024, 3, 15), {1, 3}},
      {"só o pagamento no período", D(2024, 2, 25), D(2024, 3, 2), {1, 3}},
      {"rescisão anterior", D(2024, 1, 10), D(2024, 1, 15), {1}},
  };
  for (const auto& caso : casos) {
    // All cases share one database, so the termination of the previous case has to go before the
    // next is written.
    Sql("DELETE FROM RESCISAO");
    if (!caso.dataResc.IsEmpty())
      Sql("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC) "
          "VALUES (1, 3, 0, :R, :P)",
          pl::VarArrayOf({caso.dataResc, caso.dataPgtoResc}));
    TmoxOCalculo& calc = Calculo(pl::EncodeDate(2024, 3, 1), pl::EncodeDate(2024, 4, 5));
    calc.CarregarCursorMultiploVinculo();
    // The comparison is ordered: contract 1, with ORDEMCALCULO 1, is expected before contract 3,
    // with 2.
    EXPECT_EQ(Coluna(*calc.Container().FcurMultVinculoFunc, "CODIGOFUNCCONTR"), caso.contratos) << caso.nome;
    EXPECT_EQ(calc.Container().FClonecurMultVinculoFunc->RecordCount(), int(caso.contratos.size())) << caso.nome;
  }
}

// Only contract 3 gets a dismissal date. If the loader took the date from the run's contract
// instead of the linked one, both rows would show the same value.
TEST_P(CursoresMultiploVinculo, CadaVinculoTrazADataDeDemissaoDoProprioContrato) {
  SegundoContratoDaPessoa(1, 3);
  Vinculo(1, 1, 1, 1);
  Vinculo(1, 3, 1, 2);
  Sql("UPDATE FUNCCONTRATO SET DATADEM = :D WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 3",
      pl::VarArrayOf({D(2024, 3, 10)}));
  // Contract 3 is not in the run's list, so without a termination in March its row would not be
  // loaded and there would be nothing to compare.
  Sql("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC) "
      "VALUES (1, 3, 0, :R, :P)",
      pl::VarArrayOf({D(2024, 3, 10), D(2024, 3, 15)}));
  TmoxOCalculo& calc = Calculo(pl::EncodeDate(2024, 3, 1), pl::EncodeDate(2024, 4, 5));
  calc.CarregarCursorMultVinculoFunc();
  pl::TnClientDataSet& ds = *calc.Container().FcurMultVinculoFunc;
  ASSERT_EQ(Coluna(ds, "CODIGOFUNCCONTR"), (std::vector<int>{1, 3}));
  // Coluna has left the dataset at its end, so it is rewound before the two rows are read one by
  // one.
  ds.First();
  EXPECT_TRUE(ds.FieldByName("DATADEMVINCULO")->IsNull());
  ds.Next();
  EXPECT_EQ(ds.FieldByName("DATADEMVINCULO")->AsDateTime(), pl::EncodeDate(2024, 3, 10));
}

TEST_P(CursoresMultiploVinculo, VinculoEncerradoAntesDoPeriodoNaoEntra) {
  Vinculo(1, 1, 1, 4, D(2023, 1, 1), D(2024, 2, 1));
  TmoxOCalculo& calc = Calculo(pl::EncodeDate(2024, 3, 1), pl::EncodeDate(2024, 4, 5));
  calc.CarregarCursorMultVinculoFunc();
  EXPECT_EQ(calc.Container().FcurMultVinculoFunc->RecordCount(), 0);

  // The closed link stays in the table beside this new one for the same contract, so the count of
  // 1 below also shows that the old row is still left out when a valid one exists.
  Vinculo(1, 1, 1, 4, D(2024, 3, 1));
  TmoxOCalculo& outro = Calculo(pl::EncodeDate(2024, 3, 1), pl::EncodeDate(2024, 4, 5));
  outro.CarregarCursorMultVinculoFunc();
  pl::TnClientDataSet& ds = *outro.Container().FcurMultVinculoFunc;
  ASSERT_EQ(ds.RecordCount(), 1);
  EXPECT_EQ(ds.FieldByName("ORDEMCALCULO")->AsInteger(), 4);
  EXPECT_EQ(ds.FieldByName("CATEGESOCIAL")->AsInteger(), 101);
}

// Both runs are for March and differ only in the payment date, so the date is what decides whether
// the January to February base is found: 28 February falls in the range, 5 April does not.
TEST_P(CursoresMultiploVinculo, BasesDeEmpregadorForaDoSistemaPelaCompetenciaDoPagamento) {
  // The run's job (kind 1) and a job outside the system (kind 2).
  Vinculo(1, 1, 1, 2);
  // The two links carry different orders so the columns can be told apart below: ORDEMCALCULO is
  // 2, from the run's own job, and ORDEMCALCULOFORATOVARIS is 1, from the outside job.
  Vinculo(1, 900, 2, 1);
  Sql("INSERT INTO MULTIPLOVINCFORATOVARIS (TIPOMULTVINCULO, INSCRFEDERAL, CODIGOOUTEMP, DATAINICIAL, ORDEMCALCULO, "
      "CATEGESOCIAL) VALUES (1, :C, 5, :D, 1, 101)",
      pl::VarArrayOf({kCpf, D(2023, 1, 1)}));
  // Declared for January-February only.
  Sql("INSERT INTO MULTVINCFORATOVARISBASE (TIPOMULTVINCULO, INSCRFEDERAL, CODIGOOUTEMP, DATAINICIAL, COMPETINICIAL, "
      "COMPETFINAL, INSSBASEMENSAL, INSSRETIDOMENSAL) VALUES (1, :C, 5, :D, :I, :F, 2500, 210.5)",
      pl::VarArrayOf({kCpf, D(2023, 1, 1), D(2024, 1, 1), D(2024, 2, 1)}));
  struct TCaso {
    pl::TDateTime dataPgto;
    int linhas;
  };
  // March run: paid in February the range still reaches the payment month.
  const TCaso casos[] = {{pl::EncodeDate(2024, 2, 28), 1}, {pl::EncodeDate(2024, 4, 5), 0}};
  for (const auto& caso : casos) {
    TmoxOCalculo& calc = Calculo(pl::EncodeDate(2024, 3, 1), caso.dataPgto);
    calc.CarregarCursorMultVinculoForaTovarisBase();
    pl::TnClientDataSet& ds = *calc.Container().FcurMultVinculoForaTovarisBase;
    ASSERT_EQ(ds.RecordCount(), caso.linhas) << pl::DateToStr(caso.dataPgto);
    // With no row expected there are no fields to read.
    if (caso.linhas == 0) continue;
    EXPECT_DOUBLE_EQ(ds.FieldByName("INSSRETIDOMENSAL")->AsFloat(), 210.5);
    EXPECT_EQ(ds.FieldByName("ORDEMCALCULO")->AsInteger(), 2);
    EXPECT_EQ(ds.FieldByName("ORDEMCALCULOFORATOVARIS")->AsInteger(), 1);
  }
}

// The single row must hold the sum of service 9000 in the run's competence: 1000.10 + 500.25 =
// 1500.35. The 700.00 of service 9001 and the 999.00 of February stay out.
TEST_P(CursoresMultiploVinculo, PagamentosComoTerceiroSoDoServico9000) {
  // The provider is tied to person 1 by the same CPF that the link row below carries, this time
  // under link type 2.
  Sql("INSERT INTO TERCEIRO (CODIGOTERC, NOMETERC, CPFTERC, MULTVINCTERC, CATEGESOCIAL) VALUES (8, 'Prestador', :C, "
      "'1', 701)",
      pl::Variant(kCpf));
  Sql("INSERT INTO MULTIPLOVINCULOTERC (TIPOMULTVINCULO, INSCRFEDERAL, CODIGOEMPRESA, CODIGOTERC, COMPETINI, "
      "TIPOVINCULO, ORDEMCALCULO) VALUES (2, :C, 1, 8, :D, 1, 3)",
      pl::VarArrayOf({kCpf, D(2024, 1, 1)}));
  const struct {
    int seq, servico;
    double valor;
    pl::Variant compet;
  } pagamentos[] = {
      {1, 9000, 1000.10, D(2024, 3, 1)}, {2, 9000, 500.25, D(2024, 3, 1)},
      {1, 9001, 700.00, D(2024, 3, 1)},  {1, 9000, 999.00, D(2024, 2, 1)},
  };
  for (const auto& p : pagamentos)
    Sql("INSERT INTO TERCEIROPGTOSERVICO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOSERVICO, VALOR) "
        "VALUES (1, 8, :C, :S, :V, :VL)",
        pl::VarArrayOf({p.compet, p.seq, p.servico, p.valor}));
  TmoxOCalculo& calc = Calculo(pl::EncodeDate(2024, 3, 1), pl::EncodeDate(2024, 4, 5));
  calc.CarregarCursorMultVinculoTerc();
  pl::TnClientDataSet& ds = *calc.Container().FcurMultVinculoTerc;
  ASSERT_EQ(ds.RecordCount(), 1);
  // The amounts have no exact binary form, so the sum is compared with a tolerance.
  EXPECT_NEAR(ds.FieldByName("VALOR")->AsFloat(), 1500.35, 1e-9);
  EXPECT_EQ(ds.FieldByName("CATEGESOCIAL")->AsInteger(), 701);
  EXPECT_EQ(ds.FieldByName("ORDEMCALCULO")->AsInteger(), 3);

  // A provider not marked as holding jobs of the system is left out.
  Sql("UPDATE TERCEIRO SET MULTVINCTERC = '0'");
  TmoxOCalculo& outro = Calculo(pl::EncodeDate(2024, 3, 1), pl::EncodeDate(2024, 4, 5));
  outro.CarregarCursorMultVinculoTerc();
  EXPECT_EQ(outro.Container().FcurMultVinculoTerc->RecordCount(), 0);
}

// The run belongs to company 1 while all calculated bases belong to company 2, so each row found
// has come through the person's link to the other job.
TEST_P(CursoresMultiploVinculo, BasesINSSDosOutrosEmpregos) {
  // Person 1 also works for company 2 (contract 5).
  teste::TEmpresaTeste e2;
  e2.Codigo = 2;
  e2.Cnpj = "98765432000198";
  fab_.Empresa(e2);
  SegundoContratoDaPessoa(2, 5);
  for (const auto& [codigo, estrut] : std::vector<std::pair<int, std::string>>{{981, "98.02.01"}, {984, "98.02.04"}}) {
    teste::TEventoTeste ev;
    ev.Codigo = codigo;
    ev.Estrutura = estrut;
    ev.Descricao = "Base INSS " + estrut;
    fab_.Evento(ev);
  }
  Sql("INSERT INTO MULTIPLOVINCULO (TIPOMULTVINCULO, INSCRFEDERAL) VALUES (1, :C)", pl::Variant(kCpf));
  Vinculo(1, 1, 1, 2);
  Vinculo(2, 5, 1, 1);
  // Company 2: monthly payroll (type 1), a type-7 payroll, and the 13th salary paid on 20/12.
  const struct {
    int codigo, tipo, evento;
    double base;
    pl::TDateTime pgto;
  } periodos[] = {
      {7, 1, 981, 3000, pl::EncodeDate(2025, 1, 5)},
      {8, 7, 981, 100, pl::EncodeDate(2025, 1, 5)},
      {9, 21, 984, 2800, pl::EncodeDate(2024, 12, 20)},
  };
  // Each entry becomes a period of company 2 in December 2024 plus one calculated event in it.
  // VALOREVENTO is 0, so the amount can only come from BASEEVENTO.
  for (const auto& p : periodos) {
    teste::TPeriodoTeste per;
    per.Empresa = 2;
    per.Codigo = p.codigo;
    per.TipoCalc = p.tipo;
    per.Compet = pl::EncodeDate(2024, 12, 1);
    per.DataPgto = p.pgto;
    per.Seq = p.codigo;
    fab_.Periodo(per);
    Sql("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, BASEEVENTO, "
        "VALOREVENTO) VALUES (2, 5, :P, :E, :B, 0)",
        pl::VarArrayOf({p.codigo, p.evento, p.base}));
  }
  TmoxOCalculo& calc = Calculo(pl::EncodeDate(2024, 12, 1), pl::EncodeDate(2025, 1, 5));
  calc.CarregarCursorMultVinculoINSSFolhaNormal();
  pl::TnClientDataSet& normal = *calc.Container().FcurMultVinculoINSSFolhaNormal;
  // The run's own job has nothing calculated; company 2 gives its monthly and 13th bases, not type 7.
  std::vector<int> tipos = Coluna(normal, "CODIGOTIPOCALC");
  // The row order is not part of this check.
  std::sort(tipos.begin(), tipos.end());
  EXPECT_EQ(tipos, (std::vector<int>{1, 21}));

  struct TCaso {
    pl::TDateTime dataPgto;
    int linhas;
  };
  // The limit is inclusive: a run paid on 20 December sees the 13th salary base paid that same
  // day, while one paid on the 15th does not see it yet.
  const TCaso casos[] = {{pl::EncodeDate(2024, 12, 20), 1}, {pl::EncodeDate(2024, 12, 15), 0}};
  for (const auto& caso : casos) {
    TmoxOCalculo& c13 = Calculo(pl::EncodeDate(2024, 12, 1), caso.dataPgto);
    c13.CarregarCursorMultVinculoINSSDecimoTerceiroSalIntegral();
    pl::TnClientDataSet& ds = *c13.Container().FcurMultVinculoINSSDecimoTerceiroSalIntegral;
    ASSERT_EQ(ds.RecordCount(), caso.linhas) << pl::DateToStr(caso.dataPgto);
    if (caso.linhas == 1) {
      EXPECT_DOUBLE_EQ(ds.FieldByName("BASEEVENTO")->AsFloat(), 2800);
      EXPECT_EQ(ds.FieldByName("CODIGOEMPRESA")->AsInteger(), 2);
    }
  }
}

}  // namespace
