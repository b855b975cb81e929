/*
 * Exercises the recording steps of a payroll calculation object against a real test database. The
 * fixture opens a database for the connection kind given as parameter and fills the calculation's
 * own container with the employee's keys. Helpers then put instalments and union contributions
 * both in the container's in-memory cursors and in the tables. A case calls a recording method on
 * the calculation and reads the tables back with plain SQL, so what counts is the stored result.
 * Cases change the calculation type, an event's fields or a cursor row to move from rows that get
 * marked to rows that must stay untouched.
 */
#pragma once
// Cases run unchanged on Firebird and on PostgreSQL: the rows the run writes
// while an employee is recorded (calculated events and apportioned parts
// through the blocks, CAGED remuneration, voucher instalments marked as
// discounted, union contributions marked as paid, next voucher sequence).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/builders/BlockCommand.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/results/nmoxOGravacaoCalculo.h"
#include "wagecore/results/nmoxOGravacaoMensal.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace teste {

class CasosRegistrosCalculo : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  // The skip returns from here, so the container fields stay unset and the case body does not run.
  // TearDown still runs and must cope with a null db_.
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    c.FCodigoEmpresa = 1;
    c.FCodigoFuncContr = 7;
    c.FCodigoPerCalc = 3;
    c.FCodigoTipoCalc = tncfNormal;
    // The run's competence is April 2024, the date that Pagas expects as payment month.
    c.FCompet = Mes(4);
  }
  void TearDown() override {
    // The calculation goes first, while the connection is still open, and the database last. From
    // here on c refers to a destroyed container and must not be used.
    calc.reset();
    pl::FecharConexao();
    db_.reset();
  }
  static pl::TDateTime Mes(int m) { return pl::EncodeDate(2024, m, 1); }
  static pl::Variant D(pl::TDateTime d) { return pl::Variant::FromDate(d); }
  static std::unique_ptr<pl::TnClientDataSet> SQL(const std::string& s) { return pl::ExecutarSQL(s); }
  static void Executar(const std::string& s, const pl::Variant& v = pl::Variant()) { pl::ExecutarSQLDireto(s, v); }

  // An event of the employee to be recorded.
  static TDadosEvento Evento(int codigo, int proced, const std::string& estrut, double valor, double refer = 0) {
    // Both recording flags are set, so an event from this helper is eligible by default; cases
    // clear Gravar on a copy to test the refusal.
    TDadosEvento e(codigo);
    e.CodigoProced = proced;
    e.CodigoEstrut = estrut;
    e.Valor = valor;
    e.Referencia = refer;
    e.Gravar = true;
    e.GravarEvento = true;
    return e;
  }

  // Instalments in the database and in the run's voucher cursor: date of the
  // voucher, sequence, competence, discount event, value, termination rule.
  struct TParcela {
    int seq;
    int mes;
    int evento;
    double valor;
    int descontaRescisao;
    // Second event code by which an instalment can be found: in the monthly case instalment 2 has
    // event 310 here but is marked through 300, its vacation event.
    int eventoFerias = 0;
  };
  void Parcelas(const std::vector<TParcela>& parcelas) {
    // The same instalments go to the cursor and to VALEPARCELA, because the run works with the
    // cursor while Marcadas reads the table.
    c.FcurVale = std::make_unique<pl::TnClientDataSet>("Vale");
    auto& v = *c.FcurVale;
    // AppendRecord below fills the fields by position, so the order of these AddField calls must
    // match its list of values. A new field needs its value at the same place.
    for (const char* n : {"CodigoEmpresa", "CodigoFuncContr", "IRRFVale"}) v.AddField(n, pl::ftInteger);
    v.AddField("Compet", pl::ftDate);
    for (const char* n : {"TipoDesconto", "CodigoEvento", "CodigoEventoFerias"}) v.AddField(n, pl::ftInteger);
    v.AddField("ValorParcela", pl::ftFloat);
    v.AddField("DescontaRescisao", pl::ftInteger);
    v.AddField("DataVale", pl::ftDate);
    v.AddField("Seq", pl::ftInteger);
    v.CreateDataSet();
    for (const auto& p : parcelas) {
      // The voucher date is 1 January for the whole list, which leaves the sequence as the only
      // thing telling instalments apart; give distinct sequences.
      v.AppendRecord({1, 7, 1, D(Mes(p.mes)), 1, p.evento, p.eventoFerias, p.valor, p.descontaRescisao,
                      D(Mes(1)), p.seq});
      Executar("INSERT INTO VALEPARCELA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAVALE, SEQ, COMPET, TIPODESCONTO, "
               "VALORPARCELA) VALUES (1, 7, :P0, :P1, :P2, 1, :P3)",
               pl::Variant({D(Mes(1)), p.seq, D(Mes(p.mes)), p.valor}));
    }
  }
  // Sequences of the instalments marked as discounted (kind 4), and the
  // period that marked them (-1 for none).
  std::vector<std::pair<int, int>> Marcadas() {
    std::vector<std::pair<int, int>> r;
    auto ds = SQL("SELECT SEQ, CODIGOPERCALCULO FROM VALEPARCELA WHERE TIPODESCONTO = 4 ORDER BY SEQ");
    for (; !ds->Eof(); ds->Next())
      r.emplace_back(ds->Fields(0)->AsInteger(), ds->Fields(1)->IsNull() ? -1 : ds->Fields(1)->AsInteger());
    return r;
  }

  // Union contributions due in the months given, pending.
  void Contribuicoes(const std::vector<int>& meses) {
    // A new cursor replaces the previous one, so calling this again also forgets payments noted in
    // the old cursor. The table is not emptied here; a case that calls it twice deletes the rows
    // first.
    c.FcurCalcContrSind = std::make_unique<pl::TnClientDataSet>("CalcContrSind");
    auto& cs = *c.FcurCalcContrSind;
    cs.AddField("CodigoEmpresa", pl::ftInteger);
    cs.AddField("CodigoFuncContr", pl::ftInteger);
    cs.AddField("Compet", pl::ftDate);
    cs.AddField("CompetPgto", pl::ftDate);
    cs.CreateDataSet();
    for (int m : meses) {
      // A null CompetPgto means still unpaid; the insert below leaves the column out for the same
      // reason.
      cs.AppendRecord({1, 7, D(Mes(m)), pl::Variant::Null()});
      Executar("INSERT INTO CALCCONTRSIND (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET) VALUES (1, 7, :P0)",
               pl::Variant({D(Mes(m))}));
    }
  }
  // Months whose contribution was paid in the run's competence.
  std::vector<int> Pagas() {
    std::vector<int> r;
    auto ds = SQL("SELECT COMPET, COMPETPGTO FROM CALCCONTRSIND WHERE COMPETPGTO IS NOT NULL ORDER BY COMPET");
    for (; !ds->Eof(); ds->Next()) {
      // The payment month is checked here, not returned, so a row paid in a wrong competence fails
      // the case even if the list of months matches.
      EXPECT_DOUBLE_EQ(ds->Fields(1)->AsDateTime(), c.FCompet);
      r.push_back(pl::MonthOf(ds->Fields(0)->AsDateTime()));
    }
    return r;
  }

  std::unique_ptr<pl::TBancoTeste> db_;
  std::unique_ptr<TmoxOCalculo> calc = std::make_unique<TmoxOCalculo>();
  // Bound to the container inside calc, so calc must stay declared above it: members are
  // initialised in declaration order.
  TCalculoContainer& c = calc->Container();
};

