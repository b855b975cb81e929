#pragma once
// Jobs of the import: the job record staged into IMPXMLCARGORELAC (from
// S-1030 XMLs and from the jobs the staged contract histories name), the
// automatic relation of staged jobs to payroll jobs, and the process-wide
// cache of the payroll's jobs used by the admission import.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/ledger/eSocialEnums.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialRegistro.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonLista.h"

namespace staffdesk {

class TnMoxImportacaoESocialCargo : public TnMoxImportacaoESocialRegistro {
 public:
  pl::Variant DataHoraProcessamento = pl::Variant::Null();
  int CodigoCargo1030 = 0;
  std::string CodigoCargoXML;
  std::string CBOCargo;
  pl::TneSocialVersaoLeiaute VersaoLeiaute = static_cast<pl::TneSocialVersaoLeiaute>(6);
  std::string NomeCargo;
  int CodigoCargoTovaris = 0;
  int CodigoEmpresa = 0;
  int EmpresaDaTrava() const override { return CodigoEmpresa; }

  // Stages the job: a new row, or the row of the same job replaced when this
  // XML was processed later (" Foi identificado outro XML para este Cargo
  // com data/hora de processamento igual ou superior." otherwise; a job
  // without processing time never replaces one). With code, name and CBO
  // known, a row staged earlier for the code without CBO gives way and the
  // staged histories naming the job take its code, name and CBO. Never raises.
  bool PersistirDadosImp();
  // Stores a provisional job into IMPCARGORASCUNHO (refused when one of the
  // same name and CBO exists), tied to the newest payroll job of that name
  // and CBO when there is one; adds the confirmation notice. Never raises.
  bool PersistirDados();
  // The payroll job of the provisional job (CodigoCargo1030, CBOCargo):
  // the one it already has, else a new one when the CBO is registered
  // (CodigoCargoTovaris); with an unknown CBO the note "Necessário revisar o
  // cargo, pois o CBO não consta na base de dados." in MensagemErro (true).
  bool PersistirDadosImportacaoCargo();

  // Relates the active company's staged jobs that a staged history uses and
  // that have no payroll job yet: to the last payroll job of the same
  // description and CBO, or to a new payroll job dated 1900-01-01. A failing
  // row is rolled back alone.
  static void RelacionamentoAutomaticoCargo();
};

// The S-1030 job list (key: the job code followed by the processing time).
class TnMoxSingletonListaCargo
    : public TnMoxSingletonListaRegistro<TnMoxImportacaoESocialCargo, &TnMoxImportacaoESocialCargo::PersistirDadosImp> {};
using TnInstanciaListaCargo = TnInstanciaLista<TnMoxSingletonListaCargo>;
inline TnMoxSingletonListaCargo& nMoxSingletonListaCargo() { return TnInstanciaListaCargo::Get(); }

// The provisional-job list (Part of the admission import): Add first removes,
// with a notice, the listed jobs of the same S-1030 code processed earlier.
class TnMoxSingletonListaCargoRascunho
    : public TnMoxSingletonListaRegistro<TnMoxImportacaoESocialCargo, &TnMoxImportacaoESocialCargo::PersistirDados> {
 public:
  void Add(const std::string& key, std::unique_ptr<TnMoxImportacaoESocialCargo> value,
           pl::TnAviso* avisosPasso1) override;
};
using TnInstanciaListaCargoRascunho = TnInstanciaLista<TnMoxSingletonListaCargoRascunho>;

// The payroll's jobs, loaded once (until Release).
class TnMoxSingletonCargos {
 public:
  // The job of the CBO when exactly one job has it; else the first job (lowest
  // code) whose description contains the name (letter case ignored); 0 when
  // none.
  int GetCargoConformeCBO(const std::string& nomeCargo, const std::string& cboCargo);
  // The job named "IMPORTACAO" (upper case, Ç and Ã taken as C and A); 0 when none.
  int GetPrimeiroCodigo();
  // Frees the instance: the next access loads the jobs again.
  static void Release();

  struct TCargo {
    int Codigo = 0;
    std::string Descricao, CBO, SemEspeciais;
  };
  TnMoxSingletonCargos();
  ~TnMoxSingletonCargos();

 private:
  std::vector<TCargo> cargos_;
};
TnMoxSingletonCargos& nMoxSingletonCargos();

}  // namespace staffdesk
