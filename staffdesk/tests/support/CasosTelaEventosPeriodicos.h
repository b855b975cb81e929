#pragma once
// The periodic eSocial events screen run as the host runs it, over a small
// payroll of the demo kind, unchanged on Firebird and on PostgreSQL: the
// validation messages, the reopening, closing and DCTFWeb questions, the
// event steps' checks and the federal tax follow-up; and the parameter panel
// of the three initial-load kinds in the desktop and the cloud edition.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "staffdesk/tests/support/LinhasPeriodicoseSocial.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/screens/DM.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/esocial/nMoxOeSocialGerarEventosIniciaisConfigParams.h"
#include "staffdesk/esocial/nmoxOGerarEventosIniciaisPeriodicos.h"
#include "staffdesk/tests/support/ExpressoesCampo.h"
#include "wagebase/shared-rules/nSingletonCursorCfgEmpresaMox.h"

namespace teste {

class TelaPeriodicoseSocial : public ::testing::TestWithParam<pl::TTipoCon>,
                             protected teste_periodicos_esocial::LinhasPeriodicoseSocial {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    pl::LimparExternalVars();
    pl::nConfig().LimparValores();
    pl::SetDataHoraFixa(pl::EncodeDate(2025, 8, 10) + 0.5);
    pl::SetEhCloud(false);
    TnSingletonCursorCfgEmpresaMox::Limpar();
    auto& r = pl::TnRespostasDialogo::Instancia();
    r.Limpar();
    r.SetRegistro([this](const pl::TnRegistroDialogo& d) { perguntas_.push_back(d.Texto); });
    // the panel proposes the immediate DCTFWeb where it applies
    Responder("transmissão imediata da DCTFWeb", "Não");
    pl::eSocialMox().AtualizarEmpresas();
    // Companies 1 and 3 of the demo kind (company 2 in between without
    // payroll); company 1 with three establishments.
    for (int e : {1, 2, 3})
      Exec("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (" + std::to_string(e) + ", 'Empresa " +
           std::to_string(e) + "')");
    for (int e = 1; e <= 3; ++e)
      Exec("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL) VALUES (1, " +
           std::to_string(e) + ", 'Filial', 1, '1122233300018" + std::to_string(e) + "')");
    Exec("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL) VALUES (3, 1, "
         "'Matriz', 1, '44555666000177')");
    Configuracao(1, 12);
    Configuracao(3, 12);
    Exec("INSERT INTO ESOCIALFASEAMENTO (TIPOAMBIENTE, CODIGOFASEAMENTO, TIPOEVENTO, DATA) VALUES (1, 1, 3, DATE "
         "'2018-05-01')");
    const char* cpfs[] = {"52998224725", "11144477735", "39053344705", "86288366757"};
    for (int p = 1; p <= 4; ++p)
      Exec("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (" + std::to_string(p) +
           ", 'Trabalhador " + std::to_string(p) + "', '" + cpfs[p - 1] + "')");
    for (int c = 1; c <= 3; ++c) Contrato(1, c, c, c);
    Contrato(3, 1, 4, 1);
    for (int c = 1; c <= 3; ++c) Admitido(1, c);
    Admitido(3, 1);
    Periodo(1, 1, 1, 2025, 7);
    Periodo(3, 1, 1, 2025, 7);
    for (int c = 1; c <= 3; ++c) Calculado(1, c, 1);
    Calculado(3, 1, 1);
    // companies 1 and 3 calculate the employer contribution as eSocial does
    for (int e : {1, 2, 3})
      Exec("INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA, COMPETOPCAOCALCPATRONAL) VALUES (" + std::to_string(e) + ", " +
           (e == 2 ? std::string("NULL") : std::string("DATE '2021-01-01'")) + ")");
  }

  void TearDown() override {
    pl::SetDataHoraFixa(0);
    pl::SetEhCloud(false);
    pl::LimparExternalVars();
    pl::nConfig().LimparValores();
    pl::TnRespostasDialogo::Instancia().Limpar();
    TnSingletonCursorCfgEmpresaMox::Limpar();
    if (!banco_) return;
    pl::eSocialMox().AtualizarEmpresas();
    if (modulo_) pl::DescarregarPlugin(modulo_);
    pl::FecharConexao();
    banco_.reset();
  }