TEST_P(CasosRegistrosCalculo, EventoEPartesRateadasPelosBlocos) {
  pl::TTransacao t;
  calc->CarregarValorEvento();
  calc->CarregarValorRateio();
  // The figures sit near rounding edges: the value 100.004 is stored as 100, the reference 30.005
  // as 30.01, and the base keeps nine decimals, 1234.567890123.
  TDadosEvento e = Evento(5055, 0, "99", 100.004);
  e.Base = 1234.5678901234;
  e.Referencia = 30.005;
  calc->InserirEvento(e);
  // After the event code come the cost centre, CODIGOOUTEMP and CODIGOPROFTIPOAULA, as the columns
  // read back below show.
  TDadosRateio comCentro(5055, 900123, 4, 2);
  comCentro.Valor = 60.005;
  comCentro.Base = 740.7407407407;
  TDadosRateio semChave(5055, 0, 0, 0);
  semChave.Valor = 40;
  calc->InserirRateio(1, comCentro);
  calc->InserirRateio(2, semChave);
  // At this point the rows are only waiting in their blocks, one block per table; the two calls
  // below send them to the database.
  EXPECT_EQ(calc->BlocosGravacao().CalculoEvento.Count(), 1);
  EXPECT_EQ(calc->BlocosGravacao().CalculoRateio.Count(), 2);
  GravarBlocoCommandInsert(calc->BlocosGravacao().CalculoEvento);
  GravarBlocoCommandInsert(calc->BlocosGravacao().CalculoRateio);
  t.Commit();

  auto ev = SQL("SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, BASEEVENTO, REFEREVENTO, VALOREVENTO, "
                "DATAHORALCTO FROM CALCULOEVENTO WHERE CODIGOEVENTO = 5055");
  ASSERT_EQ(ev->RecordCount(), 1);
  EXPECT_EQ(ev->Fields(0)->AsInteger(), 1);
  EXPECT_EQ(ev->Fields(1)->AsInteger(), 7);
  EXPECT_EQ(ev->Fields(2)->AsInteger(), 3);
  EXPECT_NEAR(ev->Fields(3)->AsFloat(), 1234.567890123, 1e-9);
  EXPECT_DOUBLE_EQ(ev->Fields(4)->AsFloat(), 30.01);
  EXPECT_DOUBLE_EQ(ev->Fields(5)->AsFloat(), 100);
  EXPECT_FALSE(ev->Fields(6)->IsNull());

  auto rat = SQL("SELECT SEQ, CODIGOCENTROCUSTO, CODIGOOUTEMP, CODIGOPROFTIPOAULA, BASEEVENTO, VALOREVENTO, "
                 "CODIGOPERCALCULO FROM CALCULORATEIO WHERE CODIGOEVENTO = 5055 ORDER BY SEQ");
  ASSERT_EQ(rat->RecordCount(), 2);
  EXPECT_EQ(rat->Fields(1)->AsLargeInt(), 900123);
  EXPECT_EQ(rat->Fields(2)->AsInteger(), 4);
  EXPECT_EQ(rat->Fields(3)->AsInteger(), 2);
  EXPECT_NEAR(rat->Fields(4)->AsFloat(), 740.740740741, 1e-9);
  EXPECT_DOUBLE_EQ(rat->Fields(5)->AsFloat(), 60.01);
  EXPECT_EQ(rat->Fields(6)->AsInteger(), 3);
  rat->Next();
  EXPECT_TRUE(rat->Fields(1)->IsNull());  // zero keys are recorded as null
  EXPECT_TRUE(rat->Fields(2)->IsNull());
  EXPECT_TRUE(rat->Fields(3)->IsNull());
  EXPECT_DOUBLE_EQ(rat->Fields(5)->AsFloat(), 40);
}

