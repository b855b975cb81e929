// Calculation order of the events: dependencies from formulas and fixed
// rules, the stored order, its flag and lock, the vacation-advance links and
// the fixed sequence of closing events.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagecore/calculation-input/OrdenarEventos.h"

namespace {

using Pares = std::vector<std::pair<int, int>>;

Pares ParesDe(const TConjuntoDependencias& d) {
  Pares r;
  for (const auto& l : d.Linhas()) r.emplace_back(l.Evento, l.EventoBase);
  return r;
}

TEST(OrdenarEventosFormulas, EventosNomeadosPelasFuncoesDaFormula) {
  struct Caso {
    const char* formula;
    Pares esperado;
  } casos[] = {
      {"EventoValor(12) + EventoBase(7;1)", {{30, 12}, {30, 7}}},
      {"EventoValor(123) * EventoValor(123;2)", {{30, 123}, {30, 123}}},  // no duplicate check
      {"EventoValor(x) + 1", {}},
      {"EventoTipo( 44 ) - EventoReferencia(45)", {{30, 44}, {30, 45}}},
      {"EventoValor(12", {}},  // no closing character: nothing
      {"eventovalor(12)", {}},  // names are case-sensitive
  };
  for (const auto& c : casos) {
    TConjuntoDependencias d;
    ProcessarFormulas(d, {{30, c.formula}});
    EXPECT_EQ(ParesDe(d), c.esperado) << c.formula;
  }
}

TEST(OrdenarEventosFormulas, BasesAntesDosEventosQueAsUsam) {
  // 30 uses 12 and 7; 12 uses 5; 40 uses 30. Placement: bases first,
  // recursively, in ascending order.
  TConjuntoDependencias d;
  d.Adicionar(40, 30);
  d.Adicionar(30, 12);
  d.Adicionar(12, 5);
  d.Adicionar(30, 7);
  EXPECT_EQ(AdicionarFull(d.Ordenadas()), (std::vector<int>{5, 12, 7, 30, 40}));
  EXPECT_TRUE(d.Existe(30, 7));
  EXPECT_FALSE(d.AdicionarSemDuplicar(30, 7));
  EXPECT_FALSE(d.Existe(7, 30));
}

TEST(OrdenarEventosSequencia, SequenciaDosEventosDeFechamento) {
  struct Caso {
    int proced;
    const char* estrutura;
    int seq;
  } casos[] = {
      {18, "qualquer", 5001},   {59, "97.07.01", 5015},    {59, "97.07.02", 5015},
      {82, "98.01.01", 5031},   {82, "98.01.13", 5032},    {82, "98.01.19", 5033},
      {27, "01.01.16.03", 0},   {27, "03.01.16.01", 5011}, {80, "98.02.01", 5019},
      {81, "96.01.04", 5030},   {55, "97.02.10", 5004},    {55, "97.02.09", 0},
      {83, "", 5018},           {99, "98.02.01", 0},       {80, "98.02.01 ", 0},
  };
  for (const auto& c : casos)
    EXPECT_EQ(TnOrdenarEventos::SequenciaEvento(0, c.proced, c.estrutura), c.seq) << c.proced << " " << c.estrutura;
}

class OrdenarEventosBanco : public ::testing::Test {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(pl::TTipoCon::FireBird);
    db_->Abrir();
    pl::ExecutarSQLDireto(
        "INSERT INTO OPCAOSISTEMA (FORMACALCFER13SAL, VERSAOEVENTOMOX, ORDEMEVENTO) VALUES (1, 1, 0)");
  }
  void TearDown() override {
    pl::FecharConexao();
    db_.reset();
  }

