#pragma once
// Per-company lock of a critical process: one PROCESSOCRITICO row per kind
// and company, written and removed each in a short transaction of its own,
// so that every process on the database sees it. Kind 6 is the generation of
// the initial and periodic eSocial events.
#include <string>

namespace pl {

enum TnTipoProcessoCritico : int { tpcGeracaoEventoseSocial = 6 };

class TnProcessoCritico {
 public:
  // The third argument (an owner) is kept for the callers' sake.
  TnProcessoCritico(int tipo, int empresa, const void* = nullptr);

  // Takes the lock for this session: false while another session holds it.
  // A lock whose database session no longer exists (its process died) is
  // taken over. Inside an open transaction the row joins it.
  bool PodeIniciarProcesso();
  // Releases the lock this session holds (a lock of another session stays).
  void FinalizarProcesso();

  // Who holds the lock at the last refusal: "Usuário 7 (ana@maquina, processo 123)".
  const std::string& Titular() const { return FTitular; }

 private:
  int FTipo;
  int FEmpresa;
  std::string FTitular;
};

}  // namespace pl
