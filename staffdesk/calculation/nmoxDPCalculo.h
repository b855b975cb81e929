#pragma once
// The payroll calculation screen: calculates the active calculation period
// of the chosen companies through the calculation runner.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/screens/DM.h"
#include "platform/ui/Aviso.h"

class TCalculoFolha;
namespace pl {
class TnClientDataSet;
}

namespace staffdesk {

class TnmoxDPCalculo : public pl::TnDMDovodOroza {
 public:
  TnmoxDPCalculo();
  ~TnmoxDPCalculo() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return "CodigoEmpresa;CodigoPerCalculo"; }
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void AntesConfigurar(pl::TnFrmVisual& form) override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Refresh() override;
  void npqDovodOrozaParamExit(pl::TnpqParamItem& item) override;
  void ValidarDado() override;
  void Executar() override;
  void DepoisExecutareFecharTransacao() override;
  // The companies calculated: the group's and the typed ones.
  std::string EmpresasDaExecucao() override { return EmpresasCalculo(); }

  void AtualizarLookup();
  // Types of the chosen period and of its complementary period.
  std::uint8_t CodigoTipoCalc() const { return FCodigoTipoCalc; }
  std::uint8_t CodigoTipoCalcCompl() const { return FCodigoTipoCalcCompl; }
  // The runner of the last execution (null before the first).
  TCalculoFolha* Calculo() const { return FCalculo.get(); }
  // How many times the notifications were shown (after the run).
  int NotificacoesMostradas() const { return notificacoesMostradas_; }

 private:
  void RegrasWeb();
  void PeriodoDaSelecao();
  std::unique_ptr<pl::TnClientDataSet> LerPeriodo(bool daSelecao = true);
  void PreencherPeriodo();
  void AtualizarTiposPeriodo();
  void ExecutarCalculo();
  void ExecutarCalculo(const std::string& funcs);
  void MostrarNotificacoes();
  std::string EmpresasCalculo();
  void ConferirPeriodoNasEmpresas(int empresa, int periodo);
  void ConferirRescisaoDeUmaEmpresa(int periodo);
  void ConferirDataDePagamento(int periodo);
  void ConferirRescisoesDosContratos(int periodo);
  void BuscarComplementoDoPeriodo(int periodo);

  std::unique_ptr<TCalculoFolha> FCalculo;
  pl::TnAviso aviso_;
  std::uint8_t FCodigoTipoCalc = 0;
  std::uint8_t FCodigoTipoCalcCompl = 0;
  // A complementary-termination period: the number and kind of the
  // complement its contracts have (0 when none).
  int FRescisaoComplementar = 0;
  int FTipoRescisao = 0;
  // The period's complements by number, with their contracts ("3,5").
  struct TComplementoDoPeriodo {
    int Numero = 0;
    int Tipo = 0;
    std::string Contratos;
  };
  std::vector<TComplementoDoPeriodo> FComplementos;
  // The runs of the earlier numbers (their notifications shown too).
  std::vector<std::unique_ptr<TCalculoFolha>> FCalculosAnteriores;
  int notificacoesMostradas_ = 0;

  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
