// The packages of the download centre fetched over HTTP with a token, the
// archive of failed XMLs and the marking of the packages as imported.
#include <zip.h>

#include <set>

#include "platform/net/tests/ServidorHTTPLocal.h"
#include "platform/screens/Saidas.h"
#include "staffdesk/esocialimport/tests/FixtureImportacaoeSocial.h"

namespace {

using namespace esimp;
using staffdesk::TnMoxSingletonDownloadArquivosXMLImportacao;

std::set<std::string> EntradasZip(const fs::path& arquivo) {
  std::set<std::string> r;
  int erro = 0;
  zip_t* z = zip_open(arquivo.c_str(), ZIP_RDONLY, &erro);
  if (!z) return r;
  for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) r.insert(zip_get_name(z, i, 0));
  zip_discard(z);
  return r;
}

class DownloadXMLeSocial : public FixtureImportacaoeSocial {
 protected:
  void Pendente(int periodo, const char* admissao = "0", const char* geral = "0", int status = 3) {
    pl::ExecutarSQLDireto("INSERT INTO DOWNLOADXMLESOCIAL (CODIGOEMPRESA, CODIGOPERIODO, STATUS, IMPORTADOADMISSAO, "
                          "IMPORTADO) VALUES (1, :P, :S, :A, :G)",
                          pl::Variant(std::vector<pl::Variant>{periodo, status, admissao, geral}));
  }
  std::string Marcas(int periodo) {
    auto ds = pl::ExecutarSQL(
        "SELECT IMPORTADOADMISSAO, IMPORTADO FROM DOWNLOADXMLESOCIAL WHERE CODIGOEMPRESA = 1 AND CODIGOPERIODO = :P",
        pl::Variant(periodo));
    return ds->Fields(0)->AsString() + ds->Fields(1)->AsString();
  }
  TnMoxSingletonDownloadArquivosXMLImportacao& Novo(teste::TServidorHTTPLocal& srv, staffdesk::TnTipoImportacao tipo) {
    staffdesk::LiberarSingletonDownloadArquivosXMLImportacao();
    pl::nConfig().SetValor("ApiEsocialEndereco", srv.Url("/pacotes/"));
    pl::nConfig().SetValor("ApiEsocialToken", "token-pacotes");
    auto& d = staffdesk::nMoxSingletonDownloadArquivosXMLImportacao();
    d.CodigoEmpresa = 1;
    d.TipoImportacao = tipo;
    return d;
  }
};

TEST_P(DownloadXMLeSocial, SemPendentesNadaBaixaENenhumaPastaCriada) {
  Pendente(5, "0", "1");  // already imported by the general import
  Pendente(6, "0", "0", 2);  // not ready
  teste::TServidorHTTPLocal srv({{200, "x"}});
  auto& d = Novo(srv, staffdesk::tiImportacaoXML);
  d.Exec();
  EXPECT_TRUE(srv.Recebidas().empty());
  for (const auto& e : fs::directory_iterator(pasta_))
    EXPECT_NE(e.path().filename().string().rfind("ArquivosXML", 0), 0u) << e.path();
  // Asked for, the run's own folder: a new name each run, the owner's only.
  const std::string base = d.DiretorioBase();
  EXPECT_EQ(base.rfind(pasta_.string() + "/ArquivosXML_Perso_15_Empresa_1_", 0), 0u) << base;
  EXPECT_EQ(fs::status(base).permissions() & fs::perms::all, fs::perms::owner_all);
  staffdesk::LiberarSingletonDownloadArquivosXMLImportacao();
  EXPECT_FALSE(fs::exists(base));  // gone with the run
}

TEST_P(DownloadXMLeSocial, BaixaCadaPeriodoComTokenEPastaExistenteDaSufixo) {
  Pendente(202401);
  Pendente(202402);
  teste::TServidorHTTPLocal srv({{200, "pacote-1"}, {200, "pacote-2"}});
  auto& d = Novo(srv, staffdesk::tiImportacaoXMLAdmissao);
  fs::create_directories(d.DiretorioBase() + "ArquivoXML202401");  // a folder of that name
  d.Exec();
  const auto rec = srv.Recebidas();
  ASSERT_EQ(rec.size(), 2u);
  EXPECT_EQ(rec[0].Caminho, "/pacotes/202401");
  EXPECT_EQ(rec[1].Caminho, "/pacotes/202402");
  EXPECT_EQ(rec[0].Cabecalhos.at("authorization"), "Bearer token-pacotes");
  ASSERT_EQ(d.ArquivosTemporarios().size(), 2u);
  EXPECT_EQ(d.ArquivosTemporarios()[0], d.DiretorioBase() + "ArquivoXML202401_1.zip");
  EXPECT_EQ(d.ArquivosTemporarios()[1], d.DiretorioBase() + "ArquivoXML202402.zip");
  EXPECT_EQ(LerArq(d.ArquivosTemporarios()[0]), "pacote-1");
  EXPECT_EQ(LerArq(d.ArquivosTemporarios()[1]), "pacote-2");

  // Admission import: IMPORTADOADMISSAO marked, IMPORTADO left; the files go.
  d.Clear();
  EXPECT_EQ(Marcas(202401), "10");
  EXPECT_EQ(Marcas(202402), "10");
  EXPECT_FALSE(fs::exists(d.ArquivosTemporarios()[0]));
  EXPECT_FALSE(fs::exists(d.ArquivosTemporarios()[1]));
}

