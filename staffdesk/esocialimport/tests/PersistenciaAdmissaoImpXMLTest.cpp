// The cloud records page of the admission import: load filters and the run
// parameters kept in each row.
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/screens/DM.h"
#include "platform/ui/MessageTree.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialAdmissao.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonDownloadArquivosXMLImportacao.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonListaImportacao.h"
#include "staffdesk/esocialimport/tests/FixtureImportacaoeSocial.h"
#include "staffdesk/esocialimport/workspace/nMoxDPPersistenciaImpXMLAdmissao.h"

namespace {

using namespace esimp;
using staffdesk::TnMoxDPPersistenciaImpXMLAdmissao;
using staffdesk::TnMoxImportacaoESocialAdmissao;

class PersAdmissaoImpXML : public FixtureImportacaoeSocial {
 protected:
  void SetUp() override {
    FixtureImportacaoeSocial::SetUp();
    if (IsSkipped()) return;
    Adicionar("A1", "52998224725", pl::EncodeDate(2024, 5, 1));
    Adicionar("A2", "11144477735", pl::EncodeDate(2024, 3, 1));
  }
  void TearDown() override {
    if (tela_) pl::DestruirDMDefinitivo(tela_);
    FixtureImportacaoeSocial::TearDown();
  }
  void Adicionar(const char* id, const char* cpf, pl::TDateTime adm) {
    auto a = std::make_unique<TnMoxImportacaoESocialAdmissao>();
    a->IdESocial = id;
    a->NomeArquivo = std::string(id) + ".xml";
    a->Evento = "S-2200";
    a->CPFFuncionario = cpf;
    a->DataAdmissao = adm;
    staffdesk::nMoxSingletonListaImportacao().Add(id, a, nullptr);
  }
  TnMoxDPPersistenciaImpXMLAdmissao& Tela() {
    tela_ = pl::CriarDMNovo("TnMoxDPPersistenciaImpXMLAdmissao");
    return *dynamic_cast<TnMoxDPPersistenciaImpXMLAdmissao*>(tela_);
  }
  std::string Ids(TnMoxDPPersistenciaImpXMLAdmissao& t) {
    std::string r;
    for (t.Linhas().First(); !t.Linhas().Eof(); t.Linhas().Next()) r += t.Linhas().FieldByName("IDEVENTO")->AsString() + " ";
    return r;
  }
  pl::TnComponent* tela_ = nullptr;
};

TEST_P(PersAdmissaoImpXML, FiltrosDaCargaEAviso) {
  auto& t = Tela();
  struct Caso {
    const char* cpf;
    pl::TDateTime ini, fim;
    const char* ids;
    bool aviso;
  };
  const Caso casos[] = {
      {"", 0, 0, "A2 A1 ", false},
      {"529.982.247-25", 0, 0, "A1 ", false},
      {"52998224725", 0, 0, "A1 ", false},
      {"", pl::EncodeDate(2024, 4, 1), 0, "A1 ", false},
      {"", 0, pl::EncodeDate(2024, 4, 1), "A2 ", false},
      {"000.000.001-91", 0, 0, "", true},
      {"000.000.001-91", pl::EncodeDate(2024, 1, 1), 0, "", false},
  };
  for (const Caso& c : casos) {
    t.LimparMsgTreeLista();
    t.SetFiltros(c.cpf, c.ini, c.fim);
    t.CarregarAdmissoes();
    EXPECT_EQ(Ids(t), c.ids) << c.cpf;
    EXPECT_EQ(!t.GetMsgTreeLista()->IsEmpty(), c.aviso) << c.cpf;
  }
  t.SetFiltros("", 0, 0);
  t.CarregarAdmissoes();
  t.Linhas().First();
  EXPECT_EQ(t.Linhas().FieldByName("CPFFUNC")->AsString(), "111.444.777-35");
  EXPECT_EQ(t.Linhas().FieldByName("NACIONALIDADE")->AsInteger(), 0);
  EXPECT_EQ(t.Linhas().FieldByName("STATUS")->AsInteger(), 0);
}

TEST_P(PersAdmissaoImpXML, ParametrosGuardamPastaComBarraN) {
  auto& t = Tela();
  t.SetDiretorio("C:\\xml\\novos");
  t.SetFiltros("529.982.247-25", pl::EncodeDate(2024, 1, 2), 0);
  t.CarregarAdmissoes();
  t.Linhas().First();
  const std::string json = t.Linhas().FieldByName("PARAMETROS")->AsString();
  t.SetDiretorio("");
  t.SetFiltros("", 0, 0);
  t.LerParametrosJSON(json);
  EXPECT_EQ(t.Diretorio(), "C:\\xml\\novos");
  t.CarregarAdmissoes();
  EXPECT_EQ(Ids(t), "A1 ");  // the CPF and start date came back too
}

TEST_P(PersAdmissaoImpXML, ErroDaReimportacaoChegaAoChamadorSemGravarNada) {
  pl::ExecutarSQLDireto(
      "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, OPCAOTIPOVINCULO) VALUES (1, DATE "
      "'2020-01-01', 2, 1)");
  auto& t = Tela();
  t.SetDiretorio((pasta_ / "").string());
  t.CarregarAdmissoes();
  ASSERT_EQ(t.Linhas().RecordCount(), 2);
  // The rerun of the import fails: the error passes, nothing is saved and
  // the closing steps still run.
  try {
    t.ActSalvarTodosExecute();
    FAIL() << "devia levantar";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()), "");
  }
  EXPECT_EQ(staffdesk::nMoxSingletonDownloadArquivosXMLImportacaoAtual(), nullptr);
  t.Linhas().First();
  EXPECT_EQ(t.Linhas().FieldByName("STATUS")->AsInteger(), 0);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM FUNCCONTRATOPRE"), 0);
}

INSTANTIATE_TEST_SUITE_P(Firebird, PersAdmissaoImpXML, ::testing::Values(pl::TTipoCon::FireBird));

}  // namespace
