#pragma once
// Instalments of a salary advance or loan (VALE / VALEPARCELA): splitting the
// net amount into monthly instalments and refusing to change or delete
// instalments a monthly payroll has already settled.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Variant.h"

namespace pl {
class TnClientDataSet;
}

// Discount kinds of an instalment.
inline constexpr int kValeDescontoFolha = 1;  // discounted by the monthly payroll
inline constexpr int kValeDescontoPago = 4;   // the payroll of its competence was calculated

struct TRecParcela {
  int TipoDesconto = kValeDescontoFolha;
  pl::TDateTime Compet = 0;
  double ValorParcela = 0;
};

class TnMoxUtilVale {
 public:
  TnMoxUtilVale();
  ~TnMoxUtilVale();
  TnMoxUtilVale(const TnMoxUtilVale&) = delete;
  TnMoxUtilVale& operator=(const TnMoxUtilVale&) = delete;

  // Latest competence of a monthly payroll of the contract whose period
  // overlaps the start date .. first day of the month after the end date
  // (read from the cursor's COMPET; null when none).
  void CarregarHistCalculo(int codigoEmpresa, int codigoFuncContr, pl::TDateTime dataInicial,
                           pl::TDateTime dataFinal);
  // Raises when a monthly payroll overlaps the competence's month or starts
  // on the first day of the next.
  void ValidarCalculo(int codigoEmpresa, pl::TDateTime compet, int codigoFuncContr);
  // Instalments not discounted by the payroll (kinds 2 and 3): raises when a
  // monthly payroll of the contract was calculated for the instalment's
  // competence or a later one.
  void ValidarCalculoSemDescontoFolha(int codigoEmpresa, int codigoFuncContr, pl::TDateTime dataVale,
                                      pl::TDateTime compet);
  // Raises when the instalment may not be deleted.
  void ValidarDeleteParcela(int codigoEmpresa, int codigoFuncContr, pl::TDateTime dataVale, pl::TDateTime compet,
                            int tipoDesconto);
  // Rewrites every instalment of the advance on the dataset's current row
  // (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAVALE, SEQ, VALORLIQUIDO,
  // NUMEROPARCELA, COMPETINICIAL, ORIGEMDADO) in one transaction; a refusal
  // leaves the old instalments. Returns the instalments written.
  std::vector<TRecParcela> RegerarParcelas(pl::TnClientDataSet& vale, bool inserirComoPago);
  // The split of a net amount into `numeroParcelas` instalments to the cent:
  // all equal but the last, which absorbs the rounding difference.
  static std::vector<double> DividirParcelas(double valorLiquido, int numeroParcelas);
  // True when the instalments add up to the advance's net amount.
  bool ValorDetalhamentoEhIgualAoMaster(int codigoEmpresa, int codigoFuncContr, pl::TDateTime dataVale, int seq);
  void CarregarcurCalculoEvento(int codigoEmpresa, int codigoFuncContr, pl::TDateTime compet);
  // True when the event of the advance's kind was calculated by the monthly
  // payroll of an instalment's competence.
  bool ExisteEventoValeNaCompet(int codigoEmpresa, int codigoFuncContr, pl::TDateTime compet);
  // Raises when an instalment of the advance was settled by a calculation.
  void VerificarExistenciaValeParcelasCalculadas(int codigoEmpresa, int codigoFuncContr, pl::TDateTime dataVale,
                                                 int seq);

  pl::TnClientDataSet* FunPerCalculo() const noexcept { return FFunPerCalculo.get(); }

 private:
  void ValidarDeleteTodasParcelas(int codigoEmpresa, int codigoFuncContr, pl::TDateTime dataVale, int seq);

  std::unique_ptr<pl::TnClientDataSet> FFunPerCalculo;
  std::unique_ptr<pl::TnClientDataSet> FcurCalculoEvento;
  std::unique_ptr<pl::TnClientDataSet> FCurValidarDelete;
  std::unique_ptr<pl::TnClientDataSet> FCurValeParcCalc;
};

// The process-wide instance, created on first use.
TnMoxUtilVale& nMoxUtilVale();
