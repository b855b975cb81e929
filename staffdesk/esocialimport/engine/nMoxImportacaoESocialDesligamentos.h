#pragma once
// A termination read from an S-2299 or S-2399 XML with its repeating groups,
// staged into IMPXMLDESLIG (one row per company, CPF and registration,
// replaced by a later XML until it is recorded in the payroll) and its five
// group tables (rows updated or added, never deleted).
#include <string>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/ledger/eSocialEnums.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialRegistro.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonLista.h"

namespace staffdesk {

struct TDetVerbas {
  int CodigoEmpresa = 0;
  std::string IdEvento, CPFTrab, CodLotacao, CodRubr, IdeTabRubr;
  double QtdRubr = 0, FatorRubr = 0, VrRubr = 0;
  int IndApurIr = 0;
};
struct TDescFolha {
  int CodigoEmpresa = 0;
  int TpDesc = 0;
  std::string InstFinanc, NrDoc, Observacao;
};
struct TIntermitente {
  int CodigoEmpresa = 0;
  std::string IdEvento, CPFTrab;
  int Dia = 0;
  std::string HrsTrab;
};
struct TIdePeriodo {
  int CodigoEmpresa = 0;
  std::string IdEvento, CPFTrab, PerRef;
};
struct TConsigFGTS {
  int CodigoEmpresa = 0;
  std::string IdEvento, CPFTrab, InsConsig, NrContr;
};

class TnMoxImportacaoESocialDesligamentos : public TnMoxImportacaoESocialRegistro {
 public:
  std::string IdEvento;
  int CodigoEmpresa = 0;
  int EmpresaDaTrava() const override { return CodigoEmpresa; }
  std::string CPFTrabalhador;
  int IndRetificacao = 0;
  std::string ReciboESocial;
  std::string Matricula;
  std::string MotivoDeslig;
  pl::Variant DataDeslig = pl::Variant::Null(), DataAvisoPrev = pl::Variant::Null();
  std::string IndPagtoAvisoPrev;
  pl::Variant DataProjFimAvisoPrev = pl::Variant::Null();
  int PensaoAlimenticia = 0;
  std::string NumeroProcTrab, Observacao;
  pl::Variant DataFimQuarentena = pl::Variant::Null();
  int IndRemun = 0;
  pl::Variant DataFimRemun = pl::Variant::Null(), DataTerminoContrato = pl::Variant::Null();
  pl::Variant DataHoraProcessamento = pl::Variant::Null();
  pl::TneSocialVersaoLeiaute VersaoLeiaute{};
  std::string NrRecibo;
  double PercAliment = 0, VrAlim = 0;
  int SucessaoTpInsc = 0;
  std::string SucessaoNrInsc, NovoCpf, EstabNrInsc;
  int GrauExp = 0, IndSimples = 0;
  std::string IdeAdcDtaCconv, IdeAdcTpaCconv, IdeAdcDsc;
  std::vector<TDetVerbas> ListaDetVerbas;
  std::vector<TDescFolha> ListaDescFolha;
  std::vector<TIntermitente> ListaIntermitente;
  std::vector<TIdePeriodo> ListaTIdePeriodo;
  std::vector<TConsigFGTS> ListaTConsigFGTS;

  // Writes the termination and its groups in one transaction; a staged row
  // processed at the same time or later, or already recorded in the payroll,
  // refuses it. Never raises.
  bool PersistirDados();
  // Those of `registros` with new rows only (no staged termination of the
  // worker, no staged child row of the event), written together; the others
  // are left to PersistirDados.
  static std::vector<TnMoxImportacaoESocialDesligamentos*> GravarEmBloco(
      const std::vector<TnMoxImportacaoESocialDesligamentos*>& registros);
};

// The termination list (key: the XML file name).
class TnMoxSingletonListaDesligamentos
    : public TnMoxSingletonListaRegistro<TnMoxImportacaoESocialDesligamentos,
                                         &TnMoxImportacaoESocialDesligamentos::PersistirDados> {};
using TnInstanciaListaDesligamentos = TnInstanciaLista<TnMoxSingletonListaDesligamentos>;
inline TnMoxSingletonListaDesligamentos& nMoxSingletonListaDesligamentos() {
  return TnInstanciaListaDesligamentos::Get();
}

// The processing time in whole seconds, as the staging rules compare it.
double SegundosProcessamento(pl::TDateTime d);

}  // namespace staffdesk