  static void Exec(const std::string& sql) { pl::ExecutarSQLDireto(sql); }
  static void Configuracao(int empresa, int versao) {
    pl::ExecutarSQLDireto(
        "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, FASEAMENTO, CLASSIFTRIB, DESNONERAFOLHA, "
        "VERSAOLEIAUTEESOCIAL, MATRIZ, GEROUINICIAIS) VALUES (:E, DATE '2020-01-01', 1, 1, 99, 1, :V, '1', '1')",
        pl::VarArrayOf({empresa, versao}));
  }

  static pl::TnResultadoExecucao Rodar(const std::string& eventos, const std::string& empresas = "1",
                                       const std::string& compet = "07/2025",
                                       std::vector<std::pair<std::string, std::string>> mais = {}) {
    pl::TnPedidoExecucao p;
    p.Tela = "TnMoxDPeSocialGerarEventosIniciaisPeriodicos";
    p.ConferirSelecao = false;
    p.Valores = {{"pCodigoEmpresa", empresas}, {"pCompet", compet}, {"pEventoInicialPeriodico", eventos}};
    for (auto& m : mais) p.Valores.push_back(m);
    return pl::ExecutarTela(p);
  }
  static void Responder(const std::string& padrao, const std::string& botao) {
    pl::TnRespostasDialogo::Instancia().Adicionar(padrao, botao);
  }
  static std::string Arvore(const pl::TnResultadoExecucao& r) { return r.Arvore.ParaTexto(); }

  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
  std::vector<std::string> perguntas_;
};

// The monthly routine: S-1200 for every calculated contract, S-1210 and the
// closing, then the federal tax screen receives the companies, the group,
// the competence and the monthly apuração.
TEST_P(TelaPeriodicoseSocial, RotinaMensalGeraEventosEChamaImpostoFederal) {
  Responder("Sefip e os cálculos", "Sim");
  const pl::TnResultadoExecucao r = Rodar("12001;1210;12991", "1;3");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem << Arvore(r);
  EXPECT_EQ(Transacoes("S-1200"), 3);
  EXPECT_EQ(Transacoes("S-1200", 3), 1);
  EXPECT_EQ(Transacoes("S-1210"), 3);
  EXPECT_EQ(Transacoes("S-1299"), 1);
  EXPECT_EQ(Transacoes("S-1299", 3), 1);
  // the screen says what it recorded, per company and event
  EXPECT_NE(Arvore(r).find("Empresa 1: 7 evento(s) gravado(s): S-1200 3, S-1210 3, S-1299 1."), std::string::npos)
      << Arvore(r);
  EXPECT_NE(Arvore(r).find("pCodigoGrupoProc= pCodigoEmpresa=1;3 pCompet=07/2025 pIndApuracao=1"), std::string::npos)
      << Arvore(r);
  EXPECT_EQ(Arvore(r).find("pIndApuracao=2"), std::string::npos);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM PROCESSOCRITICO"), 0);
}

// The company selection is split at ";": an entry that is not a plain number
// (a range) counts as company 0 and never passes the employer-contribution
// test, so "1..3" reaches no federal tax screen, and "1;2..3;3" only 1 and 3.
TEST_P(TelaPeriodicoseSocial, FaixaDeEmpresasNaoPassaNoImpostoFederal) {
  Responder("Sefip e os cálculos", "Sim");
  const pl::TnResultadoExecucao r = Rodar("12991", "1..3");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem << Arvore(r);
  EXPECT_EQ(Arvore(r).find("Apuração dos Impostos e Contribuições"), std::string::npos) << Arvore(r);
  const pl::TnResultadoExecucao t = Rodar("12991", "1;2..3;3");
  ASSERT_EQ(t.Codigo, pl::csConcluido) << t.Mensagem << Arvore(t);
  EXPECT_NE(Arvore(t).find("pCodigoEmpresa=1;3 pCompet=07/2025 pIndApuracao=1"), std::string::npos) << Arvore(t);
  // none of the companies uses it and no group: no federal tax screen
  Exec("UPDATE CFGEMPRESAMOX SET COMPETOPCAOCALCPATRONAL = NULL");
  TnSingletonCursorCfgEmpresaMox::Limpar();
  const pl::TnResultadoExecucao s = Rodar("12991", "1;3");
  ASSERT_EQ(s.Codigo, pl::csConcluido) << s.Mensagem;
  EXPECT_EQ(Arvore(s).find("Apuração dos Impostos e Contribuições"), std::string::npos) << Arvore(s);
}

