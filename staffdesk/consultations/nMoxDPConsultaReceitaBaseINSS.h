#pragma once
// "Detalhamento Receitas Desoneração": per company and competence, the
// revenue subject to the substitute INSS contribution, the total revenue,
// their share and the factor the payroll INSS is multiplied by.
#include <memory>
#include <span>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/screens/Variantes.h"

namespace staffdesk {

// The factor applied to the payroll INSS for a revenue share: 1 - share;
// under the law's rule (from its date, a company of any size but 11) a
// share below 5 % counts as none (1) and one above 95 % as all (0).
double FatorAplicadoReceitaINSS(double share, bool regraDaLei);

// The result frame of the desktop: company header rows over the detail rows.
class TTnMoxFrmConsultaReceitaBaseINSS {
 public:
  TTnMoxFrmConsultaReceitaBaseINSS();
  pl::TnClientDataSet MemTableEhReceitaBase{"MemTableEhReceitaBase"};
};

class TnMoxDPConsultaReceitaBaseINSS : public pl::TnDMDovodOrozaTab {
 public:
  TnMoxDPConsultaReceitaBaseINSS();
  ~TnMoxDPConsultaReceitaBaseINSS() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void AntesConfigurar(pl::TnFrmVisual& form) override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;
  void AvancarPagina();

 private:
  void CarregarParametros();
  void Consultar();
  void Preencher();
  void PreencherNuvem();
  void Imprimir();
  double Fator(double share, int porte) const;

  pl::TnClientDataSet nClientDataSet{"nClientDataSet"};
  std::unique_ptr<pl::TnClientDataSet> CurReceitaBase;
  std::string FCodigoEmpresa;
  pl::TDateTime FDataInicial = 0;
  pl::TDateTime FDataFinal = 0;
  std::unique_ptr<TTnMoxFrmConsultaReceitaBaseINSS> FrmConsultaReceitaBaseINSS;
  bool FNuvem = false;
  int FPaginaAtiva = 0;

  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
