/*
 * Runs GravarNormal and InserirEventoDiferenca against a real test database and checks both the
 * rows they write and the steps they call. SetUp opens the database, loads one employee with seven
 * calculated events and installs fakes in apoio that append their names to chamadas. Gravar wraps
 * a recording in a transaction, and the tests then compare table contents, call order and the
 * copies the fakes kept. The fakes and the recording share the same blocos, so a row queued by a
 * fake reaches the table only when the recording flushes its block.
 */
#pragma once
// Cases run unchanged on Firebird and on PostgreSQL: the monthly recording
// of one employee (events, class-type shares, differences, apportionment)
// and the order and conditions of the recordings it hands over to. The
// steps of the run are replaced by fakes that note their calls; the
// CALCULOEVENTO and CALCULORATEIO rows are queued by the fakes as the run's
// own steps queue them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/results/nmoxOGravacaoMensal.h"

namespace teste {

// The parameter picks the database, so each case has to hold on both servers without branching on
// it. Tests start from the employee of SetUp and change just the fields their case is about.
class CasosGravacaoMensal : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  // A skip here returns before blocos exists and the test body does not run, but gtest still calls
  // TearDown, which therefore has to cope with a null db_.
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
    c.FGravarEv = true;
    c.FCompet = pl::EncodeDate(2024, 3, 1);
    c.FDataInicial = pl::EncodeDate(2024, 3, 1);
    c.FDataFinal = pl::EncodeDate(2024, 3, 31);
    c.FDataPgto = pl::EncodeDate(2024, 4, 5);
    // The employee: union 9, admitted long ago, acquisition period open.
    c.FcurFuncionario = std::make_unique<pl::TnClientDataSet>();
    c.FcurFuncionario->AddField("CODIGOSIND", pl::ftInteger);
    c.FcurFuncionario->AddField("DATAADM", pl::ftDate);
    c.FcurFuncionario->AddField("DATAFNPERAQUIS", pl::ftDate);
    c.FcurFuncionario->CreateDataSet();
    // Values go in by position and must follow the AddField order above. The null DATAFNPERAQUIS
    // keeps the other cases away from creating a next acquisition period; the admission test fills
    // it in.
    c.FcurFuncionario->AppendRecord({9, pl::Variant::FromDate(pl::EncodeDate(2020, 1, 10)), pl::Variant::Null()});

    // In event order, as the calculation keeps them.
    Evento(10, 3000.1234567894, 30.005, 3000.004, 1);
    Parte(10, 1, 2000, 20, 2000);
    Evento(20, 100, 1, 100, 1).GravarEvento = false;
    Evento(50, 2900, 1, 29, 50);          // union contribution: to the GRCS
    Evento(55, 0, 0, 150, 55);            // alimony
    Evento(81, 2500, 0, 120, 81);         // IRRF
    Evento(5080, 0, 0, -12.5, 90);        // negative: 0 and not recorded
    Evento(12001, 10, 1, 10, 1);          // never recorded

