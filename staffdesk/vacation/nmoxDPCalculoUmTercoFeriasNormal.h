#pragma once
// The one-third vacation bonus of normal vacations paid apart from the
// receipt: lists the receipts of a range by the state of their third
// ("ABERTO", "PAGO"), marks the ticked ones paid or open, and saves a
// receipt of its own for the third (sequence 2), rebuilds its movement and
// recalculates the ticked receipts.
#include <memory>
#include <span>
#include <string>

#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/builders/BlockCommand.h"
#include "platform/screens/DM.h"
#include "platform/ui/Aviso.h"

namespace staffdesk {

enum class TnStatus : int { tsTodos = 0, tsAberto = 1, tsPago = 2 };

class TnmoxDPCalculoUmTercoFeriasNormal : public pl::TnDMDovodOroza {
 public:
  struct TParametros {
    int TipoColet = 0;
    pl::TDateTime InicioFeriasDE = 0;
    pl::TDateTime InicioFeriasATE = 0;
    pl::TDateTime DataPagamento = 0;
    int SeqReciboFerias = 0;
    std::string CodigoGrupoProc, CodigoEmpresa, Filial, Organograma, CodigoFuncContr, Sindicato;
    TnStatus Status = TnStatus::tsTodos;
  };

  TnmoxDPCalculoUmTercoFeriasNormal();
  ~TnmoxDPCalculoUmTercoFeriasNormal() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  std::string GetFormClass() const override { return "TnMoxFMConsultaUmTercoFeriasNormal"; }

  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void AntesConfigurar(pl::TnFrmVisual& form) override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void ValidarDado() override;
  void Executar() override;
  void Refresh() override {}

  // The toolbar's operations.
  void Salvar();
  void Preencher();
  void CancelarAlteracao();
  void AlterarStatusParaPago() { AlterarStatus(true); }
  void AlterarStatusParaAberto() { AlterarStatus(false); }

  pl::TnClientDataSet& Grade() { return nClientDataSet; }
  int CheckPago() const { return FCheckPago; }
  int CheckAberto() const { return FCheckAberto; }

 private:
  void LerParametros();
  std::string MontarFiltro() const;
  void PreencherGrade();
  void ContarMarcados();
  void AjustarContador(pl::TnClientDataSet& ds);
  void HabilitarBotoesStatus();
  void AlterarStatus(bool paraPago);
  bool GravarRecibos();
  void GerarRecibosUmTerco();
  void GerarMovimentoUmTerco();
  void Recalcular();
  void ValidarPeriodosESocial();

  pl::TnClientDataSet nClientDataSet{"nClientDataSet"};
  int FCheckPago = 0;
  int FCheckAberto = 0;
  TParametros FParametros;
  std::unique_ptr<pl::TnClientDataSet> FCurReciboFerias;
  std::unique_ptr<pl::TnClientDataSet> FCurReciboFeriasSuperior;
  std::unique_ptr<pl::TAutoExecBlockCommand> FBlock;
  std::unique_ptr<pl::TnClientDataSet> FCurReciboFeriasUmTerco;
  std::unique_ptr<pl::TnClientDataSet> FCurEventoFeriasUmTerco;
  pl::TnToolButton* FActionAlterarStatusParaPago = nullptr;
  pl::TnToolButton* FActionAlterarStatusParaAberto = nullptr;
  std::unique_ptr<pl::TnAviso> FAviso;
  bool AMostraMensagem = false;

  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
