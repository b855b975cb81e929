#pragma once
// Whether the employer bases and charges stored for a competence still stand
// for the payroll results they were made from. The readers that hand the
// charges out (the federal apuração, the closing that runs it, the
// accounting export) refuse charges older than the results of their
// contracts, charges whose results are gone, results the employer step never
// based, and a competence the employer step itself refuses, naming each
// period and what to run.
#include <string>
#include <vector>

#include "platform/core/Variant.h"

// An event of the competence's bases with a value and without the nature of
// the rubric or an eSocial incidence the bases read, as the employer step
// refuses it.
struct TnEventoSemIncidencia {
  int Codigo = 0;
  std::string Descricao;
  std::string Empresas;  // "1, 2": where it was calculated
  // "a natureza da rubrica (CODIGOEVENTOESOCIAL) e a incidência do FGTS
  // (INCIDESOCIALFGTS) do eSocial", and how many columns it lacks.
  std::string Falta;
  int Faltas = 0;
};

// The events of the competence's bases of the companies (`empresas`, a
// checked selection, "" none) and contracts (`contratos`, a selection, ""
// every one) that the employer step refuses.
std::vector<TnEventoSemIncidencia> EventosSemIncidencia(const std::string& empresas,
                                                        const std::string& contratos, pl::TDateTime compet);

// What no longer stands in one company's competence: one line per period
// (or per refused event), in Portuguese.
struct TnEncargosDesatualizados {
  int Empresa = 0;
  pl::TDateTime Compet = 0;
  std::vector<std::string> Motivos;
  // The employer step refuses the competence (events without incidence):
  // the register is to be mended before it runs.
  bool EventosRecusados = false;
};

// The companies (those that use the eSocial employer calculation in the
// competence) whose stored charges of `compet` no longer stand for their
// results, each with why; empty when all stand.
std::vector<TnEncargosDesatualizados> EncargosDesatualizados(const std::vector<int>& empresas,
                                                             pl::TDateTime compet);

// The refusal of a reader: `leitor` (its subject, "A apuração dos impostos e
// contribuições de 06/2025") refused, each company and period named, with the
// road to mend it; "" when `d` is empty.
std::string RecusaEncargosDesatualizados(const std::vector<TnEncargosDesatualizados>& d,
                                         const std::string& leitor);

// Raises the refusal when some charge no longer stands.
void RecusarEncargosDesatualizados(const std::vector<int>& empresas, pl::TDateTime compet,
                                   const std::string& leitor);
