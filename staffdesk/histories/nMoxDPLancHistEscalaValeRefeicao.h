#pragma once
// Meal-voucher scale history entry for many contracts: a destination scale
// given on the panel is set on every contract whose scale differs; Save
// closes each changed contract's open entry the day before the date and
// opens one with the grid's scale.
#include <span>
#include <string>

#include "platform/core/DateUtils.h"
#include "staffdesk/histories/nMoxDPLancHistorico.h"

namespace staffdesk {

// One new meal-voucher scale entry of a contract.
class TnGerarHistoricoEscala {
 public:
  TnGerarHistoricoEscala(int empresa, int contrato, int escala, pl::TDateTime dataInicial)
      : FHistCodigoFuncContr(contrato), FHistCodigoEmpresa(empresa), FHistCodigoEscala(escala),
        FHistDataInicial(dataInicial) {}
  // Refuses (message, then a silent abort) a contract with an entry after
  // or on the date; else closes the open entry and inserts the new one.
  void GravarHistoricoEscala();

 private:
  int FHistCodigoFuncContr;
  int FHistCodigoEmpresa;
  int FHistCodigoEscala;
  pl::TDateTime FHistDataInicial;
};

class TnMoxDPLancHistEscalaValeRefeicao : public TnMoxDPLancHistorico {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;

 protected:
  void CriarCampos(pl::TnClientDataSet& ds) override;
  std::string CampoMarca() const override { return "RegistroAlterado"; }
  std::string CaptionAba() const override { return "Vale Refeição"; }
  std::string AliasData() const override { return "pDataInicial"; }
  std::string MensagemSemData() const override { return "É necessário informar a Data"; }
  bool OcultarExcluir() const override { return false; }
  std::string ColunasReadOnly() const override { return "CodigoEmpresa;CodigoFuncContr;DataInicial;DescrEscalaRefeicao"; }
  std::unique_ptr<pl::TnClientDataSet> Consultar(const std::string& filtro) override;
  std::string Filtro() const override;
  void PreencherLinha(const pl::TnClientDataSet& q) override;
  void AposMudarCampo(pl::TField& campo) override;
  std::string ColunaConsulta() const override { return "CodigoEscalaRefeicao"; }
  std::string ClasseConsulta() const override { return "TnMoxDCRefeicaoEscala"; }
  std::string CampoConsulta() const override { return "CodigoEscalaRefeicao"; }
  bool Gravavel() const override;
  void Inserir(int contrato) override;

 private:
  std::string destino_;
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
