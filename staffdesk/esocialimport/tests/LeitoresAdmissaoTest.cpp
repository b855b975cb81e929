// The S-2200 readers on hand-written files of each layout, bare and in a
// download envelope: the mapping into the admission record, the dispatch by
// layout code, the employer check and the failure guard.
#include <cstdio>
#include <utility>

#include "platform/core/DateUtils.h"
#include "platform/core/Variant.h"
#include "platform/core/ClassRegistry.h"
#include "platform/files/XmlDocument.h"
#include "platform/screens/DM.h"
#include "staffdesk/esocialimport/periodic/nMoxDPImportacaoeSocialLerArquivos.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonDownloadArquivosXMLImportacao.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonListaImportacao.h"
#include "staffdesk/esocialimport/readers/nMoxLeitorAdmissaoComum.h"
#include "staffdesk/esocialimport/readers/nMoxeSocialEventoS2200.h"
#include "staffdesk/esocialimport/tests/FixtureLeitoreseSocial.h"

namespace {

using namespace esimp;
using namespace staffdesk;

// Only a fragment of the error text: the dispatch test looks for it with find, so wording placed
// before or after it does not matter.
const char* const kAdmIncompativel =
    "pois o leiaute do eSocial utilizado no arquivo não é compatível com os leiautes disponíveis no sistema.";
// Both builders write this Id into evtAdmissao and the fixture receives the same one. It is also
// the key under which the import list returns the record, as PastaLidaPelaImportacao shows with
// Items(kAdmId).
const char* const kAdmId = "ID1123456780000002024063010000000001";

// S-2200 in a simplified layout ("00" to "03"): two dependants (the second
// without CPF and sex), a temporary contract and the disability group.
std::string AdmSimplificada(const std::string& v = "03") {
  // The string comparison orders the versions correctly because they all have two digits. "00" and
  // "01" give no descrDep, while "02" and "03" add it to the first dependant only, so DscDep can
  // be checked both filled and empty.
  const std::string descr = v >= "02" ? "<descrDep>filho</descrDep>" : "";
  // The version goes into the namespace, so v = "03" gives v_S_01_03_00. The rest of the text is
  // shared by the four layouts, and the signature block closes the file because these files are
  // also checked against the schema with ErrosXSD.
  return "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtAdmissao/v_S_01_" + v +
         "_00\"><evtAdmissao Id=\"" + kAdmId +
         "\"><ideEvento><indRetif>1</indRetif><tpAmb>1</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"
         "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
         "<trabalhador><cpfTrab>11122233396</cpfTrab><nmTrab>Maria da Silva</nmTrab><sexo>F</sexo>"
         "<racaCor>3</racaCor><estCiv>2</estCiv><grauInstr>07</grauInstr><nmSoc>Mari</nmSoc>"
         "<nascimento><dtNascto>1990-05-17</dtNascto><paisNascto>105</paisNascto><paisNac>105</paisNac></nascimento>"
         "<endereco><brasil><tpLograd>R</tpLograd><dscLograd>das Flores</dscLograd><nrLograd>120</nrLograd>"
         "<bairro>Centro</bairro><cep>01001000</cep><codMunic>3550308</codMunic><uf>SP</uf></brasil></endereco>"
         "<infoDeficiencia><defFisica>S</defFisica><defVisual>N</defVisual><defAuditiva>N</defAuditiva>"
         "<defMental>N</defMental><defIntelectual>N</defIntelectual><reabReadap>S</reabReadap><infoCota>N</infoCota>"
         "<observacao>rampa</observacao></infoDeficiencia>"
         "<dependente><tpDep>01</tpDep><nmDep>Joao</nmDep><dtNascto>2015-01-02</dtNascto><cpfDep>22233344405</cpfDep>"
         "<sexoDep>M</sexoDep><depIRRF>S</depIRRF><depSF>N</depSF><incTrab>N</incTrab>" + descr + "</dependente>"
         "<dependente><tpDep>03</tpDep><nmDep>Ana</nmDep><dtNascto>2010-03-04</dtNascto><depIRRF>N</depIRRF>"
         "<depSF>S</depSF><incTrab>S</incTrab></dependente>"
         "<contato><fonePrinc>11987654321</fonePrinc><emailPrinc>maria@example.com</emailPrinc></contato>"
         "</trabalhador><vinculo><matricula>M-100</matricula><tpRegTrab>1</tpRegTrab><tpRegPrev>1</tpRegPrev>"
         "<cadIni>N</cadIni><infoRegimeTrab><infoCeletista><dtAdm>2024-06-03</dtAdm><tpAdmissao>1</tpAdmissao>"
         "<indAdmissao>1</indAdmissao><tpRegJor>1</tpRegJor><natAtividade>1</natAtividade>"
         "<cnpjSindCategProf>11222333000181</cnpjSindCategProf><trabTemporario><hipLeg>2</hipLeg>"
         "<justContr>Pico de vendas</justContr><ideEstabVinc><tpInsc>1</tpInsc><nrInsc>12345678000190</nrInsc>"
         "</ideEstabVinc></trabTemporario></infoCeletista></infoRegimeTrab><infoContrato><nmCargo>Vendedora</nmCargo>"
         "<CBOCargo>521110</CBOCargo><acumCargo>N</acumCargo><codCateg>101</codCateg><remuneracao>"
         "<vrSalFx>2500.50</vrSalFx><undSalFixo>7</undSalFixo><dscSalVar>comissao</dscSalVar></remuneracao>"
         "<duracao><tpContr>1</tpContr><clauAssec>N</clauAssec></duracao><localTrabalho><localTrabGeral>"
         "<tpInsc>1</tpInsc><nrInsc>12345678000190</nrInsc></localTrabGeral></localTrabalho><horContratual>"
         "<qtdHrsSem>44</qtdHrsSem><tpJornada>2</tpJornada><tmpParc>0</tmpParc><horNoturno>N</horNoturno>"
         "<dscJorn>08 as 17</dscJorn></horContratual></infoContrato></vinculo></evtAdmissao>" +
         kAssinaturaXML + "</eSocial>";
}

// S-2200 in layout 2.5.00 (written from the published layout; no schema of
// the 2.x generation is kept): documents, two observations and a
// substituted worker.
std::string Adm25(const std::string& salario = "<undSalFixo>5</undSalFixo>",
                  const std::string& regime = "<tpRegJor>1</tpRegJor>",
                  const std::string& endereco =
                      "<brasil><tpLograd>R</tpLograd><dscLograd>das Flores</dscLograd><nrLograd>120</nrLograd>"
                      "<complemento>ap 5</complemento><bairro>Centro</bairro><cep>01001000</cep>"
                      "<codMunic>3550308</codMunic><uf>SP</uf></brasil>",
                  const std::string& raca = "<racaCor>1</racaCor>", const std::string& cpfSubst = "11111111111") {
  // Each argument replaces one fragment in place, and an empty string drops the element
  // altogether: an empty regime leaves no tpRegJor, an empty raca no racaCor. The nrInsc of
  // localTrabGeral is left empty on purpose of the establishment check, which then has to find its
  // number in the temporary contract.
  return std::string("<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtAdmissao/v02_05_00\"><evtAdmissao Id=\"") +
         kAdmId +
         "\"><ideEvento><indRetif>1</indRetif><tpAmb>1</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"
         "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
         "<trabalhador><cpfTrab>11122233396</cpfTrab><nisTrab>12345678901</nisTrab><nmTrab>Jose Souza</nmTrab>"
         "<sexo>M</sexo>" + raca + "<grauInstr>09</grauInstr><indPriEmpr>N</indPriEmpr>"
         "<nascimento><dtNascto>1985-02-10</dtNascto><codMunic>3304557</codMunic><uf>RJ</uf>"
         "<paisNascto>105</paisNascto><paisNac>105</paisNac><nmMae>Rosa</nmMae><nmPai>Pedro</nmPai></nascimento>"
         "<documentos><CTPS><nrCtps>1234567</nrCtps><serieCtps>00012</serieCtps><ufCtps>RJ</ufCtps></CTPS>"
         "<RG><nrRg>998877</nrRg><orgaoEmissor>SSPSP</orgaoEmissor><dtExped>2003-04-05</dtExped></RG>"
         "<CNH><nrRegCnh>55544433322</nrRegCnh><dtExped>2010-01-01</dtExped><ufCnh>RJ</ufCnh>"
         "<dtValid>2030-01-01</dtValid><dtPriHab>2005-01-01</dtPriHab><categoriaCnh>B</categoriaCnh></CNH>"
         "</documentos><endereco>" + endereco + "</endereco>"
         "<dependente><tpDep>01</tpDep><nmDep>Lia</nmDep><dtNascto>2012-07-08</dtNascto><depIRRF>S</depIRRF>"
         "<depSF>S</depSF><incTrab>N</incTrab></dependente>"
         "<contato><fonePrinc>2133334444</fonePrinc><foneAlternat>21999998888</foneAlternat>"
         "<emailPrinc>jose@example.com</emailPrinc></contato></trabalhador>"
         "<vinculo><matricula>M-200</matricula><tpRegTrab>1</tpRegTrab><tpRegPrev>1</tpRegPrev><cadIni>N</cadIni>"
         "<infoRegimeTrab><infoCeletista><dtAdm>2024-06-03</dtAdm><tpAdmissao>1</tpAdmissao>"
         "<indAdmissao>1</indAdmissao>" + regime + "<natAtividade>1</natAtividade>"
         "<cnpjSindCategProf>11222333000181</cnpjSindCategProf><FGTS><opcFGTS>1</opcFGTS></FGTS>"
         "<trabTemporario><hipLeg>1</hipLeg><justContr>Ferias</justContr><tpInclContr>2</tpInclContr>"
         "<ideTomadorServ><tpInsc>1</tpInsc><nrInsc>12345678000190</nrInsc><ideEstabVinc><tpInsc>1</tpInsc>"
         "<nrInsc>12345678000271</nrInsc></ideEstabVinc></ideTomadorServ>"
         "<ideTrabSubstituido><cpfTrabSubst>" + cpfSubst + "</cpfTrabSubst></ideTrabSubstituido></trabTemporario>"
         "</infoCeletista></infoRegimeTrab><infoContrato><codCargo>123</codCargo><codFuncao>7</codFuncao>"
         "<codCateg>101</codCateg><remuneracao><vrSalFx>3100.25</vrSalFx>" + salario +
         "</remuneracao><duracao><tpContr>1</tpContr></duracao><localTrabalho><localTrabGeral><tpInsc>1</tpInsc>"
         "<nrInsc></nrInsc></localTrabGeral></localTrabalho><horContratual><qtdHrsSem>44</qtdHrsSem>"
         "<tpJornada>2</tpJornada><dscTpJorn>comercial</dscTpJorn><tmpParc>0</tmpParc></horContratual>"
         "<observacoes><observacao>A</observacao></observacoes><observacoes><observacao>B</observacao></observacoes>"
         "</infoContrato></vinculo></evtAdmissao></eSocial>";
}

// Each test passes an XML text and a numeric layout code to Ler and then checks the record
// returned by Unica. The layout code is given separately from the text, so a test can pair one
// file with several codes.
class LeitoresAdmissaoTest : public FixtureLeitoresTrabalhador<TnMoxeSocialEventoS2200Bind> {
 protected:
  LeitoresAdmissaoTest() : FixtureLeitoresTrabalhador(kAdmId) {}
};

// Follows one complete S-1.3 file field by field, including fields that this layout does not carry
// and that must keep their default.
TEST_P(LeitoresAdmissaoTest, S13MapeiaTrabalhadorContratoEDependentes) {
  // Checked first so that a mistake in the hand-written XML shows up as a schema error and not as
  // a puzzling mapping failure further down. An empty string means the schema found nothing wrong.
  ASSERT_EQ(ErrosXSD(AdmSimplificada(), 12), "");
  Ler(AdmSimplificada(), 12);
  const auto& r = Unica();
  EXPECT_EQ(static_cast<int>(r.VersaoLeiaute), 12);
  EXPECT_EQ(r.Evento, "S-2200");
  EXPECT_EQ(r.Diretorio, "/pasta/");
  // The file is bare, with no download envelope around it, so there is no receipt to read and the
  // record holds "0" rather than an empty text.
  EXPECT_EQ(r.ReciboESocial, "0");
  EXPECT_EQ(r.CPFFuncionario, "11122233396");
  EXPECT_EQ(r.NomeFuncGrava, "Maria da Silva");
  // The letter becomes a number: F gives 2 here, and M gives 1 in the 2.5 test.
  EXPECT_EQ(r.Sexo, 2);
  EXPECT_EQ(r.RacaCor, 3);
  EXPECT_EQ(r.EstadoCivil, 2);
  // The file has "07"; the field is a number, so the leading zero is lost.
  EXPECT_EQ(r.GrauInstrucao, 7);
  EXPECT_EQ(r.DataNascimento, pl::EncodeDate(1990, 5, 17));
  EXPECT_EQ(r.Nacionalidade, 105);
  EXPECT_EQ(r.NumeroEndereco, 120);
  EXPECT_EQ(r.CodigoRaisMunicipio, 0);  // 2.x only
  // The S of reabReadap goes to the text field. The numeric DeficienteReabilitado next to it stays
  // 0 even though the answer is S, so the two must not be taken for copies of each other.
  EXPECT_EQ(r.DeficienciaReabilitacao, "S");
  EXPECT_EQ(r.DeficienteReabilitado, 0);
  EXPECT_EQ(r.Observacao, "rampa");
  // The phone is one run of digits in the file, split after the area code: 11987654321 gives 11
  // and 987654321.
  EXPECT_EQ(r.DDDFone, 11);
  EXPECT_EQ(r.NumeroFone, 987654321);
  EXPECT_EQ(r.MatriculaESocial, "M-100");
  EXPECT_EQ(r.DataAdmissao, pl::EncodeDate(2024, 6, 3));
  EXPECT_EQ(r.RegimeJornada, 1);  // unchanged
  // In the simplified layouts this comes from tpJornada, here 2. In 2.x the same field is derived
  // from tpRegJor through a conversion, so the two generations cannot share the mapping.
  EXPECT_EQ(r.TipoJornada, 2);
  EXPECT_EQ(r.MotivoContrato, "2");
  EXPECT_EQ(r.JustificativaContratacao, "Pico de vendas");
  EXPECT_EQ(r.NomeCargo, "Vendedora");
  EXPECT_EQ(r.CBOCargo, "521110");
  EXPECT_EQ(r.CategoriaESocial, 101);
  EXPECT_DOUBLE_EQ(r.ValorSalario, 2500.50);
  // undSalFixo 7 is converted and not copied: it becomes 2, the same pair as in the conversion
  // table of the 2.x test.
  EXPECT_EQ(r.TipoSalario, 2);
  EXPECT_EQ(r.DescricaoTipoJornada, "08 as 17");
  EXPECT_EQ(r.CodigoEstab, 1);
  // The simplified file has no FGTS element and none for the thirteenth salary, yet both fields
  // must end as 1.
  EXPECT_EQ(r.OptanteFGTS, 1);
  EXPECT_EQ(r.RecebeDecimoTerceiroSalario, 1);
  // There is no documentos group and no codCargo in this layout; the job comes as nmCargo and
  // CBOCargo instead. The document text stays empty and the job code stays 0.
  EXPECT_TRUE(r.CTPSNumero.empty());
  EXPECT_EQ(r.CodigoCargo1030, 0);
  ASSERT_EQ(r.Dependente.size(), 2u);
  EXPECT_EQ(r.Dependente[0]->TipoDependente, 1);
  EXPECT_EQ(r.Dependente[0]->SexoDependente, "M");
  EXPECT_EQ(r.Dependente[0]->DependenteIRRF, "S");
  EXPECT_EQ(r.Dependente[0]->DscDep, "filho");
  // No CPF and no sex: the flags are read by name, not shifted.
  EXPECT_EQ(r.Dependente[1]->NomeDependente, "Ana");
  EXPECT_EQ(r.Dependente[1]->CpfDependente, "");
  // The three flags are the exact opposite of the first dependant's S, N, N, so a value carried
  // over from that dependant would fail every one of these checks.
  EXPECT_EQ(r.Dependente[1]->DependenteIRRF, "N");
  EXPECT_EQ(r.Dependente[1]->DependenteSF, "S");
  EXPECT_EQ(r.Dependente[1]->IncTrab, "S");
}

TEST_P(LeitoresAdmissaoTest, CadaLeiauteSimplificadoGravaSeuCodigo) {
  struct Caso {
    std::string versao;
    int codigo;
    std::string descricao;
  };
  // The record keeps the system's own layout code, not the version in the namespace: "00" is 7,
  // "01" is 9, "02" is 11 and "03" is 12. The codes have gaps, so they cannot be computed from the
  // version.
  for (const Caso& c : {Caso{"00", 7, ""}, Caso{"01", 9, ""}, Caso{"02", 11, "filho"}, Caso{"03", 12, "filho"}}) {
    SCOPED_TRACE(c.versao);
    // The import list is a singleton that outlives each round, and every round reads a file with
    // the same Id. Without the release, the record of the previous layout would still be there
    // when Unica looks.
    LiberarSingletonListaImportacao();
    ASSERT_EQ(ErrosXSD(AdmSimplificada(c.versao), c.codigo), "");
    Ler(AdmSimplificada(c.versao), c.codigo);
    const auto& r = Unica();
    EXPECT_EQ(static_cast<int>(r.VersaoLeiaute), c.codigo);
    EXPECT_EQ(r.Dependente.at(0)->DscDep, c.descricao);
  }
  // Without undSalFixo nor tpJornada nor tpRegJor.
  LiberarSingletonListaImportacao();
  // All three elements are taken out of one file, since their defaults are independent of each
  // other.
  std::string s = TrocarTexto(AdmSimplificada(), "<undSalFixo>7</undSalFixo>", "");
  s = TrocarTexto(s, "<tpJornada>2</tpJornada>", "");
  s = TrocarTexto(s, "<tpRegJor>1</tpRegJor>", "");
  Ler(s, 12);
  // A missing salary unit gives 1, not 0 like the two work schedule fields below. Code that treats
  // 0 as "not informed" will not notice this case.
  EXPECT_EQ(Unica().TipoSalario, 1);
  EXPECT_EQ(Unica().TipoJornada, 0);
  EXPECT_EQ(Unica().RegimeJornada, 0);
  // S-1.3 lets a dependant go without a kind: 0, the file is read.
  LiberarSingletonListaImportacao();
  // Kind 03 belongs to the second dependant alone, so the first keeps its kind and the list must
  // still have two entries.
  const std::string semTipo = TrocarTexto(AdmSimplificada(), "<tpDep>03</tpDep>", "");
  ASSERT_EQ(ErrosXSD(semTipo, 12), "");
  Ler(semTipo, 12);
  ASSERT_EQ(Unica().Dependente.size(), 2u);
  EXPECT_EQ(Unica().Dependente[1]->TipoDependente, 0);
  EXPECT_EQ(Unica().Dependente[1]->NomeDependente, "Ana");
}

TEST_P(LeitoresAdmissaoTest, DespachoPorCodigoDeLeiaute) {
  // Codes 5 and 6 share one reader version: a file announced as 5 is stored as 6. The XML is the
  // same 2.5 text throughout this test, which shows that the code passed in decides, not the
  // namespace.
  for (int codigo : {5, 6}) {
    LiberarSingletonListaImportacao();
    Ler(Adm25(), codigo);
    EXPECT_EQ(static_cast<int>(Unica().VersaoLeiaute), 6) << codigo;
  }
  // These codes keep their own number in the record, unlike 5.
  for (int codigo : {3, 4, 10}) {
    LiberarSingletonListaImportacao();
    Ler(Adm25(), codigo);
    EXPECT_EQ(static_cast<int>(Unica().VersaoLeiaute), codigo);
  }
  // With 7, 9, 11 and 12 from the simplified test, the three loops here cover every code from 0 to
  // 14. A refused code must leave the list empty as well as raise the message.
  for (int codigo : {0, 1, 2, 8, 13, 14}) {
    LiberarSingletonListaImportacao();
    EXPECT_NE(Falha<TnMoxeSocialEventoS2200Bind>(Adm25(), codigo).find(kAdmIncompativel), std::string::npos)
        << codigo;
    EXPECT_EQ(nMoxSingletonListaImportacao().Count(), 0);
  }
}

TEST_P(LeitoresAdmissaoTest, Leiaute25MapeiaDocumentosEEnvelope) {
  // The CPF is stored with punctuation while the file has bare digits, so the search for the
  // substituted worker has to match the two forms.
  pl::ExecutarSQLDireto("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (50, 'Subst', '111.111.111-11')");
  // Admitted in 2020 and with no dismissal date, so contract 77 is in force on the file's
  // admission date of 2024-06-03.
  pl::ExecutarSQLDireto(
      "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
      "VALUES (1, 77, 50, 1, '2020-01-01')");
  // The 2.5 event names the job by code only. The CBO is therefore put in the return part of the
  // envelope, next to the receipt, and the check on CBOCargo proves that it is taken from there.
  const std::string env = TrocarTexto(EnvelopeDownload(Adm25()), "</nrRecibo>", "</nrRecibo><codCBO>521110</codCBO>");
  Ler(env, 6);
  const auto& r = Unica();
  EXPECT_EQ(r.ReciboESocial, "1.2.0000000000000000001");
  EXPECT_GT(r.DataHoraProcessamento, 0);
  EXPECT_EQ(r.PisFuncionario, "12345678901");
  EXPECT_EQ(r.Sexo, 1);
  // codMunic appears twice in the file, at birth and in the address. The different values, 3304557
  // and 3550308, show that each is read from its own group.
  EXPECT_EQ(r.CodigoRaisMunicipioNascimento, 3304557);
  EXPECT_EQ(r.Mae, "Rosa");
  EXPECT_EQ(r.CTPSSerie, "00012");
  // The 2.x file has no separate state for the RG: it is the tail of orgaoEmissor, so "SSPSP"
  // gives "SP".
  EXPECT_EQ(r.SiglaEstadoRG, "SP");
  EXPECT_EQ(r.DataExpedicaoRG, pl::EncodeDate(2003, 4, 5));
  EXPECT_EQ(r.CNHCategoria, "B");
  EXPECT_EQ(r.ComplementoEndereco, "ap 5");
  EXPECT_EQ(r.CodigoRaisMunicipio, 3550308);
  // The alternative phone 21999998888 becomes the mobile number and the main phone 2133334444 the
  // fixed one. The area code takes two digits in both, which leaves nine digits in the first and
  // eight in the second.
  EXPECT_EQ(r.DDDCelular, 21);
  EXPECT_EQ(r.NumeroCelular, 999998888);
  EXPECT_EQ(r.DDDFone, 21);
  EXPECT_EQ(r.NumeroFone, 33334444);
  // Here tpRegJor decides: its value 1 becomes 4. The tpJornada of the file is 2 and must not end
  // up in this field.
  EXPECT_EQ(r.TipoJornada, 4);
  EXPECT_EQ(r.RegimeJornada, 1);  // the record's own
  EXPECT_EQ(r.MotivoContrato, "1");
  EXPECT_EQ(r.TipoInclusaoContrato, "2");
  EXPECT_EQ(r.CodigoCargo1030, 123);
  EXPECT_EQ(r.CodigoFuncao, 7);
  EXPECT_EQ(r.TipoSalario, 1);
  // The texts of the repeated observacoes groups are joined in file order, with a line break
  // between them and none at the end.
  EXPECT_EQ(r.Observacao, "A\r\nB");
  EXPECT_EQ(r.CBOCargo, "521110");
  EXPECT_TRUE(r.NomeCargo.empty());
  // The general work place has no number: the temporary contract's one.
  EXPECT_EQ(r.CodigoEstab, 2);
  EXPECT_EQ(r.CodigoFuncContrSubstituido, 77);
  ASSERT_EQ(r.Dependente.size(), 1u);
  EXPECT_TRUE(r.Dependente[0]->SexoDependente.empty());
}

TEST_P(LeitoresAdmissaoTest, Leiaute2xTabelasDeConversao) {
  // Indexed by unit minus one: unit 1 gives 5, unit 2 gives 4, units 3, 4 and 5 all give 1, unit 6
  // gives 6 and unit 7 gives 2. Since three units share a result, the original unit cannot be
  // recovered from the record.
  const int salarios[] = {5, 4, 1, 1, 1, 6, 2};
  for (int u = 1; u <= 7; ++u) {
    LiberarSingletonListaImportacao();
    Ler(Adm25("<undSalFixo>" + std::to_string(u) + "</undSalFixo>"), 6);
    EXPECT_EQ(Unica().TipoSalario, salarios[u - 1]) << u;
  }
  struct Caso {
    std::string regime;
    int tipo;
  };
  // Values 2 to 4 pass unchanged and a missing element gives 0. Value 1, which becomes 4, is
  // checked in the envelope test, so 1 and 4 end in the same result.
  for (const Caso& c : {Caso{"<tpRegJor>2</tpRegJor>", 2}, Caso{"<tpRegJor>3</tpRegJor>", 3},
                        Caso{"<tpRegJor>4</tpRegJor>", 4}, Caso{"", 0}}) {
    LiberarSingletonListaImportacao();
    Ler(Adm25("<undSalFixo>5</undSalFixo>", c.regime), 6);
    EXPECT_EQ(Unica().TipoJornada, c.tipo) << c.regime;
  }
  // Observations: a first of blanks gives way to the next.
  LiberarSingletonListaImportacao();
  // The result is "B" alone: a blank text must not leave a line break in front of the next one.
  Ler(TrocarTexto(Adm25(), "<observacao>A</observacao>", "<observacao>  </observacao>"), 6);
  EXPECT_EQ(Unica().Observacao, "B");
}

TEST_P(LeitoresAdmissaoTest, EnderecoNoExteriorEhListado) {
  // An address abroad has no codMunic, cep or uf. The worker is still imported, but the address
  // fields stay empty, street included although the file has one, and no error is recorded.
  Ler(Adm25("<undSalFixo>5</undSalFixo>", "<tpRegJor>1</tpRegJor>",
            "<exterior><paisResid>063</paisResid><dscLograd>Av Libertador</dscLograd><nrLograd>10</nrLograd>"
            "<nmCid>Buenos Aires</nmCid></exterior>"),
      6);
  const auto& r = Unica();
  EXPECT_EQ(r.CodigoRaisMunicipio, 0);
  EXPECT_TRUE(r.EnderecoFuncionario.empty());
  EXPECT_TRUE(r.CepFuncionario.empty());
  EXPECT_TRUE(Erros().empty());
}

TEST_P(LeitoresAdmissaoTest, SubstituidoSemContratoUnicoFicaZeroComAviso) {
  // No person with this CPF is inserted. The earlier arguments repeat the defaults or a shorter
  // address only because the CPF is the last parameter and cannot be given alone.
  Ler(Adm25("<undSalFixo>5</undSalFixo>", "<tpRegJor>1</tpRegJor>",
            "<brasil><dscLograd>X</dscLograd><nrLograd>1</nrLograd><cep>01001000</cep><codMunic>3550308</codMunic>"
            "<uf>SP</uf></brasil>",
            "<racaCor>1</racaCor>", "99988877766"),
      6);
  // The admission itself is kept: a substitute that cannot be found costs only the link, and the
  // warning names the CPF so that the user can fill it in.
  EXPECT_EQ(Unica().CodigoFuncContrSubstituido, 0);
  EXPECT_NE(avisos_.ParaTexto().find("CPF 99988877766"), std::string::npos) << avisos_.ParaTexto();
}

TEST_P(LeitoresAdmissaoTest, SubstituidoComDoisContratosEmVigorFicaZero) {
  pl::ExecutarSQLDireto("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (50, 'Subst', '11111111111')");
  // Contracts 77 and 78 are both in force on the admission date, so there is no single answer and
  // the reader must not pick one. Contract 79 ended in 2011 and must not count.
  for (const char* sql : {"INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                          "DATAADM) VALUES (1, 77, 50, 1, '2020-01-01')",
                          "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                          "DATAADM) VALUES (1, 78, 50, 1, '2021-01-01')",
                          // Ended before the admission: not in force.
                          "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                          "DATAADM, DATADEM) VALUES (1, 79, 50, 1, '2010-01-01', '2011-01-01')"})
    pl::ExecutarSQLDireto(sql);
  Ler(Adm25(), 6);
  EXPECT_EQ(Unica().CodigoFuncContrSubstituido, 0);
  EXPECT_NE(avisos_.ParaTexto().find("CPF 11111111111"), std::string::npos) << avisos_.ParaTexto();
  LiberarSingletonListaImportacao();
  // With 78 gone, 77 is the only contract in force and is found. Contract 79 is still in the
  // table, which proves that ended contracts are ignored.
  pl::ExecutarSQLDireto("DELETE FROM FUNCCONTRATO WHERE CODIGOFUNCCONTR = 78");
  Ler(Adm25(), 6);
  EXPECT_EQ(Unica().CodigoFuncContrSubstituido, 77);
}

