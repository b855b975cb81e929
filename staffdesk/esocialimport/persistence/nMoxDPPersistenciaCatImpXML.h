#pragma once
// Persistence of the staged work-accident reports (S-2210, IMPXMLCAT) into
// the CAT register: one FUNCCATSST row per ticked report, with its accident
// number and sequence, the report's eSocial codes translated into the
// payroll's code tables and the issuing physician added when missing; the
// staged reports of the accident marked as written, the S-2210 transaction
// recorded when the import workspace is on, and the contract's CAT history
// queued by the write cleared. Page "CAT - eSocial" of the persistence
// wizard.
#include <string>

#include "staffdesk/esocialimport/persistence/nMoxDPPersistenciaImpXMLBase.h"

namespace staffdesk {

class TnMoxDPPersistenciaCatImpXML : public TnMoxDPPersistenciaImpXMLBase {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);

  std::string PegarOrigem() const override;
  using TnMoxDPPersistenciaImpXMLBase::MsgTreeProprio;

 protected:
  const char* NomeDataSet() const override { return "nClientDataSetCat"; }
  const char* CaptionGrade() const override { return "Persistir Escala"; }
  const char* CamposChave() const override { return "CODIGOEMPRESA;CPFTRAB;DTACID;TPCAT"; }
  void CriarCampos(pl::TnClientDataSet& ds) override;
  void ConfigurarGrade(pl::TnGradeTela& g) override;
  void CarregarLinhas() override;
  bool PodeSelecionar(int status) const override { return status == 2 || status == 3; }
  bool ConfirmarSelecao(int status) override;
  std::string NomeStatus(int status) const override;
  void PersistirItem() override;
  std::string TextoFalha(const std::string& mensagem) const override;
  pl::TneSocialEvento EventoTransacao() const override { return pl::TneSocialEvento::neS2210; }
  std::int64_t GravarDadosTransacao(std::int64_t codigo) override;

 private:
  void GravarCat(int codigoOutraEmpresa, int codigoAgenteCausador);
  // The staged reports of the row's company, CPF and accident date.
  void AtualizarCatsDoAcidente(const char* coluna, const pl::Variant& valor);

  // A report skipped before its write: its notice is the whole line.
  bool pulado_ = false;
};

}  // namespace staffdesk
