#pragma once
// Query texts of the tax comparison of the payroll against eSocial.
#include <string>
#include <string_view>

// Establishments of the selection (%s: the header filter, starting without
// AND), sorted by company and establishment.
std::string SQLCabecalho();

// The header filter: the companies typed, establishment 1 alone when the rows
// are grouped by company (quebra 1), and the establishments typed.
std::string FiltroCabecalhoComparativo(std::string_view empresas, int quebra, std::string_view estabs);

// The INSS cursors. Filters (%N:s) start without AND; %0:d is the grouping
// (1 by company: every row of establishment 1). Parameters :COMPETINI and
// :COMPETFIM are the first and last day of the competence's month.
//
// Payroll values of the complementary periods (six kinds, one UNION); the
// grouping is written into the text; %0:s the contract filter.
std::string SQLINSSTovarisDissidio(int quebra);
// S-5001 values of the workers with a complementary period; %1:s filter.
std::string SQLINSSeSocialDissidio();
// How many periods of the companies (%0:s, over P) could give rows to the
// two complementary-period cursors above: complementary or grouping periods
// of the competence, or complementary periods homologated in its month.
// None: both cursors are empty.
std::string SQLPeriodosComplementares();
// Payroll values of the monthly period (%1:s) and of the payments to third
// parties (%2:s).
std::string SQLINSSTovarisMensal();
// S-5001 values of the competence's S-1200 and S-2299 (%1:s employees,
// %2:s third parties).
std::string SQLINSSeSocialMensal();
// S-5011 indicators by lotação and category (CATESOCIAL as text); %s filter.
std::string SQLS5011();
// S-5011 contribution revenue codes; %s filter.
std::string SQLS5011InfoCRContrib();
// Counted, unrectified S-1200 (%0:s) and S-2299 (%1:s) transactions.
std::string SQLTransacoes();
// The contract (%0:s) or third party (%1:s) of each CPF, code descending.
std::string SQLPessoas();