TEST_P(LeitoresAdmissaoTest, Leiaute2xElementosAusentes) {
  // The tag is replaced together with its value, so only the birth municipality goes and the one
  // in the address stays.
  std::string s = TrocarTexto(Adm25(), "<codMunic>3304557</codMunic>", "");
  s = TrocarTexto(s, "<sexo>M</sexo>", "");
  s = TrocarTexto(s, "<codCargo>123</codCargo>", "");
  s = TrocarTexto(s, "<tpAdmissao>1</tpAdmissao>", "");
  const auto i = s.find("<trabTemporario>"), f = s.find("</trabTemporario>");
  // Erases from the start tag through the end of the closing tag, whose own length must be added
  // to f. Both tags are present in the default text, so neither search fails.
  s.erase(i, f + std::string("</trabTemporario>").size() - i);
  s = TrocarTexto(s, "<RG><nrRg>998877</nrRg><orgaoEmissor>SSPSP</orgaoEmissor>", "<RG><nrRg>998877</nrRg><orgaoEmissor></orgaoEmissor>");
  Ler(s, 4);
  const auto& r = Unica();
  EXPECT_EQ(r.CodigoRaisMunicipioNascimento, 0);
  // A missing sexo gives 1, the same value as M, and not 0 like the other numbers checked here.
  EXPECT_EQ(r.Sexo, 1);
  EXPECT_EQ(r.EstadoCivil, 0);
  EXPECT_EQ(r.CodigoCargo1030, 0);
  EXPECT_EQ(r.TipoAdmissao, 0);
  EXPECT_TRUE(r.MotivoContrato.empty());
  EXPECT_TRUE(r.JustificativaContratacao.empty());
  EXPECT_TRUE(r.TipoInclusaoContrato.empty());
  EXPECT_TRUE(r.SiglaEstadoRG.empty());
  EXPECT_TRUE(r.OrgaoEmissorRG.empty());
  // Neither the general work place nor a temporary contract has a number.
  EXPECT_EQ(r.CodigoEstab, 1);
  EXPECT_EQ(r.CodigoFuncContrSubstituido, 0);
}

