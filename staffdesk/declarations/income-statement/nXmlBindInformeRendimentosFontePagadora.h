/*
 * Maps the elements of the income statement to typed handles. From the root, a getter finds or
 * creates the header or a list, Add() on the list appends an item, and the item's setters write
 * its value children. Elements appear in the order in which they are first asked for or written,
 * not in the order of declaration here, so the caller's sequence shapes the document. Amounts,
 * registrations and months are plain text that the setters store without formatting or checking.
 */
#pragma once
// The income statement of a paying source for one beneficiary and one base
// year: root informeRendimentosFontePagadora, its header and its ten lists.
#include "staffdesk/declarations/income-statement/nXmlBindComum.h"

namespace staffdesk::informe_rendimentos {

using xmlbind::TXMLNode;

// One per document, reached through GetHeader of the root; it names the paying source, the
// beneficiary and the two years.
class TXMLHeader : public TXMLNode {
 public:
  using TXMLNode::TXMLNode;
  // Registrations are text because a number would lose leading zeros. The years go through the
  // integer accessors, so a year never written reads as 0, the same as one written as 0.
  XMLBIND_TEXTO(CpfCnpjFontePagadora, "cpfCnpjFontePagadora")
  XMLBIND_TEXTO(NomeFontePagadora, "nomeFontePagadora")
  XMLBIND_TEXTO(CpfBeneficiario, "cpfBeneficiario")
  XMLBIND_TEXTO(NomeBeneficiario, "nomeBeneficiario")
  XMLBIND_INTEIRO(AnoExercicio, "anoExercicio")
  XMLBIND_INTEIRO(AnoCalendario, "anoCalendario")
};

// Taxable income received from a legal entity; its four values are amounts in text form.
class TXMLItemRendimentosTributaveisRecebidosPessoaJuridica : public TXMLNode {
 public:
  using TXMLNode::TXMLNode;
  // The setters take text as it comes, so an amount should pass through FormatarValor first:
  // 980.456 becomes "980,46". An amount never set leaves no element at all, which differs from one
  // set to "0,00".
  XMLBIND_TEXTO(TotalRendimentoInclusiveFerias, "totalRendimentoInclusiveFerias")
  XMLBIND_TEXTO(ContribuicaoPrevidenciariaOficial, "contribuicaoPrevidenciariaOficial")
  XMLBIND_TEXTO(ImpostoRetidoFonte, "impostoRetidoFonte")
  XMLBIND_TEXTO(DecimoTerceiro, "decimoTerceiro")
};
// The macro fixes the item tag for Add, Insert, Item and Count, so children of the list with
// another name are neither counted nor returned.
XMLBIND_CLASSE_LISTA(TXMLListaRendimentosTributaveisRecebidosPessoaJuridica,
                     TXMLItemRendimentosTributaveisRecebidosPessoaJuridica,
                     "itemRendimentosTributaveisRecebidosPessoaJuridica")

class TXMLItemPrevidenciaComplementar : public TXMLNode {
 public:
  using TXMLNode::TXMLNode;
  // TipoFundo is stored as given; this layer keeps no table of accepted types.
  XMLBIND_TEXTO(CnpjFundo, "cnpjFundo")
  XMLBIND_TEXTO(NomeFundo, "nomeFundo")
  XMLBIND_TEXTO(TipoFundo, "tipoFundo")
  XMLBIND_TEXTO(ValorPagoFundo, "valorPagoFundo")
};
// Each Add() appends a new item even when the same fund is already there, so joining amounts per
// fund is up to the caller.
XMLBIND_CLASSE_LISTA(TXMLListaPrevidenciaComplementar, TXMLItemPrevidenciaComplementar, "itemPrevidenciaComplementar")

class TXMLItemPensaoAlimenticia : public TXMLNode {
 public:
  using TXMLNode::TXMLNode;
  // The regular alimony and its thirteenth-salary part have separate tags, and neither setter adds
  // one to the other.
  XMLBIND_TEXTO(CpfAlimentando, "cpfAlimentando")
  XMLBIND_TEXTO(NomeAlimentando, "nomeAlimentando")
  XMLBIND_TEXTO(ValorPagoPensaoAlimenticia, "valorPagoPensaoAlimenticia")
  XMLBIND_TEXTO(ValorDecimoTerceiroPensaoAlimenticia, "valorDecimoTerceiroPensaoAlimenticia")
};
// Distinct from TXMLListaPensaoAlimenticiaRRA, whose items sit inside an accumulated-income item
// and not under the root's own list.
XMLBIND_CLASSE_LISTA(TXMLListaPensaoAlimenticia, TXMLItemPensaoAlimenticia, "itemPensaoAlimenticia")

class TXMLItemRendimentosIsentosNaoTributaveis : public TXMLNode {
 public:
  using TXMLNode::TXMLNode;
  // The tag valorRendimento recurs in several item classes of this document; the enclosing item
  // tells which income it belongs to.
  XMLBIND_TEXTO(TipoRendimentoIsento, "tipoRendimentoIsento")
  XMLBIND_TEXTO(ValorRendimento, "valorRendimento")
};
XMLBIND_CLASSE_LISTA(TXMLListaRendimentosIsentosNaoTributaveis, TXMLItemRendimentosIsentosNaoTributaveis,
                     "itemRendimentosIsentosNaoTributaveis")

class TXMLItemOutrosRendimentosIsentosNaoTributaveis : public TXMLNode {
 public:
  using TXMLNode::TXMLNode;
  // Here a description identifies the income, where the exempt item above carries a type.
  XMLBIND_TEXTO(DescricaoRendimento, "descricaoRendimento")
  XMLBIND_TEXTO(ValorRendimento, "valorRendimento")
};
XMLBIND_CLASSE_LISTA(TXMLListaOutrosRendimentosIsentosNaoTributaveis, TXMLItemOutrosRendimentosIsentosNaoTributaveis,
                     "itemOutrosRendimentosIsentosNaoTributaveis")

class TXMLItemRendimentosSujeitosTributacaoExclusiva : public TXMLNode {
 public:
  using TXMLNode::TXMLNode;
  // Same shape as the exempt items but with its own type tag, tipoRendimentoTributacaoExclusiva,
  // so the two item classes are not interchangeable.
  XMLBIND_TEXTO(TipoRendimentoTributacaoExclusiva, "tipoRendimentoTributacaoExclusiva")
  XMLBIND_TEXTO(ValorRendimento, "valorRendimento")
};
XMLBIND_CLASSE_LISTA(TXMLListaRendimentosSujeitosTributacaoExclusiva, TXMLItemRendimentosSujeitosTributacaoExclusiva,
                     "itemRendimentosSujeitosTributacaoExclusiva")

class TXMLItemOutrosRendimentosSujeitosTributacaoExclusiva : public TXMLNode {
 public:
  using TXMLNode::TXMLNode;
  // Shares both tags with the other exempt income; only the item and list names keep the two
  // apart.
  XMLBIND_TEXTO(DescricaoRendimento, "descricaoRendimento")
  XMLBIND_TEXTO(ValorRendimento, "valorRendimento")
};
XMLBIND_CLASSE_LISTA(TXMLListaOutrosRendimentosSujeitosTributacaoExclusiva,
                     TXMLItemOutrosRendimentosSujeitosTributacaoExclusiva,
                     "itemOutrosRendimentosSujeitosTributacaoExclusiva")

class TXMLItemPensaoAlimenticiaRRA : public TXMLNode {
 public:
  using TXMLNode::TXMLNode;
  // The amount tag is valorPago, not the valorPagoPensaoAlimenticia of the ordinary alimony item.
  XMLBIND_TEXTO(CpfAlimentando, "cpfAlimentando")
  XMLBIND_TEXTO(NomeAlimentando, "nomeAlimentando")
  XMLBIND_TEXTO(ValorPago, "valorPago")
};
// The list itself can repeat within one accumulated-income item, which is why the alias below
// wraps it in TXMLRepeticao.
XMLBIND_CLASSE_LISTA(TXMLListaPensaoAlimenticiaRRA, TXMLItemPensaoAlimenticiaRRA, "itemPensaoAlimenticiaRRA")
using TXMLListaPensaoAlimenticiaRRAList = xmlbind::TXMLRepeticao<TXMLListaPensaoAlimenticiaRRA>;

// Income received in arrears: the one item class here that holds nested lists as well as values.
class TXMLItemRendimentosRecebidosAcumuladamente : public TXMLNode {
 public:
  using TXMLNode::TXMLNode;
  // The counts and months are text too, so a leading zero such as "03" is kept as passed.
  XMLBIND_TEXTO(NumeroProcesso, "numeroProcesso")
  XMLBIND_TEXTO(NumeroMeses, "numeroMeses")
  XMLBIND_TEXTO(MesRecebimento, "mesRecebimento")
  XMLBIND_TEXTO(ValorRendimento, "valorRendimento")
  XMLBIND_TEXTO(DespesaComAcaoJudicial, "despesaComAcaoJudicial")
  XMLBIND_TEXTO(ContribuicaoPrevidenciariaOficial, "contribuicaoPrevidenciariaOficial")
  XMLBIND_TEXTO(ImpostoRetidoFonte, "impostoRetidoFonte")
  XMLBIND_TEXTO(ValorRRAMolestiaGrave, "valorRRAMolestiaGrave")
  TXMLListaPensaoAlimenticiaRRAList GetListaPensaoAlimenticiaRRA() const {
    // Obtaining the repetition creates nothing. Its Add() makes a list under this item and Add()
    // on that list makes an alimony item; values first set after that land behind the list in the
    // XML.
    return TXMLListaPensaoAlimenticiaRRAList(n_, "listaPensaoAlimenticiaRRA");
  }
};
XMLBIND_CLASSE_LISTA(TXMLListaRendimentosRecebidosAcumuladamente, TXMLItemRendimentosRecebidosAcumuladamente,
                     "itemRendimentosRecebidosAcumuladamente")

class TXMLItemPagamentos : public TXMLNode {
 public:
  using TXMLNode::TXMLNode;
  // The amount paid and the amount refunded are stored side by side, with no net value worked out.
  XMLBIND_TEXTO(CpfBeneficiarioServico, "cpfBeneficiarioServico")
  XMLBIND_TEXTO(NomeBeneficiarioServico, "nomeBeneficiarioServico")
  XMLBIND_TEXTO(CpfcnpjPrestadorServico, "cpfcnpjPrestadorServico")
  XMLBIND_TEXTO(NomePrestadorServico, "nomePrestadorServico")
  XMLBIND_TEXTO(ValorTotalPago, "valorTotalPago")
  XMLBIND_TEXTO(ValorReembolsado, "valorReembolsado")
};
XMLBIND_CLASSE_LISTA(TXMLListaPagamentos, TXMLItemPagamentos, "itemPagamentos")

class TXMLItemRendimentosExigibilidadeSuspensa : public TXMLNode {
 public:
  using TXMLNode::TXMLNode;
  // These tags carry the suffix ExigibilidadeSuspensa, so the amount is not under valorRendimento
  // as in other items.
  XMLBIND_TEXTO(NumeroProcessoRendimentoExigibilidadeSuspensa, "numeroProcessoRendimentoExigibilidadeSuspensa")
  XMLBIND_TEXTO(ValorRendimentoExigibilidadeSuspensa, "valorRendimentoExigibilidadeSuspensa")
  XMLBIND_TEXTO(ValorDepositosJudiciaisExigibilidadeSuspensa, "valorDepositosJudiciaisExigibilidadeSuspensa")
};
XMLBIND_CLASSE_LISTA(TXMLListaRendimentosExigibilidadeSuspensa, TXMLItemRendimentosExigibilidadeSuspensa,
                     "itemRendimentosExigibilidadeSuspensa")

class TXMLInformeRendimentosFontePagadora : public TXMLNode {
 public:
  using TXMLNode::TXMLNode;
  // Ask for the header before any list to have it first in the document; a later call returns the
  // same element.
  TXMLHeader GetHeader() { return TXMLHeader(Filho("header")); }
  // These getters are not const because they create the list element when it is missing. Asking
  // for a list merely to read its Count() therefore leaves an empty element in the XML, so call
  // one only when there is something to add or an empty list is wanted.
  XMLBIND_LISTA(TXMLListaRendimentosTributaveisRecebidosPessoaJuridica,
                ListaRendimentosTributaveisRecebidosPessoaJuridica,
                "listaRendimentosTributaveisRecebidosPessoaJuridica")
  XMLBIND_LISTA(TXMLListaPrevidenciaComplementar, ListaPrevidenciaComplementar, "listaPrevidenciaComplementar")
  XMLBIND_LISTA(TXMLListaPensaoAlimenticia, ListaPensaoAlimenticia, "listaPensaoAlimenticia")
  XMLBIND_LISTA(TXMLListaRendimentosIsentosNaoTributaveis, ListaRendimentosIsentosNaoTributaveis,
                "listaRendimentosIsentosNaoTributaveis")
  XMLBIND_LISTA(TXMLListaOutrosRendimentosIsentosNaoTributaveis, ListaOutrosRendimentosIsentosNaoTributaveis,
                "listaOutrosRendimentosIsentosNaoTributaveis")
  XMLBIND_LISTA(TXMLListaRendimentosSujeitosTributacaoExclusiva, ListaRendimentosSujeitosTributacaoExclusiva,
                "listaRendimentosSujeitosTributacaoExclusiva")
  XMLBIND_LISTA(TXMLListaOutrosRendimentosSujeitosTributacaoExclusiva,
                ListaOutrosRendimentosSujeitosTributacaoExclusiva, "listaOutrosRendimentosSujeitosTributacaoExclusiva")
  XMLBIND_LISTA(TXMLListaRendimentosRecebidosAcumuladamente, ListaRendimentosRecebidosAcumuladamente,
                "listaRendimentosRecebidosAcumuladamente")
  XMLBIND_LISTA(TXMLListaPagamentos, ListaPagamentos, "listaPagamentos")
  XMLBIND_LISTA(TXMLListaRendimentosExigibilidadeSuspensa, ListaRendimentosExigibilidadeSuspensa,
                "listaRendimentosExigibilidadeSuspensa")
};

// A new, empty document whose root is informeRendimentosFontePagadora.
TXMLInformeRendimentosFontePagadora NovoDocumentoInformeRendimentos(pl::TnXMLDocument& documento);

}  // namespace staffdesk::informe_rendimentos
