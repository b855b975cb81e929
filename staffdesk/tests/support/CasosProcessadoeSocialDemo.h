/*
 * Plays eSocial's side of the exchange for the demo cases. RetornosDosLotes turns an export folder
 * and a map of receipts by transaction code into lot-return documents. The preamble macro puts
 * lambdas into a test body, and its transmitir exports, has both readers receive the files, keeps
 * the receipts both agree on, writes those documents and imports them one by one. The lambdas
 * share the database option, the two readers, the count of refusals already reported and the set
 * of withheld files, so copiaNova renews them together. The last macro holds the cases, which
 * start with the preamble because everything they call is declared there.
 */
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
#include <functional>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/FileUtils.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/testmain/DemoModelo.h"
#include "staffdesk/tests/support/CasosSegundaGeracaoeSocialDemo.h"
#include "staffdesk/tests/support/LeitorRegraseSocial.h"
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
  // Held once because the same employer block goes into the header of the lot and into the answer
  // of each event. It is fixed text: the folder of company 1 and the folder of company 2 are
  // answered with the same identification, so nothing in these returns tells the companies apart
  // except the Ids of the events.
  const std::string emp = "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>11222333</nrInsc></ideEmpregador>";
  // Everything that comes before the first event of a lot, down to the opening of retornoEventos.
  // The status of the lot is 201 even when events inside it are refused, since a refusal belongs
  // to the event and not to the lot. This also matters to transmitir, which counts refusals by
  // searching the text for a cdResposta of 401: the header adds nothing to that count.
  const std::string abertura =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><eSocial "
      "xmlns=\"http://www.esocial.gov.br/schema/lote/eventos/"
      "envio/retornoProcessamento/v1_3_0\"><retornoProcessamentoLoteEventos>" +
      emp +
      "<status><cdResposta>201</cdResposta><descResposta>Lote processado com sucesso.</descResposta></status>"
      "<retornoEventos>";
  // Closes, innermost first, the three elements that the opening text leaves open: retornoEventos,
  // retornoProcessamentoLoteEventos and eSocial. The two constants are a pair, so an element
  // opened in one has to be closed in the other or the document is no longer well formed.
  const std::string fecho = "</retornoEventos></retornoProcessamentoLoteEventos></eSocial>";
  // The finished documents, each a complete XML with its own header. It stays empty when there is
  // no file to answer, and then the loop in transmitir that validates and imports the returns does
  // not run at all.
  std::vector<std::string> lotes;
  // The answers of the lot being filled, without the opening and closing text, which are put
  // around them only when the lot is complete.
  std::string x;
  // How many answers the text above holds. After the first file it stays between 1 and 50, and
  // zero means there is nothing waiting to be closed into a lot.
  int noLote = 0;
  // The paths are collected before anything is answered because the directory iterator gives them
  // in an unspecified order; the split into lots has to come after the sort.
  std::vector<fs::path> arquivos;
  // The folder may not exist, and the iterator would throw on it, so that case gives an empty
  // result instead. The search goes into subfolders because the export puts the files under one
  // named for the company, such as Empresa_0001. A file counts when its name contains
  // "_Envio.xml"; anything else in the folder gets no answer.
  if (fs::exists(pasta))
    for (const auto& e : fs::recursive_directory_iterator(pasta))
      if (e.is_regular_file() && e.path().filename().string().find("_Envio.xml") != std::string::npos)
        arquivos.push_back(e.path());
  // Makes the lots the same on each run and file system. The comparison is by path, so the folder
  // decides first, then the event name at the start of the file name, then the company and the
  // transaction code. The code is padded with zeros to 12 digits, so among files of one event and
  // company the order of the text is the order of the numbers: 000000000099 comes before
  // 000000000100.
  std::sort(arquivos.begin(), arquivos.end());
  // Each collected file gets one answer, whether or not a receipt exists for it. That is how a
  // sending lost on its way is simulated: transmitir keeps a withheld file from the readers but
  // passes the full export folder here, so the file has no receipt in the map and comes back as
  // refused.
  for (const fs::path& a : arquivos) {
    // Only the last part of the path, because the transaction code is cut out by position and the
    // length of the folders would shift it.
    const std::string nome = a.filename().string();
    // The name has fixed widths: "S-1210_" takes 7 characters and "0001_" takes 5, so the code
    // starts at position 12 and is 12 digits long. From S-1210_0001_000000000345_Envio.xml the cut
    // is 000000000345, which becomes 345, the form of the key in the map. A name that breaks the
    // widths throws or gives another number. The preamble cuts the same positions when it looks
    // for withheld files, so a change of the naming has to reach both places.
    const std::int64_t codigo = std::stoll(nome.substr(12, 12));
    // Owns the parsed tree. The node taken from it below is only a handle into this document, so
    // the document has to live until the Id has been copied out.
    pugi::xml_document doc;
    // pugixml copies the text it is given here, so the string returned by the file reader may be
    // destroyed at the end of the statement. A text that does not parse does not throw: the
    // lookups that follow work on empty handles and the Id comes out empty.
    doc.load_string(pl::LerArquivo(a.string()).c_str());
    // The element that carries the Id has a different name for each kind of event, evtRemun,
    // evtPgtos or evtAfastTemp for instance, so it is taken by position and not by name. The first
    // child of eSocial that is an element is the event; the test of the node type passes over
    // anything that is not an element, and whatever follows the event, such as a signature, is not
    // reached.
    const pugi::xml_node ev = doc.child("eSocial").find_child(
        [](const pugi::xml_node& n) { return n.type() == pugi::node_element; });
    // The Id as it was exported, copied into a string of its own. The import finds the transaction
    // by it: the case that replaces one Id in a return expects that event to be named as not
    // belonging to the database, while the others are recorded.
    const std::string id = ev.attribute("Id").value();
    // One lookup decides the whole answer: the response code, the occurrence and the receipt below
    // all test this same iterator, so an event cannot come out processed without a receipt or
    // refused with one. The map is const, which rules out operator[], and a lookup that inserted
    // an empty receipt would turn a refusal into an acceptance.
    const auto r = recibos.find(codigo);
    // The full lot is closed when the next event arrives, not when the fiftieth is added. With 120
    // files the lots hold 50, 50 and 20. With exactly 50 this branch is never entered and the
    // closing after the loop writes the single lot, so a lot without events is not produced.
    if (noLote == 50) {
      // Each lot is a document of its own, with header and closing, because the caller validates
      // each one against the schema and writes it to its own file before importing it.
      lotes.push_back(abertura + x + fecho);
      // Without this the second lot would carry the first fifty answers again, and the import
      // would read them twice.
      x.clear();
      // The test above is an equality, so the count has to restart. Left at 50 it would go to 51
      // with the current event and never equal 50 again, and all the remaining events would end up
      // in one oversized lot.
      noLote = 0;
    }
    // Counted after the possible closing of the previous lot, so the event in hand belongs to the
    // new one: the 51st event makes the count 1.
    ++noLote;
    // Inside the lot, each answer is an eSocial document with its own namespace, and the Id
    // appears both outside and inside it. Reception, processing and receipt follow the order the
    // schema asks for. A refused event has one cdResposta of 401; its occurrence repeats the
    // number under codigo, so transmitir, which searches for the cdResposta text, counts the event
    // once. Another case locates the first Id by the literal text of the evento tag, which
    // therefore has to keep its spelling. Dates and protocol are constants, so the same folder and
    // receipts give the same text.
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
  // Closes the lot still open when the files run out, whether it is partial or has exactly 50
  // events. With no files the count is zero and nothing is added, since a header around no events
  // would be imported as a return that answers nothing.
  if (noLote > 0) lotes.push_back(abertura + x + fecho);
  // The lots come in the order of the sorted files. The caller numbers them from 1 in the names of
  // the files it writes and imports them in that order, expecting exit code 1 from a lot with
  // refusals and 0 from the others.
  return lotes;
}

}  // namespace teste_processado

