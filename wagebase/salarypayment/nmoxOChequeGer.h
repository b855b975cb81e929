#pragma once
// Salary cheques: the net payments of a range of dates that a company pays
// by cheque (payroll, vacation, termination, their judicial pensions, third
// parties) become rows of CHEQUE on one company account, numbered from a
// first number; or a range of numbers of that account is deleted.
//
// Runs in the caller's transaction: a failure raises and the caller's
// rollback leaves the table as it was.
#include <string>

#include "platform/core/DateUtils.h"

class TmoxOChequeGer {
 public:
  // _AOpcaoCheque 1 generates, any other value deletes. _AGerarValor holds
  // the kinds "1" payroll, "2" vacation, "3" termination, "4" third parties
  // (empty: all); _AQualBanco 1 takes only payees of the account's bank;
  // _Ordenar 1-5 orders the cheques (other values: the database's order).
  static void Executar(int _ACodigoEmpresa, int _ACodigoEstab, int _ACodigoBanco, int _AAgenciaEmpresa,
                       int _ANumeroConta, int _ANumeroCheque, bool _APensaoJud,
                       const std::string& _AGerarValor, pl::TDateTime _ADataGerac,
                       pl::TDateTime _ADataInicial, pl::TDateTime _ADataFinal,
                       const std::string& _ACodigoFuncContr, const std::string& _ACodigoTerc,
                       const std::string& _AClassifOrgan, int _Ordenar, int _ANumeroChequeIni,
                       int _ANumeroChequeFin, int _AOpcaoCheque, int _ACodigoPerCalculo,
                       const std::string& _AEstabs, int _AQualBanco);

  // The payee statement of a generation (bound parameters: PCODIGOEMPRESA,
  // PCODIGOBANCO, PDATAINICIAL, PDATAFINAL, PCODIGOPERCALCULO); empty when no
  // kind is selected.
  static std::string MontarSQL(bool _APensaoJud, const std::string& _AGerarValor,
                               const std::string& _ACodigoFuncContr, const std::string& _ACodigoTerc,
                               const std::string& _AClassifOrgan, int _Ordenar, int _ACodigoPerCalculo,
                               const std::string& _AEstabs, int _AQualBanco);
};
