/*
 * Checks the recording and the removal of one intermittent receipt by reading back the rows left
 * in a real test database. The fixture fills a calculation container in memory, with datasets,
 * worked days, events and apportioned parts, and replaces the recorder's collaborators with small
 * callbacks that accumulate totals or log their calls. A case adjusts that state, records inside
 * transaction 1 and compares the table rows, as text, and the callback log with literal
 * expectations. Since the cases are parameterised by connection type, the expected text must hold
 * for each database they are instantiated with.
 */
#pragma once
// Cases run unchanged on Firebird and on PostgreSQL: the recording of an
// intermittent-work receipt (events, worked days with their minutes,
// apportioned parts, IRRF and debit) and its failure.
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
#include "wagebase/payroll-records/Nmoxmaps.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"
#include "wagecore/results/nmoxOGravacaoIntermitente.h"
#include "wagecore/results/nmoxOGravacaoMensal.h"
#include "wagecore/results/nmoxORemocaoIntermitente.h"

namespace teste {

// Receipt 1 of convocation 5 of June 2024, worked on the 3rd, 4th and 5th.
class CasosGravacaoIntermitente : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    // The skip leaves SetUp at once and the test body doesn't run, but TearDown still does, so
    // TearDown has to cope with a null db_ and nothing else built.
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    // Both block objects live as long as the fixture, so a case that records twice reuses them and
    // would show any rows left over from the first recording.
    inter = std::make_unique<TnBlocosIntermitente>(GetParam());
    blocos = std::make_unique<TnBlocosGravacao>(GetParam());
    c.FCodigoEmpresa = 1;
    c.FCodigoFuncContr = 7;
    c.FCodigoTipoCalc = 40;
    c.FCodigoTipoCalcReciboIntermitente = 40;
    c.FcodigoConvocacao = 5;
    c.FSeqReciboIntermitente = 1;
    c.FCalculoComProcessos = true;
    c.FCompet = pl::EncodeDate(2024, 6, 1);
    c.FDataPgto = pl::EncodeDate(2024, 7, 5);
    // Under category 111 the cases expect apportioned parts to be recorded; under 101 the same
    // parts in the container produce no rows.
    Funcionario(111);

    auto& ri = c.FcurReciboIntermitente = std::make_unique<pl::TnClientDataSet>();
    for (const char* campo : {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "CODIGOCONVOCACAO", "SEQRECIBOINTERMITENTE"})
      ri->AddField(campo, pl::ftInteger);
    ri->AddField("COMPET", pl::ftDate);
    ri->CreateDataSet();
    // The values follow the order of the AddField calls above: company, employee, convocation,
    // receipt sequence, month.
    ri->AppendRecord({1, 7, 5, 1, D(2024, 6, 1)});
    ri->First();
    // This pointer lies outside the fixture but refers to a dataset owned by c. It is taken once
    // the record exists and is current, and TearDown must clear it.
    MapReciboIntermitente = &ri->Map<TMapReciboIntermitente>();

    // Left empty here, which means no hours launched by hand: the days then keep their own
    // minutes. Cases that need launched entries append them.
    auto& movim = c.FcurIntermitenteMovim = std::make_unique<pl::TnClientDataSet>();
    for (const char* campo : {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "CODIGOEVENTO"}) movim->AddField(campo, pl::ftInteger);
    movim->AddField("CODIGOESTRUT", pl::ftString, 20);
    movim->CreateDataSet();

    // Scheduled minutes per day, 1200 in total. That total is the base for the shares when
    // launched hours are spread: 480/1200, 240/1200 and 480/1200.
    c.FPreCalculo->FListaDiasTrabalhadosIntermitente =
        std::make_unique<std::vector<TDataHoraTrabalhadaIntermitente>>(std::vector<TDataHoraTrabalhadaIntermitente>{
            {pl::EncodeDate(2024, 6, 3), 480}, {pl::EncodeDate(2024, 6, 4), 240}, {pl::EncodeDate(2024, 6, 5), 480}});

    Evento(10, "01.01.01.01", 1, 1500, 16.5, 1500);  // 16.5 hours
    Evento(20, "02.02.02", 1, 200, 1, 200);
    // Only GravarEvento is turned off; Gravar stays true. Event 30 is thus calculated and still
    // passed to AtualizarContrSind, but must not appear in any table.
    Evento(30, "02.02.03", 1, 50, 1, 50).GravarEvento = false;
    Evento(81, "98.03.02", 81, 1700, 0, 90);
    // The two parts of event 10 halve its 1500, the first without any codes and the second with
    // all three, so null and filled columns are both covered.
    Rateio(10, 0, 0, 0, 750);
    Rateio(10, 12, 3, 4, 750);
    Rateio(20, 0, 0, 0, 200);
    Rateio(30, 0, 0, 0, 50).GravarEvento = false;

