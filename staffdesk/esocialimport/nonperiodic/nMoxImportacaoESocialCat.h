#pragma once
// A work-accident report (S-2210, the CAT) read from an XML, staged into
// IMPXMLCAT: one row per company, CPF, accident date and CAT type,
// rewritten by a later XML until the report is in the payroll.
#include <string>

#include "platform/core/Variant.h"
#include "platform/ledger/eSocialEnums.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialRegistro.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonLista.h"

namespace staffdesk {

class TnMoxImportacaoESocialCat : public TnMoxImportacaoESocialRegistro {
 public:
  int CodigoEmpresa = 0;
  std::string CPFTrab, Matricula;
  int CodigoCategoria = 0, IndRetificacao = 0;
  std::string ReciboESocial;
  pl::Variant DtAcid = pl::Variant::Null();
  int TpAcid = 0;
  std::string HrAcid, HrsTrabAntesAcid;
  int TpCat = 0;
  std::string IndCatObito, IndComunPolicia;
  int CodSitGeradora = 0, IniciatCAT = 0;
  std::string ObsCAT;
  pl::Variant UltDiaTrab = pl::Variant::Null();
  std::string HouveAfast;
  pl::Variant DtObito = pl::Variant::Null();
  std::string DiagProvavel;
  int TpLocal = 0;
  std::string DscLocal, TpLograd, DscLograd, NrLograd, Complemento, Bairro, Cep;
  int CodMunic = 0;
  std::string Uf;
  int TpInsc = 0;
  std::string NrInsc;
  int CodParteAting = 0, Lateralidade = 0, CodAgntCausador = 0;
  pl::Variant DtAtendimento = pl::Variant::Null();
  std::string HrAtendimento, IndInternacao;
  int DurTrat = 0;
  std::string IndAfast;
  int DscLesao = 0;
  std::string DscCompLesao, CodCID, Observacao, NmEmit;
  int IdeOC = 0;
  std::string NrOC, UfOC;
  pl::Variant DataHoraProcessamento = pl::Variant::Null();
  pl::TneSocialVersaoLeiaute VersaoLeiaute{};
  std::string NrRecibo;

  // Inserts the report or updates the staged one (a stored one processed at
  // the same second or later, or already in the payroll, refuses it); the
  // status column is never written. Never raises.
  bool PersistirDados();
  // Those of `registros` with a new row (no staged report of the worker),
  // written together; the others are left to PersistirDados.
  static std::vector<TnMoxImportacaoESocialCat*> GravarEmBloco(const std::vector<TnMoxImportacaoESocialCat*>& registros);
};

// The work-accident list (key: the XML file name).
class TnMoxSingletonListaCat
    : public TnMoxSingletonListaRegistro<TnMoxImportacaoESocialCat, &TnMoxImportacaoESocialCat::PersistirDados> {};
using TnInstanciaListaCat = TnInstanciaLista<TnMoxSingletonListaCat>;
inline TnMoxSingletonListaCat& nMoxSingletonListaCat() { return TnInstanciaListaCat::Get(); }

}  // namespace staffdesk
