#pragma once
// Import of the SXPIS file of the PIS allowance paid through the payroll:
// each worker of the file becomes one or two variable events of one
// calculation period, matched by establishment, PIS and birth date. Every
// line is read and checked before anything is written; each row's own
// refusal is listed without stopping the run.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "staffdesk/declarations/DeclaracaoTela.h"

namespace pl {
class TnClientDataSet;
}

namespace staffdesk {

class TnmoxDPImportSXPIS : public TnDMDeclaracao {
 public:
  TnmoxDPImportSXPIS();
  ~TnmoxDPImportSXPIS() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return ""; }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void ValidarDado() override;
  void Executar() override;

  void DoProcess();
  // Loads the lines of the file and imports them.
  void LoadFromFile(const std::string& nomeArq);
  // The same from a text already read.
  void LoadFromStream(std::string_view conteudo);
  void Importar();
  void Resumo();

 private:
  struct Linha;
  // A variable event to write, and its line in the summary.
  struct Pendente {
    int Empresa, Contrato, Evento, PerCalculo;
    double Valor;
    std::string Texto;
  };
  void GravarLinha(int empresa, int contrato, int evento, int perCalculo, double valor, const std::string& nome);
  void GravarPendentes();
  std::vector<Pendente> FPendentes;

  std::unique_ptr<std::vector<std::string>> FStr;
  std::unique_ptr<pl::TnClientDataSet> curPerCalc;
  std::string FImportados, FKeyViolation, FNaoImportInscr, FNaoImportFunc, FErrosDesconhecidos;
  int FcImportados = 0, FcKeyViolation = 0, FcNaoImportInscr = 0, FcNaoImportFunc = 0, FcErrosDesconhecidos = 0;
};

// The amount of positions 125 to 134 of an SXPIS line, dots ignored, in
// reais; false when it is not a number.
bool ValorLinhaSXPIS(std::string_view linha, double& valor);

}  // namespace staffdesk
