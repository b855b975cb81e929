#pragma once
// The machine-readable channel of a run started by the web host (--canal FD):
// the progress frame and every question the run asks are written to the
// descriptor FD as one JSON object per line,
//   {"progresso": {"posicao": P, "total": T, "texto": "..."}}
//   {"pergunta": {"texto": "...", "botoes": ["Sim", "Não"]}}
//   {"trabalho": {"empresas": [1], "periodo": 2, "competencia": "06/2025"}}
// (once the run's checks passed: what it works on),
//   {"espera": {"quem": [{"processo": N, "maquina": "M", "texto": "..."}]}}
// and {"espera": null} (a statement waits for rows other programs hold, in
// a transaction still open, each named; the wait ended),
// and the run waits for the answer on standard input: one line holding the
// button's index (0 for the first). End of input (the web host went away)
// stops the run as Ctrl+C does.

// Called by PrepararHost when --canal was given.
void LigarCanal(int fd);
