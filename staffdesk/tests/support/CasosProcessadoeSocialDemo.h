#pragma once
// The demo's eSocial events after eSocial processed them, then corrected,
// through the screens a clerk uses. Each export of what is still to be sent
// goes to two readers of eSocial's reception rules that did not write the
// events (LeitorRegraseSocial.h: the official schemas, the closed periods,
// the receipts in force, the payments of declared demonstratives;
// RecepcaoeSocial.h: the tables and the rubrics valid in each period), an
// event taken when both take it, and
// eSocial's answer comes back as a lot return written here from what the
// reader took (valid against the official lot-return schemas) and read by
// the returned-XML screen. After the correction and the generations, what
// eSocial holds in force equals what one pass over a fresh copy of the
// corrected data leaves there.
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/FileUtils.h"
#include "platform/testmain/DemoModelo.h"
#include "staffdesk/tests/support/CasosArquivosDemo.h"
#include "staffdesk/tests/support/LeitorRegraseSocial.h"
#include "staffdesk/tests/support/RecepcaoeSocial.h"
#include "staffdesk/tests/support/ValidarRetornoLoteeSocial.h"

namespace teste_processado {

namespace fs = std::filesystem;

// The lot returns of an export folder as eSocial would write them, one per
// lot of up to 50 events in transaction order: every event file of the
// folder (its Id, by its transaction code) answered, processed (201, with
// the receipt eSocial gave) when in `recibos`, refused (401, with an
// occurrence) otherwise.
inline std::vector<std::string> RetornosDosLotes(const fs::path& pasta,
                                                 const std::map<std::int64_t, std::string>& recibos) {
  const std::string emp = "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>11222333</nrInsc></ideEmpregador>";
  const std::string abertura =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><eSocial "
      "xmlns=\"http://www.esocial.gov.br/schema/lote/eventos/"
      "envio/retornoProcessamento/v1_3_0\"><retornoProcessamentoLoteEventos>" +
      emp +
      "<status><cdResposta>201</cdResposta><descResposta>Lote processado com sucesso.</descResposta></status>"
      "<retornoEventos>";
  const std::string fecho = "</retornoEventos></retornoProcessamentoLoteEventos></eSocial>";
  std::vector<std::string> lotes;
  std::string x;
  int noLote = 0;
  std::vector<fs::path> arquivos;
  if (fs::exists(pasta))
    for (const auto& e : fs::recursive_directory_iterator(pasta))
      if (e.is_regular_file() && e.path().filename().string().find("_Envio.xml") != std::string::npos)
        arquivos.push_back(e.path());
  std::sort(arquivos.begin(), arquivos.end());
  for (const fs::path& a : arquivos) {
    const std::string nome = a.filename().string();
    const std::int64_t codigo = std::stoll(nome.substr(12, 12));
    pugi::xml_document doc;
    doc.load_string(pl::LerArquivo(a.string()).c_str());
    const pugi::xml_node ev = doc.child("eSocial").find_child(
        [](const pugi::xml_node& n) { return n.type() == pugi::node_element; });
    const std::string id = ev.attribute("Id").value();
    const auto r = recibos.find(codigo);
    if (noLote == 50) {
      lotes.push_back(abertura + x + fecho);
      x.clear();
      noLote = 0;
    }
    ++noLote;
    x += "<evento Id=\"" + id +
         "\"><retornoEvento><eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/retornoEvento/v1_2_1\">"
         "<retornoEvento Id=\"" +
         id + "\">" + emp +
         "<recepcao><tpAmb>1</tpAmb><dhRecepcao>2026-01-05T10:00:00</dhRecepcao><versaoAppRecepcao>1.0.0"
         "</versaoAppRecepcao><protocoloEnvioLote>1.2.202601.0000000000000000001</protocoloEnvioLote>"
         "</recepcao><processamento><cdResposta>" +
         (r != recibos.end() ? "201</cdResposta><descResposta>Sucesso.</descResposta>"
                             : "401</cdResposta><descResposta>Evento recusado.</descResposta>") +
         "<versaoAppProcessamento>1.0.0</versaoAppProcessamento><dhProcessamento>2026-01-05T10:01:00"
         "</dhProcessamento>" +
         (r != recibos.end()
              ? std::string()
              : "<ocorrencias><ocorrencia><tipo>1</tipo><codigo>401</codigo><descricao>Recusado pelas "
                "regras de recepção.</descricao></ocorrencia></ocorrencias>") +
         "</processamento>" +
         (r != recibos.end() ? "<recibo><nrRecibo>" + r->second + "</nrRecibo><hash>AAAA</hash></recibo>"
                             : std::string()) +
         "</retornoEvento></eSocial></retornoEvento></evento>";
  }
  if (noLote > 0) lotes.push_back(abertura + x + fecho);
  return lotes;
}

}  // namespace teste_processado

