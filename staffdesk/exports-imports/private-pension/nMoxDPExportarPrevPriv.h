#pragma once
// "Exportação de Dados Previdência Privada": for one company, period and
// private-pension plan the registration file (INPES), the financial movement
// file (INFIFI) and the earnings and deductions file (INPRDE), each named
// with the plan's sponsor code. The movement file is fed by two simulated
// calculations (the period's own and the 13th-salary provision) whose
// snapshots go to a folder of this execution alone, removed at its end.
#include <memory>
#include <span>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/files/GerarArquivoGenerator.h"
#include "platform/screens/DM.h"

class TCalculoFolha;

namespace pl {
class TnAviso;
}

namespace staffdesk {

class TnMoxDPExportarPrevPriv : public pl::TnDMDovodOroza, public pl::TnDPGerarArquivoGeneratorBase {
 public:
  TnMoxDPExportarPrevPriv();
  ~TnMoxDPExportarPrevPriv() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return "CodigoEmpresa"; }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void ValidarDado() override;
  void Executar() override;
  void AntesExecutareAbrirTransacao() override;
  std::string GetFileNameArquivo() override { return FNomeArquivo; }

  const std::string& NomeArqCadastral() const { return FNomeArqCadastral; }
  const std::string& NomeArqMovFin() const { return FNomeArqMovFin; }
  const std::string& NomeArqDesconto() const { return FNomeArqDesconto; }
  // The snapshot folder of the last execution with the movement file (already
  // removed once the execution ended).
  const std::string& PastaXML() const { return FPastaXML; }

 private:
  void CarregarParametros();
  int CodigoPatrocinadora();
  void ConfirmarSubstituicao(const std::string& nome);
  void LimparArquivosXML();
  void RemoverPastaXML();
  void PrepararCalculo(TCalculoFolha& c);
  void CalcularFolhaSimulada();
  void CalcularProvisao13Simulada();
  void PrepararArquivo(const std::string& nome);
  void GerarDadosCadastrais();
  void GerarMovimentoFinanceiro();
  void GerarProventosDescontos();
  // Runs the generator for the current file and reports the outcome.
  void ExecutarGeracao();

  bool FSubstituirTodos = false;
  std::string FPastaDestino;
  std::string FNomeArquivo;
  std::string FCaminho;
  int FCodigoEmpresa = 0;
  int FCodigoPerCalculo = 0;
  int FModelo = 0;
  int FCodPlanoPrev = 0;
  std::string FVersao;
  std::string FCategoria;
  pl::TDateTime FCompet = 0;
  std::unique_ptr<TCalculoFolha> FCalculo;
  std::unique_ptr<pl::TnAviso> FGerenteAviso;
  std::string FNomeArqCadastral, FNomeArqMovFin, FNomeArqDesconto;
  int FCodPatroc = 0;
  std::string FPastaXML;
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