  static void Evento(int codigo, const char* estrutura, int proced = 0, int inssMensal = 0, int tipo = 1) {
    pl::ExecutarSQLDireto(
        "INSERT INTO EVENTO (CODIGOEVENTO, CODIGOESTRUT, CODIGOPROCED, INSSMENSAL, TIPOEVENTO, ORDEMCALCULO)"
        " VALUES (:C, :E, :P, :I, :T, 77)",
        pl::VarArrayOf({codigo, estrutura, proced, inssMensal, tipo}));
  }
  static std::map<int, int> Ordens() {
    std::map<int, int> r;
    auto ds = pl::ExecutarSQL("SELECT CODIGOEVENTO, ORDEMCALCULO FROM EVENTO ORDER BY 1");
    for (ds->First(); !ds->Eof(); ds->Next()) r[ds->Fields(0)->AsInteger()] = ds->Fields(1)->AsInteger();
    return r;
  }
  static std::pair<int, std::string> Opcao() {
    auto ds = pl::ExecutarSQL("SELECT ORDEMEVENTO, NOMEUSUARIOORDEMEVENTO FROM OPCAOSISTEMA");
    return {ds->Fields(0)->AsInteger(), ds->Fields(1)->IsNull() ? "<null>" : ds->Fields(1)->AsString()};
  }
  static int Contar(const char* tabela) {
    return pl::ExecutarSQL(std::string("SELECT COUNT(*) AS N FROM ") + tabela)->Fields(0)->AsInteger();
  }

  std::unique_ptr<pl::TBancoTeste> db_;
};

TEST_F(OrdenarEventosBanco, OrdemGravadaPelasDependencias) {
  Evento(1, "01.01.01.01", 1, 1);     // INSS base
  Evento(7, "01.02.01.01");
  Evento(12, "01.02.01.02");
  Evento(30, "01.02.01.03");          // formula on 12 and 7
  Evento(40, "01.02.01.04");          // no dependency
  Evento(800, "98.02.01", 80);        // INSS of the month
  Evento(3000, "99.02.01.03.031");
  Evento(5080, "99.03.01", 0);        // based on 3000, but ends -1
  Evento(5090, "99.03.02");           // closing event without dependency
  Evento(5001, "99.03.03");           // closing event of the fixed list
  pl::ExecutarSQLDireto(
      "INSERT INTO EVENTOFORMULA (CODIGOEVENTO, CODIGOTIPO, FORMULA) VALUES (30, 1, 'EventoValor(12) + EventoBase(7;1)')");
  pl::ExecutarSQLDireto(
      "INSERT INTO EVENTOHISTORICOHS (SEQHISTORICO, CODIGOEVENTO) VALUES (3, 1)");

  TnOrdenarEventos o;
  o.Processar();

  const std::map<int, int> esperado{{7, 1},   {12, 2},   {30, 3},    {1, 4},     {800, 5},
                                    {3000, 6}, {40, 0},  {5080, -1}, {5090, 6500}, {5001, 0}};
  EXPECT_EQ(Ordens(), esperado);
  EXPECT_EQ(Opcao(), std::make_pair(1, std::string("<null>")));
  EXPECT_EQ(pl::ExecutarSQL("SELECT VERSAOEVENTOMOX FROM OPCAOSISTEMA")->Fields(0)->AsInteger(), 2);
  EXPECT_EQ(Contar("EVENTOHISTORICOHS"), 1);  // rows before the ordering stay

  // Order current and the catalogue's: a second ordering writes nothing.
  o.Processar();
  EXPECT_EQ(Ordens(), esperado);
  EXPECT_EQ(pl::ExecutarSQL("SELECT VERSAOEVENTOMOX FROM OPCAOSISTEMA")->Fields(0)->AsInteger(), 2);

  // Marked current, but an event written since (31 on 30's value, at 0 as
  // an insert leaves it) would run before what it reads: ordered again.
  Evento(31, "01.02.01.05");
  pl::ExecutarSQLDireto("UPDATE EVENTO SET ORDEMCALCULO = 0 WHERE CODIGOEVENTO = 31");
  pl::ExecutarSQLDireto(
      "INSERT INTO EVENTOFORMULA (CODIGOEVENTO, CODIGOTIPO, FORMULA) VALUES (31, 1, 'EventoValor(30) * 2')");
  o.Processar();
  const std::map<int, int> comNovo{{7, 1},    {12, 2}, {30, 3},    {31, 4},      {1, 5},   {800, 6},
                                   {3000, 7}, {40, 0}, {5080, -1}, {5090, 6500}, {5001, 0}};
  EXPECT_EQ(Ordens(), comNovo);
  EXPECT_EQ(pl::ExecutarSQL("SELECT VERSAOEVENTOMOX FROM OPCAOSISTEMA")->Fields(0)->AsInteger(), 3);
  EXPECT_EQ(Opcao(), std::make_pair(1, std::string("<null>")));

  // So is an order changed by hand: the catalogue's comes back.
  pl::ExecutarSQLDireto("UPDATE EVENTO SET ORDEMCALCULO = 99 WHERE CODIGOEVENTO = 7");
  o.Processar();
  EXPECT_EQ(Ordens(), comNovo);
}

