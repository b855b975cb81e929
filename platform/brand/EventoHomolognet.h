#pragma once
// The HomologNet event catalogue: for each code of the ministry's layout that
// a payroll event can carry (EVENTO.CODIGOEVENTOHOMOLOGNET), the rubric code
// written to the file and the rule that fills it from the event.
// Substituto: the layout's own rubric names — the code list of a file describes each code by the payroll
// event that carried it.

namespace pl {

enum class TnRegraHomolognet {
  Nenhuma,         // not a code of the layout
  HorasBase,       // 30050: hours of the base salary (rubric 5 or 35)
  Salario,         // 1: the hourly, monthly or daily salary
  Soma,            // the event's value added to the rubric
  Comissao,        // 3: product sequence, base and quantity
  HoraExtra,       // 4: percentage and hours of each overtime row
  SomaForaRescisao,  // 7: added except a termination event of 01.01.07.02
  AdicionalNoturno,  // 12: the convention's percentage and the night hours
  Percentual,      // 13, 14, 18, 19: base and percentage of an additional or annuity
  Quantidade,      // 15, 16: percentage and hours, else an external rubric
  Proporcional,    // 17: the value in proportion to the days of the termination month
  SoCodigo,        // 5, 35: the row keeps only its code
  Externa,         // 100 to 9999: external rubric (type 1 or 2) or other discount (type 3)
  Desconto,        // from 10000: a field of the discounts
};

struct TnEventoHomolognet {
  int Codigo = 0;
  int CodigoRubrica = 0;  // the layout's code written for the entry
  TnRegraHomolognet Regra = TnRegraHomolognet::Nenhuma;
};

// The catalogue entry of a code (Regra Nenhuma for 0 and negative codes).
// Codes below 100 that the layout gives no rule of their own add the value.
TnEventoHomolognet EventoHomolognet(int codigo);

// The entry used for amounts the layout has no rubric for (external rubric
// 101, "other").
inline constexpr int kEventoHomolognetOutros = 101;

}  // namespace pl
