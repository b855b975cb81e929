#pragma once
// Substituto: the accounting module's individual account-balance screen, registered under
// "TnCtbDPGerarSaldoCtbIndividual" — it takes its parameters as texts and gives, in "nClientDataSet", one row
// per account of pContaCtb with the account's movement over pDataInicial..pDataFinal (Movimento) and its
// balance at pDataFinal (SaldoAtual), from the entries of LCTOCTB of the companies of pCodigoEmpresa.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/screens/DM.h"

class TnCtbDPGerarSaldoCtbIndividual : public pl::TnDMDovodOroza {
 public:
  // One account's movement over the dates and its balance at the end.
  struct TSaldo {
    std::int64_t ContaCTB = 0;
    std::string ClassifConta;
    double Debito = 0, Credito = 0, Movimento = 0, SaldoAtual = 0;
  };
  // Where the balances come from: the companies' selection, the accounts
  // and the dates. By default the accounting entries table.
  using TFonteSaldos = std::function<std::vector<TSaldo>(const std::string& empresas,
                                                         const std::vector<std::int64_t>& contas,
                                                         pl::TDateTime inicio, pl::TDateTime fim)>;
  static TFonteSaldos& Fonte();
  static std::vector<TSaldo> SaldosLctoCtb(const std::string& empresas, const std::vector<std::int64_t>& contas,
                                           pl::TDateTime inicio, pl::TDateTime fim);

  TnCtbDPGerarSaldoCtbIndividual();
  ~TnCtbDPGerarSaldoCtbIndividual() override;
  std::span<const pl::ParamItemDef> FormParams() const override;
  void Executar() override;
  // The result rows (the fifteen columns of the balance screen).
  pl::TnClientDataSet* nClientDataSet() const { return FDados.get(); }

 private:
  static const pl::ParamItemDef Form[];
  std::unique_ptr<pl::TnClientDataSet> FDados;
};
