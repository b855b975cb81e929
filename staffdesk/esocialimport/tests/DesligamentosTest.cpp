// The termination import record: the processing-time and status rules of
// the main row, and the repeating groups updated or added, never deleted.
#include "platform/core/DateUtils.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialDesligamentos.h"
#include "staffdesk/esocialimport/tests/FixtureImportacaoeSocial.h"

namespace {

using namespace esimp;
using namespace staffdesk;

std::unique_ptr<TnMoxImportacaoESocialDesligamentos> Desligamento(const std::string& id, int hora,
                                                                  const std::string& matricula = "M1") {
  auto d = std::make_unique<TnMoxImportacaoESocialDesligamentos>();
  d->NomeArquivo = id + ".xml";
  d->Evento = "S-2299";
  d->IdEvento = id;
  d->CodigoEmpresa = 1;
  d->CPFTrabalhador = "12345678909";
  d->Matricula = matricula;
  d->MotivoDeslig = "02";
  d->DataDeslig = pl::Variant::FromDate(pl::EncodeDate(2024, 6, 30));
  d->PercAliment = 12.5;
  d->VersaoLeiaute = static_cast<pl::TneSocialVersaoLeiaute>(11);
  d->SequenciaImportacao = 2;
  d->DataHoraProcessamento = pl::Variant::FromDate(pl::EncodeDateTime(2024, 7, 1, hora, 0, 0));
  return d;
}

TDetVerbas Verba(const std::string& id, const std::string& rubrica) {
  TDetVerbas v;
  v.CodigoEmpresa = 1;
  v.IdEvento = id;
  v.CPFTrab = "12345678909";
  v.CodLotacao = "L1";
  v.CodRubr = rubrica;
  v.VrRubr = 100;
  return v;
}

class DesligamentosImp : public FixtureImportacaoeSocial {};

TEST_P(DesligamentosImp, RegrasDaLinhaPrincipalEGruposNuncaApagados) {
  auto d1 = Desligamento("ID1", 8);
  d1->ListaDetVerbas = {Verba("ID1", "R1"), Verba("ID1", "R2"), Verba("ID1", "R2")};  // the same key twice
  d1->ListaDescFolha = {{1, 1, "341", "DOC-9", "primeiro"}};
  d1->ListaIntermitente = {{1, "ID1", "12345678909", 5, "08:00"}};
  d1->ListaTIdePeriodo = {{1, "ID1", "12345678909", "2024-05"}};
  d1->ListaTConsigFGTS = {{1, "ID1", "12345678909", "11222333000181", "CT-1"}};
  ASSERT_TRUE(d1->PersistirDados()) << d1->MensagemErro;
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLDESLIGDETVERB"), 3);  // both items of one key inserted
  EXPECT_EQ(Inteiro("SELECT INSTFINANC FROM IMPXMLDESLIGDESCFOLHA"), 341);
  EXPECT_EQ(Texto("SELECT HRSTRAB FROM IMPXMLDESLIGINTERMIT"), "08:00");

  struct {
    int hora;
    bool aceito;
    const char* motivo;
  } casos[] = {
      {8, false, " Pois foi identificado outro XML para este Desligamento com data/hora de processamento igual ou superior."},
      {7, false, " Pois foi identificado outro XML para este Desligamento com data/hora de processamento igual ou superior."},
      {9, true, ""},
  };
  for (const auto& c : casos) {
    auto d = Desligamento("ID2", c.hora);
    d->MotivoDeslig = "07";
    d->ListaDetVerbas = {Verba("ID1", "R1")};                     // same key as before: updated
    d->ListaDescFolha = {{1, 1, "341", "DOC-9", "segundo"}};      // shared with the earlier termination
    d->ListaIntermitente = {{1, "ID1", "12345678909", 5, "04:30"}};
    EXPECT_EQ(d->PersistirDados(), c.aceito) << c.hora;
    if (!c.aceito) {
      EXPECT_NE(d->MensagemErro.find(c.motivo), std::string::npos) << d->MensagemErro;
    }
  }
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLDESLIG"), 1);
  EXPECT_EQ(Texto("SELECT MTVDESLIG FROM IMPXMLDESLIG"), "07");
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLDESLIGDETVERB"), 3);  // R2 dropped by the later XML stays
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLDESLIGDESCFOLHA"), 1);
  EXPECT_EQ(Texto("SELECT OBSERVACAO FROM IMPXMLDESLIGDESCFOLHA"), "segundo");
  EXPECT_EQ(Texto("SELECT HRSTRAB FROM IMPXMLDESLIGINTERMIT"), "04:30");
  EXPECT_DOUBLE_EQ(pl::ExecutarSQL("SELECT PERCALIMENT FROM IMPXMLDESLIG")->Fields(0)->AsFloat(), 12.5);

  // Recorded in the payroll: a newer XML is refused; an older one gets the time text.
  pl::ExecutarSQLDireto("UPDATE IMPXMLDESLIG SET STATUSDESLIG = 4");
  auto novo = Desligamento("ID3", 10);
  EXPECT_FALSE(novo->PersistirDados());
  EXPECT_NE(novo->MensagemErro.find(" O registro já possuiu um cadastrado que foi gravado no sistema."), std::string::npos);
  auto velho = Desligamento("ID4", 6);
  EXPECT_FALSE(velho->PersistirDados());
  EXPECT_NE(velho->MensagemErro.find("data/hora de processamento igual ou superior"), std::string::npos);
  // Another registration is another termination; an event without groups stages its main row only.
  EXPECT_TRUE(Desligamento("ID5", 6, "M2")->PersistirDados());
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLDESLIG"), 2);
}

TEST_P(DesligamentosImp, FalhaNumGrupoDesfazOEvento) {
  auto d = Desligamento("ID1", 8);
  TIdePeriodo p{1, "ID1", "12345678909", "periodo longo demais"};
  d->ListaTIdePeriodo = {p};
  EXPECT_FALSE(d->PersistirDados());
  EXPECT_EQ(d->MensagemErro.rfind("Não foi possível importar o XML: ID1.xml Evento: S-2299 ", 0), 0u);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLDESLIG"), 0);
}

INSTANTIATE_TEST_SUITE_P(Firebird, DesligamentosImp, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, DesligamentosImp, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
