/*
 * Exercises the XML wrapper through its public calls: documents come from literal text, from files
 * in a temporary directory or from a node of another document, and are then read back by path,
 * XPath or local name. The number and date conversions run over tables of cases in which accepted
 * and refused inputs share one loop. Each test builds its own document, so the tests do not depend
 * on their order. Expected texts are UTF-8, except where Latin-1 bytes are written as escapes.
 */
#include "platform/files/XmlDocument.h"

#include <gtest/gtest.h>

#include "platform/core/DateUtils.h"
#include "platform/files/FileUtils.h"
#include "platform/files/tests/TempDir.h"

using namespace pl;

namespace {
// The repeated dep, the empty estCiv, the non-numeric racaCor, the comma in vrErrado and the
// prefixed ns2:extra each serve an assertion below. The vinculo subtree is also spelled out in the
// expected text of the LoadFromNode test, so a change to it must be made in both places.
const char* kEvento = R"(<?xml version="1.0" encoding="UTF-8"?>
<eSocial xmlns="http://www.esocial.gov.br/schema/evt/evtAdmissao/v_S_01_02_00">
  <evtAdmissao Id="ID1">
    <ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>
    <trabalhador><nmTrab>José da Silva</nmTrab><estCiv></estCiv><racaCor>x</racaCor></trabalhador>
    <vinculo>
      <remuneracao><vrSalFx>2500.5</vrSalFx><vrErrado>2500,50</vrErrado></remuneracao>
      <dep><nmDep>A</nmDep></dep><dep><nmDep>B</nmDep></dep>
    </vinculo>
    <ns2:extra xmlns:ns2="urn:x">sim</ns2:extra>
  </evtAdmissao>
</eSocial>)";
}  // namespace

// From the document a path starts with the root element's name, while from a node it starts among
// that node's children. Both "/" and "." separate the steps, and a missing step gives a null node
// or the caller's default instead of an exception.
TEST(XmlDocument, PathsAttributesAndChildren) {
  TnXMLDocument doc;
  doc.LoadFromText(kEvento);
  TnXMLNode evt = doc.Node("eSocial/evtAdmissao");
  ASSERT_FALSE(evt.IsNull());
  EXPECT_EQ(evt.Attribute("Id"), "ID1");
  EXPECT_EQ(evt.Attribute("Nada", "def"), "def");
  EXPECT_EQ(evt.Value("ideEmpregador/nrInsc"), "12345678");
  EXPECT_EQ(evt.Value("trabalhador.nmTrab"), "José da Silva");
  EXPECT_EQ(evt.Value("trabalhador/naoHa", "?"), "?");
  EXPECT_TRUE(evt.Node("trabalhador/naoHa").IsNull());
  EXPECT_EQ(evt.Value("extra"), "sim");  // prefix ignored when the path has none
  auto deps = evt.Node("vinculo").ChildNodes("dep");
  ASSERT_EQ(deps.size(), 2u);
  EXPECT_EQ(deps[1].Value("nmDep"), "B");
  EXPECT_EQ(deps[1].Parent().NodeName(), "vinculo");
  // The node's XML text serves the literal tag test of optional elements.
  EXPECT_NE(evt.Node("trabalhador").Xml().find("<racaCor>x</racaCor>"), std::string::npos);
  // The root's name is compared as well, so a correct second step under a wrong first one finds
  // nothing.
  EXPECT_TRUE(doc.Node("outraRaiz/evtAdmissao").IsNull());
}