TEST_P(LeitoresAdmissaoTest, PastaLidaPelaImportacao) {
  const fs::path pasta = pasta_ / "adm";
  GravarArq(pasta / "adm.xml", AdmSimplificada());
  // The short nrInsc with its closing tag matches the employer alone, as the establishments have
  // fourteen digits. The new Id keeps this file from being mistaken for adm.xml in the list.
  GravarArq(pasta / "outra.xml",
            TrocarTexto(TrocarTexto(AdmSimplificada(), "<nrInsc>12345678</nrInsc>", "<nrInsc>98765432</nrInsc>"), kAdmId,
                   "ID1987654320000002024063010000000002"));
  // A category that is not a number makes the reading fail. The file keeps the Id of adm.xml, so
  // the name check below also proves whose record was kept.
  GravarArq(pasta / "ruim.xml", TrocarTexto(AdmSimplificada(), "<codCateg>101</codCateg>", "<codCateg>x</codCateg>"));
  std::string arvore;
  int falhas = 0;
  // A fatal assertion inside a helper returns only from the helper; the macro stops this test too,
  // before it uses a half-filled result.
  ASSERT_NO_FATAL_FAILURE(LerPasta(pasta, "2200", "TesteLerAdmissoes", arvore, falhas));
  ASSERT_EQ(nMoxSingletonListaImportacao().Count(), 1) << arvore;
  const auto& a = nMoxSingletonListaImportacao().Items(kAdmId);
  EXPECT_EQ(a.NomeArquivo.substr(a.NomeArquivo.size() - 7), "adm.xml");
  EXPECT_EQ(static_cast<int>(a.VersaoLeiaute), 12);
  // Three files, one record, one failure: a file of another employer is left out with a message in
  // the tree but is not counted as a failure.
  EXPECT_EQ(falhas, 1) << arvore;
  EXPECT_NE(arvore.find("CNPJ do empregador é diferente"), std::string::npos) << arvore;
}

