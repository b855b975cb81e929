#pragma once
// Process-wide request to stop the work in progress (Ctrl+C, SIGTERM). Long
// work checks it between steps and raises EAbort, so that what it had open
// is rolled back on the way out. Safe from any thread.
#include <string>

namespace pl {

void SolicitarInterrupcao() noexcept;
bool InterrupcaoSolicitada() noexcept;
void LimparInterrupcao() noexcept;
// Raises EAbort("Operação interrompida.") when a stop was asked for.
void VerificarInterrupcao();

// Work that stopped half-way but kept (committed) part of what it did says
// so here, in the clerk's words, for the message that closes the command;
// without it the command's work counts as undone. Empty when none was kept.
void InformarTrabalhoMantido(const std::string& texto);
std::string TrabalhoMantido();
void LimparTrabalhoMantido();

}  // namespace pl
