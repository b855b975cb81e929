// The job and contract-history import records: staging rules, the job of a
// staged job taken by the histories, the automatic relation to payroll jobs
// and the job cache.
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialCargo.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialHistoricoContr.h"
#include "staffdesk/esocialimport/tests/FixtureImportacaoeSocial.h"

namespace {

using namespace esimp;
using namespace staffdesk;

// A change filled as the S-2206 readers fill it.
std::unique_ptr<TnMoxImportacaoESocialHistoricoContr> Historico(const std::string& id, const std::string& cargo,
                                                                 const std::string& nome, const std::string& cbo) {
  // Returns a record that is neither listed nor stored. The file name and receipt derive from the
  // id, while CPF, registration and dates are the same for every record. Two of them thus differ
  // only in the event and the job, and the tests can show that equal dates for one worker are no
  // reason for refusal. Tests that go through the list set Diretorio and Avisos themselves.
  auto h = std::make_unique<TnMoxImportacaoESocialHistoricoContr>();
  h->NomeArquivo = id + ".xml";
  h->Evento = "S-2206";
  h->CodigoEmpresa = 1;
  h->CPFTrab = "12345678909";
  h->MatriculaESocial = "M1";
  h->CategoriaEsocial = 101;
  h->DataAlteracao = pl::Variant::FromDate(pl::EncodeDate(2024, 5, 1));
  // One day after the change date, so a mix-up of the two would show in the check on DTEF.
  h->DataEfeito = pl::Variant::FromDate(pl::EncodeDate(2024, 5, 2));
  h->CodigoCargo = cargo;
  h->NomeCargo = nome;
  h->CodigoCBO = cbo;
  h->ValorSalario = 3500.25;
  h->TipoSalario = 1;
  h->QuantidadeHorasSem = 44.5;
  h->TipoJornada = 2;
  h->IdEvento = id;
  h->NrRecibo = "1.2." + id;
  h->SequenciaImportacao = 3;
  h->DataHoraProcessamento = pl::Variant::FromDate(pl::EncodeDateTime(2024, 5, 10, 8, 0, 0));
  return h;
}

std::unique_ptr<TnMoxImportacaoESocialCargo> Cargo(const std::string& codigo, const std::string& nome,
                                                   const std::string& cbo, pl::Variant processamento) {
  // The processing time may be Null, as for a job known only from a history. CodigoCargo1030 is
  // not filled here; the tests of provisional jobs set it themselves.
  auto c = std::make_unique<TnMoxImportacaoESocialCargo>();
  c->NomeArquivo = "cargo" + codigo + ".xml";
  c->Evento = "S-1030";
  c->CodigoEmpresa = 1;
  c->CodigoCargoXML = codigo;
  c->NomeCargo = nome;
  c->CBOCargo = cbo;
  c->DataHoraProcessamento = processamento;
  c->SequenciaImportacao = 3;
  return c;
}

// All times fall on the same day, so in these tests a larger hour simply means a later processing.
pl::Variant Hora(int h) { return pl::Variant::FromDate(pl::EncodeDateTime(2024, 5, 10, h, 0, 0)); }

class CargosHistoricos : public FixtureImportacaoeSocial {};

// The first pass stores both changes and the second brings the same events again, which must be
// refused against the stored rows.
TEST_P(CargosHistoricos, HistoricoDuasVezesRecusadoEHorasFracionadas) {
  pl::TnAviso avisos;
  for (int vez = 0; vez < 2; ++vez) {
    // Starts each pass with an empty list. The repetition can then be found only in the database,
    // not among listed records.
    TnInstanciaListaHistoricoContr::Liberar();
    auto& lista = nMoxSingletonListaHistoricoContr();
    lista.SetAvisos(&avisos);
    for (const char* id : {"ID-A", "ID-B"}) {
      // Written again in the second pass, because the first one moved its files away.
      GravarArq(pasta_ / (std::string(id) + ".xml"), "<eSocial/>");
      auto h = Historico(id, "", "Analista", "252105");
      h->Diretorio = pasta_.string() + "/";
      h->Avisos = &avisos;
      // The key is copied before the call. Arguments may be evaluated in any order, so reading
      // h->NomeArquivo beside std::move(h) could touch a pointer that has already been emptied.
      const std::string chave = h->NomeArquivo;
      lista.Add(chave, std::move(h), &avisos);
    }
    lista.Persistir();
  }
  TnInstanciaListaHistoricoContr::Liberar();
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLHISTORICOCONTR"), 2);
  // One message for each refused file of the second pass. The two successful records of the first
  // pass add none.
  EXPECT_EQ(avisos.TotalAvisos(), 2);
  EXPECT_NE(avisos.ParaTexto().find("Não foi possível importar o XML: ID-A.xml Evento: S-2206  Pois foi identificado "
                                    "outro XML para este Histórico Contratual."),
            std::string::npos)
      << avisos.ParaTexto();
  // Reads back values that could be lost in storing: the half hour of 44.5, the cents of the
  // salary and the name, which was given as "Analista" and is stored in upper case.
  auto ds = pl::ExecutarSQL("SELECT SEQ, QTDHRSSEM, VRSALFX, NMCARGO, DTEF, STATUSFUNCARGO, SINDICALIZADO, "
                            "SEQIMPORTACAO FROM IMPXMLHISTORICOCONTR ORDER BY SEQ");
  EXPECT_EQ(ds->FieldByName("SEQ")->AsInteger(), 1);
  EXPECT_DOUBLE_EQ(ds->FieldByName("QTDHRSSEM")->AsFloat(), 44.5);
  EXPECT_DOUBLE_EQ(ds->FieldByName("VRSALFX")->AsFloat(), 3500.25);
  EXPECT_EQ(ds->FieldByName("NMCARGO")->AsString(), "ANALISTA");
  EXPECT_DOUBLE_EQ(ds->FieldByName("DTEF")->AsDateTime(), pl::EncodeDate(2024, 5, 2));
  EXPECT_EQ(ds->FieldByName("STATUSFUNCARGO")->AsInteger(), 0);
  EXPECT_EQ(ds->FieldByName("SEQIMPORTACAO")->AsInteger(), 3);
  // The files of the second run stay where they are; the first run's moved.
  EXPECT_TRUE(fs::exists(pasta_ / "ID-A.xml"));
  EXPECT_TRUE(fs::exists(pasta_ / "Importados" / "ID-A.xml"));
}

// One list holds the same event twice and two changes of the same staged
// job: the second file of the event is refused, the others take the next
// SEQs after the stored last one (the refused one takes none) and the job
// of the staged job; only the kept records' files move.
TEST_P(CargosHistoricos, ListaComEventoRepetidoNumaSoGravacao) {
  pl::ExecutarSQLDireto("INSERT INTO IMPXMLCARGORELAC (CODIGOEMPRESA, SEQ, CODCARGOXML, NOMECARGO, CODIGOCBO) VALUES "
                        "(1, 1, 'C10', 'ANALISTA', '252105')");
  // The highest stored SEQ is 5, so the new records must get 6 and 7. If the refused b.xml used up
  // a number, c.xml would get 8.
  pl::ExecutarSQLDireto("INSERT INTO IMPXMLHISTORICOCONTR (CODIGOEMPRESA, SEQ, IDEVENTO) VALUES (1, 5, 'ID-ANTIGO')");
  pl::TnAviso avisos;
  TnInstanciaListaHistoricoContr::Liberar();
  auto& lista = nMoxSingletonListaHistoricoContr();
  lista.SetAvisos(&avisos);
  // In key order: a.xml, b.xml (the same event as a.xml), c.xml.
  for (const auto& [arquivo, id] : {std::pair<const char*, const char*>{"a.xml", "ID-X"},
                                    {"b.xml", "ID-X"},
                                    {"c.xml", "ID-Y"}}) {
    GravarArq(pasta_ / arquivo, "<eSocial/>");
    auto h = Historico(id, "", "ANALISTA", "252105");
    // Replaces the name derived from the id, since a.xml and b.xml carry the same event Id and
    // would otherwise share one file name and key.
    h->NomeArquivo = arquivo;
    h->Diretorio = pasta_.string() + "/";
    h->Avisos = &avisos;
    lista.Add(arquivo, std::move(h), &avisos);
  }
  lista.Persistir();
  TnInstanciaListaHistoricoContr::Liberar();
  // Leaves out the row prepared above, so that only the records of this list are counted.
  auto ds = pl::ExecutarSQL("SELECT SEQ, IDEVENTO, CODCARGO FROM IMPXMLHISTORICOCONTR WHERE SEQ > 5 ORDER BY SEQ");
  ASSERT_EQ(ds->RecordCount(), 2);
  EXPECT_EQ(ds->FieldByName("SEQ")->AsInteger(), 6);
  EXPECT_EQ(ds->FieldByName("IDEVENTO")->AsString(), "ID-X");
  // The history came with an empty job code. C10 was found through the name ANALISTA and CBO
  // 252105 of the staged job.
  EXPECT_EQ(ds->FieldByName("CODCARGO")->AsString(), "C10");
  ds->Next();
  EXPECT_EQ(ds->FieldByName("SEQ")->AsInteger(), 7);
  EXPECT_EQ(ds->FieldByName("IDEVENTO")->AsString(), "ID-Y");
  EXPECT_EQ(ds->FieldByName("CODCARGO")->AsString(), "C10");
  EXPECT_EQ(avisos.TotalAvisos(), 1);
  EXPECT_NE(avisos.ParaTexto().find("Não foi possível importar o XML: b.xml Evento: S-2206  Pois foi identificado "
                                    "outro XML para este Histórico Contratual."),
            std::string::npos)
      << avisos.ParaTexto();
  EXPECT_TRUE(fs::exists(pasta_ / "Importados" / "a.xml"));
  // The refused file is not moved, so it can still be found where the user put it.
  EXPECT_TRUE(fs::exists(pasta_ / "b.xml"));
  EXPECT_TRUE(fs::exists(pasta_ / "Importados" / "c.xml"));
  // No row may remain in IMPXMLARQUIVOLOTE once Persistir has returned.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLARQUIVOLOTE"), 0);
}

// A record the database refuses (a CPF longer than its column) fails alone:
// the others of the list are written with SEQ 1 and 2 and their files move.
TEST_P(CargosHistoricos, ListaComRegistroQueOBancoRecusa) {
  pl::TnAviso avisos;
  TnInstanciaListaHistoricoContr::Liberar();
  auto& lista = nMoxSingletonListaHistoricoContr();
  lista.SetAvisos(&avisos);
  for (const char* id : {"ID-A", "ID-B", "ID-C"}) {
    GravarArq(pasta_ / (std::string(id) + ".xml"), "<eSocial/>");
    auto h = Historico(id, "", "Analista", "252105");
    // Thirty digits in place of eleven. The bad record is the middle one, so the test also shows
    // that the record after it is still written.
    if (std::string(id) == "ID-B") h->CPFTrab = "123456789012345678901234567890";
    h->Diretorio = pasta_.string() + "/";
    h->Avisos = &avisos;
    const std::string chave = h->NomeArquivo;
    lista.Add(chave, std::move(h), &avisos);
  }
  lista.Persistir();
  TnInstanciaListaHistoricoContr::Liberar();
  auto ds = pl::ExecutarSQL("SELECT SEQ, IDEVENTO FROM IMPXMLHISTORICOCONTR ORDER BY SEQ");
  ASSERT_EQ(ds->RecordCount(), 2);
  EXPECT_EQ(ds->FieldByName("SEQ")->AsInteger(), 1);
  EXPECT_EQ(ds->FieldByName("IDEVENTO")->AsString(), "ID-A");
  ds->Next();
  // The failed record uses no number: ID-C gets SEQ 2, not 3.
  EXPECT_EQ(ds->FieldByName("SEQ")->AsInteger(), 2);
  EXPECT_EQ(ds->FieldByName("IDEVENTO")->AsString(), "ID-C");
  EXPECT_EQ(avisos.TotalAvisos(), 1);
  // The text is compared only up to the event. What follows it, the reason for the failure, is
  // left open.
  EXPECT_NE(avisos.ParaTexto().find("Não foi possível importar o XML: ID-B.xml Evento: S-2206 "), std::string::npos)
      << avisos.ParaTexto();
  EXPECT_TRUE(fs::exists(pasta_ / "Importados" / "ID-A.xml"));
  EXPECT_TRUE(fs::exists(pasta_ / "ID-B.xml"));
  EXPECT_TRUE(fs::exists(pasta_ / "Importados" / "ID-C.xml"));
}

// A history whose name and CBO, or whose code, fits a staged job takes all three values from that
// job. One that fits none keeps its own, with the name in upper case.
TEST_P(CargosHistoricos, HistoricoTomaOCargoPreparadoQueCombina) {
  pl::ExecutarSQLDireto("INSERT INTO IMPXMLCARGORELAC (CODIGOEMPRESA, SEQ, CODCARGOXML, NOMECARGO, CODIGOCBO) VALUES "
                        "(1, 1, 'C10', 'ANALISTA', '252105')");
  pl::ExecutarSQLDireto("INSERT INTO IMPXMLCARGORELAC (CODIGOEMPRESA, SEQ, CODCARGOXML, NOMECARGO, CODIGOCBO) VALUES "
                        "(1, 2, 'C20', 'TECNICO', '313105')");
  // The first four fields are the input, the last three the row expected in the table. In H1 the
  // code X gives way to C10; in H2 the code C20 is kept and both name and CBO are replaced.
  struct {
    const char* id;
    const char* cargo;
    const char* nome;
    const char* cbo;
    const char* codEsperado;
    const char* nomeEsperado;
    const char* cboEsperado;
  } casos[] = {
      {"H1", "X", "ANALISTA", "252105", "C10", "ANALISTA", "252105"},   // by name and CBO
      {"H2", "C20", "Outro nome", "999", "C20", "TECNICO", "313105"},   // by code
      {"H3", "X9", "Técnico júnior", "111", "X9", "TéCNICO JúNIOR", "111"},  // no fit: a to z upper-cased only
  };
  for (const auto& c : casos) {
    auto h = Historico(c.id, c.cargo, c.nome, c.cbo);
    // Stores the record directly, without the list. On refusal the reason is in MensagemErro, so
    // it is printed here.
    ASSERT_TRUE(h->PersistirDados()) << h->MensagemErro;
    auto ds = pl::ExecutarSQL("SELECT CODCARGO, NMCARGO, CODCBO FROM IMPXMLHISTORICOCONTR WHERE IDEVENTO = :I",
                              pl::Variant(std::string(c.id)));
    EXPECT_EQ(ds->Fields(0)->AsString(), c.codEsperado) << c.id;
    EXPECT_EQ(ds->Fields(1)->AsString(), c.nomeEsperado) << c.id;
    EXPECT_EQ(ds->Fields(2)->AsString(), c.cboEsperado) << c.id;
  }
}

// A staged job is replaced only by an XML processed strictly later. Against a row stored at 8 h,
// the same hour, an earlier one and a missing one are all refused, and 9 h is accepted.
TEST_P(CargosHistoricos, CargoRegraDaDataHoraDeProcessamento) {
  ASSERT_TRUE(Cargo("C1", "Analista", "252105", Hora(8))->PersistirDadosImp());
  struct {
    pl::Variant hora;
    bool aceito;
  } casos[] = {{Hora(8), false}, {Hora(7), false}, {pl::Variant::Null(), false}, {Hora(9), true}};
  for (const auto& c : casos) {
    auto cargo = Cargo("C1", "Analista", "252105", c.hora);
    EXPECT_EQ(cargo->PersistirDadosImp(), c.aceito);
    if (!c.aceito) {
      EXPECT_NE(cargo->MensagemErro.find(" Foi identificado outro XML para este Cargo com data/hora de processamento "
                                         "igual ou superior."),
                std::string::npos);
    }
  }
  // The accepted XML took the place of the earlier one; no second row was added for the code.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLCARGORELAC"), 1);
  // The tolerance of 1e-6 day is about 0.09 seconds, enough for rounding in the stored time but
  // far below the hour that separates 8 h from 9 h.
  EXPECT_NEAR(pl::ExecutarSQL("SELECT DTHORAPROCESSAMENTO FROM IMPXMLCARGORELAC")->Fields(0)->AsDateTime(),
              pl::EncodeDateTime(2024, 5, 10, 9, 0, 0), 1e-6);
  EXPECT_EQ(Texto("SELECT NOMECARGO FROM IMPXMLCARGORELAC"), "ANALISTA");
}

TEST_P(CargosHistoricos, CargoSubstituiOSemCBOEAtualizaOsHistoricos) {
  ASSERT_TRUE(Cargo("C7", "", "", pl::Variant::Null())->PersistirDadosImp());  // from a history, no CBO
  // H1 is tied to the job by its code alone and has no CBO. H2 has no code, only the name and CBO
  // that the real job will bring, so nothing staged fits it yet.
  ASSERT_TRUE(Historico("H1", "C7", "qualquer", "")->PersistirDados());
  ASSERT_TRUE(Historico("H2", "", "Soldador", "724315")->PersistirDados());
  // The stored row has no processing time, so this XML may replace it. Storing the job must also
  // bring both histories up to date: H1 receives the name and CBO, H2 the code.
  ASSERT_TRUE(Cargo("C7", "Soldador", "724315", Hora(9))->PersistirDadosImp());
  auto ds = pl::ExecutarSQL("SELECT CODCARGOXML, NOMECARGO, CODIGOCBO FROM IMPXMLCARGORELAC");
  ASSERT_EQ(ds->RecordCount(), 1);
  EXPECT_EQ(ds->Fields(2)->AsString(), "724315");
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLHISTORICOCONTR WHERE CODCARGO = 'C7' AND NMCARGO = 'SOLDADOR' AND "
                    "CODCBO = '724315'"),
            2);
}

