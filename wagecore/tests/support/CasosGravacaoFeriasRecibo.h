/*
 * Feeds a hand-built vacation receipt and six calculated events to GravarFerias, then checks what
 * reached the database and what was handed to the routines around it. The fixture fills one
 * container, gives the recording its two sets of blocks for the database under test, and replaces
 * the surrounding routines with lambdas that note their calls in shared lists. Each test changes
 * the container or those lambdas first, since the recording reads both when it runs. The recording
 * works inside transaction 1, which the caller has to open and close.
 */
#pragma once
// Cases run unchanged on Firebird and on PostgreSQL: the recording of a
// vacation receipt (events, advances, vouchers, debit, IRRF) and of one
// calculated inside a termination.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/results/nmoxOGravacaoFeriasRecibo.h"
#include "wagecore/results/nmoxOGravacaoMensal.h"
#include "wagecore/results/nmoxORemocaoFeriasRescisao.h"

namespace teste {

// Vacation from 1 to 30 March 2024 of the acquisition period from 1 March
// 2023, the last 10 days sold (allowance from the 21st), the debit split in
// 3 instalments from April.
class CasosGravacaoFeriasRecibo : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    // GTEST_SKIP returns from SetUp, so nothing below runs with a null db_. TearDown still runs,
    // and resetting an empty pointer does nothing.
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    ferias = std::make_unique<TnBlocosFerias>(GetParam());
    blocos = std::make_unique<TnBlocosGravacao>(GetParam());
    c.FCodigoEmpresa = 1;
    c.FCodigoFuncContr = 7;
    c.FCodigoTipoCalc = tncfFerias;
    c.FCalculoComProcessos = true;
    c.FSeqReciboFerias = 1;
    c.FDataInicial = pl::EncodeDate(2024, 3, 1);
    c.FDataFinal = pl::EncodeDate(2024, 3, 30);
    c.FDataPgto = pl::EncodeDate(2024, 2, 28);
    auto& rf = c.curReciboFerias = std::make_unique<pl::TnClientDataSet>();
    for (const char* campo : {"DATAINICIAL", "DATAINICIALFERIAS", "DATAFINALFERIAS", "DATAABONO", "COMPETINICIAL"})
      rf->AddField(campo, pl::ftDate);
    rf->AddField("DIASABONO", pl::ftFloat);
    rf->AddField("NUMEROPARCELA", pl::ftInteger);
    rf->CreateDataSet();
    rf->AppendRecord({D(2023, 3, 1), D(2024, 3, 1), D(2024, 3, 30), D(2024, 3, 21), D(2024, 4, 1), 10.0, 3});

    // In event order, as the calculation keeps them.
    Evento(81, "98.03.02", 81, 3500, 0, 200);
    // The extra 0.004 shows that the value is kept to the cent: the row is read back as 3000.00.
    Evento(100, "05.10.01", 1, 3000, 30, 3000.004);
    Evento(150, "05.11.02", 70, 1000, 2.5, 1000).ReferInterna = treDia;  // bonus, 2.5 days -> 2 instalments
    Evento(160, "03.01.01.01", 1, 500, 1, 500);
    // Gravar stays true and only GravarEvento is cleared: the event still passes through
    // AtualizarContrSind but gets no row.
    Evento(170, "05.20.01", 1, 10, 1, 10).GravarEvento = false;
    Evento(5020, "99.01.01", 90, 0, 0, 2500);