    // Comes last, though the order matters little to the fakes themselves: they capture this and
    // read blocos and the lists when called, not when installed.
    FazerApoio();
  }
  // The connection is closed before the database object goes, so nothing is still attached to the
  // database when it is released.
  void TearDown() override {
    pl::FecharConexao();
    db_.reset();
  }

  // The returned reference points at the heap object, not at the vector slot, so it survives later
  // calls that grow the list. It ends when the list is cleared, as the LimpaListaEventoRateio fake
  // does. Both recording flags start true; a case that wants an event held back turns one off on
  // the result.
  TDadosEvento& Evento(int codigo, double base, double refer, double valor, int proced) {
    auto e = std::make_unique<TDadosEvento>(codigo);
    e->Base = base;
    e->Referencia = refer;
    e->Valor = valor;
    e->CodigoProced = proced;
    e->Gravar = e->GravarEvento = true;
    c.FEventoCalculado.push_back(std::move(e));
    return *c.FEventoCalculado.back();
  }
  // A share is tied to its event by codigo alone and sits in a separate list. Event 10 is the one
  // with a share here, hence the single CALCULOPROF row expected later.
  void Parte(int codigo, int tipoAula, double base, double refer, double valor) {
    auto p = std::make_unique<TEventoTipoAula>(codigo, tipoAula);
    p->Base = base;
    p->Referencia = refer;
    p->Valor = valor;
    c.FEventoCalculadoProf.push_back(std::move(p));
  }
  // Both flags are true, so when the share of 12001 does not reach CALCULORATEIO it is the event
  // code that held it back, not a flag.
  void Rateio(int codigo, double centro, double valor) {
    auto r = std::make_unique<TDadosRateio>(codigo, centro, 0, 0);
    r->Valor = valor;
    r->Base = valor;
    r->Gravar = r->GravarEvento = true;
    c.FRateioCalculado.push_back(std::move(r));
  }
  // Compares the whole noted text, arguments included: "GravarIRRF 1 1" does not match a call
  // noted as "GravarIRRF 1 3".
  bool Chamou(const std::string& passo) const {
    return std::find(chamadas.begin(), chamadas.end(), passo) != chamadas.end();
  }
  // Gives the first occurrence, or chamadas.size() when the step was never noted. A missing later
  // step would thus pass a "comes before" check, so the order checks need Chamou to have confirmed
  // both steps first.
  std::size_t Posicao(const std::string& passo) const {
    return std::find(chamadas.begin(), chamadas.end(), passo) - chamadas.begin();
  }

  // Fakes of the run's steps: each notes its call; InserirEvento and
  // InserirRateio queue their rows, the accumulators count what the real
  // ones would.
  void FazerApoio() {
    apoio.CodigoUsuario = 42;
    // A date counts in days, so adding 0.5 means noon of 31 March. The admission test finds this
    // moment and user 42 again in the PERIODOAQUIS row.
    apoio.DataHora = pl::EncodeDate(2024, 3, 31) + 0.5;
    // The recording gets a pointer to the fixture's own map, which starts with one entry so that a
    // test can see it being emptied.
    apoio.DicValorParcelamento = &parcelas;
    auto nota = [this](const char* nome) { return [this, nome] { chamadas.emplace_back(nome); }; };
    apoio.ExisteApenasTrocoEEstouro = [] { return false; };
    apoio.ExisteEventoQueFormaBasESomenteTemEventoTotalizador = [] { return true; };
    apoio.GravarFuncPerCalculo = [this](TnIntegrando) { chamadas.emplace_back("GravarFuncPerCalculo"); };
    apoio.GravarHistoricoDeCalculo = nota("GravarHistoricoDeCalculo");
    apoio.GravarHistEventoFixos = nota("GravarHistEventoFixos");
    apoio.AtualizarHistoricoCalculoIntermitente = nota("AtualizarHistoricoCalculoIntermitente");
    apoio.AlterarFormaEnvioeSocialCalculo = nota("AlterarFormaEnvioeSocialCalculo");
    apoio.AtualizarFuncPerCalculoImp = nota("AtualizarFuncPerCalculoImp");
    // Unlike the other noting fakes this one really empties the lists, because a test checks that
    // the events are gone after a recording with nothing to write.
    apoio.LimpaListaEventoRateio = [this] {
      chamadas.emplace_back("LimpaListaEventoRateio");
      c.FEventoCalculado.clear();
      c.FEventoCalculadoProf.clear();
      c.FRateioCalculado.clear();
    };
    apoio.CarregarValorEvento = nota("CarregarValorEvento");
    // Sums the value of whatever is handed over, so the total shows which events or shares reached
    // the tax record.
    apoio.CalcularImpostoCalculo = [this](TDadosImpostoCalculo& imp, TDadosEvento& ev, TnIntegrando, bool) {
      imp.Remuneracao += ev.Valor;
    };
    // Finds or creates the record for the exact key of centre, outEmp and class type. The records
    // live behind unique_ptr, so a reference returned earlier stays good when a new record makes
    // the vector grow. Comparing centro with == works because the key is passed along and not
    // computed.
    apoio.EncontrarImpostoCalc = [this](double centro, int outEmp, int tipoAula) -> TDadosImpostoCalculo& {
      for (auto& i : c.FDadosImpostoCalculo)
        if (i->CodigoCentroCusto == centro && i->CodigoOutEmp == outEmp && i->CodigoProfTipoAula == tipoAula) return *i;
      c.FDadosImpostoCalculo.push_back(std::make_unique<TDadosImpostoCalculo>(centro, outEmp, tipoAula));
      return *c.FDadosImpostoCalculo.back();
    };
    apoio.RatearAntesGravar = [this](TDadosEvento& ev) { chamadas.push_back("RatearAntesGravar " + std::to_string(ev.CodigoEvento)); };
    // A step left null makes the recording fail, as the test with GravarGRCS shows, so steps
    // without interest here still get an empty body.
    apoio.AcumularEventoPis = [](TDadosEvento&) {};
    apoio.CorrigirEventoPis = [](TDadosEvento&) {};
    apoio.InserirEvento = [this](TDadosEvento& ev) {
      // AddValues is positional, so the order must follow the columns of the block. The base keeps
      // 9 decimals and the value 2: for event 10, 3000.1234567894 becomes 3000.123456789 and
      // 3000.004 becomes 3000.00.
      blocos->CalculoEvento.AddValues({c.FCodigoEmpresa, c.FCodigoFuncContr, c.FCodigoPerCalc, ev.CodigoEvento,
                                       pl::RoundValor(ev.Base, 9), pl::RoundValor(ev.Referencia, 2),
                                       pl::RoundValor(ev.Valor, 2), pl::Variant::Null(), apoio.CodigoUsuario,
                                       pl::Variant::FromDate(apoio.DataHora)});
    };
    // Adds up without looking at the event. A final ValorContrib of exactly 29 therefore proves
    // that event 50 arrived and that 55 and 81, with 150 and 120, did not.
    apoio.AcumularGRCS = [](TDadosEvento& ev, TnGRCSGravacao& g) {
      g[0].TotalRem += ev.Base;
      g[0].ValorContrib += ev.Valor;
    };
    apoio.AcumularIRRF = [](TDadosEvento& ev, TDadoIRRF& irrf) {
      irrf.AInsIRRFNorm = true;
      irrf.ABaseIRRFNormal += ev.Base;
      irrf.AValorIRRFNormal += ev.Valor;
    };
    apoio.AcumularDebitoFolha = [](TDadosEvento&, TDadoDebitoFolha&) {};
    apoio.AtualizarContrSind = [this](TDadosEvento&) { ++contrSind; };
    apoio.AtualizarParcelaVale = [this](TDadosEvento&) { ++parcelaVale; };
    // Stays false even in the termination case, so what that case leaves out follows from the
    // tiRescisao argument and not from this answer.
    apoio.EhIntegracaoRescisao = [] { return false; };
    apoio.PorteEmpresa = [] { return 1; };
    apoio.GravarFeriasEvDcto = [this](TnIntegrando) { chamadas.emplace_back("GravarFeriasEvDcto"); };
    apoio.GravarImpostoCalculo = [this](TDadosImpostoCalculo& imp, int seq) {
      impostos.emplace_back(seq, imp.Remuneracao);
      chamadas.emplace_back("GravarImpostoCalculo");
    };
    apoio.GravarPensaoJud = [this](bool ins) { chamadas.push_back(ins ? "GravarPensaoJud 1" : "GravarPensaoJud 0"); };
    apoio.GravarPlanoSaude = [this](bool) { chamadas.emplace_back("GravarPlanoSaude"); };
    // Notes tipo and then origem. The amounts are those of event 81 alone, so another event
    // slipping into the income tax totals fails here.
    apoio.GravarIRRF = [this](double base, double valor, int tipo, int origem) {
      chamadas.push_back("GravarIRRF " + std::to_string(tipo) + " " + std::to_string(origem));
      EXPECT_DOUBLE_EQ(base, 2500);
      EXPECT_DOUBLE_EQ(valor, 120);
    };
    apoio.PegarTipoMovimento = [](int tipo) { return tipo == 1 ? 1 : 65535; };
    apoio.GravarDebitoFolha = [this](TDadoDebitoFolha& d) {
      chamadas.push_back("GravarDebitoFolha " + std::to_string(d.TipoMovimento));
    };
    apoio.GravarDebitoFolhaParcelamento = [this](TDadoDebitoFolha&) {
      chamadas.emplace_back("GravarDebitoFolhaParcelamento");
    };
    apoio.GravarGRCS = [this](TnGRCSGravacao& g) {
      chamadas.emplace_back("GravarGRCS");
      // Keeps a copy, so the test can look at the totals after the recording has returned.
      grcs = g;
    };
    apoio.InserirCaged = [this](int, int, pl::TDateTime, double) { chamadas.emplace_back("InserirCaged"); };
    apoio.DiasAfastamento = [](int, int, pl::TDateTime, pl::TDateTime) { return 0.0; };
    // The payment limit is a fixed 335 days after the end of the period, which makes the date
    // expected in the admission test easy to work out.
    apoio.AtualizarDataLimPgto = [](int, int, double, pl::TDateTime, pl::TDateTime fim) { return fim + 335; };
    apoio.CarregarValorRateio = nota("CarregarValorRateio");
    // seq comes from the recording, not from the fake, so the SEQ values read back test the
    // recording's own numbering. The cost centre is a double in memory and is turned into an
    // integer for its column.
    apoio.InserirRateio = [this](int seq, TDadosRateio& r) {
      blocos->CalculoRateio.AddValues({c.FCodigoEmpresa, c.FCodigoFuncContr, c.FCodigoPerCalc, r.CodigoEvento, seq,
                                       pl::Variant::Null(), static_cast<long long>(r.CodigoCentroCusto),
                                       pl::RoundValor(r.Base, 9), pl::RoundValor(r.Referencia, 2),
                                       pl::RoundValor(r.Valor, 2), pl::Variant::Null(), apoio.CodigoUsuario,
                                       pl::Variant::FromDate(apoio.DataHora), pl::Variant::Null()});
    };
    apoio.CorrigirINDMVeSocial = nota("CorrigirINDMVeSocial");
  }
  // GravarNormal leaves the end of the transaction to its caller. On failure the rows are rolled
  // back and the same exception goes on, so the test reports the real cause.
  void Gravar(TnIntegrando integrando = tiNenhum) {
    pl::nDMConexao()->StartTransaction(1);
    try {
      GravarNormal(c, integrando, *blocos, apoio);
    } catch (...) {
      pl::nDMConexao()->RollBack(1);
      throw;
    }
    pl::nDMConexao()->Commit(1);
  }
  // Reads through the current connection and so also counts rows not yet committed, which the
  // failure test relies on. An empty table gives 0, since COUNT without grouping still returns a
  // row.
  static int Contar(const std::string& tabela) {
    return pl::ExecutarSQL("SELECT COUNT(*) AS N FROM " + tabela)->FieldByName("N")->AsInteger();
  }

  std::unique_ptr<pl::TBancoTeste> db_;
  TCalculoContainer c;
  // Null until SetUp has opened a database, since the blocks are built for the database kind under
  // test.
  std::unique_ptr<TnBlocosGravacao> blocos;
  TnApoioGravacaoNormal apoio;
  std::map<int, double> parcelas{{1, 1.0}};
  std::vector<std::string> chamadas;
  std::vector<std::pair<int, double>> impostos;
  TnGRCSGravacao grcs{};
  int contrSind = 0;
  int parcelaVale = 0;
};

