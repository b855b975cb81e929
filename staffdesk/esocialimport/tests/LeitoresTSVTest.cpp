// The S-2300 readers (worker without employment bond) on hand-written files
// of each layout, bare and in a download envelope: the mapping into the
// admission record, the dispatch by layout code, the employer check, the
// failure guard and the folder import.
#include <tuple>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Variant.h"
#include "platform/screens/DM.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonDownloadArquivosXMLImportacao.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonListaImportacao.h"
#include "staffdesk/esocialimport/periodic/nMoxDPImportacaoeSocialLerArquivos.h"
#include "staffdesk/esocialimport/readers/nMoxeSocialEventoS2300.h"
#include "staffdesk/esocialimport/tests/FixtureLeitoreseSocial.h"

namespace {

using namespace esimp;
using namespace staffdesk;

// Matched as a substring in DespachoPorCodigoDeLeiaute, so text placed before it in the message
// does not fail the test. Changing one word of the reader's message does.
const char* const kTsvIncompativel =
    "pois o leiaute do eSocial utilizado no arquivo não é compatível com os leiautes disponíveis no sistema.";
// The event Id doubles as the list key: Unica() looks the record up by it. A test that swaps the
// Id in the file has to reach the record another way, as the third file of
// SegundoArquivoDoMesmoIdSubstituiOListado does through GetValues().
const char* const kTsvId = "ID1123456780000002024063010000000009";
// Appended by TsvSimplificada, the builder whose output is checked with ErrosXSD. Tsv2x carries no
// signature. Its element names and order are part of the schema-checked text, while the digest and
// signature values are fillers.
const char* const kTsvAssinatura =
    "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><CanonicalizationMethod "
    "Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/><SignatureMethod "
    "Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256\"/><Reference URI=\"\"><DigestMethod "
    "Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha256\"/><DigestValue>AA==</DigestValue></Reference>"
    "</SignedInfo><SignatureValue>AA==</SignatureValue></Signature>";

// Replaces the first occurrence only, and returns the text unchanged when `de` is absent. The
// pattern must therefore match the builder's text exactly and hit the intended group first. For
// example "<tpRegTrab>2</tpRegTrab>" picks the union leader, because the lent worker's value is 1.
// The string is taken by value, so calls can be nested without touching the source text.
std::string TsvTrocar(std::string s, const std::string& de, const std::string& para) {
  const auto i = s.find(de);
  if (i != std::string::npos) s.replace(i, de.size(), para);
  return s;
}

// S-2300 in a simplified layout ("00" to "03"): a union leader (401) with a
// lent-worker group and an internship, two dependants (the second without
// CPF) and, from S-1.2 on, the general work place of establishment 2.
std::string TsvSimplificada(const std::string& v = "03", const std::string& categoria = "401") {
  // Text comparison, which orders correctly because the versions are two digits with a leading
  // zero: "00" and "01" get neither the description nor the work place, "02" and "03" get both.
  // Only the first dependant receives the description, so the second one shows the empty case.
  const std::string descr = v >= "02" ? "<descrDep>filho</descrDep>" : "";
  // The registration number must stay equal to the ESTAB row inserted in SetUp. That match is what
  // turns into CodigoEstab 2.
  const std::string local =
      v >= "02" ? "<localTrabGeral><tpInsc>1</tpInsc><nrInsc>12345678000271</nrInsc></localTrabGeral>" : "";
  // `v` goes between a fixed prefix and "_00", so "03" gives the namespace ending in v_S_01_03_00.
  // The version in the file and the layout code passed to Ler are independent, and the caller has
  // to keep them in step.
  return "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtTSVInicio/v_S_01_" + v +
         "_00\"><evtTSVInicio Id=\"" + kTsvId +
         "\"><ideEvento><indRetif>1</indRetif><tpAmb>1</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"
         "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador><trabalhador>"
         "<cpfTrab>11122233396</cpfTrab><nmTrab>Rita Lima</nmTrab><sexo>F</sexo><racaCor>2</racaCor><estCiv>1</estCiv>"
         "<grauInstr>08</grauInstr><nmSoc>Ri</nmSoc><nascimento><dtNascto>1992-08-09</dtNascto>"
         "<paisNascto>105</paisNascto><paisNac>105</paisNac></nascimento><endereco><brasil><tpLograd>R</tpLograd>"
         "<dscLograd>das Palmas</dscLograd><nrLograd>45</nrLograd><complemento>ap 5</complemento><bairro>Vila</bairro>"
         "<cep>01001000</cep><codMunic>3550308</codMunic><uf>SP</uf></brasil></endereco><infoDeficiencia>"
         "<defFisica>N</defFisica><defVisual>S</defVisual><defAuditiva>N</defAuditiva><defMental>N</defMental>"
         "<defIntelectual>N</defIntelectual><reabReadap>S</reabReadap><observacao>lupa</observacao></infoDeficiencia>"
         "<dependente><tpDep>01</tpDep><nmDep>Caio</nmDep><dtNascto>2016-02-03</dtNascto><cpfDep>22233344405</cpfDep>"
         "<depIRRF>S</depIRRF><depSF>N</depSF><incTrab>N</incTrab>" + descr + "</dependente>"
         "<dependente><tpDep>03</tpDep><nmDep>Bia</nmDep><dtNascto>2011-04-05</dtNascto><depIRRF>N</depIRRF>"
         "<depSF>S</depSF><incTrab>S</incTrab></dependente><contato><fonePrinc>11987654321</fonePrinc>"
         "<emailPrinc>rita@example.com</emailPrinc></contato></trabalhador><infoTSVInicio><cadIni>N</cadIni>"
         "<matricula>T-300</matricula><codCateg>" + categoria + "</codCateg><dtInicio>2024-07-01</dtInicio>"
         "<infoComplementares><remuneracao><vrSalFx>1800.75</vrSalFx><undSalFixo>1</undSalFixo>"
         "<dscSalVar>bolsa</dscSalVar></remuneracao><infoDirigenteSindical><categOrig>101</categOrig>"
         "<tpInsc>1</tpInsc><nrInsc>11222333000181</nrInsc><dtAdmOrig>2015-03-02</dtAdmOrig>"
         "<matricOrig>X1</matricOrig><tpRegTrab>2</tpRegTrab><tpRegPrev>1</tpRegPrev></infoDirigenteSindical>"
         "<infoTrabCedido><categOrig>102</categOrig><cnpjCednt>11222333000181</cnpjCednt><matricCed>C1</matricCed>"
         "<dtAdmCed>2016-01-01</dtAdmCed><tpRegTrab>1</tpRegTrab><tpRegPrev>1</tpRegPrev></infoTrabCedido>"
         "<infoEstagiario><natEstagio>O</natEstagio><nivEstagio>3</nivEstagio><areaAtuacao>TI</areaAtuacao>"
         "<dtPrevTerm>2025-06-30</dtPrevTerm><instEnsino><cnpjInstEnsino>11222333000181</cnpjInstEnsino></instEnsino>"
         "<supervisorEstagio><cpfSupervisor>11122233396</cpfSupervisor></supervisorEstagio></infoEstagiario>" +
         local + "</infoComplementares></infoTSVInicio></evtTSVInicio>" + kTsvAssinatura + "</eSocial>";
}

// S-2300 in a 2.x layout ("02_04_00" to "02_05_00"; written from the
// published layouts, no schema of that generation is kept): documents, a
// union leader with a lent-worker group, an internship with an agent.
std::string Tsv2x(const std::string& v = "02_05_00", const std::string& salario = "<undSalFixo>5</undSalFixo>",
                  const std::string& cedido =
                      "<infoTrabCedido><categOrig>102</categOrig><cnpjCednt>11222333000181</cnpjCednt>"
                      "<matricCed>C1</matricCed><dtAdmCed>2016-01-01</dtAdmCed><tpRegTrab>2</tpRegTrab>"
                      "<tpRegPrev>2</tpRegPrev><infOnus>1</infOnus></infoTrabCedido>",
                  const std::string& categoria = "401", const std::string& raca = "<racaCor>1</racaCor>",
                  const std::string& endereco =
                      "<brasil><tpLograd>R</tpLograd><dscLograd>das Flores</dscLograd><nrLograd>120</nrLograd>"
                      "<complemento>ap 5</complemento><bairro>Centro</bairro><cep>01001000</cep>"
                      "<codMunic>3550308</codMunic><uf>SP</uf></brasil>") {
  // The one element that varies with the version here; 2.4.01, 2.4.02 and 2.5.00 all carry it. The
  // other differences between the 2.x tests come from the arguments, which are whole XML
  // fragments, so passing "" removes the element altogether.
  const std::string cadIni = v == "02_04_00" ? "" : "<cadIni>N</cadIni>";
  // Details of this text that tests lean on: the sex is a lower-case "f", only the second of the
  // three dependants has a CPF, and there is no matricula and no general work place. The union
  // leader's group has no regime elements either, so the regimes can only come from the
  // lent-worker group.
  return "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtTSVInicio/v" + v + "\"><evtTSVInicio Id=\"" +
         kTsvId +
         "\"><ideEvento><indRetif>1</indRetif><tpAmb>1</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"
         "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
         "<trabalhador><cpfTrab>11122233396</cpfTrab><nisTrab>12345678901</nisTrab><nmTrab>Jose Souza</nmTrab>"
         "<sexo>f</sexo>" + raca + "<estCiv>3</estCiv><grauInstr>09</grauInstr>"
         "<nascimento><dtNascto>1985-02-10</dtNascto><codMunic>3304557</codMunic><uf>RJ</uf>"
         "<paisNascto>105</paisNascto><paisNac>105</paisNac><nmMae>Rosa</nmMae><nmPai>Pedro</nmPai></nascimento>"
         "<documentos><CTPS><nrCtps>1234567</nrCtps><serieCtps>00012</serieCtps><ufCtps>RJ</ufCtps></CTPS>"
         "<RG><nrRg>998877</nrRg><orgaoEmissor>SSPSP</orgaoEmissor><dtExped>2003-04-05</dtExped></RG>"
         "<CNH><nrRegCnh>55544433322</nrRegCnh><dtExped>2010-01-01</dtExped><ufCnh>RJ</ufCnh>"
         "<dtValid>2030-01-01</dtValid><dtPriHab>2005-01-01</dtPriHab><categoriaCnh>B</categoriaCnh></CNH>"
         "</documentos><endereco>" + endereco + "</endereco>"
         "<trabEstrangeiro><dtChegada>2000-01-01</dtChegada><classTrabEstrang>1</classTrabEstrang>"
         "<casadoBr>S</casadoBr><filhosBr>N</filhosBr></trabEstrangeiro>"
         "<infoDeficiencia><defFisica>S</defFisica><defVisual>N</defVisual><defAuditiva>N</defAuditiva>"
         "<defMental>N</defMental><defIntelectual>N</defIntelectual><reabReadap>N</reabReadap>"
         "<observacao>rampa</observacao></infoDeficiencia>"
         "<dependente><tpDep>01</tpDep><nmDep>Lia</nmDep><dtNascto>2012-07-08</dtNascto><depIRRF>S</depIRRF>"
         "<depSF>N</depSF><incTrab>S</incTrab></dependente>"
         "<dependente><tpDep>02</tpDep><nmDep>Rui</nmDep><dtNascto>2014-07-08</dtNascto><cpfDep>22233344405</cpfDep>"
         "<depIRRF>N</depIRRF><depSF>S</depSF><incTrab>N</incTrab></dependente>"
         "<dependente><tpDep>03</tpDep><nmDep>Ana</nmDep><dtNascto>2016-07-08</dtNascto><depIRRF>N</depIRRF>"
         "<depSF>N</depSF><incTrab>N</incTrab></dependente>"
         "<contato><fonePrinc>2133334444</fonePrinc><foneAlternat>21999998888</foneAlternat>"
         "<emailPrinc>jose@example.com</emailPrinc></contato></trabalhador>"
         "<infoTSVInicio>" + cadIni + "<codCateg>" + categoria + "</codCateg><dtInicio>2024-06-03</dtInicio>"
         "<infoComplementares><cargoFuncao><codCargo>12</codCargo><codFuncao>7</codFuncao></cargoFuncao>"
         "<remuneracao><vrSalFx>3100.25</vrSalFx>" + salario + "<dscSalVar>pro labore</dscSalVar></remuneracao>"
         "<infoDirigenteSindical><categOrig>101</categOrig><cnpjOrigem>11222333000181</cnpjOrigem>"
         "<dtAdmOrig>2015-03-02</dtAdmOrig><matricOrig>X1</matricOrig></infoDirigenteSindical>" + cedido +
         "<infoEstagiario><natEstagio>O</natEstagio><nivEstagio>3</nivEstagio><areaAtuacao>TI</areaAtuacao>"
         "<dtPrevTerm>2025-06-30</dtPrevTerm><instEnsino><cnpjInstEnsino>11222333000181</cnpjInstEnsino></instEnsino>"
         "<ageIntegracao><cnpjAgntInteg>99888777000166</cnpjAgntInteg></ageIntegracao>"
         "<supervisorEstagio><cpfSupervisor>11122233396</cpfSupervisor></supervisorEstagio></infoEstagiario>"
         "</infoComplementares></infoTSVInicio></evtTSVInicio></eSocial>";
}

// The 2.x name of each layout code.
std::string Versao2x(int codigo) {
  // The codes do not follow the order of the versions: 10 stands for 2.4.01, between 3 (2.4.00)
  // and 4 (2.4.02). Do not compare codes to decide which layout is newer.
  switch (codigo) {
    case 3: return "02_04_00";
    case 10: return "02_04_01";
    case 4: return "02_04_02";
    // Codes 5 and 6 both end here, as does any code not listed, so a refused code also gets a
    // 2.5.00 file.
    default: return "02_05_00";
  }
}

// Runs S-2300 files through the reader and inspects the shared import list. That list outlives a
// single test, so it is emptied before and after each one, and again inside tests that read more
// than one independent file.
class LeitoresTSVTest : public FixtureLeitoreseSocial {
 protected:
  // The base set-up runs first because the INSERT needs its database. A skip raised there only
  // leaves the base method, so IsSkipped() has to be tested here before going on. Establishment 2
  // is added so that a file naming it can be told from one that falls back to establishment 1.
  void SetUp() override {
    FixtureLeitoreseSocial::SetUp();
    if (IsSkipped()) return;
    pl::ExecutarSQLDireto(
        "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL) VALUES (1, 2, '12345678000271')");
    LiberarSingletonListaImportacao();
  }
  // The list is released before the base class takes its own environment down.
  void TearDown() override {
    LiberarSingletonListaImportacao();
    FixtureLeitoreseSocial::TearDown();
  }
  // The default name matters: the expected warnings and the error path "/pasta/a.xml" are built on
  // "a.xml".
  void Ler(const std::string& xml, int codigo, const std::string& arquivo = "a.xml") {
    Rodar<TnMoxeSocialEventoS2300Bind>(xml, codigo, arquivo);
  }
  // The count is checked with EXPECT because a fatal ASSERT cannot be used in a function that
  // returns a value. The lookup therefore runs even after a wrong count. The result refers to the
  // list's own record, so fetch it again after LiberarSingletonListaImportacao() or after another
  // file is read.
  TnMoxImportacaoESocialAdmissao& Unica() {
    EXPECT_EQ(nMoxSingletonListaImportacao().Count(), 1) << avisos_.ParaTexto();
    return nMoxSingletonListaImportacao().Items(kTsvId);
  }
};

TEST_P(LeitoresTSVTest, S13MapeiaTrabalhadorInicioEDependentes) {
  // The schema check comes first, so that a wrong mapping below points to the reader and not to a
  // malformed file.
  ASSERT_EQ(ErrosXSD(TsvSimplificada(), 12), "");
  Ler(TsvSimplificada(), 12);
  const auto& r = Unica();
  EXPECT_EQ(static_cast<int>(r.VersaoLeiaute), 12);
  EXPECT_EQ(r.Evento, "S-2300");
  EXPECT_EQ(r.IdESocial, kTsvId);
  EXPECT_EQ(r.Diretorio, "/pasta/");
  // Without a download envelope there is no receipt and the field holds "0". The envelope case in
  // Leiaute25NoEnvelopeMapeiaDocumentosEOrigem gets the real number.
  EXPECT_EQ(r.ReciboESocial, "0");
  EXPECT_EQ(r.CPFFuncionario, "11122233396");
  EXPECT_EQ(r.NomeFuncionario, "Rita Lima");
  // Upper-case "F" gives 2. The 2.x file with "f" gives 1, so the comparison is case-sensitive.
  EXPECT_EQ(r.Sexo, 2);
  EXPECT_EQ(r.RacaCor, 2);
  EXPECT_EQ(r.EstadoCivil, 1);
  EXPECT_EQ(r.GrauInstrucao, 8);
  EXPECT_EQ(r.NomeSocial, "Ri");
  EXPECT_EQ(r.DataNascimento, pl::EncodeDate(1992, 8, 9));
  EXPECT_EQ(r.CodigoRaisMunicipio, 3550308);
  EXPECT_EQ(r.ComplementoEndereco, "ap 5");
  EXPECT_EQ(r.Observacao, "lupa");
  EXPECT_EQ(r.DeficienciaVisual, "S");
  EXPECT_EQ(r.DeficienteReabilitado, 0);
  // One phone element fills two fields: 11987654321 is split after two digits into area code 11
  // and number 987654321.
  EXPECT_EQ(r.DDDFone, 11);
  EXPECT_EQ(r.NumeroFone, 987654321);
  EXPECT_EQ(r.MatriculaESocial, "T-300");
  EXPECT_EQ(r.CategoriaESocial, 401);
  EXPECT_EQ(r.DataAdmissao, pl::EncodeDate(2024, 7, 1));
  // Category 401 gives 0. Category 721 gives 1, as the table in
  // SimplificadoCategoriasSalarioEEstabelecimento shows.
  EXPECT_EQ(r.OptanteFGTS, 0);
  EXPECT_DOUBLE_EQ(r.ValorSalario, 1800.75);
  // The file's unit is 1 and the record's kind is 5: the two scales differ, and
  // Leiaute2xUnidadeDoSalario lists the whole conversion for the 2.x readers.
  EXPECT_EQ(r.TipoSalario, 5);
  EXPECT_EQ(r.DescricaoSalario, "bolsa");
  // The union leader's regime; the lent worker's tpRegTrab is not read.
  EXPECT_EQ(r.RegimeTrabalhista, 2);
  EXPECT_EQ(r.RegimePrevidenciario, 1);
  // Of the lent-worker group, for the union leader only.
  EXPECT_EQ(r.CategoriaOrigem, 102);
  EXPECT_TRUE(r.OrigemCNPJ.empty());
  // The date is the union leader's dtAdmOrig, 2015-03-02, and not the lent worker's dtAdmCed,
  // 2016-01-01. The origin fields are thus gathered from two groups: this date from one, the
  // category 102 from the other.
  EXPECT_EQ(r.DataAdmissaoOrigem, pl::EncodeDate(2015, 3, 2));
  EXPECT_EQ(r.NaturezaEstagio, "O");
  EXPECT_EQ(r.NivelEstagio, "3");
  EXPECT_EQ(r.AreaAtuacao, "TI");
  EXPECT_EQ(r.DataPrevisaoTermino, pl::EncodeDate(2025, 6, 30));
  EXPECT_EQ(r.InstituicaoEnsino, "11222333000181");
  EXPECT_EQ(r.CPFSupervisorEstagio, "11122233396");
  EXPECT_TRUE(r.AgenteIntegracao.empty());
  // Found by looking up 12345678000271 from localTrabGeral. The employer element carries only the
  // eight-digit root, which would not tell establishment 2 from 1.
  EXPECT_EQ(r.CodigoEstab, 2);
  EXPECT_EQ(r.RecebeDecimoTerceiroSalario, 0);
  // This and the next two fields have no source element in the simplified file, so they must keep
  // their empty or zero values.
  EXPECT_TRUE(r.PisFuncionario.empty());
  EXPECT_TRUE(r.CTPSNumero.empty());
  EXPECT_EQ(r.CodigoCargo1030, 0);
  EXPECT_EQ(r.TipoInscricao, 0);
  // Dependants keep the order of the file, which is why the checks below can go by index.
  ASSERT_EQ(r.Dependente.size(), 2u);
  EXPECT_EQ(r.Dependente[0]->TipoDependente, 1);
  EXPECT_EQ(r.Dependente[0]->CpfDependente, "22233344405");
  EXPECT_EQ(r.Dependente[0]->DependenteIRRF, "S");
  EXPECT_EQ(r.Dependente[0]->DependenteSF, "N");
  EXPECT_EQ(r.Dependente[0]->IncTrab, "N");
  EXPECT_EQ(r.Dependente[0]->DscDep, "filho");
  EXPECT_TRUE(r.Dependente[0]->SexoDependente.empty());
  // No CPF: the flags are read by name, not shifted.
  EXPECT_EQ(r.Dependente[1]->NomeDependente, "Bia");
  EXPECT_EQ(r.Dependente[1]->CpfDependente, "");
  EXPECT_EQ(r.Dependente[1]->DependenteIRRF, "N");
  EXPECT_EQ(r.Dependente[1]->DependenteSF, "S");
  EXPECT_EQ(r.Dependente[1]->IncTrab, "S");
  EXPECT_EQ(r.Dependente[1]->DscDep, "");
}

TEST_P(LeitoresTSVTest, CadaLeiauteSimplificadoGravaSeuCodigo) {
  struct Caso {
    std::string versao;
    int codigo;
    std::string descricao, complemento;
    int estab;
    double salario901;
  };
  // Expected values follow what each layout carries. "00" and "01" have no work place and end in
  // establishment 1, while "02" and "03" name establishment 2. The address complement is in all
  // four files, yet the S-1.0 reader leaves it empty.
  for (const Caso& c : {Caso{"00", 7, "", "", 1, 0}, Caso{"01", 9, "", "ap 5", 1, 1800.75},
                        Caso{"02", 11, "filho", "ap 5", 2, 1800.75}, Caso{"03", 12, "filho", "ap 5", 2, 1800.75}}) {
    SCOPED_TRACE(c.versao);
    LiberarSingletonListaImportacao();
    ASSERT_EQ(ErrosXSD(TsvSimplificada(c.versao), c.codigo), "");
    Ler(TsvSimplificada(c.versao), c.codigo);
    {
      // The reference lives in its own block, so it is out of scope before the list is released
      // for the second file.
      const auto& r = Unica();
      EXPECT_EQ(static_cast<int>(r.VersaoLeiaute), c.codigo);
      EXPECT_EQ(r.Dependente.at(0)->DscDep, c.descricao);
      EXPECT_EQ(r.ComplementoEndereco, c.complemento);
      EXPECT_EQ(r.CodigoEstab, c.estab);
    }
    // 901: no salary kind in any layout; S-1.0 drops the amount too.
    LiberarSingletonListaImportacao();
    // Category 901 is checked against the schema as well, since the category is part of the text
    // that changed.
    ASSERT_EQ(ErrosXSD(TsvSimplificada(c.versao, "901"), c.codigo), "");
    Ler(TsvSimplificada(c.versao, "901"), c.codigo);
    EXPECT_EQ(Unica().TipoSalario, 0);
    // The file states 1800.75 in all four layouts; code 7 gives 0 and codes 9, 11 and 12 keep the
    // amount.
    EXPECT_DOUBLE_EQ(Unica().ValorSalario, c.salario901);
    EXPECT_EQ(Unica().CategoriaOrigem, 0);  // not a union leader
  }
}

TEST_P(LeitoresTSVTest, SimplificadoCategoriasSalarioEEstabelecimento) {
  // Each case makes one replacement in the simplified file and states all three results, so a
  // change that leaks into another field shows up too.
  struct Caso {
    std::string de, para;
    int codigo;
    int tipoSalario, estab, optante;
  };
  // The closing tag of the group is part of the pattern, which ties the replacement to the work
  // place and to no other nrInsc in the file.
  const std::string local = "<nrInsc>12345678000271</nrInsc></localTrabGeral>";
  // Traced by case: no salary unit gives kind 1, and unit 7 gives kind 2. An empty work place
  // number falls back to establishment 1, but a number that no establishment has gives 0, so "not
  // stated" and "not found" stay distinct. Category 721 changes only the FGTS option.
  for (const Caso& c : {
           Caso{"<undSalFixo>1</undSalFixo>", "", 12, 1, 2, 0},
           Caso{"<undSalFixo>1</undSalFixo>", "<undSalFixo>7</undSalFixo>", 11, 2, 2, 0},
           Caso{local, "<nrInsc></nrInsc></localTrabGeral>", 12, 5, 1, 0},
           Caso{local, "<nrInsc>55555555000155</nrInsc></localTrabGeral>", 11, 5, 0, 0},
           Caso{"<codCateg>401</codCateg>", "<codCateg>721</codCateg>", 12, 5, 2, 1},
       }) {
    SCOPED_TRACE(c.para);
    LiberarSingletonListaImportacao();
    // The table uses codes 11 and 12 only, so any code other than 12 builds an S-1.2 file.
    Ler(TsvTrocar(TsvSimplificada(c.codigo == 12 ? "03" : "02"), c.de, c.para), c.codigo);
    const auto& r = Unica();
    EXPECT_EQ(r.TipoSalario, c.tipoSalario);
    EXPECT_EQ(r.CodigoEstab, c.estab);
    EXPECT_EQ(r.OptanteFGTS, c.optante);
  }
  // Without the union leader's tpRegTrab, without the lent worker's
  // categOrig, without nivEstagio and with a dependant of no kind (S-1.3).
  LiberarSingletonListaImportacao();
  // Four optional elements are removed from one file. Each pattern is unique by its value: 102 is
  // the lent worker's category, 101 the union leader's, and "03" is the second dependant's kind.
  std::string s = TsvSimplificada();
  s = TsvTrocar(s, "<tpRegTrab>2</tpRegTrab>", "");
  s = TsvTrocar(s, "<categOrig>102</categOrig>", "");
  s = TsvTrocar(s, "<nivEstagio>3</nivEstagio>", "");
  s = TsvTrocar(s, "<tpDep>03</tpDep>", "");
  Ler(s, 12);
  const auto& r = Unica();
  EXPECT_EQ(r.RegimeTrabalhista, 1);
  // The union leader's own category, 101, is still in the file. A result of 0 shows that it is not
  // used as a substitute for the missing 102.
  EXPECT_EQ(r.CategoriaOrigem, 0);
  EXPECT_EQ(r.NivelEstagio, "");
  ASSERT_EQ(r.Dependente.size(), 2u);
  // A dependant without a kind is still listed, with kind 0, and its name is read as usual.
  EXPECT_EQ(r.Dependente[1]->TipoDependente, 0);
  EXPECT_EQ(r.Dependente[1]->NomeDependente, "Bia");
}

TEST_P(LeitoresTSVTest, Leiaute2xUnidadeDoSalario) {
  // Indexed by unit minus one: unit 1 gives 5, unit 2 gives 4, units 3 to 5 give 1, unit 6 gives 6
  // and unit 7 gives 2.
  const int mapeado[] = {5, 4, 1, 1, 1, 6, 2};
  for (int codigo : {3, 10, 4, 6}) {
    for (int u = 1; u <= 7; ++u) {
      LiberarSingletonListaImportacao();
      Ler(Tsv2x(Versao2x(codigo), "<undSalFixo>" + std::to_string(u) + "</undSalFixo>"), codigo);
      // 2.4.01 and 2.4.02 do not read it.
      EXPECT_EQ(Unica().TipoSalario, codigo == 10 || codigo == 4 ? 1 : mapeado[u - 1]) << codigo << " " << u;
    }
  }
  // A missing unit gives 1 in the two layouts that do read the element, the same kind that units 3
  // to 5 give.
  for (int codigo : {3, 6}) {
    LiberarSingletonListaImportacao();
    Ler(Tsv2x(Versao2x(codigo), ""), codigo);
    EXPECT_EQ(Unica().TipoSalario, 1) << codigo;
  }
}

TEST_P(LeitoresTSVTest, Leiaute25NoEnvelopeMapeiaDocumentosEOrigem) {
  // A codCBO is planted in the envelope, outside the event. CBOCargo must stay empty below, which
  // shows that an element of the envelope is not taken for one of the event.
  const std::string env = TsvTrocar(EnvelopeDownload(Tsv2x()), "</nrRecibo>", "</nrRecibo><codCBO>521110</codCBO>");
  Ler(env, 5);
  const auto& r = Unica();
  // The file was dispatched with code 5, but the record carries 6, the code of the reader that
  // handled it. The S-1010 reader of 2.5.00 writes 5, so the two events do not share this value.
  EXPECT_EQ(static_cast<int>(r.VersaoLeiaute), 6);
  EXPECT_EQ(r.ReciboESocial, "1.2.0000000000000000001");
  EXPECT_GT(r.DataHoraProcessamento, 0);
  EXPECT_TRUE(r.CBOCargo.empty());
  EXPECT_EQ(r.PisFuncionario, "12345678901");
  EXPECT_EQ(r.Sexo, 1);  // "f" is not "F"
  EXPECT_EQ(r.EstadoCivil, 3);
  EXPECT_EQ(r.CodigoRaisMunicipioNascimento, 3304557);
  EXPECT_EQ(r.SiglaEstadoNascimento, "RJ");
  EXPECT_EQ(r.Pai, "Pedro");
  EXPECT_EQ(r.CTPSNumero, "1234567");
  EXPECT_EQ(r.NumeroRG, "998877");
  EXPECT_EQ(r.SiglaEstadoRG, "SP");
  EXPECT_EQ(r.CNHFuncionario, "55544433322");
  EXPECT_EQ(r.ComplementoEndereco, "ap 5");
  EXPECT_EQ(r.CasadoComBrasileiro, "S");
  EXPECT_EQ(r.FilhoBrasileiro, "N");
  EXPECT_TRUE(r.Observacao.empty());  // 2.4 only
  EXPECT_EQ(r.DDDCelular, 21);
  // The mobile number comes from foneAlternat, split like the main phone: 21999998888 becomes 21
  // and 999998888.
  EXPECT_EQ(r.NumeroCelular, 999998888);
  EXPECT_EQ(r.CodigoFuncao, 7);
  EXPECT_DOUBLE_EQ(r.ValorSalario, 3100.25);
  EXPECT_EQ(r.DescricaoSalario, "pro labore");
  // Both regimes come from the lent-worker group, the only one that has them in this file. In the
  // simplified layouts the working regime comes from the union leader instead.
  EXPECT_EQ(r.RegimeTrabalhista, 2);
  EXPECT_EQ(r.RegimePrevidenciario, 2);
  EXPECT_EQ(r.CategoriaOrigem, 102);
  EXPECT_EQ(r.OrigemCNPJ, "11222333000181");
  // Even here, where the category and regimes are the lent worker's, the date remains the union
  // leader's 2015-03-02.
  EXPECT_EQ(r.DataAdmissaoOrigem, pl::EncodeDate(2015, 3, 2));
  EXPECT_EQ(r.AgenteIntegracao, "99888777000166");
  EXPECT_EQ(r.NivelEstagio, "3");
  // The 2.x file names no work place, so establishment 1 is used.
  EXPECT_EQ(r.CodigoEstab, 1);
  EXPECT_EQ(r.RecebeDecimoTerceiroSalario, 0);
  EXPECT_TRUE(r.MatriculaESocial.empty());
  EXPECT_EQ(r.TipoAdmissao, 1);  // the record's own
  ASSERT_EQ(r.Dependente.size(), 3u);
  EXPECT_EQ(r.Dependente[0]->NomeDependente, "Lia");
  EXPECT_EQ(r.Dependente[0]->IncTrab, "S");
  EXPECT_EQ(r.Dependente[1]->NomeDependente, "Rui");
  EXPECT_EQ(r.Dependente[1]->DependenteSF, "S");
  EXPECT_EQ(r.Dependente[2]->NomeDependente, "Ana");
  EXPECT_TRUE(r.Dependente[2]->DscDep.empty());
}

TEST_P(LeitoresTSVTest, Leiautes24DiferemDo25) {
  for (int codigo : {3, 10, 4}) {
    SCOPED_TRACE(codigo);
    LiberarSingletonListaImportacao();
    Ler(Tsv2x(Versao2x(codigo)), codigo);
    const auto& r = Unica();
    EXPECT_EQ(static_cast<int>(r.VersaoLeiaute), codigo);
    // The same file gives an empty note in 2.5.00. In turn, the mobile number and the function
    // code 7 are in the file but are not read by the 2.4 layouts, so the zeros below are expected.
    EXPECT_EQ(r.Observacao, "rampa");
    EXPECT_EQ(r.DDDCelular, 0);
    EXPECT_EQ(r.NumeroCelular, 0);
    EXPECT_EQ(r.CodigoFuncao, 0);
    // The origin category of the lent-worker group, as in 2.5.00.
    EXPECT_EQ(r.CategoriaOrigem, 102);
  }
  // Not a union leader: no origin employer nor category.
  LiberarSingletonListaImportacao();
  // Only the category differs from the default file: 410 instead of 401. Both origin groups are
  // still present, so the empty results come from the category and not from missing elements.
  Ler(Tsv2x("02_04_02", "<undSalFixo>5</undSalFixo>",
            "<infoTrabCedido><categOrig>102</categOrig><cnpjCednt>11222333000181</cnpjCednt><matricCed>C1</matricCed>"
            "<dtAdmCed>2016-01-01</dtAdmCed><tpRegTrab>2</tpRegTrab><tpRegPrev>2</tpRegPrev><infOnus>1</infOnus>"
            "</infoTrabCedido>",
            "410"),
      4);
  EXPECT_EQ(Unica().CategoriaOrigem, 0);
  EXPECT_TRUE(Unica().OrigemCNPJ.empty());
  // No lent-worker group: both regimes 1.
  LiberarSingletonListaImportacao();
  // The category is still 401 and the union leader's group is still there with 101, yet
  // CategoriaOrigem is 0: in 2.x, too, it comes from the lent-worker group alone.
  Ler(Tsv2x("02_05_00", "<undSalFixo>5</undSalFixo>", ""), 6);
  EXPECT_EQ(Unica().RegimeTrabalhista, 1);
  EXPECT_EQ(Unica().RegimePrevidenciario, 1);
  EXPECT_EQ(Unica().CategoriaOrigem, 0);
}

TEST_P(LeitoresTSVTest, DespachoPorCodigoDeLeiaute) {
  // Both codes lead to the 2.5.00 reader, and the record says 6 either way.
  for (int codigo : {5, 6}) {
    LiberarSingletonListaImportacao();
    Ler(Tsv2x(), codigo);
    EXPECT_EQ(static_cast<int>(Unica().VersaoLeiaute), 6) << codigo;
  }
  // The file itself is readable, so the refusal depends on the code alone. Unlike a reading
  // failure, a refusal leaves no entry in the error list.
  for (int codigo : {0, 1, 2, 8, 13}) {
    LiberarSingletonListaImportacao();
    EXPECT_NE(Falha<TnMoxeSocialEventoS2300Bind>(Tsv2x(), codigo).find(kTsvIncompativel), std::string::npos)
        << codigo;
    EXPECT_EQ(nMoxSingletonListaImportacao().Count(), 0);
    EXPECT_TRUE(Erros().empty());
  }
}

TEST_P(LeitoresTSVTest, SegundoArquivoDoMesmoIdSubstituiOListado) {
  Ler(TsvSimplificada(), 12, "primeiro.xml");
  // Both files are bare and share the Id, so the second takes the first one's place under the same
  // key. The changed name proves that the content was replaced along with the file name.
  Ler(TsvTrocar(TsvSimplificada(), "<nmTrab>Rita Lima</nmTrab>", "<nmTrab>Rita L.</nmTrab>"), 12, "segundo.xml");
  EXPECT_EQ(Unica().NomeArquivo, "segundo.xml");
  EXPECT_EQ(Unica().NomeFuncionario, "Rita L.");
  // A later processing time in an envelope drops the listed file with a notice.
  Ler(EnvelopeDownload(TsvTrocar(TsvSimplificada(), kTsvId, "ID1123456780000002024063010000000010")), 12,
      "terceiro.xml");
  ASSERT_EQ(nMoxSingletonListaImportacao().Count(), 1);
  // This record has another Id, so Unica() would not find it. It still displaces segundo.xml,
  // which means files are matched by more than the Id.
  EXPECT_EQ(nMoxSingletonListaImportacao().GetValues()[0]->NomeArquivo, "terceiro.xml");
  EXPECT_NE(avisos_.ParaTexto().find("O Arquivo segundo.xml não foi importado"), std::string::npos);
}

TEST_P(LeitoresTSVTest, EnderecoNoExteriorEhListado) {
  Ler(Tsv2x("02_05_00", "<undSalFixo>5</undSalFixo>", "", "401", "<racaCor>1</racaCor>",
            "<exterior><paisResid>063</paisResid><dscLograd>Av Libertador</dscLograd><nrLograd>10</nrLograd>"
            "<nmCid>Buenos Aires</nmCid></exterior>"),
      6);
  // The foreign street is in the file under the same element name, dscLograd, but it must not land
  // in the domestic address. The record is listed with the address blank and the city code 0, and
  // nothing is registered as an error.
  const auto& r = Unica();
  EXPECT_EQ(r.CodigoRaisMunicipio, 0);
  EXPECT_TRUE(r.EnderecoFuncionario.empty());
  EXPECT_TRUE(Erros().empty());
}

TEST_P(LeitoresTSVTest, EmpregadorDeOutraEmpresaSoAvisa) {
  // The pattern holds the whole eight-digit element, so establishment numbers that begin with the
  // same digits are left alone.
  Ler(TsvTrocar(TsvSimplificada(), "<nrInsc>12345678</nrInsc>", "<nrInsc>98765432</nrInsc>"), 12);
  EXPECT_EQ(nMoxSingletonListaImportacao().Count(), 0);
  const std::string t = avisos_.ParaTexto();
  const std::string msg = "a.xml Evento: S-2300. CNPJ do empregador é diferente";
  const auto i = t.find(msg);
  ASSERT_NE(i, std::string::npos) << t;
  // Searching again from just past the first match proves that the warning is given once per file
  // and not repeated.
  EXPECT_EQ(t.find(msg, i + 1), std::string::npos);
}

TEST_P(LeitoresTSVTest, FalhaDeLeituraRegistraArquivoERelanca) {
  // Three ways to fail, one per group of layouts: a missing racaCor in 2.5.00, a category that is
  // not a number in S-1.3, and a dependant kind that is not a number in 2.4.00. The last breaks on
  // the second of three dependants, so it also shows that a half-read record is not listed.
  for (const auto& [xml, codigo] :
       {std::tuple{Tsv2x("02_05_00", "<undSalFixo>5</undSalFixo>", "", "401", ""), 6},
        std::tuple{TsvTrocar(TsvSimplificada(), "<codCateg>401</codCateg>", "<codCateg>x</codCateg>"), 12},
        std::tuple{TsvTrocar(Tsv2x("02_04_00"), "<tpDep>02</tpDep>", "<tpDep>B</tpDep>"), 3}}) {
    // Every case expects an empty list and exactly one error, so both singletons must start afresh
    // on each pass.
    LiberarSingletonListaImportacao();
    LiberarSingletonDownloadArquivosXMLImportacao();
    EXPECT_FALSE(Falha<TnMoxeSocialEventoS2300Bind>(xml, codigo).empty()) << codigo;
    EXPECT_EQ(nMoxSingletonListaImportacao().Count(), 0);
    const auto erros = Erros();
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0]->XMLErro, "/pasta/a.xml");
    EXPECT_EQ(erros[0]->Evento, "S-2300");
    EXPECT_FALSE(erros[0]->MsgErro.empty());
  }
}

