#pragma once
// "Múltiplas Transferências entre Filiais/Organogramas": many employees moved
// at once to another branch or organogram unit (or such a batch undone): the
// panel's checks and the list of candidates with the values of their new
// location-history rows, edited in the grid and written by "Transferir" in
// one transaction.
#include <span>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/screens/Variantes.h"

namespace pl {
class TnAviso;
}

namespace staffdesk {

class TnMoxDPTransfFuncFiliaisLote : public pl::TnDMDovodOrozacxGrid {
 public:
  TnMoxDPTransfFuncFiliaisLote();
  ~TnMoxDPTransfFuncFiliaisLote() override;
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override;
  void npqDovodOrozaParamExit(pl::TnpqParamItem& item) override;
  void ValidarDado() override;
  void Executar() override;

  // The toolbar: "Transferir" and "Remover registro da Lista" (current row).
  void Transferir();
  void RemoverRegistro();
  pl::TnClientDataSet& nClientDataSet() { return FDados; }

 private:
  static const pl::ParamItemDef Form[];
  void LerParametros();
  void CarregarLista();
  void ConfigurarColunas();
  void ChecarLinha(pl::TnClientDataSet& ds);
  int MaiorFichaReg(int estab) const;
  void Renumerar();
  void GravarInclusao(pl::TnAviso& avisos);
  void GravarExclusao(pl::TnAviso& avisos);
  void Refusar(const char* alias, const std::string& mensagem);

  pl::TnClientDataSet FDados{"nClientDataSet"};
  bool FTipo = false;  // true: "Excluir"
  int FTipoTransferencia = 1;
  pl::TDateTime FDataTransferencia = 0;
  std::string FCodigoEstabDestino, FCodigoMotivoDestivo, FClassifOrganDestino;
  std::string FCodigoEstabOrigem, FClassifOrganOrigem, FCodigoFuncContrato;
  bool FehRegistroInformatizado = false;
  int FCodigoEmpresa = 0;
  int FCodigoFichaReg = 0;
  bool FCarregando = false;
  bool FListaIncluir = true;  // the mode the list was loaded with
};

// "Correção Tipo Admissão": the admission indicator and/or type of the
// location rows of one day for chosen companies and contracts.
class TnMoxDPCorrecaoTipoAdmissao : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void AntesConfigurar(pl::TnFrmVisual& form) override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void ValidarDado() override;
  void Executar() override;

 private:
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
