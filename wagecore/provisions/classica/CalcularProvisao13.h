#pragma once
// Classic 13th-salary provision of one employee: the month's accrual of the
// 13th and of its employer INSS, FGTS and PIS, the balance, the adjustment
// against last month's balance, what the year paid (advance, 13th,
// indemnified 13th), the differences at closing, and the same per share.
#include <memory>
#include <string>

#include "wagecore/provisions/classica/CalcularProvisao.h"
#include "wagecore/provisions/classica/DadosProvisao.h"

// The 13th-salary record: the base's amounts plus the advance and the
// indemnified 13th, and the structure lists of what was paid.
class TDadosProvisao13 : public TDadosProvisao {
 public:
  TDadosProvisao13();
  double Adiant = 0, AdiantFGTS = 0;
  double Indeniz = 0, IndenizFGTS = 0, IndenizPIS = 0;
  std::string EstrutsFGTSResc, EstrutsAdiant, EstrutsFGTSAdiant, EstrutsIndeniz, EstrutsFGTSIndeniz,
      EstrutsPISIndeniz;
  bool CalcularINSSEmpFerias = false;  // employer INSS of vacation: never for the 13th
};

class TDadosProvisaoRateada13 : public TDadosProvisaoRateada {};

class TCalcularProvisao13 : public TCalcularProvisao {
 public:
  // Rows go through the stored statements "Provisao13Ins" and
  // "Provisao13RatIns" with the run's insert parameter list.
  TCalcularProvisao13(TCalculoContainer& container, pl::TParams& parametrosInsercao);

  int GetCodigoEventoINSS() override { return 5043; }
  int GetCodigoEventoINSSProcesso() override { return 5082; }
  // Closes at a termination, and in December once the 13th was paid (an
  // unpaid 13th is still owed at the year's end).
  bool GetFecharProvisao() override;
  std::unique_ptr<TDadosProvisaoRateada> GetInstantiaRateioProvisao() override;
  void CalcularAjusteRateio(TDadosProvisaoRateada& rateio) override;
  void CalcularDiferencas() override;
  void CalcularDiferencasRateio(TDadosProvisaoRateada& rateio) override;
  void CalcularSaldos() override;
  void CalcularAjusteAvos() override;
  void CalcularTotaisProvisao() override;
  void CalcularTotaisProvisaoRescCompl() override;
  void PreencherParametro(pl::TParams& parametros) override;
  void ValoresPagoRateio(TDadosProvisaoRateada& rateio) override;
  void Calcular() override;
  void IniciarProvisao(const std::string& nomeTmpFunc, int codigoEstab, const std::string& classifOrgan) override;

  TDadosProvisao13& GetDadosProvisao13() const { return static_cast<TDadosProvisao13&>(*FDadosProvisao); }
  // Terminated before the union's minimum days of the month: no accrual.
  bool NaoCalcularFuncionarioDemitionoMes();
  // The maternity-licence situation (14) says its twelfths are not counted.
  bool ControlarAvosLicMat();

 private:
  // Last month's balances (0 without a row, and in January).
  double SaldoAnterior(const char* campo) const;
  void PagoFGTS(TDadosProvisao13& d);
  // The advance paid (its earnings, not the discount of it) between two
  // competences.
  double AdiantamentoPago(pl::TDateTime de, pl::TDateTime ate);
  // The 13th was paid by the year's close: its second instalment, a 13th
  // paid in another month, or a termination.
  bool PagoNoFechamento() const;
  // The advance and its FGTS paid in the year before the competence: last
  // month's balances are already net of them.
  double FAdiantAnterior = 0, FAdiantFGTSAnterior = 0;
};
