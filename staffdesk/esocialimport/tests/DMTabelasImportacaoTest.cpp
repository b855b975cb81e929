// The table modules of the import: codes of new jobs, rows applied one by
// one, and the job records reaching the modules by class name (import mode
// in the provisional-job paths only; a module that cannot write leaves the
// step undone).
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "staffdesk/esocialimport/engine/nMoxDMTabelasImportacao.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialCargo.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialHistoricoContr.h"
#include "staffdesk/esocialimport/tests/FixtureImportacaoeSocial.h"

namespace {

using namespace esimp;
using namespace staffdesk;

class DMTabelasImp : public FixtureImportacaoeSocial {};

TEST_P(DMTabelasImp, CargoNovoRecebeCodigoNoPostEAlteracaoGravaSoOMudado) {
  pl::ExecutarSQLDireto("INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO, CBO, CODIGOSELECAO) VALUES (1, 'Analista', '252105', 4)");
  pl::ExecutarSQLDireto("INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO, CBO) VALUES (5, 'Soldador', '724315')");
  TnDMImportacaoCriado dm("TnMoxDMCargo");
  dm->Abrir();
  pl::TnClientDataSet& c = dm->cdsPrincipal();
  ASSERT_EQ(c.RecordCount(), 2);
  for (const char* nome : {"Pintor", "Eletricista"}) {
    dm->Append();
    c.FieldByName("DESCRCARGO")->SetAsString(nome);
    dm->Post();
  }
  EXPECT_EQ(c.FieldByName("CODIGOCARGO")->AsInteger(), 7);  // after 6, not yet applied
  c.SetIndexFieldNames("CODIGOCARGO");
  ASSERT_TRUE(c.FindKey({pl::Variant(1)}));
  // Someone else changes the job's selection meanwhile: only the description is written.
  pl::ExecutarSQLDireto("UPDATE CARGO SET CODIGOSELECAO = 8 WHERE CODIGOCARGO = 1");
  dm->Edit();
  c.FieldByName("DESCRCARGO")->SetAsString("Analista de Sistemas");
  EXPECT_EQ(dm->ApplyUpdates(-1), 0);
  EXPECT_EQ(Texto("SELECT DESCRCARGO FROM CARGO WHERE CODIGOCARGO = 6"), "Pintor");
  EXPECT_EQ(Texto("SELECT DESCRCARGO FROM CARGO WHERE CODIGOCARGO = 7"), "Eletricista");
  EXPECT_EQ(Texto("SELECT DESCRCARGO FROM CARGO WHERE CODIGOCARGO = 1"), "Analista de Sistemas");
  EXPECT_EQ(Inteiro("SELECT CODIGOSELECAO FROM CARGO WHERE CODIGOCARGO = 1"), 8);
  EXPECT_EQ(dm->ApplyUpdates(-1), 0);  // nothing left to write
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM CARGO"), 4);
}

TEST_P(DMTabelasImp, LinhaQueFalhaDesfeitaSozinhaOuTudoAlemDoLimite) {
  pl::ExecutarSQLDireto("INSERT INTO IMPXMLCARGORELAC (CODIGOEMPRESA, SEQ, NOMECARGO) VALUES (1, 1, 'ANALISTA')");
  auto linhas = [](TnMoxDMTabelaImportacao& dm, std::vector<int> seqs) {
    dm.Abrir("1 = 0");
    for (int s : seqs) {
      dm.Append();
      dm.cdsPrincipal().FieldByName("CODIGOEMPRESA")->SetAsInteger(1);
      dm.cdsPrincipal().FieldByName("SEQ")->SetAsInteger(s);
      dm.cdsPrincipal().FieldByName("NOMECARGO")->SetAsString("NOVO");
      dm.Post();
    }
  };
  {
    TnDMImportacaoCriado dm("TnmoxDMImpXmlCargoRelac");
    linhas(*dm, {2, 1, 3});  // seq 1 exists already
    EXPECT_EQ(dm->ApplyUpdates(-1), 1);
    EXPECT_FALSE(dm->UltimoErro().empty());
    EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLCARGORELAC WHERE NOMECARGO = 'NOVO'"), 2);
    EXPECT_EQ(Texto("SELECT NOMECARGO FROM IMPXMLCARGORELAC WHERE SEQ = 1"), "ANALISTA");
  }
  {
    TnDMImportacaoCriado dm("TnmoxDMImpXmlCargoRelac");
    linhas(*dm, {4, 1});
    EXPECT_ANY_THROW(dm->ApplyUpdates(0));
    EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLCARGORELAC WHERE SEQ = 4"), 0);
  }
}

// A job module of the test: notes the import mode of every job it creates
// and, when told, gives the new job a code already taken.
class TnCargoTesteImp : public TnMoxDMCargo {
 public:
  static inline std::vector<bool> modos;
  static inline bool colidir = false;
  static pl::TPersistentObj* Criar() { return new TnCargoTesteImp(); }

