#pragma once
// "Auditorias Folha de Pagamento": the audits chosen in a tree of codes, in
// competence mode (a range of competences) or in accounting mode (one
// calculation period, for the accounting audits 910 to 970), over a
// processing group or companies and branches; the run with its nine auditor
// groups and the findings on a page of their own, where a finding is marked
// as reviewed or opens the registration of its record.
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/screens/Variantes.h"
#include "wageaudit/framework/nMoxAuditoriaTela.h"

namespace pl {
class TnClientDataSet;
}

namespace staffdesk {

class TnMoxDPAuditoriaFolhaPagamento : public pl::TnDMDovodOrozaTab {
 public:
  TnMoxDPAuditoriaFolhaPagamento();
  ~TnMoxDPAuditoriaFolhaPagamento() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void Refresh() override {}
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override;
  void npqDovodOrozaParamExit(pl::TnpqParamItem& item) override;
  void ValidarDado() override;
  void Executar() override;

  // Groups kept in the last run (0 before any).
  int ResultadoAuditoria() const;
  // The findings of the last run, one row each.
  pl::TnClientDataSet& Achados() { return *FAchados; }
  // Codes of the tree that the chosen period's calculation type disables.
  const std::set<int>& AuditoriasDesabilitadas() const { return FDesabilitadas; }

  // The buttons of the findings page, on the current row.
  void ExibirCadastro();
  void MarcarComoConferido();

  // The codes of the tree, in its order, and the accounting test.
  static const std::vector<int>& CodigosArvore();
  static bool EhModoContabil(const std::string& codigos);

 private:
  static const pl::ParamItemDef Form[];
  bool ModoContabil();
  void AjustarArvore(bool aposAlteracao);
  void AjustarPorTipoCalculo();
  void LocalizarPeriodo();
  void EscreverCodigos(const std::set<int>& codigos);
  std::set<int> CodigosMarcados() const;

  std::unique_ptr<pl::TnClientDataSet> FCurPeriodoCalculo;
  std::unique_ptr<pl::TnClientDataSet> FCurCFGEmpresaMOX;
  std::unique_ptr<pl::TnClientDataSet> FAchados;
  TnMoxAuditoriaTela FTela;
  std::string FEmpresaContabilizaNao;
  std::string FEmpresaContabilizaSimTudo;
  std::string FEmpresaContabilizaSimSemProvisoes;
  std::string FCodigosAnteriores;
  std::set<int> FDesabilitadas;
  int FTipoCalculo = 0;
  bool FContabilizacao = false;
  bool FAchouPeriodoCalculo = false;
  bool FAjustando = false;
  bool FExecutou = false;
};

}  // namespace staffdesk
