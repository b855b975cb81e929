#pragma once
// The FGTS rounding adjustment to the SEFIP validation, as a plan: the
// validation recomputes a company's FGTS per percentage (base × percentage,
// truncated to the cent); the difference to the payroll's total is spread
// one cent per worker in the order of their PIS numbers, on top of each
// worker's own rounding difference.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One group per distinct total FGTS percentage of the company's workers.
struct TDadosPercBase {
  double PercTotal = 0, PercFGTS = 0, PercAdic = 0;
  double BaseNorm = 0, ValorNorm = 0, AdicNorm = 0;
  double Base13 = 0, Valor13 = 0, Adic13 = 0;
  double DifArred = 0;
};

// One item per worker row with an FGTS base.
struct TDadosArredSefip {
  std::int64_t Pis = 0;
  int CodigoEmpresa = 0, CodigoFuncContr = 0;
  double ValorFGTSNorm = 0, ValorFGTS13 = 0;
  double DifArred = 0;
};

// One worker's adjustment: kind 1 (monthly FGTS) or 2 (13th-salary FGTS).
struct TnAjusteArredSefip {
  TDadosArredSefip Item;
  int Tipo = 0;
  double AjusteFGTS = 0, PassoAdic = 0;
};

// The adjustments of one company. `ajustavel` tells whether the worker's
// FGTS event of the kind can take an adjustment (its calculation row
// exists). A cent step is taken only by a worker that is then adjusted, so
// the steps are not lost on workers without FGTS or without the event, and a
// worker left out does not count its own difference. `itens` is sorted by PIS.
std::vector<TnAjusteArredSefip> PlanejarArredSefip(const std::vector<TDadosPercBase>& grupos,
                                                   std::vector<TDadosArredSefip>& itens,
                                                   const std::function<bool(const TDadosArredSefip&, int)>& ajustavel);

// The FGTS amounts of one worker row of record 30.
struct TnFGTSTrabalhadorSefip {
  std::string Inscricao;  // PIS/NIT as stored
  int CodigoEmpresa = 0, CodigoFuncContr = 0;
  double BaseFGTSNorm = 0, BaseFGTS13 = 0, BaseFGTS13_23 = 0;
  double ValorFGTSNorm = 0, ValorFGTS13 = 0, ValorFGTS13_23 = 0;
  double ValorAdicFGTSNorm = 0, ValorAdicFGTS13 = 0;
  double PercFGTS = 0, PercAdicFGTS = 0;
};

// Records a worker with an FGTS base for the adjustment: an item with its
// own rounding difference (never below zero) and its amounts added to the
// group of its total percentage (the additional FGTS counts only for company
// sizes 1, 5, 9, 10 and 11 up to competence 12/2006). False when the row is
// a provider's or has no FGTS base.
bool RegistrarArredSefip(const TnFGTSTrabalhadorSefip& t, int porteEmp, double compet,
                         std::vector<TDadosPercBase>& grupos, std::vector<TDadosArredSefip>& itens);
