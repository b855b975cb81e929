#pragma once
// The termination form ("nmoxRRTermoRescisaoCtroTrab", Termo de Rescisão do
// Contrato de Trabalho) as the official model reads: the employer (fields
// 01 to 09), the worker (10 to 20) and the contract (21 to 32), then the
// termination's amounts event by event with their references, the earnings
// and the deductions apart, the gross, the deductions' total and the net,
// and the signature lines. One termination (contract and complement) a
// page. Run with its datasets (cdsRescisao, cdsRescisaoEvento: the fields
// below) it prints those; run by name with the company and a contract or a
// calculation period it reads the recorded terminations first.
#include "platform/screens/DocumentoPdf.h"
#include "platform/screens/RelatorioPdf.h"

namespace staffdesk {

inline constexpr const char* kRelatorioTRCT = "nmoxRRTermoRescisaoCtroTrab";
// The discharge and the ratification print the same form with their titles
// (the ratification with the assistant's signature).
inline constexpr const char* kRelatorioQuitacao = "nmoxRRTermoQuitacao";
inline constexpr const char* kRelatorioHomologacao = "nmoxRRTermoHomologacao";
// The list of the terminations' nets ("Líquidos de Rescisões") from the
// same datasets: one line a termination (contract, name, termination and
// payment dates, cause, earnings, deductions, net) and the totals.
inline constexpr const char* kRelatorioLiquidoRescisao = "nmoxRRLiquidoRescisao";
inline constexpr const char* kDataSetLiquidoRescisao = "cdsLiquidoRescisao";
// The receipts and the statement from the same datasets: a block a
// termination (company, contract, dates and cause, the events with earnings
// and deductions apart, their totals and the net), the receipts with the
// worker's signature.
inline constexpr const char* kRelatorioReciboRescisao = "nmoxRRReciboRescisaoGrafico";
inline constexpr const char* kRelatorioReciboRescisaoBranco = "nmoxRRReciboRescisaoBrancoGrafico";
inline constexpr const char* kRelatorioDemonstRescisao = "nmoxRRDemonstRescisao";
inline constexpr const char* kDataSetRescisaoTRCT = "cdsRescisao";
inline constexpr const char* kDataSetEventoTRCT = "cdsRescisaoEvento";

// One row per termination, all required (values may be empty).
inline constexpr const char* kCamposRescisaoTRCT[] = {
    "CODIGOEMPRESA", "CODIGOFUNCCONTR", "COMPLEMENTAR",
    // Employer: the establishment of the contract at the termination.
    "TIPOINSCR", "INSCRFEDERAL", "NOMEEMPRESA", "LOGRADOUROESTAB", "ENDERESTAB", "NUMENDERESTAB",
    "COMPLENDERESTAB", "BAIRROENDERESTAB", "MUNICIPIOESTAB", "UFESTAB", "CEPENDERESTAB", "CODIGOATIVFEDERAL",
    // Worker.
    "PISFUNC", "NOMEFUNC", "LOGRADOUROFUNC", "ENDERECO", "NUMEROENDER", "COMPLENDER", "BAIRRO", "MUNICIPIOFUNC",
    "UFFUNC", "CEP", "NUMEROCTPS", "SERIECTPS", "SIGLAESTADOCTPS", "CPFFUNC", "DATANASC", "NOMEMAE",
    // Contract and termination.
    "DESCRTIPOCONTR", "TIPOCONTRHOMOLOGNET", "DESCRCAUSA", "REMUNULT", "DATAADM", "DATAAVISOPREVIO", "DATARESC", "CAUSAAFASTHOMOLOGNET",
    "CATEGORIA", "CODIGOSINDMTE", "INSCRFEDERALSIND", "NOMESIND"};

// The termination's events: TIPOEVENTO 1 and 2 earnings, 3 deductions (the
// kinds the net adds and takes); TIPOREFERENCIA the event's reference kind
// (1 hours in minutes, 3 percentage, else a number); CAMPORESCISAO the
// form's field of the event (empty: none).
inline constexpr const char* kCamposEventoTRCT[] = {
    "CODIGOEMPRESA", "CODIGOFUNCCONTR", "COMPLEMENTAR",  "CODIGOEVENTO", "DESCREVENTO",
    "TIPOEVENTO",    "TIPOREFERENCIA",  "CAMPORESCISAO", "REFEREVENTO",  "VALOREVENTO"};

// The reference as the form prints it: minutes as hours "55:00", a
// percentage "40,00%", another number 1.234,56; 0 prints nothing.
std::string ReferenciaTRCT(int tipoReferencia, double referencia);

// Draw the form (its title by the report's name), the list or the receipt
// (its title by the report's name) from the
// datasets; raise naming the report when a field is missing,
// EnRelatorioVazio when there is no termination.
void ImprimirTRCT(pl::TnDocumentoPdf& doc, const pl::TnDadosRelatorio& dados);
void ImprimirLiquidoRescisao(pl::TnDocumentoPdf& doc, const pl::TnDadosRelatorio& dados);
void ImprimirReciboRescisao(pl::TnDocumentoPdf& doc, const pl::TnDadosRelatorio& dados);

}  // namespace staffdesk
