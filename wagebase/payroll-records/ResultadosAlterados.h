#pragma once
// The sources whose stored results a calculation changed, moved or took away
// (a contract's results in a calculation period, a vacation receipt, a
// termination), and the makers of what was handed out from such results
// (bank files, eSocial events, debits, accounting files). After a
// calculation commits, every maker registered here is given the run's
// changed sources and names, in the run's notices, each of its artifacts
// they left stale, with the road to mend it. A maker never deletes what it
// handed out.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Variant.h"

namespace pl {
class TnAviso;
}

enum class TnTipoFonte : int {
  Periodo,       // a contract's results of a calculation period (monthly, advance, 13th, ...)
  ReciboFerias,  // a vacation receipt (FERIASEVENTO and what its recording wrote)
  Rescisao,      // a termination or a complement of it (RESCISAOEVENTO ...)
};

struct TnFonteAlterada {
  TnTipoFonte Tipo = TnTipoFonte::Periodo;
  int Empresa = 0, Contrato = 0;
  // The calculation period whose run recorded the results (for a source
  // taken away: the one that had recorded them), its kind and competence.
  int Periodo = 0, TipoCalc = 0;
  pl::TDateTime Competencia = 0;
  // A receipt's key: acquisition-period start, vacation start, sequence.
  pl::TDateTime DataInicialPerAquis = 0, DataInicialFerias = 0;
  int SeqRecibo = 0;
  // A termination: its complementary number (0 the termination itself).
  int Complementar = 0;
  // The results are gone and nothing replaces them under this key (a
  // receipt or a dismissal moved to another month, or withdrawn).
  bool Removida = false;
  // Every competence whose stored results the change touched, before and
  // after (a vacation across a month end: both months), in order.
  std::vector<pl::TDateTime> Competencias;
  // The days its withholdings (IRRFFOLHA) were paid on before the change,
  // read before the run touched them (PagamentosLidos): the IRRF debits of
  // those months were made of them.
  std::vector<pl::TDateTime> PagamentosAntes;
  bool PagamentosLidos = false;
  // A source calculated again whose rows were compared with those it had
  // before: its results, employer bases and charges came out the same
  // (EncargosIguais), its withholdings and their days too (IRRFIgual). The
  // debits made of what came out the same still stand. False: changed, or
  // not compared.
  bool EncargosIguais = false, IRRFIgual = false;
  // Its charges held rows of the annual apuração before the run or the
  // removal (December's revision of the 13th's INSS): the 13th's debits were
  // made of it, also when the revision is gone.
  bool EncargosAnuaisAntes = false;
};

// "recibo de férias de 16/03/2026 (período aquisitivo de 15/06/2024) do
// contrato 2 da empresa 1", "rescisão do contrato 3 da empresa 2",
// "cálculo do período 14 (03/2026) do contrato 2 da empresa 1".
std::string DescreverFonte(const TnFonteAlterada& f);

// "período 15 (folha mensal de 04/2026)", "período 7 (13º salário de
// 12/2025)": a calculation period as the clerk reads it.
std::string DescreverPeriodo(int periodo, int tipoCalc, pl::TDateTime competencia);

// A maker of artifacts: names in `aviso` each artifact of its kind made
// from the results of `fontes` that no longer matches them.
using TnNomeadorArtefatos = std::function<void(const std::vector<TnFonteAlterada>& fontes, pl::TnAviso& aviso)>;

// Registers (or replaces) the maker `nome`; a plug-in removes its own when it
// unloads.
void RegistrarNomeadorArtefatos(const std::string& nome, TnNomeadorArtefatos nomeador);
void RemoverNomeadorArtefatos(const std::string& nome);
// The registered makers' names, in the order they run (their names' order).
std::vector<std::string> NomeadoresArtefatos();

// The name the eSocial events' maker registers under.
inline constexpr const char kNomeadorEventoseSocial[] = "os eventos do eSocial";

// Gives `fontes` to every registered maker, in its name's order. A maker that
// fails is named in `aviso` as an error with its reason; the others still
// run. Nothing when `fontes` is empty.
void NomearArtefatosDesatualizados(const std::vector<TnFonteAlterada>& fontes, pl::TnAviso& aviso);
// The same, where `exceto(nome, fonte)` true leaves the source out of what
// the maker `nome` is given (a screen that mended those artifacts itself);
// a maker left with no source is not run.
void NomearArtefatosDesatualizados(
    const std::vector<TnFonteAlterada>& fontes, pl::TnAviso& aviso,
    const std::function<bool(const std::string& nome, const TnFonteAlterada& fonte)>& exceto);
