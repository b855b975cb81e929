#pragma once
// Rules of the vacation recording: which events a receipt inside a
// termination records and the vouchers of the vacation bonus and of the
// debit split.
#include <string_view>
#include <vector>

#include "platform/core/Enums.h"
#include "wagebase/payroll-records/DadosCalculo.h"

// A vacation receipt calculated inside a termination records only the
// events of structures "05.10", "05.11" and "05.20".
bool GravaEventoFeriasNaRescisao(std::string_view codigoEstrut);

// Instalments of the vacation bonus: the reference in days rounded to the
// nearest whole number (halves to even), 1 for any other reference kind.
int QuantidadeParcelasAbono(double referencia, TTipoReferEvento referInterna);

// Date of the bonus voucher: the day after the vacation, or the first day of
// the allowance sold at its end.
pl::TDateTime DataValeAbono(pl::TDateTime inicioFerias, pl::TDateTime fimFerias, double diasAbono,
                            pl::TDateTime dataAbono);

// A voucher the vacation recording hands to the voucher recording.
struct TValeFerias {
  int CodigoTipoVale = 0;
  int NumeroParcelas = 0;
  pl::TDateTime CompetInicial = 0;
  pl::TDateTime DataVale = 0;
  double ValorVale = 0;
};

// The vouchers of a receipt: the bonus (type 98) when its total is above 0,
// the debit split (type 99) when the receipt has instalments.
struct TReciboValesFerias {
  pl::TDateTime InicioFerias = 0, FimFerias = 0, DataAbono = 0, CompetInicialParcelas = 0;
  double DiasAbono = 0;
  int NumeroParcelasDebito = 0;
};
std::vector<TValeFerias> ValesFerias(const TReciboValesFerias& recibo, double totalAbono, int quantidadeAbono,
                                     pl::TDateTime dataPgto, double valorEvento5020);