// A value is told apart from an element that is absent, empty or unreadable.
TEST(XmlDocument, NumbersTellUnreadableFromValue) {
  TnXMLDocument doc;
  doc.LoadFromText(kEvento);
  TnXMLNode evt = doc.Node("eSocial/evtAdmissao");
  struct Case {
    const char* path;
    bool legivel;
    double valor;
  } cases[] = {
      {"ideEmpregador/tpInsc", true, 1},     {"vinculo/remuneracao/vrSalFx", true, 2500.5},
      {"vinculo/remuneracao/vrErrado", false, 0}, {"trabalhador/estCiv", false, 0},
      {"trabalhador/racaCor", false, 0},     {"trabalhador/ausente", false, 0},
  };
  for (const auto& c : cases) {
    // No case expects -1, so a readable case passes only if TryGetNumber really stored its result.
    double d = -1;
    EXPECT_EQ(evt.TryGetNumber(c.path, d), c.legivel) << c.path;
    if (c.legivel) {
      EXPECT_DOUBLE_EQ(d, c.valor) << c.path;
      EXPECT_DOUBLE_EQ(evt.GetNumber(c.path), c.valor) << c.path;
    } else {
      EXPECT_DOUBLE_EQ(evt.GetNumberDef(c.path, 0), 0) << c.path;
      // GetNumber must raise exactly where TryGetNumber returned false. ADD_FAILURE records the
      // failure and goes on, so the remaining cases still run.
      try {
        evt.GetNumber(c.path);
        ADD_FAILURE() << c.path << ": no error";
      } catch (const EXMLValor& e) {
        // The message must name the last element: for "vinculo/remuneracao/vrErrado" the text
        // after the last slash is "vrErrado".
        const std::string last = std::string(c.path).substr(std::string(c.path).rfind('/') + 1);
        EXPECT_NE(std::string(e.what()).find(last), std::string::npos) << e.what();
      }
    }
  }
  std::int64_t n = 0;
  EXPECT_TRUE(evt.TryGetInteger("ideEmpregador/nrInsc", n));
  EXPECT_EQ(n, 12345678);
  // 2500.5 has a fraction, so reading it as an integer is refused rather than rounded.
  EXPECT_FALSE(evt.TryGetInteger("vinculo/remuneracao/vrSalFx", n));
  EXPECT_EQ(evt.GetIntegerDef("trabalhador/racaCor", 7), 7);
}

TEST(XmlDocument, BadDocumentGivesItsPosition) {
  TnXMLDocument doc;
  try {
    // The closing tag of a arrives on the second line while b is still open, so lines are counted
    // from 1.
    doc.LoadFromText("<a>\n<b></a>");
    ADD_FAILURE() << "no error";
  } catch (const EXMLValor& e) {
    EXPECT_NE(std::string(e.what()).find("linha 2"), std::string::npos) << e.what();
  }
  TempDir dir;
  // EXPECT_THROW also accepts classes derived from Exception, so the exact type raised for an
  // absent file is left open.
  EXPECT_THROW(doc.LoadFromFile(dir.File("nao.xml")), Exception);
}

TEST(XmlDocument, WritesAndReadsBackIncludingLatin1Files) {
  TempDir dir;
  TnXMLDocument doc;
  TnXMLNode root = doc.CreateDocumentElement("DSImpCEValor");
  root.SetAttribute("versao", "1");
  TnXMLNode ce = root.AddChild("CE");
  // The ampersand has to be escaped on writing and restored on reading, and the accents must
  // survive the trip through the file.
  ce.AddChild("Nome", "Conceição & Filhos");
  ce.AddChild("Valor", "12.50");
  doc.SaveToFile(dir.Path() + "\\saida.xml");
  TnXMLDocument lido;
  lido.LoadFromFile(dir.File("saida.xml"));
  EXPECT_EQ(lido.Node("DSImpCEValor/CE/Nome").Text(), "Conceição & Filhos");
  EXPECT_EQ(lido.DocumentElement().Attribute("versao"), "1");
  EXPECT_DOUBLE_EQ(lido.DocumentElement().GetNumber("CE/Valor"), 12.5);

  // A file declared ISO-8859-1 is read into UTF-8.
  GravarConteudoEmArquivo(dir.File("latin.xml"),
                          "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r><n>Jo\xE3o</n></r>");
  // The object already holds a document, which this load has to replace. The byte E3 followed by
  // "o" is not valid UTF-8, so the text comes out right only if the declared encoding is followed.
  lido.LoadFromFile(dir.File("latin.xml"));
  EXPECT_EQ(lido.Node("r/n").Text(), "João");
}