    apoio.CodigoUsuario = 42;
    // A quarter of a day is 06:00, so the time part of the stamp is tested along with the date.
    apoio.DataHora = pl::EncodeDate(2024, 2, 20) + 0.25;
    // Adds up whatever event it is handed. The 3500 and 200 expected in GravarIRRF therefore hold
    // only if event 81 alone gets here; event 100 would bring the base to 6500.
    apoio.AcumularIRRF = [](TDadosEvento& ev, TDadoIRRF& irrf) {
      irrf.AInsIRRFFerias = true;
      irrf.ABaseIRRFFerias += ev.Base;
      irrf.AValorIRRFFerias += ev.Valor;
    };
    // Filters on 5020 itself, so the total is 2500 whichever other events are passed, and 5000 if
    // 5020 came twice.
    apoio.AcumularDebitoFolha = [](TDadosEvento& ev, TDadoDebitoFolha& d) {
      if (ev.CodigoEvento == 5020) d.Total += ev.Valor;
    };
    apoio.AtualizarContrSind = [this](TDadosEvento&) { ++contrSind; };
    apoio.GravarHistoricoDeCalculo = [this] { chamadas.emplace_back("GravarHistoricoDeCalculo"); };
    apoio.GravarPensaoJud = [this](bool) { chamadas.emplace_back("GravarPensaoJud"); };
    apoio.GravarPlanoSaude = [this](bool) { chamadas.emplace_back("GravarPlanoSaude"); };
    // The type and origin go into the logged text, as in "GravarIRRF 2 5". The amounts are checked
    // here, which proves nothing unless the call happens, so the test also looks for that text.
    apoio.GravarIRRF = [this](double base, double valor, int tipo, int origem) {
      chamadas.push_back("GravarIRRF " + std::to_string(tipo) + " " + std::to_string(origem));
      EXPECT_DOUBLE_EQ(base, 3500);
      EXPECT_DOUBLE_EQ(valor, 200);
    };
    apoio.GravarDebitoFolha = [this](TDadoDebitoFolha& d) {
      chamadas.push_back("GravarDebitoFolha " + std::to_string(d.TipoMovimento));
      EXPECT_DOUBLE_EQ(d.Total, 2500);
      EXPECT_EQ(d.DataPgto, c.FDataPgto);
    };
    apoio.GravarParcelaVale = [this](const TInsertVale& v) { vales.push_back(v); };
    apoio.AtualizarEtapaCalcAutoComAdvertencia = [this](int, const std::string& m) { advertencias.push_back(m); };
  }
  // The connection is closed before the test database it points to is released.
  void TearDown() override {
    pl::FecharConexao();
    db_.reset();
  }
  static pl::Variant D(int a, int m, int d) { return pl::Variant::FromDate(pl::EncodeDate(a, m, d)); }
  // Appends without sorting, so callers must add events in code order. The container owns the
  // event; the returned reference is to the heap object, which stays put as the list grows, so a
  // caller can still adjust one field.
  TDadosEvento& Evento(int codigo, const char* estrutura, int proced, double base, double refer, double valor) {
    auto e = std::make_unique<TDadosEvento>(codigo);
    e->CodigoEstrut = estrutura;
    e->CodigoProced = proced;
    e->Base = base;
    e->Referencia = refer;
    e->Valor = valor;
    e->Gravar = e->GravarEvento = true;
    c.FEventoCalculado.push_back(std::move(e));
    return *c.FEventoCalculado.back();
  }
  // An exception from GravarFerias leaves here before the commit with the transaction still open,
  // which is why the failure test opens and rolls back its own.
  void Gravar() {
    pl::nDMConexao()->StartTransaction(1);
    GravarFerias(c, *ferias, *blocos, apoio);
    pl::nDMConexao()->Commit(1);
  }
  // Reads every receipt in the table, not just receipt 1; a test that adds rows of another receipt
  // needs its own query.
  std::vector<int> Gravados() {
    std::vector<int> r;
    for (auto ds = pl::ExecutarSQL("SELECT CODIGOEVENTO FROM FERIASEVENTO ORDER BY CODIGOEVENTO"); !ds->Eof(); ds->Next())
      r.push_back(ds->FieldByName("CODIGOEVENTO")->AsInteger());
    return r;
  }
  // Tells only that a call happened, not how often or in what order.
  bool Chamou(const std::string& passo) const {
    return std::find(chamadas.begin(), chamadas.end(), passo) != chamadas.end();
  }

  std::unique_ptr<pl::TBancoTeste> db_;
  TCalculoContainer c;
  std::unique_ptr<TnBlocosFerias> ferias;
  std::unique_ptr<TnBlocosGravacao> blocos;
  TnApoioGravacaoFerias apoio;
  // Names of the routines called, some followed by their arguments, in call order.
  std::vector<std::string> chamadas;
  std::vector<TInsertVale> vales;
  std::vector<std::string> advertencias;
  int contrSind = 0;
};

