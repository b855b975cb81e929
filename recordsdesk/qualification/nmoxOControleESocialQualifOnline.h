#pragma once
// Entry of the on-line cadastral qualification: checks one person's CPF, PIS
// and birth date (or every person of a selection) and runs the qualification
// form; one instance per process through its singleton.
#include <string>
#include <vector>

#include "platform/core/Singleton.h"
#include "recordsdesk/qualification/nmoxFrmeSocialQualifOnline.h"

namespace qualif {

class TnmoxOControleESocialQualifOnline {
 public:
  static TnmoxOControleESocialQualifOnline* GetInstance() {
    return pl::TnSingleton<TnmoxOControleESocialQualifOnline>::GetInstance();
  }
  static void ReleaseInstance() { pl::TnSingleton<TnmoxOControleESocialQualifOnline>::ReleaseInstance(); }

  std::string CPF;
  std::string PIS;
  pl::TDateTime DataNasc = 0;
  std::string Nome;
  int CodigoPessoa = 0;  // 0 or less: not stored yet
  int TipoContrato = 0;  // 1 employee, 2 third party
  int CodigoTipoContrato = 0;
  std::string DescTipoContrato;
  pl::TnAviso* Avisos = nullptr;

  // True when the form closed with OK and its results were recorded; false
  // in a test environment, when cancelled, or when recording failed.
  bool Qualificar();
  // Stored persons of a selection (employees or third parties), ten per
  // page request; every person is checked before the page is opened.
  bool QualificarSelecao(const std::vector<TnPessoaQualif>& pessoas);

  // The form of the last run (its messages and answers), kept until the next one.
  const TfrmeSocialQualifOnline* UltimoFormulario() const { return FForm.get(); }

 private:
  static void Validar(const std::string& cpf, const std::string& pis, pl::TDateTime dataNasc);
  std::unique_ptr<TfrmeSocialQualifOnline> FForm;
};

}  // namespace qualif