TEST(XmlConversions, DatesAndAmounts) {
  const TDateTime d = EncodeDate(2024, 3, 5);
  // The date-only reader drops a time part and takes a bare year and month as the first of that
  // month, but refuses a day the month does not have and the day-first order.
  struct DateCase {
    const char* text;
    bool comHora;
    bool erro;
    TDateTime esperado;  // -1: Null/Empty
  } datas[] = {
      {"2024-03-05", false, false, d},
      {"2024-03-05T14:07:09", false, false, d},
      {"2024-03", false, false, EncodeDate(2024, 3, 1)},
      {"", false, false, -1},
      {"2024-02-30", false, true, 0},
      {"05/03/2024", false, true, 0},
      {"2024-03-05T14:07:09-03:00", true, false, d + EncodeTime(14, 7, 9)},
      {"2024-03-05T14:07:09.123Z", true, false, d + EncodeTime(14, 7, 9)},
      {"", true, false, -1},
      {"2024-03-05T25:00:00", true, true, 0},
  };
  for (const auto& c : datas) {
    // Both converters have the same signature, so one loop can call either through a pointer.
    auto f = c.comHora ? &GetDateTimeFromXML : &GetDateFromXML;
    if (c.erro) {
      EXPECT_THROW(f(Variant(c.text)), EConvertError) << c.text;
      continue;
    }
    Variant v = f(Variant(c.text));
    // An empty text gives Null from the date reader and Empty from the date-time reader; IsClear
    // has to hold for both.
    if (c.esperado < 0) {
      EXPECT_TRUE(v.IsClear()) << c.text;
      EXPECT_EQ(c.comHora ? v.IsEmpty() : v.IsNull(), true) << c.text;
    } else {
      EXPECT_EQ(v.Type(), VarType::Date) << c.text;
      // TDateTime counts days, so 1e-9 allows about 0.09 ms. That is tight enough to show that the
      // fraction .123 is dropped and that the offset -03:00 does not shift the time.
      EXPECT_NEAR(v.AsDateTime(), c.esperado, 1e-9) << c.text;
    }
  }
  // Four decimals are kept and the fifth rounds: truncation would give 1234.5678.
  EXPECT_DOUBLE_EQ(GetCurrencyFromXML(Variant("1234.56789")), 1234.5679);
  EXPECT_DOUBLE_EQ(GetCurrencyFromXML(Variant("-0.5")), -0.5);
  EXPECT_DOUBLE_EQ(GetCurrencyFromXML(Variant("")), 0);
  EXPECT_THROW(GetCurrencyFromXML(Variant("12,50")), EConvertError);
}

TEST(XmlDocument, XPathByLocalNameIgnoresPrefixes) {
  // Both texts put the same tree in the namespace urn:r, one by default and one by prefix. In
  // XPath 1.0 an unprefixed name matches only elements without a namespace, hence local-name().
  const char* semPrefixo = "<Reinf xmlns=\"urn:r\"><evt><RTom><infoCRTom><CRTom>1</CRTom></infoCRTom>"
                           "<infoCRTom><CRTom>2</CRTom></infoCRTom></RTom></evt></Reinf>";
  const char* comPrefixo = "<r:Reinf xmlns:r=\"urn:r\"><r:evt><r:RTom><r:infoCRTom><r:CRTom>1</r:CRTom>"
                           "</r:infoCRTom><r:infoCRTom><r:CRTom>2</r:CRTom></r:infoCRTom></r:RTom></r:evt></r:Reinf>";
  for (const char* xml : {semPrefixo, comPrefixo}) {
    TnXMLDocument doc;
    doc.LoadFromText(xml);
    auto infos = doc.SelectNodes("//*[local-name()=\"RTom\"]/*[local-name()=\"infoCRTom\"]");
    // ASSERT stops the test here, because the indexing below would run past the end of a shorter
    // list.
    ASSERT_EQ(infos.size(), 2u) << xml;
    // Relative to a node: only its own descendants.
    EXPECT_EQ(infos[1].SelectSingleNode(".//*[local-name()=\"CRTom\"]").Text(), "2");
    EXPECT_EQ(infos[0].SelectNodes(".//*[local-name()=\"CRTom\"]").size(), 1u);
    EXPECT_TRUE(doc.SelectSingleNode("//*[local-name()=\"nada\"]").IsNull());
  }
  TnXMLDocument doc;
  doc.LoadFromText(semPrefixo);
  // A malformed expression raises instead of giving an empty list, which would look like a search
  // without matches.
  EXPECT_THROW(doc.SelectNodes("//*[local-name()="), EXMLValor);
}