// The questions: "Não" to the closing skips only the closing; the annual
// closing outside December runs no annual federal tax; the DCTFWeb question.
TEST_P(TelaPeriodicoseSocial, PerguntasDeFechamentoEDCTFWeb) {
  Responder("Sefip e os cálculos", "Não");
  pl::TnResultadoExecucao r = Rodar("1210;12991");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem << Arvore(r);
  EXPECT_EQ(Transacoes("S-1210"), 3);
  EXPECT_EQ(Transacoes("S-1299"), 0);
  EXPECT_NE(Arvore(r).find("Empresa 1: 3 evento(s) gravado(s): S-1210 3."), std::string::npos) << Arvore(r);
  pl::TnRespostasDialogo::Instancia().Limpar();
  Responder("Sefip e os cálculos", "Sim");
  Responder("transmissão imediata da DCTFWeb", "Sim");
  r = Rodar("12992", "1", "07/2025");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem << Arvore(r);
  EXPECT_EQ(TodasTransacoes(), 3);  // only the S-1210 of before
  EXPECT_NE(Arvore(r).find("Nenhum evento gravado."), std::string::npos) << Arvore(r);
  EXPECT_EQ(Arvore(r).find("evento(s) gravado(s)"), std::string::npos) << Arvore(r);
  EXPECT_EQ(Arvore(r).find("Apuração dos Impostos e Contribuições"), std::string::npos) << Arvore(r);
  // the immediate-DCTFWeb answer reaches the closing
  r = Rodar("12991", "1", "07/2025", {{"pTransDCTFWeb", "1"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem << Arvore(r);
  bool perguntou = false;
  for (const std::string& p : perguntas_)
    perguntou |= p.find("Deseja realmente solicitar a transmissão imediata da DCTFWeb?") != std::string::npos;
  EXPECT_TRUE(perguntou);
  EXPECT_EQ(Transacoes("S-1299"), 1);
}

// The choice checks refuse with the screen's words and record nothing; the
// configuration cache is reloaded also after a failed run.
TEST_P(TelaPeriodicoseSocial, ValidacoesRecusamSemGravar) {
  Responder("reabertura do período", "Sim");
  Responder("Sefip e os cálculos", "Sim");
  struct TCaso {
    const char* eventos;
    const char* mensagem;
  };
  const TCaso casos[] = {
      {"12981;1210", "Não é possível gerar o evento S-1298 junto de outros eventos."},
      {"12982;12991", "Não é possível gerar o evento S-1298 junto de outros eventos."},
      {"12981;1300", "Não é possível gerar o evento S-1298 junto de outros eventos."},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.eventos);
    const pl::TnResultadoExecucao r = Rodar(c.eventos);
    EXPECT_NE(r.Codigo, pl::csConcluido);
    EXPECT_NE(r.Mensagem.find(c.mensagem), std::string::npos) << r.Mensagem;
  }
  // a complementary period of the competence without its homologation date
  Exec("INSERT INTO PERIODOCALCULOOUTINF (CODIGOEMPRESA, CODIGOPERCALCULO, PERIODOINICIAL, PERIODOFINAL) VALUES (3, "
       "9, DATE '2025-07-01', DATE '2025-07-31')");
  const std::uint64_t antes = pl::eSocialMox().Recarregamentos();
  pl::TnResultadoExecucao r = Rodar("12001;1210", "1;3");
  EXPECT_NE(r.Codigo, pl::csConcluido);
  EXPECT_NE(r.Mensagem.find("A data de homologação das folhas complementares na empresa 3 não foi informada ou a "
                            "data informada é anterior a 01/01/1890"),
            std::string::npos)
      << r.Mensagem;
  // outside the competence the period does not count
  r = Rodar("12001", "3", "08/2025");
  EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(TodasTransacoes(), 0);
  EXPECT_GE(pl::eSocialMox().Recarregamentos(), antes + 2);
  // unsafe selections are refused by the filter, not run
  r = Rodar("1210", "1;DROP");
  EXPECT_NE(r.Codigo, pl::csConcluido);
  EXPECT_EQ(TodasTransacoes(), 0);
}

// Only reopening codes: allowed; "Não" skips it, "Sim" without a closing of
// the competence gives the step's notice; after a closing it reopens.
TEST_P(TelaPeriodicoseSocial, ReaberturaSozinha) {
  Responder("reabertura do período", "Não");
  pl::TnResultadoExecucao r = Rodar("12981");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem << Arvore(r);
  EXPECT_EQ(TodasTransacoes(), 0);
  EXPECT_EQ(Arvore(r).find("S-1298"), std::string::npos) << Arvore(r);
  pl::TnRespostasDialogo::Instancia().Limpar();
  Responder("reabertura do período", "Sim");
  Responder("Sefip e os cálculos", "Sim");
  Responder("transmissão imediata da DCTFWeb", "Não");
  r = Rodar("12981");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_NE(Arvore(r).find("Não será possível gerar o evento de reabertura S-1298 para a empresa 1 pois não foi "
                           "encontrado evento de fechamento S-1299 na competência 07/2025."),
            std::string::npos)
      << Arvore(r);
  // closed after the month's remunerations (the contracts in force refuse
  // a closing without them)
  ASSERT_EQ(Rodar("12001;12991").Codigo, pl::csConcluido);
  ASSERT_EQ(Transacoes("S-1299"), 1);
  r = Rodar("12981");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Transacoes("S-1298"), 1);
}

// The steps' checks, one table: annual apuração outside December says
// nothing; a monthly S-1200 with only a 13th-salary period; the specific
// S-1299 configuration without its distinct-environment row.
TEST_P(TelaPeriodicoseSocial, EtapasVerificacoes) {
  Periodo(3, 2, 11, 2025, 6);  // company 3: only a 13th-salary period in June
  Exec("UPDATE CFGEMPRESAMOX SET EVESPECIFICOESOCIAL1299 = 1 WHERE CODIGOEMPRESA = 1");
  struct TCaso {
    const char* eventos;
    int empresa;
    int mes;
    const char* nota;  // "" none
    int transacoes;
  };
  const TCaso casos[] = {
      {"12002;12802;12992", 1, 7, "", 0},
      {"12001", 3, 6,
       "Não foi localizado um período de cálculo Mensal para gerar o evento S-1200. Empresa 3 competência 06/2025.",
       0},
      {"12991", 1, 7,
       "Empresa configurada para Geração \"S-1299 Eventos Específicos\", porém não existem as informações "
       "cadastradas, por favor revise. Empresa 1 competência 07/2025.",
       0},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.eventos);
    staffdesk::TnmoxOGerarEventosIniciaisPeriodicos g(
        staffdesk::TnmoxOGerarEventosIniciaisPeriodicos::TListaMensagem{nullptr});
    const pl::TDateTime compet = pl::EncodeDate(2025, c.mes, 1);
    g.SetEventosSelecionados(c.eventos);
    g.SetEmpresas(std::to_string(c.empresa));
    g.SetCompetInicial(compet);
    g.SetDataInicial(compet);
    g.SetDataFinal(pl::DateOf(pl::EndOfTheMonth(compet)));
    staffdesk::ExecutarGeradorEventosPeriodicos(g);
    const std::string notas = g.Avisos().ParaTexto();
    if (*c.nota == 0)
      EXPECT_EQ(notas.find("Não foi localizado"), std::string::npos) << notas;
    else
      EXPECT_NE(notas.find(c.nota), std::string::npos) << notas;
    EXPECT_EQ(TodasTransacoes(), c.transacoes);
  }
  // the distinct-environment row of the competence lets the closing through
  Exec("INSERT INTO FILPROCAMBIENTEDISTINTO (CODIGOEMPRESA, DATAINICIAL) VALUES (1, DATE '2025-07-01')");
  staffdesk::TnmoxOGerarEventosIniciaisPeriodicos g(
      staffdesk::TnmoxOGerarEventosIniciaisPeriodicos::TListaMensagem{nullptr});
  g.SetEventosSelecionados("12001;12991");
  g.SetEmpresas("1");
  g.SetCompetInicial(pl::EncodeDate(2025, 7, 1));
  g.SetDataInicial(pl::EncodeDate(2025, 7, 1));
  g.SetDataFinal(pl::EncodeDate(2025, 7, 31));
  staffdesk::ExecutarGeradorEventosPeriodicos(g);
  EXPECT_EQ(Transacoes("S-1299"), 1);
}

