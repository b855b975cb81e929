#pragma once
// "Funcionários Ativos": the contracts active in a base month, by company
// with a heading and a count per company, and the number found.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/screens/Variantes.h"

namespace staffdesk {

class TnmoxDPFuncAtivo : public pl::TnDMDovodOrozaGrid {
 public:
  TnmoxDPFuncAtivo();
  ~TnmoxDPFuncAtivo() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;
  void DataModuleDestroy() override;
  std::vector<std::string> PegarRelatorios() const { return {"*nMoxRRFuncAtivo*"}; }
  std::vector<std::string> PegarParamRelatorios(const std::string&) {
    return {"pDataBase", Param("DataBase"), "pCodigoEmpresa", ""};
  }
  void Imprimir();
  // Opens the registration of the focused row's contract; afterwards the row
  // takes the registration's name, or goes when the contract is gone.
  void ExibirCadastroFunc();
  pl::TnClientDataSet& DataSetFuncAtivo() { return cdsFuncAtivo; }

 private:
  void CarregarCursores();
  void MontarGrade();

  pl::TnClientDataSet cdsFuncAtivo{"FuncAtivo"};
  pl::TnClientDataSet cdsTotalAtivo{"TotalAtivo"};
  std::unique_ptr<pl::TnClientDataSet> curFuncionario;
  std::unique_ptr<pl::TnClientDataSet> curEmpresa;
  pl::TDateTime FDataBase = 0;
  int FTotalFunAtivo = 0;
  bool FNuvem = false;

  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
