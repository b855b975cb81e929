// The electronic income statements on the embedded Firebird database, and
// the typed element layer of the documents.
#include <gtest/gtest.h>

#include "staffdesk/declarations/income-statement/nXmlBindInformePlanoSaude.h"
#include "staffdesk/declarations/income-statement/nXmlBindInformeRendimentosFontePagadora.h"
#include "staffdesk/tests/support/CasosInformeRendimentos.h"

namespace {

class InformeRendFb : public teste_informe_rend::CasosInformeRendimentos {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_INFORME_REND(InformeRendFb)

using namespace staffdesk;

// The values are written, saved as text, loaded into a second document and read back, so both the
// setters and the getters are exercised.
TEST(InformeRendXmlBind, ValoresReservadosVaziosEZero) {
  pl::TnXMLDocument doc;
  auto raiz = informe_rendimentos::NovoDocumentoInformeRendimentos(doc);
  auto h = raiz.GetHeader();
  h.SetNomeBeneficiario("A & B <C>");
  h.SetCpfBeneficiario("");
  h.SetAnoExercicio(2024);
  auto item = raiz.GetListaRendimentosTributaveisRecebidosPessoaJuridica().Add();
  // A zero is written as "0,00" and not left out, so it can be told from a value that was never
  // set.
  item.SetDecimoTerceiro(xmlbind::FormatarValor(0));
  pl::TnXMLDocument lido;
  lido.LoadFromText(doc.SaveToText());
  auto raizLida = informe_rendimentos::TXMLInformeRendimentosFontePagadora(lido.DocumentElement());
  EXPECT_EQ(raizLida.GetHeader().GetNomeBeneficiario(), "A & B <C>");
  EXPECT_EQ(raizLida.GetHeader().GetAnoExercicio(), 2024);
  // An empty text still creates its element. The getter returns "" for an empty element and for
  // one never written, so only a look at the node separates the two.
  EXPECT_TRUE(lido.Node("informeRendimentosFontePagadora/header/cpfBeneficiario"));
  EXPECT_EQ(raizLida.GetHeader().GetCpfBeneficiario(), "");
  EXPECT_EQ(raizLida.GetHeader().GetNomeFontePagadora(), "");  // never written
  EXPECT_EQ(raizLida.GetListaRendimentosTributaveisRecebidosPessoaJuridica().Item(0).GetDecimoTerceiro(), "0,00");
  EXPECT_NE(doc.SaveToText(true).find("<nomeBeneficiario>A &amp; B &lt;C&gt;</nomeBeneficiario>"),
            std::string::npos);
}

// Each Add on the outer collection opens another listaPensaoAlimenticiaRRA element beside the
// first, and the items go inside it. Both lists must follow the plain values of the entry.
TEST(InformeRendXmlBind, DuasListasPensaoRRADepoisDosValores) {
  pl::TnXMLDocument doc;
  auto raiz = informe_rendimentos::NovoDocumentoInformeRendimentos(doc);
  auto rra = raiz.GetListaRendimentosRecebidosAcumuladamente().Add();
  rra.SetValorRRAMolestiaGrave("0,00");
  auto l1 = rra.GetListaPensaoAlimenticiaRRA().Add();
  l1.Add().SetValorPago("1,00");
  auto l2 = rra.GetListaPensaoAlimenticiaRRA().Add();
  l2.Add().SetValorPago("2,00");
  // Insert(0) puts the item ahead of the existing one, so the second list reads 3,00 and then
  // 2,00.
  l2.Insert(0).SetValorPago("3,00");
  EXPECT_EQ(rra.GetListaPensaoAlimenticiaRRA().Count(), 2);
  EXPECT_NE(doc.SaveToText(true).find(
                "<valorRRAMolestiaGrave>0,00</valorRRAMolestiaGrave><listaPensaoAlimenticiaRRA><itemPensaoAlimenticiaRRA>"
                "<valorPago>1,00</valorPago></itemPensaoAlimenticiaRRA></listaPensaoAlimenticiaRRA>"
                "<listaPensaoAlimenticiaRRA><itemPensaoAlimenticiaRRA><valorPago>3,00</valorPago>"
                "</itemPensaoAlimenticiaRRA><itemPensaoAlimenticiaRRA><valorPago>2,00</valorPago>"),
            std::string::npos)
      << doc.SaveToText(true);
}

TEST(InformeRendXmlBind, PlanoSemPagamentosSoCabecalho) {
  pl::TnXMLDocument doc;
  auto raiz = informe_plano_saude::NovoDocumentoInformePlanoSaude(doc);
  raiz.GetHeader().SetAnoCalendario(2023);
  // Lists that were never touched leave no empty elements behind; only the header appears.
  EXPECT_EQ(raiz.XML(), "<informePlanoSaude><header><anoCalendario>2023</anoCalendario></header></informePlanoSaude>");
}

// Values use a decimal comma, two places and no thousands separator. A half moves away from zero,
// -12.345 to -12,35, and a negative that rounds to zero loses its sign.
TEST(InformeRendXmlBind, FormasDosValores) {
  EXPECT_EQ(xmlbind::FormatarValor(1234.5), "1234,50");
  EXPECT_EQ(xmlbind::FormatarValor(1234567.891), "1234567,89");
  EXPECT_EQ(xmlbind::FormatarValor(-12.345), "-12,35");
  EXPECT_EQ(xmlbind::FormatarValor(-0.001), "0,00");
  EXPECT_EQ(xmlbind::FormatarInscricao("11.111.111/0001-91 "), "11111111000191");
  // Accents are removed before the cut, so the limit counts plain letters: "JOAO CEU" cut to 6 is
  // "JOAO C". Cutting the UTF-8 bytes first would lose the "C", since "Ã" takes two bytes.
  EXPECT_EQ(xmlbind::FormatarNome("JOÃO ÇÉU", 6), "JOAO C");
}

}  // namespace
