#pragma once
// An occupational-health certificate (S-2220) with its complementary exams,
// staged into IMPXMLEXAMES (one row per company, CPF, exam type and
// certificate date) and IMPXMLEXAMESCOMPLEMENTARES (the exams of the
// persisted file under the same four columns).
#include <string>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/ledger/eSocialEnums.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialRegistro.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonLista.h"

namespace staffdesk {

struct TExamesComplementares {
  int CodigoEmpresa = 0;
  std::string CPFTrab;
  int TipoExameOcup = 0;
  pl::Variant DataAso;    // the element's text (yyyy-mm-dd)
  pl::Variant DataExame;  // the element's text (yyyy-mm-dd)
  int ProcRealizado = 0;
  std::string ObservacaoProc;
  int OrdExame = 0, IndResultado = 0;
};

class TnMoxImportacaoESocialExames : public TnMoxImportacaoESocialRegistro {
 public:
  int CodigoEmpresa = 0;
  std::string CPFTrab, Matricula;
  int CodigoCategoria = 0, IndRetificacao = 0;
  std::string ReciboESocial;
  int TipoExameOcup = 0;
  pl::Variant DataAso = pl::Variant::Null();  // the element's text (yyyy-mm-dd)
  int ResAso = 0;
  std::string NomeMedico, NumeroCRM, UFCRM, CPFResponsavel, NomeResponsavel, NumeroCRMResp, UFCRMResponsavel;
  pl::Variant DataHoraProcessamento;  // Empty without a download envelope
  pl::TneSocialVersaoLeiaute VersaoLeiaute{};
  std::vector<TExamesComplementares> ListaComplementares;
  std::string NrRecibo;

  // Inserts or updates the certificate (a stored one processed at the same
  // second or later, or already in the payroll, refuses it) and puts the
  // exams of this file in place of the staged ones, in one transaction.
  // Never raises.
  bool PersistirDados();
  // Those of `registros` with a new row (no staged certificate of the
  // worker), written together; the others are left to PersistirDados.
  static std::vector<TnMoxImportacaoESocialExames*> GravarEmBloco(const std::vector<TnMoxImportacaoESocialExames*>& registros);
};

// The exam list (key: the XML file name). Adding a certificate drops the
// listed readings of the same exam processed earlier.
class TnMoxSingletonListaExames
    : public TnMoxSingletonListaRegistro<TnMoxImportacaoESocialExames, &TnMoxImportacaoESocialExames::PersistirDados> {
 public:
  void Add(const std::string& key, std::unique_ptr<TnMoxImportacaoESocialExames> value,
           pl::TnAviso* avisosPasso1) override;
};
using TnInstanciaListaExames = TnInstanciaLista<TnMoxSingletonListaExames>;
inline TnMoxSingletonListaExames& nMoxSingletonListaExames() { return TnInstanciaListaExames::Get(); }

}  // namespace staffdesk
