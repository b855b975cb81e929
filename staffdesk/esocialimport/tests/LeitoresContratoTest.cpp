// The S-1030, S-2206 and S-2306 readers on hand-written files of each
// layout: job positions into the job list, contract changes of employees
// and of workers without bond into the contract-history list.
#include <clocale>

#include "platform/core/DateUtils.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialCargo.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialHistoricoContr.h"
#include "staffdesk/esocialimport/nonperiodic/nMoxeSocialEventoS2306.h"
#include "staffdesk/esocialimport/readers/nMoxeSocialEventoS1030.h"
#include "staffdesk/esocialimport/readers/nMoxeSocialEventoS2206.h"
#include "staffdesk/esocialimport/tests/FixtureLeitoreseSocial.h"

namespace {

using namespace esimp;
using namespace staffdesk;

// The whole text that Falha returns for a layout code with no reader. A refused exclusion or a
// file of another employer behaves differently: there Falha returns an empty string and the reason
// goes into avisos_.
const char* const kIncompativelContr =
    "pois o leiaute do eSocial utilizado no arquivo não é compatível com os leiautes disponíveis no sistema.";

// The caller passes the operation group, tag included, so the same frame serves inclusion,
// alteration and exclusion. versao reaches the namespace only; the layout code given to Rodar or
// Falha picks the reader, which is why the tests below read this v02_05_00 text under codes 4, 6
// and 10 alike.
std::string S1030(const std::string& infoCargo, const std::string& versao = "v02_05_00") {
  return "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtTabCargo/" + versao +
         "\"><evtTabCargo Id=\"ID1123456780000002019030510000000001\">"
         "<ideEvento><tpAmb>1</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"
         "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador><infoCargo>" +
         infoCargo + "</infoCargo></evtTabCargo></eSocial>";
}

// operacao becomes both the opening and the closing tag, so an inclusion and an alteration differ
// in nothing but that wrapper. The CBO and the start of validity are fixed, and the tests vary the
// code and the name.
std::string Cargo(const std::string& operacao, const std::string& codigo, const std::string& nome) {
  return "<" + operacao + "><ideCargo><codCargo>" + codigo +
         "</codCargo><iniValid>2019-01</iniValid></ideCargo><dadosCargo><nmCargo>" + nome +
         "</nmCargo><codCBO>252105</codCBO></dadosCargo></" + operacao + ">";
}

// S-2206 in a simplified layout; `horas` is the text of qtdHrsSem.
std::string S2206(const std::string& versao = "v_S_01_03_00", const std::string& horas = "44.5",
                  const std::string& local = "<localTrabGeral><tpInsc>1</tpInsc><nrInsc>12345678000190</nrInsc>"
                                             "</localTrabGeral>",
                  const std::string& jornada = "<tpJornada>2</tpJornada><tmpParc>0</tmpParc>") {
  // An empty `horas` drops the qtdHrsSem element altogether instead of writing it empty. `local`
  // and `jornada` are raw markup with their own tags, so an empty `jornada` leaves both tpJornada
  // and tmpParc out.
  return "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtAltContratual/" + versao +
         "\"><evtAltContratual Id=\"ID1123456780000002024030510000000006\">"
         "<ideEvento><indRetif>2</indRetif><nrRecibo>1.1.0000000000000000003</nrRecibo><tpAmb>1</tpAmb>"
         "<procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"
         "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
         "<ideVinculo><cpfTrab>11122233396</cpfTrab><matricula>M-9</matricula></ideVinculo>"
         "<altContratual><dtAlteracao>2024-03-01</dtAlteracao><dtEf>2024-03-05</dtEf><dscAlt>Promoção</dscAlt>"
         "<vinculo><tpRegPrev>1</tpRegPrev><infoRegimeTrab><infoCeletista><tpRegJor>1</tpRegJor>"
         "<natAtividade>1</natAtividade><cnpjSindCategProf>11222333000181</cnpjSindCategProf></infoCeletista>"
         "</infoRegimeTrab><infoContrato><nmCargo>Analista de sistemas sênior</nmCargo><CBOCargo>252105</CBOCargo>"
         "<nmFuncao>Líder técnico</nmFuncao><CBOFuncao>142105</CBOFuncao><codCateg>101</codCateg>"
         "<remuneracao><vrSalFx>5500.75</vrSalFx><undSalFixo>5</undSalFixo><dscSalVar>comissões</dscSalVar>"
         "</remuneracao><localTrabalho>" +
         local + "</localTrabalho><horContratual>" + (horas.empty() ? "" : "<qtdHrsSem>" + horas + "</qtdHrsSem>") +
         jornada +
         "<dscJorn>Segunda a sexta</dscJorn></horContratual></infoContrato></vinculo></altContratual>"
         "</evtAltContratual></eSocial>";
}

// Differs from the simplified sample in what the readers depend on: job and function come as
// codes, without names or CBO, the vinculo level is missing, localTrabalho is empty, and
// horContratual has a nested horario. The test relies on that nesting to see that the children's
// markup is kept.
std::string S2206Antigo(const std::string& versao) {
  return "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtAltContratual/" + versao +
         "\"><evtAltContratual Id=\"ID1123456780000002019030510000000007\">"
         "<ideEvento><indRetif>1</indRetif><tpAmb>1</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"
         "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
         "<ideVinculo><cpfTrab>11122233396</cpfTrab><nisTrab>1</nisTrab><matricula>M-9</matricula></ideVinculo>"
         "<altContratual><dtAlteracao>2019-03-01</dtAlteracao><infoRegimeTrab><infoCeletista><tpRegJor>2"
         "</tpRegJor><cnpjSindCategProf>11222333000181</cnpjSindCategProf></infoCeletista></infoRegimeTrab>"
         "<infoContrato><codCargo>C12</codCargo><codFuncao>F3</codFuncao><codCateg>101</codCateg><remuneracao>"
         "<vrSalFx>3000</vrSalFx><undSalFixo>5</undSalFixo></remuneracao><localTrabalho/><horContratual>"
         "<qtdHrsSem>40</qtdHrsSem><tpJornada>1</tpJornada><horario><dia>1</dia><codHorContrat>H1"
         "</codHorContrat></horario></horContratual></infoContrato></altContratual></evtAltContratual></eSocial>";
}

// `categ` and `unidade` are whole elements, so an empty string takes the element out of the file.
// `antigo` changes the job group alone; the registration TSV-2 is written in both forms, which
// lets the test see that the 2.x readers leave it out of the record.
std::string S2306(const std::string& versao = "v_S_01_03_00", const std::string& categ = "<codCateg>701</codCateg>",
                  const std::string& unidade = "<undSalFixo>5</undSalFixo>", bool antigo = false) {
  // The 2.x form identifies job and function by code, the simplified one by name and CBO. A record
  // should therefore have one pair filled and the other empty, never a mixture.
  const std::string cargo = antigo ? "<codCargo>C7</codCargo><codFuncao>F7</codFuncao>"
                                   : "<nmCargo>Diretor de Vendas</nmCargo><CBOCargo>123405</CBOCargo>"
                                     "<nmFuncao>Conselheiro</nmFuncao><CBOFuncao>123410</CBOFuncao>";
  return "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtTSVAltContr/" + versao +
         "\"><evtTSVAltContr Id=\"ID1123456780000002024030510000000008\">"
         "<ideEvento><indRetif>1</indRetif><nrRecibo>1.1.0000000000000000004</nrRecibo><tpAmb>1</tpAmb>"
         "<procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"
         "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
         "<ideTrabSemVinculo><cpfTrab>11122233396</cpfTrab><matricula>TSV-2</matricula>" +
         categ +
         "</ideTrabSemVinculo><infoTSVAlteracao><dtAlteracao>2024-03-01</dtAlteracao><infoComplementares>"
         "<cargoFuncao>" +
         cargo + "</cargoFuncao><remuneracao><vrSalFx>9000</vrSalFx>" + unidade +
         "</remuneracao></infoComplementares></infoTSVAlteracao></evtTSVAltContr></eSocial>";
}

// Builds the same kind of value as the records' date fields, so that EXPECT_EQ compares two
// Variants holding dates and not a date with a text.
pl::Variant Dia(int a, int m, int d) { return pl::Variant::FromDate(pl::EncodeDate(a, m, d)); }

// Runs each test against the database type given as parameter. The job list and the
// contract-history list are reached through global accessors, so records would pass from one test
// to the next if they were not released on both sides of it.
class LeitoresContrato : public FixtureLeitoreseSocial {
 protected:
  void SetUp() override {
    FixtureLeitoreseSocial::SetUp();
    // A skip raised inside the base SetUp ends that function but not this one, so it has to be
    // asked for before the readers are registered and the lists touched.
    if (IsSkipped()) return;
    RegistrarLeitoresS1030();
    RegistrarLeitoresS2206();
    RegistrarLeitoresS2306();
    // Starts from empty lists, because the tests count jobs and look records up by file names such
    // as "a.xml" that several of them share.
    TnInstanciaListaCargo::Liberar();
    TnInstanciaListaHistoricoContr::Liberar();
  }
  // GoogleTest calls TearDown after a failed or skipped SetUp too, so releasing the lists here
  // must also work when this class registered nothing.
  void TearDown() override {
    TnInstanciaListaCargo::Liberar();
    TnInstanciaListaHistoricoContr::Liberar();
    FixtureLeitoreseSocial::TearDown();
  }
  // The history list is keyed by the file name, also for a file read inside a download envelope.
  // Two reads under one name therefore cannot be told apart here, and the tests that compare
  // several files give each its own name.
  TnMoxImportacaoESocialHistoricoContr& Historico(const std::string& arquivo = "a.xml") {
    return nMoxSingletonListaHistoricoContr().Items(arquivo);
  }
  // The pointers lead into the list, so the tests fetch them again after each release or new read
  // and do not hold them across one.
  std::vector<TnMoxImportacaoESocialCargo*> Cargos() { return nMoxSingletonListaCargo().GetValues(); }
};

TEST_P(LeitoresContrato, CargosInclusaoAlteracaoEExclusao) {
  // The job code is kept twice: as written, and as a number. "0012" gives 12 beside the text
  // "0012", and "A12", which is no number, gives 0 beside the text "A12".
  const struct {
    const char* codigo;
    int numero;
  } codigos[] = {{"0012", 12}, {"A12", 0}};
  for (const auto& c : codigos) {
    // Without this release the second code would be added beside the first, since the code is part
    // of the key, and the count of one would fail.
    TnInstanciaListaCargo::Liberar();
    Rodar<TnMoxeSocialEventoS1030Bind>(S1030(Cargo("inclusao", c.codigo, "Analista de sistemas sênior")), 6);
    ASSERT_EQ(Cargos().size(), 1u) << c.codigo;
    const auto& r = *Cargos()[0];
    EXPECT_EQ(r.CodigoCargo1030, c.numero);
    EXPECT_EQ(r.CodigoCargoXML, c.codigo);
    // The upper-casing changes the plain letters and leaves the accented ê as read. The expected
    // text records exactly that, so a change of case conversion shows up here.
    EXPECT_EQ(r.NomeCargo, "ANALISTA DE SISTEMAS SêNIOR");
    EXPECT_EQ(r.CBOCargo, "252105");
    EXPECT_EQ(r.Evento, "S-1030");
    EXPECT_EQ(r.CodigoEmpresa, 1);
    EXPECT_EQ(static_cast<int>(r.VersaoLeiaute), 6);
    EXPECT_EQ(r.SequenciaImportacao, 7);
  }
  // Inclusion then alteration of one job: bare files share the key (the
  // later stays), envelopes of different times give two records.
  TnInstanciaListaCargo::Liberar();
  // Without an envelope there is no processing time, so the key comes down to the job code "7" for
  // both files, although their names differ. The second read then replaces the first and the count
  // stays at one.
  Rodar<TnMoxeSocialEventoS1030Bind>(S1030(Cargo("inclusao", "7", "Caixa")), 4, "i.xml");
  Rodar<TnMoxeSocialEventoS1030Bind>(S1030(Cargo("alteracao", "7", "Caixa de inclusao")), 10, "a.xml");
  ASSERT_EQ(Cargos().size(), 1u);
  EXPECT_EQ(Cargos()[0]->NomeArquivo, "a.xml");
  // The name itself contains the word "inclusao", so a reader that searched the text for the
  // operation, and not the element, would take this alteration for an inclusion.
  EXPECT_EQ(Cargos()[0]->NomeCargo, "CAIXA DE INCLUSAO");  // the alteration, read from its own group
  // Code 10 is accepted for S-1030 and recorded as layout 3; the stored layout is not simply the
  // code passed in. The S-2206 and S-2306 readers refuse the same code.
  EXPECT_EQ(static_cast<int>(Cargos()[0]->VersaoLeiaute), 3);
  // The envelope brings a processing time, which is appended to the job code in the key. The bare
  // record of "7" stays beside the two new ones, hence three records.
  Rodar<TnMoxeSocialEventoS1030Bind>(EnvelopeDownload(S1030(Cargo("inclusao", "7", "Caixa")), "2024-01-01T10:00:00"),
                                     5, "e1.xml");
  Rodar<TnMoxeSocialEventoS1030Bind>(EnvelopeDownload(S1030(Cargo("alteracao", "7", "Caixa")), "2024-01-01T11:00:00"),
                                     5, "e2.xml");
  EXPECT_EQ(Cargos().size(), 3u);
  // The key is the code "7" directly followed by the time with a space where the envelope has a T:
  // "7" and "2024-01-01 11:00:00" make "72024-01-01 11:00:00".
  EXPECT_NO_THROW(nMoxSingletonListaCargo().Items("72024-01-01 11:00:00"));

  // An exclusion is refused, also in an automated import and whatever its
  // codes say; the S-1.x codes and 3 have no reader.
  TnInstanciaListaCargo::Liberar();
  // The job code reads "alteracao" on purpose: the operation must come from the group's element,
  // not from a word found somewhere in the file.
  const std::string exclusao = S1030("<exclusao><ideCargo><codCargo>alteracao</codCargo><iniValid>2019-01"
                                     "</iniValid></ideCargo></exclusao>");
  EXPECT_EQ(Falha<TnMoxeSocialEventoS1030Bind>(exclusao, 6, true), "");
  EXPECT_TRUE(Cargos().empty());
  EXPECT_NE(avisos_.ParaTexto().find("Não foi possível carregar o XML: a.xml Evento: S-1030. XML diferente inclusão e "
                                     "alteração."),
            std::string::npos)
      << avisos_.ParaTexto();
  std::string outra = S1030(Cargo("inclusao", "1", "X"));
  // The search text includes the "<" because the same eight digits stand earlier in the event Id,
  // where a 0 follows them. Replacing 8 characters changes the employer's number and leaves the
  // "<" in place.
  outra.replace(outra.find("12345678<"), 8, "98765432");
  EXPECT_EQ(Falha<TnMoxeSocialEventoS1030Bind>(outra, 6), "");
  EXPECT_TRUE(Cargos().empty());
  EXPECT_NE(avisos_.ParaTexto().find("Evento: S-1030. CNPJ do empregador é diferente"), std::string::npos);
  for (int codigo : {3, 7, 9, 11, 12})
    EXPECT_EQ(Falha<TnMoxeSocialEventoS1030Bind>(S1030(Cargo("inclusao", "1", "X")), codigo), kIncompativelContr);
}

TEST_P(LeitoresContrato, AlteracaoContratualSimplificada) {
  // Checks the sample against the schema first, so that a wrong field below points to the mapping
  // and not to a badly written sample.
  ASSERT_EQ(ErrosXSD(S2206(), 12), "");
  // A comma-decimal locale must not change how "44.5" reads.
  const char* antes = std::setlocale(LC_NUMERIC, nullptr);
  // Copies the name at once, as setlocale may overwrite the string it returned on the next call,
  // and the name is needed afterwards to restore the locale.
  const std::string localeAntes = antes ? antes : "C";
  // (Where the machine has no such locale, the reading runs in "C".)
  const bool comVirgula = std::setlocale(LC_NUMERIC, "pt_BR.UTF-8") != nullptr ||
                          std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
  // Under a comma locale a conversion that follows the locale would stop at the dot and make 44 of
  // "44.5"; the record must still hold 44.5.
  Rodar<TnMoxeSocialEventoS2206Bind>(EnvelopeDownload(S2206()), 12);
  // Taken between the reading and the restore. Later it would give the restored name and say
  // nothing about what the reader left behind.
  const std::string localeDepois = std::setlocale(LC_NUMERIC, nullptr);
  // Restored before the checks, so that neither a failed check nor the following tests run under
  // the comma locale.
  std::setlocale(LC_NUMERIC, localeAntes.c_str());
  const auto& r = Historico();
  EXPECT_DOUBLE_EQ(r.QuantidadeHorasSem, 44.5);
  EXPECT_EQ(r.Evento, "S-2206");
  EXPECT_EQ(static_cast<int>(r.VersaoLeiaute), 12);
  EXPECT_EQ(r.CodigoEmpresa, 1);
  EXPECT_EQ(r.CPFTrab, "11122233396");
  EXPECT_EQ(r.MatriculaESocial, "M-9");
  EXPECT_EQ(r.CategoriaEsocial, 101);
  EXPECT_EQ(r.DataAlteracao, Dia(2024, 3, 1));
  EXPECT_EQ(r.DataEfeito, Dia(2024, 3, 5));
  EXPECT_EQ(r.DescricaoAlteracao, "Promoção");
  EXPECT_EQ(r.CNPJSindicatoCategoriaProfissional, "11222333000181");
  EXPECT_EQ(r.TipoRegimeJornada, 1);
  EXPECT_EQ(r.NomeCargo, "ANALISTA DE SISTEMAS SêNIOR");
  EXPECT_EQ(r.CodigoCBO, "252105");
  // The function name keeps its case, while the job name just above is upper-cased.
  EXPECT_EQ(r.NomeFuncao, "Líder técnico");
  EXPECT_EQ(r.CBOFuncao, "142105");
  // The simplified sample identifies job and function by name and CBO, so both code fields stay
  // empty.
  EXPECT_EQ(r.CodigoCargo, "");
  EXPECT_EQ(r.CodigoFuncao, "");
  EXPECT_DOUBLE_EQ(r.ValorSalario, 5500.75);
  EXPECT_EQ(r.TipoSalario, 5);
  EXPECT_EQ(r.DescricaoSalario, "comissões");
  EXPECT_EQ(r.TipoInscricao, 1);
  EXPECT_EQ(r.LocalTrabalho, "12345678000190");
  EXPECT_EQ(r.TipoJornada, 2);
  EXPECT_EQ(r.TempoParcial, 0);
  EXPECT_EQ(r.DescricaoTipoJornada, "Segunda a sexta");
  // The receipt is the one written in ideEvento, even though this file came inside a download
  // envelope.
  EXPECT_EQ(r.ReciboESocial, "1.1.0000000000000000003");
  // The file itself has no processing time; a filled value shows that the envelope around it was
  // read.
  EXPECT_FALSE(r.DataHoraProcessamento.IsClear());
  EXPECT_EQ(r.IdEvento, "ID1123456780000002024030510000000006");
  EXPECT_EQ(r.SequenciaImportacao, 7);

  // Weekly hours, workplace and working time variants.
  const struct {
    // The second case has a home address in place of an establishment, so there is no registration
    // to store. In the third, "quarenta" does not convert and gives 0 hours, and an empty nrInsc
    // leaves the type at 0 although tpInsc says 1.
    std::string horas, local, jornada;
    double qtd;
    int tipoInsc;
    const char* lugar;
    int tpJornada;
  } casos[] = {
      {"40", "<localTrabGeral><tpInsc>1</tpInsc><nrInsc>12345678000190</nrInsc></localTrabGeral>",
       "<tpJornada>3</tpJornada><tmpParc>1</tmpParc>", 40, 1, "12345678000190", 3},
      {"", "<localTempDom><dscLograd>R</dscLograd><nrLograd>1</nrLograd><cep>01001000</cep><codMunic>3550308"
           "</codMunic><uf>SP</uf></localTempDom>",
       "<tpJornada>2</tpJornada><tmpParc>0</tmpParc>", 0, 0, "", 2},
      {"quarenta", "<localTrabGeral><tpInsc>1</tpInsc><nrInsc></nrInsc></localTrabGeral>", "", 0, 0, "", 0},
  };
  int n = 0;
  for (const auto& c : casos) {
    // Names the files v1.xml to v3.xml. Distinct names keep the three records side by side, and
    // the third is looked up again after the loop.
    const std::string nome = "v" + std::to_string(++n) + ".xml";
    Rodar<TnMoxeSocialEventoS2206Bind>(S2206("v_S_01_02_00", c.horas, c.local, c.jornada), 11, nome);
    EXPECT_DOUBLE_EQ(Historico(nome).QuantidadeHorasSem, c.qtd) << nome;
    EXPECT_EQ(Historico(nome).TipoInscricao, c.tipoInsc) << nome;
    EXPECT_EQ(Historico(nome).LocalTrabalho, c.lugar) << nome;
    EXPECT_EQ(Historico(nome).TipoJornada, c.tpJornada) << nome;
    EXPECT_EQ(static_cast<int>(Historico(nome).VersaoLeiaute), 11);
  }
  // Validates the case without hours and with a home address, showing that its zeros and empty
  // workplace answer a file the S-1.2 schema accepts.
  EXPECT_EQ(ErrosXSD(S2206("v_S_01_02_00", "", casos[1].local, casos[1].jornada), 11), "");
  EXPECT_EQ(Historico("v3.xml").TempoParcial, 0);
  // Where no comma locale could be set, both names are equal and the comparison would fail for no
  // reason. Where one was set, the name after the reading must still be that one, hence different
  // from the first.
  if (comVirgula) {
    EXPECT_NE(localeDepois, localeAntes) << "the reading changed the process locale";
  }
  // The whole text has to convert: "44,5" gives 0, not the 44 before the comma. Surrounding blanks
  // are accepted, as the next check shows.
  EXPECT_DOUBLE_EQ(HorasSemanaisXML("44,5"), 0);
  EXPECT_DOUBLE_EQ(HorasSemanaisXML(" 36.25 "), 36.25);
}

TEST_P(LeitoresContrato, AlteracaoContratualLeiautesAntigosEDespacho) {
  // Code 4 is stored as layout 3, codes 5 and 6 both as 6. Each read has its own file name, so one
  // record does not replace another.
  for (int codigo : {4, 5, 6}) {
    const std::string nome = "c" + std::to_string(codigo) + ".xml";
    Rodar<TnMoxeSocialEventoS2206Bind>(S2206Antigo(codigo == 4 ? "v02_04_02" : "v02_05_00"), codigo, nome);
    const auto& r = Historico(nome);
    EXPECT_EQ(static_cast<int>(r.VersaoLeiaute), codigo == 4 ? 3 : 6) << codigo;
    // The sample has codCateg 101 in both versions, so the 0 for code 4 means that its reader does
    // not take the category from there.
    EXPECT_EQ(r.CategoriaEsocial, codigo == 4 ? 0 : 101) << codigo;
    EXPECT_EQ(r.CodigoCargo, "C12");
    EXPECT_EQ(r.CodigoFuncao, "F3");
    EXPECT_EQ(r.NomeCargo, "");
    EXPECT_EQ(r.CodigoCBO, "");
    EXPECT_EQ(r.TipoRegimeJornada, 2);
    EXPECT_DOUBLE_EQ(r.QuantidadeHorasSem, 40);
    EXPECT_EQ(r.TipoInscricao, 0);
    EXPECT_EQ(r.LocalTrabalho, "");
    // The working time's whole markup, children included.
    EXPECT_EQ(r.DescricaoTipoJornada.rfind("<horContratual", 0), 0u) << r.DescricaoTipoJornada;
    EXPECT_NE(r.DescricaoTipoJornada.find("<codHorContrat>H1</codHorContrat>"), std::string::npos);
    EXPECT_NE(r.DescricaoTipoJornada.find("</horContratual>"), std::string::npos);
  }
  // The refused codes differ by event: S-1030 accepts 10 and refuses 7 and 9, while S-2206 does
  // the opposite.
  for (int codigo : {3, 8, 10})
    EXPECT_EQ(Falha<TnMoxeSocialEventoS2206Bind>(S2206(), codigo), kIncompativelContr) << codigo;
  for (int codigo : {7, 9}) {
    const std::string versao = codigo == 7 ? "v_S_01_00_00" : "v_S_01_01_00";
    const std::string nome = "s" + std::to_string(codigo) + ".xml";
    Rodar<TnMoxeSocialEventoS2206Bind>(S2206(versao), codigo, nome);
    EXPECT_EQ(static_cast<int>(Historico(nome).VersaoLeiaute), codigo);
    EXPECT_EQ(Historico(nome).NomeCargo, "ANALISTA DE SISTEMAS SêNIOR");
  }
  // A salary that does not convert fails the file, registered as S-2206.
  std::string ruim = S2206();
  // "5500.75" becomes "5.500,75", a form with thousands dot and decimal comma. Unlike the weekly
  // hours, which fall back to 0, a salary that does not convert stops the file.
  ruim.replace(ruim.find("5500.75"), 7, "5.500,75");
  EXPECT_NE(Falha<TnMoxeSocialEventoS2206Bind>(ruim, 12, true), "");
  // One entry is expected although three layout codes were refused earlier in this test.
  ASSERT_EQ(Erros().size(), 1u);
  EXPECT_EQ(Erros()[0]->Evento, "S-2206");
  EXPECT_EQ(Erros()[0]->XMLErro, "/pasta/a.xml");
}

TEST_P(LeitoresContrato, AlteracaoDeTrabalhadorSemVinculo) {
  ASSERT_EQ(ErrosXSD(S2306(), 12), "");
  // "5.5.5" is handed over by the caller and ends up in NrRecibo. ReciboESocial is a separate
  // field, filled from the nrRecibo in the file's ideEvento.
  Rodar<TnMoxeSocialEventoS2306Bind>(S2306(), 12, "t.xml", false, "5.5.5");
  const auto& r = Historico("t.xml");
  EXPECT_EQ(r.Evento, "S-2306");
  EXPECT_EQ(static_cast<int>(r.VersaoLeiaute), 12);
  EXPECT_EQ(r.MatriculaESocial, "TSV-2");
  EXPECT_EQ(r.CategoriaEsocial, 701);
  EXPECT_EQ(r.DataAlteracao, Dia(2024, 3, 1));
  EXPECT_EQ(r.NomeCargo, "Diretor de Vendas");  // kept as written
  EXPECT_EQ(r.CodigoCBO, "123405");
  EXPECT_EQ(r.NomeFuncao, "Conselheiro");
  EXPECT_EQ(r.CBOFuncao, "123410");
  EXPECT_DOUBLE_EQ(r.ValorSalario, 9000);
  EXPECT_EQ(r.TipoSalario, 5);
  EXPECT_EQ(r.TipoInscricao, 1);  // the employer's
  EXPECT_EQ(r.LocalTrabalho, "");
  // This event has no effect date, weekly hours or workplace in the sample, so those fields must
  // be left at their empty values in the record type it shares with S-2206.
  EXPECT_TRUE(r.DataEfeito.IsNull());
  EXPECT_EQ(r.QuantidadeHorasSem, 0);
  EXPECT_EQ(r.ReciboESocial, "1.1.0000000000000000004");
  EXPECT_EQ(r.NrRecibo, "5.5.5");

  // No salary unit gives 1; S-1.2 without codCateg gives 0.
  const std::string s12 = S2306("v_S_01_02_00", "", "<undSalFixo>7</undSalFixo>");
  ASSERT_EQ(ErrosXSD(s12, 11), "");
  std::string semUnidade = s12;
  // 26 is the length of the whole element, so tag and value go together and no empty undSalFixo is
  // left behind. The schema check above covers the file while it still has the unit.
  semUnidade.replace(semUnidade.find("<undSalFixo>7</undSalFixo>"), 26, "");
  Rodar<TnMoxeSocialEventoS2306Bind>(semUnidade, 11, "u.xml");
  EXPECT_EQ(Historico("u.xml").TipoSalario, 1);
  EXPECT_EQ(Historico("u.xml").CategoriaEsocial, 0);

  // The three reads use the same text, so the differing stored layout, 3 for code 4 and 6 for the
  // others, depends on the code alone.
  for (int codigo : {4, 5, 6}) {
    const std::string nome = "o" + std::to_string(codigo) + ".xml";
    Rodar<TnMoxeSocialEventoS2306Bind>(S2306("v02_05_00", "<codCateg>721</codCateg>", "", true), codigo, nome);
    const auto& o = Historico(nome);
    EXPECT_EQ(static_cast<int>(o.VersaoLeiaute), codigo == 4 ? 3 : 6);
    // The sample does contain matricula TSV-2; the empty value shows that these readers do not
    // store it.
    EXPECT_EQ(o.MatriculaESocial, "");
    EXPECT_EQ(o.CategoriaEsocial, 721);
    EXPECT_EQ(o.CodigoCargo, "C7");
    EXPECT_EQ(o.CodigoFuncao, "F7");
    EXPECT_EQ(o.NomeCargo, "");
    EXPECT_EQ(o.TipoSalario, 1);
  }
  // An S-2206 and an S-2306 of one batch under different names both stay.
  Rodar<TnMoxeSocialEventoS2206Bind>(S2206(), 12, "e.xml");
  EXPECT_EQ(Historico("e.xml").Evento, "S-2206");
  EXPECT_EQ(Historico("t.xml").Evento, "S-2306");
  for (int codigo : {3, 10}) EXPECT_EQ(Falha<TnMoxeSocialEventoS2306Bind>(S2306(), codigo), kIncompativelContr);
}

// Read, then staged through the contract-history list.
TEST_P(LeitoresContrato, LidoEGravadoPelaLista) {
  // Directory and file name are joined without a separator, as "/pasta/" and "a.xml" give
  // "/pasta/a.xml", so the trailing slash is needed.
  diretorio_ = pasta_.string() + "/";
  // The files must really be on disk, because after the staging they are expected in the
  // Importados folder.
  GravarArq(pasta_ / "a.xml", EnvelopeDownload(S2206()));
  GravarArq(pasta_ / "b.xml", EnvelopeDownload(S2306()));
  Rodar<TnMoxeSocialEventoS2206Bind>(LerArq(pasta_ / "a.xml"), 12, "a.xml", true);
  Rodar<TnMoxeSocialEventoS2306Bind>(LerArq(pasta_ / "b.xml"), 12, "b.xml", true);
  // Set before Persistir so that what the staging reports reaches avisos_, which is printed if the
  // row count is wrong.
  nMoxSingletonListaHistoricoContr().SetAvisos(&avisos_);
  nMoxSingletonListaHistoricoContr().Persistir();
  // Both events are staged in the same table, one row each.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLHISTORICOCONTR"), 2) << avisos_.ParaTexto();
  EXPECT_TRUE(fs::exists(pasta_ / "Importados" / "a.xml"));
  EXPECT_TRUE(fs::exists(pasta_ / "Importados" / "b.xml"));
}

// Every test of the class runs once for each of the two database types.
INSTANTIATE_TEST_SUITE_P(Firebird, LeitoresContrato, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, LeitoresContrato, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
