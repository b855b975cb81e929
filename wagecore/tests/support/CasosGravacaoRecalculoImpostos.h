#pragma once
// Cases run unchanged on Firebird and on PostgreSQL: the recording of a tax
// recalculation of one employee over the rows its monthly payroll left.
// The run's steps are fakes that write plain rows (taxes, IRRF, GRCS,
// health plan, alimony) or queue the event and share rows as the run's
// steps do, so that what is deleted and written again shows in the tables.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/results/nmoxOGravacaoRecalculoImpostos.h"

namespace teste {

class CasosGravacaoRecalculoImpostos : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    blocos = std::make_unique<TnBlocosGravacao>(GetParam());
    c.FCodigoEmpresa = 1;
    c.FCodigoFuncContr = 7;
    c.FCodigoPerCalc = 3;
    c.FCodigoTipoCalc = tncfNormal;
    c.FCalculoComProcessos = true;
    c.FCompet = pl::EncodeDate(2024, 3, 1);

    // What the monthly payroll recorded: every event with value 1, one tax
    // row, one IRRF row, one GRCS row, a health-plan and an alimony row,
    // two instalment values.
    for (int codigo : {10, 200, 5000, 5001, 5031, 5035, 5036})
      Sql("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, BASEEVENTO, "
          "REFEREVENTO, VALOREVENTO) VALUES (1, 7, 3, :E, 1, 1, 1)",
          pl::Variant({codigo}));
    Sql("INSERT INTO IMPOSTOCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, SEQ, REMUNERACAO) "
        "VALUES (1, 7, 3, 2, 1)");
    Sql("INSERT INTO IRRFFOLHA (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, ORIGEMIRRF, CODIGOPERCALCULO, VALORIRRF) "
        "VALUES (1, 7, 1, 1, 3, 1)");
    Sql("INSERT INTO GRCS (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, TIPOGRCS, VALORCONTRIB) "
        "VALUES (1, 7, 3, 1, 1)");
    Sql("INSERT INTO CALCULOFUNCPLANOSAUDE (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, VALOR) "
        "VALUES (1, 7, 1, 3, 1)");
    Sql("INSERT INTO CALCULOPENSAO (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOBENEF, CODIGOPERCALCULO, VALORPENSAO) "
        "VALUES (1, 7, 1, 1, 3, 1)");
    for (int dia : {10, 20})
      Sql("INSERT INTO FUNCPERCALCULOPGTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATAPGTO, VALORLIQUIDO) "
          "VALUES (1, 7, 3, :D, 1)",
          pl::Variant({pl::Variant::FromDate(pl::EncodeDate(2024, 4, dia))}));
    c.FcurPeriodoCalculoParc = std::make_unique<pl::TnClientDataSet>();
    c.FcurPeriodoCalculoParc->AddField("CODIGOEMPRESA", pl::ftInteger);
    c.FcurPeriodoCalculoParc->AddField("CODIGOPERCALCULO", pl::ftInteger);
    c.FcurPeriodoCalculoParc->AddField("DATAPGTO", pl::ftDate);
    c.FcurPeriodoCalculoParc->CreateDataSet();
    for (int dia : {10, 20})
      c.FcurPeriodoCalculoParc->AppendRecord({1, 3, pl::Variant::FromDate(pl::EncodeDate(2024, 4, dia))});

