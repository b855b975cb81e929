#pragma once
// Validation of the dates of a new entry of an employee history (a table
// keyed by company, contract and start date, with an optional end date):
// against each other, the employee's admission and dismissal, and the
// employee's other entries of the same history. Raises pl::Exception with the
// first violation.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"

struct TMapFunc : pl::TFieldMap {
  pl::MapField CodigoEmpresa{this, "CodigoEmpresa"};
  pl::MapField CodigoFuncContr{this, "CodigoFuncContr"};
  pl::MapField DataAdm{this, "DataAdm"};
  pl::MapField DataDem{this, "DataDem"};
};

struct TMapFuncHist : pl::TFieldMap {
  pl::MapField CodigoEmpresa{this, "CodigoEmpresa"};
  pl::MapField CodigoFuncContr{this, "CodigoFuncContr"};
  pl::MapField DataInicial{this, "DataInicial"};
  pl::MapField DataFinal{this, "DataFinal"};
};

class TnMoxUtilValidarDataHist {
 public:
  TnMoxUtilValidarDataHist();
  ~TnMoxUtilValidarDataHist();
  TnMoxUtilValidarDataHist(const TnMoxUtilValidarDataHist&) = delete;
  TnMoxUtilValidarDataHist& operator=(const TnMoxUtilValidarDataHist&) = delete;

  // `tabela` is the history table's name (a plain identifier); an end of 0
  // is an open entry.
  void ValidarData(int codigoEmpresa, int codigoFuncContr, std::string_view tabela, pl::TDateTime dataInicial,
                   pl::TDateTime dataFinal);

 private:
  void ValidarDataInicial() const;
  void ValidarFuncionario();
  void ValidarHistorico();

  std::unique_ptr<pl::TnClientDataSet> FcurFuncHist;
  std::unique_ptr<pl::TnClientDataSet> FCurFuncionario;
  std::int32_t FCodigoEmpresa = 0;
  std::int32_t FCodigoFuncContr = 0;
  std::string FTabela;
  pl::TDateTime FDataInicial = 0;
  pl::TDateTime FDataFinal = 0;
  TMapFunc* FMapFunc = nullptr;
  TMapFuncHist* FMapFuncHist = nullptr;
};

// The process-wide instance, created on first use.
TnMoxUtilValidarDataHist& nMoxUtilValidarDataHist();
