/*
 * Keeps a process-wide table of callbacks by name and, given a list of changed sources, runs them
 * one after another, each writing to the same notices. One mutex guards the table, and a run works
 * on a copy taken under it, so callbacks execute with the mutex free. The describing functions
 * don't touch the table: they turn a source or a period into Portuguese text.
 */
#include "wagebase/payroll-records/ResultadosAlterados.h"

#include <map>
#include <mutex>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/ui/Aviso.h"

namespace {

// Built on first use, like the map below, so a maker registered during another unit's static
// initialisation finds it ready.
std::mutex& Trava() {
  static std::mutex m;
  return m;
}

std::map<std::string, TnNomeadorArtefatos>& Nomeadores() {
  static std::map<std::string, TnNomeadorArtefatos> m;
  return m;
}

std::string Data(pl::TDateTime d) { return pl::FormatDateTime("dd/mm/yyyy", d); }

std::string DoContrato(const TnFonteAlterada& f) {
  return "do contrato " + std::to_string(f.Contrato) + " da empresa " + std::to_string(f.Empresa);
}

}  // namespace

std::string DescreverFonte(const TnFonteAlterada& f) {
  switch (f.Tipo) {
    case TnTipoFonte::ReciboFerias:
      return "recibo de férias de " + Data(f.DataInicialFerias) + " (período aquisitivo de " +
             Data(f.DataInicialPerAquis) + ") " + DoContrato(f);
    case TnTipoFonte::Rescisao:
      return std::string(f.Complementar > 0 ? "rescisão complementar " + std::to_string(f.Complementar) + " "
                                            : "rescisão ") +
             DoContrato(f);
    case TnTipoFonte::Periodo:
      break;
  }
  std::string t = "cálculo do período " + std::to_string(f.Periodo);
  if (f.Competencia > 0) t += " (" + pl::FormatDateTime("mm/yyyy", f.Competencia) + ")";
  return t + " " + DoContrato(f);
}

std::string DescreverPeriodo(int periodo, int tipoCalc, pl::TDateTime competencia) {
  std::string tipo;
  switch (tipoCalc) {
    case 1:
      tipo = "folha mensal";
      break;
    case 8:
      tipo = "adiantamento";
      break;
    case 20:
      tipo = "1ª parcela do 13º salário";
      break;
    case 21:
      tipo = "13º salário";
      break;
    case 50:
      tipo = "férias";
      break;
    case 52:
      tipo = "férias coletivas";
      break;
    case 60:
      tipo = "rescisão";
      break;
    case 61:
      tipo = "rescisão complementar";
      break;
    // A kind with no name here is shown by its number: period 9 of kind 5 in 03/2026 gives
    // "período 9 (cálculo do tipo 5 de 03/2026)".
    default:
      tipo = "cálculo do tipo " + std::to_string(tipoCalc);
      break;
  }
  std::string t = "período " + std::to_string(periodo) + " (" + tipo;
  if (competencia > 0) t += " de " + pl::FormatDateTime("mm/yyyy", competencia);
  return t + ")";
}

void RegistrarNomeadorArtefatos(const std::string& nome, TnNomeadorArtefatos nomeador) {
  const std::lock_guard<std::mutex> g(Trava());
  Nomeadores()[nome] = std::move(nomeador);
}

void RemoverNomeadorArtefatos(const std::string& nome) {
  const std::lock_guard<std::mutex> g(Trava());
  Nomeadores().erase(nome);
}

std::vector<std::string> NomeadoresArtefatos() {
  const std::lock_guard<std::mutex> g(Trava());
  std::vector<std::string> r;
  for (const auto& [nome, f] : Nomeadores()) r.push_back(nome);
  return r;
}

void NomearArtefatosDesatualizados(const std::vector<TnFonteAlterada>& fontes, pl::TnAviso& aviso) {
  NomearArtefatosDesatualizados(fontes, aviso, {});
}

void NomearArtefatosDesatualizados(
    const std::vector<TnFonteAlterada>& fontes, pl::TnAviso& aviso,
    const std::function<bool(const std::string& nome, const TnFonteAlterada& fonte)>& exceto) {
  if (fontes.empty()) return;
  // Copied because the mutex is not recursive: a maker that registers or removes makers while
  // running would otherwise deadlock. Such a change counts from the next call.
  std::vector<std::pair<std::string, TnNomeadorArtefatos>> copia;
  {
    const std::lock_guard<std::mutex> g(Trava());
    copia.assign(Nomeadores().begin(), Nomeadores().end());
  }
  for (const auto& [nome, nomeador] : copia) {
    std::vector<TnFonteAlterada> deste;
    // With sources A and B, and exceto true for A under this name, the maker gets B alone.
    if (exceto) {
      for (const TnFonteAlterada& f : fontes)
        if (!exceto(nome, f)) deste.push_back(f);
      if (deste.empty()) continue;
    }
    // Inside the loop, so a throwing maker doesn't stop the next; notices it had already added
    // stay. An exception from exceto is not caught here and ends the run.
    try {
      nomeador(exceto ? deste : fontes, aviso);
    } catch (const std::exception& e) {
      aviso.AddErro("Não foi possível conferir " + nome + " feitos dos resultados alterados: " + e.what());
    }
  }
}
