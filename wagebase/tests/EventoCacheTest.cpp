// Process-wide event caches: read once per stored event version, again on
// demand or for another database; each caller gets rows of its own; the
// column layouts the calculation reads by position.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/event-cache/EventoCache.h"

namespace {

// The caches outlive a single test, so the fixture clears them on both sides. Its three events
// have a calculation order (20, 10, 30) that differs from their code order, which lets a test tell
// the two sortings apart.
class EventoCache : public ::testing::Test {
 protected:
  void SetUp() override {
    LimparCacheEventos();
    db_ = pl::TBancoTeste::Novo(pl::TTipoCon::FireBird);
    db_->Abrir();
    Evento(10, 2, "01.01.01.01", "Salário");
    Evento(20, 1, "01.02.01.01", "Horas extras");
    Evento(30, 3, "98.02.01", "INSS");
  }
  void TearDown() override {
    LimparCacheEventos();
    pl::FecharConexao();
    db_.reset();
  }
  // The default empty Variant serves statements without parameters.
  static void Sql(const std::string& texto, const pl::Variant& valores = pl::Variant()) {
    pl::ExecutarSQLDireto(texto, valores);
  }
  // Every event starts with CODIGOPROCED 1; a test that needs another value updates the row before
  // the cache is read.
  static void Evento(int codigo, int ordem, const std::string& estrut, const std::string& descricao) {
    Sql("INSERT INTO EVENTO (CODIGOEVENTO, ORDEMCALCULO, CODIGOESTRUT, DESCREVENTO, CODIGOPROCED) "
        "VALUES (:C, :O, :E, :D, 1)",
        pl::VarArrayOf({codigo, ordem, estrut, descricao}));
  }
  // Walks from the first row and leaves the caller's cursor on the match, or at the end. The
  // marker text makes a missing event show up as a plain mismatch.
  static std::string Descricao(pl::TnClientDataSet& ds, int codigo) {
    for (ds.First(); !ds.Eof(); ds.Next())
      if (ds.FieldByName("CODIGOEVENTO")->AsInteger() == codigo) return ds.FieldByName("DESCREVENTO")->AsString();
    return "<ausente>";
  }
  static std::vector<std::string> Colunas(pl::TnClientDataSet& ds) {
    std::vector<std::string> r;
    for (int i = 0; i < ds.FieldCount(); ++i) r.push_back(ds.Fields(i)->FieldName());
    return r;
  }

