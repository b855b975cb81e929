/*
 * Maps the elements of the health-plan statement to typed handles. The root finds or creates one
 * header, while the premium and refund lists are repeatable: adding a list and adding an item to
 * it are two separate steps. Amounts and registrations are held as text, so the caller formats
 * them before setting.
 */
#pragma once
// The health-plan statement of a beneficiary for one operator and base
// year: root informePlanoSaude, its header, premium and refund lists.
#include "staffdesk/declarations/income-statement/nXmlBindComum.h"

namespace staffdesk::informe_plano_saude {

using xmlbind::TXMLNode;

class TXMLHeader : public TXMLNode {
 public:
  using TXMLNode::TXMLNode;
  // The two years are integers, and reading one that was never written gives 0.
  XMLBIND_TEXTO(CnpjPlanoSaude, "cnpjPlanoSaude")
  XMLBIND_TEXTO(NomePlanoSaude, "nomePlanoSaude")
  XMLBIND_TEXTO(CpfBeneficiario, "cpfBeneficiario")
  XMLBIND_TEXTO(NomeBeneficiario, "nomeBeneficiario")
  XMLBIND_INTEIRO(AnoExercicio, "anoExercicio")
  XMLBIND_INTEIRO(AnoCalendario, "anoCalendario")
};

class TXMLItemPagamentoPremio : public TXMLNode {
 public:
  using TXMLNode::TXMLNode;
  XMLBIND_TEXTO(CpfBeneficiarioPagamentoPremio, "cpfBeneficiarioPagamentoPremio")
  XMLBIND_TEXTO(NomeBeneficiarioPagamentoPremio, "nomeBeneficiarioPagamentoPremio")
  XMLBIND_TEXTO(ValorPagoPagamentoPremio, "valorPagoPagamentoPremio")
};
XMLBIND_CLASSE_LISTA(TXMLListaPagamentoPremio, TXMLItemPagamentoPremio, "itemPagamentoPremio")
using TXMLListaPagamentoPremioList = xmlbind::TXMLRepeticao<TXMLListaPagamentoPremio>;

class TXMLItemReembolso : public TXMLNode {
 public:
  using TXMLNode::TXMLNode;
  // The provider's tag has cpfcnpj in lower case throughout, and XML names are case-sensitive.
  XMLBIND_TEXTO(CpfBeneficiarioReembolso, "cpfBeneficiarioReembolso")
  XMLBIND_TEXTO(NomeBeneficiarioReembolso, "nomeBeneficiarioReembolso")
  XMLBIND_TEXTO(CpfcnpjPrestadorServico, "cpfcnpjPrestadorServico")
  XMLBIND_TEXTO(NomePrestadorServico, "nomePrestadorServico")
  XMLBIND_TEXTO(ValorTotalPago, "valorTotalPago")
  XMLBIND_TEXTO(ValorReembolsado, "valorReembolsado")
};
XMLBIND_CLASSE_LISTA(TXMLListaReembolso, TXMLItemReembolso, "itemReembolso")
using TXMLListaReembolsoList = xmlbind::TXMLRepeticao<TXMLListaReembolso>;

class TXMLInformePlanoSaude : public TXMLNode {
 public:
  using TXMLNode::TXMLNode;
  // Call this before adding lists to have the header first, since a missing one is appended at the
  // end.
  TXMLHeader GetHeader() { return TXMLHeader(Filho("header")); }
  // Const because obtaining the repetition creates nothing; its Add() makes a listaPagamentoPremio
  // element, and Add() on that makes an itemPagamentoPremio.
  TXMLListaPagamentoPremioList GetListaPagamentoPremio() const {
    return TXMLListaPagamentoPremioList(n_, "listaPagamentoPremio");
  }
  TXMLListaReembolsoList GetListaReembolso() const { return TXMLListaReembolsoList(n_, "listaReembolso"); }
};

// A new, empty document whose root is informePlanoSaude.
TXMLInformePlanoSaude NovoDocumentoInformePlanoSaude(pl::TnXMLDocument& documento);

}  // namespace staffdesk::informe_plano_saude