    apoio.CodigoUsuario = 42;
    // Adding 0.5 to a day gives noon, so the stored timestamp has a time of day to lose if a
    // column kept only the date.
    apoio.DataHora = pl::EncodeDate(2024, 7, 1) + 0.5;
    // Sums whatever events the recorder hands over. The expected totals, base 1700 and value 90,
    // fit event 81 alone: events 10 and 20 also add up to base 1700, but their value would be
    // 1700.
    apoio.AcumularIRRF = [](TDadosEvento& ev, TDadoIRRF& irrf) {
      irrf.AInsIRRFNorm = true;
      irrf.ABaseIRRFNormal += ev.Base;
      irrf.AValorIRRFNormal += ev.Valor;
    };
    apoio.AcumularDebitoFolha = [](TDadosEvento& ev, TDadoDebitoFolha& d) { d.Total += ev.Valor; };
    apoio.AtualizarContrSind = [this](TDadosEvento&) { ++contrSind; };
    apoio.AtualizarHistoricoCalculoIntermitente = [this] { chamadas.emplace_back("Historico"); };
    apoio.GravarPensaoJud = [this](bool) { chamadas.emplace_back("PensaoJud"); };
    apoio.GravarPlanoSaude = [this](bool) { chamadas.emplace_back("PlanoSaude"); };
    // The expectations inside run only if the recorder calls this, so the logged entry is what
    // proves the call took place, with its type and origin.
    apoio.GravarIRRF = [this](double base, double valor, int tipo, int origem) {
      chamadas.push_back("IRRF " + std::to_string(tipo) + " " + std::to_string(origem));
      EXPECT_DOUBLE_EQ(base, 1700);
      EXPECT_DOUBLE_EQ(valor, 90);
    };
    // The accumulating callback touches only Total, so the payment date checked here must have
    // been filled in by the recorder.
    apoio.GravarDebitoFolha = [this](TDadoDebitoFolha& d) {
      chamadas.push_back("Debito " + std::to_string(d.TipoMovimento));
      EXPECT_EQ(d.DataPgto, c.FDataPgto);
    };
    apoio.AtualizarEtapaCalcAutoComAdvertencia = [this](int, const std::string& m) { advertencias.push_back(m); };
  }
  void TearDown() override {
    // Cleared first because c, and the dataset behind the pointer, are destroyed with the fixture;
    // a later test would otherwise find a dangling pointer. The connection is closed before the
    // test database object is released.
    MapReciboIntermitente = nullptr;
    pl::FecharConexao();
    db_.reset();
  }
  static pl::Variant D(int a, int m, int d) { return pl::Variant::FromDate(pl::EncodeDate(a, m, d)); }
  void Funcionario(int categoria) {
    c.FcurFuncionario = std::make_unique<pl::TnClientDataSet>();
    c.FcurFuncionario->AddField("CATEGESOCIAL", pl::ftInteger);
    c.FcurFuncionario->CreateDataSet();
    c.FcurFuncionario->AppendRecord({categoria});
  }
  // Returns a reference so a caller can alter one flag or value. It stays valid while more events
  // are added, because the vector holds pointers and growing it doesn't move the events
  // themselves.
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
  // A code of 0 stands for no code and is expected as null in the table. Base and value are equal,
  // and both recording flags start on.
  TDadosRateio& Rateio(int codigo, double centroCusto, int outEmp, int tipoAula, double valor) {
    auto r = std::make_unique<TDadosRateio>(codigo, centroCusto, outEmp, tipoAula);
    r->Base = r->Valor = valor;
    r->Referencia = 1;
    r->Gravar = r->GravarEvento = true;
    c.FRateioCalculado.push_back(std::move(r));
    return *c.FRateioCalculado.back();
  }
  // The recorder runs inside a transaction opened and ended by its caller. If it throws, the
  // commit is skipped and the transaction stays open, so the failure case manages its own instead
  // of calling this.
  void Gravar() {
    pl::nDMConexao()->StartTransaction(1);
    GravarIntermitente(c, *inter, *blocos, apoio);
    pl::nDMConexao()->Commit(1);
  }
  // Turns each row into one string, fields parted by a space and null shown as "-", so 10, 1, null
  // becomes "10 1 -". Rows keep the query's order, hence the ORDER BY wherever several are
  // expected.
  std::vector<std::string> Linhas(const std::string& sql) {
    std::vector<std::string> r;
    for (auto ds = pl::ExecutarSQL(sql); !ds->Eof(); ds->Next()) {
      std::string linha;
      for (int i = 0; i < ds->FieldCount(); ++i)
        linha += (i ? " " : "") + (ds->Fields(i)->IsNull() ? std::string("-") : ds->Fields(i)->AsString());
      r.push_back(linha);
    }
    return r;
  }
  std::vector<std::string> HorasDosDias() {
    return Linhas("SELECT HRSTRAB FROM DIATRABINTERMITENTEDET ORDER BY DIA");
  }

  std::unique_ptr<pl::TBancoTeste> db_;
  TCalculoContainer c;
  std::unique_ptr<TnBlocosIntermitente> inter;
  std::unique_ptr<TnBlocosGravacao> blocos;
  TnApoioGravacaoIntermitente apoio;
  std::vector<std::string> chamadas;
  std::vector<std::string> advertencias;
  int contrSind = 0;
};

