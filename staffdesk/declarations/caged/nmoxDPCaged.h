#pragma once
// The monthly CAGED declaration: the CAGED generator gathers the period's
// admissions and terminations, and the file of layout "L2009" is written
// from what it returns, in one file or one per establishment. From January
// 2020 the companies of eSocial phasing groups 1 to 3 are left out.
#include <memory>
#include <set>
#include <span>
#include <string>

#include "platform/core/Variant.h"
#include "staffdesk/declarations/DeclaracaoTela.h"

class TmoxOCaged;
namespace pl {
class TnAviso;
class TnFraProgresso;
}  // namespace pl

namespace staffdesk {

class TnmoxDPCaged : public TnDMDeclaracao {
 public:
  TnmoxDPCaged();
  ~TnmoxDPCaged() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return ""; }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override;
  void Refresh() override;
  void ValidarDado() override;
  void Executar() override;

 private:
  void RegraTipo();
  void DoProcess(const std::string& empresas, const std::string& estabs, const std::string& inscricao);
  // The companies of the selection in eSocial phasing groups 1 to 3 (code, name).
  void AbrirConsultaFaseamento();

  std::string FPastaArq;
  pl::TDateTime FDataInicial = 0, FDataFinal = 0;
  int FVersaoCaged = 0;
  std::unique_ptr<TmoxOCaged> FSou;
  std::unique_ptr<pl::TnAviso> FAvisosDPCaged;
  std::unique_ptr<pl::TnFraProgresso> FProgresso;
  std::set<int> FEmpresasFaseamento;
};

}  // namespace staffdesk
