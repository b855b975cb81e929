/*
 * Two macros supply tests that a fixture header can expand: one fills a test body with local
 * lambdas, the other defines the test cases built on them. In each case the lambdas share the
 * fixture's database and one reader, `esocial`, which lives for the whole case, so the order of
 * the `enviar` calls matters. `enviar` exports to a newly numbered folder, hands it to the reader,
 * then in one transaction stores status 8 and the receipt for accepted events. A refused event
 * keeps its row unchanged and fails nothing by itself, so callers pass the result to `recusas` and
 * expect an empty string.
 */
#pragma once
// The demo's eSocial events through the screens a clerk uses, sent in
// transaction order to a reader of eSocial's reception rules that did not
// write them (RecepcaoeSocial.h): each export of what is still to be sent
// is checked against the official schemas and received event by event, the
// accepted ones recorded as processed with the reader's receipt. A
// processed termination rectified in its closed month, a payment date
// moved from July to June, a client's rubrics first used after its initial
// load, and an initial load that could not write the employer, then
// completed.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "staffdesk/tests/support/CasosArquivosDemo.h"
#include "staffdesk/tests/support/RecepcaoeSocial.h"

// What the cases share: the reader, a query, the screens and the sending.
#define CASOS_RECEPCAO_PREAMBULO()                                                                           \
  std::string db = " --db " + Especificacao();                                                               \
  teste_recepcao::TRecepcao esocial;                                                                         \
  int envios = 0;                                                                                            \
  auto linhas = [&](const std::string& sql) {                                                                \
    std::vector<std::string> r;                                                                              \
    Ler([&] {                                                                                                \
      auto d = pl::ExecutarSQL(sql);                                                                         \
      for (d->First(); !d->Eof(); d->Next()) r.push_back(pl::Trim(d->Fields(0)->AsString()));                \
    });                                                                                                      \
    return r;                                                                                                \
  };                                                                                                         \
  auto sql = [&](const std::string& comando) {                                                               \
    Ler([&] {                                                                                                \
      pl::TTransacao t;                                                                                      \
      pl::ExecutarSQLDireto(comando);                                                                        \
      t.Commit();                                                                                            \
    });                                                                                                      \
  };                                                                                                         \
  auto rodar = [&](const std::string& args, int codigo = 0) {                                                \
    const teste_demo::TSaida s = Rodar(args);                                                                \
    EXPECT_EQ(s.Codigo, codigo) << args << "\n" << s.Out << s.Err;                                           \
    return s;                                                                                                \
  };                                                                                                         \
  auto periodicos = [&](int empresa, const std::string& compet, const std::string& eventos,                  \
                        int codigo = 0) {                                                                    \
    return rodar("--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN) +                                     \
                     " run TnMoxDPeSocialGerarEventosIniciaisPeriodicos" + db +                              \
                     " pCodigoEmpresa=" + std::to_string(empresa) + " pCompet=" + compet +                   \
                     " 'pEventoInicialPeriodico=" + eventos + "' --yes",                                     \
                 codigo);                                                                                    \
  };                                                                                                         \
  auto calcular = [&](int empresa, int periodo, const std::string& funcs = {}) {                             \
    const teste_demo::TSaida s = Calcular(empresa, periodo, funcs.empty() ? "" : "'Funcs=" + funcs + "'");   \
    EXPECT_EQ(s.Codigo, 0) << empresa << "/" << periodo << "\n" << s.Out << s.Err;                           \
    return s;                                                                                                \
  };                                                                                                         \
  auto carga = [&](int empresa, int codigo = 0) {                                                            \
    teste_demo::TSaida s =                                                                                   \
        rodar("run TnMoxDPeSocialGerarEventosIniciais" + db + " pCodigoEmpresa=" + std::to_string(empresa) + \
                  " pTipoEvento=0 'pEventoInicialTabela=1000;1005;1010;1020'"                                \
                  " pEventoInicialNaoPeriodico=2200 pDataLimite=01/06/2025 --yes",                           \
              codigo);                                                                                       \
    for (const auto& [e, k] : teste_demo::kAdmissoesAposObrigacaoDemo)                                       \
      if (e == empresa && codigo == 0)                                                                       \
        rodar("run TnMoxDPeSocialGerarEventosIniciais" + db + " pCodigoEmpresa=" + std::to_string(e) +       \
              " pTipoEvento=2 pEventoInicialNaoPeriodico=2200 pDataLimite=01/06/2025 pCodigoFuncContr=" +    \
              std::to_string(k) + " --yes");                                                                 \
    return s;                                                                                                \
  };                                                                                                         \
  /* What is still to be sent of the events, exported, received by eSocial */                                \
  /* in transaction order and, accepted, recorded as processed. */                                           \
  auto enviar = [&](int empresa,                                                                             \
                    const std::string& eventos =                                                             \
                        "S-1000;S-1005;S-1010;S-1020;S-2200;S-2230;S-2299;S-1200;S-1210;S-1298;"             \
                        "S-1299") {                                                                          \
    const std::filesystem::path pasta = pasta_ / ("envio" + std::to_string(++envios));                       \
    rodar("run TnMoxDPeSocialExportacaoXML" + db + " pEmpresas=" + std::to_string(empresa) +                 \
          " pTipoXml=1 'pEventos=" + eventos + "' pPastaDestino=" + pasta.string());                         \
    const auto recebidos = esocial.ReceberPasta(pasta);                                                      \
    Ler([&] {                                                                                                \
      pl::TTransacao t;                                                                                      \
      for (const auto& a : recebidos)                                                                        \
        if (a.Recusa.empty())                                                                                \
          pl::ExecutarSQLDireto("UPDATE ESOCIALTRANSACAO SET STATUS = 8, RECIBO = '" + a.Recibo +            \
                                "', DATAENVIO = CURRENT_TIMESTAMP WHERE CODIGOEMPRESA = " +                  \
                                std::to_string(empresa) + " AND CODIGOESOCIALTRANSACAO = " + a.Transacao);   \
      t.Commit();                                                                                            \
    });                                                                                                      \
    return recebidos;                                                                                        \
  };                                                                                                         \
  auto recusas = [](const std::vector<teste_recepcao::TRecepcao::TArquivo>& r) {                             \
    std::string t;                                                                                           \
    for (const auto& a : r)                                                                                  \
      if (!a.Recusa.empty()) t += a.Transacao + " " + a.Recusa + "\n";                                       \
    return t;                                                                                                \
  };                                                                                                         \
  (void)linhas;                                                                                              \
  (void)sql;                                                                                                 \
  (void)periodicos;                                                                                          \
  (void)calcular;                                                                                            \
  (void)carga;                                                                                               \
  (void)recusas

// The fixture passed in must offer `Especificacao`, `Ler`, `Rodar`, `Calcular`, `Resultados` and
// `pasta_`. Comments inside the body must stay in block form, because a `//` comment would run on
// through the backslashes and swallow the following lines. Expected counts depend on the demo data
// and on step order. In the moved payment case, seven July transactions start with status 0;
// generating June moves five to status 13, so `julho()` then returns two. The net is later
// compared per contract under the key `2-` plus the contract number, where 2 is the recalculated
// period, within 0.005.
#define CASOS_RECEPCAO_ESOCIAL_DEMO(Fixture)                                                                    \
  /* 2/3's termination (08/2025) and every event of company 2 processed, */                                     \
  /* 08/2025 reopened, the termination recalculated with another salary and */                                  \
  /* the month closed again: its rectification goes after the reopening. */                                     \
  TEST_F(Fixture, ARectifiedTerminationOfAClosedMonthGoesAfterItsReopening) {                                   \
    CASOS_RECEPCAO_PREAMBULO();                                                                                 \
    for (const teste_demo::TTipoDemo& k : teste_demo::kTiposDemo)                                               \
      if (std::string(k.Funcs[1]) != "-") calcular(2, k.Periodo, k.Funcs[1]);                                   \
    carga(2);                                                                                                   \
    /* each month's remunerations before the payments: a payment of July's */                                   \
    /* payroll made in June names a demonstrative of July */                                                    \
    for (const char* e : {"12001", "1210", "12991"})                                                            \
      for (const char* c : {"06/2025", "07/2025", "08/2025"}) periodicos(2, c, e);                              \
    auto r = enviar(2);                                                                                         \
    ASSERT_EQ(recusas(r), "");                                                                                  \
    periodicos(2, "08/2025", "12981");                                                                          \
    ASSERT_EQ(recusas(enviar(2)), "");                                                                          \
    sql("UPDATE FUNCSALARIO SET VALORSAL = VALORSAL + 300 WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3");    \
    calcular(2, 8, "3");                                                                                        \
    periodicos(2, "08/2025", "12991");                                                                          \
    ASSERT_EQ(recusas(enviar(2)), "");                                                                          \
    const std::string antes = linhas("SELECT MAX(CODIGOESOCIALTRANSACAO) FROM ESOCIALTRANSACAO")[0];            \
    const teste_demo::TSaida s =                                                                                \
        rodar("--var gCodigoEmpresa=2 run TnMoxDPRetificacaoESocialTransacao" + db +                            \
              " pCodigoEmpresa=2 pEmpresa=2 pCodigoFuncContr=3 pCompet=08/2025 --yes");                         \
    /* reopened first, closed last */                                                                           \
    EXPECT_EQ(                                                                                                  \
        linhas("SELECT EVENTO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 2 AND CODIGOESOCIALTRANSACAO > " +    \
               antes + " ORDER BY CODIGOESOCIALTRANSACAO"),                                                     \
        (std::vector<std::string>{"S-1298", "S-2299", "S-1210", "S-1299"}));                                    \
    /* the run names what it recorded, and none of it as left pending */                                        \
    EXPECT_NE(s.Out.find("[Informação] Transações gravadas: "), std::string::npos) << s.Out;                    \
    EXPECT_EQ(s.Out.find("não retificada(s)"), std::string::npos) << s.Out;                                     \
    r = enviar(2);                                                                                              \
    EXPECT_EQ(r.size(), 4u);                                                                                    \
    EXPECT_EQ(recusas(r), "");                                                                                  \
    /* a processed termination is not withdrawn, and no screen excludes it: said */                             \
    const std::string desligamento = linhas(                                                                    \
        "SELECT MAX(CODIGOESOCIALTRANSACAO) FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 2 AND EVENTO = "        \
        "'S-2299' AND STATUS = 8")[0];                                                                          \
    const teste_demo::TSaida x =                                                                                \
        rodar("run TnMoxDPExclusaoESocialTransacao --selecao CodigoEmpresa=2" + db +                            \
                  " pCodigoEmpresa=2 --yes pCodigoeSocialTransacao=" + desligamento,                            \
              2);                                                                                               \
    EXPECT_NE((x.Out + x.Err)                                                                                   \
                  .find("Para " + desligamento + " (S-2299), nenhuma tela deste sistema grava o S-3000"),       \
              std::string::npos)                                                                                \
        << x.Out << x.Err;                                                                                      \
    EXPECT_EQ((x.Out + x.Err).find("TnMoxDPExcluirFunc"), std::string::npos) << x.Out << x.Err;                 \
  }                                                                                                             \
                                                                                                                \
  /* June's payroll of company 1 paid on 04/07: its S-1210 of 07/2025 */                                        \
  /* recorded, not sent; the payment date corrected to 30/06 and the payroll */                                 \
  /* calculated again: June's payments recorded, and by that generation */                                      \
  /* alone July's withdrawn or replaced, no net declared paid twice. */                                         \
  TEST_F(Fixture, APaymentMovedToAnotherMonthLeavesNoPaymentInTheOldOne) {                                      \
    CASOS_RECEPCAO_PREAMBULO();                                                                                 \
    calcular(1, 2);                                                                                             \
    calcular(1, 3);                                                                                             \
    calcular(1, 4, "1;7");                                                                                      \
    calcular(1, 5, "1;2;5;7");                                                                                  \
    carga(1);                                                                                                   \
    ASSERT_EQ(recusas(enviar(1)), "");                                                                          \
    for (const char* c : {"06/2025", "07/2025"}) periodicos(1, c, "12001");                                     \
    for (const char* c : {"06/2025", "07/2025"}) periodicos(1, c, "1210");                                      \
    const auto julho = [&] {                                                                                    \
      return linhas(                                                                                            \
          "SELECT T.CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS1210 D ON "                \
          "D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO "          \
          "WHERE T.CODIGOEMPRESA = 1 AND D.COMPET = DATE '2025-07-01' AND T.STATUS = 0 ORDER BY 1");            \
    };                                                                                                          \
    const std::vector<std::string> pendentes = julho();                                                         \
    ASSERT_EQ(pendentes.size(), 7u);                                                                            \
    sql("UPDATE PERIODOCALCULO SET DATAPGTO = DATE '2025-06-30' WHERE CODIGOEMPRESA = 1 AND "                   \
        "CODIGOPERCALCULO = 2");                                                                                \
    calcular(1, 2);                                                                                             \
    /* June's generation alone: what paid nothing more in July withdrawn, */                                    \
    /* the advance's two replaced, each named */                                                                \
    const teste_demo::TSaida s = periodicos(1, "06/2025", "1210");                                              \
    EXPECT_NE(s.Out.find("7 pagamento(s) (S-1210) ainda não enviado(s) de outro mês que pagava(m) um "        \
                         "demonstrativo que o mês gerado paga agora"),                                          \
              std::string::npos)                                                                                \
        << s.Out;                                                                                               \
    std::size_t retiradas = 0;                                                                                  \
    for (std::size_t p = s.Out.find("retirada (situação Excluída Não Processada)"); p != std::string::npos;     \
         p = s.Out.find("retirada (situação Excluída Não Processada)", p + 1))                                  \
      ++retiradas;                                                                                              \
    EXPECT_EQ(retiradas, 5u) << s.Out;                                                                          \
    EXPECT_EQ(julho().size(), 2u);                                                                              \
    /* July generated again finds what it would write already there */                                          \
    const teste_demo::TSaida julhoDeNovo = periodicos(1, "07/2025", "1210");                                    \
    EXPECT_NE(julhoDeNovo.Out.find("Nenhum evento gravado."), std::string::npos) << julhoDeNovo.Out;            \
    EXPECT_EQ(julho().size(), 2u);                                                                              \
    EXPECT_EQ(                                                                                                  \
        linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND EVENTO = 'S-1210' AND "       \
               "STATUS = 13")[0],                                                                               \
        "5");                                                                                                   \
    const auto r = enviar(1);                                                                                   \
    EXPECT_EQ(recusas(r), "");                                                                                  \
    /* what eSocial holds paid of each June payslip is its net, once */                                         \
    const auto junho = Resultados(2);                                                                           \
    int conferidos = 0;                                                                                         \
    for (const auto& [chave, resultado] : junho) {                                                              \
      if (chave.first != 1) continue;                                                                           \
      const std::string cpf = linhas(                                                                           \
          "SELECT P.CPFFUNC FROM FUNCCONTRATO F JOIN FUNCPESSOA P ON "                                          \
          "P.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA WHERE F.CODIGOEMPRESA = 1 AND "                              \
          "F.CODIGOFUNCCONTR = " +                                                                              \
          std::to_string(chave.second))[0];                                                                     \
      EXPECT_NEAR(esocial.Pago(cpf, "2025-06", "2-" + std::to_string(chave.second)), resultado.Liquido,         \
                  0.005)                                                                                        \
          << "contrato 1/" << chave.second;                                                                     \
      ++conferidos;                                                                                             \
    }                                                                                                           \
    EXPECT_EQ(conferidos, 7);                                                                                   \
    /* once sent, generating July again records nothing */                                                      \
    const teste_demo::TSaida de_novo = periodicos(1, "07/2025", "1210");                                        \
    EXPECT_NE(de_novo.Out.find("Nenhum evento gravado."), std::string::npos) << de_novo.Out;                    \
  }                                                                                                             \
                                                                                                                \
  /* Company 2 as a new client: no rubric registered for it (EVENTOEMP) but */                                  \
  /* what its first payroll used, sent by the initial load; then its */                                         \
  /* terminations and the annual 13th salary name rubrics of their own, each */                                 \
  /* declared (S-1010) before the event. The new-validity screen includes no */                                 \
  /* rubric in force again; one whose incidence changed is closed and */                                        \
  /* included again. */                                                                                         \
  TEST_F(Fixture, RubricsAClientUsesAfterItsInitialLoadAreDeclaredBeforeTheirEvents) {                          \
    CASOS_RECEPCAO_PREAMBULO();                                                                                 \
    sql("DELETE FROM EVENTOEMP WHERE CODIGOEMPRESA = 2");                                                       \
    calcular(2, 2);                                                                                             \
    carga(2);                                                                                                   \
    ASSERT_EQ(recusas(enviar(2, "S-1000;S-1005;S-1010;S-1020;S-2200")), "");                                    \
    const std::string rubricasCarga =                                                                           \
        linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 2 AND EVENTO = 'S-1010'")[0];       \
    calcular(2, 6, "4");                                                                                        \
    calcular(2, 7, "4");                                                                                        \
    calcular(2, 8, "2;3");                                                                                      \
    teste_demo::TSaida s = rodar("run TnMoxDPeSocialGerarEventosIniciais" + db +                                \
                                 " pCodigoEmpresa=2 pTipoEvento=2 pEventoInicialNaoPeriodico=2299"              \
                                 " pDataLimite=01/06/2025 --yes");                                              \
    EXPECT_NE(                                                                                                  \
        s.Out.find("[Informação] Empresa 2: rubrica 400 (Saldo de Salário) declarada (S-1010, transação "),     \
        std::string::npos)                                                                                      \
        << s.Out;                                                                                               \
    s = periodicos(2, "12/2025", "12002");                                                                      \
    const std::string rubricas =                                                                                \
        linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 2 AND EVENTO = 'S-1010'")[0];       \
    EXPECT_GT(std::stoi(rubricas), std::stoi(rubricasCarga));                                                   \
    auto r = enviar(2);                                                                                         \
    EXPECT_EQ(recusas(r), "");                                                                                  \
    int desligamentos = 0, anuais = 0;                                                                          \
    for (const auto& a : r) {                                                                                   \
      desligamentos += a.Evento == "evtDeslig";                                                                 \
      anuais += a.Evento == "evtRemun";                                                                         \
    }                                                                                                           \
    EXPECT_EQ(desligamentos, 2);                                                                                \
    EXPECT_EQ(anuais, 1);                                                                                       \
    /* the new validity: the rubrics in force are not included again */                                         \
    const std::string nova = "run TnMoxDPeSocialGerarNovaValidadeEventoTabela" + db +                           \
                             " pCodigoEmpresa=2 pEventos=S-1010 --yes pDataInicioValidade=";                    \
    s = rodar(nova + "01/09/2025");                                                                             \
    EXPECT_NE(s.Out.find("cadastro(s) já em vigor no eSocial com os mesmos dados a partir de 09/2025"),         \
              std::string::npos)                                                                                \
        << s.Out;                                                                                               \
    EXPECT_EQ(recusas(enviar(2, "S-1010")), "");                                                                \
    /* an incidence changed: the validity in force closed, the rubric again */                                  \
    sql("UPDATE EVENTO SET INCIDESOCIALIRRF = 0 WHERE CODIGOEVENTO = 400");                                     \
    s = rodar(nova + "01/10/2025");                                                                             \
    EXPECT_NE(s.Out.find("1 rubrica(s) em vigor com outros dados a partir de 10/2025"), std::string::npos)      \
        << s.Out;                                                                                               \
    r = enviar(2, "S-1010");                                                                                    \
    EXPECT_EQ(r.size(), 2u);                                                                                    \
    EXPECT_EQ(recusas(r), "");                                                                                  \
  }                                                                                                             \
                                                                                                                \
  /* Company 2's establishments not configured in the payroll: the initial */                                   \
  /* load writes nothing of it (eSocial would refuse all of it without the */                                   \
  /* employer), says so and ends 1; configured, the next load writes it all. */                                 \
  TEST_F(Fixture, APartialInitialLoadSaysWhatItLeftAndALaterOneCompletesIt) {                                   \
    CASOS_RECEPCAO_PREAMBULO();                                                                                 \
    sql("UPDATE CFGESTABMOX SET CODIGOTABFERESCALA = NULL WHERE CODIGOEMPRESA = 2");                            \
    calcular(2, 2);                                                                                             \
    teste_demo::TSaida s = carga(2, 1);                                                                         \
    EXPECT_NE(                                                                                                  \
        s.Out.find("[Erro] Empresa 2: evento(s) da carga inicial não gravado(s): S-1000 (nenhuma filial "      \
                   "da empresa configurada no módulo Folha de Pagamento"),                                      \
        std::string::npos)                                                                                      \
        << s.Out;                                                                                               \
    EXPECT_EQ(s.Out.find("veja os avisos acima"), std::string::npos) << s.Out;                                  \
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 2")[0], "0");                 \
    sql("UPDATE CFGESTABMOX SET CODIGOTABFERESCALA = 1 WHERE CODIGOEMPRESA = 2");                               \
    s = carga(2);                                                                                               \
    EXPECT_NE(s.Out.find("S-1000 1, S-1005 2, S-1010 "), std::string::npos) << s.Out;                           \
    const auto r = enviar(2);                                                                                   \
    ASSERT_FALSE(r.empty());                                                                                    \
    EXPECT_EQ(r.front().Evento, "evtInfoEmpregador");                                                           \
    EXPECT_EQ(recusas(r), "");                                                                                  \
    /* nothing more to write: said; and no second inclusion of what is in force */                              \
    s = carga(2);                                                                                               \
    EXPECT_NE(s.Out.find("Nenhum evento gravado: os eventos pedidos já estão gravados"), std::string::npos)     \
        << s.Out;                                                                                               \
    s = rodar("run TnMoxDPeSocialGerarNovaValidadeEventoTabela" + db +                                          \
              " pCodigoEmpresa=2 'pEventos=S-1000;S-1005;S-1020' pDataInicioValidade=01/09/2025 --yes");        \
    EXPECT_NE(                                                                                                  \
        s.Out.find("[Aviso] Nenhum evento gravado: os cadastros dos eventos marcados já estão em vigor"),       \
        std::string::npos)                                                                                      \
        << s.Out;                                                                                               \
    EXPECT_EQ(s.Out.find("Processo executado com sucesso"), std::string::npos) << s.Out;                        \
  }                                                                                                             \
                                                                                                                \
  /* A month without movement (10/2025, no calculation period): the closing */                                  \
  /* asked is not recorded and the words say how it is closed. With the */                                      \
  /* month's period created and nothing calculated, the contracts still in */                                   \
  /* force (2/1, 2/4 and 2/5) refuse it, named with the period to calculate, */                                 \
  /* as they refuse the closing asked with the remunerations of a January */                                    \
  /* not calculated (7 contracts of company 1, 3 of company 2); once the */                                     \
  /* contracts ended in September the month has no movement: closed, and */                                     \
  /* eSocial takes it. */                                                                                       \
  TEST_F(Fixture, AMonthWithoutMovementIsClosedOnceItHasItsPeriod) {                                            \
    CASOS_RECEPCAO_PREAMBULO();                                                                                 \
    calcular(2, 2);                                                                                             \
    carga(2);                                                                                                   \
    ASSERT_EQ(recusas(enviar(2)), "");                                                                          \
    /* Without its period the competence stays open: the run ends with 1. */                                    \
    teste_demo::TSaida s =                                                                                      \
        rodar("--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN) +                                           \
                  " run TnMoxDPeSocialGerarEventosIniciaisPeriodicos" + db +                                    \
                  " pCodigoEmpresa=2 pCompet=10/2025 'pEventoInicialPeriodico=12991' --yes",                    \
              1);                                                                                               \
    EXPECT_NE(s.Out.find("Uma competência sem movimento (nenhum contrato em vigor, nada a pagar) é fechada "  \
                         "assim: crie o período de cálculo mensal da competência "                           \
                         "(TnMoxDPCriarPeriodoCalculoAutomatico pCodigoTipoCalc=1 pCompetencia=10/2025 "        \
                         "pEmpresas=2)"),                                                                       \
              std::string::npos)                                                                                \
        << s.Out;                                                                                               \
    EXPECT_NE(s.Out.find("[Erro] Competência 10/2025 não fechada: nenhum fechamento dos eventos periódicos " \
                         "(S-1299) da(s) empresa(s) 2"),                                                        \
              std::string::npos)                                                                                \
        << s.Out;                                                                                               \
    auto periodo = [&](int empresa, const std::string& compet) {                                                \
      rodar("run TnMoxDPCriarPeriodoCalculoAutomatico" + db + " pCodigoTipoCalc=1 pCompetencia=" + compet +     \
            " pEmpresas=" + std::to_string(empresa));                                                           \
      return linhas("SELECT CODIGOPERCALCULO FROM PERIODOCALCULO WHERE CODIGOEMPRESA = " +                      \
                    std::to_string(empresa) + " AND CODIGOTIPOCALC = 1 AND COMPET = DATE '" +                   \
                    compet.substr(3) + "-" + compet.substr(0, 2) + "-01'")                                      \
          .at(0);                                                                                               \
    };                                                                                                          \
    struct TCaso {                                                                                              \
      int Empresa;                                                                                              \
      const char* Compet;                                                                                       \
      const char* Eventos;                                                                                      \
      const char* Contratos;                                                                                    \
    };                                                                                                          \
    const TCaso casos[] = {{2, "10/2025", "12991",                                                              \
                            "3 contrato(s) da empresa estão em vigor nela "                                    \
                            "(empresa/contrato: 2/1, 2/4, 2/5)"},                                               \
                           {1, "01/2026", "12001;12991",                                                        \
                            "7 contrato(s) da empresa estão em vigor nela "                                    \
                            "(empresa/contrato: 1/1, 1/2, 1/3, 1/4, 1/5, 1/6, 1/7)"},                           \
                           {2, "01/2026", "12001;12991",                                                        \
                            "3 contrato(s) da empresa estão em vigor nela "                                    \
                            "(empresa/contrato: 2/1, 2/4, 2/5)"}};                                              \
    for (const TCaso& k : casos) {                                                                              \
      SCOPED_TRACE(std::to_string(k.Empresa) + " " + k.Compet);                                                 \
      const std::string p = periodo(k.Empresa, k.Compet);                                                       \
      s = periodicos(k.Empresa, k.Compet, k.Eventos, 1);                                                        \
      EXPECT_NE(                                                                                                \
          s.Out.find("[Inconsistência] Empresa " + std::to_string(k.Empresa) + " competência " + k.Compet +     \
                     ": fechamento (S-1299) não gerado. A competência não tem remuneração (S-1200) nem "   \
                     "pagamento (S-1210), e " +                                                                 \
                     k.Contratos),                                                                              \
          std::string::npos)                                                                                    \
          << s.Out;                                                                                             \
      EXPECT_NE(s.Out.find("calcule o período " + p + " (folha mensal de " + k.Compet +                         \
                           ", TnmoxDPCalculo --selecao CodigoEmpresa=" + std::to_string(k.Empresa) +            \
                           " --selecao CodigoPerCalculo=" + p + ")"),                                           \
                std::string::npos)                                                                              \
          << s.Out;                                                                                             \
      EXPECT_EQ(s.Out.find("gravado(s): S-1299"), std::string::npos) << s.Out;                                  \
    }                                                                                                           \
    /* the company's contracts ended in September: nothing in force */                                          \
    sql("UPDATE FUNCCONTRATO SET DATADEM = DATE '2025-09-30' WHERE CODIGOEMPRESA = 2 AND DATADEM IS NULL");     \
    s = periodicos(2, "10/2025", "12991");                                                                      \
    EXPECT_NE(s.Out.find("Empresa 2: 1 evento(s) gravado(s): S-1299 1."), std::string::npos) << s.Out;          \
    const auto r = enviar(2, "S-1299");                                                                         \
    ASSERT_EQ(r.size(), 1u);                                                                                    \
    EXPECT_EQ(recusas(r), "");                                                                                  \
  }
