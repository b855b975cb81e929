/*
 * Runs GravarResilicao on a seeded database and checks both the rows it leaves and the calls it
 * makes. SetUp stores May's payroll, fills the container with calculated events and shares, and
 * gives apoio callbacks that log into chamadas. Gravar wraps the recording in a transaction,
 * because GravarResilicao leaves commit and rollback to its caller. Linhas and Remuneracoes then
 * read the tables back as plain values. A case that needs other input changes the container or
 * apoio after SetUp and before recording.
 */
#pragma once
// Cases run unchanged on Firebird and on PostgreSQL: the recording of a
// resilição (remuneration per class type from the previous month's class
// rows, events, IRRF, debit and apportioned parts) and its failure.
#include <gtest/gtest.h>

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
#include "wagecore/results/nmoxOGravacaoMensal.h"
#include "wagecore/results/nmoxOGravacaoResilicao.h"

namespace teste {

// Resilição 2 of June 2024 of class types 3 and 5; May's monthly payroll
// (31 days) paid class type 3 an integral 1 000 and a proportional 440,
// class type 5 an integral 500. The termination month pays 9 days.
class CasosGravacaoResilicao : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    // GTEST_SKIP returns from SetUp at this point, yet TearDown still runs, so it has to cope with
    // a null db_.
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    // REMUNRESCISAO decides how an event's May amounts count: 2 is taken in full, 1 is scaled to
    // 30 days, 0 is left out. The 77 of event 300 proves the last case: if it counted, class type
    // 3 would not give 1600.
    for (const char* sql :
         {"INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT, REMUNRESCISAO) VALUES (100, 'Aulas', "
          "'01.01.01.01', 2)",
          "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT, REMUNRESCISAO) VALUES (200, 'Extras', "
          "'02.02.01', 1)",
          "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT, REMUNRESCISAO) VALUES (300, 'Outro', "
          "'02.02.02', 0)",
          "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
          "DATAFINALFOLHA) VALUES (1, 10, 1, DATE '2024-05-01', DATE '2024-05-01', DATE '2024-05-31')",
          "INSERT INTO CALCULOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, CODIGOEVENTO, "
          "CODIGOPROFTIPOAULA, VALOREVENTO) VALUES (1, 7, 1, 10, 100, 3, 1000)",
          "INSERT INTO CALCULOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, CODIGOEVENTO, "
          "CODIGOPROFTIPOAULA, VALOREVENTO) VALUES (1, 7, 2, 10, 200, 3, 440)",
          "INSERT INTO CALCULOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, CODIGOEVENTO, "
          "CODIGOPROFTIPOAULA, VALOREVENTO) VALUES (1, 7, 3, 10, 300, 3, 77)",
          "INSERT INTO CALCULOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, CODIGOEVENTO, "
          "CODIGOPROFTIPOAULA, VALOREVENTO) VALUES (1, 7, 4, 10, 100, 5, 500)",
          "INSERT INTO RESILICAOITEM (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPROFTIPOAULA, DATAINICIAL) "
          "VALUES (1, 7, 2, 3, DATE '2024-01-01')",
          "INSERT INTO RESILICAOITEM (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPROFTIPOAULA, DATAINICIAL) "
          "VALUES (1, 7, 2, 5, DATE '2023-02-01')"})
      pl::ExecutarSQLDireto(sql);
    resil = std::make_unique<TnBlocosResilicao>(GetParam());
    blocos = std::make_unique<TnBlocosGravacao>(GetParam());
    c.FCodigoEmpresa = 1;
    c.FCodigoFuncContr = 7;
    c.FCodigoTipoCalc = tncfRescisao;
    c.FCalculandoResilicao = true;
    // The same 2 is the SEQ of the seeded RESILICAOITEM rows and the COMPLEMENTAR of curRescisao,
    // and it comes out as the first column of the recorded rows, so change them together.
    c.FRescisaoComplementar = 2;
    c.FCalculoComProcessos = true;
    c.FCompet = pl::EncodeDate(2024, 6, 1);
    c.FDataDemFunc = pl::EncodeDate(2024, 6, 9);
    c.FDataPgto = pl::EncodeDate(2024, 6, 19);
    Admissao(pl::EncodeDate(2020, 1, 1));
    c.FcurFuncSalario = std::make_unique<pl::TnClientDataSet>();
    c.FcurFuncSalario->AddField("VALORSAL", pl::ftFloat);
    c.FcurFuncSalario->CreateDataSet();
    c.FcurFuncSalario->AppendRecord({3000.0});
    c.curRescisao = std::make_unique<pl::TnClientDataSet>();
    for (const char* campo : {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "COMPLEMENTAR", "DIASPGTOMES"})
      c.curRescisao->AddField(campo, pl::ftInteger);
    c.curRescisao->CreateDataSet();
    c.curRescisao->AppendRecord({1, 7, 2, 9});
    c.curRescisao->First();
    Contrato(3, pl::EncodeDate(2024, 1, 1));
    Contrato(5, pl::EncodeDate(2023, 2, 1));