TEST_P(CasosGravacaoFeriasRecibo, ReciboGravaEventosValesDebitoEIRRF) {
  Gravar();
  // 170 is the one missing, having GravarEvento false.
  EXPECT_EQ(Gravados(), (std::vector<int>{81, 100, 150, 160, 5020}));
  auto ds = pl::ExecutarSQL(
      "SELECT DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, VALOREVENTO, CODIGOUSUARIO, DATAHORALCTO "
      "FROM FERIASEVENTO WHERE CODIGOEVENTO = 100");
  EXPECT_EQ(ds->FieldByName("DATAINICIAL")->AsDateTime(), pl::EncodeDate(2023, 3, 1));
  EXPECT_EQ(ds->FieldByName("DATAINICIALFERIAS")->AsDateTime(), pl::EncodeDate(2024, 3, 1));
  EXPECT_EQ(ds->FieldByName("SEQRECIBOFERIAS")->AsInteger(), 1);
  EXPECT_DOUBLE_EQ(ds->FieldByName("VALOREVENTO")->AsFloat(), 3000.00);
  EXPECT_EQ(ds->FieldByName("CODIGOUSUARIO")->AsInteger(), 42);
  EXPECT_NEAR(ds->FieldByName("DATAHORALCTO")->AsDateTime(), apoio.DataHora, 1e-6);
  EXPECT_EQ(contrSind, 6);  // every event, recorded or not

  // The bonus voucher: 2 instalments dated the first day of the allowance;
  // the debit split: 3 instalments of event 5020 from April.
  ASSERT_EQ(vales.size(), 2u);
  // Comes from event 150: its reference of 2.5 days gives 2 instalments, not 3, and the full 1000
  // is passed undivided.
  EXPECT_EQ(vales[0].CodigoTipoVale, 98);
  EXPECT_EQ(vales[0].NumeroParcelas, 2);
  EXPECT_EQ(vales[0].DataVale, pl::EncodeDate(2024, 3, 21));
  EXPECT_DOUBLE_EQ(vales[0].ValorVale, 1000);
  // Comes from event 5020, with the instalments and first month taken from the receipt row. It is
  // dated on the payment day, unlike the bonus, and also carries the whole 2500.
  EXPECT_EQ(vales[1].CodigoTipoVale, 99);
  EXPECT_EQ(vales[1].NumeroParcelas, 3);
  EXPECT_EQ(vales[1].CompetInicial, pl::EncodeDate(2024, 4, 1));
  EXPECT_EQ(vales[1].DataVale, c.FDataPgto);
  EXPECT_DOUBLE_EQ(vales[1].ValorVale, 2500);
  for (const char* passo :
       {"GravarHistoricoDeCalculo", "GravarPensaoJud", "GravarPlanoSaude", "GravarIRRF 2 5", "GravarDebitoFolha 5"})
    EXPECT_TRUE(Chamou(passo)) << passo;
  // The block must be empty after a recording, because the same object serves the next one.
  EXPECT_EQ(ferias->FeriasEvento.Count(), 0);
}

TEST_P(CasosGravacaoFeriasRecibo, ReciboDentroDaRescisaoSoGravaEventosDeFerias) {
  c.FCodigoTipoCalc = tncfRescisao;
  c.FCalculandoReciboFeriasResc = true;
  Gravar();
  // Of the six events, those under structure 05 are handled; 81, 160 and 5020, under 98, 03 and
  // 99, are left out.
  EXPECT_EQ(Gravados(), (std::vector<int>{100, 150}));
  EXPECT_EQ(contrSind, 3);  // 100, 150 and the unrecorded 170
  EXPECT_TRUE(vales.empty());
  // Comparing the whole list also proves that pension, health plan, IRRF and debit were not
  // called.
  EXPECT_EQ(chamadas, std::vector<std::string>{"GravarHistoricoDeCalculo"});
}

TEST_P(CasosGravacaoFeriasRecibo, SemProcessosNaoGravaNada) {
  // With this flag off not even the history routine is called, though the events are all present.
  c.FCalculoComProcessos = false;
  Gravar();
  EXPECT_TRUE(Gravados().empty());
  EXPECT_TRUE(chamadas.empty());
  EXPECT_TRUE(vales.empty());
}

