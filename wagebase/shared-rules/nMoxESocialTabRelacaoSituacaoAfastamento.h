#pragma once
// The eSocial leave motive that corresponds to each leave situation code of
// the payroll (0: the situation has no eSocial motive).
#include <cstdint>
#include <map>

class TMoxESocialTabRelacaoSituacaoAfastamento {
 public:
  // Builds the table; registers itself in the utility registry (the
  // destructor removes it).
  TMoxESocialTabRelacaoSituacaoAfastamento();
  ~TMoxESocialTabRelacaoSituacaoAfastamento();
  TMoxESocialTabRelacaoSituacaoAfastamento(const TMoxESocialTabRelacaoSituacaoAfastamento&) = delete;
  TMoxESocialTabRelacaoSituacaoAfastamento& operator=(const TMoxESocialTabRelacaoSituacaoAfastamento&) = delete;

  // The motive of the situation; 0 for a situation missing from the table.
  std::int32_t RetornarAfastamentoSituacao(std::int32_t ACodigoSituacao) const;

 private:
  std::map<std::int32_t, std::int32_t> FTabela;
};