TEST_P(DownloadXMLeSocial, ImportacaoGeralMarcaImportadoEDeixaAdmissao) {
  Pendente(7);
  teste::TServidorHTTPLocal srv({{200, "p"}});
  auto& d = Novo(srv, staffdesk::tiImportacaoXML);
  d.Exec();
  d.Clear();
  EXPECT_EQ(Marcas(7), "01");
}

// Only the packages the run fetched are marked: the one whose download failed
// and the ones after it are fetched by the next run.
TEST_P(DownloadXMLeSocial, FalhaNoMeioDeixaPendentesOsNaoBaixados) {
  Pendente(1);
  Pendente(2);
  Pendente(3);
  {
    teste::TServidorHTTPLocal srv({{200, "um"}, {503, "fora do ar"}});
    auto& d = Novo(srv, staffdesk::tiImportacaoXML);
    try {
      d.Exec();
      FAIL() << "devia levantar";
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()).rfind("Não foi possível efetuar o download do arquivo: ", 0), 0u) << e.what();
      EXPECT_NE(std::string(e.what()).find("503"), std::string::npos);
    }
    EXPECT_EQ(srv.Recebidas().size(), 2u);
    EXPECT_FALSE(fs::exists(d.DiretorioBase() + "ArquivoXML2.zip"));  // no partial file
    d.Clear();
  }
  EXPECT_EQ(Marcas(1), "01");
  EXPECT_EQ(Marcas(2), "00");
  EXPECT_EQ(Marcas(3), "00");
  teste::TServidorHTTPLocal srv2({{200, "dois"}, {200, "tres"}});
  auto& d2 = Novo(srv2, staffdesk::tiImportacaoXML);
  d2.Exec();
  const auto rec = srv2.Recebidas();
  ASSERT_EQ(rec.size(), 2u);
  EXPECT_EQ(rec[0].Caminho, "/pacotes/2");
  EXPECT_EQ(rec[1].Caminho, "/pacotes/3");
  d2.Clear();
  EXPECT_EQ(Marcas(2), "01");
  EXPECT_EQ(Marcas(3), "01");
}

TEST_P(DownloadXMLeSocial, ArquivoDeErrosSoComFalhas) {
  teste::TServidorHTTPLocal srv({{200, "x"}});
  auto& d = Novo(srv, staffdesk::tiImportacaoXML);
  const fs::path saida = pasta_ / "saida";
  const std::string pastaAntes = pl::ConfigSaida().Pasta;
  pl::ConfigSaida().Pasta = saida.string();
  struct Repor {
    std::string p;
    ~Repor() { pl::ConfigSaida().Pasta = p; }
  } repor{pastaAntes};
  d.CompactarArquivosXMLErro();
  EXPECT_EQ(d.DiretorioArquivoErroZip(), "");
  EXPECT_FALSE(fs::exists(saida));

  const fs::path lidos = pasta_ / "lidos";
  GravarArq(lidos / "a.xml", "<a/>");
  GravarArq(lidos / "sub" / "b.xml", "<b/>");
  d.AddXmlErro((lidos / "a.xml").string(), "S-2206", "primeira");
  d.AddXmlErro((lidos / "a.xml").string(), "S-2206", "segunda");  // the later replaces the earlier
  d.AddXmlErro((lidos / "sub" / "b.xml").string(), "S-1010", "erro b");
  d.AddXmlErro((lidos / "sumiu.xml").string(), "S-1010", "arquivo que não existe mais");
  const auto erros = d.GetValues();
  ASSERT_EQ(erros.size(), 3u);
  EXPECT_EQ(erros[0]->NomeArquivo, "a.xml");
  EXPECT_EQ(erros[0]->MsgErro, "segunda");

  d.CompactarArquivosXMLErro();
  const std::string zip = d.DiretorioArquivoErroZip();
  EXPECT_EQ(zip.rfind(saida.string() + "/ErrosImportacao_Empresa_1_", 0), 0u) << zip;
  EXPECT_EQ(fs::path(zip).extension(), ".zip");
  EXPECT_EQ(EntradasZip(zip), (std::set<std::string>{"a.xml", "b.xml"}));
  EXPECT_EQ(fs::status(zip).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_FALSE(fs::exists(d.DiretorioArquivosComErro()));
  // The refused files are never taken out of the folder they were read from.
  EXPECT_EQ(LerArq(lidos / "a.xml"), "<a/>");
  EXPECT_EQ(LerArq(lidos / "sub" / "b.xml"), "<b/>");
  // A second run's archive does not overwrite the first.
  d.CompactarArquivosXMLErro();
  EXPECT_NE(d.DiretorioArquivoErroZip(), zip);
  EXPECT_TRUE(fs::exists(zip));
}

INSTANTIATE_TEST_SUITE_P(Firebird, DownloadXMLeSocial, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, DownloadXMLeSocial, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
