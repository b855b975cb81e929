#pragma once
// Third parties: outside providers paid through the payroll and rural
// producers who sell to the companies, one TERCEIRO row per person for all
// companies, with the checks of their documents and categories.
#include <string>
#include <utility>
#include <vector>

#include "recordsdesk/registrations/nMoxDMCadastros.h"

namespace recordsdesk {

class TnMoxDMTerceiro : public TnMoxDMCadastroCatalogo {
 public:
  TnMoxDMTerceiro() : TnMoxDMCadastroCatalogo("TnMoxDMTerceiro") {}
  static std::string PegarVerificaSelecao() { return MembroCatalogo("TnMoxDMTerceiro").VerificaSelecao; }

  void DataModuleCreate() override;
  // The status label (not in the cloud edition), filled for the current row.
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void ValidarDado() override;
  // "Fornecedor/Cliente do Fiscal: <code>" when the current row is a person of
  // the fiscal module (PESSOA of the same CPF and producer registration);
  // "" otherwise.
  std::string TextoStatus();
  void AtualizarLabelStatus();
  const pl::TnLabel* LabelStatus() const { return FLabelStatus; }
  void nClientDataSetBeforeDelete(pl::TnClientDataSet& ds) override;
  // A new row keeps the time it was registered.
  void nClientDataSetBeforeInsert(pl::TnClientDataSet& ds) override;
  // A new third party without a category takes its contract type's.
  void nDataSetProviderBeforeUpdateRecord(pl::TnClientDataSet& ds, bool inclusao, bool& aplicado) override;

  // The PESSOA row of that CPF (as stored, formatted) as {"pessoa": {...}},
  // or "{}" when there is none.
  static std::string PegarPessoaPeloCPF(const std::string& cpf);
  // {"BearerTokenCEP": token} for the web edition's postal-code look-up; the
  // token is never written to a log, a notice or a message.
  static std::string PegarJsonConfigExtra();
  // The form's rules of a column on the current row: whether its editor is
  // enabled and whether it must be filled (columns without a rule: enabled,
  // not required).
  bool CampoHabilitado(const std::string& coluna);
  bool CampoExigido(const std::string& coluna);

  // Qualifies the current third party on the government's page (button "Qualificar").
  bool Qualificar();
  // Button "Consultar": the stored qualification results of the current third party.
  void ConsultarQualificacao();
  // The detail tabs created with the form, in order, each with whether it
  // shows for the current row.
  std::vector<std::pair<std::string, bool>> AbasDetalhe();

 private:
  void ConferirInscricaoProdutor();
  pl::TnLabel* FLabelStatus = nullptr;
  std::vector<std::string> FAbas;
};

// A cancelled question: the cloud edition says so, the desktop stops silently.
[[noreturn]] void CancelarPeloUsuario();

}  // namespace recordsdesk