    // The figures hang together: 1500 less the 100 and 30 of events 81 and 82 is the 1370 of event
    // 5020. Event 20 keeps Gravar but loses GravarEvento, so its 50 must appear in neither result
    // table.
    Evento(10, "01.01.01.01", 1, 1500, 20, 1500);
    Evento(20, "02.02.02", 1, 50, 1, 50).GravarEvento = false;
    Evento(81, "98.03.01", 81, 1500, 0, 100);
    Evento(82, "98.03.05", 81, 700, 0, 30);
    Evento(5020, "99.01.01", 90, 0, 0, 1370);
    Rateio(10, 0, 0, 3, 1000);
    Rateio(10, 15, 2, 5, 500);
    Rateio(20, 0, 0, 0, 50).GravarEvento = false;
    Rateio(81, 0, 0, 0, 100);

    apoio.CodigoUsuario = 42;
    apoio.DataHora = pl::EncodeDate(2024, 6, 19) + 0.5;
    // This callback adds up whatever it is handed, without a filter, so the expected 1500 and 100
    // show that GravarResilicao itself picks the events. The debit callback below does its own
    // choosing, by event 5020.
    apoio.AcumularIRRF = [](TDadosEvento& ev, TDadoIRRF& irrf) {
      irrf.AInsIRRFNorm = true;
      irrf.ABaseIRRFNormal += ev.Base;
      irrf.AValorIRRFNormal += ev.Valor;
    };
    apoio.AcumularDebitoFolha = [](TDadosEvento& ev, TDadoDebitoFolha& d) {
      if (ev.CodigoEvento == 5020) d.Total += ev.Valor;
    };
    apoio.GravarPensaoJud = [this](bool) { chamadas.emplace_back("PensaoJud"); };
    apoio.GravarPlanoSaude = [this](bool) { chamadas.emplace_back("PlanoSaude"); };
    apoio.GravarIRRF = [this](double base, double valor, int tipo, int origem) {
      chamadas.push_back("IRRF " + std::to_string(tipo) + " " + std::to_string(origem) + " " +
                         std::to_string(static_cast<int>(base)) + " " + std::to_string(static_cast<int>(valor)));
    };
    apoio.GravarDebitoFolha = [this](TDadoDebitoFolha& d) {
      chamadas.push_back("Debito " + std::to_string(d.TipoMovimento) + " " + std::to_string(static_cast<int>(d.Total)));
    };
    apoio.VerificaEventoLancadoNaoCalc = [this] { chamadas.emplace_back("Verifica"); };
  }
  void TearDown() override {
    pl::FecharConexao();
    db_.reset();
  }
  // Builds a new cursor, so a second call replaces the earlier admission date. AppendRecord fills
  // by position, so its values must follow the order of the AddField calls.
  void Admissao(pl::TDateTime data) {
    c.FcurFuncionario = std::make_unique<pl::TnClientDataSet>();
    for (const char* campo : {"C0", "CODIGOEMPRESA", "CODIGOFUNCCONTR", "C3"}) c.FcurFuncionario->AddField(campo, pl::ftInteger);
    c.FcurFuncionario->AddField("DATAADM", pl::ftDate);
    c.FcurFuncionario->CreateDataSet();
    c.FcurFuncionario->AppendRecord({0, 1, 7, 0, pl::Variant::FromDate(data)});
  }
  void Contrato(int tipoAula, pl::TDateTime inicio) {
    auto ct = std::make_unique<TContratoTipoAula>();
    ct->CodigoProfTipoAula = tipoAula;
    ct->DataInicial = inicio;
    c.FContratosTipoAula[tipoAula] = std::move(ct);
  }
  // Returns the stored event so that the caller can still adjust it, as SetUp does to clear
  // GravarEvento. The event lives on the heap behind its own pointer, so the reference stays valid
  // when the list grows.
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
  TDadosRateio& Rateio(int codigo, double centroCusto, int outEmp, int tipoAula, double valor) {
    auto r = std::make_unique<TDadosRateio>(codigo, centroCusto, outEmp, tipoAula);
    r->Base = r->Valor = valor;
    r->Gravar = r->GravarEvento = true;
    c.FRateioCalculado.push_back(std::move(r));
    return *c.FRateioCalculado.back();
  }
  void Gravar() {
    pl::nDMConexao()->StartTransaction(1);
    GravarResilicao(c, *resil, *blocos, apoio);
    pl::nDMConexao()->Commit(1);
  }
  // Makes one text of each row, with columns joined by a space and NULL shown as a dash. Row order
  // is compared too, so a query that returns several rows needs an ORDER BY.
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
  // NULL becomes -1, which tells a row that was never written from one written with 0. The first
  // value belongs to class type 3, the second to type 5.
  std::vector<double> Remuneracoes() {
    std::vector<double> r;
    for (auto ds = pl::ExecutarSQL("SELECT REMUNRES FROM RESILICAOITEM ORDER BY CODIGOPROFTIPOAULA"); !ds->Eof();
         ds->Next())
      r.push_back(ds->Fields(0)->IsNull() ? -1 : ds->Fields(0)->AsFloat());
    return r;
  }

  std::unique_ptr<pl::TBancoTeste> db_;
  TCalculoContainer c;
  std::unique_ptr<TnBlocosResilicao> resil;
  std::unique_ptr<TnBlocosGravacao> blocos;
  TnApoioGravacaoResilicao apoio;
  std::vector<std::string> chamadas;
};

