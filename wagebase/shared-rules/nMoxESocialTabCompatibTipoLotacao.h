#pragma once
// Which tax classifications of the employer (eSocial classTrib) each type of
// tax allocation unit (eSocial tpLotacao) admits, and whether a company has
// allocation units its classification does not admit.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class TMoxESocialTabCompatibTipoLotacao {
 public:
  // Builds the table; registers itself in the utility registry (the
  // destructor removes it).
  TMoxESocialTabCompatibTipoLotacao();
  ~TMoxESocialTabCompatibTipoLotacao();
  TMoxESocialTabCompatibTipoLotacao(const TMoxESocialTabCompatibTipoLotacao&) = delete;
  TMoxESocialTabCompatibTipoLotacao& operator=(const TMoxESocialTabCompatibTipoLotacao&) = delete;

  // Type 0 admits every classification; a type missing from the table none.
  bool ValidarLotacao(std::int32_t ACodigoLotacao, std::int32_t AClassifTrib) const;
  // True when the company has no allocation unit of a type that does not
  // admit the classification.
  bool ValidarClassifTrib(std::int32_t ACodigoEmpresa, std::int32_t AClassifTrib) const;
  // The types that do not admit the classification, joined with ",".
  std::string GetTiposLotacaoNaoAtendidasPelaClassif(std::int32_t AClassifTrib) const;
  // The query of ValidarClassifTrib, with "%0:d" for the company and "%1:s"
  // for the list of types.
  static std::string GetSqlClassifTrib();

  const std::map<std::int32_t, std::vector<std::int32_t>>& Tabela() const { return FTabela; }

 private:
  std::map<std::int32_t, std::vector<std::int32_t>> FTabela;
};