TEST(XmlDocument, FindElementIsTheFirstByLocalNameInDocumentOrder) {
  const char* xml = "<r:a xmlns:r=\"urn:r\"><r:b><r:c>1</r:c></r:b><c>2</c><d><c>3</c><e>4</e></d><e/></r:a>";
  TnXMLDocument doc;
  doc.LoadFromText(xml);
  const TnXMLNode raiz = doc.DocumentElement();
  const TnXMLNode d = raiz.ChildNode("d");
  // (context, local name, expected text or "-" for none)
  const struct {
    TnXMLNode contexto;
    const char* nome;
    const char* texto;
  } casos[] = {
      {raiz, "c", "1"},   // the prefixed one nested first comes before the later sibling
      {raiz, "e", "4"},   // deeper but earlier in the document
      {d, "c", "3"},      // only below the context
      {d, "b", "-"},      // not among the context's own
      {raiz, "r:c", "-"}, // the name without its prefix is compared
      {raiz, "x", "-"},
      {TnXMLNode(), "c", "-"},
  };
  for (const auto& c : casos) {
    const TnXMLNode n = c.contexto.FindElement(c.nome);
    // A null node is turned into "-" before Text is called, which keeps "not found" apart from an
    // element that is found but empty, such as the last e.
    EXPECT_EQ(n.IsNull() ? std::string("-") : n.Text(), c.texto) << c.nome;
  }
  // The context itself counts, as "//*" over a copy of it would find it.
  EXPECT_EQ(d.FindElement("d"), d);
  EXPECT_EQ(raiz.FindElement("a"), raiz);
}

TEST(XmlDocument, LoadFromNodeCopiesTheElementOutOfItsDocument) {
  TnXMLDocument copia;
  {
    TnXMLDocument origem;
    origem.LoadFromText(kEvento);
    copia.LoadFromNode(origem.Node("eSocial/evtAdmissao/vinculo"));
  }  // the copy outlives the document it came from
  // The expected text has neither the line breaks and indentation of kEvento nor the default
  // namespace that vinculo inherits from eSocial.
  EXPECT_EQ(copia.SaveToText(true),
            "<?xml version=\"1.0\"?><vinculo><remuneracao><vrSalFx>2500.5</vrSalFx><vrErrado>2500,50</vrErrado>"
            "</remuneracao><dep><nmDep>A</nmDep></dep><dep><nmDep>B</nmDep></dep></vinculo>");
  // With two dep elements in the copy, the path takes the first.
  EXPECT_EQ(copia.Node("vinculo/dep/nmDep").Text(), "A");
  // Loading a null node empties the document instead of keeping the previous copy.
  copia.LoadFromNode(TnXMLNode());
  EXPECT_TRUE(copia.DocumentElement().IsNull());
}

namespace {

TEST(XmlDocumentLatin1, OneElementPerLineInCrLfWithAccentsInLatin1) {
  pl::TnXMLDocument doc;
  pl::TnXMLNode raiz = doc.CreateDocumentElement("a");
  raiz.AddChild("b", "S\xC3\xA3o Jo\xC3\xA3o");     // precomposed
  // The letter e plus U+0301 becomes the single byte E9. Latin-1 has no Ł or ź, so these fall back
  // to their base letters and the word is written as "Lodz".
  raiz.AddChild("c", "Jose\xCC\x81 \xC5\x81od\xC5\xBA");  // combining accent after a letter; Extended-A
  // A line break inside a text is also written as CR LF, like those between elements.
  raiz.AddChild("d", "linha\nsegunda");
  EXPECT_EQ(doc.SaveToTextLatin1("  "),
            "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<a>\r\n  <b>S\xE3o Jo\xE3o</b>\r\n"
            "  <c>Jos\xE9 Lodz</c>\r\n  <d>linha\r\nsegunda</d>\r\n</a>\r\n");
}

}  // namespace