  std::unique_ptr<pl::TBancoTeste> db_;
};

TEST_F(EventoCache, MesmaVersaoNaoReleNemComATabelaAlterada) {
  EXPECT_TRUE(AtualizarEventos(1));  // first use
  EXPECT_EQ(Descricao(*PegarEvento(false), 10), "Salário");
  // Taken after the first PegarEvento, so that load is already counted. Later checks compare with
  // this figure and do not depend on what earlier tests read.
  const auto leituras = LeiturasCacheEventos();

  Sql("UPDATE EVENTO SET DESCREVENTO = 'Salário mensal' WHERE CODIGOEVENTO = 10");
  // The stored version alone decides: the row has changed, yet with version 1 again the old
  // description is still expected.
  EXPECT_FALSE(AtualizarEventos(1));
  EXPECT_EQ(Descricao(*PegarEvento(false), 10), "Salário");
  EXPECT_EQ(LeiturasCacheEventos(), leituras);

  // A new stored version makes every cache read again.
  EXPECT_TRUE(AtualizarEventos(2));
  EXPECT_EQ(Descricao(*PegarEvento(false), 10), "Salário mensal");
  // One read in all for the new version: AtualizarEventos(2) and the PegarEvento after it must not
  // each load the table.
  EXPECT_EQ(LeiturasCacheEventos(), leituras + 1);
  EXPECT_FALSE(AtualizarEventos(2));
}

TEST_F(EventoCache, RefreshReleNaMesmaVersao) {
  AtualizarEventos(1);
  EXPECT_EQ(PegarEventoTipoCalc(false)->RecordCount(), 0);
  Sql("INSERT INTO EVENTOTIPOCALC (CODIGOEVENTO, CODIGOTIPOCALC) VALUES (10, 1)");
  // An empty result is cached like any other, so the new row stays unseen until a caller passes
  // true.
  EXPECT_EQ(PegarEventoTipoCalc(false)->RecordCount(), 0);
  EXPECT_EQ(PegarEventoTipoCalc(true)->RecordCount(), 1);
  EXPECT_EQ(PegarEventoTipoCalc(false)->RecordCount(), 1);  // the re-read is kept
}

TEST_F(EventoCache, CadaChamadaTemSuasLinhasESuaPosicao) {
  AtualizarEventos(1);
  auto a = PegarEvento(false);
  auto b = PegarEvento(false);
  // Both open on the first event of the calculation order.
  EXPECT_EQ(a->Fields(1)->AsInteger(), 20);
  a->Next();
  EXPECT_EQ(a->Fields(1)->AsInteger(), 10);
  EXPECT_EQ(b->Fields(1)->AsInteger(), 20);
  // Another index, a range and an edit stay with the caller.
  a->SetIndexFieldNames("CODIGOESTRUT");
  // The range leaves only event 30 in view, so the edit below lands on that row, the one whose
  // description is checked at the end.
  a->SetRange({pl::Variant("98.02.01")}, {pl::Variant("98.02.01")});
  a->Edit();
  a->FieldByName("DESCREVENTO")->SetAsString("alterado");
  a->Post();
  // Both datasets are released before the next request, so c shows what the cache holds and not
  // what a living caller holds.
  b.reset();
  a.reset();
  auto c = PegarEvento(false);
  EXPECT_EQ(c->RecordCount(), 3);
  EXPECT_EQ(c->GetIndexFieldNames(), "ORDEMCALCULO;CODIGOEVENTO");
  EXPECT_EQ(Descricao(*c, 30), "INSS");
}

TEST_F(EventoCache, OutroBancoInvalidaOsCaches) {
  EXPECT_TRUE(AtualizarEventos(1));
  EXPECT_EQ(PegarEvento(false)->RecordCount(), 3);
  // Another database with the same stored version and other events.
  pl::FecharConexao();
  auto outro = pl::TBancoTeste::Novo(pl::TTipoCon::FireBird);
  outro->Abrir();
  Evento(40, 1, "01.01.02.01", "Pró-labore");
  // The version is 1 as before, so a true here can only come from the change of database. Without
  // it the three events of the first one would still be served.
  EXPECT_TRUE(AtualizarEventos(1));
  auto ds = PegarEvento(false);
  EXPECT_EQ(ds->RecordCount(), 1);
  EXPECT_EQ(Descricao(*ds, 40), "Pró-labore");
  // Closed here because outro is destroyed when the test body ends, before TearDown runs.
  pl::FecharConexao();
}

TEST_F(EventoCache, ChamadasConcorrentesDoCacheCarregado) {
  AtualizarEventos(1);
  // Loads the cache on the main thread first, so the workers below only meet a filled cache.
  PegarEvento(false);
  PegarSituacao(false);
  std::atomic<int> erros{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&erros, t] {
      for (int i = 0; i < 200; ++i) {
        auto ds = PegarEvento(false);
        // Each thread moves its own cursor by a different amount, 0 to 3 rows; the last one runs
        // past the third row. A shared cursor or row set would disturb the others.
        for (int k = 0; k < t; ++k) ds->Next();
        // Failures are added to an atomic counter and asserted once, after every thread has
        // joined.
        if (ds->RecordCount() != 3) ++erros;
        if (AtualizarEventos(1)) ++erros;
      }
    });
  for (auto& th : threads) th.join();
  EXPECT_EQ(erros.load(), 0);
}

