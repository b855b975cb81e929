#pragma once
// The leaves and terminations that come after the eSocial initial load of
// the demo: the load sends the bonds, then a sick leave is entered, the
// July vacations are calculated with the vacation situation carrying the
// eSocial leave code 15, and a termination of a contract the demo keeps
// (2/4, resignation on 15/08/2025) is calculated. The non-periodic run of
// the initial-events screen with S-2230 and S-2299 records each leave and
// the new termination once, says so, and records nothing a second time;
// the exported XML is read back by pugixml and libxml2 (never by the
// writers): valid against the official schema, its dates, reasons and
// items those of the recorded leaves and termination.
#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/StrUtils.h"
#include "platform/files/FileUtils.h"
#include "staffdesk/tests/support/CasosArquivosDemo.h"
#include "staffdesk/tests/support/CasosFolhaDemoLei.h"

namespace teste_demo {

// The text of the first descendant element `nome` of `no` ("" when none).
inline std::string TextoPosteriorDemo(const pugi::xml_node& no, const char* nome) {
  const pugi::xml_node n = no.find_node([nome](const pugi::xml_node& x) {
    return x.type() == pugi::node_element && std::string(x.name()) == nome;
  });
  return n ? n.child_value() : "";
}

// What an S-2230 carries: reason, same-illness flag, end, and a vacation's
// acquisition period (start and end).
struct TAfastamentoXMLDemo {
  std::string Motivo, MesmoMotivo, Termino, AquisitivoInicio = {}, AquisitivoFim = {};
  bool operator==(const TAfastamentoXMLDemo&) const = default;
};

}  // namespace teste_demo

