#pragma once
// Labour allocation: employees of a company allocated to a service taker
// for a period, with a reason, a cost centre and, when a branch is given,
// a new location row; composed in the allocation frame and saved at once.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/screens/DM.h"

namespace pl {
class TnClientDataSet;
}

namespace staffdesk {

class TnMoxFrmAlocacaoMaoObra;

class TnMoxDPAlocacaoMaoObra : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return "CodigoEmpresa"; }
  std::span<const pl::ParamItemDef> FormParams() const override;
  std::vector<std::string> PegarRelatorios() const override {
    return {"nmoxRRFuncionario001", "nmoxRRFuncionario005", "nmoxRRFuncionario006"};
  }

  TnMoxDPAlocacaoMaoObra();
  ~TnMoxDPAlocacaoMaoObra() override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void ValidarDado() override;
  void Executar() override;
  void npqDovodOrozaParamExit(pl::TnpqParamItem& item) override;

  // "Gravar": the allocations of the frame written, employee by employee.
  virtual void Gravar();
  // The frame's current allocation into the screen and the panel.
  virtual void SetAlocacao();
  virtual TnMoxFrmAlocacaoMaoObra& Frame() { return *FnFrmGridGrid; }
  // The date from which temporary workers may not be allocated to their own
  // federal registration.
  static pl::TDateTime DataCorteTemporario(int empresa);

  pl::TDateTime FDataInicial = 0, FDataFinal = 0;
  int FCodigoMotivo = 0, FCodigoOutEmp = 0, FCodigoEmpresa = 0, FCodigoEstab = 0;
  double FCodigoCentroCusto = 0;
  std::string FClassifOrgan;
  bool FExecutou = false;

 private:
  void SetCodigoOutEmp(int v);
  void SetCodigoCentroCusto(double v);
  void SetCodigoMotivo(int v);
  void SetCodigoEstab(int v);
  void SetClassifOrgan(const std::string& v);
  void SetCodigoEmpresa(int v);
  void SetDataInicial(pl::TDateTime v);
  void SetDataFinal(pl::TDateTime v);
  // Passes the panel's item through its setter.
  void AplicarItem(std::string_view alias);
  std::string Filtro() const;
  void GravarFuncionario(const pl::Variant& agora);

  std::unique_ptr<TnMoxFrmAlocacaoMaoObra> FnFrmGridGrid;
  std::unique_ptr<pl::TnClientDataSet> FCursorUltimosFuncLocal;
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