// The FGTS fine reads every deposit of the termination: it is ordered after
// the deposit events of the month, the notice and the 13th, also without the
// GRFC read-back structures (98.01.12, 98.01.13, 98.01.15).
TEST_F(OrdenarEventosBanco, MultaDoFGTSDepoisDosDepositosDaRescisao) {
  Evento(1, "01.01.01.01", 1, 1);
  Evento(820, "98.01.01", 82);  // FGTS of the month, on event 1's incidence
  Evento(823, "98.01.07", 82);  // the fine
  Evento(824, "98.01.02", 82);  // notice
  Evento(825, "98.01.05", 82);  // 13th of the termination
  pl::ExecutarSQLDireto("UPDATE EVENTO SET FGTSMENSAL = 1 WHERE CODIGOEVENTO = 1");
  TnOrdenarEventos o;
  o.Processar();
  const std::map<int, int> ordem = Ordens();
  for (int deposito : {820, 824, 825}) EXPECT_GT(ordem.at(823), ordem.at(deposito)) << deposito;
}

TEST_F(OrdenarEventosBanco, OrdemAtualNaoTocaEventosMasGravaAntecipacoes) {
  pl::ExecutarSQLDireto("UPDATE OPCAOSISTEMA SET ORDEMEVENTO = 1");
  Evento(100, "03.07.01.01");          // advance of the vacation amounts (kind 1)
  Evento(110, "03.08.02");             // advance of the vacation IRRF (kind 7)
  Evento(201, "03.01.01.01", 0, 0, 1);
  Evento(202, "03.01.51.02", 0, 0, 2);
  Evento(203, "03.01.07.01", 0, 0, 4);  // event type 4: not advanced
  Evento(204, "98.03.02", 81, 0, 3);
  Evento(205, "03.02.01.01", 0, 0, 1);  // other advance structure
  pl::ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Um')");
  pl::ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Dois')");
  pl::ExecutarSQLDireto("INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL) VALUES (1, DATE '2020-01-01')");
  pl::ExecutarSQLDireto("INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL) VALUES (1, DATE '2023-05-01')");
  pl::ExecutarSQLDireto("INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL) VALUES (2, DATE '2021-01-01')");
  pl::ExecutarSQLDireto(
      "INSERT INTO EVENTOEMP (CODIGOEMPRESA, CODIGOEVENTO, DATAINICIAL, STATUS) VALUES (2, 110, DATE '2019-01-01', 0)");
  // No event reads another: the order the catalogue gives is 0 for each.
  pl::ExecutarSQLDireto("UPDATE EVENTO SET ORDEMCALCULO = 0");

  TnOrdenarEventos o;
  o.Processar();

  for (const auto& [codigo, ordem] : Ordens()) EXPECT_EQ(ordem, 0) << codigo;
  EXPECT_EQ(pl::ExecutarSQL("SELECT VERSAOEVENTOMOX FROM OPCAOSISTEMA")->Fields(0)->AsInteger(), 1);
  auto links = pl::ExecutarSQL(
      "SELECT CODIGOEVENTOANTECIP, CODIGOEVENTO, TIPOEVENTO FROM EVENTOANTECIPFERIAS ORDER BY 1, 2");
  std::vector<std::vector<int>> lidos;
  for (links->First(); !links->Eof(); links->Next())
    lidos.push_back({links->Fields(0)->AsInteger(), links->Fields(1)->AsInteger(), links->Fields(2)->AsInteger()});
  EXPECT_EQ(lidos, (std::vector<std::vector<int>>{{100, 201, 1}, {100, 202, 1}, {110, 204, 7}}));

  auto emp = pl::ExecutarSQL(
      "SELECT CODIGOEMPRESA, CODIGOEVENTO, DATAINICIAL, STATUS FROM EVENTOEMP ORDER BY 1, 2");
  std::vector<std::string> linhas;
  for (emp->First(); !emp->Eof(); emp->Next())
    linhas.push_back(emp->Fields(0)->AsString() + "/" + emp->Fields(1)->AsString() + "/" +
                     pl::VarToStr(emp->Fields(2)->AsVariant()) + "/" + emp->Fields(3)->AsString());
  ASSERT_EQ(linhas.size(), 4u);
  EXPECT_EQ(linhas[0].substr(0, 6), "1/100/");
  EXPECT_NE(linhas[0].find("2023"), std::string::npos);  // the company's latest eSocial start
  EXPECT_EQ(linhas[1].substr(0, 6), "1/110/");
  EXPECT_EQ(linhas[2].substr(0, 6), "2/100/");
  EXPECT_NE(linhas[3].find("2019"), std::string::npos);  // the row already there is kept, no second one

  // A second run inserts nothing.
  o.Processar();
  EXPECT_EQ(Contar("EVENTOANTECIPFERIAS"), 3);
  EXPECT_EQ(Contar("EVENTOEMP"), 4);
}

