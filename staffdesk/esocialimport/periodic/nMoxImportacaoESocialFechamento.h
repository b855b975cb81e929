#pragma once
// The closing of the periodic events of one period read from an S-1299 XML,
// staged into IMPXMLFECHAMENTO (one row per company, employer and period,
// replaced by a later XML until it is recorded in the payroll).
#include <string>

#include "platform/core/Variant.h"
#include "platform/ledger/eSocialEnums.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialRegistro.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonLista.h"

namespace staffdesk {

class TnMoxImportacaoESocialFechamento : public TnMoxImportacaoESocialRegistro {
 public:
  int CodigoEmpresa = 0;
  int EmpresaDaTrava() const override { return CodigoEmpresa; }
  std::string IDEvento, PerApur, NrInsc;
  int IndApuracao = 0, IndGuia = 0, TpAmb = 0, ProcEmi = 0;
  std::string VerProc;
  int TpInsc = 0;
  // The flags of infoFech as the file writes them ('S'/'N'); empty when absent.
  std::string EvtRemun, EvtPgtos, EvtComprod, EvtContrataVnP, EvtInfoComplper, IndexCapur1250, TransDctfWeb, NaoValid;
  pl::TneSocialVersaoLeiaute VersaoLeiaute{};
  std::string NrRecibo;
  pl::Variant DataHoraProcessamento;  // Empty for a bare event file

  // Writes the closing in one transaction; a staged row processed at the
  // same time or later (or at all, for a file without processing time), or
  // already recorded in the payroll, refuses it. Never raises.
  bool PersistirDados();
};

// The closing list (key: the XML file name).
class TnMoxSingletonListaFechamento
    : public TnMoxSingletonListaRegistro<TnMoxImportacaoESocialFechamento,
                                         &TnMoxImportacaoESocialFechamento::PersistirDados> {};
using TnInstanciaListaFechamento = TnInstanciaLista<TnMoxSingletonListaFechamento>;
inline TnMoxSingletonListaFechamento& nMoxSingletonListaFechamento() { return TnInstanciaListaFechamento::Get(); }

}  // namespace staffdesk
