/*
 * Checks the DCTFWeb helper from three sides: turning dotted paths into XPath, reading nodes and
 * values from a loaded XML, and mapping revenue codes to groups and back. The tests reach the
 * helper through F(), which asks the singleton for its instance at each call, so a document loaded
 * by one call is there for the next. ReleaseInstance ends that shared state, and the fixture calls
 * it after each test so that no document carries over.
 */
#include <gtest/gtest.h>

#include "platform/files/XmlDocument.h"
#include "staffdesk/dctfweb/nmoxFuncaoDCTFWeb.h"

namespace {

struct FuncaoDCTFWeb : ::testing::Test {
  void TearDown() override { TnmoxFuncaoDCTFWebSingleton::ReleaseInstance(); }
  // Fetched anew at each call: a reference kept across ReleaseInstance would point to the old
  // instance.
  TnmoxFuncaoDCTFWeb& F() { return *TnmoxFuncaoDCTFWebSingleton::GetInstance(); }
};

// Steps match on local-name(), so a namespace prefix plays no part. Only the first step searches
// at any depth; each later one must be a direct child of the step before.
TEST_F(FuncaoDCTFWeb, MontarPathUmPassoPorPeca) {
  EXPECT_EQ(TnmoxFuncaoDCTFWeb::MontarPath("infoCRTom"), "//*[local-name()=\"infoCRTom\"]");
  EXPECT_EQ(TnmoxFuncaoDCTFWeb::MontarPath("Reinf.evtTotalContrib.infoTotalContrib.RTom"),
            "//*[local-name()=\"Reinf\"]/*[local-name()=\"evtTotalContrib\"]/*[local-name()=\"infoTotalContrib\"]"
            "/*[local-name()=\"RTom\"]");
}

// A return with two service takers, written with and without a prefix.
constexpr const char* kReinfSemPrefixo =
    "<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/evtTotalContrib/v2_01_02\"><evtTotalContrib>"
    "<infoTotalContrib><RTom><cnpjPrestador>1</cnpjPrestador><infoCRTom><CRTom>116201</CRTom>"
    "<VlrCRTom>10.50</VlrCRTom></infoCRTom><infoCRTom><CRTom>116202</CRTom><VlrCRTom>2.00</VlrCRTom></infoCRTom>"
    "</RTom><RTom><cnpjPrestador>2</cnpjPrestador><infoCRTom><CRTom>116201</CRTom><VlrCRTom>7.00</VlrCRTom>"
    "</infoCRTom></RTom></infoTotalContrib></evtTotalContrib></Reinf>";
// Must keep the same values as the constant above, since one loop holds both to the same
// expectations.
constexpr const char* kReinfComPrefixo =
    "<ns2:Reinf xmlns:ns2=\"http://www.reinf.esocial.gov.br/schemas/evtTotalContrib/v2_01_02\"><ns2:evtTotalContrib>"
    "<ns2:infoTotalContrib><ns2:RTom><ns2:cnpjPrestador>1</ns2:cnpjPrestador><ns2:infoCRTom><ns2:CRTom>116201"
    "</ns2:CRTom><ns2:VlrCRTom>10.50</ns2:VlrCRTom></ns2:infoCRTom><ns2:infoCRTom><ns2:CRTom>116202</ns2:CRTom>"
    "<ns2:VlrCRTom>2.00</ns2:VlrCRTom></ns2:infoCRTom></ns2:RTom><ns2:RTom><ns2:cnpjPrestador>2</ns2:cnpjPrestador>"
    "<ns2:infoCRTom><ns2:CRTom>116201</ns2:CRTom><ns2:VlrCRTom>7.00</ns2:VlrCRTom></ns2:infoCRTom></ns2:RTom>"
    "</ns2:infoTotalContrib></ns2:evtTotalContrib></ns2:Reinf>";

TEST_F(FuncaoDCTFWeb, PrefixadoESemPrefixoLidosIgual) {
  for (const char* xml : {kReinfSemPrefixo, kReinfComPrefixo}) {
    // The second pass loads over the first document; toms must again be 2, not 4.
    F().CarregarXML(xml);
    const auto toms = F().CarregarNodes("Reinf.evtTotalContrib.infoTotalContrib.RTom");
    // ASSERT rather than EXPECT, because toms[0] and toms[1] are indexed below.
    ASSERT_EQ(toms.size(), 2u) << xml;
    // Below one node only its own descendants count.
    const auto infos = F().CarregarNodes(toms[0], "infoCRTom");
    // The document has three infoCRTom, two of them under the first taker.
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(F().ValorNode(infos[1], "CRTom"), "116202");
    EXPECT_EQ(F().ValorNode(infos[1], "VlrCRTom"), "2.00");
    EXPECT_EQ(F().ValorNode(toms[1], "infoCRTom.VlrCRTom"), "7.00");
    // Without a node the whole document is searched and the first match wins: "1", not the second
    // taker's "2".
    EXPECT_EQ(F().ValorNode("cnpjPrestador"), "1");
    // A path that selects nothing: empty text, empty list.
    EXPECT_EQ(F().ValorNode("nrRecArqBase"), "");
    EXPECT_TRUE(F().CarregarNodes(toms[1], "nada").empty());
  }
}

TEST_F(FuncaoDCTFWeb, RetornoQueNaoAnalisaLevantaComALinha) {
  try {
    // The closing Reinf on the third line meets an evt still open.
    F().CarregarXML("<Reinf>\n<evt>\n</Reinf>");
    FAIL();
  } catch (const pl::EXMLValor& e) {
    EXPECT_NE(std::string(e.what()).find("linha 3"), std::string::npos) << e.what();
  }
}

TEST_F(FuncaoDCTFWeb, ReleaseInstanceDaUmaInstanciaNovaVazia) {
  TnmoxFuncaoDCTFWebSingleton::ReleaseInstance();  // without an instance: nothing
  F().CarregarXML(kReinfSemPrefixo);
  EXPECT_EQ(F().ValorNode("CRTom"), "116201");
  TnmoxFuncaoDCTFWebSingleton::ReleaseInstance();
  // This call creates the new instance; reading with no document loaded gives empty text, not an
  // exception.
  EXPECT_EQ(F().ValorNode("CRTom"), "");
}

TEST_F(FuncaoDCTFWeb, GruposDosCodigos) {
  struct Caso {
    int codigo, categoria, grupo;
    const char* descricao;
  };
  // The category counts when the code itself gives no group: 999999 gives 0 with category 0 but 1
  // with 101. It does not override the code: 113801 with 101 stays in group 2.
  for (const Caso& c : {Caso{108224, 0, 1, "Contribuição Previdenciária Segurados"},
                        Caso{113828, 0, 2, "Contribuição Previdenciária Patronal"},
                        Caso{121323, 0, 3, "Contribuição para Outras Entidades e Fundos"},
                        Caso{165601, 0, 2, "Contribuição Previdenciária Patronal"},
                        Caso{999999, 0, 0, ""}, Caso{999999, 101, 1, "Contribuição Previdenciária Segurados"},
                        Caso{113801, 101, 2, "Contribuição Previdenciária Patronal"}}) {
    const TRecordGrupo g = F().PegarGrupo(c.codigo, c.categoria);
    EXPECT_EQ(g.Codigo, c.grupo) << c.codigo << " " << c.categoria;
    EXPECT_EQ(g.Descricao, c.descricao) << c.codigo << " " << c.categoria;
  }
  EXPECT_EQ(F().PegarGrupoSegurado(109901), 2);
  EXPECT_EQ(F().PegarGrupoSegurado(108222), 1);
  struct CasoT {
    int codigo, grupo;
  };
  // Zero means no group, also for zero and negative codes: 114102 gives 3, -1141 gives 0.
  for (const CasoT& c : {CasoT{109902, 1}, CasoT{164603, 2}, CasoT{164609, 3}, CasoT{117001, 3}, CasoT{108203, 0},
                         CasoT{114102, 3}, CasoT{164622, 3}, CasoT{113802, 0}, CasoT{0, 0}, CasoT{-1141, 0}})
    EXPECT_EQ(F().PegarGrupoSeguradoTovaris(c.codigo), c.grupo) << c.codigo;
}

TEST_F(FuncaoDCTFWeb, CodigoDeReceitaPorCategoriaEClassificacao) {
  struct Caso {
    int tipo, categoria, classif, indicador, codigo;
  };
  // With category 101 and classification 99, indicator 2 turns 108201 into 108221. Category 102
  // under classification 13 gives 109901 for both indicators. Combinations without a code give 0.
  for (const Caso& c : {Caso{1, 101, 99, 1, 108201}, Caso{1, 101, 99, 2, 108221}, Caso{1, 101, 4, 1, 0},
                        Caso{1, 101, 80, 1, 109902}, Caso{1, 102, 13, 1, 109901}, Caso{1, 102, 13, 2, 109901},
                        Caso{1, 102, 99, 1, 108202}, Caso{1, 102, 99, 2, 108222}, Caso{1, 701, 99, 1, 0},
                        Caso{2, 701, 13, 1, 113802}, Caso{2, 701, 13, 2, 113822}, Caso{2, 202, 1, 1, 113801},
                        Caso{2, 202, 1, 2, 113821}, Caso{2, 701, 99, 1, 0}, Caso{3, 101, 99, 1, 0}}) {
    const TRecordGrupo r =
        F().PegarCodigoReceita(c.tipo, c.categoria, c.classif, static_cast<std::uint8_t>(c.indicador));
    EXPECT_EQ(r.Codigo, c.codigo) << c.tipo << " " << c.categoria << " " << c.classif << " " << c.indicador;
    // Only the code is filled here, unlike PegarGrupo, which also returns the description.
    EXPECT_TRUE(r.Descricao.empty());
  }
}

}  // namespace