    // The recalculated events: value = code (12001 never recorded).
    Evento(10, "01.01.01", 1);
    Evento(55, "97.02.01", 55);
    Evento(200, "98.03.01", 81);
    Evento(5000, "99.01.01", 90);
    Evento(5001, "99.01.02", 90);
    Evento(5031, "99.02.01", 90);
    Evento(5035, "99.02.05", 90);
    Evento(5036, "99.02.06", 90);
    Evento(12001, "98.09.01", 90);
    FazerApoio();
  }
  void TearDown() override {
    c.FcurPeriodoCalculoParc.reset();
    pl::FecharConexao();
    db_.reset();
  }
  static void Sql(const std::string& sql, const pl::Variant& v = pl::Variant()) { pl::ExecutarSQLDireto(sql, v); }
  static std::vector<std::string> Linhas(const std::string& sql) {
    std::vector<std::string> r;
    auto ds = pl::ExecutarSQL(sql);
    for (ds->First(); !ds->Eof(); ds->Next()) {
      std::string l;
      for (int i = 0; i < ds->FieldCount(); ++i) {
        const pl::TField* f = ds->Fields(i);
        l += (i ? "|" : "") + (f->IsNull() ? std::string("-") : pl::FormatFloat("0.##", f->AsFloat()));
      }
      r.push_back(l);
    }
    return r;
  }
  // The stored results of the employee, table by table.
  static std::map<std::string, std::vector<std::string>> Gravado() {
    return {
        {"CALCULOEVENTO", Linhas("SELECT CODIGOEVENTO, VALOREVENTO FROM CALCULOEVENTO ORDER BY 1")},
        {"CALCULORATEIO", Linhas("SELECT CODIGOEVENTO, SEQ, VALOREVENTO FROM CALCULORATEIO ORDER BY 1, 2")},
        {"IMPOSTOCALCULO", Linhas("SELECT SEQ, REMUNERACAO FROM IMPOSTOCALCULO ORDER BY 1")},
        {"IRRFFOLHA", Linhas("SELECT ORIGEMIRRF, VALORIRRF FROM IRRFFOLHA ORDER BY 1, 2")},
        {"GRCS", Linhas("SELECT TIPOGRCS, VALORCONTRIB FROM GRCS ORDER BY 1, 2")},
        {"CALCULOFUNCPLANOSAUDE", Linhas("SELECT VALOR FROM CALCULOFUNCPLANOSAUDE ORDER BY 1")},
        {"CALCULOPENSAO", Linhas("SELECT VALORPENSAO FROM CALCULOPENSAO ORDER BY 1")},
        {"FUNCPERCALCULOPGTO", Linhas("SELECT EXTRACT(DAY FROM DATAPGTO), VALORLIQUIDO FROM FUNCPERCALCULOPGTO "
                                      "ORDER BY 1")},
    };
  }

  TDadosEvento& Evento(int codigo, const char* estrutura, int proced) {
    auto e = std::make_unique<TDadosEvento>(codigo);
    e->CodigoEstrut = estrutura;
    e->CodigoProced = proced;
    e->Base = e->Valor = codigo;
    e->Gravar = e->GravarEvento = true;
    c.FEventoCalculado.push_back(std::move(e));
    return *c.FEventoCalculado.back();
  }
  void Rateio(int codigo, double centro, double valor) {
    auto r = std::make_unique<TDadosRateio>(codigo, centro, 0, 0);
    r->Valor = r->Base = valor;
    r->Gravar = r->GravarEvento = true;
    c.FRateioCalculado.push_back(std::move(r));
  }

  void FazerApoio() {
    apoio.DicValorParcelamento = &parcelas;
    apoio.PorteEmpresa = [] { return 1; };
    apoio.CarregarValorEvento = [] {};
    apoio.CalcularImpostoCalculo = [](TDadosImpostoCalculo& imp, TDadosEvento& ev, TnIntegrando, bool) {
      imp.Remuneracao += ev.Valor;
    };
    apoio.EncontrarImpostoCalc = [this](double centro, int outEmp, int tipoAula) -> TDadosImpostoCalculo& {
      for (auto& i : c.FDadosImpostoCalculo)
        if (i->CodigoCentroCusto == centro && i->CodigoOutEmp == outEmp && i->CodigoProfTipoAula == tipoAula) return *i;
      c.FDadosImpostoCalculo.push_back(std::make_unique<TDadosImpostoCalculo>(centro, outEmp, tipoAula));
      return *c.FDadosImpostoCalculo.back();
    };
    apoio.RatearAntesGravar = [](TDadosEvento&) {};
    apoio.AcumularEventoPis = [](TDadosEvento&) {};
    apoio.CorrigirEventoPis = [](TDadosEvento&) {};
    // Queues the event and its instalment value (5031 pays on the 10th).
    apoio.InserirEvento = [this](TDadosEvento& ev) {
      blocos->CalculoEvento.AddValues({c.FCodigoEmpresa, c.FCodigoFuncContr, c.FCodigoPerCalc, ev.CodigoEvento,
                                       pl::RoundValor(ev.Base, 9), pl::RoundValor(ev.Referencia, 2),
                                       pl::RoundValor(ev.Valor, 2), pl::Variant::Null(), 0, pl::Variant::Null()});
      if (ev.CodigoEvento == 5031)
        parcelas[static_cast<int>(std::floor(pl::EncodeDate(2024, 4, 10)))] += ev.Valor;
    };
    apoio.AcumularGRCS = [](TDadosEvento& ev, TnGRCSGravacao& g) { g[0].ValorContrib += ev.Valor; };
    apoio.AcumularIRRF = [](TDadosEvento& ev, TDadoIRRF& irrf) {
      irrf.AInsIRRFNorm = true;
      irrf.AValorIRRFNormal += ev.Valor;
    };
    apoio.GravarImpostoCalculo = [](TDadosImpostoCalculo& imp, int seq) {
      Sql("INSERT INTO IMPOSTOCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, SEQ, REMUNERACAO) "
          "VALUES (1, 7, 3, :S, :R)",
          pl::Variant({seq, imp.Remuneracao}));
    };
    apoio.GravarPlanoSaude = [](bool) {
      Sql("INSERT INTO CALCULOFUNCPLANOSAUDE (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, VALOR) "
          "VALUES (1, 7, 1, 3, 68)");
    };
    apoio.GravarIRRF = [](double, double valor, int, int origem) {
      Sql("INSERT INTO IRRFFOLHA (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, ORIGEMIRRF, CODIGOPERCALCULO, VALORIRRF) "
          "VALUES (1, 7, 1, :O, 3, :V)",
          pl::Variant({origem, valor}));
    };
    apoio.GravarGRCS = [](TnGRCSGravacao& g) {
      Sql("INSERT INTO GRCS (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, TIPOGRCS, VALORCONTRIB) "
          "VALUES (1, 7, 3, :T, :V)",
          pl::Variant({g[0].TipoGRCS, g[0].ValorContrib}));
    };
    apoio.CarregarValorRateio = [] {};
    apoio.InserirRateio = [this](int seq, TDadosRateio& r) {
      blocos->CalculoRateio.AddValues({c.FCodigoEmpresa, c.FCodigoFuncContr, c.FCodigoPerCalc, r.CodigoEvento, seq,
                                       pl::Variant::Null(), static_cast<long long>(r.CodigoCentroCusto),
                                       pl::RoundValor(r.Base, 9), pl::RoundValor(r.Referencia, 2),
                                       pl::RoundValor(r.Valor, 2), pl::Variant::Null(), 0, pl::Variant::Null(),
                                       pl::Variant::Null()});
    };
    recalc.GravarPensaoJudRecalc = [](const std::string&, double valor) {
      Sql("INSERT INTO CALCULOPENSAO (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOBENEF, CODIGOPERCALCULO, "
          "VALORPENSAO) VALUES (1, 7, 1, 1, 3, :V)",
          pl::Variant({valor}));
    };
    // The run's own clean-up frees the lists; the cases record the same
    // employee again, so they keep them.
    recalc.LimpaListaEventoRateio = [this] { ++limpezas; };
  }
  // One recording in its own transaction, rolled back on failure.
  std::string Gravar(bool funcDemitido = false) {
    pl::nDMConexao()->StartTransaction(1);
    try {
      c.FDadosImpostoCalculo.clear();
      GravarRecalculoImpostos(c, funcDemitido, *blocos, apoio, recalc);
      pl::nDMConexao()->Commit(1);
    } catch (const std::exception& e) {
      pl::nDMConexao()->RollBack(1);
      return e.what();
    }
    return "";
  }

  std::unique_ptr<pl::TBancoTeste> db_;
  TCalculoContainer c;
  std::unique_ptr<TnBlocosGravacao> blocos;
  TnApoioGravacaoNormal apoio;
  TnApoioRecalculoImpostos recalc;
  std::map<int, double> parcelas;
  int limpezas = 0;
};

