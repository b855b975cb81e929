/*
 * Drives the demo database through command lines given to the fixture's Rodar, checks the recorded
 * transactions by SQL run inside Ler, then exports XML and parses it back.
 * CASOS_SUCESSAO_ESOCIAL_DEMO expands to the TEST_F cases of a fixture, and the other two macros
 * are statement blocks pasted into those bodies, so they work on the caller's scope. The company 1
 * load declares `s`, which later steps reuse, and the deletion block reads the caller's
 * `fechamentosProcessados`. Steps within a case depend on order: transaction codes are compared as
 * a sequence, so a step moved earlier or later changes what the following checks find.
 */
#pragma once
// The life of a worker's S-1200 after its first generation, on the demo
// through the screens a clerk uses: June's payroll of company 1 and its
// events, then the salary of 1/2 changed and the payroll calculated again
// (the calculation warns of the recorded closing) and the remunerations
// generated again. A pending S-1200 is replaced (one original, the old one
// marked replaced and left out of the export); an unchanged recalculation
// records nothing; a processed one (receipt typed in the manual validation
// screen) is rectified, indRetif 2 with its receipt; one sent and waiting
// for its return is refused naming it. Every exported file is read back
// against the official schema.
#include <algorithm>
#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/ledger/eSocialExclusao.h"
#include "staffdesk/tests/support/CasosArquivosDemo.h"

namespace teste_sucessao {

namespace fs = std::filesystem;

// The S-1200 files of the CPF in an export folder, each checked against the
// official schema: (file name, indRetif, nrRecibo).
struct TArquivoS1200 {
  // All three are copies of text, so they outlive the XML document they came from. IndRetif is "1"
  // for an original and "2" for a rectification. NrRecibo is empty when the event carries no
  // nrRecibo element, because pugixml returns "" for a missing child; a rectification is expected
  // to carry the receipt of the event it corrects.
  std::string Nome, IndRetif, NrRecibo;
};
// Walks the folder, validates each S-1200 it meets and keeps only those whose cpfTrab equals
// `cpf`. Problems are reported with EXPECT and not ASSERT: GoogleTest's fatal assertions need a
// function returning void, and this one returns the list. A bad file therefore fails the test but
// does not stop the walk, and the caller still gets whatever could be read. The first case calls
// it once per export, with a new folder each time, so files of an earlier export cannot be counted
// again.
inline std::vector<TArquivoS1200> ArquivosS1200(const fs::path& pasta, const std::string& cpf) {
  // The schema is the one for evtRemun, the element that an S-1200 carries, in a fixed layout
  // folder. The other cases build the same folder path themselves and append the event's element
  // name, so a change of layout has to reach those paths too. FOLHA_SOURCE_DIR comes from outside
  // this header and must be usable as a string; wrapping it in std::string lets the rest of the
  // path be appended with +.
  const std::string xsd = std::string(FOLHA_SOURCE_DIR) + "/reference/esocial-xsd/v_S_01_03_00/evtRemun.xsd";
  // Holds matches only. A file of another worker is validated on the way but never enters this
  // list, so its size is the number of S-1200 files exported for the one CPF.
  std::vector<TArquivoS1200> r;
  // A recursive_directory_iterator built on a path that does not exist throws. Returning an empty
  // list instead lets an export that created no folder reach the caller's size check, which then
  // fails with a count of 0 against the expected 1 rather than with a filesystem exception.
  if (!fs::exists(pasta)) return r;
  // The walk goes into subfolders, so the result does not depend on how the export arranges its
  // files below the destination. The standard leaves the order of the entries unspecified: a
  // caller that expects more than one file must not rely on positions in the result. The first
  // case reads element 0 only after asserting that the size is 1.
  for (const auto& e : fs::recursive_directory_iterator(pasta)) {
    // rfind with position 0 can match only at the start, which makes it a prefix test: a name
    // starting "S-1200" gives 0 and is kept, while one starting "S-1210", or one with "S-1200"
    // further in, gives npos and is skipped. The regular-file test comes first, so a folder whose
    // name starts that way is not read as a file; its contents are still visited by the walk.
    if (!e.is_regular_file() || e.path().filename().string().rfind("S-1200", 0) != 0) continue;
    // The whole text is kept because it is used three times: for the schema check, for the failure
    // message that prints the offending document, and for the parse below.
    const std::string xml = pl::LerArquivo(e.path().string());
    // An empty string from the validator is the passing result; anything else is shown with the
    // path and the XML. The schema check runs on what ComAssinatura returns, while the parse below
    // reads the exported text itself. It also comes before the CPF filter on purpose of coverage:
    // every S-1200 in the folder has to satisfy the schema, not only those of the worker asked
    // for.
    EXPECT_EQ(teste_retorno_esocial::ValidarContraXSD(teste_retorno_esocial::ComAssinatura(xml), xsd), "")
        << e.path() << "\n" << xml;
    // Owns the parsed tree. The nodes taken from it below are light handles, and the text from
    // child_value points into its memory, so none of them may be kept past this iteration. A new
    // document per file also means that nothing of the previous file can be read by mistake.
    pugi::xml_document doc;
    // A parse failure is recorded and the loop goes on. That does not crash the lines below, since
    // pugixml answers a lookup on a missing node with a null node and its text with "". If no
    // cpfTrab can be read, the comparison with a real CPF fails and the file is left out of the
    // result.
    EXPECT_TRUE(doc.load_string(xml.c_str())) << e.path();
    // pugixml compares element names as written and does not resolve namespaces. A default xmlns
    // on these elements makes no difference, but a prefixed name such as "x:evtRemun" would not be
    // found and would leave `ev` null.
    const pugi::xml_node ev = doc.child("eSocial").child("evtRemun");
    // The texts must be equal character for character, so `cpf` has to come without padding: one
    // trailing blank would drop every file of the worker. The first case trims the database value
    // before passing it. It must not be empty either, because an event without cpfTrab also reads
    // as "" and would then match.
    if (std::string(ev.child("ideTrabalhador").child_value("cpfTrab")) != cpf) continue;
    // Both fields kept from the XML sit in this group: indRetif and, for a rectification,
    // nrRecibo. If the group were missing, both would read as "" and the caller's comparison with
    // "1" or "2" would fail.
    const pugi::xml_node ide = ev.child("ideEvento");
    // The initializers follow the field order of TArquivoS1200; as all three are strings, swapping
    // two would still compile. The char pointers become std::string here, before `doc` is
    // destroyed. The name is kept because it tells which transaction was exported: the first case
    // looks in it for the code padded with zeros to 12 digits between underscores, so code 345 is
    // searched as "_000000000345_".
    r.push_back({e.path().filename().string(), ide.child_value("indRetif"), ide.child_value("nrRecibo")});
  }
  // Empty means either that the folder does not exist or that no S-1200 in it belongs to the CPF;
  // the caller cannot tell these apart from the list alone.
  return r;
}

}  // namespace teste_sucessao

// The start of several cases: June calculated, company 1's initial
// events and its later admissions recorded (the fixture's members).
#define CASOS_SUCESSAO_CARGA_EMPRESA_1()                                                                       \
    ASSERT_EQ(Calcular(1).Codigo, 0);                                                                          \
    teste_demo::TSaida s = Rodar("run TnMoxDPeSocialGerarEventosIniciais --db " + Especificacao() +            \
                                 " pCodigoEmpresa=1 pTipoEvento=0 'pEventoInicialTabela=1000;1005;1010;1020'" \
                                 " pEventoInicialNaoPeriodico=2200 pDataLimite=01/06/2025 --yes");             \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    for (const auto& [e, k] : teste_demo::kAdmissoesAposObrigacaoDemo) {                                       \
      if (e != 1) continue;                                                                                    \
      s = Rodar("run TnMoxDPeSocialGerarEventosIniciais --db " + Especificacao() +                             \
                " pCodigoEmpresa=1 pTipoEvento=2 pEventoInicialNaoPeriodico=2200 pDataLimite=01/06/2025"       \
                " pCodigoFuncContr=" + std::to_string(k) + " --yes");                                          \
      ASSERT_EQ(s.Codigo, 0) << k << ": " << s.Out << s.Err;                                                   \
    }

