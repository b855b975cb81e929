#pragma once
// Registration histories kept by an outside time clock (leaves, job,
// schedule and place histories) taken back into the payroll: each file of
// the folder is converted into the intermediate file of its registration
// and the folder is handed to the import manager.
#include <span>
#include <string>
#include <vector>

#include "platform/screens/DM.h"

namespace staffdesk {

class TnmoxDPImportVigilo : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return ""; }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void ValidarDado() override;
  void Executar() override;

  // A record that gives no line: its file, record number, codes and reason.
  struct TnRegistroDescartado {
    std::string Arquivo;
    int Linha = 0;
    std::string Empresa, Funcionario, Motivo;
  };

 private:
  static const pl::ParamItemDef Form[];
  void DoProcess();
  void Converter(const std::string& entrada, const std::string& saida, int tipo, std::size_t tamanho);
  std::string FPastaArq;
  std::vector<TnRegistroDescartado> FDescartados;
};

}  // namespace staffdesk
