// The S-1010 readers on hand-written files of each layout: inclusion,
// alteration and exclusion, the incidences each layout reads, the start
// of validity, the list key and the dispatch by layout code.
#include "platform/core/DateUtils.h"
#include "staffdesk/esocialimport/readers/nMoxeSocialEventoS1010.h"
#include "staffdesk/esocialimport/tests/FixtureLeitoreseSocial.h"

namespace {

using namespace esimp;
using namespace staffdesk;

std::string Dados(const std::string& dsc, bool antigo, bool pisPasep) {
  return "<dadosRubrica><dscRubr>" + dsc +
         "</dscRubr><natRubr>1000</natRubr><tpRubr>1</tpRubr><codIncCP>11</codIncCP><codIncIRRF>" +
         std::string(antigo ? "09" : "9") + "</codIncIRRF><codIncFGTS>11</codIncFGTS>" +
         (antigo ? "<codIncSIND>11</codIncSIND>" : "") + (pisPasep ? "<codIncPisPasep>11</codIncPisPasep>" : "") +
         "</dadosRubrica>";
}

// An S-1010 file; `operacao` is the whole content of infoRubrica.
std::string S1010(const std::string& operacao, const std::string& versao = "v_S_01_03_00") {
  return "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtTabRubrica/" + versao +
         "\"><evtTabRubrica Id=\"ID1123456780000002024030510000000001\">"
         "<ideEvento><tpAmb>1</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"
         "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador><infoRubrica>" +
         operacao + "</infoRubrica></evtTabRubrica></eSocial>";
}

std::string Ide(const std::string& inicio, const std::string& codigo = "R100") {
  return "<ideRubrica><codRubr>" + codigo + "</codRubr><ideTabRubr>T1</ideTabRubr><iniValid>" + inicio +
         "</iniValid></ideRubrica>";
}

std::string Inclusao(bool antigo = false, bool pisPasep = true, const std::string& inicio = "2024-03") {
  return "<inclusao>" + Ide(inicio) + Dados("Salário base", antigo, pisPasep) + "</inclusao>";
}

class LeitoresS1010 : public FixtureLeitoreseSocial {
 protected:
  void SetUp() override {
    FixtureLeitoreseSocial::SetUp();
    if (IsSkipped()) return;
    RegistrarLeitoresS1010();
  }
  // The only record listed.
  TnMoxImportacaoESocialRubrica& Unico() {
    const auto v = nMoxSingletonListaRubrica().GetValues();
    if (v.size() != 1) throw std::runtime_error("esperado um registro, há " + std::to_string(v.size()));
    return *v[0];
  }
};

TEST_P(LeitoresS1010, InclusaoNosLeiautesSimplificados) {
  const std::string s13 = S1010(Inclusao());
  ASSERT_EQ(ErrosXSD(s13, 12), "");
  Rodar<TnMoxeSocialEventoS1010Bind>(EnvelopeDownload(s13), 12);
  const auto& r = Unico();
  EXPECT_EQ(r.CodigoEmpresa, 1);
  EXPECT_EQ(r.Evento, "S-1010");
  EXPECT_EQ(r.CodRubr, "R100");
  EXPECT_EQ(r.IniValid, pl::EncodeDate(2024, 3, 1));
  EXPECT_EQ(r.DscRubr, "Salário base");
  EXPECT_EQ(r.NatRubr, 1000);
  EXPECT_EQ(r.TpRubr, 1);
  EXPECT_EQ(r.CodIncCP, "11");
  EXPECT_EQ(r.CodIncIRRF, "9");
  EXPECT_EQ(r.CodIncFGTS, "11");
  EXPECT_EQ(r.CodIncPisPasep, "11");
  EXPECT_EQ(r.CodIncSind, "");
  EXPECT_EQ(r.TipoXML, TnTipoXMLImportacao::Inclusao);
  EXPECT_EQ(static_cast<int>(r.VersaoLeiaute), 12);
  EXPECT_EQ(r.SequenciaImportacao, 7);
  EXPECT_EQ(r.Diretorio, "/pasta/");
  EXPECT_FALSE(r.DataHoraProcessamento.IsClear());
  // company, code, short date, operation value, processing time
  EXPECT_EQ(nMoxSingletonListaRubrica().GetValues().size(), 1u);
  EXPECT_EQ(TnMoxeSocialEventoS1010Leitor::Chave(r), "1R10001/03/202412024-04-02 08:15:00");

  // S-1.2 reads no PIS/PASEP incidence; "09" becomes "9".
  TnInstanciaListaRubrica::Liberar();
  ASSERT_EQ(ErrosXSD(S1010(Inclusao(false, false), "v_S_01_02_00"), 11), "");
  std::string s12 = S1010(Inclusao(false, true), "v_S_01_02_00");  // with the S-1.3 element
  s12.replace(s12.find("<codIncIRRF>9<"), 14, "<codIncIRRF>09<");
  Rodar<TnMoxeSocialEventoS1010Bind>(s12, 11);
  EXPECT_EQ(Unico().CodIncIRRF, "9");
  EXPECT_EQ(Unico().CodIncPisPasep, "");
  EXPECT_EQ(static_cast<int>(Unico().VersaoLeiaute), 11);
  EXPECT_TRUE(Unico().DataHoraProcessamento.IsClear());
  EXPECT_EQ(TnMoxeSocialEventoS1010Leitor::Chave(Unico()), "1R10001/03/20241");
}

// Layout codes: the 2.4 readers write 3, the 2.5.00 reader 5, and only
// the 2.x readers read the union incidence and keep "09" as written.
TEST_P(LeitoresS1010, DespachoPorCodigo) {
  const struct {
    int codigo;
    int gravado;  // 0: refused
  } casos[] = {{4, 3}, {10, 3}, {5, 5}, {6, 5}, {7, 7}, {9, 9}, {11, 11}, {12, 12}, {3, 0}, {8, 0}, {13, 0}};
  for (const auto& c : casos) {
    TnInstanciaListaRubrica::Liberar();
    const bool antigo = c.codigo == 4 || c.codigo == 10 || c.codigo == 5 || c.codigo == 6;
    const std::string versao = antigo ? "v02_05_00" : "v_S_01_03_00";
    const std::string falha = Falha<TnMoxeSocialEventoS1010Bind>(S1010(Inclusao(antigo, false), versao), c.codigo);
    if (c.gravado == 0) {
      EXPECT_EQ(falha, "pois o leiaute do eSocial utilizado no arquivo não é compatível com os leiautes disponíveis "
                       "no sistema.")
          << c.codigo;
      EXPECT_EQ(nMoxSingletonListaRubrica().Count(), 0);
      continue;
    }
    ASSERT_EQ(falha, "") << c.codigo;
    EXPECT_EQ(static_cast<int>(Unico().VersaoLeiaute), c.gravado) << c.codigo;
    EXPECT_EQ(Unico().CodIncIRRF, antigo ? "09" : "9") << c.codigo;
    EXPECT_EQ(Unico().CodIncSind, antigo ? "11" : "") << c.codigo;
  }
}

// The operation is the element under infoRubrica: an alteration whose
// description says "inclusao" is still an alteration, an exclusion is read
// as one whatever its texts say.
TEST_P(LeitoresS1010, OperacaoPeloElementoENovaValidade) {
  const std::string altNova =
      S1010("<alteracao>" + Ide("2024-01") + Dados("Correção da inclusao de março", false, true) +
            "<novaValidade><iniValid>2024-06</iniValid></novaValidade></alteracao>");
  ASSERT_EQ(ErrosXSD(altNova, 12), "");
  Rodar<TnMoxeSocialEventoS1010Bind>(altNova, 12);
  EXPECT_EQ(Unico().TipoXML, TnTipoXMLImportacao::Alteracao);
  EXPECT_EQ(Unico().IniValid, pl::EncodeDate(2024, 6, 1));
  EXPECT_EQ(Unico().DscRubr, "Correção da inclusao de março");
  EXPECT_EQ(TnMoxeSocialEventoS1010Leitor::Chave(Unico()), "1R10001/06/20242");

  TnInstanciaListaRubrica::Liberar();
  Rodar<TnMoxeSocialEventoS1010Bind>(S1010("<alteracao>" + Ide("2024-01") + Dados("X", false, true) +
                                           "<novaValidade><iniValid></iniValid></novaValidade></alteracao>"),
                                     12);
  EXPECT_EQ(Unico().IniValid, pl::EncodeDate(2024, 1, 1));  // empty new validity: the rubric's own

  TnInstanciaListaRubrica::Liberar();
  const std::string exc = S1010("<exclusao>" + Ide("2023-02", "alteracao") + "</exclusao>");
  ASSERT_EQ(ErrosXSD(exc, 12), "");
  Rodar<TnMoxeSocialEventoS1010Bind>(exc, 12);
  const auto& e = Unico();
  EXPECT_EQ(e.TipoXML, TnTipoXMLImportacao::Exclusao);
  EXPECT_EQ(e.CodRubr, "alteracao");
  EXPECT_EQ(e.IniValid, pl::EncodeDate(2023, 2, 1));
  EXPECT_EQ(e.DscRubr, "");
  EXPECT_EQ(e.NatRubr, 0);
  EXPECT_EQ(e.CodIncIRRF, "");
  EXPECT_EQ(TnMoxeSocialEventoS1010Leitor::Chave(e), "1alteracao01/02/20233");

  // A start of validity that is not a year and month gives 0.
  for (const char* inicio : {"2024-03-05", "2024/03", "2024-13", ""}) {
    TnInstanciaListaRubrica::Liberar();
    Rodar<TnMoxeSocialEventoS1010Bind>(S1010(Inclusao(false, true, inicio)), 12);
    EXPECT_EQ(Unico().IniValid, 0) << inicio;
  }

  // None of the three: the file fails, registered under its path.
  TnInstanciaListaRubrica::Liberar();
  EXPECT_EQ(Falha<TnMoxeSocialEventoS1010Bind>(S1010(""), 12),
            "Não foi possível carregar o XML: a.xml Evento: S-1010. O arquivo não traz inclusão, alteração nem "
            "exclusão de rubrica.");
  EXPECT_EQ(nMoxSingletonListaRubrica().Count(), 0);
  ASSERT_EQ(Erros().size(), 1u);
  EXPECT_EQ(Erros()[0]->XMLErro, "/pasta/a.xml");
  EXPECT_EQ(Erros()[0]->Evento, "S-1010");
}

// Two files of one key and processing time: the later stays; different
// processing times: both. An employer of no company fails the file.
TEST_P(LeitoresS1010, ChaveDaListaEEmpregadorSemEmpresa) {
  const std::string xml = S1010(Inclusao());
  Rodar<TnMoxeSocialEventoS1010Bind>(EnvelopeDownload(xml), 12, "a.xml", true);
  Rodar<TnMoxeSocialEventoS1010Bind>(EnvelopeDownload(xml), 12, "b.xml", true);
  EXPECT_EQ(Unico().NomeArquivo, "b.xml");
  Rodar<TnMoxeSocialEventoS1010Bind>(EnvelopeDownload(xml, "2024-04-02T08:15:01-03:00"), 12, "c.xml", true);
  EXPECT_EQ(nMoxSingletonListaRubrica().Count(), 2);

  TnInstanciaListaRubrica::Liberar();
  std::string outra = xml;
  outra.replace(outra.find("12345678<"), 8, "55555555");
  EXPECT_EQ(Falha<TnMoxeSocialEventoS1010Bind>(EnvelopeDownload(outra), 12, true),
            "Não foi possível carregar o XML: a.xml Evento: S-1010. Nenhuma empresa cadastrada possui o empregador "
            "de inscrição 55555555.");
  EXPECT_EQ(nMoxSingletonListaRubrica().Count(), 0);
  EXPECT_EQ(Erros().size(), 1u);

  // A manual import of another company's file: the warning, nothing listed.
  outra.replace(outra.find("55555555"), 8, "98765432");
  EXPECT_EQ(Falha<TnMoxeSocialEventoS1010Bind>(outra, 12), "");
  EXPECT_EQ(nMoxSingletonListaRubrica().Count(), 0);
  EXPECT_NE(avisos_.ParaTexto().find("a.xml Evento: S-1010. CNPJ do empregador é diferente"), std::string::npos);
}

// The read rubric staged through the list.
TEST_P(LeitoresS1010, LidaEGravadaPelaLista) {
  diretorio_ = pasta_.string() + "/";
  GravarArq(pasta_ / "r.xml", EnvelopeDownload(S1010(Inclusao())));
  Rodar<TnMoxeSocialEventoS1010Bind>(LerArq(pasta_ / "r.xml"), 12, "r.xml", true);
  nMoxSingletonListaRubrica().SetAvisos(&avisos_);
  nMoxSingletonListaRubrica().Persistir();
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLRUBRICARELAC"), 1) << avisos_.ParaTexto();
  EXPECT_EQ(Texto("SELECT CODRUBR FROM IMPXMLRUBRICARELAC"), "R100");
  EXPECT_TRUE(fs::exists(pasta_ / "Importados" / "r.xml"));
}

INSTANTIATE_TEST_SUITE_P(Firebird, LeitoresS1010, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, LeitoresS1010, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
