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
#include <pugixml.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "staffdesk/tests/support/CasosArquivosDemo.h"

namespace teste_sucessao {

namespace fs = std::filesystem;

// The S-1200 files of the CPF in an export folder, each checked against the
// official schema: (file name, indRetif, nrRecibo).
struct TArquivoS1200 {
  std::string Nome, IndRetif, NrRecibo;
};
inline std::vector<TArquivoS1200> ArquivosS1200(const fs::path& pasta, const std::string& cpf) {
  const std::string xsd = std::string(FOLHA_SOURCE_DIR) + "/reference/esocial-xsd/v_S_01_03_00/evtRemun.xsd";
  std::vector<TArquivoS1200> r;
  if (!fs::exists(pasta)) return r;
  for (const auto& e : fs::recursive_directory_iterator(pasta)) {
    if (!e.is_regular_file() || e.path().filename().string().rfind("S-1200", 0) != 0) continue;
    const std::string xml = pl::LerArquivo(e.path().string());
    EXPECT_EQ(teste_retorno_esocial::ValidarContraXSD(teste_retorno_esocial::ComAssinatura(xml), xsd), "")
        << e.path() << "\n" << xml;
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(xml.c_str())) << e.path();
    const pugi::xml_node ev = doc.child("eSocial").child("evtRemun");
    if (std::string(ev.child("ideTrabalhador").child_value("cpfTrab")) != cpf) continue;
    const pugi::xml_node ide = ev.child("ideEvento");
    r.push_back({e.path().filename().string(), ide.child_value("indRetif"), ide.child_value("nrRecibo")});
  }
  return r;
}

}  // namespace teste_sucessao