// --- the parameter panel ------------------------------------------------------------------

// A bare panel driven by the parameter model, as a screen drives it.
struct TPainelCarga {
  explicit TPainelCarga(staffdesk::TnTipoCargaInicial k) : modelo(&painel, k) {
    painel.OnParamChange = [this](pl::TnpqDovodOroza&, pl::TnpqParamItem& item) { modelo.DoParamChange(&item); };
    modelo.CriarParams();
    painel.AvaliarExpressoes(false);
    modelo.DoDepoisConfigurar();
    painel.AvaliarExpressoes(false);
  }
  void Set(const char* alias, const std::string& v) {
    painel.Param(alias).SetValue(v);
    painel.AvaliarExpressoes(false);
  }
  pl::TnpqParamItem& P(const char* alias) { return painel.Param(alias); }
  pl::TnpqDovodOroza painel;
  staffdesk::TnMoxOeSocialGerarEventosIniciaisConfigParams modelo;
};

TEST_P(TelaPeriodicoseSocial, PainelDeCadaTipoNasDuasEdicoes) {
  Externo("EHUSOINTERNO", {});  // the field-expression functions registered
  using K = staffdesk::TnTipoCargaInicial;
  struct TCaso {
    K tipo;
    std::vector<const char*> existem, naoExistem;
  };
  const TCaso casos[] = {
      {K::ntciPeriodicos,
       {"pCodigoGrupoProc", "pCodigoEmpresa", "pEstabs", "pCompet", "pCodigoFuncContr", "pCodigoTerc",
        "pINDEXCAPURS1250", "pTransDCTFWeb", "pFaseamento", "pEventoInicialPeriodico"},
       {"pDataLimite", "pTipoEvento", "pEventoInicialNaoPeriodico", "pEventoInicialTabela", "pEventoInicialSST"}},
      {K::ntciTabelaNaoPeriodicos,
       {"pDataLimite", "pTipoEvento", "pEventoInicialNaoPeriodico", "pEventoInicialTabela", "pEventoInicialSST"},
       {"pCompet", "pCodigoTerc", "pINDEXCAPURS1250", "pEventoInicialPeriodico"}},
      {K::ntciTodos, {"pCompet", "pDataLimite", "pEventoInicialPeriodico", "pEventoInicialTabela"}, {}},
  };
  for (bool nuvem : {false, true}) {
    pl::SetEhCloud(nuvem);
    for (const TCaso& c : casos) {
      SCOPED_TRACE(staffdesk::NomeTipoCargaInicial(c.tipo) + (nuvem ? " nuvem" : " desktop"));
      TPainelCarga p(c.tipo);
      for (const char* a : c.existem) EXPECT_TRUE(p.painel.ParamExists(a)) << a;
      for (const char* a : c.naoExistem) EXPECT_FALSE(p.painel.ParamExists(a)) << a;
      if (c.tipo == K::ntciPeriodicos) {
        EXPECT_TRUE(p.P("pEventoInicialPeriodico").Requerid);
        // the competence: required at once on the desktop, by its expression
        // once an event is marked in the cloud
        EXPECT_EQ(p.P("pCompet").Requerid, !nuvem);
        p.Set("pEventoInicialPeriodico", "1210");
        EXPECT_TRUE(p.P("pCompet").Requerid);
        // after June 2021 with S-1299 marked: disabled with "0"
        p.Set("pCompet", "07/2025");
        p.Set("pEventoInicialPeriodico", "12991");
        EXPECT_FALSE(p.P("pINDEXCAPURS1250").Enabled);
        EXPECT_EQ(p.P("pINDEXCAPURS1250").GetAsString(), "0");
        // up to June 2021: enabled
        p.Set("pCompet", "05/2021");
        EXPECT_TRUE(p.P("pINDEXCAPURS1250").Enabled);
        p.Set("pCompet", "");
        EXPECT_FALSE(p.P("pINDEXCAPURS1250").Enabled);
        // several companies enable the phasing filter
        p.Set("pCodigoEmpresa", "1..3");
        EXPECT_TRUE(p.P("pFaseamento").Enabled);
        p.Set("pCodigoEmpresa", "1");
        EXPECT_FALSE(p.P("pFaseamento").Enabled);
        // choosing an employee disables the third party
        p.Set("pCodigoFuncContr", "5");
        EXPECT_FALSE(p.P("pCodigoTerc").Enabled);
        p.Set("pCodigoFuncContr", "");
        EXPECT_TRUE(p.P("pCodigoTerc").Enabled);
      }
      if (c.tipo == K::ntciTabelaNaoPeriodicos && !nuvem) {
        EXPECT_TRUE(p.P("pEventoInicialTabela").Requerid);
        EXPECT_TRUE(p.P("pEventoInicialNaoPeriodico").Requerid);
        EXPECT_FALSE(p.P("pEventoInicialSST").Enabled);
        EXPECT_FALSE(p.P("pTransDCTFWeb").Visible);
        EXPECT_TRUE(p.modelo.EntradaDesabilitada("pEventoInicialNaoPeriodico", "2206"));
        for (const char* aberta : {"2200", "2230", "2299", "2399"})
          EXPECT_FALSE(p.modelo.EntradaDesabilitada("pEventoInicialNaoPeriodico", aberta)) << aberta;
      }
    }
  }
}

