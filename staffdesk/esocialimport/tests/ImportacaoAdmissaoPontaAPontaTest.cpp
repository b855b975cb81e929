// The admission road end to end, as the host runs it: the entry screen
// reads a folder of three S-2200 files (bare, signed, and one inside a
// download envelope) through the real folder reader and readers; the review
// step lists them, its grid file ticks them and "Gravar" persists them as
// pre-admissions. The admission already imported is refused and its file
// goes to the error archive, which is saved into the chosen folder.
#include <zip.h>

#include <set>

#include "platform/core/Config.h"
#include "platform/core/ExternalVars.h"
#include "platform/screens/DM.h"
#include "platform/screens/Execucao.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonDownloadArquivosXMLImportacao.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonListaImportacao.h"
#include "staffdesk/esocialimport/readers/nMoxeSocialEventoS2200.h"
#include "staffdesk/esocialimport/tests/FixtureLeitoreseSocial.h"

namespace {

using namespace esimp;

// The company checks of the portal plug-in: nothing to report here.
class TnAdmPontaValidacoesDupla : public pl::TnDMDovodOroza {
 public:
  // The span points at a static array, so it stays valid after the object that returned it is
  // gone.
  std::span<const pl::ParamItemDef> FormParams() const override { return kItens; }

 private:
  static constexpr pl::ParamItemDef kItens[] = {{.Alias = "pCodigoEmpresa"}};
};

// An S-1.3 admission of the demo company's employer.
std::string AdmissaoS13(const std::string& id, const std::string& cpf, const std::string& nome,
                        const std::string& dtAdm, const std::string& matricula, bool assinada) {
  // The signature block gives the document the structure of a signed one and nothing more: no
  // digest or signature is computed here, so it serves tests of reading, not of verification. It
  // goes after evtAdmissao, as the last child of eSocial; unsigned, the string is empty and the
  // root closes right there.
  const std::string assinatura =
      assinada ? "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><CanonicalizationMethod "
                 "Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/><SignatureMethod "
                 "Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256\"/><Reference URI=\"\"><DigestMethod "
                 "Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha256\"/><DigestValue>AA==</DigestValue></Reference>"
                 "</SignedInfo><SignatureValue>AA==</SignatureValue></Signature>"
               : "";
  // The arguments are joined in as they come, without XML escaping, so a name with & or < would
  // break the document; dates must be yyyy-mm-dd. Each admission has exactly one dependant, which
  // the row counts of the tests rely on. AprendizRegimeEIncapacidade looks up some of these
  // elements by their literal text, so a change to incTrab, tpRegPrev, codCateg or the end of
  // infoCeletista has to be made there too.
  return "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtAdmissao/v_S_01_03_00\"><evtAdmissao Id=\"" + id +
         "\"><ideEvento><indRetif>1</indRetif><tpAmb>1</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"
         "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
         "<trabalhador><cpfTrab>" + cpf + "</cpfTrab><nmTrab>" + nome + "</nmTrab><sexo>F</sexo>"
         "<racaCor>3</racaCor><estCiv>1</estCiv><grauInstr>07</grauInstr>"
         "<nascimento><dtNascto>1990-05-17</dtNascto><paisNascto>105</paisNascto><paisNac>105</paisNac></nascimento>"
         "<endereco><brasil><tpLograd>R</tpLograd><dscLograd>das Flores</dscLograd><nrLograd>120</nrLograd>"
         "<bairro>Centro</bairro><cep>01001000</cep><codMunic>3550308</codMunic><uf>SP</uf></brasil></endereco>"
         "<dependente><tpDep>03</tpDep><nmDep>Ana</nmDep><dtNascto>2010-03-04</dtNascto><depIRRF>N</depIRRF>"
         "<depSF>S</depSF><incTrab>N</incTrab></dependente>"
         "</trabalhador><vinculo><matricula>" + matricula + "</matricula><tpRegTrab>1</tpRegTrab><tpRegPrev>1</tpRegPrev>"
         "<cadIni>N</cadIni><infoRegimeTrab><infoCeletista><dtAdm>" + dtAdm + "</dtAdm><tpAdmissao>1</tpAdmissao>"
         "<indAdmissao>1</indAdmissao><tpRegJor>1</tpRegJor><natAtividade>1</natAtividade>"
         "<cnpjSindCategProf>11222333000181</cnpjSindCategProf></infoCeletista></infoRegimeTrab><infoContrato>"
         "<nmCargo>Vendedora</nmCargo><CBOCargo>521110</CBOCargo><acumCargo>N</acumCargo><codCateg>101</codCateg>"
         "<remuneracao><vrSalFx>2500.50</vrSalFx><undSalFixo>5</undSalFixo></remuneracao>"
         "<duracao><tpContr>1</tpContr></duracao><localTrabalho><localTrabGeral>"
         "<tpInsc>1</tpInsc><nrInsc>12345678000190</nrInsc></localTrabGeral></localTrabalho><horContratual>"
         "<qtdHrsSem>44</qtdHrsSem><tpJornada>2</tpJornada><tmpParc>0</tmpParc><horNoturno>N</horNoturno>"
         "<dscJorn>08 as 17</dscJorn></horContratual></infoContrato></vinculo></evtAdmissao>" +
         assinatura + "</eSocial>";
}

// Gives the entry names of an archive. One that can't be opened gives an empty set, so a
// comparison with the expected names fails as a plain test failure instead of a crash. A set makes
// the order of the entries irrelevant.
std::set<std::string> EntradasZip(const fs::path& arquivo) {
  std::set<std::string> r;
  int erro = 0;
  zip_t* z = zip_open(arquivo.c_str(), ZIP_RDONLY, &erro);
  if (!z) return r;
  // zip_get_name returns memory owned by the archive; insert copies it into a std::string, so the
  // names outlive the handle.
  for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) r.insert(zip_get_name(z, i, 0));
  // Discarding closes the handle without writing anything back, which is enough for an archive
  // opened read-only.
  zip_discard(z);
  return r;
}

