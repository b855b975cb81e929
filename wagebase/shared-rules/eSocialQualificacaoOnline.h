#pragma once
// Stores the result of an on-line cadastral qualification for an employee's
// personal record (kind 1) or an outside provider (kind 2).
#include <cstdint>
#include <string>

class TeSocialQualificacaoOnline {
 public:
  std::int32_t CodigoPessoa = 0;  // personal record or provider code
  std::int32_t CodNisInv = 0;
  std::int32_t CodCPFInv = 0;
  std::int32_t CodNomeInv = 0;
  std::int32_t CodDnInv = 0;
  std::int32_t CodCpfDn = 0;
  std::int32_t CodCpfNome = 0;
  std::string CodObs;
  std::int32_t CodStatus = 0;

  // Writes the result of today (a second one of the same day and status
  // replaces it) and refreshes the open qualification screens. Any kind but
  // 1 or 2 raises "Não foi definida a tabela da classe
  // TeSocialQualificacaoOnline"; database errors pass to the caller.
  void Gravar(int tipoCadastro);
};
