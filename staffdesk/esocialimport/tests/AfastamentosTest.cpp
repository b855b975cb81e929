// Leaves (S-2230): the readers of each layout on hand-written files, and
// the staging of the leave record with its re-import rule.
#include "platform/core/DateUtils.h"
#include "staffdesk/esocialimport/nonperiodic/nMoxImportacaoESocialAfastamento.h"
#include "staffdesk/esocialimport/nonperiodic/nMoxeSocialEventoS2230.h"
#include "staffdesk/esocialimport/tests/FixtureLeitoreseSocial.h"

namespace {

using namespace esimp;
using namespace staffdesk;

// `ini` and `fim` are the contents of iniAfastamento and fimAfastamento
// (empty: the group is left out).
std::string S2230(const std::string& ini, const std::string& fim, const std::string& versao = "v_S_01_03_00",
                  const std::string& vinculoExtra = "<codCateg>101</codCateg>", const std::string& id = "ID1") {
  // Assembles a whole S-2230 event. `versao` ends the namespace and has to agree with the layout
  // code the caller passes to ErrosXSD. `id` is just the head of the Id attribute, so the default
  // gives ID1123456780000002024030510000000001. `vinculoExtra` goes in after matricula, and an
  // empty string drops the category.
  return "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtAfastTemp/" + versao + "\"><evtAfastTemp Id=\"" +
         id + "123456780000002024030510000000001\">"
              "<ideEvento><indRetif>2</indRetif><nrRecibo>1.1.0000000000000000007</nrRecibo><tpAmb>1</tpAmb>"
              "<procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"
              "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
              "<ideVinculo><cpfTrab>11122233396</cpfTrab><matricula>M-1</matricula>" +
         vinculoExtra + "</ideVinculo><infoAfastamento>" +
         (ini.empty() ? "" : "<iniAfastamento>" + ini + "</iniAfastamento>") +
         (fim.empty() ? "" : "<fimAfastamento>" + fim + "</fimAfastamento>") +
         "</infoAfastamento></evtAfastTemp></eSocial>";
}

// The observation's text is the name of an element on purpose: the value expected for
// tpAcidTransito is the element's 2, whatever the free text says.
const std::string kInicio =
    "<dtIniAfast>2024-03-10</dtIniAfast><codMotAfast>03</codMotAfast><infoMesmoMtv>N</infoMesmoMtv>"
    "<tpAcidTransito>2</tpAcidTransito><observacao>tpAcidTransito</observacao>";
// Reason 15 with an acquisition period, and neither infoMesmoMtv nor tpAcidTransito. The
// differences from kInicio let a test tell which of the two was read or stored.
const std::string kFerias =
    "<dtIniAfast>2024-03-10</dtIniAfast><codMotAfast>15</codMotAfast>"
    "<perAquis><dtInicio>2023-01-01</dtInicio><dtFim>2023-12-31</dtFim></perAquis>";
const std::string kFim = "<dtTermAfast>2024-03-19</dtTermAfast>";

// The record keeps its dates as Variants, so expected dates are wrapped the same way before they
// are compared.
pl::Variant Dia(int a, int m, int d) { return pl::Variant::FromDate(pl::EncodeDate(a, m, d)); }

// The list of leaves read is shared by the whole process, so it is emptied on both sides of each
// test; the tests count its records and look them up by file name.
class AfastamentosImp : public FixtureLeitoreseSocial {
 protected:
  void SetUp() override {
    FixtureLeitoreseSocial::SetUp();
    // A skip raised in the base SetUp ends just that function. Without this check the lines below
    // would still run for a skipped test.
    if (IsSkipped()) return;
    RegistrarLeitoresS2230();
    TnInstanciaListaAfastamento::Liberar();
  }
  // GoogleTest calls TearDown after a skipped SetUp too, so this release has to work on a list
  // that was not prepared.
  void TearDown() override {
    TnInstanciaListaAfastamento::Liberar();
    FixtureLeitoreseSocial::TearDown();
  }
  // Returns a reference into the shared list, keyed by the file name given to Rodar. Don't use it
  // after Liberar.
  TnMoxImportacaoESocialAfastamento& Lido(const std::string& arquivo = "a.xml") {
    return nMoxSingletonListaAfastamento().Items(arquivo);
  }
};

TEST_P(AfastamentosImp, LeitoresPorLeiaute) {
  const std::string completo = S2230(kInicio, kFim);
  // The sample is checked against the layout's schema before it is read, so that a later mismatch
  // points to the reader and not to a malformed sample.
  ASSERT_EQ(ErrosXSD(completo, 12), "");
  Rodar<TnMoxeSocialEventoS2230Bind>(EnvelopeDownload(completo), 12, "a.xml", false, "9.9");
  const auto& r = Lido();
  EXPECT_EQ(r.CodigoEmpresa, 1);
  EXPECT_EQ(r.Evento, "S-2230");
  EXPECT_EQ(static_cast<int>(r.VersaoLeiaute), 12);
  EXPECT_EQ(r.IDEvento, "ID1123456780000002024030510000000001");
  EXPECT_EQ(r.CPFTrab, "11122233396");
  EXPECT_EQ(r.MatriculaESocial, "M-1");
  EXPECT_EQ(r.CategoriaEsocial, 101);
  EXPECT_EQ(r.DataInicioAfastamento, Dia(2024, 3, 10));
  EXPECT_EQ(r.DataTerminoAfastamento, Dia(2024, 3, 19));
  EXPECT_EQ(r.CodigoMotivoAfastamento, "03");
  EXPECT_EQ(r.InfoMesmoMotivo, "N");
  EXPECT_EQ(r.TipoAcidenteTransito, "2");
  // Two receipts are kept apart: ReciboESocial is the nrRecibo inside the event's ideEvento, while
  // NrRecibo is the "9.9" handed to Rodar from outside the event.
  EXPECT_EQ(r.ReciboESocial, "1.1.0000000000000000007");
  EXPECT_EQ(r.NrRecibo, "9.9");
  EXPECT_EQ(r.SequenciaImportacao, 7);
  // The processing time comes with the download envelope. The bare event read next, as ini.xml,
  // has none and leaves the field clear.
  EXPECT_FALSE(r.DataHoraProcessamento.IsClear());
  EXPECT_EQ(r.StatusAfastamento, 0);
  EXPECT_EQ(r.StatusFerias, 0);

  // Start only (the observation's text names tpAcidTransito, the element
  // is not there): no accident type, the end date from an empty text.
  const std::string soInicio = S2230(
      "<dtIniAfast>2024-03-10</dtIniAfast><codMotAfast>01</codMotAfast><observacao>&lt;tpAcidTransito&gt;"
      "</observacao>",
      "", "v_S_01_02_00", "");
  ASSERT_EQ(ErrosXSD(soInicio, 11), "");
  Rodar<TnMoxeSocialEventoS2230Bind>(soInicio, 11, "ini.xml");
  EXPECT_EQ(Lido("ini.xml").DataInicioAfastamento, Dia(2024, 3, 10));
  EXPECT_TRUE(Lido("ini.xml").DataTerminoAfastamento.IsClear());
  // Once unescaped, the observation holds the characters of a tpAcidTransito tag. The empty result
  // shows that the field depends on the element itself and not on a search through the text.
  EXPECT_EQ(Lido("ini.xml").TipoAcidenteTransito, "");
  // This file was built with an empty `vinculoExtra`; a missing codCateg is read as 0.
  EXPECT_EQ(Lido("ini.xml").CategoriaEsocial, 0);
  EXPECT_TRUE(Lido("ini.xml").DataHoraProcessamento.IsClear());

  // End only.
  const std::string soFim = S2230("", kFim, "v_S_01_00_00");
  ASSERT_EQ(ErrosXSD(soFim, 7), "");
  Rodar<TnMoxeSocialEventoS2230Bind>(soFim, 7, "fim.xml");
  // With no iniAfastamento group the start date stays clear and the reason is empty, yet the file
  // is still accepted and listed.
  EXPECT_TRUE(Lido("fim.xml").DataInicioAfastamento.IsClear());
  EXPECT_EQ(Lido("fim.xml").CodigoMotivoAfastamento, "");
  EXPECT_EQ(Lido("fim.xml").DataTerminoAfastamento, Dia(2024, 3, 19));
  EXPECT_EQ(static_cast<int>(Lido("fim.xml").VersaoLeiaute), 7);

  // The acquisition period: read in S-1.x, never in 2.x.
  const std::string ferias = S2230(kFerias, "", "v_S_01_01_00");
  ASSERT_EQ(ErrosXSD(ferias, 9), "");
  Rodar<TnMoxeSocialEventoS2230Bind>(ferias, 9, "f11.xml");
  EXPECT_EQ(Lido("f11.xml").PerAquisDataInicio, Dia(2023, 1, 1));
  EXPECT_EQ(Lido("f11.xml").PerAquisDataFim, Dia(2023, 12, 31));
  for (int codigo : {4, 5, 6}) {
    const std::string nome = "f" + std::to_string(codigo) + ".xml";
    // The same 2.5 text is read under three codes, so any difference between the results comes
    // from the code alone.
    Rodar<TnMoxeSocialEventoS2230Bind>(S2230(kFerias, "", "v02_05_00"), codigo, nome);
    EXPECT_TRUE(Lido(nome).PerAquisDataInicio.IsNull()) << codigo;
    EXPECT_TRUE(Lido(nome).PerAquisDataFim.IsNull()) << codigo;
    // The recorded version need not equal the code asked for: 4 stays 4, but 5 and 6 are both
    // recorded as 6.
    EXPECT_EQ(static_cast<int>(Lido(nome).VersaoLeiaute), codigo == 4 ? 4 : 6) << codigo;
    // The reason is still read, so the null period above means that perAquis was ignored, not that
    // the file was left unread.
    EXPECT_EQ(Lido(nome).CodigoMotivoAfastamento, "15");
  }
  // The document itself is valid for code 12, so these refusals depend on the layout code alone.
  for (int codigo : {3, 8, 10})
    EXPECT_EQ(Falha<TnMoxeSocialEventoS2230Bind>(completo, codigo),
              "pois o leiaute do eSocial utilizado no arquivo não é compatível com os leiautes disponíveis no sistema.");

  // A date that does not convert fails the file, registered under its path.
  std::string ruim = completo;
  // The start date is 2024-03-10, so this search hits just the end date. Both forms have ten
  // characters.
  ruim.replace(ruim.find("2024-03-19"), 10, "19/03/2024");
  // Empties the list so that the count of 0 below proves the failed file left no record. It also
  // ends the life of `r`, taken at the top of the test.
  TnInstanciaListaAfastamento::Liberar();
  EXPECT_NE(Falha<TnMoxeSocialEventoS2230Bind>(ruim, 12), "");
  EXPECT_EQ(nMoxSingletonListaAfastamento().Count(), 0);
  ASSERT_EQ(Erros().size(), 1u);
  EXPECT_EQ(Erros()[0]->XMLErro, "/pasta/a.xml");
  EXPECT_EQ(Erros()[0]->Evento, "S-2230");

  // Another company's file in a manual import: the warning naming S-2230.
  std::string outra = completo;
  // The "<" in the search matters: the Id also contains 12345678, but followed by a 0, so the
  // match falls on nrInsc. Replacing 8 characters leaves the "<" in place.
  outra.replace(outra.find("12345678<"), 8, "98765432");
  // An empty failure text: the other company's file is passed over with a notice, not treated as
  // an error, and adds nothing to the list.
  EXPECT_EQ(Falha<TnMoxeSocialEventoS2230Bind>(outra, 12), "");
  EXPECT_EQ(nMoxSingletonListaAfastamento().Count(), 0);
  EXPECT_NE(avisos_.ParaTexto().find("a.xml Evento: S-2230. CNPJ do empregador é diferente"), std::string::npos);
}

// Builds the record directly, without a reader. Its defaults describe one and the same leave, so
// tests vary just the processing time, the event Id and the reason, the last serving as a mark of
// which write reached the table. Avisos is left for the caller to set.
std::unique_ptr<TnMoxImportacaoESocialAfastamento> Afastamento(const pl::Variant& dh, const std::string& id = "ID1",
                                                               const std::string& motivo = "03") {
  auto a = std::make_unique<TnMoxImportacaoESocialAfastamento>();
  a->CodigoEmpresa = 1;
  a->IDEvento = id;
  a->CPFTrab = "11122233396";
  a->MatriculaESocial = "M-1";
  a->CategoriaEsocial = 101;
  a->DataInicioAfastamento = Dia(2024, 3, 10);
  a->CodigoMotivoAfastamento = motivo;
  a->InfoMesmoMotivo = "N";
  a->PerAquisDataInicio = Dia(2023, 1, 1);
  a->PerAquisDataFim = Dia(2023, 12, 31);
  a->DataTerminoAfastamento = Dia(2024, 3, 19);
  a->TipoAcidenteTransito = "2";
  a->ReciboESocial = "1.1.7";
  a->VersaoLeiaute = pl::TneSocialVersaoLeiaute::nvlS01_03;
  a->Evento = "S-2230";
  a->NrRecibo = "1.2.3";
  a->SequenciaImportacao = 5;
  a->NomeArquivo = id + ".xml";
  a->DataHoraProcessamento = dh;
  return a;
}

// The day is fixed, so the order of two values depends on the time of day alone.
pl::Variant Hora(int h, int m, int s, int ms = 0) {
  return pl::Variant::FromDate(pl::EncodeDateTime(2024, 4, 2, h, m, s, ms));
}

// Compared in full, including the double space after S-2230. "ID1.xml" comes from the Id that
// Afastamento turns into the file name.
const char* const kIgualOuSuperior =
    "Não foi possível importar o XML: ID1.xml Evento: S-2230  Pois foi identificado outro XML para este Afastamento "
    "com data/hora de processamento igual ou superior.";
const char* const kGravado =
    "Não foi possível importar o XML: ID1.xml Evento: S-2230  O registro já possuiu um cadastrado que foi gravado no "
    "sistema.";

// The steps build on one row, ID1, and their order matters: inserted at 08:00:00.250, refused
// three times, updated at 09:00, then blocked by its status. Each step relies on the processing
// time the previous one left stored.
TEST_P(AfastamentosImp, GravacaoERegraDeReimportacao) {
  pl::TnAviso avisos;
  auto primeiro = Afastamento(Hora(8, 0, 0, 250));
  primeiro->Avisos = &avisos;
  ASSERT_TRUE(primeiro->PersistirDados()) << primeiro->MensagemErro;
  auto q = pl::ExecutarSQL(
      "SELECT CODIGOEMPRESA, IDEVENTO, CPFTRAB, MATRICULA, CODCATEG, DTINIAFAST, CODMOTAFAST, INFOMESMOMTV, "
      "PERAQUISDTINICIO, PERAQUISDTFIM, DTTERMAFAST, TPACIDTRANSITO, RECIBO, ESOCIALVERSAO, EVENTO, "
      "STATUSAFASTAMENTO, STATUSFERIAS, NRRECIBO, SEQIMPORTACAO, DTHORAPROCESSAMENTO FROM IMPXMLAFASTAMENTORELAC");
  ASSERT_FALSE(q->Eof());
  EXPECT_EQ(q->FieldByName("CODIGOEMPRESA")->AsInteger(), 1);
  EXPECT_EQ(q->FieldByName("IDEVENTO")->AsString(), "ID1");
  EXPECT_EQ(q->FieldByName("CPFTRAB")->AsString(), "11122233396");
  EXPECT_EQ(q->FieldByName("MATRICULA")->AsString(), "M-1");
  EXPECT_EQ(q->FieldByName("CODCATEG")->AsInteger(), 101);
  EXPECT_EQ(q->FieldByName("DTINIAFAST")->AsDateTime(), pl::EncodeDate(2024, 3, 10));
  EXPECT_EQ(q->FieldByName("CODMOTAFAST")->AsString(), "03");
  EXPECT_EQ(q->FieldByName("INFOMESMOMTV")->AsString(), "N");
  EXPECT_EQ(q->FieldByName("PERAQUISDTINICIO")->AsDateTime(), pl::EncodeDate(2023, 1, 1));
  EXPECT_EQ(q->FieldByName("PERAQUISDTFIM")->AsDateTime(), pl::EncodeDate(2023, 12, 31));
  EXPECT_EQ(q->FieldByName("DTTERMAFAST")->AsDateTime(), pl::EncodeDate(2024, 3, 19));
  EXPECT_EQ(q->FieldByName("TPACIDTRANSITO")->AsString(), "2");
  EXPECT_EQ(q->FieldByName("RECIBO")->AsString(), "1.1.7");
  // The column holds the value given by EnumToValue, which is not to be assumed equal to the
  // enum's ordinal.
  EXPECT_EQ(q->FieldByName("ESOCIALVERSAO")->AsInteger(),
            pl::TneSocialVersaoLeiauteEnum::EnumToValue(pl::TneSocialVersaoLeiaute::nvlS01_03));
  EXPECT_EQ(q->FieldByName("EVENTO")->AsString(), "S-2230");
  EXPECT_EQ(q->FieldByName("STATUSAFASTAMENTO")->AsInteger(), 0);
  EXPECT_EQ(q->FieldByName("STATUSFERIAS")->AsInteger(), 0);
  EXPECT_EQ(q->FieldByName("NRRECIBO")->AsString(), "1.2.3");
  EXPECT_EQ(q->FieldByName("SEQIMPORTACAO")->AsInteger(), 5);
  EXPECT_FALSE(q->FieldByName("DTHORAPROCESSAMENTO")->IsNull());
  // Lets go of the query before the same row is written again.
  q.reset();

  // Equal (the stored value has milliseconds, the new one is cut to the
  // second), earlier, or no processing time: refused; the row stays.
  for (const pl::Variant& dh : {Hora(8, 0, 0), Hora(7, 59, 59), pl::Variant()}) {
    // Reason 99 differs from the stored 03, so a refused record that still overwrote the row would
    // show in the check after the loop.
    auto a = Afastamento(dh, "ID1", "99");
    a->Avisos = &avisos;
    EXPECT_FALSE(a->PersistirDados());
    EXPECT_EQ(a->MensagemErro, kIgualOuSuperior);
  }
  EXPECT_EQ(Texto("SELECT CODMOTAFAST FROM IMPXMLAFASTAMENTORELAC"), "03");

  // Later: updated, the statuses back to 0, the workspace's columns kept.
  pl::ExecutarSQLDireto("UPDATE IMPXMLAFASTAMENTORELAC SET STATUSAFASTAMENTO = 2, DIASLICMEDICA = 15");
  // From here on the stored processing time is 09:00, the reference for both attempts in the
  // status loop below.
  auto depois = Afastamento(Hora(9, 0, 0), "ID1", "01");
  ASSERT_TRUE(depois->PersistirDados()) << depois->MensagemErro;
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLAFASTAMENTORELAC"), 1);
  EXPECT_EQ(Texto("SELECT CODMOTAFAST FROM IMPXMLAFASTAMENTORELAC"), "01");
  EXPECT_EQ(Inteiro("SELECT STATUSAFASTAMENTO FROM IMPXMLAFASTAMENTORELAC"), 0);
  // DIASLICMEDICA was set by hand above and survives, so the update must not rewrite the row as a
  // whole.
  EXPECT_EQ(Inteiro("SELECT DIASLICMEDICA FROM IMPXMLAFASTAMENTORELAC"), 15);

  // Already written into the payroll (either status 4): the second text,
  // unless the time is not newer, when the first text wins.
  for (const char* coluna : {"STATUSAFASTAMENTO", "STATUSFERIAS"}) {
    // Clears both statuses first, so that each pass has a single column at 4 and proves that this
    // column blocks by itself.
    pl::ExecutarSQLDireto("UPDATE IMPXMLAFASTAMENTORELAC SET STATUSAFASTAMENTO = 0, STATUSFERIAS = 0");
    pl::ExecutarSQLDireto(std::string("UPDATE IMPXMLAFASTAMENTORELAC SET ") + coluna + " = 4");
    // 10:00 is later than the stored 09:00, so the time check passes and the status decides. The
    // refusal leaves 09:00 stored, which the next attempt needs.
    auto novo = Afastamento(Hora(10, 0, 0));
    EXPECT_FALSE(novo->PersistirDados());
    EXPECT_EQ(novo->MensagemErro, kGravado) << coluna;
    // Equal to the stored 09:00: the time check answers before the status 4 is considered.
    auto velho = Afastamento(Hora(9, 0, 0));
    EXPECT_FALSE(velho->PersistirDados());
    EXPECT_EQ(velho->MensagemErro, kIgualOuSuperior) << coluna;
  }
  EXPECT_NE(avisos.ParaTexto().find(kIgualOuSuperior), std::string::npos);

  // Another event of the same leave (a rectification has its own Id): a
  // row of its own.
  auto retificacao = Afastamento(Hora(8, 0, 0), "ID2");
  // Accepted although 08:00 is earlier than ID1's 09:00 and ID1 is still at status 4: the rule
  // compares records of the same event Id, not of the same worker and start date.
  ASSERT_TRUE(retificacao->PersistirDados()) << retificacao->MensagemErro;
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLAFASTAMENTORELAC"), 2);
}

// Through the list, from the file read to the staged row and the file
// moved; the same file name twice keeps the later reading.
TEST_P(AfastamentosImp, LidoEGravadoPelaLista) {
  // Points the fixture at a real folder before anything is read, because the file is expected to
  // be moved from there. The trailing slash lets the file name be appended.
  diretorio_ = pasta_.string() + "/";
  GravarArq(pasta_ / "a.xml", EnvelopeDownload(S2230(kInicio, kFim)));
  // This vacation text is passed straight to the reader and is not what lies on disk. The next
  // call reads the real file under the same name and takes its place in the list.
  Rodar<TnMoxeSocialEventoS2230Bind>(S2230(kFerias, ""), 12, "a.xml", true);
  Rodar<TnMoxeSocialEventoS2230Bind>(LerArq(pasta_ / "a.xml"), 12, "a.xml", true);
  EXPECT_EQ(nMoxSingletonListaAfastamento().Count(), 1);
  // Set before Persistir, so that the notices of a refusal are in avisos_ when the row count below
  // fails and prints them.
  nMoxSingletonListaAfastamento().SetAvisos(&avisos_);
  nMoxSingletonListaAfastamento().Persistir();
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLAFASTAMENTORELAC"), 1) << avisos_.ParaTexto();
  EXPECT_EQ(Texto("SELECT CODMOTAFAST FROM IMPXMLAFASTAMENTORELAC"), "03");
  // The first reading had no tpAcidTransito, so this 2, like the 03 above, can come just from the
  // second one.
  EXPECT_EQ(Texto("SELECT TPACIDTRANSITO FROM IMPXMLAFASTAMENTORELAC"), "2");
  EXPECT_TRUE(fs::exists(pasta_ / "Importados" / "a.xml"));
}

// Every test runs once per database, since the staging and its time comparison go through real SQL
// on each.
INSTANTIATE_TEST_SUITE_P(Firebird, AfastamentosImp, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, AfastamentosImp, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
