// Registration changes (S-2205): the readers of each layout on hand-written
// files, and the staging of the change with its dependants.
#include "platform/core/DateUtils.h"
#include "platform/db/Conexao.h"
#include "staffdesk/esocialimport/nonperiodic/nMoxImportacaoESocialAlteracaoCadastral.h"
#include "staffdesk/esocialimport/nonperiodic/nMoxeSocialEventoS2205.h"
#include "staffdesk/esocialimport/tests/FixtureLeitoreseSocial.h"

namespace {

using namespace esimp;
using namespace staffdesk;

// Checks S-2205 files from XML text to staged rows. Dependente and S2205 build the files, which
// the registered readers turn into records in a process-wide list; Persistir on that list, or
// PersistirDados on one record, then writes the change and its dependants. Alteracao skips the XML
// and builds a record directly, so that processing times and bad values can be chosen freely. The
// list outlives a test, so Liberar is called around each test and between the steps that need an
// empty one. A reference obtained from the list must be fetched again after Liberar.
std::string Dependente(const std::string& nome, const std::string& tpDep, const std::string& extra = "") {
  // An empty tpDep leaves the element out altogether, which is how the tests reach the default
  // type. The extra text goes between cpfDep and depIRRF, a place where the schema check accepts
  // sexoDep.
  return "<dependente>" + (tpDep.empty() ? "" : "<tpDep>" + tpDep + "</tpDep>") + "<nmDep>" + nome +
         "</nmDep><dtNascto>2015-06-01</dtNascto><cpfDep>22233344405</cpfDep>" + extra +
         "<depIRRF>S</depIRRF><depSF>N</depSF><incTrab>N</incTrab>" + "</dependente>";
}

// The version goes into the namespace, and the body stays the same for every layout. racaCor is
// text so that a test can pass a value that is no number. The dependants go between
// infoDeficiencia and contato.
std::string S2205(const std::string& versao = "v_S_01_03_00", const std::string& dependentes = "",
                  const std::string& racaCor = "1", const std::string& dtAlteracao = "2024-03-01") {
  return "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtAltCadastral/" + versao +
         "\"><evtAltCadastral Id=\"ID1123456780000002024030510000000011\">"
         "<ideEvento><indRetif>1</indRetif><nrRecibo>1.1.0000000000000000005</nrRecibo><tpAmb>1</tpAmb>"
         "<procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"
         "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
         "<ideTrabalhador><cpfTrab>11122233396</cpfTrab></ideTrabalhador>"
         "<alteracao><dtAlteracao>" + dtAlteracao + "</dtAlteracao><dadosTrabalhador><nmTrab>Maria Souza</nmTrab>"
         "<sexo>F</sexo><racaCor>" + racaCor + "</racaCor><estCiv>2</estCiv><grauInstr>07</grauInstr>"
         "<nmSoc>Mari</nmSoc><paisNac>105</paisNac>"
         "<endereco><brasil><tpLograd>R</tpLograd><dscLograd>das Flores</dscLograd><nrLograd>10</nrLograd>"
         "<bairro>Centro</bairro><cep>01001000</cep><codMunic>3550308</codMunic><uf>SP</uf></brasil></endereco>"
         "<infoDeficiencia><defFisica>N</defFisica><defVisual>S</defVisual><defAuditiva>N</defAuditiva>"
         "<defMental>S</defMental><defIntelectual>N</defIntelectual><reabReadap>N</reabReadap>"
         "<infoCota>N</infoCota></infoDeficiencia>" +
         dependentes +
         "<contato><fonePrinc>11999998888</fonePrinc><emailPrinc>maria@exemplo.com.br</emailPrinc></contato>"
         "</dadosTrabalhador></alteracao></evtAltCadastral></eSocial>";
}

class AlteracaoCadastralImp : public FixtureLeitoreseSocial {
 protected:
  void SetUp() override {
    FixtureLeitoreseSocial::SetUp();
    // The base class may skip the test, but its return doesn't end this function.
    if (IsSkipped()) return;
    RegistrarLeitoresS2205();
    // Drops records that an earlier user of the shared list may have left, which would spoil the
    // counts and be persisted along with this test's own.
    TnInstanciaListaAlteracaoCadastral::Liberar();
  }
  void TearDown() override {
    TnInstanciaListaAlteracaoCadastral::Liberar();
    FixtureLeitoreseSocial::TearDown();
  }
  // Returns the record the list holds under that file name, so the reference is good only until
  // the next Liberar.
  TnMoxImportacaoESocialAlteracaoCadastral& Lido(const std::string& arquivo = "a.xml") {
    return nMoxSingletonListaAlteracaoCadastral().Items(arquivo);
  }
};

TEST_P(AlteracaoCadastralImp, LeitoresPorLeiaute) {
  // Each dependant covers one case: Ana has no tpDep, Bruno has both type and sex, and Caio has no
  // sexoDep.
  const std::string deps = Dependente("Ana", "", "<sexoDep>F</sexoDep>") +
                           Dependente("Bruno", "03", "<sexoDep>M</sexoDep>") + Dependente("Caio", "01");
  const std::string s13 = S2205("v_S_01_03_00", deps);
  // An empty text means that the schema found no error. Checking this first shows that the values
  // read below come from a valid file.
  ASSERT_EQ(ErrosXSD(s13, 12), "");
  Rodar<TnMoxeSocialEventoS2205Bind>(EnvelopeDownload(s13), 12, "a.xml", false, "7.7");
  const auto& r = Lido();
  EXPECT_EQ(r.CodigoEmpresa, 1);
  EXPECT_EQ(r.Evento, "S-2205");
  EXPECT_EQ(static_cast<int>(r.VersaoLeiaute), 12);
  // The receipt handed to Rodar, not the one in the file: that one, 1.1.0000000000000000005, is
  // expected in ReciboESocial.
  EXPECT_EQ(r.NrRecibo, "7.7");
  EXPECT_EQ(r.CPFTrab, "11122233396");
  EXPECT_EQ(r.DataAlteracao.AsString(), "2024-03-01");
  EXPECT_EQ(r.NomeTrab, "Maria Souza");
  EXPECT_EQ(r.Sexo, "F");
  EXPECT_EQ(r.RacaCor, 1);
  EXPECT_EQ(r.EstadoCivil, 2);
  EXPECT_EQ(r.GrauInstrucao, "07");
  EXPECT_EQ(r.DescricaoLograd, "das Flores");
  EXPECT_EQ(r.NumeroLograd, "10");
  EXPECT_EQ(r.Bairro, "Centro");
  EXPECT_EQ(r.Cep, "01001000");
  EXPECT_EQ(r.CodigoMunic, 3550308);
  EXPECT_EQ(r.UF, "SP");
  EXPECT_EQ(r.DefVisual, "S");
  EXPECT_EQ(r.DefMental, "S");
  EXPECT_EQ(r.DefAuditiva, "N");
  EXPECT_EQ(r.InfoCota, "N");
  EXPECT_EQ(r.NomeSocial, "Mari");
  EXPECT_EQ(r.TipoLograd, "R");
  EXPECT_EQ(r.FonePrincipal, "11999998888");
  EXPECT_EQ(r.EmailPrincipal, "maria@exemplo.com.br");
  EXPECT_EQ(r.ReciboESocial, "1.1.0000000000000000005");
  EXPECT_EQ(r.SequenciaImportacao, 7);
  // The time comes with the download envelope around the event. The persistence refuses a record
  // without one, as GravacaoComDependentes shows.
  EXPECT_FALSE(r.DataHoraProcessamento.IsClear());
  EXPECT_EQ(r.Avisos, nullptr);  // set later by the list
  ASSERT_EQ(r.ListaDependentes.size(), 3u);
  EXPECT_EQ(r.ListaDependentes[0].NomeDependente, "Ana");
  // Ana's file entry has no type, and this layout's reader fills in "99".
  EXPECT_EQ(r.ListaDependentes[0].TipoDependente, "99");
  EXPECT_EQ(r.ListaDependentes[0].SexoDependente, "F");
  EXPECT_EQ(r.ListaDependentes[1].TipoDependente, "03");
  EXPECT_EQ(r.ListaDependentes[2].NomeDependente, "Caio");
  EXPECT_EQ(r.ListaDependentes[0].DataNascimento.AsString(), "2015-06-01");
  EXPECT_EQ(r.ListaDependentes[0].CPFDependente, "22233344405");
  EXPECT_EQ(r.ListaDependentes[0].IRRFDependente, "S");
  EXPECT_EQ(r.ListaDependentes[0].DependenteSalarioFamilia, "N");
  EXPECT_EQ(r.ListaDependentes[0].CodigoEmpresa, 1);

  // "99" only in S-1.2/S-1.3; sex of the dependant only in S-1.x.
  const struct {
    int codigo;
    const char* versao;
    const char* tipoVazio;
    const char* sexo;
    int gravado;
  } casos[] = {{11, "v_S_01_02_00", "99", "F", 11}, {9, "v_S_01_01_00", "", "F", 9},
               {7, "v_S_01_00_00", "", "F", 7},     {5, "v02_05_00", "", "", 6},
               {6, "v02_05_00", "", "", 6},         {4, "v02_04_02", "", "", 4}};
  for (const auto& c : casos) {
    // One name per case keeps the records apart in the shared list, so that Lido finds the one
    // just read.
    const std::string nome = std::to_string(c.codigo) + ".xml";
    const std::string xml = S2205(c.versao, Dependente("Ana", "", "<sexoDep>F</sexoDep>"));
    // S-1.0/S-1.1 require tpDep: the schema check takes the file with one.
    if (c.codigo >= 7) {
      // From code 11 on, the very file that is read must be valid. For 9 and 7 a twin with type
      // "01" is checked, while the reader below still gets the file without a type.
      EXPECT_EQ(ErrosXSD(c.codigo >= 11 ? xml : S2205(c.versao, Dependente("Ana", "01", "<sexoDep>F</sexoDep>")),
                         c.codigo),
                "")
          << c.codigo;
    }
    Rodar<TnMoxeSocialEventoS2205Bind>(xml, c.codigo, nome);
    const auto& l = Lido(nome);
    EXPECT_EQ(static_cast<int>(l.VersaoLeiaute), c.gravado) << c.codigo;
    ASSERT_EQ(l.ListaDependentes.size(), 1u);
    EXPECT_EQ(l.ListaDependentes[0].TipoDependente, c.tipoVazio) << c.codigo;
    EXPECT_EQ(l.ListaDependentes[0].SexoDependente, c.sexo) << c.codigo;
    EXPECT_EQ(l.DefMental, "S") << c.codigo;
    EXPECT_EQ(l.DefAuditiva, "N") << c.codigo;
    // The readers for codes 7 and up leave the warnings unset, while those for 4, 5 and 6 attach
    // the fixture's own object.
    EXPECT_EQ(l.Avisos, c.codigo >= 7 ? nullptr : &avisos_) << c.codigo;
  }
  // The XML is the one accepted above with code 12, so the refusal depends on the code alone.
  for (int codigo : {3, 10, 8})
    EXPECT_EQ(Falha<TnMoxeSocialEventoS2205Bind>(s13, codigo),
              "pois o leiaute do eSocial utilizado no arquivo não é compatível com os leiautes disponíveis no sistema.");

  // estCiv is optional in S-1.x: a file without it reads 0.
  std::string semEstCiv = S2205();
  // 18 is the length of the whole estCiv element, tags included (8 + 1 + 9), so that nothing of it
  // remains. A different marital status in S2205 would break the find.
  semEstCiv.replace(semEstCiv.find("<estCiv>2</estCiv>"), 18, "");
  ASSERT_EQ(ErrosXSD(semEstCiv, 12), "");
  Rodar<TnMoxeSocialEventoS2205Bind>(semEstCiv, 12, "sem-estciv.xml");
  EXPECT_EQ(Lido("sem-estciv.xml").EstadoCivil, 0);
  EXPECT_EQ(Lido("sem-estciv.xml").RacaCor, 1);

  // An S-1.x race code that is not a whole number fails the file.
  TnInstanciaListaAlteracaoCadastral::Liberar();
  EXPECT_NE(Falha<TnMoxeSocialEventoS2205Bind>(S2205("v_S_01_03_00", "", "x"), 12), "");
  EXPECT_EQ(nMoxSingletonListaAlteracaoCadastral().Count(), 0);
  ASSERT_EQ(Erros().size(), 1u);
  EXPECT_EQ(Erros()[0]->Evento, "S-2205");
  // Another company's file in a manual import: the warning naming S-2205.
  std::string outra = s13;
  // The "<" in the search skips the event Id, which also contains 12345678 but followed by a zero.
  // Eight characters are replaced, so the "<" itself stays.
  outra.replace(outra.find("12345678<"), 8, "98765432");
  // An empty result means that the file did not fail: another employer's number ends in a warning,
  // not in an error.
  EXPECT_EQ(Falha<TnMoxeSocialEventoS2205Bind>(outra, 12), "");
  EXPECT_NE(avisos_.ParaTexto().find("a.xml Evento: S-2205. CNPJ do empregador é diferente"), std::string::npos);
}

// A processing time on one fixed day, so that two records differ by the time of day alone.
pl::Variant Hora(int h, int m, int s, int ms = 0) {
  return pl::Variant::FromDate(pl::EncodeDateTime(2024, 4, 2, h, m, s, ms));
}

// Builds a record as if a reader had filled it. The CPF and the change date are copied into each
// dependant, so a test that changes the CPF afterwards must change it there too. Diretorio and
// Avisos are left for the caller to set.
std::unique_ptr<TnMoxImportacaoESocialAlteracaoCadastral> Alteracao(const pl::Variant& dh,
                                                                     std::vector<std::string> dependentes) {
  auto a = std::make_unique<TnMoxImportacaoESocialAlteracaoCadastral>();
  a->NomeArquivo = "alt.xml";
  a->Evento = "S-2205";
  a->CodigoEmpresa = 1;
  a->CPFTrab = "11122233396";
  a->DataAlteracao = pl::Variant("2024-03-01");
  a->NomeTrab = "Maria";
  a->RacaCor = 1;
  a->CodigoMunic = 3550308;
  a->VersaoLeiaute = pl::TneSocialVersaoLeiaute::nvlS01_03;
  // Set on the change alone and not on its dependants; VariosRegistrosNaLista expects the 3 in the
  // dependant rows as well.
  a->SequenciaImportacao = 3;
  a->DataHoraProcessamento = dh;
  for (const std::string& nome : dependentes) {
    TAltCadastralDependentes d;
    d.CodigoEmpresa = 1;
    d.CPFTrab = a->CPFTrab;
    d.DataAlteracao = a->DataAlteracao;
    d.TipoDependente = "03";
    d.NomeDependente = nome;
    d.DataNascimento = pl::Variant("2015-06-01");
    d.SexoDependente = "F";
    d.DscDep = "filha";
    a->ListaDependentes.push_back(d);
  }
  return a;
}

// Compared as a whole, including the two spaces after S-2205. It covers an equal time, an earlier
// one and a missing one.
const char* const kAltIgual =
    "Não foi possível importar o XML: alt.xml Evento: S-2205  Pois foi identificado outro XML para esta Alteração "
    "Cadastral com data/hora de processamento igual ou superior.";

TEST_P(AlteracaoCadastralImp, GravacaoComDependentes) {
  pl::TnAviso avisos;
  auto semDependentes = Alteracao(Hora(8, 0, 0, 500), {});
  semDependentes->Avisos = &avisos;
  ASSERT_TRUE(semDependentes->PersistirDados()) << semDependentes->MensagemErro;
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLALTCADASTRAL"), 1);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLALTCADASTRALDEP"), 0);
  EXPECT_EQ(Texto("SELECT NMTRAB FROM IMPXMLALTCADASTRAL"), "Maria");
  EXPECT_EQ(Inteiro("SELECT CODMUNIC FROM IMPXMLALTCADASTRAL"), 3550308);
  // A newly staged change starts at 0, and 4 marks one already stored in the system.
  EXPECT_EQ(Inteiro("SELECT STATUSFUNCPESSOA FROM IMPXMLALTCADASTRAL"), 0);
  EXPECT_EQ(pl::ExecutarSQL("SELECT DTALTERACAO FROM IMPXMLALTCADASTRAL")->Fields(0)->AsDateTime(),
            pl::EncodeDate(2024, 3, 1));

  // The same file again, a later one in the same second, none at all:
  // refused, nothing written.
  for (const pl::Variant& dh : {Hora(8, 0, 0, 500), Hora(8, 0, 0, 900), pl::Variant()}) {
    auto a = Alteracao(dh, {"Ana"});
    a->Avisos = &avisos;
    EXPECT_FALSE(a->PersistirDados());
    EXPECT_EQ(a->MensagemErro, kAltIgual);
  }
  // The refused records carried Ana as a dependant; a refusal must stop before the dependants are
  // written.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLALTCADASTRALDEP"), 0);

  // Later: the change updated, two dependants added; a still later file
  // with one of them and a third one: the first updated, the third added,
  // the one it lacks kept.
  auto dois = Alteracao(Hora(9, 0, 0), {"Ana", "Bia"});
  ASSERT_TRUE(dois->PersistirDados()) << dois->MensagemErro;
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLALTCADASTRALDEP"), 2);
  auto tres = Alteracao(Hora(10, 0, 0), {"Ana", "Caio"});
  // Ana's description differs from the stored "filha", so the check below can tell an updated row
  // from one left alone.
  tres->ListaDependentes[0].DscDep = "enteada";
  tres->NomeTrab = "Maria Souza";
  ASSERT_TRUE(tres->PersistirDados()) << tres->MensagemErro;
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLALTCADASTRAL"), 1);
  EXPECT_EQ(Texto("SELECT NMTRAB FROM IMPXMLALTCADASTRAL"), "Maria Souza");
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLALTCADASTRALDEP"), 3);
  EXPECT_EQ(Texto("SELECT DESCRDEP FROM IMPXMLALTCADASTRALDEP WHERE NMDEP = 'Ana'"), "enteada");
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLALTCADASTRALDEP WHERE NMDEP = 'Caio'"), 1);

  // In the payroll already (status 4): the second text, after the time test.
  pl::ExecutarSQLDireto("UPDATE IMPXMLALTCADASTRAL SET STATUSFUNCPESSOA = 4");
  // 11:00 is newer than the stored 10:00, so the time test passes and the status is what refuses
  // it.
  auto gravado = Alteracao(Hora(11, 0, 0), {"Davi"});
  EXPECT_FALSE(gravado->PersistirDados());
  EXPECT_EQ(gravado->MensagemErro,
            "Não foi possível importar o XML: alt.xml Evento: S-2205  O registro já possuiu um cadastrado que foi "
            "gravado no sistema.");
  // 09:30 is older than 10:00 while the status is still 4. The time message shows that the time is
  // tested first.
  auto velho = Alteracao(Hora(9, 30, 0), {"Davi"});
  EXPECT_FALSE(velho->PersistirDados());
  EXPECT_EQ(velho->MensagemErro, kAltIgual);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLALTCADASTRALDEP WHERE NMDEP = 'Davi'"), 0);

  // A dependant row that cannot be written undoes the change row too.
  pl::ExecutarSQLDireto("DELETE FROM IMPXMLALTCADASTRAL");
  pl::ExecutarSQLDireto("DELETE FROM IMPXMLALTCADASTRALDEP");
  auto ruim = Alteracao(Hora(12, 0, 0), {"Eva"});
  // Read day first, as the dates here are written, this has month 13. The error arises in the
  // dependant and not in the change itself.
  ruim->ListaDependentes[0].DataNascimento = pl::Variant("01/13/2015");
  EXPECT_FALSE(ruim->PersistirDados());
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLALTCADASTRAL"), 0);
}