// The ids follow the eSocial layout: "ID", the inscription type, 14 digits of inscription, a
// yyyymmddhhmmss moment and a sequence of 5 digits. kId1 reads as type 1, 12345678000000,
// 2024-03-01 10:00:00, sequence 00001. They must differ, since the grid file picks its rows by id.
const char* const kId1 = "ID1123456780000002024030110000000001";
const char* const kId2 = "ID1123456780000002024040110000000002";
// SetUp repeats this id as a literal in its ADMISSAODADOSXML row; the two must stay equal, or the
// third admission is no longer one that was imported before.
const char* const kId3 = "ID1123456780000002024050110000000003";

// Shared ground of the admission tests: the S-2200 readers, a double for the company checks, the
// rows the XML codes refer to, and process-wide state emptied before and after each test.
class ImportacaoAdmissaoPontaAPonta : public FixtureLeitoreseSocial {
 protected:
  void SetUp() override {
    FixtureLeitoreseSocial::SetUp();
    // A skip in the base SetUp only returns from that function, so it is checked here before
    // anything touches the database. GoogleTest still calls TearDown afterwards, with validacoes_
    // at 0.
    if (IsSkipped()) return;
    staffdesk::RegistrarLeitoresS2200();
    // The double is registered under the class name of the validations screen. The returned token
    // is kept because TearDown needs it to take the registration back.
    validacoes_ = pl::nRegisterClass(pl::TnClassInfo{
        .Nome = "TnMoxDPImportacaoeSocialXMLValidacoes",
        .Fabrica = [] { return static_cast<pl::TPersistentObj*>(new TnAdmPontaValidacoesDupla()); }});
    // The country 105, the street type R and the municipality 3550308 are the codes AdmissaoS13
    // writes into its address and birth data; change them in both places together.
    for (const char* sql : {
             "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, OPCAOTIPOVINCULO) VALUES (1, DATE "
             "'2020-01-01', 2, 1)",
             "INSERT INTO PAIS (CODIGOPAIS, NOMEPAIS, CODIGOPAISESOCIAL) VALUES (1, 'Brasil', 105)",
             "INSERT INTO TIPOLOGRADOURO (CODIGOTIPOLOGR, DESCRTIPOLOGR, SIGLA) VALUES (3, 'Rua', 'R')",
             "INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC, CODIGORAIS) VALUES ('SP', 50, 'São Paulo', "
             "'3550308')",
             // The third admission was imported before (same event and receipt).
             "INSERT INTO ADMISSAODADOSXML (CODIGOEMPRESA, IDESOCIAL, RECIBOESOCIAL) VALUES (1, "
             "'ID1123456780000002024050110000000003', '1.2.0000000000000000001')",
         })
      pl::ExecutarSQLDireto(sql);
    pl::SetarValorExternalVar("gCodigoEmpresa", "1");
    // The dialog answers and the two singletons outlive a test within the process. Left as they
    // were, an answer queued earlier could be used here, and admissions listed earlier would upset
    // the count of three after the read.
    pl::TnRespostasDialogo::Instancia().Limpar();
    staffdesk::LiberarSingletonListaImportacao();
    staffdesk::LiberarSingletonDownloadArquivosXMLImportacao();
  }
  // Undoes SetUp in reverse: the state of this fixture goes first and the base comes last. It also
  // runs after a skipped SetUp, so each step has to cope with nothing having been set.
  void TearDown() override {
    pl::TnRespostasDialogo::Instancia().Limpar();
    if (validacoes_) pl::nUnRegisterClass(validacoes_);
    staffdesk::LiberarSingletonListaImportacao();
    staffdesk::LiberarSingletonDownloadArquivosXMLImportacao();
    FixtureLeitoreseSocial::TearDown();
  }
  // Zero means that no double was registered, and TearDown then leaves the registry alone.
  std::uint64_t validacoes_ = 0;
};

