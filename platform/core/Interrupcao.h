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

// A write transaction open when a stop is asked for is not committed: its
// commit undoes it and raises EAbort, so that a writer that does not look
// for the stop between its steps stores nothing after Ctrl+C. Work that
// hears the stop at its own steps and keeps what it finished (the
// calculation keeps the contracts it completed) holds this scope: while it
// lives, the commits of its thread are left to it.
class TInterrupcaoPropria {
 public:
  TInterrupcaoPropria() noexcept;
  ~TInterrupcaoPropria();
  TInterrupcaoPropria(const TInterrupcaoPropria&) = delete;
  TInterrupcaoPropria& operator=(const TInterrupcaoPropria&) = delete;
};
// True while a TInterrupcaoPropria of the calling thread lives.
bool InterrupcaoPropria() noexcept;

// Work that stopped half-way but kept (committed) part of what it did says
// so here, in the clerk's words, for the message that closes the command;
// without it the command's work counts as undone. Empty when none was kept.
void InformarTrabalhoMantido(const std::string& texto);
std::string TrabalhoMantido();
void LimparTrabalhoMantido();

// Work that runs to its end once begun, so that what it writes is left whole
// (the files of a report, of a run): a stop asked for meanwhile waits for its
// end, and the messages of the signal say so. `oque` names the work for them
// ("a gravação dos arquivos"); nested ones count as the outermost.
class TEtapaAteOFim {
 public:
  explicit TEtapaAteOFim(const char* oque) noexcept;
  ~TEtapaAteOFim();
  TEtapaAteOFim(const TEtapaAteOFim&) = delete;
  TEtapaAteOFim& operator=(const TEtapaAteOFim&) = delete;

 private:
  bool externa_;
};
// The work of the step under way (nullptr when none).
const char* EtapaAteOFim() noexcept;
// A stop asked for while a step was under way: kept for its end, when it is
// asked for (and the step named by EtapaAdiada, until LimparInterrupcao).
// True when the stop waits (a step is under way).
bool AdiarInterrupcaoSeEmEtapa() noexcept;
// A stop asked for at once, or kept for the end of the step under way: one
// decision, so that a step starting meanwhile either sees the stop (and
// undoes its work) or keeps it for its end. True when kept.
bool SolicitarInterrupcaoOuAdiar() noexcept;
const char* EtapaAdiada() noexcept;

}  // namespace pl
