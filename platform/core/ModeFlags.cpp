/*
 * Holds one atomic boolean per TnModo, indexed by the enumerator's value, in a single table for
 * the process. The named getters and setters all go through GetModo and SetModo, so a new switch
 * needs an enumerator and its pair of functions.
 */
#include "platform/core/ModeFlags.h"

#include <atomic>

namespace pl {

namespace {
// Count must stay the last enumerator, and the others without gaps, for the table to have a slot
// for each.
constexpr int kCount = static_cast<int>(TnModo::Count);

// The single source of defaults, used both when the table is built and when it is restored.
bool Default(TnModo m) { return m == TnModo::PodeOnSQLConverte; }

struct Flags {
  std::atomic<bool> v[kCount];
  Flags() {
    for (int i = 0; i < kCount; ++i) v[i].store(Default(static_cast<TnModo>(i)));
  }
};

Flags& F() {
  // Built on first use, so switches can be read or set during the static initialization of other
  // files.
  static Flags f;
  return f;
}
}  // namespace

// Relaxed order makes the switch itself free of data races but publishes no other data written
// before it. The value is not range-checked, so Count must not be passed.
bool GetModo(TnModo m) { return F().v[static_cast<int>(m)].load(std::memory_order_relaxed); }
void SetModo(TnModo m, bool value) { F().v[static_cast<int>(m)].store(value, std::memory_order_relaxed); }

void RestaurarModosPadrao() {
  // Switches are reset one by one; another thread may meanwhile see some old and some new.
  for (int i = 0; i < kCount; ++i) SetModo(static_cast<TnModo>(i), Default(static_cast<TnModo>(i)));
}

bool ModoTeste() { return GetModo(TnModo::ModoTeste); }
bool EhCalcAutoFolha() { return GetModo(TnModo::EhCalcAutoFolha); }
bool EhTesteExecMultCalc() { return GetModo(TnModo::EhTesteExecMultCalc); }
bool EhCloud() { return GetModo(TnModo::EhCloud); }
bool EhHttp() { return GetModo(TnModo::EhHttp); }
bool EhHttpExe() { return GetModo(TnModo::EhHttpExe); }
bool EhWeb() { return GetModo(TnModo::EhWeb); }
bool EhExecutorJobs() { return GetModo(TnModo::EhExecutorJobs); }
bool EhUsoInterno() { return GetModo(TnModo::EhUsoInterno); }
bool EhImplantacao() { return GetModo(TnModo::EhImplantacao); }
bool EhDiretorDividendo() { return GetModo(TnModo::EhDiretorDividendo); }
bool GerandoContantes() { return GetModo(TnModo::GerandoContantes); }
bool PodeOnSQLConverte() { return GetModo(TnModo::PodeOnSQLConverte); }
bool EhWebOrWebExe() { return EhWeb() || EhHttpExe(); }
bool EhWebOrHttp() { return EhWeb() || EhHttp(); }

void SetModoTeste(bool v) { SetModo(TnModo::ModoTeste, v); }
void SetEhCalcAutoFolha(bool v) { SetModo(TnModo::EhCalcAutoFolha, v); }
void SetEhTesteExecMultCalc(bool v) { SetModo(TnModo::EhTesteExecMultCalc, v); }
void SetEhCloud(bool v) { SetModo(TnModo::EhCloud, v); }
void SetEhHttp(bool v) { SetModo(TnModo::EhHttp, v); }
void SetEhHttpExe(bool v) { SetModo(TnModo::EhHttpExe, v); }
void SetEhWeb(bool v) { SetModo(TnModo::EhWeb, v); }
void SetEhExecutorJobs(bool v) { SetModo(TnModo::EhExecutorJobs, v); }
void SetEhUsoInterno(bool v) { SetModo(TnModo::EhUsoInterno, v); }
void SetEhImplantacao(bool v) { SetModo(TnModo::EhImplantacao, v); }
void SetEhDiretorDividendo(bool v) { SetModo(TnModo::EhDiretorDividendo, v); }
void SetGerandoContantes(bool v) { SetModo(TnModo::GerandoContantes, v); }
void SetPodeOnSQLConverte(bool v) { SetModo(TnModo::PodeOnSQLConverte, v); }

}  // namespace pl