TEST_P(ImportacaoAdmissaoPontaAPonta, LeituraRevisaoEPersistencia) {
  const std::string a1 = AdmissaoS13(kId1, "52998224725", "Carla Um", "2024-03-01", "M-1", false);
  const std::string a2 = AdmissaoS13(kId2, "11144477735", "Bruno Dois", "2024-04-01", "M-2", true);
  const std::string a3 = AdmissaoS13(kId3, "39053344705", "Dora Tres", "2024-05-01", "M-3", true);
  for (const std::string* x : {&a1, &a2, &a3}) EXPECT_EQ(ErrosXSD(*x, 12), "");  // the official S-1.3 schema
  const fs::path pasta = pasta_ / "admissoes";
  GravarArq(pasta / "um.xml", a1);
  GravarArq(pasta / "dois.xml", a2);
  // The schema check above was made on the bare document; only here is it put into the envelope,
  // so the reader has to find the event inside.
  GravarArq(pasta / "tres.xml", EnvelopeDownload(a3));

  // Step 1: the read.
  pl::TnPedidoExecucao leitura;
  leitura.Tela = "TnMoxDPImportacaoeSocialXML";
  leitura.Valores = {{"pCodigoEmpresa", "1"},
                     {"pOpcaoImportacao", "1"},
                     {"pDiretorio", pasta.string()},
                     {"pEventos", "2200"}};
  auto r = pl::ExecutarTela(leitura);
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  const std::string arvoreLeitura = r.Arvore.ParaTexto();
  // The admission imported before is listed as well: the read doesn't refuse it, the persistence
  // does. The count is asserted because the second step works on this list, which stays in the
  // singleton between the two executions.
  ASSERT_EQ(staffdesk::nMoxSingletonListaImportacao().Count(), 3) << arvoreLeitura;
  EXPECT_NE(arvoreLeitura.find("Leitura dos arquivos XML realizada com sucesso!"), std::string::npos);

  // Step 2: every row ticked through the grid file, then "Gravar".
  const fs::path destino = pasta_ / "destino";
  fs::create_directories(destino);
  const fs::path grade = pasta_ / "selecao.csv";
  // One row per event id, with 1 for ticked. kId3 is ticked on purpose, so that its refusal is
  // reached.
  GravarArq(grade, std::string("IDEVENTO;SELECIONADO\n") + kId1 + ";1\n" + kId2 + ";1\n" + kId3 + ";1\n");
  auto& respostas = pl::TnRespostasDialogo::Instancia();
  // The answers must be queued before the screen runs, as nobody is there to reply: the first
  // accepts the offer made after errors, the second gives the folder for the archive, created
  // above.
  respostas.Adicionar("Ocorreram erros durante a importação*", "Sim");
  respostas.Adicionar("Selecione o local para salvar*", destino.string());
  pl::TnPedidoExecucao revisao;
  revisao.Tela = "TnMoxDPRegImportacaoeSocialXMLAdmissao";
  revisao.Grades = {{"", grade.string()}};
  revisao.Botoes = {"ActionGravar"};
  r = pl::ExecutarTela(revisao);
  // One refused admission doesn't fail the step: it still ends as concluded, and the refusal shows
  // only in the messages.
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  const std::string arvore = r.Arvore.ParaTexto();
  EXPECT_NE(arvore.find("XML um.xml Evento: S-2200 importado com sucesso."), std::string::npos) << arvore;
  EXPECT_NE(arvore.find("XML dois.xml Evento: S-2200 importado com sucesso."), std::string::npos) << arvore;
  EXPECT_NE(arvore.find("Não foi possível importar o XML: tres.xml Evento: S-2200 O registro já foi importado "
                        "anteriormente."),
            std::string::npos)
      << arvore;
  EXPECT_NE(arvore.find("Arquivo com XMLs com erros baixado com sucesso"), std::string::npos) << arvore;

  // Folds the table into one string: of Bruno Dois and Carla Um the first is the minimum, the
  // second the maximum, and the count is 2. Had Dora Tres been persisted, it would read "Bruno
  // Dois/Dora Tres/3".
  EXPECT_EQ(Texto("SELECT MIN(NOMEFUNC) || '/' || MAX(NOMEFUNC) || '/' || COUNT(*) FROM FUNCCONTRATOPRE"),
            "Bruno Dois/Carla Um/2");
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM FUNCCONTRATOPRE WHERE MATRICULAESOCIAL IN ('M-1', 'M-2') AND "
                    "CPFFUNC IN ('52998224725', '11144477735')"),
            2);
  // Two persisted admissions with one dependant each; a third row would mean that the refused
  // admission had left its dependant behind.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM DEPENDENTERASCUNHO"), 2);
  // The row inserted by SetUp plus one for each of the two persisted admissions; the refused one
  // adds none.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ADMISSAODADOSXML"), 3);
  // The persisted files moved to "Importados"; the refused one stays in the
  // folder, a copy of it in the archive.
  EXPECT_TRUE(fs::exists(pasta / "Importados" / "um.xml"));
  EXPECT_TRUE(fs::exists(pasta / "Importados" / "dois.xml"));
  EXPECT_TRUE(fs::exists(pasta / "tres.xml"));
  EXPECT_EQ(EntradasZip(destino / "ErrosImportacao.zip"), std::set<std::string>{"tres.xml"});
  // The test hasn't released the archive singleton since SetUp, so a null here shows that the run
  // itself left none behind.
  EXPECT_EQ(staffdesk::nMoxSingletonDownloadArquivosXMLImportacaoAtual(), nullptr);
}