// Each flag against the rows it rewrites; recording twice leaves the same
// rows (nothing duplicated, nothing left behind).
TEST_P(CasosGravacaoRecalculoImpostos, CadaOpcaoRegravaSoOQueCobre) {
  using Linhas_ = std::vector<std::string>;
  const Linhas_ eventosGravados = {"10|1", "200|1", "5000|1", "5001|1", "5031|1", "5035|1", "5036|1"};
  struct TCaso {
    const char* nome;
    std::vector<bool TCalculoContainer::*> flags;
    Linhas_ eventos;
    Linhas_ impostos, irrf, grcs, plano, pensao, parcelas;
  };
  const Linhas_ impostoAntigo = {"2|1"}, irrfAntigo = {"1|1"}, grcsAntigo = {"1|1"}, um = {"1"};
  const Linhas_ parcelasAntigas = {"10|1", "20|1"};
  const TCaso casos[] = {
      {"nenhuma", {}, eventosGravados, impostoAntigo, irrfAntigo, grcsAntigo, um, um, parcelasAntigas},
      {"eventos 5031 a 5035", {&TCalculoContainer::FRecalcEvento3031},
       {"10|1", "200|1", "5000|1", "5001|1", "5031|5031", "5035|5035", "5036|1"}, impostoAntigo, irrfAntigo,
       grcsAntigo, um, um, {"10|5031", "20|1"}},
      {"acumuladores", {&TCalculoContainer::FRecalcAcumuladores},
       {"10|1", "200|1", "5000|1", "5001|5001", "5031|5031", "5035|5035", "5036|5036"}, impostoAntigo, irrfAntigo,
       grcsAntigo, um, um, {"10|5031", "20|1"}},
      {"bases dos impostos", {&TCalculoContainer::FRecalcBaseImpostos},
       {"10|1", "200|200", "5000|1", "5001|1", "5031|1", "5035|1", "5036|1"}, impostoAntigo, irrfAntigo, grcsAntigo,
       um, um, parcelasAntigas},
      // The taxes of every event, recorded or not: 10 + 55 + 200 + 5000 +
      // 5001 + 5031 + 5035 + 5036 + 12001 = 37369.
      {"outras tabelas", {&TCalculoContainer::FRecalcOutraTabelas}, eventosGravados, {"2|37369"},
       {"1|200"}, {"1|0"}, um, um, parcelasAntigas},
      {"plano e pensão", {&TCalculoContainer::FRecalcPlanoSaude, &TCalculoContainer::FRecalcPensaoJudicial},
       eventosGravados, impostoAntigo, irrfAntigo, grcsAntigo, {"68"}, {"55"}, parcelasAntigas},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    for (auto f : {&TCalculoContainer::FRecalcEvento3031, &TCalculoContainer::FRecalcAcumuladores,
                    &TCalculoContainer::FRecalcBaseImpostos, &TCalculoContainer::FRecalcOutraTabelas,
                    &TCalculoContainer::FRecalcPlanoSaude, &TCalculoContainer::FRecalcPensaoJudicial})
      c.*f = false;
    for (auto f : caso.flags) c.*f = true;
    pl::nDMConexao()->StartTransaction(1);  // each case from the monthly rows
    const auto mensal = Gravado();
    for (int vez = 0; vez < 2; ++vez) {
      parcelas.clear();
      c.FDadosImpostoCalculo.clear();
      GravarRecalculoImpostos(c, false, *blocos, apoio, recalc);
      const auto g = Gravado();
      EXPECT_EQ(g.at("CALCULOEVENTO"), caso.eventos) << vez;
      EXPECT_EQ(g.at("IMPOSTOCALCULO"), caso.impostos) << vez;
      EXPECT_EQ(g.at("IRRFFOLHA"), caso.irrf) << vez;
      EXPECT_EQ(g.at("GRCS"), caso.grcs) << vez;
      EXPECT_EQ(g.at("CALCULOFUNCPLANOSAUDE"), caso.plano) << vez;
      EXPECT_EQ(g.at("CALCULOPENSAO"), caso.pensao) << vez;
      EXPECT_EQ(g.at("FUNCPERCALCULOPGTO"), caso.parcelas) << vez;
    }
    pl::nDMConexao()->RollBack(1);
    EXPECT_EQ(Gravado(), mensal);
  }
  EXPECT_EQ(limpezas, 12);
}