TEST_P(CasosGravacaoMensal, MensalComProcessosGravaEventosEEntregaAsOutrasGravacoes) {
  Gravar();
  auto ds = pl::ExecutarSQL(
      "SELECT CODIGOEVENTO, BASEEVENTO, REFEREVENTO, VALOREVENTO FROM CALCULOEVENTO ORDER BY CODIGOEVENTO");
  std::vector<int> gravados;
  for (; !ds->Eof(); ds->Next()) gravados.push_back(ds->FieldByName("CODIGOEVENTO")->AsInteger());
  // Four of seven remain: 20 has GravarEvento off, 5080 is negative and 12001 is held back by its
  // code although both its flags are true.
  EXPECT_EQ(gravados, (std::vector<int>{10, 50, 55, 81}));  // not 20, 5080, 12001
  EXPECT_EQ(Contar("CALCULOPROF"), 1);
  EXPECT_TRUE(parcelas.empty());  // a new dictionary for the employee

  // Every event reaches the union contribution and vouchers, recorded or not.
  EXPECT_EQ(contrSind, 7);
  EXPECT_EQ(parcelaVale, 7);
  // The taxes of the pass with processes: sequence 2.
  ASSERT_EQ(impostos.size(), 1u);
  EXPECT_EQ(impostos[0].first, 2);
  EXPECT_EQ(grcs[0].TipoGRCS, 1);
  // The union code comes from CODIGOSIND in the employee cursor.
  EXPECT_EQ(grcs[0].CodigoSind, 9);
  EXPECT_DOUBLE_EQ(grcs[0].ValorContrib, 29);
  EXPECT_EQ(grcs[1].TipoGRCS, 4);
  EXPECT_EQ(apoio.OrigemIRRF, 1);
  EXPECT_TRUE(apoio.InsPensaoJud);

  // The order of the other recordings.
  for (const char* passo : {"GravarFuncPerCalculo", "GravarHistoricoDeCalculo", "GravarHistEventoFixos",
                            "AtualizarHistoricoCalculoIntermitente", "AlterarFormaEnvioeSocialCalculo",
                            "CarregarValorEvento", "GravarFeriasEvDcto", "GravarImpostoCalculo", "GravarPensaoJud 1",
                            "GravarPlanoSaude", "GravarIRRF 1 1", "GravarGRCS", "CorrigirINDMVeSocial"})
    EXPECT_TRUE(Chamou(passo)) << passo;
  EXPECT_LT(Posicao("GravarFuncPerCalculo"), Posicao("CarregarValorEvento"));
  EXPECT_LT(Posicao("GravarImpostoCalculo"), Posicao("GravarPensaoJud 1"));
  EXPECT_LT(Posicao("GravarIRRF 1 1"), Posicao("GravarGRCS"));
  EXPECT_FALSE(Chamou("AtualizarFuncPerCalculoImp"));
  // No period row in the cursor: no debit; admitted long ago: no CAGED.
  EXPECT_FALSE(Chamou("GravarDebitoFolha 1"));
  EXPECT_FALSE(Chamou("InserirCaged"));
}