// The whole road from the command line: the wizard hands its items to the
// read step and to the review step, which persists every listed admission.
TEST_P(ImportacaoAdmissaoPontaAPonta, PeloAssistenteSemJanela) {
  const std::string a1 = AdmissaoS13(kId1, "52998224725", "Carla Um", "2024-03-01", "M-1", false);
  const std::string a2 = AdmissaoS13(kId2, "11144477735", "Bruno Dois", "2024-04-01", "M-2", true);
  for (const std::string* x : {&a1, &a2}) EXPECT_EQ(ErrosXSD(*x, 12), "");
  const fs::path pasta = pasta_ / "admissoes";
  GravarArq(pasta / "um.xml", a1);
  GravarArq(pasta / "dois.xml", a2);
  pl::TnPedidoExecucao p;
  p.Tela = "TnMoxDPWizardExecImporteSocialXMLAdmissao";
  // pGravarAdmissoes has to stay the last item: the second run below changes it through back().
  p.Valores = {{"pCodigoEmpresa", "1"},
               {"pOpcaoImportacao", "1"},
               {"pDiretorio", pasta.string()},
               {"pEventos", "2200"},
               {"pGravarAdmissoes", "1"}};
  auto r = pl::ExecutarTela(p);
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  const std::string arvore = r.Arvore.ParaTexto();
  EXPECT_NE(arvore.find("XML um.xml Evento: S-2200 importado com sucesso."), std::string::npos) << arvore;
  EXPECT_NE(arvore.find("XML dois.xml Evento: S-2200 importado com sucesso."), std::string::npos) << arvore;
  EXPECT_EQ(Texto("SELECT MIN(NOMEFUNC) || '/' || MAX(NOMEFUNC) || '/' || COUNT(*) FROM FUNCCONTRATOPRE"),
            "Bruno Dois/Carla Um/2");
  EXPECT_TRUE(fs::exists(pasta / "Importados" / "um.xml"));
  EXPECT_TRUE(fs::exists(pasta / "Importados" / "dois.xml"));

  // Without the word to persist, the review step lists and writes nothing.
  staffdesk::LiberarSingletonListaImportacao();
  // The first two files have moved to "Importados", so this is the only one left directly in the
  // folder. It has a new id rather than kId3, which SetUp records as imported: otherwise a
  // refusal, and not the missing word, could explain why nothing is written.
  GravarArq(pasta / "tres.xml", AdmissaoS13("ID1123456780000002024060110000000004", "39053344705", "Dora Tres",
                                            "2024-06-01", "M-4", false));
  p.Valores.back().second = "0";
  r = pl::ExecutarTela(p);
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  // Still the two rows of the first run.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM FUNCCONTRATOPRE"), 2);
  EXPECT_TRUE(fs::exists(pasta / "tres.xml"));
}