// What the cases share: the reader, a query, the screens, the sending and
// a fresh copy of the demo.
#define CASOS_PROCESSADO_PREAMBULO()                                                                         \
  const std::string db = " --db " + Especificacao();                                                         \
  auto esocial = std::make_unique<teste_regras_esocial::TeSocialSimulado>();                                 \
  auto tabelas = std::make_unique<teste_recepcao::TRecepcao>();                                              \
  int envios = 0;                                                                                            \
  std::size_t recusasVistas = 0;                                                                             \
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
  auto reabrir = [&](int empresa, const std::string& compet, const char* evento) {                           \
    return rodar("--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN) +                                     \
                 " run TnMoxDPeSocialGerarEventosAberturaFechamento" + db +                                  \
                 " pTipoEvento=1 pCompetIni=" + compet + " pEventoInicialPeriodico=" + evento +              \
                 " pEmpresas=" + std::to_string(empresa) + " --yes");                                        \
  };                                                                                                         \
  auto calcular = [&](int empresa, int periodo, const std::string& funcs = {}) {                             \
    const teste_demo::TSaida s = Calcular(empresa, periodo, funcs.empty() ? "" : "'Funcs=" + funcs + "'");   \
    EXPECT_EQ(s.Codigo, 0) << empresa << "/" << periodo << "\n" << s.Out << s.Err;                           \
    return s;                                                                                                \
  };                                                                                                         \
  /* the demo's kinds of the company, as the main job calculates them */                                     \
  auto calcularDemo = [&](int empresa) {                                                                     \
    for (const teste_demo::TTipoDemo& k : teste_demo::kTiposDemo) {                                          \
      const std::string funcs = empresa == 1 && k.Periodo == 5 ? "1;2;5;7" : k.Funcs[empresa - 1];           \
      if (funcs != "-") calcular(empresa, k.Periodo, funcs);                                                 \
    }                                                                                                        \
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
  /* The company's months as a clerk generates them: each month's */                                         \
  /* remunerations, then the payments, then the closings. */                                                 \
  auto meses = [&](int empresa, const std::vector<const char*>& competencias) {                              \
    for (const char* e : {"12001", "1210", "12991"})                                                         \
      for (const char* c : competencias) periodicos(empresa, c, e);                                          \
  };                                                                                                         \
  /* What is still to be sent of the company exported and received by */                                     \
  /* eSocial in transaction order; its lot return read back by the */                                        \
  /* returned-XML screen. The refusals since the last sending. */                                            \
  std::set<std::int64_t> foraDoEnvio; /* files eSocial never gets (a sending lost) */                        \
  auto enviar = [&](int empresa, const std::string& eventos = {}) {                                          \
    const std::filesystem::path pasta = pasta_ / ("envio" + std::to_string(++envios));                       \
    rodar("run TnMoxDPeSocialExportacaoXML" + db + " pEmpresas=" + std::to_string(empresa) + " pTipoXml=1" + \
          (eventos.empty() ? std::string() : " 'pEventos=" + eventos + "'") +                                \
          " pPastaDestino=" + pasta.string());                                                               \
    const std::filesystem::path recebida = pasta_ / ("recebida" + std::to_string(envios));                   \
    std::filesystem::create_directories(recebida);                                                           \
    if (std::filesystem::exists(pasta))                                                                      \
      for (const auto& a : std::filesystem::recursive_directory_iterator(pasta))                             \
        if (a.is_regular_file() &&                                                                           \
            !foraDoEnvio.count(std::stoll(a.path().filename().string().substr(12, 12))))                     \
          std::filesystem::copy_file(a.path(), recebida / a.path().filename());                              \
    std::map<std::int64_t, std::string> recibos;                                                             \
    for (const teste_regras_esocial::TRecebido& r : esocial->Receber(recebida))                              \
      recibos[r.Transacao] = r.Recibo;                                                                       \
    std::string outras; /* what the other reader refused, or took with another receipt */                    \
    for (const auto& a : tabelas->ReceberPasta(recebida)) {                                                  \
      const std::int64_t c = std::stoll(a.Transacao);                                                        \
      if (!a.Recusa.empty() && recibos.erase(c))                                                             \
        outras += a.Transacao + " " + a.Recusa + "\n";                                                       \
      else if (a.Recusa.empty() && recibos.count(c) && recibos[c] != a.Recibo)                               \
        outras += a.Transacao + ": recibos diferentes nos dois leitores\n";                                  \
    }                                                                                                        \
    int lote = 0;                                                                                            \
    for (const std::string& retorno : teste_processado::RetornosDosLotes(pasta, recibos)) {                  \
      EXPECT_EQ(teste_retorno_esocial::ValidarRetornoLote(retorno), "");                                     \
      const std::filesystem::path arquivo =                                                                  \
          pasta_ / ("retorno" + std::to_string(envios) + "-" + std::to_string(++lote) + ".xml");             \
      std::ofstream(arquivo, std::ios::binary) << retorno;                                                   \
      const teste_demo::TSaida s =                                                                           \
          rodar("run TnMoxDPProcessarEventoRetornoXML" + db + " --selecao CodigoEmpresa=" +                  \
                std::to_string(empresa) + " pCodigoEmpresa=" + std::to_string(empresa) +                     \
                " pDataInicial=01/01/2025 pDataFinal=31/12/2026 pCaminho=" + arquivo.string());              \
      EXPECT_NE(s.Out.find("Arquivo Importado com sucesso!"), std::string::npos) << s.Out;                   \
    }                                                                                                        \
    std::string r = outras;                                                                                  \
    for (; recusasVistas < esocial->Recusas.size(); ++recusasVistas)                                         \
      r += esocial->Recusas[recusasVistas] + "\n";                                                           \
    return r;                                                                                                \
  };                                                                                                         \
  /* A fresh copy of the demo and of eSocial, for one pass over the */                                       \
  /* corrected data. */                                                                                      \
  auto copiaNova = [&] {                                                                                     \
    pl::FecharConexao();                                                                                     \
    if (Tipo() == pl::TTipoCon::FireBird) {                                                                  \
      std::filesystem::remove(cfg_.Banco);                                                                   \
      const auto demo = teste::CriarDemoFirebird(pl::JuntoAoPrograma(FOLHA_BIN), cfg_.Banco);                \
      ASSERT_EQ(demo.codigo, 0) << demo.saida;                                                               \
    } else {                                                                                                 \
      CriarDemoServidor();                                                                                   \
    }                                                                                                        \
    esocial = std::make_unique<teste_regras_esocial::TeSocialSimulado>();                                    \
    tabelas = std::make_unique<teste_recepcao::TRecepcao>();                                                 \
    recusasVistas = 0;                                                                                       \
    foraDoEnvio.clear();                                                                                     \
  };                                                                                                         \
  auto cpfDe = [&](int empresa, int contrato) {                                                              \
    return linhas(                                                                                           \
               "SELECT P.CPFFUNC FROM FUNCCONTRATO F JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = "             \
               "F.CODIGOFUNCPESSOA WHERE F.CODIGOEMPRESA = " +                                               \
               std::to_string(empresa) + " AND F.CODIGOFUNCCONTR = " + std::to_string(contrato))             \
        .at(0);                                                                                              \
  };                                                                                                         \
  auto ultima = [&](int empresa) {                                                                           \
    return std::stoll(linhas("SELECT COALESCE(MAX(CODIGOESOCIALTRANSACAO), 0) FROM ESOCIALTRANSACAO WHERE "  \
                             "CODIGOEMPRESA = " +                                                            \
                             std::to_string(empresa))                                                        \
                          .at(0));                                                                           \
  };                                                                                                         \
  /* "EVENTO STATUS" of the company's transactions after `desde`, in order */                                \
  auto depois = [&](int empresa, long long desde) {                                                          \
    return linhas(                                                                                           \
        "SELECT TRIM(EVENTO) || ' ' || CAST(STATUS AS VARCHAR(3)) FROM ESOCIALTRANSACAO WHERE "              \
        "CODIGOEMPRESA = " +                                                                                 \
        std::to_string(empresa) + " AND CODIGOESOCIALTRANSACAO > " + std::to_string(desde) +                 \
        " ORDER BY CODIGOESOCIALTRANSACAO");                                                                 \
  };                                                                                                         \
  (void)sql;                                                                                                 \
  (void)reabrir;                                                                                             \
  (void)carga;                                                                                               \
  (void)meses;                                                                                               \
  (void)copiaNova;                                                                                           \
  (void)cpfDe;                                                                                               \
  (void)ultima;                                                                                              \
  (void)depois

#define CASOS_PROCESSADO_ESOCIAL_DEMO(Fixture)                                                                 \
  /* June's payroll of company 1 paid on 30/06 instead of 04/07 after July's */                                \
  /* payments were processed: the calculation names the processed S-1210 */                                    \
  /* of July, and June's generation records June's payments and mends */                                       \
  /* July's in eSocial (rectified where July still pays the advance, */                                        \
  /* excluded, S-3000, where July pays nothing more): no net declared paid */                                  \
  /* twice. */                                                                                                 \
  TEST_F(Fixture, APaymentMovedToAnotherMonthAfterProcessingIsMendedInTheMonthItLeft) {                        \
    CASOS_PROCESSADO_PREAMBULO();                                                                              \
    const std::vector<const char*> trimestre = {"06/2025", "07/2025", "08/2025"};                              \
    auto mover = [&] {                                                                                         \
      sql("UPDATE PERIODOCALCULO SET DATAPGTO = DATE '2025-06-30' WHERE CODIGOEMPRESA = 1 AND "                \
          "CODIGOPERCALCULO = 2");                                                                             \
    };                                                                                                         \
    /* one pass over the corrected data */                                                                     \
    mover();                                                                                                   \
    calcularDemo(1);                                                                                           \
    carga(1);                                                                                                  \
    meses(1, trimestre);                                                                                       \
    ASSERT_EQ(enviar(1), "");                                                                                  \
    const auto umaPassada = esocial->EmVigor();                                                                \
    ASSERT_FALSE(umaPassada.empty());                                                                          \
    copiaNova();                                                                                               \
    /* everything processed, June reopened, then the date moved */                                             \
    calcularDemo(1);                                                                                           \
    carga(1);                                                                                                  \
    meses(1, trimestre);                                                                                       \
    ASSERT_EQ(enviar(1), "");                                                                                  \
    reabrir(1, "06/2025", "12981");                                                                            \
    ASSERT_EQ(enviar(1), "");                                                                                  \
    mover();                                                                                                   \
    const teste_demo::TSaida c = calcular(1, 2);                                                               \
    EXPECT_NE(c.Out.find("[Aviso] eSocial: o S-1210 do CPF " + cpfDe(1, 1) + " de 07/2025 (transação "),       \
              std::string::npos)                                                                               \
        << c.Out;                                                                                              \
    EXPECT_NE(c.Out.find("processado pelo eSocial) foi feito de resultados que o cálculo mudou (cálculo do " \
                         "período 2 (06/2025) do contrato 1 da empresa 1)"),                                   \
              std::string::npos)                                                                               \
        << c.Out;                                                                                              \
    EXPECT_NE(c.Out.find("Gere o S-1210 de 06/2025 e de 07/2025, um mês de cada vez"), std::string::npos)      \
        << c.Out;                                                                                              \
    const teste_demo::TSaida g = periodicos(1, "06/2025", "1210");                                             \
    EXPECT_NE(g.Out.find("já processado(s) pelo eSocial de outro mês"), std::string::npos) << g.Out;           \
    EXPECT_NE(g.Out.find("excluída pelo S-3000 da transação"), std::string::npos) << g.Out;                    \
    EXPECT_NE(g.Out.find(", processada, retificada pela "), std::string::npos) << g.Out;                       \
    EXPECT_NE(periodicos(1, "07/2025", "1210").Out.find("Nenhum evento gravado."), std::string::npos);         \
    for (const char* m : trimestre) periodicos(1, m, "12991");                                                 \
    EXPECT_EQ(enviar(1), "");                                                                                  \
    EXPECT_EQ(esocial->EmVigor(), umaPassada);                                                                 \
  }                                                                                                            \
                                                                                                               \
  /* 1/1's July salary raised to 5,100.00 after everything was processed */                                    \
  /* and June reopened; the July vacation (period 4, paid on 27/06) and */                                     \
  /* July's payroll calculated again: July's S-1200 is rectified with a */                                     \
  /* warning naming every processed payment of its payslips (June's and */                                     \
  /* August's), and the S-1210 generation of June, the receipt's payment */                                    \
  /* month, rectifies June's (and the August one that pays the same */                                         \
  /* payslip). */                                                                                              \
  TEST_F(Fixture, AVacationReceiptRecalculatedAfterItsPaymentWasProcessedIsRectifiedInItsPaymentMonth) {       \
    CASOS_PROCESSADO_PREAMBULO();                                                                              \
    const std::vector<const char*> trimestre = {"06/2025", "07/2025", "08/2025"};                              \
    auto aumentar = [&] {                                                                                      \
      sql("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, "           \
          "VALORSAL) "                                                                                         \
          "VALUES (1, 1, DATE '2025-07-01', 1, 1, 5100.00)");                                                  \
    };                                                                                                         \
    aumentar();                                                                                                \
    calcularDemo(1);                                                                                           \
    carga(1);                                                                                                  \
    meses(1, trimestre);                                                                                       \
    ASSERT_EQ(enviar(1), "");                                                                                  \
    const auto umaPassada = esocial->EmVigor();                                                                \
    ASSERT_FALSE(umaPassada.empty());                                                                          \
    copiaNova();                                                                                               \
    calcularDemo(1);                                                                                           \
    carga(1);                                                                                                  \
    meses(1, trimestre);                                                                                       \
    ASSERT_EQ(enviar(1), "");                                                                                  \
    reabrir(1, "06/2025", "12981");                                                                            \
    ASSERT_EQ(enviar(1), "");                                                                                  \
    aumentar();                                                                                                \
    const std::string cpf = cpfDe(1, 1);                                                                       \
    const teste_demo::TSaida c = calcular(1, 4, "1");                                                          \
    EXPECT_NE(c.Out.find("eSocial: o S-1210 do CPF " + cpf + " de 06/2025 (transação "), std::string::npos)    \
        << c.Out;                                                                                              \
    calcular(1, 5, "1");                                                                                       \
    const teste_demo::TSaida julho = periodicos(1, "07/2025", "12001;1210;12991");                             \
    EXPECT_NE(julho.Out.find("A remuneração (S-1200) do CPF " + cpf + " de 07/2025 foi retificada"),           \
              std::string::npos)                                                                               \
        << julho.Out;                                                                                          \
    EXPECT_NE(julho.Out.find("S-1210 de 06/2025 (transação "), std::string::npos) << julho.Out;                \
    EXPECT_NE(julho.Out.find("S-1210 de 08/2025 (transação "), std::string::npos) << julho.Out;                \
    const long long antes = ultima(1);                                                                         \
    periodicos(1, "06/2025", "12001;1210;12991");                                                              \
    const std::vector<std::string> junho = depois(1, antes);                                                   \
    EXPECT_NE(std::find(junho.begin(), junho.end(), "S-1210 0"), junho.end())                                  \
        << testing::PrintToString(junho);                                                                      \
    periodicos(1, "08/2025", "12001;1210;12991");                                                              \
    EXPECT_EQ(enviar(1), "");                                                                                  \
    EXPECT_EQ(esocial->EmVigor(), umaPassada);                                                                 \
  }                                                                                                            \
                                                                                                               \
  /* The year of company 1 processed, its annual apuração of the 13th */                                     \
  /* (indApuracao 2) closed: the reopening finds the periods the annual */                                     \
  /* generation and closing find (the second instalment, kind 21), 1/2's */                                    \
  /* raise from 01/12 is calculated into the 13th, the processed annual */                                     \
  /* S-1200 is rectified after the reopening, December's payment after its */                                  \
  /* own, and the year closed again. */                                                                        \
  TEST_F(Fixture, TheAnnualApuracaoOfThe13thReopensAndItsRecalculationIsRectified) {                           \
    CASOS_PROCESSADO_PREAMBULO();                                                                              \
    auto ano = [&] {                                                                                           \
      calcularDemo(1);                                                                                         \
      carga(1);                                                                                                \
      meses(1, {"06/2025", "07/2025", "08/2025"});                                                             \
      /* the year's remuneration before the payments of its payslips */                                        \
      periodicos(1, "12/2025", "12002");                                                                       \
      for (const char* c : {"11/2025", "12/2025"}) periodicos(1, c, "1210");                                   \
      for (const char* c : {"11/2025", "12/2025"}) periodicos(1, c, "12991");                                  \
      periodicos(1, "12/2025", "12992");                                                                       \
    };                                                                                                         \
    auto aumentar = [&] {                                                                                      \
      sql("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, "           \
          "VALORSAL) "                                                                                         \
          "VALUES (1, 2, DATE '2025-12-01', 1, 1, 4200.00)");                                                  \
    };                                                                                                         \
    aumentar();                                                                                                \
    ano();                                                                                                     \
    ASSERT_EQ(enviar(1), "");                                                                                  \
    const auto umaPassada = esocial->EmVigor();                                                                \
    ASSERT_FALSE(umaPassada.empty());                                                                          \
    copiaNova();                                                                                               \
    ano();                                                                                                     \
    ASSERT_EQ(enviar(1), "");                                                                                  \
    const long long antes = ultima(1);                                                                         \
    const teste_demo::TSaida r = reabrir(1, "12/2025", "12982");                                               \
    EXPECT_EQ(r.Out.find("Não foi localizado"), std::string::npos) << r.Out;                                   \
    EXPECT_EQ(depois(1, antes), std::vector<std::string>{"S-1298 0"}) << r.Out;                                \
    ASSERT_EQ(enviar(1), "");                                                                                  \
    aumentar();                                                                                                \
    const std::string cpf = cpfDe(1, 2);                                                                       \
    const teste_demo::TSaida c = calcular(1, 7, "2");                                                          \
    EXPECT_NE(c.Out.find("[Aviso] eSocial: o S-1200 do CPF " + cpf + " de 2025 (transação "),                  \
              std::string::npos)                                                                               \
        << c.Out;                                                                                              \
    EXPECT_NE(c.Out.find("pEventoInicialPeriodico=12002), que o retifica."), std::string::npos) << c.Out;      \
    periodicos(1, "12/2025", "12002");                                                                         \
    periodicos(1, "12/2025", "1210");                                                                          \
    periodicos(1, "12/2025", "12992");                                                                         \
    EXPECT_EQ(enviar(1), "");                                                                                  \
    EXPECT_TRUE(esocial->Fechado("anual 2025"));                                                               \
    EXPECT_EQ(esocial->EmVigor(), umaPassada);                                                                 \
  }                                                                                                            \
                                                                                                               \
  /* 2/3's termination (08/2025) processed, August reopened, a raise from */                                   \
  /* 01/08 and the termination calculated again: the calculation names */                                      \
  /* the processed S-2299, the termination's generation rectifies it (and */                                   \
  /* the processed payment of the termination after it). */                                                    \
  TEST_F(Fixture, ATerminationRecalculatedAfterItsS2299WasProcessedIsRectifiedByItsGeneration) {               \
    CASOS_PROCESSADO_PREAMBULO();                                                                              \
    const std::vector<const char*> trimestre = {"06/2025", "07/2025", "08/2025"};                              \
    const std::string salario =                                                                                \
        linhas(                                                                                                \
            "SELECT CAST(VALORSAL + 300 AS VARCHAR(20)) FROM FUNCSALARIO WHERE CODIGOEMPRESA = 2 AND "         \
            "CODIGOFUNCCONTR = 3 ORDER BY DATAINICIAL DESC")                                                   \
            .at(0);                                                                                            \
    auto aumentar = [&] {                                                                                      \
      sql("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, "           \
          "VALORSAL) "                                                                                         \
          "VALUES (2, 3, DATE '2025-08-01', 1, 1, " +                                                          \
          salario + ")");                                                                                      \
    };                                                                                                         \
    aumentar();                                                                                                \
    calcularDemo(2);                                                                                           \
    carga(2);                                                                                                  \
    meses(2, trimestre);                                                                                       \
    ASSERT_EQ(enviar(2), "");                                                                                  \
    const auto umaPassada = esocial->EmVigor();                                                                \
    ASSERT_FALSE(umaPassada.empty());                                                                          \
    copiaNova();                                                                                               \
    calcularDemo(2);                                                                                           \
    carga(2);                                                                                                  \
    meses(2, trimestre);                                                                                       \
    ASSERT_EQ(enviar(2), "");                                                                                  \
    reabrir(2, "08/2025", "12981");                                                                            \
    ASSERT_EQ(enviar(2), "");                                                                                  \
    aumentar();                                                                                                \
    const teste_demo::TSaida c = calcular(2, 8, "3");                                                          \
    EXPECT_NE(c.Out.find("[Aviso] eSocial: o S-2299 do contrato 2/3 (transação "), std::string::npos)          \
        << c.Out;                                                                                              \
    EXPECT_NE(c.Out.find("pEventoInicialNaoPeriodico=2299 pCodigoFuncContr=3), que o retifica."),              \
              std::string::npos)                                                                               \
        << c.Out;                                                                                              \
    const teste_demo::TSaida g =                                                                               \
        rodar("run TnMoxDPeSocialGerarEventosIniciais" + db +                                                  \
              " pCodigoEmpresa=2 pTipoEvento=2 pEventoInicialNaoPeriodico=2299 pDataLimite=01/06/2025 "        \
              "pCodigoFuncContr=3 --yes");                                                                     \
    EXPECT_NE(                                                                                                 \
        g.Out.find("S-2299 Desligamento: 1 desligamento(s) já processado(s) pelo eSocial retificado(s)"),      \
        std::string::npos)                                                                                     \
        << g.Out;                                                                                              \
    EXPECT_NE(g.Out.find("pagamento(s) (S-1210) já processado(s) pelo eSocial que paga(m) o desligamento"),    \
              std::string::npos)                                                                               \
        << g.Out;                                                                                              \
    periodicos(2, "08/2025", "12991");                                                                         \
    EXPECT_EQ(enviar(2), "");                                                                                  \
    EXPECT_EQ(esocial->EmVigor(), umaPassada);                                                                 \
  }                                                                                                            \
                                                                                                               \
  /* The 13th's advance paid in November sent before the year's */                                             \
  /* remuneration declares it (as a client's first year goes): eSocial */                                      \
  /* refuses the payments and November's closing. December's annual */                                         \
  /* generation records them again after it, the closing after them, and */                                    \
  /* says so. One annual S-1200 lost on its way (refused) while the year's */                                  \
  /* closing went through: generated again, it goes after the year's */                                        \
  /* reopening, its refused payments after it. */                                                              \
  TEST_F(Fixture, RefusedEventsAreRecordedAgainAfterWhatTheyNeed) {                                            \
    CASOS_PROCESSADO_PREAMBULO();                                                                              \
    auto inicio = [&] {                                                                                        \
      calcularDemo(1);                                                                                         \
      carga(1);                                                                                                \
      meses(1, {"06/2025", "07/2025", "08/2025"});                                                             \
    };                                                                                                         \
    auto dezembro = [&] {                                                                                      \
      for (const char* e : {"1210", "12991"}) periodicos(1, "12/2025", e);                                     \
      periodicos(1, "12/2025", "12992");                                                                       \
    };                                                                                                         \
    /* one pass, the year's remuneration first */                                                              \
    inicio();                                                                                                  \
    periodicos(1, "12/2025", "12002");                                                                         \
    for (const char* e : {"1210", "12991"}) periodicos(1, "11/2025", e);                                       \
    dezembro();                                                                                                \
    ASSERT_EQ(enviar(1), "");                                                                                  \
    const auto umaPassada = esocial->EmVigor();                                                                \
    ASSERT_FALSE(umaPassada.empty());                                                                          \
    copiaNova();                                                                                               \
    inicio();                                                                                                  \
    ASSERT_EQ(enviar(1), "");                                                                                  \
    for (const char* e : {"1210", "12991"}) periodicos(1, "11/2025", e);                                       \
    const std::string recusas = enviar(1);                                                                     \
    EXPECT_NE(recusas.find("pagamento do demonstrativo"), std::string::npos) << recusas;                       \
    EXPECT_NE(recusas.find("evtPgtos S no período 2025-11"), std::string::npos) << recusas;                    \
    const teste_demo::TSaida anual = periodicos(1, "12/2025", "12002");                                        \
    EXPECT_NE(anual.Out.find("recusada pelo eSocial, gravada de novo pela "), std::string::npos)               \
        << anual.Out;                                                                                          \
    EXPECT_NE(anual.Out.find("período 11/2025: o fechamento S-1299 (transação "), std::string::npos)           \
        << anual.Out;                                                                                          \
    EXPECT_NE(anual.Out.find("), recusado pelo eSocial, foi substituído pelo novo fechamento"),                \
              std::string::npos)                                                                               \
        << anual.Out;                                                                                          \
    dezembro();                                                                                                \
    /* the annual S-1200 of 1/6 never reaches eSocial: refused */                                              \
    const std::string cpf = cpfDe(1, 6);                                                                       \
    foraDoEnvio.insert(std::stoll(                                                                             \
        linhas("SELECT MAX(T.CODIGOESOCIALTRANSACAO) FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS1200 D ON "     \
               "D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO "    \
               "WHERE T.CODIGOEMPRESA = 1 AND D.INDAPURACAO = 2 AND D.CPFFUNC = '" +                           \
               cpf + "'")                                                                                      \
            .at(0)));                                                                                          \
    const std::string perdida = enviar(1);                                                                     \
    EXPECT_NE(perdida.find(cpf), std::string::npos) << perdida; /* its payments refused too */                 \
    EXPECT_TRUE(esocial->Fechado("anual 2025"));                                                               \
    foraDoEnvio.clear();                                                                                       \
    const long long antes = ultima(1);                                                                         \
    const teste_demo::TSaida denovo = periodicos(1, "12/2025", "12002");                                       \
    EXPECT_NE(denovo.Out.find("S-1200 do CPF " + cpf + " de 2025 (transação "), std::string::npos)             \
        << denovo.Out;                                                                                         \
    const std::vector<std::string> gravadas = depois(1, antes);                                                \
    ASSERT_GE(gravadas.size(), 3u) << denovo.Out;                                                              \
    EXPECT_EQ(gravadas[0], "S-1298 0") << testing::PrintToString(gravadas);                                    \
    EXPECT_EQ(gravadas[1], "S-1200 0") << testing::PrintToString(gravadas);                                    \
    EXPECT_EQ(gravadas.back(), "S-1299 0") << testing::PrintToString(gravadas);                                \
    EXPECT_EQ(enviar(1), "");                                                                                  \
    EXPECT_EQ(esocial->EmVigor(), umaPassada);                                                                 \
  }
