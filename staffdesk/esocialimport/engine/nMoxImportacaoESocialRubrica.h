#pragma once
// A rubric read from an S-1010 XML, staged into IMPXMLRUBRICARELAC (one row
// per company and code; an exclusion deletes it), its automatic relation to
// a payroll event and the flags of the rubrics the staged remunerations and
// terminations use.
#include <string>

#include "platform/core/Variant.h"
#include "platform/ledger/eSocialEnums.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialRegistro.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonLista.h"

namespace staffdesk {

// The kind of a table item: 0 inclusion, 1 alteration, 2 exclusion.
enum class TnTipoXMLImportacao : int { Inclusao = 0, Alteracao = 1, Exclusao = 2 };

class TnMoxImportacaoESocialRubrica : public TnMoxImportacaoESocialRegistro {
 public:
  int CodigoEmpresa = 0;
  int EmpresaDaTrava() const override { return CodigoEmpresa; }
  std::string CodRubr;
  pl::TDateTime IniValid = 0;
  std::string DscRubr;
  int NatRubr = 0, TpRubr = 0;
  std::string CodIncCP, CodIncIRRF, CodIncFGTS, CodIncPisPasep, CodIncSind;
  pl::TneSocialVersaoLeiaute VersaoLeiaute = static_cast<pl::TneSocialVersaoLeiaute>(6);
  TnTipoXMLImportacao TipoXML = TnTipoXMLImportacao::Inclusao;
  pl::Variant DataHoraProcessamento;

  // Inserts, updates (a stored row processed at the same time or later
  // refuses it; the relation is kept and both "used" flags go back to "0")
  // or, for an exclusion, deletes the staged row. Never raises.
  bool PersistirDados();

  // Relates the active company's unrelated staged rubrics to the payroll
  // events equal in description, nature, type and the four incidences (a
  // null in any of them prevents it); the last matching event wins.
  static void RelacionamentoAutomaticoRubrica();
  // UTILIZADO1200 / UTILIZADO2299 "1" for the staged rubrics the staged
  // remunerations / termination amounts of the active company use.
  static void ValidaRubricaUsada1200();
  static void ValidaRubricaUsada2299();
};

class TnMoxSingletonListaRubrica
    : public TnMoxSingletonListaRegistro<TnMoxImportacaoESocialRubrica, &TnMoxImportacaoESocialRubrica::PersistirDados> {};
using TnInstanciaListaRubrica = TnInstanciaLista<TnMoxSingletonListaRubrica>;
inline TnMoxSingletonListaRubrica& nMoxSingletonListaRubrica() { return TnInstanciaListaRubrica::Get(); }

}  // namespace staffdesk