// More events written again than one removal statement takes (eight): the
// earlier row of each goes, whichever statement carries it, and the rows of
// the employee's other events and of another employee stay; an event not
// recorded before is simply written.
TEST_P(CasosGravacaoRecalculoImpostos, MuitosEventosRegravadosSemDuplicarNemSobrar) {
  c.FRecalcAcumuladores = true;
  c.FEventoCalculado.clear();
  Evento(10, "01.01.01", 1);
  for (int n : {8, 9, 17}) {
    SCOPED_TRACE(n);
    pl::nDMConexao()->StartTransaction(1);
    Sql("DELETE FROM CALCULOEVENTO");
    Sql("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO) "
        "VALUES (1, 7, 3, 10, 1)");
    Sql("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO) "
        "VALUES (1, 8, 3, 5101, 1)");
    c.FEventoCalculado.resize(1);
    std::vector<std::string> esperado{"10|1"};
    for (int i = 1; i <= n; ++i) {
      const int codigo = 5100 + i;
      // The last one was never recorded.
      if (i < n)
        Sql("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO) "
            "VALUES (1, 7, 3, :E, 1)",
            pl::Variant({codigo}));
      Evento(codigo, "99.05.01", 90);
      esperado.push_back(std::to_string(codigo) + "|" + std::to_string(codigo));
    }
    for (int vez = 0; vez < 2; ++vez) {
      GravarRecalculoImpostos(c, false, *blocos, apoio, recalc);
      EXPECT_EQ(Linhas("SELECT CODIGOEVENTO, VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOFUNCCONTR = 7 ORDER BY 1"),
                esperado)
          << vez;
      EXPECT_EQ(Linhas("SELECT CODIGOEVENTO, VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOFUNCCONTR = 8"),
                (std::vector<std::string>{"5101|1"}))
          << vez;
    }
    pl::nDMConexao()->RollBack(1);
  }
}