// What the cases share beside the second generation's preamble (the
// screens, a query, the table reader `esocial`): the reader of the periodic
// rules, the sending through lot returns, a fresh copy of the demo, and
// one pass over a fresh copy of the corrected data.
#define CASOS_PROCESSADO_PREAMBULO()                                                                        \
  CASOS_SEGUNDA_GERACAO_PREAMBULO();                                                                        \
  auto leitor = std::make_unique<teste_regras_esocial::TeSocialSimulado>();                                 \
  std::size_t recusasVistas = 0;                                                                            \
  auto reabrir = [&](int empresa, const std::string& compet, const char* evento) {                          \
    return rodar("--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN) +                                    \
                 " run TnMoxDPeSocialGerarEventosAberturaFechamento" + db +                                 \
                 " pTipoEvento=1 pCompetIni=" + compet + " pEventoInicialPeriodico=" + evento +             \
                 " pEmpresas=" + std::to_string(empresa) + " --yes");                                       \
  };                                                                                                        \
  /* the admissions after the obligation, when a load that ends 1 left them */                              \
  auto admissoes = [&](int empresa) {                                                                       \
    for (const auto& [e, k] : teste_demo::kAdmissoesAposObrigacaoDemo)                                      \
      if (e == empresa)                                                                                     \
        rodar("run TnMoxDPeSocialGerarEventosIniciais" + db + " pCodigoEmpresa=" + std::to_string(e) +      \
              " pTipoEvento=2 pEventoInicialNaoPeriodico=2200 pDataLimite=01/06/2025 pCodigoFuncContr=" +   \
              std::to_string(k) + " --yes");                                                                \
  };                                                                                                        \
  /* The company's months as a clerk generates them: each month's */                                        \
  /* remunerations, then the payments, then the closings. */                                                \
  auto meses = [&](int empresa, const std::vector<const char*>& competencias) {                             \
    for (const char* e : {"12001", "1210", "12991"})                                                        \
      for (const char* c : competencias) periodicos(empresa, c, e);                                         \
  };                                                                                                        \
  /* What is still to be sent of the company exported and received by */                                    \
  /* eSocial in transaction order (an event taken when both readers take */                                 \
  /* it); its lot returns read back by the returned-XML screen. The */                                      \
  /* refusals since the last sending. */                                                                    \
  std::set<std::int64_t> foraDoEnvio; /* files eSocial never gets (a sending lost) */                       \
  std::string importado;              /* what the lot returns' imports said */                              \
  auto transmitir = [&](int empresa) {                                                                      \
    const std::filesystem::path pasta = pasta_ / ("envio" + std::to_string(++envios));                      \
    rodar("run TnMoxDPeSocialExportacaoXML" + db + " pEmpresas=" + std::to_string(empresa) +                \
          " pTipoXml=1 pPastaDestino=" + pasta.string());                                                   \
    const std::filesystem::path recebida = pasta_ / ("recebida" + std::to_string(envios));                  \
    std::filesystem::create_directories(recebida);                                                          \
    if (std::filesystem::exists(pasta))                                                                     \
      for (const auto& a : std::filesystem::recursive_directory_iterator(pasta))                            \
        if (a.is_regular_file() &&                                                                          \
            !foraDoEnvio.count(std::stoll(a.path().filename().string().substr(12, 12))))                    \
          std::filesystem::copy_file(a.path(), recebida / a.path().filename());                             \
    std::map<std::int64_t, std::string> recibos;                                                            \
    for (const teste_regras_esocial::TRecebido& r : leitor->Receber(recebida))                              \
      recibos[r.Transacao] = r.Recibo;                                                                      \
    std::string r; /* what the table reader refused, or took with another receipt */                        \
    for (const auto& a : esocial.ReceberPasta(recebida)) {                                                  \
      const std::int64_t c = std::stoll(a.Transacao);                                                       \
      if (!a.Recusa.empty() && recibos.erase(c))                                                            \
        r += a.Transacao + " " + a.Recusa + "\n";                                                           \
      else if (a.Recusa.empty() && recibos.count(c) && recibos[c] != a.Recibo)                              \
        r += a.Transacao + ": recibos diferentes nos dois leitores\n";                                      \
    }                                                                                                       \
    int lote = 0;                                                                                           \
    for (const std::string& retorno : teste_processado::RetornosDosLotes(pasta, recibos)) {                 \
      EXPECT_EQ(teste_retorno_esocial::ValidarRetornoLote(retorno), "");                                    \
      const std::filesystem::path arquivo =                                                                 \
          pasta_ / ("retorno" + std::to_string(envios) + "-" + std::to_string(++lote) + ".xml");            \
      std::ofstream(arquivo, std::ios::binary) << retorno;                                                  \
      /* a lot with refused events ends 1 and names each of them */                                         \
      std::size_t recusados = 0;                                                                            \
      for (std::size_t p = retorno.find("<cdResposta>401<"); p != std::string::npos;                        \
           p = retorno.find("<cdResposta>401<", p + 1))                                                     \
        ++recusados;                                                                                        \
      const teste_demo::TSaida s =                                                                          \
          rodar("run TnMoxDPProcessarEventoRetornoXML" + db + " --selecao CodigoEmpresa=" +                 \
                    std::to_string(empresa) + " pCodigoEmpresa=" + std::to_string(empresa) +                \
                    " pDataInicial=01/01/2025 pDataFinal=31/12/2026 pCaminho=" + arquivo.string(),          \
                recusados == 0 ? 0 : 1);                                                                    \
      importado += s.Out;                                                                                   \
      if (recusados == 0) {                                                                                 \
        EXPECT_NE(s.Out.find("Arquivo Importado com sucesso!"), std::string::npos) << s.Out;                \
      } else {                                                                                              \
        std::size_t nomeados = 0;                                                                           \
        for (std::size_t p = s.Out.find(") recusado pelo eSocial: resposta 401"); p != std::string::npos;   \
             p = s.Out.find(") recusado pelo eSocial: resposta 401", p + 1))                                \
          ++nomeados;                                                                                       \
        EXPECT_EQ(nomeados, recusados) << s.Out;                                                            \
        EXPECT_EQ(s.Out.find("sucesso"), std::string::npos) << s.Out;                                       \
      }                                                                                                     \
    }                                                                                                       \
    for (; recusasVistas < leitor->Recusas.size(); ++recusasVistas)                                         \
      r += leitor->Recusas[recusasVistas] + "\n";                                                           \
    return r;                                                                                               \
  };                                                                                                        \
  /* A fresh copy of the demo and of eSocial. */                                                            \
  auto copiaNova = [&] {                                                                                    \
    pl::FecharConexao();                                                                                    \
    if (Tipo() == pl::TTipoCon::FireBird) {                                                                 \
      std::filesystem::remove(cfg_.Banco);                                                                  \
      const auto demo = teste::CriarDemoFirebird(pl::JuntoAoPrograma(FOLHA_BIN), cfg_.Banco);               \
      ASSERT_EQ(demo.codigo, 0) << demo.saida;                                                              \
    } else {                                                                                                \
      CriarDemoServidor(); /* a database of its own */                                                      \
    }                                                                                                       \
    db = " --db " + Especificacao();                                                                        \
    leitor = std::make_unique<teste_regras_esocial::TeSocialSimulado>();                                    \
    esocial = teste_recepcao::TRecepcao();                                                                  \
    recusasVistas = 0;                                                                                      \
    foraDoEnvio.clear();                                                                                    \
  };                                                                                                        \
  /* The company's demo calculated, its initial load, its months, all sent. */                              \
  auto processarMeses = [&](int empresa, const std::vector<const char*>& competencias) {                    \
    calcularDemo(empresa);                                                                                  \
    carga(empresa);                                                                                         \
    meses(empresa, competencias);                                                                           \
    return transmitir(empresa);                                                                             \
  };                                                                                                        \
  /* What eSocial holds after one pass over the corrected data (`corrigir` */                               \
  /* first); then a fresh copy, the same months processed before the */                                     \
  /* correction, for the case to correct. */                                                                \
  auto passadaUnica = [&](int empresa, const std::vector<const char*>& competencias,                        \
                          const std::function<void()>& corrigir) {                                          \
    corrigir();                                                                                             \
    EXPECT_EQ(processarMeses(empresa, competencias), "");                                                   \
    const auto r = leitor->EmVigor();                                                                       \
    EXPECT_FALSE(r.empty());                                                                                \
    copiaNova();                                                                                            \
    EXPECT_EQ(processarMeses(empresa, competencias), "");                                                   \
    return r;                                                                                               \
  };                                                                                                        \
  auto ultima = [&](int empresa) {                                                                          \
    return std::stoll(linhas("SELECT COALESCE(MAX(CODIGOESOCIALTRANSACAO), 0) FROM ESOCIALTRANSACAO WHERE " \
                             "CODIGOEMPRESA = " +                                                           \
                             std::to_string(empresa))                                                       \
                          .at(0));                                                                          \
  };                                                                                                        \
  /* "EVENTO STATUS" of the company's transactions after `desde`, in order */                               \
  auto depois = [&](int empresa, long long desde) {                                                         \
    return linhas(                                                                                          \
        "SELECT TRIM(EVENTO) || ' ' || CAST(STATUS AS VARCHAR(3)) FROM ESOCIALTRANSACAO WHERE "             \
        "CODIGOEMPRESA = " +                                                                                \
        std::to_string(empresa) + " AND CODIGOESOCIALTRANSACAO > " + std::to_string(desde) +                \
        " ORDER BY CODIGOESOCIALTRANSACAO");                                                                \
  };                                                                                                        \
  /* The commands the eSocial notices of a run's output name, as printed */                                 \
  /* ("(TnMox... )"), in their order, each once. */                                                         \
  auto passos = [&](const std::string& saida) {                                                             \
    std::vector<std::string> r;                                                                             \
    std::istringstream in(saida);                                                                           \
    const std::regex comando("\\((Tn[A-Za-z]+ [^)]*)\\)");                                                  \
    for (std::string l; std::getline(in, l);) {                                                             \
      if (l.find("eSocial") == std::string::npos) continue;                                                 \
      for (std::sregex_iterator i(l.begin(), l.end(), comando), fim; i != fim; ++i) {                       \
        const std::string c = (*i)[1];                                                                      \
        if (std::find(r.begin(), r.end(), c) == r.end()) r.push_back(c);                                    \
      }                                                                                                     \
    }                                                                                                       \
    return r;                                                                                               \
  };                                                                                                        \
  /* A command a notice names, run as printed with --yes. */                                                \
  auto rodarPasso = [&](const std::string& c, int codigo = 0) {                                             \
    const std::size_t espaco = c.find(' ');                                                                 \
    const std::string tela = c.substr(0, espaco);                                                           \
    const std::string plugin = tela == "TnMoxDPeSocialGerarEventosIniciaisPeriodicos" ||                    \
                                       tela == "TnMoxDPeSocialGerarEventosAberturaFechamento"               \
                                   ? "--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN) + " "            \
                                   : std::string();                                                         \
    return rodar(plugin + "run " + tela + db + c.substr(espaco) + " --yes", codigo);                        \
  };                                                                                                        \
  (void)importado;                                                                                          \
  (void)passos;                                                                                             \
  (void)rodarPasso;                                                                                         \
  (void)reabrir;                                                                                            \
  (void)admissoes;                                                                                          \
  (void)passadaUnica;                                                                                       \
  (void)ultima;                                                                                             \
  (void)depois