TEST_P(LeitoresAdmissaoTest, EmpregadorDeOutraEmpresaSoAvisa) {
  Ler(TrocarTexto(AdmSimplificada(), "<nrInsc>12345678</nrInsc>", "<nrInsc>98765432</nrInsc>"), 12);
  EXPECT_EQ(nMoxSingletonListaImportacao().Count(), 0);
  const std::string t = avisos_.ParaTexto();
  const std::string msg = "a.xml Evento: S-2200. CNPJ do empregador é diferente";
  const auto i = t.find(msg);
  ASSERT_NE(i, std::string::npos) << t;
  // Searching again from just past the first hit proves that the warning is given once and not
  // repeated.
  EXPECT_EQ(t.find(msg, i + 1), std::string::npos);
}

TEST_P(LeitoresAdmissaoTest, FalhaDeLeituraRegistraArquivoERelanca) {
  // The first file lacks racaCor and nrLograd and the second has letters in a numeric field. Both
  // must be reported as a failed S-2200 file.
  for (const std::string& xml : {Adm25("<undSalFixo>5</undSalFixo>", "<tpRegJor>1</tpRegJor>",
                                       "<brasil><dscLograd>X</dscLograd><cep>1</cep><codMunic>1</codMunic></brasil>",
                                       ""),
                                 TrocarTexto(Adm25(), "<codCateg>101</codCateg>", "<codCateg>abc</codCateg>")}) {
    ASSERT_NO_FATAL_FAILURE(FalhaRegistrada(xml, 6, "S-2200"));
  }
}

