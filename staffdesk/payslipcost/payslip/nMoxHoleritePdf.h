#pragma once
// The printed payslips: the forms of the payslip reports drawn from the
// print datasets of the payslip screen (cdsPrincipal, one row per sheet and
// copy; cdsEvento, its lines; cdsTotais, its totals; cdsProventos and
// cdsDescontos for the two-column form), joined on period, company,
// establishment, contract and sheet number.
//
// Report names and their forms:
// - "nmoxRREnvelPgtoGrafico", "nmoxRRHoleriteGrafico": the graphic payslip,
//   one sheet a page;
// - "nmoxRREnvelPgtoGraficoNegrito": the same with bold captions;
// - "nmoxRREnvelPgtoGraficoNegrito2Col": two payslips a page, earnings and
//   deductions side by side;
// - "nmoxRREnvelPgtoContinuo", "nmoxRREnvelPgtoContinuo001": the continuous
//   form of the envelope machine (the second also names the employee of the
//   sheet before, as the machine's feed order needs);
// - "nmoxRREnvelPgtoPreImp": the values alone at fixed positions, for paper
//   with the form printed on it;
// - "nmoxRRHolerite", the report of the payslip screen: the form its layout
//   items choose ("pModeloLayout" 3: two columns; 1 and 2: the continuous
//   form; otherwise graphic, bold when "pImprimirNegrito" is 1).
// A payslip report run by name with parameters and no datasets (the report
// step of an automated run) has the payslip screen build them with those
// parameters first.
#include <string>
#include <string_view>

namespace pl {
class TnDocumentoPdf;
struct TnDadosRelatorio;
}  // namespace pl

enum class TnFormaHolerite { Grafico, GraficoNegrito, DuasColunas, Continuo, Continuo001, PreImpresso };

// The form of that report name with those parameters; false for a name that
// is not a payslip report.
bool FormaHoleriteDoRelatorio(const pl::TnDadosRelatorio& dados, TnFormaHolerite& forma);

// Draws every payslip sheet of the datasets in the form; raises naming the
// report when a dataset or a field is missing or there is no payslip.
void ImprimirHolerites(pl::TnDocumentoPdf& doc, const pl::TnDadosRelatorio& dados, TnFormaHolerite forma);