TEST_F(EventoCache, ColunasPelaPosicao) {
  // The positions the calculation reads; see db/statements/EventoCache.sql.
  AtualizarEventos(1);
  const std::vector<std::string> evento = Colunas(*PegarEvento(false));
  // Stops the test before evento[47], the highest position listed, could be read out of bounds.
  ASSERT_GE(evento.size(), 48u);
  const std::vector<std::pair<int, std::string>> posicoes = {
      {0, "ORDEMCALCULO"},   {1, "CODIGOEVENTO"},       {2, "CODIGOPROCED"},        {3, "CODIGOESTRUT"},
      {4, "REFEREVENTO"},    {5, "TIPOEVENTO"},         {6, "VALORCALCULO"},        {7, "VALORMIN"},
      {8, "VALORMAX"},       {9, "INSSMENSAL"},         {13, "INSS13EMP"},          {18, "IRRFMENSAL"},
      {21, "IRRFLUCRO"},     {24, "PISFERIAS"},         {25, "GRAVAREVENTO"},       {26, "INSSDIFBASE"},
      {27, "SALFIXO"},       {33, "REMUNERACAO"},       {39, "REMUNCAGED"},         {40, "REMUNSEGDESEMPPENANT"},
      {41, "REMUNSEGDESEMPULT"}, {42, "DESCREVENTO"},   {43, "CALCULOPROF"},        {44, "CODIGOEVENTOESOCIAL"},
      {45, "GERARESOCIAL"},  {46, "INCIDESOCIALCP"},    {47, "INCIDESOCIALIRRF"},
  };
  // Positions missing from the list, such as 10 to 12, are not checked by name here.
  for (const auto& [i, nome] : posicoes) EXPECT_EQ(evento[i], nome) << i;
  // The grouped dataset must match the whole column list, so code reading by position can take
  // either one.
  EXPECT_EQ(Colunas(*PegarEventoAgrupado(false)), evento);

  using V = std::vector<std::string>;
  EXPECT_EQ(Colunas(*PegarEventoBase(false)), (V{"CODIGOEVENTO", "OPERADOR", "CODIGOEVENTOUTIL", "CODIGOTIPO",
                                                 "CODIGOESTRUT", "VALORCALCULO", "CODIGOPROCEDREF"}));
  EXPECT_EQ(Colunas(*PegarEventoTipoCalc(false)), (V{"CODIGOEVENTO", "CODIGOTIPOCALC"}));
  EXPECT_EQ(Colunas(*PegarEventoTpContr(false)), (V{"CODIGOEVENTO", "CODIGOTIPOCONTR"}));
  EXPECT_EQ(Colunas(*PegarEventoSituacao(false)), (V{"CODIGOEVENTO", "CODIGOSIT", "TIPOSIT"}));
  EXPECT_EQ(Colunas(*PegarEventoSubst(false)), (V{"CODIGOEVENTO", "CODIGOEVENTOSUBST"}));
  EXPECT_EQ(Colunas(*PegarEventoFormula(false)), (V{"CODIGOEVENTO", "CODIGOTIPO", "FORMULA"}));
  EXPECT_EQ(Colunas(*PegarEventoFormulaCampo(false)), (V{"NOME", "NOMECURSOR", "NOMECAMPO"}));
  EXPECT_EQ(Colunas(*PegarEventoSelecao(false)), (V{"CODIGOEVENTO", "CODIGOSELECAO"}));
  const V situacao = Colunas(*PegarSituacao(false));
  ASSERT_GE(situacao.size(), 10u);
  // Only the first ten columns are fixed; more may follow them. The size check above keeps begin()
  // + 10 valid.
  EXPECT_EQ(V(situacao.begin(), situacao.begin() + 10),
            (V{"CODIGOSIT", "TIPOSIT", "PORESCALAMENS", "PORESCALAHORISTA", "TEMPOSERVICO", "AVOSUP15DIAS13",
               "DESCRSIT", "DSRAFASTAMENTO", "SALDOSALARIO", "HORAUTIL"}));
}

TEST_F(EventoCache, BaseTrazEstruturaValorEProcedimento) {
  // Events 20 and 30 get different procedures, 11 and 61, so the last column shows which of the
  // two it was taken from.
  Sql("UPDATE EVENTO SET VALORCALCULO = 50, CODIGOPROCED = 11 WHERE CODIGOEVENTO = 20");
  Sql("UPDATE EVENTO SET CODIGOPROCED = 61 WHERE CODIGOEVENTO = 30");
  // Inserted with base event 20 before 10, the reverse of the expected order, so the rows cannot
  // pass by insertion order alone.
  Sql("INSERT INTO EVENTOBASE (CODIGOEVENTO, OPERADOR, CODIGOEVENTOBASE, CODIGOTIPO) VALUES (30, -1, 20, 2)");
  Sql("INSERT INTO EVENTOBASE (CODIGOEVENTO, OPERADOR, CODIGOEVENTOBASE, CODIGOTIPO) VALUES (30, 1, 10, 1)");
  AtualizarEventos(1);
  auto ds = PegarEventoBase(false);
  ASSERT_EQ(ds->RecordCount(), 2);
  // Walked per event by base event.
  EXPECT_EQ(ds->Fields(2)->AsInteger(), 10);
  ds->Next();
  EXPECT_EQ(ds->Fields(0)->AsInteger(), 30);
  EXPECT_EQ(ds->Fields(1)->AsInteger(), -1);
  EXPECT_EQ(ds->Fields(2)->AsInteger(), 20);
  EXPECT_EQ(ds->Fields(3)->AsInteger(), 2);
  EXPECT_EQ(ds->Fields(4)->AsString(), "01.02.01.01");
  EXPECT_DOUBLE_EQ(ds->Fields(5)->AsFloat(), 50.0);
  EXPECT_EQ(ds->Fields(6)->AsInteger(), 61);
}

}  // namespace