// Through the list: a newer file adding a third dependant stages it.
TEST_P(AlteracaoCadastralImp, LidoEGravadoPelaLista) {
  // The slash at the end is needed because the directory is joined to the file name as plain text.
  diretorio_ = pasta_.string() + "/";
  const std::string dois = Dependente("Ana", "03") + Dependente("Bia", "03");
  GravarArq(pasta_ / "a.xml", EnvelopeDownload(S2205("v_S_01_03_00", dois), "2024-04-02T08:00:00"));
  Rodar<TnMoxeSocialEventoS2205Bind>(LerArq(pasta_ / "a.xml"), 12, "a.xml", true);
  // Liberar discards the list together with this setting, so it is repeated before every Persistir
  // below.
  nMoxSingletonListaAlteracaoCadastral().SetAvisos(&avisos_);
  nMoxSingletonListaAlteracaoCadastral().Persistir();
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLALTCADASTRALDEP"), 2) << avisos_.ParaTexto();
  // A stored file is moved into the subfolder Importados, and a refused one stays where it was.
  EXPECT_TRUE(fs::exists(pasta_ / "Importados" / "a.xml"));

  // Without this, a.xml would still be in the list and be persisted a second time along with
  // b.xml.
  TnInstanciaListaAlteracaoCadastral::Liberar();
  GravarArq(pasta_ / "b.xml",
            EnvelopeDownload(S2205("v_S_01_03_00", dois + Dependente("Caio", "03")), "2024-04-03T08:00:00"));
  Rodar<TnMoxeSocialEventoS2205Bind>(LerArq(pasta_ / "b.xml"), 12, "b.xml", true);
  nMoxSingletonListaAlteracaoCadastral().SetAvisos(&avisos_);
  nMoxSingletonListaAlteracaoCadastral().Persistir();
  // Ana and Bia were already staged and are updated, and Caio is added: 2 + 1 rows, under the one
  // change.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLALTCADASTRALDEP"), 3) << avisos_.ParaTexto();
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLALTCADASTRAL"), 1);

  // The same file once more: refused, left in place.
  TnInstanciaListaAlteracaoCadastral::Liberar();
  // The same content and processing time as b.xml under a new name. The refusal therefore comes
  // from the equal time and not from the file name.
  GravarArq(pasta_ / "c.xml",
            EnvelopeDownload(S2205("v_S_01_03_00", dois + Dependente("Caio", "03")), "2024-04-03T08:00:00"));
  Rodar<TnMoxeSocialEventoS2205Bind>(LerArq(pasta_ / "c.xml"), 12, "c.xml", true);
  nMoxSingletonListaAlteracaoCadastral().SetAvisos(&avisos_);
  nMoxSingletonListaAlteracaoCadastral().Persistir();
  EXPECT_TRUE(fs::exists(pasta_ / "c.xml"));
  EXPECT_NE(avisos_.ParaTexto().find("c.xml Evento: S-2205  Pois foi identificado"), std::string::npos);
}

