#pragma once
// Splits a date range into monthly periods and sorts them.
#include <memory>
#include <vector>

#include "platform/core/Variant.h"

class TPeriodo {
 public:
  pl::TDateTime DataInicial = 0;
  pl::TDateTime DataFinal = 0;
  bool PeriodoPodeSerCalculado = false;
};

enum TTipoOrdenacao : int { TOCres = 0, TODesc = 1 };

class TListaPeriodo {
 public:
  TListaPeriodo();
  ~TListaPeriodo();
  TListaPeriodo(const TListaPeriodo&) = delete;
  TListaPeriodo& operator=(const TListaPeriodo&) = delete;

  // Appends a period and returns it.
  TPeriodo* AddPeriodo(pl::TDateTime dataInicial, pl::TDateTime dataFinal);
  // The whole months of the range: the first ends at `dataFinalAux` (when
  // above 0) or at the end of the start's month; the next ones start on the
  // start's day of each following month and end at their month's end. A last
  // month covered only in part is left out.
  void MontarPeriodo(pl::TDateTime dataInicial, pl::TDateTime dataFinal, pl::TDateTime dataFinalAux);
  // By start date; equal starts keep their order. Any other kind leaves it.
  void OrdenarPeriodo(int tipo);
  const std::vector<std::unique_ptr<TPeriodo>>& GetListarPeriodo() const noexcept { return FLstPeriodo; }

 private:
  std::vector<std::unique_ptr<TPeriodo>> FLstPeriodo;
};