#define CASOS_EVENTOS_POSTERIORES_ESOCIAL_DEMO(Fixture)                                                      \
  TEST_F(Fixture, LeavesVacationsAndANewTerminationAfterTheInitialLoadReachESocialOnce) {                    \
    namespace fs = std::filesystem;                                                                          \
    const std::string db = " --db " + Especificacao();                                                       \
    /* The initial load and the later admissions, as the main job runs them. */                              \
    teste_demo::TSaida s =                                                                                   \
        Rodar("run TnMoxDPeSocialGerarEventosIniciais" + db +                                                \
              " 'pCodigoEmpresa=1;2' pTipoEvento=0 'pEventoInicialTabela=1000;1005;1010;1020'"               \
              " pEventoInicialNaoPeriodico=2200 pDataLimite=01/06/2025 --yes");                              \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    for (const auto& [e, k] : teste_demo::kAdmissoesAposObrigacaoDemo) {                                     \
      s = Rodar("run TnMoxDPeSocialGerarEventosIniciais" + db + " pCodigoEmpresa=" + std::to_string(e) +     \
                " pTipoEvento=2 pEventoInicialNaoPeriodico=2200 pDataLimite=01/06/2025 pCodigoFuncContr=" +  \
                std::to_string(k) + " --yes");                                                               \
      ASSERT_EQ(s.Codigo, 0) << e << "/" << k << ": " << s.Out << s.Err;                                     \
    }                                                                                                        \
    /* After the load: the company sends vacations as leaves (code 15); 1/2 */                               \
    /* falls sick on 01/09/2025 (the employer's 15 days) and goes on the */                                  \
    /* sickness aid of the same illness from 16/09: one common sickness */                                   \
    /* (code 03) from the first day; 2/4 resigns on 16/07 */                                                 \
    /* and works the notice to 15/08, as 2/2 does in the demo. */                                            \
    Ler([] {                                                                                                 \
      pl::TTransacao t;                                                                                      \
      for (const char* cmd :                                                                                 \
           {"UPDATE SITUACAO SET AFASTAMENTOESOCIAL = '15' WHERE CODIGOSIT = 2",                             \
            "INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, "           \
            "DATATERMINO, "                                                                                  \
            "PERDEDSR, PERDEFERIAS, PERDE13, ENVIOUAFASTAMENTOESOCIAL, STATUSENVIOESOCIAL, "                 \
            "AFASTAMENTODECORRENTEMOTANT) VALUES (1, 2, DATE '2025-09-01', 1, 10, DATE '2025-09-15', '0', "  \
            "'0', "                                                                                          \
            "'0', '0', 0, '0')",                                                                             \
            "INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, "           \
            "DATATERMINO, "                                                                                  \
            "PERDEDSR, PERDEFERIAS, PERDE13, ENVIOUAFASTAMENTOESOCIAL, STATUSENVIOESOCIAL, "                 \
            "AFASTAMENTODECORRENTEMOTANT) VALUES (1, 2, DATE '2025-09-16', 1, 3, DATE '2025-10-31', '0', "   \
            "'0', "                                                                                          \
            "'0', '0', 0, '1')",                                                                             \
            "INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, "   \
            "TIPORESCISAO, DIASPGTOMES, AVOSFERIASPROP, AVOSFERIASAVISO, DIASAVISOPREVIO, DATAAVISOPREVIO, " \
            "PERCMULTAFGTS, SALDOFGTS, PAGAFERIASVENC, PAGAFERIASPROPMENOSANO, PAGAFERIASPROPMAISANO, "      \
            "PAGA13MENOSANO, PAGA13MAISANO, PAGA13AVISOMENOSANO, PAGA13AVISOMAISANO, CODIGOCAUSA, "          \
            "AVISOPREVIOPROP, DIASAVISOPREVIOPROP, AVISOPROP13, AVISOPROPFERIAS) VALUES (2, 4, 0, DATE "     \
            "'2025-08-15', DATE '2025-08-25', 1, 15, 3, 0, 0, DATE '2025-07-16', 0, 0, '0', '1', '1', '1', " \
            "'1', "                                                                                          \
            "'0', '0', 3, '0', 0, 0, 0)",                                                                    \
            "INSERT INTO FUNCAVISOPREVIO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, AVISOPREVIO, "       \
            "DATAAVPREVIO, CODIGOCAUSA, SEQ, DATARESC) VALUES (2, 4, 0, 1, DATE '2025-07-16', 3, 1, DATE "   \
            "'2025-08-15')",                                                                                 \
            "UPDATE FUNCCONTRATO SET DATADEM = DATE '2025-08-15' WHERE CODIGOEMPRESA = 2 AND "               \
            "CODIGOFUNCCONTR = 4"})                                                                          \
        pl::ExecutarSQLDireto(cmd);                                                                          \
      t.Commit();                                                                                            \
    });                                                                                                      \
    CalcularTiposAte(4);                                                                                     \
    if (HasFatalFailure()) return;                                                                           \
    s = Calcular(2, 8, "'Funcs=4'");                                                                         \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
                                                                                                             \
    /* The run for the month: the leaves of the demo after the start (2/3's */                               \
    /* sickness, its 15 days and the aid after them one leave; the vacations */                              \
    /* of 1/1, 1/7 and 2/1) and 1/2's sickness entered; 2/2's and 2/3's */                                   \
    /* terminations went with the load. */                                                                   \
    const std::string naoPeriodicos =                                                                        \
        "run TnMoxDPeSocialGerarEventosIniciais" + db +                                                      \
        " 'pCodigoEmpresa=1;2' pTipoEvento=2 'pEventoInicialNaoPeriodico=2230;2299'"                         \
        " pDataLimite=01/06/2025 --yes";                                                                     \
    s = Rodar(naoPeriodicos);                                                                                \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    EXPECT_NE(s.Out.find("S-2230 Afastamento Temporário: 5 afastamentos registrados."), std::string::npos)   \
        << s.Out;                                                                                            \
    EXPECT_NE(s.Out.find("S-2299 Desligamento: 1 desligamento registrado."), std::string::npos) << s.Out;    \
    /* Run again: everything was recorded, nothing is recorded twice. */                                     \
    s = Rodar(naoPeriodicos);                                                                                \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    EXPECT_NE(s.Out.find("S-2230 Afastamento Temporário: 0 afastamentos registrados."), std::string::npos)   \
        << s.Out;                                                                                            \
    EXPECT_NE(s.Out.find("S-2299 Desligamento: 0 desligamentos registrados."), std::string::npos) << s.Out;  \
                                                                                                             \
    const fs::path pasta = pasta_ / "esocial";                                                               \
    s = Rodar("run TnMoxDPeSocialExportacaoXML" + db +                                                       \
              " 'pEmpresas=1;2' pTipoXml=1 'pEventos=S-2230;S-2299'"                                         \
              " pPastaDestino=" +                                                                            \
              pasta.string());                                                                               \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
                                                                                                             \
    /* The termination's recorded items (rubric code -> value, in cents). */                                 \
    std::map<std::string, long long> verbasGravadas;                                                         \
    Ler([&] {                                                                                                \
      auto d = pl::ExecutarSQL(                                                                              \
          "SELECT CODIGOEVENTO, VALOREVENTO FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 2 AND "                \
          "CODIGOFUNCCONTR = 4 "                                                                             \
          "AND COMPLEMENTAR = 0 AND CODIGOEVENTO < 5000 AND VALOREVENTO <> 0");                              \
      for (d->First(); !d->Eof(); d->Next())                                                                 \
        verbasGravadas[std::to_string(d->Fields(0)->AsInteger())] =                                          \
            std::llround(d->Fields(1)->AsFloat() * 100);                                                     \
    });                                                                                                      \
    /* By hand: 2/4 earns 12,000.00; the balance of August, 15 of 30 days, */                                \
    /* 6,000.00 (400); the 13th salary of January to August, 8/12, 8,000.00 */                               \
    /* (402). */                                                                                             \
    EXPECT_EQ(verbasGravadas["400"], 600000);                                                                \
    EXPECT_EQ(verbasGravadas["402"], 800000);                                                                \
                                                                                                             \
    const std::string xsd = std::string(FOLHA_SOURCE_DIR) + "/reference/esocial-xsd/v_S_01_03_00/";          \
    std::map<std::pair<std::string, std::string>, teste_demo::TAfastamentoXMLDemo> afastamentos;             \
    std::map<std::string, int> desligamentos;                                                                \
    ASSERT_TRUE(fs::exists(pasta)) << s.Out;                                                                 \
    for (const auto& e : fs::recursive_directory_iterator(pasta)) {                                          \
      if (!e.is_regular_file()) continue;                                                                    \
      SCOPED_TRACE(e.path().filename().string());                                                            \
      const std::string xml = pl::LerArquivo(e.path().string());                                             \
      pugi::xml_document doc;                                                                                \
      ASSERT_TRUE(doc.load_string(xml.c_str())) << xml;                                                      \
      const pugi::xml_node ev = doc.child("eSocial").find_child(                                             \
          [](const pugi::xml_node& n) { return n.type() == pugi::node_element; });                           \
      EXPECT_EQ(teste_retorno_esocial::ValidarContraXSD(teste_retorno_esocial::ComAssinatura(xml),           \
                                                        xsd + ev.name() + ".xsd"),                           \
                "")                                                                                          \
          << xml;                                                                                            \
      const std::string matricula = teste_demo::TextoPosteriorDemo(ev, "matricula");                         \
      if (std::string(ev.name()) == "evtAfastTemp") {                                                        \
        const auto chave = std::make_pair(matricula, teste_demo::TextoPosteriorDemo(ev, "dtIniAfast"));      \
        const pugi::xml_node perAquis =                                                                      \
            ev.child("infoAfastamento").child("iniAfastamento").child("perAquis");                           \
        EXPECT_EQ(afastamentos.count(chave), 0u) << "afastamento em dobro";                                  \
        afastamentos[chave] = {teste_demo::TextoPosteriorDemo(ev, "codMotAfast"),                            \
                               teste_demo::TextoPosteriorDemo(ev, "infoMesmoMtv"),                           \
                               teste_demo::TextoPosteriorDemo(ev, "dtTermAfast"),                            \
                               teste_demo::TextoPosteriorDemo(perAquis, "dtInicio"),                         \
                               teste_demo::TextoPosteriorDemo(perAquis, "dtFim")};                           \
        continue;                                                                                            \
      }                                                                                                      \
      ASSERT_EQ(std::string(ev.name()), "evtDeslig");                                                        \
      ++desligamentos[matricula];                                                                            \
      if (matricula != "2-0004") continue;                                                                   \
      /* Resignation (cause 3): eSocial reason 07; the worked notice from */                                 \
      /* 16/07, so no notice is paid. */                                                                     \
      EXPECT_EQ(teste_demo::TextoPosteriorDemo(ev, "mtvDeslig"), "07");                                      \
      EXPECT_EQ(teste_demo::TextoPosteriorDemo(ev, "dtDeslig"), "2025-08-15");                               \
      EXPECT_EQ(teste_demo::TextoPosteriorDemo(ev, "dtAvPrv"), "2025-07-16");                                \
      EXPECT_EQ(teste_demo::TextoPosteriorDemo(ev, "indPagtoAPI"), "N");                                     \
      std::map<std::string, long long> verbasXML;                                                            \
      for (pugi::xml_node d =                                                                                \
               ev.find_node([](const pugi::xml_node& n) { return std::string(n.name()) == "detVerbas"; });   \
           d; d = d.next_sibling("detVerbas"))                                                               \
        verbasXML[d.child_value("codRubr")] = teste_demo::CentavosDemo(d.child_value("vrRubr"));             \
      EXPECT_EQ(verbasXML, verbasGravadas);                                                                  \
    }                                                                                                        \
    const std::map<std::pair<std::string, std::string>, teste_demo::TAfastamentoXMLDemo> esperados = {       \
        {{"1-0001", "2025-07-11"}, {"15", "", "2025-07-30", "2024-02-01", "2025-01-31"}},                    \
        {{"1-0002", "2025-09-01"}, {"03", "N", "2025-10-31"}},                                               \
        {{"1-0007", "2025-07-01"}, {"15", "", "2025-07-30", "2024-03-01", "2025-02-28"}},                    \
        {{"2-0001", "2025-07-01"}, {"15", "", "2025-07-20", "2024-04-02", "2025-04-01"}},                    \
        {{"2-0003", "2025-05-20"}, {"03", "", "2025-06-10"}},                                                \
    };                                                                                                       \
    EXPECT_EQ(afastamentos, esperados);                                                                      \
    /* One S-2299 per termination: the load's two and the new one. */                                        \
    EXPECT_EQ(desligamentos, (std::map<std::string, int>{{"2-0002", 1}, {"2-0003", 1}, {"2-0004", 1}}));     \
  }                                                                                                          \
                                                                                                             \
  /* An earlier database sent situation 10 (the employer's first 15 days */                                  \
  /* of a sickness) as a work accident (01): 2/3's sickness of 20/05 went */                                 \
  /* as two leaves, 01 to 03/06 and 03 from 04/06. The office installation */                                \
  /* page's statement (run twice: harmless) gives the situation motive 03; */                                \
  /* the pending leaves withdrawn and generated again are one common */                                      \
  /* sickness, 20/05 to 10/06/2025, motive 03. */                                                            \
  TEST_F(Fixture, AnEarlierDatabasesMedicalLeaveIsOneCommonSicknessByTheUpdatePage) {                        \
    namespace fs = std::filesystem;                                                                          \
    const std::string db = " --db " + Especificacao();                                                       \
    Ler([] {                                                                                                 \
      pl::TTransacao t;                                                                                      \
      pl::ExecutarSQLDireto("UPDATE SITUACAO SET AFASTAMENTOESOCIAL = '01' WHERE CODIGOSIT = 10");           \
      t.Commit();                                                                                            \
    });                                                                                                      \
    const std::string gerar = "run TnMoxDPeSocialGerarEventosIniciais" + db +                                \
                              " pCodigoEmpresa=2 pTipoEvento=2 pEventoInicialNaoPeriodico=2230"              \
                              " pDataLimite=01/05/2025 pCodigoFuncContr=3 --yes";                            \
    teste_demo::TSaida s = Rodar(gerar);                                                                     \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    EXPECT_NE(s.Out.find("S-2230 Afastamento Temporário: 2 afastamentos registrados."), std::string::npos)   \
        << s.Out;                                                                                            \
    const std::vector<std::string> comandos =                                                                \
        teste_demo::ComandosSqlDaPagina("a situação 10 (\"Licença médica");                                  \
    ASSERT_EQ(comandos.size(), 1u);                                                                          \
    for (int vez = 0; vez < 2; ++vez)                                                                        \
      Ler([&] {                                                                                              \
        pl::TTransacao t;                                                                                    \
        for (const std::string& c : comandos) pl::ExecutarSQLDireto(c);                                      \
        t.Commit();                                                                                          \
      });                                                                                                    \
    std::vector<std::string> pendentes;                                                                      \
    Ler([&] {                                                                                                \
      EXPECT_EQ(pl::Trim(pl::ExecutarSQL("SELECT AFASTAMENTOESOCIAL FROM SITUACAO WHERE CODIGOSIT = 10")     \
                             ->Fields(0)                                                                     \
                             ->AsString()),                                                                  \
                "03");                                                                                       \
      auto q = pl::ExecutarSQL(                                                                              \
          "SELECT CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 2 AND "                 \
          "EVENTO = 'S-2230' "                                                                               \
          "ORDER BY 1");                                                                                     \
      for (q->First(); !q->Eof(); q->Next()) pendentes.push_back(q->Fields(0)->AsString());                  \
    });                                                                                                      \
    ASSERT_EQ(pendentes.size(), 2u);                                                                         \
    for (const std::string& p : pendentes) {                                                                 \
      s = Rodar("run TnMoxDPExclusaoESocialTransacao --selecao CodigoEmpresa=2" + db +                       \
                " pCodigoEmpresa=2 --yes pCodigoeSocialTransacao=" + p);                                     \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                              \
    }                                                                                                        \
    s = Rodar(gerar);                                                                                        \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    EXPECT_NE(s.Out.find("S-2230 Afastamento Temporário: 1 afastamento registrado."), std::string::npos)     \
        << s.Out;                                                                                            \
    const fs::path pasta = pasta_ / "esocial-afastamento";                                                   \
    s = Rodar("run TnMoxDPeSocialExportacaoXML" + db +                                                       \
              " pEmpresas=2 pTipoXml=1 pEventos=S-2230 pPastaDestino=" + pasta.string());                    \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    const std::string xsd =                                                                                  \
        std::string(FOLHA_SOURCE_DIR) + "/reference/esocial-xsd/v_S_01_03_00/evtAfastTemp.xsd";              \
    std::vector<teste_demo::TAfastamentoXMLDemo> afastamentos;                                               \
    for (const auto& e : fs::recursive_directory_iterator(pasta)) {                                          \
      if (!e.is_regular_file()) continue;                                                                    \
      const std::string xml = pl::LerArquivo(e.path().string());                                             \
      pugi::xml_document doc;                                                                                \
      ASSERT_TRUE(doc.load_string(xml.c_str())) << xml;                                                      \
      const pugi::xml_node ev = doc.child("eSocial").child("evtAfastTemp");                                  \
      ASSERT_TRUE(ev) << xml;                                                                                \
      EXPECT_EQ(teste_retorno_esocial::ValidarContraXSD(teste_retorno_esocial::ComAssinatura(xml), xsd), "") \
          << xml;                                                                                            \
      EXPECT_EQ(teste_demo::TextoPosteriorDemo(ev, "dtIniAfast"), "2025-05-20");                             \
      afastamentos.push_back({teste_demo::TextoPosteriorDemo(ev, "codMotAfast"),                             \
                              teste_demo::TextoPosteriorDemo(ev, "infoMesmoMtv"),                            \
                              teste_demo::TextoPosteriorDemo(ev, "dtTermAfast")});                           \
    }                                                                                                        \
    EXPECT_EQ(afastamentos, (std::vector<teste_demo::TAfastamentoXMLDemo>{{"03", "", "2025-06-10"}}));       \
  }