TEST_P(CargosHistoricos, RelacionamentoAutomaticoECacheDeCargos) {
  // Jobs 1 and 2 differ only in upper and lower case and share a CBO, so a match by name and CBO
  // finds both.
  for (const char* sql : {
           "INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO, CBO) VALUES (1, 'Analista', '252105')",
           "INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO, CBO) VALUES (2, 'ANALISTA', '252105')",
           "INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO, CBO) VALUES (3, 'Importação', '000000')",
           "INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO, CBO) VALUES (4, 'Auxiliar de limpeza', '514320')",
       })
    pl::ExecutarSQLDireto(sql);
  ASSERT_TRUE(Cargo("C1", "ANALISTA", "252105", Hora(8))->PersistirDadosImp());
  ASSERT_TRUE(Cargo("C2", "SOLDADOR", "724315", Hora(8))->PersistirDadosImp());
  ASSERT_TRUE(Cargo("C3", "PINTOR", "716610", Hora(8))->PersistirDadosImp());  // no history uses it
  ASSERT_TRUE(Historico("H1", "C1", "ANALISTA", "252105")->PersistirDados());
  ASSERT_TRUE(Historico("H2", "C2", "SOLDADOR", "724315")->PersistirDados());
  // The automatic relation takes no argument, so the company has to be set here first.
  pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  TnMoxImportacaoESocialCargo::RelacionamentoAutomaticoCargo();
  pl::LimparExternalVars();
  EXPECT_EQ(Inteiro("SELECT CODIGOCARGO FROM IMPXMLCARGORELAC WHERE CODCARGOXML = 'C1'"), 2);  // the later match
  // No payroll job fits SOLDADOR, so one is created with the next code after 4, valid from
  // 1900-01-01. Its staged row then points to it with relation type 1.
  const int novo = Inteiro("SELECT CODIGOCARGO FROM IMPXMLCARGORELAC WHERE CODCARGOXML = 'C2'");
  EXPECT_EQ(novo, 5);
  EXPECT_DOUBLE_EQ(pl::ExecutarSQL("SELECT DATAINICIAL FROM CARGO WHERE CODIGOCARGO = 5")->Fields(0)->AsDateTime(),
                   pl::EncodeDate(1900, 1, 1));
  EXPECT_EQ(Texto("SELECT DESCRCARGO FROM CARGO WHERE CODIGOCARGO = 5"), "SOLDADOR");
  EXPECT_EQ(Inteiro("SELECT TIPORELACIONAMENTO FROM IMPXMLCARGORELAC WHERE CODCARGOXML = 'C2'"), 1);
  EXPECT_TRUE(pl::ExecutarSQL("SELECT CODIGOCARGO FROM IMPXMLCARGORELAC WHERE CODCARGOXML = 'C3'")->Fields(0)->IsNull());

  // The cache may have been filled before these jobs existed, and it does not notice inserts.
  // Releasing it makes the next use read the table again.
  TnMoxSingletonCargos::Release();
  auto& cache = nMoxSingletonCargos();
  EXPECT_EQ(cache.GetCargoConformeCBO("qualquer", "514320"), 4);  // one job of that CBO
  // Given the same two candidates, the cache answers 1 while the automatic relation above chose 2.
  // The two rules differ and must not be merged.
  EXPECT_EQ(cache.GetCargoConformeCBO("analista", "252105"), 1);  // two of that CBO: by name, lowest code
  EXPECT_EQ(cache.GetCargoConformeCBO("Gerente", "999999"), 0);
  // The answer is 3, the job described as 'Importação', and not the lowest code in the table,
  // which is 1.
  EXPECT_EQ(cache.GetPrimeiroCodigo(), 3);
  pl::ExecutarSQLDireto("INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO, CBO) VALUES (9, 'Gerente', '999999')");
  EXPECT_EQ(nMoxSingletonCargos().GetCargoConformeCBO("Gerente", "999999"), 0);  // not seen until Release
  TnMoxSingletonCargos::Release();
  EXPECT_EQ(nMoxSingletonCargos().GetCargoConformeCBO("Gerente", "999999"), 9);
  // Leaves no jobs of this test in the cache, which would otherwise live on into the next test and
  // the other database.
  TnMoxSingletonCargos::Release();
}

