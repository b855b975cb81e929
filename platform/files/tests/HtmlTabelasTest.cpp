#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files/HtmlTabelas.h"

using namespace pl;

namespace {

TEST(HtmlTabelas, ElementoPorIdComAninhamento) {
  TnDocumentoHtml doc(
      "<html><!-- <div id=\"alvo\">comentário</div> -->"
      "<div id='fora'><div id=\"alvo\" class=x>a<div>b<br>c</div><img src=\"i.png\"/>d</div>e</div>"
      "<p id=\"aberto\">sem fim");
  EXPECT_EQ(UtilHtml::getElementById(doc, "alvo"),
            "<div id=\"alvo\" class=x>a<div>b<br>c</div><img src=\"i.png\"/>d</div>");
  EXPECT_EQ(UtilHtml::getElementById(doc, "fora").substr(0, 15), "<div id='fora'>");
  EXPECT_EQ(UtilHtml::getElementById(doc, "aberto"), "<p id=\"aberto\">sem fim");
  EXPECT_EQ(UtilHtml::getElementById(doc, "ALVO"), "");  // ids are exact
  EXPECT_EQ(UtilHtml::getElementById(doc, "nenhum"), "");
}

// Matches in document order, the text up to the next closing tag of the
// same name, names compared ignoring case; a tag never closed is skipped.
TEST(HtmlTabelas, AnalisadorReportaTagsNaOrdem) {
  TJvHTMLParser p;
  p.AdicionarCondicao("SPAN");
  p.AdicionarCondicao("TD");
  auto r = p.Analisar("<tr><TD class=\"c\"><span title='um &amp; dois'>1</span></td>"
                      "<td><Span>2</SPAN> <span/></td><span>solto");
  std::vector<std::string> obtido;
  for (const auto& m : r) obtido.push_back(m.Tag + ":" + m.Texto);
  EXPECT_EQ(obtido, (std::vector<std::string>{"TD:<span title='um &amp; dois'>1</span>", "SPAN:1",
                                              "TD:<Span>2</SPAN> <span/>", "SPAN:2"}));
  ASSERT_EQ(r[1].Atributos.size(), 1u);
  EXPECT_EQ(r[1].Atributos[0].first, "title");
  EXPECT_EQ(r[1].Atributos[0].second, "um & dois");
  EXPECT_EQ(r[1].Informacao, "<span title='um &amp; dois'>");
  EXPECT_EQ(r[1].Linha, "<span title='um &amp; dois'>1</span>");
}

TEST(HtmlTabelas, EntidadesViramTexto) {
  EXPECT_EQ(TJvStrToHtml::HtmlToText("a &lt;b&gt; &quot;c&quot; &#39;d&#x27; &amp;amp; &eacute; & x;"),
            "a <b> \"c\" 'd' &amp; &eacute; & x;");
  EXPECT_EQ(TJvStrToHtml::HtmlToText("Jos&#201;&nbsp;"), "JosÉ\xC2\xA0");
}

}  // namespace