// The other kinds of employee and pass, each against what it must and must
// not hand over.
struct CasoPassagem {
  const char* nome;
  int tipo;
  bool processos;
  TnIntegrando integrando;
  int eventos;  // CALCULOEVENTO rows
  // The number expected on the single tax row; 0 means that no tax row may be handed over.
  int seqImposto;
  std::vector<const char*> chama;
  std::vector<const char*> naoChama;
};

TEST_P(CasosGravacaoMensal, PassagensEIntegracoes) {
  const CasoPassagem casos[] = {
      {"sem processos", 1, false, tiNenhum, 0, 1, {"GravarFuncPerCalculo", "GravarHistoricoDeCalculo"},
       {"GravarIRRF 1 1", "GravarGRCS", "GravarPensaoJud 1"}},
      {"rascunho do dissídio", 5, true, tiNenhum, 4, 2, {"GravarFuncPerCalculo", "GravarImpostoCalculo"},
       {"GravarHistoricoDeCalculo", "GravarGRCS", "GravarIRRF 1 1", "AlterarFormaEnvioeSocialCalculo"}},
      {"integração da rescisão", 1, true, tiRescisao, 4, 2, {"GravarGRCS"},
       {"GravarIRRF 1 1", "GravarPensaoJud 1", "GravarPlanoSaude"}},
      {"adiantamento", 8, true, tiNenhum, 4, 0, {"GravarIRRF 1 3", "GravarPensaoJud 1"}, {"GravarImpostoCalculo"}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    // Gravar commits, so rows of the previous case would still be there and spoil the exact counts
    // below.
    pl::ExecutarSQLDireto("DELETE FROM CALCULOEVENTO");
    pl::ExecutarSQLDireto("DELETE FROM CALCULOPROF");
    chamadas.clear();
    impostos.clear();
    // The fields a case depends on are set again each time, while the event list is carried over.
    // Event 5080 has already been seen by an earlier pass from the second case on, which changes
    // nothing in the counts.
    c.FCodigoTipoCalc = static_cast<std::uint8_t>(caso.tipo);
    c.FCalculoComProcessos = caso.processos;
    c.FGravarEv = true;
    apoio.OrigemIRRF = 0;
    Gravar(caso.integrando);
    EXPECT_EQ(Contar("CALCULOEVENTO"), caso.eventos);
    EXPECT_EQ(Contar("CALCULOPROF"), caso.eventos > 0 ? 1 : 0);
    if (caso.seqImposto == 0) {
      EXPECT_TRUE(impostos.empty());
    } else {
      ASSERT_EQ(impostos.size(), 1u);
      EXPECT_EQ(impostos[0].first, caso.seqImposto);
    }
    for (const char* passo : caso.chama) EXPECT_TRUE(Chamou(passo)) << passo;
    for (const char* passo : caso.naoChama) EXPECT_FALSE(Chamou(passo)) << passo;
    // Holds for the pass without processes too: a row left queued would be written with the next
    // recording.
    EXPECT_EQ(blocos->CalculoEvento.Count(), 0);
    EXPECT_EQ(blocos->EventoTipoAula.Count(), 0);
  }
}

TEST_P(CasosGravacaoMensal, NadaAGravarSoDeixaALinhaDoPeriodoDeQuemTemFerias) {
  c.FGravarEv = false;
  c.FcurTipoContrato = std::make_unique<pl::TnClientDataSet>();
  c.FcurTipoContrato->AddField("CODIGODIRFERIAS", pl::ftInteger);
  c.FcurTipoContrato->CreateDataSet();
  c.FcurTipoContrato->AppendRecord({2});
  Gravar();
  // Comparing the whole list fixes the order and also rules out extra calls, such as tax or event
  // steps.
  EXPECT_EQ(chamadas, (std::vector<std::string>{"GravarFuncPerCalculo", "GravarHistoricoDeCalculo",
                                                "GravarHistEventoFixos", "AlterarFormaEnvioeSocialCalculo",
                                                "AtualizarHistoricoCalculoIntermitente", "LimpaListaEventoRateio"}));
  EXPECT_TRUE(c.FEventoCalculado.empty());
  EXPECT_EQ(Contar("CALCULOEVENTO"), 0);

  // Without a vacation right nothing but the freeing of the events.
  chamadas.clear();
  // The first recording has already emptied the events, so this second one differs in the vacation
  // right and starts with nothing to free; the clearing step is called all the same.
  c.FcurTipoContrato->Edit();
  c.FcurTipoContrato->FieldByName("CODIGODIRFERIAS")->SetAsInteger(0);
  c.FcurTipoContrato->Post();
  Gravar();
  EXPECT_EQ(chamadas, (std::vector<std::string>{"LimpaListaEventoRateio"}));
}

TEST_P(CasosGravacaoMensal, RateioGravaPartesComSequenciaPorEvento) {
  c.FCodigoTipoCalc = tncfFolhaCompl;
  // The two halves of 1500 make up the 3000 of event 10, in centres 100 and 200. SEQ restarts with
  // each event: 10 gets 1 and 2, 50 gets 1.
  Rateio(10, 100, 1500);
  Rateio(10, 200, 1500);
  Rateio(50, 100, 29);
  Rateio(12001, 100, 10);  // never recorded
  Gravar();
  auto ds = pl::ExecutarSQL("SELECT CODIGOEVENTO, SEQ, CODIGOCENTROCUSTO, VALOREVENTO FROM CALCULORATEIO "
                            "ORDER BY CODIGOEVENTO, SEQ");
  std::vector<std::pair<int, int>> linhas;
  for (; !ds->Eof(); ds->Next())
    linhas.emplace_back(ds->FieldByName("CODIGOEVENTO")->AsInteger(), ds->FieldByName("SEQ")->AsInteger());
  EXPECT_EQ(linhas, (std::vector<std::pair<int, int>>{{10, 1}, {10, 2}, {50, 1}}));
  // The apportioned events are split before recording; one tax row per
  // centre, numbered after the two rows of the pass without processes.
  EXPECT_TRUE(Chamou("RatearAntesGravar 10"));
  ASSERT_EQ(impostos.size(), 2u);
  EXPECT_EQ(impostos[0].first, 3);
  EXPECT_EQ(impostos[1].first, 4);
  // Centre 100 receives 1500 + 29 + 10, the last from event 12001, whose share is not recorded but
  // is still taxed.
  EXPECT_DOUBLE_EQ(impostos[0].second, 1539);  // every share counts for the taxes
  EXPECT_EQ(blocos->CalculoRateio.Count(), 0);
}

TEST_P(CasosGravacaoMensal, FalhaAvisaComPrefixoEEsvaziaOsBlocos) {
  apoio.GravarGRCS = nullptr;  // a step not built yet
  // Opens the transaction itself instead of using Gravar, which would roll back before the rows
  // already written could be counted.
  pl::nDMConexao()->StartTransaction(1);
  try {
    GravarNormal(c, tiNenhum, *blocos, apoio);
    ADD_FAILURE() << "devia falhar";
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()), "Inserção dados eventos: \r\nTmoxOCalculo.GravarGRCS: não disponível ainda");
  }
  // The blocks are emptied on failure as well, so the next recording does not write rows queued
  // for this employee.
  EXPECT_EQ(blocos->CalculoEvento.Count(), 0);
  EXPECT_EQ(blocos->MemoriaCalculo.Count(), 0);
  // The rows written so far stay for the caller to roll back.
  EXPECT_EQ(Contar("CALCULOEVENTO"), 4);
  pl::nDMConexao()->RollBack(1);
  EXPECT_EQ(Contar("CALCULOEVENTO"), 0);
}