// An apprentice of the regime abroad, hired through an entity for another
// employer, with a dependant unable to work: the import keeps the regime,
// the incapacity and the contracting employer (the other company of that
// CNPJ) in the columns the admission event is written from.
TEST_P(ImportacaoAdmissaoPontaAPonta, AprendizRegimeEIncapacidade) {
  std::string x = AdmissaoS13(kId1, "52998224725", "Carla Um", "2024-03-01", "M-1", false);
  // Replaces the first occurrence of a text in x. A text that isn't found is reported and leaves x
  // as it was, where replace would throw. The assertion leaves only the lambda, so the test itself
  // goes on.
  auto trocar = [&x](const std::string& de, const std::string& para) {
    const auto p = x.find(de);
    ASSERT_NE(p, std::string::npos) << de;
    x.replace(p, de.size(), para);
  };
  trocar("<incTrab>N</incTrab>", "<incTrab>S</incTrab>");
  trocar("<tpRegPrev>1</tpRegPrev>", "<tpRegPrev>3</tpRegPrev>");
  trocar("<codCateg>101</codCateg>", "<codCateg>103</codCateg>");
  // The closing tag is replaced by the new group plus the same tag, which puts aprend last inside
  // infoCeletista.
  trocar("</infoCeletista>", "<aprend><indAprend>2</indAprend><tpInsc>1</tpInsc><nrInsc>11222333000181</nrInsc>"
                             "</aprend></infoCeletista>");
  // Checked after the edits, so that a misplaced or invalid element shows up here and not as an
  // import error.
  ASSERT_EQ(ErrosXSD(x, 12), "");
  // The CNPJ is stored with punctuation while the XML has digits only, so finding this company
  // takes a comparison that ignores the punctuation.
  pl::ExecutarSQLDireto("INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP, TIPOINSCR, INSCRFEDERAL) VALUES (900, "
                        "'Contratante', 1, '11.222.333/0001-81')");
  const fs::path pasta = pasta_ / "admissoes";
  GravarArq(pasta / "um.xml", x);
  pl::TnPedidoExecucao p;
  p.Tela = "TnMoxDPWizardExecImporteSocialXMLAdmissao";
  p.Valores = {{"pCodigoEmpresa", "1"},
               {"pOpcaoImportacao", "1"},
               {"pDiretorio", pasta.string()},
               {"pEventos", "2200"},
               {"pGravarAdmissoes", "1"}};
  auto r = pl::ExecutarTela(p);
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  const std::string arvore = r.Arvore.ParaTexto();
  ASSERT_NE(arvore.find("XML um.xml Evento: S-2200 importado com sucesso."), std::string::npos) << arvore;
  // The template writes 1 here, so 3 can't come from an unedited document. The queries need no
  // WHERE because a single admission was imported.
  EXPECT_EQ(Inteiro("SELECT REGIMEPREV FROM ADMISSAODADOSOBRIG"), 3);
  EXPECT_EQ(Inteiro("SELECT INCAPAZTRABALHAR FROM DEPENDENTERASCUNHO"), 1);
  // The column holds the code of the other company, 900, and not the CNPJ that came in the XML.
  EXPECT_EQ(Inteiro("SELECT CODIGOEMPCONTRATAAPRENDIZ FROM ADMISSAODADOSNAOOBRIG"), 900);
}

// Each TEST_P above runs once per database; the prefix tells the two runs apart in the test names.
INSTANTIATE_TEST_SUITE_P(Firebird, ImportacaoAdmissaoPontaAPonta, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ImportacaoAdmissaoPontaAPonta, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