TEST_P(CasosGravacaoIntermitente, ReciboGravaEventosDiasRateioIRRFEDebito) {
  Gravar();
  // Event 30 is missing because its GravarEvento is off; the other three carry the receipt's keys
  // and the user code from apoio.
  EXPECT_EQ(Linhas("SELECT CODIGOEVENTO, CODIGOCONVOCACAO, CODIGOTIPOCALC, SEQRECIBOINTERMITENTE, CODIGOUSUARIO "
                   "FROM INTERMITENTEEVENTO ORDER BY CODIGOEVENTO"),
            (std::vector<std::string>{"10 5 40 1 42", "20 5 40 1 42", "81 5 40 1 42"}));
  auto ds = pl::ExecutarSQL("SELECT COMPET, DATAHORALCTO FROM INTERMITENTEEVENTO WHERE CODIGOEVENTO = 10");
  EXPECT_EQ(ds->FieldByName("COMPET")->AsDateTime(), pl::EncodeDate(2024, 6, 1));
  // The tolerance is in days: 1e-6 is about 0.09 seconds, enough for rounding in the database's
  // timestamp type.
  EXPECT_NEAR(ds->FieldByName("DATAHORALCTO")->AsDateTime(), apoio.DataHora, 1e-6);
  EXPECT_EQ(contrSind, 4);  // every event, recorded or not

  // One receipt row and one row per worked day with the day's own minutes.
  EXPECT_EQ(Linhas("SELECT CODIGOCONVOCACAO, CODIGOTIPOCALC, SEQRECIBOINTERMITENTE FROM DIATRABINTERMITENTE"),
            std::vector<std::string>{"5 40 1"});
  EXPECT_EQ(HorasDosDias(), (std::vector<std::string>{"480", "240", "480"}));

  // Parts of event 10 get sequences 1 and 2, event 20 starts again at 1;
  // codes 0 are null.
  EXPECT_EQ(Linhas("SELECT CODIGOEVENTO, SEQ, CODIGOCENTROCUSTO, CODIGOOUTEMP, CODIGOPROFTIPOAULA, CODIGOTIPOCALC, "
                   "SEQRECIBOINTERMITENTE, ORIGEMDADO FROM INTERMITENTERATEIO ORDER BY CODIGOEVENTO, SEQ"),
            (std::vector<std::string>{"10 1 - - - 40 1 1", "10 2 12 3 4 40 1 1", "20 1 - - - 40 1 1"}));
  // Pins the order as well as the calls: the debit comes last, which the failure case relies on to
  // fail after the rows are written.
  EXPECT_EQ(chamadas, (std::vector<std::string>{"PensaoJud", "PlanoSaude", "Historico", "IRRF 7 16", "Debito 23"}));
  // The event block must be empty after recording, or the next recording with the same object
  // would write these rows again.
  EXPECT_EQ(inter->IntermitenteEvento.Count(), 0);
  EXPECT_TRUE(advertencias.empty());
}

TEST_P(CasosGravacaoIntermitente, OutraCategoriaSemRateioESemListaSemDias) {
  Funcionario(101);
  // A null list, not an empty one: neither the receipt row nor the day rows are written, while
  // events are recorded as usual.
  c.FPreCalculo->FListaDiasTrabalhadosIntermitente.reset();
  Gravar();
  EXPECT_EQ(Linhas("SELECT CODIGOEVENTO FROM INTERMITENTEEVENTO ORDER BY 1"),
            (std::vector<std::string>{"10", "20", "81"}));
  EXPECT_TRUE(Linhas("SELECT CODIGOEVENTO FROM INTERMITENTERATEIO").empty());
  EXPECT_TRUE(Linhas("SELECT CODIGOCONVOCACAO FROM DIATRABINTERMITENTE").empty());
  EXPECT_TRUE(HorasDosDias().empty());
}

