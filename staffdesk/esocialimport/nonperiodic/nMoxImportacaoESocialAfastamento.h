#pragma once
// A leave (S-2230) read from an XML, staged into IMPXMLAFASTAMENTORELAC:
// one row per company and event identifier, rewritten by a later XML of
// that event until the leave is written into the payroll.
#include <string>

#include "platform/core/Variant.h"
#include "platform/ledger/eSocialEnums.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialRegistro.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonLista.h"

namespace staffdesk {

class TnMoxImportacaoESocialAfastamento : public TnMoxImportacaoESocialRegistro {
 public:
  int CodigoEmpresa = 0;
  std::string IDEvento;
  std::string CPFTrab;
  std::string MatriculaESocial;
  int CategoriaEsocial = 0;
  pl::Variant DataInicioAfastamento = pl::Variant::Null();
  std::string CodigoMotivoAfastamento;
  std::string InfoMesmoMotivo;
  pl::Variant PerAquisDataInicio = pl::Variant::Null();
  pl::Variant PerAquisDataFim = pl::Variant::Null();
  pl::Variant DataTerminoAfastamento = pl::Variant::Null();
  std::string TipoAcidenteTransito;
  std::string ReciboESocial;
  pl::TneSocialVersaoLeiaute VersaoLeiaute{};
  std::string NrRecibo;
  int StatusAfastamento = 0;
  int StatusFerias = 0;
  pl::Variant DataHoraProcessamento;  // Empty without a download envelope

  // Inserts the row of the company and event, or updates it; a stored row
  // processed at the same second or later, or already written into the
  // payroll (status 4), refuses the event. Never raises.
  bool PersistirDados();
};

// The leave list (key: the XML file name).
class TnMoxSingletonListaAfastamento
    : public TnMoxSingletonListaRegistro<TnMoxImportacaoESocialAfastamento,
                                         &TnMoxImportacaoESocialAfastamento::PersistirDados> {};
using TnInstanciaListaAfastamento = TnInstanciaLista<TnMoxSingletonListaAfastamento>;
inline TnMoxSingletonListaAfastamento& nMoxSingletonListaAfastamento() { return TnInstanciaListaAfastamento::Get(); }

}  // namespace staffdesk
