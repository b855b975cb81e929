#pragma once
// What the debits handed out from a source's results are made of — its
// results (events), employer bases and charges, tax rows, and its
// withholdings with their payment days — read as one digest per source of
// a calculation's window. Read before a run and after it, a source whose
// rows came out the same still stands for the debits made of it, and is
// marked so for their maker.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Variant.h"
#include "wagebase/payroll-records/ResultadosAlterados.h"

// A source's rows in two digests: its results, employer bases and charges;
// its withholdings (IRRFFOLHA) with their payment days.
struct TnLinhasDaFonte {
  std::uint64_t Encargos = 0, IRRF = 0;
  // A payroll's charges of the annual apuração among them.
  bool EncargosAnuais = false;
};

// By source, as ChaveLinhasDaFonte names them.
using TnLinhasDasFontes = std::map<std::string, TnLinhasDaFonte>;

// The window of a run of one company: its period, kind, dates and, for a
// complementary termination, its number.
struct TnJanelaLinhas {
  int Empresa = 0, Periodo = 0, Tipo = 0, Complementar = 0;
  pl::TDateTime Inicio = 0, Fim = 0;
};

// The rows of the sources the run of `j` calculates: a payroll's contracts,
// a vacation period's receipts starting in its dates, a termination
// period's terminations of its number.
TnLinhasDasFontes LerLinhasDasFontes(const TnJanelaLinhas& j);

// "P 7", "R 7 2024-03-01 2025-07-01 1", "T 3 0": the source's key.
std::string ChaveLinhasDaFonte(const TnFonteAlterada& f);

// The company has debits of the apuração (DCTFWeb, FGTS Digital, IRRF):
// only then is there something the comparison spares.
bool EmpresaTemDebitosApurados(int empresa);

// Marks the sources of `fontes` still recorded that `antes` and `depois`
// hold alike (a source absent from both has no rows either time), and those
// whose charges `antes` held of the annual apuração.
void MarcarFontesIguais(const TnLinhasDasFontes& antes, const TnLinhasDasFontes& depois,
                        std::vector<TnFonteAlterada>& fontes);