// A dismissed employee's monthly payroll: its IRRF rows of the period go and
// none is written; no alimony.
TEST_P(CasosGravacaoRecalculoImpostos, DemitidoNoMensalSemIRRFNemPensao) {
  c.FRecalcOutraTabelas = true;
  c.FRecalcPensaoJudicial = true;
  EXPECT_EQ(Gravar(true), "");
  const auto g = Gravado();
  EXPECT_TRUE(g.at("IRRFFOLHA").empty());
  EXPECT_TRUE(g.at("CALCULOPENSAO").empty());
  EXPECT_EQ(g.at("IMPOSTOCALCULO").size(), 1u);
}

// With apportionment the tax rows come from the shares, and the shares of
// the events written again replace their earlier ones.
TEST_P(CasosGravacaoRecalculoImpostos, ComRateioRegravaAsPartesDosEventos) {
  c.FRecalcEvento3031 = true;
  c.FRecalcOutraTabelas = true;
  Rateio(10, 100, 4);
  Rateio(5031, 100, 3000);
  Rateio(5031, 200, 2031);
  Sql("INSERT INTO CALCULORATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, VALOREVENTO) "
      "VALUES (1, 7, 3, 5031, 1, 1)");
  Sql("INSERT INTO CALCULORATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, VALOREVENTO) "
      "VALUES (1, 7, 3, 10, 1, 1)");
  for (int vez = 0; vez < 2; ++vez) {
    EXPECT_EQ(Gravar(), "");
    const auto g = Gravado();
    EXPECT_EQ(g.at("CALCULORATEIO"), (std::vector<std::string>{"10|1|1", "5031|2|3000", "5031|3|2031"})) << vez;
    // Only the shares of 5031-5035 count; one row per tax record, numbered
    // after the records of the pass without processes.
    EXPECT_EQ(g.at("IMPOSTOCALCULO"), (std::vector<std::string>{"3|3000", "4|2031"})) << vez;
  }
}

// An event written again takes every column of its new row (nulls over
// earlier values too), and an event the run no longer queues (its
// configuration is invalid) loses its earlier row instead of keeping it.
TEST_P(CasosGravacaoRecalculoImpostos, RegravadoTomaALinhaNovaENaoEnfileiradoSai) {
  c.FRecalcEvento3031 = true;
  Sql("UPDATE CALCULOEVENTO SET ORIGEMDADO = 5, CODIGOUSUARIO = 9, REFEREVENTO = 7 WHERE CODIGOEVENTO IN (5031, 5035)");
  auto inserir = apoio.InserirEvento;
  apoio.InserirEvento = [&](TDadosEvento& ev) {
    if (ev.CodigoEvento != 5035) inserir(ev);
  };
  const std::string sql =
      "SELECT CODIGOEVENTO, BASEEVENTO, REFEREVENTO, VALOREVENTO, ORIGEMDADO, CODIGOUSUARIO FROM CALCULOEVENTO "
      "WHERE CODIGOEVENTO >= 5031 ORDER BY 1";
  for (int vez = 0; vez < 2; ++vez) {
    parcelas.clear();
    EXPECT_EQ(Gravar(), "");
    EXPECT_EQ(Linhas(sql), (std::vector<std::string>{"5031|5031|0|5031|-|0", "5036|1|1|1|-|-"})) << vez;
  }
}