// The second April value replaces the first instead of adding a row, and May has its own. Two rows
// remain, April holding 2600.004 rounded to 2600.
TEST_P(CasosRegistrosCalculo, CagedGravadoDuasVezesFicaUmaLinha) {
  calc->InserirCaged(1, 7, Mes(4), 2500.456);
  calc->InserirCaged(1, 7, Mes(4), 2600.004);
  calc->InserirCaged(1, 7, Mes(5), 10);
  auto ds = SQL("SELECT COMPET, VALORREMUN FROM CAGEDREMUN WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 7 "
                "ORDER BY COMPET");
  ASSERT_EQ(ds->RecordCount(), 2);
  EXPECT_DOUBLE_EQ(ds->Fields(1)->AsFloat(), 2600);
}

// Inside a recording's transaction the delete and the insert may wait with
// the other rows: the row of each date is still the last one given, also
// when it is given again in the same scope, and the others stay.
TEST_P(CasosRegistrosCalculo, CagedNaGravacaoDoFuncionarioFicaComOUltimoValor) {
  // A row of another contract, written before the rounds; it must still be there with 900 after
  // each of them.
  calc->InserirCaged(1, 8, Mes(3), 900);
  for (int volta = 1; volta <= 3; ++volta) {
    SCOPED_TRACE(volta);
    pl::TTransacao t;
    {
      pl::TAdiamentoGravacao adiamento;
      calc->InserirCaged(1, 7, Mes(4), 1000.0 * volta + 0.456);
      calc->InserirCaged(1, 7, Mes(4), 1000.0 * volta + 0.004);
      calc->InserirCaged(1, 7, Mes(5), volta);
      // The deferral is concluded and its scope closed before the commit, so waiting rows belong
      // to this transaction.
      adiamento.Concluir();
    }
    t.Commit();
    auto ds = SQL("SELECT CODIGOFUNCCONTR, VALORREMUN FROM CAGEDREMUN WHERE CODIGOEMPRESA = 1 "
                  "ORDER BY CODIGOFUNCCONTR, COMPET");
    ASSERT_EQ(ds->RecordCount(), 3);
    EXPECT_DOUBLE_EQ(ds->Fields(1)->AsFloat(), 1000.0 * volta);
    ds->Next();
    EXPECT_DOUBLE_EQ(ds->Fields(1)->AsFloat(), volta);
    ds->Next();
    EXPECT_DOUBLE_EQ(ds->Fields(1)->AsFloat(), 900);
  }
}