// A pending advance is tied to the receipt; a launched entry whose event
// was not calculated is a warning.
TEST_P(CasosGravacaoFeriasRecibo, AdiantamentoPendenteELancamentoNaoCalculado) {
  // The advance starts under another acquisition date, 1 January 2024, so the test can see it
  // replaced by the receipt's 1 March 2023.
  pl::ExecutarSQLDireto(
      "INSERT INTO ADTOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAADTO, VALORADTO) "
      "VALUES (1, 7, :I, :A, 800)",
      pl::Variant({D(2024, 1, 1), D(2024, 1, 15)}));
  auto& adto = c.FcurAdtoFerias = std::make_unique<pl::TnClientDataSet>();
  for (const char* campo : {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "PARCELAIRRF", "SEQRECIBOFERIAS"})
    adto->AddField(campo, pl::ftInteger);
  adto->AddField("DATAINICIAL", pl::ftDate);
  adto->AddField("DATAADTO", pl::ftDate);
  adto->CreateDataSet();
  // Carries the same contract and dates as the inserted row, and a null receipt number because no
  // receipt has taken it yet.
  adto->AppendRecord({1, 7, 1, pl::Variant::Null(), D(2024, 1, 1), D(2024, 1, 15)});
  adto->AppendRecord({1, 7, 2, 1, D(2024, 2, 1), D(2024, 2, 10)});  // paid in the month: not tied here

  auto& movim = c.FcurFeriasMovim = std::make_unique<pl::TnClientDataSet>();
  for (const char* campo : {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "CODIGOEVENTO", "SEQRECIBOFERIAS"})
    movim->AddField(campo, pl::ftInteger);
  movim->AddField("DATAINICIALFERIAS", pl::ftDate);
  movim->CreateDataSet();
  movim->AppendRecord({1, 7, 100, 1, D(2024, 3, 1)});  // calculated
  movim->AppendRecord({1, 7, 300, 1, D(2024, 3, 1)});  // not calculated

  Gravar();
  auto ds = pl::ExecutarSQL("SELECT DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS FROM ADTOFERIAS");
  ASSERT_EQ(ds->RecordCount(), 1);
  EXPECT_EQ(ds->FieldByName("DATAINICIAL")->AsDateTime(), pl::EncodeDate(2023, 3, 1));
  EXPECT_EQ(ds->FieldByName("DATAINICIALFERIAS")->AsDateTime(), pl::EncodeDate(2024, 3, 1));
  EXPECT_EQ(ds->FieldByName("SEQRECIBOFERIAS")->AsInteger(), 1);
  // One warning exactly: event 300 is named with receipt 1, and event 100, which was calculated,
  // gives none.
  EXPECT_EQ(advertencias, std::vector<std::string>{"Evento lançado não presente no cálculo : Seq Recibo - 1 - 300 - "});
}

TEST_P(CasosGravacaoFeriasRecibo, FalhaAvisaComPrefixoEEsvaziaOsBlocos) {
  // Recording breaks when it reaches the first voucher, after events have already been processed.
  apoio.GravarParcelaVale = nullptr;
  pl::nDMConexao()->StartTransaction(1);
  try {
    GravarFerias(c, *ferias, *blocos, apoio);
    ADD_FAILURE() << "devia falhar";
  } catch (const std::exception& e) {
    // The inner message is kept whole after the prefix and a line break.
    EXPECT_EQ(std::string(e.what()), "Inserção dados férias erro: \r\nTmoxOCalculo.GravarParcelaVale: não disponível ainda");
  }
  pl::nDMConexao()->RollBack(1);
  EXPECT_TRUE(Gravados().empty());
  EXPECT_TRUE(advertencias.empty());
}

// Calculate, recalculate, recalculate again: the removal of the receipt's
// earlier results before each recording leaves the same rows every time;
// the other receipt of the contract keeps its events.
TEST_P(CasosGravacaoFeriasRecibo, RecalcularOReciboDaOsMesmosRegistros) {
  c.FEmpresas = "1";
  c.FFuncs = "7";
  // Same contract, dates and event code as a row the recording writes; only the receipt number 2
  // differs, so a removal that ignored that number would delete it.
  pl::ExecutarSQLDireto(
      "INSERT INTO FERIASEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, "
      "CODIGOEVENTO, VALOREVENTO) VALUES (1, 7, :A, :I, 2, 100, 1)",
      pl::Variant({D(2023, 3, 1), D(2024, 3, 1)}));
  // The two counts at the end reveal rows left behind or doubled in tables the recording may also
  // touch.
  auto fotografia = [] {
    std::vector<std::string> r;
    for (auto ds = pl::ExecutarSQL("SELECT SEQRECIBOFERIAS, CODIGOEVENTO, VALOREVENTO FROM FERIASEVENTO "
                                   "ORDER BY 1, 2");
         !ds->Eof(); ds->Next())
      r.push_back(ds->Fields(0)->AsString() + "|" + ds->Fields(1)->AsString() + "|" + ds->Fields(2)->AsString());
    r.push_back(pl::ExecutarSQL("SELECT COUNT(*) AS N FROM CALCULOEVENTODIF")->Fields(0)->AsString());
    r.push_back(pl::ExecutarSQL("SELECT COUNT(*) AS N FROM MEMORIACALCULO")->Fields(0)->AsString());
    return r;
  };
  Gravar();
  const auto primeira = fotografia();
  // Five events of receipt 1 plus the one of receipt 2, then the two counts.
  ASSERT_EQ(primeira.size(), 6u + 2u);
  for (int vez = 0; vez < 2; ++vez) {
    // Gravar() is not used because it opens its own transaction; removal and new recording belong
    // in one, with the removal first so that it does not take the new rows.
    pl::nDMConexao()->StartTransaction(1);
    DeletarDadosFeriasNormal(c, {});
    GravarFerias(c, *ferias, *blocos, apoio);
    pl::nDMConexao()->Commit(1);
    EXPECT_EQ(fotografia(), primeira) << vez;
  }
}

}  // namespace teste
