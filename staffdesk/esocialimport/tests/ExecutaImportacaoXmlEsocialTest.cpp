// The automated import run through the host: the companies with downloaded
// packages waiting are imported one by one through the real execution step,
// whose download is served by a local HTTP double and whose folder reader is
// a double that records each company and can fail for one.
#include <functional>
#include <set>
#include <span>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/StrUtils.h"
#include "platform/net/tests/ServidorHTTPLocal.h"
#include "platform/screens/DM.h"
#include "platform/screens/Execucao.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/esocialimport/tests/FixtureImportacaoeSocial.h"

namespace {

using namespace esimp;

// Runs the automated import screen through the host and observes it from both ends. Rows staged as
// downloaded packages decide which companies are waiting; for each of them the real execution step
// fetches packages from the local HTTP server and then creates the reader, which is replaced here
// by a double registered under its class name. The double notes the company in static lists and
// throws for those listed as failing. The tests compare those lists, the requests received, the
// import marks left in the table and the notices in the result tree.
class TnLeitorArquivosAutomatizado : public pl::TnDMDovodOroza {
 public:
  // Company codes in the order the reader was called. Being static, the list grows across runs in
  // one test, so it has to be cleared before a second run is checked.
  static inline std::vector<std::string> Empresas;
  static inline std::vector<std::string> Automatizadas;
  // Codes of the companies whose reading must fail; an empty set makes every run succeed.
  static inline std::set<std::string> Falhar;
  std::span<const pl::ParamItemDef> FormParams() const override { return kItensLeitorArquivos; }
  void Executar() override {
    pl::TnDMDovodOroza::Executar();
    const std::string empresa = Param("pCodigoEmpresaDownload");
    Empresas.push_back(empresa);
    Automatizadas.push_back(Param("pImportacaoAutomatizada"));
    // Thrown after the company was recorded, so a failed company still appears in the list and the
    // tests can see that it was attempted.
    if (Falhar.count(empresa)) throw pl::Exception("pacote ilegível da empresa " + empresa);
    pl::TnAviso avisos(GetMsgTreeLista());
    avisos.AddConfirmacao("Leitura dos arquivos XML realizada com sucesso!");
    avisos.Listar();
  }
};

class ExecutaImportacaoXmlEsocial : public FixtureImportacaoeSocial {
 protected:
  void SetUp() override {
    FixtureImportacaoeSocial::SetUp();
    if (IsSkipped()) return;
    pl::ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Filial')");
    pl::ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (3, 'Outra')");
    TnLeitorArquivosAutomatizado::Empresas.clear();
    TnLeitorArquivosAutomatizado::Automatizadas.clear();
    TnLeitorArquivosAutomatizado::Falhar.clear();
    id_ = pl::nRegisterClass(pl::TnClassInfo{
        .Nome = "TnMoxDPImportacaoeSocialLerArquivos",
        .Fabrica = []() -> pl::TPersistentObj* { return new TnLeitorArquivosAutomatizado(); }});
    // The server is a member of the fixture and already exists when SetUp runs, so its address can
    // be put into the configuration here.
    pl::nConfig().SetValor("ApiEsocialEndereco", srv_.Url("/pacotes/"));
    pl::nConfig().SetValor("ApiEsocialToken", "token-pacotes");
  }
  void TearDown() override {
    // After a skipped SetUp the id is still 0 and there is no registration to undo.
    if (id_) pl::nUnRegisterClass(id_);
    FixtureImportacaoeSocial::TearDown();
  }
  // Stages the control row of one package. Status 3 marks it as downloaded. A null pointer for
  // importado stores SQL NULL, which is a different case from the mark "0".
  static void Pacote(int empresa, int periodo, int status, const char* importado) {
    pl::ExecutarSQLDireto(
        "INSERT INTO DOWNLOADXMLESOCIAL (CODIGOEMPRESA, CODIGOPERIODO, STATUS, IMPORTADO) VALUES (:E, :P, "
        ":S, :I)",
        pl::Variant(
            std::vector<pl::Variant>{empresa, periodo, status,
                                     importado ? pl::Variant(std::string(importado)) : pl::Variant::Null()}));
  }
  // Puts the marks of all packages into one comparable text, ordered by company and period, such
  // as "1/202401:1 ". NULL is shown as "-", and Trim drops blanks that a fixed-width column may
  // add.
  static std::string Importados() {
    std::string r;
    auto ds = pl::ExecutarSQL(
        "SELECT CODIGOEMPRESA, CODIGOPERIODO, COALESCE(IMPORTADO, '-') FROM DOWNLOADXMLESOCIAL "
        "ORDER BY CODIGOEMPRESA, CODIGOPERIODO");
    for (; !ds->Eof(); ds->Next())
      r += ds->Fields(0)->AsString() + "/" + ds->Fields(1)->AsString() + ":" +
           pl::Trim(ds->Fields(2)->AsString()) + " ";
    return r;
  }
  static pl::TnResultadoExecucao Rodar() {
    pl::TnPedidoExecucao p;
    p.Tela = "TnMoxDPExecutaImportacaoXmlEsocial";
    return pl::ExecutarTela(p);
  }
  teste::TServidorHTTPLocal srv_{{{200, "pacote"}}};
  std::uint64_t id_ = 0;
};

TEST_P(ExecutaImportacaoXmlEsocial, SemPacotesPendentesTerminaSemAvisos) {
  Pacote(1, 202401, 3, "1");  // already imported
  Pacote(2, 202401, 2, "0");  // not downloaded yet
  auto r = Rodar();
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  // No warning: one line that says why nothing was imported.
  EXPECT_EQ(r.Arvore.Quantidade(), 1u) << r.Arvore.ParaTexto();
  EXPECT_FALSE(r.Arvore.TemTipo(pl::ntMsgErro));
  EXPECT_NE(r.Arvore.ParaTexto().find(
                "Nenhuma empresa com pacotes do eSocial baixados aguardando importação: nada foi importado."),
            std::string::npos)
      << r.Arvore.ParaTexto();
  // Neither the reader nor the server was reached, so the run ended before any execution step did
  // its work.
  EXPECT_TRUE(TnLeitorArquivosAutomatizado::Empresas.empty());
  EXPECT_TRUE(srv_.Recebidas().empty());
}

TEST_P(ExecutaImportacaoXmlEsocial, CadaEmpresaUmaVezEFalhaDeUmaNaoParaAsOutras) {
  Pacote(1, 202401, 3, "0");
  Pacote(1, 202402, 3, "0");      // several packages: one import
  Pacote(2, 202402, 3, nullptr);  // no mark counts as not imported
  Pacote(3, 202402, 3, "1");
  auto r = Rodar();
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  // Company 1 has two packages but is read once, company 2 qualifies through its NULL mark, and
  // company 3 is left out because its package is already imported.
  EXPECT_EQ(TnLeitorArquivosAutomatizado::Empresas, (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(TnLeitorArquivosAutomatizado::Automatizadas, (std::vector<std::string>{"1", "1"}));
  // One request per pending package: two for company 1 and one for company 2.
  EXPECT_EQ(srv_.Recebidas().size(), 3u);
  EXPECT_EQ(Importados(), "1/202401:1 1/202402:1 2/202402:1 3/202402:1 ");
  // The execution step's own notices stay in its tree: the run's is its count.
  EXPECT_EQ(r.Arvore.Quantidade(), 1u) << r.Arvore.ParaTexto();
  EXPECT_NE(r.Arvore.ParaTexto().find("2 empresa(s) com pacotes baixados aguardando importação: 2 importada(s), 0 com erro."),
            std::string::npos)
      << r.Arvore.ParaTexto();

  // The first of two companies fails: one notice, the second is imported and
  // the failed one stays pending for the next run.
  pl::ExecutarSQLDireto("UPDATE DOWNLOADXMLESOCIAL SET IMPORTADO = '0' WHERE CODIGOEMPRESA IN (1, 2)");
  TnLeitorArquivosAutomatizado::Empresas.clear();
  TnLeitorArquivosAutomatizado::Falhar = {"1"};
  r = Rodar();
  // One company's failure does not make the whole run fail; it is told by the notices and the
  // marks.
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(TnLeitorArquivosAutomatizado::Empresas, (std::vector<std::string>{"1", "2"}));
  const std::string arvore = r.Arvore.ParaTexto();
  // Two entries: the error of company 1 and the closing count.
  EXPECT_EQ(r.Arvore.Quantidade(), 2u) << arvore;
  EXPECT_NE(arvore.find("Erro ao importar: pacote ilegível da empresa 1"), std::string::npos) << arvore;
  EXPECT_NE(arvore.find("1 importada(s), 1 com erro."), std::string::npos) << arvore;
  EXPECT_TRUE(r.Arvore.TemTipo(pl::ntMsgErro));
  // Both packages of company 1 stay at 0 although they were there to be fetched, so the mark
  // depends on the reading having succeeded. Company 2 is marked, and company 3 was never touched.
  EXPECT_EQ(Importados(), "1/202401:0 1/202402:0 2/202402:1 3/202402:1 ");
}

TEST_P(ExecutaImportacaoXmlEsocial, AcaoNaAreaDeImportacao) {
  pl::TnActionList acoes;
  // Generates the application's actions from the registered screens; the lookup below uses the
  // class name prefixed with "act".
  pl::GerarActions(acoes, {});
  const pl::TnAction* a = acoes.FindAction("actTnMoxDPExecutaImportacaoXmlEsocial");
  // Stops the test when the action is missing, since the checks below dereference the pointer.
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Caption, "Executa Importação XML eSocial");
  EXPECT_EQ(a->Category, "00 Áreas de Trabalho\\07 Importação XML eSocial");
  EXPECT_EQ(a->ClassAreaTrabalho, "TnMoxDPAreaTrabalhoImportacaoXML");
}

INSTANTIATE_TEST_SUITE_P(Firebird, ExecutaImportacaoXmlEsocial, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ExecutaImportacaoXmlEsocial,
                         ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
