#pragma once
// The GPS debit report ("nVekRRDebitoGPS") as the document reads: the
// company and the competence at the head of every page, then, establishment
// by establishment, one line per GPS debit (type, payment code, due date,
// the insured's, the company's and third parties' contributions, the
// deduction, the labour-force compensation, the compensation and the
// debit's total) with the establishment's totals, and the general total.
// Run with its dataset (cdsDebitoGPS, the fields below) it prints that;
// run by name with the company and a competence or a calculation period it
// reads the company's debits of that month first.
#include "platform/screens/DocumentoPdf.h"
#include "platform/screens/RelatorioPdf.h"

namespace staffdesk {

inline constexpr const char* kRelatorioDebitoGPS = "nVekRRDebitoGPS";
inline constexpr const char* kDataSetDebitoGPS = "cdsDebitoGPS";
// The fields the report prints, all required.
inline constexpr const char* kCamposDebitoGPS[] = {
    "CODIGOEMPRESA", "NOMEEMPRESA",   "CODIGOESTAB",    "NOMEESTAB",     "INSCRFEDERAL",
    "DATALCTOCTR",   "TIPOGPS",       "CODIGOIMPOSTO",  "DATAVENCIMENTO", "VALORSEGURADO",
    "VALOREMPRESA",  "VALORTERCEIRO", "VALORDEDUCAO",   "VALORCOMPENSACAOMOBRA", "VALORCOMPENSACAO"};

// The debit's total: the contributions less the deduction and the two
// compensations (an empty value counts as 0).
double TotalDebitoGPS(double segurado, double empresa, double terceiro, double deducao, double compensacaoMObra,
                      double compensacao);

// Draws the report from its dataset; raises naming the report when a field
// is missing, EnRelatorioVazio when there is no debit.
void ImprimirDebitoGPS(pl::TnDocumentoPdf& doc, const pl::TnDadosRelatorio& dados);

}  // namespace staffdesk