 protected:
  void PreencherNovaLinha(pl::TnClientDataSet& ds) override {
    modos.push_back(GetImportacao());
    if (colidir)
      ds.FieldByName("CODIGOCARGO")->SetAsInteger(1);
    else
      TnMoxDMCargo::PreencherNovaLinha(ds);
  }
};

struct TCargoTesteRegistrado {
  TCargoTesteRegistrado() {
    TnCargoTesteImp::modos.clear();
    TnCargoTesteImp::colidir = false;
    pl::TnClassInfo info;
    info.Nome = "TnMoxDMCargo";
    info.Fabrica = &TnCargoTesteImp::Criar;
    id = pl::nRegisterClass(std::move(info));
  }
  ~TCargoTesteRegistrado() { pl::nUnRegisterClass(id); }
  std::uint64_t id = 0;
};

TEST_P(DMTabelasImp, RegistrosDoCargoUsamOModuloPeloNome) {
  pl::ExecutarSQLDireto("INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO, CBO) VALUES (1, 'Analista', '252105')");
  pl::ExecutarSQLDireto("INSERT INTO CBO (CBO, DESCRCBO) VALUES ('724315', 'Soldador')");
  TCargoTesteRegistrado registro;
  auto provisorio = [](int codigo1030) {
    auto c = std::make_unique<TnMoxImportacaoESocialCargo>();
    c->NomeArquivo = "cargo.xml";
    c->Evento = "S-1030";
    c->CodigoCargo1030 = codigo1030;
    c->CBOCargo = "724315";
    c->NomeCargo = "SOLDADOR " + std::to_string(codigo1030);
    return c;
  };
  // Provisional job to payroll job: in import mode.
  ASSERT_TRUE(provisorio(20)->PersistirDados());
  auto p = provisorio(20);
  ASSERT_TRUE(p->PersistirDadosImportacaoCargo()) << p->MensagemErro;
  EXPECT_EQ(p->CodigoCargoTovaris, 2);
  EXPECT_EQ(TnCargoTesteImp::modos, std::vector<bool>{true});

  // A module that cannot write the job: the provisional job stays without one.
  TnCargoTesteImp::colidir = true;
  ASSERT_TRUE(provisorio(30)->PersistirDados());
  auto falha = provisorio(30);
  EXPECT_FALSE(falha->PersistirDadosImportacaoCargo());
  EXPECT_EQ(falha->MensagemErro.rfind("Não foi possível importar o XML: cargo.xml Evento: S-1030 ", 0), 0u)
      << falha->MensagemErro;
  EXPECT_EQ(falha->CodigoCargoTovaris, 0);
  EXPECT_TRUE(pl::ExecutarSQL("SELECT CODIGOCARGO FROM IMPCARGORASCUNHO WHERE CODIGOCARGO1030 = 30")->Fields(0)->IsNull());

  // The automatic relation: no import mode; a failing job leaves its staged row unrelated.
  auto cargo = std::make_unique<TnMoxImportacaoESocialCargo>();
  cargo->CodigoEmpresa = 1;
  cargo->CodigoCargoXML = "C9";
  cargo->NomeCargo = "PINTOR";
  cargo->CBOCargo = "716610";
  cargo->DataHoraProcessamento = pl::Variant::FromDate(pl::EncodeDateTime(2024, 5, 10, 8, 0, 0));
  ASSERT_TRUE(cargo->PersistirDadosImp());
  auto h = std::make_unique<TnMoxImportacaoESocialHistoricoContr>();
  h->NomeArquivo = "h.xml";
  h->CodigoEmpresa = 1;
  h->CPFTrab = "12345678909";
  h->IdEvento = "H9";
  h->CodigoCargo = "C9";
  h->NomeCargo = "PINTOR";
  h->CodigoCBO = "716610";
  h->DataAlteracao = pl::Variant::FromDate(pl::EncodeDate(2024, 5, 1));
  ASSERT_TRUE(h->PersistirDados()) << h->MensagemErro;
  pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  TnCargoTesteImp::modos.clear();
  TnMoxImportacaoESocialCargo::RelacionamentoAutomaticoCargo();
  EXPECT_EQ(TnCargoTesteImp::modos, std::vector<bool>{false});
  EXPECT_TRUE(pl::ExecutarSQL("SELECT CODIGOCARGO FROM IMPXMLCARGORELAC WHERE CODCARGOXML = 'C9'")->Fields(0)->IsNull());
  TnCargoTesteImp::colidir = false;
  TnMoxImportacaoESocialCargo::RelacionamentoAutomaticoCargo();
  pl::LimparExternalVars();
  EXPECT_EQ(Inteiro("SELECT CODIGOCARGO FROM IMPXMLCARGORELAC WHERE CODCARGOXML = 'C9'"), 3);
  EXPECT_EQ(Texto("SELECT DESCRCARGO FROM CARGO WHERE CODIGOCARGO = 3"), "PINTOR");
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM CARGO"), 3);
}

INSTANTIATE_TEST_SUITE_P(Firebird, DMTabelasImp, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, DMTabelasImp, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