TEST_P(CasosGravacaoResilicao, GravaRemuneracaoEventosIRRFDebitoERateio) {
  Gravar();
  // Class type 3: 31 - 9 = 22 days worked, 1 000 + 440 / 22 * 30; class
  // type 5 its own integral remuneration.
  EXPECT_EQ(Remuneracoes(), (std::vector<double>{1600, 500}));
  EXPECT_EQ(Linhas("SELECT SEQ, CODIGOEVENTO, CODIGOUSUARIO FROM RESILICAOEVENTO ORDER BY CODIGOEVENTO"),
            (std::vector<std::string>{"2 10 42", "2 81 42", "2 82 42", "2 5020 42"}));
  // Debit movement 15; IRRF origin 15, "98.03.05" as vacation (kind 2).
  EXPECT_EQ(chamadas, (std::vector<std::string>{"PensaoJud", "PlanoSaude", "Debito 15 1370", "IRRF 1 15 1500 100",
                                                "IRRF 2 15 700 30", "Verifica"}));
  // SEQ restarts at 1 for each event: event 10 has shares 1 and 2, and event 81 begins at 1 again.
  // Codes given as 0 in SetUp come back as NULL.
  EXPECT_EQ(Linhas("SELECT RESILICAOSEQ, CODIGOEVENTO, SEQ, CODIGOCENTROCUSTO, CODIGOOUTEMP, CODIGOPROFTIPOAULA "
                   "FROM RESILICAORATEIO ORDER BY CODIGOEVENTO, SEQ"),
            (std::vector<std::string>{"2 10 1 - - 3", "2 10 2 15 2 5", "2 81 1 - - -"}));
  // The termination's own apportionment table is not touched.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESCISAORATEIO"), std::vector<std::string>{"0"});
}

TEST_P(CasosGravacaoResilicao, AdmitidoNoMesDaDemissaoRecebeOSalario) {
  // Admission on 3 June falls in the month of the 9 June termination, so both class types get the
  // full VALORSAL of 3000, neither split between them nor cut to the 9 days.
  Admissao(pl::EncodeDate(2024, 6, 3));
  Gravar();
  EXPECT_EQ(Remuneracoes(), (std::vector<double>{3000, 3000}));
}

TEST_P(CasosGravacaoResilicao, SemProcessosNaoGravaNada) {
  // With the flag off, nothing is written and no callback runs: REMUNRES is still NULL for both
  // class types.
  c.FCalculoComProcessos = false;
  Gravar();
  EXPECT_EQ(Remuneracoes(), (std::vector<double>{-1, -1}));
  EXPECT_TRUE(chamadas.empty());
}

TEST_P(CasosGravacaoResilicao, FalhaDesfazTudoNaTransacao) {
  // Without this callback the recording stops midway: the events and the debit are done, IRRF
  // fails and Verifica is not reached.
  apoio.GravarIRRF = nullptr;
  pl::nDMConexao()->StartTransaction(1);
  try {
    GravarResilicao(c, *resil, *blocos, apoio);
    ADD_FAILURE() << "devia falhar";
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()), "Inserção dados resilição erro: \r\nTmoxOCalculo.GravarIRRF: não disponível ainda");
  }
  // The four events are still visible, so GravarResilicao has not rolled back by itself. The query
  // also works on PostgreSQL, because the error came from the program and not from a failed
  // statement, which would have aborted the transaction.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESILICAOEVENTO"), std::vector<std::string>{"4"});
  pl::nDMConexao()->RollBack(1);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESILICAOEVENTO"), std::vector<std::string>{"0"});
  EXPECT_EQ(Remuneracoes(), (std::vector<double>{-1, -1}));
  EXPECT_EQ(chamadas, (std::vector<std::string>{"PensaoJud", "PlanoSaude", "Debito 15 1370"}));
}

}  // namespace teste