// The periodic list with and without the S-1202 setting; an employee
// chosen unmarks and disables the entries from position 4 on (desktop).
TEST_P(TelaPeriodicoseSocial, ListaPeriodicaEEmpregadoEscolhido) {
  using M = staffdesk::TnMoxOeSocialGerarEventosIniciaisConfigParams;
  auto opcoes = [] { return pl::LerOpcoes(M::ListaPeriodicos()); };
  EXPECT_EQ(opcoes()[3].Valor, "1210");
  EXPECT_EQ(opcoes().size(), 16u);
  pl::nConfig().SetValor("HabilitaEventoS1202", "1");
  EXPECT_EQ(opcoes()[3].Valor, "-1");
  EXPECT_EQ(opcoes()[4].Valor, "12021");
  EXPECT_EQ(opcoes().size(), 19u);
  pl::nConfig().LimparValores();
  TPainelCarga p(staffdesk::TnTipoCargaInicial::ntciPeriodicos);
  p.Set("pEventoInicialPeriodico", "12001;1210;12991");
  p.Set("pCodigoFuncContr", "5");
  // without S-1202, S-1210 is position 3 and stays
  EXPECT_EQ(p.P("pEventoInicialPeriodico").GetAsString(), "12001;1210");
  EXPECT_TRUE(p.modelo.EntradaDesabilitada("pEventoInicialPeriodico", "12991"));
  EXPECT_FALSE(p.modelo.EntradaDesabilitada("pEventoInicialPeriodico", "1210"));
  p.Set("pCodigoFuncContr", "");
  EXPECT_FALSE(p.modelo.EntradaDesabilitada("pEventoInicialPeriodico", "12991"));
}

}  // namespace teste