TEST_P(CargosHistoricos, CargoProvisorioEPassagemAoCargoDaFolha) {
  pl::ExecutarSQLDireto("INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO, CBO) VALUES (1, 'ANALISTA', '252105')");
  pl::ExecutarSQLDireto("INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO, CBO) VALUES (2, 'ANALISTA', '252105')");
  // Only 724315 is entered in the CBO table. Whether a CBO is listed here decides if a payroll job
  // may be created from a provisional one.
  pl::ExecutarSQLDireto("INSERT INTO CBO (CBO, DESCRCBO) VALUES ('724315', 'Soldador')");
  pl::TnAviso avisos;
  auto a = Cargo("10", "ANALISTA", "252105", Hora(8));
  // The provisional job is looked up by this numeric code, separate from the text code given to
  // Cargo.
  a->CodigoCargo1030 = 10;
  a->Avisos = &avisos;
  // PersistirDados stores a provisional job, unlike PersistirDadosImp, which the tests above use
  // for the relation table.
  ASSERT_TRUE(a->PersistirDados());
  EXPECT_EQ(a->CodigoCargoTovaris, 2);  // the newest payroll job of that name and CBO
  EXPECT_NE(avisos.ParaTexto().find("XML cargo10.xml Evento: S-1030 importado com sucesso"), std::string::npos);
  // Another code and a later hour do not help: a second provisional job with the same name and CBO
  // is refused.
  auto dup = Cargo("11", "ANALISTA", "252105", Hora(9));
  EXPECT_FALSE(dup->PersistirDados());
  EXPECT_NE(dup->MensagemErro.find("Pois foi identificado outro XML para este Cargo"), std::string::npos);

  // A cargoEsperado of 0 means that no payroll job was tied. The method still returns true in
  // those cases, so callers have to look at the code and at the note in MensagemErro.
  struct {
    int codigo1030;
    const char* nome;
    const char* cbo;
    int cargoEsperado;
    const char* nota;
  } casos[] = {
      {10, "ANALISTA", "252105", 2, ""},  // already tied to a payroll job
      {20, "SOLDADOR", "724315", 3, ""},  // known CBO: a new payroll job
      {30, "MISTERIO", "000001", 0, "Necessário revisar o cargo, pois o CBO não consta na base de dados."},
      {40, "NENHUM", "252105", 0, ""},    // no provisional job: nothing
  };
  for (const auto& c : casos) {
    // Only codes 20 and 30 need a provisional job made here. Code 10 has one from above, and 40
    // must stay without.
    if (c.codigo1030 == 20 || c.codigo1030 == 30) {
      auto r = Cargo(std::to_string(c.codigo1030), c.nome, c.cbo, Hora(8));
      r->CodigoCargo1030 = c.codigo1030;
      ASSERT_TRUE(r->PersistirDados());
    }
    // Carries no name and no processing time, only the code and the CBO. The name SOLDADOR of the
    // new payroll job must therefore come from the stored provisional row.
    auto p = Cargo(std::to_string(c.codigo1030), "", c.cbo, pl::Variant::Null());
    p->CodigoCargo1030 = c.codigo1030;
    EXPECT_TRUE(p->PersistirDadosImportacaoCargo()) << p->MensagemErro;
    EXPECT_EQ(p->CodigoCargoTovaris, c.cargoEsperado) << c.codigo1030;
    EXPECT_EQ(p->MensagemErro, c.nota);
  }
  EXPECT_EQ(Texto("SELECT DESCRCARGO FROM CARGO WHERE CODIGOCARGO = 3"), "SOLDADOR");
  // The new payroll code 3 is also written back to the provisional row, so the link is kept in the
  // database and not only in the object.
  EXPECT_EQ(Inteiro("SELECT CODIGOCARGO FROM IMPCARGORASCUNHO WHERE CODIGOCARGO1030 = 20"), 3);

  // The provisional-job list keeps the latest XML of each S-1030 code.
  TnInstanciaListaCargoRascunho::Liberar();
  auto& lista = TnInstanciaListaCargoRascunho::Get();
  // A second collector, so the message checked below cannot come from the steps above.
  pl::TnAviso avisos2;
  // The keys differ from the job codes, and the list compares the codes. C1-2 at 9 h pushes out
  // C1-1 at 8 h, while C2-1 at 7 h is the earliest but stays, as no other XML has its code. That
  // leaves two entries.
  lista.Add("C1-1", Cargo("C1", "A", "1", Hora(8)), &avisos2);
  lista.Add("C1-2", Cargo("C1", "A", "1", Hora(9)), &avisos2);
  lista.Add("C2-1", Cargo("C2", "B", "2", Hora(7)), &avisos2);
  EXPECT_EQ(lista.Count(), 2);
  EXPECT_FALSE(lista.Contem("C1-1"));
  // The file pushed out is reported even though it had been accepted when added.
  EXPECT_NE(avisos2.ParaTexto().find("O Arquivo cargoC1.xml não foi importado, pois foi identificado outro XML  para "
                                     "este Cargo com  data/hora de processamento superior."),
            std::string::npos);
  // Drops the two remaining records, so the next test does not find them in the shared list.
  TnInstanciaListaCargoRascunho::Liberar();
}

INSTANTIATE_TEST_SUITE_P(Firebird, CargosHistoricos, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CargosHistoricos, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