// A group holds a tag when its text as written holds it exactly: a start tag
// without attributes or prefix, of an element with content.
TEST(LeitoresAdmissaoContem, TagDoGrupo) {
  const std::pair<const char*, bool> casos[] = {
      {"<g><codMunic>1</codMunic></g>", true},
      {"<g><a><b><codMunic>5</codMunic></b></a></g>", true},        // deep inside
      {"<codMunic>1</codMunic>", true},                              // the group itself
      {"<g><codMunic/><x><codMunic>2</codMunic></x></g>", true},    // an empty one first
      {"<g><uf>SP</uf></g>", false},                                 // absent
      {"<g><codMunic/></g>", false},                                 // empty element
      {"<g><codMunic a=\"1\">1</codMunic></g>", false},            // with attributes
      {"<g xmlns:ns=\"u\"><ns:codMunic>1</ns:codMunic></g>", false},  // prefixed
      {"<g><codmunic>1</codmunic></g>", false},                      // letter case differs
  };
  // The text is parsed first and Contem gets the root node, so the search covers the group itself
  // as well as everything below it.
  for (const auto& [xml, esperado] : casos) {
    pl::TnXMLDocument d;
    d.LoadFromText(xml);
    EXPECT_EQ(leituraadmissao::Contem(d.DocumentElement(), "<codMunic>"), esperado) << xml;
  }
  // A node that does not exist holds nothing: the answer is false and not an exception, so a group
  // missing from the file can be passed directly.
  EXPECT_FALSE(leituraadmissao::Contem(pl::TnXMLNode(), "<codMunic>"));
}

// The fixture tests run once per database because the readers look up data with SQL. The Contem
// test needs no database and is a plain TEST.
INSTANTIATE_TEST_SUITE_P(Firebird, LeitoresAdmissaoTest, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, LeitoresAdmissaoTest, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