// With 1000 on event 5021 the loan limit is 300. Loan 1 takes 200; loan 2 would bring the sum to
// 350 and is left. Loan 3 is left too, although 200 + 50 would fit. Instalment 4 has another
// termination rule and is marked despite its 500, and instalment 5 belongs to event 301. The
// expected -1 says that a termination records no period.
TEST_P(CasosRegistrosCalculo, RescisaoDescontaEmprestimosAte30PorCento) {
  c.FCodigoTipoCalc = tncfRescisao;
  TDadosEvento* fechamento = nullptr;
  // The call must set fechamento, which starts null and is dereferenced right after.
  c.EncontrarEvento(5021, fechamento, true);
  fechamento->Valor = 1000;
  // Two payroll loans (rule 4) of 200 and 150, a further one of 50 beyond the
  // limit, and an advance of another kind.
  Parcelas({{1, 3, 300, 200, 4}, {2, 3, 300, 150, 4}, {3, 3, 300, 50, 4}, {4, 3, 300, 500, 1},
            {5, 3, 301, 80, 4}});
  calc->AtualizarParcelaVale(Evento(300, 14, "97.06.01", 900));
  EXPECT_EQ(Marcadas(), (std::vector<std::pair<int, int>>{{1, -1}, {4, -1}}));
}

// The cases share one set of instalments with no reset between them, so those that mark nothing
// come first and the marking one last. A new case placed after it would find 1 and 2 already
// marked.
TEST_P(CasosRegistrosCalculo, FolhaMensalMarcaParcelasComOPeriodo) {
  Parcelas({{1, 4, 300, 200, 0}, {2, 4, 310, 100, 0, 300}, {3, 4, 320, 100, 0}});
  struct Caso {
    const char* nome;
    TDadosEvento evento;
    bool lancado;
    std::vector<std::pair<int, int>> marcadas;
  };
  TDadosEvento naoGravado = Evento(300, 14, "97.05.03", 200);
  naoGravado.Gravar = false;
  const Caso casos[] = {
      {"outro procedimento", Evento(300, 15, "97.05.03", 200), false, {}},
      {"outra estrutura", Evento(300, 14, "97.05.01", 200), false, {}},
      {"não gravado", naoGravado, false, {}},
      {"valor zero", Evento(300, 14, "97.05.03", 0), false, {}},
      {"evento e evento de férias", Evento(300, 14, "97.05.03", 200), false, {{1, 3}, {2, 3}}},
  };
  for (const auto& caso : casos) {
    calc->AtualizarParcelaVale(caso.evento);
    EXPECT_EQ(Marcadas(), caso.marcadas) << caso.nome;
  }
  // Outside the monthly kinds no period is recorded; a salary-difference
  // rough calculation marks nothing.
  Executar("UPDATE VALEPARCELA SET TIPODESCONTO = 1, CODIGOPERCALCULO = NULL");
  // Instalment 3 is used from here on because its event, 320, was not touched by the cases above.
  c.FCodigoTipoCalc = tncfFolhaApurDifSalRascunhoCalc;
  calc->AtualizarParcelaVale(Evento(320, 14, "03.04.01.01", 100));
  EXPECT_TRUE(Marcadas().empty());
  // The same event now marks its instalment, which shows that the calculation type alone stopped
  // the previous call.
  c.FCodigoTipoCalc = tncfFerias;
  calc->AtualizarParcelaVale(Evento(320, 14, "03.04.01.01", 100));
  EXPECT_EQ(Marcadas(), (std::vector<std::pair<int, int>>{{3, -1}}));
}

