#pragma once
// Provision data of the classic vacation provision: besides the plain, INSS,
// FGTS and PIS values of the base record, the vacation one-third, what was
// paid in earlier competences, the part of the balance already enjoyed and
// the vacation days of the competence.
#include "wagecore/provisions/classica/DadosProvisao.h"

// Substituto: the vacation provision record of the suite's base library; only
// the members the classic vacation provision reads and writes. Its structure
// lists are filled by that library and stay empty here.
class TDadosProvisaoFerias : public TDadosProvisao {
 public:
  // One-third of the vacation.
  double MesUmTerc = 0, AjusteUmTerc = 0, SaldoUmTerc = 0, PagoUmTerc = 0, DiferPgtoUmTerc = 0;
  // Paid in earlier competences of the acquisition period.
  double PagoAnt = 0, PagoAntINSS = 0, PagoAntFGTS = 0, PagoAntPIS = 0, PagoAntUmTerc = 0;
  // Part of the balance already enjoyed.
  double EstJaPago = 0, EstJaPagoINSS = 0, EstJaPagoFGTS = 0, EstJaPagoPIS = 0, EstJaPagoUmTerc = 0;
  // Days enjoyed before and in the competence; days of the period's first
  // receipts that fall in the competence.
  double DiasPgtoCompetAnt = 0, DiasPgtoCompet = 0, DiasPagos = 0;
  // Vacation days in the month of every closing receipt, and of those of the
  // acquisition period provisioned.
  double TotalDiasFeriasNoMes = 0, DiasFeriasNoMes = 0;
  // The closing receipt being read belongs to the acquisition period.
  bool FecharTotais = false;
};

// Substituto: the vacation apportionment share of the suite's base library.
class TDadosProvisaoRateadaFerias : public TDadosProvisaoRateada {
 public:
  double MesUmTerc = 0, AjusteUmTerc = 0, PagoUmTerc = 0, DiferPgtoUmTerc = 0;
};