// The deletion of 1/6 after its June remuneration was rectified twice and
// its July payment recorded, every event processed, and the two months'
// closings processed or not (`fechamentosProcessados`, in the caller).
#define CASO_EXCLUSAO_ULTIMOS_RECIBOS()                                                                        \
    CASOS_SUCESSAO_CARGA_EMPRESA_1();                                                                          \
    auto linhas = [&](const std::string& sql) {                                                                \
      std::vector<std::string> r;                                                                              \
      Ler([&] {                                                                                                \
        auto d = pl::ExecutarSQL(sql);                                                                         \
        for (d->First(); !d->Eof(); d->Next()) r.push_back(pl::Trim(d->Fields(0)->AsString()));                \
      });                                                                                                      \
      return r;                                                                                                \
    };                                                                                                         \
    const std::string cpf = linhas(                                                                            \
        "SELECT P.CPFFUNC FROM FUNCCONTRATO F JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = "                      \
        "F.CODIGOFUNCPESSOA WHERE F.CODIGOEMPRESA = 1 AND F.CODIGOFUNCCONTR = 6")[0];                          \
    const std::string gerar = "run TnMoxDPeSocialGerarEventosIniciaisPeriodicos --db " + Especificacao() +     \
                              " pCodigoEmpresa=1 --yes ";                                                      \
    int n = 700;                                                                                               \
    auto processar = [&](const std::string& transacao) {                                                       \
      const std::string recibo = "1.1.0000000000000000" + std::to_string(++n);                                 \
      const teste_demo::TSaida v =                                                                             \
          Rodar("--var gCodigoEmpresa=1 run TnMoxDPeSocialValidarManualmente --db " + Especificacao() +        \
                " pCodigoEmpresa=1 pcodigoeSocialTransacao=" + transacao +                                     \
                " 'pDataEnvio=05/08/2025 10:00:00' pNumeroRecibo=" + recibo + " pVersaoLeiauteeSocial=12 --yes"); \
      EXPECT_EQ(v.Codigo, 0) << v.Out << v.Err;                                                                \
      return recibo;                                                                                           \
    };                                                                                                         \
    auto doTrabalhador = [&](const char* evento) {                                                             \
      return linhas(std::string("SELECT T.CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO T JOIN "                \
                                "ESOCIALDADOSS") +                                                             \
                    (evento + 2) +                                                                             \
                    " D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = "                  \
                    "T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOEMPRESA = 1 AND T.EVENTO = '" +                    \
                    evento + "' AND D.CPFFUNC = '" + cpf + "' AND T.STATUS IN (0, 8) ORDER BY 1");             \
    };                                                                                                         \
    ASSERT_EQ((s = Rodar(gerar + "pCompet=06/2025 pEventoInicialPeriodico=12001")).Codigo, 0) << s.Out;        \
    /* June's remuneration processed, then rectified twice, each processed */                                  \
    std::string recibo = processar(doTrabalhador("S-1200").back());                                            \
    for (int i = 0; i < 2; ++i) {                                                                              \
      Ler([&] {                                                                                                \
        pl::TTransacao t;                                                                                      \
        pl::ExecutarSQLDireto("UPDATE FUNCSALARIO SET VALORSAL = VALORSAL + 100 WHERE CODIGOEMPRESA = 1 "      \
                              "AND CODIGOFUNCCONTR = 6");                                                      \
        t.Commit();                                                                                            \
      });                                                                                                      \
      ASSERT_EQ((s = Calcular(1, 2, "'Funcs=6'")).Codigo, 0) << s.Out << s.Err;                                \
      ASSERT_EQ((s = Rodar(gerar + "pCompet=06/2025 pEventoInicialPeriodico=12001")).Codigo, 0) << s.Out;      \
      const std::vector<std::string> r = doTrabalhador("S-1200");                                              \
      ASSERT_EQ(r.size(), static_cast<std::size_t>(i + 2));                                                    \
      recibo = processar(r.back());                                                                            \
    }                                                                                                          \
    const std::string reciboRemuneracao = recibo;                                                              \
    /* July's payment, and the two months' closings */                                                         \
    ASSERT_EQ((s = Rodar(gerar + "pCompet=07/2025 pEventoInicialPeriodico=1210")).Codigo, 0) << s.Out;         \
    const std::string reciboPagamento = processar(doTrabalhador("S-1210").back());                             \
    for (const char* c : {"06/2025", "07/2025"})                                                               \
      ASSERT_EQ((s = Rodar("--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN) + " " + gerar + "pCompet=" + c + \
                           " pEventoInicialPeriodico=12991"))                                                  \
                    .Codigo,                                                                                   \
                0)                                                                                             \
          << s.Out << s.Err;                                                                                   \
    const std::vector<std::string> fechamentos = linhas(                                                       \
        "SELECT CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND EVENTO = "            \
        "'S-1299' AND STATUS = 0 ORDER BY 1");                                                                 \
    ASSERT_EQ(fechamentos.size(), 2u);                                                                         \
    if (fechamentosProcessados)                                                                                \
      for (const std::string& f : fechamentos) processar(f);                                                   \
    const std::string antes = linhas("SELECT MAX(CODIGOESOCIALTRANSACAO) FROM ESOCIALTRANSACAO")[0];           \
                                                                                                               \
    s = Rodar("--db " + Especificacao() +                                                                      \
              " run TnMoxDPExcluirFunc --selecao CodigoEmpresa=1 CodigoFuncContr=6 --yes");                    \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    /* What was recorded, in transaction order, per period. */                                                 \
    const std::vector<std::string> depois = linhas(                                                            \
        "SELECT T.EVENTO || ' ' || COALESCE(CAST(EXTRACT(MONTH FROM COALESCE(A.COMPET, B.COMPET, "             \
        "C.COMPET)) AS VARCHAR(2)), '-') FROM ESOCIALTRANSACAO T LEFT JOIN ESOCIALDADOSS1298 A ON "            \
        "A.CODIGOEMPRESA = T.CODIGOEMPRESA AND A.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO LEFT "      \
        "JOIN ESOCIALDADOSS1299 B ON B.CODIGOEMPRESA = T.CODIGOEMPRESA AND B.CODIGOESOCIALTRANSACAO = "        \
        "T.CODIGOESOCIALTRANSACAO LEFT JOIN ESOCIALDADOSS3000 C ON C.CODIGOEMPRESA = T.CODIGOEMPRESA AND "     \
        "C.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOEMPRESA = 1 AND "                   \
        "T.CODIGOESOCIALTRANSACAO > " +                                                                        \
        antes + " AND T.EVENTO <> 'S-3000' OR (T.CODIGOEMPRESA = 1 AND T.CODIGOESOCIALTRANSACAO > " + antes +  \
        " AND C.EVENTOEXCLUIDO IN ('S-1200', 'S-1210')) ORDER BY T.CODIGOESOCIALTRANSACAO");                   \
    const std::vector<std::string> esperado =                                                                  \
        fechamentosProcessados                                                                                 \
            ? std::vector<std::string>{"S-1298 7", "S-3000 7", "S-1299 7", "S-1298 6", "S-3000 6", "S-1299 6"} \
            : std::vector<std::string>{"S-3000 7", "S-1299 7", "S-3000 6", "S-1299 6"};                        \
    EXPECT_EQ(depois, esperado);                                                                               \
    /* the pending closings replaced, none left before an exclusion */                                         \
    if (!fechamentosProcessados) {                                                                             \
      for (const std::string& f : fechamentos) {                                                               \
        EXPECT_EQ(linhas("SELECT STATUS FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND "                    \
                         "CODIGOESOCIALTRANSACAO = " + f),                                                     \
                  std::vector<std::string>{"5"});                                                              \
      }                                                                                                        \
    }                                                                                                          \
    const std::filesystem::path pasta = pasta_ / (fechamentosProcessados ? "processados" : "pendentes");       \
    s = Rodar("run TnMoxDPeSocialExportacaoXML --db " + Especificacao() +                                      \
              " pEmpresas=1 pTipoXml=1 'pEventos=S-1298;S-1299;S-3000' pPastaDestino=" + pasta.string());      \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    std::vector<std::string> excluidos;                                                                        \
    for (const auto& e : std::filesystem::recursive_directory_iterator(pasta)) {                               \
      if (!e.is_regular_file()) continue;                                                                      \
      const std::string xml = pl::LerArquivo(e.path().string());                                               \
      pugi::xml_document doc;                                                                                  \
      ASSERT_TRUE(doc.load_string(xml.c_str())) << e.path();                                                   \
      const pugi::xml_node ev = doc.child("eSocial").find_child(                                               \
          [](const pugi::xml_node& x) { return x.type() == pugi::node_element; });                             \
      EXPECT_EQ(teste_retorno_esocial::ValidarContraXSD(teste_retorno_esocial::ComAssinatura(xml),             \
                                                        std::string(FOLHA_SOURCE_DIR) +                        \
                                                            "/reference/esocial-xsd/v_S_01_03_00/" +           \
                                                            ev.name() + ".xsd"),                               \
                "")                                                                                            \
          << e.path() << "\n"                                                                                  \
          << xml;                                                                                              \
      if (std::string(ev.name()) != "evtExclusao") continue;                                                   \
      const pugi::xml_node info = ev.child("infoExclusao");                                                    \
      if (std::string(info.child("ideTrabalhador").child_value("cpfTrab")) != cpf) continue;                   \
      excluidos.push_back(std::string(info.child_value("tpEvento")) + " " +                                    \
                          info.child("ideFolhaPagto").child_value("perApur") + " " +                           \
                          info.child_value("nrRecEvt"));                                                       \
    }                                                                                                          \
    std::sort(excluidos.begin(), excluidos.end());                                                             \
    EXPECT_EQ(excluidos, (std::vector<std::string>{"S-1200 2025-06 " + reciboRemuneracao,                      \
                                                   "S-1210 2025-07 " + reciboPagamento}));

// Expand once per fixture: test names are fixed, so a second expansion with the same one would
// clash. Comments inside must be block comments, since the backslashes join everything into one
// line and a // would swallow the rest. STATUS values used: 0 pending, 5 replaced, 7 sent and
// awaiting return, 8 processed, 13 withdrawn. In the first case `transacoes` gives "code status
// rectified": with codes 10, 11 and 12, replacing then rectifying ends as "10 5 -", "11 8 -", "12
// 0 11". Cases expanding the company 1 load must not declare their own `s`.
#define CASOS_SUCESSAO_ESOCIAL_DEMO(Fixture)                                                                   \
  TEST_F(Fixture, ARecalculationReplacesThePendingS1200AndRectifiesTheProcessedOne) {                          \
    CASOS_SUCESSAO_CARGA_EMPRESA_1();                                                                          \
    const std::string periodicos = "--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN) +                     \
                                   " run TnMoxDPeSocialGerarEventosIniciaisPeriodicos --db " +                 \
                                   Especificacao() + " pCodigoEmpresa=1 pCompet=06/2025 --yes ";               \
    s = Rodar(periodicos + "'pEventoInicialPeriodico=12001;12991'");                                           \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    std::string cpf;                                                                                           \
    /* The S-1200 of 1/2 of June: (code, status, rectified) each, oldest first. */                             \
    auto transacoes = [&] {                                                                                    \
      std::vector<std::string> r;                                                                              \
      Ler([&] {                                                                                                \
        cpf = pl::Trim(                                                                                        \
            pl::ExecutarSQL("SELECT P.CPFFUNC FROM FUNCCONTRATO F JOIN FUNCPESSOA P ON "                       \
                            "P.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA WHERE F.CODIGOEMPRESA = 1 AND "           \
                            "F.CODIGOFUNCCONTR = 2")                                                           \
                ->Fields(0)                                                                                    \
                ->AsString());                                                                                 \
        auto d = pl::ExecutarSQL(                                                                              \
            "SELECT T.CODIGOESOCIALTRANSACAO, T.STATUS, T.CODIGOESOCIALTRANSACAORETIF FROM "                   \
            "ESOCIALTRANSACAO T "                                                                              \
            "JOIN ESOCIALDADOSS1200 D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = "    \
            "T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOEMPRESA = 1 AND D.CPFFUNC = :CPF AND D.COMPET = DATE "     \
            "'2025-06-01' ORDER BY 1",                                                                         \
            pl::VarArrayOf({cpf}));                                                                            \
        for (d->First(); !d->Eof(); d->Next())                                                                 \
          r.push_back(d->Fields(0)->AsString() + " " + d->Fields(1)->AsString() + " " +                        \
                      (d->Fields(2)->IsNull() ? std::string("-") : d->Fields(2)->AsString()));                 \
      });                                                                                                      \
      return r;                                                                                                \
    };                                                                                                         \
    auto codigo = [](const std::string& linha) { return linha.substr(0, linha.find(' ')); };                   \
    auto salario = [&](double valor) {                                                                         \
      Ler([&] {                                                                                                \
        pl::TTransacao t;                                                                                      \
        pl::ExecutarSQLDireto(                                                                                 \
            "DELETE FROM FUNCSALARIO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2 AND "                     \
            "DATAINICIAL = DATE '2025-06-01'");                                                                \
        pl::ExecutarSQLDireto(                                                                                 \
            "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, "                      \
            "TIPOSALARIO, VALORSAL) VALUES (1, 2, DATE '2025-06-01', 1, 1, :V)",                               \
            pl::VarArrayOf({valor}));                                                                          \
        t.Commit();                                                                                            \
      });                                                                                                      \
    };                                                                                                         \
    int exportacoes = 0;                                                                                       \
    auto exportar = [&] {                                                                                      \
      const std::filesystem::path pasta = pasta_ / ("exportacao" + std::to_string(++exportacoes));             \
      const teste_demo::TSaida e =                                                                             \
          Rodar("run TnMoxDPeSocialExportacaoXML --db " + Especificacao() +                                    \
                " pEmpresas=1 pTipoXml=1 pEventos=S-1200 pPastaDestino=" + pasta.string());                    \
      EXPECT_EQ(e.Codigo, 0) << e.Out << e.Err;                                                                \
      return teste_sucessao::ArquivosS1200(pasta, cpf);                                                        \
    };                                                                                                         \
    const std::vector<std::string> primeira = transacoes();                                                    \
    ASSERT_EQ(primeira.size(), 1u);                                                                            \
    const std::string a = codigo(primeira[0]);                                                                 \
    EXPECT_EQ(primeira[0], a + " 0 -");                                                                        \
    std::string fechamento;                                                                                    \
    Ler([&] {                                                                                                  \
      fechamento = pl::ExecutarSQL(                                                                            \
                       "SELECT MAX(CODIGOESOCIALTRANSACAO) FROM ESOCIALTRANSACAO WHERE "                       \
                       "CODIGOEMPRESA = 1 AND EVENTO = 'S-1299'")                                              \
                       ->Fields(0)                                                                             \
                       ->AsString();                                                                           \
    });                                                                                                        \
    ASSERT_FALSE(fechamento.empty());                                                                          \
    /* The S-1299 of June of company 1: (code, status) each, oldest first. */                                  \
    auto fechamentosDoMes = [&] {                                                                              \
      std::vector<std::string> r;                                                                              \
      Ler([&] {                                                                                                \
        auto d = pl::ExecutarSQL(                                                                              \
            "SELECT CODIGOESOCIALTRANSACAO, STATUS FROM ESOCIALTRANSACAO WHERE "                               \
            "CODIGOEMPRESA = 1 AND EVENTO = 'S-1299' ORDER BY 1");                                             \
        for (d->First(); !d->Eof(); d->Next())                                                                 \
          r.push_back(d->Fields(0)->AsString() + " " + d->Fields(1)->AsString());                              \
      });                                                                                                      \
      return r;                                                                                                \
    };                                                                                                         \
                                                                                                               \
    /* (1) Pending: the recalculation warns of the recorded closing; the */                                    \
    /* new S-1200 replaces the pending one, an original still. */                                              \
    salario(4000.00);                                                                                          \
    s = Calcular(1, 2, "'Funcs=2'");                                                                           \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    EXPECT_NE((s.Out + s.Err)                                                                                  \
                  .find("(S-1299) da competência 06/2025 da empresa 1 está gravado (transação " +              \
                        fechamento + ")"),                                                                     \
              std::string::npos)                                                                               \
        << s.Out << s.Err;                                                                                     \
    s = Rodar(periodicos + "pEventoInicialPeriodico=12001");                                                   \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    std::vector<std::string> t = transacoes();                                                                 \
    ASSERT_EQ(t.size(), 2u);                                                                                   \
    const std::string b = codigo(t[1]);                                                                        \
    EXPECT_EQ(t, (std::vector<std::string>{a + " 5 -", b + " 0 -"}));                                          \
    EXPECT_NE(                                                                                                 \
        s.Out.find("1 evento(s) ainda não enviado(s) substituído(s) por um novo, de valores diferentes: "    \
                   "S-1200 do CPF " +                                                                          \
                   cpf + " de 06/2025 (transação " + a + ", substituída pela " + b + ")."),                    \
        std::string::npos)                                                                                     \
        << s.Out;                                                                                              \
    auto arquivos = exportar();                                                                                \
    ASSERT_EQ(arquivos.size(), 1u);                                                                            \
    EXPECT_NE(arquivos[0].Nome.find("_" + std::string(12 - b.size(), '0') + b + "_"), std::string::npos)       \
        << arquivos[0].Nome;                                                                                   \
    EXPECT_EQ(arquivos[0].IndRetif, "1");                                                                      \
    EXPECT_NE(s.Out.find("o fechamento S-1299 (transação " + fechamento +                                      \
                         "), ainda não enviado, foi "                                                         \
                         "substituído pelo novo fechamento"),                                                  \
              std::string::npos)                                                                               \
        << s.Out;                                                                                              \
    {                                                                                                          \
      const std::vector<std::string> f = fechamentosDoMes();                                                   \
      ASSERT_EQ(f.size(), 2u);                                                                                 \
      EXPECT_EQ(f[0], fechamento + " 5");                                                                      \
      EXPECT_GT(std::stoll(f[1].substr(0, f[1].find(' '))), std::stoll(b));                                    \
    }                                                                                                          \
                                                                                                               \
    /* (2) Calculated again with nothing changed: nothing recorded. */                                         \
    ASSERT_EQ(Calcular(1, 2, "'Funcs=2'").Codigo, 0);                                                          \
    ASSERT_EQ(Rodar(periodicos + "pEventoInicialPeriodico=12001").Codigo, 0);                                  \
    EXPECT_EQ(transacoes(), t);                                                                                \
                                                                                                               \
    /* (3) Processed (the receipt typed by the clerk): rectified. */                                           \
    const std::string recibo = "1.1.0000000000000000071";                                                      \
    s = Rodar("--var gCodigoEmpresa=1 run TnMoxDPeSocialValidarManualmente --db " + Especificacao() +          \
              " pCodigoEmpresa=1 pcodigoeSocialTransacao=" + b +                                               \
              " 'pDataEnvio=05/07/2025 10:00:00' pNumeroRecibo=" + recibo +                                    \
              " pVersaoLeiauteeSocial=12 --yes");                                                              \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    /* June's net paid in July: that S-1210 processed too. */                                                  \
    s = Rodar("run TnMoxDPeSocialGerarEventosIniciaisPeriodicos --db " + Especificacao() +                     \
              " pCodigoEmpresa=1 pCompet=07/2025 pEventoInicialPeriodico=1210 --yes");                         \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    std::string pagamento;                                                                                     \
    Ler([&] {                                                                                                  \
      pagamento = pl::ExecutarSQL(                                                                             \
                      "SELECT MAX(T.CODIGOESOCIALTRANSACAO) FROM ESOCIALTRANSACAO T JOIN "                     \
                      "ESOCIALDADOSS1210 D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND "                          \
                      "D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOEMPRESA = 1 "         \
                      "AND D.CPFFUNC = :CPF",                                                                  \
                      pl::VarArrayOf({cpf}))                                                                   \
                      ->Fields(0)                                                                              \
                      ->AsString();                                                                            \
    });                                                                                                        \
    ASSERT_FALSE(pagamento.empty());                                                                           \
    s = Rodar("--var gCodigoEmpresa=1 run TnMoxDPeSocialValidarManualmente --db " + Especificacao() +          \
              " pCodigoEmpresa=1 pcodigoeSocialTransacao=" + pagamento +                                       \
              " 'pDataEnvio=05/08/2025 10:00:00' pNumeroRecibo=1.1.0000000000000000073 "                       \
              "pVersaoLeiauteeSocial=12 --yes");                                                               \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    salario(4100.00);                                                                                          \
    ASSERT_EQ(Calcular(1, 2, "'Funcs=2'").Codigo, 0);                                                          \
    s = Rodar(periodicos + "pEventoInicialPeriodico=12001");                                                   \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    t = transacoes();                                                                                          \
    ASSERT_EQ(t.size(), 3u);                                                                                   \
    /* the payment that declared the old net stays as declared, and is named */                                \
    EXPECT_NE(s.Out.find("A remuneração (S-1200) do CPF " + cpf + " de 06/2025 foi retificada (transação " +   \
                         codigo(t[2]) +                                                                        \
                         "); o pagamento já processado pelo eSocial que a declarou fica como foi "            \
                         "declarado: S-1210 de 07/2025 (transação " +                                          \
                         pagamento + ")."),                                                                    \
              std::string::npos)                                                                               \
        << s.Out;                                                                                              \
    const std::string c = codigo(t[2]);                                                                        \
    EXPECT_EQ(t, (std::vector<std::string>{a + " 5 -", b + " 8 -", c + " 0 " + b}));                           \
    /* the processed one is not sent again: only the rectification */                                          \
    arquivos = exportar();                                                                                     \
    ASSERT_EQ(arquivos.size(), 1u);                                                                            \
    EXPECT_NE(arquivos[0].Nome.find("_" + std::string(12 - c.size(), '0') + c + "_"), std::string::npos)       \
        << arquivos[0].Nome;                                                                                   \
    EXPECT_EQ(arquivos[0].IndRetif, "2");                                                                      \
    EXPECT_EQ(arquivos[0].NrRecibo, recibo);                                                                   \
    /* each new S-1200 came after the pending closing: replaced each time */                                   \
    /* by a new one after it, the last one after every periodic event */                                       \
    const std::vector<std::string> fechamentos = fechamentosDoMes();                                           \
    ASSERT_EQ(fechamentos.size(), 3u);                                                                         \
    EXPECT_EQ(fechamentos[0], fechamento + " 5");                                                              \
    EXPECT_EQ(fechamentos[1].substr(fechamentos[1].find(' ')), " 5");                                          \
    EXPECT_EQ(fechamentos[2].substr(fechamentos[2].find(' ')), " 0");                                          \
    fechamento = fechamentos[2].substr(0, fechamentos[2].find(' '));                                           \
    EXPECT_GT(std::stoll(fechamento), std::stoll(c));                                                          \
                                                                                                               \
    /* (4) Sent and waiting for its return: refused, naming it. */                                             \
    Ler([&] {                                                                                                  \
      pl::TTransacao x;                                                                                        \
      pl::ExecutarSQLDireto(                                                                                   \
          "UPDATE ESOCIALTRANSACAO SET STATUS = 7 WHERE CODIGOEMPRESA = 1 AND "                                \
          "CODIGOESOCIALTRANSACAO = " +                                                                        \
          c);                                                                                                  \
      x.Commit();                                                                                              \
    });                                                                                                        \
    salario(4200.00);                                                                                          \
    ASSERT_EQ(Calcular(1, 2, "'Funcs=2'").Codigo, 0);                                                          \
    s = Rodar(periodicos + "pEventoInicialPeriodico=12001");                                                   \
    EXPECT_EQ(s.Codigo, 2) << "nada gravado, só a recusa";                                                     \
    EXPECT_NE(s.Err.find("Nenhum evento gravado: 1 evento(s) recusado(s)"), std::string::npos) << s.Err;       \
    EXPECT_NE(                                                                                                 \
        s.Out.find("a transação " + c + " do mesmo evento foi enviada ao eSocial e aguarda o retorno"),        \
        std::string::npos)                                                                                     \
        << s.Out << s.Err;                                                                                     \
    EXPECT_EQ(transacoes().size(), 3u);                                                                        \
                                                                                                               \
    /* (5) The closing processed: generating it again records nothing and */                                   \
    /* says why. */                                                                                            \
    s = Rodar(                                                                                                 \
        "--var gCodigoEmpresa=1 run TnMoxDPeSocialValidarManualmente --db " + Especificacao() +                \
        " pCodigoEmpresa=1 pcodigoeSocialTransacao=" + fechamento +                                            \
        " 'pDataEnvio=05/07/2025 10:00:00' pNumeroRecibo=1.1.0000000000000000072 pVersaoLeiauteeSocial=12"     \
        " --yes");                                                                                             \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    s = Rodar(periodicos + "pEventoInicialPeriodico=12991");                                                   \
    EXPECT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    EXPECT_NE(                                                                                                 \
        s.Out.find("1 fechamento(s) (S-1299) não gerado(s) de novo: a competência já está fechada por um " \
                   "fechamento processado pelo eSocial, sem reabertura (S-1298) depois dele (empresa e "       \
                   "competência: 1 06/2025)."),                                                                \
        std::string::npos)                                                                                     \
        << s.Out;                                                                                              \
  }                                                                                                            \
                                                                                                               \
  /* The rectification screen over 1/2's processed June remuneration and */                                    \
  /* July payment after a salary change: both rectified in one run, and no */                                  \
  /* word that the payment stays as declared; asked again while the */                                         \
  /* rectifications wait to be sent, it says they are replaced by */                                           \
  /* generating again. Every file read back against the official schemas. */                                   \
  TEST_F(Fixture, ARectificationOfARemunerationAndItsPaymentSaysOnlyWhatItDoes) {                              \
    CASOS_SUCESSAO_CARGA_EMPRESA_1();                                                                          \
    const std::string gerar = "run TnMoxDPeSocialGerarEventosIniciaisPeriodicos --db " + Especificacao() +     \
                              " pCodigoEmpresa=1 --yes ";                                                      \
    ASSERT_EQ((s = Rodar(gerar + "pCompet=06/2025 pEventoInicialPeriodico=12001")).Codigo, 0) << s.Out;        \
    ASSERT_EQ((s = Rodar(gerar + "pCompet=07/2025 pEventoInicialPeriodico=1210")).Codigo, 0) << s.Out;         \
    auto linhas = [&](const std::string& sql) {                                                                \
      std::vector<std::string> r;                                                                              \
      Ler([&] {                                                                                                \
        auto d = pl::ExecutarSQL(sql);                                                                         \
        for (d->First(); !d->Eof(); d->Next()) r.push_back(pl::Trim(d->Fields(0)->AsString()));                \
      });                                                                                                      \
      return r;                                                                                                \
    };                                                                                                         \
    const std::string cpf = linhas(                                                                            \
        "SELECT P.CPFFUNC FROM FUNCCONTRATO F JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA "   \
        "WHERE F.CODIGOEMPRESA = 1 AND F.CODIGOFUNCCONTR = 2")[0];                                             \
    std::vector<std::string> doTrabalhador;                                                                    \
    for (const char* ev : {"S-1200", "S-1210"})                                                                \
      doTrabalhador.push_back(                                                                                 \
          linhas(std::string("SELECT MAX(T.CODIGOESOCIALTRANSACAO) FROM ESOCIALTRANSACAO "                     \
                             "T JOIN ESOCIALDADOSS") +                                                         \
                 (ev + 2) +                                                                                    \
                 " D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO "                       \
                 "= T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOEMPRESA = 1 AND D.CPFFUNC = '" +                    \
                 cpf + "'")[0]);                                                                               \
    int n = 800;                                                                                               \
    for (const std::string& t : doTrabalhador) {                                                               \
      s = Rodar("--var gCodigoEmpresa=1 run TnMoxDPeSocialValidarManualmente --db " + Especificacao() +        \
                " pCodigoEmpresa=1 pcodigoeSocialTransacao=" + t +                                             \
                " 'pDataEnvio=05/08/2025 10:00:00' pNumeroRecibo=1.1.0000000000000000" +                       \
                std::to_string(++n) + " pVersaoLeiauteeSocial=12 --yes");                                      \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    }                                                                                                          \
    Ler([&] {                                                                                                  \
      pl::TTransacao t;                                                                                        \
      pl::ExecutarSQLDireto(                                                                                   \
          "UPDATE FUNCSALARIO SET VALORSAL = VALORSAL + 100 WHERE CODIGOEMPRESA = 1 AND "                      \
          "CODIGOFUNCCONTR = 2");                                                                              \
      t.Commit();                                                                                              \
    });                                                                                                        \
    ASSERT_EQ((s = Calcular(1, 2, "'Funcs=2'")).Codigo, 0) << s.Out << s.Err;                                  \
    const std::string retificar = "run TnMoxDPRetificacaoESocialTransacao --selecao CodigoEmpresa=1 --db " +   \
                                  Especificacao() +                                                            \
                                  " pCodigoEmpresa=1 pCodigoFuncContr=2 " /* the contract's every event */     \
                                  "--yes";                                                                     \
    s = Rodar(retificar);                                                                                      \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    EXPECT_NE(s.Out.find("2 transação(ões) retificada(s); 0 sem alteração."), std::string::npos) << s.Out;     \
    EXPECT_EQ(s.Out.find("fica como foi declarado"), std::string::npos) << s.Out;                              \
    const std::vector<std::string> novas = linhas(                                                             \
        "SELECT EVENTO || ' ' || CAST(CODIGOESOCIALTRANSACAORETIF AS VARCHAR(20)) FROM ESOCIALTRANSACAO "      \
        "WHERE CODIGOEMPRESA = 1 AND CODIGOESOCIALTRANSACAORETIF IS NOT NULL ORDER BY "                        \
        "CODIGOESOCIALTRANSACAO");                                                                             \
    EXPECT_EQ(novas,                                                                                           \
              (std::vector<std::string>{"S-1200 " + doTrabalhador[0], "S-1210 " + doTrabalhador[1]}));         \
    const std::filesystem::path pasta = pasta_ / "retificacao";                                                \
    s = Rodar("run TnMoxDPeSocialExportacaoXML --db " + Especificacao() +                                      \
              " pEmpresas=1 pTipoXml=1 'pEventos=S-1200;S-1210' pPastaDestino=" + pasta.string());             \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    int retificacoes = 0;                                                                                      \
    for (const auto& e : std::filesystem::recursive_directory_iterator(pasta)) {                               \
      if (!e.is_regular_file()) continue;                                                                      \
      const std::string xml = pl::LerArquivo(e.path().string());                                               \
      pugi::xml_document doc;                                                                                  \
      ASSERT_TRUE(doc.load_string(xml.c_str())) << e.path();                                                   \
      const pugi::xml_node ev = doc.child("eSocial").find_child(                                               \
          [](const pugi::xml_node& x) { return x.type() == pugi::node_element; });                             \
      EXPECT_EQ(                                                                                               \
          teste_retorno_esocial::ValidarContraXSD(                                                             \
              teste_retorno_esocial::ComAssinatura(xml),                                                       \
              std::string(FOLHA_SOURCE_DIR) + "/reference/esocial-xsd/v_S_01_03_00/" + ev.name() + ".xsd"),    \
          "")                                                                                                  \
          << e.path();                                                                                         \
      retificacoes += std::string(ev.child("ideEvento").child_value("indRetif")) == "2" ? 1 : 0;               \
    }                                                                                                          \
    EXPECT_EQ(retificacoes, 2);                                                                                \
    /* again, with the rectifications waiting to be sent */                                                    \
    s = Rodar(retificar);                                                                                      \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    EXPECT_NE(s.Out.find("0 transação(ões) retificada(s); 0 sem alteração."), std::string::npos) << s.Out;     \
    EXPECT_NE(s.Out.find("Transação(ões) ainda não enviada(s) ao eSocial, não retificada(s): "),               \
              std::string::npos)                                                                               \
        << s.Out;                                                                                              \
    EXPECT_NE(s.Out.find("Um evento pendente não é retificado: gerado de novo"), std::string::npos)            \
        << s.Out;                                                                                              \
  }                                                                                                            \
                                                                                                               \
  /* A closing sent and waiting for its return (no screen records the */                                       \
  /* sending: its status set as the transmitter sets it): a change and the */                                  \
  /* S-1200 generation are refused naming that closing; it stays sent and */                                   \
  /* no closing is recorded after it. */                                                                       \
  TEST_F(Fixture, AnS1200AfterAClosingSentAndWaitingIsRefusedNamingTheClosing) {                               \
    CASOS_SUCESSAO_CARGA_EMPRESA_1();                                                                          \
    const std::string periodicos = "--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN) +                     \
                                   " run TnMoxDPeSocialGerarEventosIniciaisPeriodicos --db " +                 \
                                   Especificacao() + " pCodigoEmpresa=1 pCompet=06/2025 --yes ";               \
    s = Rodar(periodicos + "'pEventoInicialPeriodico=12001;12991'");                                           \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    auto linhas = [&](const std::string& sql) {                                                                \
      std::vector<std::string> r;                                                                              \
      Ler([&] {                                                                                                \
        auto d = pl::ExecutarSQL(sql);                                                                         \
        for (d->First(); !d->Eof(); d->Next()) r.push_back(pl::Trim(d->Fields(0)->AsString()));                \
      });                                                                                                      \
      return r;                                                                                                \
    };                                                                                                         \
    const std::vector<std::string> fechamentos = linhas(                                                       \
        "SELECT CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND EVENTO = "            \
        "'S-1299'");                                                                                           \
    ASSERT_EQ(fechamentos.size(), 1u);                                                                         \
    const std::string fechamento = fechamentos[0];                                                             \
    const std::string s1200 =                                                                                  \
        "SELECT CAST(CODIGOESOCIALTRANSACAO AS VARCHAR(20)) || ' ' || CAST(STATUS AS VARCHAR(5)) FROM "        \
        "ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND EVENTO IN ('S-1200', 'S-1299') ORDER BY "                \
        "CODIGOESOCIALTRANSACAO";                                                                              \
    Ler([&] {                                                                                                  \
      pl::TTransacao x;                                                                                        \
      pl::ExecutarSQLDireto(                                                                                   \
          "UPDATE ESOCIALTRANSACAO SET STATUS = 7 WHERE CODIGOEMPRESA = 1 AND CODIGOESOCIALTRANSACAO = " +     \
          fechamento);                                                                                         \
      x.Commit();                                                                                              \
    });                                                                                                        \
    const std::vector<std::string> antes = linhas(s1200);                                                      \
    Ler([&] {                                                                                                  \
      pl::TTransacao t;                                                                                        \
      pl::ExecutarSQLDireto(                                                                                   \
          "UPDATE FUNCSALARIO SET VALORSAL = VALORSAL + 100 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = "    \
          "2");                                                                                                \
      t.Commit();                                                                                              \
    });                                                                                                        \
    /* the calculation's warning gives the refusal's advice */                                                 \
    s = Calcular(1, 2, "'Funcs=2'");                                                                           \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    EXPECT_NE(                                                                                                 \
        (s.Out + s.Err)                                                                                        \
            .find("está gravado (transação " + fechamento +                                                    \
                  "), foi enviado ao eSocial e aguarda o retorno: os eventos da competência não podem "      \
                  "ser gerados de novo depois dele. Processe o retorno do fechamento e reabra"),               \
        std::string::npos)                                                                                     \
        << s.Out << s.Err;                                                                                     \
    EXPECT_EQ((s.Out + s.Err).find("gere novamente os eventos"), std::string::npos) << s.Out << s.Err;         \
    s = Rodar(periodicos + "pEventoInicialPeriodico=12001");                                                   \
    EXPECT_EQ(s.Codigo, 1) << s.Out << s.Err;                                                                  \
    EXPECT_NE((s.Out + s.Err)                                                                                  \
                  .find("o fechamento S-1299 do período (transação " + fechamento +                            \
                        ") foi enviado ao eSocial e aguarda o retorno"),                                       \
              std::string::npos)                                                                               \
        << s.Out << s.Err;                                                                                     \
    /* the closing still sent, nothing recorded: no S-1200, no S-1299 */                                       \
    EXPECT_EQ(linhas(s1200), antes);                                                                           \
    EXPECT_NE(std::find(antes.begin(), antes.end(), fechamento + " 7"), antes.end());                          \
  }                                                                                                            \
                                                                                                               \
  /* The rectification screen asked for two contracts of a period whose */                                     \
  /* closing eSocial processed: the one whose figures changed is */                                            \
  /* rectified, after the reopening (S-1298) and before a new closing */                                       \
  /* (S-1299), in that order; the other is named as left as it was. */                                         \
  TEST_F(Fixture, ARectificationOfAProcessedPeriodReopensItRectifiesWhatChangedAndClosesItAgain) {             \
    CASOS_SUCESSAO_CARGA_EMPRESA_1();                                                                          \
    s = Rodar("--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN) +                                          \
              " run TnMoxDPeSocialGerarEventosIniciaisPeriodicos --db " + Especificacao() +                    \
              " pCodigoEmpresa=1 pCompet=06/2025 'pEventoInicialPeriodico=12001;12991' --yes");                \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    auto validar = [&](const std::string& transacao, int n) {                                                  \
      const std::string recibo =                                                                               \
          "1.1." + std::string(19 - std::to_string(n).size(), '0') + std::to_string(n);                        \
      const teste_demo::TSaida v = Rodar(                                                                      \
          "--var gCodigoEmpresa=1 run TnMoxDPeSocialValidarManualmente --db " + Especificacao() +              \
          " pCodigoEmpresa=1 pcodigoeSocialTransacao=" + transacao +                                           \
          " 'pDataEnvio=05/07/2025 10:00:00' pNumeroRecibo=" + recibo + " pVersaoLeiauteeSocial=12 --yes");    \
      EXPECT_EQ(v.Codigo, 0) << v.Out << v.Err;                                                                \
      return recibo;                                                                                           \
    };                                                                                                         \
    auto codigos = [&](const std::string& sql) {                                                               \
      std::vector<std::string> r;                                                                              \
      Ler([&] {                                                                                                \
        auto d = pl::ExecutarSQL(sql);                                                                         \
        for (d->First(); !d->Eof(); d->Next()) r.push_back(pl::Trim(d->Fields(0)->AsString()));                \
      });                                                                                                      \
      return r;                                                                                                \
    };                                                                                                         \
    /* The S-1200 sent and processed; the salaries of 1/2 and 1/3 changed */                                   \
    /* and June calculated again before the closing was sent. */                                               \
    const std::vector<std::string> s1200 = codigos(                                                            \
        "SELECT CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND EVENTO = 'S-1200' "   \
        "ORDER BY 1");                                                                                         \
    ASSERT_GE(s1200.size(), 3u);                                                                               \
    std::map<std::string, std::string> recibos;                                                                \
    int n = 0;                                                                                                 \
    for (const std::string& c : s1200) recibos[c] = validar(c, ++n);                                           \
    Ler([&] {                                                                                                  \
      pl::TTransacao t;                                                                                        \
      pl::ExecutarSQLDireto(                                                                                   \
          "UPDATE FUNCSALARIO SET VALORSAL = VALORSAL + 100 WHERE CODIGOEMPRESA = 1 AND "                      \
          "CODIGOFUNCCONTR IN (2, 3)");                                                                        \
      t.Commit();                                                                                              \
    });                                                                                                        \
    ASSERT_EQ(Calcular(1, 2, "'Funcs=2;3'").Codigo, 0);                                                        \
    const std::vector<std::string> s1299 = codigos(                                                            \
        "SELECT CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND EVENTO = "            \
        "'S-1299'");                                                                                           \
    ASSERT_EQ(s1299.size(), 1u);                                                                               \
    validar(s1299[0], 99);                                                                                     \
    const std::string antes = codigos("SELECT MAX(CODIGOESOCIALTRANSACAO) FROM ESOCIALTRANSACAO")[0];          \
    /* The S-1200 of 1/1 and 1/2. */                                                                           \
    const std::vector<std::string> deContrato = codigos(                                                       \
        "SELECT T.CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS1200 D ON "                 \
        "D.CODIGOEMPRESA = "                                                                                   \
        "T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO JOIN FUNCPESSOA P ON "        \
        "P.CPFFUNC = D.CPFFUNC JOIN FUNCCONTRATO F ON F.CODIGOFUNCPESSOA = P.CODIGOFUNCPESSOA AND "            \
        "F.CODIGOEMPRESA = 1 WHERE T.CODIGOEMPRESA = 1 ORDER BY F.CODIGOFUNCCONTR");                           \
    ASSERT_GE(deContrato.size(), 2u);                                                                          \
                                                                                                               \
    s = Rodar("run TnMoxDPRetificacaoESocialTransacao --selecao CodigoEmpresa=1 --db " + Especificacao() +     \
              " pCodigoEmpresa=1 pEmpresa=1 'pCodigoFuncContr=1;2' pCompet=06/2025 "                           \
              "pEventoInicialPeriodico=S-1200 --yes");                                                         \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    EXPECT_NE(                                                                                                 \
        s.Out.find("Transação " + deContrato[0] + " (S-1200) sem alteração nos valores: não retificada."),     \
        std::string::npos)                                                                                     \
        << s.Out;                                                                                              \
    EXPECT_NE(s.Out.find("1 transação(ões) retificada(s); 1 sem alteração."), std::string::npos) << s.Out;     \
    const std::vector<std::string> novas = codigos(                                                            \
        "SELECT EVENTO || ' ' || COALESCE(CAST(CODIGOESOCIALTRANSACAORETIF AS VARCHAR(20)), '-') FROM "        \
        "ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND CODIGOESOCIALTRANSACAO > " +                             \
        antes +                                                                                                \
        " ORDER BY "                                                                                           \
        "CODIGOESOCIALTRANSACAO");                                                                             \
    EXPECT_EQ(novas, (std::vector<std::string>{"S-1298 -", "S-1200 " + deContrato[1], "S-1299 -"}));           \
                                                                                                               \
    /* The new events read back against the official schemas. */                                               \
    const std::filesystem::path pasta = pasta_ / "retificacao";                                                \
    s = Rodar("run TnMoxDPeSocialExportacaoXML --db " + Especificacao() +                                      \
              " pEmpresas=1 pTipoXml=1 'pEventos=S-1200;S-1298;S-1299' pPastaDestino=" + pasta.string());      \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    const std::string xsd = std::string(FOLHA_SOURCE_DIR) + "/reference/esocial-xsd/v_S_01_03_00/";            \
    int lidos = 0;                                                                                             \
    for (const auto& e : std::filesystem::recursive_directory_iterator(pasta)) {                               \
      if (!e.is_regular_file()) continue;                                                                      \
      const std::string nome = e.path().filename().string();                                                   \
      const std::string codigo = std::to_string(std::stoll(nome.substr(12, 12)));                              \
      if (std::stoll(codigo) <= std::stoll(antes)) continue;                                                   \
      const std::string xml = pl::LerArquivo(e.path().string());                                               \
      pugi::xml_document doc;                                                                                  \
      ASSERT_TRUE(doc.load_string(xml.c_str())) << nome;                                                       \
      const pugi::xml_node ev = doc.child("eSocial").find_child(                                               \
          [](const pugi::xml_node& x) { return x.type() == pugi::node_element; });                             \
      EXPECT_EQ(teste_retorno_esocial::ValidarContraXSD(teste_retorno_esocial::ComAssinatura(xml),             \
                                                        xsd + ev.name() + ".xsd"),                             \
                "")                                                                                            \
          << nome << "\n"                                                                                      \
          << xml;                                                                                              \
      EXPECT_EQ(std::string(ev.child("ideEvento").child_value("perApur")), "2025-06") << nome;                 \
      if (std::string(ev.name()) == "evtRemun") {                                                              \
        EXPECT_EQ(std::string(ev.child("ideEvento").child_value("indRetif")), "2");                            \
        EXPECT_EQ(std::string(ev.child("ideEvento").child_value("nrRecibo")), recibos[deContrato[1]]);         \
      }                                                                                                        \
      ++lidos;                                                                                                 \
    }                                                                                                          \
    EXPECT_EQ(lidos, 3);                                                                                       \
                                                                                                               \
    /* A second run in the reopened period (1/3's figures changed too), */                                     \
    /* while the new closing waits to be sent: its rectification comes */                                      \
    /* after that closing, which is replaced by one recorded after it; no */                                   \
    /* periodic event of June after its last closing in transaction order. */                                  \
    const std::string novoFechamento = novas.size() == 3                                                       \
                                           ? codigos(                                                          \
                                                 "SELECT MAX(CODIGOESOCIALTRANSACAO) FROM "                    \
                                                 "ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND "               \
                                                 "EVENTO = 'S-1299'")[0]                                       \
                                           : std::string("0");                                                 \
    s = Rodar("run TnMoxDPRetificacaoESocialTransacao --selecao CodigoEmpresa=1 --db " + Especificacao() +     \
              " pCodigoEmpresa=1 pEmpresa=1 pCodigoFuncContr=3 pCompet=06/2025 "                               \
              "pEventoInicialPeriodico=S-1200 --yes");                                                         \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    EXPECT_NE(s.Out.find("1 transação(ões) retificada(s); 0 sem alteração."), std::string::npos) << s.Out;     \
    EXPECT_NE(s.Out.find("o fechamento S-1299 (transação " + novoFechamento +                                  \
                         "), ainda não enviado, foi "                                                         \
                         "substituído pelo novo fechamento"),                                                  \
              std::string::npos)                                                                               \
        << s.Out;                                                                                              \
    const std::vector<std::string> depois = codigos(                                                           \
        "SELECT EVENTO || ' ' || CAST(STATUS AS VARCHAR(5)) FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 "    \
        "AND "                                                                                                 \
        "CODIGOESOCIALTRANSACAO > " +                                                                          \
        antes + " ORDER BY CODIGOESOCIALTRANSACAO");                                                           \
    EXPECT_EQ(depois,                                                                                          \
              (std::vector<std::string>{"S-1298 0", "S-1200 0", "S-1299 5", "S-1200 0", "S-1299 0"}));         \
    const std::vector<std::string> fora = codigos(                                                             \
        "SELECT CAST(T.CODIGOESOCIALTRANSACAO AS VARCHAR(20)) || ' ' || T.EVENTO FROM ESOCIALTRANSACAO T "     \
        "WHERE "                                                                                               \
        "T.CODIGOEMPRESA = 1 AND T.EVENTO IN ('S-1200', 'S-1210') AND T.DATA BETWEEN DATE '2025-06-01' AND "   \
        "DATE "                                                                                                \
        "'2025-06-30' AND T.STATUS NOT IN (2, 5, 9, 13) AND T.CODIGOESOCIALTRANSACAO > (SELECT "               \
        "MAX(F.CODIGOESOCIALTRANSACAO) FROM ESOCIALTRANSACAO F JOIN ESOCIALDADOSS1299 D ON D.CODIGOEMPRESA "   \
        "= "                                                                                                   \
        "F.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = F.CODIGOESOCIALTRANSACAO WHERE F.CODIGOEMPRESA = 1 "   \
        "AND "                                                                                                 \
        "D.COMPET = DATE '2025-06-01' AND F.STATUS NOT IN (2, 5, 9, 13))");                                    \
    EXPECT_EQ(fora, std::vector<std::string>{}) << "depois do fechamento";                                     \
  }                                                                                                            \
                                                                                                               \
  /* Exclusion of the month's S-1200: a pending one through the exclusion */                                   \
  /* screen (withdrawn, no S-3000, the worker's payroll a candidate again), */                                 \
  /* a processed one refused there and excluded by an S-3000 naming its */                                     \
  /* receipt, read back against the official schema. */                                                        \
  TEST_F(Fixture, APendingS1200IsWithdrawnAndAProcessedOneExcludedByAnS3000NamingItsReceipt) {                 \
    CASOS_SUCESSAO_CARGA_EMPRESA_1();                                                                          \
    s = Rodar("run TnMoxDPeSocialGerarEventosIniciaisPeriodicos --db " + Especificacao() +                     \
              " pCodigoEmpresa=1 pCompet=06/2025 pEventoInicialPeriodico=12001 --yes");                        \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    /* code, CPF and payroll mark of the S-1200 of 1/1 and 1/2 */                                              \
    struct TDoContrato {                                                                                       \
      std::string Transacao, Cpf;                                                                              \
    } c1, c2;                                                                                                  \
    auto consultar = [&](const std::string& sql) {                                                             \
      std::string r;                                                                                           \
      Ler([&] {                                                                                                \
        auto d = pl::ExecutarSQL(sql);                                                                         \
        r = d->Eof() || d->Fields(0)->IsNull() ? std::string("-") : pl::Trim(d->Fields(0)->AsString());        \
      });                                                                                                      \
      return r;                                                                                                \
    };                                                                                                         \
    for (auto [k, d] : {std::pair<int, TDoContrato*>{1, &c1}, {2, &c2}}) {                                     \
      d->Cpf = consultar(                                                                                      \
          "SELECT P.CPFFUNC FROM FUNCCONTRATO F JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = "                    \
          "F.CODIGOFUNCPESSOA WHERE F.CODIGOEMPRESA = 1 AND F.CODIGOFUNCCONTR = " +                            \
          std::to_string(k));                                                                                  \
      d->Transacao = consultar(                                                                                \
          "SELECT T.CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS1200 "                    \
          "D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = "                             \
          "T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOEMPRESA = 1 AND D.CPFFUNC = '" +                             \
          d->Cpf + "'");                                                                                       \
      ASSERT_NE(d->Transacao, "-") << k;                                                                       \
    }                                                                                                          \
    const std::string recibo = "1.1.0000000000000000123";                                                      \
    s = Rodar("--var gCodigoEmpresa=1 run TnMoxDPeSocialValidarManualmente --db " + Especificacao() +          \
              " pCodigoEmpresa=1 pcodigoeSocialTransacao=" + c2.Transacao +                                    \
              " 'pDataEnvio=05/07/2025 10:00:00' pNumeroRecibo=" + recibo +                                    \
              " pVersaoLeiauteeSocial=12 --yes");                                                              \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    auto status = [&](const std::string& t) {                                                                  \
      return consultar(                                                                                        \
          "SELECT STATUS FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND "                                   \
          "CODIGOESOCIALTRANSACAO = " +                                                                        \
          t);                                                                                                  \
    };                                                                                                         \
    auto marca = [&](int k) {                                                                                  \
      return consultar(                                                                                        \
          "SELECT MAX(COALESCE(GEROUTRANSACAOESOCIAL1200, 0)) FROM FUNCPERCALCULO WHERE "                      \
          "CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 2 AND CODIGOFUNCCONTR = " +                                \
          std::to_string(k));                                                                                  \
    };                                                                                                         \
    ASSERT_EQ(marca(1), "1");                                                                                  \
    const std::string exclusao = "run TnMoxDPExclusaoESocialTransacao --selecao CodigoEmpresa=1 --db " +       \
                                 Especificacao() + " pCodigoEmpresa=1 --yes pCodigoeSocialTransacao=";         \
    s = Rodar(exclusao + c1.Transacao);                                                                        \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    EXPECT_NE(s.Out.find("Quantidade de Registros Alterados: 1"), std::string::npos) << s.Out;                 \
    EXPECT_EQ(status(c1.Transacao), "13");                                                                     \
    EXPECT_EQ(marca(1), "0");                                                                                  \
    /* a processed one: refused, saying how it is excluded */                                                  \
    s = Rodar(exclusao + c2.Transacao);                                                                        \
    EXPECT_EQ(s.Codigo, 2) << s.Out << s.Err;                                                                  \
    EXPECT_NE((s.Out + s.Err)                                                                                  \
                  .find("Transação(ões) processada(s) pelo eSocial: " + c2.Transacao +                         \
                        " (S-1200). Esta tela retira só as transações ainda não enviadas; um evento "      \
                        "processado é excluído no eSocial por um evento de exclusão (S-3000), que a "       \
                        "exclusão do funcionário (TnMoxDPExcluirFunc) grava"),                                 \
              std::string::npos)                                                                               \
        << s.Out << s.Err;                                                                                     \
    EXPECT_EQ(status(c2.Transacao), "8");                                                                      \
    EXPECT_EQ(consultar("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE EVENTO = 'S-3000'"), "0");                \
                                                                                                               \
    /* The processed one: its S-3000. */                                                                       \
    Ler([&] {                                                                                                  \
      pl::TTransacao t;                                                                                        \
      pl::TnMoxeSocialGravarEventoS3000::GravarEventoS3000(1, std::stoll(c2.Transacao));                       \
      t.Commit();                                                                                              \
    });                                                                                                        \
    const std::filesystem::path pasta = pasta_ / "exclusao";                                                   \
    s = Rodar("run TnMoxDPeSocialExportacaoXML --db " + Especificacao() +                                      \
              " pEmpresas=1 pTipoXml=1 pEventos=S-3000 pPastaDestino=" + pasta.string());                      \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    int lidos = 0;                                                                                             \
    for (const auto& e : std::filesystem::recursive_directory_iterator(pasta)) {                               \
      if (!e.is_regular_file()) continue;                                                                      \
      const std::string xml = pl::LerArquivo(e.path().string());                                               \
      EXPECT_EQ(teste_retorno_esocial::ValidarContraXSD(                                                       \
                    teste_retorno_esocial::ComAssinatura(xml),                                                 \
                    std::string(FOLHA_SOURCE_DIR) + "/reference/esocial-xsd/v_S_01_03_00/evtExclusao.xsd"),    \
                "")                                                                                            \
          << xml;                                                                                              \
      pugi::xml_document doc;                                                                                  \
      ASSERT_TRUE(doc.load_string(xml.c_str()));                                                               \
      const pugi::xml_node info = doc.child("eSocial").child("evtExclusao").child("infoExclusao");             \
      EXPECT_EQ(std::string(info.child_value("tpEvento")), "S-1200");                                          \
      EXPECT_EQ(std::string(info.child_value("nrRecEvt")), recibo);                                            \
      EXPECT_EQ(std::string(info.child("ideTrabalhador").child_value("cpfTrab")), c2.Cpf);                     \
      EXPECT_EQ(std::string(info.child("ideFolhaPagto").child_value("perApur")), "2025-06");                   \
      ++lidos;                                                                                                 \
    }                                                                                                          \
    EXPECT_EQ(lidos, 1);                                                                                       \
                                                                                                               \
    /* The withdrawn one's payroll generated again, then everything */                                         \
    /* exported: each file valid against its schema, one original S-1200 */                                    \
    /* per worker and period (never the withdrawn or the processed one). */                                    \
    s = Rodar("run TnMoxDPeSocialGerarEventosIniciaisPeriodicos --db " + Especificacao() +                     \
              " pCodigoEmpresa=1 pCompet=06/2025 pEventoInicialPeriodico=12001 --yes");                        \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    const std::filesystem::path tudo = pasta_ / "tudo";                                                        \
    s = Rodar("run TnMoxDPeSocialExportacaoXML --db " + Especificacao() +                                      \
              " pEmpresas=1 pTipoXml=1 pPastaDestino=" + tudo.string());                                       \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    EXPECT_NE(s.Out.find("1 excluída(s)"), std::string::npos) << s.Out;                                        \
    EXPECT_NE(s.Out.find("1 já processada(s) pelo eSocial"), std::string::npos) << s.Out;                      \
    std::map<std::string, int> originais;                                                                      \
    std::string doContrato1;                                                                                   \
    for (const auto& e : std::filesystem::recursive_directory_iterator(tudo)) {                                \
      if (!e.is_regular_file()) continue;                                                                      \
      const std::string xml = pl::LerArquivo(e.path().string());                                               \
      pugi::xml_document doc;                                                                                  \
      ASSERT_TRUE(doc.load_string(xml.c_str())) << e.path();                                                   \
      const pugi::xml_node ev = doc.child("eSocial").find_child(                                               \
          [](const pugi::xml_node& x) { return x.type() == pugi::node_element; });                             \
      EXPECT_EQ(                                                                                               \
          teste_retorno_esocial::ValidarContraXSD(                                                             \
              teste_retorno_esocial::ComAssinatura(xml),                                                       \
              std::string(FOLHA_SOURCE_DIR) + "/reference/esocial-xsd/v_S_01_03_00/" + ev.name() + ".xsd"),    \
          "")                                                                                                  \
          << e.path();                                                                                         \
      if (std::string(ev.name()) != "evtRemun") continue;                                                      \
      const std::string cpf = ev.child("ideTrabalhador").child_value("cpfTrab");                               \
      if (std::string(ev.child("ideEvento").child_value("indRetif")) == "1")                                   \
        ++originais[cpf + " " + ev.child("ideEvento").child_value("perApur")];                                 \
      if (cpf == c1.Cpf) doContrato1 = e.path().filename().string();                                           \
    }                                                                                                          \
    EXPECT_EQ(originais[c1.Cpf + " 2025-06"], 1);                                                              \
    EXPECT_EQ(originais.count(c2.Cpf + " 2025-06"), 0u) << "processada, não vai de novo";                      \
    for (const auto& [chave, n] : originais) EXPECT_EQ(n, 1) << chave;                                         \
    EXPECT_EQ(doContrato1.find("_" + std::string(12 - c1.Transacao.size(), '0') + c1.Transacao + "_"),         \
              std::string::npos)                                                                               \
        << "a retirada não vai: " << doContrato1;                                                              \
  }                                                                                                            \
                                                                                                               \
  /* A pending S-1200 withdrawn through the exclusion screen takes the */                                      \
  /* pending S-1210 that pays its demonstrative with it (named); generated */                                  \
  /* again, every payment exported pays a demonstrative a remuneration */                                      \
  /* exported declares, each file valid against its schema. One sent and */                                    \
  /* waiting for its return is refused there, saying so. */                                                    \
  TEST_F(Fixture, AWithdrawnS1200TakesThePendingS1210ThatPaysItAndOneWaitingIsRefused) {                       \
    CASOS_SUCESSAO_CARGA_EMPRESA_1();                                                                          \
    const std::string gerar = "run TnMoxDPeSocialGerarEventosIniciaisPeriodicos --db " + Especificacao() +     \
                              " pCodigoEmpresa=1 --yes ";                                                      \
    ASSERT_EQ((s = Rodar(gerar + "pCompet=06/2025 pEventoInicialPeriodico=12001")).Codigo, 0)                  \
        << s.Out << s.Err;                                                                                     \
    ASSERT_EQ((s = Rodar(gerar + "pCompet=07/2025 pEventoInicialPeriodico=1210")).Codigo, 0)                   \
        << s.Out << s.Err;                                                                                     \
    auto consultar = [&](const std::string& sql) {                                                             \
      std::string r;                                                                                           \
      Ler([&] {                                                                                                \
        auto d = pl::ExecutarSQL(sql);                                                                         \
        r = d->Eof() || d->Fields(0)->IsNull() ? std::string("-") : pl::Trim(d->Fields(0)->AsString());        \
      });                                                                                                      \
      return r;                                                                                                \
    };                                                                                                         \
    const std::string cpf = consultar(                                                                         \
        "SELECT P.CPFFUNC FROM FUNCCONTRATO F JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA "   \
        "WHERE F.CODIGOEMPRESA = 1 AND F.CODIGOFUNCCONTR = 2");                                                \
    auto ultima = [&](const char* evento) {                                                                    \
      return consultar(std::string("SELECT MAX(T.CODIGOESOCIALTRANSACAO) FROM ESOCIALTRANSACAO T JOIN "        \
                                   "ESOCIALDADOSS") +                                                          \
                       (evento + 2) +                                                                          \
                       " D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = "               \
                       "T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOEMPRESA = 1 AND T.EVENTO = '" +                 \
                       evento + "' AND D.CPFFUNC = '" + cpf + "'");                                            \
    };                                                                                                         \
    auto status = [&](const std::string& t) {                                                                  \
      return consultar(                                                                                        \
          "SELECT STATUS FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND "                                   \
          "CODIGOESOCIALTRANSACAO = " +                                                                        \
          t);                                                                                                  \
    };                                                                                                         \
    const std::string s1200 = ultima("S-1200"), s1210 = ultima("S-1210");                                      \
    ASSERT_NE(s1200, "-");                                                                                     \
    ASSERT_NE(s1210, "-");                                                                                     \
    const std::string exclusao = "run TnMoxDPExclusaoESocialTransacao --selecao CodigoEmpresa=1 --db " +       \
                                 Especificacao() + " pCodigoEmpresa=1 --yes pCodigoeSocialTransacao=";         \
    s = Rodar(exclusao + s1200);                                                                               \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    EXPECT_NE(s.Out.find("Transação " + s1210 + " (S-1210 de 07/2025, CPF " + cpf +                            \
                         "), ainda não enviada, paga o(s) demonstrativo(s) "),                                 \
              std::string::npos)                                                                               \
        << s.Out;                                                                                              \
    EXPECT_NE(s.Out.find("Quantidade de Registros Alterados: 2"), std::string::npos) << s.Out;                 \
    EXPECT_EQ(status(s1200), "13");                                                                            \
    EXPECT_EQ(status(s1210), "13");                                                                            \
                                                                                                               \
    /* Exported: every payment of June's demonstratives pays one an */                                         \
    /* exported remuneration declares; the worker's payments counted. */                                       \
    struct TExportado {                                                                                        \
      std::set<std::string> Declarados;                                                                        \
      std::vector<std::string> Pagos;                                                                          \
      int DoTrabalhador = 0;                                                                                   \
    };                                                                                                         \
    auto exportar = [&](const std::string& nome) {                                                             \
      TExportado r;                                                                                            \
      const std::filesystem::path pasta = pasta_ / nome;                                                       \
      s = Rodar("run TnMoxDPeSocialExportacaoXML --db " + Especificacao() +                                    \
                " pEmpresas=1 pTipoXml=1 'pEventos=S-1200;S-1210' pPastaDestino=" + pasta.string());           \
      EXPECT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
      if (!std::filesystem::exists(pasta)) return r;                                                           \
      for (const auto& e : std::filesystem::recursive_directory_iterator(pasta)) {                             \
        if (!e.is_regular_file()) continue;                                                                    \
        const std::string xml = pl::LerArquivo(e.path().string());                                             \
        pugi::xml_document doc;                                                                                \
        EXPECT_TRUE(doc.load_string(xml.c_str())) << e.path();                                                 \
        const pugi::xml_node ev = doc.child("eSocial").find_child(                                             \
            [](const pugi::xml_node& x) { return x.type() == pugi::node_element; });                           \
        EXPECT_EQ(teste_retorno_esocial::ValidarContraXSD(teste_retorno_esocial::ComAssinatura(xml),           \
                                                          std::string(FOLHA_SOURCE_DIR) +                      \
                                                              "/reference/esocial-xsd/v_S_01_03_00/" +         \
                                                              ev.name() + ".xsd"),                             \
                  "")                                                                                          \
            << e.path();                                                                                       \
        if (std::string(ev.name()) == "evtRemun") {                                                            \
          const std::string chave = std::string(ev.child("ideTrabalhador").child_value("cpfTrab")) + " " +     \
                                    ev.child("ideEvento").child_value("perApur") + " ";                        \
          for (pugi::xml_node dm : ev.children("dmDev"))                                                       \
            r.Declarados.insert(chave + dm.child_value("ideDmDev"));                                           \
        } else {                                                                                               \
          const std::string benef = ev.child("ideBenef").child_value("cpfBenef");                              \
          r.DoTrabalhador += benef == cpf ? 1 : 0;                                                             \
          for (pugi::xml_node p : ev.child("ideBenef").children("infoPgto"))                                   \
            if (std::string(p.child_value("perRef")) == "2025-06")                                             \
              r.Pagos.push_back(benef + " 2025-06 " + p.child_value("ideDmDev"));                              \
        }                                                                                                      \
      }                                                                                                        \
      for (const std::string& p : r.Pagos)                                                                     \
        EXPECT_EQ(r.Declarados.count(p), 1u) << nome << ": pago sem remuneração: " << p;                       \
      return r;                                                                                                \
    };                                                                                                         \
    /* before generating again: nothing of the worker goes */                                                  \
    EXPECT_EQ(exportar("antes").DoTrabalhador, 0);                                                             \
    /* generated again: the worker's remuneration and payment both go */                                       \
    ASSERT_EQ((s = Rodar(gerar + "pCompet=06/2025 pEventoInicialPeriodico=12001")).Codigo, 0)                  \
        << s.Out << s.Err;                                                                                     \
    ASSERT_EQ((s = Rodar(gerar + "pCompet=07/2025 pEventoInicialPeriodico=1210")).Codigo, 0)                   \
        << s.Out << s.Err;                                                                                     \
    const TExportado depois = exportar("depois");                                                              \
    EXPECT_FALSE(depois.Pagos.empty());                                                                        \
    EXPECT_EQ(depois.DoTrabalhador, 1);                                                                        \
                                                                                                               \
    /* the new S-1200 sent and waiting: refused, nothing withdrawn */                                          \
    const std::string nova = ultima("S-1200");                                                                 \
    ASSERT_NE(nova, s1200);                                                                                    \
    Ler([&] {                                                                                                  \
      pl::TTransacao t;                                                                                        \
      pl::ExecutarSQLDireto(                                                                                   \
          "UPDATE ESOCIALTRANSACAO SET STATUS = 7 WHERE CODIGOEMPRESA = 1 AND "                                \
          "CODIGOESOCIALTRANSACAO = " +                                                                        \
          nova);                                                                                               \
      t.Commit();                                                                                              \
    });                                                                                                        \
    s = Rodar(exclusao + nova);                                                                                \
    EXPECT_EQ(s.Codigo, 2) << s.Out << s.Err;                                                                  \
    EXPECT_NE(                                                                                                 \
        (s.Out + s.Err)                                                                                        \
            .find("Transação(ões) enviada(s) ao eSocial aguardando o retorno: " + nova + " (S-1200)."),        \
        std::string::npos)                                                                                     \
        << s.Out << s.Err;                                                                                     \
    EXPECT_EQ(status(nova), "7");                                                                              \
    EXPECT_EQ(status(ultima("S-1210")), "0");                                                                  \
  }                                                                                                            \
                                                                                                               \
  /* The closing persistence of the import run as a clerk runs it, with */                                     \
  /* the company's selection and no active company: the staged closings */                                     \
  /* of the company are recorded (each an S-1299 of its competence), the */                                    \
  /* other company's are left. */                                                                              \
  TEST_F(Fixture, TheClosingPersistenceTakesTheCompanyOfTheSelection) {                                        \
    Ler([&] {                                                                                                  \
      pl::TTransacao t;                                                                                        \
      for (const auto& [empresa, per] :                                                                        \
           {std::pair<int, const char*>{1, "2025-06"}, {1, "2025-07"}, {2, "2025-06"}})                        \
        pl::ExecutarSQLDireto(                                                                                 \
            "INSERT INTO IMPXMLFECHAMENTO (CODIGOEMPRESA, PERAPUR, IDEVENTO, NRINSC, INDAPURACAO, "            \
            "EVTREMUN, TRANSDCTFWEB, INDEXCAPUR1250, NRRECIBO, ESOCIALVERSAO) VALUES (:E, :P, "                \
            ":ID, '12345678', 1, 'S', 'N', 'N', :R, 12)",                                                      \
            pl::VarArrayOf({empresa, std::string(per), "ID" + std::to_string(empresa) + per,                   \
                            "1.1.00000000000000" + std::to_string(empresa) + std::string(per).substr(5)}));    \
      t.Commit();                                                                                              \
    });                                                                                                        \
    const teste_demo::TSaida s = Rodar("run TnMoxDPPersistenciaFechamentoImpXML --db " + Especificacao() +     \
                                       " --selecao CodigoEmpresa=1 --botao Gravar --yes");                     \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    EXPECT_EQ(s.Out.find("Nenhum registro selecionado"), std::string::npos) << s.Out;                          \
    EXPECT_NE(s.Out.find("Persistência de dados concluída com sucesso!"), std::string::npos) << s.Out;         \
    std::vector<std::string> r;                                                                                \
    Ler([&] {                                                                                                  \
      auto d = pl::ExecutarSQL(                                                                                \
          "SELECT F.CODIGOEMPRESA, F.PERAPUR, F.STATUSFECHAMENTO, T.EVENTO, T.RECIBO FROM "                    \
          "IMPXMLFECHAMENTO F LEFT JOIN ESOCIALTRANSACAO T ON T.CODIGOEMPRESA = F.CODIGOEMPRESA "              \
          "AND T.CODIGOESOCIALTRANSACAO = F.CODIGOTRANSACAO ORDER BY 1, 2");                                   \
      for (d->First(); !d->Eof(); d->Next()) {                                                                 \
        std::string l;                                                                                         \
        for (int i = 0; i < 5; ++i)                                                                            \
          l += (i ? " " : "") + (d->Fields(i)->IsNull() ? "-" : pl::Trim(d->Fields(i)->AsString()));           \
        r.push_back(l);                                                                                        \
      }                                                                                                        \
    });                                                                                                        \
    EXPECT_EQ(r, (std::vector<std::string>{"1 2025-06 4 S-1299 1.1.00000000000000106",                         \
                                           "1 2025-07 4 S-1299 1.1.00000000000000107", "2 2025-06 - - -"}));   \
  }                                                                                                            \
                                                                                                               \
  /* The deletion of a worker admitted mid-month (1/6, 16/06/2025) whose */                                    \
  /* June remuneration and July payment eSocial processed: an S-3000 for */                                    \
  /* each, naming its receipt, read back against the official schema. */                                       \
  TEST_F(Fixture, DeletingAWorkerAdmittedMidMonthExcludesEachOfHisProcessedEvents) {                           \
    CASOS_SUCESSAO_CARGA_EMPRESA_1();                                                                          \
    for (const char* pedido : {"pCompet=06/2025 pEventoInicialPeriodico=12001",                                \
                               "pCompet=07/2025 pEventoInicialPeriodico=1210"}) {                              \
      s = Rodar("run TnMoxDPeSocialGerarEventosIniciaisPeriodicos --db " + Especificacao() +                   \
                " pCodigoEmpresa=1 " + pedido + " --yes");                                                     \
      ASSERT_EQ(s.Codigo, 0) << pedido << s.Out << s.Err;                                                      \
    }                                                                                                          \
    std::string cpf;                                                                                           \
    std::map<std::string, std::string> eventos; /* transaction -> "S-1200 2025-06" */                          \
    Ler([&] {                                                                                                  \
      cpf = pl::Trim(                                                                                          \
          pl::ExecutarSQL("SELECT P.CPFFUNC FROM FUNCCONTRATO F JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA "      \
                          "= F.CODIGOFUNCPESSOA WHERE F.CODIGOEMPRESA = 1 AND F.CODIGOFUNCCONTR = 6")          \
              ->Fields(0)                                                                                      \
              ->AsString());                                                                                   \
      for (const char* ev : {"S-1200", "S-1210"}) {                                                            \
        auto d = pl::ExecutarSQL(                                                                              \
            std::string("SELECT T.CODIGOESOCIALTRANSACAO, D.COMPET FROM ESOCIALTRANSACAO T JOIN "              \
                        "ESOCIALDADOSS") +                                                                     \
                (ev + 2) +                                                                                     \
                " D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND "                                                 \
                "D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOEMPRESA = 1 AND "           \
                "D.CPFFUNC = :CPF",                                                                            \
            pl::VarArrayOf({cpf}));                                                                            \
        for (d->First(); !d->Eof(); d->Next())                                                                 \
          eventos[d->Fields(0)->AsString()] =                                                                  \
              std::string(ev) + " " + pl::FormatDateTime("yyyy-mm", d->Fields(1)->AsDateTime());               \
      }                                                                                                        \
    });                                                                                                        \
    std::set<std::string> tipos;                                                                               \
    for (const auto& [t, e] : eventos) tipos.insert(e);                                                        \
    EXPECT_EQ(tipos, (std::set<std::string>{"S-1200 2025-06", "S-1210 2025-07"}));                             \
    std::map<std::string, std::string> recibos;                                                                \
    int n = 600;                                                                                               \
    for (const auto& [t, e] : eventos) {                                                                       \
      recibos[t] = "1.1.0000000000000000" + std::to_string(++n);                                               \
      s = Rodar("--var gCodigoEmpresa=1 run TnMoxDPeSocialValidarManualmente --db " + Especificacao() +        \
                " pCodigoEmpresa=1 pcodigoeSocialTransacao=" + t +                                             \
                " 'pDataEnvio=05/07/2025 10:00:00' pNumeroRecibo=" + recibos[t] +                              \
                " pVersaoLeiauteeSocial=12 --yes");                                                            \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    }                                                                                                          \
    s = Rodar("--db " + Especificacao() +                                                                      \
              " run TnMoxDPExcluirFunc --selecao CodigoEmpresa=1 CodigoFuncContr=6 --yes");                    \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    const std::filesystem::path pasta = pasta_ / "exclusao";                                                   \
    s = Rodar("run TnMoxDPeSocialExportacaoXML --db " + Especificacao() +                                      \
              " pEmpresas=1 pTipoXml=1 pEventos=S-3000 pPastaDestino=" + pasta.string());                      \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    std::map<std::string, std::string> excluidos; /* receipt -> "S-1200 2025-06" */                            \
    if (std::filesystem::exists(pasta))                                                                        \
      for (const auto& e : std::filesystem::recursive_directory_iterator(pasta)) {                             \
        if (!e.is_regular_file()) continue;                                                                    \
        const std::string xml = pl::LerArquivo(e.path().string());                                             \
        EXPECT_EQ(                                                                                             \
            teste_retorno_esocial::ValidarContraXSD(                                                           \
                teste_retorno_esocial::ComAssinatura(xml),                                                     \
                std::string(FOLHA_SOURCE_DIR) + "/reference/esocial-xsd/v_S_01_03_00/evtExclusao.xsd"),        \
            "")                                                                                                \
            << xml;                                                                                            \
        pugi::xml_document doc;                                                                                \
        ASSERT_TRUE(doc.load_string(xml.c_str()));                                                             \
        const pugi::xml_node info = doc.child("eSocial").child("evtExclusao").child("infoExclusao");           \
        EXPECT_EQ(std::string(info.child("ideTrabalhador").child_value("cpfTrab")), cpf);                      \
        excluidos[info.child_value("nrRecEvt")] = std::string(info.child_value("tpEvento")) + " " +            \
                                                  info.child("ideFolhaPagto").child_value("perApur");          \
      }                                                                                                        \
    std::map<std::string, std::string> esperados;                                                              \
    for (const auto& [t, e] : eventos) esperados[recibos[t]] = e;                                              \
    EXPECT_EQ(excluidos, esperados);                                                                           \
  }                                                                                                            \
                                                                                                               \
  /* The deletion of 1/6 with its June remuneration rectified twice and its */                                 \
  /* July payment, every event processed, and the months' closings */                                          \
  /* processed or still to be sent: one S-3000 per period naming the last */                                   \
  /* receipt; a processed closing reopened (S-1298) before the exclusions */                                   \
  /* and closed again (S-1299) after them, a pending one replaced by one */                                    \
  /* after them. Every file read back against the official schemas. */                                         \
  TEST_F(Fixture, DeletingAWorkerExcludesHisLastReceiptsAfterReopeningTheirClosedPeriods) {                    \
    const bool fechamentosProcessados = true;                                                                  \
    CASO_EXCLUSAO_ULTIMOS_RECIBOS();                                                                           \
  }                                                                                                            \
  TEST_F(Fixture, DeletingAWorkerExcludesHisLastReceiptsAfterThePendingClosingsAndReplacesThem) {              \
    const bool fechamentosProcessados = false;                                                                 \
    CASO_EXCLUSAO_ULTIMOS_RECIBOS();                                                                           \
  }                                                                                                            \
                                                                                                               \
  /* The deletion of 1/6 with nothing sent: the worker's pending events */                                     \
  /* withdrawn with it and named; the next export sends nothing of his. */                                     \
  TEST_F(Fixture, DeletingAWorkerWithNothingSentWithdrawsHisPendingEvents) {                                   \
    CASOS_SUCESSAO_CARGA_EMPRESA_1();                                                                          \
    const std::string gerar = "run TnMoxDPeSocialGerarEventosIniciaisPeriodicos --db " + Especificacao() +     \
                              " pCodigoEmpresa=1 --yes ";                                                      \
    ASSERT_EQ((s = Rodar(gerar + "pCompet=06/2025 pEventoInicialPeriodico=12001")).Codigo, 0) << s.Out;        \
    ASSERT_EQ((s = Rodar(gerar + "pCompet=07/2025 'pEventoInicialPeriodico=12001;1210'")).Codigo, 0)           \
        << s.Out;                                                                                              \
    std::string cpf;                                                                                           \
    Ler([&] {                                                                                                  \
      auto d = pl::ExecutarSQL(                                                                                \
          "SELECT P.CPFFUNC, F.MATRICULAESOCIAL FROM FUNCCONTRATO F JOIN FUNCPESSOA P "                        \
          "ON P.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA WHERE F.CODIGOEMPRESA = 1 AND "                          \
          "F.CODIGOFUNCCONTR = 6");                                                                            \
      cpf = pl::Trim(d->Fields(0)->AsString());                                                                \
    });                                                                                                        \
    s = Rodar("--db " + Especificacao() +                                                                      \
              " run TnMoxDPExcluirFunc --selecao CodigoEmpresa=1 CodigoFuncContr=6 --yes");                    \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    EXPECT_NE(                                                                                                 \
        s.Out.find("ainda não enviada(s) retirada(s) com o contrato (situação Excluída Não Processada)"),      \
        std::string::npos)                                                                                     \
        << s.Out;                                                                                              \
    EXPECT_NE(s.Out.find("(S-2200)"), std::string::npos) << s.Out;                                             \
    const std::filesystem::path pasta = pasta_ / "exportacao";                                                 \
    s = Rodar("run TnMoxDPeSocialExportacaoXML --db " + Especificacao() +                                      \
              " pEmpresas=1 pTipoXml=1 pPastaDestino=" + pasta.string());                                      \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    int lidos = 0;                                                                                             \
    for (const auto& e : std::filesystem::recursive_directory_iterator(pasta)) {                               \
      if (!e.is_regular_file()) continue;                                                                      \
      const std::string xml = pl::LerArquivo(e.path().string());                                               \
      pugi::xml_document doc;                                                                                  \
      ASSERT_TRUE(doc.load_string(xml.c_str())) << e.path();                                                   \
      const pugi::xml_node ev = doc.child("eSocial").find_child(                                               \
          [](const pugi::xml_node& x) { return x.type() == pugi::node_element; });                             \
      EXPECT_EQ(                                                                                               \
          teste_retorno_esocial::ValidarContraXSD(                                                             \
              teste_retorno_esocial::ComAssinatura(xml),                                                       \
              std::string(FOLHA_SOURCE_DIR) + "/reference/esocial-xsd/v_S_01_03_00/" + ev.name() + ".xsd"),    \
          "")                                                                                                  \
          << e.path();                                                                                         \
      EXPECT_EQ(xml.find(cpf), std::string::npos) << "do contrato excluído: " << e.path();                     \
      ++lidos;                                                                                                 \
    }                                                                                                          \
    EXPECT_GT(lidos, 0);                                                                                       \
  }                                                                                                            \
                                                                                                               \
  /* A termination (2/3) and a vacation receipt (1/1) recalculated after a */                                  \
  /* salary change of 5 % while their events wait to be sent: the next */                                      \
  /* generation replaces the S-2299 and the S-1210 of the month that pays */                                   \
  /* the receipt (the old ones marked replaced, the summary counting them; */                                  \
  /* the termination's generation records its payment again after it); */                                      \
  /* a second one records nothing; the export sends only the new ones, read */                                 \
  /* back against the official schemas, their nets the recalculated */                                         \
  /* receipt's. A processed S-2299 is left to the rectification screen. */                                     \
  TEST_F(Fixture, ARecalculatedTerminationOrVacationReceiptReplacesItsPendingEvents) {                         \
    CalcularTiposAte(5);                                                                                       \
    if (HasFatalFailure()) return;                                                                             \
    teste_demo::TSaida s = Calcular(2, 8, "'Funcs=3'");                                                        \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    s = Rodar("run TnMoxDPeSocialGerarEventosIniciais --db " + Especificacao() +                               \
              " 'pCodigoEmpresa=1;2' pTipoEvento=0 'pEventoInicialTabela=1000;1005;1010;1020'"                 \
              " pEventoInicialNaoPeriodico=2200 pDataLimite=01/06/2025 --yes");                                \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    for (const auto& [e, k] : teste_demo::kAdmissoesAposObrigacaoDemo) {                                       \
      s = Rodar("run TnMoxDPeSocialGerarEventosIniciais --db " + Especificacao() +                             \
                " pCodigoEmpresa=" + std::to_string(e) +                                                       \
                " pTipoEvento=2 pEventoInicialNaoPeriodico=2200 pDataLimite=01/06/2025"                        \
                " pCodigoFuncContr=" +                                                                         \
                std::to_string(k) + " --yes");                                                                 \
      ASSERT_EQ(s.Codigo, 0) << e << "/" << k << ": " << s.Out << s.Err;                                       \
    }                                                                                                          \
    auto linhas = [&](const std::string& sql) {                                                                \
      std::vector<std::string> r;                                                                              \
      Ler([&] {                                                                                                \
        auto d = pl::ExecutarSQL(sql);                                                                         \
        for (d->First(); !d->Eof(); d->Next()) r.push_back(pl::Trim(d->Fields(0)->AsString()));                \
      });                                                                                                      \
      return r;                                                                                                \
    };                                                                                                         \
    std::map<std::string, int> tipos; /* event -> kind (1, 2 earnings, 3 deduction) */                         \
    Ler([&] {                                                                                                  \
      auto d = pl::ExecutarSQL("SELECT CODIGOEVENTO, TIPOEVENTO FROM EVENTO");                                 \
      for (d->First(); !d->Eof(); d->Next()) tipos[d->Fields(0)->AsString()] = d->Fields(1)->AsInteger();      \
    });                                                                                                        \
    struct TCaso {                                                                                             \
      const char* Nome;                                                                                        \
      int Empresa, Contrato, Periodo;                                                                          \
      const char* Consulta;                                                                                    \
      const char* Mes; /* of the S-1210 that pays the receipt */                                               \
      bool Desligamento;                                                                                       \
    };                                                                                                         \
    const TCaso casos[] = {                                                                                    \
        {"rescisão de 2/3", 2, 3, 8, "ResultadoFolhaDemo03", "08/2025", true},                                 \
        {"recibo de férias de 1/1", 1, 1, 4, "ResultadoFolhaDemo02", "06/2025", false},                        \
    };                                                                                                         \
    for (const TCaso& k : casos) {                                                                             \
      SCOPED_TRACE(k.Nome);                                                                                    \
      const std::string e = std::to_string(k.Empresa), f = std::to_string(k.Contrato);                         \
      const std::string mes = k.Mes;                                                                           \
      const std::string perApur = mes.substr(3) + "-" + mes.substr(0, 2);                                      \
      const std::string pagamentos = "run TnMoxDPeSocialGerarEventosIniciaisPeriodicos --db " +                \
                                     Especificacao() + " pCodigoEmpresa=" + e + " pCodigoFuncContr=" + f +     \
                                     " pCompet=" + mes + " pEventoInicialPeriodico=1210 --yes";                \
      const std::string desligamentos =                                                                        \
          "run TnMoxDPeSocialGerarEventosIniciais --db " + Especificacao() + " pCodigoEmpresa=" + e +          \
          " pTipoEvento=2 pEventoInicialNaoPeriodico=2299 pDataLimite=01/06/2025 --yes";                       \
      const std::string cpf = linhas(                                                                          \
          "SELECT P.CPFFUNC FROM FUNCCONTRATO F JOIN FUNCPESSOA P ON "                                         \
          "P.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA WHERE F.CODIGOEMPRESA = " +                                 \
          e + " AND F.CODIGOFUNCCONTR = " + f)[0];                                                             \
      /* "transaction status" of the worker's S-1210 of the month, or of the */                                \
      /* contract's S-2299, oldest first */                                                                    \
      auto transacoes = [&](const char* evento) {                                                              \
        const bool deslig = std::string(evento) == "S-2299";                                                   \
        return linhas(                                                                                         \
            std::string("SELECT CAST(T.CODIGOESOCIALTRANSACAO AS VARCHAR(20)) || ' ' || "                      \
                        "CAST(T.STATUS AS VARCHAR(5)) FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS") +           \
            (evento + 2) +                                                                                     \
            " D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = "                          \
            "T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOEMPRESA = " +                                              \
            e + " AND T.EVENTO = '" + evento + "' AND " +                                                      \
            (deslig ? "D.CODIGOFUNCCONTR = " + f                                                               \
                    : "D.CPFFUNC = '" + cpf + "' AND D.COMPET = DATE '" + perApur + "-01'") +                  \
            " ORDER BY T.CODIGOESOCIALTRANSACAO");                                                             \
      };                                                                                                       \
      auto codigo = [](const std::string& t) { return t.substr(0, t.find(' ')); };                             \
      ASSERT_EQ((s = Rodar(pagamentos)).Codigo, 0) << s.Out << s.Err;                                          \
      std::vector<std::string> pagamento = transacoes("S-1210");                                               \
      ASSERT_EQ(pagamento.size(), 1u);                                                                         \
      EXPECT_EQ(pagamento[0], codigo(pagamento[0]) + " 0");                                                    \
      std::vector<std::string> desligamento;                                                                   \
      if (k.Desligamento) {                                                                                    \
        ASSERT_EQ((s = Rodar(desligamentos)).Codigo, 0) << s.Out << s.Err;                                     \
        desligamento = transacoes("S-2299");                                                                   \
        ASSERT_EQ(desligamento.size(), 1u) << "gravado com a carga";                                           \
        EXPECT_EQ(desligamento[0], codigo(desligamento[0]) + " 0");                                            \
      }                                                                                                        \
      auto liquido = [&] {                                                                                     \
        const auto r = Resultados(k.Periodo, k.Consulta);                                                      \
        auto it = r.find({k.Empresa, k.Contrato});                                                             \
        return it == r.end() ? -1.0 : it->second.Liquido;                                                      \
      };                                                                                                       \
      const double antes = liquido();                                                                          \
      Ler([&] {                                                                                                \
        pl::TTransacao t;                                                                                      \
        pl::ExecutarSQLDireto("UPDATE FUNCSALARIO SET VALORSAL = VALORSAL * 1.05 WHERE CODIGOEMPRESA = " +     \
                              e + " AND CODIGOFUNCCONTR = " + f);                                              \
        t.Commit();                                                                                            \
      });                                                                                                      \
      ASSERT_EQ((s = Calcular(k.Empresa, k.Periodo, "'Funcs=" + f + "'")).Codigo, 0) << s.Out << s.Err;        \
      const double depois = liquido();                                                                         \
      EXPECT_GT(depois, antes + 100) << antes;                                                                 \
                                                                                                               \
      /* generated again: the pending ones replaced, the summary says so */                                    \
      if (k.Desligamento) {                                                                                    \
        ASSERT_EQ((s = Rodar(desligamentos)).Codigo, 0) << s.Out << s.Err;                                     \
        EXPECT_NE(s.Out.find("S-2299 Desligamento: 1 desligamento registrado."), std::string::npos)            \
            << s.Out;                                                                                          \
        const std::vector<std::string> t = transacoes("S-2299");                                               \
        ASSERT_EQ(t.size(), 2u);                                                                               \
        EXPECT_EQ(t[0], codigo(desligamento[0]) + " 5");                                                       \
        EXPECT_EQ(t[1], codigo(t[1]) + " 0");                                                                  \
        EXPECT_NE(                                                                                             \
            s.Out.find("S-2299 Desligamento: 1 desligamento ainda não enviado substituído por um novo, "     \
                       "de valores diferentes: contrato " +                                                    \
                       e + "/" + f + " (transação " + codigo(desligamento[0]) + ", substituída pela " +        \
                       codigo(t[1]) + ")."),                                                                   \
            std::string::npos)                                                                                 \
            << s.Out;                                                                                          \
        desligamento = t;                                                                                      \
        /* the pending payment of the termination recorded again after it */                                   \
        const std::vector<std::string> p = transacoes("S-1210");                                               \
        ASSERT_EQ(p.size(), 2u) << s.Out;                                                                      \
        EXPECT_EQ(p[0], codigo(pagamento[0]) + " 5");                                                          \
        EXPECT_EQ(p[1], codigo(p[1]) + " 0");                                                                  \
        EXPECT_GT(std::stoll(codigo(p[1])), std::stoll(codigo(t[1])));                                         \
        EXPECT_NE(                                                                                             \
            s.Out.find("S-2299 Desligamento: 1 pagamento(s) (S-1210) ainda não enviado(s) que paga(m) o "     \
                       "desligamento gravado(s) de novo depois dele (o eSocial só aceita o pagamento de "     \
                       "um demonstrativo que um evento já recebido declara): S-1210 do CPF " +                 \
                       cpf + " de " + mes + " (transação " + codigo(pagamento[0]) + ", substituída pela " +    \
                       codigo(p[1]) + ")."),                                                                   \
            std::string::npos)                                                                                 \
            << s.Out;                                                                                          \
        pagamento = p;                                                                                         \
      } else {                                                                                                 \
        ASSERT_EQ((s = Rodar(pagamentos)).Codigo, 0) << s.Out << s.Err;                                        \
        const std::vector<std::string> t = transacoes("S-1210");                                               \
        ASSERT_EQ(t.size(), 2u) << s.Out;                                                                      \
        EXPECT_EQ(t[0], codigo(pagamento[0]) + " 5");                                                          \
        EXPECT_EQ(t[1], codigo(t[1]) + " 0");                                                                  \
        EXPECT_NE(s.Out.find("1 evento(s) ainda não enviado(s) substituído(s) por um novo, de valores "      \
                             "diferentes: S-1210 do CPF " +                                                    \
                             cpf + " de " + mes + " (transação " + codigo(pagamento[0]) +                      \
                             ", substituída pela " + codigo(t[1]) + ")."),                                     \
                  std::string::npos)                                                                           \
            << s.Out;                                                                                          \
        EXPECT_NE(s.Out.find("Empresa " + e + ": 1 evento(s) gravado(s): S-1210 1."), std::string::npos)       \
            << s.Out;                                                                                          \
        pagamento = t;                                                                                         \
      }                                                                                                        \
      /* and again, nothing changed: nothing recorded nor replaced */                                          \
      if (k.Desligamento) {                                                                                    \
        ASSERT_EQ((s = Rodar(desligamentos)).Codigo, 0) << s.Out << s.Err;                                     \
        EXPECT_NE(s.Out.find("S-2299 Desligamento: 0 desligamentos registrados."), std::string::npos)          \
            << s.Out;                                                                                          \
        EXPECT_EQ(s.Out.find("substituído"), std::string::npos) << s.Out;                                      \
        EXPECT_EQ(transacoes("S-2299"), desligamento);                                                         \
      }                                                                                                        \
      ASSERT_EQ((s = Rodar(pagamentos)).Codigo, 0) << s.Out << s.Err;                                          \
      EXPECT_NE(s.Out.find("Nenhum evento gravado."), std::string::npos) << s.Out;                             \
      EXPECT_EQ(transacoes("S-1210"), pagamento);                                                              \
                                                                                                               \
      /* exported: the worker's new S-2299 and S-1210 only, their nets the */                                  \
      /* recalculated receipt's */                                                                             \
      const std::filesystem::path pasta = pasta_ / ("exportacao-" + e);                                        \
      s = Rodar("run TnMoxDPeSocialExportacaoXML --db " + Especificacao() + " pEmpresas=" + e +                \
                " pTipoXml=1 'pEventos=S-1210;S-2299' pPastaDestino=" + pasta.string());                       \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
      std::vector<long long> pagos, liquidosDesligamento;                                                      \
      std::vector<std::string> arquivosDoTrabalhador;                                                          \
      long long saldo = -1;                                                                                    \
      ASSERT_TRUE(std::filesystem::exists(pasta)) << s.Out;                                                    \
      for (const auto& a : std::filesystem::recursive_directory_iterator(pasta)) {                             \
        if (!a.is_regular_file()) continue;                                                                    \
        const std::string xml = pl::LerArquivo(a.path().string());                                             \
        pugi::xml_document doc;                                                                                \
        ASSERT_TRUE(doc.load_string(xml.c_str())) << a.path();                                                 \
        const pugi::xml_node ev = doc.child("eSocial").find_child(                                             \
            [](const pugi::xml_node& x) { return x.type() == pugi::node_element; });                           \
        EXPECT_EQ(teste_retorno_esocial::ValidarContraXSD(teste_retorno_esocial::ComAssinatura(xml),           \
                                                          std::string(FOLHA_SOURCE_DIR) +                      \
                                                              "/reference/esocial-xsd/v_S_01_03_00/" +         \
                                                              ev.name() + ".xsd"),                             \
                  "")                                                                                          \
            << a.path();                                                                                       \
        const std::string nome = a.path().filename().string();                                                 \
        if (std::string(ev.name()) == "evtPgtos") {                                                            \
          if (std::string(ev.child("ideBenef").child_value("cpfBenef")) != cpf ||                              \
              std::string(ev.child("ideEvento").child_value("perApur")) != perApur)                            \
            continue;                                                                                          \
          arquivosDoTrabalhador.push_back(nome);                                                               \
          long long soma = 0;                                                                                  \
          for (pugi::xml_node p : ev.child("ideBenef").children("infoPgto"))                                   \
            soma += teste_demo::CentavosDemo(p.child_value("vrLiq"));                                          \
          pagos.push_back(soma);                                                                               \
        } else if (std::string(ev.name()) == "evtDeslig") {                                                    \
          if (std::string(ev.child("ideVinculo").child_value("cpfTrab")) != cpf) continue;                     \
          arquivosDoTrabalhador.push_back(nome);                                                               \
          long long proventos = 0, descontos = 0;                                                              \
          for (pugi::xml_node d = ev.find_node(                                                                \
                   [](const pugi::xml_node& x) { return std::string(x.name()) == "detVerbas"; });              \
               d; d = d.next_sibling("detVerbas")) {                                                           \
            const long long v = teste_demo::CentavosDemo(d.child_value("vrRubr"));                             \
            const int tipo = tipos[d.child_value("codRubr")];                                                  \
            if (tipo == 1 || tipo == 2) proventos += v;                                                        \
            if (tipo == 3) descontos += v;                                                                     \
            if (std::string(d.child_value("codRubr")) == "400") saldo = v;                                     \
          }                                                                                                    \
          liquidosDesligamento.push_back(proventos - descontos);                                               \
        }                                                                                                      \
      }                                                                                                        \
      const long long centavos = std::llround(depois * 100);                                                   \
      EXPECT_EQ(pagos, std::vector<long long>{centavos}) << testing::PrintToString(arquivosDoTrabalhador);     \
      if (k.Desligamento) {                                                                                    \
        EXPECT_EQ(liquidosDesligamento, std::vector<long long>{centavos});                                     \
        /* the balance of salary: 3,600.00 x 1.05 = 3,780.00 / 30 x 15 days */                                 \
        EXPECT_EQ(saldo, 189000);                                                                              \
      } else {                                                                                                 \
        EXPECT_TRUE(liquidosDesligamento.empty());                                                             \
      }                                                                                                        \
      std::vector<std::string> novos = {codigo(pagamento.back())};                                             \
      if (k.Desligamento) novos.push_back(codigo(desligamento.back()));                                        \
      for (const std::string& c : novos) {                                                                     \
        bool achado = false;                                                                                   \
        for (const std::string& n : arquivosDoTrabalhador)                                                     \
          achado = achado || n.find("_" + std::string(12 - c.size(), '0') + c + "_") != std::string::npos;     \
        EXPECT_TRUE(achado) << c << " " << testing::PrintToString(arquivosDoTrabalhador);                      \
      }                                                                                                        \
                                                                                                               \
      /* processed: the generation rectifies it (indRetif 2, its receipt) */                                   \
      if (!k.Desligamento) continue;                                                                           \
      s = Rodar("--var gCodigoEmpresa=" + e + " run TnMoxDPeSocialValidarManualmente --db " +                  \
                Especificacao() + " pCodigoEmpresa=" + e +                                                     \
                " pcodigoeSocialTransacao=" + codigo(desligamento.back()) +                                    \
                " 'pDataEnvio=05/09/2025 10:00:00' pNumeroRecibo=1.1.0000000000000000901"                      \
                " pVersaoLeiauteeSocial=12 --yes");                                                            \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
      Ler([&] {                                                                                                \
        pl::TTransacao t;                                                                                      \
        pl::ExecutarSQLDireto("UPDATE FUNCSALARIO SET VALORSAL = VALORSAL + 100 WHERE CODIGOEMPRESA = " +      \
                              e + " AND CODIGOFUNCCONTR = " + f);                                              \
        t.Commit();                                                                                            \
      });                                                                                                      \
      ASSERT_EQ((s = Calcular(k.Empresa, k.Periodo, "'Funcs=" + f + "'")).Codigo, 0) << s.Out << s.Err;        \
      ASSERT_EQ((s = Rodar(desligamentos)).Codigo, 0) << s.Out << s.Err;                                       \
      EXPECT_NE(s.Out.find("S-2299 Desligamento: 0 desligamentos registrados."), std::string::npos)            \
          << s.Out;                                                                                            \
      const std::vector<std::string> t = transacoes("S-2299");                                                 \
      ASSERT_EQ(t.size(), 3u);                                                                                 \
      EXPECT_EQ(t[1], codigo(desligamento.back()) + " 8");                                                     \
      EXPECT_EQ(t[2], codigo(t[2]) + " 0");                                                                    \
      EXPECT_NE(s.Out.find("S-2299 Desligamento: 1 desligamento(s) já processado(s) pelo eSocial "            \
                           "retificado(s) (indRetif 2): a rescisão calculada de novo diz outros valores: "    \
                           "contrato " +                                                                       \
                           e + "/" + f + " (transação " + codigo(desligamento.back()) +                        \
                           ", retificada pela " + codigo(t[2]) + ")."),                                        \
                std::string::npos)                                                                             \
          << s.Out;                                                                                            \
    }                                                                                                          \
  }