// Differences of a monthly calculation carry the period; those of a vacation
// receipt its key and no period.
TEST_P(CasosGravacaoMensal, DiferencasGravadasComChaveDoRecibo) {
  c.FCloneCurEvento = std::make_unique<pl::TnClientDataSet>();
  c.FCloneCurEvento->AddField("CODIGOEVENTO", pl::ftInteger);
  c.FCloneCurEvento->CreateDataSet();
  // The list of known events holds 10 alone. Master 10 is found directly, 13980 leads through the
  // structure row to event 300, and 777 is found in neither.
  c.FCloneCurEvento->AppendRecord({10});
  c.FCloneCurEventoEstrut = std::make_unique<pl::TnClientDataSet>();
  c.FCloneCurEventoEstrut->AddField("CODIGOESTRUT", pl::ftString, 20);
  c.FCloneCurEventoEstrut->AddField("CODIGOEVENTO", pl::ftInteger);
  c.FCloneCurEventoEstrut->CreateDataSet();
  c.FCloneCurEventoEstrut->AppendRecord({"03.01.51.02", 300});
  auto dif = [&](int codigo, int master, double valor, bool gravar) {
    auto d = std::make_unique<TDadosEventoDif>(codigo, master, 0);
    d->Valor = valor;
    d->Base = valor;
    d->GravarEvento = gravar;
    c.FEventoCalculadoDif.push_back(std::move(d));
  };
  dif(900, 10, 40.004, true);
  dif(901, 13980, 15, true);   // stands for the event of structure 03.01.51.02
  dif(902, 777, 15, true);     // no such event: left out
  dif(903, 10, 15, false);     // not recorded

  pl::nDMConexao()->StartTransaction(1);
  InserirEventoDiferenca(c, blocos->DiferencaCalculoEvento);
  // The same differences of a vacation receipt: no period.
  c.FCodigoTipoCalc = tncfFerias;
  c.FSeqReciboFerias = 2;
  c.curReciboFerias = std::make_unique<pl::TnClientDataSet>();
  c.curReciboFerias->AddField("DataInicial", pl::ftDate);
  c.curReciboFerias->AddField("DataInicialFerias", pl::ftDate);
  c.curReciboFerias->CreateDataSet();
  c.curReciboFerias->AppendRecord(
      {pl::Variant::FromDate(pl::EncodeDate(2023, 2, 1)), pl::Variant::FromDate(pl::EncodeDate(2024, 3, 4))});
  // The first call left FEventoCalculadoDif in place, so the same two accepted differences are
  // written again, now under the receipt's key. That makes four rows: 0 and 1 monthly, 2 and 3
  // vacation.
  InserirEventoDiferenca(c, blocos->DiferencaCalculoEvento);
  pl::nDMConexao()->Commit(1);

  auto ds = pl::ExecutarSQL(
      "SELECT SEQ, CODIGOPERCALCULO, CODIGOEVENTO, CODIGOEVENTOBASE, VALOREVENTO, DATAINICIALFERIAS, "
      "SEQRECIBOFERIAS FROM CALCULOEVENTODIF ORDER BY SEQ");
  ASSERT_EQ(ds->RecordCount(), 4);
  std::vector<long long> seqs;
  for (int i = 0; i < 4; ++i, ds->Next()) {
    seqs.push_back(ds->FieldByName("SEQ")->AsLargeInt());
    const bool ferias = i >= 2;
    EXPECT_EQ(ds->FieldByName("CODIGOPERCALCULO")->IsNull(), ferias);
    // CODIGOEVENTO holds the resolved master and CODIGOEVENTOBASE the difference's own code, so
    // the first difference reads 10 and 900, the second 300 and 901.
    EXPECT_EQ(ds->FieldByName("CODIGOEVENTO")->AsInteger(), i % 2 == 0 ? 10 : 300);
    EXPECT_EQ(ds->FieldByName("CODIGOEVENTOBASE")->AsInteger(), i % 2 == 0 ? 900 : 901);
    EXPECT_DOUBLE_EQ(ds->FieldByName("VALOREVENTO")->AsFloat(), i % 2 == 0 ? 40.0 : 15.0);
    if (ferias) {
      EXPECT_EQ(ds->FieldByName("SEQRECIBOFERIAS")->AsInteger(), 2);
      // The two dates of the receipt differ on purpose: 4 March 2024 shows that DataInicialFerias
      // was taken and not DataInicial.
      EXPECT_EQ(ds->FieldByName("DATAINICIALFERIAS")->AsDateTime(), pl::EncodeDate(2024, 3, 4));
    }
  }
  EXPECT_TRUE(std::is_sorted(seqs.begin(), seqs.end()));
  // In sorted order equal numbers would be neighbours, so finding none proves that the second call
  // went on numbering without reusing a SEQ.
  EXPECT_EQ(std::adjacent_find(seqs.begin(), seqs.end()), seqs.end());
  EXPECT_EQ(blocos->DiferencaCalculoEvento.Count(), 0);
}

