/*
 * Implements how typed elements reach their children and how values become document text. Reading
 * goes through Valor and creates nothing, while writing goes through Filho, which finds or creates
 * the child. The two NovoDocumento functions create the root from which the getters descend.
 */
#include "staffdesk/declarations/income-statement/nXmlBindComum.h"

#include <cmath>
#include <algorithm>
#include <cstdio>

#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "staffdesk/declarations/income-statement/nXmlBindInformePlanoSaude.h"
#include "staffdesk/declarations/income-statement/nXmlBindInformeRendimentosFontePagadora.h"

namespace staffdesk::xmlbind {

// A missing, blank or non-numeric child reads as 0.
int TXMLNode::ValorInteiro(std::string_view nome) const {
  return pl::StrToIntDef(pl::Trim(Valor(nome)), 0);
}

// Looking up before adding keeps repeated writes on one child, and the order of first writes
// becomes the order in the XML.
pl::TnXMLNode TXMLNode::Filho(std::string_view nome) {
  pl::TnXMLNode c = n_.ChildNode(nome);
  return c ? c : n_.AddChild(nome);
}

std::string FormatarValor(double valor) {
  // Rounding precedes the zero test, so -0.004 gives "0,00".
  double v = pl::RoundValor(valor, 2);
  if (v == 0) v = 0;  // no "-0,00"
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  std::string s = buf;
  const auto ponto = s.find('.');
  if (ponto != std::string::npos) s[ponto] = ',';
  return s;
}

std::string FormatarInscricao(std::string_view inscricao) {
  std::string r;
  for (char c : inscricao)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

std::string FormatarNome(std::string_view nome, int maximo) {
  const std::string s = pl::LimparAcentuacao(nome);
  if (maximo <= 0) return s;
  // cut by characters, not bytes (a sign left by the accents' removal may be
  // more than one byte)
  std::size_t i = 0;
  int n = 0;
  while (i < s.size() && n < maximo) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length of a UTF-8 character, so the cut falls between characters.
    i += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    ++n;
  }
  // A truncated last character can carry i past the end.
  return s.substr(0, std::min(i, s.size()));
}

}  // namespace staffdesk::xmlbind


namespace staffdesk::informe_rendimentos {
TXMLInformeRendimentosFontePagadora NovoDocumentoInformeRendimentos(pl::TnXMLDocument& documento) {
  return TXMLInformeRendimentosFontePagadora(documento.CreateDocumentElement("informeRendimentosFontePagadora"));
}
}  // namespace staffdesk::informe_rendimentos

namespace staffdesk::informe_plano_saude {
TXMLInformePlanoSaude NovoDocumentoInformePlanoSaude(pl::TnXMLDocument& documento) {
  return TXMLInformePlanoSaude(documento.CreateDocumentElement("informePlanoSaude"));
}
}  // namespace staffdesk::informe_plano_saude