TEST_F(OrdenarEventosBanco, FalhaDesfazTudoELiberaATrava) {
  struct Caso {
    const char* oque;
    const char* travadoPor;          // lock before the ordering
    const char* mensagem;            // part of the failure
    std::string travaDepois;         // lock after the failure
  } casos[] = {
      {"cycle: the INSS of the month is its own base", nullptr, "Referência circular entre os eventos: 800 -> 800",
       "<null>"},
      {"cycle, the connected user had the lock", "sysdba", "Referência circular", "<null>"},
      {"another user changing events", "MARIA", "Usuário 'MARIA' está alterando os cadastros relacionados a eventos",
       "MARIA"},
  };
  Evento(1, "01.01.01.01", 1, 1);
  Evento(800, "98.02.01", 80, 1);
  Evento(5090, "99.03.02");
  for (const auto& c : casos) {
    pl::ExecutarSQLDireto("UPDATE OPCAOSISTEMA SET ORDEMEVENTO = 0, NOMEUSUARIOORDEMEVENTO = :N",
                          pl::Variant(c.travadoPor ? pl::Variant(c.travadoPor) : pl::Variant::Null()));
    TnOrdenarEventos o;
    try {
      o.Processar();
      ADD_FAILURE() << c.oque << ": no failure";
    } catch (const pl::Exception& e) {
      EXPECT_NE(std::string(e.what()).find(c.mensagem), std::string::npos) << c.oque << ": " << e.what();
    }
    // Nothing of the ordering stays: every event keeps its order.
    for (const auto& [codigo, ordem] : Ordens()) EXPECT_EQ(ordem, 77) << c.oque << " " << codigo;
    EXPECT_EQ(Opcao(), std::make_pair(0, c.travaDepois)) << c.oque;
    EXPECT_FALSE(pl::nDMConexao()->EmTransacao()) << c.oque;
    EXPECT_EQ(pl::ExecutarSQL("SELECT VERSAOEVENTOMOX FROM OPCAOSISTEMA")->Fields(0)->AsInteger(), 1) << c.oque;
  }
}

TEST_F(OrdenarEventosBanco, SemOpcaoDoSistema) {
  pl::ExecutarSQLDireto("DELETE FROM OPCAOSISTEMA");
  TnOrdenarEventos o;
  try {
    o.OrdenarEventos();
    FAIL() << "no failure";
  } catch (const pl::Exception& e) {
    EXPECT_EQ(std::string(e.what()),
              "Para Ordenar Eventos é necessário configurar a opção do sistema\r\nMenu: Configurações/Opções Gerais");
  }
}

}  // namespace

// The INSS before the simplified deduction, the tax before its dependants
// deduction, whatever the event codes.
TEST_F(OrdenarEventosBanco, DeducoesDoIRRFNaOrdemDoImposto) {
  Evento(100, "98.07.01", 81);
  Evento(150, "98.06.01", 81);
  Evento(200, "98.03.01", 81);
  Evento(800, "98.02.01", 80);
  Evento(810, "98.07.03", 81);
  Evento(820, "98.06.02", 81);
  Evento(830, "98.03.03", 81);
  Evento(900, "98.02.04", 80);
  TnOrdenarEventos o;
  o.Processar();
  const std::map<int, int> ordem = Ordens();
  EXPECT_LT(ordem.at(800), ordem.at(150));
  EXPECT_LT(ordem.at(150), ordem.at(200));
  EXPECT_LT(ordem.at(200), ordem.at(100));
  EXPECT_LT(ordem.at(900), ordem.at(820));
  EXPECT_LT(ordem.at(820), ordem.at(830));
  EXPECT_LT(ordem.at(830), ordem.at(810));
}