// With the period's recorded rows read at the start of the run, an event
// whose new row stores what is there (values, origin and user) keeps its
// row untouched (its moment of writing too); any difference, or a company
// with processes (its employees recorded twice in the run), writes it again.
TEST_P(CasosGravacaoRecalculoImpostos, EventoInalteradoFicaComoEstava) {
  struct TCaso {
    const char* nome;
    const char* ajuste;  // made to 5031's row, which otherwise equals its new one
    bool processos, colunasDeOrigem;
    std::vector<std::string> esperado;  // event, value, user, moment kept
  };
  const TCaso casos[] = {
      {"igual", "", false, true, {"5031|5031|0|1", "5035|5035|0|0"}},
      {"outro usuário", "CODIGOUSUARIO = 9", false, true, {"5031|5031|0|0", "5035|5035|0|0"}},
      {"outra origem", "ORIGEMDADO = 5", false, true, {"5031|5031|0|0", "5035|5035|0|0"}},
      {"outra referência", "REFEREVENTO = 0.01", false, true, {"5031|5031|0|0", "5035|5035|0|0"}},
      {"empresa com processos", "", true, true, {"5031|5031|0|0", "5035|5035|0|0"}},
      {"lidas sem origem e usuário", "", false, false, {"5031|5031|0|0", "5035|5035|0|0"}},
  };
  c.FRecalcEvento3031 = true;
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    pl::nDMConexao()->StartTransaction(1);
    Sql("UPDATE CALCULOEVENTO SET BASEEVENTO = 5031, REFEREVENTO = 0, VALOREVENTO = 5031, ORIGEMDADO = NULL, "
        "CODIGOUSUARIO = 0, DATAHORALCTO = TIMESTAMP '2024-01-02 03:04:05' WHERE CODIGOEVENTO = 5031");
    if (*caso.ajuste)
      Sql(std::string("UPDATE CALCULOEVENTO SET ") + caso.ajuste + " WHERE CODIGOEVENTO = 5031");
    c.curCalculoEventoRecalcImp = pl::ExecutarSQL(
        std::string(
            "SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEVENTO, BASEEVENTO, REFEREVENTO, VALOREVENTO") +
        (caso.colunasDeOrigem ? ", ORIGEMDADO, CODIGOUSUARIO" : "") +
        " FROM CALCULOEVENTO WHERE CODIGOPERCALCULO = 3");
    c.curCalculoEventoRecalcImp->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOEVENTO");
    c.FEmpresaTemProcessos = caso.processos;
    parcelas.clear();
    GravarRecalculoImpostos(c, false, *blocos, apoio, recalc);
    EXPECT_EQ(
        Linhas(
            "SELECT CODIGOEVENTO, VALOREVENTO, CODIGOUSUARIO, CASE WHEN DATAHORALCTO IS NULL THEN 0 ELSE 1 "
            "END FROM CALCULOEVENTO WHERE CODIGOEVENTO IN (5031, 5035) ORDER BY 1"),
        caso.esperado);
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM CALCULOEVENTO"), std::vector<std::string>{"7"});
    pl::nDMConexao()->RollBack(1);
  }
  c.curCalculoEventoRecalcImp.reset();
}

// A failure after rows were deleted and written: the message in the
// system's words, and after the rollback the stored rows are those of the
// monthly payroll.
TEST_P(CasosGravacaoRecalculoImpostos, FalhaNoMeioDeixaOGravadoComoEstava) {
  c.FRecalcOutraTabelas = true;
  c.FRecalcBaseImpostos = true;
  c.FRecalcPlanoSaude = true;
  const auto antes = Gravado();
  apoio.GravarGRCS = [](TnGRCSGravacao&) { throw pl::Exception("GRCS sem sindicato"); };
  EXPECT_EQ(Gravar(), "Inserção dados recálculo imposto\r\nGRCS sem sindicato");
  EXPECT_EQ(Gravado(), antes);
  EXPECT_EQ(blocos->CalculoEvento.ToCommandList().size(), 0u);
}

}  // namespace teste