TEST_P(LeitoresTSVTest, PastaLidaPelaImportacao) {
  // The folder holds one good file, one of another employer and one with an unreadable category.
  // The run has to go past the last two and still list the first.
  const fs::path pasta = pasta_ / "tsv";
  GravarArq(pasta / "tsv.xml", TsvSimplificada());
  // This file gets its own Id as well, so the lookup by kTsvId below can only return a record of
  // this company's files.
  GravarArq(pasta / "outra.xml",
            TsvTrocar(TsvTrocar(TsvSimplificada(), "<nrInsc>12345678</nrInsc>", "<nrInsc>98765432</nrInsc>"), kTsvId,
                      "ID1987654320000002024063010000000002"));
  GravarArq(pasta / "ruim.xml", TsvTrocar(TsvSimplificada(), "<codCateg>401</codCateg>", "<codCateg>x</codCateg>"));
  // The screen is created by its registered name, which returns a base pointer, hence the cast and
  // the null check. The instance name must be the same one given to DestruirDM at the end.
  auto* tela = dynamic_cast<TnMoxDPImportacaoeSocialLerArquivos*>(
      pl::CriarDM("TnMoxDPImportacaoeSocialLerArquivos", nullptr, "TesteLerTSV"));
  ASSERT_NE(tela, nullptr);
  tela->CriarForm();
  tela->SetExecucaoHost(false);
  // No parameter states the layout. The code 12 expected below is therefore worked out by the
  // import from the file itself, unlike the other tests, which pass it in.
  for (const auto& [k, v] : std::vector<std::pair<std::string, std::string>>{{"pCodigoEmpresa", "1"},
                                                                             {"pEventos", "2300"},
                                                                             {"pDiretorio", pasta.string()},
                                                                             {"pAreaTrabalhoImportacao", "1"},
                                                                             {"pLimparArquivosTemporarios", "0"}})
    tela->Item(k).SetAsString(v);
  tela->Executar();
  // The messages and the failure count are copied out before DestruirDM, because `tela` must not
  // be used after it.
  const std::string arvore = tela->MsgTreeProprio().ParaTexto();
  const int falhas = tela->ArquivosComFalha();
  pl::DestruirDM("TnMoxDPImportacaoeSocialLerArquivos", "TesteLerTSV");
  ASSERT_EQ(nMoxSingletonListaImportacao().Count(), 1) << arvore;
  const auto& a = nMoxSingletonListaImportacao().Items(kTsvId);
  // Compares the last seven characters, the length of "tsv.xml", so a prefix in the stored name
  // does not matter.
  EXPECT_EQ(a.NomeArquivo.substr(a.NomeArquivo.size() - 7), "tsv.xml");
  EXPECT_EQ(a.Evento, "S-2300");
  EXPECT_EQ(static_cast<int>(a.VersaoLeiaute), 12);
  // Only ruim.xml counts as a failure. The other employer's file gives the warning checked next
  // and is left out of the count.
  EXPECT_EQ(falhas, 1) << arvore;
  EXPECT_NE(arvore.find("CNPJ do empregador é diferente"), std::string::npos) << arvore;
}

// TEST_P bodies run only through these lines, once per database kind. A further database needs its
// own line with a distinct prefix.
INSTANTIATE_TEST_SUITE_P(Firebird, LeitoresTSVTest, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, LeitoresTSVTest, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