// Hours launched by hand: the 16.5 hours of the worked-hours events
// (990 minutes) are spread over the days by their scheduled minutes.
// A launched event the calculation did not produce is a warning; the
// entries of another employee count for nothing.
TEST_P(CasosGravacaoIntermitente, HorasLancadasRepartidasPelosDias) {
  // Index 0 is event 10, the first one added in SetUp. The reference is given in minutes here,
  // 16.5 * 60 = 990.
  c.FEventoCalculado[0]->Referencia = 990;
  auto& movim = *c.FcurIntermitenteMovim;
  // Another employee's entry comes first, so the recorder has to look beyond the current record to
  // find the matching one.
  movim.AppendRecord({1, 6, 10, "01.01.01.01"});
  movim.AppendRecord({1, 7, 10, "01.01.01.01"});
  movim.AppendRecord({1, 7, 300, "02.02.09"});
  movim.First();
  Gravar();
  // Exact shares of 990 would be 396, 198 and 396. The expected minutes differ by one on the first
  // two days but still total 990, so this pins how the recorder rounds as well as the sum.
  EXPECT_EQ(HorasDosDias(), (std::vector<std::string>{"397", "197", "396"}));
  EXPECT_EQ(advertencias, std::vector<std::string>{"Evento lançado não presente no cálculo : 300 - "});

  // Without an entry of this employee the days keep their own minutes.
  pl::ExecutarSQLDireto("DELETE FROM DIATRABINTERMITENTEDET");
  pl::ExecutarSQLDireto("DELETE FROM DIATRABINTERMITENTE");
  pl::ExecutarSQLDireto("DELETE FROM INTERMITENTEEVENTO");
  pl::ExecutarSQLDireto("DELETE FROM INTERMITENTERATEIO");
  // Deletes the second record, employee 7's entry for event 10. Employee 6's entry and event 300
  // remain and must not trigger the spread, even though the reference of event 10 is still 990.
  movim.First();
  movim.Next();
  movim.Delete();
  Gravar();
  EXPECT_EQ(HorasDosDias(), (std::vector<std::string>{"480", "240", "480"}));
}

TEST_P(CasosGravacaoIntermitente, SemProcessosNaoGravaNada) {
  c.FCalculoComProcessos = false;
  Gravar();
  EXPECT_TRUE(Linhas("SELECT CODIGOEVENTO FROM INTERMITENTEEVENTO").empty());
  EXPECT_TRUE(chamadas.empty());
}

// A failure after the rows were written: the message carries the
// recording's prefix and the rollback leaves nothing of the receipt.
TEST_P(CasosGravacaoIntermitente, FalhaDesfazTudoNaTransacao) {
  // An empty callback makes the recorder throw an error naming it. As the debit is the last step,
  // all the receipt's rows have been written by then.
  apoio.GravarDebitoFolha = nullptr;
  pl::nDMConexao()->StartTransaction(1);
  try {
    GravarIntermitente(c, *inter, *blocos, apoio);
    // Records a failure without leaving the function, so the rollback below still runs and the
    // transaction is not left open.
    ADD_FAILURE() << "devia falhar";
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()),
              "Inserção dados Intermitente erro: \r\nTmoxOCalculo.GravarDebitoFolha: não disponível ainda");
  }
  // Read before the rollback, this shows that rows really were written: two parts of event 10 and
  // one of event 20. Without it the zeros below could also mean that nothing was ever inserted.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM INTERMITENTERATEIO"), std::vector<std::string>{"3"});
  pl::nDMConexao()->RollBack(1);
  for (const char* tabela : {"INTERMITENTEEVENTO", "INTERMITENTERATEIO", "DIATRABINTERMITENTE", "DIATRABINTERMITENTEDET"})
    EXPECT_EQ(Linhas(std::string("SELECT COUNT(*) FROM ") + tabela), std::vector<std::string>{"0"}) << tabela;
  EXPECT_TRUE(advertencias.empty());
}