TEST_P(CasosRegistrosCalculo, ContribuicaoSindicalPagaAsCompetenciasMaisRecentes) {
  struct Caso {
    double referencia;
    std::vector<int> pagas;
  };
  // The reference is the number of months to pay, counted back from the latest: 2 pays February
  // and March, and 5 stops at the three pending. A reference of 0 pays one month just as 1 does,
  // while 0.4 pays none, so a fraction must not be treated like zero.
  const Caso casos[] = {{2, {2, 3}}, {0.4, {}}, {0, {3}}, {1, {3}}, {5, {1, 2, 3}}};
  for (const auto& caso : casos) {
    Executar("DELETE FROM CALCCONTRSIND");
    Contribuicoes({1, 2, 3});
    calc->AtualizarContrSind(Evento(700, 52, "97.01.01", 40, caso.referencia));
    EXPECT_EQ(Pagas(), caso.pagas) << "referência " << caso.referencia;
  }
  // A competence already paid is passed over.
  Executar("DELETE FROM CALCCONTRSIND");
  Contribuicoes({1, 2, 3});
  // March is set as paid in the cursor only. Its table row stays null, so Pagas lists just
  // February, and March would show up if the run had paid it again.
  c.FcurCalcContrSind->Last();
  c.FcurCalcContrSind->Edit();
  c.FcurCalcContrSind->FieldByName("CompetPgto")->SetAsDateTime(Mes(3));
  c.FcurCalcContrSind->Post();
  calc->AtualizarContrSind(Evento(700, 52, "97.01.06", 40, 1));
  EXPECT_EQ(Pagas(), std::vector<int>{2});
}

// Four calls in turn must leave the contributions unpaid: event not to be recorded, other
// structure, thirteenth-salary calculation, provision being calculated. They are checked together
// at the end, so a failure does not tell which call paid.
TEST_P(CasosRegistrosCalculo, ContribuicaoSindicalSoNosCalculosQueADescontam) {
  Contribuicoes({1, 2, 3});
  TDadosEvento semGravar = Evento(700, 52, "97.01.01", 40, 1);
  semGravar.Gravar = false;
  calc->AtualizarContrSind(semGravar);
  calc->AtualizarContrSind(Evento(700, 52, "97.01.02", 40, 1));
  c.FCodigoTipoCalc = tncfDecTerSal;
  calc->AtualizarContrSind(Evento(700, 52, "97.01.01", 40, 1));
  // The type goes back to normal so that the provision flag is the only thing left to prevent the
  // payment.
  c.FCodigoTipoCalc = tncfNormal;
  c.FCalculandoProvisao = true;
  calc->AtualizarContrSind(Evento(700, 52, "97.01.01", 40, 1));
  EXPECT_TRUE(Pagas().empty());
}

// An employee without vouchers starts at 1. With sequences 3 and 7 the next is 8, the highest plus
// one whatever the voucher date, not the number of rows plus one.
TEST_P(CasosRegistrosCalculo, ProximaSequenciaDeVale) {
  EXPECT_EQ(calc->PegarValeSeq(), 1);
  for (int seq : {3, 7})
    Executar("INSERT INTO VALE (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAVALE, SEQ) VALUES (1, 7, :P0, :P1)",
             pl::Variant({D(Mes(seq)), seq}));
  // Contract 8 holds a 9; counting it would give 10, so the sequence is kept per contract.
  Executar("INSERT INTO VALE (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAVALE, SEQ) VALUES (1, 8, :P0, 9)",
           pl::Variant({D(Mes(1))}));
  EXPECT_EQ(calc->PegarValeSeq(), 8);
}

}  // namespace teste