#define CASOS_SUCESSAO_ESOCIAL_DEMO(Fixture)                                                                   \
  TEST_F(Fixture, ARecalculationReplacesThePendingS1200AndRectifiesTheProcessedOne) {                         \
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
    }                                                                                                          \
    const std::string periodicos = "--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN) +                    \
                                   " run TnMoxDPeSocialGerarEventosIniciaisPeriodicos --db " + Especificacao() + \
                                   " pCodigoEmpresa=1 pCompet=06/2025 --yes ";                                 \
    s = Rodar(periodicos + "'pEventoInicialPeriodico=12001;12991'");                                           \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    std::string cpf;                                                                                           \
    /* The S-1200 of 1/2 of June: (code, status, rectified) each, oldest first. */                             \
    auto transacoes = [&] {                                                                                    \
      std::vector<std::string> r;                                                                              \
      Ler([&] {                                                                                                \
        cpf = pl::Trim(pl::ExecutarSQL("SELECT P.CPFFUNC FROM FUNCCONTRATO F JOIN FUNCPESSOA P ON "            \
                                       "P.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA WHERE F.CODIGOEMPRESA = 1 AND "  \
                                       "F.CODIGOFUNCCONTR = 2")                                                \
                           ->Fields(0)                                                                         \
                           ->AsString());                                                                      \
        auto d = pl::ExecutarSQL(                                                                              \
            "SELECT T.CODIGOESOCIALTRANSACAO, T.STATUS, T.CODIGOESOCIALTRANSACAORETIF FROM ESOCIALTRANSACAO T "  \
            "JOIN ESOCIALDADOSS1200 D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = "       \
            "T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOEMPRESA = 1 AND D.CPFFUNC = :CPF AND D.COMPET = DATE "       \
            "'2025-06-01' ORDER BY 1",                                                                         \
            pl::VarArrayOf({cpf}));                                                                            \
        for (d->First(); !d->Eof(); d->Next())                                                                 \
          r.push_back(d->Fields(0)->AsString() + " " + d->Fields(1)->AsString() + " " +                        \
                      (d->Fields(2)->IsNull() ? std::string("-") : d->Fields(2)->AsString()));                 \
      });                                                                                                      \
      return r;                                                                                                \
    };                                                                                                         \
    auto codigo = [](const std::string& linha) { return linha.substr(0, linha.find(' ')); };                  \
    auto salario = [&](double valor) {                                                                         \
      Ler([&] {                                                                                                \
        pl::TTransacao t;                                                                                      \
        pl::ExecutarSQLDireto("DELETE FROM FUNCSALARIO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2 AND "   \
                              "DATAINICIAL = DATE '2025-06-01'");                                              \
        pl::ExecutarSQLDireto("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, "    \
                              "TIPOSALARIO, VALORSAL) VALUES (1, 2, DATE '2025-06-01', 1, 1, :V)",             \
                              pl::VarArrayOf({valor}));                                                        \
        t.Commit();                                                                                            \
      });                                                                                                      \
    };                                                                                                         \
    int exportacoes = 0;                                                                                       \
    auto exportar = [&] {                                                                                      \
      const std::filesystem::path pasta = pasta_ / ("exportacao" + std::to_string(++exportacoes));                          \
      const teste_demo::TSaida e = Rodar("run TnMoxDPeSocialExportacaoXML --db " + Especificacao() +           \
                                         " pEmpresas=1 pTipoXml=1 pEventos=S-1200 pPastaDestino=" +             \
                                         pasta.string());                                                      \
      EXPECT_EQ(e.Codigo, 0) << e.Out << e.Err;                                                                \
      return teste_sucessao::ArquivosS1200(pasta, cpf);                                                        \
    };                                                                                                         \
    const std::vector<std::string> primeira = transacoes();                                                    \
    ASSERT_EQ(primeira.size(), 1u);                                                                            \
    const std::string a = codigo(primeira[0]);                                                                 \
    EXPECT_EQ(primeira[0], a + " 0 -");                                                                        \
    std::string fechamento;                                                                                    \
    Ler([&] {                                                                                                  \
      fechamento = pl::ExecutarSQL("SELECT MAX(CODIGOESOCIALTRANSACAO) FROM ESOCIALTRANSACAO WHERE "           \
                                   "CODIGOEMPRESA = 1 AND EVENTO = 'S-1299'")                                   \
                       ->Fields(0)                                                                             \
                       ->AsString();                                                                           \
    });                                                                                                        \
    ASSERT_FALSE(fechamento.empty());                                                                          \
                                                                                                               \
    /* (1) Pending: the recalculation warns of the recorded closing; the */                                    \
    /* new S-1200 replaces the pending one, an original still. */                                              \
    salario(4000.00);                                                                                          \
    s = Calcular(1, 2, "'Funcs=2'");                                                                           \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    EXPECT_NE((s.Out + s.Err).find("(S-1299) da competência 06/2025 da empresa 1 está gravado (transação " +   \
                                   fechamento + ")"),                                                          \
              std::string::npos)                                                                               \
        << s.Out << s.Err;                                                                                     \
    s = Rodar(periodicos + "pEventoInicialPeriodico=12001");                                                   \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    std::vector<std::string> t = transacoes();                                                                 \
    ASSERT_EQ(t.size(), 2u);                                                                                   \
    const std::string b = codigo(t[1]);                                                                        \
    EXPECT_EQ(t, (std::vector<std::string>{a + " 5 -", b + " 0 -"}));                                          \
    auto arquivos = exportar();                                                                                \
    ASSERT_EQ(arquivos.size(), 1u);                                                                            \
    EXPECT_NE(arquivos[0].Nome.find("_" + std::string(12 - b.size(), '0') + b + "_"), std::string::npos)       \
        << arquivos[0].Nome;                                                                                   \
    EXPECT_EQ(arquivos[0].IndRetif, "1");                                                                      \
                                                                                                               \
    /* (2) Calculated again with nothing changed: nothing recorded. */                                         \
    ASSERT_EQ(Calcular(1, 2, "'Funcs=2'").Codigo, 0);                                                          \
    ASSERT_EQ(Rodar(periodicos + "pEventoInicialPeriodico=12001").Codigo, 0);                                  \
    EXPECT_EQ(transacoes(), t);                                                                                \
                                                                                                               \
    /* (3) Processed (the receipt typed by the clerk): rectified. */                                           \
    const std::string recibo = "1.1.0000000000000000071";                                                     \
    s = Rodar("--var gCodigoEmpresa=1 run TnMoxDPeSocialValidarManualmente --db " + Especificacao() +          \
              " pCodigoEmpresa=1 pcodigoeSocialTransacao=" + b +                                               \
              " 'pDataEnvio=05/07/2025 10:00:00' pNumeroRecibo=" + recibo + " pVersaoLeiauteeSocial=12 --yes");  \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    salario(4100.00);                                                                                          \
    ASSERT_EQ(Calcular(1, 2, "'Funcs=2'").Codigo, 0);                                                          \
    s = Rodar(periodicos + "pEventoInicialPeriodico=12001");                                                   \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    t = transacoes();                                                                                          \
    ASSERT_EQ(t.size(), 3u);                                                                                   \
    const std::string c = codigo(t[2]);                                                                        \
    EXPECT_EQ(t, (std::vector<std::string>{a + " 5 -", b + " 8 -", c + " 0 " + b}));                           \
    arquivos = exportar();                                                                                     \
    ASSERT_EQ(arquivos.size(), 2u);                                                                            \
    for (const auto& f : arquivos)                                                                             \
      if (f.Nome.find("_" + std::string(12 - c.size(), '0') + c + "_") != std::string::npos) {                 \
        EXPECT_EQ(f.IndRetif, "2");                                                                            \
        EXPECT_EQ(f.NrRecibo, recibo);                                                                         \
      } else {                                                                                                 \
        EXPECT_EQ(f.IndRetif, "1") << f.Nome;                                                                  \
      }                                                                                                        \
                                                                                                               \
    /* (4) Sent and waiting for its return: refused, naming it. */                                             \
    Ler([&] {                                                                                                  \
      pl::TTransacao x;                                                                                        \
      pl::ExecutarSQLDireto("UPDATE ESOCIALTRANSACAO SET STATUS = 7 WHERE CODIGOEMPRESA = 1 AND "              \
                            "CODIGOESOCIALTRANSACAO = " + c);                                                  \
      x.Commit();                                                                                              \
    });                                                                                                        \
    salario(4200.00);                                                                                          \
    ASSERT_EQ(Calcular(1, 2, "'Funcs=2'").Codigo, 0);                                                          \
    s = Rodar(periodicos + "pEventoInicialPeriodico=12001");                                                   \
    EXPECT_NE(s.Out.find("a transação " + c + " do mesmo evento foi enviada ao eSocial e aguarda o retorno"),   \
              std::string::npos)                                                                               \
        << s.Out << s.Err;                                                                                     \
    EXPECT_EQ(transacoes().size(), 3u);                                                                        \
  }
