#pragma once
// Provision data of the classic vacation provision: besides the plain, INSS,
// FGTS and PIS values of the base record, the vacation one-third, what was
// paid in earlier competences, the part of the balance already enjoyed and
// the vacation days of the competence.
#include <initializer_list>
#include <string>

#include "wagecore/provisions/classica/DadosProvisao.h"

// Substituto: the vacation provision record of the suite's base library — only the members the classic
// vacation provision reads and writes. Its structure lists, fixed by that library, are taken here from the
// vacation structures the provision in days reads: vacation ("03.01", "03.02") and termination ("05.10",
// "05.11", "05.19", "05.20") remuneration, their one-third (".50"), FGTS "98.01.03"/"98.01.12" and PIS
// "98.04.02".
class TDadosProvisaoFerias : public TDadosProvisao {
 public:
  TDadosProvisaoFerias() {
    EstrutsSalBase = "03.01.01;03.01.02;03.02.01;03.02.02";
    EstrutsMediaHoraExtra = "03.01.08;03.01.09;03.02.08;03.02.09";
    EstrutsMediaValVar = "03.01.07;03.02.07";
    EstrutsAdicional = "03.01.11;03.01.13;03.02.11;03.02.13";
    EstrutsSalarioNormal = Remuneracao({"03.01", "03.02"});
    EstrutsSalarioResc = Remuneracao({"05.10", "05.11", "05.19", "05.20"});
    EstrutsUmTerc = "03.01.50;03.02.50";
    EstrutsUmTercResc = "05.10.50;05.11.50;05.20.50";
    EstrutsFGTS = "98.01.03;98.01.12";
    EstrutsPIS = "98.04.02";
  }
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

 private:
  // The remuneration endings of each group: salary, averages and additionals.
  static std::string Remuneracao(std::initializer_list<const char*> grupos) {
    std::string s;
    for (const char* g : grupos)
      for (const char* fim : {".01", ".02", ".07", ".08", ".09", ".11", ".13"}) s += std::string(g) + fim + ";";
    s.pop_back();
    return s;
  }
};

// Substituto: the vacation apportionment share of the suite's base library — the members the classic vacation
// provision uses.
class TDadosProvisaoRateadaFerias : public TDadosProvisaoRateada {
 public:
  double MesUmTerc = 0, AjusteUmTerc = 0, PagoUmTerc = 0, DiferPgtoUmTerc = 0;
};