// A monthly employee admitted in the period gets his CAGED remuneration and,
// at the end of his acquisition period, the next one.
TEST_P(CasosGravacaoMensal, AdmitidoNoPeriodoCagedEProximoPeriodoAquisitivo) {
  c.FcurFuncionario->Edit();
  c.FcurFuncionario->FieldByName("DATAADM")->SetAsDateTime(pl::EncodeDate(2024, 3, 11));
  c.FcurFuncionario->FieldByName("DATAFNPERAQUIS")->SetAsDateTime(pl::EncodeDate(2024, 3, 10));
  c.FcurFuncionario->Post();
  double remuneracao = 0;
  // Replaces the noting fake and captures the local by reference, so it must not be called after
  // this test body ends.
  apoio.InserirCaged = [&](int, int, pl::TDateTime compet, double valor) {
    EXPECT_EQ(compet, pl::EncodeDate(2024, 3, 1));
    remuneracao = valor;
  };
  // Gravar is off, yet its 2100 is the base of the CAGED amount. From 11 to 31 March are 21 days,
  // so 2100 / 21 * 30 gives 3000.
  Evento(13971, 0, 0, 2100, 0).Gravar = false;
  Gravar();
  EXPECT_DOUBLE_EQ(remuneracao, 3000);  // 2 100 over 21 days, times 30
  auto ds = pl::ExecutarSQL(
      "SELECT DATAINICIAL, DATAFINAL, DATALIMPGTO, SITPERIODO, CODIGOUSUARIO, DATAHORAALTERACAO FROM PERIODOAQUIS");
  ASSERT_EQ(ds->RecordCount(), 1);
  // The new period starts the day after the old one ended on 10 March 2024 and lasts a year, to 10
  // March 2025. The fake's 335 days from there lead to 8 February 2026.
  EXPECT_EQ(ds->FieldByName("DATAINICIAL")->AsDateTime(), pl::EncodeDate(2024, 3, 11));
  EXPECT_EQ(ds->FieldByName("DATAFINAL")->AsDateTime(), pl::EncodeDate(2025, 3, 10));
  EXPECT_EQ(ds->FieldByName("DATALIMPGTO")->AsDateTime(), pl::EncodeDate(2026, 2, 8));
  EXPECT_EQ(ds->FieldByName("SITPERIODO")->AsInteger(), 1);
  // Who wrote it and when.
  EXPECT_EQ(ds->FieldByName("CODIGOUSUARIO")->AsInteger(), 42);
  // Compared with a tolerance of a millionth of a day, under a tenth of a second, because a
  // timestamp column need not return the exact fraction.
  EXPECT_NEAR(ds->FieldByName("DATAHORAALTERACAO")->AsDateTime(), pl::EncodeDate(2024, 3, 31) + 0.5, 1e-6);
}

}  // namespace teste