// Many records in one list: those with a new row go together, the others
// (a staged worker, two files of one worker) one by one, with the same rows
// and messages as each alone; a record that cannot be written sends the
// whole batch the one-by-one way, and fails alone. Alone and inside the
// folder reader's batch transaction.
TEST_P(AlteracaoCadastralImp, VariosRegistrosNaLista) {
  // Both ways of persisting must give the same rows, messages and file moves, so the whole
  // scenario runs twice.
  for (const bool emLote : {false, true}) {
    SCOPED_TRACE(emLote ? "no lote da pasta" : "sozinha");
    // The second pass uses the same CPFs and times, and rows left from the first would get its
    // records refused.
    pl::ExecutarSQLDireto("DELETE FROM IMPXMLALTCADASTRAL");
    pl::ExecutarSQLDireto("DELETE FROM IMPXMLALTCADASTRALDEP");
    // A folder of its own for each pass, so that files moved in the first can't satisfy the checks
    // of the second.
    const fs::path pasta = pasta_ / (emLote ? "lote" : "sozinha");
    fs::create_directories(pasta);
    // Makes a record and a small file to go with it. The file's content plays no part, but it has
    // to exist, since the checks look at whether it was moved.
    auto registro = [&](const std::string& arquivo, const std::string& cpf, const pl::Variant& dh,
                        std::vector<std::string> dependentes, const std::string& nome) {
      auto a = Alteracao(dh, std::move(dependentes));
      a->NomeArquivo = arquivo;
      a->Diretorio = pasta.string() + "/";
      a->CPFTrab = cpf;
      a->NomeTrab = nome;
      // Keeps the dependants tied to the worker, as Alteracao gave them its default CPF.
      for (auto& d : a->ListaDependentes) d.CPFTrab = cpf;
      GravarArq(pasta / arquivo, "<eSocial/>");
      return a;
    };
    auto persistir = [&] {
      if (!emLote) return nMoxSingletonListaAlteracaoCadastral().Persistir();
      // Declared before the transaction, so it is destroyed after it: if an exception leaves this
      // block, the transaction ends first.
      TnLoteArquivosImportados movimento;
      pl::TTransacao t(pl::nDMConexao(), 1);
      nMoxSingletonListaAlteracaoCadastral().Persistir();
      // The order counts: Registrar runs inside the transaction, and Concluir only once Commit has
      // succeeded. The moved files are looked for after that.
      movimento.Registrar();
      t.Commit();
      movimento.Concluir();
    };
    // Stages worker 20000000002 at 07:00 outside the list, so that b.xml, at 09:00, meets an
    // existing row and has to update it.
    ASSERT_TRUE(registro("x.xml", "20000000002", Hora(7, 0, 0), {}, "B velho")->PersistirDados());
    fs::remove(pasta / "x.xml");

    TnInstanciaListaAlteracaoCadastral::Liberar();
    // Taken after Liberar, which would leave an earlier reference without its list.
    auto& lista = nMoxSingletonListaAlteracaoCadastral();
    lista.Add("a.xml", registro("a.xml", "10000000001", Hora(8, 0, 0), {"Ana", "Bia"}, "A"), nullptr);
    lista.Add("b.xml", registro("b.xml", "20000000002", Hora(9, 0, 0), {"Caio"}, "B novo"), nullptr);
    // Three files for one worker: c.xml at 08:00 is stored, d.xml at 09:00 replaces it, and h.xml
    // at 08:30 comes last and is too old. The outcome depends on this order, which is the same by
    // insertion and by name.
    lista.Add("c.xml", registro("c.xml", "30000000003", Hora(8, 0, 0), {"Davi"}, "C velho"), nullptr);
    lista.Add("d.xml", registro("d.xml", "30000000003", Hora(9, 0, 0), {"Davi"}, "C novo"), nullptr);
    lista.Add("f.xml", registro("f.xml", "40000000004", Hora(8, 0, 0), {}, "F"), nullptr);
    lista.Add("h.xml", registro("h.xml", "30000000003", Hora(8, 30, 0), {}, "C meio"), nullptr);
    persistir();
    for (const char* arquivo : {"a.xml", "b.xml", "c.xml", "d.xml", "f.xml"}) {
      EXPECT_EQ(lista.Items(arquivo).MensagemErro, "") << arquivo;
      EXPECT_TRUE(fs::exists(pasta / "Importados" / arquivo)) << arquivo;
    }
    // h.xml comes after d.xml, processed earlier: refused, left in place.
    EXPECT_NE(lista.Items("h.xml").MensagemErro.find("h.xml Evento: S-2205  Pois foi identificado"), std::string::npos);
    EXPECT_TRUE(fs::exists(pasta / "h.xml"));
    // One row per worker: six files, of which three share 30000000003.
    EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLALTCADASTRAL"), 4);
    EXPECT_EQ(Texto("SELECT NMTRAB FROM IMPXMLALTCADASTRAL WHERE CPFTRAB = '10000000001'"), "A");
    EXPECT_EQ(Texto("SELECT NMTRAB FROM IMPXMLALTCADASTRAL WHERE CPFTRAB = '20000000002'"), "B novo");
    EXPECT_EQ(Texto("SELECT NMTRAB FROM IMPXMLALTCADASTRAL WHERE CPFTRAB = '30000000003'"), "C novo");
    EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLALTCADASTRALDEP WHERE CPFTRAB = '10000000001'"), 2);
    EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLALTCADASTRALDEP WHERE CPFTRAB = '20000000002'"), 1);
    // Davi is in both c.xml and d.xml, and the second file updates his row instead of adding
    // another.
    EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLALTCADASTRALDEP WHERE CPFTRAB = '30000000003'"), 1);
    // 2 for a.xml, 1 for b.xml, 1 for c.xml and d.xml together, and none for f.xml.
    EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLALTCADASTRALDEP"), 4);
    EXPECT_EQ(Inteiro("SELECT SEQIMPORTACAO FROM IMPXMLALTCADASTRALDEP WHERE NMDEP = 'Bia'"), 3);
    EXPECT_EQ(Texto("SELECT DESCRDEP FROM IMPXMLALTCADASTRALDEP WHERE NMDEP = 'Ana'"), "filha");

    // A dependant's date that is no date: that file fails alone.
    TnInstanciaListaAlteracaoCadastral::Liberar();
    // The earlier reference must not be used from here on, because Liberar has discarded that
    // list.
    auto& outra = nMoxSingletonListaAlteracaoCadastral();
    auto ruim = registro("e.xml", "50000000005", Hora(8, 0, 0), {"Eva"}, "E");
    ruim->ListaDependentes[0].DataNascimento = pl::Variant("01/13/2015");
    outra.Add("e.xml", std::move(ruim), nullptr);
    // A good record after the bad one: it must still be stored and its file moved, even when both
    // share the outer transaction.
    outra.Add("g.xml", registro("g.xml", "60000000006", Hora(8, 0, 0), {"Gil"}, "G"), nullptr);
    persistir();
    EXPECT_NE(outra.Items("e.xml").MensagemErro, "");
    EXPECT_TRUE(fs::exists(pasta / "e.xml"));
    EXPECT_EQ(outra.Items("g.xml").MensagemErro, "");
    EXPECT_TRUE(fs::exists(pasta / "Importados" / "g.xml"));
    // The change row of e.xml must be gone as well, although the error lies in its dependant.
    EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLALTCADASTRAL WHERE CPFTRAB = '50000000005'"), 0);
    EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLALTCADASTRALDEP WHERE CPFTRAB = '60000000006'"), 1);
  }
}

// Both databases run the same tests, so SQL or date handling that works on just one of them shows
// up here.
INSTANTIATE_TEST_SUITE_P(Firebird, AlteracaoCadastralImp, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, AlteracaoCadastralImp, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
