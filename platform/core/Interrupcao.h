#pragma once
// Process-wide request to stop the work in progress (Ctrl+C, SIGTERM). Long
// work checks it between steps and raises EAbort, so that what it had open
// is rolled back on the way out. Safe from any thread.
namespace pl {

void SolicitarInterrupcao() noexcept;
bool InterrupcaoSolicitada() noexcept;
void LimparInterrupcao() noexcept;
// Raises EAbort("Operação interrompida.") when a stop was asked for.
void VerificarInterrupcao();

}  // namespace pl