// Expands the cases for one fixture, so a suite for another database reuses them by naming its
// own. The fixture and the preamble must supply the unqualified names used here, such as pasta_,
// cfg_, Tipo() and calcular. Many cases follow one scheme: process corrected data in a single pass
// and keep what EmVigor holds, take a fresh copy, process the original data, correct it, generate
// again and compare. Comments inside must be block comments and lines must end in a backslash: a
// line comment would swallow the lines continued after it.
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
    const auto umaPassada = passadaUnica(1, trimestre, mover);                                                 \
    /* everything processed, June reopened, then the date moved */                                             \
    reabrir(1, "06/2025", "12981");                                                                            \
    ASSERT_EQ(transmitir(1), "");                                                                              \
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
    EXPECT_EQ(transmitir(1), "");                                                                              \
    EXPECT_EQ(leitor->EmVigor(), umaPassada);                                                                  \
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
    const auto umaPassada = passadaUnica(1, trimestre, aumentar);                                              \
    reabrir(1, "06/2025", "12981");                                                                            \
    ASSERT_EQ(transmitir(1), "");                                                                              \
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
    EXPECT_EQ(transmitir(1), "");                                                                              \
    EXPECT_EQ(leitor->EmVigor(), umaPassada);                                                                  \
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
    ASSERT_EQ(transmitir(1), "");                                                                              \
    const auto umaPassada = leitor->EmVigor();                                                                 \
    ASSERT_FALSE(umaPassada.empty());                                                                          \
    copiaNova();                                                                                               \
    ano();                                                                                                     \
    ASSERT_EQ(transmitir(1), "");                                                                              \
    const long long antes = ultima(1);                                                                         \
    const teste_demo::TSaida r = reabrir(1, "12/2025", "12982");                                               \
    EXPECT_EQ(r.Out.find("Não foi localizado"), std::string::npos) << r.Out;                                   \
    EXPECT_EQ(depois(1, antes), std::vector<std::string>{"S-1298 0"}) << r.Out;                                \
    ASSERT_EQ(transmitir(1), "");                                                                              \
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
    EXPECT_EQ(transmitir(1), "");                                                                              \
    EXPECT_TRUE(leitor->Fechado("anual 2025"));                                                                \
    EXPECT_EQ(leitor->EmVigor(), umaPassada);                                                                  \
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
    const auto umaPassada = passadaUnica(2, trimestre, aumentar);                                              \
    reabrir(2, "08/2025", "12981");                                                                            \
    ASSERT_EQ(transmitir(2), "");                                                                              \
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
    EXPECT_EQ(transmitir(2), "");                                                                              \
    EXPECT_EQ(leitor->EmVigor(), umaPassada);                                                                  \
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
    ASSERT_EQ(transmitir(1), "");                                                                              \
    const auto umaPassada = leitor->EmVigor();                                                                 \
    ASSERT_FALSE(umaPassada.empty());                                                                          \
    copiaNova();                                                                                               \
    inicio();                                                                                                  \
    ASSERT_EQ(transmitir(1), "");                                                                              \
    for (const char* e : {"1210", "12991"}) periodicos(1, "11/2025", e);                                       \
    const std::string recusadas = transmitir(1);                                                               \
    EXPECT_NE(recusadas.find("pagamento do demonstrativo"), std::string::npos) << recusadas;                   \
    EXPECT_NE(recusadas.find("evtPgtos S no período 2025-11"), std::string::npos) << recusadas;                \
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
    const std::string perdida = transmitir(1);                                                                 \
    EXPECT_NE(perdida.find(cpf), std::string::npos) << perdida; /* its payments refused too */                 \
    EXPECT_TRUE(leitor->Fechado("anual 2025"));                                                                \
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
    EXPECT_EQ(transmitir(1), "");                                                                              \
    EXPECT_EQ(leitor->EmVigor(), umaPassada);                                                                  \
  }                                                                                                            \
                                                                                                               \
  /* August closed and processed, 2/3's termination paid a day later: the */                                   \
  /* payment's generation goes by the reopening (S-1298), the payment and */                                   \
  /* a new closing. The reopening withdrawn takes the two with it; */                                          \
  /* generated again, the three come back in their order. */                                                   \
  TEST_F(Fixture, AWithdrawnReopeningTakesTheEventsRecordedAfterIt) {                                          \
    CASOS_PROCESSADO_PREAMBULO();                                                                              \
    calcularDemo(2);                                                                                           \
    carga(2);                                                                                                  \
    meses(2, {"06/2025", "07/2025", "08/2025"});                                                               \
    ASSERT_EQ(transmitir(2), "");                                                                              \
    sql("UPDATE RESCISAO SET DATAPGTORESC = DATE '2025-08-26' WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR "    \
        "= 3");                                                                                                \
    long long antes = ultima(2);                                                                               \
    periodicos(2, "08/2025", "1210");                                                                          \
    ASSERT_EQ(depois(2, antes), (std::vector<std::string>{"S-1298 0", "S-1210 0", "S-1299 0"}));               \
    const std::string s1298 = linhas(                                                                          \
                                  "SELECT MIN(CODIGOESOCIALTRANSACAO) FROM ESOCIALTRANSACAO WHERE "            \
                                  "CODIGOEMPRESA = 2 AND EVENTO = 'S-1298' AND CODIGOESOCIALTRANSACAO > " +    \
                                  std::to_string(antes))                                                       \
                                  .at(0);                                                                      \
    const teste_demo::TSaida x = rodar("run TnMoxDPExclusaoESocialTransacao --selecao CodigoEmpresa=2" +       \
                                       db + " pCodigoEmpresa=2 --yes pCodigoeSocialTransacao=" + s1298);       \
    EXPECT_NE(x.Out.find("foi gravada depois da reabertura (S-1298, transação " + s1298 + ") retirada"),       \
              std::string::npos)                                                                               \
        << x.Out;                                                                                              \
    EXPECT_NE(x.Out.find("Quantidade de Registros Alterados: 3"), std::string::npos) << x.Out;                 \
    EXPECT_EQ(depois(2, antes), (std::vector<std::string>{"S-1298 13", "S-1210 13", "S-1299 13"}));            \
    antes = ultima(2);                                                                                         \
    periodicos(2, "08/2025", "1210");                                                                          \
    EXPECT_EQ(depois(2, antes), (std::vector<std::string>{"S-1298 0", "S-1210 0", "S-1299 0"}));               \
    EXPECT_EQ(transmitir(2), "");                                                                              \
  }                                                                                                            \
                                                                                                               \
  /* Company 2 as a new client (no rubric registered but June's): the */                                       \
  /* year's remuneration declares the 13th's rubrics (S-1010) before it. */                                    \
  /* One of those declarations withdrawn takes the remunerations that name */                                  \
  /* it with it; generated again, the rubric is declared again before them. */                                 \
  TEST_F(Fixture, AWithdrawnRubricTakesTheEventsThatNameIt) {                                                  \
    CASOS_PROCESSADO_PREAMBULO();                                                                              \
    sql("DELETE FROM EVENTOEMP WHERE CODIGOEMPRESA = 2");                                                      \
    calcular(2, 2);                                                                                            \
    carga(2);                                                                                                  \
    ASSERT_EQ(transmitir(2), "");                                                                              \
    calcular(2, 6, "4");                                                                                       \
    calcular(2, 7, "4");                                                                                       \
    long long antes = ultima(2);                                                                               \
    periodicos(2, "12/2025", "12002");                                                                         \
    const std::vector<std::string> gravadas = depois(2, antes);                                                \
    ASSERT_FALSE(gravadas.empty());                                                                            \
    ASSERT_EQ(gravadas.front(), "S-1010 0") << testing::PrintToString(gravadas);                               \
    const std::string s1010 = linhas(                                                                          \
                                  "SELECT MIN(CODIGOESOCIALTRANSACAO) FROM ESOCIALTRANSACAO WHERE "            \
                                  "CODIGOEMPRESA = 2 AND EVENTO = 'S-1010' AND CODIGOESOCIALTRANSACAO > " +    \
                                  std::to_string(antes))                                                       \
                                  .at(0);                                                                      \
    const teste_demo::TSaida x = rodar("run TnMoxDPExclusaoESocialTransacao --selecao CodigoEmpresa=2" +       \
                                       db + " pCodigoEmpresa=2 --yes pCodigoeSocialTransacao=" + s1010);       \
    EXPECT_NE(x.Out.find("cuja declaração (S-1010, transação " + s1010 + ") foi retirada"),                    \
              std::string::npos)                                                                               \
        << x.Out;                                                                                              \
    EXPECT_EQ(                                                                                                 \
        linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 2 AND EVENTO = 'S-1200' AND "      \
               "STATUS = 0"),                                                                                  \
        std::vector<std::string>{"0"});                                                                        \
    antes = ultima(2);                                                                                         \
    const teste_demo::TSaida g = periodicos(2, "12/2025", "12002");                                            \
    EXPECT_NE(g.Out.find("declarada (S-1010, transação "), std::string::npos) << g.Out;                        \
    const std::vector<std::string> denovo = depois(2, antes);                                                  \
    ASSERT_FALSE(denovo.empty());                                                                              \
    EXPECT_EQ(denovo.front(), "S-1010 0") << testing::PrintToString(denovo);                                   \
    EXPECT_EQ(transmitir(2), "");                                                                              \
  }                                                                                                            \
                                                                                                               \
  /* A lot return read into a database that did not send its events (the */                                    \
  /* company 1 lot read for company 2): nothing set, and said, exit 1. One */                                  \
  /* Id the database does not have: the others set, that one named and */                                      \
  /* left as it was. */                                                                                        \
  TEST_F(Fixture, ALotReturnOfEventsTheDatabaseDoesNotHaveIsNamed) {                                           \
    CASOS_PROCESSADO_PREAMBULO();                                                                              \
    calcular(1, 2);                                                                                            \
    carga(1);                                                                                                  \
    const std::filesystem::path pasta = pasta_ / "lote";                                                       \
    rodar("run TnMoxDPeSocialExportacaoXML" + db +                                                             \
          " pEmpresas=1 pTipoXml=1 'pEventos=S-1000;S-1005;S-1020' "                                           \
          "pPastaDestino=" +                                                                                   \
          pasta.string());                                                                                     \
    std::map<std::int64_t, std::string> recibos;                                                               \
    for (const teste_regras_esocial::TRecebido& r : leitor->Receber(pasta)) recibos[r.Transacao] = r.Recibo;   \
    ASSERT_FALSE(recibos.empty());                                                                             \
    const std::vector<std::string> lotes = teste_processado::RetornosDosLotes(pasta, recibos);                 \
    ASSERT_EQ(lotes.size(), 1u);                                                                               \
    EXPECT_EQ(teste_retorno_esocial::ValidarRetornoLote(lotes[0]), "");                                        \
    const std::string n = std::to_string(recibos.size());                                                      \
    auto ler = [&](int empresa, const std::string& xml, int codigo) {                                          \
      const std::filesystem::path arquivo = pasta_ / ("retorno-" + std::to_string(empresa) + ".xml");          \
      std::ofstream(arquivo, std::ios::binary) << xml;                                                         \
      return rodar("run TnMoxDPProcessarEventoRetornoXML" + db + " --selecao CodigoEmpresa=" +                 \
                       std::to_string(empresa) + " pCodigoEmpresa=" + std::to_string(empresa) +                \
                       " pDataInicial=01/01/2025 pDataFinal=31/12/2025 pCaminho=" + arquivo.string(),          \
                   codigo);                                                                                    \
    };                                                                                                         \
    auto pendentes = [&] {                                                                                     \
      return linhas(                                                                                           \
                 "SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND STATUS = 0 AND EVENTO "    \
                 "IN ('S-1000', 'S-1005', 'S-1020')")                                                          \
          .at(0);                                                                                              \
    };                                                                                                         \
    teste_demo::TSaida s = ler(2, lotes[0], 1);                                                                \
    EXPECT_NE(s.Out.find("[Erro] Nenhum dos " + n +                                                            \
                         " evento(s) do arquivo é uma transação da empresa 2 "                              \
                         "neste banco: nada foi gravado"),                                                     \
              std::string::npos)                                                                               \
        << s.Out;                                                                                              \
    EXPECT_EQ(s.Out.find("sucesso"), std::string::npos) << s.Out;                                              \
    EXPECT_EQ(pendentes(), n);                                                                                 \
    /* one Id changed: the event of that Id is not this database's */                                          \
    const std::size_t a = lotes[0].find("<evento Id=\"") + 12;                                                 \
    const std::string id = lotes[0].substr(a, lotes[0].find('"', a) - a);                                      \
    const std::string outro = id.substr(0, id.size() - 5) + "99999";                                           \
    s = ler(1, pl::StringReplace(lotes[0], id, outro), 0);                                                     \
    EXPECT_NE(s.Out.find("[Aviso] 1 evento(s) do retorno sem transação da empresa 1 neste banco (Id): " +      \
                         outro + "."),                                                                         \
              std::string::npos)                                                                               \
        << s.Out;                                                                                              \
    EXPECT_NE(s.Out.find("Arquivo importado em parte: " + std::to_string(recibos.size() - 1) + " de " + n +    \
                         " evento(s) do retorno gravado(s)."),                                                 \
              std::string::npos)                                                                               \
        << s.Out;                                                                                              \
    EXPECT_EQ(pendentes(), "1");                                                                               \
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND STATUS = 0 AND "       \
                     "IDEVENTO = '" +                                                                          \
                     id + "'"),                                                                                \
              std::vector<std::string>{"1"});                                                                  \
  }                                                                                                            \
                                                                                                               \
  /* September of company 2 pays July's payroll and calculates nothing: */                                     \
  /* its closing declares payments only (evtRemun N, evtPgtos S) and the */                                    \
  /* run says it recorded it, with no word of a missing calculation. */                                        \
  TEST_F(Fixture, AMonthOfPaymentsOnlyClosesAndSaysSo) {                                                       \
    CASOS_PROCESSADO_PREAMBULO();                                                                              \
    sql("UPDATE PERIODOCALCULO SET DATAPGTO = DATE '2025-09-05' WHERE CODIGOEMPRESA = 2 AND "                  \
        "CODIGOPERCALCULO = 5");                                                                               \
    calcularDemo(2);                                                                                           \
    carga(2);                                                                                                  \
    meses(2, {"06/2025", "07/2025", "08/2025"});                                                               \
    periodicos(2, "09/2025", "1210");                                                                          \
    const teste_demo::TSaida s = periodicos(2, "09/2025", "12991");                                            \
    EXPECT_EQ(s.Out.find("não possuem cálculo na competência 09/2025"), std::string::npos) << s.Out;           \
    EXPECT_EQ(s.Out.find("crie o período de cálculo"), std::string::npos) << s.Out;                            \
    EXPECT_NE(s.Out.find("[Informação] Empresa 2: 1 evento(s) gravado(s): S-1299 1."), std::string::npos)      \
        << s.Out;                                                                                              \
    EXPECT_EQ(transmitir(2), "");                                                                              \
    EXPECT_TRUE(leitor->Fechado("2025-09"));                                                                   \
  }                                                                                                            \
                                                                                                               \
  /* Rubric 110 (the advance's discount, first used by July's payroll), */                                     \
  /* registered for company 1 from 01/07/2025, without its nature (after */                                    \
  /* the calculation) while the initial load and July's remunerations were */                                  \
  /* generated; the nature */                                                                                  \
  /* set and the remunerations generated again, as the refusal advises: */                                     \
  /* the rubric is declared before them with the validity the initial */                                       \
  /* load of a fresh copy, the nature set first, gives it (from 07/2025). */                                   \
  TEST_F(Fixture, ARubricDeclaredLateHasTheValidityOnePassGivesIt) {                                           \
    CASOS_PROCESSADO_PREAMBULO();                                                                              \
    auto declaracao = [&] {                                                                                    \
      const std::vector<std::string> t = linhas(                                                               \
          "SELECT MAX(T.CODIGOESOCIALTRANSACAO) FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS1010 D ON "          \
          "D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE "   \
          "T.CODIGOEMPRESA = 1 AND D.CODIGOEVENTO = 110");                                                     \
      std::string x;                                                                                           \
      if (!t.empty() && !t[0].empty())                                                                         \
        Ler([&] {                                                                                              \
          auto d = pl::ExecutarSQL(                                                                            \
              "SELECT XML FROM ESOCIALXML WHERE CODIGOEMPRESA = 1 AND "                                        \
              "CODIGOESOCIALTRANSACAO = " +                                                                    \
              t[0]);                                                                                           \
          if (!d->IsEmpty())                                                                                   \
            x = std::regex_replace(pl::DescompactarXML(d->Fields(0)->AsString()),                              \
                                   std::regex(" Id=\"[^\"]*\""), "");                                          \
        });                                                                                                    \
      return x;                                                                                                \
    };                                                                                                         \
    auto desdeJulho = [&] {                                                                                    \
      sql("UPDATE EVENTOEMP SET DATAINICIAL = DATE '2025-07-01' WHERE CODIGOEMPRESA = 1 AND CODIGOEVENTO = "   \
          "110");                                                                                              \
    };                                                                                                         \
    desdeJulho();                                                                                              \
    calcularDemo(1);                                                                                           \
    carga(1);                                                                                                  \
    periodicos(1, "07/2025", "12001");                                                                         \
    ASSERT_EQ(transmitir(1), "");                                                                              \
    const std::string umaPassada = declaracao();                                                               \
    ASSERT_NE(umaPassada.find("<iniValid>2025-07</iniValid>"), std::string::npos) << umaPassada;               \
    copiaNova();                                                                                               \
    desdeJulho();                                                                                              \
    const std::string natureza =                                                                               \
        linhas("SELECT CODIGOEVENTOESOCIAL FROM EVENTO WHERE CODIGOEVENTO = 110").at(0);                       \
    calcularDemo(1);                                                                                           \
    sql("UPDATE EVENTO SET CODIGOEVENTOESOCIAL = NULL WHERE CODIGOEVENTO = 110");                              \
    carga(1, 1);                                                                                               \
    admissoes(1);                                                                                              \
    const teste_demo::TSaida recusada = periodicos(1, "07/2025", "12001", 1);                                  \
    EXPECT_NE(recusada.Out.find("a rubrica 110 "), std::string::npos) << recusada.Out;                         \
    sql("UPDATE EVENTO SET CODIGOEVENTOESOCIAL = '" + natureza + "' WHERE CODIGOEVENTO = 110");                \
    const teste_demo::TSaida g = periodicos(1, "07/2025", "12001");                                            \
    EXPECT_NE(g.Out.find("rubrica 110 (Desconto Adiantamento Salarial) declarada (S-1010"),                    \
              std::string::npos)                                                                               \
        << g.Out;                                                                                              \
    EXPECT_EQ(declaracao(), umaPassada);                                                                       \
    EXPECT_EQ(transmitir(1), "");                                                                              \
  }                                                                                                            \
                                                                                                               \
  /* A new validity of the employer's tables asked while the initial load */                                   \
  /* is still to be sent: refused, naming the load, and nothing changed */                                     \
  /* (withdrawn, the load would start at the new validity and every */                                         \
  /* event of the months before it would be refused); once the load is */                                      \
  /* processed, the new validity runs. */                                                                      \
  TEST_F(Fixture, ANewValidityWhileTheInitialLoadIsUnsentIsRefused) {                                          \
    CASOS_PROCESSADO_PREAMBULO();                                                                              \
    calcular(1, 2);                                                                                            \
    carga(1);                                                                                                  \
    auto pendentes = [&] {                                                                                     \
      return linhas(                                                                                           \
                 "SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND STATUS = 0 AND EVENTO "    \
                 "IN ('S-1000', 'S-1005', 'S-1020')")                                                          \
          .at(0);                                                                                              \
    };                                                                                                         \
    const std::string antes = pendentes();                                                                     \
    const std::string nova =                                                                                   \
        "run TnMoxDPeSocialGerarNovaValidadeEventoTabela" + db +                                               \
        " pDataInicioValidade=01/08/2025 pCodigoEmpresa=1 'pEventos=S-1000;S-1005;S-1020' "                    \
        "--yes";                                                                                               \
    teste_demo::TSaida s = rodar(nova, 2);                                                                     \
    EXPECT_NE((s.Out + s.Err)                                                                                  \
                  .find("Nova validade não gerada: há eventos de tabela ainda não enviados ao eSocial "     \
                        "que valem desde antes de 08/2025"),                                                   \
              std::string::npos)                                                                               \
        << s.Out << s.Err;                                                                                     \
    EXPECT_NE((s.Out + s.Err).find("Empresa 1: S-1000 1 ("), std::string::npos) << s.Out << s.Err;             \
    EXPECT_EQ(pendentes(), antes);                                                                             \
    ASSERT_EQ(transmitir(1), "");                                                                              \
    s = rodar(nova);                                                                                           \
    EXPECT_EQ((s.Out + s.Err).find("Nova validade não gerada"), std::string::npos) << s.Out << s.Err;          \
    EXPECT_EQ(transmitir(1), "");                                                                              \
  }                                                                                                            \
                                                                                                               \
  /* The periods renumbered after the months' events were recorded, still */                                   \
  /* to be sent: the payslips keep their identifiers, so the generations */                                    \
  /* again record nothing, eSocial takes every payment of a declared */                                        \
  /* payslip, and a second renumbering finds the periods in order (the */                                      \
  /* same order on every database). */                                                                         \
  TEST_F(Fixture, RenumberedPeriodsKeepTheirPayslipsIdentifiers) {                                             \
    CASOS_PROCESSADO_PREAMBULO();                                                                              \
    const std::vector<const char*> trimestre = {"06/2025", "07/2025", "08/2025"};                              \
    calcularDemo(1);                                                                                           \
    carga(1);                                                                                                  \
    meses(1, trimestre);                                                                                       \
    const std::string renumerar =                                                                              \
        "run TnMoxDPCorrecaoPeriodoCalculo" + db + " pReclassificar=1 pPeriodos=1 --yes";                      \
    teste_demo::TSaida s = rodar(renumerar);                                                                   \
    EXPECT_NE(s.Out.find("código(s) alterado(s)"), std::string::npos) << s.Out;                                \
    const long long antes = ultima(1);                                                                         \
    for (const char* e : {"12001", "1210"})                                                                    \
      for (const char* c : trimestre) {                                                                        \
        s = periodicos(1, c, e);                                                                               \
        EXPECT_NE(s.Out.find("Nenhum evento gravado."), std::string::npos) << e << " " << c << "\n"            \
                                                                           << s.Out;                           \
      }                                                                                                        \
    EXPECT_EQ(depois(1, antes), std::vector<std::string>{});                                                   \
    EXPECT_EQ(transmitir(1), "");                                                                              \
    s = rodar(renumerar);                                                                                      \
    EXPECT_NE(s.Out.find("já estavam em ordem, nenhum foi alterado."), std::string::npos) << s.Out;            \
  }                                                                                                            \
                                                                                                               \
  /* The initial load of company 2 with rubric 1 (normal hours, which */                                       \
  /* June's payroll calculated) holding its nature but not its CP */                                           \
  /* incidence: the rubric is left out and named, as one without nature */                                     \
  /* is, with every column a declaration needs; the employer, its tables */                                    \
  /* and the admissions are written. */                                                                        \
  TEST_F(Fixture, AnInitialLoadLeavesOutARubricWhoseDeclarationCannotBeBuilt) {                                \
    CASOS_PROCESSADO_PREAMBULO();                                                                              \
    calcular(2, 2);                                                                                            \
    sql("UPDATE EVENTO SET INCIDESOCIALCP = NULL WHERE CODIGOEVENTO = 1");                                     \
    const teste_demo::TSaida s = carga(2, 1);                                                                  \
    EXPECT_NE(                                                                                                 \
        s.Out.find("[Erro] Empresa 2: evento(s) da carga inicial não gravado(s): S-1010 da rubrica 1 "        \
                   "(evento(s) calculado(s) pela folha com a natureza da rubrica do eSocial e sem o que "      \
                   "mais a declaração pede: "),                                                                \
        std::string::npos)                                                                                     \
        << s.Out;                                                                                              \
    EXPECT_NE(s.Out.find("codIncCP"), std::string::npos) << s.Out;                                             \
    EXPECT_NE(s.Out.find("a natureza CODIGOEVENTOESOCIAL, a descrição DESCREVENTO e as incidências "        \
                         "INCIDESOCIALCP, INCIDESOCIALIRRF e INCIDESOCIALFGTS"),                               \
              std::string::npos)                                                                               \
        << s.Out;                                                                                              \
    EXPECT_NE(s.Out.find("Empresa 2: "), std::string::npos) << s.Out;                                          \
    for (const char* e : {"S-1000", "S-1005", "S-1020", "S-2200"})                                             \
      EXPECT_NE(linhas(std::string(                                                                            \
                           "SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 2 AND EVENTO = '") +   \
                       e + "'")                                                                                \
                    .at(0),                                                                                    \
                "0")                                                                                           \
          << e << "\n"                                                                                         \
          << s.Out;                                                                                            \
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM ESOCIALDADOSS1010 WHERE CODIGOEMPRESA = 2 AND CODIGOEVENTO = 1"),   \
              std::vector<std::string>{"0"});                                                                  \
  }                                                                                                            \
                                                                                                               \
  /* The export of company 2's employer, tables and admissions by type: */                                     \
  /* the terminations (S-2299) the load recorded between the admissions */                                     \
  /* are named as left out, but not as what eSocial would need first. */                                       \
  TEST_F(Fixture, AnExportByTypesTellsApartWhatTheExportedEventsNeed) {                                        \
    CASOS_PROCESSADO_PREAMBULO();                                                                              \
    calcular(2, 2);                                                                                            \
    carga(2);                                                                                                  \
    const teste_demo::TSaida s =                                                                               \
        rodar("run TnMoxDPeSocialExportacaoXML" + db +                                                         \
              " pEmpresas=2 pTipoXml=1 'pEventos=S-1000;S-1005;S-1010;S-1020;S-2200' "                         \
              "pPastaDestino=" +                                                                               \
              (pasta_ / "tipos").string());                                                                    \
    EXPECT_NE(s.Out.find("[Informação] "), std::string::npos) << s.Out;                                        \
    EXPECT_NE(s.Out.find("ficou(aram) fora da pasta: S-2299 "), std::string::npos) << s.Out;                   \
    EXPECT_NE(s.Out.find("Os exportados não dependem dela(s)"), std::string::npos) << s.Out;                   \
    EXPECT_EQ(s.Out.find("recusaria os exportados sem elas"), std::string::npos) << s.Out;                     \
    EXPECT_EQ(s.Out.find("[Aviso]"), std::string::npos) << s.Out;                                              \
  }                                                                                                            \
                                                                                                               \
  /* The rectification screen: a processed rectification asked for again */                                    \
  /* with nothing changed is looked at once ("sem alteração" once, counted */                                \
  /* once); a processed July payment whose payroll is now paid in June */                                      \
  /* declares nothing more in July: excluded (S-3000), not a failure. */                                       \
  TEST_F(Fixture, TheRectificationScreenLooksAtATransactionOnceAndExcludesWhatDeclaresNothing) {               \
    CASOS_PROCESSADO_PREAMBULO();                                                                              \
    calcular(1, 2);                                                                                            \
    carga(1);                                                                                                  \
    periodicos(1, "06/2025", "12001");                                                                         \
    periodicos(1, "07/2025", "1210");                                                                          \
    ASSERT_EQ(transmitir(1), "");                                                                              \
    const std::string retificar = "--var gCodigoEmpresa=1 run TnMoxDPRetificacaoESocialTransacao" + db +       \
                                  " pCodigoEmpresa=1 pEmpresa=1 pCodigoFuncContr=2 pCompet=06/2025 "           \
                                  "pEventoInicialPeriodico=S-1200 --yes";                                      \
    sql("UPDATE FUNCSALARIO SET VALORSAL = VALORSAL + 100 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2");   \
    calcular(1, 2, "2");                                                                                       \
    teste_demo::TSaida s = rodar(retificar);                                                                   \
    EXPECT_NE(s.Out.find("1 transação(ões) retificada(s); 0 sem alteração."), std::string::npos) << s.Out;     \
    ASSERT_EQ(transmitir(1), "");                                                                              \
    s = rodar(retificar);                                                                                      \
    const std::string semMudanca = " (S-1200) sem alteração nos valores: não retificada.";                     \
    const std::size_t primeira = s.Out.find(semMudanca);                                                       \
    EXPECT_NE(primeira, std::string::npos) << s.Out;                                                           \
    EXPECT_EQ(s.Out.find(semMudanca, primeira + 1), std::string::npos) << s.Out;                               \
    EXPECT_NE(s.Out.find("0 transação(ões) retificada(s); 1 sem alteração."), std::string::npos) << s.Out;     \
    /* June's payroll now paid in June: July's processed payments of it */                                     \
    sql("UPDATE PERIODOCALCULO SET DATAPGTO = DATE '2025-06-30' WHERE CODIGOEMPRESA = 1 AND "                  \
        "CODIGOPERCALCULO = 2");                                                                               \
    calcular(1, 2);                                                                                            \
    s = rodar("--var gCodigoEmpresa=1 run TnMoxDPRetificacaoESocialTransacao" + db +                           \
              " pCodigoEmpresa=1 pEmpresa=1 pCodigoFuncContr=1..9 pCompet=07/2025 "                            \
              "pEventoInicialPeriodico=S-1210 --yes");                                                         \
    EXPECT_EQ(s.Out.find("Ocorreu um erro"), std::string::npos) << s.Out;                                      \
    EXPECT_NE(s.Out.find("o mês não paga mais nada ao trabalhador): excluído pelo S-3000 (transação "),        \
              std::string::npos)                                                                               \
        << s.Out;                                                                                              \
    EXPECT_NE(s.Out.find(" excluída(s) (S-3000); "), std::string::npos) << s.Out;                              \
    EXPECT_EQ(transmitir(1), "");                                                                              \
  }                                                                                                            \
                                                                                                               \
  /* July's payslip of 1/1 is paid in two months (the vacation on 27/06, */                                    \
  /* the rest on 06/08): August's payment recorded leaves June's pending */                                    \
  /* one, which still says what June pays, where it is. */                                                     \
  TEST_F(Fixture, AnUnchangedPendingPaymentOfAnotherMonthIsNotRecordedAgain) {                                 \
    CASOS_PROCESSADO_PREAMBULO();                                                                              \
    calcularDemo(1);                                                                                           \
    carga(1);                                                                                                  \
    periodicos(1, "07/2025", "12001");                                                                         \
    periodicos(1, "06/2025", "1210");                                                                          \
    const std::string cpf = cpfDe(1, 1);                                                                       \
    const std::string junho =                                                                                  \
        "SELECT CAST(T.CODIGOESOCIALTRANSACAO AS VARCHAR(20)) || ' ' || CAST(T.STATUS AS VARCHAR(3)) FROM "    \
        "ESOCIALTRANSACAO T JOIN ESOCIALDADOSS1210 D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND "                \
        "D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOEMPRESA = 1 AND D.CPFFUNC = '" +    \
        cpf + "' AND D.COMPET = DATE '2025-06-01' ORDER BY 1";                                                 \
    const std::vector<std::string> antes = linhas(junho);                                                      \
    ASSERT_EQ(antes.size(), 1u);                                                                               \
    const teste_demo::TSaida s = periodicos(1, "08/2025", "1210");                                             \
    EXPECT_EQ(s.Out.find("de outro mês que pagava(m)"), std::string::npos) << s.Out;                           \
    EXPECT_EQ(linhas(junho), antes);                                                                           \
    EXPECT_EQ(transmitir(1), "");                                                                              \
  }                                                                                                            \
                                                                                                               \
  /* 2/3's sickness in two rows, the employer's 15 days (situation 10, */                                      \
  /* 20/05 to 03/06/2025) and the benefit from the next day (situation 3), */                                  \
  /* one leave in eSocial: its S-2230 goes while the benefit runs, with no */                                  \
  /* end. The end screen, given either row, sends nothing while the */                                         \
  /* benefit has no end; once 10/06 is recorded, it rectifies the leave's */                                   \
  /* S-2230 with the benefit's last day, never the first row's 03/06. */                                       \
  TEST_F(Fixture, TheEndOfASicknessInTwoRowsIsTheLastRowsSentForTheLeaveFromEitherRow) {                       \
    CASOS_PROCESSADO_PREAMBULO();                                                                              \
    const std::string linhaBeneficio =                                                                         \
        " WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 AND DATAAFAST = DATE '2025-06-04'";                  \
    auto fim = [&](const char* linha, int codigo) {                                                            \
      return rodar("run TnMoxDPTransFeriasDataFim" + db +                                                      \
                       " pCodigoEmpresa=2 pCodigoFuncContr=3 pSeq=1 pDataAfast=" + linha,                      \
                   codigo);                                                                                    \
    };                                                                                                         \
    /* the S-2230 of the last sending, checked by the official schema: */                                      \
    /* "indRetif nrRecibo dtIniAfast codMotAfast dtTermAfast" */                                               \
    auto enviados = [&] {                                                                                      \
      std::vector<std::string> r;                                                                              \
      const std::string xsd =                                                                                  \
          std::string(FOLHA_SOURCE_DIR) + "/reference/esocial-xsd/v_S_01_03_00/evtAfastTemp.xsd";              \
      for (const auto& e :                                                                                     \
           std::filesystem::recursive_directory_iterator(pasta_ / ("envio" + std::to_string(envios)))) {       \
        if (!e.is_regular_file()) continue;                                                                    \
        const std::string xml = pl::LerArquivo(e.path().string());                                             \
        if (xml.find("evtAfastTemp") == std::string::npos) continue;                                           \
        EXPECT_EQ(teste_retorno_esocial::ValidarContraXSD(teste_retorno_esocial::ComAssinatura(xml), xsd),     \
                  "")                                                                                          \
            << xml;                                                                                            \
        pugi::xml_document doc;                                                                                \
        doc.load_string(xml.c_str());                                                                          \
        const pugi::xml_node ev = doc.child("eSocial").child("evtAfastTemp");                                  \
        r.push_back(teste_recepcao::Texto(ev, "indRetif") + " " + teste_recepcao::Texto(ev, "nrRecibo") +      \
                    " " + teste_recepcao::Texto(ev, "dtIniAfast") + " " +                                      \
                    teste_recepcao::Texto(ev, "codMotAfast") + " " +                                           \
                    teste_recepcao::Texto(ev, "dtTermAfast"));                                                 \
      }                                                                                                        \
      return r;                                                                                                \
    };                                                                                                         \
    bool primeira = true;                                                                                      \
    for (const char* linha : {"20/05/2025", "04/06/2025"}) {                                                   \
      SCOPED_TRACE(linha);                                                                                     \
      if (!primeira) copiaNova();                                                                              \
      primeira = false;                                                                                        \
      sql("UPDATE AFASTAMENTO SET DATATERMINO = NULL" + linhaBeneficio);                                       \
      carga(2);                                                                                                \
      const teste_demo::TSaida g =                                                                             \
          rodar("run TnMoxDPeSocialGerarEventosIniciais" + db +                                                \
                " pCodigoEmpresa=2 pTipoEvento=2 pEventoInicialNaoPeriodico=2230 pDataLimite=01/05/2025"       \
                " pCodigoFuncContr=3 --yes");                                                                  \
      EXPECT_NE(g.Out.find("S-2230 Afastamento Temporário: 1 afastamento registrado."), std::string::npos)     \
          << g.Out;                                                                                            \
      ASSERT_EQ(recusas(enviar(2, "S-1000;S-1005;S-1010;S-1020;S-2200;S-2230")), "");                          \
      EXPECT_EQ(enviados(), std::vector<std::string>{"1  2025-05-20 03 "});                                    \
      const std::vector<std::string> original = linhas(                                                        \
          "SELECT CAST(CODIGOESOCIALTRANSACAO AS VARCHAR(20)) || ' ' || RECIBO FROM ESOCIALTRANSACAO WHERE "   \
          "CODIGOEMPRESA = 2 AND EVENTO = 'S-2230' AND STATUS = 8");                                           \
      ASSERT_EQ(original.size(), 1u);                                                                          \
      const std::string transacao = original[0].substr(0, original[0].find(' '));                              \
      const std::string recibo = original[0].substr(original[0].find(' ') + 1);                                \
      /* the benefit still runs: from either row nothing is sent */                                            \
      const long long antes = ultima(2);                                                                       \
      teste_demo::TSaida s = fim("20/05/2025", 1);                                                             \
      EXPECT_NE((s.Out + s.Err)                                                                                \
                    .find("O afastamento informado continua no de 04/06/2025 (mesmo motivo do "                \
                          "eSocial), ainda sem data de término: o fim do afastamento não foi enviado."),       \
                std::string::npos)                                                                             \
          << s.Out << s.Err;                                                                                   \
      s = fim("04/06/2025", 1);                                                                                \
      EXPECT_NE((s.Out + s.Err).find("O afastamento informado não tem data de término."), std::string::npos)   \
          << s.Out << s.Err;                                                                                   \
      EXPECT_EQ(ultima(2), antes);                                                                             \
      EXPECT_EQ(                                                                                               \
          linhas("SELECT COUNT(*) FROM AFASTAMENTO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 AND "       \
                 "ENVIOUAFASTAMENTOESOCIAL = '1'"),                                                            \
          std::vector<std::string>{"0"});                                                                      \
      /* the benefit's end recorded, the end sent from the given row */                                        \
      sql("UPDATE AFASTAMENTO SET DATATERMINO = DATE '2025-06-10'" + linhaBeneficio);                          \
      s = fim(linha, 0);                                                                                       \
      EXPECT_NE(s.Out.find("[Confirmação] Fim do afastamento de 20/05/2025 (10/06/2025) gravado como "       \
                           "retificação do S-2230 (transação " +                                               \
                           transacao + "): transação "),                                                       \
                std::string::npos)                                                                             \
          << s.Out;                                                                                            \
      EXPECT_EQ(depois(2, antes), std::vector<std::string>{"S-2230 0"});                                       \
      EXPECT_EQ(                                                                                               \
          linhas("SELECT COUNT(*) FROM AFASTAMENTO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 AND "       \
                 "ENVIOUAFASTAMENTOESOCIAL = '1'"),                                                            \
          std::vector<std::string>{"2"});                                                                      \
      ASSERT_EQ(recusas(enviar(2, "S-2230")), "");                                                             \
      /* what went: the leave of 20/05, motive 03, ended on 10/06, over the */                                 \
      /* receipt of the S-2230 that opened it */                                                               \
      EXPECT_EQ(enviados(), std::vector<std::string>{"2 " + recibo + " 2025-05-20 03 2025-06-10"});            \
      /* run again: the end is declared already, nothing written */                                            \
      const long long enviada = ultima(2);                                                                     \
      s = fim(linha, 0);                                                                                       \
      EXPECT_NE(                                                                                               \
          s.Out.find("Fim do afastamento de 20/05/2025 (10/06/2025) já declarado pelo S-2230 (transação " +    \
                     std::to_string(enviada) + ", processado pelo eSocial): nada foi gravado."),               \
          std::string::npos)                                                                                   \
          << s.Out;                                                                                            \
      EXPECT_EQ(ultima(2), enviada);                                                                           \
      /* the benefit's end moved to 12/06: rectified over the receipt in */                                    \
      /* force, the end's; moved again to 13/06 before it was sent: the */                                     \
      /* pending rectification replaced */                                                                     \
      const std::string reciboFim =                                                                            \
          linhas(                                                                                              \
              "SELECT RECIBO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 2 AND CODIGOESOCIALTRANSACAO = " +    \
              std::to_string(enviada))                                                                         \
              .at(0);                                                                                          \
      sql("UPDATE AFASTAMENTO SET DATATERMINO = DATE '2025-06-12'" + linhaBeneficio);                          \
      s = fim(linha, 0);                                                                                       \
      EXPECT_NE(s.Out.find("(12/06/2025) gravado como retificação do S-2230 (transação " +                     \
                           std::to_string(enviada) + "): transação "),                                         \
                std::string::npos)                                                                             \
          << s.Out;                                                                                            \
      const long long pendenteFim = ultima(2);                                                                 \
      sql("UPDATE AFASTAMENTO SET DATATERMINO = DATE '2025-06-13'" + linhaBeneficio);                          \
      s = fim(linha, 0);                                                                                       \
      EXPECT_NE(s.Out.find("no lugar da retificação ainda não enviada (transação " +                           \
                           std::to_string(pendenteFim) + ")"),                                                 \
                std::string::npos)                                                                             \
          << s.Out;                                                                                            \
      EXPECT_EQ(depois(2, enviada), (std::vector<std::string>{"S-2230 5", "S-2230 0"}));                       \
      ASSERT_EQ(recusas(enviar(2, "S-2230")), "");                                                             \
      EXPECT_EQ(enviados(), std::vector<std::string>{"2 " + reciboFim + " 2025-05-20 03 2025-06-13"});         \
    }                                                                                                          \
  }                                                                                                            \
                                                                                                               \
  /* 2/3's dismissal moved from 15/08 to 15/09/2025 (paid 25/09) after */                                      \
  /* every event of company 2 was processed; August's termination period */                                    \
  /* calculated again, September's opened and calculated, and every step */                                    \
  /* the notices name run as printed, then the months' closings: August's */                                   \
  /* processed payment of the termination is excluded (S-3000) in August, */                                   \
  /* reopened before and closed after, and eSocial ends holding what one */                                    \
  /* pass over the corrected data leaves (the net paid once, in September). */                                 \
  /* The same for the termination withdrawn, whose processed S-2299 the */                                     \
  /* notice sends to the portal. */                                                                            \
  TEST_F(Fixture, ATerminationMovedOrWithdrawnAfterItsPaymentWasProcessedLeavesNoOldPayment) {                 \
    CASOS_PROCESSADO_PREAMBULO();                                                                              \
    const std::vector<const char*> trimestre = {"06/2025", "07/2025", "08/2025"};                              \
    const std::string contrato = " WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3";                           \
    auto mover = [&] {                                                                                         \
      sql("UPDATE RESCISAO SET DATARESC = DATE '2025-09-15', DATAPGTORESC = DATE '2025-09-25', "               \
          "DATAAVISOPREVIO = DATE '2025-09-15', AVOSFERIASPROP = 2" +                                          \
          contrato);                                                                                           \
      sql("UPDATE FUNCAVISOPREVIO SET DATAAVPREVIO = DATE '2025-09-15', DATARESC = DATE '2025-09-15'" +        \
          contrato);                                                                                           \
      sql("UPDATE RECIBOFERIAS SET DATAINICIALFERIAS = DATE '2025-09-16', DATAFINALFERIAS = DATE "             \
          "'2025-09-20', DIASFERIAS = 5, DATAPGTO = DATE '2025-09-25'" +                                       \
          contrato + " AND TIPORECIBO = 3");                                                                   \
      sql("UPDATE FUNCCONTRATO SET DATADEM = DATE '2025-09-15'" + contrato);                                   \
    };                                                                                                         \
    auto retirar = [&] {                                                                                       \
      sql("DELETE FROM RECIBOFERIAS" + contrato + " AND TIPORECIBO = 3");                                      \
      sql("DELETE FROM FUNCAVISOPREVIO" + contrato);                                                           \
      sql("DELETE FROM RESCISAO" + contrato);                                                                  \
      sql("UPDATE FUNCCONTRATO SET DATADEM = NULL" + contrato);                                                \
    };                                                                                                         \
    /* September's termination period, opened and calculated */                                                \
    auto setembro = [&] {                                                                                      \
      rodar("run TnMoxDPCriarPeriodoCalculoAutomatico" + db +                                                  \
            " pCodigoTipoCalc=60 pCompetencia=09/2025 pEmpresas=2 --yes");                                     \
      return calcular(                                                                                         \
          2,                                                                                                   \
          std::stoi(linhas("SELECT CODIGOPERCALCULO FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 2 "              \
                           "AND CODIGOTIPOCALC = 60 AND COMPET = DATE '2025-09-01'")                           \
                        .at(0)),                                                                               \
          "3");                                                                                                \
    };                                                                                                         \
    const std::string cpf = cpfDe(2, 3);                                                                       \
    for (const bool movida : {true, false}) {                                                                  \
      SCOPED_TRACE(movida ? "levada a setembro" : "retirada");                                                 \
      if (!movida) copiaNova();                                                                                \
      /* one pass over the corrected data (August's termination period */                                      \
      /* calculates 2/2's alone) */                                                                            \
      if (movida)                                                                                              \
        mover();                                                                                               \
      else                                                                                                     \
        retirar();                                                                                             \
      for (const teste_demo::TTipoDemo& k : teste_demo::kTiposDemo)                                            \
        if (std::string(k.Funcs[1]) != "-") calcular(2, k.Periodo, k.Periodo == 8 ? "2" : k.Funcs[1]);         \
      if (movida) setembro();                                                                                  \
      carga(2);                                                                                                \
      meses(2, {"06/2025", "07/2025", "08/2025"});                                                             \
      if (movida) meses(2, {"09/2025"});                                                                       \
      ASSERT_EQ(transmitir(2), "");                                                                            \
      const auto umaPassada = leitor->EmVigor();                                                               \
      copiaNova();                                                                                             \
      ASSERT_EQ(processarMeses(2, trimestre), "");                                                             \
      ASSERT_GT(leitor->Pago(cpf, "2025-08"), 0);                                                              \
      /* August reopened to be calculated again; the correction, and what */                                   \
      /* the calculations name */                                                                              \
      reabrir(2, "08/2025", "12981");                                                                          \
      ASSERT_EQ(transmitir(2), "");                                                                            \
      if (movida)                                                                                              \
        mover();                                                                                               \
      else                                                                                                     \
        retirar();                                                                                             \
      std::string avisos = calcular(2, 8).Out;                                                                 \
      if (movida) avisos += setembro().Out;                                                                    \
      const std::vector<std::string> nomeados = passos(avisos);                                                \
      EXPECT_EQ(nomeados.size(), movida ? 3u : 1u) << avisos;                                                  \
      for (const std::string& c : nomeados) {                                                                  \
        SCOPED_TRACE(c);                                                                                       \
        rodarPasso(c);                                                                                         \
      }                                                                                                        \
      periodicos(2, "08/2025", "12991");                                                                       \
      if (movida) periodicos(2, "09/2025", "12991");                                                           \
      EXPECT_EQ(transmitir(2), "");                                                                            \
      /* August pays nothing to 2/3 in eSocial any more */                                                     \
      EXPECT_EQ(leitor->Pago(cpf, "2025-08"), -1);                                                             \
      auto emVigor = leitor->EmVigor();                                                                        \
      if (!movida) {                                                                                           \
        /* the processed S-2299 the notice sends to the portal, once the */                                    \
        /* payment of it is excluded */                                                                        \
        EXPECT_NE(avisos.find("exclua-o pelo portal do eSocial"), std::string::npos) << avisos;                \
        for (auto it = emVigor.begin(); it != emVigor.end();)                                                  \
          it = it->first.rfind("S-2299 ", 0) == 0 && it->second.find(cpf) != std::string::npos                 \
                   ? emVigor.erase(it)                                                                         \
                   : std::next(it);                                                                            \
      }                                                                                                        \
      EXPECT_EQ(emVigor, umaPassada);                                                                          \
    }                                                                                                          \
  }                                                                                                            \
                                                                                                               \
  /* The commands the notices of a corrected termination quote, run as */                                      \
  /* printed with --yes, on events still to be sent: 2/3's dismissal a day */                                  \
  /* earlier (the S-2299 generated again replaces the pending one, no Data */                                  \
  /* Limite asked), and the termination withdrawn (its pending S-2299 */                                       \
  /* withdrawn on the company of the screen's selection); eSocial then */                                      \
  /* takes every event, and holds no S-2299 of 2/3 once it was withdrawn. */                                   \
  TEST_F(Fixture, TheCommandsACorrectedTerminationsNoticesQuoteRunAsPrinted) {                                 \
    CASOS_PROCESSADO_PREAMBULO();                                                                              \
    const std::string contrato = " WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3";                           \
    struct TCaso {                                                                                             \
      const char* Nome;                                                                                        \
      std::vector<std::string> Correcao;                                                                       \
      const char* Passo;                                                                                       \
    };                                                                                                         \
    const TCaso casos[] = {                                                                                    \
        {"um dia antes",                                                                                       \
         {"UPDATE RESCISAO SET DATARESC = DATE '2025-08-14', DIASPGTOMES = 14, DATAAVISOPREVIO = DATE "        \
          "'2025-08-14'" +                                                                                     \
              contrato,                                                                                        \
          "UPDATE FUNCAVISOPREVIO SET DATAAVPREVIO = DATE '2025-08-14', DATARESC = DATE '2025-08-14'" +        \
              contrato,                                                                                        \
          "UPDATE RECIBOFERIAS SET DATAINICIALFERIAS = DATE '2025-08-15', DATAFINALFERIAS = DATE "             \
          "'2025-08-16'" +                                                                                     \
              contrato + " AND TIPORECIBO = 3",                                                                \
          "UPDATE FUNCCONTRATO SET DATADEM = DATE '2025-08-14'" + contrato},                                   \
         "TnMoxDPeSocialGerarEventosIniciais pCodigoEmpresa=2 pTipoEvento=2 "                                  \
         "pEventoInicialNaoPeriodico=2299 "                                                                    \
         "pCodigoFuncContr=3"},                                                                                \
        {"retirada",                                                                                           \
         {"DELETE FROM RECIBOFERIAS" + contrato + " AND TIPORECIBO = 3",                                       \
          "DELETE FROM FUNCAVISOPREVIO" + contrato, "DELETE FROM RESCISAO" + contrato,                         \
          "UPDATE FUNCCONTRATO SET DATADEM = NULL" + contrato},                                                \
         "TnMoxDPExclusaoESocialTransacao --selecao CodigoEmpresa=2 pCodigoEmpresa=2 "                         \
         "pCodigoeSocialTransacao="},                                                                          \
    };                                                                                                         \
    bool primeira = true;                                                                                      \
    for (const TCaso& k : casos) {                                                                             \
      SCOPED_TRACE(k.Nome);                                                                                    \
      if (!primeira) copiaNova();                                                                              \
      primeira = false;                                                                                        \
      calcularDemo(2);                                                                                         \
      carga(2);                                                                                                \
      meses(2, {"06/2025", "07/2025", "08/2025"});                                                             \
      for (const std::string& c : k.Correcao) sql(c);                                                          \
      const teste_demo::TSaida c = calcular(2, 8);                                                             \
      const std::vector<std::string> nomeados = passos(c.Out);                                                 \
      EXPECT_NE(std::find_if(nomeados.begin(), nomeados.end(),                                                 \
                             [&](const std::string& p) { return p.rfind(k.Passo, 0) == 0; }),                  \
                nomeados.end())                                                                                \
          << c.Out;                                                                                            \
      for (const std::string& p : nomeados) {                                                                  \
        SCOPED_TRACE(p);                                                                                       \
        rodarPasso(p);                                                                                         \
      }                                                                                                        \
      EXPECT_EQ(transmitir(2), "");                                                                            \
      const std::string cpf = cpfDe(2, 3);                                                                     \
      bool desligado = false;                                                                                  \
      for (const auto& [chave, conteudo] : leitor->EmVigor())                                                  \
        desligado =                                                                                            \
            desligado || (chave.rfind("S-2299 ", 0) == 0 && conteudo.find(cpf) != std::string::npos);          \
      EXPECT_EQ(desligado, std::string(k.Nome) != "retirada");                                                 \
    }                                                                                                          \
  }                                                                                                            \
                                                                                                               \
  /* 1/1's vacation (01/07 to 30/07/2025, paid 27/06) moved to August, paid */                                 \
  /* 30/07, while the months' events were still to be sent: the steps the */                                   \
  /* notices name withdraw June's S-1210 of 1/1 (June pays him nothing */                                      \
  /* then). The vacation moved back, its period and July's payroll */                                          \
  /* calculated again: the notices name June too, which pays him again, */                                     \
  /* and after the steps they name, run as printed, eSocial holds what one */                                  \
  /* pass leaves, June's payment of the receipt among it (its net, */                                          \
  /* 6,466.67 - 413.15 - 161.43 = 5,892.09, paid on 27/06). */                                                 \
  TEST_F(Fixture, APaymentThatComesBackToAMonthAfterItsEventWasWithdrawnIsDeclaredAgain) {                     \
    CASOS_PROCESSADO_PREAMBULO();                                                                              \
    const std::vector<const char*> trimestre = {"06/2025", "07/2025", "08/2025"};                              \
    const std::string cpf = cpfDe(1, 1);                                                                       \
    const std::string recibo =                                                                                 \
        " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1 AND DATAINICIAL = DATE '2024-02-01'";                \
    const std::string ferias = " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1 AND CODIGOSIT = 2";           \
    const std::string junho =                                                                                  \
        "SELECT COUNT(*) FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS1210 D ON D.CODIGOEMPRESA = "               \
        "T.CODIGOEMPRESA "                                                                                     \
        "AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOEMPRESA = 1 AND D.CPFFUNC = "   \
        "'" +                                                                                                  \
        cpf + "' AND D.COMPET = DATE '2025-06-01' AND T.STATUS = 0";                                           \
    calcularDemo(1);                                                                                           \
    carga(1);                                                                                                  \
    meses(1, trimestre);                                                                                       \
    ASSERT_EQ(transmitir(1), "");                                                                              \
    const auto umaPassada = leitor->EmVigor();                                                                 \
    ASSERT_EQ(leitor->Pago(cpf, "2025-06"), 589209);                                                           \
    copiaNova();                                                                                               \
    calcularDemo(1);                                                                                           \
    carga(1);                                                                                                  \
    meses(1, trimestre);                                                                                       \
    ASSERT_EQ(linhas(junho), std::vector<std::string>{"1"});                                                   \
    auto seguir = [&](const std::string& avisos) {                                                             \
      for (const std::string& c : passos(avisos)) {                                                            \
        SCOPED_TRACE(c);                                                                                       \
        rodarPasso(c);                                                                                         \
      }                                                                                                        \
    };                                                                                                         \
    /* to August, paid 30/07 */                                                                                \
    sql("UPDATE RECIBOFERIAS SET DATAINICIALFERIAS = DATE '2025-08-01', DATAFINALFERIAS = DATE "               \
        "'2025-08-30', "                                                                                       \
        "DATAABONO = DATE '2025-08-01', DATAPGTO = DATE '2025-07-30'" +                                        \
        recibo);                                                                                               \
    sql("UPDATE AFASTAMENTO SET DATAAFAST = DATE '2025-08-11', DATATERMINO = DATE '2025-08-30'" + ferias);     \
    const int agosto = AbrirPeriodo(50, "08/2025");                                                            \
    ASSERT_NE(agosto, 0);                                                                                      \
    std::string avisos = calcular(1, agosto, "1").Out;                                                         \
    avisos += calcular(1, 5, "1").Out;                                                                         \
    /* the step that withdraws June's (July's payment of the receipt waits */                                  \
    /* for August's payroll, which this case does not calculate) */                                            \
    const std::string passoJunho =                                                                             \
        "TnMoxDPeSocialGerarEventosIniciaisPeriodicos pCodigoEmpresa=1 pCompet=06/2025 "                       \
        "pEventoInicialPeriodico=1210";                                                                        \
    const std::vector<std::string> antes = passos(avisos);                                                     \
    ASSERT_NE(std::find(antes.begin(), antes.end(), passoJunho), antes.end()) << avisos;                       \
    rodarPasso(passoJunho);                                                                                    \
    ASSERT_EQ(linhas(junho), std::vector<std::string>{"0"}) << avisos;                                         \
    /* and back */                                                                                             \
    sql("UPDATE RECIBOFERIAS SET DATAINICIALFERIAS = DATE '2025-07-01', DATAFINALFERIAS = DATE "               \
        "'2025-07-30', "                                                                                       \
        "DATAABONO = DATE '2025-07-01', DATAPGTO = DATE '2025-06-27'" +                                        \
        recibo);                                                                                               \
    sql("UPDATE AFASTAMENTO SET DATAAFAST = DATE '2025-07-11', DATATERMINO = DATE '2025-07-30'" + ferias);     \
    /* the August period holds no receipt any more: its calculation */                                         \
    /* removes what it calculated */                                                                           \
    avisos = Calcular(1, agosto, "'Funcs=1'").Out;                                                             \
    avisos += calcular(1, 4, "1").Out;                                                                         \
    avisos += calcular(1, 5, "1").Out;                                                                         \
    const std::vector<std::string> nomeados = passos(avisos);                                                  \
    EXPECT_NE(std::find(nomeados.begin(), nomeados.end(), passoJunho), nomeados.end()) << avisos;              \
    seguir(avisos);                                                                                            \
    EXPECT_EQ(linhas(junho), std::vector<std::string>{"1"});                                                   \
    EXPECT_EQ(transmitir(1), "");                                                                              \
    EXPECT_EQ(leitor->Pago(cpf, "2025-06"), 589209);                                                           \
    EXPECT_EQ(leitor->EmVigor(), umaPassada);                                                                  \
  }                                                                                                            \
                                                                                                               \
  /* A lot return refusing July's S-1210 of 1/7 (a 401 with its occurrence) */                                 \
  /* beside the accepted ones: the import names the refused event, its */                                      \
  /* occurrence and the generation to run, not "com sucesso", and ends 1; */                                   \
  /* the next export leaves it out, naming it, instead of sending it again */                                  \
  /* as it stands; the generation the import names records it again (July, */                                  \
  /* closed, reopened around it) and eSocial ends as after one pass. */                                        \
  TEST_F(Fixture, ARefusedEventIsNamedByTheImportAndNotSentAgainAsItStands) {                                  \
    CASOS_PROCESSADO_PREAMBULO();                                                                              \
    const std::vector<const char*> trimestre = {"06/2025", "07/2025", "08/2025"};                              \
    EXPECT_EQ(processarMeses(1, trimestre), "");                                                               \
    const auto umaPassada = leitor->EmVigor();                                                                 \
    copiaNova();                                                                                               \
    calcularDemo(1);                                                                                           \
    carga(1);                                                                                                  \
    meses(1, trimestre);                                                                                       \
    const std::string cpf = cpfDe(1, 7);                                                                       \
    const std::string s1210 = pendente(1, "S-1210", cpf, "2025-07-01", 0);                                     \
    ASSERT_FALSE(s1210.empty());                                                                               \
    foraDoEnvio.insert(std::stoll(s1210));                                                                     \
    importado.clear();                                                                                         \
    EXPECT_EQ(transmitir(1), "");                                                                              \
    const std::string recusa = "S-1210 (transação " + s1210 +                                                  \
                               ") recusado pelo eSocial: resposta 401 Evento recusado., ocorrência(s): 401 "  \
                               "Recusado pelas regras de recepção.";                                           \
    EXPECT_NE(importado.find(recusa), std::string::npos) << importado;                                         \
    const std::vector<std::string> nomeados = passos(importado);                                               \
    EXPECT_EQ(nomeados,                                                                                        \
              std::vector<std::string>{"TnMoxDPeSocialGerarEventosIniciaisPeriodicos pCodigoEmpresa=1 "        \
                                       "pCompet=07/2025 pEventoInicialPeriodico=1210"})                        \
        << importado;                                                                                          \
    foraDoEnvio.clear();                                                                                       \
    /* the next export: the refused one stays out, named */                                                    \
    const std::filesystem::path pasta = pasta_ / "depois-da-recusa";                                           \
    const teste_demo::TSaida x = rodar("run TnMoxDPeSocialExportacaoXML" + db +                                \
                                       " pEmpresas=1 pTipoXml=1 pPastaDestino=" + pasta.string());             \
    EXPECT_NE(x.Out.find("[Aviso] 1 transação(ões) recusada(s) pelo eSocial fora da pasta: "),                 \
              std::string::npos)                                                                               \
        << x.Out;                                                                                              \
    EXPECT_NE(x.Out.find(": S-1210 (transação " + s1210 + ")."), std::string::npos) << x.Out;                  \
    EXPECT_FALSE(std::filesystem::exists(                                                                      \
        pasta / "Empresa_0001" /                                                                               \
        ("S-1210_0001_" + std::string(12 - s1210.size(), '0') + s1210 + "_Envio.xml")));                       \
    for (const std::string& c : nomeados) rodarPasso(c);                                                       \
    EXPECT_EQ(transmitir(1), "");                                                                              \
    EXPECT_EQ(leitor->EmVigor(), umaPassada);                                                                  \
  }                                                                                                            \
                                                                                                               \
  /* The closing asked in the run of the month's other events, as the */                                       \
  /* client's page does: September of company 2 pays July's payroll and */                                     \
  /* calculates nothing, and "1210;12991", or "12001;12991" after the */                                       \
  /* payments, close it with no word of a missing calculation or of a month */                                 \
  /* without movement; August processed and its termination paid a day */                                      \
  /* later, "1210;12991" reopens it, records the payment and closes it */                                      \
  /* again, and the closing step does not call that new closing one to */                                      \
  /* withdraw. eSocial takes everything. */                                                                    \
  TEST_F(Fixture, AClosingAskedWithTheMonthsOtherEventsIsNotToldAsMissingOrToWithdraw) {                       \
    CASOS_PROCESSADO_PREAMBULO();                                                                              \
    auto inicio = [&] {                                                                                        \
      sql("UPDATE PERIODOCALCULO SET DATAPGTO = DATE '2025-09-05' WHERE CODIGOEMPRESA = 2 AND "                \
          "CODIGOPERCALCULO = 5");                                                                             \
      EXPECT_EQ(processarMeses(2, {"06/2025", "07/2025", "08/2025"}), "");                                     \
    };                                                                                                         \
    auto semPalavrasErradas = [](const teste_demo::TSaida& s) {                                                \
      for (const char* errado : {"não possuem cálculo", "sem movimento", "já fechada", "retire-o"})            \
        EXPECT_EQ(s.Out.find(errado), std::string::npos) << errado << "\n" << s.Out;                           \
    };                                                                                                         \
    const std::pair<const char*, const char*> pedidos[] = {{"1210;12991", nullptr},                            \
                                                           {"1210", "12001;12991"}};                           \
    bool primeira = true;                                                                                      \
    for (const auto& [primeiro, segundo] : pedidos) {                                                          \
      SCOPED_TRACE(primeiro);                                                                                  \
      if (!primeira) copiaNova();                                                                              \
      primeira = false;                                                                                        \
      inicio();                                                                                                \
      teste_demo::TSaida s = periodicos(2, "09/2025", primeiro);                                               \
      if (segundo != nullptr) {                                                                                \
        semPalavrasErradas(s);                                                                                 \
        s = periodicos(2, "09/2025", segundo);                                                                 \
      }                                                                                                        \
      semPalavrasErradas(s);                                                                                   \
      EXPECT_NE(s.Out.find(" S-1299 1."), std::string::npos) << s.Out;                                         \
      EXPECT_EQ(transmitir(2), "");                                                                            \
      EXPECT_TRUE(leitor->Fechado("2025-09"));                                                                 \
    }                                                                                                          \
    sql("UPDATE RESCISAO SET DATAPGTORESC = DATE '2025-08-26' WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR "    \
        "= 3");                                                                                                \
    const long long antes = ultima(2);                                                                         \
    const teste_demo::TSaida s = periodicos(2, "08/2025", "1210;12991");                                       \
    semPalavrasErradas(s);                                                                                     \
    EXPECT_EQ(depois(2, antes), (std::vector<std::string>{"S-1298 0", "S-1210 0", "S-1299 0"}));               \
    EXPECT_EQ(transmitir(2), "");                                                                              \
    EXPECT_TRUE(leitor->Fechado("2025-08"));                                                                   \
  }
