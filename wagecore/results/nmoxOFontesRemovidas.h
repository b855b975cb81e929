#pragma once
// The road of the screens that take results away without calculating (a
// calculation period deleted, an automated run reverted, calculated events
// excluded, a contract deleted, a collective vacation deleted): the sources
// they remove, read before their rows go; the removal of every row each
// source wrote, in every table and month, as the calculation removes it; and
// afterwards the notices a calculation that removes them gives: the monthly
// payrolls calculated with them, to calculate again, and what was handed out
// from them (bank files, eSocial events, debits), named by the registered
// makers. A removal is keyed by its sources, never by a selection.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "wagebase/payroll-records/ResultadosAlterados.h"
#include "wagecore/results/nmoxOResultadosDaFonte.h"

namespace pl {
class TnAviso;
class TnDMConexao;
}  // namespace pl

// The sources whose results the company's period `periodo` recorded, of
// `contratos` (a checked selection; "" every contract of the period): a
// payroll's (kinds below 50) one per contract with results in it, a vacation
// period's the receipts starting in its dates, a termination period's the
// terminations (or complements) it calculated. Each marked removed, with the
// competences its results are of. Read before the rows go.
std::vector<TnFonteAlterada> FontesDoPeriodo(int empresa, int periodo, const std::string& contratos = {},
                                             pl::TnDMConexao* con = nullptr);

// Every source with results recorded for the contract: each period's
// payroll, each vacation receipt, each termination and complement.
std::vector<TnFonteAlterada> FontesDoContrato(int empresa, int contrato, pl::TnDMConexao* con = nullptr);

// A recorded vacation receipt as a removed source (its months from its
// dates, with those of the monthly payrolls that show a share of it).
TnFonteAlterada FonteDoRecibo(const TnChaveRecibo& k, int periodo = 0, int tipoCalc = 50,
                              pl::TnDMConexao* con = nullptr);

// Removes every row the source's calculation wrote, in every table and
// month, as its recalculation or the calculation that finds it withdrawn
// removes them (a payroll: RemoverLinhasDoPeriodo; a receipt:
// RemoverLinhasRecibo; a termination: RemoverResultadosRescisao), in the
// caller's transaction. Returns the rows touched.
std::int64_t RemoverResultadosDaFonte(const TnFonteAlterada& f, pl::TnDMConexao* con = nullptr);

// After the removal, in its transaction: the employer bases and charges of
// every competence the removed sources' results were of that still holds
// some, recorded again from what is left for every contract of the company
// (the cents apportioned among the others included), with the totals of
// the competence's tax rows, as one calculation of what is left records
// them. Nothing for a company that does not use the eSocial employer
// calculation in the competence. The step's notices go to `aviso`.
void RefazerEncargosDasFontes(const std::vector<TnFonteAlterada>& fontes, pl::TnAviso* aviso);
// The same for one company's competence, whatever it holds.
void RefazerEncargosDaCompetencia(int empresa, pl::TDateTime compet, pl::TnAviso* aviso);

// After the removal: names in `aviso` the monthly payrolls that show a share
// of a removed receipt, or that were calculated with a removed termination,
// to be calculated again (as the calculation names them), and gives the
// sources to the makers of artifacts. `exceto(maker, source)` true leaves the
// source out of that maker's list: the screen mended those artifacts itself.
// Then every stale result of the companies (what read a removed result).
using TnExcetoNomeador = std::function<bool(const std::string& nomeador, const TnFonteAlterada& fonte)>;
void NomearFontesRemovidas(const std::vector<TnFonteAlterada>& fontes, pl::TnAviso& aviso,
                           const TnExcetoNomeador& exceto = {});