// Calculate, recalculate, recalculate again: the earlier results of the
// receipt go before each recording, so the rows are the same every time;
// another employee of the convocation outside the run keeps his rows.
TEST_P(CasosGravacaoIntermitente, RecalcularRemoveOsResultadosDoRecibo) {
  // Removal needs exactly one company code here, and SetUp doesn't set it because recording alone
  // works without it.
  c.FEmpresas = "1";
  // Links calculation 77 to employee 7 only, which decides whose results the removal may delete.
  pl::ExecutarSQLDireto("INSERT INTO CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR) VALUES (77, 1, 7)");
  // Matches employee 7's event 10 in company, convocation, month, sequence and calculation type.
  // Only the employee differs, so a removal that ignored the employee would delete it.
  pl::ExecutarSQLDireto(
      "INSERT INTO INTERMITENTEEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOCONVOCACAO, COMPET, "
      "SEQRECIBOINTERMITENTE, CODIGOEVENTO, CODIGOTIPOCALC, VALOREVENTO) VALUES (1, 8, 5, :C, 1, 10, 40, 1)",
      pl::Variant({D(2024, 6, 1)}));
  // Leaves out the timestamp and user columns and compares keys, event values and day minutes, in
  // a fixed order.
  auto fotografia = [&] {
    std::vector<std::string> r;
    for (const char* sql :
         {"SELECT CODIGOFUNCCONTR, CODIGOEVENTO, VALOREVENTO FROM INTERMITENTEEVENTO ORDER BY 1, 2",
          "SELECT CODIGOEVENTO, SEQ FROM INTERMITENTERATEIO ORDER BY 1, 2",
          "SELECT CODIGOCONVOCACAO FROM DIATRABINTERMITENTE", "SELECT DIA, HRSTRAB FROM DIATRABINTERMITENTEDET ORDER BY 1"})
      for (const auto& l : Linhas(sql)) r.push_back(l);
    return r;
  };
  Gravar();
  const auto primeira = fotografia();
  // Four events (three of employee 7, one of employee 8), three parts, one receipt row and three
  // days. Checking the size keeps the later comparisons from passing on empty snapshots.
  EXPECT_EQ(primeira.size(), 4u + 3u + 1u + 3u);
  for (int vez = 0; vez < 2; ++vez) {
    pl::nDMConexao()->StartTransaction(1);
    // Removal must precede recording, and both share one transaction, so a failure between them
    // could not leave the receipt without results.
    DeletarDadosIntermitente(c, 77);
    GravarIntermitente(c, *inter, *blocos, apoio);
    pl::nDMConexao()->Commit(1);
    EXPECT_EQ(fotografia(), primeira) << vez;
  }
  // Removal alone: only the other employee's row stays.
  pl::nDMConexao()->StartTransaction(1);
  DeletarDadosIntermitente(c, 77);
  pl::nDMConexao()->Commit(1);
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR FROM INTERMITENTEEVENTO"), std::vector<std::string>{"8"});
  for (const char* tabela : {"INTERMITENTERATEIO", "DIATRABINTERMITENTE", "DIATRABINTERMITENTEDET"})
    EXPECT_EQ(Linhas(std::string("SELECT COUNT(*) FROM ") + tabela), std::vector<std::string>{"0"}) << tabela;
}

TEST_P(CasosGravacaoIntermitente, RemocaoSoComUmCodigoDeEmpresa) {
  pl::ExecutarSQLDireto("INSERT INTO CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR) VALUES (77, 1, 7)");
  Gravar();
  const std::string variasEmpresas =
      "O cálculo não está preparado para receber mais de uma empresa. Comunique o Suporte.";
  struct TCaso {
    const char* empresas;
    std::string mensagem;
  };
  // Separators for lists and ranges give the several-companies message; other text that isn't a
  // code, including an empty selection, gives a message quoting it. An empty selection is thus
  // refused and not taken as every company.
  const TCaso casos[] = {
      {"1;2", variasEmpresas},
      {"1..3", variasEmpresas},
      {"1,2", variasEmpresas},
      {"1 OR 1=1", "Seleção de empresa inválida para o cálculo: \"1 OR 1=1\" não é um código de empresa."},
      {"", "Seleção de empresa inválida para o cálculo: \"\" não é um código de empresa."},
  };
  for (const auto& caso : casos) {
    c.FEmpresas = caso.empresas;
    // Stays empty if nothing is thrown, so a removal that wrongly succeeds fails the comparison
    // below.
    std::string mensagem;
    try {
      DeletarDadosIntermitente(c, 77);
    } catch (const std::exception& e) {
      mensagem = e.what();
    }
    EXPECT_EQ(mensagem, caso.mensagem) << caso.empresas;
  }
  // Events 10, 20 and 81 are still there, so each refusal came before any of them was deleted.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM INTERMITENTEEVENTO"), std::vector<std::string>{"3"});
}

}  // namespace teste
