#pragma once
// Persistence of the staged S-2230 leaves: the active company's staged leaves
// with their related payroll situation, completed in the grid (end date,
// acquisition period, medical-leave days) and stored row by row as a payroll
// leave or, for a vacation, a vacation receipt, each with the eSocial
// transaction of its imported receipt.
#include <cstdint>
#include <map>
#include <string>

#include "platform/screens/Variantes.h"
#include "staffdesk/esocialimport/workspace/nMoxDPPersistenciaQuadroImpXML.h"

namespace staffdesk {

class TnMoxDPPersistenciaAfastamentoImpXML : public TnMoxDPPersistenciaQuadroImpXML {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);

  // A vacation leave: payroll situation 2 or eSocial leave code 15.
  bool EhFerias() const;

 protected:
  const char* NomeDataSet() const override { return "nClientDataSetAfastamento"; }
  void DefinirCampos() override;
  const char* IndiceCampos() const override { return "CODIGOEMPRESA;CODIGOFUNCCONTR"; }
  const char* ChaveGrade() const override { return "CODIGOEMPRESA;IDEVENTO;CODIGOFUNCCONTR"; }
  void AjustarGrade(pl::TnGradeTela& g, pl::TnFrmVisual& form) override;
  void AoAlterarCampo(pl::TField& campo) override;
  bool ModoWeb() const override;
  void CarregarLinhas() override;
  std::string TextoConfirmacao() const override;
  bool PodeGravarLinha() override;
  bool GravarLinha() override;
  std::string TextoFalha(const std::exception& e) const override;
  const char* TabelaOrigem() const override { return "IMPXMLAFASTAMENTORELAC"; }
  pl::TneSocialEvento EventoTransacao() const override { return pl::TneSocialEvento::neS2230; }
  bool GravarDadosTransacao(std::int64_t codigo) override;

 private:
  void CalcularDias();
  void GravarAfastamento();
  void GravarReciboFerias();
  // The staged row marked imported, with its end date (a leave) and its
  // transaction (when above 0).
  void AtualizarStaging(const char* colunaStatus, bool termino, std::int64_t transacao);
  pl::Variant Data(const char* campo) const;
  void AntesGravarTodas() override;

  // The leave queue's last sequences known for a save run, as the job
  // histories keep them (every row deletes the queue rows it adds).
  std::map<int, std::int64_t> seqContrato_;
  std::map<int, std::int64_t> seqEmpresa_;
  int empresaLida_ = 0;
};

}  // namespace staffdesk
